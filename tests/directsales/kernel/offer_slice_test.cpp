// Tests of the offer slices on SQLite and MariaDB: the steps and bounds of a ladder, the prizes a
// distributor's BP earns after the slice lines of his earlier invoices (S1's lines apart from
// S10's), the cap of MAX_TIMES, a ladder of zero steps, the load by date and the list loader.
#include "directsales/kernel/offer_slice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/detail_objects.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv {
namespace {

// Checks offers whose prizes form a ladder: each rung has a BP threshold, and the distance from
// the rung below is the step its prize costs. The BP a distributor has already used is read back
// from the gift lines of his earlier invoices, and the remaining BP is spent on the rungs that
// follow the last one given, starting again at the bottom after the top. Ladders are built in
// memory for the calculations and stored as header and rows for the loaders. Earlier invoices are
// always stored, because the calculation reads them from the database.
struct Rung {
    long double offer_bp;
    const char* item;
    long double qty;
};

// The thresholds are running totals, so the steps are 100, 150 and 50, and one full pass costs
// 300.
const std::vector<Rung> Ladder_ABC{{100, "A", 1}, {250, "B", 1}, {300, "C", 2}};

// Supplies ladders in memory, earlier invoices with their slice records, and stored offers for the
// loaders.
class Offer_Slice_Db : public test::DS_Fixture_Test {
protected:
    // STEP_BP is not filled here; it is derived from OFFER_BP by the code under test. The rungs
    // must be passed in rising order. The June dates limit which earlier invoices count as taken.
    std::unique_ptr<TC_DS_OFFER_SLICE> ladder(const std::vector<Rung>& rungs,
                                              long double max_times = 0, const char* id = "S1") {
        auto o = New_Offer<TC_DS_OFFER_SLICE>(sid_);
        o->ID_Prop->set_AsText(id);
        o->Get_Prop("FROM_DATE")->set_AsText("2024-06-01");
        o->Get_Prop("TO_DATE")->set_AsText("2024-06-30");
        o->Get_Prop("MAX_TIMES")->set_AsNum(max_times);
        O_Abs_Detail_Class& g = o->items_Detailed();
        for (const Rung& r : rungs) {
            const int row = g.Add_Empty_Row() - 1;
            g.Get_Col("OFFER_BP")->Set_AsNum(row, r.offer_bp);
            g.Get_Col("ITEM_ID")->Set_AsText(row, r.item);
            g.Get_Col("QTY")->Set_AsNum(row, r.qty);
        }
        return o;
    }
    // An invoice of the distributor on the date with one slice gift line.
    void slice_line(const char* doc, const char* distr, const char* date, const char* item,
                    const char* record) {
        // The distributor is named in the invoice header alone and the record in the line alone,
        // so the two rows must share type and document id to be found together.
        insert_row("AR_INV_TBL",
                   {{"FLAG_TYPE", "CA"}, {"DOC_ID", doc}, {"DISTR_ID", distr}, {"DOC_DATE", date}});
        // The record has the form SLC;offer;step. Its last part tells how much BP the gift used
        // up.
        insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", "CA"},
                                             {"DOC_ID", doc},
                                             {"DOC_DATE", date},
                                             {"ITEM_ID", item},
                                             {"GIFT_TYPE", "8"},
                                             {"DS_PRIZE_ROW_ID", record}});
    }
    // A row reads as item, quantity, slash, BP used. The last figure is the total for the row, so
    // two rounds of A show as "A 2/200;".
    static std::string given(O_Data_Table& t) {
        std::string out;
        for (int r = 0; r < t.Rows_Count(); ++r)
            out += t.Get_Cell_AsText("ITEM_ID", r) + " " +
                   std::to_string(t.Get_Cell_AsInt("QTY", r)) + "/" +
                   std::to_string(t.Get_Cell_AsInt("STEP_BP", r)) + ";";
        return out;
    }
    void header(const char* id, const char* held, const char* from, const char* to) {
        insert_row("DS_OFFER_SLICE_HEADER_TBL", {{"DS_OFFER_SLICE", id},
                                                 {"HELD", held},
                                                 {"FROM_DATE", from},
                                                 {"TO_DATE", to},
                                                 {"MAX_TIMES", "2"}});
    }
    void rung(const char* id, const char* counter, const char* bp, const char* item) {
        insert_row("DS_OFFER_SLICE_TBL", {{"DS_OFFER_SLICE", id},
                                          {"COUNTER", counter},
                                          {"OFFER_BP", bp},
                                          {"ITEM_ID", item},
                                          {"QTY", "1"}});
    }
};

TEST_P(Offer_Slice_Db, StepsAndBoundsOfALadder) {
    auto o = ladder(Ladder_ABC);
    o->Calc_Step_BP();
    const O_Abs_Detail_Class& g = o->items_Detailed();
    EXPECT_EQ(g.Get_Col("STEP_BP")->Get_AsNum(0), 100);
    // 250 less the 100 of the rung below. The first rung has nothing below it and keeps its full
    // 100.
    EXPECT_EQ(g.Get_Col("STEP_BP")->Get_AsNum(1), 150);
    EXPECT_EQ(g.Get_Col("STEP_BP")->Get_AsNum(2), 50);
    EXPECT_EQ(o->min_offer_bp(), 100);
    EXPECT_EQ(o->max_offer_bp(), 300);
    // The top threshold is the price of a whole ladder: 650 over 300 gives 2. The empty ladder has
    // a top of 0 and must give 0 instead of dividing by it.
    EXPECT_EQ(o->offer_Times(650), 2);
    auto empty = ladder({});
    EXPECT_EQ(empty->min_offer_bp(), 0);
    EXPECT_EQ(empty->max_offer_bp(), 0);
    EXPECT_EQ(empty->offer_Times(500), 0);
    EXPECT_EQ(ladder({{-20, "A", 1}})->max_offer_bp(), 0);  // never below 0
}

TEST_P(Offer_Slice_Db, TheLadderGivesWhatTheBpEarnsAfterTheEarlierSliceLines) {
    // D02: 250 taken, last B. D03: 300 taken (A, B, C). D04: 250 taken, then a record without
    // a step. D05: only lines of S10, which are not S1's. D06: S1's lines outside the period.
    slice_line("I1", "D02", "2024-06-02", "A", "SLC;S1;100");
    slice_line("I2", "D02", "2024-06-03", "B", "SLC;S1;150");
    slice_line("I3", "D03", "2024-06-02", "A", "SLC;S1;100");
    slice_line("I4", "D03", "2024-06-03", "B", "SLC;S1;150");
    slice_line("I5", "D03", "2024-06-04", "C", "SLC;S1;50");
    slice_line("I6", "D04", "2024-06-02", "B", "SLC;S1;250");
    slice_line("I7", "D04", "2024-06-03", "C", "SLC;S1");
    slice_line("I8", "D05", "2024-06-02", "B", "SLC;S10;250");
    slice_line("I9", "D06", "2024-05-31", "B", "SLC;S1;250");
    // For D02 with 390, 250 is already used and 140 remains. The ladder goes on after B: C costs
    // 50 and leaves 90, which is less than A's 100. With MAX_TIMES 1, 900 is capped to one ladder
    // of 300, leaving 50 for C. For D04 the record without a step must not move the last rung to C
    // either, or the next prize would be A.
    struct Case {
        const char* distr;
        long double x, max_times;
        const char* want;
    } const cases[] = {
        {"D01", 320, 0, "A 1/100;B 1/150;C 2/50;"},  // 20 left is below A's step
        {"D02", 390, 0, "C 2/50;"},                  // 140 left: C, then A's 100 > 90
        {"D01", 90, 0, ""},                          // below the smallest OFFER_BP
        {"D02", 250, 0, ""},                         // nothing beyond what was taken
        {"D03", 900, 1, ""},                         // the ladder was earned once
        {"D02", 900, 1, "C 2/50;"},                  // capped to 300: 50 left
        {"D04", 390, 0, "C 2/50;"},                  // the record without a step adds nothing
        {"D05", 320, 0, "A 1/100;B 1/150;C 2/50;"},  // S10's lines are not S1's
        {"D06", 320, 0, "A 1/100;B 1/150;C 2/50;"},
        {"D01", 650, 0, "A 2/200;B 2/300;C 4/100;"},  // the ladder restarts
    };
    for (const Case& c : cases) {
        auto o = ladder(Ladder_ABC, c.max_times);
        O_Data_Table items;
        // The result is 0 even when no prize is due; whether something was earned shows in the
        // table alone.
        EXPECT_EQ(o->get_Distr_Offer_items(c.distr, items, c.x), 0) << c.distr << " " << c.x;
        EXPECT_EQ(given(items), c.want) << c.distr << " " << c.x;
    }
}

TEST_P(Offer_Slice_Db, ThePreviousSliceBpReadsOnlyTheOffersOwnRecords) {
    slice_line("I1", "D01", "2024-06-02", "A", "SLC;S1;100");
    slice_line("I2", "D01", "2024-06-03", "B", "SLC;S10;250");
    // The ids S10 and S1_ both begin with S1, so a search by the start of the record must include
    // the closing semicolon of the id.
    slice_line("I3", "D01", "2024-06-04", "C", "SLC;S1_;70");
    // The start value of -1 shows that the sum is set by the call and not added to. The second
    // call reuses both variables and must give 250, not 350.
    long double bp = -1;
    std::string last;
    EXPECT_EQ(ladder(Ladder_ABC)->Distr_Prev_Slice_BP("D01", bp, last), 0);
    EXPECT_EQ(bp, 100);
    EXPECT_EQ(last, "A");
    EXPECT_EQ(ladder(Ladder_ABC, 0, "S10")->Distr_Prev_Slice_BP("D01", bp, last), 0);
    EXPECT_EQ(bp, 250);
    EXPECT_EQ(last, "B");
}

TEST_P(Offer_Slice_Db, ALadderOfZeroStepsStopsAfterAPassThatConsumedNothing) {
    // A rung of step 0 is always affordable and uses up nothing, so the 50 BP would never run out.
    // The calculation must stop after one pass, having given each prize once.
    auto o = ladder({{0, "A", 1}, {0, "B", 3}});
    O_Data_Table items;
    EXPECT_EQ(o->get_Distr_Offer_items("D01", items, 50), 0);
    EXPECT_EQ(given(items), "A 1/0;B 3/0;");
}

TEST_P(Offer_Slice_Db, LoadByDateTakesTheLatestValidOfferNotHeld) {
    header("S1", "0", "2024-06-01", "2024-06-30");
    header("S2", "0", "2024-06-10", "2024-06-30");
    // The held offer has the latest start, so it would be chosen if HELD were ignored. Of the
    // other two, S2 starts later than S1.
    header("SH", "1", "2024-06-15", "2024-06-30");
    rung("S2", "0001", "100", "A");
    rung("S2", "0002", "300", "B");
    auto o = New_Offer<TC_DS_OFFER_SLICE>(sid_);
    ASSERT_EQ(o->Load_By_Date("2024-06-20"), Logic_True);
    EXPECT_EQ(o->ID_Prop->AsText(), "S2");
    // The load works out the steps as well: 300 less 100. No separate call of Calc_Step_BP is
    // needed after it.
    EXPECT_EQ(o->items_Detailed().Get_Col("STEP_BP")->Get_AsNum(1), 200);
    EXPECT_EQ(o->Load_By_Date("2024-07-01"), Logic_False);
}

TEST_P(Offer_Slice_Db, TheLoaderBuildsOneOfferPerIdWithItsRowsByBp) {
    header("S10", "0", "2024-06-01", "2024-06-30");
    header("S1", "0", "2024-06-01", "2024-06-30");
    header("SH", "1", "2024-06-01", "2024-06-30");
    header("SN", "0", "2024-06-01", "2024-06-30");  // no rows
    header("SL", "0", "2024-07-01", "2024-07-31");
    // COUNTER and OFFER_BP run in opposite directions here, so A in the first row shows that the
    // rows are sorted by BP.
    rung("S1", "0001", "300", "C");
    rung("S1", "0002", "100", "A");
    rung("S10", "0001", "50", "X");
    rung("SH", "0001", "50", "X");
    rung("SL", "0001", "50", "X");
    C_DS_Offer_Slice_List list;
    Load_Offer_Slice_List(sid_, "2024-06-15", list);
    // S1 and S10 remain. SH is held, SL starts later, and SN has no rows; unlike an offer for
    // items, a slice offer without rows is not listed.
    ASSERT_EQ(list.Count(), 2);
    const TC_DS_OFFER_SLICE& s1 = *list.get_by_id("S1");
    // S10 was stored first, so S1 at position 0 shows that the list does not follow the order of
    // insertion.
    EXPECT_EQ(list.Get_Item(0), &s1);
    ASSERT_EQ(s1.items_Detailed().Rows_Count(), 2);
    EXPECT_EQ(s1.items_Detailed().Get_Col("ITEM_ID")->Get_AsText(0), "A");
    EXPECT_EQ(s1.items_Detailed().Get_Col("OFFER_BP")->Get_AsNum(1), 300);
    // MAX_TIMES is stored in the header table, so the loader must bring the header's values along
    // with the rungs.
    EXPECT_EQ(s1.Get_Prop("MAX_TIMES")->AsNum(), 2);
    EXPECT_EQ(list.get_by_id("S10")->items_Detailed().Rows_Count(), 1);
    EXPECT_EQ(list.get_by_id("SN"), nullptr);
}

// Running on both databases matters most for the record search and the sorting, which depend on
// how each one compares text.
INSTANTIATE_TEST_SUITE_P(Backends, Offer_Slice_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
