// The search forms of users and companies: their columns and the shown user type.
#include "shell/desktop/user_search_forms.h"

#include "core/enumerations.h"
#include "core/typed_values.h"
#include "ui/grids/grid_column.h"

namespace qzv {

// Builds two query search grids on a shared frame. The base Create sets up the form and adds the
// NAME column; each derived Create calls it first and then adds its own key column.
// Add_Search_Column fills a design record for each column and hands it to the grid. The user
// search adds a third column, whose stored text becomes a caption as it is displayed.
TUser_Search_Base::TUser_Search_Base(plat::Component* owner) : O_Query_Search_Form(owner) {}

void TUser_Search_Base::Create() {
    O_Query_Search_Form::Create();
    set_Name("SEARCH_USER");
    set_System_Form(Logic_True);
    Title().Assign("بحث عن مستخد", "User Search Form");
    set_ClientWidth(480);
    set_Designed_ClientHeight(520);
    Search_grid().SetBounds(10, 80, 460, 420);
    // Order 0 puts the name before the key column (1) and the user type (2).
    Add_Search_Column("NAME", "", "ANAME", "LNAME", "الاسم", "User Name", 220, 0, IS_TEXT_EDIT);
}

O_Column* TUser_Search_Base::Add_Search_Column(const char* name, const char* dict_id,
                                               const char* a_field, const char* l_field,
                                               const char* a_header, const char* l_header,
                                               int width, int order, T_Control_Type kind) {
    O_Search_Column design;
    design.Name = name;
    design.Dict_ID = dict_id;
    design.Fld_Name_Arab = a_field;
    design.Fld_Name_Latin = l_field;
    design.Header_AText = a_header;
    design.Header_LText = l_header;
    design.Col_Width = width;
    design.Order = order;
    design.Kind = kind;
    O_Column* column = Search_grid().Add_Column(design);
    column->set_Saved(false);
    return column;
}

void TUser_Search_Base::Add_Key_Column(const char* name, const char* dict_id, const char* a_header,
                                       const char* l_header) {
    // The column's id doubles as its Arabic and Latin field, so the key reads the same in both
    // languages.
    Add_Search_Column(name, dict_id, name, name, a_header, l_header, 100, 1, IS_EDIT);
    Search_grid().set_Row_Key_Col_Id(name);
}

TSEARCH_USER::TSEARCH_USER(plat::Component* owner) : TUser_Search_Base(owner) {}

void TSEARCH_USER::Create() {
    TUser_Search_Base::Create();
    Add_Key_Column("USER_ID", "S_USER", "المستخدم", "User Id");
    O_Column* type = Add_Search_Column("USER_TYPE", "", "USER_TYPE", "USER_TYPE", "نوع المستخدم",
                                       "User Type", 120, 2, IS_TEXT_EDIT);
    // The handler captures the form for its language, so it must not run once the form is gone.
    type->On_Display = [this](O_Column* col, int row, O_Value& value) {
        DISP_USER_tYPE(col, row, value);
    };
}

void TSEARCH_USER::DISP_USER_tYPE(O_Column* column, int row, O_Value& value) {
    (void)column;
    (void)row;
    // The text is parsed to a type before it is overwritten by that type's caption.
    value.set_Text(User_Type_Caption(Language(), Text_To_User_Type(value.Text())));
}

T_S_COMP::T_S_COMP(plat::Component* owner) : TUser_Search_Base(owner) {}

void T_S_COMP::Create() {
    TUser_Search_Base::Create();
    Add_Key_Column("COMP_ID", "", "الشركة", "Comp Id");
}

}  // namespace qzv
