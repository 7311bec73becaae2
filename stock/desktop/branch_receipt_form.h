// The receipt of another branch's issue "T_DS_ST_RCV_OTHER_BRANCH" ("Receive stock for issue in
// other branch"): the goods of this branch's invoices that another branch delivered are received
// back into this branch's store as a stock receipt ("ST_RC_STI_I", numbered by "ST_IN_ST_VOU_ID"
// under the branch prefix). The voucher and its lines are marked "B" in SENT, as the branch
// vouchers are, and only such vouchers are found by its number. Each line takes the item's cost
// from the item master; the lines of a saved voucher stay.
#pragma once

#include "stock/desktop/stock_voucher_form.h"

namespace qzv {

class TT_DS_ST_Rcv_Other_branch : public TT_ST_Voucher_Form {
protected:
    explicit TT_DS_ST_Rcv_Other_branch(plat::Component* owner);
    // The branch mark.
    void Add_Line_Flds(O_Flds& flds) override;

public:
    void Design() override;

    // ---- Handlers.
    // An empty grid is refused (1018); then the mark, the period of the date in the sales
    // module, every line's costs and the voucher's total cost.
    void O_DEFrmProp1Before_Save(T_Logic& result);
    // The number must begin with the branch prefix (20057; 20056 without a prefix).
    void O_DEFrmProp1After_Save(T_Logic& result);

private:
    void Bind_Events();
};

}  // namespace qzv
