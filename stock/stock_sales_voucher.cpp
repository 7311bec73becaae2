// The sales stock voucher.
#include "stock/stock_sales_voucher.h"

#include "dictionary/detail_objects.h"

namespace qzv {

void TC_ST_ABS_Stock_Sales_Vou::Design() {
    TC_ST_ABS_Stock_Vou::Design();
    Dict_Id = "ST_OUT_SAL_VOU_ID";
    Voucher_Id->set_Dict_Id(Dict_Id);
    Transaction_Type->set_AsText("SL_IS_SLO_O");
    Add_prop("Invoice_Id", PROPERTY_ID, "ORG_VOU");
    Add_prop("Invoice_Type", PROPERTY_ID, "TRNSF_TYPE");
    Add_prop("CUST_ORDER", PROPERTY_ID, "TO_ST_ID")->set_Dict_Id("SA_SA_ORDER");
    // The sales order takes the header's second code: the general name leaves the record image.
    Get_Prop("TO_ST_ID")->Saved = Logic_False;
    Make_Detail_Column(this, Line_Attributes, "Sales_Price", PROPERTY_NUM, "PRICE");
}

void TC_ST_ABS_Stock_Sales_Vou::C_Abstract_Stock_VoucherBefore_Save() {
    TC_ST_ABS_Stock_Vou::C_Abstract_Stock_VoucherBefore_Save();
    const std::string type = Voucher_Dict_Trans_Type();
    if (!type.empty()) Transaction_Type->set_AsText(type);
}

}  // namespace qzv
