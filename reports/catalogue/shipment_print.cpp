// The shipment print's item quantities.
#include "reports/catalogue/shipment_print.h"

#include <algorithm>

#include "core/text_basics.h"

namespace qzv {

// Splits an invoiced quantity into delivered, received and reserved parts, and names the
// dictionary of a row's document type.
T_Ship_Print_Qtys Ship_Print_Item_Qtys(std::string_view flag_type, long double inv_qty,
                                       long double inv_st_qty, long double issued_qty) {
    T_Ship_Print_Qtys qtys;
    if (Trim_Text(flag_type) != "CR") return qtys;
    qtys.Has_Values = true;
    // Invoiced 12, stock 4 and issued 10 give 6 delivered, 10 received and 2 reserved; issued 3
    // gives 0, 4 and 8.
    qtys.Stock_Dlv_Qty = std::max<long double>(issued_qty - inv_st_qty, 0);
    qtys.Total_Rcv_Qty = qtys.Stock_Dlv_Qty + inv_st_qty;
    qtys.Rsrv_Qty = inv_qty - qtys.Stock_Dlv_Qty - inv_st_qty;
    return qtys;
}

std::string_view Ship_Print_Doc_Type_Dict(std::string_view flag_type) {
    const std::string type = Trim_Text(flag_type);
    if (type == "CR") return "AR_CREDIT_INV";
    if (type == "SL_IS_SLO_O") return "ST_OUT_SAL_VOU_ID";
    return {};
}

}  // namespace qzv
