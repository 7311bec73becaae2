/*
 * Sums one item's signed stock movements into a balance for each store and batch, with a single
 * grouped query whose item number is bound by name.
 */
#include "stock/item_qty_summary.h"

#include "core/field_sql.h"
#include "core/text_search.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"

namespace qzv {

int Get_Item_Summary_Rows(std::string_view session_id, std::string_view item_id,
                          O_Data_Table& rows) {
    // A line of 5 packs of 12 with sign -1 counts as -60. The names and costing method are wrapped
    // in MAX because they aren't grouped by. An item without stock lines gives no rows.
    const Text_Lines lines{
        "SELECT TRANS.ITEM_ID,TRANS.BATCH_ID,HEAD.STORE_ID",
        "       ,SUM(VOU_SIGN*TRANS.QTY*Coalesce(TRANS.PACK_UNITS,1)) As ITEM_QTY",
        "       ,MAX(B.ANAME) AS STORE_ANAME , MAX(B.LNAME) AS STORE_LNAME",
        "       ,MAX(A.COSTING) As COSTING_METHOD",
        "FROM &ST_ITEM_TBL A",
        "     ,&ST_Stores_Tbl B",
        "     ,&ST_Trans_Headers_Tbl HEAD",
        "     ,&ST_Trans_Details_Tbl TRANS",
        "WHERE",
        "     ( A.ITEM_ID = :ITEM_PARAM )",
        " AND ( HEAD.STORE_ID = B.STORE_ID )",
        " AND ( TRANS.ITEM_ID = A.ITEM_ID )",
        " AND ( TRANS.VOU_ID = HEAD.VOU_ID )",
        " AND ( TRANS.TRANS_TYPE = HEAD.TRANS_TYPE)",
        "GROUP BY TRANS.ITEM_ID,HEAD.STORE_ID,TRANS.BATCH_ID",
        "ORDER BY TRANS.ITEM_ID,HEAD.STORE_ID,TRANS.BATCH_ID"};
    T_Sql_Params params;
    params.Add_Named("ITEM_PARAM", IS_TEXT, item_id);
    O_Query query;
    const int result = Open_Sql_Lines(session_id, lines, nullptr, query, &params);
    // On an error `rows` isn't touched, so callers must check the result first.
    if (result == 0) Query_To_Data_Table(query, rows);
    return result;
}

}  // namespace qzv
