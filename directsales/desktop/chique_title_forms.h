// The cheque title process forms: "Calc Distr. Chique Title" grants titles over the chosen
// months, "Calc Suggested Chiques" writes the suggestions whose qualifying months lie between
// FROM_TIMES and TO_TIMES. Both carry the properties id "P_DS_CALC_CHIQUE_TITLE".
#pragma once

#include "ui/forms/process_form.h"

namespace qzv {

class O_CHECKBOX;
class O_Date_EDIT;
class O_EDIT;
class O_Month_EDIT;
class O_Num_EDIT;

class TP_DS_CALC_CHIQUE_TITLE : public O_PForm {
protected:
    explicit TP_DS_CALC_CHIQUE_TITLE(plat::Component* owner);
    // The suggestion form's times, placed below the common controls.
    virtual void Place_Times(int) {}
    // The from and to times of the run (0 and 0: a normal run); false when the run is refused.
    virtual bool Run_Times(int& from_times, int& to_times);

    bool Suggest_ = false;  // the suggestion form's frame

public:
    void Design() override;
    // FROM_DATE / FROM_PERIOD_NO from the from month, TO_DATE / TO_PERIOD_NO from the to month.
    void Months_Changed(plat::Component* sender);
    // The run inside the process transaction; its code is the operation's result.
    void DoIt(plat::Component* sender);

    O_Month_EDIT* FROM_MONTH_DATE = nullptr;  // owned as components
    O_Month_EDIT* TO_MONTH_DATE = nullptr;
    O_Date_EDIT* FROM_DATE = nullptr;
    O_Date_EDIT* TO_DATE = nullptr;
    O_EDIT* FROM_PERIOD_NO = nullptr;
    O_EDIT* TO_PERIOD_NO = nullptr;
    O_EDIT* START_OP_TIME_CTRL = nullptr;
    O_EDIT* END_OP_TIME_CTRL = nullptr;
    O_CHECKBOX* LOAD_PREV_TITLE_DATA = nullptr;
};

class TP_DS_CALC_CHIQUE_TITLE_SUGGEST : public TP_DS_CALC_CHIQUE_TITLE {
protected:
    explicit TP_DS_CALC_CHIQUE_TITLE_SUGGEST(plat::Component* owner);
    void Place_Times(int top) override;
    // TO_TIMES not above 0: message -1235 and no run (the process still succeeds).
    bool Run_Times(int& from_times, int& to_times) override;

public:
    O_Num_EDIT* FROM_TIMES = nullptr;  // owned as components
    O_Num_EDIT* TO_TIMES = nullptr;
};

}  // namespace qzv
