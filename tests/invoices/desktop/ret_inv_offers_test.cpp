// Offscreen tests of the return's offer check on SQLite and MariaDB: the whole-invoice prize that
// goes back with the BP the return takes, the invoice offer the distributor's remaining BP is
// tested against (20035), an item-set offer (20081), the whole-invoice button's checks and the
// exchange check of a marked row (20077, 20085).
#include <gtest/gtest.h>

#include <string>

#include "data/sql_runners.h"
#include "tests/invoices/desktop/ret_inv_form_fixture.h"

namespace qzv::test {
namespace {

class Ret_Offers_Form_Test : public Ret_Inv_Form_Test {
protected:
    // A BP offer of March paying one prize row of the item.
    void ret_offer(const char* id, const char* for_all, const char* bp, const char* prize) {
        insert_row("DS_OFFER_BP_TBL", {{"DS_OFFER_BP", id},
                                       {"FOR_PROGRAMS", "0"},
                                       {"FROM_DATE", "2026-03-01"},
                                       {"TO_DATE", "2026-03-31"},
                                       {"OFFER_BP", bp},
                                       {"HELD", "0"},
                                       {"FOR_ALL_INV", for_all}});
        insert_row("DS_OFFER_BP_PRIZE_TBL",
                   {{"DS_OFFER_BP", id}, {"COUNTER", "1"}, {"ITEM_ID", prize}, {"QTY", "1"}});
    }
    // The source's BP: 5 I14 at 2 BP and 2 I105 prizes of the offer.
    void ret_offer_source(const char* offer_id) {
        cash_source({{"I14", "0", "5", "5"}, {"I105", "7", "2", "2", "", offer_id}},
                    {{"VOU_SIGN", "1"}, {"TOTAL_BP", "200"}, {"DISC_RATIO", "0"}});
    }
    void ret_source_bp(const char* bp) {
        Exec_Sql_Lines(sid_,
                       Text_Lines{std::string("Update &AR_INV_TBL Set TOTAL_BP = ") + bp,
                                  "Where FLAG_TYPE = 'CA' And DOC_ID = '1'"},
                       nullptr);
    }
    // A cash return of source "1" with all of I14 marked (10 BP), its offers checked.
    TD_E_Abs_Ret_Inv& ret_checked_return() {
        TD_E_Abs_Ret_Inv& form = return_of_cash_source();
        mark(form, row_of(form, "I14", 0), true);
        messages_.texts.clear();
        form.Ret_Offer_BP_BtnClick();
        return form;
    }
};

// Source BP 105 gave the prize twice and 95 stay: both go back; 200 leaves 190, once earned:
// one goes back; 300 gave it three times but the row holds two, 290 still earns two: none.
TEST_P(Ret_Offers_Form_Test, WholeInvoicePrizesGoBackByTheBPThatStays) {
    ret_offer("OF1", "1", "100", "I105");
    ret_offer_source("OF1");
    struct Case {
        const char* source_bp;
        const char* rows;
    };
    for (const Case& c : {Case{"105", "I14 0 5/5 | I105 7 2/2"},
                          Case{"200", "I14 0 5/5 | I105 7 1/1"}, Case{"300", "I14 0 5/5"}}) {
        ret_source_bp(c.source_bp);
        TD_E_Abs_Ret_Inv& form = ret_checked_return();
        EXPECT_TRUE(messages_.texts.empty()) << c.source_bp;
        EXPECT_EQ(rows_text(form), c.rows) << c.source_bp;
        EXPECT_EQ(form.F_Change_Flag, Logic_False) << c.source_bp;
        EXPECT_TRUE(enabled(form, "SYS_BTN_SAVE")) << c.source_bp;
    }
}

// The invoice offer given twice (200 BP) against the BP left after the return: with 290 left D
// is 90 and the check refuses, as the offer check has always counted it; with 190 left D is -10
// and it passes. The whole invoice takes the offer's prizes back too and passes.
TEST_P(Ret_Offers_Form_Test, AnInvoiceOfferIsTestedOnTheBPLeft) {
    ret_offer("OF2", "0", "100", "I105");
    ret_offer_source("OF2");
    ret_source_bp("300");
    TD_E_Abs_Ret_Inv& refused = ret_checked_return();
    ASSERT_FALSE(messages_.texts.empty());
    const std::string shown = messages_.texts.back();
    EXPECT_NE(shown.find("Return is more than BP"), std::string::npos) << shown;
    EXPECT_NE(shown.find(" - Inv. Offers -  - Distr BP = 290 - Offers BP = 200 - Diff BP = 90"),
              std::string::npos)
        << shown;
    EXPECT_FALSE(enabled(refused, "SYS_BTN_SAVE"));
    EXPECT_EQ(refused.F_Change_Flag, Logic_True);
    TD_E_Abs_Ret_Inv& whole = return_of_cash_source();
    whole.F_Change_Flag = Logic_False;
    messages_.texts.clear();
    whole.Ret_INV_BtnClick();
    EXPECT_TRUE(messages_.texts.empty());
    EXPECT_TRUE(whole.f_ret_all_inv);

    ret_source_bp("200");
    TD_E_Abs_Ret_Inv& passed = ret_checked_return();
    EXPECT_TRUE(messages_.texts.empty());
    EXPECT_EQ(rows_text(passed), "I14 0 5/5");
}

// An item-set line with an offer BP stops the check with 20081.
TEST_P(Ret_Offers_Form_Test, AnItemSetOfferStopsTheCheck) {
    cash_source({{"I14", "0", "5", "5"}});
    TD_E_Abs_Ret_Inv& form = return_of_cash_source();
    const int row = row_of(form, "I14", 0);
    mark(form, row, true);
    form.set_Cell_Num("ITEM_TYPE", row, 2);
    form.set_Cell_Num("ITEM_OFFER_INV_BP", row, 50);
    messages_.texts.clear();
    form.Ret_Offer_BP_BtnClick();
    EXPECT_TRUE(messages_.last_holds("Invoice has item set offer"));
    EXPECT_FALSE(enabled(form, "SYS_BTN_SAVE"));
    EXPECT_EQ(form.F_Change_Flag, Logic_True);
}

// In exchange mode a row is marked only when it passes: 2 of 5 still unissued while the store
// holds them (20077); everything issued, the source 10 days before the exchange with 5 allowed
// (20085); 10 allowed passes.
TEST_P(Ret_Offers_Form_Test, TheExchangeCheckGuardsTheMark) {
    cash_source({{"I14", "0", "5", "3"}, {"I105", "0", "2", "2"}});
    stock("I14", "9");
    struct Case {
        const char* item;
        const char* no_inv_if_rsrv;
        const char* max_days;
        const char* message;
    };
    for (const Case& c :
         {Case{"I14", "1", "0", "reserved item , has stock balance"},
          Case{"I105", "0", "5", "Exceed max days for change"}, Case{"I105", "0", "10", ""}}) {
        param("DS_NO_INV_IF_RSRV", "NO", c.no_inv_if_rsrv);
        param("DS_MAX_DAYS_FOR_CHANGE", "NO", c.max_days);
        TD_E_Abs_Ret_Inv& form = open_return();
        form.IS_CHANGE_Inv = Logic_True;
        form.f_change_inv_date = "2026-03-24";
        ASSERT_EQ(choose_source(form, "1"), Logic_True);
        messages_.texts.clear();
        mark(form, row_of(form, c.item, 0), true);
        const bool passes = *c.message == '\0';
        EXPECT_EQ(form.Row_Marked(row_of(form, c.item, 0)), passes) << c.item << c.max_days;
        if (!passes) {
            EXPECT_TRUE(messages_.last_holds(c.message)) << c.item << c.max_days;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Ret_Offers_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
