// The shift forms: the shift definition "SHifts Definition" (form id "B_DS_SHIFT", a member of
// the master-data form family with the shift's users in its grid), and the process forms that
// open a shift (its business date shown in OPEN_DATE before the process) and close one. The
// shift id is the one control entered on the process forms; its validation refuses what the
// shift rules refuse (directsales/kernel/ds_shifts.h) with their message.
#pragma once

#include <string>

#include "directsales/desktop/ds_master_forms.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_Control;

// The member of the shift definition: status and last open date shown only, the initial date
// entered only before the first opening, the users (existing ones) in DS_SHIFT_USERS_TBL.
T_Master_Member DS_Shift_Member();

class TP_DS_OPEN_SHIFT : public O_PForm {
protected:
    explicit TP_DS_OPEN_SHIFT(plat::Component* owner) : TP_DS_OPEN_SHIFT(owner, true) {}
    TP_DS_OPEN_SHIFT(plat::Component* owner, bool opening) : O_PForm(owner), f_opening(opening) {}

public:
    void Design() override;

    O_Control* SHIFT_ID = nullptr;   // owned as components
    O_Control* OPEN_DATE = nullptr;  // none on the closing form

private:
    void Shift_Validate(O_Control* sender, T_Logic& ok);
    void Process();

    const bool f_opening;
};

class TP_DS_CLOSE_SHIFT : public TP_DS_OPEN_SHIFT {
protected:
    explicit TP_DS_CLOSE_SHIFT(plat::Component* owner) : TP_DS_OPEN_SHIFT(owner, false) {}
};

}  // namespace qzv
