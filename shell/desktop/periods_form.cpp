// The working periods form: its controls, the start, the four moves and the saving of the
// start fields.
#include "shell/desktop/periods_form.h"

#include "core/basic_sessions.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/message_boxes.h"
#include "dictionary/transaction_log.h"
#include "shell/desktop/dialog_controls.h"
#include "ui/controls/buttons.h"
#include "ui/controls/event_registry.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_layout.h"

namespace qzv {

namespace {

// The process answers a failure whose message was shown already.
constexpr int Shown_Failure = -2;

// Places one edit in the form's single column of controls. The caller must name the edit type, as
// no argument lets it be deduced, and the mode decides whether the user can type in it.
template <class Edit>
Edit* Place_Period_Ctrl(TAbsPeriod_Form* form, const char* id, int top, std::string_view a_caption,
                        std::string_view l_caption, T_Control_Mode mode) {
    auto* edit = Place_Data_Control<Edit>(form, id, top, 380, a_caption, l_caption);
    // Room for the longest caption ("First Open Period Start Date").
    edit->set_Caption_Width(190);
    edit->set_Edit_Width(190);
    edit->Put_Mode(mode);
    return edit;
}

// Both a blank text and the zero date "0000-00-00" count as no date. The start fields' validation
// and the final save rely on this.
bool Date_Filled(std::string_view date) { return !Is_Empty_Text(date) && date != "0000-00-00"; }

}  // namespace

TAbsPeriod_Form::TAbsPeriod_Form(plat::Component* owner) : O_PForm(owner) {
    set_System_Form(Logic_True);
}

void TAbsPeriod_Form::Design() {
    Set_Dialog_Frame(this, "ABSPERIOD_FORM", 560, 340, "الفتـــرات ", "Periods");

    O_PFrmProp* prop = Place_Process_Properties(this, "ABSPERIOD_FORM");
    prop->set_Caption_From_Menu(false);
    prop->Caption().Assign("الفتـــرات ", "Periods");
    // The start loads the periods and the process saves the start fields. The moves run from the
    // four buttons and do not wait for the process.
    prop->OnStartForm = [this](plat::Component* sender) { Load_periods(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { Quit_Form(sender); };

    F_Year_Start =
        Place_Period_Ctrl<O_Date_EDIT>(this, "YEAR_START_DATE", 40, "بداية السنة المالية",
                                       "Financial Year Start Date", CONTROL_IS_EDITED);
    F_Year_Start->set_Fld_Name("YEAR_START");
    F_Year_Start->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { YEAR_START_DateValidate(sender, ok); });
    F_Start_Open = Place_Period_Ctrl<O_Num_EDIT>(this, "START_OPEN_CTRL", 70, "فترة البداية",
                                                 "Starting Period", CONTROL_IS_EDITED);
    F_Start_Open->set_Fld_Name("START_OPEN");
    F_Start_Open->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { START_OPEN_CtrlValidate(sender, ok); });
    F_First_Open = Place_Period_Ctrl<O_Num_EDIT>(this, "FIRST_OPEN_CTRL", 100, "أول فترة مفتوحة",
                                                 "First Open Period", CONTROL_IS_DISPLAYED);
    F_First_Open->set_Fld_Name("FIRST_OPEN");
    F_Last_Open = Place_Period_Ctrl<O_Num_EDIT>(this, "LAST_OPEN_CTRL", 130, "آخر فترة مفتوحة",
                                                "Last Open Period", CONTROL_IS_DISPLAYED);
    F_Last_Open->set_Fld_Name("LAST_OPEN");
    // This date and the two after it are worked out from the period numbers by Show_Dates, so they
    // are display only and get no field name.
    F_Start_Date =
        Place_Period_Ctrl<O_Date_EDIT>(this, "START_DATE_CTRL", 160, "تاريخ فترة البداية",
                                       "Starting Period Date", CONTROL_IS_DISPLAYED);
    F_First_Date =
        Place_Period_Ctrl<O_Date_EDIT>(this, "FIRST_DATE_CTRL", 190, "بداية أول فترة مفتوحة",
                                       "First Open Period Start Date", CONTROL_IS_DISPLAYED);
    F_Last_Date =
        Place_Period_Ctrl<O_Date_EDIT>(this, "LAST_DATE_CTRL", 220, "نهاية آخر فترة مفتوحة",
                                       "Last Open Period End Date", CONTROL_IS_DISPLAYED);
    F_Periods_Per_Year = Place_Period_Ctrl<O_Num_EDIT>(this, "PERIODS_PER_YEAR", 250, "عدد الفترات",
                                                       "Periods Per Year", CONTROL_IS_HIDDEN);
    F_Periods_Per_Year->set_Fld_Name("PERIODS");

    F_Open_Period_Btn = Place_Dialog_Button(this, "Open_Period_Btn", 8, 290, "فتح الفترة التالية",
                                            "Open Next Period");
    F_Open_Period_Btn->set_OnClick([this](plat::Component* sender) { Open_Period(sender); });
    F_Open_Last_Period_Btn = Place_Dialog_Button(this, "Open_Last_Period_Btn", 112, 290,
                                                 "فتح فترة سابقة", "Open Prev. Period");
    F_Open_Last_Period_Btn->set_OnClick(
        [this](plat::Component* sender) { Open_Prev_Period(sender); });
    F_Close_Period_Btn =
        Place_Dialog_Button(this, "Close_Period_Btn", 216, 290, "إقفال فترة", "Close Period");
    F_Close_Period_Btn->set_OnClick([this](plat::Component* sender) { Close_Period(sender); });
    F_Close_Last_Period_Btn = Place_Dialog_Button(this, "Close_Last_Period_Btn", 320, 290,
                                                  "إقفال آخر فترة", "Close Last Open");
    F_Close_Last_Period_Btn->set_OnClick(
        [this](plat::Component* sender) { Cancel_Last_Open(sender); });
    // Side by side, each wide enough for its caption.
    int left = 8;
    // Replaces the left positions given above: the buttons land at 8, 144, 280 and 416, each 130
    // wide with a gap of 6, so the last ends at 546 within the form's 560.
    for (O_UserBtn* button :
         {F_Open_Period_Btn, F_Open_Last_Period_Btn, F_Close_Period_Btn, F_Close_Last_Period_Btn}) {
        button->SetBounds(left, button->Top(), 130, button->Height());
        left += 136;
    }
}

void TAbsPeriod_Form::Enable_Buttons(bool on) {
    for (O_UserBtn* button :
         {F_Open_Period_Btn, F_Open_Last_Period_Btn, F_Close_Period_Btn, F_Close_Last_Period_Btn})
        button->set_Enabled(on);
}

// The year start and the starting period can be edited only until the first opening, because the
// open range and its dates are reckoned from them.
void TAbsPeriod_Form::Fix_Start_Fields(bool fixed) {
    F_Year_Start->set_Enabled(!fixed);
    F_Start_Open->set_Enabled(!fixed);
}

void TAbsPeriod_Form::Load_periods(plat::Component* sender) {
    (void)sender;
    // The periods belong to the form's owner module and the session's company, so the same form
    // serves each module with its own set.
    F_Periods = Get_Periods(session_id(), Owner_Module_Id(), Get_Session_Comp_Id(session_id()));
    // Remembers whether periods were opened before. If not, the start fields stay open for typing
    // and the buttons stay off until those fields are validated.
    F_Opened = F_Periods->Initialized() == Logic_True;
    Fix_Start_Fields(F_Opened);
    Enable_Buttons(F_Opened);
    F_Year_Start->set_AsDate(F_Periods->Year_Start());
    F_Start_Open->set_AsInt(F_Periods->Start_Open());
    Show_Values();
}

// Carries the screen's values into the periods object, so that a move starts from the numbers
// shown. It is the reverse of Show_Values, which brings back what the object made of them.
void TAbsPeriod_Form::Copy_To_Periods() {
    F_Periods->set_Year_Start(F_Year_Start->AsDate());
    F_Periods->set_Start_Open(F_Start_Open->AsInt());
    F_Periods->set_First_Open(F_First_Open->AsInt());
    F_Periods->set_Last_Open(F_Last_Open->AsInt());
}

// The two start fields are not refreshed here: they are what the user types, and only Load_periods
// fills them. The dates come last because they depend on the numbers.
void TAbsPeriod_Form::Show_Values() {
    F_First_Open->set_AsInt(F_Periods->First_Open());
    F_Last_Open->set_AsInt(F_Periods->Last_Open());
    Show_Dates();
}

// The open range is shown from the first day of its first period to the last day of its last one,
// hence the end date for Last_Open only.
void TAbsPeriod_Form::Show_Dates() {
    F_Start_Date->set_AsDate(F_Periods->Start_Date_Of_Period(F_Periods->Start_Open()));
    F_First_Date->set_AsDate(F_Periods->Start_Date_Of_Period(F_Periods->First_Open()));
    F_Last_Date->set_AsDate(F_Periods->End_Date_Of_Period(F_Periods->Last_Open()));
}

void TAbsPeriod_Form::START_OPEN_CtrlValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    ok = Logic_True;
    if (F_Periods == nullptr) return;
    Copy_To_Periods();
    // Before the first opening the range follows the starting period: typing 3 shows 3 as both
    // first and last open. Once the periods are initialized, the range copied from the screen is
    // kept.
    if (F_Periods->Initialized() != Logic_True) {
        F_Periods->set_First_Open(F_Periods->Start_Open());
        F_Periods->set_Last_Open(F_Periods->Start_Open());
    }
    Show_Values();
    // The starting period alone is not enough for a move, so the buttons wait for a filled year
    // start.
    Enable_Buttons(Date_Filled(F_Year_Start->AsDate()));
}

void TAbsPeriod_Form::YEAR_START_DateValidate(O_Control* sender, T_Logic& ok) {
    ok = Logic_True;
    // With no starting period yet there is nothing to reckon dates from. The work is then done
    // when START_OPEN_CTRL is validated.
    if (F_Start_Open->AsInt() == 0) return;
    START_OPEN_CtrlValidate(sender, ok);
    Enable_Buttons(true);
}

// Records a move under its operation type, with the form's two titles. The dictionary fields go in
// blank, as the row tells of the form and the move and not of a dictionary record.
int TAbsPeriod_Form::Write_Log_Row(std::string_view op_type) {
    O_Flds row;
    row.Add_Text_Fld("OP_CATEGORY", "0");
    row.Add_Text_Fld("FORM_ANAME", Title().AText());
    row.Add_Text_Fld("FORM_LNAME", Title().LText());
    Add_Trans_Log_Op_Flds(op_type, row);
    row.put_Text_Fld("DICT_ID", "");
    row.put_Text_Fld("DICT_VAL", "");
    row.put_Text_Fld("DICT_VAL_TYPE", "");
    return Add_Trans_Log_Rec(session_id(), Owner_Module_Id(), row);
}

// The frame around all four moves. The before event can stop the move by setting an error, which
// is shown. Otherwise the screen is copied to the object, the move runs, the result is shown and
// logged, and the after event is raised. The move's answer decides only the logging: when it
// returns false, no row is written but the after event is still raised.
template <class Move>
void TAbsPeriod_Form::Run_Move(std::string_view before_event, std::string_view after_event,
                               std::string_view op_type, Move move) {
    if (F_Periods == nullptr) return;
    int error = 0;
    // Raised before Copy_To_Periods, so a stopped move leaves the periods object untouched.
    Process_Global_Event(before_event, this, error);
    if (error != 0) {
        Show_Error_Msg(Language(), error);
        return;
    }
    Copy_To_Periods();
    const bool logged = move();
    Show_Values();
    if (logged) Write_Log_Row(op_type);
    int after_error = 0;
    Process_Global_Event(after_event, this, after_error);
}

void TAbsPeriod_Form::Open_Period(plat::Component* sender) {
    (void)sender;
    Run_Move("BEFOR_OPEN_PERIOD_EVENT", "AFTER_OPEN_PERIOD_EVENT", "20", [this] {
        if (F_Opened) {
            F_Periods->Open_period();
            return true;
        }
        // The first opening opens the starting period itself.
        F_Periods->set_First_Open(F_Periods->Start_Open());
        // With a starting period of 4 the range becomes 4 to 4. The next press finds F_Opened set
        // and goes through Open_period instead.
        F_Periods->set_Last_Open(F_Periods->Start_Open());
        // Save is reached through TO_Periods, so an object of another kind takes the new range
        // without this step.
        if (auto* stored = dynamic_cast<TO_Periods*>(F_Periods)) stored->Save();
        F_Opened = true;
        // From now on the range rests on the start fields, so they are locked as they would be on
        // the next load.
        Fix_Start_Fields(true);
        return true;
    });
}

void TAbsPeriod_Form::Open_Prev_Period(plat::Component* sender) {
    (void)sender;
    // Has its own before event but shares the after event with Open_Period, so a listener there
    // hears of both kinds of opening.
    Run_Move("BEFOR_OPEN_PREV_PERIOD_EVENT", "AFTER_OPEN_PERIOD_EVENT", "21", [this] {
        // Before the first opening there is no range to extend backwards, so nothing moves and no
        // row is logged.
        if (!F_Opened) return false;
        F_Periods->Open_Prev_period();
        return true;
    });
}

void TAbsPeriod_Form::Close_Period(plat::Component* sender) {
    (void)sender;
    Run_Move("BEFOR_CLOSE_PERIOD_EVENT", "AFTER_CLOSE_PERIOD_EVENT", "22", [this] {
        if (F_Opened) F_Periods->Close_period();
        return true;
    });
}

void TAbsPeriod_Form::Cancel_Last_Open(plat::Component* sender) {
    (void)sender;
    // As with the openings, the before event is its own while the after event is the one
    // Close_Period raises.
    Run_Move("BEFOR_CLOSE_LAST_PERIOD_EVENT", "AFTER_CLOSE_PERIOD_EVENT", "23", [this] {
        if (!F_Opened) return false;
        F_Periods->Cancel_Last_Open_Period();
        return true;
    });
}

void TAbsPeriod_Form::Quit_Form(plat::Component* sender) {
    (void)sender;
    // Saving needs the periods object, a year start and a starting period other than 0. The
    // message is shown here, so the error set below only makes the process fail.
    if (F_Periods == nullptr || !Date_Filled(F_Year_Start->AsDate()) ||
        F_Start_Open->AsInt() == 0) {
        Show_Info_Msg(Language(), "لم يتم الأدخــال بالطــريقة السليمة ... غير مسموح بالتسجيل",
                      "Required Data Not Exisit ... Saving Not Allowed");
        set_Op_error(Shown_Failure);
        return;
    }
    // Only the start fields are copied: the open range in the object is already what the last
    // validation or move left there.
    F_Periods->set_Year_Start(F_Year_Start->AsDate());
    F_Periods->set_Start_Open(F_Start_Open->AsInt());
    // The answer of Save becomes the result of the process, so a failed write fails it too.
    if (auto* stored = dynamic_cast<TO_Periods*>(F_Periods)) set_Op_error(stored->Save());
}

}  // namespace qzv
