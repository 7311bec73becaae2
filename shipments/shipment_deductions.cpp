// Bonus payments and deductions set against a credit shipment.
#include "shipments/shipment_deductions.h"

#include <algorithm>
#include <vector>

#include "bonus/bonus_deductions.h"
#include "bonus/bonus_payables.h"
#include "core/data_table.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"

namespace qzv {

namespace {

// Keeps the link rows between a shipment and its bonus payments or deductions, and uses them to
// restore, detach or delete those documents. A kind is turned into a table and a number column;
// the link table uses the same column name, so payments and deductions share the link, relink and
// unlink code. Deletes run in a session transaction, document rows before link rows, and a deleted
// deduction also has its distributors' month results written again. The row step and the
// deserved-commission check only read and leave the action to the caller.
constexpr std::string_view Ship_Deduct_Links = "DS_SHIPMENT_DEDUCT_TBL";

// The document's table and its number's column.
struct T_Ship_Deduct_Doc {
    // Both views point at string literals, so the struct can be returned by value; anything else
    // put here must outlive it.
    std::string_view Table, Column;
};
T_Ship_Deduct_Doc Ship_Deduct_Doc(T_Ship_Deduct_Kind kind) {
    return kind == T_Ship_Deduct_Kind::Payment
               ? T_Ship_Deduct_Doc{"DS_PAY_FOR_DISTR_TBL", "DS_PAY_FOR_DISTR"}
               : T_Ship_Deduct_Doc{"DS_DISTR_BONUS_DEDUCT_TBL", "DS_DISTR_DEDUCTION"};
}

// The value is trimmed and quoted as text, but the column goes into the SQL as it stands, so it
// must be a fixed name.
std::string Column_Is(std::string_view column, std::string_view value) {
    return std::string(column) + " = " + Sql_Text_Literal(Trim_Text(value));
}

// The distinct non-empty values of the column read by the lines.
std::vector<std::string> Ship_Deduct_Ids(std::string_view session_id, const Text_Lines& lines,
                                         std::string_view column) {
    std::vector<std::string> ids;
    O_Data_Table rows;
    if (Sql_Lines_To_Data_Table(session_id, lines, rows) != 0) return ids;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const std::string id = Trim_Text(rows.Get_Cell_AsText(column, row));
        // Compared after trimming, so a padded and an unpadded number count once; the first
        // occurrence fixes the order.
        if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

// Deletes the deduction document's rows and writes the month results of its distributors again.
int Delete_Deduction_Rows(std::string_view session_id, std::string_view deduction_id) {
    // Read before the delete, because these rows are the only source here of the distributors and
    // periods whose results must be written again.
    O_Data_Table lines;
    if (const int result = Sql_Lines_To_Data_Table(
            session_id,
            {"Select DISTR_ID, PAID_PERIOD_NO, FROM_DATE, TO_DATE From &DS_DISTR_BONUS_DEDUCT_TBL",
             "Where " + Column_Is("DS_DISTR_DEDUCTION", deduction_id)},
            lines);
        result != 0)
        return result;
    // No transaction is opened here: both callers already run this inside
    // Write_In_Session_Transaction, and a new caller must do the same to keep the delete and the
    // month results together.
    if (const int result = Delete_Recs(session_id, "DS_DISTR_BONUS_DEDUCT_TBL", nullptr,
                                       Column_Is("DS_DISTR_DEDUCTION", deduction_id));
        result != 0)
        return result;
    // Runs after the delete, so the results are written with the deduction's rows already gone.
    for (int row = 0; row < lines.Rows_Count(); ++row) {
        const std::string from = lines.Get_Cell_AsText("FROM_DATE", row);
        // A line without a start date names no period to write again.
        if (Is_Empty_Value(from)) continue;
        // Only the first ten characters of each date are passed on, which drops a time part; a
        // shorter text passes whole.
        const int result = Set_Deduction_Month_Results(
            session_id, {Trim_Text(lines.Get_Cell_AsText("DISTR_ID", row))},
            Trim_Text(lines.Get_Cell_AsText("PAID_PERIOD_NO", row)), from.substr(0, 10),
            lines.Get_Cell_AsText("TO_DATE", row).substr(0, 10));
        if (result != 0) return result;
    }
    return 0;
}

}  // namespace

int Relink_Shipment_Deductions(std::string_view session_id, std::string_view shipment_id,
                               T_Ship_Deduct_Kind kind) {
    const T_Ship_Deduct_Doc doc = Ship_Deduct_Doc(kind);
    const std::vector<std::string> ids = Ship_Deduct_Ids(
        session_id,
        {"Select " + std::string(doc.Column) + " From &" + std::string(Ship_Deduct_Links),
         "Where " + Column_Is("DS_SHIPMENT", shipment_id)},
        doc.Column);
    int result = -1;
    for (const std::string& id : ids) {
        // Built anew for each document, so the set holds just the one field; the row is chosen by
        // the filter text alone.
        O_Flds set;
        set.Add_Text_Fld("DS_SHIPMENT", Trim_Text(shipment_id));
        result =
            Update_Recs(session_id, doc.Table, nullptr, 0, nullptr, set, Column_Is(doc.Column, id));
    }
    return result;
}

int Relink_Shipment_Payments(std::string_view session_id, std::string_view shipment_id) {
    return Relink_Shipment_Deductions(session_id, shipment_id, T_Ship_Deduct_Kind::Payment);
}

int Relink_Shipment_Bonus_Deductions(std::string_view session_id, std::string_view shipment_id) {
    return Relink_Shipment_Deductions(session_id, shipment_id, T_Ship_Deduct_Kind::Deduction);
}

int Link_Shipment_Deduction(std::string_view session_id, std::string_view shipment_id,
                            T_Ship_Deduct_Kind kind, std::string_view doc_id) {
    if (Is_Empty_Text(doc_id) || Is_Empty_Text(shipment_id)) return 0;
    const T_Ship_Deduct_Doc doc = Ship_Deduct_Doc(kind);
    const Text_Lines lines{
        "Select COUNT(*) AS N From &" + std::string(Ship_Deduct_Links),
        "Where " + Column_Is("DS_SHIPMENT", shipment_id) + " And " + Column_Is(doc.Column, doc_id)};
    // Linking the same pair again counts 1 and writes nothing, so a repeated save adds no second
    // row. A link of the document to another shipment does not stop this one.
    if (Get_Sql_Int(session_id, lines, "N") > 0) return 0;
    O_Flds row;
    row.Add_Text_Fld("DS_SHIPMENT", Trim_Text(shipment_id));
    row.Add_Text_Fld(doc.Column, Trim_Text(doc_id));
    return Insert_Std_Rec(session_id, "DS", Ship_Deduct_Links, row);
}

int Unlink_Shipment_Document(std::string_view session_id, T_Ship_Deduct_Kind kind,
                             std::string_view doc_id) {
    if (Is_Empty_Text(doc_id)) return 0;
    return Delete_Recs(session_id, Ship_Deduct_Links, nullptr,
                       Column_Is(Ship_Deduct_Doc(kind).Column, doc_id));
}

int Unlink_Deduction(std::string_view session_id, std::string_view deduction_id) {
    return Unlink_Shipment_Document(session_id, T_Ship_Deduct_Kind::Deduction, deduction_id);
}

T_Deduct_Row_Step Deduction_Row_Step(std::string_view session_id, std::string_view deduction_id,
                                     long double amount) {
    // Tested before the number, so a new row with no amount is not written; Unlink_Deduction then
    // does nothing for its empty number.
    if (amount <= 0) return T_Deduct_Row_Step::Unlink;
    if (Is_Empty_Text(deduction_id)) return T_Deduct_Row_Step::Write;
    O_Flds stored;
    // The aggregate answers one row even when nothing matches, so N tells a missing document from
    // one that sums to 0. NET_VAL is summed because a document may have several lines: 60 and 40
    // match an amount of 100 and the row is kept.
    if (Get_Sql_Rec(
            session_id,
            {"Select COUNT(*) AS N, SUM(NET_VAL) AS NET_SUM From &DS_DISTR_BONUS_DEDUCT_TBL",
             "Where " + Column_Is("DS_DISTR_DEDUCTION", deduction_id)},
            nullptr, stored) != 0 ||
        stored.Name_AsNum("N") == 0)
        return T_Deduct_Row_Step::Keep;
    // A server's number column may hold a single-precision value: compared in cents.
    return Round_Num(2, stored.Name_AsNum("NET_SUM")) == Round_Num(2, amount)
               ? T_Deduct_Row_Step::Keep
               : T_Deduct_Row_Step::Write;
}

std::string Shipment_Payment_Remark(std::string_view shipment_id) {
    return "سداد من بوليصة رقم : " + Trim_Text(shipment_id);
}

std::string Shipment_Deduction_Remark_A(std::string_view shipment_id) {
    return "خصم من بوليصة رقم : " + Trim_Text(shipment_id);
}

std::string Shipment_Deduction_Remark_L(std::string_view shipment_id) {
    return "Deduction from shipment  No : " + Trim_Text(shipment_id);
}

int Delete_Shipment_Document(std::string_view session_id, T_Ship_Deduct_Kind kind,
                             std::string_view doc_id) {
    if (Is_Empty_Text(doc_id)) return 0;
    const int result = Write_In_Session_Transaction(session_id, [&] {
        const int deleted = kind == T_Ship_Deduct_Kind::Deduction
                                ? Delete_Deduction_Rows(session_id, doc_id)
                                : Delete_Recs(session_id, "DS_PAY_FOR_DISTR_TBL", nullptr,
                                              Column_Is("DS_PAY_FOR_DISTR", doc_id));
        // The link rows go only after the document's rows, and a failed delete skips them.
        return deleted != 0 ? deleted : Unlink_Shipment_Document(session_id, kind, doc_id);
    });
    return result != 0 ? -1035 : 0;
}

int Delete_Shipment_Deductions(std::string_view session_id, std::string_view shipment_id) {
    if (Is_Empty_Text(shipment_id)) return 0;
    // Collected before anything is deleted, since both sources of the numbers are about to lose
    // rows. A deduction named by its own column and by a link row comes out once, so its rows are
    // deleted once.
    std::vector<std::string> ids =
        Ship_Deduct_Ids(session_id,
                        {"Select DS_DISTR_DEDUCTION From &DS_DISTR_BONUS_DEDUCT_TBL",
                         "Where " + Column_Is("DS_SHIPMENT", shipment_id), "union",
                         "Select DS_DISTR_DEDUCTION From &" + std::string(Ship_Deduct_Links),
                         "Where " + Column_Is("DS_SHIPMENT", shipment_id)},
                        "DS_DISTR_DEDUCTION");
    return Write_In_Session_Transaction(session_id, [&] {
        for (const std::string& id : ids)
            if (const int result = Delete_Deduction_Rows(session_id, id); result != 0)
                return result;
        // The filter names no kind, so links of payments go as well, although the payment rows are
        // not touched. This runs even when no deduction was found.
        return Delete_Recs(session_id, Ship_Deduct_Links, nullptr,
                           Column_Is("DS_SHIPMENT", shipment_id));
    });
}

int Check_Deserved_Change(std::string_view session_id, std::string_view distr_id,
                          std::string_view date, long double change) {
    // A lowered or unchanged amount takes no further bonus, so nothing is read.
    if (change <= 0) return 0;
    const std::string day = Is_Empty_Value(date) ? Today_Date_Text() : std::string(date);
    // The day is moved to the first of its month before going back one, so a day the shorter month
    // lacks cannot shift the result: 31 March becomes 1 March, then 1 February, and the sums run
    // to the end of February.
    const std::string month = Month_Start_Date(Add_Months_To_Date(Month_Start_Date(day), -1));
    const T_Distr_Paid_Bonus_Sums sums =
        Get_Distr_Paid_Bonus_Sums(session_id, distr_id, "", month, Month_End_Date(month));
    const long double unpaid = sums.Month_TRANS_AMOUNT - sums.Paid_Month_net_Bonus;
    // Both sides are compared in cents and the exact remainder is allowed: with 500 earned and 200
    // paid, a change of 300 passes and 300.01 gives 20047.
    return Round_Num(2, change) > Round_Num(2, unpaid) ? 20047 : 0;
}

}  // namespace qzv
