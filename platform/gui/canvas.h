// The drawing surface given to a control's paint and owned by every off-screen bitmap: pen,
// brush and font, rectangles, lines, pixels, text (also in a rectangle, right to left and
// measured), focus rectangles, 3D edges, check box / radio / button frames, and copying
// between canvases and bitmaps.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"
#include "platform/gui/geometry.h"

namespace qzv::plat {

class Bitmap;

enum class Pen_Style { solid, dash, dot, dash_dot, dash_dot_dot, clear };
enum class Brush_Style { solid, clear };

struct Pen {
    Color Color_ = color::black;
    int Width = 1;
    Pen_Style Style = Pen_Style::solid;
};

struct Brush {
    Color Color_ = color::white;
    Brush_Style Style = Brush_Style::solid;
};

// Flags of Canvas::Draw_Text.
namespace text_flags {
constexpr unsigned left = 0;
constexpr unsigned center = 0x1;
constexpr unsigned right = 0x2;
constexpr unsigned vcenter = 0x4;
constexpr unsigned bottom = 0x8;
constexpr unsigned word_break = 0x10;
constexpr unsigned single_line = 0x20;
constexpr unsigned expand_tabs = 0x40;
constexpr unsigned no_clip = 0x100;
constexpr unsigned calc_rect = 0x400;
constexpr unsigned no_prefix = 0x800;
constexpr unsigned end_ellipsis = 0x8000;
constexpr unsigned rtl_reading = 0x20000;
}  // namespace text_flags

// Edge kinds of Canvas::Draw_Edge.
enum class Edge {
    raised_outer,
    raised_inner,
    sunken_outer,
    sunken_inner,
    raised,
    sunken,
    etched,
    bump
};

// Frames of Canvas::Draw_Frame_Control.
enum class Frame_Kind { check_box, radio, push_button };
namespace frame_state {
constexpr unsigned checked = 1;
constexpr unsigned inactive = 2;
constexpr unsigned flat = 4;
constexpr unsigned pushed = 8;
}  // namespace frame_state

class Canvas {
public:
    // A canvas that draws nowhere and only measures text.
    Canvas();
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Pen pen;
    Brush brush;
    Font font;

    bool Can_Draw() const;

    void Fill_Rect(const Rect& r);   // with the brush
    void Frame_Rect(const Rect& r);  // one pixel in the brush colour
    void Rectangle(const Rect& r);   // pen outline, brush inside
    void Ellipse(const Rect& r);
    // A closed figure through the points: pen outline, brush inside.
    void Polygon(const std::vector<Point>& points);
    // A slice of the ellipse in the rectangle: angles in sixteenths of a degree, counted
    // anticlockwise from three o'clock.
    void Pie(const Rect& r, int start_angle16, int span_angle16);
    void Move_To(int x, int y);
    void Line_To(int x, int y);  // the end pixel is not drawn
    Point Pen_Pos() const;
    Color Pixel(int x, int y);  // color::none where it cannot be read
    void set_Pixel(int x, int y, Color c);

    int Text_Width(const std::string& text);
    int Text_Height(const std::string& text);
    // Text whose cell's top-left corner is at x, y; on the brush colour unless the brush is clear.
    void Text_Out(int x, int y, const std::string& text);
    // Text_Out clipped to a rectangle.
    void Text_Rect(const Rect& r, int x, int y, const std::string& text);
    // Text laid out in a rectangle by text_flags; with calc_rect nothing is drawn and the
    // rectangle's right and bottom become those of the text. Answers the text height.
    int Draw_Text(Rect& r, const std::string& text, unsigned flags);

    void Draw_Focus_Rect(const Rect& r);
    void Draw_Edge(const Rect& r, Edge edge);
    // A frame of lines `width` pixels wide: top and left in one colour, bottom and right in
    // the other; the rectangle shrinks by the width.
    void Frame_3D(Rect& r, Color top_left, Color bottom_right, int width);
    void Draw_Frame_Control(const Rect& r, Frame_Kind kind, unsigned state);

    // Copies (stretching when the sizes differ) part of another canvas or of a bitmap. A
    // Stretch_Draw rectangle whose right edge lies left of its left edge (bottom above top)
    // mirrors the bitmap left to right (top to bottom).
    void Copy_Rect(const Rect& dest, Canvas& source, const Rect& source_rect);
    void Draw(int x, int y, Bitmap& bitmap);
    void Stretch_Draw(const Rect& dest, Bitmap& bitmap);

    struct Impl;
    Impl& impl() { return *impl_; }
    explicit Canvas(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

// An off-screen picture of 32-bit pixels with its own canvas.
class Bitmap {
public:
    Bitmap();
    Bitmap(int width, int height);
    ~Bitmap();
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);

    int Width() const;
    int Height() const;
    bool Empty() const;
    // New size; the picture is kept where it fits, the rest is white.
    void set_Size(int width, int height);
    Canvas& Canvas_();
    // Saves as PNG; false when it cannot be written.
    bool Save_To_PNG(const std::string& path);

    // ---- files, bytes and transparency (pictures.cpp)
    // Reads a picture of any known format, found from its bytes (never from the file name);
    // bad or cut-short data leaves the bitmap empty and answers false.
    bool Load_From_File(const std::string& path);
    bool Load_From_Bytes(const std::string& bytes);
    // Writes the bitmap as a BMP file or BMP bytes; false when empty or not written.
    bool Save_To_File(const std::string& path);
    bool Save_To_Bytes(std::string& bytes);
    // Drawn with its transparent colour left out: the colour given, or with color::default_color
    // the colour of the bottom-left pixel.
    bool Transparent() const;
    void set_Transparent(bool v);
    Color Transparent_Color() const;
    void set_Transparent_Color(Color c);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// The small pictures of standard message boxes, as a bitmap of size by size pixels.
enum class Standard_Icon { warning, error, information, question };
Bitmap Standard_Icon_Bitmap(Standard_Icon icon, int size);

}  // namespace qzv::plat
