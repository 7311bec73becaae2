// The search forms of users and companies: their columns and the shown user type.
#include "shell/desktop/user_search_forms.h"

#include "core/enumerations.h"
#include "core/typed_values.h"
#include "ui/grids/grid_column.h"

namespace qzv {

TUser_Search_Base::TUser_Search_Base(plat::Component* owner) : O_Query_Search_Form(owner) {}

void TUser_Search_Base::Create() {
    O_Query_Search_Form::Create();
    set_Name("SEARCH_USER");
    set_System_Form(Logic_True);
    Title().Assign("بحث عن مستخد", "User Search Form");
    set_ClientWidth(480);
    set_ClientHeight(520);
    Search_grid().SetBounds(10, 80, 460, 420);
    O_Search_Column name;
    name.Name = "NAME";
    name.Fld_Name_Arab = "ANAME";
    name.Fld_Name_Latin = "LNAME";
    name.Header_AText = "الاسم";
    name.Header_LText = "User Name";
    name.Col_Width = 220;
    name.Kind = IS_TEXT_EDIT;
    Search_grid().Add_Column(name)->set_Saved(false);
}

void TUser_Search_Base::Add_Key_Column(const char* name, const char* dict_id, const char* a_header,
                                       const char* l_header) {
    O_Search_Column key;
    key.Name = name;
    key.Dict_ID = dict_id;
    key.Fld_Name_Arab = name;
    key.Fld_Name_Latin = name;
    key.Header_AText = a_header;
    key.Header_LText = l_header;
    key.Col_Width = 100;
    key.Order = 1;
    Search_grid().Add_Column(key)->set_Saved(false);
    Search_grid().set_Row_Key_Col_Id(name);
}

TSEARCH_USER::TSEARCH_USER(plat::Component* owner) : TUser_Search_Base(owner) {}

void TSEARCH_USER::Create() {
    TUser_Search_Base::Create();
    Add_Key_Column("USER_ID", "S_USER", "المستخدم", "User Id");
    O_Search_Column type;
    type.Name = "USER_TYPE";
    type.Fld_Name_Arab = "USER_TYPE";
    type.Fld_Name_Latin = "USER_TYPE";
    type.Header_AText = "نوع المستخدم";
    type.Header_LText = "User Type";
    type.Col_Width = 120;
    type.Order = 2;
    type.Kind = IS_TEXT_EDIT;
    O_Column* column = Search_grid().Add_Column(type);
    column->set_Saved(false);
    column->On_Display = [this](O_Column* col, int row, O_Value& value) {
        DISP_USER_tYPE(col, row, value);
    };
}

void TSEARCH_USER::DISP_USER_tYPE(O_Column* column, int row, O_Value& value) {
    (void)column;
    (void)row;
    value.set_Text(User_Type_Caption(Language(), Text_To_User_Type(value.Text())));
}

T_S_COMP::T_S_COMP(plat::Component* owner) : TUser_Search_Base(owner) {}

void T_S_COMP::Create() {
    TUser_Search_Base::Create();
    Add_Key_Column("COMP_ID", "", "الشركة", "Comp Id");
}

}  // namespace qzv
