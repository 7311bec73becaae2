// The invoice enquiry: for one cash or credit invoice its lines beside what really moved - the
// lines of its returns, the stock issue lines of its sales issue vouchers and the stock receipt
// lines of its returns - with the issued and returned stock quantities summed back onto the
// invoice lines (ACT_ST_QTY, ACT_ST_RET_QTY) by item and line kind.
#pragma once

#include <string_view>

#include "core/data_table.h"
#include "core/field_records.h"

namespace qzv {

struct T_Inv_Info {
    // DOC_DATE, DISTR_ID, SL_LOC_ID, TOTAL_BP, TOTAL_BV, INV_WEIGHT, INV_NET_AFTER_TAX.
    O_Flds Header;
    // The invoice lines in COUNTER order, with ACT_ST_QTY and ACT_ST_RET_QTY.
    O_Data_Table Items;
    // The lines of its returns with ITEM_ANAME and ITEM_LNAME, by item and return.
    O_Data_Table Returns;
    // The lines of its sales issue vouchers, and of its returns' stock receipts, with the item
    // names, by item and voucher.
    O_Data_Table St_Issues;
    O_Data_Table Ret_St_Receipts;
};

// Loads the whole enquiry: 0, -1225 when the invoice is not there, or the first failing read.
// Without returns nothing is read for the receipts and their table stays empty.
int Load_Inv_Info(std::string_view session_id, std::string_view inv_type, std::string_view inv_id,
                  T_Inv_Info& info);

// Adds the QTY of every stock row to the `column` of the first invoice line whose ITEM_ID and
// GIFT_TYPE equal the row's ITEM_ID and RATIO; a row that matches no line is left out.
void Sum_Inv_St_Qty(const O_Data_Table& stock_rows, O_Data_Table& items, std::string_view column);

}  // namespace qzv
