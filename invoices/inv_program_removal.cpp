// The removal of programme and activation lines from an invoice.
#include "invoices/inv_program_removal.h"

#include "core/field_records.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/ds_codes.h"
#include "invoices/inv_key_rows.h"

namespace qzv {

namespace {

constexpr std::string_view Removal_Inv_Table = "AR_INV_TBL";
constexpr std::string_view Removal_Lines_Table = "SA_INVOICES_ITEMS_TBL";

// One log row per line with an item, all under one TRANS_CODE.
int Log_Removed_Lines(std::string_view session_id, const T_Program_Removal& removal) {
    // The code is drawn once, before the loop, so that the rows of one run can be found together
    // by it.
    const std::string trans_code = New_Unique_Id();
    const O_Data_Table& items = removal.Items;
    for (int row = 0; row < items.Rows_Count(); ++row) {
        const std::string item = Trim_Text(items.Get_Cell_AsText("ITEM_ID", row));
        if (item.empty()) continue;
        O_Flds log;
        log.Add_Text_Fld("TRANS_CODE", trans_code);
        log.Add_Text_Fld("TRANS_TYPE", "SL_IS_SLO_O");
        log.Add_Text_Fld("VOU_ID", removal.St_Vou_Id);
        // The number comes from the row's place in Items, so a skipped row leaves a gap: with
        // items on rows 0 and 2 and none on row 1, the log gets "0001" and "0003".
        log.Add_Text_Fld("COUNTER", Pad_Left(std::to_string(row + 1), "0", 4));
        log.Add_Text_Fld("ITEM_ID", item);
        log.Add_Num_Fld("QTY", items.Get_Cell_AsNum("QTY", row));
        // For an invoice without a sales issue voucher this is the invoice's own date, put there
        // by Load_Program_Removal, and VOU_ID above is empty.
        log.Add_Date_Fld("VOU_DATE", removal.Vou_Date);
        log.Add_Text_Fld("STORE_ID", removal.Store_Id);
        log.Add_Text_Fld("DISTR_ID", removal.Distr_Id);
        log.Add_Text_Fld("INV_TYPE", removal.Inv_Type);
        log.Add_Text_Fld("INV_ID", removal.Inv_Id);
        log.Add_Text_Fld("REC_OWNER", Program_Removal_Rec_Owner);
        // A failure stops the loop with some rows already inserted; the transaction opened in
        // Remove_Program_Lines is what takes those back.
        if (const int result = Insert_Std_Rec(session_id, "SA", "DS_ISSUE_DEL_TBL", log);
            result != 0)
            return result;
    }
    return 0;
}

// The header's activation amount and BP, or its programme BP, := 0.
int Clear_Programme_Amounts(std::string_view session_id, const T_Program_Removal& removal) {
    // Only the fields put into this set are to change, so removing activation items leaves
    // OTHER_PAYMENT alone and removing programmes leaves CARD_AMNT and CHIQUE_VAL alone.
    O_Flds set;
    if (Is_Activation_Removal(removal.Program_For)) {
        set.Add_Num_Fld("CARD_AMNT", 0);
        set.Add_Num_Fld("CHIQUE_VAL", 0);
    } else {
        set.Add_Num_Fld("OTHER_PAYMENT", 0);
    }
    return Update_Rec(
        session_id, Removal_Inv_Table,
        T_Inv_Keys({{"FLAG_TYPE", removal.Inv_Type}, {"DOC_ID", removal.Inv_Id}}).flds, set);
}

int Delete_Programme_Lines(std::string_view session_id, const T_Program_Removal& removal) {
    // GIFT_TYPE must stay among the keys: with the type and id alone the delete would take the
    // invoice's ordinary sale lines as well.
    const T_Inv_Keys keys({{"DOC_TYPE", removal.Inv_Type},
                           {"DOC_ID", removal.Inv_Id},
                           {"GIFT_TYPE", Program_Gift_Type(removal.Program_For)}});
    return Delete_Recs(session_id, Removal_Lines_Table, &keys.flds, "");
}

// The lines of the kind on every stock voucher of the invoice; the first failure ends it.
int Delete_Programme_St_Lines(std::string_view session_id, const T_Program_Removal& removal) {
    // The vouchers are the ones held in the removal, not a fresh read, so Load_Program_Removal has
    // to fill them first.
    const O_Data_Table& vouchers = removal.Vouchers;
    for (int row = 0; row < vouchers.Rows_Count(); ++row) {
        const std::string trans_type = Trim_Text(vouchers.Get_Cell_AsText("TRANS_TYPE", row));
        // TRANS_TYPE is part of the key below, so a voucher row without one is passed over and the
        // rest are still handled.
        if (trans_type.empty()) continue;
        // On the stock lines the kind is matched in RATIO, where the invoice lines have it in
        // GIFT_TYPE; the value is the same "8" or "11".
        const T_Inv_Keys keys({{"TRANS_TYPE", trans_type},
                               {"VOU_ID", vouchers.Get_Cell_AsText("VOU_ID", row)},
                               {"RATIO", Program_Gift_Type(removal.Program_For)}});
        if (const int result = Delete_Recs(session_id, "ST_TRANS_DETAILS_TBL", &keys.flds, "");
            result != 0)
            return result;
    }
    return 0;
}

// The status of the shipment; empty without one.
std::string Removal_Shipment_Status(std::string_view session_id, std::string_view shipment) {
    // An invoice without a shipment needs no read and gives the same empty status that
    // Program_Removal_Allowed is given for it.
    if (Trim_Text(shipment).empty()) return {};
    O_Flds row;
    const T_Inv_Keys keys({{"DS_SHIPMENT", shipment}});
    if (Get_Rec(session_id, "DS_SHIPMENT_TBL", &keys.flds, "SHIPMENT_STATUS", "", row) != 0)
        return {};
    return Trim_Text(row.get_text("SHIPMENT_STATUS"));
}

}  // namespace

std::string_view Program_Gift_Type(std::string_view program_for) {
    // The load and both deletes take the kind from here, so the lines listed in Items and the
    // lines deleted follow the same choice. Any value but "2", even an empty one, selects "8".
    return Is_Activation_Removal(program_for) ? "11" : "8";
}

// Fills the removal step by step and stops at a failed read of the header, the lines or the
// vouchers, which leaves it partly filled; use it only after a result of 0.
int Load_Program_Removal(std::string_view session_id, std::string_view inv_type,
                         std::string_view inv_id, std::string_view program_for,
                         T_Program_Removal& removal) {
    removal.Inv_Type = inv_type;
    removal.Inv_Id = inv_id;
    removal.Program_For = program_for;
    O_Flds header;
    const T_Inv_Keys inv_keys({{"FLAG_TYPE", inv_type}, {"DOC_ID", inv_id}});
    // The header is read first because the shipment status, the store, the distributor and the
    // fallback date come from it.
    if (const int result = Get_Rec(session_id, Removal_Inv_Table, &inv_keys.flds,
                                   "DOC_DATE,STORE_ID,DISTR_ID,DS_SHIPMENT", "", header);
        result != 0)
        return result;
    removal.Store_Id = Trim_Text(header.get_text("STORE_ID"));
    removal.Distr_Id = Trim_Text(header.get_text("DISTR_ID"));
    removal.Shipment_Status = Removal_Shipment_Status(session_id, header.get_text("DS_SHIPMENT"));
    O_Flds voucher;
    // Stock vouchers point back to their invoice through TRNSF_TYPE and ORG_VOU. Not finding an
    // issue voucher is no error here: the else branch takes over and the load goes on.
    const T_Inv_Keys issue_keys(
        {{"TRNSF_TYPE", inv_type}, {"ORG_VOU", inv_id}, {"TRANS_TYPE", "SL_IS_SLO_O"}});
    if (Get_Rec(session_id, "ST_TRANS_HEADERS_TBL", &issue_keys.flds, "TRANS_TYPE,VOU_ID,VOU_DATE",
                "", voucher) == 0) {
        removal.St_Vou_Id = Trim_Text(voucher.get_text("VOU_ID"));
        removal.St_Vou_Type = Trim_Text(voucher.get_text("TRANS_TYPE"));
        removal.Vou_Date = voucher.get_date("VOU_DATE");
    } else {
        // Clearing matters when the same struct is loaded twice: otherwise the log could carry the
        // voucher number of the earlier invoice.
        removal.St_Vou_Id.clear();
        removal.St_Vou_Type.clear();
        removal.Vou_Date = header.get_date("DOC_DATE");
    }
    const T_Inv_Keys line_keys({{"DOC_TYPE", inv_type},
                                {"DOC_ID", inv_id},
                                {"GIFT_TYPE", Program_Gift_Type(program_for)}});
    // The COUNTER order also decides the numbering of the log rows, which count through Items from
    // the top.
    if (const int result = Load_Inv_Key_Rows(session_id, Removal_Lines_Table, line_keys.flds,
                                             "COUNTER", removal.Items);
        result != 0)
        return result;
    // Without a TRANS_TYPE key, unlike the issue voucher read above, this takes in the invoice's
    // stock vouchers of other types too, so their lines of the kind are deleted as well.
    return Load_Inv_Key_Rows(session_id, "ST_TRANS_HEADERS_TBL",
                             T_Inv_Keys({{"TRNSF_TYPE", inv_type}, {"ORG_VOU", inv_id}}).flds,
                             "VOU_ID", removal.Vouchers);
}

bool Program_Removal_Allowed(const T_Program_Removal& removal) {
    // Judges the status already in the struct and reads nothing, so a form can ask it before
    // offering the removal, provided the load has run.
    return Is_Shipment_Status_Open(removal.Shipment_Status);
}

int Remove_Program_Lines(std::string_view session_id, const T_Program_Removal& removal) {
    // Refusing before the transaction opens means a closed shipment leaves no log row behind.
    if (!Program_Removal_Allowed(removal)) return Program_Removal_Shipment_Closed;
    // The result of the block decides the transaction: it is 0 only when all four steps gave 0,
    // and a step that fails keeps the later ones from running.
    return Write_In_Session_Transaction(session_id, [&] {
        if (const int result = Log_Removed_Lines(session_id, removal); result != 0) return result;
        if (const int result = Clear_Programme_Amounts(session_id, removal); result != 0)
            return result;
        if (const int result = Delete_Programme_Lines(session_id, removal); result != 0)
            return result;
        return Delete_Programme_St_Lines(session_id, removal);
    });
}

}  // namespace qzv
