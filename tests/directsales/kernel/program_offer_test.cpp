// Tests of the programme offers: the choice codes and their month rules, the prize rows and their
// filter, and, on SQLite and MariaDB, a programme saved and loaded with its grids and BP levels,
// the meanings of its codes, and the list of a date (held and NULL-held programmes left out, the
// list read again only for a new date).
#include "directsales/kernel/program_offer.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/sql_pieces.h"
#include "dictionary/detail_objects.h"
#include "tests/directsales/kernel/ds_offer_invoices.h"

namespace qzv {
namespace {

// Each pair holds a builder's result beside the code it must give. The codes read from left to
// right as the kind (C1 or C2), the month digit, then the form of the choice, so C1 with 222 gives
// C1222. Program_Choice_Short drops the level digit that follows a C2 code (C23322 becomes C2332),
// and an unknown kind such as C3 has an empty name.
TEST(Program_Choice_Codes, BuildersKindsAndMonths) {
    const std::vector<std::pair<std::string, std::string>> codes = {
        {Program_Choice_1("C1"), "C11"},
        {Program_Choice_11("C1"), "C111"},
        {Program_Choice_122("C1"), "C1122"},
        {Program_Choice_133("C1"), "C1133"},
        {Program_Choice_2("C1"), "C12"},
        {Program_Choice_221("C1"), "C1221"},
        {Program_Choice_222("C2"), "C2222"},
        {Program_Choice_232("C1"), "C1232"},
        {Program_Choice_233("C1"), "C1233"},
        {Program_Choice_3("C1"), "C13"},
        {Program_Choice_33("C1"), "C133"},
        {Program_Choice_331("C1"), "C1331"},
        {Program_Choice_332("C2"), "C2332"},
        {Program_Choice_333("C1"), "C1333"},
        {Program_Choice_Template(), "C1222"},
        {Program_Choice_Short("C23322"), "C2332"},
        {Program_Choice_Kind("C23311"), "C2"},
        {Program_Kind_LName("C2"), "New Distr Programs"},
        {Program_Kind_AName("C1"), "برامج عادية و سوبر"},
        {Program_Kind_LName("C3"), ""},
    };
    for (const auto& [code, expected] : codes) EXPECT_EQ(code, expected);

    // An empty kind fails the C1 test here, although a programme loaded with a blank kind reports
    // C1 as its mark.
    EXPECT_TRUE(Is_Program_Kind_C2("C2"));
    EXPECT_FALSE(Is_Program_Kind_C1(""));
    EXPECT_TRUE(Is_Program_Choice_C2("c23311"));  // letter case ignored
    EXPECT_TRUE(Is_Program_Choice_Month2("C1", "C1222"));
    EXPECT_FALSE(Is_Program_Choice_Month1("C1", "C1222"));
    EXPECT_TRUE(Is_Program_Choice_Month3("C1", "c1331"));

    // The last digit says how many months a choice covers, counted back from its own month. C1332
    // covers months 3 and 2, C1333 reaches month 1, and C1331 stays in month 3. A last character
    // that is no digit, as in C122X, fits no month here.
    struct Fit {
        const char* code;
        int month;
        bool fits;
    } fits[] = {{"C1331", 1, false}, {"C1333", 1, true},  {"C1332", 2, true},
                {"C1221", 1, false}, {"C1222", 1, true},  {"C1333", 2, true},
                {"C1331", 3, true},  {"C1111", 2, false}, {"C122X", 1, false}};
    for (const Fit& f : fits)
        EXPECT_EQ(Program_Choice_Fits_Month(f.code, f.month), f.fits) << f.code << " " << f.month;
}

TEST(Program_Choice_Codes, PrizeRowsAndFilter) {
    // The row id joins programme and choice with a dash, and the readers split it there again. The
    // month part is the first three characters of the choice, so P7-C1221 gives C12.
    EXPECT_EQ(Program_Prize_Row_Id("P7", "C1221"), "P7-C1221");
    EXPECT_EQ(Prize_Row_Choice("P7-C1221"), "C1221");
    EXPECT_EQ(Prize_Row_Choice_Month("P7-C1221"), "C12");
    EXPECT_EQ(Prize_Row_Program_Id("P7-C1221"), "P7");
    // An id without a dash has no programme part: P7 alone gives an empty text and is not taken as
    // the programme.
    for (const char* plain : {"P7", ""}) {
        EXPECT_EQ(Prize_Row_Program_Id(plain), "");
        EXPECT_EQ(Prize_Row_Choice_Month(plain), "");
    }
    // The pattern is a literal of the notation, so the preparation binds it.
    EXPECT_EQ(Program_Prize_Row_Filter("P7", "C1", "B."),
              "(B.DS_PRIZE_ROW_ID" + Sql_Like(Sql_Text_Literal("P7-C1%")) + ")");
    // A quote inside the programme id is doubled in the literal, so it cannot end the text early.
    // A blank prefix leaves the column name bare, while the "B." above carries its own dot.
    EXPECT_EQ(Program_Prize_Row_Filter("P\"7", "C2", " "),
              "(DS_PRIZE_ROW_ID" + Sql_Like("\"P\"\"7-C2%\"") + ")");
}

// Rows go straight into the tables, and the programmes are then read back through the classes
// under test. Those made by hand are kept in programs_ and freed in TearDown; those read for a
// date belong to list_, which is cleared there.
class Program_Offer_Db : public test::DS_Offer_Invoice_Test {
protected:
    void TearDown() override {
        // The list and the programmes are released before the base fixture is torn down, so none
        // of them outlives the set-up it was loaded under.
        list_.Clear();
        for (TC_DS_PROGRAM_OFFER* program : programs_) program->Free();
        DS_Offer_Invoice_Test::TearDown();
    }

    // The month BPs (100 and 150) and the month start dates are the same for each programme,
    // whatever its validity range. The expected values of the tests below are worked out from
    // them.
    void program(const std::string& id, const std::string& kind, const std::string& held,
                 const std::string& from, const std::string& to,
                 const std::string& program_bp = "0") {
        insert_row("DS_PROGRAM_OFFER_TBL", {{"DS_PROGRAM_OFFER", id},
                                            {"PROGRAM_KIND", kind},
                                            {"PROGRAM_FROM_DATE", from},
                                            {"PROGRAM_TO_DATE", to},
                                            {"C1_MONTH1_BP", "100"},
                                            {"C1_MONTH2_BP", "150"},
                                            {"C1_MONTH1_FROM_DATE", "2026-01-01"},
                                            {"C1_MONTH2_FROM_DATE", "2026-02-01"},
                                            {"PROGRAM_MONTH_FROM_DATE", "2026-03-01"},
                                            {"PROGRAM_BP", program_bp}});
        // An empty held skips the update and leaves the column as the insert made it, which is how
        // the NULL case is set up.
        if (!held.empty())
            outside_.execute("UPDATE " + phys("DS_PROGRAM_OFFER_TBL") + " SET HELD = '" + held +
                             "' WHERE DS_PROGRAM_OFFER = '" + id + "'");
    }
    TC_DS_PROGRAM_OFFER* load(const std::string& id) {
        auto* p = plat::Make<TC_DS_PROGRAM_OFFER>(nullptr, sid_);
        // The programme is recorded before it is read, so TearDown frees it even when the read
        // fails. A failed read is reported but the pointer is still returned.
        programs_.push_back(p);
        p->ID_Prop->set_AsText(id);
        EXPECT_EQ(p->Disk2Class_By_Key(), Logic_True) << id;
        return p;
    }
    // Joins the BP levels in list order, so a comparison checks their order and the absence of
    // duplicates as well as their values.
    static std::string levels(const TC_DS_PROGRAM_OFFER& p) {
        std::string text;
        for (int i = 0; i < p.f_prog_bp_list.count(); ++i)
            text += p.f_prog_bp_list.List().line(i) + ";";
        return text;
    }
    std::string list_ids() const {
        std::string text;
        for (int i = 0; i < list_.count(); ++i)
            text += list_.Get_Item(i)->get_prop_astext("DS_PROGRAM_OFFER") + ";";
        return text;
    }

    std::vector<TC_DS_PROGRAM_OFFER*> programs_;
    C_DS_Program_Offer_List list_;
};

TEST_P(Program_Offer_Db, LoadsGridsAndBuildsLevels) {
    // A blank kind is "C1": the grids' rows are those of C11, C12 and C13.
    program("P7", "", "0", "2026-01-01", "2026-03-31", "300");
    program_item_row("P7", "C11", "0001", "IT1", "2");
    program_item_row("P7", "C12", "0001", "IT2", "3");
    program_item_row("P7", "C12", "0002", "IT1", "5");  // month 1 holds IT1 first
    for (const auto& [counter, item, bp] : {std::tuple{"0001", "IT3", "0"},
                                            {"0002", "IT4", "500"},
                                            {"0003", "IT5", "0"},
                                            {"0004", "IT6", "800"}})
        program_item_row("P7", "C13", counter, item, "1", bp);
    program_item_row("P8", "C13", "0001", "IT9", "1", "900");  // another programme's row

    TC_DS_PROGRAM_OFFER* p = load("P7");
    EXPECT_EQ(p->PROGRAM_MARK(), "C1");
    EXPECT_EQ(p->C1_MONTH1_Details().Rows_Count(), 1);
    EXPECT_EQ(p->C1_MONTH2_Details().Rows_Count(), 2);
    O_Abs_Detail_Class& third = p->PROGRAM_ITEM_DETAIL();
    ASSERT_EQ(third.Rows_Count(), 4);
    // The programme's own 300 is the first level, and the rows add 500 and 800. The two rows saved
    // with BP 0 add no level; they take the 300, as the cells below show.
    EXPECT_EQ(levels(*p), "300;500;800;");
    EXPECT_EQ(third.Get_Col("PROGRAM_ITEM_BP")->cells2stringlist().text(),
              "300\r\n500\r\n300\r\n800\r\n");

    // The month digit picks the grid: C1133 is the month 1 part of a third-month choice and so
    // reads the month 1 quantity. C1123 is no known form and gives null, so a caller must check
    // the result.
    EXPECT_EQ(p->Choice_Qty_Property("C1331")->Name(), "PROGRAM_QTY");
    EXPECT_EQ(p->Choice_Qty_Property("C1133")->Name(), "C1_MONTH1_QTY");
    EXPECT_EQ(p->Choice_Qty_Property("C1233")->Name(), "C1_MONTH2_QTY");
    EXPECT_EQ(p->Choice_Qty_Property("C1123"), nullptr);
    EXPECT_EQ(p->Choice_Item_Property("C1122")->Name(), "C1_MONTH1_ITEM_ID");
    EXPECT_EQ(p->Choice_Item_Property("C1221")->Name(), "C1_MONTH2_ITEM_ID");
    EXPECT_EQ(p->Choice_Item_Property("C1332")->Name(), "PROGRAM_ITEM_ID");
    EXPECT_EQ(p->Choice_Item_Property("C2221"), nullptr);
    // The date is the start of the choice's own month, not of the earliest month it covers: C1332
    // also takes in month 2 but starts in March.
    EXPECT_EQ(p->Choice_From_Date("C1332"), "2026-03-01");
    EXPECT_EQ(p->Choice_From_Date("C1221"), "2026-02-01");
    EXPECT_EQ(p->Choice_From_Date("C111"), "2026-01-01");
    EXPECT_EQ(p->Choice_From_Date("X"), "");

    // Times are whole multiples of the row's quantity: 5 of IT1 at 2 each give 2 times. IT1 is
    // also in month 2, where 5 would give 1 time at 150, so the result shows that month 1 is
    // searched first. Third-month BP is the level less both months: 800 - 100 - 150 = 550 for IT6.
    // A zero or negative quantity gives 0 times but still the BP; an item in no grid gives -1.
    struct Times {
        const char* item;
        long double qty;
        int result, times;
        long double bp;
    } cases[] = {{"IT1", 5, 0, 2, 100}, {"IT2", 9, 0, 3, 150}, {"IT5", 3, 0, 3, 300 - 250},
                 {"IT6", 1, 0, 1, 550}, {"IT6", 0, 0, 0, 550}, {"IT2", -3, 0, 0, 150},
                 {"IT9", 1, -1, 0, 0}};
    for (const Times& c : cases) {
        // Both outputs start at 7, so an expected 0 proves that the call wrote it, also when the
        // item is not found.
        int times = 7;
        long double bp = 7;
        EXPECT_EQ(p->Item_Choice_Times(c.item, times, bp, c.qty), c.result) << c.item;
        EXPECT_EQ(times, c.times) << c.item;
        EXPECT_EQ(bp, c.bp) << c.item;
    }

    // Without third-month rows and PROGRAM_BP 0 there are no levels; PROGRAM_BP alone is one.
    program("P9", "C1", "0", "2026-01-01", "2026-03-31");
    EXPECT_EQ(levels(*load("P9")), "");
    program("P10", "C1", "0", "2026-01-01", "2026-03-31", "450");
    EXPECT_EQ(levels(*load("P10")), "450;");
}

// The grids are filled without any month code, so the codes found in the table must come from the
// save, built from the kind C2 and the grid's month.
TEST_P(Program_Offer_Db, SavedGridsCarryTheirMonthCodes) {
    auto* p = plat::Make<TC_DS_PROGRAM_OFFER>(nullptr, sid_);
    programs_.push_back(p);
    p->ID_Prop->set_AsText("N2");
    p->set_prop_astext("PROGRAM_KIND", "C2");
    for (O_Abs_Detail_Class* grid :
         {&p->C1_MONTH1_Details(), &p->C1_MONTH2_Details(), &p->PROGRAM_ITEM_DETAIL()}) {
        // Add_Empty_Row's result is one past the new row, hence the - 1 for a zero-based index.
        const int row = grid->Add_Empty_Row() - 1;
        grid->Col_By_Fld_Name("ITEM_ID")->Set_AsText(row, "IT1");
        grid->Col_By_Fld_Name("QTY")->Set_AsNum(row, 2);
    }
    ASSERT_EQ(p->Save2Disk(), 0);
    for (const char* choice : {"C21", "C22", "C23"})
        EXPECT_EQ(count("DS_PROGRAM_OFFER_ITEM_TBL", std::string("PROGRAM_CHOICE = '") + choice +
                                                         "' AND DS_PROGRAM_OFFER = 'N2'"),
                  1)
            << choice;
    // A second object reads the rows, so the values checked come from the database and not from
    // the grids just filled.
    TC_DS_PROGRAM_OFFER* again = load("N2");
    EXPECT_EQ(again->C1_MONTH1_Details().Rows_Count(), 1);
    EXPECT_EQ(again->PROGRAM_ITEM_DETAIL().Get_Col("PROGRAM_QTY")->Get_AsNum(0), 2);
}

TEST_P(Program_Offer_Db, ChoiceCodesOfLevels) {
    program("N1", "C2", "0", "2026-01-01", "2026-03-31");
    program_item_row("N1", "C23", "0001", "IT1", "1", "300");
    program_item_row("N1", "C23", "0002", "IT2", "1", "500");
    TC_DS_PROGRAM_OFFER* c2 = load("N1");
    // The argument is a zero-based level index, while the code carries a number from 1: index 1
    // gives C23322. A C1 code has no level digit, so the same index gives plain C1332 further
    // down.
    EXPECT_EQ(c2->Choice_332(1), "C23322");
    EXPECT_EQ(c2->Choice_331(0), "C23311");
    EXPECT_EQ(c2->Choice_Month_BP("C23322"), 500);
    EXPECT_EQ(c2->Choice_BP("C23332"), 500);
    EXPECT_EQ(c2->Choice_BP("C2333"), 0);  // a "C2" code without its level number

    // M1 100, M2 150, one level 600.
    program("P1", "", "0", "2026-01-01", "2026-03-31", "600");
    TC_DS_PROGRAM_OFFER* c1 = load("P1");
    EXPECT_EQ(c1->Choice_332(1), "C1332");
    // Choice_BP is what the choice costs over the months it covers. With the level of 600, C1331
    // leaves out months 1 and 2 (600 - 100 - 150 = 350), C1332 leaves out month 1 only (500), and
    // C1222 adds both months (250). A bare month code such as C11 is no choice and gives 0.
    const std::vector<std::pair<const char*, long double>> bps = {
        {"C1331", 350}, {"C1332", 500}, {"C1333", 600}, {"C1222", 250},
        {"C1221", 150}, {"C111", 100},  {"C11", 0},     {"C13", 0}};
    for (const auto& [code, bp] : bps) EXPECT_EQ(c1->Choice_BP(code), bp) << code;
    // Choice_Month_BP is the full BP of the choice's own month with nothing added or taken off, so
    // C1331 gives 600 and C1222 gives 150. Here the month codes C11 and C12 do count, but C13
    // gives 0.
    const std::vector<std::pair<const char*, long double>> month_bps = {
        {"C1331", 600}, {"C11", 100}, {"C111", 100}, {"C12", 150},
        {"C1222", 150}, {"C1122", 0}, {"C13", 0}};
    for (const auto& [code, bp] : month_bps) EXPECT_EQ(c1->Choice_Month_BP(code), bp) << code;
}

TEST_P(Program_Offer_Db, ListOfADateLoadsOnlyForANewDate) {
    program("P3", "C1", "0", "2026-01-01", "2026-03-31", "600");
    program("P1", "C1", "0", "2026-03-01", "2026-04-30");
    program("P2", "C1", "1", "2026-01-01", "2026-03-31");  // held
    program("P4", "C1", "", "2026-01-01", "2026-03-31");   // HELD NULL
    program("P5", "C1", "0", "2026-04-01", "2026-04-30");  // not yet valid

    ASSERT_EQ(Load_Program_Offer_List(sid_, "2026-03-15", list_), 0);
    // P3 was inserted before P1, so the expected text also checks that the list is in id order.
    EXPECT_EQ(list_ids(), "P1;P3;");
    EXPECT_EQ(list_.last_load_date, "2026-03-15");
    EXPECT_EQ(list_.get_bp_by_choice("P3", "C1333"), 600);  // loaded with its levels
    // A programme left out of the list answers 0 and not an error, so 0 does not tell a missing
    // programme from a choice without BP.
    EXPECT_EQ(list_.get_bp_by_choice("P2", "C1333"), 0);
    EXPECT_EQ(list_.get_program_by_id("P9"), nullptr);

    // The same date reads nothing again; a new date does.
    program("P0", "C1", "0", "2026-01-01", "2026-04-30");
    ASSERT_EQ(Load_Program_Offer_List(sid_, "2026-03-15", list_), 0);
    EXPECT_EQ(list_ids(), "P1;P3;");
    ASSERT_EQ(Load_Program_Offer_List(sid_, "2026-04-10", list_), 0);
    EXPECT_EQ(list_ids(), "P0;P1;P5;");
}

INSTANTIATE_TEST_SUITE_P(Backends, Program_Offer_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
