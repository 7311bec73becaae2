// The membership grid of the user and group forms: the groups of a user, or the members of a
// group, as rows of S_USER_GRP_TBL written with the record. A code must name an existing group
// (or user) and may stand in one row only.
#include <memory>
#include <string>

#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/query_rows.h"
#include "data/record_reads.h"
#include "shell/desktop/security_forms.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

constexpr std::string_view Membership_Table = "S_USER_GRP_TBL";
constexpr std::string_view Objects_Table = "S_USER_TBL";

// The membership grid's columns in the user form and in the group form.
struct T_Members_Layout {
    const char* Key_Field;    // the edited object's column of a membership row
    const char* Code_Column;  // the other side's id, saved
    const char* Name_Column;  // its name, shown only
    const char* A_Caption;
    const char* L_Caption;
    const char* Member_Type;  // OBJ_TYPE of the other side
};

constexpr T_Members_Layout User_Members = {"USER_ID",      "GROUP_ID", "GROUP_NAME",
                                           "رقم المجموعة", "Group ID", "G"};
constexpr T_Members_Layout Group_Members = {"GROUP_ID", "USER_ID", "USER_NAME",
                                            "المستخدم", "User ID", "U"};

// The member's row of S_USER_TBL: 0 when found, else the read's code.
int Read_Member(std::string_view session_id, std::string_view member_type, std::string_view id,
                O_Flds& row) {
    O_Flds keys;
    keys.Add_Text_Fld("OBJ_TYPE", member_type);
    keys.Add_Text_Fld("USER_ID", id);
    return Get_Rec(session_id, Objects_Table, &keys, "", "", row);
}

std::string Member_Name(const O_Flds& row, T_Language language) {
    return row.Name_AsText(language == LATIN ? "LNAME" : "ANAME");
}

}  // namespace

void TSecurity_Object_Form::Create_Members_Grid() {
    const T_Members_Layout& layout = Is_Group_Form() ? Group_Members : User_Members;
    F_USER_GRID = Place_Control<O_Grid>(this, "USER_GRID", 10, 300, 500, 250);
    F_USER_GRID->set_ID("USER_GRID");
    F_USER_GRID->set_Table_Info_Name(Membership_Table);
    F_USER_GRID->Key_Flds_Event = [this, &layout](O_Flds& keys) {
        keys.Add_Text_Fld(layout.Key_Field, Typed_Id());
    };
    O_Column* code = F_USER_GRID->Add_column(layout.Code_Column, IS_EDIT);
    code->Caption().Assign(layout.A_Caption, layout.L_Caption);
    code->Put_Mode(CONTROL_IS_EDITED);
    code->set_Saved(true);
    code->set_Fld_Name_Arab(layout.Code_Column);
    code->set_Fld_Name_Latin(layout.Code_Column);
    code->On_Valid = [this](O_Column* col, int row, T_Logic& ok) { Member_Id_Valid(col, row, ok); };
    O_Column* name = F_USER_GRID->Add_column(layout.Name_Column, IS_EDIT);
    name->Caption().Assign("الاسم", "Name");
    name->Put_Mode(CONTROL_IS_DISPLAYED);
    name->set_Saved(false);
}

void TSecurity_Object_Form::Member_Id_Valid(O_Column* col, int row, T_Logic& ok) {
    const T_Members_Layout& layout = Is_Group_Form() ? Group_Members : User_Members;
    const std::string id = Trim_Text(col->Get_AsText(row));
    if (id.empty()) return;
    int result = col->Duplicate_value(row) == Logic_True ? -1130 : 0;
    O_Flds member;
    if (result == 0) result = Read_Member(session_id(), layout.Member_Type, id, member);
    if (result != 0) {
        Show_Error_Msg(Language(), result);
        ok = Logic_False;
        return;
    }
    F_USER_GRID->Set_astext(layout.Name_Column, row, Member_Name(member, Language()));
}

void TSecurity_Object_Form::Load_Members() {
    const T_Members_Layout& layout = Is_Group_Form() ? Group_Members : User_Members;
    F_USER_GRID->Init_Data();
    if (Typed_Id().empty()) return;
    F_USER_GRID->Retrieve_Grid();
    for (int row = 1; row <= F_USER_GRID->Row_Count(); ++row) {
        O_Flds member;
        const std::string id = F_USER_GRID->Get_astext(layout.Code_Column, row);
        if (Read_Member(session_id(), layout.Member_Type, id, member) == 0)
            F_USER_GRID->Set_astext(layout.Name_Column, row, Member_Name(member, Language()));
    }
    F_USER_GRID->Set_Grid_Data_Not_Changed();
}

int TSecurity_Object_Form::Save_Members() { return Save_Grid_Data(F_USER_GRID); }

void TSecurity_Object_Form::Renew_Members() {
    for (int row = 1; row <= F_USER_GRID->Row_Count(); ++row)
        if (O_Row_Info* info = F_USER_GRID->Get_Row_Info(row)) {
            info->set_Exist(Logic_False);
            info->FChanged = Logic_True;
        }
}

}  // namespace qzv
