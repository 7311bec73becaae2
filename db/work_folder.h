// The working folder of the program: where it is, and its first start. A folder without
// "QZVINI.CFG" gets one for the embedded database (driver SQLITE, the database file beside it);
// a database without the system tables (the new SQLite file of that first start, or an empty
// server database named by a written QZVINI.CFG) is made and seeded. A second start finds both
// and changes nothing; a database file an existing QZVINI.CFG names is never made anew.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "db/new_database.h"

namespace qzv {

// The database file of a new working folder, relative to the folder.
inline constexpr std::string_view Embedded_DB_File = "./qzv.sqlite";
// The server label written into a new QZVINI.CFG (SQLite needs no server).
inline constexpr std::string_view Embedded_Server_Label = "LOCAL";

// The working folder ending with "/": the given folder (the command line's) when not blank,
// else $QZV_HOME, else "./work".
std::string Work_Folder_Path(std::string_view given);

// What Prepare_Work_Folder did.
struct T_Work_Folder_State {
    bool Config_Written = false;
    bool Database_Made = false;
    // The database is new and no first password was given: nothing was made.
    bool Password_Missing = false;
    // What is wrong, in one line naming the folder, file or server, when the answer is not 0.
    std::string Problem;
    // Said at a good start: the database is read-only here.
    std::string Notice;
};

// Makes the folder (owner only) and its QZVINI.CFG when missing, reads the connection data of
// the folder's QZVINI.CFG into db_data (the session's folder is the working folder; a relative
// database file lies in it), and makes the database when it is new: the SQLite file of a
// QZVINI.CFG written now (mode 0600), an SQLite file without any table, or a server database
// without the system tables. The administrator's password is asked of `ask_password` only then;
// an empty answer refuses with -1. A database that has its system tables but lacks some is
// mended: a missing table whose rows every start needs is named (-1051), the others are made
// again, empty (said in state.Notice). The folder's QZVINI.CFG, ERRLog.Log and SQLite file are
// made owner-only when others could read them (said in state.Notice; -1 when the mode cannot
// be changed). A failed start takes away the configuration file and the
// database file it made. Answers 0, or the error with state.Problem saying what is wrong: -1051
// when the database is missing, cannot be opened or read, is an SQLite file holding other
// tables, or is an empty (0-byte) SQLite file that this start did not make; -1 when the QZVINI.CFG
// names no driver or no database; the system's error number when a file cannot be written.
int Prepare_Work_Folder(std::string_view session_id, std::string_view folder, T_New_Database seed,
                        const std::function<std::string()>& ask_password, T_DB_Data& db_data,
                        T_Work_Folder_State& state);

}  // namespace qzv
