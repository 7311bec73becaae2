// The invoice enquiry.
#include "invoices/inv_info.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/field_sql.h"
#include "core/text_basics.h"
#include "data/key_list_writes.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "invoices/inv_distr_change.h"
#include "invoices/inv_key_rows.h"
#include "stock/inv_item_quantities.h"

namespace qzv {

namespace {

// Opens the lines with their bound values into the table (emptied first): 0 or the failure.
int Inv_Info_Rows(std::string_view session_id, const Text_Lines& lines, const T_Sql_Params& params,
                  O_Data_Table& rows) {
    // Emptied before the open, because the failure and no-row exits below return before anything
    // is copied in; without this the rows of an earlier call would remain.
    rows.Clear();
    O_Query query;
    const int result = Open_Sql_Lines(session_id, lines, nullptr, query, &params);
    // -1225 means that no row was found. Here that is an empty table and a success, so an invoice
    // without returns or vouchers does not stop the enquiry; any other failure goes back to the
    // caller.
    if (result == -1225) return 0;
    if (result != 0) return result;
    Query_To_Data_Table(query, rows);
    return 0;
}

// The stock lines (A) of vouchers (B) of the transaction type with their item names (C); the
// caller adds its voucher conditions after these lines.
Text_Lines Inv_Info_Stock_Select() {
    // The text stops inside its Where clause, so each added condition must begin with And, and the
    // Order By must come last. The joins are inner ones: a stock line whose item has no
    // ST_ITEM_TBL row drops out.
    return Text_Lines{"Select A.*,C.ANAME As ITEM_ANAME,C.LNAME As ITEM_LNAME",
                      "From &ST_TRANS_DETAILS_TBL A",
                      "     ,&ST_TRANS_HEADERS_TBL B",
                      "     ,&ST_ITEM_TBL C",
                      "Where B.TRANS_TYPE = A.TRANS_TYPE And B.VOU_ID = A.VOU_ID",
                      "      And C.ITEM_ID = A.ITEM_ID"};
}

int Load_Inv_Returns(std::string_view session_id, std::string_view inv_id,
                     std::string_view ret_type, O_Data_Table& rows) {
    T_Sql_Params params;
    // Returns are found through their headers: B carries the sold invoice's number in ORG_INV_ID,
    // and A supplies the lines. The braced list is evaluated left to right, so inv_id is added to
    // the parameters before ret_type, in the order in which they stand in the text.
    const Text_Lines lines{"Select A.*,C.ANAME As ITEM_ANAME,C.LNAME As ITEM_LNAME",
                           "From &SA_INVOICES_ITEMS_TBL A",
                           "     ,&AR_INV_TBL B",
                           "     ,&ST_ITEM_TBL C",
                           "Where B.FLAG_TYPE = A.DOC_TYPE And B.DOC_ID = A.DOC_ID",
                           "      And C.ITEM_ID = A.ITEM_ID",
                           "      And B.ORG_INV_ID = " + params.Add(IS_TEXT, inv_id),
                           "      And B.FLAG_TYPE = " + params.Add(IS_TEXT, ret_type),
                           "Order By A.ITEM_ID,A.DOC_ID"};
    return Inv_Info_Rows(session_id, lines, params, rows);
}

// ORG_VOU holds only the invoice number, so TRNSF_TYPE is needed beside it to keep out vouchers of
// an invoice with the same number but another type.
int Load_Inv_St_Issues(std::string_view session_id, std::string_view inv_type,
                       std::string_view inv_id, O_Data_Table& rows) {
    T_Sql_Params params;
    Text_Lines lines = Inv_Info_Stock_Select();
    lines.add("      And B.ORG_VOU = " + params.Add(IS_TEXT, inv_id));
    lines.add("      And B.TRNSF_TYPE = " + params.Add(IS_TEXT, inv_type));
    // Fixed to the sales issue, the value Stock_Trans_Type gives for CA and CR, whatever inv_type
    // is passed.
    lines.add("      And B.TRANS_TYPE = " + params.Add(IS_TEXT, "SL_IS_SLO_O"));
    lines.add("Order By A.ITEM_ID,A.VOU_ID");
    return Inv_Info_Rows(session_id, lines, params, rows);
}

// The stock receipts of the distinct returns of the return lines, in their row order; nothing
// is read without a return.
int Load_Ret_St_Receipts(std::string_view session_id, const O_Data_Table& returns,
                         std::string_view ret_type, O_Data_Table& rows) {
    // Cleared here too, since the exit for an empty id list is taken before Inv_Info_Rows gets to
    // do it.
    rows.Clear();
    std::vector<std::string> ids;
    for (int row = 0; row < returns.Rows_Count(); ++row) {
        std::string id = Trim_Text(returns.Get_Cell_AsText("DOC_ID", row));
        // A return has one row here for each of its lines, so its number repeats: DOC_ID 7, 9, 7
        // gives the list 7, 9. Blank numbers are left out.
        if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(std::move(id));
    }
    if (ids.empty()) return 0;
    T_Sql_Params params;
    Text_Lines lines = Inv_Info_Stock_Select();
    lines.add("      And " + Sql_Key_In_List("B.ORG_VOU", ids, params));
    lines.add("      And B.TRNSF_TYPE = " + params.Add(IS_TEXT, ret_type));
    lines.add("      And B.TRANS_TYPE = " + params.Add(IS_TEXT, "SL_RC_SLI_I"));
    lines.add("Order By A.ITEM_ID,A.VOU_ID");
    return Inv_Info_Rows(session_id, lines, params, rows);
}

}  // namespace

// Adds to what the column already holds, so it must start at 0, and a second call with the same
// rows would count them twice. With two invoice lines of the same item and kind and stock
// quantities 3 and 2, the first line gets 5 and the second stays at 0.
void Sum_Inv_St_Qty(const O_Data_Table& stock_rows, O_Data_Table& items, std::string_view column) {
    for (int row = 0; row < stock_rows.Rows_Count(); ++row) {
        const std::string item = Trim_Text(stock_rows.Get_Cell_AsText("ITEM_ID", row));
        // RATIO of a stock line is matched with GIFT_TYPE of an invoice line, both as trimmed
        // texts and not as numbers.
        const std::string kind = Trim_Text(stock_rows.Get_Cell_AsText("RATIO", row));
        for (int line = 0; line < items.Rows_Count(); ++line) {
            if (Trim_Text(items.Get_Cell_AsText("ITEM_ID", line)) != item ||
                Trim_Text(items.Get_Cell_AsText("GIFT_TYPE", line)) != kind)
                continue;
            items.Set_Cell_AsNum(
                column, line,
                items.Get_Cell_AsNum(column, line) + stock_rows.Get_Cell_AsNum("QTY", row));
            // Stops at the first matching line, so that one stock quantity is not added to several
            // lines.
            break;
        }
    }
}

// The steps depend on each other: the receipts take their return numbers from info.Returns, and
// the sums need both the item lines and the stock rows. After an early failure the tables not yet
// reached keep their former contents, so the result must be checked before info is used.
int Load_Inv_Info(std::string_view session_id, std::string_view inv_type, std::string_view inv_id,
                  T_Inv_Info& info) {
    info.Header.clear_data();
    const T_Inv_Keys keys({{"FLAG_TYPE", inv_type}, {"DOC_ID", inv_id}});
    if (const int result = Get_Rec(session_id, "AR_INV_TBL", &keys.flds,
                                   "DOC_DATE,DISTR_ID,SL_LOC_ID,TOTAL_BP,TOTAL_BV,INV_WEIGHT,"
                                   "INV_NET_AFTER_TAX",
                                   "", info.Header);
        result != 0)
        return result;
    // The lines table names the invoice type DOC_TYPE where the header names it FLAG_TYPE; the
    // value is the same.
    if (const int result = Load_Inv_Key_Rows(
            session_id, "SA_INVOICES_ITEMS_TBL",
            T_Inv_Keys({{"DOC_TYPE", inv_type}, {"DOC_ID", inv_id}}).flds, "COUNTER", info.Items);
        result != 0)
        return result;
    // Added after the load, which clears and refills the table. The 0 gives the sums a number to
    // start from and stays on lines that had no stock movement.
    info.Items.Add_num_Column_with_value("ACT_ST_QTY", 0);
    info.Items.Add_num_Column_with_value("ACT_ST_RET_QTY", 0);
    const std::string ret_type = Inv_Return_Type(inv_type);
    if (const int result = Load_Inv_Returns(session_id, inv_id, ret_type, info.Returns);
        result != 0)
        return result;
    if (const int result = Load_Inv_St_Issues(session_id, inv_type, inv_id, info.St_Issues);
        result != 0)
        return result;
    if (const int result =
            Load_Ret_St_Receipts(session_id, info.Returns, ret_type, info.Ret_St_Receipts);
        result != 0)
        return result;
    // Summed only once every read has succeeded, so a failed load leaves no partly filled
    // quantities.
    Sum_Inv_St_Qty(info.St_Issues, info.Items, "ACT_ST_QTY");
    Sum_Inv_St_Qty(info.Ret_St_Receipts, info.Items, "ACT_ST_RET_QTY");
    return 0;
}

}  // namespace qzv
