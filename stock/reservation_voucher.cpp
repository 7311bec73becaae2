// The reservation vouchers.
#include "stock/reservation_voucher.h"

#include "core/text_basics.h"
#include "dictionary/detail_objects.h"

namespace qzv {

// Builds reservations on the stock voucher in two layers: the abstract class adds two header
// properties and the delivered-quantity column, the concrete one the dictionary and the
// transaction type. Each Design runs its base's first, and the save hook likewise does its own
// step after the base's.
void TC_ST_ABS_Reservation_Vou::Design() {
    TC_ST_ABS_Stock_Vou::Design();
    Add_prop("TRNSF_TYPE", PROPERTY_ID, "TRNSF_TYPE");
    Add_prop("ORG_VOU", PROPERTY_ID, "ORG_VOU");
    Make_Detail_Column(this, Line_Attributes, "DLV_QTY", PROPERTY_NUM, "DLV_QTY");
}

void TC_ST_ABS_Reservation_Vou::C_Abstract_Stock_VoucherBefore_Save() {
    TC_ST_ABS_Stock_Vou::C_Abstract_Stock_VoucherBefore_Save();
    O_Abs_Property* distribution = Get_Prop("V_DISTR_ID");
    // A distribution code already entered is kept.
    if (Is_Empty_Value(distribution->AsText()))
        distribution->set_AsText(Get_Prop("DISTR_ID")->AsText());
}

T_Logic TC_ST_ABS_Reservation_Vou::Has_Dlv_Qty() const {
    const O_Detail_Property* delivered = Lines().Get_Col("DLV_QTY");
    // Ends at the first match; no lines, or none above 0, answer Logic_False.
    for (int row = 0; row < Lines().Rows_Count(); ++row)
        if (delivered->Get_AsNum(row) > 0) return Logic_True;
    return Logic_False;
}

void TC_ST_Reservation_Vou::Design() {
    TC_ST_ABS_Reservation_Vou::Design();
    Dict_Id = "ST_RES_VOU_ID";
    Voucher_Id->set_Dict_Id(Dict_Id);
    // The type as the initial value: emptying the voucher for another keeps it.
    Transaction_Type->Initial_Value().set_AsText("ST_RS_RSO_O");
    Transaction_Type->set_AsText("ST_RS_RSO_O");
}

}  // namespace qzv
