// The bonus payout forms.
#include "bonus/desktop/bonus_form_classes.h"

#include <vector>

#include "bonus/desktop/calc_forms.h"
#include "bonus/desktop/deduction_form.h"
#include "bonus/desktop/net_bonus_forms.h"
#include "bonus/desktop/pay_by_month_form.h"
#include "bonus/desktop/pay_list_form.h"
#include "bonus/desktop/payment_order_form.h"
#include "shell/desktop/form_classes.h"

namespace qzv {

// Makes the bonus forms available to the shell by class name and then readies the payment form for
// other documents. Each entry pairs a form type with the same name as text, the whole list is
// handed over in one call, and the payment form is installed last.
void Register_Bonus_Forms() {
    // Built on the first call and kept for the life of the program, so the entries stay valid
    // after this function returns.
    static const std::vector<T_Form_Class> classes = {
        Form_Class<TT_DS_PAY_FOR_DISTR_BY_MONTH>("TT_DS_PAY_FOR_DISTR_BY_MONTH"),
        Form_Class<TP_DS_MONTH_CALC>("TP_DS_MONTH_CALC"),
        Form_Class<TP_DS_CALC_TAX>("TP_DS_CALC_TAX"),
        Form_Class<TP_DS_CALC_DOC>("TP_DS_CALC_DOC"),
        Form_Class<TP_DS_CALC_DAY>("TP_DS_CALC_DAY"),
        Form_Class<TP_DS_CALC_PERIOD>("TP_DS_CALC_PERIOD"),
        Form_Class<TP_DS_DISTR_MONTH_BONUS>("TP_DS_DISTR_MONTH_BONUS"),
        Form_Class<TT_DS_DISTR_DEDUCTION>("TT_DS_DISTR_DEDUCTION"),
        Form_Class<TP_DS_DISTR_NET_BONUS>("TP_DS_DISTR_NET_BONUS"),
        Form_Class<TP_DS_DISTR_BONUS_DATA>("TP_DS_DISTR_BONUS_DATA"),
        Form_Class<TT_DS_PAY_FOR_DISTR>("TT_DS_PAY_FOR_DISTR"),
        Form_Class<TT_DS_PAYMENT_ORDER>("TT_DS_PAYMENT_ORDER"),
        Form_Class<TS_DS_PAYMENT_ORDER>("TS_DS_PAYMENT_ORDER"),
    };
    Register_Form_Classes(classes);
    Install_Bonus_Payment_Form();
}

}  // namespace qzv
