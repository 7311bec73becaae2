// The vouchers of a multi-invoice stock issue.
#include "stock/multi_issue_vouchers.h"

#include <cstdio>
#include <set>

#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "dictionary/detail_objects.h"
#include "stock/inv_item_quantities.h"
#include "stock/stock_sales_voucher.h"

namespace qzv {

namespace {

// Written to the log's line rows and used to limit the voucher deletes; the document type below
// marks only the log's document row.
constexpr std::string_view Multi_Issue_Type = "SL_IS_SLO_O";
constexpr std::string_view Multi_Issue_Doc_Type = "DS_STOCK_ISSUE_MULTI";

// Pads to four digits, so 7 becomes "0007" and the counters sort as text in number order up to
// 9999.
std::string Multi_Issue_Counter(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", number);
    return text;
}

// The fields of the log row of the document or of a line that both carry.
void Multi_Issue_Log_Row(const T_Multi_Issue_Doc& doc, std::string_view code, O_Flds& row) {
    row.Add_Text_Fld("TRANS_CODE", code);
    row.Add_Date_Fld("VOU_DATE", doc.Date);
    row.Add_Text_Fld("STORE_ID", doc.Store_Id);
    row.Add_Text_Fld("DISTR_ID", doc.Distr_Id);
    row.Add_Text_Fld("INV_TYPE", doc.Inv_Type);
    row.Add_Text_Fld("REC_OWNER", "1");
}

// The set makes each invoice update run once, however many lines refer to it. Lines without an
// invoice are ignored, and the first error stops the loop.
int Update_Multi_Issue_Invoices(std::string_view session_id, const T_Multi_Issue_Doc& doc,
                                const std::vector<T_Multi_Issue_Line>& lines) {
    std::set<std::string> invoices;
    for (const T_Multi_Issue_Line& line : lines)
        if (!line.Inv_Id.empty()) invoices.insert(line.Inv_Id);
    for (const std::string& invoice : invoices)
        if (const int error = Update_Inv_Dlv_Qty(session_id, doc.Inv_Type, invoice); error != 0)
            return error;
    return 0;
}

}  // namespace

int Write_Multi_Issue_Vouchers(std::string_view session_id, const T_Multi_Issue_Doc& doc,
                               const std::vector<std::string>& invoices,
                               std::vector<T_Multi_Issue_Line>& lines) {
    plat::Owned<TC_ST_ABS_Stock_Sales_Vou> voucher(
        plat::Make<TC_ST_ABS_Stock_Sales_Vou>(nullptr, session_id, "SA"));
    // One voucher object serves all the invoices, so each round begins with Init_Data and sets the
    // head fields again.
    for (const std::string& invoice : invoices) {
        voucher->Init_Data();
        voucher->set_voucher_dict("ST_OUT_SAL_VOU_ID");
        voucher->Store_Id->set_AsText(doc.Store_Id);
        voucher->set_prop_astext("Voucher_Date", doc.Date);
        voucher->set_prop_astext("DISTR_ID", doc.Distr_Id);
        voucher->set_prop_astext("ADescr", doc.ADescr);
        voucher->set_prop_astext("LDescr", doc.LDescr);
        voucher->set_prop_astext("Invoice_Type", doc.Inv_Type);
        voucher->set_prop_astext("Invoice_Id", invoice);
        voucher->Branch_Id->set_AsText(doc.Branch_Id);
        voucher->Get_Prop("No_Modify")->set_AsLogic(Logic_False);
        voucher->set_prop_astext("DS_SHIPMENT", doc.Shipment);
        voucher->set_prop_astext("TO_PRJ_ID", doc.Doc_Id);
        long double weight = 0;
        for (const T_Multi_Issue_Line& line : lines) {
            // An invoice's voucher takes only its own lines, and blank rows without an item are
            // passed over. Weights add up as quantity times item weight: 3 x 2.5 and 4 x 1 give
            // 11.5.
            if (line.Inv_Id != invoice || line.Item_Id.empty()) continue;
            const int row = voucher->Add_Line(line.Item_Id, line.Qty, line.Unit_Cost);
            voucher->Lines().Get_Col("GIFT_TYPE")->Set_AsNum(row, line.Gift_Type);
            weight += line.Qty * line.Item_Weight;
        }
        // An invoice with nothing to issue gets no voucher, and its lines keep the Voucher_Id they
        // had.
        if (voucher->Lines().Rows_Count() == 0) continue;
        voucher->VOUCHER_WEIGHT().set_AsNum(weight);
        // No transaction is opened here, so undoing the vouchers already saved for earlier
        // invoices is up to the caller.
        if (const int error = voucher->Save2Disk(); error != 0) return error;
        // The number is taken after the save and copied to the invoice's lines, where
        // Delete_Multi_Issue_Vouchers later finds it.
        const std::string number = Trim_Text(voucher->Voucher_Id->AsText());
        for (T_Multi_Issue_Line& line : lines)
            if (line.Inv_Id == invoice) line.Voucher_Id = number;
    }
    return Update_Multi_Issue_Invoices(session_id, doc, lines);
}

int Delete_Multi_Issue_Vouchers(std::string_view session_id, const T_Multi_Issue_Doc& doc,
                                const std::vector<T_Multi_Issue_Line>& lines) {
    std::set<std::string> vouchers;
    for (const T_Multi_Issue_Line& line : lines)
        if (!line.Voucher_Id.empty()) vouchers.insert(line.Voucher_Id);
    // Without this test an empty list would leave "and ()" in the statement, which isn't valid
    // SQL. The log rows below are written either way.
    if (!vouchers.empty()) {
        std::string which;
        for (const std::string& voucher : vouchers)
            which += (which.empty() ? "" : " OR ") + std::string("(VOU_ID=") +
                     Sql_Text_Literal(voucher) + ")";
        for (const char* table : {"&ST_TRANS_DETAILS_TBL", "&ST_TRANS_HEADERS_TBL"}) {
            // The parentheses around the list matter: AND binds tighter than OR, so without them
            // the type test would cover only the first voucher number.
            const Text_Lines sql{std::string("delete from ") + table,
                                 "where TRANS_TYPE = " + Sql_Text_Literal(Multi_Issue_Type) +
                                     " and (" + which + ")"};
            if (const int error = Exec_Sql_Lines(session_id, sql, nullptr); error != 0)
                return error;
        }
    }
    // One code is shared by the document row and all line rows of this deletion, which ties them
    // together in the log.
    const std::string code = New_Unique_Id();
    O_Flds document;
    Multi_Issue_Log_Row(doc, code, document);
    document.Add_Text_Fld("TRANS_TYPE", Multi_Issue_Doc_Type);
    document.Add_Text_Fld("VOU_ID", doc.Doc_Id);
    // The document row takes "0000"; the line rows follow from "0001", and since skipped blank
    // lines use no number, there are no gaps.
    document.Add_Text_Fld("COUNTER", "0000");
    if (const int error = Insert_Std_Rec(session_id, "SA", "DS_ISSUE_DEL_TBL", document);
        error != 0)
        return error;
    int number = 0;
    for (const T_Multi_Issue_Line& line : lines) {
        if (line.Item_Id.empty()) continue;
        O_Flds row;
        Multi_Issue_Log_Row(doc, code, row);
        row.Add_Text_Fld("TRANS_TYPE", Multi_Issue_Type);
        row.Add_Text_Fld("VOU_ID", line.Voucher_Id);
        row.Add_Text_Fld("COUNTER", Multi_Issue_Counter(++number));
        row.Add_Text_Fld("INV_ID", line.Inv_Id);
        row.Add_Text_Fld("ITEM_ID", line.Item_Id);
        row.Add_Text_Fld("BATCH_ID", "");
        row.Add_Num_Fld("QTY", line.Qty);
        row.Add_Num_Fld("PACK_UNITS", 1);
        row.Add_Text_Fld("RATIO", std::to_string(line.Gift_Type));
        if (const int error = Insert_Std_Rec(session_id, "SA", "DS_ISSUE_DEL_TBL", row); error != 0)
            return error;
    }
    // Runs last, when the vouchers are already gone, so the invoices' delivered quantities are
    // updated without them.
    return Update_Multi_Issue_Invoices(session_id, doc, lines);
}

}  // namespace qzv
