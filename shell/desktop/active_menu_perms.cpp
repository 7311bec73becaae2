/*
 * Works out which entries of a main menu a user or group may use and lets the menu apply the
 * result. Both permission functions follow one path: the menu lists its entry ids, the rights
 * stored for those ids are read into an O_main_Menu_Perm, and Assign_Perm puts them on the
 * entries. The two installers register callbacks that let form code look up menu entries without
 * calling the menu code itself.
 */
#include "shell/desktop/active_menu_perms.h"

#include <string>

#include "core/text_search.h"
#include "data/permissions.h"
#include "data/users_groups.h"
#include "shell/desktop/module_menus.h"
#include "ui/forms/form_menu_security.h"

namespace qzv {

int Load_Active_Menu_Perms(std::string_view session_id, T_User_Type user_type) {
    o_main_menu* menu = Active_Main_Menu();
    if (!menu) return 0;
    O_main_Menu_Perm perms;
    // For the other user types perms stays empty and no rows are read; Assign_Perm still gets the
    // type to decide by.
    if (user_type == utNORMAL_USER) {
        Text_Lines menu_ids;
        menu->add_menu2List(menu_ids);
        // A failed read leaves the user without rights on the entries it did not reach.
        Collect_User_Menu_Perms(session_id, Current_User(), menu_ids, perms);
    }
    return menu->Assign_Perm(true, user_type, &perms);
}

int Assign_Menu_Perms_Of(bool hide, std::string_view obj_type, std::string_view user_id,
                         T_User_Type user_type, o_main_menu& main_menu, O_main_Menu_Perm* perms) {
    O_main_Menu_Perm own;
    // The caller's list, when given, receives the rows and stays usable afterwards; otherwise own
    // lives only until this call returns.
    O_main_Menu_Perm& target = perms ? *perms : own;
    Text_Lines menu_ids;
    main_menu.add_menu2List(menu_ids);
    if (int result =
            Read_User_Menu_Perms(main_menu.f_session_id, target, obj_type, user_id, menu_ids);
        result != 0)
        return result;
    return main_menu.Assign_Perm(hide, user_type, &target);
}

T_Form_Menu_Id_Finder Install_Module_Menu_Id_Finder() {
    return Set_Form_Menu_Id_Finder([](std::string_view session_id, std::string_view module_id,
                                      std::string_view comp_id, std::string_view form_id,
                                      std::string_view form_id2, std::string_view dict_id) {
        return Get_Form_Menu_Id(session_id, module_id, comp_id, "", form_id, form_id2, dict_id);
    });
}

T_Form_Menu_Entry_Finder Install_Form_Menu_Entry_Finder() {
    return Set_Form_Menu_Entry_Finder([](std::string_view session_id, std::string_view module_id,
                                         std::string_view comp_id, std::string_view form_name,
                                         std::string_view form_id, std::string_view dict_id,
                                         T_Form_Menu_Entry& entry) {
        const O_Menu_Item* item =
            Find_Form_Menu_Item(session_id, module_id, comp_id, "", form_name, form_id, dict_id);
        // Without an entry the caller's record is left untouched and false tells it so.
        if (item == nullptr) return false;
        entry.menu_id = item->Id();
        entry.access_type = item->Access_Type();
        return true;
    });
}

}  // namespace qzv
