// The speed bar: a one-line bar of small buttons for menu entries (T_SpeedBar) that scrolls
// sideways by whole buttons, held between two scroll buttons in a framed control (O_SpeedBar)
// whose writing direction decides which way each scroll button moves the bar.
#pragma once

#include <string>
#include <vector>

#include "core/enumerations.h"
#include "platform/gui/buttons.h"
#include "ui/controls/pre_control.h"

namespace qzv {

class O_Menu_Item;

// Buttons shown whole in a bar of that client width: one per 26 pixels, and one more when the
// rest is above 24 pixels.
int Speed_Bar_Visible_Buttons(int client_width);

class T_SpeedBar : public plat::WinControl {
protected:
    // Built by plat::Make.
    T_SpeedBar(plat::Component* owner, T_Language language);

public:
    // A button "..", 25 wide, as high as the bar, with the entry's click, its glyph from the
    // bitmap resource of the entry id and its caption in the bar's language as hint.
    void AddBtn(O_Menu_Item* entry);
    T_Language Language() const { return F_Lang; }
    // A changed language swaps each button's hint with its other-language caption.
    void set_Language(T_Language language);
    void IncScrolled();
    void DecScrolled();
    int MaxScroll() const;
    int Scrolled() const { return F_Scrolled; }
    int Count() const { return static_cast<int>(F_Btns.size()); }
    plat::Speed_Button* Button(int index) const { return F_Btns[static_cast<std::size_t>(index)]; }
    // Inside an O_SpeedBar, 15 pixels in from its sides, 3 from its top and 17 high.
    void SetBounds(int left, int top, int width, int height) override;

private:
    void Place_Buttons();

    // Owned as components, so the bar frees them from the last one back.
    std::vector<plat::Speed_Button*> F_Btns;
    std::vector<std::string> F_DualStr;
    int F_Scrolled = 0;
    T_Language F_Lang;
};

class O_SpeedBar : public O_PreControl {
protected:
    using O_PreControl::O_PreControl;

public:
    // Coloured, top-aligned, with both scroll buttons disabled and the inner bar.
    void Create() override;

    void AddBtn(O_Menu_Item* entry);
    // Whatever is asked: at left 250 (2 right to left), top 3, the screen's width less 252, 21
    // high; the scroll buttons go to the sides and are enabled as the scrolling allows.
    void SetBounds(int left, int top, int width, int height) override;
    // A raised double frame, the rest in the control's colour.
    void Paint(plat::Canvas& canvas) override;
    // The inner bar follows; a changed language changes the scroll buttons' hints.
    void set_Language(T_Language language) override;

    T_SpeedBar* Bar() const { return F_Bar; }
    plat::Speed_Button* Left_Button() const { return F_LBtn; }
    plat::Speed_Button* Right_Button() const { return F_RBtn; }
    void Enable_Scroll_Buttons();

private:
    plat::Speed_Button* make_scroll_button(const char* glyph);
    void Set_Scroll_Hints();
    void Left_Click();
    void Right_Click();

    plat::Speed_Button* F_LBtn = nullptr;  // owned as a component
    plat::Speed_Button* F_RBtn = nullptr;  // owned as a component
    T_SpeedBar* F_Bar = nullptr;           // owned as a component
};

}  // namespace qzv
