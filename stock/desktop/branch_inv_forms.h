// The branch daily invoices' forms: the process "P_DS_Generate_Branch_inv" that rebuilds the
// invoices of a date range in one transaction and tells how many it wrote with their first and
// last numbers, the view form "T_DS_BRANCH_INV" that shows and prints a generated invoice and
// may delete it, never change or start one, and the process printing a range of them.
#pragma once

#include <string>
#include <vector>

#include "directsales/desktop/ds_master_forms.h"
#include "stock/branch_invoices.h"
#include "ui/forms/data_entry_form.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_Date_Range_Edit;
class O_EDIT;
class O_DEFrmProp;
class O_Grid;

class TP_DS_GENERATE_BRANCH_INV : public O_PForm {
protected:
    explicit TP_DS_GENERATE_BRANCH_INV(plat::Component* owner);

public:
    void Design() override;
    void Notification(plat::Component* c, plat::Operation op) override;

    // The run over the two dates; its answer is the process's error.
    void O_PFrmProp1DoIt(plat::Component* sender);
    // The count and the numbers written, in the user's language.
    void O_PFrmProp1After_Commit(plat::Component* sender);

    const T_Branch_Inv_Run& Last_Run() const { return f_run; }

    O_Date_Range_Edit* FROM_DATE = nullptr;  // owned as components
    O_Date_Range_Edit* TO_DATE = nullptr;

private:
    T_Branch_Inv_Run f_run;
};

// The print process "P_DS_BRANCH_INV_PRINT": the branch invoices of a date range and a range of
// service centres (an empty first or last code standing for the first or last centre) printed
// one by one in number order through a hidden view form.
class TP_DS_BRANCH_INV_PRINT : public O_PForm {
protected:
    explicit TP_DS_BRANCH_INV_PRINT(plat::Component* owner);

public:
    void Design() override;
    void Notification(plat::Component* c, plat::Operation op) override;

    void O_PFrmProp1DoIt(plat::Component* sender);

    // The numbers the last run printed, in their order; when one of them produced no page
    // (no print layout) the run says so once.
    const std::vector<std::string>& Printed_Ids() const { return f_printed; }

    O_Date_Range_Edit* FROM_DATE = nullptr;  // owned as components
    O_Date_Range_Edit* TO_DATE = nullptr;
    O_EDIT* FROM_SL_LOC_ID = nullptr;
    O_EDIT* TO_SL_LOC_ID = nullptr;

private:
    std::vector<std::string> f_printed;
};

class TT_DS_BRANCH_INV : public O_DEForm {
protected:
    explicit TT_DS_BRANCH_INV(plat::Component* owner);

public:
    void Design() override;

    O_Control* Ctrl(std::string_view id) const { return f_ctrls.Find(id); }
    std::string Ctrl_Text(std::string_view id) const { return f_ctrls.Text(id); }
    O_Grid* ITEMS_GRID = nullptr;  // owned as a component

    // The invoice of the number loaded; a number of no invoice is refused (-1225).
    void Doc_IdValidate(O_Control* sender, T_Logic& ok);
    // The answer of the last print of the loaded invoice: '1' when a page was produced.
    T_Logic Last_Print() const { return f_last_print; }

private:
    void Add_Grid();

    O_DEFrmProp* f_prop = nullptr;
    T_Master_Ctrls f_ctrls;
    T_Logic f_last_print = Logic_False;
};

}  // namespace qzv
