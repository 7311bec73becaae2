// Rights on menu entries, the effective user type and the permissions of forms.
#include "shell/menu_rights.h"

#include <memory>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "data/key_list_writes.h"
#include "data/permissions.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "data/users_groups.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

namespace {

// Reads, saves and resolves rights on menu entries, kept as rows per company, user or group, and
// menu id. Read_User_Menu_Perms is the common reader: collecting merges a user's rows with those
// of his groups, while a single entry's lookup takes the user's rows alone. A form's rights are
// found by turning the form into a menu id through a finder that must be installed beforehand,
// then looking that entry up. Get_User_Form_Perms stands on top: it works out the effective user
// type first and reads rows only when that type does not already give full rights.
constexpr int No_Menu_Perm = -1106;
// Used by the insert alone. The select and the delete spell the table out in their own SQL, so a
// change of name has to be made there too.
constexpr std::string_view Perm_Table = "S_User_Perm_Tbl";

std::vector<std::string> Menu_Id_Texts(const Text_Lines& menu_ids) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(menu_ids.count()));
    for (int i = 0; i < menu_ids.count(); ++i) texts.push_back(menu_ids[i]);
    return texts;
}

// A static inside the function is built at the first call, so a finder can be installed even while
// other globals are being set up. The reference lets the setter replace it in place.
T_Form_Menu_Id_Finder& Menu_Id_Finder() {
    static T_Form_Menu_Id_Finder finder;
    return finder;
}

}  // namespace

// Adds the rows to the entries already in the list and does not clear it, so a caller that reuses
// a list must empty it first. The company is the session's.
int Read_User_Menu_Perms(std::string_view session_id, O_main_Menu_Perm& perms,
                         std::string_view obj_type, std::string_view user_id,
                         const Text_Lines& menu_ids) {
    T_Sql_Params params;
    Text_Lines lines{"Select *", "From &S_User_Perm_Tbl A"};
    lines.add("Where COMP_ID = " + Sql_Text_Literal(Get_Session_Comp_Id(session_id)));
    lines.add("AND OBJ_TYPE = " + Sql_Text_Literal(obj_type));
    lines.add("And USER_ID = " + Sql_Text_Literal(user_id));
    // An empty id list sets no condition on the menu and reads every entry of the user or group.
    // The ids of a filled list go through params, which therefore has to be passed on when the
    // query is opened.
    if (menu_ids.count() > 0)
        lines.add("and " + Sql_Key_In_List("MENU_ID", Menu_Id_Texts(menu_ids), params));
    lines.add("Order By MENU_ID");
    O_Query query;
    const int result = Open_Sql_Lines(session_id, lines, nullptr, query, &params);
    // -1225 means no row was found, which is no failure here: the loop below adds nothing and the
    // answer is 0.
    if (result != 0 && result != -1225) return result;
    O_Data_Table rows;
    Query_To_Data_Table(query, rows);
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        // The access type goes to the constructor, ahead of the permission text that is then read
        // into the entry's rights.
        auto entry = std::make_unique<O_Menu_Item_Perm>(
            Text_To_Access_Type(rows.Get_Cell_AsText("ACCESSTYPE", row)));
        entry->menu_Id = rows.Get_Cell_AsText("MENU_ID", row);
        entry->Perm->set_astext(rows.Get_Cell_AsText("PERMISSION", row));
        perms.Add(std::move(entry));
    }
    return 0;
}

int Delete_User_Menu_Perm_Rows(std::string_view session_id, const O_main_Menu_Perm& perms,
                               std::string_view obj_type, std::string_view user_id) {
    // Without menu ids the statement would take every right of the user or group.
    if (perms.count() == 0) return 0;
    std::vector<std::string> ids;
    for (int i = 0; i < perms.count(); ++i)
        if (const O_Menu_Item_Perm* entry = perms.get_item(i)) ids.push_back(entry->menu_Id);
    // The lambda writes a whole delete around the condition on menu ids that it is handed, so the
    // limits to one type, user and company must be repeated in it.
    return Exec_Sql_For_Key_List(
        session_id, "MENU_ID", ids, [&](const std::string& condition, T_Sql_Text& sql) {
            sql.sql.add("delete From &S_User_Perm_Tbl");
            sql.sql.add("where OBJ_TYPE=" + Sql_Text_Literal(obj_type));
            sql.sql.add("and USER_ID=" + Sql_Text_Literal(user_id));
            sql.sql.add("and COMP_ID=" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)));
            sql.sql.add("and " + condition);
        });
}

// Replaces rows by deleting and inserting again. The ids in the list are deleted first, then only
// entries with at least one right are written, so a missing row stands for no rights. With three
// entries of which one has every right off, three ids are deleted and two rows inserted; rows of
// menu ids outside the list are not touched. The first insert that fails ends the work and its
// code is returned.
int Save_User_Menu_Perms(std::string_view session_id, const O_main_Menu_Perm& perms,
                         std::string_view comp_id, std::string_view obj_type,
                         std::string_view user_id) {
    if (int r = Delete_User_Menu_Perm_Rows(session_id, perms, obj_type, user_id); r != 0) return r;
    for (int i = 0; i < perms.count(); ++i) {
        const O_Menu_Item_Perm* entry = perms.get_item(i);
        if (entry == nullptr || entry->Perm->Has_One_True() != Logic_True) continue;
        O_Flds row;
        row.Add_Text_Fld("ACCESSTYPE", Access_Type_To_Text(entry->Perm->Access_Type()));
        row.Add_Text_Fld("PERMISSION", entry->Perm->astext());
        row.Add_Text_Fld("MODULE_ID", perms.F_module_Id);
        row.Add_Text_Fld("COMP_ID", comp_id);
        row.Add_Text_Fld("OBJ_TYPE", obj_type);
        row.Add_Text_Fld("USER_ID", user_id);
        row.Add_Text_Fld("MENU_ID", entry->menu_Id);
        if (int r = Insert_Std_Rec(session_id, perms.F_module_Id, Perm_Table, row); r != 0)
            return r;
    }
    return 0;
}

// The result is emptied at the start, so after a failure it holds only what was merged up to then.
// The user's own rows go in first, followed by those of each of his security groups.
int Collect_User_Menu_Perms(std::string_view session_id, const O_User& user,
                            const Text_Lines& menu_ids, O_main_Menu_Perm& perms) {
    perms.clear_data();
    O_main_Menu_Perm read;
    if (int r = Read_User_Menu_Perms(session_id, read, "U", user.Id(), menu_ids); r != 0) return r;
    perms.merge_perm_from(read);
    for (int i = 0; i < user.F_Security_Groups.count(); ++i) {
        const O_Group* group = user.F_Security_Groups.Get_Item(i);
        if (group == nullptr) continue;
        // The reader appends, so without this the rows of the user and of earlier groups would be
        // merged again with each group.
        read.clear_data();
        if (int r = Read_User_Menu_Perms(session_id, read, "G", group->Id(), menu_ids); r != 0)
            return r;
        perms.merge_perm_from(read);
    }
    return 0;
}

// Three sources are asked in turn: the user's record, his row for this module and company, and his
// groups. A source that cannot be read leaves the type as it stands, so a user without a record
// starts as a normal user.
T_User_Type Get_Effective_User_Type(std::string_view session_id, std::string_view user_id,
                                    std::string_view module_id, std::string_view comp_id) {
    T_User_Type type = utNORMAL_USER;
    O_Flds keys, row;
    keys.Add_Text_Fld("OBJ_TYPE", "U");
    keys.Add_Text_Fld("USER_ID", user_id);
    if (Get_Rec_Where(session_id, "S_USER_TBL", &keys, "", row) == 0)
        type = Text_To_User_Type(row.get_text("USER_TYPE"));
    if (type != utADMIN_USER && Table_Exist(session_id, "S_Module_User_Tbl") == 0) {
        // The company and module are added to the keys already used, so the row must match on all
        // four fields. Its type replaces the one from the user's record, whereas the groups below
        // are compared with it through Max_User_Type.
        keys.Add_Text_Fld("COMP_ID", comp_id);
        keys.Add_Text_Fld("MODULE_ID", module_id);
        O_Flds module_row;
        if (Get_Rec_Where(session_id, "S_Module_User_Tbl", &keys, "", module_row) == 0)
            type = Text_To_User_Type(module_row.get_text("USER_TYPE"));
    }
    // No group could change an administrator's type, so the group query is spared.
    if (type == utADMIN_USER) return type;
    // The groups the user is a member of; groups for every user do not raise the type.
    Text_Lines lines{"Select A.GROUP_ID,B.USER_TYPE", "From &S_User_Grp_Tbl A",
                     "    ,&S_User_Tbl B"};
    lines.add("Where A.USER_ID = " + Sql_Text_Literal(user_id));
    lines.add(" And B.USER_ID =A.GROUP_ID");
    // Users and groups share this table, told apart by OBJ_TYPE. Without this line a user whose id
    // equals the group's id would lend his type to the members.
    lines.add("And B.OBJ_TYPE = " + Sql_Text_Literal("G"));
    lines.add("Order By B.USER_TYPE");
    O_Data_Table groups;
    if (Sql_Lines_To_Data_Table(session_id, lines, groups) == 0)
        for (int i = 0; i < groups.Rows_Count(); ++i)
            type = Max_User_Type(type, Text_To_User_Type(groups.Get_Cell_AsText("USER_TYPE", i)));
    return type;
}

int Get_User_Menu_Perm(std::string_view session_id, std::string_view user_id,
                       std::string_view comp_id, std::string_view menu_id, O_Perms& perm) {
    (void)comp_id;  // the rows are those of the session's company
    if (Is_Empty_Text(menu_id)) return No_Menu_Perm;
    if (Current_User().Is_Admin() == Logic_True) {
        perm.Set_Full_Permission();
        return 0;
    }
    O_main_Menu_Perm rows;
    Text_Lines ids;
    ids.add(menu_id);
    // A failed read and an entry without rows get the same answer, and in both cases perm is left
    // as the caller gave it. Only rows of type "U" are read; rights that come from groups are the
    // business of Collect_User_Menu_Perms.
    if (Read_User_Menu_Perms(session_id, rows, "U", user_id, ids) != 0 || rows.count() == 0)
        return No_Menu_Perm;
    // The select does not filter by module, so one menu id can bring several rows. The last entry
    // counts: with two, the one at index 1.
    perm.Assign(*rows.get_item(rows.count() - 1)->Perm);
    return 0;
}

// Hands back the finder in use until now, so a caller can put it back later. An empty finder
// uninstalls the present one.
T_Form_Menu_Id_Finder Set_Form_Menu_Id_Finder(T_Form_Menu_Id_Finder finder) {
    return std::exchange(Menu_Id_Finder(), std::move(finder));
}

int Get_User_Form_Menu_Perm(std::string_view session_id, std::string_view user_id,
                            std::string_view module_id, std::string_view comp_id,
                            std::string_view form_id, std::string_view form_id2,
                            std::string_view dict_id, O_Perms& perm) {
    const T_Form_Menu_Id_Finder& finder = Menu_Id_Finder();
    // Without an installed finder the menu id is empty, and the form is answered like one that has
    // no menu entry.
    const std::string menu_id =
        finder ? finder(session_id, module_id, comp_id, form_id, form_id2, dict_id) : "";
    if (Is_Empty_Text(menu_id)) return No_Menu_Perm;
    return Get_User_Menu_Perm(session_id, user_id, comp_id, menu_id, perm);
}

// The effective type is set on every path, so the caller can use it even when the answer is -1106.
int Get_User_Form_Perms(std::string_view session_id, std::string_view user_id,
                        std::string_view module_id, std::string_view comp_id,
                        std::string_view form_id, std::string_view form_id2,
                        std::string_view dict_id, T_User_Type& effective_type, O_Perms& perm) {
    effective_type = Get_Effective_User_Type(session_id, user_id, module_id, comp_id);
    if (Is_Super_User(effective_type)) {
        perm.Set_Full_Permission();
        return 0;
    }
    int result = Get_User_Form_Menu_Perm(session_id, user_id, module_id, comp_id, form_id, form_id2,
                                         dict_id, perm);
    // A second search needs a dictionary id. It runs after any failure of the first: a form opened
    // under one module whose dictionary entry names another is searched again under that other
    // module. If the dictionary entry is not found, the first answer stands.
    if (result == 0 || Is_Empty_Text(dict_id)) return result;
    // A form of another module is found through its dictionary entry's module.
    if (const O_Dict* dict = Get_Dict_By_Id(session_id, dict_id))
        result = Get_User_Form_Menu_Perm(session_id, user_id, dict->F_Module_Id, comp_id, form_id,
                                         form_id2, dict_id, perm);
    return result;
}

}  // namespace qzv
