// Utilities over single system tables. Every value goes into SQL as a literal of the system's
// notation (bound at preparation), never as SQL text.
#include "dictionary/system_table_utils.h"

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "data/db_connections.h"
#include "data/error_log.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sessions.h"

namespace qzv {

namespace {

// Reads, writes, deletes and tests rows of a few system tables for a session. The functions share
// no state: each one builds its keys or condition anew, hands it to the record layer, and returns
// that layer's code or a small answer of its own. Reads and saves of S_VALUES_TBL start from the
// same three keys, dictionary, value and the session's company, so both address the same group of
// rows. Existence answers follow the 0 for yes convention and are not booleans.
std::unique_ptr<O_Flds> Values_Keys(std::string_view session_id, std::string_view dict_id,
                                    std::string_view value) {
    auto keys = std::make_unique<O_Flds>();
    keys->Add_Text_Fld("DICT_ID", dict_id);
    keys->Add_Text_Fld("DICT_VAL", value);
    keys->Add_Text_Fld("COMP_NO", Get_Session_Comp_Id(session_id));
    return keys;
}

// Falls back to the default session id while no main session exists, so the location table can be
// tested before one is set up.
std::string Main_Session_Id() {
    o_session* main = Main_Session();
    return main ? main->session_id() : Default_Session_Id();
}

}  // namespace

int Bareed_Table_Exists(std::string_view session_id) {
    // Any setting other than Logic_True counts as off, and the table is then not looked for.
    if (Get_Session_Main_Params(session_id).use_Bareed() != Logic_True) return -1;
    return Table_Exist(session_id, "S_BAREED_TBL");
}

void Get_Values_Tbl_Fld_Name(std::string_view session_id, std::string_view dict_id,
                             std::string_view value, std::string& fld_name) {
    // Cleared before the read, so a read that fails or finds nothing leaves no earlier name
    // behind.
    fld_name.clear();
    const std::unique_ptr<O_Flds> keys = Values_Keys(session_id, dict_id, value);
    O_Flds row;
    if (Get_Rec(session_id, "S_VALUES_TBL", keys.get(), "", "", row) == 0)
        fld_name = row.get_text("FLD_NAME");
}

int Save_Values_Tbl_Row(std::string_view session_id, std::string_view dict_id,
                        std::string_view value, std::string_view fld_value,
                        std::string_view fld_name) {
    std::unique_ptr<O_Flds> keys = Values_Keys(session_id, dict_id, value);
    // The field name joins the keys and not the set values: each field name of the same dictionary
    // and value has a row of its own, and saving another name leaves the existing rows alone.
    keys->Add_Text_Fld("FLD_NAME", fld_name);
    O_Flds set;
    set.Add_Text_Fld("FLD_VAL", fld_value);
    return Save_Std_Rec(session_id, "00", "S_VALUES_TBL", set, *keys);
}

int Delete_User_Perms(std::string_view session_id, std::string_view module_id,
                      std::string_view comp_id, std::string_view user_id,
                      std::string_view obj_type) {
    // Only the module is tested for blank. The other three values go into the condition as given,
    // and all four must match for a row to be deleted.
    if (Is_Empty_Text(module_id)) return 0;
    const std::string where = "OBJ_TYPE = " + Sql_Text_Literal(obj_type) +
                              " And USER_ID = " + Sql_Text_Literal(user_id) +
                              " And COMP_ID = " + Sql_Text_Literal(comp_id) +
                              " And MODULE_ID = " + Sql_Text_Literal(module_id);
    return Delete_Rec_Where(session_id, "S_User_Perm_Tbl", where);
}

int Load_Dict_Table_Fields(std::string_view session_id, std::string_view dict_id,
                           std::string_view form_name, O_Data_Table& table,
                           std::string_view extra_condition) {
    // The first condition compares a column with itself, so that each later piece can simply start
    // with And.
    Text_Lines lines{"Select A.*", "From &S_DICT_TABLE_FIELDS_TBL A",
                     "Where A.MODULE_ID= A.MODULE_ID"};
    // The form name wins: when it is given, dict_id plays no part in the query.
    if (!Is_Empty_Text(form_name))
        lines.add("And A.FORM_NAME=" + Sql_Text_Literal(form_name));
    else
        lines.add("And A.DICT_ID=" + Sql_Text_Literal(dict_id));
    if (!Is_Empty_Text(extra_condition)) lines.add("And " + std::string(extra_condition));
    lines.add("Order By A.CTRL_NAME");
    return Sql_Lines_To_Data_Table(session_id, lines, table);
}

int Get_Valid_Version(std::string_view session_id) {
    // Tested first so that a database without the table is not queried. No table, no row and a
    // blank version all end in 0, the same answer as no version demand.
    if (Table_Exist(session_id, "S_Config_Tbl") != 0) return 0;
    O_Flds keys, row;
    keys.Add_Text_Fld("MODULE_ID", Main_Data().Main_Module_Id());
    if (Get_Rec(session_id, "S_Config_Tbl", &keys, "", "", row) != 0) return 0;
    const std::string version = Trim_Text(row.get_text("VALID_VERSION"));
    return version.empty() ? 0 : Check_Valid_Version(version);
}

int Loc_Tbl_Exists() { return Table_Exist(Main_Session_Id(), "S_LOC_TBL"); }

int Has_Loc_Path_Passwords(std::string_view session_id) {
    const O_DB_Info* loc = Get_Loc_DB_Info();
    if (!loc || loc->SQL_DB_Name().empty()) return -1;
    O_Data_Table counted;
    const Text_Lines lines{"Select Count(A.PATH_PASS) As PATH_COUNT", "From &S_LOC_TBL A",
                           "Where A.PATH_PASS > " + Sql_Text_Literal("")};
    // A count gives one row even when nothing matches, so no rows at all is treated like a failed
    // query.
    if (Sql_Lines_To_Data_Table(session_id, lines, counted) != 0 || counted.Rows_Count() == 0)
        return -1;
    return counted.Get_Cell_AsNum("PATH_COUNT", 0) > 0 ? 0 : -1;
}

}  // namespace qzv
