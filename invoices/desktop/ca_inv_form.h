// The cash invoice form: the abstract invoice form under its own form id, typing invoices of type
// CA numbered by AR_CASH_INV. An invoice without a shipment may pay the distributor's bonus as
// goods: the offers button works out the amount, the save makes its payment document and names
// it after the invoice; the net amount shown is what is left to pay; "View Bonus" shows what the
// distributor may be paid.
#pragma once

#include "invoices/desktop/abs_inv_form.h"

namespace qzv {

class TD_E_CA_INV : public TD_E_ABS_INV {
protected:
    explicit TD_E_CA_INV(plat::Component* owner);

public:
    // The invoice form's design, the bonus controls and their steps after the offers, before
    // and after the save.
    void Design() override;
    // The totals, then the net amount the distributor pays.
    T_Logic Calc_Totals() override;
    // INV_NET_AMOUNT := the invoice's net with taxes less the bonus paid as goods with it.
    void Show_Net_Amount();
    // BONUS_AMOUNT := the bonus payable at DOC_DATE when it may be paid as goods with this
    // invoice, else 0. Nothing for an invoice with a shipment or without a limit set.
    void Calc_Bonus_As_Goods();
    // The payment document of a bonus paid with an invoice without a shipment: 0, 20067 when
    // none was made, 20068 when its amount is not BONUS_AMOUNT (shown).
    int Make_Bonus_Payment();
    // The payment document named after the saved invoice: the update's code (shown).
    int Name_Bonus_Payment();
    // "View Bonus": the distributor's payable and held bonuses at the invoice's date in the
    // monthly payment form, shown modally for reading only.
    void View_bonus_BtnClick();
    // The button is there only for an invoice without a shipment.
    void Show_View_Bonus();

private:
    void Calc_Bonus_Amount();
};

}  // namespace qzv
