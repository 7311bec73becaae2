// The open invoice lines, the reserved-items rule and the reserve issue vouchers.
#include "invoices/inv_open_lines.h"

#include <set>
#include <string>

#include "core/dates.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/record_locks.h"
#include "data/record_reads.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/stock_queries.h"
#include "invoices/ar_doc_types.h"
#include "platform/component/component.h"
#include "stock/inv_item_quantities.h"
#include "stock/stock_sales_voucher.h"

namespace qzv {

namespace {

// "In use": another program holds the invoice.
constexpr int Inv_Lock_In_Use = -1160;

// Used in the conditions because a comparison with NULL is never true in SQL and would silently
// drop the line. The column goes into the statement unquoted, so pass only fixed column names.
std::string Zero_If_Null(std::string_view column) {
    return "COALESCE(" + std::string(column) + ",0)";
}

// Locks each invoice of the rows for the form, dropping the rows of an invoice another program
// holds; the rows are walked from the last one. 0, or the lock's database error (the rows of the
// invoices not yet locked then stay).
int Lock_Open_Invoices(std::string_view session_id, std::string_view form_id, O_Data_Table& table) {
    // These sets remember the outcome per invoice, so an invoice with several lines is locked once
    // and its later rows follow the first answer.
    std::set<std::string> locked, refused;
    // Walking backwards keeps the indexes of the rows still to visit valid when a row is deleted.
    for (int row = table.Rows_Count() - 1; row >= 0; --row) {
        const std::string type = table.Get_Cell_AsText("FLAG_TYPE", row);
        const std::string doc_id = table.Get_Cell_AsText("DOC_ID", row);
        const std::string key = type + doc_id;
        if (!locked.contains(key) && !refused.contains(key)) {
            // An invoice in use is no error, only a reason to leave its rows out. Any other
            // nonzero result ends the walk, and the locks taken up to then are not released here.
            const int lock =
                Lock_Dict_Val(session_id, "SA", AR_Doc_Type_Dict_Id(type), doc_id, form_id);
            if (lock == Inv_Lock_In_Use)
                refused.insert(key);
            else if (lock != 0)
                return lock;
            else
                locked.insert(key);
        }
        // Stands outside the lock attempt so that it also catches the further rows of an invoice
        // refused earlier in the walk.
        if (refused.contains(key)) table.Delete_Record(row);
    }
    return 0;
}

// Adds one voucher line of the reserved line `row` and its weight.
void Add_Reserved_Line(TC_ST_ABS_Stock_Sales_Vou& voucher, const O_Data_Table& lines, int row,
                       long double& weight) {
    const long double qty = lines.Get_Cell_AsNum("QTY", row);
    const long double cost = lines.Get_Cell_AsNum("ITEM_COST", row);
    // Distributor and store belong to the voucher as a whole and are written again with each line,
    // so the last line added decides them.
    voucher.set_prop_astext("DISTR_ID", lines.Get_Cell_AsText("DISTR_ID", row));
    voucher.Store_Id->set_AsText(lines.Get_Cell_AsText("STORE_ID", row));
    const int line = voucher.Add_Line(lines.Get_Cell_AsText("ITEM_ID", row), qty, cost);
    O_Abs_Detail_Class& details = voucher.Lines();
    details.Get_Col("GIFT_TYPE")->Set_AsText(line, lines.Get_Cell_AsText("GIFT_TYPE", row));
    details.Get_Col("New_Cost")->Set_AsNum(line, cost);
    details.Get_Col("Total_Cost")->Set_AsNum(line, qty * cost);
    // Adds to the caller's running total, which must start at 0 for each voucher: 4 units of
    // weight 0.5 add 2.
    weight += lines.Get_Cell_AsNum("ITEM_WEIGHT", row) * qty;
}

}  // namespace

// Builds one statement from the fixed joins plus a condition for each filter that is not empty;
// the distributor is always compared, even when empty. The quantity conditions work on the figures
// stored in the invoice line, while STOCK_QTY is summed from the stock vouchers for
// Get_Open_Inv_Rest to use. The inner join on the item also removes invoices without lines, which
// the left join before it would keep.
int Get_Open_Inv_Lines(std::string_view session_id, std::string_view distr_id,
                       std::string_view sl_loc_id, O_Data_Table& table, std::string_view to_date,
                       std::string_view from_date, std::string_view excluded_item,
                       std::string_view inv_type) {
    const std::string ret_qty = Zero_If_Null("B.RET_QTY");
    // The STOCK_QTY subquery matches the voucher line's RATIO with the invoice line's GIFT_TYPE,
    // so a sold line and a gift line of the same item each get their own sum.
    Text_Lines lines{
        "select A.FLAG_TYPE,A.DOC_DATE,A.DOC_ID,A.ORG_INV_ID,A.DS_SHIPMENT",
        ",B.ITEM_ID,B.GIFT_TYPE,B.QTY,B.RET_QTY,B.ST_QTY,B.RET_ST_QTY,B.DLV_QTY",
        ",C.ANAME,C.LNAME,C.ITEM_WEIGHT,C.VOLUM as ITEM_BP,SH.SHIPMENT_STATUS",
        ",(select sum(ST_IT.QTY*ST_IT.VOU_SIGN)",
        "  from &ST_Trans_Headers_Tbl ST_H,&ST_Trans_Details_Tbl ST_IT",
        "  where ST_H.TRANS_TYPE = ST_IT.TRANS_TYPE and ST_H.VOU_ID = ST_IT.VOU_ID",
        "  and ST_H.ORG_VOU = A.DOC_ID and ST_H.TRNSF_TYPE = A.FLAG_TYPE",
        "  and ST_IT.ITEM_ID = B.ITEM_ID and (ST_IT.RATIO = B.GIFT_TYPE)) as STOCK_QTY",
        "from &AR_INV_TBL A",
        "left join &SA_Invoices_Items_Tbl B on (B.DOC_ID = A.DOC_ID and B.DOC_TYPE = A.FLAG_TYPE)",
        "left join &DS_SHIPMENT_Tbl SH on (SH.DS_SHIPMENT = A.DS_SHIPMENT)",
        "inner join &ST_Item_Tbl C on (C.ITEM_ID = B.ITEM_ID)",
        "where " + Inv_Not_Void_Condition("A")};
    // The parentheses around the two default types matter: without them the "or" would split the
    // whole condition, and CR invoices would escape the void test placed before it.
    if (!inv_type.empty())
        lines.add("and A.FLAG_TYPE =" + Sql_Text_Literal(inv_type));
    else
        lines.add("and (A.FLAG_TYPE =" + Sql_Text_Literal("CA") +
                  " or A.FLAG_TYPE =" + Sql_Text_Literal("CR") + ")");
    if (!from_date.empty()) lines.add("and A.DOC_DATE >=" + Sql_Text_Literal(from_date));
    if (!to_date.empty()) lines.add("and A.DOC_DATE <=" + Sql_Text_Literal(to_date));
    lines.add("and C.ITEM_TYPE =" + Sql_Text_Literal("0"));
    if (!sl_loc_id.empty()) lines.add("and A.SL_LOC_ID =" + Sql_Text_Literal(sl_loc_id));
    lines.add("and A.DISTR_ID =" + Sql_Text_Literal(distr_id));
    // A line must pass all three quantity tests. With QTY 10, RET_QTY 2, ST_QTY 6, RET_ST_QTY 0
    // and DLV_QTY 5 it is open, since 6 is below 10, 6 is below 10 - 2, and 5 is below 8. Once
    // DLV_QTY reaches 8 the last test closes it.
    lines.add("and " + Zero_If_Null("B.ST_QTY") + " < " + Zero_If_Null("B.QTY"));
    lines.add("and (" + Zero_If_Null("B.ST_QTY") + " - " + Zero_If_Null("B.RET_ST_QTY") + ") < (" +
              Zero_If_Null("B.QTY") + " - " + ret_qty + ")");
    lines.add("and " + Zero_If_Null("B.DLV_QTY") + " < (" + Zero_If_Null("B.QTY") + " - " +
              ret_qty + ")");
    if (!excluded_item.empty()) lines.add("and B.ITEM_ID <> " + Sql_Text_Literal(excluded_item));
    // Newest invoices come first, and sorting on number and type keeps the lines of one invoice
    // together within a date.
    lines.add("order BY A.DOC_DATE desc,A.DOC_ID,A.FLAG_TYPE,B.ITEM_ID");
    table.Clear();
    return Sql_Lines_To_Data_Table(session_id, lines, table);
}

// Works in three steps on the same table: read the open lines, optionally lock their invoices,
// then compute REST_QTY and drop the lines with nothing left. On a lock error the table goes back
// before the last step, so its REST_QTY is not filled and must not be used.
int Get_Open_Inv_Rest(std::string_view session_id, std::string_view lock_form_id,
                      std::string_view distr_id, O_Data_Table& table, std::string_view to_date,
                      std::string_view from_date, std::string_view excluded_item,
                      std::string_view inv_type, std::string_view sl_loc_id) {
    if (const int result = Get_Open_Inv_Lines(session_id, distr_id, sl_loc_id, table, to_date,
                                              from_date, excluded_item, inv_type);
        result != 0)
        return result;
    table.Add_num_Column("REST_QTY");
    // An empty form id means a plain look-up: nothing is locked, and invoices held by others stay
    // in the result, as Get_Open_Items_Qty needs.
    if (!lock_form_id.empty())
        if (const int locked = Lock_Open_Invoices(session_id, lock_form_id, table); locked != 0)
            return locked;
    // Goes backwards for the same reason as the lock walk, since rows are deleted on the way.
    for (int row = table.Rows_Count() - 1; row >= 0; --row) {
        const long double qty = table.Get_Cell_AsNum("QTY", row);
        const long double returned = table.Get_Cell_AsNum("RET_QTY", row);
        // A positive delivered quantity takes precedence over the vouchers. With QTY 10 and 2
        // returned, 5 delivered leave 3, whatever STOCK_QTY says; with none delivered and a
        // STOCK_QTY of -6 the rest is 10 - 6 - 2 = 2.
        const long double delivered = table.Get_Cell_AsNum("DLV_QTY", row);
        // Issue vouchers carry a negative sign: STOCK_QTY is minus what was issued.
        const long double rest = delivered > 0
                                     ? qty - returned - delivered
                                     : qty + table.Get_Cell_AsNum("STOCK_QTY", row) - returned;
        table.Set_Cell_AsNum("REST_QTY", row, rest);
        // The statement judged the line by its stored quantities, while the rest may come from the
        // vouchers, so a line that passed there can still turn out fully issued here.
        if (rest <= 0) table.Delete_Record(row);
    }
    return 0;
}

// Folds the open lines of all the distributor's invoices into one row per item: rests of 3 and 2
// on two invoices become 5.
int Get_Open_Items_Qty(std::string_view session_id, std::string_view distr_id,
                       std::string_view sl_loc_id, O_Data_Table& table, std::string_view to_date,
                       std::string_view from_date) {
    O_Data_Table rest;
    // The columns are set up before the read, so even after an error the caller holds an empty
    // table with ITEM_ID and QTY that can be searched.
    table.Clear();
    table.Add_text_Column("ITEM_ID");
    table.Add_num_Column("QTY");
    if (const int result = Get_Open_Inv_Rest(session_id, "", distr_id, rest, to_date, from_date, "",
                                             "", sl_loc_id);
        result != 0)
        return result;
    for (int from = 0; from < rest.Rows_Count(); ++from) {
        const std::string item_id = rest.Get_Cell_AsText("ITEM_ID", from);
        int row = table.Search_Single("ITEM_ID", item_id);
        if (row < 0) {
            // The call's result is taken as the new row count, so the added row sits one below it.
            row = table.Add_Empty_Row() - 1;
            table.Set_Cell_AsText("ITEM_ID", row, item_id);
        }
        table.Set_Cell_AsNum(
            "QTY", row, table.Get_Cell_AsNum("QTY", row) + rest.Get_Cell_AsNum("REST_QTY", from));
    }
    return 0;
}

// Compares the distributor's open quantity per item with the store's balance. One item covered in
// full is enough: with 4 of one item open against a balance of 3, and 5 of another against 5, the
// answer is true because of the second.
bool Has_Reserved_Items_In_Stock(std::string_view session_id, std::string_view distr_id,
                                 std::string_view sl_loc_id, std::string_view store_id) {
    const TC_SA_Params& params = Get_SA_Params();
    // Tested first, so neither the open lines nor the balances are read when the rule is off or
    // does not apply to this distributor.
    if (params.is_porla_distr(distr_id) || params.Logic("DS_NO_INV_IF_RSRV") != Logic_True)
        return false;
    O_Data_Table open;
    Get_Open_Items_Qty(session_id, distr_id, sl_loc_id, open, params.Text("DS_NO_INV_RSRV_TO_DATE"),
                       params.Text("DS_NO_INV_RSRV_FROM_DATE"));
    Text_Lines items;
    for (int row = 0; row < open.Rows_Count(); ++row)
        items.add(open.Get_Cell_AsText("ITEM_ID", row));
    O_Data_Table balances;
    Get_Items_Balance_Table(session_id, store_id, items, balances);
    for (int row = 0; row < balances.Rows_Count(); ++row) {
        // The balances need not come in the order of the open items, so each is matched back by
        // its id; a row whose id is not found is passed over.
        const int item = open.Search_Single("ITEM_ID", balances.Get_Cell_AsText("ITEM_ID", row));
        if (item >= 0 &&
            balances.Get_Cell_AsNum("BALANCE_QTY", row) >= open.Get_Cell_AsNum("QTY", item))
            return true;
    }
    return false;
}

// A part issue counts as issued: a quantity of 1 out of 5 is enough for Issue_Reserve_Invoices to
// leave out the item's lines.
bool Is_Item_Issued(std::string_view session_id, std::string_view inv_type, std::string_view inv_id,
                    std::string_view item_id) {
    return Get_Inv_Item_Issued_Qty(session_id, inv_type, inv_id, item_id) > 0;
}

// Turns the reserved lines of one sales order into stock vouchers, one per reserve invoice, whose
// number the order line carries in UNIT. The lines are read once, then each run of rows with the
// same invoice number is filled, saved and reported in `result`. On an error it returns at once;
// vouchers saved before that are not undone here, and their rows stay in `result`.
int Issue_Reserve_Invoices(std::string_view session_id, std::string_view shipment_id,
                           std::string_view order_id, O_Data_Table& result,
                           std::string_view inv_type) {
    // The quantity is summed per invoice, item and gift type. MAX only lets the remaining columns
    // pass the grouping. The order by UNIT is required, because the loop below finds an invoice's
    // lines by their being adjacent.
    const Text_Lines query{
        "select A.UNIT as RESERVE_INV_ID,A.ITEM_ID,A.GIFT_TYPE,SUM(A.QTY_REQ) as QTY",
        ",MAX(B.DISTR_ID) as DISTR_ID,MAX(HEAD.STORE_ID) as STORE_ID",
        ",MAX(ITEM.ITEM_WEIGHT) as ITEM_WEIGHT,MAX(ITEM.COST) as ITEM_COST",
        "from &SA_Sales_Order_Trans_Tbl A",
        ",&SA_Sales_Order_Header_Tbl HEAD",
        ",&AR_INV_Tbl B",
        ",&ST_ITEM_Tbl ITEM",
        "where A.DOC_ID =" + Sql_Text_Literal(order_id),
        "and HEAD.DOC_ID = A.DOC_ID",
        "and B.DOC_ID = A.UNIT",
        "and B.FLAG_TYPE = HEAD.SO_INV_TYPE",
        "and B.FLAG_TYPE =" + Sql_Text_Literal(inv_type),
        "and " + Inv_Not_Void_Condition("B"),
        "and ITEM.ITEM_ID = A.ITEM_ID",
        "group by A.UNIT,A.ITEM_ID,A.GIFT_TYPE",
        "order by A.UNIT,A.ITEM_ID,A.GIFT_TYPE"};
    O_Data_Table lines;
    if (const int read = Sql_Lines_To_Data_Table(session_id, query, lines); read != 0) return read;
    result.Clear();
    result.Add_text_Column("ST_DOC_ID");
    result.Add_text_Column("ORG_VOU");
    result.Add_text_Column("DISTR_ID");
    result.Add_num_Column("STOCK_WEIGHT");
    plat::Owned<TC_ST_ABS_Stock_Sales_Vou> voucher(
        plat::Make<TC_ST_ABS_Stock_Sales_Vou>(nullptr, session_id, "SA"));
    // Has no step of its own: `first` jumps to the start of the next invoice inside the body.
    for (int first = 0; first < lines.Rows_Count();) {
        const std::string reserve_id = lines.Get_Cell_AsText("RESERVE_INV_ID", first);
        int next = first;
        while (next < lines.Rows_Count() &&
               lines.Get_Cell_AsText("RESERVE_INV_ID", next) == reserve_id)
            ++next;
        // One voucher object serves all invoices, so it is initialised for each; lines left from
        // the previous one would be issued again and would defeat the empty test below.
        voucher->Init_Data();
        voucher->Init_Rec_Info();
        voucher->set_prop_astext("Voucher_Date", Today_Date_Text());
        voucher->set_prop_astext("Invoice_Type", inv_type);
        voucher->set_prop_astext("Invoice_Id", reserve_id);
        voucher->set_prop_astext("DS_SHIPMENT", shipment_id);
        voucher->Get_Prop("No_Modify")->set_AsLogic(Logic_False);
        long double weight = 0;
        // Is_Item_Issued goes by item, not by gift type. Since the voucher in progress is not
        // saved yet, two gift types of one item are both added in the same run.
        for (int row = first; row < next; ++row)
            if (!Is_Item_Issued(session_id, inv_type, reserve_id,
                                lines.Get_Cell_AsText("ITEM_ID", row)))
                Add_Reserved_Line(*voucher, lines, row, weight);
        // Must come before the `continue`, or an invoice without lines to issue would be visited
        // forever.
        first = next;
        // Every item of this invoice was issued before, so it gets neither a voucher nor a row in
        // `result`.
        if (voucher->Lines().Rows_Count() == 0) continue;
        voucher->LABOR().set_AsNum(weight);
        if (const int saved = voucher->Save2Disk(); saved != 0) return saved;
        if (const int updated = Update_Inv_Dlv_Qty(session_id, inv_type, reserve_id); updated != 0)
            return updated;
        // Reported only after both the save and the delivered-quantity update succeeded, so each
        // row of `result` stands for a finished voucher.
        const int row = result.Add_Empty_Row() - 1;
        result.Set_Cell_AsText("ST_DOC_ID", row, voucher->Voucher_Id->AsText());
        result.Set_Cell_AsText("ORG_VOU", row, reserve_id);
        result.Set_Cell_AsText("DISTR_ID", row, voucher->get_prop_astext("DISTR_ID"));
        result.Set_Cell_AsNum("STOCK_WEIGHT", row, weight);
    }
    return 0;
}

}  // namespace qzv
