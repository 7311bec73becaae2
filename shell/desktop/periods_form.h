// The working periods form of a module in the running company: the start of the financial
// year, the period in which work starts, and the window of open periods, which the four buttons
// move (open the next or the previous period, close the first open one, close the last open
// one). Each move is saved at once, announced through named events before and after it (a
// before event may stop it with a message number) and written to the transaction log.
#pragma once

#include <string_view>

#include "ui/forms/process_form.h"

namespace qzv {

class O_Date_EDIT;
class O_Num_EDIT;
class O_UserBtn;
class o_periods_basic;

class TAbsPeriod_Form : public O_PForm {
public:
    explicit TAbsPeriod_Form(plat::Component* owner);
    // The fields, the four buttons, the title "Periods" and the properties "ABSPERIOD_FORM".
    void Design() override;

    // ---- Handlers.
    // The periods of the session, the owner module and the company shown; an initialised
    // object fixes year start and starting period and opens the buttons, else the reverse.
    void Load_periods(plat::Component* sender);
    // The process: year start and starting period saved when both are filled, else refused.
    void Quit_Form(plat::Component* sender);
    void Open_Period(plat::Component* sender);
    void Open_Prev_Period(plat::Component* sender);
    void Close_Period(plat::Component* sender);
    void Cancel_Last_Open(plat::Component* sender);
    void YEAR_START_DateValidate(O_Control* sender, T_Logic& ok);
    void START_OPEN_CtrlValidate(O_Control* sender, T_Logic& ok);

    o_periods_basic* Periods() const { return F_Periods; }
    O_Date_EDIT* Year_Start() const { return F_Year_Start; }
    O_Num_EDIT* Start_Open() const { return F_Start_Open; }
    O_Num_EDIT* First_Open() const { return F_First_Open; }
    O_Num_EDIT* Last_Open() const { return F_Last_Open; }
    O_Date_EDIT* Start_Date() const { return F_Start_Date; }
    O_Date_EDIT* First_Date() const { return F_First_Date; }
    O_Date_EDIT* Last_Date() const { return F_Last_Date; }
    O_UserBtn* Open_Period_Btn() const { return F_Open_Period_Btn; }
    O_UserBtn* Open_Last_Period_Btn() const { return F_Open_Last_Period_Btn; }
    O_UserBtn* Close_Period_Btn() const { return F_Close_Period_Btn; }
    O_UserBtn* Close_Last_Period_Btn() const { return F_Close_Last_Period_Btn; }

private:
    // One move of a button: its before event, the fields to the object, the move (answering
    // whether it is logged), the values shown again, the log row and the after event.
    template <class Move>
    void Run_Move(std::string_view before_event, std::string_view after_event,
                  std::string_view op_type, Move move);
    void Copy_To_Periods();
    void Show_Values();
    void Show_Dates();
    void Enable_Buttons(bool on);
    void Fix_Start_Fields(bool fixed);
    int Write_Log_Row(std::string_view op_type);

    o_periods_basic* F_Periods = nullptr;  // kept by the periods list
    // Whether the stored periods were opened: the fields may set first and last open period
    // in the object before, which does not open them.
    bool F_Opened = false;
    O_Date_EDIT* F_Year_Start = nullptr;  // the controls are owned as components
    O_Num_EDIT* F_Start_Open = nullptr;
    O_Num_EDIT* F_First_Open = nullptr;
    O_Num_EDIT* F_Last_Open = nullptr;
    O_Num_EDIT* F_Periods_Per_Year = nullptr;
    O_Date_EDIT* F_Start_Date = nullptr;
    O_Date_EDIT* F_First_Date = nullptr;
    O_Date_EDIT* F_Last_Date = nullptr;
    O_UserBtn* F_Open_Period_Btn = nullptr;
    O_UserBtn* F_Open_Last_Period_Btn = nullptr;
    O_UserBtn* F_Close_Period_Btn = nullptr;
    O_UserBtn* F_Close_Last_Period_Btn = nullptr;
};

}  // namespace qzv
