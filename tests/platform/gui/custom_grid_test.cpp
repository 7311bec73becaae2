// The drawn grid: cell rectangles and the cell under the mouse (also scrolled and right to
// left, where only the vertical bar moves), a refused cell keeping the current one, keys and
// the selected block, scroll steps moving the top row, and drawing cells by the owner.
#include "platform/gui/custom_grid.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <vector>

#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

struct Grid_Fixture : ::testing::Test {
    Owned<Form> form{Make<Form>(nullptr)};
    Custom_Grid* grid = nullptr;
    void SetUp() override {
        form->SetBounds(0, 0, 400, 300);
        grid = Make<Custom_Grid>(form.get());
        grid->set_Parent(form.get());
        grid->SetBounds(10, 10, 300, 200);
        grid->set_ColCount(6);
        grid->set_RowCount(20);
        grid->set_DefaultColWidth(50);
        grid->set_DefaultRowHeight(20);
        grid->set_ColWidths(0, 30);
    }
    // A point of the grid's client area in its window.
    QPoint at(int x, int y) const {
        return QPoint(x + grid->Client_Origin().X, y + grid->Client_Origin().Y);
    }
    void show() {
        form->Show();
        test::Process_Until([&] { return form->win_impl().widget->isVisible(); }, 500);
    }
};

TEST_F(Grid_Fixture, CellRectanglesAndTheCellUnderTheMouse) {
    // Lines of 1: column 0 is 30 wide, the others 50; rows 20 high; client coordinates.
    struct Case {
        int col, row;
        Rect rect;
    } cells[] = {
        {0, 0, Rect{0, 0, 30, 20}},
        {1, 0, Rect{31, 0, 81, 20}},
        {2, 3, Rect{82, 63, 132, 83}},
        {0, 5, Rect{0, 105, 30, 125}},
    };
    for (const Case& k : cells) {
        EXPECT_EQ(grid->CellRect(k.col, k.row), k.rect) << k.col << "," << k.row;
        int col = -1, row = -1;
        EXPECT_TRUE(grid->MouseToCell(k.rect.Left, k.rect.Top, col, row));
        EXPECT_EQ(col, k.col);
        EXPECT_EQ(row, k.row);
        EXPECT_TRUE(grid->MouseToCell(k.rect.Right - 1, k.rect.Bottom - 1, col, row));
        EXPECT_EQ(col, k.col);
    }
    // A line between cells, the border and a cell out of range hit nothing.
    int col = 0, row = 0;
    EXPECT_FALSE(grid->MouseToCell(30, 10, col, row));
    EXPECT_EQ(col, -1);
    EXPECT_FALSE(grid->MouseToCell(-1, 5, col, row));
    EXPECT_EQ(grid->CellRect(9, 0), Rect{});

    // Scrolled down by three rows: the fixed row stays, row 4 follows it, rows 1-3 are gone.
    grid->set_TopRow(4);
    EXPECT_EQ(grid->CellRect(1, 0), (Rect{31, 0, 81, 20}));
    EXPECT_EQ(grid->CellRect(1, 4), (Rect{31, 21, 81, 41}));
    EXPECT_EQ(grid->CellRect(1, 2), Rect{});
    EXPECT_TRUE(grid->MouseToCell(40, 30, col, row));
    EXPECT_EQ(row, 4);

    // Right to left: the vertical bar goes left; the cells stay where they were, column 0 on
    // the left, and the client area starts right of the bar.
    grid->set_TopRow(1);
    const Point origin = grid->Client_Origin();
    grid->set_BiDiMode(BiDi_Mode::right_to_left);
    EXPECT_TRUE(grid->Vertical_Bar_Left());
    for (const Case& k : cells)
        EXPECT_EQ(grid->CellRect(k.col, k.row), k.rect) << k.col << "," << k.row;
    EXPECT_GT(grid->Client_Origin().X, origin.X + 8);
    EXPECT_EQ(grid->win_impl().scroll[1].bar->geometry().left(), 2);
}

TEST_F(Grid_Fixture, ARefusedCellKeepsTheCurrentOne) {
    std::vector<std::pair<int, int>> asked;
    grid->OnSelectCell = [&](Component*, int c, int r, bool& can) {
        asked.push_back({c, r});
        can = c != 3;  // column 3 cannot be selected
    };
    show();
    struct Case {
        const char* how;
        std::function<void()> act;
        int col, row;
    } cases[] = {
        {"code", [&] { grid->set_Col(2); }, 2, 1},
        {"code refused", [&] { grid->set_Col(3); }, 2, 1},
        {"click",
         [&] {
             QTest::mouseClick(grid->win_impl().widget, Qt::LeftButton, Qt::NoModifier, at(98, 68));
         },
         2, 3},
        {"click refused",
         [&] {
             QTest::mouseClick(grid->win_impl().widget, Qt::LeftButton, Qt::NoModifier,
                               at(148, 28));
         },
         2, 3},
        {"key refused", [&] { QTest::keyClick(grid->win_impl().widget, Qt::Key_Right); }, 2, 3},
        {"key", [&] { QTest::keyClick(grid->win_impl().widget, Qt::Key_Down); }, 2, 4},
        {"fixed cell click",
         [&] {
             QTest::mouseClick(grid->win_impl().widget, Qt::LeftButton, Qt::NoModifier, at(8, 8));
         },
         2, 4},
    };
    for (const Case& k : cases) {
        k.act();
        EXPECT_EQ(grid->Col(), k.col) << k.how;
        EXPECT_EQ(grid->Row(), k.row) << k.how;
    }
    EXPECT_EQ(asked.front(), (std::pair<int, int>{2, 1}));
    EXPECT_EQ(asked.back(), (std::pair<int, int>{2, 4}));
}

TEST_F(Grid_Fixture, KeysMoveScrollAndExtendTheSelection) {
    show();
    grid->SetFocus();
    QWidget* w = grid->win_impl().widget;
    QTest::keyClick(w, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid->Selection(), (Grid_Rect{1, 1, 2, 2}));
    QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid->Row(), 19);
    EXPECT_EQ(grid->Selection(), (Grid_Rect{2, 19, 2, 19}));
    // The last row shows: the top row moved so that it fits.
    EXPECT_FALSE(grid->CellRect(2, 19).Is_Empty());
    EXPECT_GT(grid->TopRow(), 1);
    QTest::keyClick(w, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->TopRow(), 1);
    // Without range selection a shifted key only moves.
    grid->set_Options(grid_option::defaults & ~grid_option::range_select);
    QTest::keyClick(w, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid->Selection(), (Grid_Rect{2, 2, 2, 2}));
}

TEST_F(Grid_Fixture, ScrollStepsMoveTheTopRowWithinItsRange) {
    show();
    QScrollBar* bar = grid->win_impl().scroll[1].bar;
    ASSERT_NE(bar, nullptr);
    const int visible = grid->VisibleRowCount();
    int told = 0;
    grid->OnScroll = [&](Component*, Scroll_Kind, Scroll_Code, int) { ++told; };
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      QPoint(bar->width() / 2, bar->height() - 3));
    EXPECT_EQ(grid->TopRow(), 2);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      QPoint(bar->width() / 2, bar->height() * 3 / 4));
    EXPECT_EQ(grid->TopRow(), 2 + visible);
    EXPECT_EQ(told, 2);
    grid->set_TopRow(100);
    EXPECT_EQ(grid->TopRow() + visible - 1, 19);  // the last row at the bottom, no further
    EXPECT_EQ(bar->value(), grid->TopRow());
}

TEST_F(Grid_Fixture, CellsDrawnByTheOwnerWithOrWithoutDefaultDrawing) {
    grid->set_Col(2);
    grid->set_Row(2);
    std::vector<unsigned> states(2, 99);
    grid->OnDrawCell = [&](Component*, int c, int r, const Rect& rect, unsigned state) {
        if (c == 2 && r == 2) states[0] = state;
        if (c == 0 && r == 1) states[1] = state;
        if (c == 1 && r == 1) {
            Canvas* canvas = grid->Paint_Canvas();
            canvas->brush.Color_ = color::lime;
            canvas->Fill_Rect(Rect{rect.Left, rect.Top, rect.Left + 5, rect.Top + 5});
        }
    };
    Bitmap b;
    // A pixel of the picture at a point of the client area.
    auto pixel = [&](int x, int y) { return b.Canvas_().Pixel(at(x, y).x(), at(x, y).y()); };
    grid->Paint_To_Bitmap(b);
    EXPECT_EQ(states[0], cell_state::focused);
    EXPECT_EQ(states[1], cell_state::fixed);
    const Rect cell = grid->CellRect(1, 1);
    EXPECT_EQ(pixel(cell.Left + 1, cell.Top + 1), color::lime);
    EXPECT_EQ(pixel(cell.Right - 2, cell.Bottom - 2), Color_To_Rgb(color::window));
    const Rect fixed = grid->CellRect(1, 0);
    EXPECT_EQ(pixel(fixed.Left + 5, fixed.Top + 5), Color_To_Rgb(color::btn_face));
    // The focused cell drawn selected.
    grid->set_Options(grid_option::defaults | grid_option::draw_focus_selected);
    grid->Paint_To_Bitmap(b);
    EXPECT_EQ(states[0], cell_state::focused | cell_state::selected);
    const Rect focused = grid->CellRect(2, 2);
    EXPECT_EQ(pixel(focused.Left + 5, focused.Top + 5), Color_To_Rgb(color::highlight));
    // Default drawing off: the grid only fills its background; the owner draws the rest.
    grid->set_DefaultDrawing(false);
    grid->set_Color(color::yellow);
    grid->Paint_To_Bitmap(b);
    EXPECT_EQ(pixel(focused.Left + 5, focused.Top + 5), color::yellow);
    EXPECT_EQ(pixel(fixed.Left + 5, fixed.Top + 5), color::yellow);
}

TEST_F(Grid_Fixture, CountsDownToNoRowsAtAll) {
    struct Case {
        int fixed_asked, rows_asked;
        int fixed, rows, row;
    } cases[] = {
        {1, 3, 1, 3, 1},
        {5, 3, 2, 3, 2},  // fixed rows stay below the count
        {2, 2, 1, 2, 1},  // a count at the fixed count leaves one fixed fewer
        {0, 0, 0, 0, 0},  // a tree's grid starts with no rows
    };
    for (const Case& k : cases) {
        grid->set_FixedRows(k.fixed_asked);
        grid->set_RowCount(k.rows_asked);
        EXPECT_EQ(grid->FixedRows(), k.fixed) << k.rows_asked;
        EXPECT_EQ(grid->RowCount(), k.rows) << k.rows_asked;
        EXPECT_EQ(grid->Row(), k.row) << k.rows_asked;
    }
    EXPECT_FALSE(grid->Focus_Cell(1, 0, false));
    EXPECT_EQ(grid->CellRect(1, 0), Rect{});
    Bitmap b;
    grid->Paint_To_Bitmap(b);
    EXPECT_EQ(b.Width(), grid->Width());
}

TEST_F(Grid_Fixture, ColumnSizingByTheMouseInTheFixedRow) {
    grid->set_Options(grid_option::defaults | grid_option::col_sizing);
    show();
    QWidget* w = grid->win_impl().widget;
    const int edge = grid->CellRect(1, 0).Right;
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at(edge, 10));
    QTest::mouseMove(w, at(edge + 20, 10));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at(edge + 20, 10));
    EXPECT_EQ(grid->ColWidths(1), 70);
    EXPECT_EQ(grid->Col(), 1);  // sizing is no cell click
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
