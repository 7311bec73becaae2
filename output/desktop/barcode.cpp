// The barcode component and the barcode item of the print layouts.
#include "output/desktop/barcode.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/numbers.h"

namespace qzv {

namespace {

// Encodes a text into a string of element characters, one for each bar or space, and paints those
// as filled polygons on a canvas with text lines on top. Encoding comes first in every path, since
// it sets the F_Widths that measuring and painting read and is where a refused text throws. When
// drawing, the text line held in F_BarText is the source and F_Text its working copy.
// Draw_Barcode_Item makes a temporary component, gives it the item's values and lets the settings
// file override them before drawing.
constexpr std::string_view Barcode_Class_Name = "O_BarCode";

// Restores the canvas's font, pen and brush when drawing ends, also by an exception.
class Canvas_State {
public:
    explicit Canvas_State(plat::Canvas& canvas)
        : canvas_(canvas), font_(canvas.font), pen_(canvas.pen), brush_(canvas.brush) {}
    ~Canvas_State() {
        canvas_.font = font_;
        canvas_.pen = pen_;
        canvas_.brush = brush_;
    }
    // A copy would restore the canvas a second time, at the end of its own scope.
    Canvas_State(const Canvas_State&) = delete;
    Canvas_State& operator=(const Canvas_State&) = delete;

private:
    plat::Canvas& canvas_;
    plat::Font font_;
    plat::Pen pen_;
    plat::Brush brush_;
};

}  // namespace

// ---- O_Custom_Barcode ----

std::string O_Custom_Barcode::Encode_Elements() {
    // Widths depend on type, module and ratio, whose setters do not touch F_Widths; it stays that
    // of the last encoding until this runs.
    F_Widths = Set_Module_Widths(F_Typ, F_Modul, F_Ratio);
    return qzv::Encode_Elements(F_Typ, F_Text, Barcode_Class_Name);
}

int O_Custom_Barcode::Width() {
    return Elements_Width(Encode_Elements(), F_Widths, Barcode_Class_Name);
}

int O_Custom_Barcode::_X(long double v) const { return Trunc_To_Int(v * F_XRatio); }
int O_Custom_Barcode::_Y(long double v) const { return Trunc_To_Int(v * F_YRatio); }

// ---- O_BarCode ----

void O_BarCode::Set_Code_Text(std::string_view text) {
    // Both copies are needed: DrawBarcode starts from the BarText line, while Width encodes
    // F_Text.
    F_BarText.BarCode().set_Text(text);
    set_Text(text);
}

void O_BarCode::Set_Extra_Text1(std::string_view text) { F_BarText.Text1().set_Text(text); }
void O_BarCode::Set_Extra_Text2(std::string_view text) { F_BarText.Text2().set_Text(text); }

void O_BarCode::DrawBarcode(plat::Canvas& canvas, int FromX, int FromY) {
    // A text given through set_Text alone is replaced here and not drawn.
    F_Text = F_BarText.BarCode().Text();
    // A zero scale would collapse positions and heights to 0; the 1 stays in the field after
    // drawing.
    if (F_XRatio == 0) F_XRatio = 1;
    if (F_YRatio == 0) F_YRatio = 1;
    const std::string elements = Encode_Elements();
    Canvas_State saved(canvas);
    Paint_Elements(canvas, elements, FromX, FromY);
    if (F_ShowText != bcoNone) DrawText(canvas, FromX, FromY);
}

void O_BarCode::Paint_Elements(plat::Canvas& canvas, const std::string& elements, int FromX,
                               int FromY) {
    // Place and offset are scaled and truncated separately: at a ratio of 1.5, 3 and 3 give 4 + 4
    // = 8, not 9.
    const int origin_x = _X(F_Left) + _X(FromX);
    const int origin_y = _Y(F_Top) + _Y(FromY);
    const double angle = F_Angle * std::numbers::pi / 180.0;
    const double cos_a = std::cos(angle);
    const double sin_a = std::sin(angle);
    // The ratio is truncated before the multiplication, so 2.9 gives 6, and it must be at least 1
    // for the elements to have any width. XRatio moves the symbol but does not widen it.
    const int magnify = 3 * Trunc_To_Int(F_Label_Ratio);
    const int full = _Y(F_Height);
    // Two fifths of the height: for 100, 200 / 5 = 40, so a short bar runs from 60 down to 100,
    // level with the others at the bottom.
    const int short_height = _Y(2.0L * F_Height) / 5;
    canvas.pen.Width = 1;
    canvas.pen.Style = plat::Pen_Style::solid;
    canvas.brush.Style = plat::Brush_Style::solid;
    // Turns a point of the unrotated symbol about its origin. At 90 degrees (10, 0) becomes (0,
    // -10), so the row of elements runs upwards.
    auto corner = [&](int a, int b) {
        return plat::Point{static_cast<int>(std::lround(a * cos_a + b * sin_a)) + origin_x,
                           static_cast<int>(std::lround(-a * sin_a + b * cos_a)) + origin_y};
    };
    int x = 0;
    for (char e : elements) {
        const int w = F_Widths.Class[Element_Width_Class(e, Barcode_Class_Name)] * magnify;
        // Spaces are painted too, covering what lay beneath the symbol.
        const plat::Color colour = Element_Is_Bar(e) ? F_ColorBar : F_Color;
        canvas.pen.Color_ = colour;
        canvas.brush.Color_ = colour;
        const int top = Element_Is_Short_Bar(e) ? full - short_height : 0;
        // The right edge is the element's own last column: at x = 6 with w = 3 it covers 6 to 8,
        // and the next starts at 9.
        canvas.Polygon(
            {corner(x, top), corner(x, full), corner(x + w - 1, full), corner(x + w - 1, top)});
        x += w;
    }
    F_drawn_width = x;
}

void O_BarCode::DrawText(plat::Canvas& canvas, int FromX, int FromY) {
    // Encoding may have rewritten F_Text, so the text as entered is fetched again for display.
    F_Text = F_BarText.BarCode().Text();
    Canvas_State saved(canvas);
    canvas.pen.Color_ = plat::color::black;
    canvas.brush.Color_ = plat::color::white;
    canvas.brush.Style = plat::Brush_Style::solid;
    // The size is set even for an empty text, so it carries over to whatever is drawn next.
    auto draw = [&](int size, int x, int y, const std::string& text) {
        canvas.font.Size = size;
        if (!text.empty()) canvas.Text_Out(x, y, text);
    };
    if (F_ShowText == bcoCode || F_ShowText == bcoBoth) {
        const TBarText& code = F_BarText.BarCode();
        // Zero means "not set": the line then goes to the symbol's left edge, right under the
        // bars.
        const int left = code.Left() != 0 ? code.Left() : F_Left;
        const int top = code.Top() != 0 ? code.Top() : F_Top + F_Height;
        const std::string text = code.Caption() + (code.Caption().empty() ? "" : " ") + F_Text;
        draw(code.Font().Size, _X(FromX + left), _Y(FromY + top), text);
        const TBarText_List& lines = F_BarText.Printed_Text();
        for (int i = 0; i < lines.count(); ++i) {
            const TBarText* line = lines.Get_Item(i);
            if (line == nullptr) continue;
            const bool both = !line->Caption().empty() && !line->Text().empty();
            // Caption lines are placed from FromX and FromY alone, not from the symbol's Left and
            // Top. A Top of 20 with a Height of 12 draws at FromY + 32, before scaling.
            draw(line->Font().Size, _X(FromX + line->Left()),
                 _Y(line->Top() + line->Height() + FromY),
                 line->Caption() + (both ? " " : "") + line->Text());
        }
    }
    if (F_ShowText == bcoTyp || F_ShowText == bcoBoth) {
        // No size is set here: with bcoBoth it is that of the last line above, with bcoTyp the
        // canvas's own.
        canvas.Text_Out(_X(FromX + F_Left), _Y(FromY + F_Top + F_Height + 11),
                        Barcode_Type_Caption(F_Typ));
    }
}

bool O_BarCode::Load_Layout_Ini(std::string_view file_name) {
    // Starting from the current values lets keys absent from the file keep them.
    T_Barcode_Layout layout{F_Left, F_Top, F_Height, F_Font.Size, F_Label_Ratio, F_Typ};
    if (!qzv::Load_Layout_Ini(file_name, layout, F_Sheet, F_BarText)) return false;
    F_Left = layout.Left;
    F_Top = layout.Top;
    F_Height = layout.Height;
    F_Font.Size = layout.Font_Size;
    F_Label_Ratio = layout.Label_Ratio;
    F_Typ = static_cast<TBarcodeType>(layout.Typ);
    return true;
}

// ---- The print-layout item ----

void Draw_Barcode_Item(plat::Canvas& canvas, const plat::Rect& rect, const T_Barcode_Item& item) {
    plat::Owned<O_BarCode> barcode(plat::Make<O_BarCode>(nullptr));
    // Types above 255 are capped, so 300 becomes 255.
    barcode->set_Typ(item.Type > 0 ? static_cast<TBarcodeType>(std::min(item.Type, 255))
                                   : bcCode128A);
    barcode->Set_Code_Text(item.Text);
    barcode->set_ShowText(bcoCode);
    barcode->set_Height(rect.Height());
    barcode->BarText().BarCode().set_Top(1);
    barcode->set_Label_Ratio(item.Ratio > 0 ? item.Ratio : 3.0L);
    // Loaded last, so that the file wins over the type, height and ratio set above.
    if (!item.Settings_File.empty()) barcode->Load_Layout_Ini(item.Settings_File);
    barcode->DrawBarcode(canvas, rect.Left, rect.Top);
}

}  // namespace qzv
