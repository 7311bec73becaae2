// The main window's status bar: a bar text at its start and the date and time at its end,
// refreshed by a mail check on the default timer that turns the bar green, with one beep per
// run of checks, while internal mail waits unread.
#pragma once

#include <string>

#include "ui/controls/panels.h"

namespace qzv {

class o_notifyevent;

inline constexpr const char* Bareed_Event_Id = "_BAREED_EVENT";

class QZV_Status_Panel : public O_Panel {
protected:
    using O_Panel::O_Panel;

public:
    // Takes its own mail-check event off the default timer.
    ~QZV_Status_Panel() override;
    // Border edge on; the mail-check event on the default timer, which checks at once; the
    // date-time text.
    void Create() override;
    // The inherited change, then the date-time text in the new language.
    void set_Language(T_Language language) override;
    // The panel, then the bar text and the date-time text on their sides of the direction.
    void Paint(plat::Canvas& canvas) override;

    // The timer's handler: the clock anew, and the warning while mail waits unread.
    void Check_Unread_Mail();
    // Today in the program's calendar as DAY_DD_MM_YY in the panel's language, four blanks
    // and the time of day.
    std::string Make_Date_Time_Text() const;

    // The bar text in the panel's language; it is kept in both languages.
    const std::string& Bar_Text() const;
    void set_Bar_Text(const std::string& atext, const std::string& ltext);
    const std::string& Date_Time_Text() const { return F_Date_Time_Text; }
    bool Sound_On() const { return F_Sound_On; }

private:
    std::string F_Bar_AText, F_Bar_LText;
    std::string F_Date_Time_Text;
    bool F_Sound_On = false;
    const o_notifyevent* F_Event = nullptr;  // owned by the default timer
};

}  // namespace qzv
