// The change of an invoice's distributor.
#include "invoices/inv_distr_change.h"

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/transaction_writes.h"
#include "invoices/inv_key_rows.h"
#include "stock/inv_item_quantities.h"

namespace qzv {

namespace {

constexpr std::string_view Inv_Table = "AR_INV_TBL";
constexpr std::string_view Voucher_Table = "ST_TRANS_HEADERS_TBL";
constexpr std::string_view Exchange_Table = "DS_CHANGE_INV_TBL";
constexpr std::string_view Log_Table = "DS_ISSUE_DEL_TBL";

// DISTR_ID of the invoice row := the new distributor; -1176 when there is no such row.
int Set_Inv_Distr(std::string_view session_id, std::string_view inv_type, std::string_view inv_id,
                  std::string_view new_distr) {
    // Only the fields added here are changed. The temporary T_Inv_Keys lives until the end of the
    // call's statement, so passing its flds directly is valid.
    O_Flds set;
    set.Add_Text_Fld("DISTR_ID", new_distr);
    return Update_Rec(session_id, Inv_Table,
                      T_Inv_Keys({{"FLAG_TYPE", inv_type}, {"DOC_ID", inv_id}}).flds, set);
}

// CUS_VEN_ID of every stock voucher made for the document := the new distributor (there may be
// none).
int Set_Vouchers_Distr(std::string_view session_id, std::string_view doc_type,
                       std::string_view doc_id, std::string_view new_distr) {
    O_Flds set;
    set.Add_Text_Fld("CUS_VEN_ID", new_distr);
    // Vouchers are matched by the document's own type code, such as CA or RD, in TRNSF_TYPE.
    // Show_Inv_St_Vou searches another column, TRANS_TYPE, with the stock voucher type. The keys
    // need a named variable because their address is passed.
    const T_Inv_Keys keys({{"TRNSF_TYPE", doc_type}, {"ORG_VOU", doc_id}});
    return Update_Recs_Audit(session_id, Voucher_Table, &keys.flds, 0, nullptr, set, "");
}

// The exchange made on the invoice (the first by its id) moves: its new invoice through
// Move_Inv_To_Distr, then its own row. Nothing happens when there is none.
int Move_Exchange_To_Distr(std::string_view session_id, std::string_view inv_type,
                           std::string_view inv_id, std::string_view new_distr,
                           std::set<std::string>& moved) {
    // A failed read and an empty result leave by the same return: the first with its error, the
    // second with 0, which lets the caller go on.
    O_Data_Table exchanges;
    if (const int result =
            Load_Inv_Key_Rows(session_id, Exchange_Table,
                              T_Inv_Keys({{"ORG_INV_TYPE", inv_type}, {"ORG_INV_ID", inv_id}}).flds,
                              "DS_CHANGE_INV", exchanges);
        result != 0 || exchanges.Rows_Count() == 0)
        return result;
    const std::string exchange = exchanges.Get_Cell_AsText("DS_CHANGE_INV", 0);
    // An exchange without a new invoice skips the recursion, and only its own row is changed.
    const std::string new_inv = Trim_Text(exchanges.Get_Cell_AsText("NEW_INV_ID", 0));
    // The new invoice is taken to be of the same type as the original, as inv_type is passed on
    // unchanged. Passing the same set is what ends a circular chain.
    if (!new_inv.empty())
        if (const int result = Move_Inv_To_Distr(session_id, inv_type, new_inv, new_distr, moved);
            result != 0)
            return result;
    O_Flds set;
    set.Add_Text_Fld("DISTR_ID", new_distr);
    return Update_Rec(session_id, Exchange_Table, T_Inv_Keys({{"DS_CHANGE_INV", exchange}}).flds,
                      set);
}

// The log row of one invoice moved from the former distributor, dated as the invoice.
int Log_Distr_Change(std::string_view session_id, std::string_view inv_type,
                     std::string_view inv_id, const O_Flds& former, std::string_view new_distr) {
    // Each row gets its own new TRANS_CODE, so moving an invoice again later adds another entry
    // beside the first.
    O_Flds row;
    row.Add_Text_Fld("TRANS_CODE", New_Unique_Id());
    row.Add_Text_Fld("COUNTER", "0001");
    row.Add_Text_Fld("ITEM_ID", new_distr);
    // Comes from the record read before the update, as the invoice row already holds the new
    // distributor by now.
    row.Add_Text_Fld("DISTR_ID", former.get_text("DISTR_ID"));
    row.Add_Text_Fld("INV_TYPE", inv_type);
    row.Add_Text_Fld("INV_ID", inv_id);
    row.Add_Date_Fld("VOU_DATE", former.get_date("DOC_DATE"));
    row.Add_Text_Fld("REC_OWNER", Distr_Change_Rec_Owner);
    return Insert_Std_Rec(session_id, "SA", Log_Table, row);
}

// The invoice's DISTR_ID and DOC_DATE: 0, -1225 when it is not there, or the read's code.
int Read_Inv_Distr(std::string_view session_id, std::string_view inv_type, std::string_view inv_id,
                   O_Flds& header) {
    // Reads just the two columns the move needs: the former distributor for the comparison and the
    // log, and the invoice date for the log.
    const T_Inv_Keys keys({{"FLAG_TYPE", inv_type}, {"DOC_ID", inv_id}});
    return Get_Rec(session_id, Inv_Table, &keys.flds, "DISTR_ID,DOC_DATE", "", header);
}

}  // namespace

std::string_view Get_Inv_St_Trans_Type(std::string_view inv_type) {
    return inv_type == "CA" || inv_type == "CR" ? "SL_IS_SLO_O" : "SL_RC_SLI_I";
}

std::string Show_Inv_St_Vou(std::string_view session_id, std::string_view inv_type,
                            std::string_view inv_id) {
    // A read error gives the same empty text as a missing voucher, so callers cannot tell the two
    // apart.
    const T_Inv_Keys keys({{"TRANS_TYPE", Get_Inv_St_Trans_Type(inv_type)}, {"ORG_VOU", inv_id}});
    O_Flds voucher;
    if (Get_Rec(session_id, Voucher_Table, &keys.flds, "VOU_ID", "", voucher) != 0) return {};
    return Trim_Text(voucher.get_text("VOU_ID"));
}

// Returns change together with their vouchers but get no log row of their own, and exchanges are
// not looked up for them. An invoice without returns gives 0.
int Move_Returns_To_Distr(std::string_view session_id, std::string_view inv_type,
                          std::string_view inv_id, std::string_view new_distr) {
    const std::string ret_type = Inv_Return_Type(inv_type);
    O_Data_Table returns;
    if (const int result = Load_Inv_Key_Rows(
            session_id, Inv_Table,
            T_Inv_Keys({{"FLAG_TYPE", ret_type}, {"ORG_INV_ID", inv_id}}).flds, "DOC_ID", returns);
        result != 0)
        return result;
    // The invoice row of a return is changed before its vouchers, and the first failure ends the
    // loop. Returns already done are then undone only by the transaction around the whole change.
    for (int row = 0; row < returns.Rows_Count(); ++row) {
        const std::string ret_id = returns.Get_Cell_AsText("DOC_ID", row);
        if (const int result = Set_Inv_Distr(session_id, ret_type, ret_id, new_distr); result != 0)
            return result;
        if (const int result = Set_Vouchers_Distr(session_id, ret_type, ret_id, new_distr);
            result != 0)
            return result;
    }
    return 0;
}

int Move_Inv_To_Distr(std::string_view session_id, std::string_view inv_type,
                      std::string_view inv_id, std::string_view new_distr,
                      std::set<std::string>& moved) {
    // Entered before any other work, because the recursion through the exchange may come back
    // here. If CA invoice 10 was exchanged for 20 and 20 for 10, the third call finds "CA;10" in
    // the set and returns 0 instead of going round for ever.
    if (!moved.insert(std::string(inv_type) + ";" + std::string(inv_id)).second) return 0;
    // Must be read before Set_Inv_Distr, or the log would show the new distributor as the former
    // one.
    O_Flds former;
    if (const int result = Read_Inv_Distr(session_id, inv_type, inv_id, former); result != 0)
        return result;
    if (const int result = Move_Returns_To_Distr(session_id, inv_type, inv_id, new_distr);
        result != 0)
        return result;
    if (const int result = Set_Inv_Distr(session_id, inv_type, inv_id, new_distr); result != 0)
        return result;
    if (const int result = Set_Vouchers_Distr(session_id, inv_type, inv_id, new_distr); result != 0)
        return result;
    if (const int result = Move_Exchange_To_Distr(session_id, inv_type, inv_id, new_distr, moved);
        result != 0)
        return result;
    // Written last, after the recursion has returned, so in a chain the log row of the new invoice
    // comes before that of the original.
    return Log_Distr_Change(session_id, inv_type, inv_id, former, new_distr);
}

int Change_Inv_Distr(std::string_view session_id, std::string_view inv_type,
                     std::string_view inv_id, std::string_view new_distr) {
    const std::string new_id = Trim_Text(new_distr);
    O_Flds current;
    // The read comes before the test of the new distributor, so a missing invoice is reported as
    // such even when the new distributor is blank.
    if (const int result = Read_Inv_Distr(session_id, inv_type, inv_id, current); result != 0)
        return result;
    // Both sides are trimmed, so an id that differs only by surrounding blanks counts as the same
    // distributor and nothing is written.
    if (new_id.empty() || Trim_Text(current.get_text("DISTR_ID")) == new_id) return -1108;
    // The set is created inside the transaction body, so each run starts with no invoice marked as
    // moved. A nonzero result from the body is what reports the failure to the transaction.
    return Write_In_Session_Transaction(session_id, [&] {
        std::set<std::string> moved;
        return Move_Inv_To_Distr(session_id, inv_type, inv_id, new_id, moved);
    });
}

}  // namespace qzv
