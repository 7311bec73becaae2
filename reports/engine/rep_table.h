// The report table every report form places: the table without groups plus the page breaks a
// row that does not fit starts (the table footer at each page end, the title row again on the
// next page), the column ratio that stretches the table to the report's width, the widening of
// the last column and the start on a new page. Groups and the user's own columns and groups
// are added by their own units through the seams left here. The groups (rep_groups.h) break the
// rows: a changed key closes the open groups' footers and pushes their headers, which print
// before the next data row.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "reports/engine/rep_table_base.h"
#include "reports/engine/rep_user_columns.h"

namespace qzv {

class O_Ini_Section;
class O_Rep_Group;

class o_rep_table : public o_rep_table_abs {
protected:
    using o_rep_table_abs::o_rep_table_abs;

public:
    ~o_rep_table() override;
    void Create() override;

    T_Logic Print_Empty_Groups = Logic_False;
    T_Logic Line_After_Group = Logic_True;
    T_Logic In_New_Page = Logic_False;
    T_Logic fill_rep_width = Logic_False;
    // After a group changed value, before its next rows.
    std::function<void(O_Rep_Group& group)> On_Change_Group_Event;
    // Adds fields to the query's parameter fields.
    std::function<void(o_rep_table& table, O_Flds& params)> OnAssign_Query_Flds;
    // The table's own, then OnAssign_Query_Flds and the report form's assigned fields in the
    // table's language.
    void DoAssign_Query_Flds(O_Flds& params) override;

    // ---- Groups, in Group_Level order once sorted
    void Add_Group(O_Rep_Group* group);
    int Group_Count() const { return static_cast<int>(F_Groups.size()); }
    // None past the end.
    O_Rep_Group* Get_Group(int index) const;
    // A group's header is due before the next data row; pushed once.
    void Push_Group(O_Rep_Group* group);
    // By Group_Level, ties in their order; each column gets one total per group.
    void Sort_Groups();
    T_Logic has_active_group() const override;
    // The field of the current row, else the cell printed so far in the row; empty when
    // missing.
    std::string Current_Field_Text(std::string_view name) const;
    void Notification(plat::Component* c, plat::Operation op) override;

    // ---- The user's definitions (columns and group additions)
    // A template section with a REP_USER_TYPE becomes a user column at the first print.
    void add_user_rep_col_from_ini(const O_Ini_Section& section);
    O_Rep_Table_User_Data& User_Data();
    // What the user's definitions add to the group's header value.
    std::string User_Group_Addition(const O_Rep_Group& group, T_Language side) const;

    // The report's table area; 0 and the block's height without a report.
    int Table_Top() const override;
    int Table_Bottom() const override;
    int Report_Left_Margin() const override;
    // (report width - 10) / Table_Width, when the table has a width.
    void Calculate_Ratio_Of_Columns() override;
    // The report takes the table's width when the table is wider and the report is narrower
    // than the screen.
    void adjust_rep_width() override;
    // Prints as the table without groups, then gives the report's page count back.
    int Print_Table(int start_top) override;
    // A data, user or group-footer row needs room for itself and the two footer bands.
    T_Logic Check_Page_Break(T_basic_Rep_Table_Row_Type kind, int height) override;
    T_Logic Need_New_Page() const override;
    // Empty rows, the table footer and a rule end the page; the report starts the next one
    // and the title row is printed again.
    void New_Page() override;

protected:
    int Print_Start(int start_top) const override { return start_top; }
    int Row_Limit() const override { return 0; }
    void Make_User_Columns() override;
    bool Query_Waits_For_Groups() const override;
    void Widen_Last_Column() override;
    // With groups, the recursion over the levels and then the footers of every open group.
    void Print_Data_Rows() override;
    // Keys before and after the move; changed groups close footers and push headers.
    void Skip_Row() override;
    void Before_Row_Cells(T_basic_Rep_Table_Row_Type kind) override;
    bool Data_Rows_Withheld() const override;
    void Data_Row_Kept() override;
    std::unique_ptr<O_Element> Group_Footer_Cell(O_Rep_Column& column,
                                                 T_basic_Rep_Table_Row_Type kind, int left,
                                                 int height) override;

private:
    // The rows of one level: the next level inside, the data rows at the last.
    void Print_Group_Level(int index);
    void Print_Rows_Without_Groups();
    // Under groups that run their own query the table's query opens again for each of their
    // rows, the fields of those rows bound as its parameters.
    void Open_Query_For_Group_Row();
    void Print_Pending_Group_Headers();
    void Print_Group_Header(O_Rep_Group& group);
    void Print_Group_Footer(O_Rep_Group& group);
    // The footers of the open groups from the deepest up to the index.
    void Print_Footers_Down_To(int index);

    bool F_Printing_New_Page = false;
    std::vector<O_Rep_Group*> F_Groups;
    std::vector<O_Rep_Group*> F_Groups_Stack;
    O_Rep_Group* F_Footer_Group = nullptr;
    std::unique_ptr<O_Rep_Table_User_Data> F_User_Data;
    bool F_Opening_For_Group_Row = false;
};

}  // namespace qzv
