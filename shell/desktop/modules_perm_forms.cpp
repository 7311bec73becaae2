// The module permission forms: their controls, the object and module chosen, the permissions
// loaded into the tree, the tick rule and the save of the rows.
#include "shell/desktop/modules_perm_forms.h"

#include "core/basic_sessions.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/users_groups.h"
#include "shell/desktop/active_menu_perms.h"
#include "shell/desktop/dialog_controls.h"
#include "shell/security_records.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/forms/combo_loading.h"
#include "ui/forms/form_layout.h"

namespace qzv {

namespace {

// Lets the permissions of one user or group on a module's menu be loaded, ticked and saved. The
// chosen id, company and module lead to Fetch_Module_Security, which refreshes F_User and
// F_Module_Security, the state the loading relies on. Loading runs only for a normal user: it
// fills the permission menu, assigns the stored rights and shows the tree. Saving goes the other
// way, from the tree into f_main_menu_perm and from there into the rows. A change of id, company
// or module clears the tree, so that the rights shown belong to the current choice.
constexpr int User_Security_Is_High = -1280;
// Taken from the full width of a control, so a control 300 wide keeps 180 for its edit part.
constexpr int Caption_Width = 120;

// Disabled with fewer than two items, else enabled.
void Enable_By_Items(O_ComboBox& list) { list.set_Enabled(list.Items_Count() >= 2); }

}  // namespace

TSec_Modules_Perm::TSec_Modules_Perm(plat::Component* owner, const char* obj_type,
                                     const char* sec_dict_id, const char* props_id)
    : TMenu_Tree_Perm_Form(owner),
      F_Obj_Type(obj_type),
      F_Sec_Dict_Id(sec_dict_id),
      f_props_id(props_id) {
    // The object type passed in separates the two uses of the form: "G" works on a group, any
    // other value on a user.
    set_System_Form(Logic_True);
}

void TSec_Modules_Perm::Design() {
    O_PFrmProp* prop = Design_Frame("SEC_MODULES_PERM", f_props_id, "شاشة سماحيات المستخدم");
    prop->OnStartForm = [this](plat::Component* sender) { O_PFrmProp1StartForm(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { Save_User_Perm(sender); };
    // Runs after the commit, so a saved form starts empty for the next object.
    prop->After_Commit = [this](plat::Component*) { Do_Clear_Form(); };
    prop->OnClear = [this](plat::Component* sender) { O_PFrmProp1Clear(sender); };

    const bool group = F_Obj_Type == "G";
    F_USER_ID = Place_Data_Control<O_EDIT>(this, "USER_ID", 40, 250,
                                           group ? "رقم المجموعة" : "رقم المستخدم",
                                           group ? "Group ID" : "User ID");
    F_USER_ID->set_Dict_ID(F_Sec_Dict_Id);
    F_USER_ID->set_SizeInChar(10);
    F_USER_ID->set_OnValidate([this](O_Control* c, T_Logic& ok) { USER_IDValidate(c, ok); });
    F_USER_ID_NAME = Place_Data_Control<O_EDIT>(this, "USER_ID_NAME", 40, 300, "الإسم", "Name");
    F_USER_ID_NAME->SetBounds(280, 40, 300, 22);
    F_USER_ID_NAME->Force_Mode(CONTROL_IS_ALWAYS_DISPLAYED);
    F_OBJ_TYPE = Place_Data_Control<O_EDIT>(this, "OBJ_TYPE", 40, 40, "OBJ_TYPE", "OBJ_TYPE");
    // Hidden but needed: loading and saving read the object type from this control.
    F_OBJ_TYPE->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    F_OBJ_TYPE->set_AsText(F_Obj_Type);
    F_COMP_LIST = Place_Data_Control<O_ComboBox>(this, "COMP_LIST", 66, 300, "الشركة المختارة",
                                                 "Chosen Company");
    // Choosing a company or module only clears and fetches; the tree is filled by the load button
    // alone.
    F_COMP_LIST->set_OnChangeValue([this](plat::Component* s) { Comp_ListChangeValue(s); });
    F_MODULE_LIST =
        Place_Data_Control<O_ComboBox>(this, "MODULE_LIST", 92, 300, "النظام", "Module");
    F_MODULE_LIST->set_OnValidate(
        [this](O_Control* c, T_Logic& ok) { MODULE_LISTValidate(c, ok); });
    F_MODULE_LIST->set_OnChangeValue([this](plat::Component* s) { Module_ListChangeValue(s); });
    auto* load =
        Place_Dialog_Button(this, "load_perm_Btn", 440, 92, "تحميل السماحيات", "Load Perm.");
    load->set_OnClick([this](plat::Component* sender) { load_perm_BtnClick(sender); });
    // Captions wide enough for "Chosen Company".
    for (O_Control* control :
         {static_cast<O_Control*>(F_USER_ID), static_cast<O_Control*>(F_COMP_LIST),
          static_cast<O_Control*>(F_MODULE_LIST)}) {
        control->set_Caption_Width(Caption_Width);
        control->set_Edit_Width(control->Width() - Caption_Width);
    }
    TMenu_Tree_Perm_Form::Design();
}

void TSec_Modules_Perm::O_PFrmProp1StartForm(plat::Component*) {
    const std::string sid = session_id();
    F_OBJ_TYPE->set_AsText(F_Obj_Type);
    Load_Combo_From_Table_Name(*F_COMP_LIST, "S_Master_Comp_Tbl", "COMP_ID", "ANAME", "LNAME", "");
    // With a single company there is nothing to choose, so the list is disabled and shows the
    // session's company, set next.
    Enable_By_Items(*F_COMP_LIST);
    F_COMP_LIST->set_AsText(Get_Session_Comp_Id(sid));
    Load_Combo_From_Table_Name(*F_MODULE_LIST, "S_Config_Tbl", "MODULE_ID", "MODU_ANAME",
                               "MODU_LNAME", "INSTALLED=" + Sql_Text_Literal("1"));
    Enable_By_Items(*F_MODULE_LIST);
    F_MODULE_LIST->set_AsText(Owner_Module_Id());
    // Trimmed and in upper case, as in the other places that set this id.
    f_main_menu_perm.F_module_Id = Trim_Upper(F_MODULE_LIST->AsText());
}

void TSec_Modules_Perm::Fetch_Module_Security() {
    // A new object for every fetch: the module settings read for another id or company must
    // not answer for this one.
    if (F_Obj_Type == "G")
        F_User = std::make_unique<O_Group>();
    else
        F_User = std::make_unique<O_User>();
    // Session, id and company must be set before the record is loaded, as they tell which one to
    // read.
    F_User->f_session_id = session_id();
    F_User->SetId(F_USER_ID->AsText());
    F_User->F_Comp_Id = F_COMP_LIST->AsText();
    Load_Security_Record(session_id(), *F_User);
    // Taken anew after each load, so that it belongs to the F_User just made and not to the one it
    // replaced.
    F_Module_Security = Get_Module_Security(*F_User, F_MODULE_LIST->AsText());
}

bool TSec_Modules_Perm::Check_Normal_User() {
    // Missing module settings count as not normal and give the same message; code that goes on
    // after true may therefore use F_Module_Security without a null test.
    if (F_Module_Security != nullptr && F_Module_Security->F_User_Type == utNORMAL_USER)
        return true;
    Show_Error_Msg(Language(), User_Security_Is_High);
    return false;
}

void TSec_Modules_Perm::USER_IDValidate(O_Control* sender, T_Logic& ok) {
    // Leaving the field with its text unchanged keeps the loaded tree and its ticks.
    if (sender->last_validate_text_changed() == false) return;
    // An unknown id is refused before anything is cleared or fetched.
    if (const int r = Valid_Foreign_Id(F_USER_ID, Logic_True, nullptr); r != 0) {
        Show_Error_Msg(Language(), r);
        ok = Logic_False;
        return;
    }
    Clear_Tree();
    Fetch_Module_Security();
    // Only warns: the id is still accepted and its name shown, while load_perm_BtnClick does the
    // refusing.
    Check_Normal_User();
    F_USER_ID_NAME->set_AText(F_User->F_Name.AText());
    F_USER_ID_NAME->set_LText(F_User->F_Name.LText());
}

void TSec_Modules_Perm::MODULE_LISTValidate(O_Control*, T_Logic&) {
    Fetch_Module_Security();
    // Here too the result only brings up the message; the module stays chosen.
    Check_Normal_User();
}

void TSec_Modules_Perm::Comp_ListChangeValue(plat::Component*) {
    // An empty list offers no company to fetch settings for.
    if (F_COMP_LIST->Items_Count() == 0) return;
    Clear_Tree();
    Fetch_Module_Security();
}

void TSec_Modules_Perm::Module_ListChangeValue(plat::Component*) {
    if (F_MODULE_LIST->Items_Count() == 0) return;
    Clear_Tree();
    Fetch_Module_Security();
    // The collected permissions belong to one module, so they are emptied before the new module's
    // id is set.
    f_main_menu_perm.clear_data();
    f_main_menu_perm.F_module_Id = Trim_Upper(F_MODULE_LIST->AsText());
}

void TSec_Modules_Perm::load_perm_BtnClick(plat::Component*) {
    Clear_Tree();
    Fetch_Module_Security();
    // Must come before the loading, which reads F_Module_Security->F_User_Type without a null
    // test.
    if (!Check_Normal_User()) return;
    Load_Module_Perms();
    Start_Perms();
}

void TSec_Modules_Perm::Load_Module_Perms() { Load_Perm_Tree(Logic_True); }

void TSec_Modules_Perm::Load_Perm_Tree(T_Logic with_tools) {
    // After a failed load the tree stays empty, as it was cleared before.
    if (Load_Perm_Menu(with_tools) != 0) return;
    Show_Perm_Menu(F_Module_Security->F_User_Type);
}

int TSec_Modules_Perm::Load_Perm_Menu(T_Logic with_tools) {
    const std::string module_id = F_MODULE_LIST->AsText();
    // On failure it returns before the clearing below, so f_main_menu_perm keeps its former
    // content.
    if (const int r = Load_Perm_Menu_Items(module_id, module_id, false, with_tools); r != 0)
        return r;
    f_main_menu_perm.clear_data();
    f_main_menu_perm.F_module_Id = Trim_Upper(module_id);
    // Comes after the menu is filled, since the stored rights are assigned to the items of that
    // menu.
    Assign_Menu_Perms_Of(false, F_OBJ_TYPE->AsText(), F_USER_ID->AsText(),
                         F_Module_Security->F_User_Type, Perm_Menu(), &f_main_menu_perm);
    return 0;
}

void TSec_Modules_Perm::Tick(O_Menu_Item& item, T_Perm_Type kind, T_Logic value) {
    Set_Item_Perm(item, kind, value, true);
    // Granting a right also ticks access to the entry; taking one away leaves the access tick
    // alone.
    if (value == Logic_True) Boxes().Tick_Access();
}

void TSec_Modules_Perm::Save_User_Perm(plat::Component*) {
    // The ticks live in the tree, so they are collected before Clear_Tree empties it; the save
    // then works from f_main_menu_perm alone.
    Collect_Tree_Perms(*Menu_Tree(), f_main_menu_perm);
    Clear_Tree();
    const std::string sid = session_id();
    // The rows are those of the session's company, whichever company is chosen.
    if (const int r = Save_User_Menu_Perms(sid, f_main_menu_perm, Get_Session_Comp_Id(sid),
                                           F_OBJ_TYPE->AsText(), F_USER_ID->AsText());
        r != 0)
        Set_Session_Error_No(sid, r);
}

void TSec_Modules_Perm::O_PFrmProp1Clear(plat::Component*) {
    // Tree and collected permissions are emptied together, so that nothing of the previous object
    // is left for a later save.
    Clear_Tree();
    f_main_menu_perm.clear_data();
}

}  // namespace qzv
