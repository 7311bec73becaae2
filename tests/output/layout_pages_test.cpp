// Tests of the print-layout page engine on a recording device: mirroring, millimetre scaling,
// caption boxes, PRINT_EMPTY, frames and ruled frames, scopes and form pages, page file names,
// copies, and the grid paging rules (boxes, CONTINUE, FOOTER_AFTER_GRID, groups, page groups,
// lines per row) with runs that used to loop without end.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "output/layout_items.h"
#include "tests/output/layout_fakes.h"

namespace qzv {
namespace {

using test::Drawn;
using test::Fake_Form;
using test::Fake_Grid;
using test::Recording_Device;

// Feeds the layout engine short ini-style layouts and checks what it draws on a recording device,
// by rectangle, text, font and page number. Print builds a fresh engine over the fixture's form,
// device and device kind, loads the lines and prints them; Frames and Pages then sift the recorded
// items. The device and the form outlive each run, so a test that prints twice assigns a new
// Recording_Device wherever old drawings would mix with new ones. Layout_Grids adds a fake grid
// and a helper that composes a layout with a total under the grid, so that paging shows in the row
// texts and in the total's position.
class Layout_Pages : public ::testing::Test {
protected:
    // A copies value of 0 leaves the number to the layout's C key. The returned reference holds
    // only until the next Print, which replaces the engine.
    O_Ini_Form_Data& Print(const std::vector<std::string>& lines, int copies = 0) {
        layout_ = std::make_unique<O_Ini_Form_Data>(sid_, &form_, &device_, device_kind_);
        // The folder name has a dot of its own, so a page name built by cutting at the first dot
        // would come out wrong.
        layout_->F_Default_Save_File_Name = "/tmp/x.y/D.JPG";
        layout_->Load_Lines(lines);
        layout_->print(copies);
        return *layout_;
    }
    // Rectangles come in drawing order, so nested frames are listed from the outside in.
    std::vector<Layout_Rect> Frames() const {
        std::vector<Layout_Rect> out;
        for (const Drawn& d : device_.Items)
            if (d.What == "frame") out.push_back(d.Rect);
        return out;
    }
    // The texts of each page.
    std::vector<std::vector<std::string>> Pages() const {
        // Pages count from 1. A page without text shows as an empty entry only if a later page has
        // text; a textless page at the end is not seen at all, so the size counts pages up to the
        // last one with text.
        std::vector<std::vector<std::string>> out;
        for (const Drawn& d : device_.Items) {
            if (d.What != "text") continue;
            out.resize(std::max<std::size_t>(out.size(), static_cast<std::size_t>(d.Page)));
            out[static_cast<std::size_t>(d.Page - 1)].push_back(d.Text);
        }
        return out;
    }

    // The hold comes first and the engine last, because members are destroyed in reverse order:
    // the engine goes while the form and device it was given pointers to still exist, and the
    // session ends after them.
    Basic_Session_Hold session_{Default_Session_Id()};
    std::string sid_ = Default_Session_Id();
    Fake_Form form_;
    Recording_Device device_;
    T_Printing_Device device_kind_ = pdPrinter;
    std::unique_ptr<O_Ini_Form_Data> layout_;
};

TEST_F(Layout_Pages, RightToLeftPagesMirrorAndMillimetresScale) {
    Print({"[MAIN]", "BIDIMODE=RIGHT", "[A]", "X=100", "W=300", "Y=10", "H=20", "T=abc"});
    ASSERT_NE(device_.Text("abc"), nullptr);
    // The box keeps its width of 300 but is measured from the right: on a page 2400 wide, 2400 -
    // 100 = 2300 is the right edge and 2300 - 300 = 2000 the left. Y is not mirrored.
    EXPECT_EQ(device_.Text("abc")->Rect, (Layout_Rect{2000, 10, 2300, 30}));
    EXPECT_EQ(device_.Begins, 1);
    EXPECT_EQ(device_.Ends, 1);

    device_ = Recording_Device();
    device_.Mm_X = device_.Mm_Y = 23;
    Print({"[MAIN]", "BIDIMODE=LEFT", "SCALE=MM", "X_OFFSET=1", "[A]", "X=10", "W=5", "Y=2", "H=1",
           "T=abc"});
    // The offset is added in millimetres before scaling: (10 + 1) * 23 = 253, and the width adds 5
    // * 23 = 115 to reach 368. Y has no offset: 2 * 23 = 46, plus 23 gives 69.
    EXPECT_EQ(device_.Text("abc")->Rect, (Layout_Rect{253, 46, 368, 69}));
}

TEST_F(Layout_Pages, CaptionBoxesAndTheBaseFont) {
    Print({"[MAIN]", "BIDIMODE=LEFT", "S=12", "STYLE=b", "[A]", "X=100", "W=300", "Y=0", "H=20",
           "CAPTION_WIDTH=80", "CAPTION=C", "T=V", "CAPTION_FONT_SIZE=8", "HEADER_ALIGN=L"});
    const Drawn* caption = device_.Text("   : C");
    ASSERT_NE(caption, nullptr);
    // The caption takes the first 80 units of the item, from 100 to 180.
    EXPECT_EQ(caption->Rect, (Layout_Rect{100, 0, 180, 20}));
    EXPECT_EQ(caption->Font.Size, 8);
    const Drawn* value = device_.Text("V");
    ASSERT_NE(value, nullptr);
    // The value starts 2 units after the caption and gets the remaining width, 300 - 80 = 220, so
    // it ends at 182 + 220 = 402.
    EXPECT_EQ(value->Rect, (Layout_Rect{182, 0, 402, 20}));
    // CAPTION_FONT_SIZE touches the caption alone; the value keeps the size and style of [MAIN],
    // with the style letter in upper case.
    EXPECT_EQ(value->Font, (Layout_Font{"System", 12, 0, "B"}));
}

// A value counts as blank when it holds nothing but zeros, separators and spaces, so a zero date
// is blank while "10", "-5" and "A0" are not. A blank value takes its background with it: no items
// at all instead of a fill and a text.
TEST_F(Layout_Pages, PrintEmptyZeroLeavesBlankValuesWhole) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"0", false},   {"0.00", false}, {"0000-00-00", false}, {" - ", false},
        {"\\/", false}, {"10", true},    {"-5", true},          {"A0", true},
    };
    for (const auto& [value, prints] : cases) {
        device_ = Recording_Device();
        Print({"[MAIN]", "BIDIMODE=LEFT", "[A]", "X=1", "W=9", "Y=1", "H=9", "BG_COLOR=255",
               "PRINT_EMPTY=0", "T=" + value});
        EXPECT_EQ(device_.Items.size(), prints ? 2u : 0u) << value;
    }
    // Without the PRINT_EMPTY key a zero value prints like any other. The fill has to come first,
    // or it would cover the text.
    device_ = Recording_Device();
    Print({"[A]", "X=1", "W=9", "Y=1", "H=9", "BG_COLOR=255", "T=0.00"});
    ASSERT_EQ(device_.Items.size(), 2u);
    EXPECT_EQ(device_.Items[0].What, "fill");
}

TEST_F(Layout_Pages, FramesAndRuledFrames) {
    // The frame word is accepted in T or in FUNC, in either case and with spaces around it.
    // Without S the frame is two rectangles deep, with S=3 three, each one unit inside the one
    // before.
    Print({"[MAIN]", "BIDIMODE=LEFT", "[F]", "T= _frame ", "X=10", "Y=10", "W=50", "H=50", "[G]",
           "FUNC=_FRAME", "S=3", "X=100", "Y=10", "W=50", "H=50"});
    EXPECT_EQ(Frames(), (std::vector<Layout_Rect>{{10, 10, 60, 60},
                                                  {11, 11, 59, 59},
                                                  {100, 10, 150, 60},
                                                  {101, 11, 149, 59},
                                                  {102, 12, 148, 58}}));
    // Four rows in a height of 100 give a line every 25. An explicit RH=30 wins over that
    // division, so the last line at 120 lies below the box. With neither rows nor a row height
    // nothing is ruled.
    const std::vector<std::pair<std::vector<std::string>, std::vector<int>>> grids = {
        {{"ROWS=4"}, {25, 50, 75, 100}},
        {{"ROWS=4", "RH=30"}, {30, 60, 90, 120}},
        {{"ROWS=0", "RH=0"}, {}},
    };
    device_kind_ = pdFile;
    for (const auto& [keys, lines] : grids) {
        device_ = Recording_Device();
        device_.Picture = true;
        std::vector<std::string> layout = {"[MAIN]",        "BIDIMODE=LEFT", "[G]",
                                           "T=_FRAME_GRID", "X=10",          "Y=100",
                                           "W=200",         "H=100",         "COL_WIDTHS=50;0;300"};
        // Of the three column widths only the first gives a line, at 10 + 50 = 60: the second is
        // zero, and the third would end at 360, beyond the right edge at 210.
        layout.insert(layout.end(), keys.begin(), keys.end());
        Print(layout);
        std::vector<int> rows;
        std::vector<int> columns;
        for (const Layout_Rect& r : Frames()) {
            // Ruled lines are recorded as frames 2 units thick, so thickness tells a row line from
            // a column line. Subtracting the box's Y of 100 leaves the distance from its top.
            if (r.Bottom - r.Top == 2) rows.push_back(r.Bottom - 100);
            if (r.Right - r.Left == 2) columns.push_back(r.Left);
        }
        EXPECT_EQ(rows, lines) << keys[0];
        EXPECT_EQ(columns, lines.empty() ? std::vector<int>{} : std::vector<int>{60});
    }
}

TEST_F(Layout_Pages, ScopesFormPagesAndPageFiles) {
    device_.Picture = true;
    device_kind_ = pdFile;
    Print({"[MAIN]", "BIDIMODE=LEFT", "[ALL]",  "T=all",          "X=1", "W=9", "Y=1",
           "H=9",    "[LAST]",        "T=last", "SCOPE=LAST",     "X=1", "W=9", "Y=1",
           "H=9",    "[NL]",          "T=nl",   "SCOPE=NOT_LAST", "X=1", "W=9", "Y=1",
           "H=9",    "[ODD]",         "T=odd",  "SCOPE=odd",      "X=1", "W=9", "Y=1",
           "H=9",    "[P2]",          "T=p2",   "PAGE_NO=2",      "X=1", "W=9", "Y=1",
           "H=9",    "[P3]",          "T=p3",   "PAGE_NO=3",      "X=1", "W=9", "Y=1",
           "H=9"});
    // The highest PAGE_NO makes three pages. With no grid, LAST prints on each of them and
    // NOT_LAST on none; the item with SCOPE=odd is absent even from pages 1 and 3.
    EXPECT_EQ(Pages(), (std::vector<std::vector<std::string>>{
                           {"all", "last"}, {"all", "last", "p2"}, {"all", "last", "p3"}}));
    // The page number goes before the extension, and the extension becomes PNG whatever the
    // default name had.
    EXPECT_EQ(device_.Saved, (std::vector<std::string>{"/tmp/x.y/D_1.PNG", "/tmp/x.y/D_2.PNG",
                                                       "/tmp/x.y/D_3.PNG"}));
    EXPECT_EQ(layout_->F_Saved_File_List, device_.Saved);
    EXPECT_EQ(O_Ini_Form_Data::Page_File_Name("D.JPG", 2), "D_2.PNG");
}

TEST_F(Layout_Pages, CopiesGoToThePrinterAndNoPrinterDrawsNothing) {
    Print({"[MAIN]", "C=2", "[A]", "T=a", "X=1", "W=9", "Y=1", "H=9"});
    EXPECT_EQ(device_.Copies, 2);
    Print({"[MAIN]", "C=2", "[A]", "T=a", "X=1", "W=9", "Y=1", "H=9"}, 3);
    // A copies argument above zero overrides the C=2 of the layout.
    EXPECT_EQ(device_.Copies, 3);
    device_ = Recording_Device();
    device_.Printers = false;
    Print({"[A]", "T=a", "X=1", "W=9", "Y=1", "H=9"});
    EXPECT_TRUE(device_.Items.empty());
    // Even when there is no printer and nothing is drawn, the device still gets its closing call.
    EXPECT_EQ(device_.Ends, 1);
}

// A barcode item takes its symbology, ratio and height from the layout and its settings file
// from the program's folder, named by the form's component and the item.
TEST_F(Layout_Pages, BarcodeItemsAskForTheirSymbolAndSettingsFile) {
    form_.Text("DOC", "0100071");
    // [DOC] has no T key, so its text comes from the form's value of the same name. RATIO=0 stands
    // for no choice and becomes 3 in the request, and H is passed on as the symbol's height.
    Print({"[MAIN]", "BIDIMODE=LEFT", "[DOC]", "FORMAT=BARCODE", "TYPE=7", "RATIO=0", "X=10",
           "W=300", "Y=20", "H=60"});
    ASSERT_EQ(device_.Symbols.size(), 1u);
    const Layout_Symbol_Request& symbol = device_.Symbols[0];
    EXPECT_EQ(symbol.Kind, "BARCODE");
    EXPECT_EQ(symbol.Text, "0100071");
    EXPECT_EQ(symbol.Barcode_Type, 7);
    EXPECT_EQ(symbol.Ratio, 3);
    EXPECT_EQ(symbol.Height, 60);
    EXPECT_EQ(symbol.Settings_File, Program_Path() + "preprn/TEST_FORM_DOC.ini");
}

// A grid LINES of ITEM and QTY; the layout puts the grid at Y 50 with a total below it.
class Layout_Grids : public Layout_Pages {
protected:
    void SetUp() override {
        grid_.Ids = {"ITEM", "QTY", "STORE"};
        grid_.Kinds["QTY"] = Layout_Column_Kind::Number;
        form_.Grids = {&grid_};
    }
    // Appends to the rows already there, so a test that wants a new set clears them first.
    void Rows(int n) {
        for (int i = 1; i <= n; ++i) grid_.Rows.push_back({"I" + std::to_string(i), "1", "S"});
    }
    // Keys belong to the section above them, which is why the grid's keys go in before [ITEM]. The
    // list ends with a complete section, so callers can append further sections to it.
    std::vector<std::string> Layout(std::vector<std::string> main_keys,
                                    std::vector<std::string> grid_keys) {
        std::vector<std::string> lines = {"[MAIN]", "BIDIMODE=LEFT"};
        lines.insert(lines.end(), main_keys.begin(), main_keys.end());
        lines.insert(lines.end(), {"[LINES]", "X=10", "W=300", "Y=50"});
        lines.insert(lines.end(), grid_keys.begin(), grid_keys.end());
        lines.insert(lines.end(), {"[ITEM]", "X=10", "W=100", "[TOTAL]", "T=total", "X=10", "W=100",
                                   "Y=300", "H=20"});
        return lines;
    }
    // Needs a run that has drawn the total.
    int Total_Top() const { return device_.Text("total")->Rect.Top; }

    Fake_Grid grid_;
};

TEST_F(Layout_Grids, RowsFillTheBoxPageAfterPage) {
    Rows(12);
    Print(Layout({}, {"H=100", "RH=20"}));
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 3u);
    // A box of 100 holds 100 / 20 = 5 rows, so 12 rows split into 5, 5 and 2, and the total
    // repeats on each page.
    EXPECT_EQ(pages[0].size(), 6u);  // five rows and the total
    EXPECT_EQ(pages[1].size(), 6u);
    EXPECT_EQ(pages[2], (std::vector<std::string>{"I11", "I12", "total"}));
    // The sixth row opens page two, back at the top of the box.
    EXPECT_EQ(device_.Text("I6")->Rect.Top, 50);
}

TEST_F(Layout_Grids, ContinueRunsPastTheBoxAndFooterAfterGridPullsUp) {
    Rows(12);
    Print(Layout({"CONTINUE=1"}, {"H=100", "RH=20"}));
    EXPECT_EQ(Pages().size(), 1u);
    // Twelve rows need 240 units, 140 more than the box, and the total moves down by that excess
    // to 440.
    EXPECT_EQ(Total_Top(), 300 + 140);

    grid_.Rows.clear();
    Rows(3);
    device_ = Recording_Device();
    Print(Layout({"FOOTER_AFTER_GRID=1"}, {"H=200", "RH=20"}));
    // Three rows use 60 of the 200 units, so the total moves up by the unused 140, to 160.
    EXPECT_EQ(Total_Top(), 300 - 140);
}

TEST_F(Layout_Grids, GroupsPrintOnceWithTheirSums) {
    grid_.Rows = {{"X", "1", "S"}, {"Y", "5", "S"}, {"X", "2", "S"}, {"X", "3", "S"}};
    std::vector<std::string> lines = Layout({}, {"H=100", "RH=20", "GROUP_BY=ITEM"});
    lines.insert(lines.end(), {"[QTY]", "X=120", "W=50", "FUNC=SUM", "DEC=0", "[NO]", "FUNC=ROW_NO",
                               "GRID=LINES", "X=200", "W=20"});
    Print(lines);
    // Rows of one item merge even when they are not adjacent, at the place of the first: X sums to
    // 1 + 2 + 3 = 6. ROW_NO numbers the printed groups, not the grid's rows.
    EXPECT_EQ(Pages()[0], (std::vector<std::string>{"X", "6", "1", "Y", "5", "2", "total"}));
}

TEST_F(Layout_Grids, PageGroupsStartANewPage) {
    grid_.Rows = {{"I1", "1", "B"}, {"I2", "1", "A"}, {"I3", "1", "B"}, {"", "", ""}};
    Print(Layout({}, {"H=100", "RH=20", "PAGE_GROUP_BY=STORE"}));
    // Store A comes before B, and I1 and I3 keep their order within B. All three rows would fit
    // one box, so it is the change of store that breaks the page.
    EXPECT_EQ(Pages(),
              (std::vector<std::vector<std::string>>{{"I2", "total"}, {"I1", "I3", "total"}}));
    EXPECT_EQ(grid_.Rows.size(), 3u);  // sorted, the empty row removed
}

TEST_F(Layout_Grids, LinesPerRowAndRuling) {
    Rows(2);
    std::vector<std::string> lines =
        Layout({}, {"H=80", "RH=40", "LINE_NO=2", "HOR_LINES=1", "VER_LINES=1"});
    lines.insert(lines.end(), {"[QTY]", "X=120", "W=50", "LINE_NO=2", "DEC=0"});
    Print(lines);
    // Two lines share the row height of 40, 20 each, so ITEM lies at 50 to 70 and QTY below it at
    // 70 to 90. Vertical ruling takes one unit off each side of a cell, turning 10..110 into
    // 11..109.
    EXPECT_EQ(device_.Text("I1")->Rect, (Layout_Rect{11, 50, 109, 70}));
    EXPECT_EQ(device_.Items[1].Text, "1  ");  // right-aligned number, vertical lines
    EXPECT_EQ(device_.Items[1].Rect, (Layout_Rect{121, 70, 169, 90}));
    std::vector<int> rows, columns;
    for (const Layout_Rect& r : Frames()) {
        if (r.Bottom - r.Top == 2) rows.push_back(r.Bottom);
        if (r.Right - r.Left == 2) columns.push_back(r.Left);
    }
    // The printer draws each 2-unit line as two nested rectangles.
    EXPECT_EQ(rows, (std::vector<int>{50, 90, 130}));
    EXPECT_EQ(columns, (std::vector<int>{10, 120, 170}));
}

TEST_F(Layout_Grids, RunsThatCannotFinishEnd) {
    Fake_Grid other;
    other.Grid_Name = "OTHER";
    other.Ids = {"X"};
    form_.Grids.push_back(&other);
    // Two empty grids: the first counts as finished, the second never would.
    Print({"[LINES]", "X=1", "W=9", "Y=1", "H=40", "RH=20", "[OTHER]", "X=1", "W=9", "Y=100",
           "H=40", "RH=20", "[T]", "T=t", "X=1", "W=9", "Y=200", "H=9"});
    EXPECT_EQ(Pages().size(), 1u);
    // A hidden grid with rows never prints them.
    Rows(3);
    device_ = Recording_Device();
    Print({"[LINES]", "MODE=H", "X=1", "W=9", "Y=1", "H=40", "RH=20", "[T]", "T=t", "X=1", "W=9",
           "Y=200", "H=9"});
    // With room for two rows a page, three visible rows would need a second page; the hidden grid
    // must not ask for one.
    EXPECT_EQ(Pages(), (std::vector<std::vector<std::string>>{{"t"}}));
}

}  // namespace
}  // namespace qzv
