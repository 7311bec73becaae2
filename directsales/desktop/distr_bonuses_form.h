// The enquiry "P_DS_DISTR_BONUSES": one distributor's monthly bonus results over a range of
// months, one grid row per period with the sums in the footer. "Fill Data" fills it; the
// process button is hidden and the tool bar offers the preprinted-form print.
#pragma once

#include "ui/forms/process_form.h"

namespace qzv {

class O_EDIT;
class O_Grid;
class O_Month_EDIT;
class O_UserBtn;

class TP_DS_DISTR_BONUSES : public O_PForm {
protected:
    explicit TP_DS_DISTR_BONUSES(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // The process button hidden, the print button added.
    void FormStart(plat::Component* sender);
    // FROM_DATE and FROM_PERIOD from FROM_MONTH.
    void FROM_MONTHValidate(O_Control* sender, T_Logic& ok);
    // TO_DATE and TO_PERIOD from TO_MONTH.
    void TO_MONTHValidate(O_Control* sender, T_Logic& ok);
    // A new distributor empties the grid.
    void DISTR_IDValidate(O_Control* sender, T_Logic& ok);
    // The dates and periods recomputed from the months, then the grid filled: the read's
    // result.
    int Fill_Data();

    O_Month_EDIT* FROM_MONTH = nullptr;  // owned as components
    O_Month_EDIT* TO_MONTH = nullptr;
    O_EDIT* FROM_DATE = nullptr;
    O_EDIT* TO_DATE = nullptr;
    O_EDIT* FROM_PERIOD = nullptr;
    O_EDIT* TO_PERIOD = nullptr;
    O_EDIT* DISTR_ID = nullptr;
    O_UserBtn* fill_btn = nullptr;
    O_Grid* DATA_GRID = nullptr;

private:
    void Show_Months();
};

}  // namespace qzv
