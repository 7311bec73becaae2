// The report table every report form places: the table without groups plus the page breaks a
// row that does not fit starts (the table footer at each page end, the title row again on the
// next page), the column ratio that stretches the table to the report's width, the widening of
// the last column and the start on a new page. Groups and the user's own columns and groups
// are added by their own units through the seams left here.
#pragma once

#include "reports/engine/rep_table_base.h"

namespace qzv {

class o_rep_table : public o_rep_table_abs {
protected:
    using o_rep_table_abs::o_rep_table_abs;

public:
    void Create() override;

    T_Logic Print_Empty_Groups = Logic_False;
    T_Logic Line_After_Group = Logic_True;
    T_Logic In_New_Page = Logic_False;
    T_Logic fill_rep_width = Logic_False;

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
    void Widen_Last_Column() override;

private:
    bool F_Printing_New_Page = false;
};

}  // namespace qzv
