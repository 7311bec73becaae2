// The working folder of the program: where it is, and its first start. A folder without
// "QZVINI.CFG" gets one for the embedded database (driver SQLITE, the database file beside it);
// a database without the system tables (new SQLite file, or an empty server database named by
// a hand-written QZVINI.CFG) is made and seeded. A second start finds both and changes nothing.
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
};

// Makes the folder (owner only) and its QZVINI.CFG when missing, reads the connection data of
// the folder's QZVINI.CFG into db_data (the session's folder is the working folder), and makes
// the database when it lacks the system tables. The administrator's password is asked of
// `ask_password` only then; an empty answer refuses with -1 and makes nothing. Answers 0, or the
// error (-1051 when the database cannot be opened).
int Prepare_Work_Folder(std::string_view session_id, std::string_view folder,
                        T_New_Database seed, const std::function<std::string()>& ask_password,
                        T_DB_Data& db_data, T_Work_Folder_State& state);

}  // namespace qzv
