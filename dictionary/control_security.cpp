// Per-user control security rows read into lists per control.
#include "dictionary/control_security.h"

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "dictionary/form_registries.h"

namespace qzv {

int O_Security_Action_List::Get_Index(std::string_view action_id) const {
    const std::string id = Upper_Text(action_id);
    for (int i = 0; i < count(); ++i)
        if (Item(i)->Action_ID == id) return i;
    return -1;
}

O_Security_Action* O_Security_Action_List::Get_Action(std::string_view action_id) const {
    const int index = Get_Index(action_id);
    return index < 0 ? nullptr : Item(index);
}

// The larger choice wins in whatever order the rows arrive: for the action ON_OFF, saOff from one
// row and saOn from another end as saOn. This lets the rows of a user and of several groups be
// added one after the other.
void O_Security_Action_List::Add_Action(std::string_view action_id, T_Security_Action choice) {
    if (O_Security_Action* action = Get_Action(action_id)) {
        if (choice > action->Action_Choice) action->Action_Choice = choice;
        return;
    }
    Add_Owned(std::make_unique<O_Security_Action>(action_id, choice));
}

// The name is upper-cased when stored because Get_Index upper-cases only the name it is asked for;
// without this a control stored in mixed case would not be found.
O_Ctrl_Security::O_Ctrl_Security(std::string_view ctrl_name) : F_Ctrl_Name(Upper_Text(ctrl_name)) {}

// An empty list and a first action with the choice saNon give the same answer, so a caller that
// must tell them apart has to pass has_action.
T_Security_Action O_Ctrl_Security::First_Choice(bool* has_action) const {
    const bool any = F_Action_List.count() > 0;
    if (has_action) *has_action = any;
    return any ? F_Action_List.Get_Item(0)->Action_Choice : saNon;
}

int O_Ctrl_Security_List::Get_Index(std::string_view ctrl_name) const {
    const std::string name = Upper_Text(ctrl_name);
    for (int i = 0; i < count(); ++i)
        if (Item(i)->Ctrl_Name() == name) return i;
    return -1;
}

O_Ctrl_Security* O_Ctrl_Security_List::Get_Ctrl_Security(std::string_view ctrl_name) const {
    const int index = Get_Index(ctrl_name);
    return index < 0 ? nullptr : Item(index);
}

void O_Ctrl_Security_List::Add_Ctrl_Action(std::string_view ctrl_name, std::string_view action_id,
                                           T_Security_Action choice) {
    O_Ctrl_Security* ctrl = Get_Ctrl_Security(ctrl_name);
    if (!ctrl) ctrl = Add_Owned(std::make_unique<O_Ctrl_Security>(ctrl_name));
    ctrl->Action_List().Add_Action(action_id, choice);
}

// The action id is trimmed and compared without regard to case, so " on_off " also counts as
// ON_OFF.
T_Security_Action Action_Choice_Of(std::string_view action_id, std::string_view choice_text) {
    if (Trim_Upper_Text(action_id) != "ON_OFF") return saNon;
    // Only the three choices are kept: any other number would stand outside the enumeration.
    const int choice = Str_To_Int(Trim_Text(choice_text));
    return choice == saOff || choice == saOn ? static_cast<T_Security_Action>(choice) : saNon;
}

int Load_Ctrl_Security_Rows(std::string_view session_id, std::string_view user_id,
                            std::string_view form_name, O_Ctrl_Security_List& list) {
    // Table_Exist answers 0 when the table is there. This test stands before the clearing, so a
    // missing table leaves the list's old contents in place.
    if (Table_Exist(session_id, "S_FORM_CTRL_SECURITY_TBL") != 0) return 0;
    list.clear_data();
    // The list is already empty at this point, so a form without registered security rows does not
    // keep the controls of a form loaded earlier.
    if (Is_Empty_Text(form_name) || Form_Has_Ctrl_Security(form_name) != Logic_True) return 0;
    const std::string comp = Sql_Text_Literal(Get_Session_Comp_Id(session_id));
    const std::string user = Sql_Text_Literal(user_id);
    const std::string form = Sql_Text_Literal(form_name);
    // The user's rows, then (duplicates kept) those of the user's groups.
    const Text_Lines lines{
        "Select A.CTRL_NAME, A.ACTION_ID, A.ACTION_CHOICE",
        "From &S_FORM_CTRL_SECURITY_TBL A",
        "Where A.COMP_NO=" + comp + " And A.USER_NO=" + user + " And A.FORM_NAME=" + form,
        "Union All",
        "Select A.CTRL_NAME, A.ACTION_ID, A.ACTION_CHOICE",
        "From &S_FORM_CTRL_SECURITY_TBL A",
        "Where A.COMP_NO=" + comp + " And A.FORM_NAME=" + form + " And A.OBJ_TYPE='G'",
        "And A.USER_NO In (Select G.GROUP_ID From &S_USER_GRP_TBL G Where G.USER_ID=" + user + ")",
        // Unqualified: every backend accepts a result column's name after a union.
        "Order By CTRL_NAME",
    };
    O_Data_Table rows;
    // A failed query also answers 0 and leaves the list empty, so the caller cannot tell it from a
    // form without rows.
    if (Sql_Lines_To_Data_Table(session_id, lines, rows) != 0) return 0;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        // Trimmed once and used for both the stored id and the choice, so blanks around the column
        // value do not create a second action.
        const std::string action = Trim_Text(rows.Get_Cell_AsText("ACTION_ID", row));
        // The union can return the same control and action several times. Add_Ctrl_Action merges
        // them into one action with the largest choice, so it does not matter whether the user's
        // row or a group's row comes first.
        list.Add_Ctrl_Action(Trim_Text(rows.Get_Cell_AsText("CTRL_NAME", row)), action,
                             Action_Choice_Of(action, rows.Get_Cell_AsText("ACTION_CHOICE", row)));
    }
    return 0;
}

}  // namespace qzv
