// The calendar grid: a 7 x 7 drawn grid that shows a Calendar_Model's month, with the weekday
// names in its fixed row, the columns mirrored for a right-to-left language, the selection on
// the current day, and a click on a day cell choosing that day.
#pragma once

#include "platform/gui/custom_grid.h"
#include "ui/controls/calendar_model.h"

namespace qzv {

class O_Calendar : public plat::Custom_Grid, public Calendar_Model {
protected:
    explicit O_Calendar(plat::Component* owner);

public:
    // The grid's shape and look, then the month placed.
    void Create() override;
    // A freed control is forgotten.
    void Notification(plat::Component* c, plat::Operation op) override;
    void DrawCell(int col, int row, const plat::Rect& rect, unsigned state) override;
    bool SelectCell(int col, int row) override;

    // The control that the date belongs to (not owned).
    plat::Control* Control() const { return fcontrol; }
    void set_Control(plat::Control* control);

    void Click() override;
    // A key that moves the selection chooses the day it moves to, as a click does.
    void KeyDown(plat::Key_Code& key, plat::Shift_State shift) override;

    // Told after every change of the date, the language or the calendar.
    plat::Notify_Event OnChange;

protected:
    void Date_Changed() override;
    void Month_Placed() override;
    // The 7 x 7 cells fill the control.
    void Resize() override;

private:
    plat::Control* fcontrol = nullptr;
};

}  // namespace qzv
