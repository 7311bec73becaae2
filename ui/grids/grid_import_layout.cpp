// The import layout file of a grid, its error file and the load-columns form's side of it.
#include "ui/grids/grid_import_layout.h"

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/file_helpers.h"
#include "data/text_files.h"
#include "ui/controls/message_list_dialog.h"
#include "ui/controls/root_form.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

// Reads a grid's layout file into load-column items or plain names, and writes it back from a list
// of names. Both readers go through Layout_Lines and Split_Layout_Line, so blank lines, trimming
// and the ';' tags are treated alike for the import and for the form. Find_Load_Ini_File settles
// which file exists; the others take the name they are given. No state is kept here between calls,
// so each reader goes to the file again.
std::string Ini_Folder(const O_Custom_Grid& grid) {
    return Add_Back_Slash(Get_Session_Path(grid.session_id())) + "ini/";
}

// The layout file's non-blank lines, trimmed.
Text_Lines Layout_Lines(std::string_view layout_file) {
    Text_Lines lines = Read_Text_File_Lines(layout_file);
    Trim_Lines(&lines);
    return lines;
}

// The first part of a layout line and its tags, each trimmed and upper-cased.
struct Layout_Line {
    std::string name;
    Text_Lines tags;
};

// Only the tags are upper-cased; the name keeps the case of the file, so callers that compare
// names must fold it themselves. " cust_no ; a;b" gives the name "cust_no" and the tags "A" and
// "B".
Layout_Line Split_Layout_Line(std::string_view line) {
    Layout_Line result;
    Text_Lines parts;
    Split_Text_By_Char(line, U';', parts);
    if (parts.count() == 0) return result;
    result.name = Trim_Text(parts[0]);
    for (int i = 1; i < parts.count(); ++i) result.tags.add(Trim_Upper(parts[i]));
    return result;
}

std::string Join_Tags(const Text_Lines& tags) {
    std::string joined;
    for (int i = 0; i < tags.count(); ++i) {
        if (i > 0) joined += ';';
        joined += tags[i];
    }
    return joined;
}

}  // namespace

// Only builds the name and does not look at the disk. Form "F1" and grid "G1" give
// ".../ini/F1_G1.ini"; without such a form it is ".../ini/G1.ini".
std::string Get_Load_Ini_File_Name(const O_Custom_Grid& grid) {
    std::string name = Ini_Folder(grid);
    if (const o_preForm* form = Get_Parent_PreForm(&grid)) name += form->Name() + "_";
    return name + grid.Name() + ".ini";
}

std::string Find_Load_Ini_File(const O_Custom_Grid& grid, std::string* tried) {
    std::string name = Get_Load_Ini_File_Name(grid);
    std::string found = Find_File_Ignore_Case(name);
    if (found.empty()) {
        // The cast also yields null when the grid has no parent form, so a grid outside an O_Form
        // simply keeps the first name.
        if (auto* form = dynamic_cast<O_Form*>(Get_Parent_PreForm(&grid))) {
            name = form->Get_DE_Grid_Ini_File_Name();
            found = Find_File_Ignore_Case(name);
        }
    }
    if (tried) *tried = name;
    return found;
}

std::string Load_Error_File_Name(std::string_view layout_file) {
    return Change_File_Ext(layout_file, "ERR");
}

// Known columns are added even when another line fails, so after -1 the list may be partly filled.
// It is not cleared first: items already in it stay ahead of the new ones.
int Load_Grid_Layout(std::string_view layout_file, O_Custom_Grid& grid, O_Load_Columns& list) {
    const Text_Lines lines = Layout_Lines(layout_file);
    if (lines.count() == 0) return -1;
    int result = 0;
    Text_Lines unknown;
    for (const Text_Line& line : lines) {
        const Layout_Line parts = Split_Layout_Line(line.text);
        if (O_Column* col = grid.get_column_by_id(parts.name)) {
            list.Add_Item(col, Join_Tags(parts.tags));
        } else {
            unknown.add("Col. not Exit  in grid - " + parts.name);
            result = -1;
        }
    }
    // Unknown names are collected and shown once, so the operator sees them all together. An empty
    // file returned earlier, without a list.
    if (unknown.count() > 0) Show_Errors_List(unknown);
    return result;
}

Text_Lines Read_Layout_Names(std::string_view layout_file, Text_Lines* tags) {
    Text_Lines names;
    for (const Text_Line& line : Layout_Lines(layout_file)) {
        const Layout_Line parts = Split_Layout_Line(line.text);
        names.add(parts.name);
        // A line without tags still adds an empty entry, which keeps names[i] and tags[i] on the
        // same layout line.
        if (tags) tags->add(parts.tags.count() > 0 ? parts.tags[0] : std::string());
    }
    return names;
}

// ---- The load-columns form's side.

bool Column_Listed_For_Load(const O_Custom_Grid& grid, const O_Column& col) {
    if (col.Is_Hidden() == Logic_True)
        return col.Saved() &&
               (col.Dictionary() == nullptr ||
                Upper_Text(col.Name()).find(Upper_Text(grid.Name())) != std::string::npos);
    // A visible column needs just one of the two: a saved one is listed even when it cannot be
    // edited.
    return col.Saved() || col.Is_Editable() == Logic_True;
}

std::vector<O_Load_Column_Item> Load_Column_Items(const O_Custom_Grid& grid) {
    std::vector<O_Load_Column_Item> items;
    for (int i = 0; i < grid.columncount(); ++i) {
        const O_Column* col = grid.get_column(i);
        if (!Column_Listed_For_Load(grid, *col)) continue;
        // The lambda runs once per system language, so a blank caption in one falls back to the
        // name without touching the other.
        auto caption = [col](T_Language language) {
            std::string text = col->Ctrl_Caption(language);
            return Is_Empty_Text(text) ? col->Name() : text;
        };
        items.push_back({Upper_Text(col->Name()), caption(Get_Lang1()), caption(Get_Lang2())});
    }
    return items;
}

Text_Lines Preselected_Layout_Names(std::string_view layout_file,
                                    const std::vector<O_Load_Column_Item>& available) {
    Text_Lines chosen;
    const std::string found = Find_File_Ignore_Case(layout_file);
    if (found.empty()) return chosen;
    for (const Text_Line& name : Read_Layout_Names(found)) {
        const std::string value = Upper_Text(name.text);
        for (const O_Load_Column_Item& item : available) {
            // The outer loop keeps the file's order, and the index_of test drops repeats. A file
            // with b, a, B, x and available values A and B gives B, A.
            if (item.Value == value && chosen.index_of(value) < 0) {
                chosen.add(item.Value);
                break;
            }
        }
    }
    return chosen;
}

// Works on a copy, so the caller's list keeps its spelling. Names read through Read_Layout_Names
// carry no tags, and none are added here.
int Write_Layout_File(std::string_view layout_file, const Text_Lines& names) {
    Text_Lines lines = names;
    Trim_Upper_Lines(&lines);
    return Replace_Text_File(layout_file, lines, false);
}

}  // namespace qzv
