// A label drawn with effects: a drop shadow (solid, or a darkened see-through one) and a colour
// gradient running down the text face; it may size itself to its text, keeping its right edge
// in right-to-left writing.
#pragma once

#include "ui/controls/graphics.h"

namespace qzv {

class O_GraphicLabel : public O_Graphics {
protected:
    using O_Graphics::O_Graphics;

public:
    // 100 x 25 and opaque.
    void Create() override;
    void Paint(plat::Canvas& canvas) override;

    void Caption_Changed() override;
    void Font_Changed() override;
    void Language_Changed() override;
    // An auto-sized label asked for another size moves to the position asked and sizes itself.
    void SetBounds(int left, int top, int width, int height) override;

    bool Shadow() const { return F_Shadow; }
    void set_Shadow(bool on);
    int ShadowDistance() const { return F_ShadowDistance; }
    void set_ShadowDistance(int distance);
    plat::Color ShadowColor() const { return F_ShadowColor; }
    void set_ShadowColor(plat::Color color);
    bool Gradation() const { return F_Gradation; }
    void set_Gradation(bool on);
    bool RealShadow() const { return F_RealShadow; }
    void set_RealShadow(bool on);
    plat::Color GFromColor() const { return F_GFromColor; }
    void set_GFromColor(plat::Color color);
    plat::Color GToColor() const { return F_GToColor; }
    void set_GToColor(plat::Color color);
    bool AutoSize() const { return F_AutoSize; }
    void set_AutoSize(bool on);
    // Stored; the drawing never breaks words.
    void set_WordWrap(bool on) override { F_WordWrap = on; }

    // The size of the text as drawn (with room for the shadow), placed by the direction.
    void Adjust_Size();

private:
    // The text rectangle measured in the client rectangle, right-aligned right to left.
    plat::Rect text_rect(plat::Canvas& canvas, const std::string& text);
    void paint_shadow(plat::Canvas& canvas, const plat::Rect& rect, const std::string& text);
    void paint_gradient(plat::Canvas& canvas, const plat::Rect& rect);
    void repaint_if(bool on);

    bool F_Shadow = false;
    int F_ShadowDistance = 2;
    plat::Color F_ShadowColor = plat::color::btn_shadow;
    bool F_Gradation = false;
    bool F_RealShadow = false;
    plat::Color F_GFromColor = 0xFF0000;
    plat::Color F_GToColor = 0;
    bool F_AutoSize = false;
    bool F_sizing = false;
};

}  // namespace qzv
