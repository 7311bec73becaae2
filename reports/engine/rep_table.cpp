// The grouped report table: groups, page breaks, the column ratio and the report's width.
#include "reports/engine/rep_table.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "data/query.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_user_columns.h"
#include "reports/engine/report_security.h"
#include "reports/engine/report_surface.h"

namespace qzv {

// Defined here, where O_Rep_Table_User_Data is a complete type, so that the owning pointer
// F_User_Data can destroy it.
o_rep_table::~o_rep_table() = default;

// The user data is made on first use. User_Group_Addition tests the pointer instead of calling
// this, so a table without user columns stays without it.
O_Rep_Table_User_Data& o_rep_table::User_Data() {
    if (!F_User_Data) F_User_Data = std::make_unique<O_Rep_Table_User_Data>(*this);
    return *F_User_Data;
}

void o_rep_table::add_user_rep_col_from_ini(const O_Ini_Section& section) {
    User_Data().add_from_ini(section);
}

void o_rep_table::Make_User_Columns() { User_Data().Make_Columns(); }

std::string o_rep_table::User_Group_Addition(const O_Rep_Group& group, T_Language side) const {
    return F_User_Data ? F_User_Data->Group_Addition(group, side) : std::string();
}

void o_rep_table::Create() {
    o_rep_table_abs::Create();
    // Set after the base Create, so these values replace whatever the base or earlier code put
    // there.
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
    // A table without width keeps its former ratio, which avoids a division by zero. A report
    // width of 1010 and a table width of 500 give (1010 - 10) / 500 = 2; the cast keeps the
    // fraction in other cases.
    if (report != nullptr && width > 0)
        F_Columns_Ratio = static_cast<long double>(report->ReportWidth() - 10) / width;
}

void o_rep_table::adjust_rep_width() {
    O_CustomReport* report = Report();
    if (report == nullptr) return;
    // Held for this use only: the report must not keep the session alive.
    const Basic_Session_Hold session(session_id());
    // Without a session the screen width is 0, so the test below fails and the report keeps its
    // width.
    const int screen = session ? session->screen_width() : 0;
    const int width = Table_Width();
    if (width > report->ReportWidth() && report->ReportWidth() < screen)
        report->set_ReportWidth(width);
}

void o_rep_table::Widen_Last_Column() {
    const O_CustomReport* report = Report();
    if (fill_rep_width != Logic_True || report == nullptr) return;
    // A report of 800 and columns of 740 leave 60, which go to the last visible column of the
    // first line in list order. A table that already fills the report is left alone.
    const int missing = report->ReportWidth() - Table_Width();
    if (missing <= 0) return;
    O_Rep_Column* last = nullptr;
    for (O_Rep_Column* column : F_Columns)
        if (column->IS_Visible() == Logic_True && column->Line_No == 1) last = column;
    if (last == nullptr) return;
    last->set_Width(last->Width() + missing);
    // The left positions depend on the widths, so they are worked out again after the change.
    Calc_Columns_left();
}

int o_rep_table::Print_Table(int start_top) {
    const int top = o_rep_table_abs::Print_Table(start_top);
    if (O_CustomReport* report = Report(); report != nullptr) report->Init_Local_PageCount();
    return top;
}

void o_rep_table::DoAssign_Query_Flds(O_Flds& params) {
    o_rep_table_abs::DoAssign_Query_Flds(params);
    // The base fills first, then the table's event, then the report's, so a later step can put a
    // new value under a name that an earlier one filled.
    if (OnAssign_Query_Flds) OnAssign_Query_Flds(*this, params);
    const O_CustomReport* report = Report();
    if (report != nullptr && report->Assign_Query_Flds)
        report->Assign_Query_Flds(Language(), params);
}

T_Logic o_rep_table::Need_New_Page() const {
    // With In_New_Page set, a table that starts below the top of the page's table area moves to a
    // fresh page; one already at the top does not, which avoids an empty page.
    if (In_New_Page == Logic_True && F_Current_Top > Table_Top()) return Logic_True;
    // A table bottom of 1000, a current top of 930 and bands of 40 each need 1010, so a new page
    // is due. An exact fit is accepted.
    return Bool_To_Logic(Table_Bottom() <
                         F_Current_Top + Header_Band_Height() + Footer_Band_Height());
}

T_Logic o_rep_table::Check_Page_Break(T_basic_Rep_Table_Row_Type kind, int height) {
    const int footer_band = Can_Print_Footer() == Logic_True ? Footer_Height() + 2 : 1;
    const int rep_footer_band = Rep_Footer_Draw == Logic_True ? Footer_Height() + 1 : 1;
    const bool with_footers =
        kind == rtTableData || kind == rtUserTableData || kind == rtGroupTableFooter;
    // Data rows and group footers keep room for the footers that may follow them. With a height of
    // 20, a footer height of 18 and both footers on, 20 + 20 + 19 = 59 is needed: for a data
    // bottom of 1000, a current top of 941 still fits and 942 breaks.
    const int room = with_footers ? height + footer_band + rep_footer_band : height;
    if (Table_Data_Bottom() >= F_Current_Top + room) return Logic_False;
    // The break moves F_Current_Top, so callers must read it after this check, not before.
    New_Page();
    return Logic_True;
}

void o_rep_table::New_Page() {
    O_CustomReport* report = Report();
    // The flag stops a second page break from starting while the footer, the filler rows or the
    // header of this one are being printed.
    if (report == nullptr || F_Printing_New_Page) return;
    F_Printing_New_Page = true;
    O_Rep_Row_Info* row_info = F_Current_Row_Info;
    // The row being printed is set aside so that the filler rows, footer and header do not run
    // with its information; it is put back once the new page has its header.
    F_Current_Row_Info = nullptr;
    Fill_Page_With_Empty_Rows();
    Print_Footer();
    Add_Table_Line();
    // The page totals restart after Print_Footer, so the footer of the closed page is printed
    // while they still stand.
    for (O_Rep_Column* column : F_Columns) column->Init_Page_Total();
    // The page footer prints below the rows of the page it closes, not at the table's start.
    report->set_Current_Top(F_Current_Top);
    report->New_Page();
    // The report has moved to its new page by now; the table header must start at the table's top
    // there, not at the old position.
    F_Current_Top = Table_Top();
    Print_Header();
    F_Current_Row_Info = row_info;
    F_Printing_New_Page = false;
}

// ---- Groups

void o_rep_table::Notification(plat::Component* c, plat::Operation op) {
    o_rep_table_abs::Notification(c, op);
    if (op != plat::Operation::remove) return;
    // For a component that is not a group the cast gives null, which matches no entry of the
    // lists.
    auto* group = dynamic_cast<O_Rep_Group*>(c);
    std::erase(F_Groups, group);
    std::erase(F_Groups_Stack, group);
    if (F_Footer_Group == group) F_Footer_Group = nullptr;
}

void o_rep_table::Add_Group(O_Rep_Group* group) {
    if (std::find(F_Groups.begin(), F_Groups.end(), group) == F_Groups.end())
        F_Groups.push_back(group);
}

O_Rep_Group* o_rep_table::Get_Group(int index) const {
    // The null past the last index is what ends the recursion of Print_Group_Level.
    return index >= 0 && index < Group_Count() ? F_Groups[index] : nullptr;
}

// The stack holds the groups whose headers are still to be printed. A group already waiting is not
// entered again, so several pushes lead to one header.
void o_rep_table::Push_Group(O_Rep_Group* group) {
    if (group->IS_Hidden() == Logic_True) return;
    if (std::find(F_Groups_Stack.begin(), F_Groups_Stack.end(), group) == F_Groups_Stack.end())
        F_Groups_Stack.push_back(group);
}

void o_rep_table::Sort_Groups() {
    // After sorting, the index in F_Groups is the nesting depth that the printing, the footers and
    // the column totals work with. The stable sort keeps groups of equal level in the order they
    // were added.
    std::stable_sort(
        F_Groups.begin(), F_Groups.end(),
        [](const O_Rep_Group* a, const O_Rep_Group* b) { return a->Group_Level < b->Group_Level; });
    for (O_Rep_Column* column : F_Columns) column->Set_Group_Count(Group_Count());
}

T_Logic o_rep_table::has_active_group() const {
    return Bool_To_Logic(std::any_of(F_Groups.begin(), F_Groups.end(), [](const O_Rep_Group* g) {
        return g->IS_Visible() == Logic_True;
    }));
}

std::string o_rep_table::Current_Field_Text(std::string_view name) const {
    // When the table has a query, Data_Table is not consulted at all. A name that the current
    // source lacks is looked up in the row data, and an unknown one gives an empty text.
    const bool in_row = Query != nullptr
                            ? Query->Active() && Query->Column_Of(name) >= 0
                            : Data_Table != nullptr && Data_Table->Eof() != Logic_True &&
                                  Data_Table->Get_Col_Index(name) >= 0;
    if (in_row) return Field_Text(name);
    if (Row_Data_AsFlds().Fld_Is_Exist(name) != nullptr) return Row_Data_AsFlds().AsText(name);
    return {};
}

void o_rep_table::Print_Data_Rows() {
    Sort_Groups();
    F_Groups_Stack.clear();
    for (O_Rep_Group* group : F_Groups) {
        // State from an earlier print must not carry over: an open header would cause a footer
        // without a header, and F_Last_Element would point into the earlier print's pages.
        group->F_Header_Printed = group->F_Printed_Before = group->F_Secured = false;
        group->F_Row_Count = 0;
        group->F_Last_Element = nullptr;
    }
    Print_Group_Level(0);
    // No key change follows the last row, so the groups still open are closed here.
    Print_Footers_Down_To(0);
}

// Prints the level at this index and, through recursion, the levels inside it; past the last group
// the data rows themselves are printed.
void o_rep_table::Print_Group_Level(int index) {
    O_Rep_Group* group = Get_Group(index);
    if (group == nullptr) {
        Print_Rows_Without_Groups();
        return;
    }
    if (!group->Runs_Own_Query()) {
        Push_Group(group);
        Print_Group_Level(index + 1);
        // If no row was printed, the header is still waiting; removing it keeps it from appearing
        // later over rows of another outer value.
        std::erase(F_Groups_Stack, group);
        return;
    }
    group->Close_Query();
    // This runs again for each row of an outer group's query, so the parameters are assigned
    // afresh each time.
    group->Open_Query();
    while (group->DoScope() == Logic_True) {
        if (group->DoFilter() == Logic_True) {
            Push_Group(group);
            // The table's query is reopened for each accepted group row. With three such rows the
            // levels inside are printed three times, and each pass closes its own footers before
            // the group's query moves on.
            Open_Query_For_Group_Row();
            Print_Group_Level(index + 1);
            Print_Footers_Down_To(index);
            std::erase(F_Groups_Stack, group);
        }
        group->DoSkip();
    }
    group->Close_Query();
}

void o_rep_table::Open_Query_For_Group_Row() {
    if (Query == nullptr) return;
    O_Flds& params = Query->Query_Flds();
    // Groups come in level order, so where an outer and an inner group share a field name, the
    // inner value is put last.
    for (const O_Rep_Group* group : F_Groups) {
        if (!group->Runs_Own_Query() || !group->Query->Active() || group->Query->Eof()) continue;
        const std::unique_ptr<O_Flds> row = group->Query->Row_To_Flds();
        for (int i = 0; i < row->count(); ++i) {
            const O_Fld* fld = row->Get(i);
            params.put_text(fld->Fld_Name(), Fld_Text(fld));
        }
    }
    // While the flag is set Query_Waits_For_Groups answers false. Otherwise the table's query
    // would count as still waiting for the groups during the very open made for them.
    F_Opening_For_Group_Row = true;
    Open_Query();
    F_Opening_For_Group_Row = false;
}

bool o_rep_table::Query_Waits_For_Groups() const {
    return !F_Opening_For_Group_Row &&
           std::any_of(F_Groups.begin(), F_Groups.end(),
                       [](const O_Rep_Group* g) { return g->Runs_Own_Query(); });
}

void o_rep_table::Print_Rows_Without_Groups() {
    while (In_Scope() == Logic_True) {
        // With Print_Empty_Groups the headers are printed before the row is tested, so a group
        // whose rows are all rejected still shows its header. Without it they wait for
        // Before_Row_Cells.
        if (Print_Empty_Groups == Logic_True) Print_Pending_Group_Headers();
        if (Row_Accepted() == Logic_True) {
            Fire_User_Before_Print();
            Print_Row(rtTableData);
            Fire_User_After_Print();
        }
        Skip_Row();
    }
}

void o_rep_table::Skip_Row() {
    if (F_Groups.empty()) {
        o_rep_table_abs::Skip_Row();
        return;
    }
    // The old keys must be read before the base moves the table, since the fields of the row are
    // gone afterwards.
    for (O_Rep_Group* group : F_Groups)
        if (group->IS_Visible() == Logic_True) group->Take_Key_Before();
    o_rep_table_abs::Skip_Row();
    // Past the last row there is no key: the footers of the print's end close every group.
    if (In_Scope() == Logic_False) return;
    for (O_Rep_Group* group : F_Groups)
        if (group->IS_Visible() == Logic_True) group->Take_Key_After();
    // The outermost changed group comes first. With levels 0, 1 and 2 and a change at 1, the
    // footers of 2 and 1 are printed and both groups wait for new headers, while 0 stays open. If
    // 2 changed as well, its turn finds its footer printed and its header waiting, so neither is
    // doubled. The footers are printed while the table already stands on the new row.
    for (int i = 0; i < Group_Count(); ++i) {
        O_Rep_Group* group = F_Groups[i];
        if (group->Group_Changed() == Logic_False) continue;
        Print_Footers_Down_To(i);
        Push_Group(group);
        if (On_Change_Group_Event) On_Change_Group_Event(*group);
        for (int deeper = i + 1; deeper < Group_Count(); ++deeper) Push_Group(F_Groups[deeper]);
    }
}

void o_rep_table::Before_Row_Cells(T_basic_Rep_Table_Row_Type kind) {
    if (kind == rtTableData && Print_Empty_Groups != Logic_True) Print_Pending_Group_Headers();
}

bool o_rep_table::Data_Rows_Withheld() const {
    return std::any_of(F_Groups.begin(), F_Groups.end(), [](const O_Rep_Group* g) {
        return g->IS_Visible() == Logic_True && g->Secured();
    });
}

void o_rep_table::Data_Row_Kept() {
    // The count rises for all groups at once, because a row belongs to the open value of every
    // level.
    for (O_Rep_Group* group : F_Groups) ++group->F_Row_Count;
}

void o_rep_table::Print_Pending_Group_Headers() {
    // Groups can be pushed in any order, but an outer header has to stand above the inner ones.
    std::stable_sort(
        F_Groups_Stack.begin(), F_Groups_Stack.end(),
        [](const O_Rep_Group* a, const O_Rep_Group* b) { return a->Group_Level < b->Group_Level; });
    while (!F_Groups_Stack.empty()) {
        O_Rep_Group* group = F_Groups_Stack.front();
        // The group leaves the stack before its header is printed, so a nested call to this method
        // could not print it twice.
        F_Groups_Stack.erase(F_Groups_Stack.begin());
        Print_Group_Header(*group);
    }
}

void o_rep_table::Print_Group_Header(O_Rep_Group& group) {
    if (group.IS_Hidden() == Logic_True) return;
    // The header is at least one table row high, and the raised height is stored back in the
    // group.
    const int h = std::max(Row_Height(), group.Height());
    group.set_Height(h);
    const bool drawn = group.Header_Draw == Logic_True;
    const bool rules = Ver_Lines == Logic_True;
    const int x0 = Left_Margin() + Actual_Left();
    int x = x0;
    if (drawn) {
        // Passing the data row kind makes the header keep room for the footers below it, as a data
        // row does.
        Check_Page_Break(rtTableData, h);
        if (rules) {
            place(table_rule(ltTableLeft, x - 3, F_Current_Top - 1, h + 1, nullptr));
            x += 1;
        }
        // With x0 at 10, vertical lines on and a level margin at level 2, x becomes 10 + 1 + 16 =
        // 27, and a table of 600 leaves a header width of 583.
        x += group.Level_Margin == Logic_True ? group.Group_Level * 8 : group.Left_Margin;
    }
    if (group.New_Page == Logic_True && group.F_Printed_Before) New_Page();
    if (group.Before_Print_Header) group.Before_Print_Header();
    // The first header of a print comes before any Skip_Row has taken a key, so the key and the
    // dictionary value are read from the current row. The security check below needs that value.
    if (!group.F_Header_Printed) {
        group.Take_Key_After();
        group.take_dict_value();
    }
    // The secured mark is taken again at every header, so a later allowed value shows.
    group.F_Secured = false;
    group.F_Last_Element = nullptr;
    const int width = Table_Width() - (x - x0);
    if (drawn) {
        if (Hor_Lines == Logic_False && group.Header_Has_Top_Line == Logic_True)
            Add_Rule(x, width, ltNone);
        auto element = group.Generate_Element(x, F_Current_Top, width, h);
        element->Parent_Table = this;
        group.F_Secured = Is_Not_Empty_Text(group.Dict_Id) &&
                          Check_Secured_Value(session_id(), group.Dict_Id, "", element.get(),
                                              group.Current_Dict_Value()) == Logic_True;
        // A withheld header is dropped here: it takes no row number, and F_Current_Top does not
        // move for it.
        if (!group.F_Secured) {
            element->set_Row_No(++F_Row_No);
            const O_CustomReport* report = Report();
            // On the printer the element is painted and freed at once: no row count follows.
            if (report != nullptr && report->Print_Device() != pdPrinter)
                group.F_Last_Element = element.get();
            place(std::move(element));
        }
    }
    // A header with Header_Draw off still counts as open, so its footer follows. A withheld one
    // does not, so Print_Group_Footer skips it.
    group.F_Header_Printed = !group.F_Secured;
    if (drawn && !group.F_Secured) {
        if (rules)
            place(table_rule(ltTableRight, x0 + Table_Width(), F_Current_Top - 1, h + 1, &group));
        F_Current_Top += h;
        if (Hor_Lines == Logic_True)
            Add_Table_Line();
        else if (group.Header_Has_Under_Line == Logic_True)
            Add_Rule(x, width, ltNone);
    }
    group.F_Printed_Before = true;
    if (group.After_Print_Header) group.After_Print_Header();
}

void o_rep_table::Print_Footers_Down_To(int index) {
    // Inner groups close before outer ones: with three groups and index 1, the order is 2, then 1.
    for (int i = Group_Count() - 1; i >= index && i >= 0; --i) Print_Group_Footer(*F_Groups[i]);
}

void o_rep_table::Print_Group_Footer(O_Rep_Group& group) {
    if (group.IS_Hidden() == Logic_True || !group.F_Header_Printed) return;
    // Cleared before anything is printed, so one header gets at most one footer even when several
    // callers close the same levels.
    group.F_Header_Printed = false;
    const int index =
        static_cast<int>(std::find(F_Groups.begin(), F_Groups.end(), &group) - F_Groups.begin());
    // Both switches must be on for a footer row. With the table's switch off, a plain rule may
    // stand in its place; with only the group's switch off, neither is printed.
    if (Group_Footer_Draw == Logic_True && group.Footer_Draw == Logic_True) {
        if (group.Before_Print_Footer) group.Before_Print_Footer();
        // Group_Footer_Cell finds the group through this pointer while Print_Row builds the cells,
        // so it must be set around all the footer's rows and cleared after them.
        F_Footer_Group = &group;
        if (Hor_Lines == Logic_False && group.Footer_Has_Top_Line == Logic_True)
            Print_Row(rtGroupTableFooterLine);
        Print_Row(rtGroupTableFooter);
        // The column totals of this level restart after the footer row has shown them; the totals
        // of outer levels go on.
        for (O_Rep_Column* column : F_Columns) column->Init_Group_Total(index);
        if (Hor_Lines == Logic_False && Line_After_Group == Logic_True)
            Print_Row(rtGroupTableFooterLine);
        F_Footer_Group = nullptr;
    } else if (Group_Footer_Draw != Logic_True && Line_After_Group == Logic_True) {
        Add_Rule(Left_Margin() + Actual_Left(), Table_Width(), ltNone);
    }
    if (group.After_Print_group) group.After_Print_group();
    const O_CustomReport* report = Report();
    group.Init_Grp_Row_Count(group.Draw_Grp_Row_Count == Logic_True ||
                             (report != nullptr && report->Print_Grp_Rows == Logic_True));
}

std::unique_ptr<O_Element> o_rep_table::Group_Footer_Cell(O_Rep_Column& column,
                                                          T_basic_Rep_Table_Row_Type kind, int left,
                                                          int height) {
    // Outside Print_Group_Footer no group is set, and the column gets no cell.
    if (F_Footer_Group == nullptr) return nullptr;
    if (kind == rtGroupTableFooterLine)
        return column.Generate_Group_Footer_Line_Element(*F_Footer_Group, left, F_Current_Top,
                                                         column.Width());
    // The group's position in the sorted list tells the column which level's total to show; it is
    // the same index that Print_Group_Footer resets.
    const int index = static_cast<int>(std::find(F_Groups.begin(), F_Groups.end(), F_Footer_Group) -
                                       F_Groups.begin());
    return column.Generate_Group_Footer_Element(*F_Footer_Group, index, left, F_Current_Top, height,
                                                column.Width());
}

}  // namespace qzv
