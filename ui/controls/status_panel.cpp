// The status bar: its mail check on the default timer, its texts and their painting.
#include "ui/controls/status_panel.h"

#include <memory>

#include "core/dates.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/unique_ids.h"
#include "output/mailbox.h"
#include "platform/gui/form.h"
#include "ui/controls/timers.h"

namespace qzv {

namespace {

// Shows a bar text at one side and a clock text at the other, and lets an event on the default
// timer refresh the clock and raise the unread-mail warning. Create registers that event and keeps
// a pointer to it, which the destructor uses to take it off again. Check_Unread_Mail sets the
// clock text, the colour and the sound flag; Paint only reads the texts.
constexpr plat::Color unread_color = 0x008000;
constexpr const char* unread_latin = "!!!! Unread BAREED            ";
constexpr const char* unread_arabic = "!!!! بريد لم يقرأ            ";

}  // namespace

QZV_Status_Panel::~QZV_Status_Panel() {
    // Adding an event never replaces one, so a tick after the panel went would call it.
    if (F_Event == nullptr) return;
    // Find_Timer makes no timers, so a panel that goes after End_Timers finds none. Removal is by
    // address because another panel's event may carry the same id.
    if (o_timer* timer = Find_Timer(Default_Timer_Id)) timer->event_list().remove_item(F_Event);
}

void QZV_Status_Panel::Create() {
    O_Panel::Create();
    set_BorderEdge(true);
    // Opaque, so that the warning colour shows.
    set_Transparent(false);
    // Cleared before the event is added, because adding it runs the first check at once and that
    // check may set the flag.
    F_Sound_On = false;
    const std::weak_ptr<const int> alive = Alive_Token();
    Add_Default_Timer_Event(Bareed_Event_Id, etdb, Bareed_Interval_Ms(session_id()),
                            [this, alive](Object*) {
                                if (!alive.expired()) Check_Unread_Mail();
                            });
    // The event just added is the last of its id.
    o_notifyevent_list& events = Get_Default_Timer()->event_list();
    // The list keeps ids in upper case; the plain comparison works because Bareed_Event_Id is
    // upper case already.
    for (int i = events.count() - 1; i >= 0 && F_Event == nullptr; --i)
        if (events.Get_Item(i)->f_event_id == Bareed_Event_Id) F_Event = events.Get_Item(i);
    F_Date_Time_Text = Make_Date_Time_Text();
}

std::string QZV_Status_Panel::Make_Date_Time_Text() const {
    return Format_Date_Text(Main_Data().Date_Type, Today_Date_Text(), DAY_DD_MM_YY, Language()) +
           "    " + Now_Time_Text();
}

void QZV_Status_Panel::set_Language(T_Language language) {
    // The inherited change comes first, as Make_Date_Time_Text reads Language().
    O_Panel::set_Language(language);
    F_Date_Time_Text = Make_Date_Time_Text();
    Invalidate();
}

const std::string& QZV_Status_Panel::Bar_Text() const {
    return Language() == Get_Lang1() ? F_Bar_AText : F_Bar_LText;
}

void QZV_Status_Panel::set_Bar_Text(const std::string& atext, const std::string& ltext) {
    if (atext == F_Bar_AText && ltext == F_Bar_LText) return;
    F_Bar_AText = atext;
    F_Bar_LText = ltext;
    Invalidate();
}

void QZV_Status_Panel::Check_Unread_Mail() {
    std::string text = Make_Date_Time_Text();
    if (Reload_Session_Bareed(session_id()) == 0) {
        // The owner is tried as a form first, then the parent form; with neither, the colour stays
        // as it is.
        const plat::Form* form = dynamic_cast<const plat::Form*>(Owner());
        if (form == nullptr) form = Parent_Form();
        if (form != nullptr) set_Color(form->Color_());
        F_Sound_On = false;
    } else {
        // Beeps only on the first check of a run: results of 0, 2, 3, 0, 1 beep at the 2 and at
        // the 1, because a 0 clears the flag.
        if (!F_Sound_On) Beep_Sound();
        F_Sound_On = true;
        text = (Language() == Get_Lang1() ? unread_arabic : unread_latin) + text;
        set_Color(unread_color);
    }
    if (text == F_Date_Time_Text) return;
    F_Date_Time_Text = text;
    Invalidate();
}

void QZV_Status_Panel::Paint(plat::Canvas& canvas) {
    O_Panel::Paint(canvas);
    namespace tf = plat::text_flags;
    const bool right_to_left = right2left() == Logic_True;
    // A clear brush leaves the panel's own background visible behind the letters.
    canvas.brush.Style = plat::Brush_Style::clear;
    canvas.font = Font_();
    plat::Rect r = ClientRect();
    r.Left += 5;
    r.Right -= 5;
    unsigned flags = tf::single_line | tf::vcenter;
    if (right_to_left) flags |= tf::rtl_reading;
    plat::Rect bar = r, clock = r;
    canvas.Draw_Text(bar, Bar_Text(), flags | (right_to_left ? tf::right : tf::left));
    // Both texts get the same inner rectangle; only their opposite alignment parts them, and it
    // swaps with the reading direction.
    canvas.Draw_Text(clock, F_Date_Time_Text, flags | (right_to_left ? tf::left : tf::right));
}

}  // namespace qzv
