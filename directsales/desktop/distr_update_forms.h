// The two process forms that change a few fields of an existing distributor:
// "P_DS_DISTR_UPDATE" the personal data (e-mail, identity number, address, notes, sales area,
// bank account, tax number), "P_DS_DISTR_CONTACT_UPDATE" the telephone and fax only. Both work
// for the default service centre, restricted to its distributors while the parameters say so,
// and stamp LAST_RENEWAL_DATE.
#pragma once

#include <string>
#include <vector>

#include "directsales/kernel/distr_data_update.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_EDIT;

class TP_DS_DISTR_UPDATE : public O_PForm {
protected:
    explicit TP_DS_DISTR_UPDATE(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // The setup read, the identity width applied, the distributor conditions set and the
    // centre shown.
    void FormStart(plat::Component* sender);
    // After a good process the form is emptied and shows the centre again.
    void After_Commit_Clear(plat::Component* sender);
    // The distributor loaded into the controls; -1106 refuses an unknown one (or one of
    // another centre while restricted).
    void DISTR_IDValidate(O_Control* sender, T_Logic& ok);
    // 20084 refuses a telephone that is neither empty nor eleven digits.
    void TELEPHONEValidate(O_Control* sender, T_Logic& ok);
    // The edited controls written to the distributor's row; a failure is the session's error.
    void DoIt(plat::Component* sender);

    O_EDIT* DISTR_ID = nullptr;  // owned as components
    O_EDIT* SHORT_NAME = nullptr;
    O_EDIT* TELEPHONE = nullptr;
    O_EDIT* FAX = nullptr;
    O_EDIT* E_MAIL = nullptr;
    O_EDIT* DISTR_IDENT = nullptr;
    O_EDIT* ADDRESS = nullptr;
    O_EDIT* NOTES = nullptr;
    O_EDIT* SERVICE_CENTER = nullptr;
    O_EDIT* AREA_ID = nullptr;
    O_EDIT* AREA_NAME = nullptr;
    O_EDIT* LAST_RENEWAL_DATE = nullptr;
    O_EDIT* BANK_AC = nullptr;
    O_EDIT* TAX_NO = nullptr;

    const T_Distr_Update_Setup& Setup() const { return F_Setup; }

protected:
    // Whether the form changes only telephone and fax.
    virtual bool Contact_Only() const { return false; }

private:
    struct T_Bound_Edit {
        O_EDIT* edit;
        const char* field;
    };
    // The controls shown from the row and the columns they hold.
    std::vector<T_Bound_Edit> Bound_Edits() const;
    T_Distr_Update_Setup F_Setup;
};

class TP_DS_DISTR_CONTACT_UPDATE : public TP_DS_DISTR_UPDATE {
protected:
    using TP_DS_DISTR_UPDATE::TP_DS_DISTR_UPDATE;
    bool Contact_Only() const override { return true; }
};

}  // namespace qzv
