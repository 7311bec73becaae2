// The rules of an item's own offer on invoice lines: the offer window with its open bounds, the
// prizes' kinds and columns, prize quantities on a sale and a return (the store quantity whole,
// never a fraction of a prize unit), the save check of the prize lines, the item-set offer BP, the
// discount offers, and on both engines the earlier invoice that reached an offer's BP.
#include "invoices/inv_item_offers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/invoices/inv_rules_fixture.h"

namespace qzv {
namespace {

// An empty string and "0000-00-00" both stand for a missing bound. A row with one bound is decided
// by that bound alone, and a row with none is inside the window whatever its date.
TEST(Item_Offers_Rules, WindowWithOpenBounds) {
    struct Case {
        const char *date, *from, *to;
        bool in;
    };
    const Case cases[] = {
        {"2026-03-14", "2026-03-01", "2026-03-31", true},
        {"2026-03-01", "2026-03-01", "2026-03-31", true},  // both bounds included
        {"2026-03-31", "2026-03-01", "2026-03-31", true},
        {"2026-02-28", "2026-03-01", "2026-03-31", false},
        {"2026-04-01", "2026-03-01", "2026-03-31", false},
        {"2020-01-01", "0000-00-00", "2026-03-31", true},  // only an end date
        {"2026-04-01", "", "2026-03-31", false},
        {"2099-01-01", "2026-03-01", "0000-00-00", true},  // only a start date
        {"2026-02-01", "2026-03-01", "", false},
        {"2026-02-01", "", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(In_Item_Offer_Window(c.date, c.from, c.to), c.in)
            << c.date << " " << c.from << ".." << c.to;
}

// Kinds 3 and 5 lead to the first prize, kinds 4 and 6 to the second. The lookup is compared by
// address with Item_Prize, so both functions must hand back the same lasting object and not equal
// copies.
TEST(Item_Offers_Rules, PrizesByKind) {
    EXPECT_EQ(Item_Prize(1).Link, "OFFER_ITEM_ID");
    EXPECT_EQ(Item_Prize(2).Link, "OFFER_ITEM_ID2");
    EXPECT_EQ(Item_Prize(2).Offer_Qty, "ITEM_OFFER_ITEM_QTY2");
    for (const auto& [kind, number] : {std::pair{3, 1}, {5, 1}, {4, 2}, {6, 2}})
        EXPECT_EQ(Item_Prize_Of_Kind(kind), &Item_Prize(number)) << kind;
    // Kinds outside 3 to 6 give a null pointer, so a caller has to test the result before it reads
    // a column name from it.
    for (int kind : {0, 2, 7, 151}) EXPECT_EQ(Item_Prize_Of_Kind(kind), nullptr) << kind;
    EXPECT_EQ(Item_Prize(1).Item_Kind, 3);
    EXPECT_EQ(Item_Prize(2).Category_Kind, 6);
}

// A sale counts completed offers: 10 bought at 3 + 1 complete three, so 3 prizes are due. A return
// rounds up instead, 10 / 3 to 4, and is then held to the old quantity: with 3 there 3 come back,
// with 5 there 4.
TEST(Item_Offers_Rules, PrizeQuantities) {
    struct Case {
        const char* name;
        bool return_invoice, allowed;
        // The old quantities cap a return only. The sale rows leave them at 0 and still expect
        // prizes.
        long double qty, st_qty, offer_qty, prize_qty, old_qty, old_st_qty;
        long double prize, prize_st;
    };
    const Case cases[] = {
        {"buy 10, 3 + 1", false, true, 10, 10, 3, 1, 0, 0, 3, 3},
        {"return 10, 3 + 1, capped", true, true, 10, 10, 3, 1, 3, 3, 3, 3},
        {"return 10, 3 + 1, room for 4", true, true, 10, 10, 3, 1, 5, 5, 4, 4},
        {"st 5 of 10, 5 + 2", false, true, 10, 5, 5, 2, 0, 0, 4, 2},
        {"st 5 of 10, 5 + 3", false, true, 10, 5, 5, 3, 0, 0, 6, 3},
        // The store quantity is a whole number of prizes: 5 / 3 gives 1 prize unit, not 1.67.
        {"st 5 of 10, 3 + 1", false, true, 10, 5, 3, 1, 0, 0, 3, 1},
        {"return st 5 of 10, 3 + 1", true, true, 10, 5, 3, 1, 9, 9, 4, 2},
        {"offer quantity 0", false, true, 10, 10, 0, 1, 0, 0, 0, 0},
        {"BP not reached", false, false, 10, 10, 3, 1, 0, 0, 0, 0},
        {"below one time", false, true, 2, 2, 3, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        T_Item_Prize_Qty_Facts facts;
        facts.Return_Invoice = c.return_invoice;
        facts.Allowed = c.allowed;
        facts.Qty = c.qty;
        facts.St_Qty = c.st_qty;
        facts.Offer_Qty = c.offer_qty;
        facts.Prize_Qty = c.prize_qty;
        facts.Old_Qty = c.old_qty;
        facts.Old_St_Qty = c.old_st_qty;
        const T_Item_Prize_Qtys qtys = Calc_Item_Prize_Qtys(facts);
        EXPECT_EQ(qtys.Qty, c.prize) << c.name;
        EXPECT_EQ(qtys.St_Qty, c.prize_st) << c.name;
        // The shorter function must agree with the full one where the offer is allowed. The row
        // with the BP not reached is left out, so this test sets no rule for its answer there.
        if (c.allowed) {
            EXPECT_EQ(Item_Prize_Qty(facts), c.prize) << c.name;
        }
    }
}

// The line carries both offers at once, 3 + 1 and 5 + 2. With a quantity of 10 the first prize is
// due 3 times (10 / 3) and the second 4 times (10 / 5 x 2).
T_Item_Offer_Line Item_Offers_Source(const std::string& item, long double qty) {
    T_Item_Offer_Line line;
    line.Item_Id = item;
    line.Qty = qty;
    line.Offer_Qty = 3;
    line.Prize_Qty = 1;
    line.Offer_Qty2 = 5;
    line.Prize_Qty2 = 2;
    return line;
}

// Prize_Row_Id holds the Item_Id of the line that earned the prize, and the kind tells which of
// that line's two offers the quantity is checked against.
T_Item_Offer_Line Item_Offers_Prize(const std::string& item, int kind, const std::string& source,
                                    long double qty) {
    T_Item_Offer_Line line;
    line.Item_Id = item;
    line.Gift_Type = kind;
    line.Prize_Row_Id = source;
    line.Qty = qty;
    return line;
}

TEST(Item_Offers_Rules, SaveCheckOfThePrizeLines) {
    struct Case {
        const char* name;
        std::vector<T_Item_Offer_Line> lines;
        int result;
    };
    const Case cases[] = {
        {"both prizes right",
         {Item_Offers_Source("A", 10), Item_Offers_Prize("P", 3, "A", 3),
          Item_Offers_Prize("Q", 6, "A", 4)},
         0},
        {"a category prize right",
         {Item_Offers_Source("A", 10), Item_Offers_Prize("C1", 5, "A", 3)},
         0},
        {"typed by hand", {Item_Offers_Source("A", 10), Item_Offers_Prize("P", 3, "A", 4)}, 20023},
        {"second prize wrong",
         {Item_Offers_Source("A", 10), Item_Offers_Prize("Q", 4, "A", 3)},
         20023},
        {"no source", {Item_Offers_Source("A", 10), Item_Offers_Prize("P", 3, "B", 3)}, 20023},
        {"source is a gift",
         {[] {
              // A line that is itself a gift earns no prizes, so the 3 of P, right for a normal A,
              // fail here. The lambda is called on the spot because the table needs a finished
              // line.
              T_Item_Offer_Line gift = Item_Offers_Source("A", 10);
              gift.Gift_Type = 2;
              return gift;
          }(),
          Item_Offers_Prize("P", 3, "A", 3)},
         20023},
        {"empty prize line ignored", {Item_Offers_Prize("", 3, "X", 9)}, 0},
        {"other kinds ignored", {Item_Offers_Prize("P", 7, "X", 9)}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Check_Item_Prize_Qtys(c.lines, false), c.result) << c.name;
        // With the flag set, even the rows that give 20023 without it must pass.
        EXPECT_EQ(Check_Item_Prize_Qtys(c.lines, true), 0) << c.name;
    }
}

TEST(Item_Offers_Rules, SetOfferBPAndDiscountOffers) {
    T_Item_Offer_Line set = Item_Offers_Source("SET", 1);
    set.Item_Type = 2;
    set.Offer_Inv_BP = 100;
    set.Total_Item_BP = 500;
    T_Item_Offer_Line other = Item_Offers_Source("A", 1);
    other.Total_Item_BP = 80;
    T_Item_Offer_Line discount = Item_Offers_Source("D", 1);
    // Prize_Type "3" makes this a discount offer: its 40 BP stay in the sum for the set but drop
    // out of the base checked further down.
    discount.Prize_Type = "3";
    discount.Total_Item_BP = 40;
    T_Item_Offer_Line gift = Item_Offers_Source("G", 1);
    gift.Gift_Type = 2;
    gift.Total_Item_BP = 7;
    std::vector<T_Item_Offer_Line> lines{set, other, discount, gift};
    // 80 + 40 + 7 = 127. The set's own 500 is left out, so a set cannot reach its threshold by
    // itself, while the discount and gift lines do count.
    EXPECT_EQ(Sum_BP_Without_Set_Offers(lines), 127);
    EXPECT_EQ(Check_Set_Offer_BP(lines), 0);
    // One more than the 127 of the other lines. If the set's 500 counted, this shortage would go
    // unseen.
    lines[0].Offer_Inv_BP = 128;
    EXPECT_EQ(Check_Set_Offer_BP(lines), 20079);
    // The base: normal lines without a discount offer (the set and A).
    EXPECT_EQ(Discount_Offer_Base_BP(lines), 580);

    // The ratio is all or nothing: 200 BP against a threshold of 200 give the full 10, and 199
    // give 0. A false first argument gives 0 however high the BP.
    EXPECT_EQ(Discount_Offer_Ratio(true, 200, 200, 10), 10);
    EXPECT_EQ(Discount_Offer_Ratio(true, 199, 200, 10), 0);
    EXPECT_EQ(Discount_Offer_Ratio(false, 500, 200, 10), 0);
    // A threshold of 0 asks for no BP, so the ratio holds even at 0 BP.
    EXPECT_EQ(Discount_Offer_Ratio(true, 0, 0, 15), 15);
}

class Item_Offers_Db : public test::Inv_Rules_Test {};

// A non-void CA or CR invoice of the distributor inside the window with enough BP.
TEST_P(Item_Offers_Db, EarlierInvoiceReachedTheOfferBP) {
    // These five invoices each miss the 200 BP query for one reason: void, a return type, another
    // distributor, a date before the window, and too little BP.
    inv_header("CA", "C1", "D02", "2026-03-05", {{"TOTAL_BP", "250"}, {"VOID", "1"}});
    inv_header("RC", "R1", "D02", "2026-03-06", {{"TOTAL_BP", "250"}});
    inv_header("CA", "C2", "D03", "2026-03-06", {{"TOTAL_BP", "250"}});
    inv_header("CA", "C3", "D02", "2026-02-28", {{"TOTAL_BP", "250"}});
    inv_header("CA", "C4", "D02", "2026-03-07", {{"TOTAL_BP", "150"}});
    EXPECT_FALSE(Has_Offer_BP_Invoice(sid_, "D02", 200, "2026-03-01", "2026-03-31"));
    // The lower limit lets C4 in, and its 150 shows that equal BP are enough.
    EXPECT_TRUE(Has_Offer_BP_Invoice(sid_, "D02", 150, "2026-03-01", "2026-03-31"));
    EXPECT_FALSE(Has_Offer_BP_Invoice(sid_, "D02", 150, "2026-03-08", "2026-03-31"));
    // C5 lies on the last day of the window with exactly 200 BP, so both limits are included, and
    // CR counts as CA does.
    inv_header("CR", "C5", "D02", "2026-03-31", {{"TOTAL_BP", "200"}});
    EXPECT_TRUE(Has_Offer_BP_Invoice(sid_, "D02", 200, "2026-03-01", "2026-03-31"));
    // The quotes must be matched as part of the distributor's id. Read as query text, the added
    // condition would hold for any row and the answer would turn true.
    EXPECT_FALSE(Has_Offer_BP_Invoice(sid_, "D02\" or \"1\"=\"1", 1, "2026-03-01", "2026-03-31"));
}

INSTANTIATE_TEST_SUITE_P(Backends, Item_Offers_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
