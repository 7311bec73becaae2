// The chart as a report page on either database: the chart's picture printed by CHART_IMAGE at
// its place on a report 950 wide, and a second request showing the report already open.
#include "reports/engine/desktop/graph_report_form.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/component/component.h"
#include "reports/engine/desktop/graph_form.h"
#include "reports/engine/report.h"
#include "reports/engine/report_value_items.h"
#include "tests/db/db_fixture.h"
#include "tests/reports/engine/recording_report.h"
#include "ui/controls/open_forms.h"

namespace qzv {
namespace {

class Graph_Report_Db : public test::Db_Test {};

TEST_P(Graph_Report_Db, TheChartPrintsAsAPictureItemOfTheReport) {
    plat::Owned<TO_Graph_Form> chart(plat::Make<TO_Graph_Form>(nullptr));
    chart->SetBounds(0, 0, 640, 480);
    for (const char* label : {"A", "B", "C"}) chart->Data().Add_Value(label, 10);
    chart->Data().Draw_Graph();
    chart->Session_Id = sid_;
    plat::Owned<O_ROForm> shown(chart->Chart_As_Report());
    auto* report_form = dynamic_cast<TO_R_Graph2Rep*>(shown.get());
    ASSERT_NE(report_form, nullptr);
    EXPECT_EQ(report_form->Form_Report->ReportWidth(), 950);
    ASSERT_FALSE(report_form->Graph_Picture().Bytes().empty());

    const O_Element* image = nullptr;
    for (const test::Recorded_Element& e : test::Recorded(*report_form->Form_Report))
        if (e.element->Parent_Item == report_form->CHART_IMAGE) image = e.element;
    ASSERT_NE(image, nullptr);
    const T_Rect rect = image->ARect();
    EXPECT_EQ(rect.left - report_form->Form_Report->Left_Margin(), 15);
    EXPECT_EQ(rect.top, 140);
    EXPECT_EQ(rect.right - rect.left, 920);
    EXPECT_EQ(rect.bottom - rect.top, 550);
    T_Stream printed;
    printed.Assign(const_cast<O_Element*>(image)->Arabic_Value().Asstream());
    EXPECT_EQ(printed.Bytes(), report_form->Graph_Picture().Bytes());

    // While it is open, a second request shows it with its older picture.
    Add_Open_Form(report_form);
    const std::string older = report_form->Graph_Picture().Bytes();
    chart->Data().Add_Value("D", 20);
    chart->Data().Draw_Graph();
    EXPECT_EQ(chart->Chart_As_Report(), shown.get());
    EXPECT_EQ(report_form->Graph_Picture().Bytes(), older);
    Remove_Open_Form(report_form);
}

INSTANTIATE_TEST_SUITE_P(Backends, Graph_Report_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
