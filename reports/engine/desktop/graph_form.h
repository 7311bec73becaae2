// The chart form of report values: the chart drawn on the form, a bar of six grouped buttons
// for the chart kinds (tags 0 to 5) and one for the 3D view, and the chart's picture for
// printing on a whole printer page.
#pragma once

#include <string>

#include "core/enumerations.h"
#include "platform/gui/canvas.h"
#include "platform/gui/form.h"
#include "reports/engine/graph_values.h"

namespace qzv {

class O_ROForm;

namespace plat {
class Panel;
class Printer;
class Speed_Button;
}  // namespace plat

class TO_Graph_Form : public plat::Form {
protected:
    // Built by plat::Make.
    explicit TO_Graph_Form(plat::Component* owner) : plat::Form(owner) {}

public:
    void Create() override;

    TO_Graph_Rep_Tbl_Data& Data() { return F_Data; }
    // The kind of the pressed kind button (its tag), -1 for any other sender.
    void Chart_Button_Click(plat::Component* sender);
    void Chart_Button_Click_3D(plat::Component* sender);
    // The chart as a picture of the chart's size.
    plat::Bitmap Chart_Picture();
    // The chart stretched over the printer's whole landscape page as one job, the printer's
    // orientation given back afterwards; false when no job starts.
    bool Print_Chart(plat::Printer& printer);
    // The print dialog; confirmed, the chart printed on the printer chosen.
    void Print_Chart_Click(plat::Component* sender);
    // The chart as a report page: the open chart report is shown as it is; else a new one
    // gets the chart's picture, the chart's language and session, is laid out on the screen
    // and shown. Answers the report form.
    O_ROForm* Chart_As_Report();

    // The language and session of the report the chart was drawn from.
    T_Language Chart_Language = LATIN;
    std::string Session_Id;

    plat::Panel* ToolBar1 = nullptr;
    plat::Speed_Button* ToolButtons[6] = {};
    plat::Speed_Button* ToolButton8 = nullptr;
    plat::Speed_Button* Print_Button = nullptr;
    plat::Speed_Button* Report_Button = nullptr;
    plat::Control* Chart1 = nullptr;

private:
    TO_Graph_Rep_Tbl_Data F_Data;
};

}  // namespace qzv
