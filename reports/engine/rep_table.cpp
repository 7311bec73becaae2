// The grouped report table: page breaks, the column ratio and the report's width.
#include "reports/engine/rep_table.h"

#include "core/basic_sessions.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/report_surface.h"

namespace qzv {

void o_rep_table::Create() {
    o_rep_table_abs::Create();
    Group_Footer_Draw = Logic_False;
    Line_After_Group = Logic_True;
    Rep_Footer_Draw = Logic_True;
}

int o_rep_table::Table_Top() const {
    const O_CustomReport* report = Report();
    return report != nullptr ? report->Table_Top() : 0;
}

int o_rep_table::Table_Bottom() const {
    const O_CustomReport* report = Report();
    return report != nullptr ? report->Table_Bottom() : Height();
}

int o_rep_table::Report_Left_Margin() const {
    const O_CustomReport* report = Report();
    return report != nullptr ? report->Left_Margin() : 0;
}

void o_rep_table::Calculate_Ratio_Of_Columns() {
    const O_CustomReport* report = Report();
    const int width = Table_Width();
    if (report != nullptr && width > 0)
        F_Columns_Ratio = static_cast<long double>(report->ReportWidth() - 10) / width;
}

void o_rep_table::adjust_rep_width() {
    O_CustomReport* report = Report();
    if (report == nullptr) return;
    const o_basic_session* session = Open_Exact_Basic_Session(session_id());
    const int screen = session != nullptr ? session->screen_width() : 0;
    const int width = Table_Width();
    if (width > report->ReportWidth() && report->ReportWidth() < screen)
        report->set_ReportWidth(width);
}

void o_rep_table::Widen_Last_Column() {
    const O_CustomReport* report = Report();
    if (fill_rep_width != Logic_True || report == nullptr) return;
    const int missing = report->ReportWidth() - Table_Width();
    if (missing <= 0) return;
    O_Rep_Column* last = nullptr;
    for (O_Rep_Column* column : F_Columns)
        if (column->IS_Visible() == Logic_True && column->Line_No == 1) last = column;
    if (last == nullptr) return;
    last->set_Width(last->Width() + missing);
    Calc_Columns_left();
}

int o_rep_table::Print_Table(int start_top) {
    const int top = o_rep_table_abs::Print_Table(start_top);
    if (O_CustomReport* report = Report(); report != nullptr) report->Init_Local_PageCount();
    return top;
}

T_Logic o_rep_table::Need_New_Page() const {
    if (In_New_Page == Logic_True && F_Current_Top > Table_Top()) return Logic_True;
    return Bool_To_Logic(Table_Bottom() <
                         F_Current_Top + Header_Band_Height() + Footer_Band_Height());
}

T_Logic o_rep_table::Check_Page_Break(T_basic_Rep_Table_Row_Type kind, int height) {
    const int footer_band = Can_Print_Footer() == Logic_True ? Footer_Height() + 2 : 1;
    const int rep_footer_band = Rep_Footer_Draw == Logic_True ? Footer_Height() + 1 : 1;
    const bool with_footers =
        kind == rtTableData || kind == rtUserTableData || kind == rtGroupTableFooter;
    const int room = with_footers ? height + footer_band + rep_footer_band : height;
    if (Table_Data_Bottom() >= F_Current_Top + room) return Logic_False;
    New_Page();
    return Logic_True;
}

void o_rep_table::New_Page() {
    O_CustomReport* report = Report();
    if (report == nullptr || F_Printing_New_Page) return;
    F_Printing_New_Page = true;
    O_Rep_Row_Info* row_info = F_Current_Row_Info;
    F_Current_Row_Info = nullptr;
    Fill_Page_With_Empty_Rows();
    Print_Footer();
    Add_Table_Line();
    for (O_Rep_Column* column : F_Columns) column->Init_Page_Total();
    report->New_Page();
    F_Current_Top = Table_Top();
    Print_Header();
    F_Current_Row_Info = row_info;
    F_Printing_New_Page = false;
}

}  // namespace qzv
