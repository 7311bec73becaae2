// A form printed as laid out: the placing of captions and values ((123 x page + y) x 1.4), the
// order of the controls (top down, on one row right to left), the names left out or printed
// anyway, check boxes, the header's title with "-XXX" and the footer's texts, the values of
// combo boxes, date edits and radio groups, tab pages one below the other, grids row by row with
// their header repeated on a new page, recorded on a drawing target; a long form giving two PNG
// pages beside the given name, and a PDF of them.
#include "output/desktop/form_print.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "output/desktop/form_preprint.h"
#include "platform/gui/fonts.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/graph_painter.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "tests/output/pdf_test_support.h"
#include "tests/temp_folders.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/display_boxes.h"
#include "ui/controls/page_control.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/typed_edits.h"

namespace qzv {
namespace {

// One recorded call. It also serves for painted controls, where text holds the control's name and
// alignment stays 0. In drawn text 0 is left and 1 is right.
struct Drawn_Text {
    plat::Rect rect;
    std::string text;
    int alignment = 0;
};

// Keeps what O_Form_Print_Target is told to draw, in drawing order and in page units, so the tests
// can check places and order without a printer. The page is 600 by 1134; as vertical places are
// (123 + y) x 1.4, a form y of 687 falls exactly on its lower edge: 810 x 1.4 = 1134.
class Recording_Target : public O_Form_Print_Target {
public:
    // The font and the last flag are not recorded, so no test here can depend on them.
    void Draw_Text(const plat::Rect& rect, const std::string& text, const plat::Font&,
                   int alignment, bool) override {
        texts.push_back({rect, text, alignment});
    }
    void Fill_Black(const plat::Rect& rect) override { lines.push_back(rect); }
    void Paint_Control(plat::Control& control, const plat::Rect& rect) override {
        painted.push_back({rect, control.Name(), 0});
    }
    // Stores the index that the first text of the new page will get. The first page starts without
    // this call, hence pages begins at 1 and page_starts[0] belongs to page 2.
    void New_Page() override {
        ++pages;
        page_starts.push_back(texts.size());
    }
    int Page_Width() const override { return 600; }
    int Page_Height() const override { return 1134; }

    // Gives the first text that matches exactly, separators included: a captioned value has to be
    // asked for as " :  C1". The pointer leads into texts, so it holds only until something more
    // is drawn.
    const Drawn_Text* find(const std::string& text) const {
        for (const Drawn_Text& t : texts)
            if (t.text == text) return &t;
        return nullptr;
    }
    // The index is the drawing order, which is how the tests compare what came first; -1 means the
    // text was not drawn.
    int index_of(const std::string& text) const {
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i].text == text) return static_cast<int>(i);
        return -1;
    }
    // Collects repeats, such as a grid header drawn again on the next page, in drawing order.
    std::vector<const Drawn_Text*> all(const std::string& text) const {
        std::vector<const Drawn_Text*> found;
        for (const Drawn_Text& t : texts)
            if (t.text == text) found.push_back(&t);
        return found;
    }
    std::vector<Drawn_Text> texts;
    std::vector<plat::Rect> lines;
    std::vector<Drawn_Text> painted;
    std::vector<std::size_t> page_starts;
    int pages = 1;
};

// Checks the edges one by one without stopping, so a failure shows all the edges that differ and
// names the text concerned.
void Expect_Rect(const plat::Rect& got, const plat::Rect& want, const std::string& what) {
    EXPECT_EQ(got.Left, want.Left) << what;
    EXPECT_EQ(got.Top, want.Top) << what;
    EXPECT_EQ(got.Right, want.Right) << what;
    EXPECT_EQ(got.Bottom, want.Bottom) << what;
}

// A LATIN form of 600 by 500 with its grid hidden, to which each test adds the controls it needs
// before printing to a Recording_Target or to files.
struct Form_Print : test::Grid_Fixture<> {
    void SetUp() override {
        Grid_Fixture::SetUp();
        // The base fixture brings a grid along; hidden, it takes no part in the print until a test
        // shows it.
        grid->set_Visible(false);
        form->set_Language(LATIN);
        form->SetBounds(0, 0, 600, 500);
        form->Title().Assign("فاتورة", "Invoice");
        folder = test::temp_folder() / "session.d";
        std::filesystem::create_directories(folder);
        // Default file names are built below this path, so what the tests print stays in the
        // temporary folder.
        Set_Session_Path(form->session_id(), folder.string() + "/");
    }
    // Adds an edit of 200 by 20 whose caption takes 60, leaving 140 for the value: at left 10 the
    // caption spans 10 to 70 and the value 70 to 210. Caption and value are the same in both
    // languages, so the form's language changes only the placing.
    O_Display_Text_Edit* edit(const std::string& name, int left, int top,
                              const std::string& caption, const std::string& value) {
        auto* e = add<O_Display_Text_Edit>(left, top, 200, 20);
        e->set_Name(name);
        e->Caption().Assign(caption, caption);
        e->set_Caption_Width(60);
        e->set_AText(value);
        e->set_LText(value);
        return e;
    }
    std::filesystem::path folder;
};

// Covers the placing of captions and values, the drawing order, and which controls print.
TEST_F(Form_Print, PlacesOrdersAndChoosesTheControls) {
    edit("CODE", 10, 240, "Code", "C1");
    edit("LEFT_ONE", 10, 300, "Left", "L");
    edit("RIGHT_ONE", 300, 300, "Right", "R");
    edit("NOTES", 10, 340, "Notes", "secret");
    edit("TOTAL", 10, 370, "Total", "99")->set_Visible(false);
    auto* paid = add<O_CHECKBOX>(300, 240, 150, 20);
    paid->set_Name("PAID");
    paid->Caption().Assign("Paid", "Paid");
    paid->set_Checked(true);
    // TOTAL is invisible and stands in both lists, yet it must print: the list of controls to
    // print wins. Its lower-case "total" shows that names match without regard to case. NOTES, in
    // this list alone, is left out.
    form->set_Prn_Hidden_Ctrls("NOTES;TOTAL");
    form->set_Prn_Visible_Ctrls("total");
    form->set_DataChanged(Logic_True);

    Recording_Target target;
    O_Print_Form print(*form, pdFile, &target);
    print.Print_Form();

    // Caption right-aligned in its width, the value after " :  " in the edit part.
    const Drawn_Text* code = target.find("Code");
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->alignment, 1);
    // Only the vertical places are scaled, and the result is cut to a whole number: 363 x 1.4 =
    // 508.2 gives 508. Horizontal places stay as on the form.
    const struct {
        const char* text{};
        plat::Rect rect;
    } placed[] = {
        {"Code", {10, 508, 70, 536}},  // (123 + 240) x 1.4, (123 + 260) x 1.4
        {" :  C1", {70, 508, 210, 536}},
        {" :  R", {360, 592, 500, 620}},  // (123 + 300) x 1.4
    };
    for (const auto& p : placed) {
        const Drawn_Text* t = target.find(p.text);
        ASSERT_NE(t, nullptr) << p.text;
        Expect_Rect(t->rect, p.rect, p.text);
    }
    // On one row the rightmost first; then down the form.
    EXPECT_LT(target.index_of("Right"), target.index_of("Left"));
    EXPECT_LT(target.index_of("Code"), target.index_of("Right"));
    EXPECT_EQ(target.find("Notes"), nullptr);
    EXPECT_NE(target.find(" :  99"), nullptr) << "named to print, though hidden";
    EXPECT_NE(target.find("Yes : "), nullptr);
    EXPECT_NE(target.find("Invoice-XXX"), nullptr);
    EXPECT_NE(target.find(" Page No : 1"), nullptr);
    EXPECT_NE(target.find(" No. Of Printed Pages : 1"), nullptr);
    bool status = false;
    // The footer line holds more than the status, so it is found by its beginning and then
    // searched.
    for (const Drawn_Text& t : target.texts)
        if (t.text.rfind("User :", 0) == 0)
            status = t.text.find(" Record Status : Not Saved") != std::string::npos;
    EXPECT_TRUE(status);
    EXPECT_EQ(target.pages, 1);
}

// Controls whose printed text is derived from their state, and a chart that is painted as a
// picture.
TEST_F(Form_Print, CombosDatesRadioGroupsAndChartsPrintWhatTheyShow) {
    auto* kind = add<O_ComboBox>(10, 240, 200, 20);
    kind->set_Name("KIND");
    kind->Caption().Assign("Kind", "Kind");
    kind->set_Caption_Width(60);
    kind->set_Language(LATIN);
    kind->Add_item_row("C", "نقدي", "Cash");
    kind->Add_item_row("R", "آجل", "Credit");
    // Items count from 0, so this is the "R" row, printed by its Latin text "Credit" and not by
    // its code.
    kind->set_Selected_Item(1);
    auto* none = add<O_ComboBox>(300, 240, 200, 20);
    none->set_Name("NONE");
    none->set_Language(LATIN);
    none->Add_item_row("N", "ن", "Never shown");
    // No item selected. This combo has no caption, so its text would come without the " :  "
    // separator; that is why both spellings are checked to be absent.
    none->set_Selected_Item(-1);
    auto* day = add<O_Date_EDIT>(10, 280, 200, 20);
    day->set_Name("DAY");
    day->Caption().Assign("Date", "Date");
    day->set_Caption_Width(60);
    day->set_Date_Format(DD_MM_YY);
    // Given year first and printed in the edit's own format, as 05-03-2024 with a four-digit year.
    day->set_AsDate("2024-03-05");
    auto* pay = add<o_radiogroupbox>(10, 320, 185, 105);
    pay->set_Name("PAY");
    pay->Caption().Assign("الدفع", "Payment");
    pay->set_Number(2);
    pay->set_RadioCaptionArabic(Text_Lines{"شيك", "تحويل"});
    pay->set_RadioCaptionLatin(Text_Lines{"Cheque", "Transfer"});
    // Options count from 0 as well: 1 is "Transfer". It is expected 30 below the top of the box,
    // at form y 350.
    pay->set_RadioChecked(1);
    auto* chart = add<O_Chart_View>(300, 320, 200, 100);
    chart->set_Name("CHART");

    Recording_Target target;
    O_Print_Form print(*form, pdFile, &target);
    print.Print_Form();

    EXPECT_NE(target.find(" :  Credit"), nullptr);
    EXPECT_EQ(target.find("Never shown"), nullptr);
    EXPECT_EQ(target.find(" :  Never shown"), nullptr);
    const Drawn_Text* date = target.find(" :  05-03-2024");
    EXPECT_NE(date, nullptr) << "the date as the edit shows it";
    const Drawn_Text* caption = target.find("Payment");
    const Drawn_Text* chosen = target.find("Transfer");
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(chosen, nullptr);
    Expect_Rect(caption->rect, {10, 620, 195, 648}, "radio caption");  // (123 + 320) x 1.4
    Expect_Rect(chosen->rect, {10, 662, 195, 690}, "checked option");  // (123 + 350) x 1.4
    EXPECT_EQ(chosen->alignment, 0);
    // The chart reaches the target through Paint_Control. Its height is scaled like that of text,
    // from 320 to 420 on the form to 620 to 760 on the page, while its width stays 200.
    ASSERT_EQ(target.painted.size(), 1U);
    EXPECT_EQ(target.painted[0].text, "CHART");
    Expect_Rect(target.painted[0].rect, {300, 620, 500, 760}, "chart");
}

// A page control shows one sheet at a time on screen, but its visible pages all print, each
// shifted down by whole heights of the control.
TEST_F(Form_Print, TabPagesPrintOneBelowTheOther) {
    auto* pages = add<O_Page_Form>(10, 200, 500, 100);
    pages->set_Name("PAGES");
    std::vector<plat::Tab_Sheet*> sheets;
    for (int i = 0; i < 3; ++i) {
        auto* sheet = plat::Make<plat::Tab_Sheet>(form.get());
        sheet->set_PageControl(pages);
        sheets.push_back(sheet);
    }
    pages->set_LatinCaptions({"Main", "Hidden", "More"});
    pages->set_Language(LATIN);
    pages->set_ActivePageIndex(0);
    sheets[1]->set_TabVisible(false);
    // Read from the control because the height of the tab strip above a sheet is not fixed by the
    // test.
    const int sheet_top = sheets[0]->Top();
    // These edits have no caption, so the value is drawn alone and can be found by the edit's
    // name.
    auto on_sheet = [&](plat::Tab_Sheet* sheet, const std::string& name) {
        auto* e = plat::Make<O_Display_Text_Edit>(form.get());
        e->set_Parent(sheet);
        e->SetBounds(10, 10, 200, 20);
        e->set_Name(name);
        e->set_LText(name);
        e->set_AText(name);
    };
    on_sheet(sheets[0], "ON_MAIN");
    on_sheet(sheets[1], "ON_HIDDEN");
    on_sheet(sheets[2], "ON_MORE");
    edit("BELOW", 10, 320, "Below", "B");

    Recording_Target target;
    O_Print_Form print(*form, pdFile, &target);
    print.Print_Form();

    const Drawn_Text* main = target.find("ON_MAIN");
    const Drawn_Text* more = target.find("ON_MORE");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(target.find("ON_HIDDEN"), nullptr);
    EXPECT_EQ(target.find("Hidden"), nullptr);
    // A control on a sheet is placed relative to it, so the form y adds up from the page control's
    // 200, the sheet's top and the edit's 10.
    const int main_y = 200 + sheet_top + 10;
    EXPECT_EQ(main->rect.Top, static_cast<int>((123 + main_y) * 1.4L));
    // The third page stands two page-control heights lower.
    EXPECT_EQ(more->rect.Top, static_cast<int>((123 + main_y + 200) * 1.4L));
    const Drawn_Text* tab = target.find("More");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->rect.Top, static_cast<int>((123 + 200 + 200) * 1.4L));
    EXPECT_NE(target.find("Main"), nullptr);
    // What lies below the page control moves below its last page.
    const Drawn_Text* below = target.find(" :  B");
    ASSERT_NE(below, nullptr);
    // Three pages of 100 take 300 where the form had room for 100, so BELOW moves by the extra
    // 200: (123 + 520) x 1.4 = 900.2, cut to 900.
    EXPECT_EQ(below->rect.Top, static_cast<int>((123 + 320 + 200) * 1.4L));
}

// The same kinds of control on a form read from right to left: captions change sides and
// alignments are reversed.
TEST_F(Form_Print, ARightToLeftFormIsMirrored) {
    form->set_Language(ARABIC);
    // Sets the direction only if the language has not already turned the form.
    if (!form->Right_To_Left()) form->set_BiDiMode(plat::BiDi_Mode::right_to_left);
    if (o_basic_session* session = Get_Basic_Session(form->session_id()))
        session->cust_aname = "الشركة";
    edit("CODE", 10, 240, "الرمز", "C1");
    auto* paid = add<O_CHECKBOX>(300, 240, 150, 20);
    paid->Caption().Assign("مدفوع", "Paid");
    paid->set_Checked(true);
    grid->set_Visible(true);
    grid->SetBounds(10, 300, 400, 100);
    sized("A", 100)->Header_Caption().Assign("أ", "A");

    Recording_Target target;
    O_Print_Form print(*form, pdFile, &target);
    print.Print_Form();

    // The edit still covers 10 to 210, now with its value at 10 to 150 and the caption at 150 to
    // 210. The grid is mirrored across the page width: its left margin of 10 becomes a right edge
    // of 590, so the first column, 100 wide, spans 490 to 590 and not the end of the grid's own
    // bounds at 410.
    const struct {
        const char* text{};
        plat::Rect rect;
        int alignment = 0;
    } drawn[] = {
        {"الشركة", {5, 30, 590, 55}, 1},  // at the right margin
        {" صفحة رقم : 1", {0, 80, 100, 105}, 0},
        {"الرمز", {150, 508, 210, 536}, 0},  // beyond the edit part, left-aligned
        {" :  C1", {10, 508, 150, 536}, 1},
        {" : نعم", {300, 508, 330, 536}, 1},
        {"مدفوع", {335, 508, 450, 536}, 0},
        {"أ", {490, 596, 590, 620}, 0},  // the grid's columns from the right
    };
    for (const auto& d : drawn) {
        const Drawn_Text* t = target.find(d.text);
        ASSERT_NE(t, nullptr) << d.text;
        Expect_Rect(t->rect, d.rect, d.text);
        EXPECT_EQ(t->alignment, d.alignment) << d.text;
    }
    EXPECT_NE(target.find(" عدد الصفحات المطبوعة : 1"), nullptr);
    bool status = false;
    for (const Drawn_Text& t : target.texts)
        if (t.text.rfind("المستخدم :", 0) == 0)
            status = t.text.find(" الحالة السجل : غير مسجل ") != std::string::npos;
    EXPECT_TRUE(status);
}

// Adds a grid with two lines to a row and one column for each way of being printed or left out.
// The printed widths fix the expected places: A from 10 to 110, B from 111 to 191, V from 192 to
// 252, one unit apart, and C on the second line from 10 to 130.
struct Form_Grid_Print : Form_Print {
    void SetUp() override {
        Form_Print::SetUp();
        grid->set_Visible(true);
        grid->SetBounds(10, 240, 400, 100);
        grid->set_Max_Lines(2);
        grid->set_Footer_Draw(Logic_True);
        sized("A", 100)->Header_Caption().Assign("أ", "Alpha");
        amount = column("B", IS_NUMBER);
        amount->set_Col_Width(80);
        amount->set_Order(grid->columncount());
        amount->set_Decimals(2);
        amount->set_Summed(Logic_True);
        amount->Header_Caption().Assign("ب", "Amount");
        amount->set_Header_Alignment(plat::Text_Align::right);
        amount->set_Cell_Alignment(plat::Text_Align::right);
        // H is hidden and not named to print, so it must leave no gap: V follows directly on B.
        sized("H", 50)->Put_Mode(CONTROL_IS_HIDDEN);
        test::Test_Column* shown = sized("V", 60);
        shown->Put_Mode(CONTROL_IS_HIDDEN);
        shown->Header_Caption().Assign("ف", "Shown");
        sized("X", 70)->Header_Caption().Assign("س", "Left out");
        sized("C", 120, 2)->Header_Caption().Assign("ج", "Line two");
        // V is hidden on screen but named here, again without regard to case, so it prints. X is
        // the reverse: visible on screen and kept off the paper.
        grid->set_Prn_Visible_Ctrls("v");
        grid->set_Prn_Hidden_Ctrls("X");
        grid->Cols().Get_Col("A")->Footer_Caption().Assign("المجموع", "Total");
    }
    test::Test_Column* amount = nullptr;
};

TEST_F(Form_Grid_Print, AGridPrintsItsHeaderRowsAndFooterLineByLine) {
    rows(3);
    // The amounts are stored without their final decimals; the print shows them with the column's
    // two, so "3" becomes "3.00".
    const char* values[3][3] = {{"a1", "12.5", "c1"}, {"a2", "100", "c2"}, {"a3", "3", "c3"}};
    for (int r = 1; r <= 3; ++r) {
        grid->Set_astext("A", r, values[r - 1][0]);
        grid->Set_astext("B", r, values[r - 1][1]);
        grid->Set_astext("C", r, values[r - 1][2]);
    }
    // Takes row 2 off the paper only. Its 100 still counts in the footer: 12.5 + 100 + 3 = 115.50.
    grid->Get_Row_Info(2)->FPrinted = Logic_False;
    edit("AFTER", 10, 500, "After", "z");

    Recording_Target target;
    O_Print_Form print(*form, pdFile, &target);
    print.Print_Form();

    // From the grid's top 240: a line (3), header line 1 at 243, line 2 at 270, a line at 297;
    // rows of 2 x 17 from 300, each line 10 apart; a line; the footer from 479.
    auto y = [](int form_y) { return static_cast<int>((123 + form_y) * 1.4L); };
    // Each line of a row is 34 high with 10 after it, so a full row takes 88: row 1 starts at 300,
    // and row 3 at 388 because the unprinted row 2 takes no space. The total is left-aligned
    // although the column's cells and header are right-aligned.
    const struct {
        const char* text{};
        plat::Rect rect;
        int alignment = 0;
    } cells[] = {
        {"Alpha", {10, y(243), 110, y(260)}, 0},  {"Amount", {111, y(243), 191, y(260)}, 1},
        {"Shown", {192, y(243), 252, y(260)}, 0}, {"Line two", {10, y(270), 130, y(287)}, 0},
        {"a1", {10, y(300), 110, y(334)}, 0},     {"12.50", {111, y(300), 191, y(334)}, 1},
        {"c1", {10, y(344), 130, y(378)}, 0},     {"a3", {10, y(388), 110, y(422)}, 0},
        {"3.00", {111, y(388), 191, y(422)}, 1},  {"c3", {10, y(432), 130, y(466)}, 0},
        {"Total", {10, y(479), 110, y(496)}, 0},  {"115.50", {111, y(479), 191, y(496)}, 0},
    };
    for (const auto& c : cells) {
        const Drawn_Text* t = target.find(c.text);
        ASSERT_NE(t, nullptr) << c.text;
        Expect_Rect(t->rect, c.rect, c.text);
        EXPECT_EQ(t->alignment, c.alignment) << c.text;
    }
    // "100.00" would be row 2's amount; it must be absent even though the total includes it.
    for (const char* absent : {"a2", "100.00", "Left out"})
        EXPECT_EQ(target.find(absent), nullptr) << absent;
    // Row 1's second line follows its first.
    EXPECT_LT(target.index_of("12.50"), target.index_of("c1"));
    EXPECT_LT(target.index_of("c1"), target.index_of("a3"));
    // The control below the grid moves by what the grid took beyond its height (to 536 from
    // 240), and the page footer stays below it.
    const Drawn_Text* after = target.find(" :  z");
    ASSERT_NE(after, nullptr);
    // The grid ran from 240 to 536, and what exceeds its height on the form is added to the 500 of
    // the control below.
    EXPECT_EQ(after->rect.Top, y(500 + 536 - 240 - grid->Height()));
    const Drawn_Text* pages = target.find(" No. Of Printed Pages : 1");
    ASSERT_NE(pages, nullptr);
    EXPECT_GE(pages->rect.Top, after->rect.Bottom);
}

// Twenty rows of one line, at the 44 units a line takes in the test before, need 880 units or 1232
// on the page, more than its 1134, so the grid has to break.
TEST_F(Form_Grid_Print, ALongGridContinuesOnANewPageUnderItsHeader) {
    grid->set_Max_Lines(1);
    rows(20);
    for (int r = 1; r <= 20; ++r) grid->Set_astext("A", r, "row" + std::to_string(r));
    grid->set_Footer_Draw(Logic_False);

    Recording_Target target;
    O_Print_Form print(*form, pdFile, &target);
    print.Print_Form();

    ASSERT_EQ(target.pages, 2);
    const std::vector<const Drawn_Text*> headers = target.all("Alpha");
    // Stops the test unless there are exactly two headers, since the second is read below.
    ASSERT_EQ(headers.size(), 2U);
    const std::size_t second_page = target.page_starts[0];
    const Drawn_Text* repeated = headers[1];
    // The pointer leads into texts, so its distance from the start is the drawing index, which can
    // be compared with the start of page 2.
    EXPECT_GE(repeated - target.texts.data(), static_cast<std::ptrdiff_t>(second_page));
    EXPECT_NE(target.find(" Page No : 2"), nullptr);
    // Every row printed once, each below the repeated header on its page.
    for (int r = 1; r <= 20; ++r) {
        const std::vector<const Drawn_Text*> found = target.all("row" + std::to_string(r));
        // The match is exact, so "row1" does not also count "row10" to "row19".
        ASSERT_EQ(found.size(), 1U) << r;
        const bool on_second =
            found[0] - target.texts.data() >= static_cast<std::ptrdiff_t>(second_page);
        // Places start over on each page, so only rows of the second page can be compared with the
        // repeated header.
        if (on_second) EXPECT_GT(found[0]->rect.Top, repeated->rect.Top) << r;
        EXPECT_LE(found[0]->rect.Bottom, target.Page_Height()) << r;
    }
}

// Goes through the real picture and PDF output instead of the recorder, so the results are files
// on disk.
TEST_F(Form_Print, ALongFormGivesTwoPicturePagesAndAPdf) {
    form->SetBounds(0, 0, 600, 1000);
    edit("FIRST", 10, 200, "First", "one");
    edit("LAST", 10, 900, "Last", "two");  // (123 + 900) x 1.4 lies below the 300 mm page
    Text_Lines files;
    // The name passed in is only a pattern: its extension is dropped, and page number and ".PNG"
    // are added, so INV.txt comes back as INV_1.PNG and INV_2.PNG in the same list.
    files.add((folder / "INV.txt").string());
    Print_Form_As_Laid_Out(*form, pdFile, &files);
    ASSERT_EQ(files.count(), 2);
    EXPECT_EQ(files[0], (folder / "INV_1.PNG").string());
    EXPECT_EQ(files[1], (folder / "INV_2.PNG").string());
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(std::filesystem::exists(files[i]));

    Text_Lines pdf;
    // With an empty list the PDF gets a name of its own in the session's Temp folder, and both
    // pages go into that one file.
    Print_Form_As_Laid_Out(*form, pdPDF, &pdf);
    ASSERT_EQ(pdf.count(), 1);
    EXPECT_EQ(std::filesystem::path(pdf[0]).parent_path(), folder / "Temp");
    // Needs the qpdf and pdfinfo programs on the machine that runs the tests.
    const test::Tool_Result check = test::Run_Tool("qpdf --check " + test::Quoted(pdf[0]));
    EXPECT_EQ(check.status, 0) << check.output;
    const std::string info = test::Run_Tool("pdfinfo " + test::Quoted(pdf[0])).output;
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+2\n"))) << info;
    // One image for each of the two pages.
    EXPECT_EQ(test::Image_List(pdf[0]).size(), 2U);
}

// Follows the form's print command through to the printer, with no layout files in the session's
// folder.
TEST_F(Form_Print, APrintCommandWithoutALayoutPrintsTheForm) {
    edit("CODE", 10, 240, "Code", "C1");
    const std::string pdf = (folder / "printed.pdf").string();
    plat::Printer& printer = Program_Printer();
    // The printer belongs to the whole program. Its name and output file are put back before the
    // first ASSERT, so a failure cannot send later prints into this file.
    const std::string kept = printer.PrinterName();
    printer.set_Output_File(pdf);
    form->Do_Print_Form(nullptr);
    printer.set_Output_File("");
    printer.set_PrinterName(kept);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // The "-" makes pdftotext write to its output, where Run_Tool collects it. The words are
    // searched singly because the extracted text does not keep the layout of the page.
    const std::string text = test::Run_Tool("pdftotext " + test::Quoted(pdf) + " -").output;
    for (const char* word : {"Invoice", "Page No : 1", "Code", "C1", "Record Status : Not Saved"})
        EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
}

}  // namespace
}  // namespace qzv
