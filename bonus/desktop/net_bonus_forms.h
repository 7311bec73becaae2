// The net bonus form that holds or releases the month's bonus of listed distributors
// "P_DS_DISTR_MONTH_BONUS": the month and bonus type chosen, distributors entered in the grid
// (only those with a row of that month and type), the check box telling held or to be paid.
#pragma once

#include <string>

#include "ui/forms/process_form.h"

namespace qzv {

class O_CHECKBOX;
class O_Column;
class O_ComboBox;
class O_Date_EDIT;
class O_Grid;
class O_Month_EDIT;

class TP_DS_DISTR_MONTH_BONUS : public O_PForm {
protected:
    explicit TP_DS_DISTR_MONTH_BONUS(plat::Component* owner);

public:
    void Design() override;
    // FROM_DATE and TO_DATE: the month's first and last day.
    void Set_Month_Dates(plat::Component* sender);
    // A distributor without a row of the month and type is refused (20047); else his amount
    // and status are shown.
    void DISTR_IDValidate(O_Column* column, int row, T_Logic& ok);
    // One update of the listed distributors' rows.
    void Set_Rows_Status(plat::Component* sender);

    O_Month_EDIT* Month_Date = nullptr;  // owned as components
    O_Date_EDIT* FROM_DATE = nullptr;
    O_Date_EDIT* TO_DATE = nullptr;
    O_ComboBox* BONUS_TYPE = nullptr;
    O_CHECKBOX* TRANS_STATUS = nullptr;
    O_Grid* DISTR_GRID = nullptr;

private:
    std::string Bonus_Type() const;
};

}  // namespace qzv
