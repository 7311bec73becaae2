// Loading the dictionary relations.
#include "shell/dict_relations.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/sql_pieces.h"
#include "core/text_search.h"
#include "data/record_reads.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

// Turns the company's relation rows into marks on the dictionary entries in memory: one grouped
// query, then a pass over its rows in which a missing entry skips only what depends on it.
int Load_Dict_Relations(std::string_view session_id, std::string_view extra_condition) {
    if (Table_Exist(session_id, "S_OBJ_DEF_DETAIL_TBL") != 0) return 0;
    Text_Lines lines{"Select A.BASE_DICT_ID, A.DETAIL_DICT_ID", "From &S_OBJ_DEF_DETAIL_TBL A",
                     "Where A.COMP_ID = " + Sql_Text_Literal(Get_Session_Comp_Id(session_id)),
                     "And A.OWNER = " + Sql_Text_Literal("DICT_REL")};
    // The condition enters the SQL as written, so one containing Or needs its own parentheses to
    // stay within the company and owner conditions.
    if (!Is_Empty_Text(extra_condition)) lines.add("And " + std::string(extra_condition));
    lines.add("Group By A.BASE_DICT_ID, A.DETAIL_DICT_ID");
    lines.add("Order By A.BASE_DICT_ID, A.DETAIL_DICT_ID");
    O_Data_Table rows;
    if (const int result = Sql_Lines_To_Data_Table(session_id, lines, rows); result != 0)
        return result;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const std::string base_id = Trim_Text(rows.Get_Cell_AsText("BASE_DICT_ID", row));
        O_Dict* base = Get_Dict_By_Id(session_id, base_id);
        if (!base) continue;
        base->F_has_base_relation = true;
        O_Dict* detail =
            Get_Dict_By_Id(session_id, Trim_Text(rows.Get_Cell_AsText("DETAIL_DICT_ID", row)));
        if (!detail) continue;
        detail->F_has_detail_relation = true;
        // Grouping yields each pair once and the order sorts the bases: rows (A, D) and (B, D) add
        // A, then B, to D's list.
        Add_Semicolon_Text(base_id, detail->F_detail_relation_base_list);
    }
    return 0;
}

}  // namespace qzv
