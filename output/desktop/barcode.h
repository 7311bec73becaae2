// The barcode component: a text encoded in one of the linear symbologies (output/barcode_symbols.h)
// and painted on a canvas with its text lines, and the barcode item of the print layouts that
// draws one into its rectangle.
#pragma once

#include <string>
#include <string_view>

#include "output/barcode_symbols.h"
#include "output/barcode_texts.h"
#include "platform/component/component.h"
#include "platform/gui/canvas.h"

namespace qzv {

// The encoder and its geometry. Made with plat::Make.
class O_Custom_Barcode : public plat::Component {
protected:
    explicit O_Custom_Barcode(plat::Component* owner) : plat::Component(owner) {}

public:
    // ---- Virtual operations in slot order.
    virtual std::string Get_Code_Text() const { return F_Text; }
    virtual void Set_Code_Text(std::string_view text) { F_Text = std::string(text); }
    virtual void Set_Extra_Text1(std::string_view text) { (void)text; }
    virtual void Set_Extra_Text2(std::string_view text) { (void)text; }

    // ---- Properties.
    // The content to encode; encoding may rewrite it (trimmed digits, zero padding, a leading
    // "0" for an odd count of digits where the symbology pairs them).
    const std::string& Text() const { return F_Text; }
    void set_Text(std::string_view text) { F_Text = std::string(text); }
    int Height() const { return F_Height; }
    void set_Height(int height) { F_Height = height; }
    int Top() const { return F_Top; }
    void set_Top(int top) { F_Top = top; }
    int Left() const { return F_Left; }
    void set_Left(int left) { F_Left = left; }
    // The width of the narrowest element: 1 to 49; any other value is ignored.
    int Modul() const { return F_Modul; }
    void set_Modul(int modul) {
        if (modul >= 1 && modul <= 49) F_Modul = modul;
    }
    // A wide element relative to a narrow one; clamped at each encoding for the types that use
    // narrow and wide elements.
    double Ratio() const { return F_Ratio; }
    void set_Ratio(double ratio) { F_Ratio = ratio; }
    TBarcodeType Typ() const { return F_Typ; }
    void set_Typ(TBarcodeType typ) { F_Typ = typ; }
    TBarcodeOption ShowText() const { return F_ShowText; }
    void set_ShowText(TBarcodeOption option) { F_ShowText = option; }
    double Angle() const { return F_Angle; }
    void set_Angle(double degrees) { F_Angle = degrees; }
    plat::Font& Font() { return F_Font; }
    plat::Color Color() const { return F_Color; }
    void set_Color(plat::Color color) { F_Color = color; }
    plat::Color ColorBar() const { return F_ColorBar; }
    void set_ColorBar(plat::Color color) { F_ColorBar = color; }
    // Horizontal and vertical scale of positions and heights (0 counts as 1 when drawing).
    long double XRatio() const { return F_XRatio; }
    void set_XRatio(long double ratio) { F_XRatio = ratio; }
    long double YRatio() const { return F_YRatio; }
    void set_YRatio(long double ratio) { F_YRatio = ratio; }
    // Magnification of the element widths when drawing (used truncated).
    long double Label_Ratio() const { return F_Label_Ratio; }
    void set_Label_Ratio(long double ratio) { F_Label_Ratio = ratio; }
    // The widths of the width classes of the last encoding.
    const T_Module_Widths& Module_Widths() const { return F_Widths; }

    // The sum of the element widths of the encoded text before any scaling; encodes the text.
    int Width();

protected:
    // The element string of the text, with the width classes set first; throws Error.
    std::string Encode_Elements();
    int _X(long double v) const;
    int _Y(long double v) const;

    std::string F_Text;
    int F_Height = 0;
    int F_Top = 0;
    int F_Left = 0;
    int F_Modul = 1;
    double F_Ratio = 2.0;
    TBarcodeType F_Typ = bcCode_2_5_interleaved;
    TBarcodeOption F_ShowText = bcoNone;
    double F_Angle = 0;
    plat::Font F_Font;
    plat::Color F_Color = plat::color::white;
    plat::Color F_ColorBar = plat::color::black;
    long double F_XRatio = 1;
    long double F_YRatio = 1;
    long double F_Label_Ratio = 0;
    T_Module_Widths F_Widths;
};

// The barcode with its text lines and label-sheet settings.
class O_BarCode : public O_Custom_Barcode {
protected:
    explicit O_BarCode(plat::Component* owner) : O_Custom_Barcode(owner) {}

public:
    // The code text is BarText.BarCode.Text (the setter sets Text too); the extra texts are
    // kept in BarText.Text1 and Text2 as well.
    std::string Get_Code_Text() const override { return F_BarText.BarCode().Text(); }
    void Set_Code_Text(std::string_view text) override;
    void Set_Extra_Text1(std::string_view text) override;
    void Set_Extra_Text2(std::string_view text) override;

    TBarCodeText& BarText() { return F_BarText; }
    // The label-sheet settings (Start_Top, Start_Left, ..., Print_Scale "PIXEL"): read from
    // the layout file, no part in drawing.
    T_Barcode_Label_Sheet& Label_Sheet() { return F_Sheet; }

    // Encodes BarText.BarCode.Text before anything is drawn (errors are thrown from there),
    // then paints the elements offset by (_X(FromX), _Y(FromY)) and, unless ShowText is
    // bcoNone, the text lines; the canvas keeps its font, pen and brush.
    void DrawBarcode(plat::Canvas& canvas, int FromX, int FromY);
    // The code's line and the caption lines (bcoCode, bcoBoth) and the type caption (bcoTyp,
    // bcoBoth), each on a white box.
    void DrawText(plat::Canvas& canvas, int FromX, int FromY);
    // Reads the layout file (output/barcode_texts.h): false when it does not exist.
    bool Load_Layout_Ini(std::string_view file_name);
    // The total width of the elements last painted.
    int drawn_width() const { return F_drawn_width; }

private:
    void Paint_Elements(plat::Canvas& canvas, const std::string& elements, int FromX, int FromY);

    TBarCodeText F_BarText;
    T_Barcode_Label_Sheet F_Sheet;
    int F_drawn_width = 0;
};

// A barcode item of a print layout.
struct T_Barcode_Item {
    int Type = 0;               // the item's TYPE; 0 or less draws Code 128 A
    std::string Text;           // the item's value
    long double Ratio = 0;      // the item's RATIO; 0 or less draws 3
    std::string Settings_File;  // the item's settings file; empty for a layout without a form
};

// Draws the item's barcode with its code line at the rectangle's left and top, bars as high as
// the rectangle, adjusted by its settings file when that exists. Throws Error for a text the
// symbology refuses (nothing is drawn then).
void Draw_Barcode_Item(plat::Canvas& canvas, const plat::Rect& rect, const T_Barcode_Item& item);

}  // namespace qzv
