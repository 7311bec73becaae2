// Dictionary permissions, user-secured codes and user sites.
#include "dictionary/dictionary_permissions.h"

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/users_groups.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"

namespace qzv {

namespace {

// Loads from the system tables what a session's user may do with dictionary entries, which codes
// are secured and which sites are shown or hidden, and answers questions about the codes.
// Permissions go straight into the session's entries. Secured codes go both into the entry and
// into one process-wide list kept per company, dictionary and user, while sites fill two lists of
// the main data. The questions about codes read what was loaded before, so the loading has to come
// first.
std::string Security_Key(std::string_view comp_id, std::string_view dict_id,
                         std::string_view user_id) {
    return Trim_Upper_Text(comp_id) + ":" + Trim_Upper_Text(dict_id) + ":" +
           Trim_Upper_Text(user_id);
}

// Clears the entry's secured codes and names it once in User_Dict_Security.
void Start_Secured_Codes(O_Dict& dict) {
    dict.clear_user_secured_codes();
    Text_Lines& secured = Main_Data().User_Dict_Security;
    if (secured.index_of(dict.FId) < 0) secured.add(dict.FId);
}

}  // namespace

// ---- o_dict_user_data_list

o_dict_user_data* o_dict_user_data_list::get_node(std::string_view comp_id,
                                                  std::string_view dict_id,
                                                  std::string_view user_id) const {
    const std::string comp = Upper_Text(comp_id), dict = Upper_Text(dict_id),
                      user = Upper_Text(user_id);
    for (int i = 0; i < count(); ++i) {
        auto* item = static_cast<o_dict_user_data*>(get_obj(i));
        if (item->f_comp_id == comp && item->f_dict_id == dict && item->f_user_id == user)
            return item;
    }
    return nullptr;
}

void o_dict_user_data_list::add_secure_code(std::string_view comp_id, std::string_view dict_id,
                                            std::string_view code, std::string_view user_id) {
    // The item is made with the first code for this company, dictionary and user; later codes join
    // it.
    o_dict_user_data* item = get_node(comp_id, dict_id, user_id);
    if (!item) {
        auto made = std::make_unique<o_dict_user_data>();
        made->f_comp_id = Upper_Text(comp_id);
        made->f_dict_id = Upper_Text(dict_id);
        made->f_user_id = Upper_Text(user_id);
        item = Add_Owned(std::move(made));
    }
    bool present = false;
    // Codes are compared exactly, so "a1" and "A1" are kept as two codes, while a repeated "a1" is
    // added once.
    for (const Text_Line& line : item->f_User_Secured_Codes) present = present || line.text == code;
    if (!present) item->f_User_Secured_Codes.add(code);
    const std::string key = Security_Key(comp_id, dict_id, user_id);
    // The key must be recorded along with the code, because dict_has_security_codes looks only at
    // the keys and never at the items.
    if (f_dict_has_security_list.index_of(key) < 0) f_dict_has_security_list.add(key);
}

T_Logic o_dict_user_data_list::dict_has_security_codes(std::string_view comp_id,
                                                       std::string_view dict_id,
                                                       std::string_view user_id) const {
    return Bool_To_Logic(
        f_dict_has_security_list.index_of(Security_Key(comp_id, dict_id, user_id)) >= 0);
}

T_Logic o_dict_user_data_list::secure_code_is_exist(std::string_view comp_id,
                                                    std::string_view dict_id, std::string_view code,
                                                    std::string_view user_id) const {
    // This test has to come first: a user without any key is unrestricted, but would otherwise
    // reach the missing item below and get '0'.
    if (dict_has_security_codes(comp_id, dict_id, user_id) != Logic_True) return Logic_True;
    const o_dict_user_data* item = get_node(comp_id, dict_id, user_id);
    if (!item) return Logic_False;
    for (const Text_Line& line : item->f_User_Secured_Codes)
        if (line.text == code) return Logic_True;
    return Logic_False;
}

void o_dict_user_data_list::clear_data() {
    // Items and keys are emptied together. A key left without its item would make
    // secure_code_is_exist answer '0' for every code.
    O_Owning_List<o_dict_user_data>::clear_data();
    f_dict_has_security_list.clear();
}

o_dict_user_data_list& Dict_User_Data_List() {
    static o_dict_user_data_list list;
    return list;
}

// ---- Permissions

void Load_Dict_Perms(std::string_view session_id, std::string_view comp_id,
                     std::string_view user_id) {
    // Table_Exist answers 0 when the table is there, so any other result ends the load and leaves
    // the permissions as they are.
    if (Table_Exist(session_id, "S_Dict_Perm_Tbl") != 0) return;
    O_Query query;
    query.set_unidirection(Logic_True);
    if (Open_Table_Query(session_id, "S_Dict_Perm_Tbl", "*", query, "",
                         "COMP_ID=" + Sql_Text_Literal(comp_id) +
                             " And USER_ID=" + Sql_Text_Literal(user_id)) != 0)
        return;
    for (; !query.Eof(); query.Next()) {
        O_Dict_Perm record;
        record.F_Access_Perm().Init_Perm();
        record.F_Access_Perm().set_PermAsText(query.AsText_trim("ACCESSPERM"));
        record.F_Dict_Id = query.AsText_trim("DICT_ID");
        record.F_Access_Perm().F_Comp_Id = std::string(comp_id);
        record.F_Access_Perm().F_User_Id = std::string(user_id);
        // The entry is looked up under the same company that the rows were read for. A row whose
        // entry is not found is skipped, and Assign replaces the entry's permissions rather than
        // adding to them.
        if (O_Dict* dict = Find_Session_Dict(session_id, comp_id, record.F_Dict_Id))
            dict->Perm().Assign(record.F_Access_Perm());
    }
}

void Load_Session_Dict_Perms(std::string_view session_id) {
    const std::string comp_id = Get_Session_Comp_Id(session_id);
    // The runs go from the general to the particular. Changing their order would let a company row
    // overwrite the user's own.
    Load_Dict_Perms(session_id, "NO", "NO");
    Load_Dict_Perms(session_id, comp_id, "NO");
    Load_Dict_Perms(session_id, comp_id, Get_Session_User_Id(session_id));
}

// ---- Secured codes

void Load_User_Secured_Codes(O_Dict* dict, std::string_view session_id) {
    // A given entry is cleared before anything is read, so it ends with no codes when the user has
    // no rows or the query fails.
    if (dict) Start_Secured_Codes(*dict);
    const std::string comp_id = Get_Session_Comp_Id(session_id);
    const std::string user_id = Get_Session_User_Id(session_id);
    const std::string comp = Sql_Text_Literal(comp_id);
    // The user's rows and those of the user's groups (user id "G_" + group id).
    Text_Lines groups;
    Get_Fld_Values_List(session_id, "S_USER_GRP_TBL", "GROUP_ID", groups,
                        "COMP_ID=" + comp + " And USER_ID=" + Sql_Text_Literal(user_id));
    // Starting with the user keeps the In list from ever being empty. User U7 in groups 10 and 20
    // gives 'U7','G_10','G_20'.
    std::string owners = Sql_Text_Literal(user_id);
    for (const Text_Line& group : groups)
        owners += "," + Sql_Text_Literal("G_" + Trim_Text(group.text));
    // Distinct returns a code once even when the user holds it both directly and through a group.
    Text_Lines lines{"Select Distinct A.DICT_ID, A.ID_CODE", "From &S_User_Access_Tbl A",
                     "Where A.COMP_ID=" + comp, "And A.USER_ID In (" + owners + ")"};
    if (dict) lines.add("And A.DICT_ID=" + Sql_Text_Literal(dict->FId));
    // The order by DICT_ID is needed by the loop below, which clears an entry's codes whenever the
    // id changes. Scattered rows would wipe codes already collected for the same entry.
    lines.add("Order By A.DICT_ID, A.ID_CODE");
    O_Data_Table rows;
    if (Sql_Lines_To_Data_Table(session_id, lines, rows) != 0) return;
    O_Dict* target = dict;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const std::string dict_id = Trim_Text(rows.Get_Cell_AsText("DICT_ID", row));
        const std::string code = Trim_Text(rows.Get_Cell_AsText("ID_CODE", row));
        // With rows CUST/1, CUST/2 and ITEM/5, the entry is looked up and cleared at the first and
        // third rows only. A given entry stays the target throughout. After an id without an entry
        // the target is null, so the next row looks up again.
        if (!dict && (!target || Upper_Text(dict_id) != target->FId)) {
            target = Get_Dict_By_Id(session_id, dict_id);
            if (target) Start_Secured_Codes(*target);
        }
        if (!target) continue;
        target->add_user_secured_code(code);
        // The code is stored under the session's user even when it came from a group row, so later
        // questions need no group lookup.
        Dict_User_Data_List().add_secure_code(comp_id, dict_id, code, user_id);
    }
}

void Load_All_User_Secured_Codes(std::string_view session_id) {
    Load_User_Secured_Codes(nullptr, session_id);
}

T_Logic Is_Dict_Code_Secured(std::string_view session_id, std::string_view dict_id,
                             std::string_view alt_dict_id, std::string_view code) {
    // The alternative id counts only when the first one is blank, not when the first one is
    // unknown.
    const std::string_view id = Is_Empty_Text(dict_id) ? alt_dict_id : dict_id;
    if (Is_Empty_Text(id)) return Logic_False;
    const O_Dict* dict = Get_Dict_By_Id(session_id, id);
    // An unknown entry has nothing to hide, so its codes count as not secured.
    if (!dict || Current_User().Is_Super(dict->F_Module_Id) == Logic_True) return Logic_False;
    return dict->Code_Is_Secured(code);
}

T_Logic Is_Dict_Code_Allowed(std::string_view session_id, std::string_view code,
                             std::string_view dict_id) {
    // As the plain opposite of the secured answer, this gives '1' for a blank id, an unknown entry
    // or a super user.
    return Not_Logic(Is_Dict_Code_Secured(session_id, dict_id, "", code));
}

// ---- Sites

void Load_User_Sites(std::string_view session_id) {
    if (Table_Exist(session_id, "S_USER_SITE_TBL") != 0) return;
    Text_Lines& show = Main_Data().User_Site_Show;
    Text_Lines& hide = Main_Data().User_Site_Hide;
    // Both lists are emptied before the site field is checked, so with that field off they end up
    // empty. Without the table they are not touched at all.
    show.clear();
    hide.clear();
    if (Get_Session_Main_Params(session_id).Add_Site_Field() != Logic_True) return;
    O_Query query;
    if (Open_Table_Query(session_id, "S_USER_SITE_TBL", "SITE_ID,VIEW_TYPE", query, "SITE_ID",
                         "USER_ID=" + Sql_Text_Literal(Get_Session_User_Id(session_id)) +
                             " And COMP_ID=" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)) +
                             " And OBJ_TYPE=" + Sql_Text_Literal("U")) != 0)
        return;
    // A VIEW_TYPE of 0 puts the site into the shown list; any other number puts it into the hidden
    // one.
    for (; !query.Eof(); query.Next())
        (query.AsInt("VIEW_TYPE") != 0 ? hide : show).add(query.AsText_trim("SITE_ID"));
}

}  // namespace qzv
