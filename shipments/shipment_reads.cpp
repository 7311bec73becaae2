// Shipment reads and small writes.
#include "shipments/shipment_reads.h"

#include <string>
#include <utility>

#include "core/data_table.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/unique_ids.h"
#include "data/key_list_writes.h"
#include "data/message_boxes.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "dictionary/auto_numbers.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/system_table_utils.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/inv_return_rules.h"
#include "shipments/shipment_totals.h"
#include "stock/inv_item_quantities.h"

namespace qzv {

namespace {

// Reads what shipments carry and makes the small writes that belong to them. The item reads join
// two sources, invoice lines and stock voucher lines, with "union all", then load the result into
// the caller's table. Values go in either as literals or through T_Sql_Params, whose placeholders
// must travel with the lines to the same open call. Most reads turn the no-row code -1225 into an
// answer of their own. Writes that touch several rows or tables run in one session transaction, so
// a nonzero code from any step ends the work.
std::string Shipment_Literal(std::string_view shipment_id) {
    return Sql_Text_Literal(Trim_Text(shipment_id));
}

// One part of the item list: the columns shared by both parts, after the two quantities.
constexpr const char* Item_Describing_Columns =
    "       MAX(ITEM.ANAME) AS ANAME, MAX(ITEM.LNAME) AS LNAME, MAX(ITEM.SHELF_NO) AS SHELF_NO,"
    " MAX(ITEM.BIN_LOC) AS BIN_LOC, MAX(ITEM.BAR_CODE_ID) AS BAR_CODE_ID,"
    " MAX(ITEM.ITEM_TYPE) AS ITEM_TYPE, MAX(LINE.S_SERIAL) AS S_SERIAL";

// Builds the item list behind Get_Shipment_All_Items and Get_Shipment_Net_Items. Each half groups
// its own lines by item, and the outer select adds the halves together. Invoice lines summing to
// 10 and voucher lines summing to 4 give QTY 14, while INV_QTY holds the invoice lines' QTY alone,
// since the voucher half supplies 0 there.
int Get_Shipment_Items(std::string_view session_id, std::string_view shipment_id, T_Logic cash,
                       O_Data_Table& table, T_Logic all_kinds, bool net) {
    const bool is_cash = cash == Logic_True;
    // The document types go in pairs: CA with its returns RC, or CR with RD. The voucher half has
    // no such test, so the same vouchers appear whichever value `cash` has.
    const std::string inv_type = Sql_Text_Literal(is_cash ? "CA" : "CR");
    const std::string ret_type = Sql_Text_Literal(is_cash ? "RC" : "RD");
    const std::string stock_only = all_kinds == Logic_False
                                       ? "  And ITEM.ITEM_TYPE = " + Sql_Text_Literal("0")
                                       : std::string();
    // Returns count only when dated on the shipment's own day and not marked in VOID_PAY, while
    // invoices of the main type count whatever their date. The descriptive columns sit in MAX
    // because the grouping is by item alone; for S_SERIAL this gives the highest value among the
    // item's lines.
    Text_Lines lines{
        "Select U.ITEM_ID, SUM(U.QTY) AS QTY, SUM(U.INV_QTY) AS INV_QTY, MAX(U.ANAME) AS aname,",
        "       MAX(U.LNAME) AS LNAME, MAX(U.SHELF_NO) AS SHELF_NO, MAX(U.BIN_LOC) AS BIN_LOC,",
        "       MAX(U.BAR_CODE_ID) AS BAR_CODE_ID, MAX(U.ITEM_TYPE) AS ITEM_TYPE,",
        "       MAX(U.S_SERIAL) AS S_SERIAL",
        "From (",
        "Select LINE.ITEM_ID, SUM(LINE.ST_QTY * SA_HEAD.VOU_SIGN) AS QTY,",
        "       SUM(LINE.QTY * SA_HEAD.VOU_SIGN) AS INV_QTY,",
        Item_Describing_Columns,
        "From &AR_INV_TBL SA_HEAD",
        "Inner Join &DS_SHIPMENT_TBL SHIP On SHIP.DS_SHIPMENT = SA_HEAD.DS_SHIPMENT",
        "Inner Join &SA_INVOICES_ITEMS_TBL LINE On LINE.DOC_TYPE = SA_HEAD.FLAG_TYPE And "
        "LINE.DOC_ID = SA_HEAD.DOC_ID",
        "Inner Join &ST_ITEM_TBL ITEM On ITEM.ITEM_ID = LINE.ITEM_ID",
        "Where SA_HEAD.DS_SHIPMENT = " + Shipment_Literal(shipment_id) + " And " +
            Inv_Not_Void_Condition("SA_HEAD"),
        "  And (SA_HEAD.FLAG_TYPE = " + inv_type + " Or (SA_HEAD.FLAG_TYPE = " + ret_type +
            " And SA_HEAD.DOC_DATE = SHIP.DOC_DATE",
        "       And (SA_HEAD.VOID_PAY Is Null Or SA_HEAD.VOID_PAY < " + Sql_Text_Literal("1") +
            ")))"};
    // The condition starts with And, so it has to follow the Where lines and come before Group By.
    // It is repeated in the voucher half, as each half filters its own lines.
    if (!stock_only.empty()) lines.add(stock_only);
    lines.add("Group By LINE.ITEM_ID");
    // With `net`, a half whose quantity cancels out is dropped before the halves are joined, and
    // the outer test then keeps totals above 0. Invoices at -3 and vouchers at 5 leave 2 and the
    // item stays; -5 and 3 give -2 and it goes.
    if (net) lines.add("Having SUM(LINE.ST_QTY * SA_HEAD.VOU_SIGN) <> 0");
    lines.add("union all");
    lines.add("Select LINE.ITEM_ID, SUM(LINE.QTY) AS QTY, 0 AS INV_QTY,");
    lines.add(Item_Describing_Columns);
    lines.add("From &ST_TRANS_HEADERS_TBL ST_HEAD");
    lines.add(
        "Inner Join &ST_TRANS_DETAILS_TBL LINE On LINE.TRANS_TYPE = ST_HEAD.TRANS_TYPE And "
        "LINE.VOU_ID = ST_HEAD.VOU_ID");
    lines.add("Inner Join &ST_ITEM_TBL ITEM On ITEM.ITEM_ID = LINE.ITEM_ID");
    lines.add("Where ST_HEAD.DS_SHIPMENT = " + Shipment_Literal(shipment_id) +
              " And ST_HEAD.TRANS_TYPE = " + Sql_Text_Literal("SL_IS_SLO_O"));
    // NO_MODIFY may be null on a voucher, and a null fails the comparison, so it is accepted
    // separately.
    lines.add("  And (ST_HEAD.NO_MODIFY < " + Sql_Text_Literal("1") +
              " Or ST_HEAD.NO_MODIFY Is Null)");
    if (!stock_only.empty()) lines.add(stock_only);
    lines.add("Group By LINE.ITEM_ID");
    if (net) lines.add("Having SUM(LINE.QTY) <> 0");
    lines.add(") U");
    lines.add("Group By U.ITEM_ID");
    if (net) lines.add("Having SUM(U.QTY) > 0");
    lines.add("Order By U.ITEM_ID");
    return Sql_Lines_To_Data_Table(session_id, lines, table);
}

// Opens the lines with their bound values into the table; no row is an empty table and 0.
int Bound_Lines_To_Table(std::string_view session_id, const Text_Lines& lines,
                         const T_Sql_Params& params, O_Data_Table& table) {
    // Clearing comes before the open, so a failed read also leaves no rows from an earlier call
    // behind.
    table.Clear();
    O_Query query;
    const int result = Open_Sql_Lines(session_id, lines, nullptr, query, &params);
    if (result == -1225) return 0;
    if (result != 0) return result;
    Query_To_Data_Table(query, table);
    return 0;
}

// The programme item parameters in column order (ITEM_ID1 .. ITEM_ID4).
constexpr const char* Program_Item_Params[] = {"DS_PROGRAM_ITEM", "DS_PROGRAM_ITEM2",
                                               "DS_PROGRAM_ITEM3", "DS_PROGRAM_ITEM4"};

}  // namespace

// Lists the stock items on the shipments of one delivery document, per shipment, distributor and
// item. Both halves reach the shipments through the same two joins on the document. Unlike
// Get_Shipment_Items there is no outer sum: an item found on both an invoice and a voucher of one
// shipment and distributor gives two rows, which a caller wanting one figure has to add.
int Get_Delivery_Items(std::string_view session_id, std::string_view dlv_id,
                       std::string_view extra_condition, O_Data_Table& table) {
    T_Sql_Params params;
    // These three values are added once and their placeholders are reused in both halves of the
    // union.
    const std::string dlv = params.Add(IS_TEXT, Trim_Text(dlv_id));
    const std::string dlv_type = params.Add(IS_TEXT, "DLV");
    const std::string stock_item = params.Add(IS_TEXT, "0");
    // The condition enters the statement as plain SQL, not as a bound value, and is given without
    // a leading And. It is used in both halves, so it may name SHIP, LINE, ITEM, DLV_HEAD or
    // DLV_LINE, but not SA_HEAD or ST_HEAD, which exist in one half each. A condition with Or
    // needs its own parentheses.
    const std::string extra =
        Is_Empty_Text(extra_condition) ? std::string() : "  And " + std::string(extra_condition);
    // The shipments of the document: its header and its detail rows.
    const std::string shipments_of_document[] = {
        "Inner Join &DS_SHIPMENT_TRANS_TBL DLV_HEAD On DLV_HEAD.TRANS_TYPE = " + dlv_type +
            " And DLV_HEAD.DS_SHIPMENT_TRANS = " + dlv,
        "Inner Join &DS_SHIPMENT_TRANS_DETAIL_TBL DLV_LINE On DLV_LINE.TRANS_TYPE = " + dlv_type +
            " And DLV_LINE.DS_SHIPMENT_TRANS = " + dlv +
            " And DLV_LINE.DS_SHIPMENT = SHIP.DS_SHIPMENT"};
    auto add_shipments_of_document = [&shipments_of_document](Text_Lines& lines) {
        for (const std::string& line : shipments_of_document) lines.add(line);
    };
    constexpr const char* item_columns =
        "       MAX(ITEM.ASHORT) AS ITEM_ANAME, MAX(ITEM.LSHORT) AS ITEM_LNAME,"
        " MAX(LINE.S_SERIAL) AS S_SERIAL, MAX(ITEM.ITEM_TYPE) AS ITEM_TYPE,"
        " MAX(ITEM.PR_PART_NO) AS PR_PART_NO";
    Text_Lines lines{"Select SHIP.DS_SHIPMENT, SA_HEAD.DISTR_ID, LINE.ITEM_ID,",
                     "       SUM(LINE.ST_QTY * SA_HEAD.VOU_SIGN) AS QTY,", item_columns,
                     "From &DS_SHIPMENT_TBL SHIP"};
    add_shipments_of_document(lines);
    lines.add("Inner Join &AR_INV_TBL SA_HEAD On SA_HEAD.DS_SHIPMENT = SHIP.DS_SHIPMENT");
    lines.add(
        "Inner Join &SA_INVOICES_ITEMS_TBL LINE On LINE.DOC_TYPE = SA_HEAD.FLAG_TYPE And "
        "LINE.DOC_ID = SA_HEAD.DOC_ID");
    lines.add("Inner Join &ST_ITEM_TBL ITEM On ITEM.ITEM_ID = LINE.ITEM_ID");
    lines.add("Where " + Inv_Not_Void_Condition("SA_HEAD") + " And ITEM.ITEM_TYPE = " + stock_item);
    lines.add("  And (SA_HEAD.FLAG_TYPE = " + params.Add(IS_TEXT, "CR") +
              " Or (SA_HEAD.FLAG_TYPE = " + params.Add(IS_TEXT, "RD") +
              " And SA_HEAD.DOC_DATE = SHIP.DOC_DATE");
    lines.add("       And (SA_HEAD.VOID_PAY Is Null Or SA_HEAD.VOID_PAY < " +
              params.Add(IS_TEXT, "1") + ")))");
    if (!extra.empty()) lines.add(extra);
    lines.add("Group By SHIP.DS_SHIPMENT, SA_HEAD.DISTR_ID, LINE.ITEM_ID");
    // Items whose invoices and returns cancel out are left out; a negative balance stays in the
    // list.
    lines.add("Having SUM(LINE.ST_QTY * SA_HEAD.VOU_SIGN) <> 0");
    lines.add("union all");
    lines.add("Select SHIP.DS_SHIPMENT, ST_HEAD.CUS_VEN_ID AS DISTR_ID, LINE.ITEM_ID,");
    lines.add("       SUM(LINE.QTY) AS QTY,");
    lines.add(item_columns);
    lines.add("From &DS_SHIPMENT_TBL SHIP");
    add_shipments_of_document(lines);
    lines.add("Inner Join &ST_TRANS_HEADERS_TBL ST_HEAD On ST_HEAD.DS_SHIPMENT = SHIP.DS_SHIPMENT");
    lines.add(
        "Inner Join &ST_TRANS_DETAILS_TBL LINE On LINE.TRANS_TYPE = ST_HEAD.TRANS_TYPE And "
        "LINE.VOU_ID = ST_HEAD.VOU_ID");
    lines.add("Inner Join &ST_ITEM_TBL ITEM On ITEM.ITEM_ID = LINE.ITEM_ID");
    lines.add("Where ST_HEAD.TRANS_TYPE = " + params.Add(IS_TEXT, "SL_IS_SLO_O") +
              " And ITEM.ITEM_TYPE = " + stock_item);
    lines.add("  And (ST_HEAD.NO_MODIFY < " + params.Add(IS_TEXT, "1") +
              " Or ST_HEAD.NO_MODIFY Is Null)");
    if (!extra.empty()) lines.add(extra);
    lines.add("Group By SHIP.DS_SHIPMENT, ST_HEAD.CUS_VEN_ID, LINE.ITEM_ID");
    lines.add("Having SUM(LINE.QTY) <> 0");
    // The positions refer to the select list: item first, then shipment, then distributor. It
    // applies to the whole union, so the two rows of an item that is in both halves can stand
    // together.
    lines.add("Order By 3, 1, 2");
    return Bound_Lines_To_Table(session_id, lines, params, table);
}

// Adds up, over all the shipments given, the items whose PR_PART_NO contains an R. Invoice
// quantities follow VOU_SIGN with no test of document type, and voucher quantities follow the sign
// set in the loop. Invoice lines of 10, 4 issued and 3 returned on vouchers give 11.
int Get_Bakery_Item_Totals(std::string_view session_id,
                           const std::vector<std::string>& shipment_ids, O_Data_Table& table) {
    table.Clear();
    std::vector<std::string> shipments;
    for (const std::string& id : shipment_ids)
        if (!Is_Empty_Text(id)) shipments.push_back(Trim_Text(id));
    // With no usable id there is nothing to list, so the read is skipped and the answer is an
    // empty table with 0.
    if (shipments.empty()) return 0;
    T_Sql_Params params;
    // The value is bound first although the condition is placed last, on the outer select, where
    // one test covers all three parts.
    const std::string bakery = "ITEM.PR_PART_NO Like " + params.Add(IS_TEXT, "%R%");
    Text_Lines lines{"Select U.ITEM_ID, MAX(ITEM.ANAME) AS ANAME, MAX(ITEM.LNAME) AS LNAME,",
                     "       SUM(U.QTY) AS QTY, SUM(U.ST_QTY) AS ST_QTY",
                     "From (",
                     "Select LINE.ITEM_ID, LINE.QTY * SA_HEAD.VOU_SIGN AS QTY,",
                     "       LINE.ST_QTY * SA_HEAD.VOU_SIGN AS ST_QTY",
                     "From &AR_INV_TBL SA_HEAD",
                     "Inner Join &SA_INVOICES_ITEMS_TBL LINE On LINE.DOC_TYPE = "
                     "SA_HEAD.FLAG_TYPE And LINE.DOC_ID = SA_HEAD.DOC_ID"};
    lines.add("Where " + Inv_Not_Void_Condition("SA_HEAD") + " And " +
              Sql_Key_In_List("SA_HEAD.DS_SHIPMENT", shipments, params));
    // Returned goods count against the shipment, issued goods for it.
    for (const auto& [type, sign] : {std::pair{"SL_RC_SLI_I", "-"}, std::pair{"SL_IS_SLO_O", ""}}) {
        // The inner rows are not grouped, so two lines with the same item and quantity are
        // identical rows. A plain union would merge them into one and lose a quantity.
        lines.add("union all");
        // A voucher line has one quantity here, which therefore feeds both QTY and ST_QTY.
        lines.add(std::string("Select LINE.ITEM_ID, ") + sign + "LINE.QTY AS QTY, " + sign +
                  "LINE.QTY AS ST_QTY");
        lines.add("From &ST_TRANS_HEADERS_TBL ST_HEAD");
        lines.add(
            "Inner Join &ST_TRANS_DETAILS_TBL LINE On LINE.TRANS_TYPE = ST_HEAD.TRANS_TYPE And "
            "LINE.VOU_ID = ST_HEAD.VOU_ID");
        lines.add("Where ST_HEAD.TRANS_TYPE = " + params.Add(IS_TEXT, type) + " And " +
                  Sql_Key_In_List("ST_HEAD.DS_SHIPMENT", shipments, params));
    }
    lines.add(") U");
    lines.add("Inner Join &ST_ITEM_TBL ITEM On ITEM.ITEM_ID = U.ITEM_ID");
    lines.add("Where " + bakery);
    lines.add("Group By U.ITEM_ID");
    lines.add("Order By U.ITEM_ID");
    return Bound_Lines_To_Table(session_id, lines, params, table);
}

// Turns rows of shipment and item into one row per shipment with four pairs of ITEM_ID and QTY
// columns. The place of an item is that of its parameter in Program_Item_Params: the item named by
// DS_PROGRAM_ITEM3 lands in ITEM_ID3 and QTY3. Shipments holding none of these items get no row.
int Get_Shipments_Program_Items(std::string_view session_id,
                                const std::vector<std::string>& shipment_ids, O_Data_Table& table) {
    table.Clear();
    // The columns are made before any return, so the caller finds the same nine columns even when
    // no shipment is given or the read fails.
    table.Add_text_Column("DS_SHIPMENT");
    for (int n = 1; n <= 4; ++n) {
        table.Add_text_Column("ITEM_ID" + std::to_string(n));
        table.Add_num_Column("QTY" + std::to_string(n));
    }
    if (shipment_ids.empty()) return 0;
    std::vector<std::string> program_items;
    const TC_SA_Params& sa_params = Get_SA_Params();
    // Blank parameters are kept in this list so that index n - 1 still matches column n; `wanted`
    // leaves them out.
    for (const char* param : Program_Item_Params)
        program_items.push_back(Trim_Text(sa_params.Text(param)));
    // "XXXX" names no item, so the condition stands without any parameter set.
    std::vector<std::string> wanted{"XXXX"};
    for (const std::string& item : program_items)
        if (!item.empty()) wanted.push_back(item);
    std::vector<std::string> shipments;
    for (const std::string& id : shipment_ids) shipments.push_back(Trim_Text(id));

    T_Sql_Params params;
    Text_Lines lines{"Select SA_HEAD.DS_SHIPMENT, LINE.ITEM_ID, SUM(LINE.ST_QTY) AS QTY",
                     "From &AR_INV_TBL SA_HEAD",
                     "Inner Join &SA_INVOICES_ITEMS_TBL LINE On LINE.DOC_TYPE = "
                     "SA_HEAD.FLAG_TYPE And LINE.DOC_ID = SA_HEAD.DOC_ID"};
    // The invoice half picks lines by GIFT_TYPE "8" and the voucher half by RATIO "8"; the two
    // tables hold the mark in different columns.
    lines.add("Where " + Inv_Not_Void_Condition("SA_HEAD") +
              " And LINE.GIFT_TYPE = " + params.Add(IS_TEXT, "8"));
    lines.add("  And " + Sql_Key_In_List("LINE.ITEM_ID", wanted, params));
    lines.add("  And " + Sql_Key_In_List("SA_HEAD.DS_SHIPMENT", shipments, params));
    lines.add("Group By SA_HEAD.DS_SHIPMENT, LINE.ITEM_ID");
    lines.add("union all");
    lines.add("Select ST_HEAD.DS_SHIPMENT, LINE.ITEM_ID, SUM(LINE.QTY) AS QTY");
    lines.add("From &ST_TRANS_HEADERS_TBL ST_HEAD");
    lines.add(
        "Inner Join &ST_TRANS_DETAILS_TBL LINE On LINE.TRANS_TYPE = ST_HEAD.TRANS_TYPE And "
        "LINE.VOU_ID = ST_HEAD.VOU_ID");
    lines.add("Where LINE.RATIO = " + params.Add(IS_TEXT, "8"));
    lines.add("  And " + Sql_Key_In_List("LINE.ITEM_ID", wanted, params));
    lines.add("  And " + Sql_Key_In_List("ST_HEAD.DS_SHIPMENT", shipments, params));
    lines.add("Group By ST_HEAD.DS_SHIPMENT, LINE.ITEM_ID");
    lines.add("Order By 1, 2");
    O_Data_Table rows;
    if (const int result = Bound_Lines_To_Table(session_id, lines, params, rows); result != 0)
        return result;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const std::string shipment = Trim_Text(rows.Get_Cell_AsText("DS_SHIPMENT", row));
        const std::string item = Trim_Text(rows.Get_Cell_AsText("ITEM_ID", row));
        int target = 0;
        // Looks for the shipment's row already made. If none is found, `target` equals the row
        // count, which is the index of the row added next.
        while (target < table.Rows_Count() &&
               Trim_Text(table.Get_Cell_AsText("DS_SHIPMENT", target)) != shipment)
            ++target;
        if (target == table.Rows_Count()) {
            table.Add_Empty_Row();
            table.Set_Cell_AsText("DS_SHIPMENT", target, shipment);
        }
        // The loop does not stop at the first match, so an item named by two parameters fills both
        // pairs. A parameter left blank matches nothing, since the rows read hold wanted items.
        for (int n = 1; n <= 4; ++n) {
            if (program_items[static_cast<std::size_t>(n - 1)] != item) continue;
            table.Set_Cell_AsText("ITEM_ID" + std::to_string(n), target, item);
            // One shipment and item can come once from each half of the union, so the quantity is
            // added instead of set: 5 from invoices and 3 from vouchers make 8.
            table.add_Num("QTY" + std::to_string(n), target, rows.Get_Cell_AsNum("QTY", row));
        }
    }
    return 0;
}

// Finds the shipment of a credit invoice. `shipment` may be null when the caller needs just the
// code; the record then goes to a local one. The inner join gives no row both for an unknown
// invoice and for one without an existing shipment, and both come back as -1106.
int Get_Invoice_Shipment(std::string_view session_id, std::string_view inv_id, O_Flds* shipment) {
    // Emptied first, so that no field of an earlier shipment remains when the read finds nothing.
    if (shipment != nullptr) shipment->clear_data();
    O_Flds row;
    const Text_Lines lines{
        "Select SHIP.* From &DS_SHIPMENT_TBL SHIP",
        "Inner Join &AR_INV_TBL SA_HEAD On SA_HEAD.DS_SHIPMENT = SHIP.DS_SHIPMENT",
        "Where SA_HEAD.FLAG_TYPE = " + Sql_Text_Literal("CR") +
            " And SA_HEAD.DOC_ID = " + Sql_Text_Literal(Trim_Text(inv_id))};
    const int result = Get_Sql_Rec(session_id, lines, nullptr, shipment ? *shipment : row);
    if (result == -1225) return -1106;
    return result;
}

// Answers false for a blank number, a missing shipment and a failed read alike, so false does not
// prove that the shipment is closed.
bool Is_Shipment_Open_By_Id(std::string_view session_id, std::string_view shipment_id) {
    if (Is_Empty_Text(shipment_id)) return false;
    O_Flds row;
    const Text_Lines lines{"select SHIPMENT_STATUS from &DS_SHIPMENT_TBL",
                           "where DS_SHIPMENT = " + Shipment_Literal(shipment_id)};
    if (Get_Sql_Rec(session_id, lines, nullptr, row) != 0) return false;
    return Is_Shipment_Status_Open(Trim_Text(row.AsText("SHIPMENT_STATUS")));
}

// Gives the latest document date among the shipment's payment rows. `date` holds "0000-00-00" from
// the start and keeps it when there is no payment or the read fails; the code tells the two apart.
int Get_Shipment_Last_Pay_Date(std::string_view session_id, std::string_view shipment_id,
                               std::string& date) {
    date = "0000-00-00";
    O_Flds row;
    const Text_Lines lines{
        "Select MAX(SA_HEAD.DOC_DATE) AS LAST_PAY_DATE",
        "From &AR_INV_TBL SA_HEAD, &DS_SHIPMENT_PAYMENT_TBL PAY",
        "Where PAY.DS_SHIPMENT = " + Shipment_Literal(shipment_id),
        "  And SA_HEAD.FLAG_TYPE = PAY.FLAG_TYPE And SA_HEAD.DOC_ID = PAY.DOC_ID"};
    const int result = Get_Sql_Rec(session_id, lines, nullptr, row);
    if (result != 0) return result == -1225 ? 0 : result;
    // MAX without Group By returns a row even when nothing matches, with a null in it, so the
    // missing payment shows up here as empty text and not as -1225. The cut to 10 characters drops
    // a time part: "2024-05-17 00:00:00" becomes "2024-05-17".
    if (const std::string last = Trim_Text(row.AsText("LAST_PAY_DATE")); !last.empty())
        date = last.substr(0, 10);
    return 0;
}

// No question is put to the user: when Shipment_Too_Late refuses the pair of dates, a message is
// shown and Logic_False returned, and the caller has to stop by itself.
T_Logic Confirm_Inv_Date_Near_Shipment(T_Language language, std::string_view inv_date,
                                       std::string_view shipment_date) {
    if (!Shipment_Too_Late(inv_date, shipment_date)) return Logic_True;
    Show_Info_Msg(language, "تاريخ الفاتورة أقدم من البوليصة بأكثر من أسبوع",
                  "The invoice is older than its shipment by more than a week");
    return Logic_False;
}

// Keeps items whose total is zero or negative, so goods fully returned are still listed.
int Get_Shipment_All_Items(std::string_view session_id, std::string_view shipment_id, T_Logic cash,
                           O_Data_Table& table, T_Logic all_kinds) {
    return Get_Shipment_Items(session_id, shipment_id, cash, table, all_kinds, false);
}

// Leaves the items with a total quantity above 0, by the Having lines that `true` switches on.
int Get_Shipment_Net_Items(std::string_view session_id, std::string_view shipment_id, T_Logic cash,
                           O_Data_Table& table, T_Logic all_kinds) {
    return Get_Shipment_Items(session_id, shipment_id, cash, table, all_kinds, true);
}

// Writes the shipment number on credit invoices, all in one transaction. The first update that
// fails ends the loop, and its code becomes the result of the transaction. An empty list returns 0
// without opening one.
int Set_Invoices_Shipment(std::string_view session_id, const std::vector<std::string>& inv_ids,
                          std::string_view shipment_id) {
    if (inv_ids.empty()) return 0;
    return Write_In_Session_Transaction(session_id, [&] {
        for (const std::string& id : inv_ids) {
            O_Flds keys, set;
            // The type is part of the key because the joins in these reads identify a document by
            // type and number together.
            keys.Add_Text_Fld("FLAG_TYPE", "CR");
            keys.Add_Text_Fld("DOC_ID", Trim_Text(id));
            set.Add_Text_Fld("DS_SHIPMENT", Trim_Text(shipment_id));
            const int result =
                Update_Recs_Audit(session_id, "AR_INV_TBL", &keys, 0, nullptr, set, "");
            if (result != 0) return result;
        }
        return 0;
    });
}

// Leaves two marks: "P" in DETAILED, which takes the shipment off the batch list, and the
// DS_SHIPMENT_PRINT row that Shipment_Has_Print_Mark looks up. They share a transaction so that
// one is not kept without the other.
int Mark_Shipment_Printed(std::string_view session_id, std::string_view shipment_id) {
    const std::string shipment = Trim_Text(shipment_id);
    return Write_In_Session_Transaction(session_id, [&] {
        O_Flds set;
        set.Add_Text_Fld("DETAILED", "P");
        if (const int result = Update_Shipment_Fields(session_id, shipment, set); result != 0)
            return result;
        return Save_Values_Tbl_Row(session_id, "DS_SHIPMENT_PRINT", shipment, shipment,
                                   New_Unique_Id());
    });
}

// Draws the next number from the dictionary entry `dict_id`. An unknown entry returns 0 with
// `number` empty, so a caller must check the number as well as the code.
int New_Shipment_Number(std::string_view session_id, std::string_view dict_id,
                        std::string& number) {
    number.clear();
    O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    if (dict == nullptr) return 0;
    // The prefix and length settings are put on the entry before the call, because
    // Create_Auto_Number receives them through `dict`.
    dict->F_Use_System_Prefix = Logic_True;
    dict->F_System_Prefix = DS_Branch_Prefix();
    dict->F_Check_Length = Logic_True;
    dict->f_user_prefix = dupUser;
    dict->f_user_prefix_width = 4;
    const int result = Create_Auto_Number(session_id, "SA", dict, number, Today_Date_Text());
    // Whatever a failed call may have left in `number` is removed, so an error comes with an empty
    // number.
    if (result != 0) number.clear();
    return result;
}

}  // namespace qzv
