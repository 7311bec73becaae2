// The date picker: the step buttons from one table, the calendar switch, OK and Cancel, the
// layout by the size ratio and the placement beside the calling control.
#include "ui/controls/calendar_form.h"

#include <algorithm>
#include <cmath>

#include "core/system_params.h"
#include "ui/controls/screen_measures.h"

namespace qzv {

namespace {

// The four step buttons: one month or year a click, and with Ctrl held at the release a
// further 5 months or 9 years.
struct Step_Spec {
    const char* name;
    const char* arabic;
    const char* latin;
    int months, years;
};
// The rows stand in the same order as the field pointers in Create; reordering one without the
// other would put buttons into the wrong fields. The names also serve set_Language to find each
// button.
constexpr Step_Spec step_specs[] = {
    {"Prev_Year", "سنة سابقة", "P. Year", 0, -1},
    {"Prev_Month", "شهر سابق", "P. Month", -1, 0},
    {"Next_Month", "شهر تالي", "N. Month", 1, 0},
    {"Next_Year", "عام تالي", "N. Year", 0, 1},
};
// Factors on the row's own step, sign included: Prev_Month released with Ctrl moves -1 * 5 = -5
// months besides the click's own -1.
constexpr int ctrl_months = 5, ctrl_years = 9;
constexpr plat::Color calendar_color = 0xB0FFFF;
// The form stays this far above the screen's bottom edge, else it opens above its control.
constexpr int bottom_margin = 50;

// Cuts the fraction off: a size of 25 at ratio 1.5 is 37.5 and becomes 37.
int Scaled(long double ratio, int size) { return static_cast<int>(std::trunc(ratio * size)); }

}  // namespace

// With key preview the form sees a key before the focused grid does, which KeyDown needs to catch
// Enter and Esc.
TCalendar_Form::TCalendar_Form(plat::Component* owner) : plat::Form(owner) { set_KeyPreview(true); }

// Builds the children with their handlers and Latin captions. Final sizes come from Layout, which
// needs all of these children and so must not run before this is done.
void TCalendar_Form::Create() {
    plat::Form::Create();
    set_BorderStyle(plat::Border_Style::single);
    set_BorderIcons(0);
    set_Caption("Calendar");

    Top_Panel_ = plat::Make<plat::Panel>(this);
    Top_Panel_->set_Name("Top_Panel");
    Top_Panel_->set_Parent(this);
    Top_Panel_->set_Align(plat::Align::top);
    plat::Font top_font = Top_Panel_->Font_();
    top_font.Color_ = plat::color::blue;
    top_font.Set(plat::font_style::bold, true);
    Top_Panel_->set_Font(top_font);
    Bottom_Panel_ = plat::Make<plat::Panel>(this);
    Bottom_Panel_->set_Name("Bottom_Panel");
    Bottom_Panel_->set_Parent(this);
    Bottom_Panel_->set_Align(plat::Align::bottom);

    auto make_button = [this](plat::Panel* panel, const char* name) {
        auto* b = plat::Make<plat::Speed_Button>(this);
        b->set_Name(name);
        b->set_Parent(panel);
        return b;
    };
    // Addresses of the fields, in table order, so that the loop can fill each one by its index.
    plat::Speed_Button** steps[] = {&Prev_Year, &Prev_Month, &Next_Month, &Next_Year};
    plat::Font step_font = top_font;
    step_font.Color_ = plat::color::teal;
    for (std::size_t i = 0; i < std::size(step_specs); ++i) {
        const Step_Spec& spec = step_specs[i];
        plat::Speed_Button* b = make_button(Top_Panel_, spec.name);
        b->set_Font(step_font);
        b->set_Caption(spec.latin);
        b->OnClick = [this, spec](plat::Component*) { Step(spec.months, spec.years); };
        // The table row is captured by value and the button by pointer, so the test uses the
        // button's size at the time of the release, after any layout. A release outside the button
        // adds nothing.
        b->OnMouseUp = [this, spec, b](plat::Component*, plat::Mouse_Button, plat::Shift_State s,
                                       int x, int y) {
            if ((s & plat::shift::ctrl) && x >= 0 && y >= 0 && x < b->Width() && y < b->Height())
                Step(spec.months * ctrl_months, spec.years * ctrl_years);
        };
        *steps[i] = b;
    }
    Cancel = make_button(Bottom_Panel_, "Cancel");
    Cancel->set_Caption("Cancel");
    Cancel->OnClick = [this](plat::Component*) { Close(); };
    Date_Type = make_button(Bottom_Panel_, "Date_Type");
    Date_Type->OnClick = [this](plat::Component*) { Switch_Date_Type(); };
    OK_btn = make_button(Bottom_Panel_, "OK_btn");
    OK_btn->set_Caption("OK");
    OK_btn->OnClick = [this](plat::Component*) { OK_Click(); };

    CALENDAR = plat::Make<O_Calendar>(this);
    CALENDAR->set_Name("CALENDAR");
    CALENDAR->set_Parent(this);
    // Provisional bounds; Layout replaces them with the space between the panels.
    CALENDAR->SetBounds(1, 14, 207, 95);
    CALENDAR->set_Options(plat::grid_option::fixed_vert_line | plat::grid_option::fixed_horz_line |
                          plat::grid_option::vert_line | plat::grid_option::horz_line |
                          plat::grid_option::draw_focus_selected);
    CALENDAR->set_FixedColor(plat::color::gray);
    CALENDAR->set_Color(calendar_color);
    CALENDAR->set_Font(Font_());
    CALENDAR->set_StartOfWeek(6);
    CALENDAR->set_TabOrder(0);
    // Keeps the caption in step with later changes. The date already shown reports no change, so
    // the next statement fills the first caption.
    CALENDAR->OnChange = [this](plat::Component*) { Top_Panel_->set_Caption(CALENDAR->DateStr()); };
    Top_Panel_->set_Caption(CALENDAR->DateStr());
    Caption_Date_Type();
}

// Call it only after Create: the fields are null before that and are read here without a test. An
// unknown name answers null.
plat::Speed_Button* TCalendar_Form::Button(const std::string& name) const {
    for (plat::Speed_Button* b :
         {Prev_Year, Prev_Month, Next_Month, Next_Year, Cancel, Date_Type, OK_btn})
        if (b->Name() == name) return b;
    return nullptr;
}

// Converts the shown date and remembers the caller's calendar for OK_Click. It has to precede
// set_Date, because a date text is read in the calendar that is current at that moment.
void TCalendar_Form::set_Calendar_Type(T_Date_Type type) {
    CALENDAR->set_Greg(type == GREGORIAN);
    f_ctrl_date_type = type;
    Caption_Date_Type();
}

// The calendar gets the language first, since Caption_Date_Type and Layout both read it back from
// there.
void TCalendar_Form::set_Language(T_Language language) {
    CALENDAR->set_Language(language);
    set_Caption(language == ARABIC ? "نتيجة" : "Calendar");
    const bool arabic = language == Get_Lang1();
    for (const Step_Spec& spec : step_specs)
        Button(spec.name)->set_Caption(arabic ? spec.arabic : spec.latin);
    Cancel->set_Caption(arabic ? "إلغاء" : "Cancel");
    OK_btn->set_Caption(arabic ? "موافق" : "OK");
    Caption_Date_Type();
    Layout();
}

// The calendar alone holds the control and drops it when it is freed, so Layout asks the calendar
// for it each time.
void TCalendar_Form::set_Control(plat::Control* control) {
    CALENDAR->set_Control(control);
    Layout();
}

// The switch names the calendar it switches to.
void TCalendar_Form::Caption_Date_Type() {
    const bool arabic = CALENDAR->Language() == Get_Lang1();
    if (CALENDAR->Greg())
        Date_Type->set_Caption(arabic ? "هجري" : "HEJRI");
    else
        Date_Type->set_Caption(arabic ? "ميلادي" : "GREG");
}

// Leaves f_ctrl_date_type alone, so OK_Click can still return to the caller's calendar.
void TCalendar_Form::Switch_Date_Type() {
    CALENDAR->set_Greg(!CALENDAR->Greg());
    Caption_Date_Type();
}

// A zero part is skipped because even a move by 0 would store the date again and report a change.
void TCalendar_Form::Step(int months, int years) {
    if (months != 0) CALENDAR->Move_Months(months);
    if (years != 0) CALENDAR->Move_Years(years);
}

// The date goes back in the caller's calendar, whatever calendar is shown.
void TCalendar_Form::OK_Click() {
    OK_result_ = Logic_True;
    // Switching the calendar converts the date, so this has to happen before the date is read
    // below. If the user never switched, or switched back, nothing is converted.
    if (CALENDAR->Date_Type() != f_ctrl_date_type) {
        CALENDAR->set_Greg(f_ctrl_date_type == GREGORIAN);
        Caption_Date_Type();
    }
    result_date_ = CALENDAR->Date();
    Close();
}

// Enter and Esc are consumed: the key is set to 0 and the base handler is not called. Every other
// key, and these two with a modifier, goes on to the base class.
void TCalendar_Form::KeyDown(plat::Key_Code& key, plat::Shift_State shift) {
    if ((shift & plat::shift::keys) == 0) {
        if (key == plat::vk::enter) {
            key = 0;
            OK_Click();
            return;
        }
        if (key == plat::vk::escape) {
            key = 0;
            Close();
            return;
        }
    }
    plat::Form::KeyDown(key, shift);
}

// Lays out once more right before showing, in case the control has moved or changed size since it
// was set.
void TCalendar_Form::DoShow() {
    Layout();
    plat::Form::DoShow();
}

// Works from the outside in: the form and panel sizes come first, because the buttons and the grid
// are placed from the panels' resulting client sizes and positions.
void TCalendar_Form::Layout() {
    const long double r = F_Ratio;
    set_Width(Scaled(r, 365));
    set_Height(Scaled(r, 260));
    Top_Panel_->set_Height(Scaled(r, 25));
    Bottom_Panel_->set_Height(Scaled(r, 25));

    const int step_w = Scaled(r, 60), step_h = Top_Panel_->ClientHeight();
    const int top_w = Top_Panel_->ClientWidth();
    Prev_Year->SetBounds(0, 0, step_w, step_h);
    Prev_Month->SetBounds(Prev_Year->Left() + Prev_Year->Width(), 0, step_w, step_h);
    // Placed before Next_Month, which takes its position from this button's left edge: in a panel
    // 360 wide with steps of 60 they stand at 300 and 240.
    Next_Year->SetBounds(top_w - step_w, 0, step_w, step_h);
    Next_Month->SetBounds(Next_Year->Left() - step_w, 0, step_w, step_h);

    const int button_w = Scaled(r, 100), button_h = Bottom_Panel_->ClientHeight();
    const int bottom_w = Bottom_Panel_->ClientWidth();
    Cancel->SetBounds(1, 0, button_w, button_h);
    OK_btn->SetBounds(bottom_w - button_w, 0, button_w, button_h);
    Date_Type->SetBounds(bottom_w / 2 - button_w / 2, 0, button_w, button_h);

    const int grid_top = Top_Panel_->Top() + Top_Panel_->Height() + 1;
    // Leaves one pixel free below the top panel and one above the bottom panel.
    CALENDAR->SetBounds(1, grid_top, ClientWidth(), Bottom_Panel_->Top() - 1 - grid_top);

    plat::Control* control = CALENDAR->Control();
    // Without a control the form keeps the position it already has, which is how the left and top
    // given to Show_Calendar take effect.
    if (control == nullptr) return;
    const plat::Point p = control->ClientToScreen(plat::Point{0, 0});
    // In Latin the left edges of form and control line up, otherwise the right edges: a control at
    // 400, 100 wide, puts a form 365 wide at 400 + 100 - 365 = 135.
    int left = CALENDAR->Language() == LATIN ? p.X : p.X + control->Width() - Width();
    left = std::max(left, 0);
    if (left + Width() > Screen_Width()) left = Screen_Width() - Width();
    int top = std::max(p.Y + control->Height(), 0);
    // Here top is the control's lower edge, so taking off both heights rests the form on the
    // control's upper edge. With a control at 700, 20 high, and a form 260 high, 720 - 280 = 440,
    // and the form ends at 700.
    if (top + Height() > Screen_Height() - bottom_margin) top -= Height() + control->Height();
    SetBounds(left, top, Width(), Height());
}

// The order of the calls matters: the type before the date, so the text is read in the right
// calendar, and the bounds before the control, so a control overrides left and top. The result is
// copied out while the form still exists; its owner frees it on return.
T_Logic Show_Calendar(T_Language language, T_Date_Type date_type, const std::string& date,
                      plat::Control* control, int left, int top, std::string& date_out) {
    plat::Owned<TCalendar_Form> form(plat::Make<TCalendar_Form>(nullptr));
    form->set_Calendar_Type(date_type);
    form->set_Date(date);
    form->set_Language(language);
    form->SetBounds(left, top, form->Width(), form->Height());
    form->set_Control(control);
    form->ShowModal();
    const T_Logic ok = form->OK_result();
    if (ok == Logic_True) date_out = form->result_date();
    return ok;
}

}  // namespace qzv
