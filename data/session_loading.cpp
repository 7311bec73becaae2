// Loading a session's security data, parameters and company connection data from the database.
#include "data/session_loading.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/enumerations.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/connection_data_lists.h"
#include "data/params_table.h"
#include "data/permissions.h"
#include "data/record_reads.h"
#include "data/security_data.h"
#include "data/sessions.h"

namespace qzv {

namespace {

// Reads a user's type, permissions, parameters and company connection data from the database into
// the session objects. Install_Session_Data_Loaders hooks the loaders into the sessions, which
// then reach them through Session_Loaders. Security loading settles the user type first, then
// merges the user's own permission rows with those of his groups and reduces the module rows to
// one type per module. Rights are united, so a group can add to what the user holds but not take
// from it. Connection data is laid in two layers, the company's row and then the module's.
std::string Union_Permission(std::string_view a, std::string_view b) {
    auto first = O_Perms::CreateNormal(ALL_ACCESS);
    auto second = O_Perms::CreateNormal(ALL_ACCESS);
    first->set_astext(a);
    second->set_astext(b);
    first->Add_Or(*second);
    return first->astext();
}

}  // namespace

void Install_Session_Data_Loaders() {
    Session_Data_Loaders& loaders = Session_Loaders();
    loaders.main_params = [](o_session& session) { return Load_Session_Main_Params(session); };
    loaders.security = [](o_session& session) {
        return Load_Session_Security(session.session_id());
    };
    loaders.module_db_data = [](o_session& session, o_module_db_data& data) {
        Load_Module_Comp_DB_Data(session, data);
    };
}

// Answers 0 both when the data was loaded and when no session has this id.
int Load_Session_Security(std::string_view session_id) {
    o_session* session = Get_Session(session_id);
    if (!session) return 0;
    // security() copies the session's ids into the object first; Load_Security depends on them for
    // its queries.
    o_security& sec = session->security();
    const int r = Load_Security(sec);
    // The session must hold the loaded type as well, since the next security() call copies the
    // session's type over the one in sec.
    session->set_user_type(sec.user_type());
    return r;
}

T_User_Type Load_Session_User_Type(std::string_view session_id) {
    const std::string user_id = Get_Session_User_Id(session_id);
    O_Flds user_keys;
    user_keys.Add_Text_Fld("OBJ_TYPE", "U");
    user_keys.Add_Text_Fld("USER_ID", user_id);
    O_Flds user_rec;
    // A blank user id is settled without a query. A missing record or a failed read also ends as
    // utNORMAL_USER, so an error here never raises the user's rights.
    const bool found = !Is_Empty_Text(user_id) &&
                       Get_Rec_Where(session_id, "S_USER_TBL", &user_keys, "", user_rec) == 0;
    const T_User_Type type =
        found ? Text_To_User_Type(user_rec.get_text("USER_TYPE")) : utNORMAL_USER;
    if (o_session* session = Get_Session(session_id)) session->set_user_type(type);
    return type;
}

// Works on user_rows in place. If two groups grant a menu entry the user has no row for, the first
// group's row is added and the second finds it and unites its permission, leaving one row. Added
// rows carry the user's id instead of the group's, because the lookups in o_security skip rows of
// any other USER_ID.
void Merge_Group_Perm_Rows(const O_Data_Table& group_rows, std::string_view user_id,
                           O_Data_Table& user_rows) {
    // The cells written below need these columns, so those the table lacks are added before any
    // row.
    for (const char* col : {"MODULE_ID", "MENU_ID", "ACCESSTYPE", "PERMISSION", "USER_ID"})
        if (user_rows.Get_Col_Index(col) < 0) user_rows.Add_text_Column(col);
    for (int g = 0; g < group_rows.Rows_Count(); ++g) {
        const std::string menu = group_rows.Get_Cell_AsText("MENU_ID", g);
        const std::string perm = group_rows.Get_Cell_AsText("PERMISSION", g);
        const int row = user_rows.Search_Single("MENU_ID", menu);
        if (row < 0) {
            // Add_Empty_Row answers one more than the index of the new row: with three rows
            // present it gives 4, and the cells go to row 3.
            const int added = user_rows.Add_Empty_Row() - 1;
            for (const char* col : {"MODULE_ID", "MENU_ID", "ACCESSTYPE"})
                user_rows.Set_Cell_AsText(col, added, group_rows.Get_Cell_AsText(col, g));
            user_rows.Set_Cell_AsText("PERMISSION", added, perm);
            // The right held through the group is the user's right on the menu entry.
            user_rows.Set_Cell_AsText("USER_ID", added, user_id);
        } else {
            user_rows.Set_Cell_AsText(
                "PERMISSION", row,
                Union_Permission(user_rows.Get_Cell_AsText("PERMISSION", row), perm));
        }
    }
}

// Clears the old result, gathers the module ids, then writes one row for each with its highest
// type. Three rows, two for one module and one for another, become two. The type is stored as
// text, which get_module_user_type turns back when asked.
void Build_Module_User_Types(const O_Data_Table& module_rows, O_Data_Table& module_table) {
    module_table.Clear();
    module_table.Add_text_Column("MODULE_ID");
    module_table.Add_text_Column("USER_TYPE");
    Text_Lines modules;  // distinct ignoring case
    for (int r = 0; r < module_rows.Rows_Count(); ++r) {
        const std::string id = module_rows.Get_Cell_AsText("MODULE_ID", r);
        if (modules.index_of(id) < 0) modules.add(id);
    }
    for (const auto& line : modules) {
        T_User_Type highest = utNORMAL_USER;
        for (int r = 0; r < module_rows.Rows_Count(); ++r)
            if (module_rows.Get_Cell_AsText("MODULE_ID", r) == line.text) {
                const T_User_Type type =
                    Text_To_User_Type(module_rows.Get_Cell_AsText("USER_TYPE", r));
                if (type > highest) highest = type;
            }
        const int row = module_table.Add_Empty_Row() - 1;
        module_table.Set_Cell_AsText("MODULE_ID", row, line.text);
        module_table.Set_Cell_AsText("USER_TYPE", row, User_Type_To_Text(highest));
    }
}

// Every user and company value below is written through the literal writer, which the query
// preparation binds: a typed id never becomes SQL.
int Load_Security(o_security& sec) {
    // The session id comes from sec, so it has to be set before the call. Everything is first read
    // into local tables: a failing query returns its code with the tables of sec untouched, though
    // the user type is by then already renewed.
    const std::string session_id = sec.session_id();
    const std::string comp = Get_Session_Comp_Id(session_id);
    const std::string user = Sql_Text_Literal(sec.user_id());
    const std::string comp_lit = Sql_Text_Literal(comp);

    sec.set_user_type(Load_Session_User_Type(session_id));
    // The menu and form lookups answer a super user without reading rows, so the three queries are
    // spared.
    if (Is_Super_User(sec.user_type())) return 0;

    O_Data_Table user_rows, group_rows, module_rows;
    int r = Select_All_To_Data_Table(
        session_id, "s_user_perm_tbl", "MODULE_ID,MENU_ID", user_rows,
        "COMP_ID=" + comp_lit + " and USER_ID=" + user + " and OBJ_TYPE=" + Sql_Text_Literal("U"));
    if (r != 0) return r;

    // In a group's permission rows, those with OBJ_TYPE "G", USER_ID holds the group's id. That is
    // why it is joined to GROUP_ID, while the user himself is matched in the membership table.
    const Text_Lines group_lines{
        "select PERM.MODULE_ID,GRP_USER.GROUP_ID,PERM.MENU_ID,PERM.ACCESSTYPE,PERM.PERMISSION",
        "from &S_USER_PERM_TBL PERM",
        ",&S_USER_GRP_TBL GRP_USER",
        "where GRP_USER.GROUP_ID = PERM.USER_ID",
        "and PERM.COMP_ID = GRP_USER.COMP_ID",
        "and PERM.OBJ_TYPE =\"G\"",
        "and GRP_USER.USER_ID =" + user,
        "and PERM.COMP_ID =" + comp_lit,
        "order by PERM.MENU_ID"};
    r = Sql_Lines_To_Data_Table(session_id, group_lines, group_rows);
    if (r != 0) return r;

    // Ordered by the result's own column names: a union may not order by a table's column on
    // MySQL.
    const Text_Lines module_lines{
        "select MODULE_USER.MODULE_ID,GRP_USER.GROUP_ID,GRP_USER.USER_ID,MODULE_USER.USER_TYPE",
        "from &S_MODULE_USER_TBL MODULE_USER",
        ",&S_USER_GRP_TBL GRP_USER",
        "where  MODULE_USER.OBJ_TYPE =\"G\"",
        "and GRP_USER.GROUP_ID = MODULE_USER.USER_ID",
        "and MODULE_USER.COMP_ID = GRP_USER.COMP_ID",
        "and GRP_USER.USER_ID =" + user,
        "and MODULE_USER.COMP_ID =" + comp_lit,
        "  ",
        " Union ALL",
        "select MODULE_USER.MODULE_ID,\"\",MODULE_USER.USER_ID,MODULE_USER.USER_TYPE",
        "from &S_MODULE_USER_TBL MODULE_USER",
        "where  ",
        "     MODULE_USER.OBJ_TYPE =\"U\"",
        "and MODULE_USER.USER_ID =" + user,
        "and MODULE_USER.COMP_ID =" + comp_lit,
        " ",
        "order by MODULE_ID,GROUP_ID,USER_ID"};
    // The result mixes the types held through groups with the user's own, whose GROUP_ID is blank.
    // Union ALL may leave several rows for one module; the highest type is picked from them
    // afterwards.
    r = Sql_Lines_To_Data_Table(session_id, module_lines, module_rows);
    if (r != 0) return r;

    // Reached only when all three queries have succeeded. The merge comes before the copy, so sec
    // receives the finished rows.
    Merge_Group_Perm_Rows(group_rows, sec.user_id(), user_rows);
    sec.permission_table().Clear();
    sec.permission_table().copy_from_table(user_rows);
    Build_Module_User_Types(module_rows, sec.module_table());
    return 0;
}

// The parameters go into the basic session, so they are shared by all who hold it. Any failure of
// the read is reported as -1.
int Load_Session_Main_Params(o_session& session) {
    o_basic_session* basic = session.basic_session();
    if (!basic) return -1;
    return Load_Param_List(session.session_id(), basic->main_params()) == 0 ? 0 : -1;
}

// Meant to be applied repeatedly to the same data. If the company's row gives server A and
// database X, and the module's row has a blank server and database Y, the result is server A with
// database Y.
void Apply_Comp_DB_Data(o_module_db_data& data, const O_Flds& flds) {
    auto take = [&flds](std::string_view col, std::string& target) {
        const std::string text = flds.get_text(col);
        if (!Is_Empty_Text(text)) target = text;
    };
    T_DB_Data& db = data.db_data;
    take("DATA_SRVR", db.Server_Name);
    take("DATA_DRVR", db.Driver_Name);
    take("DATA_DB", db.Sql_DB_Name);
    take("DATA_USER", db.User_Name);
    take("DATA_PASS", db.Password);  // the stored (coded) form, as the connection takes it
}

void Load_Module_Comp_DB_Data(o_session& session, o_module_db_data& data) {
    const std::string session_id = session.session_id();
    O_Flds comp_row;
    // A company without a row is no error: the data keeps the values it came with, and the
    // module's row may still apply.
    if (Get_Rec_By_Key_Values(session_id, "S_MASTER_COMP_TBL", "COMP_ID", "", comp_row,
                              data.comp_id) == 0)
        Apply_Comp_DB_Data(data, comp_row);
    // Table_Exist answers 0 when the table is there; without it the company's values stand.
    if (Table_Exist(session_id, "S_Module_Comp_Tbl") != 0) return;
    O_Flds module_row;
    // The key values are joined in the order of the key columns, so module M1 of company 001 is
    // looked up as "M1;001". This row must come second, since its non-blank values are to win over
    // the company's.
    if (Get_Rec_By_Key_Values(session_id, "S_MODULE_COMP_TBL", "MODULE_ID;COMP_ID", "", module_row,
                              data.module_id() + ";" + data.comp_id) == 0)
        Apply_Comp_DB_Data(data, module_row);
}

}  // namespace qzv
