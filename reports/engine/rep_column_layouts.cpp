// Report column layouts: where their files lie, their names, and reading, writing and listing
// them.
#include "reports/engine/rep_column_layouts.h"

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/file_helpers.h"
#include "data/ini_files.h"

namespace qzv {

namespace {

// Keeps the columns chosen for a report form as one small ini file per layout id. Reading and
// writing both go through Rep_Columns_Path, which refuses a bad id or a blank form name with the
// marker below and makes the folder before a file is touched. Reading takes the section names as
// the columns, and Selected_Rep_Columns upper-cases them for a run. Listing goes straight to the
// folder, and Rep_Columns_Layout_Id takes the id back out of a listed name.
constexpr std::string_view Bad_Path = "ERROR";

}  // namespace

std::string Rep_Columns_Folder(std::string_view session_id) {
    return Add_Back_Slash(Get_Session_Path(session_id)) + "REP_COLUMNS/" +
           Get_Session_Comp_Id(session_id) + "/";
}

std::string Rep_Columns_File_Name(std::string_view form_name, std::string_view layout_id) {
    return std::string(form_name) + "_" + std::string(layout_id) + ".ini";
}

bool Rep_Columns_Id_Is_Valid(std::string_view layout_id) {
    for (const char ch : layout_id) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes of a multi-byte character are all above 127: none is a separator or a dot.
        const bool ascii_alnum =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        // The "_" is refused as well, so the last "_" of a file name is the one before the id, and
        // Rep_Columns_Layout_Id can cut there: "INV_LIST_A1.ini" gives "A1".
        if (!ascii_alnum && c < 0x80) return false;
    }
    return true;
}

std::string Rep_Columns_Path(std::string_view session_id, std::string_view form_name,
                             std::string_view layout_id) {
    if (Is_Empty_Text(form_name) || !Rep_Columns_Id_Is_Valid(layout_id))
        return std::string(Bad_Path);
    const std::string folder = Rep_Columns_Folder(session_id);
    // Runs for reads too, so asking for a layout leaves the company's folder behind even when no
    // file is in it.
    Force_File_Dir(folder);
    return folder + Rep_Columns_File_Name(form_name, layout_id);
}

void List_Rep_Columns_Files(std::string_view session_id, std::string_view form_name,
                            Text_Lines& list) {
    for (const std::string& file :
         Get_Dir_Files(Rep_Columns_Folder(session_id), std::string(form_name) + "*"))
        list.add(file);
}

std::string Rep_Columns_Layout_Id(std::string_view file_name) {
    // Only the file's own name: a "." in a folder name cuts nothing.
    std::string name = Slash_Path(file_name);
    // Without a "/" the search gives npos, and npos + 1 is 0, so nothing is erased.
    name.erase(0, name.find_last_of('/') + 1);
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos) name.erase(dot);
    const Text_Lines pieces = Split_Text(name, "_");
    return pieces.empty() ? std::string() : pieces[pieces.count() - 1];
}

int Read_Rep_Columns(std::string_view session_id, std::string_view form_name,
                     std::string_view layout_id, Text_Lines& list) {
    // Tested ahead of the path, because Rep_Columns_Path answers a bad id and a blank form name
    // alike, while here only the bad id is an error.
    if (!Rep_Columns_Id_Is_Valid(layout_id)) return Rep_Columns_Bad_Id;
    const std::string path = Rep_Columns_Path(session_id, form_name, layout_id);
    if (path == Bad_Path) return 0;  // a blank form name: no columns
    const O_Ini_File ini(path);
    Text_Lines sections;
    ini.ReadSections(sections);
    for (const Text_Line& section : sections.items())
        if (section.text != "MAIN") list.add(section.text);
    return 0;
}

int Write_Rep_Columns(std::string_view session_id, std::string_view form_name,
                      std::string_view layout_id, const Text_Lines& lines) {
    const std::string path = Rep_Columns_Path(session_id, form_name, layout_id);
    if (path == Bad_Path) return Rep_Columns_Bad_Id;
    O_Ini_File ini;
    Text_Lines text = lines;
    ini.fill_Ini_File_form_string_list(text);
    return ini.write_Ini_File(path);
}

std::vector<std::string> Selected_Rep_Columns(std::string_view session_id,
                                              std::string_view form_name,
                                              std::string_view layout_id) {
    std::vector<std::string> columns;
    if (Is_Empty_Text(layout_id)) return columns;
    Text_Lines names;
    // The result code is dropped: a bad id gives no columns, just as a blank one does.
    Read_Rep_Columns(session_id, form_name, Trim_Text(layout_id), names);
    for (const Text_Line& name : names.items()) columns.push_back(Upper_Text(name.text));
    return columns;
}

}  // namespace qzv
