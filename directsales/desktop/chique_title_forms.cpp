// The cheque title process forms.
#include "directsales/desktop/chique_title_forms.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/numbers.h"
#include "core/unique_ids.h"
#include "data/companies.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/chique_titles.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/date_controls.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// Builds and runs two calculation dialogs that share one Design and one DoIt and differ only
// through Suggest_ and the virtual Place_Times and Run_Times. The user chooses two months, and
// Months_Changed turns them into displayed dates and period numbers. DoIt works these out again,
// asks Run_Times whether and with which times to run, and hands everything to Calc_Chique_Titles.
// Its code goes to set_Op_error, and the outcome is told by the commit and rollback handlers that
// Design installs.
template <class Control>
Control* Chique_Form_Ctrl(O_PForm* form, const char* id, int top, std::string_view a_caption,
                          std::string_view l_caption, T_Control_Mode mode) {
    return Place_Captioned(plat::Make<Control>(form), form, id, 10, top, 300, 130, a_caption,
                           l_caption, mode);
}

}  // namespace

TP_DS_CALC_CHIQUE_TITLE::TP_DS_CALC_CHIQUE_TITLE(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_CALC_CHIQUE_TITLE::Design() {
    // The suggestion frame is 60 higher (400 against 340) because Place_Times adds two rows of 30
    // to it.
    if (Suggest_)
        Set_Dialog_Frame(this, "P_DS_CALC_CHIQUE_TITLE", 460, 400, "حساب شيكات مقترحة ",
                         "Calc Suggested Chiques");
    else
        Set_Dialog_Frame(this, "P_DS_CALC_CHIQUE_TITLE", 460, 340, "حساب شيكات ألقاب الموزعين",
                         "Calc Distr. Chique Title");
    auto* prop = Place_Process_Properties(this, "P_DS_CALC_CHIQUE_TITLE");
    prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
    // A committed run clears the form for the next one, which also ticks LOAD_PREV_TITLE_DATA
    // again through its init handler. A rollback shows only the message, so the entered months
    // stay for another try.
    prop->After_Commit = [this](plat::Component*) {
        Show_Message_No_Box(Language(), -2002);
        Do_Clear_Form();
    };
    prop->After_Rollback = [this](plat::Component*) { Show_Message_No_Box(Language(), -2003); };
    FROM_MONTH_DATE = Chique_Form_Ctrl<O_Month_EDIT>(this, "FROM_MONTH_DATE", 10, "من شهر",
                                                     "From Month", CONTROL_IS_EDITED);
    TO_MONTH_DATE = Chique_Form_Ctrl<O_Month_EDIT>(this, "TO_MONTH_DATE", 40, "إلى شهر", "To Month",
                                                   CONTROL_IS_EDITED);
    // Months_Changed uses the date and period controls that are placed further down and are still
    // null here, so no month may be given a value before TO_PERIOD_NO exists.
    for (O_Month_EDIT* month : {FROM_MONTH_DATE, TO_MONTH_DATE})
        month->set_OnChangeValue([this](plat::Component* sender) { Months_Changed(sender); });
    FROM_DATE = Chique_Form_Ctrl<O_Date_EDIT>(this, "FROM_DATE", 70, "من تاريخ", "From Date",
                                              CONTROL_IS_DISPLAYED);
    TO_DATE = Chique_Form_Ctrl<O_Date_EDIT>(this, "TO_DATE", 100, "إلى تاريخ", "To Date",
                                            CONTROL_IS_DISPLAYED);
    FROM_PERIOD_NO = Chique_Form_Ctrl<O_EDIT>(this, "FROM_PERIOD_NO", 130, "من فترة", "From Period",
                                              CONTROL_IS_DISPLAYED);
    TO_PERIOD_NO = Chique_Form_Ctrl<O_EDIT>(this, "TO_PERIOD_NO", 160, "إلى فترة", "To Period",
                                            CONTROL_IS_DISPLAYED);
    START_OP_TIME_CTRL = Chique_Form_Ctrl<O_EDIT>(this, "START_OP_TIME_CTRL", 190, "بداية التشغيل",
                                                  "Start Op", CONTROL_IS_DISPLAYED);
    END_OP_TIME_CTRL = Chique_Form_Ctrl<O_EDIT>(this, "END_OP_TIME_CTRL", 220, "نهاية التشغيل",
                                                "End Op", CONTROL_IS_DISPLAYED);
    LOAD_PREV_TITLE_DATA =
        Chique_Form_Ctrl<O_CHECKBOX>(this, "LOAD_PREV_TITLE_DATA", 250, "تحميل الألقاب السابقة",
                                     "Load Prev. Distr. Titles", CONTROL_IS_EDITED);
    // Checked at start and after every clear (the initial value is made anew at each).
    LOAD_PREV_TITLE_DATA->set_OnInitData([](O_Control* c) { c->set_AsText("1"); });
    LOAD_PREV_TITLE_DATA->set_Checked(true);
    // Adds nothing in the base form; the suggestion form puts its rows at 280 and 310.
    Place_Times(280);
    Place_Below_Process_Bar(*this);
}

// Works out both ends whichever month changed, so the sender does not matter. March to May gives
// the first of March and the 31st of May. Each date must be set before its period number, which is
// looked up from the date control.
void TP_DS_CALC_CHIQUE_TITLE::Months_Changed(plat::Component*) {
    FROM_DATE->set_AsDate(FROM_MONTH_DATE->First_Date_In_Month());
    FROM_PERIOD_NO->set_AsText(Title_Period_No(session_id(), FROM_DATE->AsDate()));
    TO_DATE->set_AsDate(TO_MONTH_DATE->Last_Date_In_Month());
    TO_PERIOD_NO->set_AsText(Title_Period_No(session_id(), TO_DATE->AsDate()));
}

bool TP_DS_CALC_CHIQUE_TITLE::Run_Times(int& from_times, int& to_times) {
    from_times = to_times = 0;
    return true;
}

void TP_DS_CALC_CHIQUE_TITLE::DoIt(plat::Component*) {
    // Repeated here so that the run uses dates that match the months even if no change event came
    // before it.
    Months_Changed(this);
    START_OP_TIME_CTRL->set_AsText(Now_Time_Text());
    // Emptied so that the end time of an earlier run is not shown beside the new start time.
    END_OP_TIME_CTRL->set_AsText("");
    int from_times = 0, to_times = 0;
    // A refused run skips the calculation and leaves the operation's error code untouched; the end
    // time is still written.
    if (Run_Times(from_times, to_times)) {
        const int result =
            Calc_Chique_Titles(session_id(), FROM_DATE->AsDate(), TO_DATE->AsDate(),
                               LOAD_PREV_TITLE_DATA->Checked() ? '1' : '0', from_times, to_times);
        set_Op_error(result);
    }
    END_OP_TIME_CTRL->set_AsText(Now_Time_Text());
}

TP_DS_CALC_CHIQUE_TITLE_SUGGEST::TP_DS_CALC_CHIQUE_TITLE_SUGGEST(plat::Component* owner)
    : TP_DS_CALC_CHIQUE_TITLE(owner) {
    // Design reads this flag to choose the frame, so it has to be set before Design is called.
    Suggest_ = true;
}

void TP_DS_CALC_CHIQUE_TITLE_SUGGEST::Place_Times(int top) {
    FROM_TIMES = Chique_Form_Ctrl<O_Num_EDIT>(this, "FROM_TIMES", top, "من مرات", "From Times",
                                              CONTROL_IS_EDITED);
    TO_TIMES = Chique_Form_Ctrl<O_Num_EDIT>(this, "TO_TIMES", top + 30, "إلى مرات", "To Times",
                                            CONTROL_IS_EDITED);
    // Whole numbers only, because Run_Times reads both fields with Str_To_Int.
    for (O_Num_EDIT* times : {FROM_TIMES, TO_TIMES}) times->set_Decimals(0);
}

bool TP_DS_CALC_CHIQUE_TITLE_SUGGEST::Run_Times(int& from_times, int& to_times) {
    from_times = Str_To_Int(FROM_TIMES->AsText());
    to_times = Str_To_Int(TO_TIMES->AsText());
    // The base form passes 0 and 0 to mean a normal run, so a suggestion run needs an upper limit
    // above 0 to be told apart from it. From 0 to 3 is accepted, from 2 to 0 is refused.
    if (to_times > 0) return true;
    Show_Message_No_Box(Language(), -1235);
    return false;
}

}  // namespace qzv
