// The drawing canvas of a report on the screen: it paints the report's current page scrolled,
// and lets the operator select an element, drop a column on another to move it, drag a
// column's edge to resize it (the right edge in a left-to-right report, the left one in a
// right-to-left one) and drag an item's bottom to change its height. A changed item is written
// into the report's configuration and the report form lays the pages out again.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "platform/gui/scroll_box.h"

namespace qzv {

namespace plat {
class Popup_Menu;
}
class O_CustomReport;
class TO_Graph_Rep_Tbl_Data;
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
    // The report form shows the chart of the values collected (only when there are some).
    std::function<void(TO_Graph_Rep_Tbl_Data& data)> On_Show_Graph;
    // The report form's caption: the chart's first title.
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

private:
    O_Element* element_at(int x, int y) const;
    void look_changed(O_Rep_Custom_Item& item);

    O_CustomReport* F_Report = nullptr;
    plat::Popup_Menu* F_Menu = nullptr;
    O_Element* F_Selected = nullptr;
    bool F_Mouse_Down = false;
    bool F_Resizing = false;
};

}  // namespace qzv
