// The process form "P_DS_SHIP_DLV_POST2GL": posts the shipment deliveries, returns and payments
// of a date range to the general ledger (stock/ship_gl_posting.h), optionally removing the
// range's postings first, in one transaction; it shows when the run started and ended.
#pragma once

#include "ui/forms/process_form.h"

namespace qzv {

class O_CHECKBOX;
class O_Date_Combo;
class O_Date_Range_Edit;
class O_EDIT;

class TP_DS_SHIP_DLV_POST2GL : public O_PForm {
protected:
    explicit TP_DS_SHIP_DLV_POST2GL(plat::Component* owner);

public:
    void Design() override;
    void Notification(plat::Component* c, plat::Operation op) override;

    // The run with the timers stopped, its result the process's error, framed by the start and
    // end times.
    void O_PFrmProp1DoIt(plat::Component* sender);
    // -2002 after the commit, -2003 after the rollback.
    void O_PFrmProp1After_Commit(plat::Component* sender);
    void O_PFrmProp1After_Rollback(plat::Component* sender);

    O_Date_Combo* O_DATE_COMBO1 = nullptr;  // owned as components
    O_Date_Range_Edit* FROM_DATE = nullptr;
    O_Date_Range_Edit* TO_DATE = nullptr;
    O_EDIT* START_OP_TIME_CTRL = nullptr;
    O_EDIT* END_OP_TIME_CTRL = nullptr;
    O_CHECKBOX* REMOVE_EXIST_JV = nullptr;
};

}  // namespace qzv
