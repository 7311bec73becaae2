// The date picker: the calendar grid between a panel of month and year steps (its caption the
// shown month) and a panel with Cancel, the calendar switch and OK. It opens beside a date
// control and hands the chosen date back in that control's calendar; Show_Calendar runs it.
#pragma once

#include <string>

#include "core/enumerations.h"
#include "platform/gui/buttons.h"
#include "platform/gui/form.h"
#include "platform/gui/panel.h"
#include "ui/controls/calendar_grid.h"

namespace qzv {

class TCalendar_Form : public plat::Form {
protected:
    explicit TCalendar_Form(plat::Component* owner);

public:
    // Builds the panels, the buttons and the calendar (Saturday first).
    void Create() override;

    // The calendar of the calling control; the calendar shows the date in it.
    void set_Calendar_Type(T_Date_Type type);
    void set_Date(const std::string& date) { CALENDAR->set_Date(date); }
    // Captions in the language, then the layout.
    void set_Language(T_Language language);
    // The control the form opens beside; then the layout.
    void set_Control(plat::Control* control);

    // Enter is OK and Esc Cancel (without Shift, Alt or Ctrl); other keys reach the grid.
    void KeyDown(plat::Key_Code& key, plat::Shift_State shift) override;
    void DoShow() override;

    T_Logic OK_result() const { return OK_result_; }
    const std::string& result_date() const { return result_date_; }
    O_Calendar* Calendar() const { return CALENDAR; }
    plat::Panel* Top_Panel() const { return Top_Panel_; }
    // A button by its name ("Prev_Year", "Next_Month", "Date_Type", "OK_btn", ...).
    plat::Speed_Button* Button(const std::string& name) const;

private:
    void Layout();
    void Caption_Date_Type();
    void Switch_Date_Type();
    void OK_Click();
    void Step(int months, int years);

    plat::Panel* Top_Panel_ = nullptr;
    plat::Panel* Bottom_Panel_ = nullptr;
    plat::Speed_Button* Prev_Year = nullptr;
    plat::Speed_Button* Prev_Month = nullptr;
    plat::Speed_Button* Next_Month = nullptr;
    plat::Speed_Button* Next_Year = nullptr;
    plat::Speed_Button* Cancel = nullptr;
    plat::Speed_Button* Date_Type = nullptr;
    plat::Speed_Button* OK_btn = nullptr;
    O_Calendar* CALENDAR = nullptr;
    long double F_Ratio = 1.0L;
    T_Date_Type f_ctrl_date_type = GREGORIAN;
    T_Logic OK_result_ = Logic_False;
    std::string result_date_;
};

// Shows the date picker for the date (in the date type) beside the control, else at left and
// top; with OK the chosen date goes to `date_out` and '1' is answered, else '0'.
T_Logic Show_Calendar(T_Language language, T_Date_Type date_type, const std::string& date,
                      plat::Control* control, int left, int top, std::string& date_out);

}  // namespace qzv
