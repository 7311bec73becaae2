// The chart as a report page.
#include "reports/engine/desktop/graph_report_form.h"

#include <string>

#include "platform/gui/canvas.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_items.h"
#include "reports/engine/report_value_items.h"
#include "ui/forms/form_properties.h"

namespace qzv {

TO_R_Graph2Rep::TO_R_Graph2Rep(plat::Component* owner) : O_ROForm(owner) {}

void TO_R_Graph2Rep::Design() {
    set_Name("O_R_Graph2Rep");
    Title().Assign("Cost Centers List", "Cost Centers List");
    auto* prop = plat::Make<O_ROFrmProp>(this);
    prop->set_Name("O_ROFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("O_R_Graph2Rep");

    Form_Report = plat::Make<O_Report>(this);
    Form_Report->set_Name("Form_Report");
    Form_Report->set_ReportWidth(950);
    // Switches on page separation and the printed date, time, user, page number, system and
    // customer together.
    for (T_Logic* on :
         {&Form_Report->Separate_Pages, &Form_Report->Print_Date, &Form_Report->Print_Time,
          &Form_Report->Print_User, &Form_Report->Print_PageNo, &Form_Report->Print_System,
          &Form_Report->Print_Customer})
        *on = Logic_True;

    Rep_Header = plat::Make<O_PageHeader>(Form_Report);
    Rep_Header->set_Name("Rep_Header");
    Rep_Header->set_Height(700);
    Rep_Header->One_Time_Only = Logic_True;
    Rep_Title = plat::Make<O_Rep_Label_Item>(Rep_Header);
    Rep_Title->set_Name("Rep_Title");
    Rep_Title->set_Id("Rep_Title");
    Rep_Title->Report_Title = true;
    Rep_Title->Alignment = haCenter;
    // Centres the title by hand: (950 - 400) / 2 = 275 from the left.
    Rep_Title->Set_Bounds((950 - 400) / 2, 100, 400, 25);
    Rep_Title->set_Align(iaCenter);
    CHART_IMAGE = plat::Make<O_Picture_Item>(Rep_Header);
    CHART_IMAGE->set_Name("CHART_IMAGE");
    CHART_IMAGE->set_Id("CHART_IMAGE");
    // Leaves 15 on either side of the 950 width and ends at 690, inside the header's 700; a change
    // to one of these sizes needs the others checked.
    CHART_IMAGE->Set_Bounds(15, 140, 920, 550);
    CHART_IMAGE->set_Align(iaCenter);
    // The item prints the chart's picture.
    CHART_IMAGE->Get_Data_Arab_Event = [this](O_Value& value) {
        // Hands over the address of the form's own stream, so the picture may be set after Design,
        // but it has to be there before the report is generated, and the form must outlive the
        // printing.
        value.set_Asstream(&f_graph_bitmap);
    };
}

void TO_R_Graph2Rep::Set_Graph_Picture(plat::Bitmap& picture) {
    std::string bytes;
    // A failed save drops whatever was written, so the item gets an empty stream rather than part
    // of a picture.
    if (!picture.Save_To_Bytes(bytes)) bytes.clear();
    // The form holds the encoded bytes, so the caller's bitmap may go once this returns.
    f_graph_bitmap.set_Bytes(std::move(bytes));
}

}  // namespace qzv
