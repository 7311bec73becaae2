// The shipment print's item quantities: for a credit invoice's item, what the sales issues
// delivered beyond the invoice's own stock quantity, what was received in all and what stays
// reserved; and the dictionary that names a row's document type.
#pragma once

#include <string_view>

namespace qzv {

struct T_Ship_Print_Qtys {
    // Only credit-invoice rows have the three values; other rows leave them empty.
    bool Has_Values = false;
    long double Stock_Dlv_Qty = 0;
    long double Total_Rcv_Qty = 0;
    long double Rsrv_Qty = 0;
};

// The row's quantities from its type, invoiced and invoice stock quantities and, for "CR", the
// quantity the sales issues of the invoice issued of the item: delivered = issued less the
// invoice's stock quantity, never below 0; received = delivered + stock quantity; reserved =
// invoiced − delivered − stock quantity.
T_Ship_Print_Qtys Ship_Print_Item_Qtys(std::string_view flag_type, long double inv_qty,
                                       long double inv_st_qty, long double issued_qty);

// The dictionary whose object name is the row's document type: the credit invoice's for "CR",
// the sales issue voucher's for "SL_IS_SLO_O"; none for any other.
std::string_view Ship_Print_Doc_Type_Dict(std::string_view flag_type);

}  // namespace qzv
