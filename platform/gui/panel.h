// The panel: a windowed control with bevels, a border, a colour and an optional caption; the
// base of the system's root control.
#pragma once
#include "platform/gui/control.h"

namespace qzv::plat {

enum class Bevel { none, lowered, raised, space };
enum class Panel_Border { none, single };

class Panel : public WinControl {
protected:
    explicit Panel(Component* owner);

public:
    Bevel BevelInner() const { return bevel_inner_; }
    void set_BevelInner(Bevel b);
    Bevel BevelOuter() const { return bevel_outer_; }
    void set_BevelOuter(Bevel b);
    int BevelWidth() const { return bevel_width_; }
    void set_BevelWidth(int w);
    int BorderWidth() const { return border_width_; }
    void set_BorderWidth(int w);
    Panel_Border BorderStyle() const { return border_style_; }
    void set_BorderStyle(Panel_Border b);
    Text_Align Alignment() const { return alignment_; }
    void set_Alignment(Text_Align a);

    void AdjustClientRect(Rect& r) const override;
    // Frames and fills the inside in Background_Color, then the caption.
    void Paint(Canvas& canvas) override;
    // The colour the panel paints its inside with: its own colour unless a kind chooses another.
    virtual Color Background_Color() const { return Color_(); }

private:
    void borders_changed();

    Bevel bevel_inner_ = Bevel::none;
    Bevel bevel_outer_ = Bevel::raised;
    int bevel_width_ = 1;
    int border_width_ = 0;
    Panel_Border border_style_ = Panel_Border::none;
    Text_Align alignment_ = Text_Align::center;
};

}  // namespace qzv::plat
