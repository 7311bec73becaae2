// Security data of a session: the user type, the user's permission rows merged with those of his
// groups, and his user type per module, with the permission texts the menus, forms and
// dictionary entries ask for. Every object is listed in the program-wide Security_Data_List.
// Loading the rows from the user tables is done by the session data loading; the rows are
// placed in permission_table() and module_table().
#pragma once

#include <string>
#include <string_view>

#include "core/data_table.h"
#include "core/enumerations.h"
#include "core/object_lists.h"

namespace qzv {

class o_security : public Object {
public:
    // Empty ids and tables; enters Security_Data_List.
    o_security();
    // Leaves Security_Data_List.
    ~o_security() override;
    o_security(const o_security&) = delete;
    o_security& operator=(const o_security&) = delete;

    const std::string& session_id() const { return f_session_id; }
    void set_session_id(std::string_view id) { f_session_id = std::string(id); }
    const std::string& user_id() const { return f_user_id; }
    void set_user_id(std::string_view id) { f_user_id = std::string(id); }
    const std::string& comp_id() const { return f_comp_id; }
    void set_comp_id(std::string_view id) { f_comp_id = std::string(id); }
    T_User_Type user_type() const { return f_user_type; }
    void set_user_type(T_User_Type type) { f_user_type = type; }
    std::string user_type_text() const { return User_Type_To_Text(f_user_type); }
    void set_user_type_text(std::string_view text) { f_user_type = Text_To_User_Type(text); }

    // The user's permission rows: MODULE_ID, MENU_ID, ACCESSTYPE, PERMISSION, USER_ID,
    // OBJ_TYPE, COMP_ID, and FORM_ID and DICT_ID where the table has them.
    O_Data_Table& permission_table() { return f_data_table; }
    const O_Data_Table& permission_table() const { return f_data_table; }
    // One row per module: MODULE_ID, USER_TYPE (the stored letter).
    O_Data_Table& module_table() { return f_module_table; }
    const O_Data_Table& module_table() const { return f_module_table; }

    // utADMIN_USER for an administrator; else the highest type of the module's rows,
    // utNORMAL_USER without one.
    T_User_Type get_module_user_type(std::string_view module_id) const;
    // All permissions for a super user (of the session or of the module); else the letters of
    // the last row of this user, module and menu id; none without one.
    t_perm_type_set get_menu_security(std::string_view module_id, std::string_view menu_id) const;
    std::string get_menu_security_astext(std::string_view module_id,
                                         std::string_view menu_id) const;
    // All letters for a super user; else the PERMISSION of the last row of this user for
    // exactly this form and dictionary entry (a column the table lacks reads as blank); empty
    // without one.
    std::string get_form_dict_security_astext(std::string_view form_id,
                                              std::string_view dict_id) const;
    t_perm_type_set get_form_dict_security(std::string_view form_id,
                                           std::string_view dict_id) const;
    // True when some row of the module has a permission that is not blank.
    bool module_has_perm(std::string_view module_id) const;
    // Takes the user id, user type and session id of sec and a copy of its permission rows.
    void assign_from(const o_security& sec);

private:
    // The cell's text; blank for a column the table lacks.
    std::string cell(std::string_view col, int row) const;

    std::string f_session_id;
    std::string f_user_id;
    std::string f_comp_id;
    O_Data_Table f_data_table;
    O_Data_Table f_module_table;
    T_User_Type f_user_type = utNORMAL_USER;
};

class O_security_list : public O_List {
public:
    o_security* get_item(int index) const { return static_cast<o_security*>(get_obj(index)); }
    o_security* get_user(std::string_view session_id, std::string_view user_id) const;
    o_security* get_user_by_session(std::string_view session_id) const;
    o_security* get_user_by_id(std::string_view user_id) const;
};

// Every live o_security; it does not own them.
O_security_list& Security_Data_List();

}  // namespace qzv
