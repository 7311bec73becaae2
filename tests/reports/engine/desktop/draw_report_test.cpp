// The report canvas offscreen: a column dropped on the next one moves after it, and a drag from
// a column's right edge gives it the new width; each change asks for a new layout; the font
// and colour dialogs change the look and the configuration.
#include "reports/engine/desktop/draw_report.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/data_table.h"
#include "platform/component/component.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/menus.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_config.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_pages.h"

namespace qzv {
namespace {

// A laid-out page of a table of two text columns, A and B, 150 wide, and one row.
struct Two_Column_Page {
    Two_Column_Page() {
        report->set_ReportWidth(400);
        report->set_ReportHeight(300);
        report->set_Language(LATIN);
        report->set_Create_Language(LATIN);
        report->set_report_device(pdScreen);
        data.Add_text_Column("A");
        data.Add_text_Column("B");
        data.Add_Empty_Row();
        table = plat::Make<o_rep_table>(report.get());
        table->Data_Table = &data;
        table->set_Row_Height(20);
        for (int i = 0; i < 2; ++i) {
            auto* column = plat::Make<O_Rep_ID_Column>(table);
            column->set_Name(i == 0 ? "A" : "B");
            column->set_Id(i == 0 ? "A" : "B");
            column->set_Fld_Name(i == 0 ? "A" : "B");
            columns[i] = column;
            columns[i]->set_Width(150);
            columns[i]->order = i;
            table->Add_Column(columns[i]);
        }
        report->AddPage();
        table->Print_Table(table->Table_Top());
        const O_Rep_Page& page = *report->Pages().Get_Item(0);
        for (int i = 0; i < page.Element_Count(); ++i)
            for (int c = 0; c < 2; ++c)
                if (page.Get_Element(i)->Parent_Item == columns[c] &&
                    page.Get_Element(i)->Element_Parent == epColumnData)
                    cells[c] = page.Get_Element(i);
    }

    plat::Owned<O_Report> report{plat::Make<O_Report>(nullptr)};
    O_Data_Table data;
    o_rep_table* table = nullptr;
    O_Rep_Column* columns[2] = {};
    const O_Element* cells[2] = {};
};

TEST(Draw_Report, DropAndResizeColumns) {
    Two_Column_Page laid_out;
    o_rep_table* table = laid_out.table;
    O_Rep_Column* const* columns = laid_out.columns;
    const O_Element* const* cells = laid_out.cells;
    const O_Rep_Page& page = *laid_out.report->Pages().Get_Item(0);
    ASSERT_TRUE(cells[0] != nullptr && cells[1] != nullptr);
    const T_Rect a = cells[0]->AdjustedRect(0, 0);
    T_Rect b = cells[1]->AdjustedRect(0, 0);

    plat::Owned<O_DrawReport> canvas(plat::Make<O_DrawReport>(nullptr));
    canvas->SetBounds(0, 0, 600, 400);
    canvas->set_Report(laid_out.report.get());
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

// The view zoomed and scrolled: a click finds the cell drawn under it, and a drag of a column's
// edge on the zoomed page gives the width in report pixels.
TEST(Draw_Report, ClicksAndDragsOnAZoomedPage) {
    Two_Column_Page laid_out;
    ASSERT_TRUE(laid_out.cells[0] != nullptr && laid_out.cells[1] != nullptr);
    plat::Owned<O_DrawReport> canvas(plat::Make<O_DrawReport>(nullptr));
    canvas->SetBounds(0, 0, 300, 200);
    const struct { int zoom, scroll; } cases[] = {{200, 100}, {50, 0}, {75, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        canvas->set_Zoom_Percent(c.zoom);
        canvas->set_Report(laid_out.report.get());
        canvas->set_Position(plat::Scroll_Kind::horizontal, c.scroll);
        ASSERT_EQ(canvas->Position(plat::Scroll_Kind::horizontal), c.scroll);
        const double ratio = c.zoom / 100.0;
        // Where the page shows a report point at this zoom and scroll.
        const auto shown_x = [&](int x) {
            return static_cast<int>(std::lround((x - std::lround(c.scroll / ratio)) * ratio));
        };
        const auto shown_y = [&](int y) { return static_cast<int>(std::lround(y * ratio)); };
        const T_Rect b = laid_out.cells[1]->AdjustedRect(0, 0);
        const int mid = shown_y((b.top + b.bottom) / 2);
        canvas->MouseDown(plat::Mouse_Button::left, 0, shown_x(b.left + 10), mid);
        EXPECT_EQ(canvas->Selected(), laid_out.cells[1]);
        canvas->MouseUp(plat::Mouse_Button::left, 0, shown_x(b.left + 10), mid);
        // The right edge dragged to 100 report pixels from the left edge.
        const int width_before = laid_out.columns[1]->Width();
        const double columns_ratio = static_cast<double>(laid_out.table->Get_Columns_Ratio());
        canvas->MouseDown(plat::Mouse_Button::left, 0, shown_x(b.right) - 1, mid);
        EXPECT_TRUE(canvas->Resizing());
        canvas->MouseUp(plat::Mouse_Button::left, 0, shown_x(b.left + 100), mid);
        EXPECT_NEAR(laid_out.columns[1]->Width(), 100 / columns_ratio, 2 / ratio);
        laid_out.columns[1]->set_Width(width_before);
    }
}

// The font dialog on a data cell sets the column's font and the configuration's table data
// font; the colour dialog colours the column (written into its row of the configuration) or
// only the cell's row on the page; a cancelled dialog changes nothing.
TEST(Draw_Report, FontAndColourDialogsChangeTheLook) {
    Two_Column_Page laid_out;
    ASSERT_TRUE(laid_out.cells[0] != nullptr && laid_out.cells[1] != nullptr);
    plat::Owned<TRep_Config> config(plat::Make<TRep_Config>(nullptr, "", "ST"));
    laid_out.report->Rep_Config_Class = [&config] { return config.get(); };
    plat::Owned<O_DrawReport> canvas(plat::Make<O_DrawReport>(nullptr));
    canvas->SetBounds(0, 0, 600, 400);
    canvas->set_Report(laid_out.report.get());
    int layouts = 0;
    canvas->On_Look_Changed = [&] { ++layouts; };
    bool accept = true;
    plat::Set_Dialog_Hook([&accept](plat::Common_Dialog& dialog, plat::Dialog_Step) {
        if (auto* font = dynamic_cast<plat::Font_Dialog*>(&dialog)) {
            font->Font_.Name = "DejaVu Sans";
            font->Font_.Size = 12;
            font->Font_.Style = fsBold;
        } else if (auto* color = dynamic_cast<plat::Color_Dialog*>(&dialog)) {
            color->Color_ = 0x00FF00;
        }
        return accept;
    });
    auto select = [&](const O_Element* cell) {
        const T_Rect r = cell->AdjustedRect(0, 0);
        canvas->MouseDown(plat::Mouse_Button::left, 0, r.left + 5, (r.top + r.bottom) / 2);
        canvas->MouseUp(plat::Mouse_Button::left, 0, r.left + 5, (r.top + r.bottom) / 2);
    };

    select(laid_out.cells[0]);
    accept = false;
    canvas->Run_Command("_REP_FORN");
    EXPECT_EQ(layouts, 0);
    EXPECT_TRUE(config->Get("TBL_DATA_FONT").empty());
    accept = true;
    canvas->Run_Command("_REP_FORN");
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(laid_out.columns[0]->Font.Name, "DejaVu Sans");
    EXPECT_EQ(laid_out.columns[0]->Font.Size, 12);
    O_Rep_Font written;
    written.Assign_Text(config->Get("TBL_DATA_FONT"));
    EXPECT_EQ(written.Name, "DejaVu Sans");
    EXPECT_TRUE(written.Has(fsBold));

    // The row's colour stays on the page: no new layout.
    select(laid_out.cells[1]);
    canvas->Run_Command("_REP_BG_ROW_COLOR");
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(laid_out.cells[0]->Color(), 0x00FF00);
    EXPECT_EQ(laid_out.cells[1]->Color(), 0x00FF00);

    select(laid_out.cells[1]);
    canvas->Run_Command("_REP_BG_COLOR");
    EXPECT_EQ(layouts, 2);
    EXPECT_EQ(laid_out.columns[1]->User_Color, 0x00FF00);
    EXPECT_GE(config->Get_Item_Row("B"), 0);
    plat::Set_Dialog_Hook(nullptr);
}

}  // namespace
}  // namespace qzv
