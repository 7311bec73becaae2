// Plain text files through one program-wide text-file handle: writing lines (as UTF-8, folders
// made when missing), appending, and reading lines back (a file that is not valid UTF-8 is read
// as Windows-1256). Results are 0 or the operating system's error number (errno), unless a
// message number is named.
#pragma once

#include <string>
#include <string_view>

#include "core/text_basics.h"
#include "core/text_search.h"

namespace qzv {

// The handle holds at most one open file. Opening while another file is open closes that one
// first. Written lines end with "\n"; read lines lose a trailing "\r".

// Takes the name for the handle: 0, or -1031 when the name is blank.
int Assign_Text_File(std::string_view name);
// Creates the file's folder with its parents when missing, then creates the file empty
// (truncating an existing one); leaves it open.
int Rewrite_Text_File(std::string_view name);
// Creates the folder when missing; appends to the file (created when missing); leaves it open.
int Open_Text_File_Append(std::string_view name);
// -1179 when the file does not exist, else opens it for reading.
int Open_Text_File_Read(std::string_view name);
// Writes the line and a line end to the open file; EBADF when no file is open for writing.
int Write_Text_Line(std::string_view line);
// Writes the lines in order, stopping at the first failure.
int Write_Text_Lines(const Text_Lines& lines);
// Writes a line of 200 "=".
int Write_Separator_Line();
// Closes the open file; the answer is the error of flushing it, if any.
int Close_Text_File();
// Writes the line of 200 "=" and closes the file (closed also when the write failed).
int Close_Log_With_Separator();
// True while the handle holds an open file.
bool Text_File_Is_Open();

// Overwrite '1' creates (truncates) the file, anything else appends; the lines are written
// when the opening succeeded; the file is closed in every case. The first failure or 0.
int Save_Text_Lines(std::string_view name, const Text_Lines& lines, T_Logic overwrite);
int Write_Text_File(std::string_view name, const Text_Lines& lines);
int Append_Text_Lines(std::string_view name, const Text_Lines& lines);
int Append_Text_Line(std::string_view name, std::string_view line);
// Writes the lines whole into a new file beside the target (its folder made when missing) and
// only then renames it over the target, so a failed write leaves the old file as it was. Owner-
// only files are readable by their owner alone from the first byte on; others take the usual
// permissions. 0 or the error number.
int Replace_Text_File(std::string_view name, const Text_Lines& lines, bool owner_only);

// Appends each line of the file to the list (nothing when it cannot be opened); always 0.
int Read_Text_File_Into(std::string_view name, Text_Lines& list);
// The file's lines; empty when the file is missing.
Text_Lines Read_Text_File_Lines(std::string_view name);
// The file's bytes unchanged in one text; empty when the file is missing or unreadable.
std::string Read_File_As_Text(std::string_view name);

// The line of 200 "=" that ends log entries.
const std::string& Separator_Line();

}  // namespace qzv
