// The sales stock voucher: goods issued against an invoice ("SL_IS_SLO_O", numbered by
// "ST_OUT_SAL_VOU_ID") or received back against a return ("SL_RC_SLI_I", "ST_IN_SAL_VOU_ID").
// The header names the document in ORG_VOU and its type in TRNSF_TYPE; the invoice quantity
// routines count issued and returned goods through exactly these links.
#pragma once

#include <string_view>

#include "stock/stock_voucher.h"

namespace qzv {

class TC_ST_ABS_Stock_Sales_Vou : public TC_ST_ABS_Stock_Vou {
protected:
    using TC_ST_ABS_Stock_Vou::TC_ST_ABS_Stock_Vou;
    void Design() override;
    // The base steps, then the type the voucher's number dictionary gives: the type always
    // agrees with the dictionary the number came from.
    void C_Abstract_Stock_VoucherBefore_Save() override;

public:
    // Binds the voucher to a sales number dictionary, the sales issue's unless told.
    void set_voucher_dict(std::string_view dict_id = "ST_OUT_SAL_VOU_ID") {
        TC_ST_ABS_Stock_Vou::set_voucher_dict(dict_id);
    }
};

}  // namespace qzv
