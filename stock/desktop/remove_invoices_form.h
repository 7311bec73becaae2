// The process "P_DS_REMOVE_INVOICES": compacts the service centre's sales history up to a date
// (stock/invoice_removal.h), window by window, showing the window and its count as it goes, and
// tells at the end whether every window went through, naming each one that failed.
#pragma once

#include <string>
#include <vector>

#include "stock/invoice_removal.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_CHECKBOX;
class O_Date_EDIT;
class O_EDIT;
class O_Num_EDIT;

class TP_DS_REMOVE_INVOICES : public O_PForm {
protected:
    explicit TP_DS_REMOVE_INVOICES(plat::Component* owner);

public:
    void Design() override;
    void Notification(plat::Component* c, plat::Operation op) override;

    // The service centre of the sales parameters and its name; without a centre the process
    // command is off.
    void O_PFrmProp1StartForm(plat::Component* sender);
    // The run: the transaction the process opened is ended first, each step commits on its own.
    void O_PFrmProp1DoIt(plat::Component* sender);

    const std::vector<T_Inv_Removal_Failure>& Failures() const { return f_failures; }
    int Windows_Run() const { return f_windows; }

    O_Date_EDIT* TO_DATE = nullptr;  // owned as components
    O_CHECKBOX* REMOVE_OTHER_BRANCHES_INV = nullptr;
    O_EDIT* LOC_ID = nullptr;
    O_EDIT* LOC_NAME_DISPLAY = nullptr;
    O_Num_EDIT* DIVIDED_DAYS = nullptr;
    O_EDIT* RUN_FROM_DATE = nullptr;
    O_EDIT* RUN_TO_DATE = nullptr;
    O_EDIT* COUNT_TIMES = nullptr;
    O_EDIT* PROCESS_TEXT = nullptr;

private:
    std::vector<T_Inv_Removal_Failure> f_failures;
    int f_windows = 0;
};

// The closing text of a run: every failed window with its dates and error, Arabic or English;
// empty when none failed.
std::string Inv_Removal_Failures_Text(const std::vector<T_Inv_Removal_Failure>& failures,
                                      bool arabic);

}  // namespace qzv
