// The issue for another branch "T_DS_ST_ISSUE_OTHER_BRANCH" ("Issue for other branch"): this
// branch's store issues the goods of an invoice invoiced in another branch as a stock issue
// ("ST_IS_STO_O", numbered by "ST_OUT_ST_VOU_ID" under the branch prefix). The voucher and its
// lines are marked "B" in SENT and only such vouchers are found by its number. The lines are
// entered and held against the store; with DS_INV_IN_ISSUE_OTHER_BR on, the invoice named must
// exist and belong to the voucher's distributor. A deleted voucher's lines are logged.
#pragma once

#include "stock/desktop/stock_voucher_form.h"

namespace qzv {

class TT_DS_ST_Issue_Other_branch : public TT_ST_Voucher_Form {
protected:
    explicit TT_DS_ST_Issue_Other_branch(plat::Component* owner);
    // The branch mark.
    void Add_Line_Flds(O_Flds& flds) override;

public:
    void Design() override;

    // The store's balance of the line's item.
    long double Get_Item_Qty(int row);

    // ---- Handlers.
    // The invoice chosen (DS_INV_IN_ISSUE_OTHER_BR on): it must exist (-1225); an empty
    // distributor takes its own, another one refuses it (20021); its service centre is shown.
    void DOC_IDValidate(O_Control* sender, T_Logic& ok);
    // The invoice number's dictionary follows the type.
    void INV_TYPEChangeValue();
    // A quantity above the store's balance is refused (1001).
    void QTY_COL_Valid(O_Column* column, int row, T_Logic& ok);
    // An empty grid (1018) or a line above the store (1001) is refused; then the mark, the
    // period, the costs, the total cost and the weight.
    void O_DEFrmProp1Before_Save(T_Logic& result);
    // The number must begin with the branch prefix (20057; 20056 without a prefix).
    void O_DEFrmProp1After_Save(T_Logic& result);
    // Each line logged into DS_ISSUE_DEL_TBL under one code.
    void O_DEFrmProp1After_Delete(T_Logic& result);

private:
    void Bind_Events();
    // The invoice named by the type and number; Get_Rec's answer.
    int Read_Invoice(O_Flds& invoice);
    // The invoice's service centre, shipment, shipping company and place, requester and
    // remarks, and the distributor's notes.
    void Show_Invoice_Data(const O_Flds& invoice);
    // The same for a loaded voucher whose invoice is there.
    void Show_Invoice_Data();
};

}  // namespace qzv
