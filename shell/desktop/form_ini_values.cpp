// The marked controls and grids of a form written to and read from the system's ini files.
#include "shell/desktop/form_ini_values.h"

#include <string>

#include "core/dir_files.h"
#include "core/text_basics.h"
#include "data/file_helpers.h"
#include "data/ini_files.h"
#include "data/text_files.h"
#include "shell/desktop/form_param_values.h"
#include "ui/controls/control_lists.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Moves a form's marked controls and grid rows between the form and an ini file. Saving parses the
// present file, replaces lines in one section and rewrites the whole text, so what it does not
// touch is carried over. Loading parses the file once and passes the same parsed object to the
// control loader and then to the grid loader. Control texts pass through the stored-text helpers
// shared with the parameters table, so a password has the same coded form in both places.
constexpr std::string_view Main_Ini_Section = "MAIN";

// Whether a marked password control of the form has its line in the section.
bool Holds_Secret(O_Form& form, const O_Ini_Section& section) {
    O_Controls& controls = form.Form_Controls();
    for (int i = 0; i < controls.count(); ++i) {
        const O_Control* control = controls.Get_Index(i);
        if (control->Saved2Disk() && Is_Secret_Ctrl(*control) &&
            section.is_line_exist(control->Fld_Name()) == Logic_True)
            return true;
    }
    return false;
}

}  // namespace

int Save_Ctrls_To_Ini(O_Form& form, const Text_Lines& fld_names, std::string_view file_name) {
    const std::string file = Slash_Path(file_name);
    O_Ini_File ini(file);
    O_Ini_Section* main = ini.get_or_add_section(Main_Ini_Section);
    O_Controls& controls = form.Form_Controls();
    for (int i = 0; i < controls.count(); ++i) {
        const O_Control* control = controls.Get_Index(i);
        const std::string name = control->Fld_Name();
        // A control left out here keeps the line it already has in the file; skipping does not
        // erase it.
        if (!control->Saved2Disk() || Is_Empty_Text(name) || fld_names.index_of(name) < 0) continue;
        main->WriteString(name, Saved_Ctrl_Text(*control));
    }
    main->sort_by_line_name();
    // The flag is worked out after the writes and over the whole section, so a password line kept
    // from an earlier save counts even when fld_names leaves that control out this time.
    return Replace_Text_File(file, ini.Ini_File_Lines(), Holds_Secret(form, *main));
}

int Load_Ctrls_From_Ini(O_Form& form, const O_Ini_File& ini) {
    const O_Ini_Section* main = ini.Section_By_Name(Main_Ini_Section);
    if (main == nullptr) return 0;
    O_Controls& controls = form.Form_Controls();
    for (int i = 0; i < controls.count(); ++i) {
        auto* control = dynamic_cast<O_Basic_Control*>(controls.Get_Index(i));
        if (control == nullptr || !control->Saved2Disk()) continue;
        // A control without a line keeps its present text.
        if (const O_Ini_Line* line = main->Get_Line_By_Name(control->Fld_Name()))
            Put_Saved_Ctrl_Text(*control, line->Line_Value());
    }
    return 0;
}

int Load_Grid_From_Ini(O_Custom_Grid& grid, const O_Ini_File& ini) {
    const O_Ini_Section_List& sections = ini.Sections();
    // The loop below compares section names exactly with this upper-cased text.
    const std::string name = Upper_Text(grid.Name());
    int index = sections.get_section_index(name);
    if (index < 0) return 0;
    // Cleared only once a section was found. Sections in the order G, G, MAIN, G give a grid named
    // G two rows; the last one is not reached.
    grid.Init_Data();
    for (; index < sections.count() && sections.Get_Item(index)->Name() == name; ++index) {
        const int row = grid.Get_New_Row();
        if (row == 0) break;  // a full grid takes no more rows
        const O_Ini_Section& section = *sections.Get_Item(index);
        for (int i = 0; i < section.count(); ++i) {
            const O_Ini_Line* line = section.Get_Item(i);
            O_Column* col = grid.get_column_by_fld_name(line->Line_name());
            if (col == nullptr) continue;
            col->Set_AsText(row, line->Line_Value());
            // Runs after the cell has its text and line by line, so a validation sees only the
            // cells filled by earlier lines of the section.
            col->Validate_Cell(row);
        }
    }
    return 0;
}

int Load_Grids_From_Ini(O_Form& form, const O_Ini_File& ini) {
    O_Controls& controls = form.Form_Controls();
    for (int i = 0; i < controls.count(); ++i)
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(controls.Get_Index(i)))
            Load_Grid_From_Ini(*grid, ini);
    return 0;
}

int Load_Form_From_Ini(O_Form& form, std::string_view file_name) {
    const std::string file = Slash_Path(file_name);
    if (Is_File_Exist(file) != Logic_True) return -1179;
    const O_Ini_File ini(file);
    // The controls come first, so the cells are validated with the form's controls already filled.
    Load_Ctrls_From_Ini(form, ini);
    Load_Grids_From_Ini(form, ini);
    return 0;
}

}  // namespace qzv
