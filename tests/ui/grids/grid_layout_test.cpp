// Tests of the grid's layout: the geometry of title, header lines, rows and footer, heights that
// snap to whole rows, the fixed and scrolling columns in both writing directions, sideways
// scrolling, and the scroll bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/system_params.h"
#include "tests/ui/grids/grid_test_support.h"

namespace qzv {
namespace {

using Grid_Layout = test::Grid_Fixture<>;

TEST_F(Grid_Layout, GeometryOfTitleHeaderRowsAndFooter) {
    struct Case {
        const char* name;
        T_Logic title, panel;
        int lines;
        int content_top, slot, client_height;
    };
    // Header, rows and footer 17 high, lines 1 wide, 5 rows: 18 + 5 x 18 + 18 = 126 for one
    // line; the title adds 25 and the panel 22.
    const Case cases[] = {
        {"one line", Logic_False, Logic_False, 1, 0, 18, 126},
        {"title", Logic_True, Logic_False, 1, 25, 18, 151},
        {"title and panel", Logic_True, Logic_True, 1, 47, 18, 173},
        {"two lines", Logic_False, Logic_False, 2, 0, 36, 36 + 5 * 36 + 36},
    };
    test::Test_Column* counter = sized("NO", 30, 1, true);
    test::Test_Column* first = sized("A", 80);
    test::Test_Column* second = sized("B", 80, 2);
    grid->set_Footer_Draw(Logic_True);
    grid->set_Height_In_Rows(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->set_show_title(c.title);
        grid->set_Has_Panel(c.panel);
        grid->set_Max_Lines(c.lines);
        EXPECT_EQ(grid->Content_Top(), c.content_top);
        EXPECT_EQ(grid->Row_Slot_Height(), c.slot);
        EXPECT_EQ(grid->Rows_Client_Height(), c.client_height);
        EXPECT_EQ(grid->ClientHeight(), c.client_height) << "the height fits the rows";
        EXPECT_EQ(grid->Get_Row_Top(1), c.content_top + 18 * c.lines);
        EXPECT_EQ(grid->Get_Row_Top(0), c.content_top);
        EXPECT_EQ(grid->Get_Header_Top(first), c.content_top);
        const plat::Rect cell = grid->Get_visible_Cell_Rect(first, 2);
        EXPECT_EQ(cell.Top, grid->Get_Row_Top(2));
        EXPECT_EQ(cell.Height(), 17);
        // The counter's cells reach over the whole row slot less 1.
        const plat::Rect count_cell = grid->Get_visible_Cell_Rect(counter, 2);
        EXPECT_EQ(count_cell.Top, grid->Get_Row_Top(2));
        EXPECT_EQ(count_cell.Height(), c.slot - 1);
        EXPECT_EQ(grid->Get_Col_Header_Rect(counter).Height(), 18 * c.lines - 1);
        if (c.lines == 2) {
            EXPECT_EQ(grid->Get_visible_Cell_Top(second, 2), grid->Get_Row_Top(2) + 18)
                << "line 2 stands 18 pixels lower";
            EXPECT_EQ(grid->Get_Header_Top(second), c.content_top + 18);
        }
        EXPECT_EQ(grid->Get_Footer_Top(first), grid->Get_Row_Top(6));
    }
    grid->set_Footer_Draw(Logic_False);
    EXPECT_EQ(grid->ClientHeight(), 36 + 5 * 36) << "without footer";
}

TEST_F(Grid_Layout, HeightsSnapToWholeRows) {
    sized("A", 80);
    grid->set_Footer_Draw(Logic_True);
    struct Case {
        int height, rows;
    };
    for (const Case c : {Case{126, 5}, Case{127, 6}, Case{144, 6}, Case{10, 1}, Case{0, 1}}) {
        grid->set_grid_height_in_rows_by_height(c.height);
        EXPECT_EQ(grid->Height_In_Rows(), c.rows) << c.height;
    }
    // Bounds set from outside snap to whole rows as well.
    const int frame = grid->Height() - grid->ClientHeight();
    grid->SetBounds(grid->Left(), grid->Top(), grid->Width(), 130 + frame);
    EXPECT_EQ(grid->Height_In_Rows(), 6);
    EXPECT_EQ(grid->ClientHeight(), 144);
    grid->set_Height_In_Rows(3);
    grid->set_Left(grid->Left() + 7);
    EXPECT_EQ(grid->Height_In_Rows(), 3) << "a move keeps the rows";
    // Scaling multiplies the heights and the widths, cut to whole pixels.
    O_Column* col = grid->get_column_by_id("A");
    grid->Set_Grid_Dim_Ratio(1.5);
    EXPECT_EQ(grid->Row_Height(), 25);
    EXPECT_EQ(grid->Header_Height(), 25);
    EXPECT_EQ(col->Col_Width(), 120);
    // A row slot of nothing cannot loop: one row.
    grid->set_Row_Height(0);
    grid->set_Line_Width(0);
    grid->set_grid_height_in_rows_by_height(500);
    EXPECT_EQ(grid->Height_In_Rows(), 1);
}

// A form gives a grid its height before the footer, the title and the frame are set: laid out,
// the grid fills that height with whole rows instead of growing below it by what came later.
TEST_F(Grid_Layout, ALaidOutGridFillsTheHeightItsBoundsAskedFor) {
    sized("A", 80);
    struct Case {
        const char* name;
        T_Logic footer, title;
    };
    for (const Case& c : {Case{"footer after the bounds", Logic_True, Logic_False},
                          Case{"footer and title after the bounds", Logic_True, Logic_True}}) {
        SCOPED_TRACE(c.name);
        grid->set_Footer_Draw(Logic_False);
        grid->set_show_title(Logic_False);
        grid->SetBounds(grid->Left(), grid->Top(), grid->Width(), 151);
        grid->set_Footer_Draw(c.footer);
        grid->set_show_title(c.title);
        grid->Adjust_Grid();
        EXPECT_GE(grid->Height(), 151);
        EXPECT_LT(grid->Height(), 151 + grid->Row_Slot_Height()) << "rows, not more, over it";
        EXPECT_EQ(grid->ClientHeight(), grid->Rows_Client_Height());
    }
    // A row count set since wins over the height asked for before.
    grid->set_Height_In_Rows(3);
    grid->Adjust_Grid();
    EXPECT_EQ(grid->Height_In_Rows(), 3);
}

struct Placed {
    int left, width;
};

std::vector<Placed> Places(O_Custom_Grid* grid) {
    std::vector<Placed> places;
    for (int i = 0; i < grid->columncount(); ++i)
        places.push_back({grid->get_column(i)->Left(), grid->get_column(i)->Width()});
    return places;
}

void Expect_Places(O_Custom_Grid* grid, const std::vector<Placed>& expected) {
    const std::vector<Placed> got = Places(grid);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].left, expected[i].left) << "left of column " << i;
        EXPECT_EQ(got[i].width, expected[i].width) << "width of column " << i;
    }
}

TEST_F(Grid_Layout, FixedAndScrollingColumnsInBothDirections) {
    sized("B", 100);
    sized("NO", 30, 1, true);
    sized("A", 100);
    sized("C", 100);
    grid->get_column_by_id("A")->set_Order(1);
    grid->get_column_by_id("B")->set_Order(2);
    grid->get_column_by_id("C")->set_Order(3);
    struct Case {
        const char* name;
        T_Language language;
        int client_width;
        bool scrolls;
        std::vector<Placed> places;
    };
    // Line 1 is 30 + 1 + 3 x 101 - 1 = 333 wide. The counter stays in place; the scrolling
    // columns fill the rest from the reading side, the last one cut, or widened when room is
    // left.
    const Case cases[] = {
        {"narrow, left to right",
         Get_Lang2(),
         250,
         true,
         {{0, 30}, {31, 100}, {132, 100}, {233, 17}}},
        {"narrow, right to left",
         Get_Lang1(),
         250,
         true,
         {{220, 30}, {119, 100}, {18, 100}, {0, 17}}},
        {"wide, left to right",
         Get_Lang2(),
         400,
         false,
         {{0, 30}, {31, 100}, {132, 100}, {233, 166}}},
        {"wide, right to left",
         Get_Lang1(),
         400,
         false,
         {{370, 30}, {269, 100}, {168, 100}, {0, 166}}},
    };
    ASSERT_EQ(Get_Lang_Direction(Get_Lang1()), 0) << "the first language writes right to left";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->set_Language(c.language);
        lay_out(c.client_width);
        EXPECT_EQ(grid->get_column(0)->ID(), "NO") << "the counter first";
        EXPECT_EQ(grid->get_column(1)->ID(), "A") << "then by order";
        EXPECT_EQ(grid->Grid_Scroll_Horizontal(), c.scrolls);
        EXPECT_EQ(grid->Fixed_Width(), 31);
        EXPECT_EQ(grid->First_Visible_Col(), 1);
        EXPECT_EQ(grid->Last_Visible_Col(), 3);
        Expect_Places(grid, c.places);
        EXPECT_EQ(grid->Vertical_Bar_Left(), c.language == Get_Lang1());
    }
}

TEST_F(Grid_Layout, ScrollingSidewaysForwardAndBackward) {
    sized("NO", 30, 1, true);
    sized("A", 100);
    sized("B", 100);
    sized("C", 100);
    grid->set_Language(Get_Lang2());
    lay_out(250);
    ASSERT_TRUE(grid->Grid_Scroll_Horizontal());

    // To the right end: the columns are placed from the far edge inwards.
    grid->set_Last_Visible_Col(3);
    EXPECT_EQ(grid->First_Visible_Col(), 1);
    Expect_Places(grid, {{0, 30}, {31, 17}, {49, 100}, {150, 100}});

    grid->set_First_Visible_Col(2);
    EXPECT_EQ(grid->Last_Visible_Col(), 3);
    Expect_Places(grid, {{0, 30}, {31, 17}, {31, 100}, {132, 117}});

    grid->set_First_Visible_Col(0);
    EXPECT_EQ(grid->First_Visible_Col(), 1) << "never among the fixed columns";

    // A grid wide enough does not scroll.
    lay_out(400);
    grid->set_First_Visible_Col(2);
    EXPECT_EQ(grid->First_Visible_Col(), 1);
}

TEST_F(Grid_Layout, ClearingTheGridShowsTheFirstScrollingColumnAgain) {
    sized("NO", 30, 1, true);
    sized("A", 100);
    sized("B", 100);
    sized("C", 100);
    grid->set_Language(Get_Lang2());
    struct Case {
        const char* name;
        int fixed, scrolled_to, first;
    };
    // The fixed columns are the counter and Fixed_Columns more; the columns stand where the
    // layout from the first scrolling column puts them, none left where the scrolling put it.
    const Case cases[] = {
        {"counter only", 0, 2, 1},
        {"counter and one more", 1, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->set_Fixed_Columns(c.fixed);
        lay_out(250);
        ASSERT_TRUE(grid->Grid_Scroll_Horizontal());
        ASSERT_EQ(grid->First_Visible_Col(), c.first);
        const std::vector<Placed> laid_out = Places(grid);
        grid->set_First_Visible_Col(c.scrolled_to);
        ASSERT_EQ(grid->First_Visible_Col(), c.scrolled_to);
        grid->Init_Data();
        EXPECT_EQ(grid->First_Visible_Col(), c.first);
        EXPECT_EQ(grid->Last_Visible_Col(), 3);
        Expect_Places(grid, laid_out);
    }
}

TEST_F(Grid_Layout, MultiLineColumnsTakeTheirPlacesFromLineOne) {
    sized("A", 100);
    sized("B", 60);
    sized("A2", 40, 2);
    sized("B2", 90, 2);
    grid->set_auto_adjust_multi_line(Logic_True);
    lay_out(300);
    EXPECT_EQ(grid->Max_Lines(), 2);
    Expect_Places(grid, {{0, 100}, {101, 198}, {0, 100}, {101, 198}});
    EXPECT_EQ(grid->get_column_by_id("B2")->Col_Width(), 60);
}

TEST_F(Grid_Layout, ScrollBarsFollowColumnsRowsAndDirection) {
    sized("A", 50);
    sized("B", 50);
    sized("C", 50);
    grid->Init_Data();
    rows(4);
    grid->Go_To_Location(0, 3);
    for (T_Language language : {Get_Lang2(), Get_Lang1()}) {
        grid->set_Language(language);
        lay_out(300);
        grid->Set_Scroll_Bars();
        EXPECT_EQ(grid->Scroll_Min(plat::Scroll_Kind::horizontal), 1);
        EXPECT_EQ(grid->Scroll_Max(plat::Scroll_Kind::horizontal), 3);
        EXPECT_EQ(grid->Scroll_Max(plat::Scroll_Kind::vertical), 4);
        EXPECT_EQ(grid->Scroll_Pos(plat::Scroll_Kind::vertical), 3);
        EXPECT_EQ(grid->Scroll_Pos(plat::Scroll_Kind::horizontal), language == Get_Lang1() ? 3 : 1)
            << "mirrored right to left";
    }
}

TEST_F(Grid_Layout, TitleLineAndWidthChanges) {
    sized("A", 80);
    grid->Caption().Assign("عنوان", "Title");
    grid->set_show_title(Logic_True);
    const plat::Label* title = nullptr;
    for (plat::Control* c : grid->Controls())
        if (auto* label = dynamic_cast<plat::Label*>(c)) title = label;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Caption(), "Title");
    EXPECT_EQ(title->Top(), 0);
    EXPECT_EQ(title->Height(), 25);
    EXPECT_EQ(title->Width(), grid->ClientWidth());
    EXPECT_EQ(title->Color_(), plat::color::yellow);
    grid->set_show_title(Logic_False);
    for (plat::Control* c : grid->Controls())
        EXPECT_EQ(dynamic_cast<plat::Label*>(c), nullptr) << "the title goes with the setting";

    // A right-to-left grid keeps its right edge when its width changes.
    grid->set_Language(Get_Lang1());
    const int right = grid->Left() + grid->Width();
    grid->Set_adjust_Width(200);
    EXPECT_EQ(grid->Width(), 200);
    EXPECT_EQ(grid->Left() + grid->Width(), right);
    grid->set_Horizontal_Center(Logic_True);
    EXPECT_EQ(grid->Left(), (form->ClientWidth() - 200) / 2);
}

}  // namespace
}  // namespace qzv
