// The control inspector: a diagnostic form that lists every element of the form in front of the
// user (name, field, mode, data type, class, dictionary, captions and current value; grids with
// their columns), opened from any form by Ctrl+Shift+F10.
#pragma once

#include <string>

#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_Custom_Grid;
class o_preForm;

class Tfrm_Ctrl : public O_Form {
protected:
    explicit Tfrm_Ctrl(plat::Component* owner);

public:
    ~Tfrm_Ctrl() override;

    // The list grid CTRLS_GRID with its columns.
    void Create() override;

    // The inspected form (not owned).
    o_preForm* Frm() const { return F_Frm; }
    void set_Frm(o_preForm* form) { F_Frm = form; }
    O_Custom_Grid* CTRLS_GRID() const { return F_Grid; }

    // Fills the grid with the inspected form's elements.
    void Load_Ctrls();
    // One row per control that is not a grid, in the form's control order, then each grid with
    // a row of its own and one row per column.
    void Load_Form_Ctrls();

private:
    o_preForm* F_Frm = nullptr;       // not owned
    O_Custom_Grid* F_Grid = nullptr;  // owned by the form
};

// Opens the inspector over the inspected form from the form that received the keys: titled
// with the inspected form's name, in the key form's language, modally; freed afterwards.
void Show_Control_Inspector(o_preForm& key_form, o_preForm& inspected);

}  // namespace qzv
