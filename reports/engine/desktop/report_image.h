// The preview picture of a report query form: over the image control's picture, a small sample
// table centred in the control, with a grey header band of column captions and sample data,
// group and total rows, in the control's language. It draws only; the query forms change its
// captions, widths and rows as the report's options change.
#pragma once

#include <string>
#include <vector>

#include "core/text_search.h"
#include "platform/gui/fonts.h"
#include "ui/controls/image_control.h"

namespace qzv {

class O_Custom_Report_Image : public O_Image {
protected:
    explicit O_Custom_Report_Image(plat::Component* owner);

public:
    // The background picture, then the table.
    void Paint(plat::Canvas& canvas) override;
    // The column widths computed after the form resource is loaded.
    void Loaded() override;

    int Table_Top() const { return F_Table_Top; }
    void set_Table_Top(int top);
    int Table_Width() const { return F_Table_Width; }
    void set_Table_Width(int width);
    int Column_Count() const { return F_Column_Count; }
    void set_Column_Count(int count);
    // The lists are changed in place by the query forms; their setters copy and repaint.
    Text_Lines& Cols_AText() { return F_Cols_AText; }
    void set_Cols_AText(const Text_Lines& lines);
    Text_Lines& Cols_LText() { return F_Cols_LText; }
    void set_Cols_LText(const Text_Lines& lines);
    Text_Lines& Cols_Width() { return F_Cols_Width; }
    void set_Cols_Width(const Text_Lines& lines);
    int Table_Header_Height() const { return F_Table_Header_Height; }
    void set_Table_Header_Height(int height);
    // Always silver: the painting does not use it.
    plat::Color Table_Header_Color() const { return plat::color::silver; }
    void set_Table_Header_Color(plat::Color) { Invalidate(); }
    // "Arabic Transparent", bold, 9 points, black, whatever font is given.
    const plat::Font& Table_Header_Font() const { return F_Table_Header_Font; }
    void set_Table_Header_Font(const plat::Font& font);
    const plat::Font& Rows_Data_Font() const { return F_Rows_Data_Font; }
    void set_Rows_Data_Font(const plat::Font& font);
    const plat::Font& Rows_Group_Font() const { return F_Rows_Group_Font; }
    void set_Rows_Group_Font(const plat::Font& font);
    int Rows_Count() const { return F_Rows_Count; }
    void set_Rows_Count(int count);
    int Row_Height() const { return F_Row_Height; }
    void set_Row_Height(int height);
    Text_Lines& Rows_AText() { return F_Rows_AText; }
    void set_Rows_AText(const Text_Lines& lines);
    Text_Lines& Rows_LText() { return F_Rows_LText; }
    void set_Rows_LText(const Text_Lines& lines);
    // Does not repaint.
    Text_Lines& Rows_Order() { return F_Rows_Order; }
    void set_Rows_Order(const Text_Lines& lines) { F_Rows_Order = lines; }
    Text_Lines& Rows_Types() { return F_Rows_Types; }
    void set_Rows_Types(const Text_Lines& lines);
    int Current_Rows_Order() const { return F_Current_Rows_Order; }
    // Only -1 to the number of Rows_Order lines less one.
    void set_Current_Rows_Order(int order);
    T_Logic Hor_Lines() const { return F_Hor_Lines; }
    void set_Hor_Lines(T_Logic on);
    T_Logic Ver_Lines() const { return F_Ver_Lines; }
    void set_Ver_Lines(T_Logic on);
    // The computed widths.
    const std::vector<int>& Width_Cols() const { return F_Width_Cols; }

private:
    void Compute_Widths();
    void Paint_Table(plat::Canvas& canvas);
    // Repaints when the control's language is the first (or the second) system language.
    void Repaint_For(bool first_language);

    int F_Table_Top = 0;
    int F_Table_Width = 0;
    int F_Column_Count = 0;
    Text_Lines F_Cols_AText, F_Cols_LText, F_Cols_Width;
    int F_Table_Header_Height = 25;
    plat::Font F_Table_Header_Font;
    plat::Font F_Rows_Data_Font, F_Rows_Group_Font;
    int F_Rows_Count = 0;
    int F_Row_Height = 20;
    Text_Lines F_Rows_AText, F_Rows_LText, F_Rows_Order, F_Rows_Types;
    int F_Current_Rows_Order = -1;
    std::vector<int> F_Width_Cols;
    T_Logic F_Hor_Lines = Logic_True;
    T_Logic F_Ver_Lines = Logic_False;
};

class O_Report_Image : public O_Custom_Report_Image {
protected:
    using O_Custom_Report_Image::O_Custom_Report_Image;
};

}  // namespace qzv
