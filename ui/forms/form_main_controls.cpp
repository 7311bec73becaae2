// The main controls of the dictionary-driven form: controls and grid columns of combo
// dictionaries stand behind client combos that offer their codes, and hand their validation to
// the hidden control; controls whose dictionary follows the code of a master control; and grid
// columns filled from their master column's code.
#include <string>
#include <vector>

#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/session_dictionaries.h"
#include "ui/controls/control_search.h"
#include "ui/controls/data_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/client_combo.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The sub-dictionary of the id for the postfix that exists for the control's company: the
// "_" joined id, else the "-" joined one; empty when neither exists.
std::string existing_sub_dict_id(const O_CustomControl& control, std::string_view id,
                                 std::string_view postfix) {
    for (const char* flag : {"1", "0"}) {
        std::string sub = Sub_Dict_Id(id, postfix, flag);
        if (Find_Session_Dict(control.session_id(), control.Master_Comp_Id(), sub) != nullptr)
            return sub;
    }
    return {};
}

// The control takes the dictionary of the id and reloads from it, keeping its text.
void rebind_dictionary(O_CustomControl& control, std::string_view dict_id) {
    auto* data = dynamic_cast<O_Control*>(&control);
    const std::string text = data != nullptr ? data->AsText() : std::string();
    control.set_Dict_ID(dict_id);
    control.Load_From_Dict();
    if (data != nullptr && !Is_Empty_Text(text)) data->set_AsText(text);
}

}  // namespace

// ---- Main controls ----------------------------------------------------------------------------

void O_Form::Create_Main_Controls() {
    // Client combos join the form while it is walked: walk the list as it was.
    for (O_CustomControl* control : Dictionary_Controls()) {
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(control)) {
            grid->Create_Main_Columns();
            continue;
        }
        // Columns are their grid's business.
        if (dynamic_cast<O_Column*>(control) != nullptr) continue;
        auto* data = dynamic_cast<O_Control*>(control);
        const O_Dict* dict = control->Dictionary();
        if (data == nullptr || dict == nullptr || dict->FCtrl_Type != IS_COMBO ||
            control->Main_Control() != nullptr || Is_Control_Key(control) == Logic_True)
            continue;
        Make_Client_Combo(data);
    }
}

void O_Form::Copy_Main_Controls_Data() {
    for (O_CustomControl* control : Dictionary_Controls()) {
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(control)) {
            grid->Copy_Main_Columns_Data();
            continue;
        }
        auto* data = dynamic_cast<O_Control*>(control);
        if (data != nullptr && control->Main_Control() != nullptr)
            data->set_AsText(Control_Text(*control->Main_Control()));
    }
}

void O_Form::Adjust_Main_Controls() {
    for (O_CustomControl* control : Dictionary_Controls()) {
        control->Set_Ctrl_Caption();
        if (dynamic_cast<O_Num_EDIT*>(control) != nullptr) Set_Ctrl_Parse_Exp(control);
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(control)) {
            grid->Adjust_Main_Columns();
            continue;
        }
        O_CustomControl* main = control->Main_Control();
        if (main == nullptr || dynamic_cast<O_Column*>(control) != nullptr) continue;
        // The client reads the record's fields of the control it stands for.
        control->set_Fld_Name_Arab(main->Fld_Name_Arab());
        control->set_Fld_Name_Latin(main->Fld_Name_Latin());
        if (auto* hidden = dynamic_cast<O_Control*>(main))
            hidden->set_AsText(Control_Text(*control));
    }
}

void O_Form::Validate_Main_Ctrl(O_Control* Sender, T_Logic& Ok) {
    auto* main = Sender != nullptr ? dynamic_cast<O_Control*>(Sender->Main_Control()) : nullptr;
    if (main == nullptr) return;
    main->set_AsText(Sender->AsText());
    Ok = main->DoValidate();
}

void O_Form::PreValidate_Main_Ctrl(O_Control* Sender, T_Logic& Ok) {
    auto* main = Sender != nullptr ? dynamic_cast<O_Control*>(Sender->Main_Control()) : nullptr;
    if (main == nullptr) return;
    main->set_AsText(Sender->AsText());
    Ok = main->DoPreValidate();
}

void O_Form::Validate_Main_Column(O_Column* Col, int Row, T_Logic& Ok) {
    auto* main = Col != nullptr ? dynamic_cast<O_Column*>(Col->Main_Control()) : nullptr;
    if (main == nullptr) return;
    main->Set_AsText(Row, Col->Get_AsText(Row));
    Ok = main->Validate_Cell(Row);
}

void O_Form::PreValidate_Main_Column(O_Column* Col, int Row, T_Logic& Ok) {
    auto* main = Col != nullptr ? dynamic_cast<O_Column*>(Col->Main_Control()) : nullptr;
    if (main == nullptr) return;
    main->Set_AsText(Row, Col->Get_AsText(Row));
    Ok = main->PreValidate_Cell(Row);
}

// ---- Dictionaries that follow a master code ---------------------------------------------------

void O_Form::Adjust_Sub_Dict_Controls() {
    const std::vector<O_CustomControl*> controls = Dictionary_Controls();
    for (O_CustomControl* control : controls) {
        control->Set_Ctrl_Caption();
        const O_Dict* dict = control->Dictionary();
        if (dict == nullptr || Is_Empty_Text(dict->F_Master_Dict_Id)) continue;
        const O_CustomControl* master = nullptr;
        for (O_CustomControl* other : controls)
            if (other != control && other->Dictionary() != nullptr &&
                Same_Text(other->Dict_ID(), dict->F_Master_Dict_Id)) {
                master = other;
                break;
            }
        if (master == nullptr) continue;
        // A code without a dictionary of its own leaves the control on the general one rather
        // than on none.
        const std::string sub_id =
            existing_sub_dict_id(*control, control->Dict_ID(), Control_Text(*master));
        if (!sub_id.empty() && !Same_Text(sub_id, control->Dict_ID()))
            rebind_dictionary(*control, sub_id);
    }
}

void O_Form::Load_Dict_From_Main_Dict(std::string_view Main_Dict_Id, O_CustomControl* Key_Ctrl,
                                      std::string_view Dict_Post_Fix) {
    if (Key_Ctrl == nullptr) return;
    std::string dict_id = existing_sub_dict_id(*Key_Ctrl, Main_Dict_Id, Dict_Post_Fix);
    if (dict_id.empty()) dict_id = Sub_Dict_Id(Main_Dict_Id, Dict_Post_Fix, "0");
    if (Same_Text(dict_id, Key_Ctrl->Dict_ID())) return;
    rebind_dictionary(*Key_Ctrl, dict_id);
}

// ---- Columns filled from their master column --------------------------------------------------

void O_Form::Fill_Slave_Column(O_Column* Col, int Row) {
    O_Custom_Grid* grid = Col != nullptr ? Col->Parent_Grid() : nullptr;
    if (grid == nullptr) return;
    grid->Fill_Slave_Column_By_Master_Column(Col, Row);
    grid->Display_Related_Form_Control(Col, Row);
}

}  // namespace qzv
