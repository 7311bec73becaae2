// "P_DS_OTP": makes the bonus payout codes of one month. The date range always covers the whole
// month of the date last changed.
#pragma once

#include "ui/forms/process_form.h"

namespace qzv {

class O_Date_EDIT;

class Tp_ds_otp : public O_PForm {
protected:
    explicit Tp_ds_otp(plat::Component* owner);

public:
    void Design() override;
    // FROM_DATE to the first day of its month, TO_DATE to the last day of that month.
    void From_Date_Changed(plat::Component* sender);
    // TO_DATE to the last day of its month, FROM_DATE to the first day of that month.
    void To_Date_Changed(plat::Component* sender);
    // The codes of FROM_DATE's month; their result is the operation's result.
    void DoIt(plat::Component* sender);

    O_Date_EDIT* FROM_DATE = nullptr;  // owned as components
    O_Date_EDIT* TO_DATE = nullptr;
};

}  // namespace qzv
