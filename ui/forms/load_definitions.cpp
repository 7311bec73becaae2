// Load definitions of a form: reading the file and filling the controls and grid rows.
#include "ui/forms/load_definitions.h"

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/ini_files.h"
#include "data/query.h"
#include "data/sql_runners.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

// A line must have exactly two parts, the control or column and the field it is loaded from; any
// other line is dropped silently. Both names are stored trimmed and in upper case.
void o_load_data_list::add_load_data(std::string_view text) {
    const Text_Lines parts = Split_Semicolon_Text(text);
    if (parts.count() != 2) return;
    auto item = std::make_unique<o_load_data>();
    item->ctrl_name = Trim_Upper_Text(parts[0]);
    item->load_fld_name = Trim_Upper_Text(parts[1]);
    Add_Owned(std::move(item));
}

// The section names were stored in upper case, so only the argument needs converting here. When
// two sections have the same name, the first one is found.
o_ctrl_load_data* o_ctrl_load_list::get_ctrl_load(std::string_view name) const {
    const std::string upper = Upper_Text(name);
    for (int i = 0; i < count(); ++i)
        if (get_item(i)->f_ctrl_name == upper) return get_item(i);
    return nullptr;
}

std::string Load_Defs_File_Name(O_Form& form) {
    const std::string sid = form.session_id();
    return Find_File_Ignore_Case(Add_Back_Slash(Get_Session_Path(sid)) + "INI/" + form.Name() +
                                 "_LOAD_" + Get_Session_Comp_Id(sid) + ".LOD");
}

namespace {

// Sorts one key line of a section by how its key begins.
void Add_Load_Line(o_ctrl_load_data& item, const std::string& key, const std::string& value) {
    // The key must arrive trimmed and in upper case. Only its beginning counts, so CTRL1 and CTRL2
    // both add a control line and SQL lines keep the order of the file. "SQL_CTRL" does not begin
    // with "CTRL", so the tests cannot take each other's keys; other keys are ignored.
    if (key.starts_with("CTRL"))
        item.f_ctrl_load_data_list.add_load_data(value);
    else if (key.starts_with("COL"))
        item.f_grid_load_data_list.add_load_data(value);
    else if (key.starts_with("SQL_CTRL"))
        item.f_ctrl_load_data_list.f_sql.add(value);
    else if (key.starts_with("SQL_GRID"))
        item.f_grid_load_data_list.f_sql.add(value);
}

// Opens the SQL lines, with the form's controls as their parameters, when the engine finds them
// one read-only SELECT (else the refusal is logged); 0 or the query's code.
int Open_Load_Query(O_Form& form, const Text_Lines& sql, O_Query& query) {
    query.set_read_only_select(true);
    // The controls' values are taken at this moment, so whatever was loaded into the form before
    // takes part in the query.
    const std::unique_ptr<O_Flds> controls = form.Controls_As_Flds();
    return Open_Sql_Lines(form.session_id(), sql, controls.get(), query);
}

void Fill_Load_Controls(O_Form& form, const o_load_data_list& lines, const O_Flds& flds) {
    auto row = std::make_unique<O_Flds>();
    if (lines.f_sql.empty()) {
        // Without SQL lines the values come from the fields the caller passed in; with them only
        // the query's first record is used.
        row->Assign(flds);
    } else {
        O_Query query;
        // A query that could not run loads nothing.
        if (Open_Load_Query(form, lines.f_sql, query) != 0) return;
        // A query that ran but found no record leaves the row without fields, and the loop below
        // still goes through the controls.
        if (!query.Eof()) row = query.Flds();
    }
    // Messages stay suppressed while the loaded values are validated.
    Quiet_Messages quiet;
    for (int i = 0; i < lines.count(); ++i) {
        const o_load_data* line = lines.get_item(i);
        O_Control* control = form.Get_Control(line->ctrl_name);
        if (control == nullptr) continue;
        control->set_AsText(row->get_text(line->load_fld_name));
        // A value the control refuses is not left standing: the control is put back to its initial
        // data.
        if (control->DoValidate() == Logic_False) control->Init_Data();
    }
}

void Fill_Load_Grid(O_Form& form, const o_load_data_list& lines) {
    // The first line decides which grid is filled. The list must not be empty here, which
    // Run_Load_Defs ensures by testing the count.
    O_Column* first = form.Get_Column(lines.get_item(0)->ctrl_name);
    O_Custom_Grid* grid = first != nullptr ? first->Parent_Grid() : nullptr;
    if (grid == nullptr) return;
    O_Query query;
    // Messages stay suppressed while the loaded values are validated.
    Quiet_Messages quiet;
    if (Open_Load_Query(form, lines.f_sql, query) != 0) return;
    for (; !query.Eof(); query.Next()) {
        // Each record gets a row of its own. When the grid gives no valid row, loading stops and
        // the remaining records are not read.
        const int row = grid->Get_New_Row();
        if (row <= 0) break;
        for (int i = 0; i < lines.count(); ++i) {
            const o_load_data* line = lines.get_item(i);
            // Columns are looked up in the grid chosen above, so a line naming a column the grid
            // does not have is skipped while the row's other cells are filled.
            O_Column* column = grid->get_column_by_id(line->ctrl_name);
            if (column == nullptr) continue;
            column->Set_AsText(row, query.AsText(line->load_fld_name));
            if (column->Validate_Cell(row) == Logic_False) column->Init_Cell(row);
        }
    }
}

}  // namespace

int Load_Form_Load_Defs(O_Form& form, std::unique_ptr<o_ctrl_load_list>& list) {
    const std::string file = Load_Defs_File_Name(form);
    // Without a file the list stays as it was, null for a form loading for the first time.
    // Run_Load_Defs relies on that null to go on to the parent forms.
    if (file.empty() || !Path_Entry_Exists(file)) return -1;
    // A list from an earlier start is emptied and reused, so that starting the form again does not
    // double its definitions.
    if (list)
        list->clear_data();
    else
        list = std::make_unique<o_ctrl_load_list>();
    const O_Ini_File ini(file);
    for (int s = 0; s < ini.Sections().count(); ++s) {
        const O_Ini_Section* section = ini.Sections().Get_Item(s);
        const std::string name = Trim_Upper_Text(section->Name());
        // A section counts only when it is named after a control of this form; the others are left
        // out with all their lines.
        if (form.Get_CustomControl(name) == nullptr) continue;
        auto item = std::make_unique<o_ctrl_load_data>();
        item->f_ctrl_name = name;
        for (int i = 0; i < section->count(); ++i) {
            const O_Ini_Line* line = section->Get_Item(i);
            Add_Load_Line(*item, Trim_Upper_Text(line->Line_name()), line->Line_Value());
        }
        list->Add_Owned(std::move(item));
    }
    return -1;
}

int Run_Load_Defs(O_Form& form, O_CustomControl* source, const O_Flds& flds) {
    if (source == nullptr) return 0;
    const o_ctrl_load_list* list = form.f_ctrl_load_list.get();
    // The nearest form with a list wins, starting with the form itself. The search looks for a
    // list and not for the source's definition, so a list lacking the source ends it with nothing
    // loaded. Parents that are no O_Form are passed over.
    for (o_preForm* parent = form.Form_Parent(); list == nullptr && parent != nullptr;
         parent = parent->Form_Parent())
        if (auto* holder = dynamic_cast<O_Form*>(parent)) list = holder->f_ctrl_load_list.get();
    if (list == nullptr) return 0;
    const o_ctrl_load_data* defs = list->get_ctrl_load(source->Name());
    if (defs == nullptr) return 0;
    // The controls are filled before the grid, because the grid's query takes its parameters from
    // the form's controls and so sees the values just loaded.
    if (defs->f_ctrl_load_data_list.count() > 0)
        Fill_Load_Controls(form, defs->f_ctrl_load_data_list, flds);
    if (defs->f_grid_load_data_list.count() > 0) Fill_Load_Grid(form, defs->f_grid_load_data_list);
    return 0;
}

void O_Form::Start_Form(plat::Component* sender) {
    // The base class starts the form first; the definitions read afterwards depend on its session,
    // its name and its controls, against which the sections are matched.
    O_MedForm::Start_Form(sender);
    Load_Form_Load_Defs(*this, f_ctrl_load_list);
}

}  // namespace qzv
