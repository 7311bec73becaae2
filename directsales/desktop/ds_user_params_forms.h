// The per-user parameter forms of direct selling: "DS_USER_PARAMS", the values one user or one
// workstation holds of its own (printers, and in "IND" the nine operational defaults), and
// "P_DS_PARAMS_Extra_I", the default tax group for all users. Both store their controls as
// parameter rows.
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Control;
class O_DEFrmProp;

class TDS_USER_PARAMS : public O_DEForm {
protected:
    explicit TDS_USER_PARAMS(plat::Component* owner) : O_DEForm(owner) {}

public:
    void Design() override;

    // Outside "IND" the operational tab hidden and its controls left out of loading and saving;
    // the printer combos filled with the installed printers.
    void Form_Start();
    // Checked: USER_ID becomes the computer name, unchecked it is cleared; then the owner's
    // values are loaded.
    void By_Machine_Changed();
    // The values stored for the owner in USER_ID: the record exists when there were any,
    // otherwise the controls start empty for a new record.
    void Load_Owner_Values();
    // In "IND" the operational keys' all-users rows deleted first; the controls saved for the
    // owner, empty ones included (-1057 when that fails).
    void Save_Params();
    void Delete_Params();

    O_Control* Ctrl(std::string_view name) const;
    std::string Owner() const;
    O_DEFrmProp* Properties() const { return f_prop; }

private:
    O_DEFrmProp* f_prop = nullptr;             // owned as components
    plat::WinControl* f_operations = nullptr;  // the operational tab
};

class TP_DS_PARAMS_Extra_I : public O_DEForm {
protected:
    explicit TP_DS_PARAMS_Extra_I(plat::Component* owner) : O_DEForm(owner) {}

public:
    void Design() override;
    O_DEFrmProp* Properties() const { return f_prop; }

private:
    O_DEFrmProp* f_prop = nullptr;  // owned as components
};

}  // namespace qzv
