// The text lines drawn with a barcode (the code's own line and caption lines) and the small
// layout file that places them: "[MAIN]" for the symbol, "[IDCOL]" for the code's line and
// "[COL1]" to "[COL20]" for the caption lines.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/object.h"
#include "core/object_lists.h"
#include "reports/engine/report_fonts.h"

namespace qzv {

// One line of text drawn with a barcode; of its font only the size is used.
class TBarText : public Object {
public:
    TBarText() = default;

    const std::string& Id() const { return F_Id; }
    void set_Id(std::string_view id) { F_Id = std::string(id); }
    const std::string& Caption() const { return F_Caption; }
    void set_Caption(std::string_view caption) { F_Caption = std::string(caption); }
    const std::string& Text() const { return F_Text; }
    void set_Text(std::string_view text) { F_Text = std::string(text); }
    int Left() const { return F_Left; }
    void set_Left(int left) { F_Left = left; }
    int Top() const { return F_Top; }
    void set_Top(int top) { F_Top = top; }
    int Height() const { return F_Height; }
    void set_Height(int height) { F_Height = height; }
    const std::string& CtrlName() const { return F_CtrlName; }
    void set_CtrlName(std::string_view name) { F_CtrlName = std::string(name); }
    const std::string& Dict_Id() const { return F_Dict_Id; }
    void set_Dict_Id(std::string_view id) { F_Dict_Id = std::string(id); }
    const std::string& Language() const { return F_Language; }
    void set_Language(std::string_view language) { F_Language = std::string(language); }
    O_Rep_Font& Font() { return F_Font; }
    const O_Rep_Font& Font() const { return F_Font; }

private:
    std::string F_Id;
    std::string F_Caption;
    std::string F_Text;
    int F_Left = 0;
    int F_Top = 0;
    int F_Height = 0;
    std::string F_CtrlName;
    std::string F_Dict_Id;
    std::string F_Language;
    O_Rep_Font F_Font;
};

// The caption lines, owned.
class TBarText_List : public O_Owning_List<TBarText> {
public:
    TBarText_List() = default;
    TBarText* Get_Item(int index) const { return Item(index); }
    // The line of that id (ignoring case); a new line of the id is appended when there is none.
    TBarText* Get_Item_By_Id(std::string_view id);
};

// The texts of a barcode: the code's own line (its Text is the content to encode), the caption
// lines and six further lines.
class TBarCodeText : public Object {
public:
    TBarCodeText() = default;

    TBarText& BarCode() { return F_BarCode; }
    const TBarText& BarCode() const { return F_BarCode; }
    TBarText_List& Printed_Text() { return F_Printed_Text; }
    const TBarText_List& Printed_Text() const { return F_Printed_Text; }
    TBarText& Text1() { return F_Text[0]; }
    TBarText& Text2() { return F_Text[1]; }
    TBarText& Text3() { return F_Text[2]; }
    TBarText& Text4() { return F_Text[3]; }
    TBarText& Text5() { return F_Text[4]; }
    TBarText& Text6() { return F_Text[5]; }

private:
    TBarText F_BarCode;
    TBarText_List F_Printed_Text;
    TBarText F_Text[6];
};

// What the "[MAIN]" section of the layout file sets on the barcode's symbol: its place and
// height, the font size of the text lines, the label ratio and the type.
struct T_Barcode_Layout {
    int Left = 0;
    int Top = 0;
    int Height = 0;
    int Font_Size = 8;
    long double Label_Ratio = 0;
    int Typ = 0;
};

// The label-sheet settings of a barcode; they take no part in drawing.
struct T_Barcode_Label_Sheet {
    int Start_Top = 0;
    int Start_Left = 0;
    int Label_Width = 0;
    int Label_Height = 0;
    int Labels_In_Row = 0;
    int Labels_In_Col = 0;
    int Printer_Direction = 0;
    std::string CountCol;
    std::string Print_Scale = "PIXEL";
};

// Reads the layout file into the symbol, the sheet and the texts: false when the file does not
// exist (nothing changes), true after reading. A key absent, an integer key of -1 and a text key
// of "ERR" leave the value as it was; a line's font size defaults to the layout's. The caption
// lines "COL1" to "COL20" always exist afterwards, in that order.
bool Load_Layout_Ini(std::string_view file_name, T_Barcode_Layout& layout,
                     T_Barcode_Label_Sheet& sheet, TBarCodeText& texts);

// The settings file of a print-layout barcode item: the program's folder, "preprn/", the form's
// component name, "_", the item's name, ".ini".
std::string Barcode_Item_Settings_File(std::string_view form_name, std::string_view item_name);

}  // namespace qzv
