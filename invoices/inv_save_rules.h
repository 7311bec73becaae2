// The rules of saving, deleting and printing an invoice that need no form: the stock voucher kind
// of an invoice type, the voucher written from the invoice's lines (rewritten in place when the
// invoice is modified) and its removal, the distributor's hold, the printer and stock layout
// chosen for printing, and the line of the cash invoices' log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text_basics.h"
#include "core/text_search.h"

namespace qzv {

// The transaction type and numbering dictionary of an invoice type's stock voucher: a sales
// issue ("SL_IS_SLO_O", "ST_OUT_SAL_VOU_ID") for a sale, a sales-return receipt ("SL_RC_SLI_I",
// "ST_IN_SAL_VOU_ID") for a return.
struct T_Inv_Voucher_Kind {
    std::string Trans_Type, Dict_Id;
};
T_Inv_Voucher_Kind Inv_Voucher_Kind(std::string_view inv_type);

// One invoice line as the voucher takes it.
struct T_Inv_Voucher_Line {
    std::string Item_Id;
    int Gift_Type = 0;
    long double Pack_Units = 1, St_Qty = 0, Item_Cost = 0, Item_Weight = 0;
    // A non-stock item (ITEM_TYPE 1) moves no stock.
    bool Non_Stock = false;
};

// The invoice's stock voucher: its header values, its lines, and what its save gave back.
struct T_Inv_Voucher {
    std::string Inv_Type, Doc_Id, Doc_Date, Store_Id, Distr_Id;
    // The voucher of a modified invoice (STOCK_VOUCHER_ID); empty for a new one, which the save
    // numbers.
    std::string Voucher_Id;
    std::vector<T_Inv_Voucher_Line> Lines;
    // Set by the save: the header's record key and the lines' keys.
    std::string Record_Key;
    Text_Lines Line_Keys;
};

// Writes the voucher of the lines with a store quantity of stock items, inside the caller's
// transaction: lines "0001".. with their kind, packing units, quantity and cost (the voucher's
// save gives each its total cost, cost x quantity, and the voucher their sum), and the voucher's
// weight. A modified invoice's voucher keeps its number: its old lines are deleted and the new
// ones written. 0 with nothing written when no line qualifies; else the save's result,
// Voucher_Id then holding the number.
int Write_Inv_Stock_Voucher(std::string_view session_id, T_Inv_Voucher& voucher);
// Deletes the voucher of the number of the invoice type's kind, header and lines; 0 when there is
// none.
int Delete_Inv_Voucher_By_Id(std::string_view session_id, std::string_view inv_type,
                             std::string_view voucher_id);

// True when the distributor's HOLD_CRE is '1'.
bool Distr_Is_Held(std::string_view session_id, std::string_view distr_id);
// HOLD_CRE := "0" for the distributor.
int Release_Distr_Hold(std::string_view session_id, std::string_view distr_id);

// The printer of the name among the installed ones; when it is not installed, the first one when
// `first_when_missing` and there is one, else empty.
std::string Choose_Inv_Printer(const std::vector<std::string>& printers, std::string_view name,
                               bool first_when_missing);
// The stock layout of the invoice type: "CA_STK_INV", "CR_STK_INV", "RET_CA_STK_INV" for CA, CR,
// RC; empty for another type.
std::string_view Inv_Stock_Layout(std::string_view inv_type);

// The facts of a cash invoice's log line.
struct T_Inv_Log_Facts {
    bool Printed = false;
    std::string Doc_Id, Doc_Date, Distr_Id, Taxed_Net, User_Id, Today, Time;
};
// "is  printed -- " or "not printed -- ", then "inv no <id>- inv date <date>- distr <distr>
// amount <taxed net>- User Id : <user>  Date :<today>  Time :<hh:mm:ss>> ".
std::string Inv_Log_Line(const T_Inv_Log_Facts& facts);
// The file of the cash invoices' log.
constexpr std::string_view Inv_Log_File_Name = "DS_INVOICES.log";

}  // namespace qzv
