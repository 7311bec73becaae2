// The old-items issue "T_DS_ST_ISSUE_PREV" ("Old Items Stock Issue"): the items still owed to a
// distributor from the old-items list (DS_PREV_DISTR_ITEM_TBL) are issued to him as a sales
// issue voucher ("SL_IS_SLO_O", numbered by "ST_OUT_SAL_VOU_ID"). "Fill Items" proposes each
// owed item the store can serve in full, with the packing bags; saving marks the items as
// delivered on the list, deleting owes them again. A saved voucher is never changed; the form
// keeps the sales issue's form attributes and print layouts.
#pragma once

#include "stock/desktop/stock_voucher_form.h"

namespace qzv {

class o_button;

class TT_DS_ST_Issue_Prev : public TT_ST_Voucher_Form {
protected:
    explicit TT_DS_ST_Issue_Prev(plat::Component* owner);

public:
    void Design() override;

    o_button* fill_Btn = nullptr;  // owned as a component

    // ---- Handlers.
    // A changed number loads its voucher (never a changed one) or prepares a new one.
    void Valid_Key(O_Control* sender, T_Logic& ok);
    // The distributor must be owed old items (-1225); his name is shown from the list.
    void DISTR_IDValidate(O_Control* sender, T_Logic& ok);
    // The owed items the store holds in full, then the bag line; a saved voucher is not filled.
    void fill_BtnClick();
    // A quantity above what may be issued is refused without a message.
    void QTY_COL_Valid(O_Column* column, int row, T_Logic& ok);
    // An empty grid (1018) or an owed item's line above the store (1219) is refused; then the
    // period, the costs, the total cost and the weight.
    void O_DEFrmProp1Before_Save(T_Logic& result);
    // The branch prefix, no stock below 0 (1001), then the items marked delivered on the list.
    void O_DEFrmProp1After_Save(T_Logic& result);
    // The deleted lines' quantities owed again.
    void O_DEFrmProp1After_Delete(T_Logic& result);

private:
    void Bind_Events();
    std::string Bag_Item() const;
};

}  // namespace qzv
