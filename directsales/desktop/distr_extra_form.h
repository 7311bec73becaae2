// The dialog "DS_DISTR_EXTRA_DATA": a distributor's extra data (tax identity, bank account,
// tax and activity status) behind the distributor form's "Extra Data" button, read and saved
// with the distributor. Which controls are offered, and which stay in the record while hidden,
// depends on the country.
#pragma once

#include <string>

#include "ui/forms/process_form.h"

namespace qzv {

class O_ComboBox;
class O_Control;
class O_Date_EDIT;
class O_EDIT;

class TDS_DISTR_EXTRA_Data : public O_PForm {
protected:
    explicit TDS_DISTR_EXTRA_Data(plat::Component* owner);

public:
    void Design() override;

    // The process button hidden and every control hidden; then by DS_Country: "EGY" offers the
    // bank and leaves the rest out of the record; "IND" the bank and the tax group, kept in
    // TAX_IDENT, the rest left out; "QVR" the bank, the tax group left out and the rest kept
    // while hidden; any other country offers nothing and leaves nothing out.
    void FormStart(plat::Component* sender);
    // Without the table 0; else the row of the distributor in distr_ctrl into the controls:
    // the read's result.
    int fill_distr_extra_data_form();
    // Without the table 0; else the form's values saved for the distributor in distr_ctrl when
    // there is any.
    int save_distr_extra();
    // The distributor's row deleted (0 without the table).
    int del_distr_extra();

    // The control holding the distributor id (the distributor form's DISTR_ID); not owned.
    O_Control* distr_ctrl = nullptr;

    O_Date_EDIT* JOIN_DATE = nullptr;  // owned as components
    O_Date_EDIT* TAX_IDENT_END_DATE = nullptr;
    O_EDIT* TAX_IDENT = nullptr;
    O_EDIT* DS_TAX_GROUP = nullptr;
    O_EDIT* UNIQUE_IDENT = nullptr;
    O_EDIT* BANK_AC = nullptr;
    O_EDIT* BANK_AC_NAME = nullptr;
    O_EDIT* DS_BANK = nullptr;
    O_ComboBox* DISTR_TAX_STATUS = nullptr;
    O_ComboBox* DISTR_EXTRA_STATUS = nullptr;

private:
    std::string Distr_Id() const;
};

// The choices of the extra row's TAX_STATUS ("" normal, "FREE", "MERCHANT") and of its
// DISTR_EXTRA_STATUS ("" none, "REG", "ACTIVE"), shared by the forms that edit the row.
void Add_Distr_Tax_Status_Items(O_ComboBox& combo);
void Add_Distr_Extra_Status_Items(O_ComboBox& combo);

}  // namespace qzv
