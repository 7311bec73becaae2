// Tests of a distributor's entitlements to the BP offers on SQLite and MariaDB, over offers of
// March 2026 and D01's invoices: the times a quantity holds a prize, the line kind each offer
// kind counts, the category rule, the catalogue given once, the previous-month gate, the
// branches of the times deserved, the activation offer's limits, and the BP the offer lines
// consumed read with one load per offer.
#include "directsales/kernel/offer_bp_entitlements.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/query.h"
#include "directsales/kernel/offer_bp.h"
#include "tests/directsales/kernel/ds_offer_invoices.h"

namespace qzv {
namespace {

class Offer_Entitlement_Db : public test::DS_Offer_Invoice_Test {};

TEST_P(Offer_Entitlement_Db, TheTimesAQuantityHoldsThePrizeTruncateTowardZero) {
    entitlement_offer("O1", "0", "100", {{"I14", "3"}, {"I105", "0"}});
    const auto o = entitlement_loaded("O1");
    struct Case {
        const char* item;
        long double qty;
        int times;
    } cases[] = {{"I14", 7, 2}, {"I14", -7, -2}, {"I14", 2, 0}, {"INS", 9, 0}, {"I105", 5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(o->Program_Offer_Times(c.item, c.qty), c.times) << c.item << " " << c.qty;
    EXPECT_EQ(Prize_Row_Offer_BP(sid_, "O1", "I14", 7), 200);
    EXPECT_EQ(Prize_Row_Offer_BP(sid_, "NONE", "I14", 7), 0);
}

TEST_P(Offer_Entitlement_Db, EachKindCountsTheLinesOfItsLineKind) {
    entitlement_offer("O1", "0", "100", {{"I14", "1"}});
    offer_invoice("A1", "D01", "2026-03-05", "0",
                  {{"I14", "1", "O1", "7"},
                   {"I14", "2", "O1", "11"},
                   {"I14", "4", "O1", "13"},
                   {"I14", "8", "O1", "14"},
                   {"I14", "16", "O1", "0"}});
    offer_invoice("A2", "D01", "2026-04-05", "0", {{"I14", "32", "O1", "7"}});  // after the period
    const auto o = entitlement_loaded("O1");
    const std::pair<const char*, int> kinds[] = {{"0", 1}, {"1", 0}, {"2", 2}, {"3", 31},
                                                 {"4", 4}, {"5", 8}, {"6", 31}};
    for (const auto& [kind, qty] : kinds) {
        o->Get_Prop("FOR_PROGRAMS")->set_AsText(kind);
        EXPECT_EQ(o->Program_Offer_ST_Qty("D01", "I14"), qty) << kind;
        EXPECT_EQ(o->Distr_Program_Offer_Times("D01", '1'), qty) << kind;
    }
    // Without invoices nothing was given.
    EXPECT_EQ(o->Distr_Program_Offer_Times("D02", '0'), 0);
    EXPECT_EQ(o->Get_Distr_Program_Times("D02", "2026-03-01", "2026-03-28"), 0);
}

TEST_P(Offer_Entitlement_Db, TheItemsOfACategoryAddUpAndTheCategoriesGiveTheLargest) {
    for (const auto& [item, category] :
         {std::pair{"KA", "K"}, std::pair{"KB", "K"}, std::pair{"LC", "L"}})
        insert_row("ST_ITEM_TBL", {{"ITEM_ID", item}, {"DS_ITEM_CATEGORY", category}});
    entitlement_offer("OC", "0", "100", {{"K", "1"}, {"L", "1"}}, "", "0", "1");
    offer_invoice("A1", "D01", "2026-03-05", "0",
                  {{"LC", "1", "OC", "7"}, {"KB", "1", "OC", "7"}, {"KA", "2", "OC", "7"}});
    const auto o = entitlement_loaded("OC");
    // KA 2 (new K), KB 1 (K met: 3), LC 1 (new L: the larger of 3 and 1).
    EXPECT_EQ(o->Distr_Program_Offer_Times("D01", '1'), 3);
    // The first item decides the times given.
    EXPECT_EQ(o->Get_Distr_Program_Times("D01", "2026-03-01", "2026-03-28"), 2);
}

TEST_P(Offer_Entitlement_Db, ACatalogueIsGivenOnceAPeriod) {
    entitlement_offer("O4", "4", "100", {{"I14", "1"}});
    offer_invoice("A1", "D01", "2026-03-05", "200");
    const auto o = entitlement_loaded("O4");
    EXPECT_EQ(o->Distr_Deserve_Program_Offer_Times("D01", 0), 1);
    offer_invoice("A2", "D01", "2026-03-06", "0", {{"I14", "1", "O4", "13"}});
    EXPECT_EQ(o->Distr_Deserve_Program_Offer_Times("D01", 0), 0);
}

TEST_P(Offer_Entitlement_Db, APreviousMonthOfferGatesTheTimesDeserved) {
    entitlement_offer("OP", "0", "100", {{"I14", "1"}}, "", "0", "0", "02");
    entitlement_offer("OM", "0", "100", {{"I14", "1"}}, "OP");
    entitlement_offer("OX", "0", "100", {{"I14", "1"}}, "NONE");
    // D01 and D02 took the February offer twice and this one once; D02 has less BP left.
    for (const auto& [distr, bp] : {std::pair{"D01", "300"}, std::pair{"D02", "150"}}) {
        offer_invoice(std::string("F") + distr, distr, "2026-02-05", "0",
                      {{"I14", "2", "OP", "7"}});
        offer_invoice(std::string("M") + distr, distr, "2026-03-05", bp, {{"I14", "1", "OM", "7"}});
    }
    offer_invoice("MD03", "D03", "2026-03-05", "1000");
    const auto o = entitlement_loaded("OM");
    int prev_times = -1;
    char has_prev = '?';
    EXPECT_EQ(o->Prev_Month_Offer_Times("D01", prev_times, has_prev), 0);
    EXPECT_EQ(prev_times, 2);
    EXPECT_EQ(has_prev, '1');
    // 300 less the 100 consumed holds 2, but only one more time is open.
    EXPECT_EQ(o->Distr_Deserve_Program_Offer_Times("D01", 0), 1);
    EXPECT_EQ(o->Distr_Deserve_Program_Offer_Times("D02", 0), 0);  // 50 left
    // Without the February offer taken, nothing is deserved; an unknown one counts as untaken.
    EXPECT_EQ(o->Distr_Deserve_Program_Offer_Times("D03", 0), 0);
    EXPECT_EQ(entitlement_loaded("OX")->Distr_Deserve_Program_Offer_Times("D01", 500), 0);
    EXPECT_EQ(entitlement_loaded("OP")->Prev_Month_Offer_Times("D01", prev_times, has_prev), -1);
    EXPECT_EQ(has_prev, '0');
}

TEST_P(Offer_Entitlement_Db, AnotherValidOfferLeavesOnlyTheBpNotConsumed) {
    entitlement_offer("O0", "0", "100", {{"I14", "1"}});
    offer_invoice("A1", "D01", "2026-03-05", "0", {{"I14", "2", "O0", "7"}});
    const auto o = entitlement_loaded("O0");
    EXPECT_EQ(Other_Offer_BP_Valid(sid_, "O0", "2026-03-01"), '0');
    // Alone: the BP's times less those given, which may be negative.
    EXPECT_EQ(o->Distr_Deserve_Program_Offer_Times("D01", 0), -2);
    EXPECT_EQ(o->Distr_Deserve_Program_Offer_Times("D01", 500), 3);
    entitlement_offer("O9", "2", "100", {{"I105", "1"}});
    EXPECT_EQ(Other_Offer_BP_Valid(sid_, "O0", "2026-03-01"), '1');
    // Beside another: 500 less the 200 the lines consumed.
    EXPECT_EQ(o->Distr_Used_Offer_BP("D01", "2026-03-01", "2026-03-28"), 200);
    EXPECT_EQ(o->Distr_Deserve_Program_Offer_Times("D01", 500), 3);
    EXPECT_EQ(o->Distr_Deserve_Program_Offer_Times("D01", 100), 0);
    EXPECT_EQ(o->Distr_Rest_Offer_Times("D01", 450), 2);
    EXPECT_EQ(o->Distr_Month_Program_Offer_Times("D01", 450), 4);
}

TEST_P(Offer_Entitlement_Db, AnActivationOfferStaysWithinItsMaximumBp) {
    entitlement_offer("OA", "2", "100", {{"I14", "1"}}, "", "300");
    // Granted twice (200 used) on an invoice of 100.
    offer_invoice("A1", "D01", "2026-03-05", "100", {{"I14", "2", "OA", "11"}});
    const auto o = entitlement_loaded("OA");
    EXPECT_EQ(o->get_activation_offer_times("1", "D01", 150, "2026-03-20", "NEW", "CA"), 0);
    EXPECT_EQ(o->get_activation_offer_times("1", "D01", 250, "2026-03-20", "NEW", "CA"), 1);
    EXPECT_EQ(o->get_activation_offer_times("1", "D01", 250, "2026-04-01", "NEW", "CA"), 0);
    // On the invoice alone: no other invoices, no earlier grants, up to the maximum.
    o->Get_Prop("FOR_ALL_INV")->set_AsLogic(Logic_True);
    EXPECT_EQ(o->get_activation_offer_times("1", "D01", 250, "2026-03-20", "NEW", "CA"), 2);
    EXPECT_EQ(o->get_activation_offer_times("1", "D01", 900, "2026-03-20", "NEW", "CA"), 3);
}

TEST_P(Offer_Entitlement_Db, TheConsumedBpLoadsEachOfferOnce) {
    entitlement_offer("O0", "0", "100", {{"I14", "1"}});
    offer_invoice("A0", "D01", "2026-03-02", "0", {{"I14", "1", "O0", "7"}});
    const auto o = entitlement_loaded("O0");
    EXPECT_EQ(o->Distr_Used_Offer_BP("D01", "2026-03-01", "2026-03-28"), 100);  // warms up
    long long before = Statements_Run();
    EXPECT_EQ(o->Distr_Used_Offer_BP("D01", "2026-03-01", "2026-03-28"), 100);
    const long long one_invoice = Statements_Run() - before;
    for (int i = 1; i < 50; ++i)
        offer_invoice("A" + std::to_string(i), "D01", "2026-03-03", "0", {{"I14", "1", "O0", "7"}});
    before = Statements_Run();
    EXPECT_EQ(o->Distr_Used_Offer_BP("D01", "2026-03-01", "2026-03-28"), 5000);
    EXPECT_EQ(Statements_Run() - before, one_invoice);
}

INSTANTIATE_TEST_SUITE_P(Backends, Offer_Entitlement_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
