// The stock, reservation and item queries.
#include "directsales/kernel/stock_queries.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/query.h"
#include "data/query_preparation.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "stock/inv_item_quantities.h"

namespace qzv {

namespace {

// Answers stock questions by putting SQL together from a few shared pieces and reading back one
// number, one record or a whole table. Balances sum QTY times VOU_SIGN over the voucher lines,
// while reservations sum the plain QTY of one voucher type, joined to its headers for the store
// and the distributor. Fill_Available_Qty_Table brings the two together: it fills the balances
// first, then takes the reserved quantities off item by item. Functions that take an item list
// return before any SQL is built when the list is empty. Nothing is kept between calls.
constexpr std::string_view Reservation_Type = "ST_RS_RSO_O";

// " and <alias>.ITEM_ID IN (" / the items, "," between them / " )": one list, which the
// database looks up in the item index in order, where a chain of ORs is searched item by item
// and its rows sorted again for the grouping.
void Add_Item_List_Condition(Text_Lines& lines, std::string_view alias,
                             const Text_Lines& item_ids) {
    // The list must hold at least one item, since an IN list with nothing in it is not valid
    // standard SQL; the callers check this first.
    lines.add(" and " + std::string(alias) + ".ITEM_ID IN (");
    // The comma leads each item after the first, so two items give the literal of the first on one
    // line and a comma with the literal of the second on the next.
    for (int i = 0; i < item_ids.count(); ++i)
        lines.add((i > 0 ? "," : "") + Sql_Text_Literal(item_ids[i]));
    lines.add(" )");
}

// The signed movements of the stock lines A, in the store when one is given.
Text_Lines Stock_Movement_Lines(std::string_view fields) {
    // The WHERE clause is already open here, so callers add only "And" conditions, and add them
    // before any GROUP BY.
    return {"Select " + std::string(fields), "FROM &ST_Trans_Details_Tbl A",
            "Where A.VOU_SIGN <> 0", "And Not (A.VOU_SIGN IS NULL )"};
}

// An empty store adds no condition, so the sum then runs over all stores. The reservation queries
// do not use this helper: they compare STORE_ID even when it is empty.
void Add_Store_Condition(Text_Lines& lines, std::string_view store_id) {
    if (!store_id.empty()) lines.add("And A.STORE_ID =" + Sql_Text_Literal(store_id));
}

// The reservation vouchers' lines AA joined to their headers A9 in the store.
Text_Lines Reservation_Lines(std::string_view fields) {
    // No WHERE clause yet: each caller has to join AA to A9 on both VOU_ID and TRANS_TYPE, or
    // every line would pair with every header and the sums would be multiplied.
    return {"SELECT " + std::string(fields), "FROM &ST_Trans_Details_Tbl AA ,",
            "     &ST_Trans_Headers_Tbl A9"};
}

// In SQL a comparison with NULL is not true, so adding this condition also drops headers whose
// V_DISTR_ID is NULL, not just those of the given distributor.
std::string Not_Distr_Condition(std::string_view distr_id) {
    return "   And A9.V_DISTR_ID <> " + Sql_Text_Literal(distr_id);
}

std::string Reservation_Type_Condition() {
    return "   and A9.TRANS_TYPE = " + Sql_Text_Literal(Reservation_Type);
}

// The balances of the listed items in the store, by item: ITEM_QTY and BALANCE_QTY the signed
// sum of their movements, RESERVE_QTY 0.
Text_Lines Items_Balance_Lines(std::string_view store_id, const Text_Lines& item_ids) {
    // ITEM_QTY and BALANCE_QTY start out equal, and RESERVE_QTY is selected as 0 so that the
    // column exists: Fill_Available_Qty_Table later writes RESERVE_QTY and lowers BALANCE_QTY,
    // leaving ITEM_QTY alone. A line of 10 with sign 1 and one of 4 with sign -1 give 6.
    Text_Lines lines = Stock_Movement_Lines(
        "A.ITEM_ID,Sum(A.QTY * A.VOU_SIGN) As ITEM_QTY,Sum(A.QTY * A.VOU_SIGN) As "
        "BALANCE_QTY,0 as RESERVE_QTY");
    Add_Item_List_Condition(lines, "A", item_ids);
    Add_Store_Condition(lines, store_id);
    lines.add("GROUP BY A.ITEM_ID");
    lines.add("ORDER BY A.ITEM_ID");
    return lines;
}

}  // namespace

long double Get_Item_Stock_Balance(std::string_view session_id, std::string_view store_id,
                                   std::string_view item_id) {
    // Without a GROUP BY the sum comes back as a single row, whatever number of items and stores
    // the conditions let through.
    Text_Lines lines = Stock_Movement_Lines("Sum(A.QTY * A.VOU_SIGN) As ITEM_QTY");
    if (!item_id.empty()) lines.add("And A.ITEM_ID =" + Sql_Text_Literal(item_id));
    Add_Store_Condition(lines, store_id);
    return Get_Sql_Num(session_id, lines, "ITEM_QTY");
}

void Get_Items_Balance_Table(std::string_view session_id, std::string_view store_id,
                             const Text_Lines& item_ids, O_Data_Table& table) {
    // The table is left as the caller passed it, not cleared.
    if (item_ids.count() == 0) return;
    Sql_Lines_To_Data_Table(session_id, Items_Balance_Lines(store_id, item_ids), table);
}

std::vector<std::pair<std::string, long double>> Get_Items_Balances(std::string_view session_id,
                                                                    std::string_view store_id,
                                                                    const Text_Lines& item_ids) {
    std::vector<std::pair<std::string, long double>> balances;
    if (item_ids.count() == 0) return balances;
    Install_Query_Preparation();
    O_Query query;
    query.set_SQL(Items_Balance_Lines(store_id, item_ids));
    // A failed open gives the same empty list as items without movements, so callers cannot tell
    // the two apart.
    if (query.Open_fast_query(session_id) != 0) return balances;
    // The column positions are looked up once, before the loop, so that each row is read by index
    // instead of by name.
    const int item = query.Column_Of("ITEM_ID");
    const int qty = query.Column_Of("ITEM_QTY");
    for (; !query.Eof(); query.Next())
        balances.emplace_back(query.AsText_At(item), Text_To_Num(query.AsText_At(qty)));
    return balances;
}

long double Get_Item_Reserved_Qty(std::string_view session_id, std::string_view distr_id,
                                  std::string_view store_id, std::string_view item_id) {
    Text_Lines lines = Reservation_Lines("A9.TRANS_TYPE, SUM( QTY ) AS ITEM_QTY");
    lines.add("Where ITEM_ID = " + Sql_Text_Literal(item_id));
    lines.add("   And AA.VOU_ID  = A9.VOU_ID");
    lines.add("   And AA.TRANS_TYPE  = A9.TRANS_TYPE");
    lines.add("   And A9.STORE_ID = " + Sql_Text_Literal(store_id));
    // Written also for an empty id: reservations that name no distributor never count.
    lines.add(Not_Distr_Condition(distr_id));
    lines.add(Reservation_Type_Condition());
    lines.add("GROUP BY A9.TRANS_TYPE");
    lines.add("ORDER BY A9.TRANS_TYPE");
    O_Data_Table rows;
    Sql_Lines_To_Data_Table(session_id, lines, rows);
    long double reserved = 0;
    // The type is compared again in code, so a row that the database matched under a looser text
    // comparison does not count.
    for (int row = 0; row < rows.Rows_Count(); ++row)
        if (rows.Get_Cell_AsText("TRANS_TYPE", row) == Reservation_Type)
            reserved += rows.Get_Cell_AsNum("ITEM_QTY", row);
    // A negative sum becomes 0; otherwise a caller subtracting it from a balance would gain stock:
    // 10 less -3 would be 13.
    return std::max<long double>(reserved, 0);
}

void Fill_Reserved_Qty_Table(std::string_view session_id, std::string_view distr_id,
                             std::string_view store_id, O_Data_Table& table,
                             const Text_Lines& item_ids) {
    if (item_ids.count() == 0) return;
    Text_Lines lines = Reservation_Lines("AA.ITEM_ID, SUM( AA.QTY ) AS ITEM_QTY");
    lines.add("where AA.VOU_ID  = A9.VOU_ID");
    lines.add("   And AA.TRANS_TYPE  = A9.TRANS_TYPE");
    lines.add("   And A9.STORE_ID = " + Sql_Text_Literal(store_id));
    // Unlike Get_Item_Reserved_Qty, an empty id adds no condition here, so reservations with a
    // NULL distributor are counted too.
    if (!Is_Empty_Value(distr_id)) lines.add(Not_Distr_Condition(distr_id));
    lines.add(Reservation_Type_Condition());
    Add_Item_List_Condition(lines, "AA", item_ids);
    lines.add("GROUP BY AA.ITEM_ID");
    lines.add("ORDER BY AA.ITEM_ID");
    Sql_Lines_To_Data_Table(session_id, lines, table);
}

void Fill_Available_Qty_Table(std::string_view session_id, std::string_view distr_id,
                              std::string_view store_id, O_Data_Table& table,
                              const Text_Lines& item_ids) {
    // The balances must be in the table before the loop, which only changes rows already there and
    // adds none.
    Get_Items_Balance_Table(session_id, store_id, item_ids, table);
    O_Data_Table reserved;
    Fill_Reserved_Qty_Table(session_id, distr_id, store_id, reserved, item_ids);
    for (int row = 0; row < reserved.Rows_Count(); ++row) {
        const int target = table.Search_Single("ITEM_ID", reserved.Get_Cell_AsText("ITEM_ID", row));
        // A reserved item without stock movements has no balance row, so its reservation is left
        // out of the table.
        if (target < 0) continue;
        const long double reserve_qty = reserved.Get_Cell_AsNum("ITEM_QTY", row);
        table.Set_Cell_AsNum("RESERVE_QTY", target, reserve_qty);
        // Both queries group by item, so each balance is reduced once. A balance of 10 with 4
        // reserved leaves 6; with 12 reserved it leaves 0, while RESERVE_QTY still shows 12 and
        // ITEM_QTY 10.
        const long double balance = table.Get_Cell_AsNum("BALANCE_QTY", target) - reserve_qty;
        table.Set_Cell_AsNum("BALANCE_QTY", target, std::max<long double>(balance, 0));
    }
}

long double Get_ST_Item_Cost(std::string_view session_id, std::string_view item_id) {
    return Get_Sql_Num(
        session_id,
        {"Select A.COST From &ST_ITEM_TBL A", "Where A.ITEM_ID = " + Sql_Text_Literal(item_id)},
        "COST");
}

std::string Get_Category_Item(std::string_view session_id, std::string_view category) {
    O_Flds row;
    Get_First_Rec(session_id, "ST_ITEM_TBL", "ITEM_ID",
                  "DS_ITEM_CATEGORY=" + Sql_Text_Literal(category), "ITEM_ID", row, nullptr);
    return row.get_text("ITEM_ID");
}

Text_Lines Get_Item_Category_Items(std::string_view session_id, std::string_view category) {
    O_Data_Table rows;
    Select_To_Data_Table(session_id, "ST_ITEM_TBL", "ITEM_ID", rows,
                         "DS_ITEM_CATEGORY=" + Sql_Text_Literal(category), "ITEM_ID");
    Text_Lines items;
    for (int row = 0; row < rows.Rows_Count(); ++row)
        items.add(rows.Get_Cell_AsText("ITEM_ID", row));
    return items;
}

int Get_Item_Offer_At_Date(std::string_view session_id, std::string_view item_id,
                           std::string_view date, O_Flds& fields) {
    const std::string day = Sql_Text_Literal(date);
    // Both ends of the period are included. The latest start comes first and only the first record
    // is read: of offers starting on the 1st and the 5th that both cover the 7th, the second is
    // taken.
    const Text_Lines lines{"Select A.*",
                           "From &DS_ITEM_OFFER_TBL A",
                           "Where A.ITEM_ID =" + Sql_Text_Literal(item_id),
                           "And  A.FROM_DATE <= " + day,
                           "And  A.TO_DATE >= " + day,
                           "Order By A.FROM_DATE Desc"};
    // Every nonzero result turns into -1106, so a failed read looks the same as no offer.
    return Get_Sql_Rec(session_id, lines, nullptr, fields) == 0 ? 0 : -1106;
}

int Get_Store_Item_Max_Qty(std::string_view session_id, std::string_view store_id,
                           std::string_view item_id, long double& max_qty) {
    // Set before the read so that the caller gets 0, not an old value, when no row is found or the
    // read fails.
    max_qty = 0;
    O_Flds row;
    // The condition lets through the store's own row and rows whose STORE_ID sorts below the text
    // of zeros, as a blank one does. Ordered by STORE_ID, the blank row comes before the store's
    // own, so taking the last record prefers the latter: a blank row with 50 and a store row with
    // 20 give 20.
    const int result =
        Get_Last_Rec(session_id, "DS_STORE_ITEM_TBL", "MAX_QTY",
                     "A.ITEM_ID = " + Sql_Text_Literal(item_id) +
                         " and ((A.STORE_ID=" + Sql_Text_Literal(store_id) + ") OR (A.STORE_ID <" +
                         Sql_Text_Literal("00000000000000000000") + "))",
                     "STORE_ID", row, nullptr);
    if (result == 0) max_qty = row.get_num("MAX_QTY");
    return result;
}

long double Get_Distr_Item_Qty(std::string_view session_id, std::string_view distr_id,
                               std::string_view item_id, int gift_type, std::string_view from_date,
                               std::string_view to_date, std::string_view extra_condition) {
    // The sign comes from the invoice header and the quantity from its lines: 5 bought with sign 1
    // and 2 returned with sign -1 give 3. Both dates are included.
    Text_Lines lines{"Select Sum(B.QTY*A.VOU_SIGN) as SUM_QTY",
                     "From &AR_INV_TBL A",
                     "     ,&SA_Invoices_Items_Tbl B",
                     "Where A.FLAG_TYPE = B.DOC_TYPE",
                     "And A.DOC_ID = B.DOC_ID",
                     "AND " + Inv_Not_Void_Condition("A"),
                     "And A.DISTR_ID =" + Sql_Text_Literal(distr_id),
                     "And A.DOC_DATE >=" + Sql_Text_Literal(from_date),
                     "And A.DOC_DATE <=" + Sql_Text_Literal(to_date)};
    if (gift_type != -1)
        lines.add("And B.GIFT_TYPE =" + Sql_Text_Literal(std::to_string(gift_type)));
    if (!item_id.empty()) lines.add("And B.ITEM_ID = " + Sql_Text_Literal(item_id));
    // The text goes into the SQL as it stands, so it must be a complete condition on A or B; one
    // with an OR needs its own parentheses, or it would escape the distributor and date limits.
    if (!extra_condition.empty()) lines.add("And " + std::string(extra_condition));
    return Get_Sql_Num(session_id, lines, "SUM_QTY");
}

long double Get_Inv_Item_Issued_Qty(std::string_view session_id, std::string_view inv_kind,
                                    std::string_view inv_id, std::string_view item_id) {
    // Every line kind of the invoice's sales issue vouchers.
    return Get_Inv_Item_Issued_Qty_By_Kind(session_id, inv_kind, inv_id, 200, item_id);
}

}  // namespace qzv
