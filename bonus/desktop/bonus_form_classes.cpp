// The bonus payout forms.
#include "bonus/desktop/bonus_form_classes.h"

#include <vector>

#include "bonus/desktop/pay_by_month_form.h"
#include "shell/desktop/form_classes.h"

namespace qzv {

void Register_Bonus_Forms() {
    static const std::vector<T_Form_Class> classes = {
        Form_Class<TT_DS_PAY_FOR_DISTR_BY_MONTH>("TT_DS_PAY_FOR_DISTR_BY_MONTH"),
    };
    Register_Form_Classes(classes);
    Install_Bonus_Payment_Form();
}

}  // namespace qzv
