// The chart form offscreen: a kind button switches a pie to horizontal bars, one bar per pair
// in the chart's picture; the 3D button toggles the view; the chart prints on a landscape page.
#include "reports/engine/desktop/graph_form.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "platform/gui/buttons.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"

namespace qzv {
namespace {

TEST(Graph_Form, KindButtonsRedrawTheChart) {
    plat::Owned<TO_Graph_Form> form(plat::Make<TO_Graph_Form>(nullptr));
    form->SetBounds(0, 0, 640, 480);
    TO_Graph_Rep_Tbl_Data& data = form->Data();
    data.Add_Title("Sales");
    for (const char* label : {"A", "B", "C", "D"}) data.Add_Value(label, 10);
    data.Draw_Graph();
    form->ToolButtons[gkHorizBar]->Click();
    EXPECT_EQ(data.GraphType(), gkHorizBar);
    EXPECT_TRUE(form->ToolButtons[gkHorizBar]->Down());

    plat::Bitmap picture = form->Chart_Picture();
    ASSERT_FALSE(picture.Empty());
    // Down a line just inside the axis: four bars, each in its pair's colour.
    std::vector<plat::Color> seen;
    for (int y = 0; y < picture.Height(); ++y) {
        const plat::Color c = picture.Canvas_().Pixel(90, y);
        for (const O_Graph_Point& p : data.Series())
            if (p.Color == c && (seen.empty() || seen.back() != c)) seen.push_back(c);
    }
    ASSERT_EQ(seen.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(seen[i], data.Series()[i].Color);

    EXPECT_TRUE(data.View_3D());
    form->ToolButton8->Click();
    EXPECT_FALSE(data.View_3D());
}

// Printing the chart: the print dialog answered with the PDF file printer and a file, the page
// printed in landscape and the printer's portrait orientation given back.
TEST(Graph_Form, PrintedOnALandscapePageAndTheOrientationGivenBack) {
    const std::filesystem::path pdf =
        std::filesystem::temp_directory_path() / ("qzv_chart_" + std::to_string(getpid()) + ".pdf");
    std::filesystem::remove(pdf);
    plat::Owned<TO_Graph_Form> form(plat::Make<TO_Graph_Form>(nullptr));
    form->SetBounds(0, 0, 640, 480);
    form->Data().Add_Value("A", 10);
    form->Data().Draw_Graph();
    Program_Printer().set_Landscape(false);
    plat::Set_Dialog_Hook([&pdf](plat::Common_Dialog& dialog, plat::Dialog_Step) {
        if (auto* printer = dynamic_cast<plat::Printer_Dialog*>(&dialog))
            printer->PrinterName = plat::Printer::pdf_printer;
        else if (auto* save = dynamic_cast<plat::Save_Dialog*>(&dialog))
            save->FileName = pdf.string();
        return true;
    });
    form->Print_Button->Click();
    plat::Set_Dialog_Hook(nullptr);
    EXPECT_FALSE(Program_Printer().Landscape());
    // The page's media box is wider than high.
    std::ifstream in(pdf, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t box = text.find("/MediaBox [");
    ASSERT_NE(box, std::string::npos);
    std::istringstream numbers(text.substr(box + 11, 60));
    double left = 0, bottom = 0, right = 0, top = 0;
    numbers >> left >> bottom >> right >> top;
    EXPECT_GT(right - left, top - bottom);
    std::filesystem::remove(pdf);
}

}  // namespace
}  // namespace qzv
