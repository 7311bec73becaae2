// Output elements: the atoms of a laid-out report. An element is a rectangle on one page with a
// bilingual caption, an Arabic and a Latin value, a font, a colour, an alignment and links back
// to the report, table, item and row that produced it. Elements paint themselves on a report
// canvas (report_canvas.h); the kinds differ only in what they draw.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/bilingual_texts.h"
#include "core/colors_and_fonts.h"
#include "core/dates.h"
#include "core/enumerations.h"
#include "core/typed_values.h"
#include "reports/engine/report_fonts.h"

namespace qzv {

class O_CustomReport;
class O_Rep_Custom_Item;
class O_Rep_Row_Info;
class O_Report_Canvas;

// How a number element writes its number: the user's locale format (from the desktop), or the
// element's own decimals and sign with thousands separators.
enum T_Numeric_Format : int { nfWindows, nfDefined };

// What an element asks of the report table that produced it.
class O_Element_Table {
public:
    virtual ~O_Element_Table() = default;
    virtual T_Language Table_Language() const = 0;
    // The factor that scales the columns' left and right edges to the report's width.
    virtual long double Get_Columns_Ratio() const = 0;
    // The geometry of the table's rules: its width, its left margin and its left on the page.
    virtual int Rule_Table_Width() const = 0;
    virtual int Rule_Left_Margin() const = 0;
    virtual int Rule_Table_Left() const = 0;
};

class O_Element : public O_Persistent {
public:
    // The rectangle (L, T, L + W, T + H); the next number of the program-wide counter.
    O_Element(int left, int top, int width, int height);
    ~O_Element() override;
    O_Element(const O_Element&) = delete;
    O_Element& operator=(const O_Element&) = delete;

    // The number of elements made since the program started.
    static int Element_Counter();

    int No() const { return F_No; }
    T_Element_Type Element_Type() const { return F_Element_Type; }
    void set_Element_Type(T_Element_Type type) { F_Element_Type = type; }

    // The language of the parent table, else that of the report; right to left by its direction.
    T_Language Language() const;
    bool right2left() const;

    // The Arabic value when Single_Value is '1', else the Latin one.
    O_Value& Arabic_Value() { return F_Arabic_Value; }
    const O_Value& Arabic_Value() const { return F_Arabic_Value; }
    O_Value& Latin_Value() { return Single_Value == Logic_True ? F_Arabic_Value : F_Latin_Value; }
    const O_Value& Latin_Value() const {
        return Single_Value == Logic_True ? F_Arabic_Value : F_Latin_Value;
    }
    // The value shown in the language: the Arabic one for a single value or the first language.
    const O_Value& Element_Value(T_Language language) const;

    // The parent item's mode (and its second parent's while visible), else the element's own.
    T_Rep_Item_Mode Element_Mode() const;
    void set_Element_Mode(T_Rep_Item_Mode mode) { F_Element_Mode = mode; }
    // '1' for a visible mode unless the element's row is hidden.
    T_Logic Is_Visible() const;

    // The parent item's alignment (a column header's for header elements), else the own.
    T_Hor_Alignment Alignment() const;
    void set_Alignment(T_Hor_Alignment alignment) { F_Alignment = alignment; }
    // The colour the element paints its background with (Colour rule of the elements).
    virtual TColor Color() const;
    void set_Color(TColor color) { F_Color = color; }

    // The row's page and number when the element is bound to a row, else its own.
    int Page_No() const;
    void set_Page_No(int page) { F_Page_No = page; }
    int Row_No() const;
    void set_Row_No(int row) { F_Row_No = row; }

    const T_Rect& ARect() const { return F_ARect; }
    void set_ARect(const T_Rect& rect) { F_ARect = rect; }
    // Right - Left + 1; writing sets Right to Left + width - 1.
    int Element_Width() const { return F_ARect.right - F_ARect.left + 1; }
    void set_Element_Width(int width) { F_ARect.right = F_ARect.left + width - 1; }

    // Geometry: the item's rectangle, scaled by the table's column ratio, mirrored within the
    // report's net width when the element's writing direction differs from the report's, then
    // moved by the scroll offsets.
    virtual T_Rect Get_Rect() const;
    T_Rect Get_Scaled_Rect() const;
    T_Rect AdjustedRect(int x_shift, int y_shift) const;

    // The display text of the value.
    virtual std::string Get_Value_Text() const;
    // What exports and searches read: empty when not visible; else the caption in the element's
    // language, " : " when both it and the value text are not blank, and the value text.
    std::string Get_Exported_Text() const;
    // '1' when the text occurs, ignoring case, in the value text (a number's without its ",")
    // or in the caption of the language.
    T_Logic Text_Exist_In_Element(T_Language language, std::string_view text) const;
    // Where the exported text stands inside the adjusted rectangle, measured on the canvas
    // (the rectangle itself without a report or a measured width).
    T_Rect Get_Text_Rect(O_Report_Canvas* canvas) const;
    // The font the element paints with: its own without an item; the report configuration's
    // font for the item and the element's role while the item's font is unchanged (its own
    // without a configuration); else the item's font.
    O_Rep_Font Get_Paint_Font() const;
    // The spreadsheet column when the export finds none: the producing column's visible place,
    // else the adjusted left edge / 72; never below 1.
    int Get_Excel_Cell_X() const;
    // The item's id; "-1-" without an item.
    std::string Parent_Id() const;
    // Asks the report form to repaint the element when it is visible on the current page.
    void Invalidate() const;
    // Draws the element on the canvas: scroll offsets subtracted, scaled by the ratios.
    virtual void Paint_Element(O_Report_Canvas& canvas, int x_shift, int y_shift,
                               long double x_ratio, long double y_ratio,
                               T_Printing_Device where) const;
    // True for the elements that write an HTML table cell: not lines and pictures.
    virtual bool CanExportToHTML() const { return true; }
    // One HTML table cell of the element with its column and row span (report_html_export.cpp);
    // empty for lines and pictures.
    virtual std::string ExportReportToHTML(int Colspan, int RowSpan) const;
    // Appends the element's record of a saved report file (saved_report_file.cpp).
    virtual void Save(std::string& AFile) const;

    // Set by the producers after construction; the links are not owned.
    O_Text Caption;
    int Cap_Width = 0;
    T_Data_Type Data_Type = IS_TEXT;
    O_Rep_Font Font;
    bool Border = false;
    O_CustomReport* Parent_Rep = nullptr;
    const O_Element_Table* Parent_Table = nullptr;
    O_Rep_Custom_Item* Parent_Item = nullptr;
    O_Rep_Custom_Item* Second_Parent = nullptr;
    T_Element_Parent Element_Parent = epNon;
    T_Logic Single_Value = Logic_True;
    int Line_No = -1;
    T_Date_Format Date_Format{};
    T_Date_Type Date_Type = GREGORIAN;
    T_Logic Clear_On_Empty = Logic_False;
    T_Logic Draw_With_Clear = Logic_False;
    std::string Dict_Id;
    O_Rep_Row_Info* Row_Info = nullptr;
    std::string form_param;

protected:
    TColor Own_Color() const { return F_Color; }

    T_Element_Type F_Element_Type = etElement;

private:
    int F_No;
    T_Rect F_ARect;
    O_Value F_Arabic_Value{IS_TEXT};
    O_Value F_Latin_Value{IS_TEXT};
    TColor F_Color = clNone;
    T_Hor_Alignment F_Alignment = haLeft;
    int F_Page_No = 0;
    int F_Row_No = -1;
    T_Rep_Item_Mode F_Element_Mode = imVisible;
};

// A text in the Arabic and the Latin value.
class O_Text_Element : public O_Element {
public:
    O_Text_Element(int left, int top, int width, int height);
};

// A date shown in the element's calendar and date format.
class O_Date_Element : public O_Text_Element {
public:
    O_Date_Element(int left, int top, int width, int height);
    std::string Get_Value_Text() const override;
};

// A number rounded to Dec decimals, written with thousands separators.
class O_Num_Element : public O_Text_Element {
public:
    O_Num_Element(int left, int top, int width, int height);
    std::string Get_Value_Text() const override;

    int Size = 0;
    int Dec = 0;
    T_Negative_Num_Format Negative_Format = nfSigned;
    T_Numeric_Format PrintingFormat = nfDefined;
};

// A horizontal or vertical rule, or a filled box (ldNone).
class O_Line_Element : public O_Element {
public:
    O_Line_Element(T_Line_Direction direction, int left, int top, int width, int height);
    static std::unique_ptr<O_Line_Element> Create_Horizontal(int left, int top, int width);
    static std::unique_ptr<O_Line_Element> Create_Horizontal_Thik(int left, int top, int width,
                                                                  int height);
    static std::unique_ptr<O_Line_Element> Create_Vertical(int left, int top, int height);

    TColor Color() const override;
    // A table's rules span the table: its left and right edges, or its full width.
    T_Rect Get_Rect() const override;
    void Paint_Element(O_Report_Canvas& canvas, int x_shift, int y_shift, long double x_ratio,
                       long double y_ratio, T_Printing_Device where) const override;
    bool CanExportToHTML() const override { return false; }
    std::string ExportReportToHTML(int, int) const override { return {}; }

    T_Line_Direction Line_Align;
    T_Line_Type Line_Type = ltNone;
};

// A picture stretched over its rectangle: the Arabic value holds the picture's bytes.
class O_Picture_Element : public O_Element {
public:
    O_Picture_Element(int left, int top, int width, int height);
    void Paint_Element(O_Report_Canvas& canvas, int x_shift, int y_shift, long double x_ratio,
                       long double y_ratio, T_Printing_Device where) const override;
    bool CanExportToHTML() const override { return false; }
    std::string ExportReportToHTML(int, int) const override { return {}; }
};

// The rectangle as painted at the ratios: each edge scaled and rounded.
T_Rect scale_rect(const T_Rect& r, long double x_ratio, long double y_ratio);

// A list of elements that does not own them; Clear_Elements frees them.
class O_Element_List {
public:
    // Appends the element unless the list holds it already.
    void Add(O_Element* element);
    O_Element* GetElement(int index) const { return F_Items[static_cast<std::size_t>(index)]; }
    int Count() const { return static_cast<int>(F_Items.size()); }
    // Frees and removes every element.
    void Clear_Elements();
    const std::vector<O_Element*>& Items() const { return F_Items; }

private:
    std::vector<O_Element*> F_Items;
};

}  // namespace qzv
