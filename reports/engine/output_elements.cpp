// Output elements: geometry, values and painting.
#include "reports/engine/output_elements.h"

#include <algorithm>
#include <cmath>

#include "core/dates.h"
#include "core/keyword_tables.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_config.h"
#include "reports/engine/rep_table_base.h"
#include "reports/engine/report_canvas.h"
#include "reports/engine/report_items.h"
#include "reports/engine/report_pages.h"
#include "reports/engine/report_surface.h"

namespace qzv {

namespace {

// The program-wide element counter of the GUI thread.
int& element_counter() {
    static int counter = 0;
    return counter;
}

int round_scaled(int x, long double ratio) { return static_cast<int>(std::lround(x * ratio)); }

T_Hor_Alignment swap_sides(T_Hor_Alignment alignment) {
    if (alignment == haLeft) return haRight;
    if (alignment == haRight) return haLeft;
    return alignment;
}

bool is_right_to_left(T_Language language) { return Get_Lang_Direction(language) == 0; }

// The brush of the selected row on screen.
constexpr TColor selected_silver = 0xC0C0C0;

}  // namespace

T_Rect scale_rect(const T_Rect& r, long double x_ratio, long double y_ratio) {
    return {round_scaled(r.left, x_ratio), round_scaled(r.top, y_ratio),
            round_scaled(r.right, x_ratio), round_scaled(r.bottom, y_ratio)};
}

// ---- O_Element

O_Element::O_Element(int left, int top, int width, int height)
    : F_No(++element_counter()), F_ARect{left, top, left + width, top + height} {}

O_Element::~O_Element() = default;

int O_Element::Element_Counter() { return element_counter(); }

T_Language O_Element::Language() const {
    if (Parent_Table != nullptr) return Parent_Table->Table_Language();
    return Parent_Rep != nullptr ? Parent_Rep->Language() : Get_Lang1();
}

bool O_Element::right2left() const { return is_right_to_left(Language()); }

const O_Value& O_Element::Element_Value(T_Language language) const {
    if (Single_Value == Logic_True || language == Get_Lang1()) return F_Arabic_Value;
    return Latin_Value();
}

T_Rep_Item_Mode O_Element::Element_Mode() const {
    if (Parent_Item == nullptr) return F_Element_Mode;
    const T_Rep_Item_Mode mode = Parent_Item->Item_Mode();
    if ((mode == imVisible || mode == imAlwaysVisible) && Second_Parent != nullptr)
        return Second_Parent->Item_Mode();
    return mode;
}

T_Logic O_Element::Is_Visible() const {
    const T_Rep_Item_Mode mode = Element_Mode();
    const bool row_hidden = Row_Info != nullptr && Row_Info->Hidden == Logic_True;
    return Bool_To_Logic((mode == imVisible || mode == imAlwaysVisible) && !row_hidden);
}

T_Hor_Alignment O_Element::Alignment() const {
    return Parent_Item != nullptr ? Parent_Item->Element_Alignment(*this) : F_Alignment;
}

TColor O_Element::Color() const {
    if (Is_Special_Color(F_Color) == Logic_True) return F_Color;
    TColor reached = F_Color;
    if (Row_Info != nullptr && Is_Special_Color(Row_Info->Color) == Logic_True)
        reached = Row_Info->Color;
    else if (Parent_Item != nullptr)
        reached = Parent_Item->Element_Color(*this, reached);
    if (Parent_Item != nullptr && Is_Special_Color(Parent_Item->User_Color) == Logic_True)
        return Parent_Item->User_Color;
    return reached;
}

int O_Element::Page_No() const { return Row_Info != nullptr ? Row_Info->Page_No : F_Page_No; }

int O_Element::Row_No() const { return Row_Info != nullptr ? Row_Info->Row_No : F_Row_No; }

T_Rect O_Element::Get_Rect() const {
    if (Parent_Item == nullptr) return F_ARect;
    int height = Parent_Item->Height();
    if (Row_Info != nullptr) {
        if (Row_Info->Height >= 1)
            height = Row_Info->Height;
        else if (Row_Info->Row_Height > 0)
            height = Row_Info->Row_Height;
    }
    const T_Rect rect{F_ARect.left, F_ARect.top, F_ARect.left + Parent_Item->Width(),
                      F_ARect.top + height};
    return Parent_Item->Element_Rect(*this, rect);
}

T_Rect O_Element::Get_Scaled_Rect() const {
    T_Rect rect = Get_Rect();
    if (Parent_Table != nullptr) {
        const long double ratio = Parent_Table->Get_Columns_Ratio();
        rect.left = round_scaled(rect.left, ratio);
        rect.right = round_scaled(rect.right, ratio);
    }
    return rect;
}

T_Rect O_Element::AdjustedRect(int x_shift, int y_shift) const {
    T_Rect rect = Get_Scaled_Rect();
    if (Parent_Rep != nullptr &&
        is_right_to_left(Parent_Rep->Create_Language()) != is_right_to_left(Language())) {
        const int net = Parent_Rep->NetReportWidth();
        const int left = rect.left;
        rect.left = net - rect.right;
        rect.right = net - left;
    }
    rect.left -= x_shift;
    rect.right -= x_shift;
    rect.top -= y_shift;
    rect.bottom -= y_shift;
    return rect;
}

std::string O_Element::Get_Value_Text() const {
    if (Single_Value == Logic_False && Language() != Get_Lang1()) return F_Latin_Value.AsText();
    return F_Arabic_Value.AsText();
}

void O_Element::Paint_Element(O_Report_Canvas& canvas, int x_shift, int y_shift,
                              long double x_ratio, long double y_ratio,
                              T_Printing_Device where) const {
    if (Is_Visible() == Logic_False) return;
    T_Rect outer = AdjustedRect(x_shift, y_shift);
    const bool rtl = right2left();
    const T_Language language = Language();

    // The background: a colour equal to the report's leaves the page showing through.
    TColor color = Color();
    const bool report_color = Parent_Rep != nullptr && color == Parent_Rep->Color();
    bool fill = color != clNone && !report_color;
    // On screen the selected row, and the column of a selected header, show silver.
    const O_Element* selected = Parent_Rep != nullptr ? Parent_Rep->Selected_Element() : nullptr;
    if (where == pdScreen && selected != nullptr) {
        const bool in_row = selected->Row_Info != nullptr && selected->Row_Info == Row_Info;
        const bool in_column = selected->Element_Parent == epColumnHeader &&
                               Element_Parent == epColumnData &&
                               Parent_Id() == selected->Parent_Id();
        if (in_row || in_column) {
            color = selected_silver;
            fill = true;
        }
    }

    std::string value = Get_Value_Text();
    std::string caption = Caption.Get(language);
    T_Rect caption_rect = outer;
    T_Rect value_rect = outer;
    if (rtl) {
        caption_rect.left = outer.right - Cap_Width + 1;
        value_rect.right -= Cap_Width;
    } else {
        caption_rect.right = outer.left + Cap_Width;
        value_rect.left += Cap_Width;
    }
    if (!Trim_View(caption).empty() && !Trim_View(value).empty()) caption += " : ";
    const T_Hor_Alignment caption_alignment =
        Cap_Width < 1 ? Alignment() : (rtl ? haRight : haLeft);
    T_Hor_Alignment value_alignment = Alignment();
    if (Parent_Rep != nullptr && is_right_to_left(Parent_Rep->Create_Language()) != rtl &&
        F_Arabic_Value.Data_Type() != IS_NUMBER)
        value_alignment = swap_sides(value_alignment);
    const bool wrap = Element_Parent == epColumnHeader || Element_Parent == epGroupHeader;

    O_Rep_Font font = Get_Paint_Font();
    if ((x_ratio != 1 || y_ratio != 1) && where != pdPrinter)
        font.Size = static_cast<int>(font.Size * y_ratio);

    outer = scale_rect(outer, x_ratio, y_ratio);
    caption_rect = scale_rect(caption_rect, x_ratio, y_ratio);
    value_rect = scale_rect(value_rect, x_ratio, y_ratio);
    if (fill) canvas.Fill_Rect(outer, color);
    if (!caption.empty())
        canvas.Draw_Text(caption_rect, " " + caption, font, caption_alignment, language, wrap);
    if (Data_Type == IS_LOGIC) {
        const bool yes = value == "1";
        value = language == LATIN ? (yes ? "Yes" : "No") : (yes ? "نعم" : "لا");
    }
    if (value.empty()) return;
    if (Draw_With_Clear == Logic_True) canvas.Fill_Rect(value_rect, fill ? color : 0xFFFFFF);
    if (F_Arabic_Value.Data_Type() == IS_NUMBER &&
        canvas.Text_Width(" " + value, font) > value_rect.right - value_rect.left - 1)
        value = "*****";
    canvas.Draw_Text(value_rect, " " + value, font, value_alignment, language, wrap);
    if (where == pdScreen && selected == this) canvas.Frame_Rect(outer, 0);
}

std::string O_Element::Get_Exported_Text() const {
    if (Is_Visible() == Logic_False) return {};
    std::string text = Caption.Get(Language());
    const std::string value = Get_Value_Text();
    if (!Trim_View(text).empty() && !Trim_View(value).empty()) text += " : ";
    return text + value;
}

T_Logic O_Element::Text_Exist_In_Element(T_Language language, std::string_view text) const {
    const std::string wanted = Upper_Text(text);
    std::string value = Get_Value_Text();
    if (dynamic_cast<const O_Num_Element*>(this) != nullptr)
        value.erase(std::remove(value.begin(), value.end(), ','), value.end());
    const std::string caption = language == Get_Lang1() ? Caption.AText() : Caption.LText();
    return Bool_To_Logic(Upper_Text(value).find(wanted) != std::string::npos ||
                         Upper_Text(caption).find(wanted) != std::string::npos);
}

T_Rect O_Element::Get_Text_Rect(O_Report_Canvas* canvas) const {
    T_Rect rect = AdjustedRect(0, 0);
    if (Parent_Rep == nullptr || canvas == nullptr) return rect;
    const int width = canvas->Text_Width(Get_Exported_Text(), Font);
    if (width <= 0) return rect;
    T_Hor_Alignment alignment = Alignment();
    if (right2left()) alignment = swap_sides(alignment);
    if (alignment == haLeft) {
        rect.right = rect.left + width + 5;
    } else if (alignment == haRight) {
        rect.left = rect.right - width + 5;
    } else {
        rect.left += width / 2;
        rect.right -= width / 2;
    }
    return rect;
}

O_Rep_Font O_Element::Get_Paint_Font() const {
    if (Parent_Item == nullptr) return Font;
    if (Parent_Item->Font_Changed == Logic_True) return Parent_Item->Font;
    if (Parent_Rep != nullptr && Parent_Rep->Rep_Config_Class)
        if (const TRep_Config* config = Parent_Rep->Rep_Config_Class())
            return config->Get_Item_Font(Parent_Item->Name(), Element_Parent);
    return Font;
}

int O_Element::Get_Excel_Cell_X() const {
    int x = 0;
    if (const auto* column = dynamic_cast<const O_Rep_Column*>(Parent_Item)) {
        if (const o_rep_table_abs* table = column->Table()) x = table->Visual_Order(*column);
    } else {
        x = AdjustedRect(0, 0).left / 72;
    }
    // A sheet has no column left of the first (an element left of the page would give one).
    return x < 1 ? 1 : x;
}

std::string O_Element::Parent_Id() const {
    return Parent_Item != nullptr ? Parent_Item->Id() : std::string("-1-");
}

void O_Element::Invalidate() const {
    if (Parent_Rep == nullptr || Is_Visible() == Logic_False) return;
    if (Page_No() != Parent_Rep->Current_Page() || !Parent_Rep->Report_Changed) return;
    Parent_Rep->Report_Changed(this);
}

// ---- Kinds

O_Text_Element::O_Text_Element(int left, int top, int width, int height)
    : O_Element(left, top, width, height) {
    F_Element_Type = etText;
    Single_Value = Logic_False;
    Data_Type = IS_TEXT;
}

O_Date_Element::O_Date_Element(int left, int top, int width, int height)
    : O_Text_Element(left, top, width, height) {
    Single_Value = Logic_True;
    Data_Type = IS_DATE;
}

std::string O_Date_Element::Get_Value_Text() const {
    const std::string date = Arabic_Value().AsText();
    if ((date.empty() || date == "0000-00-00") && Clear_On_Empty == Logic_True) return {};
    return Format_Date_Text(Date_Type, date, Date_Format, Language());
}

O_Num_Element::O_Num_Element(int left, int top, int width, int height)
    : O_Text_Element(left, top, width, height) {
    Data_Type = IS_NUMBER;
    Arabic_Value().set_Data_Type(IS_NUMBER);
    Latin_Value().set_Data_Type(IS_NUMBER);
}

std::string O_Num_Element::Get_Value_Text() const {
    const long double number = Round_Num_If_Set(Dec, Arabic_Value().AsNum());
    if (number == 0 && Clear_On_Empty == Logic_True) return {};
    if (PrintingFormat == nfWindows && Report_Desktop().Locale_Number_Text) {
        // The user's locale format of the unrounded value; the own format when it fails.
        std::string text;
        if (Report_Desktop().Locale_Number_Text(Arabic_Value().AsNum(), text)) return text;
    }
    return Format_Num_With_Commas(Dec, Negative_Format != nfSigned, number);
}

O_Line_Element::O_Line_Element(T_Line_Direction direction, int left, int top, int width, int height)
    : O_Element(left, top, width, height), Line_Align(direction) {
    F_Element_Type = etLine;
    set_Color(0);
}

std::unique_ptr<O_Line_Element> O_Line_Element::Create_Horizontal(int left, int top, int width) {
    return std::make_unique<O_Line_Element>(ldHorizontal, left, top, width, 1);
}

std::unique_ptr<O_Line_Element> O_Line_Element::Create_Horizontal_Thik(int left, int top, int width,
                                                                       int height) {
    return std::make_unique<O_Line_Element>(ldHorizontal, left, top, width, height);
}

std::unique_ptr<O_Line_Element> O_Line_Element::Create_Vertical(int left, int top, int height) {
    return std::make_unique<O_Line_Element>(ldVertical, left, top, 1, height);
}

TColor O_Line_Element::Color() const { return Own_Color(); }

T_Rect O_Line_Element::Get_Rect() const {
    T_Rect rect = ARect();
    if (Parent_Item == nullptr || Parent_Table == nullptr) return rect;
    const int width = Parent_Table->Rule_Table_Width();
    const int margin = Parent_Table->Rule_Left_Margin();
    const int table_left = Parent_Table->Rule_Table_Left();
    const int start = table_left + margin;
    switch (Line_Type) {
        case ltTableLeft:
            return {start - 1, rect.top, start, rect.bottom};
        case ltTableRight:
            return {width + margin + table_left, rect.top, width + margin + table_left + 1,
                    rect.bottom};
        case ltHorizontalFullWidth:
            return {start, rect.top, width + margin + table_left, rect.bottom};
        case ltNone:
            break;
    }
    if (!Parent_Item->Is_Rep_Column()) return rect;
    if (Line_Align == ldVertical) {
        const int right = Parent_Item->Left() + Parent_Item->Width();
        return {right + 1, rect.top, right + 2, rect.bottom};
    }
    return Parent_Item->Get_Adjusted_Rect(rect);
}

void O_Line_Element::Paint_Element(O_Report_Canvas& canvas, int x_shift, int y_shift,
                                   long double x_ratio, long double y_ratio,
                                   T_Printing_Device) const {
    if (Is_Visible() == Logic_False) return;
    T_Rect rect = scale_rect(AdjustedRect(x_shift, y_shift), x_ratio, y_ratio);
    // The rectangle spanned by the two points, the second included.
    if (Line_Align == ldHorizontal) rect.bottom = rect.top;
    if (Line_Align == ldVertical) rect.right = rect.left;
    canvas.Fill_Rect({rect.left, rect.top, rect.right + 1, rect.bottom + 1}, Own_Color());
}

O_Picture_Element::O_Picture_Element(int left, int top, int width, int height)
    : O_Element(left, top, width, height) {
    F_Element_Type = etPicture;
    Arabic_Value().set_Data_Type(IS_IMAGE);
}

void O_Picture_Element::Paint_Element(O_Report_Canvas& canvas, int x_shift, int y_shift,
                                      long double x_ratio, long double y_ratio,
                                      T_Printing_Device) const {
    if (Is_Visible() == Logic_False) return;
    T_Stream* picture = const_cast<O_Value&>(Arabic_Value()).Asstream();
    if (picture == nullptr || picture->Size() == 0) return;
    canvas.Draw_Picture(scale_rect(AdjustedRect(x_shift, y_shift), x_ratio, y_ratio),
                        picture->Bytes());
}

// ---- O_Element_List

void O_Element_List::Add(O_Element* element) {
    if (std::find(F_Items.begin(), F_Items.end(), element) == F_Items.end())
        F_Items.push_back(element);
}

void O_Element_List::Clear_Elements() {
    for (O_Element* element : F_Items) delete element;
    F_Items.clear();
}

}  // namespace qzv
