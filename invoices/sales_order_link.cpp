// A sales order taken into an invoice.
#include "invoices/sales_order_link.h"

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "invoices/open_order_removal.h"

namespace qzv {

namespace {

// The longest reference of an order that is not a bulk order.
constexpr int Order_Ref_Single_Length = 5;
// A reserve invoice number is never below this text: lines below it belong to none.
constexpr std::string_view Order_No_Reserve_Invoice = "00000000000000000000";

// "<alias>SL_LOC_ID=<centre> and ((<alias>CLOSEDFLAG <"1")OR (<alias>CLOSEDFLAG IS NULL))" and
// the type when orders are kept per type.
std::string Order_Open_Condition(const T_Order_Filter_Facts& facts, std::string_view alias) {
    // The two CLOSEDFLAG tests sit in their own parentheses because AND binds tighter than OR;
    // without them a NULL flag would let in orders of other centres. An order whose flag was never
    // set counts as open.
    const std::string a(alias);
    std::string where = a + "SL_LOC_ID=" + Sql_Text_Literal(facts.Loc_Id) + " and ((" + a +
                        "CLOSEDFLAG <" + Sql_Text_Literal("1") + ")OR (" + a +
                        "CLOSEDFLAG IS NULL))";
    if (facts.Per_Inv_Type)
        where += " and (" + a + "SO_INV_TYPE = " + Sql_Text_Literal(facts.Inv_Type) + ")";
    return where;
}

// The text starts with " and ", so it can only follow another condition. The order's reference is
// the column ADELIVERY.
std::string Order_Stamp_Condition(const T_Order_Filter_Facts& facts, std::string_view alias) {
    return " and (" + std::string(alias) + "ADELIVERY" + Sql_Like_Begins(facts.Order_Stamp) + ")";
}

}  // namespace

bool Is_Bulk_Order_Shipment(const T_Order_Filter_Facts& facts) {
    return facts.Shipment_Category == "O" && facts.Max_Order > 0;
}

std::string Sales_Order_Search_Where(const T_Order_Filter_Facts& facts) {
    std::string where = Order_Open_Condition(facts, "A.");
    // For a bulk order the stamp takes the place of the distributor: the search returns here, so
    // Distr_Id has no effect.
    if (Is_Bulk_Order_Shipment(facts)) return where + Order_Stamp_Condition(facts, "A.");
    // Without a distributor the search covers all open orders of the centre, within the type if
    // that applies.
    if (!Is_Empty_Text(facts.Distr_Id))
        where += " and (A.DISTR_ID=" + Sql_Text_Literal(facts.Distr_Id) + ")";
    return where;
}

std::string Sales_Order_Valid_Filter(const T_Order_Filter_Facts& facts) {
    // The order row is read without an alias, so the stamp's condition names its column bare.
    std::string where = " (" + Order_Open_Condition(facts, "") + ")";
    // The distributor is no part of this filter, even when the facts name one.
    if (Is_Bulk_Order_Shipment(facts)) where += Order_Stamp_Condition(facts, "");
    return where;
}

// With Max_Order 0, a reference of 5 characters passes and one of 6 is refused as a bulk order.
// With Max_Order above 0 the length no longer matters: stamp "ab7" accepts "xAB7-1", since both
// sides are put in upper case and the stamp may stand anywhere in the reference.
T_Order_Refusal Order_Refusal(const T_Order_Filter_Facts& facts, std::string_view order_ref) {
    if (facts.Shipment_Category != "O") return T_Order_Refusal::None;
    if (facts.Max_Order <= 0)
        return Text_Length(order_ref) > Order_Ref_Single_Length ? T_Order_Refusal::Bulk_Order
                                                                : T_Order_Refusal::None;
    return Upper_Text(order_ref).find(Upper_Text(facts.Order_Stamp)) == std::string::npos
               ? T_Order_Refusal::Stamp_Not_Matched
               : T_Order_Refusal::None;
}

// None gives an empty text, so the result can be asked for without testing the refusal first.
std::string_view Order_Refusal_AText(T_Order_Refusal refusal) {
    return refusal == T_Order_Refusal::Bulk_Order
               ? "امر البيع له رقم مسلسل لايمكن إستخدامه في الفاتورة"
           : refusal == T_Order_Refusal::Stamp_Not_Matched ? "رقم مسلسل المرجعي غير مطابق"
                                                           : "";
}

std::string_view Order_Refusal_LText(T_Order_Refusal refusal) {
    return refusal == T_Order_Refusal::Bulk_Order          ? "can not user Order with  bulk "
           : refusal == T_Order_Refusal::Stamp_Not_Matched ? "Order Max Ref not matched"
                                                           : "";
}

int Load_Order_Invoice_Lines(std::string_view session_id, std::string_view order_id,
                             std::string_view inv_type, bool per_inv_type,
                             std::vector<T_Order_Line>& lines) {
    // Cleared first, so a failed read leaves no lines of an earlier order behind.
    lines.clear();
    Text_Lines sql{"select ITEM_ID,GIFT_TYPE,QTY_REQ,UNIT_PRICE,ITEM_BP,ITEM_BV",
                   "from &SA_Sales_Order_Trans_Tbl", "where DOC_ID=" + Sql_Text_Literal(order_id)};
    if (per_inv_type) sql.add(" and (SO_INV_TYPE = " + Sql_Text_Literal(inv_type) + ")");
    // This is a comparison of texts: a UNIT holding a reserve invoice number sorts at or above the
    // zeros and drops the line. NULL needs its own test because a comparison with NULL is never
    // true in SQL.
    sql.add(" and ((UNIT < " + Sql_Text_Literal(Order_No_Reserve_Invoice) + ") or (UNIT IS NULL))");
    sql.add("order by COUNTER");
    O_Data_Table rows;
    if (const int result = Sql_Lines_To_Data_Table(session_id, sql, rows); result != 0)
        return result;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        T_Order_Line line;
        // The trimmed id is both tested and stored, so an item of blanks only is dropped like an
        // empty one.
        line.Item_Id = Trim_Text(rows.Get_Cell_AsText("ITEM_ID", row));
        // Gift lines stay behind: the invoice earns its own offers.
        if (line.Item_Id.empty() || rows.Get_Cell_AsNum("GIFT_TYPE", row) >= 1) continue;
        line.Qty = rows.Get_Cell_AsNum("QTY_REQ", row);
        line.Unit_Price = rows.Get_Cell_AsNum("UNIT_PRICE", row);
        line.Item_BP = rows.Get_Cell_AsNum("ITEM_BP", row);
        line.Item_BV = rows.Get_Cell_AsNum("ITEM_BV", row);
        lines.push_back(std::move(line));
    }
    return 0;
}

int Delete_Reservation_Voucher(std::string_view session_id, std::string_view rsrv_id) {
    return Delete_Reservations(session_id, {std::string(rsrv_id)});
}

// The order of steps matters: QUOT_ID is read first, then its reservation is deleted, and only
// then does the update empty the field. Updating first would lose the id needed for the deletion.
// Each failure returns at once, so the header is not changed when the reservation could not be
// deleted.
int Close_Sales_Order_Rows(std::string_view session_id, std::string_view order_id, bool close,
                           std::string_view inv_id) {
    // Returns before any read or write, so an invoice without an order needs no test by the
    // caller.
    if (Is_Empty_Text(order_id)) return 0;
    // The reservation the order holds now: a reopened order holds none.
    O_Flds keys, order;
    keys.Add_Text_Fld("DOC_ID", order_id);
    const int read = Get_Rec(session_id, "SA_SALES_ORDER_HEADER_TBL", &keys, "QUOT_ID", "", order);
    if (read != 0) return read;
    if (const int result =
            Delete_Reservation_Voucher(session_id, Trim_Text(order.get_text("QUOT_ID")));
        result != 0)
        return result;
    O_Flds fields;
    fields.Add_Text_Fld("QUOT_ID", "");
    fields.Add_Text_Fld("CLOSEDFLAG", close ? "1" : "0");
    // On reopening, inv_id is ignored and the link to the invoice is emptied.
    fields.Add_Text_Fld("LDELIVERY", close ? inv_id : std::string_view());
    return Update_Rec_Where(session_id, "SA_SALES_ORDER_HEADER_TBL", fields,
                            "DOC_ID=" + Sql_Text_Literal(order_id));
}

}  // namespace qzv
