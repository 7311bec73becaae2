// The program's version text and the error log "ERRLog.Log" of a session's folder, whose entries
// name company, user, date, time and version. The log is written through the text-file handle
// (data/text_files.h).
#pragma once

#include <string>
#include <string_view>

#include "core/text_search.h"

namespace qzv {

// ---- Version

// Version_Year "25", Version_month "05", Version_day "27", Upgrade_No "1" in Main_Data().
void Set_Version_Date();
// "[" Version_No "]." Upgrade_No "/" Lib_No "." Release_No "." FixBug_No; an empty FixBug_No
// becomes "0" and an empty Upgrade_No "1" first (in Main_Data()).
std::string Version_Full_Text();
// "V." + Version_Full_Text, the engine's letter (".A" ADO, ".B" BDE, ".F" FireDAC, ".X" Express,
// none for SQLite) and ".32".
std::string Get_Version_Text();
// -1005 when the required version sorts after Version_No (byte order), else 0.
int Check_Valid_Version(std::string_view required_version);

// ---- Error log (company, user and folder are the basic session's)

// The error log's file name in the session's folder.
inline constexpr std::string_view Err_Log_File_Name = "ERRLog.Log";

// The path of a session's error log: an existing "ERRLog.Log" of the session's folder in any
// letter case, else the folder + "/ERRLog.Log".
std::string Err_Log_Path(std::string_view session_id);

// The header line: "  Comp Id : <c>  User Id : <u>  Date :<YYYY-MM-DD>  Time :<hh:mm:ss> -
// Version " + Get_Version_Text().
std::string Err_Log_Header_Line(std::string_view session_id);

// Opens the session's error log for appending (folder and file made when missing, a new file
// with mode 0600) and writes the header; the file stays open for Write_Log_Line(s) and
// Close_Log_With_Separator.
int Open_Err_Log(std::string_view session_id);
int Write_Log_Line(std::string_view line);
int Write_Log_Lines(const Text_Lines& lines);
// A line of 200 "*", then, when that succeeded, the header line.
int Write_Err_Log_Header(std::string_view session_id);
// One whole entry: header, the message as one line, the line of 200 "="; each step only after
// the one before succeeded; the file is closed in every case.
int Write_Err_Log(std::string_view session_id, std::string_view message);
// The line alone, appended to the session's error log.
int Append_Err_Log_Line(std::string_view session_id, std::string_view line);

}  // namespace qzv
