// The shared part of the permission forms over a menu tree.
#include "shell/desktop/menu_tree_perm_form.h"

#include "core/basic_sessions.h"
#include "platform/gui/colors.h"
#include "shell/desktop/dialog_controls.h"
#include "shell/desktop/module_menus.h"
#include "shell/desktop/tools_menu.h"
#include "ui/controls/buttons.h"
#include "ui/forms/form_layout.h"

namespace qzv {

namespace {

constexpr int Tree_Top = 130;
constexpr std::string_view System_Module_Id = "00";
constexpr int Boxes_Left = 440;

}  // namespace

O_PFrmProp* TMenu_Tree_Perm_Form::Design_Frame(const char* name, std::string_view props_id,
                                               std::string_view a_caption) {
    set_Name(name);
    set_ClientWidth(600);
    set_Designed_ClientHeight(530);
    set_Position(plat::Form_Position::screen_center);
    O_PFrmProp* prop = Place_Process_Properties(this, props_id);
    prop->Caption().Assign(a_caption, "User Permission Form");
    prop->Button_Caption().Assign("حفظ", "Save");
    prop->set_Caption_From_Menu(false);
    return prop;
}

// The tree is placed before the boxes and buttons, whose handlers work on it.
void TMenu_Tree_Perm_Form::Design() {
    F_Menu_Tree = Place_Control<O_Menu_Tree>(this, "Menu_Tree", 16, Tree_Top, 400, 380);
    F_Menu_Tree->FOnChange = [this](O_TreeNode* node) {
        Show_Item_Perms(O_Custom_Menu_Tree::Node_Item(node));
    };
    // A tick without a current entry is dropped here, so Tick always gets a real entry.
    F_Boxes.Place(this, Boxes_Left, Tree_Top, [this](T_Perm_Type kind, T_Logic value) {
        if (O_Menu_Item* item = F_Menu_Tree->Current_Item()) Tick(*item, kind, value);
    });
    All_Perm = Place_Dialog_Button(this, "All_Perm", Boxes_Left, Tree_Top + 200, "&سماحية كاملة",
                                   "&Full Permission");
    All_Perm->set_OnClick([this](plat::Component* sender) { All_PermClick(sender); });
    No_Perm_btn = Place_Dialog_Button(this, "No_Perm_btn", Boxes_Left, Tree_Top + 232,
                                      "&بدون سماحية", "&No Permission");
    No_Perm_btn->set_OnClick([this](plat::Component* sender) { No_Perm_btnClick(sender); });
}

// Without an entry the boxes are left alone, so they go on showing the flags of the last entry
// shown.
void TMenu_Tree_Perm_Form::Show_Item_Perms(O_Menu_Item* item) {
    if (F_Boxes.Started() != Logic_True || item == nullptr) return;
    F_Boxes.Show(item->Perm());
}

void TMenu_Tree_Perm_Form::Set_Full_Permissin() {
    // The walk changes the entries directly and tells the boxes nothing, so the current entry has
    // to be shown again afterwards.
    Set_Tree_Perms(*F_Menu_Tree, true);
    Show_Item_Perms(F_Menu_Tree->Current_Item());
}

void TMenu_Tree_Perm_Form::Set_no_Permissin() {
    Set_Tree_Perms(*F_Menu_Tree, false);
    Show_Item_Perms(F_Menu_Tree->Current_Item());
}

void TMenu_Tree_Perm_Form::All_PermClick(plat::Component*) { Set_Full_Permissin(); }

void TMenu_Tree_Perm_Form::No_Perm_btnClick(plat::Component*) { Set_no_Permissin(); }

void TMenu_Tree_Perm_Form::Start_Perms() {
    // Must come first: until the boxes are started Show_Item_Perms returns at once, and the
    // current entry's flags would not appear.
    F_Boxes.set_Started(Logic_True);
    F_Menu_Tree->set_Selected_Node_Color(plat::color::maroon);
    Show_Item_Perms(F_Menu_Tree->Current_Item());
}

void TMenu_Tree_Perm_Form::Clear_Tree() {
    // The nodes go before the menu is emptied, because each holds a plain pointer to one of its
    // entries.
    F_Menu_Tree->Clear();
    F_Perm_Menu->clear_menu();
    F_Menu_Tree->Invalidate();
}

// Fills only the menu. The tree shows nothing of it until Show_Perm_Menu is called.
int TMenu_Tree_Perm_Form::Load_Perm_Menu_Items(std::string_view menu_id, std::string_view module_id,
                                               bool system_rows, T_Logic with_tools) {
    o_main_menu& menu = *F_Perm_Menu;
    const std::string sid = session_id();
    const std::string comp_id = Get_Session_Comp_Id(sid);
    // The menu's id, module, company and session are set before the loads, which are handed this
    // same menu.
    menu.FId = menu_id;
    menu.FModule_Id = module_id;
    menu.F_Comp_Id = comp_id;
    menu.f_session_id = sid;
    // A failure here ends the load before the system rows and the Tools entries are added. The
    // result of the system rows' load is not looked at, so failing there does not fail the whole.
    if (const int r = Load_Module_Main_Menu(module_id, comp_id, menu); r != 0) return r;
    if (system_rows) Load_Module_Menu_Rows(System_Module_Id, comp_id, menu);
    if (with_tools == Logic_True) Build_Tools_Menu(menu);
    return 0;
}

// Load_Menu comes last because it reads the menu attached here, and attaching also puts that menu
// into security mode. The user type plays no part in the filling: it is kept for the right
// button's copy of permissions.
void TMenu_Tree_Perm_Form::Show_Perm_Menu(T_User_Type user_type) {
    F_Menu_Tree->set_Main_Menu(F_Perm_Menu.get());
    F_Menu_Tree->set_User_Type(user_type);
    F_Menu_Tree->set_Language(Language());
    F_Menu_Tree->Load_Menu();
}

}  // namespace qzv
