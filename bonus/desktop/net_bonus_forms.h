// The net bonus forms over the month rows of DS_MONTH_DISTR_NET_BONUS_TBL: the entry of rows
// typed by hand "P_DS_DISTR_NET_BONUS" (each row saved when the operator leaves it), the holding
// form "P_DS_DISTR_MONTH_BONUS" (the month and bonus type chosen, distributors entered in the
// grid, only those with a row of that month and type, the check box telling held or to be paid),
// and the enquiry "P_DS_DISTR_BONUS_DATA" of a distributor's latest row beside what was paid.
#pragma once

#include <string>

#include "ui/forms/process_form.h"

namespace qzv {

class O_CHECKBOX;
class O_Column;
class O_ComboBox;
class O_Date_EDIT;
class O_EDIT;
class O_Grid;
class O_Month_EDIT;
class O_Num_EDIT;

// The controls every net bonus form has: the month, its first and last day, the bonus type.
struct T_Net_Bonus_Month {
    O_Month_EDIT* Month_Date = nullptr;  // owned by the form
    O_Date_EDIT* FROM_DATE = nullptr;
    O_Date_EDIT* TO_DATE = nullptr;
    O_ComboBox* BONUS_TYPE = nullptr;

    void Place(O_Form& form, int top);
    // FROM_DATE and TO_DATE: the month's first and last day, when a month is chosen.
    void Set_Month_Dates();
    // A month is chosen and its dates set.
    bool Valid() const;
    // "1" when none is chosen.
    std::string Bonus_Type() const;
};

class TP_DS_DISTR_NET_BONUS : public O_PForm {
protected:
    explicit TP_DS_DISTR_NET_BONUS(plat::Component* owner);

public:
    void Design() override;
    // The stored row of the distributor, month and type loaded into the grid row; a row not
    // stored yet stays new.
    void Load_Net_Bonus_Row(O_Column* column, int row, T_Logic& ok);
    // The row saved at once (when it has a distributor and the month is valid).
    int Save_Net_Bonus_Row(int row);
    // Empty rows removed and the grid saved; -1115 without a month.
    void Save_Rows(plat::Component* sender);

    T_Net_Bonus_Month Month;
    O_Date_EDIT* EXP_DATE = nullptr;  // owned as components
    O_Grid* distr_Grid = nullptr;
};

class TP_DS_DISTR_MONTH_BONUS : public O_PForm {
protected:
    explicit TP_DS_DISTR_MONTH_BONUS(plat::Component* owner);

public:
    void Design() override;
    void Set_Month_Dates(plat::Component* /*sender*/) { Month.Set_Month_Dates(); }
    // A distributor without a row of the month and type is refused (20047); else his amount
    // and status are shown.
    void DISTR_IDValidate(O_Column* column, int row, T_Logic& ok);
    // One update of the listed distributors' rows.
    void Set_Rows_Status(plat::Component* sender);

    T_Net_Bonus_Month Month;
    O_CHECKBOX* TRANS_STATUS = nullptr;  // owned as components
    O_Grid* DISTR_GRID = nullptr;
};

class TP_DS_DISTR_BONUS_DATA : public O_PForm {
protected:
    explicit TP_DS_DISTR_BONUS_DATA(plat::Component* owner);

public:
    void Create() override;
    void Design() override;
    // The distributor's latest row (of the month when one is chosen) and his payments of it.
    void Load_Distr_Bonus_Data();

    T_Net_Bonus_Month Month;
    O_EDIT* DISTR_ID = nullptr;  // owned as components
    O_EDIT* SHORT_NAME = nullptr;
    O_CHECKBOX* TRANS_STATUS = nullptr;
    O_Num_EDIT* TRANS_AMOUNT = nullptr;
    O_EDIT* BONUS_NOTES = nullptr;
    O_EDIT* DISTR_NOTES = nullptr;
    O_Num_EDIT* PAID_MONTH_NET_BONUS = nullptr;
    O_Date_EDIT* PAID_DATE = nullptr;
    O_EDIT* PAID_SERVICE_CENTER = nullptr;
    O_EDIT* PAID_SERVICE_CENTER_NAME = nullptr;
    O_EDIT* PAID_NOTES = nullptr;
};

}  // namespace qzv
