// The configuration files beside the program or in a session's working folder: the connection
// files "QZVINI.CFG" (system database of a working folder) and "QZVLOC.CFG" (local database), in
// their ini form (section "MAIN") or their one-line coded form; the program file "QZVPROG.CFG"
// (engine, multi-account and multi-company modes, a forced company; "MAIN" then the module's
// section); and the engine file "QZVDBE.Cfg". Names spelt in capitals are found ignoring case.
// A connection file written here holds a password, so it is created readable by its owner only;
// nothing here writes a password to a log.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

class O_Ini_Section;

// File names: the folder is joined unchanged, so it ends with a path delimiter.
std::string Get_Ini_Cfg_Name(std::string_view folder);  // folder + "QZVINI.CFG"
std::string Get_Loc_Cfg_Name(std::string_view folder);  // folder + "QZVLOC.CFG"
std::string Get_DBE_Cfg_Name(std::string_view folder);  // folder + "QZVDBE.Cfg"
std::string Get_Prog_Cfg_Name();                        // Program_Path() + "QZVPROG.CFG"
std::string Get_Prog_Loc_Cfg_Name();                    // Get_Loc_Cfg_Name(Program_Path())

// Every character that is not a letter, digit or "_" becomes "_".
std::string Replace_Invalid_Chars(std::string_view text);

// The ini form: with a section "MAIN", fills Server_Name, Sql_DB_Name, Driver_Name, User_Name,
// Password (the ";" number list decoded) and DB_Path from SERVER, DATABASE, DRIVER, USER,
// PASSWORD and PATH (a missing key gives an empty field) and answers 0; else -1, unchanged.
int Read_DB_Cfg_Ini(std::string_view file, T_DB_Data& db_data);
// The one-line form: the whole file as one coded record (line ends at its end dropped), split
// into a fresh record that replaces every field of db_data. Answers 0.
int Read_DB_Cfg_Record(std::string_view file, T_DB_Data& db_data);
// -1 (unchanged) when the file does not exist. Else the ini form, or the one-line form without
// "MAIN"; the driver "SQLITE" (exactly) switches the program's engine to SQLite; DB_Path becomes
// the folder of the file with its trailing "/" (a PATH key never survives). Answers 0.
int Read_DB_Cfg_File(std::string_view file, T_DB_Data& db_data);
// Read_DB_Cfg_File of the folder's QZVINI.CFG when it exists; answers whether it exists.
bool Read_Session_Ini_Cfg(std::string_view folder, T_DB_Data& db_data);
// Read_DB_Cfg_File of the program folder's QZVLOC.CFG when it exists; answers whether it exists.
bool Read_Loc_Cfg(T_DB_Data& db_data);

// Writes the ini form of a connection file (section "MAIN" without PATH, the password as its
// ";" number list), readable and writable by its owner only (mode 0600), replacing the file in
// one step. 0, or the system's error number.
int Write_DB_Cfg_Ini(std::string_view file, const T_DB_Data& db_data);

// One section of the program file: a non-blank DBE sets the engine; MULTI_ACC and MULTI_COMP
// only switch their modes on; a non-blank FORCED_COMP_ID (default company_id) becomes the
// session's company.
void Read_Prog_Cfg_Section(std::string_view session_id, const O_Ini_Section& section,
                           std::string_view company_id);
// Nothing when the file is missing; else section "MAIN", then the module's section, so the
// module's DBE and FORCED_COMP_ID win.
void Read_Prog_Cfg_File(std::string_view session_id, std::string_view module_id,
                        std::string_view file);
void Read_Prog_Cfg(std::string_view session_id, std::string_view module_id);

// The engine file: its first line, trimmed and upper-cased, sets the engine ("FDAC", "ADO",
// "EXPRESS", "SQLITE", anything else BDE); a missing or empty file leaves the setting.
void Read_DBE_Cfg_File(std::string_view file);

}  // namespace qzv
