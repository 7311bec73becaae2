// Security data of a session and the program-wide list of them.
#include "data/security_data.h"

namespace qzv {

// Answers what a session's user may do on a menu, form or dictionary entry from rows placed in two
// tables. In the menu and form lookups a super user gets everything before any permission row is
// read; for others the rows are scanned and their text cells compared. Menu lookups also consult
// the user's type in the module, so both tables have to be filled first. Each object enters the
// shared list when built and leaves it when destroyed, and the list finds it again by session id
// or user id.
o_security::o_security() { Security_Data_List().add(this); }

o_security::~o_security() { Security_Data_List().Remove(this); }

std::string o_security::cell(std::string_view col, int row) const {
    return f_data_table.Get_Cell_AsText(col, row);
}

T_User_Type o_security::get_module_user_type(std::string_view module_id) const {
    if (f_user_type == utADMIN_USER) return utADMIN_USER;
    // Starts at utNORMAL_USER and only rises, so the order of a module's rows does not matter and
    // several rows for one module give the highest type among them.
    T_User_Type type = utNORMAL_USER;
    for (int row = 0; row < f_module_table.Rows_Count(); ++row)
        if (f_module_table.Get_Cell_AsText("MODULE_ID", row) == module_id) {
            const T_User_Type t =
                Text_To_User_Type(f_module_table.Get_Cell_AsText("USER_TYPE", row));
            if (t > type) type = t;
        }
    return type;
}

t_perm_type_set o_security::get_menu_security(std::string_view module_id,
                                              std::string_view menu_id) const {
    // The module's type can lift a normal user to full rights in that module alone. For the rest
    // the rows are scanned from the last one back: with matches at rows 2 and 5, row 5 decides and
    // row 2 is not reached.
    if (Is_Super_User(f_user_type) || Is_Super_User(get_module_user_type(module_id)))
        return Full_Perm_Set();
    // A menu id is granted in its own module only: the same id in another module is another
    // menu entry.
    for (int row = f_data_table.Rows_Count() - 1; row >= 0; --row)
        if (cell("USER_ID", row) == f_user_id && cell("MENU_ID", row) == menu_id &&
            cell("MODULE_ID", row) == module_id)
            return Text_To_Perm_Set(cell("PERMISSION", row));
    return No_Perm_Set();
}

std::string o_security::get_menu_security_astext(std::string_view module_id,
                                                 std::string_view menu_id) const {
    return Perm_Set_To_Text(get_menu_security(module_id, menu_id));
}

std::string o_security::get_form_dict_security_astext(std::string_view form_id,
                                                      std::string_view dict_id) const {
    // No module id is known here, so only the session's own user type opens everything; a super
    // user of a single module still needs a matching row.
    if (Is_Super_User(f_user_type)) return Perm_Set_To_Text(Full_Perm_Set());
    // The form's own row: another form on the same dictionary entry, or the same form on
    // another entry, grants nothing here.
    for (int row = f_data_table.Rows_Count() - 1; row >= 0; --row)
        if (cell("USER_ID", row) == f_user_id && cell("FORM_ID", row) == form_id &&
            cell("DICT_ID", row) == dict_id)
            return cell("PERMISSION", row);
    return {};
}

t_perm_type_set o_security::get_form_dict_security(std::string_view form_id,
                                                   std::string_view dict_id) const {
    return Text_To_Perm_Set(get_form_dict_security_astext(form_id, dict_id));
}

bool o_security::module_has_perm(std::string_view module_id) const {
    for (int row = 0; row < f_data_table.Rows_Count(); ++row)
        if (cell("MODULE_ID", row) == module_id && !Is_Empty_Text(cell("PERMISSION", row)))
            return true;
    return false;
}

void o_security::assign_from(const o_security& sec) {
    if (&sec == this) return;
    f_user_id = sec.f_user_id;
    f_user_type = sec.f_user_type;
    f_session_id = sec.f_session_id;
    f_data_table.copy_from_table(sec.f_data_table);
}

o_security* O_security_list::get_user(std::string_view session_id, std::string_view user_id) const {
    for (int i = 0; i < count(); ++i) {
        o_security* sec = get_item(i);
        if (sec && sec->session_id() == session_id && sec->user_id() == user_id) return sec;
    }
    return nullptr;
}

o_security* O_security_list::get_user_by_session(std::string_view session_id) const {
    for (int i = 0; i < count(); ++i) {
        o_security* sec = get_item(i);
        if (sec && sec->session_id() == session_id) return sec;
    }
    return nullptr;
}

// One user may be present in several sessions; the first match in list order is returned,
// whichever session it belongs to.
o_security* O_security_list::get_user_by_id(std::string_view user_id) const {
    for (int i = 0; i < count(); ++i) {
        o_security* sec = get_item(i);
        if (sec && sec->user_id() == user_id) return sec;
    }
    return nullptr;
}

// The list is built on first use, inside the first o_security constructor at the latest. It
// therefore outlives even an o_security with static lifetime, whose destructor still has to remove
// itself.
O_security_list& Security_Data_List() {
    static O_security_list list;
    return list;
}

}  // namespace qzv
