/*
 * Shows a chart under a bar of buttons and hands it on to a printer or a report page. The buttons
 * pass changes of kind and of the 3D view to F_Data, whose On_Redraw hook invalidates the chart
 * view, and the view reads that same F_Data when it paints. Printing and the report both start
 * from Chart_Picture, which draws the data afresh into a bitmap. Create must come first, as it
 * makes the view and joins it to the data.
 */
#include "reports/engine/desktop/graph_form.h"

#include "core/text_basics.h"
#include "platform/gui/buttons.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/panel.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/graph_painter.h"
#include "reports/engine/desktop/graph_report_form.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/root_form.h"

namespace qzv {

void TO_Graph_Form::Create() {
    plat::Form::Create();
    set_Name("O_GRAPH_REP_TBL_DATA");
    set_ClientWidth(700);
    set_ClientHeight(500);
    ToolBar1 = plat::Make<plat::Panel>(this);
    ToolBar1->set_Parent(this);
    ToolBar1->set_Align(plat::Align::top);
    ToolBar1->set_Height(30);
    static constexpr const char* kind_captions[6] = {"Area", "H.Bar", "Bar",
                                                     "Line", "Point", "Pie"};
    for (int kind = 0; kind < 6; ++kind) {
        auto* b = plat::Make<plat::Speed_Button>(this);
        b->set_Parent(ToolBar1);
        b->SetBounds(4 + kind * 52, 3, 50, 24);
        b->set_Caption(kind_captions[kind]);
        // The tag is the chart kind that Chart_Button_Click hands to the data, so the captions
        // above must stay in the order of the gk constants.
        b->set_Tag(kind);
        b->set_GroupIndex(1);
        b->OnClick = [this](plat::Component* sender) { Chart_Button_Click(sender); };
        ToolButtons[kind] = b;
    }
    ToolButtons[gkPie]->set_Down(true);
    ToolButton8 = plat::Make<plat::Speed_Button>(this);
    ToolButton8->set_Parent(ToolBar1);
    ToolButton8->SetBounds(4 + 6 * 52 + 10, 3, 50, 24);
    ToolButton8->set_Caption("3D");
    ToolButton8->set_GroupIndex(2);
    // The button is alone in group 2, so this lets it be up as well as down and serve as a switch.
    ToolButton8->set_AllowAllUp(true);
    ToolButton8->set_Down(true);
    ToolButton8->OnClick = [this](plat::Component* sender) { Chart_Button_Click_3D(sender); };
    Print_Button = plat::Make<plat::Speed_Button>(this);
    Print_Button->set_Parent(ToolBar1);
    Print_Button->SetBounds(4 + 7 * 52 + 20, 3, 50, 24);
    Print_Button->set_Caption("Print");
    Print_Button->OnClick = [this](plat::Component* sender) { Print_Chart_Click(sender); };
    Report_Button = plat::Make<plat::Speed_Button>(this);
    Report_Button->set_Parent(ToolBar1);
    Report_Button->SetBounds(4 + 8 * 52 + 20, 3, 50, 24);
    Report_Button->set_Caption("Report");
    Report_Button->OnClick = [this](plat::Component*) { Chart_As_Report(); };
    auto* view = plat::Make<O_Chart_View>(this);
    view->set_Parent(this);
    view->set_Align(plat::Align::client);
    // The view keeps a pointer to the form's own data, not a copy, so what it paints is the data's
    // present state.
    view->Data = &F_Data;
    Chart1 = view;
    F_Data.On_Redraw = [this] { Chart1->Invalidate(); };
}

void TO_Graph_Form::Chart_Button_Click(plat::Component* sender) {
    int kind = -1;
    for (plat::Speed_Button* b : ToolButtons)
        if (b == sender) kind = static_cast<int>(b->Tag());
    F_Data.Chart_Button_Click(kind);
}

void TO_Graph_Form::Chart_Button_Click_3D(plat::Component*) { F_Data.Chart_Button_Click_3D(); }

// Painted anew rather than copied from the screen, so windows covering the form don't show in it.
plat::Bitmap TO_Graph_Form::Chart_Picture() {
    plat::Bitmap picture(Chart1->Width(), Chart1->Height());
    Paint_Graph(picture.Canvas_(), {0, 0, picture.Width(), picture.Height()}, F_Data);
    return picture;
}

bool TO_Graph_Form::Print_Chart(plat::Printer& printer) {
    plat::Bitmap picture = Chart_Picture();
    const bool was_landscape = printer.Landscape();
    // Set before BeginDoc so that the job starts in landscape, and given back below whether or not
    // it started.
    printer.set_Landscape(true);
    const bool started = printer.BeginDoc();
    if (started) {
        printer.Canvas_().Stretch_Draw({0, 0, printer.PageWidth(), printer.PageHeight()}, picture);
        printer.EndDoc();
    }
    printer.set_Landscape(was_landscape);
    return started;
}

void TO_Graph_Form::Print_Chart_Click(plat::Component*) {
    const std::optional<T_Printer_Selection> target = Ask_Print_Target();
    // Leaving here on a cancelled dialog keeps the current printer untouched; past this point the
    // former one has to be put back.
    if (!target) return;
    const T_Printer_Selection former = Get_Current_Printer();
    Set_Current_Printer(*target);
    Print_Chart(Program_Printer());
    Set_Current_Printer(former);
}

O_ROForm* TO_Graph_Form::Chart_As_Report() {
    for (U_Abs_form* open : Open_Forms())
        if (auto* shown = dynamic_cast<TO_R_Graph2Rep*>(open);
            shown != nullptr && Same_Text(shown->Name(), "O_R_Graph2Rep")) {
            shown->Show();
            return shown;
        }
    auto* report = plat::Make<TO_R_Graph2Rep>(nullptr);
    plat::Bitmap picture = Chart_Picture();
    report->Set_Graph_Picture(picture);
    // An empty session leaves the report with the session it has.
    if (!Session_Id.empty()) report->set_session_id(Session_Id);
    report->set_Language(Chart_Language);
    report->Start_Form(report);
    // The picture must be set by now, because CHART_IMAGE fetches it through its data event.
    report->Generate_Report(pdScreen);
    report->Show();
    return report;
}

}  // namespace qzv
