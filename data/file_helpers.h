// File and folder helpers: taking names apart, copying a file, making folders, listing and
// deleting the files of a folder, and finding a file whose name is spelt in another case.
// Paths may use "\" or "/"; the paths built here use "/".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/dir_files.h"
#include "core/text_basics.h"

namespace qzv {

// Raised when a file cannot be read or created while copying.
class File_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text after the last "." of the file name (not of its folders); empty without one.
std::string Get_File_Ext(std::string_view file_name);

// The path with its file name cut before the name's first ".".
std::string Remove_File_Ext(std::string_view file_name);

// Remove_File_Ext of the name + "." + the extension.
std::string Change_File_Ext(std::string_view file_name, std::string_view ext);

// '1' when the folder part is blank or exists or was created with its parents, else '0'.
T_Logic Force_File_Dir(std::string_view path);

// '1' when the folder part of the path exists.
T_Logic Is_Dir_Exist(std::string_view path);

// '1' when the file exists (a folder is not a file).
T_Logic Is_File_Exist(std::string_view file_name);

// '1' when the file was deleted.
T_Logic Delete_Disk_File(std::string_view file_name);

// '0' when the source is missing or the target exists; otherwise copies the source into a new
// target and answers '1'. Throws File_Error when the source cannot be read or the target
// written (a partly written target is removed).
T_Logic Copy_Disk_File(std::string_view source, std::string_view target);

// Deletes every file in the folder part of the path and in all its subfolders; the folders
// stay. Symbolic links are removed as entries, never followed. A blank folder, the root and
// the home folder are refused.
void Delete_Dir_Files(std::string_view path);

// '1' when the print-layout file "PrePrn/<form name>.ini" exists in the session's folder.
T_Logic Is_PrePrn_Ini_Exist(std::string_view session_path, std::string_view form_name);

}  // namespace qzv
