// The report canvas offscreen: a column dropped on the next one moves after it, and a drag from
// a column's right edge gives it the new width; each change asks for a new layout.
#include "reports/engine/desktop/draw_report.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/data_table.h"
#include "platform/component/component.h"
#include "platform/gui/menus.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_pages.h"

namespace qzv {
namespace {

TEST(Draw_Report, DropAndResizeColumns) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_ReportWidth(400);
    report->set_ReportHeight(300);
    report->set_Language(LATIN);
    report->set_Create_Language(LATIN);
    report->set_report_device(pdScreen);
    O_Data_Table data;
    data.Add_text_Column("A");
    data.Add_text_Column("B");
    data.Add_Empty_Row();
    auto* table = plat::Make<o_rep_table>(report.get());
    table->Data_Table = &data;
    table->set_Row_Height(20);
    O_Rep_Column* columns[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* column = plat::Make<O_Rep_ID_Column>(table);
        column->set_Id(i == 0 ? "A" : "B");
        column->set_Fld_Name(i == 0 ? "A" : "B");
        columns[i] = column;
        columns[i]->set_Width(150);
        columns[i]->order = i;
        table->Add_Column(columns[i]);
    }
    report->AddPage();
    table->Print_Table(table->Table_Top());

    const O_Element* cells[2] = {};
    const O_Rep_Page& page = *report->Pages().Get_Item(0);
    for (int i = 0; i < page.Element_Count(); ++i)
        for (int c = 0; c < 2; ++c)
            if (page.Get_Element(i)->Parent_Item == columns[c] &&
                page.Get_Element(i)->Element_Parent == epColumnData)
                cells[c] = page.Get_Element(i);
    ASSERT_TRUE(cells[0] != nullptr && cells[1] != nullptr);
    const T_Rect a = cells[0]->AdjustedRect(0, 0);
    T_Rect b = cells[1]->AdjustedRect(0, 0);

    plat::Owned<O_DrawReport> canvas(plat::Make<O_DrawReport>(nullptr));
    canvas->SetBounds(0, 0, 600, 400);
    canvas->set_Report(report.get());
    int layouts = 0;
    canvas->On_Look_Changed = [&] { ++layouts; };

    const int mid = (a.top + a.bottom) / 2;
    canvas->MouseDown(plat::Mouse_Button::left, 0, (a.left + a.right) / 2, mid);
    EXPECT_EQ(canvas->Selected(), cells[0]);
    EXPECT_FALSE(canvas->Resizing());
    canvas->MouseUp(plat::Mouse_Button::left, 0, (b.left + b.right) / 2, mid);
    EXPECT_EQ(columns[0]->order, 2);
    EXPECT_EQ(table->Columns().front(), columns[1]);
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(canvas->Selected(), nullptr);

    // The elements follow their columns: B now stands first.
    b = cells[1]->AdjustedRect(0, 0);
    EXPECT_LT(b.left, cells[0]->AdjustedRect(0, 0).left);
    canvas->MouseDown(plat::Mouse_Button::left, 0, b.right - 1, mid);
    EXPECT_TRUE(canvas->Resizing());
    canvas->MouseUp(plat::Mouse_Button::left, 0, b.left + 120, mid);
    EXPECT_EQ(columns[1]->Width(),
              static_cast<int>(std::lround(120 / static_cast<double>(table->Get_Columns_Ratio()))));
    EXPECT_EQ(layouts, 2);

    // A drop on an empty place changes nothing.
    canvas->MouseDown(plat::Mouse_Button::left, 0, (a.left + a.right) / 2, mid);
    canvas->MouseUp(plat::Mouse_Button::left, 0, 590, 390);
    EXPECT_EQ(layouts, 2);

    // The menu of a user who is no administrator; the sort entries show on a column header.
    canvas->Build_Popup_Menu(false, false, LATIN);
    plat::Menu_Item& root = canvas->RepPopupMenu()->Items();
    auto entry = [&root](std::string_view id) -> plat::Menu_Item* {
        for (int i = 0; i < root.Count(); ++i)
            if (root.Items(i)->Name() == id) return root.Items(i);
        return nullptr;
    };
    EXPECT_EQ(entry("_REP_SAVE_NEW"), nullptr);
    ASSERT_NE(entry("_REP_ALIFN"), nullptr);
    EXPECT_EQ(entry("_REP_ALIFN")->Count(), 3);
    ASSERT_NE(entry("_SORT_ASCENDING"), nullptr);
    EXPECT_FALSE(entry("_SORT_ASCENDING")->Visible());
    const O_Element* header = nullptr;
    for (int i = 0; i < page.Element_Count(); ++i)
        if (page.Get_Element(i)->Element_Parent == epColumnHeader) header = page.Get_Element(i);
    ASSERT_NE(header, nullptr);
    const T_Rect h = header->AdjustedRect(0, 0);
    canvas->MouseDown(plat::Mouse_Button::left, 0, (h.left + h.right) / 2, (h.top + h.bottom) / 2);
    canvas->Popup_Opening();
    EXPECT_TRUE(entry("_SORT_ASCENDING")->Visible());
    EXPECT_FALSE(entry("_REP_DRAW_GRAPH")->Enabled());  // a text column's header
    canvas->MouseUp(plat::Mouse_Button::left, 0, (h.left + h.right) / 2, (h.top + h.bottom) / 2);

    // "Delete Item" on a data cell hides the whole column.
    b = cells[1]->AdjustedRect(0, 0);
    canvas->MouseDown(plat::Mouse_Button::left, 0, b.left + 5, mid);
    canvas->MouseUp(plat::Mouse_Button::left, 0, b.left + 5, mid);
    canvas->MouseDown(plat::Mouse_Button::left, 0, b.left + 5, mid);
    entry("_REP_DEL_ITEM")->Click();
    EXPECT_EQ(columns[1]->Item_Mode(), imHidden);
    EXPECT_EQ(layouts, 3);
}

}  // namespace
}  // namespace qzv
