// The drawing canvas of a report on the screen: it paints the report's current page scrolled,
// and lets the operator select an element, drop a column on another to move it, drag a
// column's edge to resize it (the right edge in a left-to-right report, the left one in a
// right-to-left one) and drag an item's bottom to change its height. A changed item is written
// into the report's configuration and the report form lays the pages out again.
#pragma once

#include <functional>

#include "platform/gui/scroll_box.h"

namespace qzv {

class O_CustomReport;
class O_Element;
class O_Rep_Custom_Item;

class O_DrawReport : public plat::Scroll_Box {
protected:
    // Built by plat::Make.
    explicit O_DrawReport(plat::Component* owner) : plat::Scroll_Box(owner) {}

public:
    O_CustomReport* Report() const { return F_Report; }
    // The scroll ranges follow the report's size; the canvas repaints.
    void set_Report(O_CustomReport* report);
    O_Element* Selected() const { return F_Selected; }
    bool Resizing() const { return F_Resizing; }
    // The report form lays the report's pages out again after a change of its look.
    std::function<void()> On_Look_Changed;

    void Paint(plat::Canvas& canvas) override;
    void MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) override;
    void MouseMove(plat::Shift_State shift, int x, int y) override;
    void MouseUp(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) override;

private:
    O_Element* element_at(int x, int y) const;
    void look_changed(O_Rep_Custom_Item& item);

    O_CustomReport* F_Report = nullptr;
    O_Element* F_Selected = nullptr;
    bool F_Mouse_Down = false;
    bool F_Resizing = false;
};

}  // namespace qzv
