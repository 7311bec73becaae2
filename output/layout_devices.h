// What the print-layout engine draws on and reads from, kept free of the desktop: the output
// device (a printer or a page picture), the printing form with its controls, parameters and
// grids, and the drawers of symbols (barcodes, QR codes) that other units register. The desktop
// implements the device over the printer and page bitmaps and the form over a real form; tests
// implement them with recording fakes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/field_records.h"

namespace qzv {

struct Layout_Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const Layout_Rect&) const = default;
};

// A layout rectangle moved by the layout's offsets and, on a right-to-left page, mirrored across
// the page's width.
inline Layout_Rect Offset_Layout_Rect(Layout_Rect r, int x_offset, int y_offset, bool mirrored,
                                      int page_width) {
    r.Left += x_offset;
    r.Right += x_offset;
    r.Top += y_offset;
    r.Bottom += y_offset;
    if (mirrored) {
        const int left = page_width - r.Right;
        r.Right = page_width - r.Left;
        r.Left = left;
    }
    return r;
}

// A font of the layout: size in points, colour in the Windows encoding (red in the low byte),
// styles as the letters "B", "I", "U", "S".
struct Layout_Font {
    std::string Name = "System";
    int Size = 10;
    int Color = 0;
    std::string Styles;
    bool operator==(const Layout_Font&) const = default;
};

// A symbol item: "BARCODE" (an item of FORMAT "BARCODE"), "QR" or "QR_KSA", and what the
// symbol is made of.
struct Layout_Symbol_Request {
    std::string Kind;
    std::string Text;                  // the barcode's or QR code's text
    std::vector<std::string> Entries;  // the entries "1", "2", ... of QR and QR_KSA items
    int Barcode_Type = 5;              // symbology (Code 128 A by default)
    int Ratio = 3;
    int Height = 0;             // the rectangle's height in device pixels
    std::string Settings_File;  // a barcode's settings file (may not exist)
};

// The output device of a run. Coordinates are device pixels.
class Layout_Device {
public:
    virtual ~Layout_Device() = default;
    // True for a page picture (pdFile, pdPDF), false for a printer.
    virtual bool Is_Picture() const = 0;
    // Starts the document; false when nothing can be drawn (no printer).
    virtual bool Begin_Doc() = 0;
    virtual void End_Doc() = 0;
    // Aborts a running printer job and sets the orientation.
    virtual void Set_Landscape(bool landscape) = 0;
    // Asks the device for copies of the document: false when it cannot make them itself (the
    // document is then drawn once per copy).
    virtual bool Set_Copies(int copies) = 0;
    virtual int Page_Width() const = 0;
    virtual int Page_Height() const = 0;
    // The page picture's size (ignored by printers).
    virtual void Set_Page_Size(int width, int height) = 0;
    // Pixels per millimetre across and down, as the device gives them.
    virtual int Pixels_Per_Mm_X() const = 0;
    virtual int Pixels_Per_Mm_Y() const = 0;
    // A new printer page; on a page picture nothing (the engine saves and clears it).
    virtual void New_Printer_Page() = 0;
    // The page picture: saved as PNG, kept for a PDF, then filled white.
    virtual bool Save_Page_PNG(const std::string& path) = 0;
    virtual void Keep_Page_For_PDF() = 0;
    virtual void Clear_Page() = 0;
    // Writes the kept pages as one PDF file; false when no writer is installed or it failed.
    virtual bool Write_Kept_Pages_PDF(const std::string& path) = 0;

    // A one-pixel black rectangle outline.
    virtual void Frame_Rect(const Layout_Rect& r) = 0;
    virtual void Fill_Rect(const Layout_Rect& r, int color) = 0;
    // Word-wrapped text in the rectangle: alignment "L", "R" or centred.
    virtual void Draw_Text(const Layout_Rect& r, const std::string& text, const Layout_Font& font,
                           char alignment, bool right_to_left) = 0;
    // A picture from its bytes (any known kind) or from a file, stretched into the rectangle.
    virtual void Draw_Picture_Bytes(const Layout_Rect& r, const std::string& bytes) = 0;
    virtual void Draw_Picture_File(const Layout_Rect& r, const std::string& path) = 0;
    // A barcode or QR symbol; nothing when the symbol cannot be made of its text.
    virtual void Draw_Symbol(const Layout_Rect& r, const Layout_Symbol_Request& symbol) = 0;
    // Grows the page picture to reach the point (printers ignore it).
    virtual void Extend_To(int right, int bottom) = 0;
};

// A column of a grid as the layout sees it.
enum class Layout_Column_Kind { Text, Number, Date, Combo };

struct Layout_Column_Info {
    bool Exists = false;
    Layout_Column_Kind Kind = Layout_Column_Kind::Text;
    int Decimals = 0;
    std::string Caption;  // in the language asked for
    std::string Dict_Id;
};

// A grid of the printing form; rows count from 1.
class Layout_Grid {
public:
    virtual ~Layout_Grid() = default;
    virtual std::string Name() const = 0;
    virtual int Non_Empty_Row_Count() = 0;
    virtual bool Empty_Row(int row) = 0;
    // False for a row marked not to print.
    virtual bool Row_Printable(int row) = 0;
    virtual Layout_Column_Info Column(std::string_view id, T_Language language) = 0;
    // The cell's text: a combo's item text and any other cell's value in the language; a date
    // as "YYYY-MM-DD".
    virtual std::string Cell_Text(std::string_view id, int row, T_Language language) = 0;
    virtual long double Cell_Number(std::string_view id, int row) = 0;
    virtual long double Column_Sum(std::string_view id) = 0;
    // The column's total over the rows whose cells hold the fields' values.
    virtual long double Group_Sum(std::string_view id, const O_Flds& group) = 0;
    virtual void Sort_By(std::string_view id) = 0;
    virtual void Remove_Empty_Rows() = 0;
    // The row's cells as fields named by the columns' upper-cased names.
    virtual std::unique_ptr<O_Flds> Row_Fields(int row) = 0;
};

// A control of the printing form as the value chain reads it.
struct Layout_Control {
    bool Found = false;
    Layout_Grid* Grid = nullptr;  // a grid control
    bool Is_Picture = false;
    std::string Picture_Bytes;
    bool Is_Memo = false;
    bool Is_Numeric = false;
    bool Is_Date = false;
    // A combo box or radio group with a chosen entry: Text is the entry's shown text.
    bool Is_Choice = false;
    long double Number = 0;
    int Decimals = 0;
    std::string Text;     // by the data type asked for, in the language asked for
    std::string Caption;  // in the language asked for
    std::string Dict_Id;
    std::string Key_Field;  // the master field name, else the field name
};

// The printing form.
class Layout_Form {
public:
    virtual ~Layout_Form() = default;
    virtual std::string Session_Id() const = 0;
    virtual T_Language Language() const = 0;
    virtual std::string Component_Name() const = 0;
    // A control of the form (not a grid column) by name; Found false when none. The text is
    // by `data_type` ("DATA", "CAPTION", "DESCR") in the language.
    virtual Layout_Control Control(std::string_view name, std::string_view data_type,
                                   T_Language language) = 0;
    // A grid of the form by name; none when absent.
    virtual Layout_Grid* Grid(std::string_view name) = 0;
    // The grid that holds a column of that id; none when no grid does.
    virtual Layout_Grid* Column_Grid(std::string_view column_id) = 0;
    // A form parameter's text; false when the form has no such parameter.
    virtual bool Param(std::string_view name, std::string& text) = 0;
    virtual bool Data_Changed() = 0;
    // The form's controls as fields (each value under the control's id).
    virtual std::unique_ptr<O_Flds> Control_Fields() = 0;
    // The number of an expression with extra fields (0 for a bad expression).
    virtual long double Calc_Expression(std::string_view expression, const O_Flds& extra) = 0;
    // The decimals of the local currency amount.
    virtual int Amount_Decimals() = 0;
};

// Makes the output device of a kind for the prints without a form; the desktop installs it.
using T_Layout_Device_Maker = std::function<std::unique_ptr<Layout_Device>(T_Printing_Device)>;
void Set_Layout_Device_Maker(T_Layout_Device_Maker maker);
std::unique_ptr<Layout_Device> Make_Layout_Output(T_Printing_Device kind);

}  // namespace qzv
