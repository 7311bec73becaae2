// The shift process forms: opening a shift (its business date shown in OPEN_DATE before the
// process) and closing one. The shift id is the one control entered; its validation refuses
// what the shift rules refuse (directsales/kernel/ds_shifts.h) with their message.
#pragma once

#include <string>

#include "ui/forms/process_form.h"

namespace qzv {

class O_Control;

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
