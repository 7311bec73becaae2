// The branch vouchers: the stock side of an invoice invoiced in one branch and delivered from
// another. The delivering branch issues the goods from its store ("ST_IS_STO_O", numbered by
// "ST_OUT_ST_VOU_ID"); the invoicing branch receives them back into its own ("ST_RC_STI_I",
// "ST_IN_ST_VOU_ID"). Both name the invoice (TRNSF_TYPE, ORG_VOU) and are marked "B" in SENT on
// the header and every line, so that they find only each other among the stock vouchers.
#pragma once

#include <string_view>

#include "stock/stock_voucher.h"

namespace qzv {

// The mark of the branch vouchers in SENT.
inline constexpr std::string_view Branch_Voucher_Mark = "B";

class TC_ST_Branch_Vou : public TC_ST_ABS_Stock_Vou {
protected:
    using TC_ST_ABS_Stock_Vou::TC_ST_ABS_Stock_Vou;
    // The stock voucher's construction, the invoice link and the mark; an issue until bound to
    // the receipt's dictionary (set_voucher_dict("ST_IN_ST_VOU_ID")).
    void Design() override;
    // The base steps, then the mark again: a voucher of this kind is never saved without it.
    void C_Abstract_Stock_VoucherBefore_Save() override;
};

}  // namespace qzv
