// The credit invoice form and the two return leaves. Each fixes its invoice type, form id and
// numbering dictionary and adds its own rules: the credit invoice's due date, requester and
// shipment date; the cash return's refusal of a source that paid a bonus; the credit return's
// shipment refusals. The credit invoice and the credit return recalculate their shipment's
// totals after every save and delete, and their "Shipment Form" button saves and shows the open
// shipment form. The cash invoice is in ca_inv_form.h.
#pragma once

#include "invoices/desktop/abs_inv_form.h"
#include "invoices/desktop/abs_ret_inv_form.h"

namespace qzv {

// The credit invoice (CR, numbered by AR_CREDIT_INV).
class TD_E_CR_INV : public TD_E_ABS_INV {
protected:
    explicit TD_E_CR_INV(plat::Component* owner);

public:
    // The invoice form's design, the due date controls and the credit rules' events.
    void Design() override;
    // DUE_DATE := DOC_DATE + DUE_DAYS.
    void Set_Due_Date();
};

// The cash return (RC of a cash invoice, numbered by AR_RET_CASH).
class TD_E_RC_INV : public TD_E_Abs_Ret_Inv {
protected:
    explicit TD_E_RC_INV(plat::Component* owner);

public:
    // The return form's design, the hidden bonus of the source and the load button's refusal.
    void Design() override;
    // The base validation; then, for a return without a shipment, a source that paid a bonus
    // as goods is refused (20064) and the rows it loaded are taken away again.
    void Org_Inv_Validate(O_Control* sender, T_Logic& ok) override;
};

// The credit return (RD of a credit invoice, numbered by AR_RET_CREDIT).
class TD_E_RT_INV : public TD_E_Abs_Ret_Inv {
protected:
    explicit TD_E_RT_INV(plat::Component* owner);

public:
    void Design() override;
    // A shipping-charge invoice is refused (20033), then the base validation, then the source
    // invoice's shipment status (3: 20037, 4: 20036); a refused new return is emptied.
    void Org_Inv_Validate(O_Control* sender, T_Logic& ok) override;
};

}  // namespace qzv
