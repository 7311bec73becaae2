// The report table without groups: the block of a report surface that prints the rows of one
// query (or in-memory data table) as a table: header labels over groups of columns, a title
// row, one row per data row, a footer row of page totals and a report footer of report totals.
// It owns the column list, the column positions, the query binding and the row printing; every
// cell, caption and rule becomes an output element placed through the report surface.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/report_blocks.h"

namespace qzv {

class O_Data_Table;
class O_Query;
class O_Rep_Column;
class O_Rep_Label_Item;
class O_Rep_Row_Info;

enum T_basic_rep_table_Print_type : int { rtpNone, rtpColumns, rtpRow };

enum T_basic_Rep_Table_Row_Type : int {
    rtEmpty,
    rtTableData,
    rtUserTableData,
    rtTableHeader,
    rtTableFooter,
    rtReportTableFooter,
    rtGroupTableFooter,
    rtGroupTableFooterLine
};

// A dictionary field the operator chose for the report: it heads the SELECT list and becomes a
// column of the table.
struct T_Rep_Dict_Field {
    std::string Table_Alias;
    std::string Fld_Name;
    std::string Col_Name;
    std::string Latin_Fld_Name;
    std::string Latin_Col_Name;
    bool Grouping = false;
    O_Text Caption;
    T_Data_Type Data_Type = IS_TEXT;
    int Width = 0;
    std::string Master_Dict_Id;
};

// The SELECT-list head of the chosen fields ("alias.field As column", MAX(...) for grouping,
// the Latin field when its column differs); read up to the first field without a name.
std::string Dict_Fields_Select_Head(const std::vector<T_Rep_Dict_Field>& fields);

class o_rep_table_abs : public O_BLOCK, public O_Element_Table {
protected:
    // Built by plat::Make; the owner is the report surface.
    using O_BLOCK::O_BLOCK;

public:
    ~o_rep_table_abs() override;

    // ---- Design properties
    O_Rep_Font Font = System_Rep_Font(8);
    T_Language_Mode Language_Mode = BILENGUAL;
    T_Logic Ver_Lines = Logic_False;
    T_Logic Hor_Lines = Logic_False;
    int Col_Separator = 5;
    T_Logic Header_Draw = Logic_True;
    T_Logic Header_Has_Top_Line = Logic_True;
    T_Logic Header_Has_Under_Line = Logic_True;
    T_Logic disable_prefix = Logic_False;
    T_Logic Footer_Draw = Logic_False;
    T_Logic Group_Footer_Draw = Logic_False;
    T_Logic Rep_Footer_Draw = Logic_True;
    int Header_Height = 15;
    T_Logic Draw_Rows_Count = Logic_False;
    int max_rows = 0;
    T_Logic ignore_extra_where = Logic_False;
    T_Logic Footer_At_EndOfPage = Logic_False;
    // The operator's chosen dictionary fields (set by the report's query form).
    std::vector<T_Rep_Dict_Field> Chosen_Dict_Fields;

    // The row height; the report form's configured one when that is above 0. Setting it also
    // writes a configured row height above 0.
    int Row_Height() const;
    virtual void set_Row_Height(int height);
    int Footer_Height() const { return Row_Height(); }
    // The title row's height: Header_Height, or the configured one when that is above 0.
    int Header_Row_Height() const;
    int Left_Margin() const { return F_Left_Margin; }
    void set_Left_Margin(int margin) { F_Left_Margin = margin; }
    // The title font: always MS Sans Serif 10 bold in the given colour.
    const O_Rep_Font& Header_Font() const { return F_Header_Font; }
    void set_Header_Font(const O_Rep_Font& font);
    // The footer font: always MS Sans Serif 8, regular.
    const O_Rep_Font& Footer_Font() const { return F_Footer_Font; }
    void set_Footer_Font(const O_Rep_Font& font);

    // The language the table prints in (Language_Mode).
    T_Language Language() const override;
    T_Language Table_Language() const override { return Language(); }
    long double Get_Columns_Ratio() const override { return F_Columns_Ratio; }
    int Rule_Table_Width() const override { return Table_Width(); }
    int Rule_Left_Margin() const override { return Left_Margin(); }
    int Rule_Table_Left() const override { return Report_Left_Margin() + Actual_Left(); }

    // ---- Events
    std::function<void(O_Query& query)> AfterOpenQuery;
    std::function<void(T_Logic& ok)> OnPrintTable;
    std::function<void(T_Logic& result)> OnPrintHeader;
    std::function<void(T_Logic& result)> OnPrintFooter;
    std::function<void()> After_Print_Header;
    std::function<void()> Before_Print_Footer;
    std::function<void()> Before_Print_Rep_Footer;
    std::function<void()> After_Print_Rep_Footer;
    std::function<void()> After_Print_Table_Data;
    std::function<void(T_Logic& ok)> OnScope;
    std::function<void(T_Logic& ok)> OnFilter;
    std::function<void()> OnSkip;
    std::function<void(O_Flds& flds)> On_open_Query_Flds;
    std::function<void(T_Logic& result)> Before_Print_Row;
    std::function<void(T_Logic& result)> after_prepare_Row;
    std::function<void()> After_Print_Row;
    // Run before and after every data row: left at rtpColumns, the two field lists print as an
    // extra row, each column taking the field named by its Id.
    std::function<void(T_basic_rep_table_Print_type& status, O_Flds& arabic, O_Flds& latin)>
        User_Before_Print_Event;
    std::function<void(T_basic_rep_table_Print_type& status, O_Flds& arabic, O_Flds& latin)>
        User_After_Print_Event;

    // ---- Column list
    // Makes the table the column's owner, appends it, records its design, gives it the
    // header font, sorts the columns and lets the report widen.
    void Add_Column(O_Rep_Column* column);
    O_Rep_Column* Get_Column(int index) const;
    int Column_Count() const { return static_cast<int>(F_Columns.size()); }
    // By Id, trimmed and upper-cased; none when absent.
    O_Rep_Column* Column(std::string_view id) const;
    void remove_Column(O_Rep_Column* column);
    // Removes and frees the column.
    void remove_Column_by_index(int index);
    const std::vector<O_Rep_Column*>& Columns() const { return F_Columns; }
    // By (Line_No, order), then the positions.
    virtual void Sort_Columns();
    // 1-based place among the visible columns of the column under the element; -1 when none.
    int Get_Equivalent_Visual_Column_Order(const O_Element& element) const;
    // The column's place among the visible columns, from 1; 0 when it is not one of them.
    int Visual_Order(const O_Rep_Column& column) const;
    // Listed columns (upper-case names) are shown in list order, the others hidden.
    void set_selected_columns(const std::vector<std::string>& names);
    virtual T_Logic has_active_group() const { return Logic_False; }

    // ---- Positions
    // 2 when Hor_Lines is '1', else Col_Separator.
    int Column_Gap() const;
    void Calc_Columns_left();
    virtual int Table_Width() const;
    virtual void Calculate_Ratio_Of_Columns() {}
    virtual int Report_Left_Margin() const { return 0; }
    virtual void adjust_rep_width() {}

    // ---- Column creation
    // The column of the id, else a new one of the control type's kind, width 70, tag 999.
    O_Rep_Column* Create_Column(std::string_view id, T_Control_Type type);
    O_Rep_Column* Create_Data_Column(std::string_view id, std::string_view a_caption, int order,
                                     T_Control_Type type, std::string_view fld_name,
                                     std::string_view l_caption);
    // The chosen dictionary fields that are no column yet become columns (tag 12345).
    void Create_Columns_From_Dict_Fields();
    // Numeric columns for the data table's columns from the fourth on; how many were added.
    int Add_Num_Columns_From_Data_Table(const O_Data_Table& data, std::string_view dict_id);

    // ---- Printing
    // The query's parameter fields: On_open_Query_Flds, else the report form's query fields in
    // the table's language.
    virtual void DoAssign_Query_Flds(O_Flds& params);
    // Prints the table from the top; the new top.
    virtual int Print_Table(int start_top);
    virtual int Table_Top() const;
    virtual int Table_Bottom() const;
    virtual T_Logic Check_Cancel_Rep() const;
    virtual T_Logic Check_Page_Break(T_basic_Rep_Table_Row_Type kind, int height);
    virtual T_Logic Need_New_Page() const { return Logic_False; }
    virtual void New_Page() {}
    // The row of the kind: '1' when it printed.
    virtual T_Logic Print_Row(T_basic_Rep_Table_Row_Type kind);
    // A one-pixel rule across the table at the current top.
    void Add_Table_Line();
    // A row of free texts: each column prints the fields the filler gives under its Id, the
    // first list for the first language.
    void Print_User_Row(const std::function<void(O_Flds& arabic, O_Flds& latin)>& fill);
    // A horizontal rule of the type at the current top; the top moves below a visible one.
    void Add_Rule(int left, int width, T_Line_Type type);
    // On the current page, every visible element of the row (and column) takes the colour.
    void Set_Row_Color(int row_no, TColor color);
    void Set_Cell_Color(const O_Rep_Column* column, int row_no, TColor color);

    int Current_Top() const { return F_Current_Top; }
    virtual void Set_Current_Top(int top) { F_Current_Top = top; }
    int Row_No() const { return F_Row_No; }
    int Data_Order_Row_No() const { return F_Data_order_Row_No; }
    // The layout row the next row's elements are bound to; cleared after every row.
    void set_Current_Row_Info(O_Rep_Row_Info* info) { F_Current_Row_Info = info; }
    // The value of a calculated column: a number from the expression over the fields found
    // (the row's query or data-table fields, then the cells printed so far in the row), or the
    // found values added to it without an expression; a text gets each found text and a blank.
    void Get_Col_exp_Value(const O_Rep_Column& column, O_Value& value) const;
    using O_BLOCK::Get_Col_exp_Value;
    // The field list of the row being printed.
    const O_Flds& Row_Data_AsFlds() const { return *F_Row_Data_AsFlds; }

    void Create() override;
    void Notification(plat::Component* c, plat::Operation op) override;

protected:
    // Where a print starts: the block's own top (a grouped table starts at the given top).
    virtual int Print_Start(int start_top) const;
    // The most data rows a print prints; 0 for no limit.
    virtual int Row_Limit() const;
    // Columns the user defined for the report, made on the first print.
    virtual void Make_User_Columns() {}
    // The query is opened later, for each row of the groups that run their own query.
    virtual bool Query_Waits_For_Groups() const { return false; }
    // The grouped table widens its last column to the report width when asked.
    virtual void Widen_Last_Column() {}
    // Seams of the grouped table: run before a row's cells are made, once the page-break check
    // is done; '1' while data rows are withheld; a kept data or user row; the cell of a group
    // footer row.
    virtual void Before_Row_Cells(T_basic_Rep_Table_Row_Type) {}
    virtual bool Data_Rows_Withheld() const { return false; }
    virtual void Data_Row_Kept() {}
    virtual std::unique_ptr<O_Element> Group_Footer_Cell(O_Rep_Column&, T_basic_Rep_Table_Row_Type,
                                                         int, int) {
        return nullptr;
    }

    // The pieces of Print_Table.
    void Make_Row_Number_Column();
    void Open_Query();
    void Close_Query();
    void Print_Header();
    void Print_Header_Labels();
    virtual void Print_Data_Rows();
    void Print_Footer();
    void Print_Report_Footer();
    void Fill_Page_With_Empty_Rows();
    void Clear_Totals();
    T_Logic Can_Print_Table();
    T_Logic Can_Print_Header();
    T_Logic Can_Print_Footer();
    T_Logic In_Scope() const;
    virtual void Skip_Row();
    T_Logic Row_Accepted();
    void Fire_User_Before_Print() { fire_user_print(User_Before_Print_Event); }
    void Fire_User_After_Print() { fire_user_print(User_After_Print_Event); }
    // The table bottom less the footer band, and 1 more with Footer_Draw '1'.
    int Table_Data_Bottom() const;
    // Each band: its height + 2 when drawn, else 1.
    int Header_Band_Height() const;
    int Footer_Band_Height() const;
    // The header labels of the table, in their order.
    std::vector<O_Rep_Label_Item*> Header_Labels() const;

    // A vertical table rule of the type.
    std::unique_ptr<O_Element> table_rule(T_Line_Type type, int left, int top, int height,
                                          O_Rep_Custom_Item* parent) const;
    // Hands the element to the report.
    void place(std::unique_ptr<O_Element> element);

    std::vector<O_Rep_Column*> F_Columns;
    int F_Current_Top = 0;
    int F_Row_No = 0;
    int F_Data_order_Row_No = 0;
    long double F_Columns_Ratio = 1;
    O_Rep_Row_Info* F_Current_Row_Info = nullptr;
    T_Logic F_Is_Row_Printed = Logic_True;
    T_Logic F_Start_Flag = Logic_False;
    T_basic_Rep_Table_Row_Type F_Current_Printed_Row_Type = rtEmpty;
    // Whether the site-prefix check runs in this print: settled, and written to the error log,
    // at the first data row.
    enum { site_check_unknown, site_check_on, site_check_off } F_Site_Check = site_check_unknown;

private:
    // The element of the column for the row kind.
    std::unique_ptr<O_Element> cell_of(O_Rep_Column& column, T_basic_Rep_Table_Row_Type kind,
                                       int left, int height);
    // '1' when the element's code is secured for the user or outside its dictionary's prefix.
    bool cell_secured(const O_Rep_Column& column, O_Element& element,
                      T_basic_Rep_Table_Row_Type kind) const;
    // For a user with a site prefix (or none known): '1' when a field of the row named by one
    // of the report's prefixed dictionaries holds a code outside that dictionary's prefix.
    bool row_outside_site_prefix();
    // A height of the report form's configuration; 0 without one.
    int configured_height(std::string_view prop) const;
    void fire_user_print(
        const std::function<void(T_basic_rep_table_Print_type&, O_Flds&, O_Flds&)>& event);
    // The user row's cell: the fields named by the column's Id, a missing side empty.
    std::unique_ptr<O_Element> user_cell(O_Rep_Column& column, int left, int height);

    // The query's SELECT line before the chosen fields were put at its head, and after.
    struct {
        const O_Query* query = nullptr;
        int line = -1;
        std::string original;
        std::string changed;
    } F_Select_Head;
    int F_Row_Height = 15;
    int F_Left_Margin = 5;
    O_Rep_Font F_Header_Font = System_Rep_Font(10, fsBold);
    O_Rep_Font F_Footer_Font = System_Rep_Font(8);
    std::unique_ptr<O_Flds> F_Row_Data_AsFlds;
    O_Flds F_User_AFlds;
    O_Flds F_User_LFlds;
};

}  // namespace qzv
