// The process form "P_DS_NEW_DISTR_DEL": a distributor of the default service centre who joined
// this month, has no BP this month and nobody below him can be deleted; the process button is
// enabled only for such a one.
#pragma once

#include "ui/forms/process_form.h"

namespace qzv {

class O_EDIT;

class TP_DS_NEW_DISTR_DEL : public O_PForm {
protected:
    explicit TP_DS_NEW_DISTR_DEL(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // The search offers the default centre's distributors only.
    void FormStart(plat::Component* sender);
    // The distributor shown with his month's BP and downline count; -1106 refuses one unknown
    // to the centre. The process button is enabled only when he may be removed.
    void DISTR_IDValidate(O_Control* sender, T_Logic& ok);
    // His distributor row deleted; a failure is the session's error.
    void DoIt(plat::Component* sender);
    // The form emptied after a good removal.
    void After_Commit_Clear(plat::Component* sender);
    // Whether the process button is enabled.
    bool Process_Enabled() const;

    O_EDIT* DISTR_ID = nullptr;  // owned as components
    O_EDIT* NAME = nullptr;
    O_EDIT* JOIN_DATE = nullptr;
    O_EDIT* ADDRESS = nullptr;
    O_EDIT* NOTES = nullptr;
    O_EDIT* TOTAL_BP = nullptr;
    O_EDIT* SONS_COUNT = nullptr;
    O_EDIT* DISTR_ICODE = nullptr;
    O_EDIT* SPONSOR_ID = nullptr;
};

}  // namespace qzv
