// A small report to look at: a page header, one table of 60 rows over three pages and a page
// footer, laid out on the screen in a page view with its page lines. The report is made in
// English; with --arabic it is shown in Arabic, so the table and the page line are mirrored
// within the page. Keys: PageDown/PageUp move between pages, the arrows scroll.
// Usage: qzv_report_demo [--arabic] [--page N] [--quit-after MILLISECONDS]
#include <cstdlib>
#include <string>

#include "core/data_table.h"
#include "data/startup.h"
#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "platform/gui/timer.h"
#include "reports/engine/desktop/draw_report.h"
#include "reports/engine/desktop/report_canvas_painter.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_items.h"
#include "shell/desktop/desktop_startup.h"

using namespace qzv;

// Builds the demo report in memory, lays it out once and then hands control to the event loop. The
// form is the root owner: the report, the view and the timer are made under it, the bands and the
// table under the report, and the labels and columns under those. The data table is filled before
// the report runs, and the view receives the report after the run. From then on, key presses
// change the report's page, and the report's callbacks ask the view to repaint.
int main(int argc, char** argv) {
    bool arabic = false;
    int page = 0;
    int quit_after = 0;
    // An option with a value takes the next argument by advancing i, so "--page 2" uses up both
    // words. Without a following word the option is ignored. Text that is not a number becomes 0
    // through atoi, and unknown words are skipped.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--arabic") arabic = true;
        if (a == "--page" && i + 1 < argc) page = std::atoi(argv[++i]);
        if (a == "--quit-after" && i + 1 < argc) quit_after = std::atoi(argv[++i]);
    }
    plat::Application app(argc, argv);
    // Both objects are named locals so that they live until main returns; unnamed temporaries
    // would be destroyed at the end of their own statement.
    const Startup startup;
    const Desktop_Startup desktop;

    plat::Owned<plat::Form> form(plat::Make<plat::Form>(nullptr));
    form->set_Caption(arabic ? "تقرير تجريبي" : "Report demo");
    form->SetBounds(0, 0, 1000, 740);
    auto* report = plat::Make<O_Report>(form.get());
    report->set_ReportWidth(900);
    report->set_ReportHeight(1000);
    report->set_Create_Language(LATIN);
    report->set_Language(arabic ? ARABIC : LATIN);

    auto* header = plat::Make<O_PageHeader>(report);
    header->set_Actual_Top(40);
    header->set_Height(50);
    auto* title = plat::Make<O_Rep_Label_Item>(header);
    title->Caption.Assign("كشف المبيعات", "Sales list");
    title->Font = System_Rep_Font(14, fsBold);
    title->Alignment = haLeft;
    title->Set_Bounds(10, 10, 400, 30);
    auto* footer = plat::Make<O_PageFooter>(report);
    footer->set_Height(40);
    auto* note = plat::Make<O_Rep_Label_Item>(footer);
    note->Caption.Assign("نهاية الصفحة", "End of page");
    note->Alignment = haLeft;
    note->Set_Bounds(10, 10, 300, 20);

    O_Data_Table data;
    data.Add_text_Column("CODE");
    data.Add_text_Column("NAME");
    data.Add_num_Column("AMOUNT");
    for (int r = 1; r <= 60; ++r) {
        // The setters below take the row as one less than the value Add_Empty_Row returns.
        const int row = data.Add_Empty_Row() - 1;
        // The codes run from C101 for r = 1 to C160 for r = 60.
        data.Set_Text("CODE", row, "C" + std::to_string(100 + r));
        data.Set_Text("NAME", row, (arabic ? "صنف " : "Item ") + std::to_string(r));
        data.Set_Num("AMOUNT", row, r * 12.5L);
    }
    auto* table = plat::Make<o_rep_table>(report);
    // The table gets only the address of this local, so data must stay alive and in place while
    // the table reads it.
    table->Data_Table = &data;
    table->set_Row_Height(22);
    table->Footer_Draw = Logic_True;
    const struct {
        const char* id;
        const char* arabic;
        const char* latin;
        int width;
    } columns[] = {{"CODE", "الرمز", "Code", 100},
                   {"NAME", "الاسم", "Name", 250},
                   {"AMOUNT", "المبلغ", "Amount", 120}};
    int order = 0;
    for (const auto& c : columns) {
        // The cast gives the conditional expression the base pointer type, to which the text
        // column of the other branch then converts.
        O_Rep_Column* column = std::string(c.id) == "AMOUNT"
                                   ? static_cast<O_Rep_Column*>(plat::Make<O_Rep_Num_Column>(table))
                                   : plat::Make<O_Rep_Text_Column>(table);
        column->set_Id(c.id);
        // Both languages read the same data field; only the captions differ. The item names were
        // already put in the chosen language when the rows were filled.
        column->Fld_Name_Arab = column->Fld_Name_Latin = c.id;
        column->Caption.Assign(c.arabic, c.latin);
        column->set_Width(c.width);
        column->order = order++;
        // The amounts are 12.5 times 1 to 60, so the full sum is 12.5 * 1830 = 22875, a handy
        // check of the printed total.
        if (std::string(c.id) == "AMOUNT") column->make_column_summed();
        table->Add_Column(column);
    }

    auto* view = plat::Make<O_DrawReport>(form.get());
    view->set_Parent(form.get());
    view->SetBounds(0, 0, 1000, 740);
    // Both callbacks are set before FireReport, so a notification raised during the run already
    // finds them. They capture the view's pointer by value and only invalidate it, leaving the
    // drawing to a later paint.
    report->Report_Changed = [view](const O_Element*) { view->Invalidate(); };
    report->Paint_In_Views = [view](const O_Element&) { view->Invalidate(); };
    report->FireReport(pdScreen);
    report->set_Current_Page(page);
    view->set_Report(report);
    // A mirrored page begins at its right edge, so the Arabic view opens scrolled to the end of
    // its horizontal range.
    if (arabic)
        view->set_Position(plat::Scroll_Kind::horizontal,
                           view->Range(plat::Scroll_Kind::horizontal));
    view->OnKeyDown = [report, view](plat::Component*, plat::Key_Code& key, plat::Shift_State) {
        if (key == plat::vk::next) report->Next_Page();
        if (key == plat::vk::prior) report->Prev_Page();
        view->Invalidate();
    };
    // Zero, the default, and negative values create no timer, and the demo then runs until it is
    // closed.
    if (quit_after > 0) {
        auto* quit = plat::Make<plat::Timer>(form.get());
        quit->set_Interval(quit_after);
        // The handler refers to app by reference, which holds because app lives in main for the
        // whole of Run. It is assigned before the timer is enabled, so no tick comes without it.
        quit->OnTimer = [&app](plat::Component*) { app.Terminate(); };
        quit->set_Enabled(true);
    }
    app.set_MainForm(form.get());
    form->Show();
    // The page keys are handled in the view's OnKeyDown, so the view needs the focus.
    view->SetFocus();
    app.Run();
    return 0;
}
