// A form's controls set, cleared, validated and read by name; the form joined column by column
// to a grid row it edits; the open form of a name; the file of the form's grid layouts.
#include "ui/forms/form_control_access.h"

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The client control's text goes to the control (to_client false), or the control's text to its
// client control.
void Sync_Client_Control(O_Control& control, bool to_client) {
    auto* client = dynamic_cast<O_Control*>(control.Client_Control());
    if (client == nullptr) return;
    if (to_client)
        client->set_AsText(control.AsText());
    else
        control.set_AsText(client->AsText());
}

// The assignment of set_ctrl_value and set_form_ctrl_value, then the forced validation.
int Assign_And_Force_Validate(O_Control& control, std::string_view text,
                              bool assign_if_empty_only) {
    if (!assign_if_empty_only || control.Empty_Data() == Logic_True) control.set_AsText(text);
    return control.Force_DoValidate() == Logic_True ? 0 : -1;
}

// Runs the step for each control of the list that has a column of its id in the grid.
template <class Step>
void For_Controls_With_Columns(O_Controls& controls, O_Custom_Grid& grid, Step step) {
    for (int i = 0; i < controls.count(); ++i) {
        O_Control* control = controls.Get_Index(i);
        if (O_Column* col = grid.get_column_by_id(Upper_Text(control->ID()))) step(*control, *col);
    }
}

}  // namespace

O_Form* Find_Open_O_Form(std::string_view name) {
    return dynamic_cast<O_Form*>(Find_Screen_Form(name));
}

// ---- Controls by name -----------------------------------------------------------------------

int O_Form::set_ctrl_value(std::string_view ctrl_name, std::string_view ctrl_value,
                           bool assign_if_empty_only) {
    O_Control* control = Get_Control(ctrl_name);
    if (control == nullptr) return 0;
    return Assign_And_Force_Validate(*control, ctrl_value, assign_if_empty_only);
}

int O_Form::set_form_ctrl_value(std::string_view form_ctrl_name, O_Control* ctrl,
                                bool assign_if_empty_only) {
    if (ctrl == nullptr || ctrl->Empty_Data() == Logic_True) return 0;
    O_Control* control = Get_Control(form_ctrl_name);
    if (control == nullptr) return 0;
    return Assign_And_Force_Validate(*control, ctrl->AsText(), assign_if_empty_only);
}

void O_Form::clear_ctrl_by_name(std::string_view form_ctrl_name) {
    if (O_Control* control = Get_Control(form_ctrl_name)) control->Init_Data();
}

int O_Form::valid_ctrl_by_name(std::string_view form_ctrl_name) {
    O_Control* control = Get_Control(form_ctrl_name);
    if (control == nullptr) return 0;
    return control->DoValidate() == Logic_True ? 0 : -1;
}

std::unique_ptr<O_Flds> O_Form::Get_Controls_as_Flds(std::string_view Ctrl_Names) const {
    std::unique_ptr<O_Flds> flds = Create_Flds_By_Names(Ctrl_Names);
    for (int i = 0; i < flds->count(); ++i) {
        O_Fld* fld = flds->Get(i);
        if (fld == nullptr) continue;
        if (const O_Control* control = Get_Control(fld->Fld_Name()))
            fld->Buffer().Assign(control->Get_Buffer(Language()));
    }
    return flds;
}

// ---- The form as a grid row's editor --------------------------------------------------------

void O_Form::Add_Form2Grid_Columns(O_Custom_Grid* Grid) {
    O_Controls& controls = Form_Controls();
    for (int i = 0; i < controls.count(); ++i) {
        O_Control* control = controls.Get_Index(i);
        const std::string id = Upper_Text(control->ID());
        if (Grid->get_column_by_id(id) != nullptr) continue;
        O_Column* col = Grid->Add_column(id, IS_EDIT);
        col->set_Start_Mode(CONTROL_IS_HIDDEN);
        O_Text caption;
        caption.Assign(control->Ctrl_Caption(Get_Lang1()), control->Ctrl_Caption(Get_Lang2()));
        col->set_Header_Caption(caption);
        col->set_Saved(control->Saved2Disk());
        col->set_Fld_Name_Arab(control->Fld_Name_Arab());
        col->set_Fld_Name_Latin(control->Fld_Name_Latin());
        col->set_Single_Value(control->Single_Value());
        col->set_Name(control->Name());
        col->set_ID(control->ID());
    }
    Grid->Adjust_Grid();
}

void O_Form::Form2Grid_Row(O_Custom_Grid* Grid, int Index) {
    For_Controls_With_Columns(Form_Controls(), *Grid, [Index](O_Control& control, O_Column& col) {
        Sync_Client_Control(control, false);
        if (col.Single_Value() == Logic_False)
            col.Get_Cell_Value(Get_Lang1(), Index).Assign(control.Get_Buffer(Get_Lang1()));
        col.Get_Cell_Value(Get_Lang2(), Index).Assign(control.Get_Buffer(Get_Lang2()));
    });
}

void O_Form::Grid_Row2Form(O_Custom_Grid* Grid, int Index) {
    For_Controls_With_Columns(Form_Controls(), *Grid, [Index](O_Control& control, O_Column& col) {
        if (O_Value* first = control.Get_Buffer(Get_Lang1());
            first != nullptr && col.Single_Value() == Logic_False)
            first->Assign(&col.Get_Cell_Value(Get_Lang1(), Index));
        if (O_Value* second = control.Get_Buffer(Get_Lang2()))
            second->Assign(&col.Get_Cell_Value(Get_Lang2(), Index));
        Sync_Client_Control(control, true);
    });
}

void O_Form::Fire_Grid_Form(O_Custom_Grid* Grid, int Row_No) {
    Set_Lang(Grid->Language());
    Grid_Row2Form(Grid, Row_No);
    Show_Form_Mode(Logic_True, Logic_False);
    // What the operator left in the form goes back, whether it was saved or not.
    Form2Grid_Row(Grid, Row_No);
}

std::string O_Form::Get_DE_Grid_Ini_File_Name() {
    const std::string name =
        Add_Back_Slash(Get_Session_Path(session_id())) + "ini/" + Name() + "_DE_GRID.ini";
    const std::string found = Find_File_Ignore_Case(name);
    return found.empty() ? name : found;
}

}  // namespace qzv
