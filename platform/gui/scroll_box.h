// A box whose children scroll: a horizontal and a vertical range in pixels, each with a bar
// shown while the range is larger than the client area; scrolling moves the children.
#pragma once
#include "platform/gui/control.h"

namespace qzv::plat {

class Scroll_Box : public WinControl {
protected:
    explicit Scroll_Box(Component* owner);

public:
    // The scrolled area's width and height; 0 shows no bar in that direction.
    int Range(Scroll_Kind bar) const { return range_[index(bar)]; }
    void set_Range(Scroll_Kind bar, int range);
    // How far the area is scrolled (0 .. range - client size).
    int Position(Scroll_Kind bar) const { return position_[index(bar)]; }
    void set_Position(Scroll_Kind bar, int position);
    // Pixels of a line step (a page is the client size less one line).
    int Increment() const { return increment_; }
    void set_Increment(int v) { increment_ = v < 1 ? 1 : v; }
    // Scrolls so that the control, inside the box, shows whole where it can.
    void Scroll_In_View(const Control* c);

    void Scroll_Step(Scroll_Kind bar, Scroll_Code code, int position) override;

protected:
    void Resize() override;
    void BiDiMode_Changed() override;

private:
    static int index(Scroll_Kind bar) { return bar == Scroll_Kind::horizontal ? 0 : 1; }
    void update_bars();
    int max_position(Scroll_Kind bar) const;

    int range_[2] = {0, 0};
    int position_[2] = {0, 0};
    int increment_ = 8;
    bool updating_ = false;
};

}  // namespace qzv::plat
