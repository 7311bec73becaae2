/*
 * Answers questions about one item straight from the database: its type from the item row, its
 * movements and balance from the stock voucher lines. The functions share no state and do not call
 * each other, so they can be used in any order.
 */
#include "directsales/kernel/item_master.h"

#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"

namespace qzv {

int Get_Item_Type(std::string_view session_id, std::string_view item_id, std::string& type) {
    O_Flds key, row;
    key.Add_Text_Fld("ITEM_ID", item_id);
    const int result = Get_Rec(session_id, "ST_ITEM_TBL", &key, "ITEM_TYPE", "", row);
    // On failure the caller's text is emptied, so a type left from an earlier item cannot be taken
    // for this one.
    type = result == 0 ? Trim_Text(row.get_text("ITEM_TYPE")) : std::string();
    return result;
}

bool Item_Has_Stock_Trans(std::string_view session_id, std::string_view item_id) {
    const Text_Lines lines{"Select COUNT(A.ITEM_ID) As TRANS_COUNT", "From &ST_Trans_Details_Tbl A",
                           "Where A.ITEM_ID = " + Sql_Text_Literal(item_id)};
    return Get_Sql_Int(session_id, lines, "TRANS_COUNT") > 0;
}

// A voucher line counts only if its store has a row in ST_Stores_Tbl, because the two tables are
// inner joined. The names, cost and expiry date are outside the grouping and so go through MAX.
// Lines of 2 x 12 x 1 and 5 x 1 x -1 in one store and batch give 24 - 5 = 19.
int Get_Item_Balance_Rows(std::string_view session_id, std::string_view item_id,
                          O_Data_Table& rows) {
    // One alias case throughout: MariaDB tells aliases apart by their case.
    const Text_Lines lines{
        "Select A.BATCH_ID,A.STORE_ID,MAX(A.EXP_DATE) As EXP_DATE,"
        "SUM(A.QTY*A.PACK_UNITS*A.VOU_SIGN) As BLNC_QTY",
        "       ,MAX(B.ANAME) AS STORE_ANAME , MAX(B.LNAME) AS STORE_LNAME",
        "       ,MAX(A.ITEM_COST) As ITEM_COST",
        "From &ST_Trans_Details_Tbl A",
        "     ,&ST_Stores_Tbl B",
        "Where A.STORE_ID = B.STORE_ID",
        "And   ( A.ITEM_ID = :ITEM_PARAM )",
        "Group By A.STORE_ID,A.BATCH_ID",
        "Order By A.STORE_ID,A.BATCH_ID"};
    T_Sql_Params params;
    params.Add_Named("ITEM_PARAM", IS_TEXT, item_id);
    O_Query query;
    const int result = Open_Sql_Lines(session_id, lines, nullptr, query, &params);
    // After a failed read `rows` is left as the caller passed it, not emptied.
    if (result == 0) Query_To_Data_Table(query, rows);
    return result;
}

}  // namespace qzv
