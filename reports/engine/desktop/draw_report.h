// The drawing canvas of a report on the screen: it paints the report's current page scrolled,
// and lets the operator select an element, drop a column on another to move it, drag a
// column's edge to resize it (the right edge in a left-to-right report, the left one in a
// right-to-left one) and drag an item's bottom to change its height. A changed item is written
// into the report's configuration and the report form lays the pages out again.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/colors_and_fonts.h"
#include "core/enumerations.h"
#include "platform/gui/scroll_box.h"
#include "reports/engine/report_fonts.h"

namespace qzv {

namespace plat {
class Popup_Menu;
}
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
    // The report form saves, loads, deletes or restores the configuration by the entry's id.
    std::function<void(std::string_view command_id)> On_Config_Command;
    // The report form's caption: the chart's first title and caption. The chart of the values
    // collected is shown modally, only when there are some.
    std::string Report_Caption;

    // The popup menu in the language: the mail entry only with internal mail, the
    // administrators' entries only for one.
    void Build_Popup_Menu(bool with_mail, bool administrator, T_Language language);
    plat::Popup_Menu* RepPopupMenu() const { return F_Menu; }
    // Shows, hides, enables and disables the entries for the selected element.
    void Popup_Opening();
    // The command of a menu entry on the selected element.
    void Run_Command(std::string_view id);

    void Paint(plat::Canvas& canvas) override;
    void MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) override;
    void MouseMove(plat::Shift_State shift, int x, int y) override;
    void MouseUp(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) override;
    // The arrow keys scroll the page (Ctrl to its edges), then the layer's own handling.
    void KeyDown(plat::Key_Code& key, plat::Shift_State shift) override;
    // A scroll-bar step; the report form hears how far the view moved.
    void Scroll_Step(plat::Scroll_Kind bar, plat::Scroll_Code code, int position) override;
    // The report form's linked scrolling: the bar and the distance moved.
    std::function<void(plat::Scroll_Kind bar, int delta)> On_Scrolled;

    // A view without a scroll range of its own shows the page at a linked view's position: it
    // scrolls without a scroll bar.
    void Follow_Position(plat::Scroll_Kind bar, int position);
    // The position the page is shown at: the scroll bar's, or the followed one without a range.
    int Shown_Position(plat::Scroll_Kind bar) const;

    // The page is painted at this size in percent (100 at creation).
    int Zoom_Percent() const { return F_Zoom; }
    void set_Zoom_Percent(int percent);

private:
    // The element under the view's point.
    O_Element* element_at(int x, int y) const;
    long double zoom_ratio() const { return F_Zoom / 100.0L; }
    // The scroll bars move over the zoomed page; the report scrolls by the unzoomed distance.
    int report_scroll(plat::Scroll_Kind bar) const;
    // The element's rectangle as the view shows it: scrolled and zoomed.
    T_Rect shown_rect(const O_Element& e) const;
    // A changed item written into the configuration (unless told not to), the pages laid out
    // again.
    void look_changed(O_Rep_Custom_Item& item, bool write_item = true);
    bool Choose_Font(O_Rep_Font& font);
    bool Choose_Color(TColor& color);
    // The font dialog on the element: the item's font and the configuration's font of the
    // element's kind, or the element's own font when it belongs to no item.
    void Change_Font(O_Element& e);
    // The element's row takes the colour: its row when it is bound to one, else every visible
    // element of its table's row on the current page.
    void Color_Row(O_Element& e, TColor color);

    O_CustomReport* F_Report = nullptr;
    plat::Popup_Menu* F_Menu = nullptr;
    O_Element* F_Selected = nullptr;
    bool F_Mouse_Down = false;
    bool F_Resizing = false;
    int F_Zoom = 100;
    int F_Followed[2] = {0, 0};  // horizontal, vertical
};

}  // namespace qzv
