// The cash invoice batch's reads.
#include "invoices/cash_inv_batch.h"

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/sql_runners.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/period_bp.h"

namespace qzv {

// Reads what a batch of cash invoices needs: the shift to book on, a distributor with his month's
// BP, and a stored invoice. The shift falls back to today without an id when no shift is open or
// its date is blank. The two lookups first reset their output, then answer Cash_Batch_Not_Found
// for a blank key without asking the database. A failed read gets the same code, so callers cannot
// tell it from an unknown number.
T_Cash_Batch_Shift Cash_Batch_Shift(std::string_view session_id) {
    T_Cash_Batch_Shift shift;
    if (Get_Open_Shift(session_id, Get_Session_User_Id(session_id), shift.Shift_Id,
                       shift.Shift_Date) != 0 ||
        Trim_View(shift.Shift_Date).empty()) {
        // This is also reached when a shift was found without a date. Its id is dropped so that
        // today's date is never paired with that shift.
        shift.Shift_Id.clear();
        shift.Shift_Date = Today_Greg_Text();
    }
    return shift;
}

int Cash_Batch_Distr(std::string_view session_id, std::string_view distr_id,
                     std::string_view doc_date, T_Cash_Batch_Distr& out) {
    // Resetting first means that a refused lookup leaves no data of the previous distributor
    // behind.
    out = T_Cash_Batch_Distr{};
    if (Trim_View(distr_id).empty()) return Cash_Batch_Not_Found;
    const Text_Lines read{"select ANAME, LNAME, ADDRESS, TELEPHONE, ICODE from &DS_DISTR_TBL",
                          "where DISTR_ID = " + Sql_Text_Literal(Trim_View(distr_id))};
    O_Flds row;
    if (Get_Sql_Rec(session_id, read, nullptr, row) != 0) return Cash_Batch_Not_Found;
    out.AName = Trim_Text(row.AsText("ANAME"));
    out.LName = Trim_Text(row.AsText("LNAME"));
    out.Address = Trim_Text(row.AsText("ADDRESS"));
    out.Telephone = Trim_Text(row.AsText("TELEPHONE"));
    out.ICode = Trim_Text(row.AsText("ICODE"));
    // Just the month of doc_date matters: 2024-06-15 gives 2024-06-01 to 2024-06-30.
    const std::string from = Month_Start_Date(doc_date), to = Month_End_Date(doc_date);
    // Without an ICODE, group is never calculated and Total_BP takes its initial value, while the
    // distributor's own BP is still read.
    T_DS_Net_BP_BV own, group;
    Calc_Distr_Net_BP_BV(session_id, distr_id, from, to, "", own);
    // Without a code the subtree cannot be told apart from the whole tree.
    if (!out.ICode.empty()) Calc_Net_BP_BV(session_id, out.ICode, from, to, "", group);
    out.Personal_BP = own.BP;
    out.Total_BP = group.BP;
    return 0;
}

int Cash_Batch_Invoice(std::string_view session_id, std::string_view flag_type,
                       std::string_view doc_id, T_Cash_Batch_Inv& out) {
    out = T_Cash_Batch_Inv{};
    if (Trim_View(doc_id).empty()) return Cash_Batch_Not_Found;
    // The type and the number together pick the invoice. The left join still finds an invoice
    // whose distributor has no row of his own.
    const Text_Lines read{
        "select A.S_SERIAL, A.DISTR_ID, A.ORG_INV_ID, A.INV_NET_AFTER_TAX, A.TOTAL_BP,",
        "B.ANAME, B.LNAME",
        "from &AR_INV_TBL A left join &DS_DISTR_TBL B on B.DISTR_ID = A.DISTR_ID",
        "where A.FLAG_TYPE = " + Sql_Text_Literal(Trim_View(flag_type)),
        "and A.DOC_ID = " + Sql_Text_Literal(Trim_View(doc_id))};
    O_Flds row;
    if (Get_Sql_Rec(session_id, read, nullptr, row) != 0) return Cash_Batch_Not_Found;
    out.S_Serial = Trim_Text(row.AsText("S_SERIAL"));
    out.Distr_Id = Trim_Text(row.AsText("DISTR_ID"));
    out.Distr_AName = Trim_Text(row.AsText("ANAME"));
    out.Distr_LName = Trim_Text(row.AsText("LNAME"));
    out.Org_Inv_Id = Trim_Text(row.AsText("ORG_INV_ID"));
    out.Net = row.AsNum("INV_NET_AFTER_TAX");
    out.Total_BP = row.AsNum("TOTAL_BP");
    return 0;
}

}  // namespace qzv
