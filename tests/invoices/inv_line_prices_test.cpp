// The price, BP and total rules of an invoice line and header: tables of lines through the
// net-price rule, the discount-offer BP, the header's discount and tax, the offer window and the
// weight types.
#include "invoices/inv_line_prices.h"

#include <gtest/gtest.h>

namespace qzv::test {
namespace {

// A fraction below a half goes up to the half, a fraction from the half on goes up to the next
// whole, and a whole price stays. The rounding must therefore run once only: 12.2 gives 12.5, but
// a second pass would make it 13.
TEST(Inv_Line_Prices, NetPriceRisesToTheNextHalfOnADiscountOffer) {
    struct Case {
        long double price, expected;
    };
    for (const Case& c : {Case{12.2L, 12.5L}, Case{12.5L, 13}, Case{12.7L, 13}, Case{12, 12},
                          Case{33.3L, 33.5L}, Case{0.01L, 0.5L}})
        EXPECT_DOUBLE_EQ(static_cast<double>(Round_Up_To_Half(c.price)),
                         static_cast<double>(c.expected))
            << static_cast<double>(c.price);
}

TEST(Inv_Line_Prices, LinePricesFollowTheLineKindAndDiscount) {
    struct Case {
        const char* what;
        // The rows fill this by position: quantity, unit price, discount ratio, then the discount
        // value, net price and total that the call works out.
        T_Inv_Line_Price in;
        // The first three values are return, free line and discount offer. Empty braces leave the
        // defaults.
        T_Inv_Price_Facts facts;
        long double unit, disc, net, total;
    };
    // On a discount offer the net of 33.3 goes up to 33.5 before it is multiplied, so two cost 67
    // while the discount still reads 3.7; price less discount is then no longer the net. A return
    // is not priced again from its ratio: its net of 20 stays and only the total is worked out, 3
    // x 20 = 60.
    const Case cases[] = {
        {"10% of 37", {2, 37, 10, 0, 0, 0}, {}, 37, 3.7L, 33.3L, 66.6L},
        {"10% of 37 on an offer",
         {2, 37, 10, 0, 0, 0},
         {false, false, true, 2},
         37,
         3.7L,
         33.5L,
         67},
        {"typed discount and net replaced", {1, 37, 10, 9, 1, 0}, {}, 37, 3.7L, 33.3L, 33.3L},
        {"no ratio: no discount, offer no rounding",
         {3, 12.2L, 0, 5, 0, 0},
         {false, false, true, 2},
         12.2L,
         0,
         12.2L,
         36.6L},
        {"a free line costs nothing", {4, 50, 10, 0, 0, 0}, {false, true, false, 2}, 0, 0, 0, 0},
        {"a return keeps its net price",
         {3, 99, 50, 1, 20, 0},
         {true, false, true, 2},
         99,
         1,
         20,
         60},
        {"a negative ratio gives no discount", {1, 10, -5, 0, 0, 0}, {}, 10, 0, 10, 10},
        {"ratio rounded to the amount decimals",
         {1, 10, 33.333L, 0, 0, 0},
         {},
         10,
         3.33L,
         6.67L,
         6.67L},
    };
    for (const Case& c : cases) {
        // Calc_Line_Price changes the line in place, so it gets a copy of the constant row.
        T_Inv_Line_Price line = c.in;
        Calc_Line_Price(line, c.facts);
        // Amounts such as 33.3 have no exact binary form, hence the tolerance here and in the
        // checks below.
        EXPECT_NEAR(static_cast<double>(line.Unit_Price), static_cast<double>(c.unit), 1e-9)
            << c.what;
        EXPECT_NEAR(static_cast<double>(line.Disc_Value), static_cast<double>(c.disc), 1e-9)
            << c.what;
        EXPECT_NEAR(static_cast<double>(line.Net_Price), static_cast<double>(c.net), 1e-9)
            << c.what;
        EXPECT_NEAR(static_cast<double>(line.Total_Price), static_cast<double>(c.total), 1e-9)
            << c.what;
    }
}

TEST(Inv_Line_Prices, DiscountOfferBPAppliesInsideItsWindowFromItsThreshold) {
    struct Case {
        const char* what;
        T_Inv_BP_Facts facts;
        long double bp, bv;
    };
    // ORG BP 25, BV 7.77, the line's own BP 25 and BV 7.77; 20 % off: 20 BP, 6.22 BV.
    const Case cases[] = {
        {"offer applies", {false, 0, 20, true, true, true, 100, 100}, 20, 6.22L},
        {"below the offer's invoice BP", {false, 0, 20, true, true, true, 99, 100}, 25, 7.77L},
        {"outside the window", {false, 0, 20, true, true, false, 100, 0}, 25, 7.77L},
        {"not a discount offer", {false, 0, 20, false, true, true, 100, 0}, 25, 7.77L},
        {"a gift line", {false, 2, 20, true, true, true, 100, 0}, 25, 7.77L},
        {"no item", {false, 0, 20, true, false, true, 100, 0}, 25, 7.77L},
        {"a free line or component", {true, 20, 0, false, true, true, 100, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        // By position: quantity 3, the original BP and BV, the line's own BP and BV, 2 units a
        // piece, and the totals to fill. The units come to 3 x 2 = 6 in every row, as no offer or
        // gift changes them.
        T_Inv_Line_BP line{3, 25, 7.77L, 25, 7.77L, 2, 0, 0, 0};
        Calc_Line_BP(line, c.facts);
        EXPECT_NEAR(static_cast<double>(line.Item_BP), static_cast<double>(c.bp), 1e-9) << c.what;
        EXPECT_NEAR(static_cast<double>(line.Item_BV), static_cast<double>(c.bv), 1e-9) << c.what;
        EXPECT_NEAR(static_cast<double>(line.Total_Item_BP), static_cast<double>(3 * c.bp), 1e-9)
            << c.what;
        // The total is built from the rounded value, 3 x 6.22 = 18.66. Multiplying 6.216 first
        // would give 18.648.
        EXPECT_NEAR(static_cast<double>(line.Total_Item_BV), static_cast<double>(3 * c.bv), 1e-9)
            << c.what;
        EXPECT_EQ(static_cast<double>(line.Total_Units), 6) << c.what;
    }
}

TEST(Inv_Line_Prices, HeaderDiscountAndTaxFollowTheTotal) {
    // With no discount ratio set and a tax of 0, net and taxed net must both equal the total.
    T_Inv_Totals none;
    none.Total_Val = 250;
    Calc_Inv_Totals(none, 2, 0);
    EXPECT_EQ(static_cast<double>(none.Disc_Val), 0);
    EXPECT_EQ(static_cast<double>(none.Net_Val), 250);
    EXPECT_EQ(static_cast<double>(none.Taxed_Net), 250);

    T_Inv_Totals taxed;
    taxed.Total_Val = 333.33L;
    taxed.Gross_Disc_Ratio = 3;
    // The steps build on each other: the discount is rounded first, the net is the total less that
    // rounded amount, and the 14 % are taken from the net, 323.33 x 0.14 = 45.2662. An unrounded
    // discount would leave a net of 323.3301 and shift each later value.
    Calc_Inv_Totals(taxed, 2, 14);
    EXPECT_NEAR(static_cast<double>(taxed.Disc_Val), 10, 1e-9);  // 9.9999 at two decimals
    EXPECT_NEAR(static_cast<double>(taxed.Net_Val), 323.33, 1e-9);
    // The tax is not rounded.
    EXPECT_NEAR(static_cast<double>(taxed.Inv_Add_Tax), 45.2662, 1e-9);
    EXPECT_NEAR(static_cast<double>(taxed.Taxed_Net), 368.5962, 1e-9);
}

TEST(Inv_Line_Prices, OfferWindowAndWeightTypes) {
    EXPECT_TRUE(In_Offer_Window("2026-03-01", "2026-03-01", "2026-03-31"));
    EXPECT_TRUE(In_Offer_Window("2026-03-31", "2026-03-01", "2026-03-31"));
    EXPECT_FALSE(In_Offer_Window("2026-04-01", "2026-03-01", "2026-03-31"));
    // Two empty bounds mean no offer here. In_Item_Offer_Window answers true for the same input,
    // so the two functions cannot replace each other.
    EXPECT_FALSE(In_Offer_Window("2026-03-14", "", ""));
    // Weights go with the credit types, sale and return alike. CA and RC have none.
    EXPECT_TRUE(Inv_Has_Weights("CR"));
    EXPECT_TRUE(Inv_Has_Weights("RD"));
    EXPECT_FALSE(Inv_Has_Weights("CA"));
    EXPECT_FALSE(Inv_Has_Weights("RC"));
}

}  // namespace
}  // namespace qzv::test
