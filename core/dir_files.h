// Folder listing and name lookup that the core needs too: a path with "/" for "\", its folder
// part, the files of a folder matching a mask, and the existing spelling of a path whose names
// may differ in the case of their letters. Paths built here use "/".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// The path with every "\" turned into "/".
std::string Slash_Path(std::string_view path);

// Whether anything (file, folder or link, even a dangling one) stands at the path.
bool Path_Entry_Exists(const std::string& path);

// The folder and the name joined by one "/".
std::string Join_Path(std::string_view folder, std::string_view name);

// The folder part of the path without its trailing "/" (the root keeps it); a path ending in
// "/" names that folder itself.
std::string Get_File_Dir(std::string_view path);

// Full names (folder + "/" + name) of the files, not folders, of the folder part of the path
// whose names match the mask ("*" any run, "?" one character, letters in either case; "*.*"
// every name), in the order the file system gives them. Empty when the folder is blank or
// missing.
std::vector<std::string> Get_Dir_Files(std::string_view path, std::string_view mask);

// The existing path whose names equal the given ones ignoring the case of the letters a-z
// (the given spelling first); empty when there is none.
std::string Find_File_Ignore_Case(std::string_view path);

}  // namespace qzv
