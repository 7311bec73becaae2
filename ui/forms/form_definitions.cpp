// Form definition files: the file of a form, its control pass with the placing of the new
// controls, and its grid pass with the columns, the grids' sizes and the new table columns.
#include "ui/forms/form_definitions.h"

#include <algorithm>
#include <vector>

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/enumerations.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/file_helpers.h"
#include "data/ini_files.h"
#include "data/table_registry.h"
#include "data/table_upgrade.h"
#include "reports/engine/report_form_defs.h"
#include "ui/controls/edit_controls.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/form_definition_keys.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// These names are matched against the file's text exactly, upper case included.
constexpr std::string_view Form_Parent = "FORM";
constexpr std::string_view Grid_Type = "GRID";
// The table of a new grid whose section gives no TABLE_INFO_NAME.
constexpr std::string_view Default_Grid_Table = "S_DICT_VAL_DETAIL_TBL";

// A section of the form itself: PARENT_NAME absent or "FORM" (compared exactly).
bool is_form_section(const O_Ini_Section& section) {
    return Def_Text(section, "PARENT_NAME", Form_Parent) == Form_Parent;
}

// The line by which a saved element's field becomes a table column: name, type letter, size.
std::string saved_column_line(const O_CustomControl& element) {
    // A field CITY gives CITY, its type letter and 100, parted by semicolons; the size is 100
    // whatever the type.
    return element.Fld_Name_Arab() + ";" + Data_Type_To_Char(element.Data_Type()) + ";100";
}

// Controls outside the edit family have no such button and are left alone, so callers need not
// test the kind first.
void show_button(O_Control& control, bool on) {
    if (auto* edit = dynamic_cast<O_PreEDIT*>(&control)) edit->set_Button_Visible(on);
}

// An empty caption of an element without a dictionary becomes the section's name.
void default_captions(O_CustomControl& element, const O_Ini_Section& section) {
    if (!Is_Empty_Text(element.Dict_ID())) return;
    // The languages are filled separately: a section CITY that gives only LCAPTION gets CITY as
    // its Arabic caption and keeps the Latin one.
    if (Is_Empty_Text(element.Caption().AText())) element.Caption().set_AText(section.Name());
    if (Is_Empty_Text(element.Caption().LText())) element.Caption().set_LText(section.Name());
}

// Only ever enlarges the form, so the order in which elements are placed does not matter to the
// final height.
void grow_height(o_preForm& form, int bottom) {
    if (form.Height() < bottom) form.set_Height(bottom);
}

// One reading of a definition file into a form.
class Def_Reader {
public:
    explicit Def_Reader(o_preForm& form) : form_(form), sid_(form.session_id()) {}

    // The calls have to come in this order: all control sections, then the placing, then grid and
    // column sections as the file lists them, then the finishing. Each step relies on what the
    // earlier ones gathered in new_controls_ and grids_.
    void control_section(const O_Ini_Section& section);
    void place_new_controls();
    void grid_section(const O_Ini_Section& section);
    void column_section(const O_Ini_Section& section);
    void finish_grids();

private:
    // A null control is never in the list and so is not new; place_new_controls relies on this
    // when a master is not found.
    bool is_new(const O_Control* control) const {
        return std::find(new_controls_.begin(), new_controls_.end(), control) !=
               new_controls_.end();
    }
    void finish_grid(O_Custom_Grid& grid);

    o_preForm& form_;
    std::string sid_;
    // The elements belong to their owner, not to the reader. Controls are kept in the order of
    // their sections, which is also the order of placing; a grid is listed once however many
    // sections name it.
    std::vector<O_Control*> new_controls_;
    std::vector<O_Custom_Grid*> grids_;
};

void Def_Reader::control_section(const O_Ini_Section& section) {
    const std::string name =
        Def_Text(section, "CTRL_NAME", Def_Text(section, "CTRL", section.Name()));
    // A control the form already has is changed in place; only an unknown name leads to a new one.
    O_Control* control = form_.Get_Control(name);
    // This comes before anything is made or changed, so a rejected section leaves the form as it
    // was.
    if (!Def_Field_Names_Safe(section, control != nullptr && control->Saved2Disk(), sid_)) return;
    if (control == nullptr) {
        control = New_Def_Control(section, &form_);
        if (control == nullptr) return;
        control->set_Name(name);
        control->set_ID(name);
        control->set_Parent(&form_);
        // These starting values must be set before the keys are read, as the keys fall back to
        // them: a section without WIDTH gives a control 180 wide.
        control->set_Width(180);
        control->set_Caption_Width(80);
        control->set_Decimals(2);
        control->set_Validate_On_Change_Only(Logic_True);
        control->set_Tag(New_Def_Element_Tag);
        show_button(*control, control->Single_Value() != Logic_True);
    }
    Read_Common_Keys(section, *control);
    Read_Edit_Keys(section, *control);
    default_captions(*control, section);
    // This follows the keys on purpose: a control whose mode is not edited loses its button even
    // when BUTTON_VISIBLE asks for it.
    if (Control_Mode_Not_Edited(control->Ctrl_Org_Mode()) == Logic_True)
        show_button(*control, false);
    control->Load_From_Dict();
    control->on_activate_form();
    // The tag stays on the control, so one made by an earlier reading of a definition is placed
    // again, while a second section for the same control does not list it twice.
    if (control->Tag() == New_Def_Element_Tag && !is_new(control)) new_controls_.push_back(control);
}

void Def_Reader::place_new_controls() {
    if (new_controls_.empty()) return;
    // Taken once, before any placing; from here on the rows are counted by hand. With a lowest
    // edge of 100, A stands at top 110 and left 5; its slave B, with A 180 wide, at top 110 and
    // left 190; the next control C at top 135.
    int row_top = form_.max_bottom() + 10;
    bool has_slaves = false;
    Text_Lines saved_lines;
    for (O_Control* control : new_controls_) {
        const bool fixed_top = control->is_param_exist(Param_Fixed_Top);
        const bool fixed_left = control->is_param_exist(Param_Fixed_Left);
        if (!fixed_top) control->set_Top(row_top);
        if (!fixed_left) control->set_Left(5);
        O_Control* master = nullptr;
        if (!Is_Empty_Text(control->Master_Ctrl_ID())) {
            has_slaves = true;
            master = form_.Get_Control(control->Master_Ctrl_ID());
            // Only a master from the same list draws its slave beside it. A slave of one of the
            // form's own controls gets a row of its own here, but still counts for
            // Adjust_Slave_Ctrls below.
            if (!is_new(master)) master = nullptr;
        }
        if (master != nullptr) {
            // The master's place is read as it is now, so its section has to stand before those of
            // its slaves.
            if (!fixed_top) control->set_Top(master->Top());
            if (!fixed_left) control->set_Left(master->Left() + master->Width() + 5);
        } else {
            row_top += 25;
        }
        grow_height(form_, control->Top() + control->Height() + 5);
        if (control->Saved2Disk()) saved_lines.add(saved_column_line(*control));
    }
    auto* form = dynamic_cast<O_Form*>(&form_);
    // The steps below need the master table and slave handling of O_Form; on other forms the
    // controls are placed and nothing more.
    if (form == nullptr) return;
    if (has_slaves) form->Adjust_Slave_Ctrls();
    if (saved_lines.count() > 0)
        Add_Table_Columns_By_Info(sid_, form->Master_Table_Info(), saved_lines);
}

void Def_Reader::grid_section(const O_Ini_Section& section) {
    O_CustomControl* found = form_.Get_CustomControl(section.Name());
    auto* grid = dynamic_cast<O_Custom_Grid*>(found);
    if (found != nullptr && grid == nullptr) return;  // the name is taken by another control
    if (grid == nullptr) {
        // Measured before the grid is made, so the grid does not count itself. The control pass is
        // over by then, which puts the grid below the new controls unless TOP says otherwise.
        const int top = form_.max_bottom() + 10;
        auto* new_grid = plat::Make<O_Grid>(&form_);
        new_grid->set_Name(section.Name());
        new_grid->set_ID(section.Name());
        new_grid->set_Parent(&form_);
        new_grid->set_Left(5);
        new_grid->set_Top(top);
        new_grid->set_Table_Info(
            Get_Table_Info(sid_, Def_Text(section, "TABLE_INFO_NAME", Default_Grid_Table)));
        grid = new_grid;
    }
    Read_Grid_Keys(section, *grid);
    if (std::find(grids_.begin(), grids_.end(), grid) == grids_.end()) grids_.push_back(grid);
}

void Def_Reader::column_section(const O_Ini_Section& section) {
    auto* grid = dynamic_cast<O_Custom_Grid*>(form_.Get_Control(Def_Text(section, "PARENT_NAME")));
    // The grid must already exist, so the section of a new grid has to come before those of its
    // columns; a column without its grid is skipped.
    if (grid == nullptr) return;
    O_Column* column = grid->get_column_by_id(Def_Text(section, "CTRL", section.Name()));
    if (!Def_Field_Names_Safe(section, column != nullptr && column->Saved2Disk(), sid_)) return;
    if (column == nullptr) {
        // The column shares the grid's owner, while the grid becomes its parent.
        column = New_Def_Column(section, grid->Owner());
        const std::string name =
            Def_Text(section, "CTRL", Def_Text(section, "CTRL_NAME", section.Name()));
        column->set_Name(name);
        column->set_Parent(grid);
        column->set_ID(name);
        column->set_Tag(New_Def_Element_Tag);
    }
    Read_Common_Keys(section, *column);
    Read_Column_Keys(section, *column);
    // Column sections have no BUTTON_VISIBLE key, so the button follows from the column itself:
    // shown for a column of several values or one with a dictionary, then hidden again at the end
    // if its mode is not edited.
    if (auto* edit = dynamic_cast<O_PreEdit_Column*>(column)) {
        auto* number = dynamic_cast<O_Num_Column*>(column);
        if (edit->Single_Value() != Logic_True) {
            edit->set_Button_Visible(true);
            if (number != nullptr && number->Calculated() == Logic_True) edit->Disable_Org_Ctrl();
        } else if (!Is_Empty_Text(edit->Dict_ID())) {
            edit->set_Button_Visible(true);
            edit->set_Search_Where_Detailed(Logic_True);
        }
        if (number != nullptr && number->Summed() == Logic_True) {
            // The total needs both switches, the column's and the grid's; the grid's is not turned
            // off again by columns without a sum.
            number->set_Footer_Draw(Logic_True);
            grid->set_Footer_Draw(Logic_True);
        }
        if (Control_Mode_Not_Edited(edit->Ctrl_Org_Mode()) == Logic_True)
            edit->set_Button_Visible(false);
    }
    default_captions(*column, section);
    column->Load_From_Dict();
}

void Def_Reader::finish_grids() {
    for (O_Custom_Grid* grid : grids_) finish_grid(*grid);
}

void Def_Reader::finish_grid(O_Custom_Grid& grid) {
    // Hidden columns take no room: visible columns of 100 and 80 and a hidden one of 60 give 10 +
    // 100 + 80 = 190.
    int width = 10;
    for (int i = 0; i < grid.Cols().count(); ++i) {
        const O_Column* column = grid.Cols().Get_Item(i);
        if (!Mode_Is_Hidden(column->Ctrl_Org_Mode())) width += column->Col_Width();
    }
    grid.set_Width(width);
    grid.Load_From_Dict();
    grid.Adjust_Grid();
    // The edges are read only after Adjust_Grid, so the form is fitted to the grid's final size. A
    // grid at top 100 with height 200 ends at 300 and asks for a client height of 330.
    const int bottom = grid.Top() + grid.Height();
    const int right = grid.Left() + grid.Width();
    if (form_.ClientHeight() < bottom + 30) form_.set_ClientHeight(bottom + 30);
    if (form_.Width() < right) form_.set_Width(right + 20);
    if (O_Table_Info* table = grid.Table_Info()) {
        Text_Lines saved_lines;
        // This goes through all columns of the grid, not just those the file made, so a saved
        // column that was there before is passed on as well.
        for (int i = 0; i < grid.Cols().count(); ++i)
            if (const O_Column* column = grid.Cols().Get_Item(i); column->Saved2Disk())
                saved_lines.add(saved_column_line(*column));
        if (saved_lines.count() > 0)
            Add_Table_Columns_By_Info(grid.session_id(), table, saved_lines);
    }
    grow_height(form_, bottom + 5);
}

}  // namespace

std::string Form_Def_File_Name(o_preForm& form) {
    // A form ORDERS in company 01 gives INI/ORDERS_01.FRM under the session's path.
    const std::string sid = form.session_id();
    const std::string name = Add_Back_Slash(Get_Session_Path(sid)) + "INI/" + form.Name() + "_" +
                             Get_Session_Comp_Id(sid) + ".FRM";
    const std::string found = Find_File_Ignore_Case(name);
    // When no file matches, the built name is still returned, so the caller has to test that the
    // file exists.
    return found.empty() ? name : found;
}

int Load_Form_Def_File(o_preForm& form) {
    const std::string file_name = Form_Def_File_Name(form);
    // Having no definition file is normal and answers 0; -1 is kept for a file without sections.
    if (Is_File_Exist(file_name) != Logic_True) return 0;
    int answer = 0;
    if (auto* output = dynamic_cast<O_Report_Output_Form_Defs*>(&form)) {
        answer = output->Load_Report_Form_Template(file_name);
    } else {
        const O_Ini_File file(file_name);
        answer = file.Sections().count() > 0 ? 0 : -1;
        Read_Form_Def(file, form);
        if (auto* query = dynamic_cast<O_Report_Query_Form_Defs*>(&form)) {
            // This section also passes through the control pass, where it makes nothing as long as
            // it has no CTRL_TYPE; its DICT lines are used only here.
            if (answer == 0)
                if (const O_Ini_Section* advance = file.Section_By_Name("ADVANCE_BTN_SEC"))
                    query->fill_Advanced_filter_list(Def_Text_List(*advance, "DICT"));
            form.Do_Clear_Form();
        }
    }
    form.Do_Clear_Form();
    return answer;
}

int Load_Form_Def_Other(o_preForm& form) {
    (void)form;
    return -1;
}

int Load_Additional_Data_Def(o_preForm& form) {
    (void)form;
    return -1;
}

void Read_Form_Def(const O_Ini_File& file, o_preForm& form) {
    const T_Language language = form.Language();
    // The form is switched to LATIN for the whole reading and gets its own language back on the
    // last line; a return added in between would have to restore it too.
    form.set_Language(LATIN);
    Def_Reader reader(form);
    const O_Ini_Section_List& sections = file.Sections();
    for (int i = 0; i < sections.count(); ++i)
        if (is_form_section(*sections.Get_Item(i))) reader.control_section(*sections.Get_Item(i));
    reader.place_new_controls();
    for (int i = 0; i < sections.count(); ++i) {
        const O_Ini_Section& section = *sections.Get_Item(i);
        // The grid test comes first because a grid section normally has no PARENT_NAME and so
        // counts as a form section too. The remaining form sections were dealt with in the first
        // pass and are passed over.
        if (Def_Text(section, "CTRL_TYPE") == Grid_Type)
            reader.grid_section(section);
        else if (!is_form_section(section))
            reader.column_section(section);
    }
    reader.finish_grids();
    form.set_Language(language);
}

}  // namespace qzv
