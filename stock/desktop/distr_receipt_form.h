// The distributor payment receipt "DS_PAYMENT_RECEIPT" ("Distr. Payment Receipt"): money
// received from a distributor, usually against one of his credit invoices, kept as a "PR" row of
// AR_INV_TBL numbered by "AR_PAYMENT_RECEIPT". The paid invoice is shown with what is left to
// pay; its amount is counted once in that invoice's TOT_PAID (stock/distr_receipt_paid.h), and a
// receipt whose invoice total cannot be kept right is not saved. A receipt a credit invoice
// refers to is read-only.
#pragma once

#include <string>
#include <string_view>

#include "directsales/desktop/ds_master_forms.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_DEFrmProp;

class TDS_PAYMENT_RECEIPT : public O_DEForm {
protected:
    explicit TDS_PAYMENT_RECEIPT(plat::Component* owner);

public:
    void Design() override;

    O_Control* Ctrl(std::string_view id) const { return f_ctrls.Find(id); }
    std::string Ctrl_Text(std::string_view id) const { return f_ctrls.Text(id); }
    O_DEFrmProp* Properties() const { return f_prop; }

    // ---- Handlers.
    // A changed number loads its receipt: one of another service centre is refused (20020),
    // one a credit invoice refers to is read-only; the paid invoice is shown.
    void DOC_IDValidate(O_Control* sender, T_Logic& ok);
    // The typed distributor completed (service-centre part, the rest zero-padded), then he must
    // exist and take credit (365 for a cash-only account); his group and account are taken.
    void DISTR_IDValidate(O_Control* sender, T_Logic& ok);
    // The paid credit invoice: an empty distributor takes its own, another one refuses it (323);
    // its date, net, paid and returned amounts and the remainder are shown.
    void ORG_INV_IDValidate(O_Control* sender, T_Logic& ok);
    // The period of the date, three digits.
    void O_DEFrmProp1Before_Save(T_Logic& result);
    // The paid totals moved from the invoice as loaded to the one saved; a failure fails the save.
    void O_DEFrmProp1After_Save(T_Logic& result);
    // The amount taken off the paid invoice; a failure fails the deletion.
    void O_DEFrmProp1After_Delete(T_Logic& result);

private:
    void Bind_Events();
    void Show_Remainder();
    void Remember_Loaded();

    O_DEFrmProp* f_prop = nullptr;
    T_Master_Ctrls f_ctrls;
    // The paid invoice and the amount of the receipt as loaded (empty and 0 for a new one).
    std::string f_loaded_inv;
    long double f_loaded_amount = 0;
};

}  // namespace qzv
