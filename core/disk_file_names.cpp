// Disk file names.
#include "core/disk_file_names.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qzv {

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

bool ends_with_separator(std::string_view text) {
    return !text.empty() && is_separator(text.back());
}

}  // namespace

void O_Disk_File_Name::set_Full_Name(std::string_view full_name) {
    std::string name(full_name);
    std::replace(name.begin(), name.end(), '\\', '/');

    // Only a colon at index 1 marks a drive, so "C:/a/b.txt" gives "C:" while a colon further on
    // stays part of the name.
    std::size_t colon = name.find(':');
    FDrive = colon == 1 ? name.substr(0, 2) : std::string();

    // The folder part ends at the last separator, or after the drive when there is none.
    std::size_t last_sep = name.find_last_of('/');
    std::size_t name_start = 0;
    if (last_sep != std::string::npos)
        name_start = last_sep + 1;
    else if (!FDrive.empty())
        name_start = 2;
    // The path keeps the drive in front, which is why Full_Name does not add FDrive again.
    FPath = name.substr(0, name_start);
    if (!FPath.empty() && !ends_with_separator(FPath)) FPath += '/';

    std::string_view last = std::string_view(name).substr(name_start);
    FFile_name = std::string(last.substr(0, last.find('.')));
    std::size_t last_dot = last.rfind('.');
    FExt =
        last_dot == std::string_view::npos ? std::string() : std::string(last.substr(last_dot + 1));
}

std::string O_Disk_File_Name::Full_Name() const {
    std::string result = FPath + FFile_name;
    if (!FExt.empty()) result += "." + FExt;
    return result;
}

void O_Disk_File_Name::set_Path(std::string_view path) {
    std::string full(path);
    if (!full.empty() && !ends_with_separator(full)) full += '/';
    // Splitting the joined name again also refreshes the drive from the new path. With no
    // extension the text ends in ".", which splits into an empty extension, so the extra dot does
    // not survive.
    set_Full_Name(full + FFile_name + "." + FExt);
}

void O_Disk_File_Name::assign_from(const O_Disk_File_Name& other) {
    FDrive = other.FDrive;
    FPath = other.FPath;
    FFile_name = other.FFile_name;
    FExt = other.FExt;
}

T_Logic O_Disk_File_Name::Path_has_Drive() const { return Bool_To_Logic(!FDrive.empty()); }

T_Logic O_Disk_File_Name::Is_Path_From_Root() const {
    std::string full = Full_Name();
    // With a drive the root separator is looked for at index 2, as in "C:/x", otherwise at index
    // 0. The size check covers a name that ends before that index.
    std::size_t root_pos = FDrive.empty() ? 0 : 2;
    return Bool_To_Logic(full.size() > root_pos && is_separator(full[root_pos]));
}

T_Logic O_Disk_File_Name::Is_File() const {
    std::error_code ec;
    // With the error code a failed query answers false instead of throwing.
    return Bool_To_Logic(std::filesystem::is_regular_file(Full_Name(), ec));
}

}  // namespace qzv
