// Output elements: rectangles, mirroring within the report's width, the value shown in each
// language, number and logic texts, the colour rule, masking of secured values and painting
// through a report canvas.
#include "reports/engine/output_elements.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/component/component.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_items.h"
#include "reports/engine/report_pages.h"
#include "reports/engine/report_security.h"
#include "tests/reports/engine/recording_canvas.h"

namespace qzv {
namespace {

// Elements are built straight from coordinates, given a report, table, item or row through public
// pointers, and then asked for a rectangle, a text or a colour. No report is run: the tests set
// just the links that the rule in question reads, so an element without a report or a row is a
// case here too. Painting goes to a canvas that collects each drawing in a list, and the checks
// read that list by position. The list grows from one paint to the next, so a test clears it
// before it starts another scene.
class Fixed_Table : public O_Element_Table {
public:
    Fixed_Table(T_Language language, long double ratio) : language_(language), ratio_(ratio) {}
    T_Language Table_Language() const override { return language_; }
    long double Get_Columns_Ratio() const override { return ratio_; }
    int Rule_Table_Width() const override { return 0; }
    int Rule_Left_Margin() const override { return 0; }
    int Rule_Table_Left() const override { return 0; }

private:
    T_Language language_;
    long double ratio_;
};

// Compares the four sides exactly, with no tolerance, so a rounding or an off-by-one in any side
// fails the check.
bool same_rect(const T_Rect& r, int left, int top, int right, int bottom) {
    return r.left == left && r.top == top && r.right == right && r.bottom == bottom;
}

// The constructor takes left, top, width and height, and the right side is left plus width: 10 +
// 100 = 110. Element_Width counts both end pixels, so it reads 110 - 10 + 1 = 101, and setting it
// to 50 puts the right side at 10 + 50 - 1 = 59. The two notions of width differ by one.
TEST(Output_Elements, RectangleWidthAndCounter) {
    // The counter is shared by the whole process and other tests also create elements, so numbers
    // are checked relative to this reading.
    const int before = O_Element::Element_Counter();
    O_Element element(10, 20, 100, 15);
    EXPECT_EQ(element.No(), before + 1);
    EXPECT_TRUE(same_rect(element.ARect(), 10, 20, 110, 35));
    EXPECT_EQ(element.Element_Width(), 101);
    element.set_Element_Width(50);
    EXPECT_EQ(element.ARect().right, 59);
    // A derived element draws from the same counter as the base class.
    O_Text_Element next(0, 0, 1, 1);
    EXPECT_EQ(next.No(), before + 2);
}

// Mirroring reflects a rectangle about the report's width and swaps its sides: 100 to 300 in a
// width of 1000 becomes 1000 - 300 = 700 to 1000 - 100 = 900. It happens when the table's language
// differs from the language the report was created in. Top and bottom stay as they were in these
// cases, even under the column ratio.
TEST(Output_Elements, ScaledAndMirroredRectangles) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_ReportWidth(1000);
    report->set_Create_Language(LATIN);
    const Fixed_Table arabic(ARABIC, 1), latin(LATIN, 1), half(LATIN, 0.5L);
    // The shift is taken off after mirroring: 700 - 30 = 670. Taken off before it, the left side
    // would come out as 730.
    const struct Case {
        const char* name;
        const O_Element_Table* table;
        int x_shift;
        T_Rect expected;
    } cases[] = {
        {"an Arabic table in a Latin report is mirrored", &arabic, 0, {700, 5, 900, 25}},
        {"a Latin table is not", &latin, 0, {100, 5, 300, 25}},
        {"the column ratio scales left and right", &half, 0, {50, 5, 150, 25}},
        {"the scroll offset moves it", &arabic, 30, {670, 5, 870, 25}},
    };
    for (const Case& c : cases) {
        O_Element element(100, 5, 200, 20);
        element.Parent_Rep = report.get();
        element.Parent_Table = c.table;
        const T_Rect r = element.AdjustedRect(c.x_shift, 0);
        EXPECT_TRUE(
            same_rect(r, c.expected.left, c.expected.top, c.expected.right, c.expected.bottom))
            << c.name << ": " << r.left << "," << r.right;
    }
}

// The side is chosen when the value is read, so switching the report's language changes the answer
// of an element that is already filled.
TEST(Output_Elements, TheValueOfEachLanguage) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    O_Text_Element two(0, 0, 10, 10);
    two.Parent_Rep = report.get();
    two.Arabic_Value().set_Text("عربي");
    two.Latin_Value().set_Text("Latin");
    report->set_Language(LATIN);
    EXPECT_EQ(two.Get_Value_Text(), "Latin");
    report->set_Language(ARABIC);
    EXPECT_EQ(two.Get_Value_Text(), "عربي");
    // A plain element holds one value for both languages. Its Latin accessor returns the very
    // object of the Arabic one, so writing either side changes both.
    O_Element single(0, 0, 10, 10);
    single.Parent_Rep = report.get();
    single.Arabic_Value().set_Text("one");
    report->set_Language(LATIN);
    EXPECT_EQ(single.Get_Value_Text(), "one");
    EXPECT_EQ(&single.Latin_Value(), &single.Arabic_Value());
}

// Rounding to Dec decides whether a number is empty: 0.004 with two decimals shows as 0.00, and
// Clear_On_Empty then turns it into an empty text. No report is attached, so formatting a number
// must work without one.
TEST(Output_Elements, NumberTexts) {
    const struct Case {
        const char* value;
        int dec;
        T_Logic clear;
        const char* text;
    } cases[] = {
        {"0.004", 2, Logic_True, ""},
        {"0.004", 2, Logic_False, "0.00"},
        {"1234.567", 2, Logic_False, "1,234.57"},
    };
    for (const Case& c : cases) {
        O_Num_Element element(0, 0, 10, 10);
        element.Dec = c.dec;
        element.Clear_On_Empty = c.clear;
        element.Arabic_Value().set_Text(c.value);
        EXPECT_EQ(element.Get_Value_Text(), c.text) << c.value;
    }
    // A date of zeros counts as empty, just as a zero number does.
    O_Date_Element date(0, 0, 10, 10);
    date.Clear_On_Empty = Logic_True;
    date.Arabic_Value().set_Text("0000-00-00");
    EXPECT_EQ(date.Get_Value_Text(), "");
}

// The steps build up the order of precedence from the weakest source to the strongest: no colour,
// the row's colour, the item's configured colour, then a colour set on the element itself. Each
// new source is added while the weaker ones are still in place, so every check also proves that
// the weaker one is overruled.
TEST(Output_Elements, ColourRule) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    auto* item = plat::Make<O_Rep_Label_Item>(report.get());
    O_Rep_Row_Info row;
    O_Element element(0, 0, 10, 10);
    EXPECT_EQ(element.Color(), clNone);
    element.Row_Info = &row;
    row.Color = 0x00FF00;
    EXPECT_EQ(element.Color(), 0x00FF00);
    element.Parent_Item = item;
    item->User_Color = 0x0000FF;
    EXPECT_EQ(element.Color(), 0x0000FF);  // the item's configured colour wins
    element.set_Color(0x123456);
    EXPECT_EQ(element.Color(), 0x123456);
    // A line starts with colour 0 instead of clNone, so it has a colour to draw with even when
    // nothing sets one.
    O_Line_Element line(ldHorizontal, 0, 0, 10, 1);
    EXPECT_EQ(line.Color(), 0);
}

// What replaces a secured value depends on the kind of element. A number becomes 0, which keeps it
// numeric. A plain text becomes seven question marks whatever its length, so the two characters of
// C1 do not show through. A two-language text gets a phrase in each language.
TEST(Output_Elements, MaskedSecuredValues) {
    O_Num_Element number(0, 0, 10, 10);
    number.Single_Value = Logic_True;
    number.Arabic_Value().set_AsNum(125);
    Mask_Secured_Element(number);
    EXPECT_EQ(number.Arabic_Value().AsNum(), 0);

    O_Element text(0, 0, 10, 10);
    text.Arabic_Value().set_Text("C1");
    Mask_Secured_Element(text);
    EXPECT_EQ(text.Arabic_Value().Text(), "???????");

    O_Text_Element two(0, 0, 10, 10);
    two.Arabic_Value().set_Text("اسم");
    two.Latin_Value().set_Text("Name");
    Mask_Secured_Element(two);
    EXPECT_EQ(two.Arabic_Value().Text(), "بيان سري");
    EXPECT_EQ(two.Latin_Value().Text(), "Secured Data");

    // Each side is judged by itself: the empty Arabic side stays empty while the filled Latin side
    // is masked.
    O_Text_Element empty(0, 0, 10, 10);
    empty.Latin_Value().set_Text("Name");
    Mask_Secured_Element(empty);
    EXPECT_EQ(empty.Arabic_Value().Text(), "");
    EXPECT_EQ(empty.Latin_Value().Text(), "Secured Data");
}

// Cap_Width splits the rectangle into two that share an edge: the caption takes 10 to 10 + 80 = 90
// and the value takes the rest, 90 to 210.
TEST(Output_Elements, PaintingCaptionValueAndLogic) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_Language(LATIN);
    report->set_Create_Language(LATIN);
    test::Recording_Canvas canvas;

    O_Text_Element total(10, 0, 200, 20);
    total.Parent_Rep = report.get();
    total.Cap_Width = 80;
    total.Caption.Assign("المجموع", "Total");
    total.Latin_Value().set_Text("12");
    total.Paint_Element(canvas, 0, 0, 1, 1, pdScreen);
    // This has to stop the test on failure, because the lines below index the list.
    ASSERT_EQ(canvas.drawn.size(), 2u);
    EXPECT_EQ(canvas.drawn[0].text, " Total : ");
    EXPECT_TRUE(same_rect(canvas.drawn[0].rect, 10, 0, 90, 20));
    EXPECT_EQ(canvas.drawn[1].text, " 12");
    EXPECT_TRUE(same_rect(canvas.drawn[1].rect, 90, 0, 210, 20));

    canvas.drawn.clear();
    // Without a value there is one text, the caption without its colon.
    total.Latin_Value().set_Text("");
    total.Paint_Element(canvas, 0, 0, 1, 1, pdScreen);
    EXPECT_EQ(canvas.Texts(), std::vector<std::string>{"Total"});

    canvas.drawn.clear();
    O_Element yes(0, 0, 100, 20);
    yes.Parent_Rep = report.get();
    // The data type, not the class, turns the stored 1 into a word in the report's language. Both
    // paints go into one list, so the expected order is the order of painting.
    yes.Data_Type = IS_LOGIC;
    yes.Arabic_Value().set_Text("1");
    yes.Paint_Element(canvas, 0, 0, 1, 1, pdScreen);
    report->set_Language(ARABIC);
    yes.Paint_Element(canvas, 0, 0, 1, 1, pdScreen);
    EXPECT_EQ(canvas.Texts(), (std::vector<std::string>{"Yes", "نعم"}));

    // A number wider than its rectangle prints stars; a hidden element prints nothing.
    canvas.drawn.clear();
    // The six digits do not fit in 20 pixels, and five stars appear, so the number of stars does
    // not tell how many digits there were. The hidden paint goes into the same list, whose single
    // entry proves both rules.
    O_Num_Element wide(0, 0, 20, 20);
    wide.Parent_Rep = report.get();
    wide.Arabic_Value().set_AsNum(123456);
    wide.Paint_Element(canvas, 0, 0, 1, 1, pdScreen);
    wide.set_Element_Mode(imHidden);
    wide.Paint_Element(canvas, 0, 0, 1, 1, pdScreen);
    EXPECT_EQ(canvas.Texts(), std::vector<std::string>{"*****"});
}

TEST(Output_Elements, ColumnColours) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    auto* table = plat::Make<o_rep_table>(report.get());
    auto* column = plat::Make<O_Rep_Num_Column>(table);
    table->Add_Column(column);
    const struct Case {
        T_Element_Parent role;
        int line_no;
        TColor user_color;
        TColor expected;
    } cases[] = {
        {epColumnHeader, -1, 0, 0xC0C0C0},         // silver headers
        {epColumnData, 2, 0, 0xCBFEFC},            // pale yellow second lines
        {epColumnData, 1, 0, clNone},              // first lines keep their own
        {epColumnHeader, -1, 0x00FF00, 0x00FF00},  // the user's colour wins
        {epColumnData, 3, 0xFFFFFF, 0xCBFEFC},     // white is no colour
    };
    for (const Case& c : cases) {
        O_Element element(0, 0, 10, 10);
        element.Parent_Item = column;
        element.Element_Parent = c.role;
        element.Line_No = c.line_no;
        // One column serves all the cases, so its user colour is written each time, zero included;
        // otherwise the green of one case would carry over into the next.
        column->User_Color = c.user_color;
        EXPECT_EQ(element.Color(), c.expected) << c.role << " line " << c.line_no;
    }
}

// The exported text joins caption and formatted value with a colon. With an empty value just the
// caption is left, and a hidden element gives an empty text.
TEST(Output_Elements, ExportedTextAndSearch) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_Language(LATIN);
    O_Num_Element amount(0, 0, 100, 20);
    amount.Parent_Rep = report.get();
    amount.Dec = 2;
    amount.Caption.Assign("المبلغ", "Amount");
    amount.Arabic_Value().set_AsNum(1234.5L);
    EXPECT_EQ(amount.Get_Exported_Text(), "Amount : 1,234.50");
    // The search follows the language passed in, not the report's: the report stays Latin while
    // the Arabic caption is found. The caption of the other language is not searched, so amount is
    // not found in Arabic.
    const struct Case {
        T_Language language;
        const char* text;
        T_Logic found;
    } cases[] = {
        {LATIN, "1234", Logic_True},    // the number without its separators
        {LATIN, "amount", Logic_True},  // the caption ignoring case
        {ARABIC, "amount", Logic_False}, {ARABIC, "المبلغ", Logic_True}, {LATIN, "99", Logic_False},
    };
    for (const Case& c : cases)
        EXPECT_EQ(amount.Text_Exist_In_Element(c.language, c.text), c.found) << c.text;
    amount.Arabic_Value().set_AsNum(0);
    amount.Clear_On_Empty = Logic_True;
    EXPECT_EQ(amount.Get_Exported_Text(), "Amount");
    amount.set_Element_Mode(imHidden);
    EXPECT_EQ(amount.Get_Exported_Text(), "");
}

// Selecting one element also selects its row. On the screen both cells get a silver background,
// and the selected one gets a frame as well. On the printer neither mark appears.
TEST(Output_Elements, TheSelectedRowIsSilverAndTheSelectedElementFramed) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_ReportWidth(600);
    report->set_Language(LATIN);
    report->set_report_device(pdScreen);
    report->AddPage();
    // Both cells have the same top, which is what puts them in one row.
    for (int left : {0, 100}) {
        auto cell = std::make_unique<O_Text_Element>(left, 80, 100, 20);
        cell->Latin_Value().set_Text("c" + std::to_string(left));
        // Ownership passes to the report here, so the pointers fetched from the page below are
        // borrowed and must not be deleted.
        report->Add_Element(std::move(cell));
    }
    const O_Rep_Page& page = *report->Pages().Get_Item(0);
    // Counted from the end, so the test does not depend on what the page may already hold.
    O_Element* first = page.Get_Element(page.Element_Count() - 2);
    O_Element* second = page.Get_Element(page.Element_Count() - 1);
    report->set_Selected_Element(first);
    ASSERT_EQ(report->Selected_Row_Info(), second->Row_Info);
    test::Recording_Canvas canvas;
    first->Paint_Element(canvas, 0, 0, 1, 1, pdScreen);
    second->Paint_Element(canvas, 0, 0, 1, 1, pdScreen);
    second->Paint_Element(canvas, 0, 0, 1, 1, pdPrinter);
    using Drawn = test::Recording_Canvas::Drawn;
    std::vector<Drawn::Kind> kinds;
    for (const Drawn& d : canvas.drawn) kinds.push_back(d.kind);
    // The first three entries belong to the first cell, the next two to the second on the screen,
    // and the last to the second on the printer. Entries 0 and 3 are therefore the two backgrounds
    // checked below.
    EXPECT_EQ(kinds, (std::vector<Drawn::Kind>{Drawn::filled, Drawn::written, Drawn::framed,
                                               Drawn::filled, Drawn::written, Drawn::written}));
    EXPECT_EQ(canvas.drawn[0].color, 0xC0C0C0);
    EXPECT_EQ(canvas.drawn[3].color, 0xC0C0C0);
}

// The shift is taken off before the scale is applied: the top is (20 - 10) * 2 = 20 and the bottom
// (70 - 10) * 2 = 120. Scaling first would give a top of 30.
TEST(Output_Elements, APictureIsStretchedOverItsRectangle) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_Language(LATIN);
    O_Picture_Element logo(10, 20, 100, 50);
    logo.Parent_Rep = report.get();
    EXPECT_EQ(logo.Element_Type(), etPicture);
    test::Recording_Canvas canvas;
    logo.Paint_Element(canvas, 0, 0, 1, 1, pdScreen);  // no picture, nothing drawn
    T_Stream picture;
    // The bytes need not be a real picture, as the canvas records them as they are.
    picture.set_Bytes("JPEG bytes");
    logo.Arabic_Value().set_Asstream(&picture);
    logo.Paint_Element(canvas, 0, 10, 2, 2, pdPrinter);
    ASSERT_EQ(canvas.drawn.size(), 1u);
    EXPECT_EQ(canvas.drawn[0].text, "JPEG bytes");
    EXPECT_TRUE(same_rect(canvas.drawn[0].rect, 20, 20, 220, 120));
}

// The list owns what it is given and ignores a pointer it already holds. Held twice, the element
// would be freed twice.
TEST(Output_Elements, ListAddsOnceAndFrees) {
    O_Element_List list;
    auto* element = new O_Element(0, 0, 1, 1);
    list.Add(element);
    list.Add(element);
    list.Add(new O_Line_Element(ldVertical, 0, 0, 1, 5));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetElement(0), element);
    list.Clear_Elements();  // the sanitizer sees a leak otherwise
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace qzv
