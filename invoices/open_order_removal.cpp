// The removal of open sales orders.
#include "invoices/open_order_removal.h"

#include <algorithm>

#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/key_list_writes.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "directsales/kernel/sa_params.h"

namespace qzv {

namespace {

// "delete from &<table>" / the head lines / "(<key> in (...))" for each table in turn, each after
// the previous one succeeded; nothing for a list of no values.
int Delete_By_Id_List(std::string_view session_id, const std::vector<std::string_view>& tables,
                      const Text_Lines& head, std::string_view key,
                      const std::vector<std::string>& ids) {
    std::vector<std::string> values;
    for (const std::string& id : ids)
        if (!Is_Empty_Value(id)) values.push_back(id);
    // The test is made on the filtered list, not on `ids`: a list such as {"", ""} has two entries
    // but no value to delete by, and it answers 0 just as an empty list does.
    if (values.empty()) return 0;
    for (std::string_view table : tables) {
        const int result = Exec_Sql_For_Key_List(
            session_id, key, values, [&](const std::string& condition, T_Sql_Text& sql) {
                sql.sql.add("delete from &" + std::string(table));
                for (int i = 0; i < head.count(); ++i) sql.sql.add(head[i]);
                // The brackets keep the key condition one term behind the head's closing "where "
                // or "and ", so an "or" inside it could not escape the TRANS_TYPE limit of the
                // reservation deletes.
                sql.sql.add("(" + condition + ")");
            });
        if (result != 0) return result;
    }
    return 0;
}

}  // namespace

int Select_Open_Orders(std::string_view session_id, std::string_view from_date,
                       std::string_view to_date, std::string_view item_id, O_Data_Table& orders) {
    // The join yields one row per order line and the grouping folds them, so an order of three
    // lines comes out once and an order without lines not at all. MAX only serves the grouping, as
    // the date belongs to the header. Both ends of the date range are included.
    Text_Lines lines{"select B.DOC_ID",
                     "       ,MAX(A.DOC_DATE) as DOC_DATE",
                     "from &SA_Sales_Order_Header_Tbl A",
                     "     ,&SA_Sales_Order_Trans_Tbl B",
                     "where A.DOC_ID = B.DOC_ID",
                     "and A.DOC_DATE >=" + Sql_Text_Literal(from_date),
                     "and A.DOC_DATE <=" + Sql_Text_Literal(to_date),
                     "and A.CLOSEDFLAG=" + Sql_Text_Literal("0")};
    if (!item_id.empty()) lines.add("and B.ITEM_ID =" + Sql_Text_Literal(item_id));
    lines.add("GROUP BY B.DOC_ID");
    lines.add("ORDER BY DOC_DATE");
    return Sql_Lines_To_Data_Table(session_id, lines, orders);
}

std::vector<std::string> Load_Open_Order_Ids(std::string_view session_id,
                                             std::string_view from_date, std::string_view to_date,
                                             bool new_distr) {
    const std::string fees_item = Get_SA_Params().Text("DS_NEW_DISTR_FEES_ITEM");
    std::vector<std::string> membership;
    // Without a fee item no order is a membership order.
    if (!Is_Empty_Value(fees_item)) {
        O_Data_Table rows;
        Select_Open_Orders(session_id, from_date, to_date, fees_item, rows);
        for (int row = 0; row < rows.Rows_Count(); ++row)
            membership.push_back(rows.Get_Cell_AsText("DOC_ID", row));
    }
    if (new_distr) return membership;
    O_Data_Table all;
    // The others are found by subtraction, since a query for lines that are not the fee item would
    // still return a membership order through its other lines. With orders 1, 2 and 3 in the range
    // and the fee item on 2, this leaves 1 and 3.
    Select_Open_Orders(session_id, from_date, to_date, "", all);
    std::vector<std::string> others;
    for (int row = 0; row < all.Rows_Count(); ++row) {
        std::string id = all.Get_Cell_AsText("DOC_ID", row);
        if (std::find(membership.begin(), membership.end(), id) == membership.end())
            others.push_back(std::move(id));
    }
    return others;
}

int Get_Open_Order(std::string_view session_id, std::string_view order_id, O_Flds& order) {
    O_Flds keys;
    keys.Add_Text_Fld("DOC_ID", order_id);
    return Get_First_Rec(session_id, "SA_SALES_ORDER_HEADER_TBL", "",
                         "CLOSEDFLAG=" + Sql_Text_Literal("0"), "DOC_ID", order, &keys);
}

// Voucher ids are matched only within the reservation type, so a voucher of another type with the
// same VOU_ID stays.
int Delete_Reservations(std::string_view session_id, const std::vector<std::string>& voucher_ids) {
    return Delete_By_Id_List(session_id, {"ST_Trans_Details_Tbl", "ST_Trans_Headers_Tbl"},
                             {"where TRANS_TYPE=" + Sql_Text_Literal("ST_RS_RSO_O"), "and "},
                             "VOU_ID", voucher_ids);
}

// CLOSEDFLAG is not looked at here: the orders go by id alone, so the caller must pass ids it has
// found to be open.
int Delete_Orders(std::string_view session_id, const std::vector<std::string>& order_ids) {
    return Delete_By_Id_List(session_id, {"SA_Sales_Order_Trans_Tbl", "SA_Sales_Order_Header_Tbl"},
                             {"where "}, "DOC_ID", order_ids);
}

// The vouchers are not looked up from the orders, so the caller must gather the ids that belong to
// them. When the order deletes fail, the reservations are already gone, and only a rollback of the
// caller's transaction brings them back.
int Remove_Open_Orders(std::string_view session_id, const std::vector<std::string>& order_ids,
                       const std::vector<std::string>& voucher_ids) {
    const int result = Delete_Reservations(session_id, voucher_ids);
    return result != 0 ? result : Delete_Orders(session_id, order_ids);
}

}  // namespace qzv
