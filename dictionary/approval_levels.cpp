// The approval levels of the forms: the dictionaries' highest close levels from the registry and
// the signed-in user's own levels from his close-level rows.
#include "dictionary/approval_levels.h"

#include <algorithm>
#include <string>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "dictionary/form_registries.h"

namespace qzv {

namespace {
constexpr std::string_view User_Levels_Table = "S_CLOSE_USER_DICT_TBL";
}  // namespace

// A blank id gets 0, the same answer as a dictionary without an approval rule, and the registry is
// then not asked. Otherwise the id goes to it trimmed.
int Get_Form_Max_Close_Level(std::string_view session_id, std::string_view dict_id) {
    (void)session_id;
    if (Is_Empty_Text(dict_id)) return 0;
    return Get_Dict_Max_Close_Level(Trim_Text(dict_id));
}

t_user_approve_type Get_User_Approve_Type(std::string_view session_id, std::string_view dict_id,
                                          std::string_view user_id) {
    (void)session_id;
    (void)dict_id;
    (void)user_id;
    return uatNone;
}

// Scans the rows that the last Load_User_Approve_Data left in memory and never queries the
// database, so levels changed since that call do not show. Several rows may match, and the highest
// counts: levels 2 and 5 give 5.
int Get_User_Close_Level(std::string_view session_id, std::string_view dict_id,
                         std::string_view user_id) {
    (void)session_id;
    const O_Data_Table& rows = User_Approve_Table();
    int level = 0;
    for (int row = 0; row < rows.Rows_Count(); ++row)
        if (Same_Text(Trim_Text(rows.Get_Cell_AsText("USER_ID", row)), Trim_Text(user_id)) &&
            Same_Text(Trim_Text(rows.Get_Cell_AsText("DICT_ID", row)), Trim_Text(dict_id)))
            level = std::max(level, static_cast<int>(rows.Get_Cell_AsNum("CLOSE_LEVEL", row)));
    return level;
}

int Load_User_Approve_Data(std::string_view session_id, std::string_view user_id) {
    O_Data_Table& rows = User_Approve_Table();
    rows.Clear();
    // A missing table is no error: the rows, already emptied above, stay empty, and the user then
    // has level 0 everywhere.
    if (Is_Empty_Text(user_id) || Table_Exist(session_id, User_Levels_Table) != 0) return 0;
    const Text_Lines lines{
        "Select A.OWNER_USER_ID As USER_ID, A.DICT_ID, A.APPROVE_TYPE, A.CLOSE_LEVEL",
        "From &" + std::string(User_Levels_Table) + " A",
        "Where A.COMP_ID = " + Sql_Text_Literal(Get_Session_Comp_Id(session_id)) +
            " And A.OWNER_USER_ID = " + Sql_Text_Literal(Trim_Text(user_id))};
    const int result = Sql_Lines_To_Data_Table(session_id, lines, rows);
    // Whatever a failed read left in the table is dropped, so no level is granted from part of the
    // rows.
    if (result != 0) rows.Clear();
    return result;
}

O_Data_Table& User_Approve_Table() {
    // Created on the first call and shared by the whole program whatever the session, so a load
    // for one user replaces the rows seen by every caller.
    static O_Data_Table table;
    return table;
}

}  // namespace qzv
