// The process form "P_DS_CHANGE_DISTR": an invoice entered under the wrong distributor moves to
// another one with its returns, stock vouchers and exchanges (Change_Inv_Distr), inside the
// process transaction; after the commit the form is cleared.
#pragma once

#include "invoices/desktop/inv_process_form.h"

namespace qzv {

class TP_DS_CHANGE_DISTR : public TInv_Process_Form {
protected:
    explicit TP_DS_CHANGE_DISTR(plat::Component* owner);

public:
    // The controls and the process properties with their hooks.
    void Design() override;

    // ---- Handlers.
    // The move of the invoice to NEW_DISTR_ID; its result becomes the form's operation error.
    void O_PFrmProp1DoIt(plat::Component* sender);
    void O_PFrmProp1After_Commit(plat::Component* sender);
    void NEW_DISTR_IDValidate(O_Control* sender, T_Logic& ok);

    O_EDIT* DOC_DATE = nullptr;  // owned as components
    O_EDIT* REMARKS = nullptr;
    O_EDIT* DISTR_ID = nullptr;
    O_EDIT* DISTR_NAME = nullptr;
    O_EDIT* DS_SHIPMENT = nullptr;
    O_EDIT* LOC_ID = nullptr;
    O_EDIT* TOTAL_BP = nullptr;
    O_EDIT* TOTAL_BV = nullptr;
    O_EDIT* NET_VAL = nullptr;
    O_EDIT* STOCK_VOUCHER_ID = nullptr;
    O_EDIT* NEW_DISTR_ID = nullptr;
    O_EDIT* NEW_DISTR_NAME = nullptr;

protected:
    // The invoice's values and its sales issue voucher shown: 0, or the read's failure.
    int Invoice_Chosen() override;
    void Clear_Shown() override;
};

}  // namespace qzv
