// The user-permissions query form and the rules its report prints by.
#include "shell/desktop/user_perm_forms.h"

#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"

namespace qzv {

T_Sql_Fragment User_Perm_Comp_Filter(const std::string& comp_id) {
    T_Sql_Fragment f;
    f.sql = "AND A.COMP_ID = " + f.params.Add_Named("PERM_COMP_ID", IS_TEXT, comp_id);
    return f;
}

T_Sql_Fragment User_Perm_Module_Filter(bool all_modules, const std::string& module_id) {
    T_Sql_Fragment f;
    if (!all_modules)
        f.sql = "AND A.MODULE_ID = " + f.params.Add_Named("PERM_MODULE_ID", IS_TEXT, module_id);
    return f;
}

std::string User_Perm_Status_Text(T_Language side, std::string_view held) {
    const bool is_held = Trim_Text(held) == "1";
    if (side == ARABIC) return is_held ? "موقوف" : "يعمل";
    return is_held ? "Held" : "Active";
}

std::string User_Perm_Cell(T_Perm_Type type, std::string_view permission) {
    return Has_Perm_Letter(type, permission) == Logic_True ? "X" : "";
}

void TQ_SYS_USER_PERM::Design() {
    set_Name("Q_SYS_USER_PERM");
    SetBounds(0, 0, 520, 260);
    Title().Assign("تقرير صلاحيات المستخدم", "User Permissions Report");
    auto* prop = plat::Make<O_RQFrmProp>(this);
    prop->set_Name("O_RQFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("Q_SYS_USER_PERM");
    prop->set_ROForm_Id("R_SYS_USER_PERM");
    prop->OnStartForm = [this](plat::Component*) { Init_Ctrl(); };
    prop->Before_Fire = [this](plat::Component* sender) { O_RQFrmProp1Before_Fire(sender); };

    USER_TYPE_CHOICE =
        Place_Data_Control<O_ComboBox>(this, "USER_TYPE_CHOICE", 20, 220, "النوع", "Type");
    USER_TYPE_CHOICE->Add_Item("0", "0", "المستخدمين", "Users");
    USER_TYPE_CHOICE->Add_Item("1", "1", "مجموعة", "Group");
    USER_TYPE_CHOICE->set_OnChangeValue(
        [this](plat::Component* sender) { User_type_ChoiceChangeValue(sender); });
    const auto range = [this](const char* id, int top, const char* a_caption,
                              const char* l_caption, bool first) {
        auto* edit = Place_Data_Control<O_EDIT>(this, id, top, 220, a_caption, l_caption);
        edit->set_Dict_ID("S_USER");
        edit->set_OnValidate([this, edit, first](O_Control*, T_Logic& ok) {
            const int error =
                first ? Valid_first_Id(edit, Logic_True) : Valid_last_Id(edit, Logic_True);
            Show_Error_Msg(Language(), error);
            ok = Bool_To_Logic(error == 0);
        });
        return edit;
    };
    FROM_USER = range("FROM_USER", 50, "من", "From", true);
    TO_USER = range("TO_USER", 76, "إلى", "To", false);
    ALL_MODULES = Place_Data_Control<O_CHECKBOX>(this, "ALL_MODULES", 110, 150, "كل الأنظمة",
                                                 "All Modules");
    COMP_FILTER = Place_Data_Control<O_Text_EDIT>(this, "COMP_FILTER", 0, 100, "", "");
    MODULE_FILTER = Place_Data_Control<O_Text_EDIT>(this, "MODULE_FILTER", 0, 100, "", "");
    USER_TYPE = Place_Data_Control<O_Text_EDIT>(this, "USER_TYPE", 0, 100, "", "");
    for (O_CustomControl* hidden :
         std::initializer_list<O_CustomControl*>{COMP_FILTER, MODULE_FILTER, USER_TYPE})
        hidden->Put_Org_Mode(CONTROL_IS_ALWAYS_HIDDEN);
}

void TQ_SYS_USER_PERM::Init_Ctrl() { ALL_MODULES->set_Checked(true); }

bool TQ_SYS_USER_PERM::Groups_Chosen() const {
    return Trim_Text(USER_TYPE_CHOICE->AsText()) == "1";
}

void TQ_SYS_USER_PERM::User_type_ChoiceChangeValue(plat::Component*) {
    const std::string dict = Groups_Chosen() ? "S_GROUP" : "S_USER";
    if (FROM_USER->Dict_ID() == dict) return;
    for (O_EDIT* edit : {FROM_USER, TO_USER}) {
        edit->Caption().Assign("", "");
        edit->set_Dict_ID(dict);
        edit->Load_From_Dict();
        edit->Init_Data();
    }
}

void TQ_SYS_USER_PERM::O_RQFrmProp1Before_Fire(plat::Component*) {
    Comp_Filter = User_Perm_Comp_Filter(Comp_Id());
    Module_Filter = User_Perm_Module_Filter(ALL_MODULES->Checked(), Owner_Module_Id());
    COMP_FILTER->set_AsText(Comp_Filter.sql);
    MODULE_FILTER->set_AsText(Module_Filter.sql);
    USER_TYPE->set_AsText(Groups_Chosen() ? "G" : "U");
}

}  // namespace qzv
