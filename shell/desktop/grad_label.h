// A label whose letters are filled with a colour gradient: the gradient is drawn on a colour
// bitmap, the caption in black on a white text bitmap laid over it, and only the letters reach
// the label. The main window's logo panel holds two.
#pragma once

#include <string>

#include "platform/gui/canvas.h"
#include "platform/gui/control.h"

namespace qzv {

enum T_GradientStyle : int { gsHorz, gsVert, gsRect, gsVertCenter, gsHorzCenter };
enum class T_Grad_Alignment { left, right, center };

// The colour of gradient step i (0 .. 255): each byte is begin + MulDiv(i, end - begin, 255).
plat::Color Gradient_Step_Color(plat::Color begin_color, plat::Color end_color, int step);
// Fills the bitmap with the 256 steps of the style over a width x height area.
void Draw_Gradient(plat::Bitmap& bitmap, int width, int height, plat::Color begin_color,
                   plat::Color end_color, T_GradientStyle style);

class O_GradLabel : public plat::GraphicControl {
protected:
    explicit O_GradLabel(plat::Component* owner);

public:
    // Bold italic 18 points, yellow to red, vertical, centred, "GradeLabel", 75 x 25.
    void Create() override;
    void Paint(plat::Canvas& canvas) override;

    plat::Color BeginColor() const { return F_BeginColor; }
    void set_BeginColor(plat::Color color);
    plat::Color EndColor() const { return F_EndColor; }
    void set_EndColor(plat::Color color);
    T_GradientStyle GradientStyle() const { return F_GradientStyle; }
    void set_GradientStyle(T_GradientStyle style);
    T_Grad_Alignment Alignment() const { return F_Alignment; }
    void set_Alignment(T_Grad_Alignment alignment);

private:
    unsigned text_flags() const;

    plat::Color F_BeginColor = 65535;
    plat::Color F_EndColor = 255;
    T_GradientStyle F_GradientStyle = gsVert;
    T_Grad_Alignment F_Alignment = T_Grad_Alignment::center;
    plat::Bitmap f_color_bitmap;
    plat::Bitmap f_text_bitmap;
};

}  // namespace qzv
