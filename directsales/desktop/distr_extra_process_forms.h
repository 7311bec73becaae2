// The process forms that edit one distributor's row of DS_DISTR_EXTRA_TBL on its own:
// "P_DS_DISTR_EXTRA" his tax identity, bank account, tax status and status;
// "P_DS_DISTR_EXTRA_I" his tax group, kept in TAX_IDENT. Choosing the distributor reads his row;
// the process saves it (a new row with status "REG"), and the form is cleared after commit.
#pragma once

#include "ui/forms/process_form.h"

namespace qzv {

class O_ComboBox;
class O_Date_EDIT;
class O_EDIT;

class TP_DS_DISTR_EXTRA : public O_PForm {
protected:
    explicit TP_DS_DISTR_EXTRA(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // The distributor's name and extra row shown; -1106 refuses an unknown distributor.
    void DISTR_IDValidate(O_Control* sender, T_Logic& ok);
    // The saved controls written to his extra row; the result is the session's error.
    void DoIt(plat::Component* sender);
    void After_Commit_Clear(plat::Component* sender);
    // Whether the chosen distributor had an extra row.
    bool Record_Found() const { return F_Record_Found; }

    O_EDIT* DISTR_ID = nullptr;  // owned as components
    O_EDIT* NAME = nullptr;

protected:
    // The form id, its titles and its data controls below the name.
    virtual void Design_Data();

public:
    O_Date_EDIT* JOIN_DATE = nullptr;  // P_DS_DISTR_EXTRA only
    O_Date_EDIT* TAX_IDENT_END_DATE = nullptr;
    O_EDIT* TAX_IDENT = nullptr;
    O_EDIT* UNIQUE_IDENT = nullptr;
    O_EDIT* BANK_AC = nullptr;
    O_ComboBox* DISTR_TAX_STATUS = nullptr;
    O_ComboBox* DISTR_EXTRA_STATUS = nullptr;

private:
    bool F_Record_Found = false;
};

class TP_DS_DISTR_EXTRA_I : public TP_DS_DISTR_EXTRA {
protected:
    using TP_DS_DISTR_EXTRA::TP_DS_DISTR_EXTRA;
    void Design_Data() override;

public:
    O_EDIT* DS_TAX_GROUP = nullptr;  // owned as a component
};

}  // namespace qzv
