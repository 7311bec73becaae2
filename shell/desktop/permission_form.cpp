// The permission form: its controls, the loading of the module's menu with the object's
// permissions, the tick rule, the hand-back of the permissions, and its opening by the user and
// group forms.
#include "shell/desktop/permission_form.h"

#include <memory>

#include "core/basic_sessions.h"
#include "data/permissions.h"
#include "shell/desktop/active_menu_perms.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/form_layout.h"

namespace qzv {

TPermission_Form::TPermission_Form(plat::Component* owner) : TMenu_Tree_Perm_Form(owner) {
    set_System_Form(Logic_True);
}

void TPermission_Form::Design() {
    O_PFrmProp* prop =
        Design_Frame("PERMISSION_FORM", "PERMISSION_FORM", "شاشة تعريف سماحيلت المستخدم");
    // Make_Permission_Form hands the form out in an owning pointer that frees it, so closing must
    // not free it a first time.
    prop->set_release_On_Close(false);
    prop->set_Confirm_Close(false);
    prop->OnStartForm = [this](plat::Component* sender) { O_PFrmProp1StartForm(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { Save_User_Perm(sender); };

    F_USER_ID_CTRL =
        Place_Data_Control<O_EDIT>(this, "USER_ID_CTRL", 44, 300, "رقم المستخدم", "User Id");
    F_USER_ID_CTRL->Force_Mode(CONTROL_IS_ALWAYS_DISPLAYED);
    F_USER_NAME_CTRL =
        Place_Data_Control<O_EDIT>(this, "USER_NAME_CTRL", 70, 500, "إسم المستخدم", "User Name");
    F_USER_NAME_CTRL->Force_Mode(CONTROL_IS_ALWAYS_DISPLAYED);
    TMenu_Tree_Perm_Form::Design();
}

void TPermission_Form::O_PFrmProp1StartForm(plat::Component*) { Start_Perms(); }

std::string TPermission_Form::sub_menu_id() {
    return f_sub_menu_id.empty() ? Perm_Menu().F_sub_menu_id : f_sub_menu_id;
}

void TPermission_Form::set_sub_menu_id(std::string_view id) {
    f_sub_menu_id = id;
    // The menu gets the same value, so an empty id also empties the menu's and sub_menu_id() then
    // answers empty instead of falling back to an older one.
    Perm_Menu().F_sub_menu_id = f_sub_menu_id;
}

int TPermission_Form::Load_Tree(T_Logic with_system_menus) {
    const std::string module_id =
        f_main_menu_perm != nullptr ? f_main_menu_perm->F_module_Id : f_menu_id;
    // A failed load ends here, before permissions are applied or the tree is filled, and its code
    // goes to the caller unchanged.
    if (const int r = Load_Perm_Menu_Items(f_menu_id, module_id, true, with_system_menus); r != 0)
        return r;
    o_main_menu& menu = Perm_Menu();
    // Both branches pass false for hiding, so entries without permissions stay in the menu and can
    // be ticked. The second one reads the object's id from the display field, which must therefore
    // be filled before Load_Tree runs.
    if (f_main_menu_perm != nullptr && f_main_menu_perm->count() > 0)
        menu.Assign_Perm(false, f_user_type, f_main_menu_perm);
    else
        Assign_Menu_Perms_Of(false, f_obj_type, F_USER_ID_CTRL->AsText(), f_user_type, menu,
                             f_main_menu_perm);
    Hide_Listed_Menus(menu);
    Show_Perm_Menu(f_user_type);
    return 0;
}

void TPermission_Form::Tick(O_Menu_Item& item, T_Perm_Type kind, T_Logic value) {
    Set_Item_Perm(item, kind, value, false);
    // Taking a permission away stops here: the access flag keeps its value, so an entry can end up
    // with access and nothing else.
    if (value != Logic_True) return;
    item.Perm().Put(ptACCESS_PERM, Logic_True);
    Boxes().Tick_Access();
}

void TPermission_Form::Save_User_Perm(plat::Component*) {
    // This is where the ticks reach the caller's list, so that list must outlive the form. Without
    // a list the form just closes.
    if (f_main_menu_perm != nullptr) Collect_Tree_Perms(*Menu_Tree(), *f_main_menu_perm);
    Close();
}

// ---- Opening

plat::Owned<TPermission_Form> Make_Permission_Form(const T_Permission_Form_Call& call,
                                                   O_Main_Menu_Perm_list& lists) {
    plat::Owned<TPermission_Form> form{plat::Make<TPermission_Form>(nullptr)};
    form->set_release_On_Close(false);
    form->set_session_id(call.session_id);
    form->set_Owner_Module_Id(call.module_id);
    form->Start_Form(form.get());
    // These assignments must come before Load_Tree below, which reads the id back from this
    // control and uses the object type, user type, list and module id.
    form->USER_ID_CTRL()->set_AsText(call.id);
    form->USER_NAME_CTRL()->set_AText(call.name.AText());
    form->USER_NAME_CTRL()->set_LText(call.name.LText());
    form->set_sub_menu_id(call.sub_menu_id);
    form->f_obj_type = call.obj_type;
    form->f_user_type = utNORMAL_USER;
    O_main_Menu_Perm* perms = lists.Get_by_module_id(call.module_id);
    if (perms == nullptr) {
        auto made = std::make_unique<O_main_Menu_Perm>();
        made->F_module_Id = call.module_id;
        // The lists take ownership of the new entry and perms is a borrowed pointer to it, so it
        // stays valid after the form is gone.
        perms = lists.Add_Owned(std::move(made));
    }
    form->f_main_menu_perm = perms;
    form->f_menu_id = call.module_id;
    form->set_Language(call.language);
    form->Load_Tree(call.with_system_menus);
    return form;
}

void Edit_Module_Menu_Perms(const T_Permission_Form_Call& call, O_Main_Menu_Perm_list& lists) {
    // The form is freed when this function returns; what Save_User_Perm copied stays in the
    // caller's lists.
    plat::Owned<TPermission_Form> form = Make_Permission_Form(call, lists);
    form->Show_Form(Logic_False, Logic_True);
}

}  // namespace qzv
