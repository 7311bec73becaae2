// Tests of reading print layouts and of their item values: keys and sections in any case, the
// exact rules of MODE, LANG and the heading fallbacks, bad numbers, ORDERED columns, form pages,
// the number forms, the value chain through CTRL (a cycle ends), QR entries and the sources of
// amounts in words.
#include "output/layout_items.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "output/amount_words.h"
#include "output/layout_values.h"
#include "tests/output/layout_fakes.h"

namespace qzv {
namespace {

using test::Fake_Form;
using test::Fake_Grid;
using test::Recording_Device;

// Checks how layout lines become items and how items become text, mostly without printing. A
// fixture test fills form_, hands its lines to Load and then looks items up by section name,
// reading their fields or asking Item_Value, Function_Value or Entry_Fields for a result. The
// layout works on the addresses of the shared form_ and device_, so later changes to them are seen
// by it. The number and date forms are plain functions and are tested without the fixture.
class Layout_Items : public ::testing::Test {
protected:
    // Each call replaces layout_, so a reference from an earlier Load in the same test must not be
    // used after it.
    O_Ini_Form_Data& Load(const std::vector<std::string>& lines) {
        layout_ = std::make_unique<O_Ini_Form_Data>(sid_, &form_, &device_, pdPrinter);
        layout_->Load_Lines(lines);
        return *layout_;
    }

    Basic_Session_Hold session_{Default_Session_Id()};
    std::string sid_ = Default_Session_Id();
    Fake_Form form_;
    Recording_Device device_;
    // Declared last and so destroyed first, while the form and the device it points to still
    // exist.
    std::unique_ptr<O_Ini_Form_Data> layout_;
};

TEST_F(Layout_Items, KeysAndSectionsReadAsTheFileWritesThem) {
    form_.Session = sid_;
    O_Ini_Form_Data& l = Load({"[main]",
                               "c=2",
                               "direction= landscape ",
                               "[Item1]",
                               "x=10",
                               "MODE=h",
                               "LANG=english",
                               "[B]",
                               "MODE=H",
                               "LANG= ENGLISH",
                               "HEADER_ALIGN=C",
                               "CAPTION_ALIGN=R",
                               "header_font_size=-1",
                               "caption_font_size=14",
                               "[C]",
                               "X=abc",
                               "HEADER_ALIGN=L",
                               "CAPTION_ALIGN=R",
                               "FUNC=ctrl",
                               "FLD_NAME=ANAME;LNAME",
                               "TYPE=0",
                               "RATIO=-2",
                               "PAGE_NO=3",
                               "T=\"quoted\"",
                               "HOR_LINES=0",
                               "VER_LINES=x",
                               "STYLE=ub",
                               "[D]",
                               "FLD_NAME=NAME"});
    // The MAIN section counts as an item too and comes first here, with its name in capitals
    // although the file has [main].
    ASSERT_EQ(l.count(), 5);
    EXPECT_EQ(l.Get_Item(0)->F_Name, "MAIN");
    EXPECT_EQ(l.F_Copies, 2);
    // The direction reaches the device during loading, before any printing, and the blanks around
    // "landscape" do no harm.
    EXPECT_TRUE(device_.Landscape);

    const O_Ini_Data& item1 = *l.get_ini_data_by_name("item1");
    EXPECT_EQ(item1.F_Prn_X, 10);
    EXPECT_FALSE(item1.Hidden());  // only "H" hides
    // LANG is read in any case, unlike the value of MODE, and the item's own language wins over
    // the ARABIC passed in.
    EXPECT_EQ(item1.Language(ARABIC), LATIN);
    EXPECT_EQ(item1.F_Alignment, "C");

    const O_Ini_Data& b = *l.get_ini_data_by_name("B");
    EXPECT_TRUE(b.Hidden());
    EXPECT_EQ(b.F_Force_Language, BILENGUAL);  // " ENGLISH" is not trimmed
    // A HEADER_ALIGN of C gives way to CAPTION_ALIGN, and a header size of -1 to the caption size
    // of 14. In section C below, HEADER_ALIGN=L is kept over CAPTION_ALIGN=R.
    EXPECT_EQ(b.F_caption_text_Alignment, "R");
    EXPECT_EQ(b.F_caption_text_Font_Size, 14);

    const O_Ini_Data& c = *l.get_ini_data_by_name("C");
    // A number that cannot be read becomes -1 and not 0, which would be a real position.
    EXPECT_EQ(c.F_Prn_X, -1);
    EXPECT_EQ(c.F_caption_text_Alignment, "L");
    // FUNC=ctrl leaves the kind empty, the same as an item without a function.
    EXPECT_EQ(c.Kind(), "");
    // The first name before the semicolon is the Arabic field and the second the Latin one; a
    // single name, as in section D, also serves for Latin.
    EXPECT_EQ(c.F_AFld_Name, "ANAME");
    EXPECT_EQ(c.F_LFld_Name, "LNAME");
    // A TYPE of 0 is replaced by 5 and a RATIO of -2 by 3.
    EXPECT_EQ(c.f_barcode_type, 5);
    EXPECT_EQ(c.f_ratio, 3);
    EXPECT_EQ(c.F_Text, "\"quoted\"");  // the ini reader keeps quotes
    // Only the 0 turns lines off here; an unreadable value such as x counts as yes.
    EXPECT_EQ(c.F_Hor_Lines, Logic_False);
    EXPECT_EQ(c.F_Ver_Lines, Logic_True);
    // Style letters are put in capitals and in a fixed order, so "ub" and "BU" compare equal.
    EXPECT_EQ(c.F_Font_Styles, "BU");
    EXPECT_EQ(l.get_ini_data_by_name("D")->F_LFld_Name, "NAME");
    // PAGE_NO on a single item raises the page count of the whole layout.
    EXPECT_EQ(l.F_Pages, 3);
}

TEST_F(Layout_Items, OrderedColumnsLieSideBySideAndTheLastFillsTheGrid) {
    Fake_Grid grid;
    grid.Ids = {"A", "B", "C"};
    form_.Grids = {&grid};
    O_Ini_Form_Data& l = Load({"[LINES]", "X=100", "W=500", "ORDERED=1", "RH=20", "[A]", "W=100",
                               "[B]", "W=150", "X=7", "[C]", "W=100", "[TOTAL]", "X=1"});
    EXPECT_EQ(l.F_Max_grid, 1);
    const O_Ini_Data& g = *l.get_ini_data_by_name("LINES");
    ASSERT_EQ(g.f_grid_col_list.size(), 3u);
    // A starts at the grid's X of 100, B at 100 + 100 = 200 in spite of its own X=7, and C at 200
    // + 150 = 350. C then takes what is left of the grid, 100 + 500 - 350 = 250, in place of its
    // W=100.
    EXPECT_EQ(l.get_ini_data_by_name("A")->F_Prn_X, 100);
    EXPECT_EQ(l.get_ini_data_by_name("B")->F_Prn_X, 200);
    EXPECT_EQ(l.get_ini_data_by_name("C")->F_Prn_X, 350);
    EXPECT_EQ(l.get_ini_data_by_name("C")->F_Prn_W, 250);
    // TOTAL follows the columns in the file but is no id of the grid, so it stays an item outside
    // it.
    EXPECT_EQ(l.get_ini_data_by_name("TOTAL")->f_grid_ini_data, nullptr);
}

TEST_F(Layout_Items, AMissingFileAnswersNoAndKeepsTheLayout) {
    // The process id keeps test runs at the same time out of each other's folder.
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("qzv_test_layout_" + std::to_string(getpid())))
            .string();
    std::filesystem::create_directories(dir + "/prepRN");
    std::ofstream(dir + "/prepRN/Ca_Stk_Inv.INI") << "[A]\nX=5\n";
    Set_Session_Path(sid_, dir + "/");
    O_Ini_Form_Data l(sid_, nullptr, &device_, pdPrinter);
    EXPECT_EQ(l.Load_Ini("CA_STK_INV"), Logic_True);  // names found ignoring case
    EXPECT_EQ(l.Load_Ini("NO_SUCH"), Logic_False);
    // The failed load came last, so finding the one item with X=5 shows that it did not clear the
    // layout.
    ASSERT_EQ(l.count(), 1);
    EXPECT_EQ(l.Get_Item(0)->F_Prn_X, 5);
    // A bare name is placed in PrePrn under the session's path, while an absolute path is returned
    // as it is.
    EXPECT_EQ(l.Layout_File_Path("pic.bmp"), dir + "/PrePrn/pic.bmp");
    EXPECT_EQ(l.Layout_File_Path("/x/pic.bmp"), "/x/pic.bmp");
    // The session path outlives the layout, so it is reset before its folder is deleted.
    Set_Session_Path(sid_, "");
    std::filesystem::remove_all(dir);
}

TEST(Layout_Values, NumberAndTextForms) {
    struct Case {
        long double X{};
        int Dec{};
        const char* Format{};
        int Sep{};
        bool Rounded{};
        const char* Expected{};
    };
    // INT rounds before it cuts: 12.996 with 2 decimals is 13.00 and gives 13, not 12. FRAC keeps
    // its leading zero, so 12.05 gives 05. A Sep of 1 groups thousands and -1 does not. 12.346
    // becomes 12.35 even with Rounded false.
    const Case cases[] = {
        {12.996L, 2, "INT", -1, true, "13"},  {12.5L, 2, "FRAC", -1, true, "50"},
        {12.05L, 2, "FRAC", -1, true, "05"},  {-1234567.891L, 2, "", 1, false, "-1,234,567.89"},
        {12.346L, 2, "", -1, false, "12.35"}, {7, 0, "", -1, false, "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Layout_Number_Text(c.X, c.Dec, c.Format, c.Sep, c.Rounded, true), c.Expected)
            << c.Format << " " << static_cast<double>(c.X);
    // Text is cut where a number is rounded, and is padded with zeros; an empty text counts as
    // zero.
    EXPECT_EQ(Layout_Text_Decimals("12.345", 2), "12.34");
    EXPECT_EQ(Layout_Text_Decimals("12", 2), "12.00");
    EXPECT_EQ(Layout_Text_Decimals("", 2), "0.00");
    // With 0 decimals, a text such as a date must pass through unchanged.
    EXPECT_EQ(Layout_Text_Decimals("2024-01-05", 0), "2024-01-05");
    EXPECT_EQ(Layout_Date_Text("2024-01-05", "DD_MM_YY", LATIN), "05-01-2024");
    EXPECT_EQ(Layout_Date_Text("2024-01-05", "OTHER", LATIN), "2024-01-05");
}

TEST_F(Layout_Items, TheValueChainFollowsCtrlAndEndsAtARepeat) {
    form_.Text("NAME", "Ali");
    form_.Params["PARAM_ONLY"] = "from the menu";
    // Y leads to item X, which leads to the control NAME. C1 and C2 point at each other, as do C3
    // and C4, so following CTRL without noticing a repeat would never end.
    O_Ini_Form_Data& l =
        Load({"[X]", "CTRL=NAME", "[Y]", "CTRL=X", "[P]", "CTRL=PARAM_ONLY", "[T1]", "T=fixed",
              "[C1]", "CTRL=C2", "T=t1", "[C2]", "CTRL=C1", "[C3]", "CTRL=C4", "[C4]", "CTRL=C3"});
    EXPECT_EQ(l.Item_Value(*l.get_ini_data_by_name("X")), "Ali");
    EXPECT_EQ(l.Item_Value(*l.get_ini_data_by_name("Y")), "Ali");
    // No control or item has this name, so the value comes from the form's parameters.
    EXPECT_EQ(l.Item_Value(*l.get_ini_data_by_name("P")), "from the menu");
    EXPECT_EQ(l.Item_Value(*l.get_ini_data_by_name("T1")), "fixed");
    // C2 leads to C1, whose CTRL leads back to C2; the chain stops there and C1's fixed text t1 is
    // used. C3 and C4 have no text, so their loop gives an empty value.
    EXPECT_EQ(l.Item_Value(*l.get_ini_data_by_name("C2")), "t1");
    EXPECT_EQ(l.Item_Value(*l.get_ini_data_by_name("C3")), "");
}

TEST_F(Layout_Items, EntriesAndPageNumbers) {
    form_.Text("DOC_ID", "12");
    form_.Text("CUST", "34");
    // The semicolon separates entries and the plus joins the parts of one. " - " names no control
    // and is kept as text with its blanks, so the first entry is 12, " - " and 34.
    O_Ini_Form_Data& l = Load({"[QR]", "FUNC=QR", "CTRL=DOC_ID + - +CUST;CUST", "[ONE]",
                               "FUNC=COMPLEX", "CTRL=DOC_ID", "[PG]", "FUNC=PAGE_NO"});
    EXPECT_EQ(l.Entry_Fields(*l.get_ini_data_by_name("QR")),
              (std::vector<std::string>{"12 - 34", "34"}));
    // QR ends every entry with a line break, while COMPLEX with one entry returns the bare value.
    EXPECT_EQ(l.Function_Value(*l.get_ini_data_by_name("QR")), "12 - 34\n34\n");
    EXPECT_EQ(l.Function_Value(*l.get_ini_data_by_name("ONE")), "12");
    l.F_Page_No = 3;
    EXPECT_EQ(l.Function_Value(*l.get_ini_data_by_name("PG")), " Page No : 3");
    // The language is read at each call, so the same loaded item changes its wording at once.
    l.F_language = ARABIC;
    EXPECT_EQ(l.Function_Value(*l.get_ini_data_by_name("PG")), " صفحة رقم :3");
}

TEST_F(Layout_Items, AmountInWordsTakesItsSourceInOrder) {
    // Main_Data is shared by the whole program, so the currency names are kept here and put back
    // at the end for the tests that follow.
    const std::string kept_aname = Main_Data().Curr_AName, kept_lname = Main_Data().Curr_LName;
    Main_Data().Curr_AName = "جنيه";
    Main_Data().Curr_LName = "Pounds";
    // The words of the source's amount and decimals, in the item's language with its currency.
    auto words = [](bool arabic, int dec, long double amount, std::string_view closing) {
        // The expected words come from the same function the layout's result is compared with, so
        // the cases prove which amount, decimals and language are chosen. The wording itself is
        // pinned by the literal text near the end.
        return Tafqeet_Amount(arabic ? ARABIC : LATIN, dec, arabic ? "جنيه" : "Pounds", closing,
                              closing, amount);
    };
    Fake_Grid grid;
    grid.Ids = {"QTY"};
    grid.Decimals["QTY"] = 1;
    grid.Rows = {{"1"}, {"2.5"}};
    form_.Grids = {&grid};
    form_.Number("NET", 150.5L, 3);
    form_.Number("NONE", -99999, 2);
    form_.Params["FEES"] = "40";
    // W1 reads a control with its 3 decimals, W2 sums the grid column (1 + 2.5 = 3.5) with the
    // column's 1 decimal, W3 takes the result and DEC of item S, and W4 a parameter with 2
    // decimals. W5, whose control holds -99999, and W6, which finds no source, give no words.
    O_Ini_Form_Data& l = Load(
        {"[W1]",     "FUNC=TAFQEET", "CTRL=NET",     "T=only", "[W2]",         "FUNC=TAFQEET",
         "CTRL=QTY", "[W3]",         "FUNC=TAFQEET", "CTRL=S", "LANG=ARABIC",  "[S]",
         "FUNC=SUM", "CTRL=QTY",     "DEC=2",        "[W4]",   "FUNC=TAFQEET", "CTRL=FEES",
         "[W5]",     "FUNC=TAFQEET", "CTRL=NONE",    "[W6]",   "FUNC=TAFQEET", "CTRL=MISSING"});
    const std::pair<const char*, std::string> cases[] = {
        {"W1", words(false, 3, 150.5L, "only")},
        {"W2", words(false, 1, 3.5L, "")},
        {"W3", words(true, 2, 3.5L, "")},
        {"W4", words(false, 2, 40, "")},
        {"W5", ""},
        {"W6", ""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(l.Function_Value(*l.get_ini_data_by_name(name)), expected) << name;

    // Without a form the amount comes from the record's fields, and the words are Arabic with 2
    // decimals.
    O_Ini_Form_Data record(sid_, nullptr, &device_, pdPrinter);
    record.Load_Lines({"[W]", "FUNC=TAFQEET", "CTRL=AMOUNT"});
    O_Flds flds;
    flds.put_num("AMOUNT", 12);
    // The layout is given only the address, so flds must live as long as values are asked for.
    record.F_Flds = &flds;
    EXPECT_EQ(record.Function_Value(*record.get_ini_data_by_name("W")), words(true, 2, 12, ""));
    // Three decimals express the fraction in thousandths: 0.5 becomes 500 / 1000.
    EXPECT_EQ(words(false, 3, 150.5L, "only"), "One Hundred and Fifty and 500 / 1000 Pounds only");
    Main_Data().Curr_AName = kept_aname;
    Main_Data().Curr_LName = kept_lname;
}

}  // namespace
}  // namespace qzv
