// The branch vouchers.
#include "stock/branch_voucher.h"

#include <string>

#include "dictionary/detail_objects.h"

namespace qzv {

// Turns the general stock voucher into a branch voucher by setting the mark on the header at
// design time, on each line as it is saved, and on the header again before the save. The base
// construction runs first because the code after it works on objects it does not create itself.
void TC_ST_Branch_Vou::Design() {
    TC_ST_ABS_Stock_Vou::Design();
    Add_prop("Invoice_Id", PROPERTY_ID, "ORG_VOU");
    Add_prop("Invoice_Type", PROPERTY_ID, "TRNSF_TYPE");
    O_Abs_Property* mark = Add_prop("SENT", PROPERTY_TEXT, "SENT");
    mark->Initial_Value().set_AsText(Branch_Voucher_Mark);
    mark->set_AsText(Branch_Voucher_Mark);
    Dict_Id = "ST_OUT_ST_VOU_ID";
    Voucher_Id->set_Dict_Id(Dict_Id);
    Transaction_Type->Initial_Value().set_AsText("ST_IS_STO_O");
    Transaction_Type->set_AsText("ST_IS_STO_O");
    // Every line carries the mark as well.
    Line_Attributes->Before_Save = [this,
                                    lines_fields = Line_Attributes->Before_Save](T_Logic& ok) {
        // The earlier handler was captured before being replaced; without this call its work on
        // the lines would be lost.
        if (lines_fields) lines_fields(ok);
        Lines().Saved_Flds->Add_Text_Fld("SENT", Branch_Voucher_Mark);
    };
}

void TC_ST_Branch_Vou::C_Abstract_Stock_VoucherBefore_Save() {
    TC_ST_ABS_Stock_Vou::C_Abstract_Stock_VoucherBefore_Save();
    Get_Prop("SENT")->set_AsText(Branch_Voucher_Mark);
}

}  // namespace qzv
