// Writing a form's data as an ini-syntax text dump.
#include "ui/forms/form_dumps.h"

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/typed_values.h"
#include "core/unique_ids.h"
#include "data/config_files.h"
#include "data/file_helpers.h"
#include "data/ini_files.h"
#include "data/table_registry.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/pre_form.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

// The key control of a dictionary-driven form; none for any other form.
O_CustomControl* dump_key_control(o_preForm& form) {
    // The answer is null in two cases, a form that is no O_Form and an O_Form without a key
    // control, so callers test the pointer once for both.
    auto* data_form = dynamic_cast<O_Form*>(&form);
    return data_form == nullptr ? nullptr : data_form->Key_Control();
}

// The control's value as text; empty for a control without one.
std::string control_text(const O_CustomControl& control) {
    const O_Value* value = control.asValue();
    return value == nullptr ? std::string() : value->AsText();
}

// A text that becomes a file or folder name: every character that is not a letter, digit or
// "_" is replaced, so no "/", "\" or ".." can lead out of the dump folder.
std::string file_name_part(std::string_view text) { return Replace_Invalid_Chars(Trim_Text(text)); }

// Rows of one grid share a section name and are told apart by their order alone: a grid "items"
// with rows 1 and 3 filled gives GRID, then ITEMS_ROW twice, and no row number is added here.
void grid_to_ini(O_Custom_Grid& grid, O_Ini_File& ini) {
    O_Ini_Section* head = ini.add_section("GRID");
    const std::string name = Upper_Text(grid.Name());
    head->WriteString("GRID_NAME", name);
    const O_Table_Info* table = grid.Table_Info();
    head->WriteString("TABLE_INFO_NAME", table == nullptr ? std::string() : table->Name());
    O_Flds saved;
    // Fetched once, before the loop: these fields belong to the grid as a whole and are repeated
    // in each row's section.
    grid.Saved_Flds(saved);
    for (int row = 1; row <= grid.Row_Count(); ++row) {
        if (grid.Empty_Row(row) == Logic_True) continue;
        O_Ini_Section* section = ini.add_section(name + "_ROW");
        // When no column fields come back, the row's section still gets the saved and row fields
        // below.
        if (const std::unique_ptr<O_Flds> cols = grid.Columns2Flds(row))
            for (int i = 0; i < cols->count(); ++i) {
                const std::unique_ptr<O_Ini_Line> line = Fld_To_Ini_Line(*cols->Get(i));
                section->WriteString(line->Line_name(), line->Line_Value());
            }
        Flds_To_Ini_Section(saved, *section);
        // Declared inside the loop so that the fields of one row cannot carry over into the next.
        O_Flds row_flds;
        grid.do_Saved_Row_Flds_Event(row_flds, row);
        Flds_To_Ini_Section(row_flds, *section);
    }
}

}  // namespace

std::unique_ptr<O_Ini_Line> Fld_To_Ini_Line(const O_Fld& fld) {
    const std::string text = fld.AsText();
    // The quotes keep the type visible: a number 5 is written as 5, a text 5 as "5".
    return std::make_unique<O_Ini_Line>(Upper_Text(fld.Fld_Name()),
                                        fld.Data_Type() == IS_NUMBER ? text : "\"" + text + "\"");
}

void Flds_To_Ini_Section(const O_Flds& flds, O_Ini_Section& section) {
    for (int i = 0; i < flds.count(); ++i) section.add_line(Fld_To_Ini_Line(*flds.Get(i)));
}

int Form_To_Ini(o_preForm& form, const O_Flds* extra_flds, O_Ini_File& ini) {
    O_Ini_Section* main = ini.add_section("MAIN");
    main->WriteString("MODULE_ID", form.Module_Id());
    auto* data_form = dynamic_cast<O_Form*>(&form);
    if (data_form != nullptr) {
        const O_Table_Info* table = data_form->Master_Table_Info();
        main->WriteString("TABLE_INFO_NAME", table == nullptr ? std::string() : table->Name());
        // A missing key control leaves the KEY_VALUE line out, whereas a missing table above still
        // writes its line with an empty name.
        if (const O_CustomControl* key = data_form->Key_Control())
            main->WriteString("KEY_VALUE", control_text(*key));
    }

    O_Ini_Section* data = ini.add_section("FORM_DATA");
    // A password never reaches the file.
    std::unique_ptr<O_Flds> values = form.Controls_As_Flds();
    // This pass has to run before the values are turned into lines, because it removes fields from
    // the list and not from the section.
    O_Controls& form_controls = form.Form_Controls();
    for (int i = 0; i < form_controls.count(); ++i) {
        auto* control = dynamic_cast<O_Control*>(form_controls.Get_Index(i));
        if (control != nullptr && control->Ctrl_Mode() == CONTROL_IS_PASSWORD)
            values->Delete_Fld_By_name(control->Name());
    }
    Flds_To_Ini_Section(*values, *data);
    if (data_form != nullptr) {
        O_Flds saved;
        data_form->DoSaved_Flds_Event(saved);
        Flds_To_Ini_Section(saved, *data);
    }
    if (extra_flds != nullptr) Flds_To_Ini_Section(*extra_flds, *data);

    // Grids stand in the same list as the other controls, so their sections follow the form's
    // control order.
    O_Controls& controls = form.Form_Controls();
    for (int i = 0; i < controls.count(); ++i)
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(controls.Get_Index(i)))
            grid_to_ini(*grid, ini);
    return 0;
}

// The folder must exist already; Dump_Form_Data creates it before calling. Form_To_Ini's answer is
// dropped because it is 0 on every path, so only the write can fail.
int Write_Form_Ini_File(o_preForm& form, std::string_view file_name) {
    O_Ini_File ini;
    Form_To_Ini(form, nullptr, ini);
    return ini.write_Ini_File(file_name);
}

// Only composes the path and creates nothing on disk.
void Forms_Data_Folder(std::string_view session_id, std::string_view dict_id, std::string& folder) {
    folder = Add_Back_Slash(Get_Session_Path(session_id)) + "forms_data/";
    // A blank id adds no level, so the date folder then stands directly under "forms_data/".
    if (!Is_Empty_Text(dict_id)) folder += file_name_part(dict_id) + "/";
    folder += Today_Greg_Text() + "/";
}

int Dump_Form_Data(o_preForm& form) {
    const O_CustomControl* key = dump_key_control(form);
    std::string folder;
    Forms_Data_Folder(form.session_id(), key == nullptr ? std::string() : key->Dict_ID(), folder);
    // -1 stands for the folder; a failed write returns the error from Write_Form_Ini_File instead.
    if (Force_File_Dir(folder) != Logic_True) return -1;
    std::string name = folder;
    // A key value of 15 gives a name that starts with "[15]-"; without a key control it starts
    // with "-".
    if (key != nullptr) name += "[" + file_name_part(control_text(*key)) + "]";
    // The fresh id keeps a second save of the same record on the same day from overwriting the
    // first.
    name += "-" + New_Unique_Id() + ".txt";
    return Write_Form_Ini_File(form, name);
}

}  // namespace qzv
