// The invoice rule services.
#include "invoices/inv_rule_services.h"

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/ds_abs_inv.h"

namespace qzv {

namespace {

// Answers invoice questions with single SQL reads and makes a new distributor's registration fee
// free. Make_New_Distr_Fees_Free tests the parameters first, then asks Distr_Has_No_Paid_Invoice
// and Get_Distr_Fees_Invoice, and hands the invoice found to Make_Fees_Invoice_Free, which does
// the updates. Both questions are built on Distr_Paid_Lines, which takes only invoices of positive
// NET_VAL. As freeing an invoice sets that value to 0, a second run no longer finds it. The fees
// item is read anew from the parameters at each use.
std::string Fees_Item() { return Get_SA_Params().Text("DS_NEW_DISTR_FEES_ITEM"); }

// The invoices A of the distributor with positive net value joined to their lines B.
Text_Lines Distr_Paid_Lines(std::string_view fields, std::string_view distr_id,
                            std::string_view item_condition) {
    // The item condition is just the operator with its space, "= " or "<> ", and the fees item's
    // literal is put after it. The join gives one row for each matching line, so an invoice with
    // three such lines comes back three times and a count over it counts lines.
    return {"select " + std::string(fields),
            "from &AR_INV_TBL A",
            ",&SA_INVOICES_ITEMS_TBL B",
            "where A.FLAG_TYPE=B.DOC_TYPE",
            "and A.DOC_ID= B.DOC_ID",
            "and A.DISTR_ID =" + Sql_Text_Literal(distr_id),
            "and B.ITEM_ID " + std::string(item_condition) + Sql_Text_Literal(Fees_Item()),
            "and A.NET_VAL > 0"};
}

// The programme offers' bound of the date: "MIN" of the starts by it or "MAX" of the ends after.
std::string Programs_Date(std::string_view session_id, std::string_view date, bool min) {
    // Each bound tests only its own column. For the date 2024/05/10, offers started on 05/01 and
    // 05/08 give the minimum 05/01, even if one of them has already ended.
    const std::string column = min ? "PROGRAM_FROM_DATE" : "PROGRAM_TO_DATE";
    const std::string name = min ? "MIN_DATE" : "MAX_DATE";
    const Text_Lines lines{
        "select " + std::string(min ? "MIN" : "MAX") + "(A." + column + ") as " + name,
        "from &DS_PROGRAM_OFFER_TBL A",
        "where A.HELD < " + Sql_Text_Literal("1") + "  and A." + column + (min ? " <=" : " >=") +
            Sql_Text_Literal(date)};
    O_Flds row;
    if (Get_Sql_Rec(session_id, lines, nullptr, row) != 0) return {};
    return row.get_text(name);
}

}  // namespace

// The header's row is repeated for each joined line, so its total is taken with MAX; a SUM would
// multiply it by the number of lines. Lines of 40 and 60 pass only when both the header's
// TOTAL_VAL and the expected total round to 100.
int Check_Inv_Detail_Total(std::string_view session_id, std::string_view inv_type,
                           std::string_view inv_id, long double expected_total) {
    const Text_Lines lines{"Select SUM(ITEMS.NET_TOTAL) As NET_TOTAL",
                           "       ,MAX(HEAD.TOTAL_VAL) As NET_INV",
                           "       ,COUNT(ITEMS.DOC_ID) As LINE_COUNT",
                           "From &SA_Invoices_Items_Tbl ITEMS",
                           "     ,&AR_INV_Tbl HEAD",
                           "Where ITEMS.DOC_TYPE =" + Sql_Text_Literal(inv_type),
                           "And ITEMS.DOC_ID =" + Sql_Text_Literal(inv_id),
                           "And ITEMS.DOC_ID = HEAD.DOC_ID",
                           "And ITEMS.DOC_TYPE = HEAD.FLAG_TYPE"};
    O_Flds row;
    // A query of aggregates without grouping returns a row even when nothing matches, so a
    // successful read does not prove that there are lines. LINE_COUNT does.
    if (Get_Sql_Rec(session_id, lines, nullptr, row) != 0 || row.get_num("LINE_COUNT") <= 0)
        return DS_Msg_Incorrect_Inv_Total;
    const int decimals = Currency_Decimals();
    const long double total = row.get_num("NET_TOTAL");
    // Both comparisons go through the sum of the lines, so a difference on either side gives the
    // same message number.
    return Num_Equal_Round(decimals, total, expected_total) &&
                   Num_Equal_Round(decimals, row.get_num("NET_INV"), total)
               ? 0
               : DS_Msg_Incorrect_Inv_Total;
}

int Get_Last_Package_Invoice(std::string_view session_id, std::string_view distr_id,
                             std::string_view date, O_Flds& invoice) {
    std::string first, last;
    // The date only selects the period. The search then covers that period from its first day to
    // its last, so the invoice found may be later than the date itself.
    if (const o_periods_basic* periods = Get_Comp_Periods(session_id, "SA")) {
        const int period = periods->Period_Num(date);
        first = periods->Start_Date_Of_Period(period);
        last = periods->End_Date_Of_Period(period);
    }
    O_Flds keys;
    keys.Add_Text_Fld("DISTR_ID", distr_id);
    return Get_Last_Rec(session_id, "AR_INV_TBL", "",
                        " DOC_DATE >=" + Sql_Text_Literal(first) + " And DOC_DATE <= " +
                            Sql_Text_Literal(last) + " And HAS_PACKAGE =" + Sql_Text_Literal("1"),
                        "DOC_DATE,ADD_TIME", invoice, &keys);
}

std::string Get_Programs_Min_From_Date(std::string_view session_id, std::string_view date) {
    return Programs_Date(session_id, date, true);
}

std::string Get_Programs_Max_To_Date(std::string_view session_id, std::string_view date) {
    return Programs_Date(session_id, date, false);
}

// A count of 0 is a successful read, while a failed read gives false. An unreadable answer thus
// counts as a paid purchase and the fee is not made free.
bool Distr_Has_No_Paid_Invoice(std::string_view session_id, std::string_view distr_id) {
    O_Flds row;
    const Text_Lines lines = Distr_Paid_Lines("count(A.DOC_ID) as INV_COUNT", distr_id, "<> ");
    return Get_Sql_Rec(session_id, lines, nullptr, row) == 0 && row.get_num("INV_COUNT") == 0;
}

int Get_Distr_Fees_Invoice(std::string_view session_id, std::string_view distr_id,
                           O_Flds& invoice) {
    Text_Lines lines = Distr_Paid_Lines("A.DOC_ID,A.FLAG_TYPE,A.DOC_DATE", distr_id, "= ");
    // Newest first, so that the one record read is the latest fees invoice.
    lines.add("order by A.DOC_DATE Desc");
    return Get_Sql_Rec(session_id, lines, nullptr, invoice);
}

// An unmet condition returns 0 just as success does, so a caller learns only from `done` whether
// the invoice was changed.
int Make_New_Distr_Fees_Free(std::string_view session_id, std::string_view distr_id,
                             std::string_view inv_date, bool& done, long long inv_bp) {
    done = false;
    const TC_SA_Params& params = Get_SA_Params();
    if (params.Logic("DS_NEW_DISTR_FREE_USE") != Logic_True) return 0;
    // The dates are compared as text, which orders them rightly only when all three share a format
    // that sorts by year, month and day. Both ends of the window belong to it.
    if (inv_date < params.Text("DS_NEW_DISTR_FREE_FROM_DATE") ||
        inv_date > params.Text("DS_NEW_DISTR_FREE_TO_DATE"))
        return 0;
    // The cast drops the fraction of the parameter: a minimum of 150.5 becomes 150, and a sale of
    // 150 qualifies.
    if (inv_bp < static_cast<long long>(params.Num("DS_NEW_DISTR_FREE_BP"))) return 0;
    if (Is_Empty_Value(Fees_Item())) return 0;
    O_Flds invoice;
    // The fees invoice is looked up only after the first answer is true. A failed lookup ends like
    // a missing invoice, with 0 and nothing changed.
    if (!Distr_Has_No_Paid_Invoice(session_id, distr_id) ||
        Get_Distr_Fees_Invoice(session_id, distr_id, invoice) != 0)
        return 0;
    return Make_Fees_Invoice_Free(session_id, distr_id, invoice.get_text("FLAG_TYPE"), done,
                                  invoice.get_text("DOC_ID"));
}

int Make_Fees_Invoice_Free(std::string_view session_id, std::string_view distr_id,
                           std::string_view inv_type, bool& done, std::string_view inv_id) {
    done = false;
    const std::string fees_item = Fees_Item();
    if (Is_Empty_Value(distr_id) || Is_Empty_Value(inv_type) || Is_Empty_Value(inv_id) ||
        Is_Empty_Value(fees_item))
        return 0;
    O_Flds header;
    for (const char* name : {"NET_VAL", "INV_NET_AFTER_TAX", "TOTAL_VAL", "DISC_VAL", "INV_ADD_TAX",
                             "NON_STOCK_TOTAL"})
        header.Add_Num_Fld(name, 0);
    header.Add_Text_Fld("AREMARKS", "فاتورة إشتراك موزع -- تعديل لتكون مجانية");
    header.Add_Text_Fld("LREMARKS", "Distr. Fees Invoice -- Update to be free");
    const std::string type = Sql_Text_Literal(inv_type);
    const std::string doc = Sql_Text_Literal(inv_id);
    // The distributor is part of the condition, so an invoice number paired with another
    // distributor does not match a header.
    int result = Update_Rec_Where_Limit(session_id, "AR_INV_TBL", header, 1,
                                        "FLAG_TYPE=" + type + " and DOC_ID = " + doc +
                                            " and DISTR_ID =" + Sql_Text_Literal(distr_id));
    if (result != 0) return result;
    // The fees item's line whatever its number: a fees invoice whose fees line is not the first
    // one is made free as a whole, not only in its header.
    O_Flds line;
    for (const char* name : {"PRICE", "QTY", "DISC_RAT", "DISC_VAL", "NET_VALUE", "NET_TOTAL",
                             "ST_QTY", "ITEM_BP", "ITEM_BV"})
        line.Add_Num_Fld(name, 0);
    result = Update_Rec_Where_Limit(session_id, "SA_INVOICES_ITEMS_TBL", line, 1,
                                    "DOC_TYPE=" + type + " and DOC_ID = " + doc +
                                        "  and ITEM_ID = " + Sql_Text_Literal(fees_item));
    if (result != 0) return result;
    O_Flds fees;
    fees.Add_Num_Fld("REG_FEES", 0);
    fees.Add_Num_Fld("PAID_FEES", 0);
    result = Update_Rec_Where_Limit(session_id, "DS_DISTR_TBL", fees, 1,
                                    "DISTR_ID=" + Sql_Text_Literal(distr_id));
    // Set only here, after the third update. A failure earlier returns at once with `done` still
    // false, and this method does not itself undo the updates already made.
    if (result == 0) done = true;
    return result;
}

}  // namespace qzv
