// A file name split into drive, folder path, bare file name and extension, and put together
// again. Both "\" and "/" separate folders; paths built here use "/".
#pragma once

#include <string>
#include <string_view>

#include "core/text_basics.h"

namespace qzv {

class O_Disk_File_Name {
public:
    O_Disk_File_Name() = default;
    explicit O_Disk_File_Name(std::string_view full_name) { set_Full_Name(full_name); }

    // Path + file name, then "." + extension when there is one.
    std::string Full_Name() const;
    void set_Full_Name(std::string_view full_name);

    // Moves the name into another folder, keeping file name and extension.
    void set_Path(std::string_view path);

    const std::string& Drive() const { return FDrive; }
    const std::string& Module_Path() const { return FPath; }
    const std::string& File_name() const { return FFile_name; }
    const std::string& Ext() const { return FExt; }

    void assign_from(const O_Disk_File_Name& other);

    T_Logic Path_has_Drive() const;
    T_Logic Is_Path_From_Root() const;
    // '1' when a regular file of the full name exists.
    T_Logic Is_File() const;

private:
    std::string FDrive;      // a letter and a colon, or empty
    std::string FPath;       // folder path ending with a separator, or empty
    std::string FFile_name;  // file name cut at its first "."
    std::string FExt;        // extension without its leading "."
};

}  // namespace qzv
