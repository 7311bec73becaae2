// The forms' static decoration, drawn on their parents: bevelled frames around groups of
// controls, frames with a caption on, inside or outside their line, bilingual labels that may
// size themselves to their text, and the vertical separator line.
#pragma once

#include "ui/controls/graphics.h"

namespace qzv {

class O_CustomGraphics : public O_Graphics {
protected:
    using O_Graphics::O_Graphics;

public:
    // Caption inside, lowered box of line width 1, 50 x 50, no margins.
    void Create() override;

protected:
    T_Frame_Style F_Frame_Style = bsLowered;
    T_Frame_Shape F_Frame_Shape = bsBox;
};

class O_Frame : public O_CustomGraphics {
protected:
    using O_CustomGraphics::O_CustomGraphics;

public:
    void Create() override;

    // Fills when opaque, then the bevel of the shape and style from the top and left margins
    // to the client's far corner. Nothing without a parent.
    virtual void Paint_Frame(plat::Canvas& canvas);
    void Paint(plat::Canvas& canvas) override;

    // Each stores a changed value and repaints.
    T_Frame_Shape Shape() const { return F_Frame_Shape; }
    void set_Shape(T_Frame_Shape shape);
    T_Frame_Style Style() const { return F_Frame_Style; }
    void set_Style(T_Frame_Style style);
    int LineWidth() const { return F_Line_Width; }
    void set_LineWidth(int width);
    // The last column and row inside the frame; writing one sets the width (height).
    int Right() const { return Left() + Width() - 1; }
    void set_Right(int right);
    int Bottom() const { return Top() + Height() - 1; }
    void set_Bottom(int bottom);
};

// A frame with a caption; its margins follow from where the caption lies.
class O_Lable_Frame : public O_Frame {
protected:
    using O_Frame::O_Frame;

public:
    void Create() override;
    // The margins, the frame, then the caption.
    void Paint(plat::Canvas& canvas) override;

    T_Frame_Location Align_Text() const { return F_Caption_Location; }
    void set_Align_Text(T_Frame_Location location);
    // Outside: room for the caption above (below) the frame; on the line: half the caption's
    // height; inside or centred: none. `font_height` is the caption font's pixel height.
    void Set_Margins(int font_height);
};

class O_Label : public O_CustomGraphics {
protected:
    using O_CustomGraphics::O_CustomGraphics;

public:
    void Create() override;
    void Paint(plat::Canvas& canvas) override;

    // Always transparent, whatever is asked.
    void set_Transparent(bool on) override;
    void set_WordWrap(bool on) override;
    void Caption_Changed() override;
    void Font_Changed() override;
    void Language_Changed() override;
    void Set_Caption_Text() override;
    // An auto-sized label keeps its measured height (width).
    void SetBounds(int left, int top, int width, int height) override;
    // Empty caption texts take the name.
    void set_Name(const std::string& name) override;

    bool IsAutoHeight() const { return F_IsAutoHeight; }
    void set_IsAutoHeight(bool on);
    bool IsAutoWidth() const { return F_IsAutoWidth; }
    void set_IsAutoWidth(bool on);

private:
    unsigned text_flags() const;
    // The text's measured size with the margins around it.
    plat::Point measured_size();
    void auto_size(bool height, bool width);

    bool F_IsAutoHeight = false;
    bool F_IsAutoWidth = false;
};

// A vertical line, always 4 pixels wide: a raised edge beside an etched one.
class O_Separator : public O_Graphics {
protected:
    using O_Graphics::O_Graphics;

public:
    void Create() override;
    void Paint(plat::Canvas& canvas) override;
    void SetBounds(int left, int top, int width, int height) override;
};

}  // namespace qzv
