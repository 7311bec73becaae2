// The removal of programme prizes (line kind 8) or activation items (line kind 11) from a saved
// invoice: the lines go from the invoice and from every stock voucher made for it, the matching
// amounts of the invoice header are cleared (OTHER_PAYMENT for programmes, CARD_AMNT and
// CHIQUE_VAL for activation), and each removed line is logged in DS_ISSUE_DEL_TBL with
// REC_OWNER "2". The invoice's value, BP and BV totals stay as they were. Once the invoice's
// shipment is no longer open (status "2" or later) nothing is removed.
#pragma once

#include <string>
#include <string_view>

#include "core/data_table.h"

namespace qzv {

// The log's mark of a programme removal.
inline constexpr std::string_view Program_Removal_Rec_Owner = "2";
// The answer for an invoice whose shipment is no longer open: "Shipment is counted".
inline constexpr int Program_Removal_Shipment_Closed = 20038;

// "2" activation, anything else programmes.
inline bool Is_Activation_Removal(std::string_view program_for) { return program_for == "2"; }
// The line kind removed: "11" for activation, "8" for programmes.
std::string_view Program_Gift_Type(std::string_view program_for);

// What one removal works on, as the process form shows it.
struct T_Program_Removal {
    std::string Inv_Type, Inv_Id;
    std::string Program_For;  // "1" programmes, "2" activation
    std::string Vou_Date, Store_Id, Distr_Id, Shipment_Status;
    // The invoice's sales issue voucher ("SL_IS_SLO_O"), empty when it has none.
    std::string St_Vou_Id, St_Vou_Type;
    // The invoice lines of the removed kind (COUNTER, ITEM_ID, QTY, ST_QTY, GIFT_TYPE), in
    // COUNTER order.
    O_Data_Table Items;
    // Every stock voucher made for the invoice (TRANS_TYPE, VOU_ID).
    O_Data_Table Vouchers;
};

// Reads the invoice's header values, lines of the kind, stock vouchers and its shipment's
// status: 0, -1225 when the invoice is not there, or the first read's failure.
int Load_Program_Removal(std::string_view session_id, std::string_view inv_type,
                         std::string_view inv_id, std::string_view program_for,
                         T_Program_Removal& removal);

// Whether the invoice may still be processed: no shipment, or one that is still open.
bool Program_Removal_Allowed(const T_Program_Removal& removal);

// The removal in one session transaction (the caller's when one is open), each step only after
// the last succeeded: the log rows (one per line with an item, COUNTER its row number from
// "0001", one TRANS_CODE for the run), the header amounts, the invoice lines, the stock lines
// of every voucher (stopping at the first failure). 20038 when the shipment is no longer open;
// else 0 or the first failure, every row then as it was.
int Remove_Program_Lines(std::string_view session_id, const T_Program_Removal& removal);

}  // namespace qzv
