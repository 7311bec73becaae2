// A form's contents saved under a name in S_FORM_VALUES_TBL and restored: one row per plain
// control under the form's upper-cased component name, grids and list boxes by their own
// writers under the form's name.
#include "ui/forms/form_saved_contents.h"

#include <utility>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/transaction_writes.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/form_control_modes.h"
#include "ui/forms/list_box_values.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/grid_data_helpers.h"

namespace qzv {

namespace {

constexpr std::string_view Saved_Contents_Owner = "C";

T_Saved_Contents_Dialogs& Installed_Dialogs() {
    static T_Saved_Contents_Dialogs dialogs;
    return dialogs;
}

// The row of a saved control: a single-valued control's text in both value columns, any other
// control's Arabic and Latin texts.
void Fill_Saved_Control_Row(O_Flds& row, const O_Control& control, std::string_view comp,
                            std::string_view form_name, std::string_view save_id, int order) {
    row.put_text("FORM_NAME", form_name);
    row.put_text("GRID_NAME", "");
    row.put_text("ROW_NO", Int_To_Text4(0));
    row.put_text("COMP_NO", comp);
    row.put_text("KEY_VAL", save_id);
    row.put_text("CTRL_NAME", Upper_Text(control.Name()));
    row.put_text("REC_OWNER", Saved_Contents_Owner);
    row.put_text("REC_ORDER", Int_To_Text4(order));
    const bool single = control.Single_Value() == Logic_True;
    row.put_text("CTRL_AVAL", single ? control.AsText() : control.AText());
    row.put_text("CTRL_LVAL", single ? control.AsText() : control.LText());
}

}  // namespace

T_Saved_Contents_Dialogs Set_Saved_Contents_Dialogs(T_Saved_Contents_Dialogs dialogs) {
    return std::exchange(Installed_Dialogs(), std::move(dialogs));
}

int O_Form::Save_Form_Contents(std::string_view Save_Id) {
    std::string save_id(Save_Id);
    if (Is_Empty_Text(save_id) && Installed_Dialogs().ask_name)
        save_id = Installed_Dialogs().ask_name(session_id(), Language());
    if (Is_Empty_Text(save_id)) return 0;
    // The delete and every write stand or fall together: a failing insert keeps the set saved
    // before under the name.
    return Write_In_Session_Transaction(session_id(), [&] { return write_form_contents(save_id); });
}

int O_Form::write_form_contents(const std::string& save_id) {
    const std::string sid = session_id();
    const std::string comp = Comp_Id();
    const std::string form_name = Upper_Text(Name());
    O_Flds keys;
    keys.put_text("COMP_NO", comp);
    keys.put_text("FORM_NAME", form_name);
    keys.put_text("KEY_VAL", save_id);
    keys.put_text("REC_OWNER", Saved_Contents_Owner);
    Delete_Rec(sid, "S_FORM_VALUES_TBL", &keys, "");
    Sort_Controls_By_Tab_Order(*this);
    O_Controls& controls = Form_Controls();
    const std::string module = Owner_Module_Id();
    for (int i = 0; i < controls.count(); ++i) {
        O_Control* control = controls.Get_Index(i);
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(control)) {
            Save_Grid_Values(Form_Name(), save_id, *grid);
        } else if (auto* list_box = dynamic_cast<O_ListBox*>(control)) {
            Save_List_Box_Values(Form_Name(), save_id, *list_box);
        } else {
            O_Flds row;
            Fill_Saved_Control_Row(row, *control, comp, form_name, save_id, i);
            if (const int rc = Insert_Std_Rec(sid, module, "S_FORM_VALUES_TBL", row); rc != 0)
                return rc;
        }
        // A grid or list box whose write failed has marked the transaction: nothing after it
        // would be kept.
        if (const int rc = Get_Session_Error_No(sid); rc != 0) return rc;
    }
    return 0;
}

void O_Form::Load_Saved_Form_Contents(std::string_view Save_Id) {
    (void)Save_Id;  // the operator's choice decides
    if (!Installed_Dialogs().choose_name) return;
    const std::string save_id =
        Installed_Dialogs().choose_name(session_id(), Upper_Text(Name()), Language());
    if (Is_Empty_Text(save_id)) return;
    restore_form_contents(save_id);
}

void O_Form::restore_form_contents(const std::string& save_id) {
    const std::string sid = session_id();
    const Text_Lines lines{"Select *",
                           "From &S_FORM_VALUES_TBL a",
                           "Where COMP_NO =" + Sql_Text_Literal(Comp_Id()),
                           "And FORM_NAME=" + Sql_Text_Literal(Upper_Text(Name())),
                           "And KEY_VAL=" + Sql_Text_Literal(save_id),
                           "And REC_OWNER=" + Sql_Text_Literal(Saved_Contents_Owner),
                           "ORDER By REC_ORDER"};
    O_Data_Table rows;
    if (Sql_Lines_To_Data_Table(sid, lines, rows) == 0) {
        for (int r = 0; r < rows.Rows_Count(); ++r) {
            O_Control* control = Get_Control(rows.Get_Cell_AsText("CTRL_NAME", r));
            if (control == nullptr) continue;
            if (control->Single_Value() == Logic_True) {
                control->set_AsText(rows.Get_Cell_AsText("CTRL_AVAL", r));
            } else {
                control->set_AText(rows.Get_Cell_AsText("CTRL_AVAL", r));
                control->set_LText(rows.Get_Cell_AsText("CTRL_LVAL", r));
            }
            // Related controls and records follow as after typing.
            control->DoValidate();
        }
    }
    O_Controls& controls = Form_Controls();
    for (int i = 0; i < controls.count(); ++i) {
        O_Control* control = controls.Get_Index(i);
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(control))
            Load_Grid_Values(Form_Name(), save_id, *grid);
        else if (auto* list_box = dynamic_cast<O_ListBox*>(control))
            Load_List_Box_Values(Form_Name(), save_id, *list_box);
    }
}

}  // namespace qzv
