// Report columns: one column of a report table, where its value comes from, how it is formatted
// and totalled, and what its title, footer and report-footer cells show. The base keeps the
// properties, totals and cell generators; the kinds differ in data type, in whether one value
// serves both languages, and in the element their data cells are drawn by.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/dates.h"
#include "core/field_records.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/report_items.h"

namespace qzv {

class o_rep_table_abs;
class O_Table_Info;
class O_Value;

class O_Rep_Column : public O_Rep_Custom_Item {
protected:
    // Built by plat::Make.
    using O_Rep_Custom_Item::O_Rep_Custom_Item;

public:
    // A column lives on a report table: any other owner is refused with an error.
    void Create() override;
    bool Is_Rep_Column() const override { return true; }

    // The table of the column and its language.
    o_rep_table_abs* Table() const;
    T_Language Language() const override;
    // With Width_Affect_Rep_Width '1', a change between imHidden and imVisible widens or
    // narrows the report by the column's width; the table's column ratio follows any change.
    void set_Item_Mode(T_Rep_Item_Mode mode) override;

    // The title's font is always the report's system face at 10 points, bold.
    const O_Rep_Font& Header_Font() const { return F_Header_Font; }
    void set_Header_Font(const O_Rep_Font& font);

    // One value serves both languages (the Arabic side).
    virtual bool Single_Value() const { return false; }
    // The item's loading, then: the entry's decimals and, for the kinds without a type of their
    // own, its data type; empty field names take the entry's; a title forced by the entry
    // becomes its caption, else an empty side of the title takes the entry's caption of that
    // side; then the caption texts.
    void Load_From_Dict() override;
    // The decimals the column's numbers are rounded to.
    int Decimals = 0;

    // ---- Values
    // The current value of the side (the Arabic side for single-value columns).
    O_Value& Current_Value(T_Language side);
    const O_Value& Current_Value(T_Language side) const {
        return const_cast<O_Rep_Column*>(this)->Current_Value(side);
    }
    // Both sides become empty values of the column's data type.
    void Init_Current_Values();
    // The value of the side: forced, else the table's field by the side's field name; then the
    // value events; the result also becomes the side's current value.
    virtual void Compute_Column_Value(const O_Value* forced, T_Language side, int row_no,
                                      O_Value& target);

    // ---- Totals
    long double Page_Total() const { return F_Page_Total; }
    long double Report_Total() const { return F_Rep_Total; }
    void Init_Page_Total() { F_Page_Total = 0; }
    void Init_Report_Total() { F_Rep_Total = 0; }
    // Summed '1': the number, rounded to the decimals, added to the rounded totals.
    void Add2Total(long double number);
    void make_column_summed();
    void make_column_not_summed();
    // One total per group level of the table, the same amount for both languages.
    void Set_Group_Count(int count) { F_Group_Totals.assign(count > 0 ? count : 0, 0); }
    // 0 for a level outside the table's groups.
    long double Group_Total(int level) const;
    void Init_Group_Total(int level);
    void Init_Groups_Total() { F_Group_Totals.assign(F_Group_Totals.size(), 0); }

    // ---- Captions
    // The entry's caption when the entry forces its text; else the title after
    // HeadCaption_Event and the caption texts of Caption_ID (the title's caption id).
    O_Text Get_Header_Caption();
    // The footer text after FootCaption_Event and the caption texts of Footer_Caption_ID.
    O_Text Get_Footer_Caption();
    std::string Footer_Caption_ID;

    // ---- Place among the table's columns
    // 0-based place among the visible columns of the table, -1 when hidden or off a table.
    int Order_Visible() const;
    // The column named by Master_Column_Id, none when empty or absent.
    O_Rep_Column* Master_Column() const;
    // The table whose record a column naming this one as its master reads (code columns only).
    virtual O_Table_Info* Master_Table() const { return nullptr; }

    // ---- Cells (the caller places them)
    // The data cell; a forced value of a side replaces what the side would read.
    virtual std::unique_ptr<O_Element> Generate_Data_Element(const O_Value* forced_arabic,
                                                             const O_Value* forced_latin,
                                                             int row_no, int left, int top,
                                                             int width, int height);
    // A blank cell in the column's style: it holds no value, whatever the column's type.
    std::unique_ptr<O_Element> Generate_Empty_Element(int left, int top, int height, int width);
    std::unique_ptr<O_Element> Generate_Title_Element(int left, int top, int height, int width);
    virtual std::unique_ptr<O_Element> Generate_Footer_Element(int left, int top, int height,
                                                               int width);
    virtual std::unique_ptr<O_Element> Generate_Report_Footer_Element(int left, int top, int height,
                                                                      int width);
    // The group footer cell of the level, in the group's font with the group as second parent;
    // an empty cell when the column prints no group footers.
    virtual std::unique_ptr<O_Element> Generate_Group_Footer_Element(O_Rep_Custom_Item& group,
                                                                     int level, int left, int top,
                                                                     int height, int width);
    // The rule above a group footer cell; none when the cell is off.
    std::unique_ptr<O_Element> Generate_Group_Footer_Line_Element(O_Rep_Custom_Item& group,
                                                                  int left, int top, int width);

    // Elements: a column's cells span the column, the row's height below the row's top.
    T_Rect Element_Rect(const O_Element& element, const T_Rect& rect) const override;
    T_Hor_Alignment Element_Alignment(const O_Element& element) const override;
    // Headers silver, second and later lines of a row pale yellow, unless the user coloured it.
    TColor Element_Color(const O_Element& element, TColor reached) const override;

    int Line_No = 1;
    T_Logic Summed = Logic_False;
    T_Logic Prn_Page_Sum = Logic_False;
    T_Logic Prn_Rep_Sum = Logic_False;
    T_Logic Header_Draw = Logic_True;
    T_Logic Footer_Draw = Logic_False;
    T_Logic Group_Footer_Draw = Logic_False;
    T_Logic Width_Affect_Rep_Width = Logic_False;
    T_Logic disable_prefix = Logic_False;
    T_Hor_Alignment Header_Alignment = haLeft;
    T_Hor_Alignment Footer_Alignment = haLeft;
    O_Text Footer_Caption;
    std::string Parent_Title_Item;
    std::string Master_Column_Id;
    std::string Fld_Name_Arab;
    std::string Fld_Name_Latin;
    // A calculated column's value comes from its table: the expression over field names (or
    // one field name) in Exp_Text.
    T_Logic Calculated = Logic_False;
    std::string Exp_Text;

    std::function<void(O_Text& caption)> HeadCaption_Event;
    std::function<void(O_Text& caption)> FootCaption_Event;
    // The value of a side as read, before it becomes the current value.
    std::function<void(O_Rep_Column& column, int row_no, O_Value& value)> Col_Value_Arabic_Event;
    std::function<void(O_Rep_Column& column, int row_no, O_Value& value)> Col_Value_Latin_Event;
    std::function<void(O_Value& value)> Rep_Footer_Arabic_Data_Event;
    std::function<void(O_Value& value)> Rep_Footer_Latin_Data_Event;
    std::function<void(O_Rep_Column& column, int row_no)> After_Print_data;
    // Whether the group footer cell of the level prints.
    std::function<void(T_Logic& print, int level)> Print_Group;

protected:
    // The kinds that print one data type keep it when loaded from a dictionary entry.
    virtual bool Type_From_Dict() const { return true; }
    // A data element of the column's kind at the rectangle.
    virtual std::unique_ptr<O_Element> New_Data_Element(int left, int top, int width, int height);
    // Line number, data type, flags, dictionary id and the column's look.
    virtual void Assign_Element_Style(O_Element& element) const;
    void Do_Column_Value_Event(T_Language side, int row_no, O_Value& value);
    // The table's value of a calculated column.
    void Calculate_Value(O_Value& value) const;
    // The footer text or the rounded total in a new element.
    std::unique_ptr<O_Element> total_or_caption_element(long double total, int left, int top,
                                                        int height, int width);
    // Group_Footer_Draw '1' and Print_Group not refusing the level.
    bool group_footer_on(int level) const;
    // The master column's record, read by the keys of its master table with the master
    // column's current value as the last key; none when there is none. Rows of one code read
    // it once: the last record read is kept until the next print.
    const O_Flds* master_record();
    // A group footer cell: its kind, the group's font, the column and the group as parents.
    void mark_group_footer(O_Rep_Custom_Item& group, O_Element& element) const;
    long double F_Page_Total = 0;
    long double F_Rep_Total = 0;
    std::vector<long double> F_Group_Totals;

private:
    O_Rep_Font F_Header_Font = System_Rep_Font(10, fsBold);
    std::unique_ptr<O_Value> F_Arabic_Current;
    std::unique_ptr<O_Value> F_Latin_Current;
    struct {
        const O_Table_Info* table = nullptr;
        std::string key;
        bool found = false;
        O_Flds record;
    } F_Master_Read;
};

// A column whose value is read from a field or given by its events.
class O_Value_Column : public O_Rep_Column {
protected:
    using O_Rep_Column::O_Rep_Column;
};

// Text with an Arabic and a Latin field.
class O_Rep_Text_Column : public O_Value_Column {
protected:
    using O_Value_Column::O_Value_Column;

public:
    void Create() override;
    bool Type_From_Dict() const override { return false; }
};

// One field and one value for both languages.
class O_Rep_Single_Value_Column : public O_Value_Column {
protected:
    using O_Value_Column::O_Value_Column;

public:
    bool Single_Value() const override { return true; }
    // The one field name of both languages.
    void set_Fld_Name(std::string_view name);
    const std::string& Fld_Name() const { return Fld_Name_Arab; }
    // Forced, else the field; then Get_Data_Event, else the column value event; numbers are
    // rounded and totalled (running totals with Accumlated).
    void Compute_Column_Value(const O_Value* forced, T_Language side, int row_no,
                              O_Value& target) override;

    std::function<void(O_Value& value)> Get_Data_Event;

protected:
    // Numbers: the printed value of a running-total column.
    virtual long double accumulated(long double number) { return number; }
};

// Codes.
class O_Rep_ID_Column : public O_Rep_Single_Value_Column {
protected:
    using O_Rep_Single_Value_Column::O_Rep_Single_Value_Column;

public:
    void Create() override;
    bool Type_From_Dict() const override { return false; }
    // Its own table, else the table of its dictionary entry.
    O_Table_Info* Master_Table() const override;

    O_Table_Info* Master_table_Info = nullptr;  // not owned
};

class O_Rep_Date_Column : public O_Rep_Single_Value_Column {
protected:
    using O_Rep_Single_Value_Column::O_Rep_Single_Value_Column;

public:
    void Create() override;
    bool Type_From_Dict() const override { return false; }
    T_Date_Format Date_Format = DD_MM_YY;
    T_Date_Type Date_Type = GREGORIAN;

protected:
    std::unique_ptr<O_Element> New_Data_Element(int left, int top, int width, int height) override;
    void Assign_Element_Style(O_Element& element) const override;
};

// Numbers: right-aligned, totals in the footer and report footer.
class O_Rep_Num_Column : public O_Rep_Single_Value_Column {
protected:
    using O_Rep_Single_Value_Column::O_Rep_Single_Value_Column;

public:
    void Create() override;
    bool Type_From_Dict() const override { return false; }
    // Summed: the page total unless Prn_Page_Sum is '0' (then no cell); else the footer text.
    std::unique_ptr<O_Element> Generate_Footer_Element(int left, int top, int height,
                                                       int width) override;
    // Prn_Rep_Sum '1': the report total; else an empty cell.
    std::unique_ptr<O_Element> Generate_Report_Footer_Element(int left, int top, int height,
                                                              int width) override;
    // The rounded group total; a running-total column clears the level once its cell is made.
    std::unique_ptr<O_Element> Generate_Group_Footer_Element(O_Rep_Custom_Item& group, int level,
                                                             int left, int top, int height,
                                                             int width) override;

    T_Negative_Num_Format Negative_Format = nfNoSign;
    // Prints running totals.
    T_Logic Accumlated = Logic_False;
    // The number format its cells print with (the user's locale format or the own one).
    T_Numeric_Format PrintingFormat = nfDefined;

protected:
    std::unique_ptr<O_Element> New_Data_Element(int left, int top, int width, int height) override;
    void Assign_Element_Style(O_Element& element) const override;
    long double accumulated(long double number) override;

private:
    std::unique_ptr<O_Element> total_element(long double total, int left, int top, int height,
                                             int width) const;
};

class O_Rep_Logic_Column : public O_Rep_Single_Value_Column {
protected:
    using O_Rep_Single_Value_Column::O_Rep_Single_Value_Column;

public:
    void Create() override;
    bool Type_From_Dict() const override { return false; }
};

// A picture: its element holds the Arabic value only.
class O_Rep_Picture_Column : public O_Rep_Single_Value_Column {
protected:
    using O_Rep_Single_Value_Column::O_Rep_Single_Value_Column;

public:
    void Create() override;
    bool Type_From_Dict() const override { return false; }

protected:
    std::unique_ptr<O_Element> New_Data_Element(int left, int top, int width, int height) override;
};

// A new column on the table of the kind that prints the data type: numbers, dates, logic
// values, else texts.
O_Rep_Column* Make_Rep_Column_Of_Type(o_rep_table_abs& table, T_Data_Type type);

}  // namespace qzv
