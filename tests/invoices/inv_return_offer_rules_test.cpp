// The return's offer and exchange rules as tables: the whole-invoice prize that goes back, the
// programme and invoice-offer tests, the 20035 texts and the exchange check of a row.
#include "invoices/inv_return_offer_rules.h"

#include <gtest/gtest.h>

namespace qzv::test {
namespace {

// g = n without an offer line quantity, else OLD_QTY / line quantity; g - m below 1 keeps the
// prize, else line quantity x (g - m) goes back with at most OLD_ST_QTY from stock.
TEST(Ret_Offer_Rules_Test, AWholeInvoicePrizeGoesBackByTheTimesLost) {
    struct Case {
        int n, m;
        long double line_qty, old_qty, old_st_qty;
        bool returned;
        long double qty, st_qty;
    };
    for (const Case& c : {Case{2, 1, 1, 2, 2, true, 1, 1}, Case{2, 2, 1, 2, 2, false, 0, 0},
                          Case{3, 0, 2, 4, 1, true, 4, 1}, Case{3, 1, 0, 9, 9, true, 0, 0},
                          Case{1, 1, 0, 1, 1, false, 0, 0}, Case{5, 0, 3, 7, 7, true, 6, 6}}) {
        const T_Ret_Prize_Return back =
            Ret_BP_Offer_Prize(c.n, c.m, c.line_qty, c.old_qty, c.old_st_qty);
        EXPECT_EQ(back.Returned, c.returned) << c.n << " " << c.m << " " << c.old_qty;
        EXPECT_EQ(back.Qty, c.qty) << c.n << " " << c.m << " " << c.old_qty;
        EXPECT_EQ(back.St_Qty, c.st_qty) << c.n << " " << c.m << " " << c.old_qty;
    }
}

// Programmes: N - P below the return's BP fails. Invoice offers fail when D is above 0.
TEST(Ret_Offer_Rules_Test, TheProgrammeAndInvoiceOfferTests) {
    EXPECT_FALSE(Ret_Programs_Exceeded(500, 300, 200));
    EXPECT_TRUE(Ret_Programs_Exceeded(500, 300, 201));
    EXPECT_TRUE(Ret_Programs_Exceeded(100, 300, 0));
    EXPECT_TRUE(Ret_Inv_Offer_Fails(1));
    EXPECT_FALSE(Ret_Inv_Offer_Fails(0));
    EXPECT_FALSE(Ret_Inv_Offer_Fails(-50));
}

// The heading and the three labelled numbers in both languages.
TEST(Ret_Offer_Rules_Test, The20035TextsNameTheirCheck) {
    T_Ret_Offer_Msg msg = Ret_Offer_Msg(T_Ret_Offer_Check::Programs, 500, 300, 200);
    EXPECT_EQ(msg.LText,
              "Programs offers -  - Distr BP = 500 - Programs BP = 300 - Allowed BP = 200");
    EXPECT_EQ(msg.AText,
              " - عروض البرامج  - نقاط العضو = 500 - نقاط البرامج = 300 - المسموح به = 200");
    msg = Ret_Offer_Msg(T_Ret_Offer_Check::Inv_Offers, 400, 100, 300);
    EXPECT_EQ(msg.LText, " - Inv. Offers -  - Distr BP = 400 - Offers BP = 100 - Diff BP = 300");
    EXPECT_EQ(msg.AText,
              " - عروض الفواتير -  - نقاط العضو = 400 - نقاط العروض = 100 - الفرق = 300");
    msg = Ret_Offer_Msg(T_Ret_Offer_Check::Item_Offers, 30, 20, 10);
    EXPECT_EQ(msg.LText, " - Items offers -  - Distr BP = 30 - Offers BP = 20 - Diff BP = 10");
}

// A reserved part still unissued is refused while the store holds it (20077) when
// DS_NO_INV_IF_RSRV is '1'; with everything issued a source older than the allowed days before
// the exchange is refused (20085); neither parameter set, nothing is checked.
TEST(Ret_Offer_Rules_Test, TheExchangeCheckOfARow) {
    struct Case {
        const char* no_inv_if_rsrv;
        int max_days;
        long double unissued, in_store;
        const char* change_date;
        int expected;
    };
    for (const Case& c : {Case{"1", 0, 2, 2, "2026-03-20", Ret_Msg_Reserved_In_Stock},
                          Case{"1", 0, 2, 1, "2026-03-20", 0}, Case{"0", 5, 2, 9, "2026-03-20", 0},
                          Case{"0", 5, 0, 0, "2026-03-15", 0},
                          Case{"0", 5, 0, 0, "2026-03-16", Ret_Msg_Change_Days},
                          Case{"1", 0, 0, 0, "2027-03-16", 0}})
        EXPECT_EQ(Ret_Change_Row_Check(c.no_inv_if_rsrv, c.max_days, c.unissued, c.in_store,
                                       "2026-03-10", c.change_date),
                  c.expected)
            << c.no_inv_if_rsrv << " " << c.max_days << " " << c.change_date;
    EXPECT_FALSE(Ret_Change_Check_Needed("0", 0));
    EXPECT_FALSE(Ret_Change_Check_Needed("", 0));
    EXPECT_TRUE(Ret_Change_Check_Needed("1", 0));
    EXPECT_TRUE(Ret_Change_Check_Needed("0", 3));
}

}  // namespace
}  // namespace qzv::test
