// The forms that start the monthly calculations: the month bonus run "P_DS_MONTH_CALC" (its
// save runs the engine and writes no record of its own), the period's bonus posting document
// "P_DS_CALC_DOC", the bracket tax run "P_DS_CALC_TAX",
// and the day and period sales summaries "P_DS_CALC_DAY" and "P_DS_CALC_PERIOD".
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/data_entry_form.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_Date_EDIT;
class O_EDIT;
class O_Month_EDIT;
class O_Period_Combo;

// The three-digit number of the fiscal period of module "SA" holding the date; empty without
// the company's periods.
std::string SA_Period_No_Text(std::string_view session_id, std::string_view date);

class TP_DS_MONTH_CALC : public O_DEForm {
protected:
    explicit TP_DS_MONTH_CALC(plat::Component* owner);

public:
    void Design() override;
    // VOU_DATE: the end of the chosen period.
    void PERIOD_NOChange(plat::Component* sender);
    // The month run of every distributor, inside the save's transaction.
    void Run_Month(plat::Component* sender);

    O_Period_Combo* PERIOD_NO = nullptr;  // owned as components
    O_Date_EDIT* VOU_DATE = nullptr;
    O_EDIT* DESCR = nullptr;
};

// The bonus posting document of a period "P_DS_CALC_DOC": its description and the ids of the two
// payables credit notes, one record per period.
class TP_DS_CALC_DOC : public O_DEForm {
protected:
    explicit TP_DS_CALC_DOC(plat::Component* owner);

public:
    void Design() override;
    // VOU_DATE: the end of the chosen period.
    void PERIOD_NOChange(plat::Component* sender);

    O_Period_Combo* PERIOD_NO = nullptr;  // owned as components
    O_Date_EDIT* VOU_DATE = nullptr;
    O_EDIT* DESCR = nullptr;
    O_EDIT* AP_PD_BONUS = nullptr;
    O_EDIT* AP_TITLE_BONUS = nullptr;
};

class TP_DS_CALC_TAX : public O_PForm {
protected:
    explicit TP_DS_CALC_TAX(plat::Component* owner);

public:
    void Design() override;
    // MONTH_FIRST_DATE and PERIOD_NO from the month.
    void Refresh_Month(plat::Component* sender);
    // The tax run of the month, its start and end times shown.
    void DoIt(plat::Component* sender);

    O_Month_EDIT* MONTH_DATE = nullptr;  // owned as components
    O_Date_EDIT* MONTH_FIRST_DATE = nullptr;
    O_EDIT* PERIOD_NO = nullptr;
    O_EDIT* START_OP_TIME_CTRL = nullptr;
    O_EDIT* END_OP_TIME_CTRL = nullptr;
};

class TP_DS_CALC_DAY : public O_PForm {
protected:
    explicit TP_DS_CALC_DAY(plat::Component* owner);

public:
    void Design() override;
    // One summary per day from FROM_DATE to TO_DATE (none when TO_DATE is before).
    void DoIt(plat::Component* sender);

    O_Date_EDIT* FROM_DATE = nullptr;  // owned as components
    O_Date_EDIT* TO_DATE = nullptr;
};

class TP_DS_CALC_PERIOD : public O_PForm {
protected:
    explicit TP_DS_CALC_PERIOD(plat::Component* owner);

public:
    void Design() override;
    // FROM_DATE and TO_DATE: the chosen period's bounds.
    void PERIOD_NOChange(plat::Component* sender);
    void DoIt(plat::Component* sender);

    O_Period_Combo* PERIOD_NO = nullptr;  // owned as components
    O_Date_EDIT* FROM_DATE = nullptr;
    O_Date_EDIT* TO_DATE = nullptr;
};

}  // namespace qzv
