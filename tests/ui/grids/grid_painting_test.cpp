// Tests of the grid's painting, offscreen: the grid drawn through Paint_To_Bitmap and checked by
// pixels (highlighted header, even-row colour, a forced cell colour), painting only what
// changed, the texts of cells and footers, and the side number cells are drawn on in each
// language.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "data/display_defaults.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "platform/gui/canvas.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/display_boxes.h"
#include "ui/grids/column_kinds.h"

namespace qzv {
namespace {

// Draws grids offscreen and checks them in three ways: by the colour of single pixels, by counting
// the paint callbacks of the columns, and by asking for the text a cell or footer would show. The
// pixel tests create columns, clear the data, add rows, lay out and show the grid before they read
// anything, since the cell rectangles they probe come from that layout. Rectangles are asked for
// by shown place, so after rows are deleted, hidden or scrolled the same place can stand for
// another row. Some tests change settings or lists that outlive the test body and put them back at
// the end.
struct Grid_Painting : test::Grid_Fixture<> {
    // The colour at a point of the grid's client area, as the window shows it.
    plat::Color pixel(int x, int y) { return test::Grid_Pixel(*grid, x, y); }
    // A point inside a rectangle away from any text: next to its bottom-right corner.
    plat::Color pixel(const plat::Rect& r) { return test::Grid_Pixel(*grid, r); }
};

TEST_F(Grid_Painting, HeaderHighlightEvenRowsAndForcedCellColour) {
    test::Test_Column* code = sized("CODE", 80);
    test::Test_Column* name = sized("NAME", 80);
    sized("NOTE", 80, 2);
    grid->Init_Data();
    rows(4);
    lay_out(200);
    show();
    grid->set_In_Grid(Logic_True);
    // The cursor goes to row 1, so rows 2 and 3, read below, are not the current row.
    grid->Go_To_Location(grid->Cols().Index_Of(name), 1);
    grid->Paint_Grid();

    EXPECT_EQ(pixel(grid->Get_Col_Header_Rect(name)), 0xD9D9D9)
        << "the current column's header of a multi-line grid is highlighted";
    EXPECT_NE(pixel(grid->Get_Col_Header_Rect(code)), 0xD9D9D9);
    EXPECT_EQ(pixel(grid->Get_visible_Cell_Rect(code, 2)), plat::Color_To_Rgb(0xCBFEFC))
        << "even rows of a multi-line grid";
    EXPECT_EQ(pixel(grid->Get_visible_Cell_Rect(code, 3)), 0xFFFFFF);
    // Between the cells the grid's own colour shows.
    const plat::Rect cell = grid->Get_visible_Cell_Rect(code, 3);
    // Bottom is exclusive: a cell 17 high covers Top to Top + 16, and Top + 17 is the one-pixel
    // line before the next slot.
    EXPECT_EQ(pixel(cell.Left + 2, cell.Bottom), 0xE6E6E6);

    grid->Set_Cell_Color(code, 2, plat::color::red);
    EXPECT_EQ(pixel(grid->Get_visible_Cell_Rect(code, 2)), plat::Color_To_Rgb(plat::color::red))
        << "a forced colour wins over the even-row colour";
    // The row colour is read in NAME, whose cells were given no colour of their own.
    grid->Set_row_Color(3, plat::color::green);
    EXPECT_EQ(pixel(grid->Get_visible_Cell_Rect(name, 3)), plat::Color_To_Rgb(plat::color::green));
}

TEST_F(Grid_Painting, RowsThatMoveAreRedrawn) {
    test::Test_Column* code = sized("CODE", 80);
    grid->Init_Data();
    rows(5);
    EXPECT_EQ(grid->Last_Visible_Row(), 5) << "rows added after clearing are shown";
    lay_out(200);
    show();
    // Three neighbouring rows get three different colours, so each place tells which row it shows
    // after a move.
    grid->Set_row_Color(2, plat::color::red);
    grid->Set_row_Color(3, plat::color::green);
    grid->Set_row_Color(4, plat::color::blue);
    grid->Paint_Grid();
    const plat::Color red = plat::Color_To_Rgb(plat::color::red);
    const plat::Color green = plat::Color_To_Rgb(plat::color::green);
    const plat::Color blue = plat::Color_To_Rgb(plat::color::blue);
    // k is the shown place, so the same k can return another row's colour after each change below.
    auto slot = [&](int k) { return pixel(grid->Get_visible_Cell_Rect(code, k)); };
    ASSERT_EQ(slot(3), green);

    // Deleting green row 3 leaves the order plain, red, blue, plain, so place 3 turns blue.
    grid->Force_Delete_Row(3);
    EXPECT_EQ(slot(3), blue) << "the rows below a deleted row move up";
    grid->Hide_row(2);
    EXPECT_EQ(slot(2), blue) << "the row below takes the hidden row's place";
    // Place 3 now holds the former row 5, which was never coloured. It is white although its
    // number is even, because this grid has a single line.
    EXPECT_EQ(slot(3), 0xFFFFFF);
    grid->show_row(2);
    EXPECT_EQ(slot(2), red);
    EXPECT_EQ(slot(3), blue);
}

TEST_F(Grid_Painting, DefaultsChangedNoticeSetsTheLookAndGoesToTheChildren) {
    O_Defaults& defaults = Get_Session_Defaults(grid->session_id());
    O_Defaults& child_defaults = Get_Defaults();
    // Both are references into settings shared beyond this test, so the old values are kept and
    // written back at the end; otherwise later tests would start with the changed look.
    const T_Logic kept = defaults.F_Edit_Ctrl3D, child_kept = child_defaults.F_Edit_Ctrl3D;
    auto* box = place<O_Display_Text_Edit>(grid, 0, 0, 60, 17);
    box->set_UseDefaults(true);
    struct Case {
        const char* name;
        bool grid_uses_defaults;
        T_Logic edit_3d;
        bool grid_3d, box_3d;
    };
    // In the last case the grid ignores the defaults and stays 3-D, yet the box still turns flat:
    // the notice must reach the children whether or not the grid itself follows it.
    const Case cases[] = {
        {"defaults flat", true, Logic_False, false, false},
        {"defaults 3-D", true, Logic_True, true, true},
        {"own look kept", false, Logic_False, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from 3-D, so flat in the first case proves a change and 3-D in the
        // last proves that nothing was touched.
        grid->set_Ctl3D(true);
        grid->set_UseDefaults(c.grid_uses_defaults);
        defaults.F_Edit_Ctrl3D = child_defaults.F_Edit_Ctrl3D = c.edit_3d;
        EXPECT_EQ(grid->Defaults_Changed(), 0);
        EXPECT_EQ(grid->Ctl3D(), c.grid_3d);
        EXPECT_EQ(box->Ctl3D(), c.box_3d) << "the notice goes on to the grid's children";
    }
    defaults.F_Edit_Ctrl3D = kept;
    child_defaults.F_Edit_Ctrl3D = child_kept;
}

TEST_F(Grid_Painting, PaintsOnlyWhatChanged) {
    test::Test_Column* code = sized("CODE", 80);
    test::Test_Column* amount = sized("AMOUNT", 80);
    grid->set_Footer_Draw(Logic_True);
    grid->Init_Data();
    rows(8);
    grid->set_Height_In_Rows(5);
    lay_out(200);
    show();
    int headers = 0, cells = 0, footers = 0;
    for (O_Column* col : {static_cast<O_Column*>(code), static_cast<O_Column*>(amount)}) {
        col->On_Paint_Header = [&](O_Column*) { ++headers; };
        col->On_Paint_Cell = [&](O_Column*) { ++cells; };
        col->On_Paint_Footer = [&](O_Column*) { ++footers; };
    }
    // Returns headers/cells/footers since the last call and resets them, so each check sees only
    // the painting done after the check before it.
    auto counts = [&] {
        const std::string text =
            std::to_string(headers) + "/" + std::to_string(cells) + "/" + std::to_string(footers);
        headers = cells = footers = 0;
        return text;
    };
    plat::Bitmap shot;
    grid->Paint_To_Bitmap(shot);
    // Throws away the counts of the first drawing, which depend on what the set-up left to paint.
    counts();
    grid->Paint_Grid();
    // Two columns and five shown rows of the eight make 2 headers, 5 x 2 = 10 cells and 2 footers.
    EXPECT_EQ(counts(), "2/10/2") << "a whole paint draws everything";
    grid->Paint_To_Bitmap(shot);
    EXPECT_EQ(counts(), "0/0/0") << "an unchanged grid is shown as drawn";

    // No paint call follows: setting the value repaints its cell at once.
    code->Set_AsText(3, "X");
    EXPECT_EQ(counts(), "0/1/0") << "a changed cell repaints its cell";
    grid->Paint_Row(4);
    EXPECT_EQ(counts(), "0/2/0");
    // Places 1 to 5 hold rows 1 to 5 here, so row 7 is out of view.
    grid->Paint_Row(7);
    EXPECT_EQ(counts(), "0/0/0") << "a row not shown is not painted";

    grid->set_First_Visible_Row(3);
    // Scrolling only marks the data part, now rows 3 to 7, as pending; this call draws it, footers
    // included, and clears the mark.
    grid->Paint_Pending();
    EXPECT_EQ(counts(), "0/10/2") << "the data part once, no headers";
    grid->Paint_Pending();
    EXPECT_EQ(counts(), "0/0/0") << "nothing is left pending";

    // A layout change invalidates the whole grid, drawn at the next paint of the window.
    grid->Adjust_Grid();
    // Adjust_Grid by itself calls no paint handler; the drawing waits for the bitmap below.
    EXPECT_EQ(counts(), "0/0/0");
    grid->Paint_To_Bitmap(shot);
    EXPECT_EQ(counts(), "2/10/2");

    // The other language draws the headers anew with their captions in it.
    grid->set_Language(grid->Language() == ARABIC ? LATIN : ARABIC);
    grid->Paint_To_Bitmap(shot);
    EXPECT_EQ(counts(), "2/10/2") << "a language change redraws the whole grid";
}

TEST_F(Grid_Painting, CellAndFooterTexts) {
    test::Test_Column* amount = sized("AMOUNT", 60);
    amount->set_Data_Type(IS_NUMBER);
    amount->set_Decimals(2);
    grid->Init_Data();
    rows(2);
    struct Case {
        bool grouped;
        long double value;
        const char* text;
    };
    // Cutting goes towards zero: 1234.5678 gives 1234.56 where rounding would give 1234.57, and
    // -0.999 gives -0.99 rather than -1.00. Missing decimals are filled up, so 1234567.5 ends in
    // .50.
    for (const Case& c : {Case{false, 1234.5678L, "1234.56"},
                          Case{true, 1234567.5L, "1,234,567.50"}, Case{false, -0.999L, "-0.99"}}) {
        amount->set_Thousand_Separator(c.grouped);
        O_Value value(IS_NUMBER);
        value.set_AsNum(c.value);
        EXPECT_EQ(amount->Cell_Paint_Text(1, value), c.text) << "numbers are cut, never rounded";
    }

    // A date column shows a stored "no date" as an empty cell; a text column shows its text.
    test::Test_Column* day = sized("DAY", 80);
    // The same two stored texts run under both types, which shows that the blank comes from the
    // date type and not from the text.
    for (const T_Data_Type type : {IS_DATE, IS_TEXT}) {
        day->set_Data_Type(type);
        for (const char* stored : {"0000-00-00", "2025-03-01"}) {
            O_Value value(type);
            value.set_AsText(stored);
            const bool blank = type == IS_DATE && std::string(stored) == "0000-00-00";
            EXPECT_EQ(day->Cell_Paint_Text(1, value), blank ? "" : stored) << stored;
        }
    }

    amount->set_Thousand_Separator(false);
    amount->Footer_Caption().Assign("مجموع", "Total");
    amount->set_Footer_Draw(Logic_True);
    grid->set_Footer_Draw(Logic_True);
    const plat::Font font;
    EXPECT_EQ(grid->Footer_Text(amount, font), "Total") << "a footer not summed shows its caption";
    amount->set_Summed(Logic_True);
    amount->set_Footer_Draw(Logic_True);
    amount->Set_AsNum(1, 1.5);
    amount->Set_AsNum(2, 2.25);
    EXPECT_EQ(grid->Footer_Text(amount, font), "3.75");
    // The total becomes 123456789.5 + 2.25 = 123456791.75, twelve characters for a column 60 wide.
    amount->Set_AsNum(1, 123456789.5);
    const std::string wide = grid->Footer_Text(amount, font);
    // An empty text would also pass the search below, since it holds no character other than an
    // asterisk.
    ASSERT_FALSE(wide.empty());
    EXPECT_EQ(wide.find_first_not_of('*'), std::string::npos)
        << "a total too wide for its footer shows only asterisks: " << wide;
    // The grid's footer stays on; the column's own setting is enough to leave its text empty.
    amount->set_Footer_Draw(Logic_False);
    EXPECT_EQ(grid->Footer_Text(amount, font), "");
}

// The number columns of a grid draw their numbers against the same edge in both languages,
// also one bound to a dictionary entry that defines no type (such an entry reads as text): 2000
// and 7 in neighbouring cells must not meet and read as 20007. A text column follows the
// writing direction.
TEST_F(Grid_Painting, NumberCellsKeepOneSideInBothLanguages) {
    O_Dict* typeless = New_Dict("AMOUNTS").release();
    // The test means something only if an entry without a type does read as text, so this is
    // checked first.
    ASSERT_EQ(typeless->Data_Type(), IS_TEXT);
    Add_Session_Dict(grid->session_id(), typeless);
    // The entry was released from its owner and handed to the session's list. The destructor frees
    // the session's lists at the end of the body, also when an ASSERT returns early.
    struct Free_Dicts {
        std::string session;
        ~Free_Dicts() { Free_Session_Dict_Lists(session); }
    } free_dicts{grid->session_id()};
    auto number = [&](const char* id) {
        auto* col = plat::Make<O_Num_Column>(form.get());
        col->set_Name(id);
        col->set_Parent(grid);
        col->set_ID(id);
        col->set_Col_Width(90);
        col->set_Order(grid->columncount());
        return col;
    };
    O_Num_Column* amount = number("TO_AMOUNT");
    amount->set_Dict_ID("AMOUNTS");
    amount->Load_From_Dict();
    // Without this binding the column would be an ordinary number column and the case with an
    // untyped entry would go untested.
    ASSERT_EQ(amount->Dictionary(), typeless);
    O_Num_Column* percent = number("TAX_PERCENT");
    test::Test_Column* notes = sized("NOTES", 90);
    grid->Init_Data();
    rows(1);
    amount->Set_AsText(1, "2000");
    percent->Set_AsText(1, "7");
    notes->Set_AsText(1, "abc");
    lay_out(300);

    // The columns of the ink in a cell of the first row, as the window shows it.
    auto ink = [&](O_Column* col) {
        plat::Bitmap shot;
        grid->Paint_To_Bitmap(shot);
        // The bitmap holds the whole window, so client coordinates are shifted by the origin of
        // the client area.
        const plat::Point origin = grid->Client_Origin();
        const plat::Rect cell = grid->Get_visible_Cell_Rect(col, 1);
        // Starts inside out, with Left at the cell's right edge and Right at its left, so that min
        // and max close in on the ink. A cell without ink keeps Left greater than Right, which the
        // callers assert against.
        plat::Rect found{cell.Right, cell.Top, cell.Left, cell.Bottom};
        for (int x = cell.Left + 1; x < cell.Right - 1; ++x)
            for (int y = cell.Top + 1; y < cell.Bottom - 1; ++y)
                if (plat::Color_To_Rgb(shot.Canvas_().Pixel(origin.X + x, origin.Y + y)) <
                    0x808080) {
                    found.Left = std::min(found.Left, x);
                    found.Right = std::max(found.Right, x + 1);
                }
        return std::pair{cell, found};
    };
    // Going back to LATIN at the end shows that the change to ARABIC leaves nothing behind in the
    // alignment.
    for (const T_Language language : {LATIN, ARABIC, LATIN}) {
        grid->set_Language(language);
        show();
        const bool rtl = Get_Lang_Direction(language) == 0;
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        for (O_Column* col : {static_cast<O_Column*>(amount), static_cast<O_Column*>(percent)}) {
            SCOPED_TRACE(col->ID());
            EXPECT_EQ(col->Cell_Alignment(), plat::Text_Align::right);
            const auto [cell, found] = ink(col);
            ASSERT_LT(found.Left, found.Right) << "the number is drawn";
            EXPECT_GT(found.Left, cell.Left + cell.Width() / 2) << "against the right edge";
            // Right is one past the last ink column. For a cell from 0 to 90 the number must start
            // after 45 and its Right must be at least 84.
            EXPECT_GE(found.Right, cell.Right - 6);
        }
        const auto [cell, found] = ink(notes);
        ASSERT_LT(found.Left, found.Right);
        if (rtl)
            EXPECT_GT(found.Left, cell.Left + cell.Width() / 2) << "text follows the direction";
        else
            EXPECT_LT(found.Right, cell.Left + cell.Width() / 2) << "text follows the direction";
    }
}

TEST_F(Grid_Painting, BackgroundPictureShowsThroughActiveRowsOnly) {
    test::Test_Column* code = sized("CODE", 80);
    grid->Init_Data();
    rows(4);
    lay_out(200);
    // The picture is only 8 by 8, while the points read lie far outside its first 8 pixels, so it
    // must cover more than its own size.
    plat::Bitmap picture(8, 8);
    picture.Canvas_().brush.Color_ = plat::color::blue;
    picture.Canvas_().Fill_Rect(plat::Rect{0, 0, 8, 8});
    grid->set_Background_Bitmap(&picture);
    grid->Set_Active_Row(3, Logic_False);
    show();
    EXPECT_EQ(pixel(grid->Get_visible_Cell_Rect(code, 2)), plat::Color_To_Rgb(plat::color::blue))
        << "an active row lets the picture through";
    EXPECT_EQ(pixel(grid->Get_visible_Cell_Rect(code, 3)),
              plat::Color_To_Rgb(plat::color::btn_face))
        << "an inactive row is filled";
    // The grid outlives the test body but the picture does not, so the grid must let go of its
    // address first.
    grid->set_Background_Bitmap(nullptr);
}

TEST_F(Grid_Painting, ImageAndGaugeCells) {
    test::Test_Column* photo = sized("PHOTO", 60);
    photo->set_Data_Type(IS_IMAGE);
    test::Test_Column* gauge = sized("GAUGE", 100);
    gauge->set_Data_Type(IS_NUMBER);
    gauge->set_kind(IS_GAUGE_COLUMN);
    grid->Init_Data();
    rows(2);
    lay_out(300);

    plat::Bitmap red(4, 4);
    red.Canvas_().brush.Color_ = plat::color::red;
    red.Canvas_().Fill_Rect(plat::Rect{0, 0, 4, 4});
    std::string bytes;
    // The cell takes an image as encoded bytes in its stream, with the extension set beside them,
    // so the small picture is saved to bytes first.
    ASSERT_TRUE(red.Save_To_Bytes(bytes));
    T_Stream* stream = photo->Get_Cell_Value(grid->Language(), 1).Asstream();
    ASSERT_NE(stream, nullptr);
    stream->set_file_ext("bmp");
    stream->set_Bytes(bytes);
    gauge->Set_AsNum(1, 25);
    gauge->Set_AsNum(2, 0);
    show();

    const plat::Rect cell = grid->Get_visible_Cell_Rect(photo, 1);
    EXPECT_EQ(pixel(cell.Left + 1, cell.Top + 1), plat::Color_To_Rgb(plat::color::red))
        << "the picture at the cell's top-left corner";
    // The picture is 4 by 4, so the point at 1, 1 falls inside it and the one at 10, 10 falls
    // outside unless it was stretched.
    EXPECT_NE(pixel(cell.Left + 10, cell.Top + 10), plat::Color_To_Rgb(plat::color::red))
        << "not stretched";

    // A quarter of the cell is bar, from the left.
    const plat::Rect bar_cell = grid->Get_visible_Cell_Rect(gauge, 1);
    // The last column is widened to fill the 300 pixels, so its cell runs from 61 to 299, 238
    // wide. A quarter is 59 after the integer division, putting the end of the bar near 120; the
    // points 3 pixels to either side leave room for rounding.
    const int quarter = bar_cell.Left + bar_cell.Width() / 4;
    EXPECT_EQ(pixel(quarter - 3, bar_cell.Top + 5), plat::Color_To_Rgb(gauge->Gauge_ForeColor()));
    EXPECT_EQ(pixel(quarter + 3, bar_cell.Top + 5), plat::Color_To_Rgb(gauge->Gauge_BackColor()));
}

}  // namespace
}  // namespace qzv
