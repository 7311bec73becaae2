// Tests of a distributor's programme choices on SQLite and MariaDB over a programme of month
// BPs 100 and 150 and one level of 600 (months January to March 2026) and a new distributors'
// programme of two levels: the choices of each month by the BP total and the choices taken,
// the limit of times per month, the BP left for choices, the join-date rule, the BP of the
// month's choices, and the items a picked choice puts on the invoice.
#include "directsales/kernel/program_offer_choices.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data_table.h"
#include "directsales/kernel/program_offer.h"
#include "tests/directsales/kernel/ds_offer_invoices.h"

namespace qzv {
namespace {

class Program_Choices_Db : public test::DS_Offer_Invoice_Test {
protected:
    void SetUp() override {
        DS_Offer_Invoice_Test::SetUp();
        if (HasFatalFailure()) return;
        program_choices_fixture();
    }
    void TearDown() override {
        list_.Clear();
        DS_Offer_Invoice_Test::TearDown();
    }

    // The choices of D01 on the date with the invoice BP, as "CODE:BP:TIMES;" (joined 2026).
    std::string choices_of(const std::string& date, long double invoice_bp,
                           const std::string& join_date = "2026-01-01") {
        O_Data_Table choices;
        EXPECT_EQ(list_.get_distr_all_programs(sid_, "D01", choices, invoice_bp, date, join_date),
                  0);
        std::string text;
        for (int r = 0; r < choices.Rows_Count(); ++r) {
            EXPECT_EQ(choices.Get_Cell_AsText("OFFER_TYPE", r), "TYPE_1");
            text += choices.Get_Cell_AsText("CHOICE", r) + ":" +
                    std::to_string(choices.Get_Cell_AsInt("BP", r)) + ":" +
                    std::to_string(choices.Get_Cell_AsInt("TIMES", r)) + ";";
        }
        return text;
    }
    // The available-choice table of the programme for the total, as "CODE:BP:TIMES;".
    std::string available_of(const std::string& id, const std::string& date, long double total) {
        Load_Program_Offer_List(sid_, date, list_);
        TC_DS_PROGRAM_OFFER* p = list_.get_program_by_id(id);
        if (p == nullptr) return "(no programme)";
        p->f_distr_total_bp = total;
        O_Data_Table available;
        p->Get_Available_Choices(date, available);
        std::string text;
        for (int r = 0; r < available.Rows_Count(); ++r)
            text += available.Get_Cell_AsText("ITEM_CHOICE", r) + ":" +
                    std::to_string(available.Get_Cell_AsInt("BP", r)) + ":" +
                    std::to_string(available.Get_Cell_AsInt("TIMES", r)) + ";";
        return text;
    }
    void set_max_times(const std::string& id, const std::string& max_times) {
        outside_.execute("UPDATE " + phys("DS_PROGRAM_OFFER_TBL") + " SET MONTH3_MAX_TIMES = " +
                         max_times + " WHERE DS_PROGRAM_OFFER = '" + id + "'");
    }

    C_DS_Program_Offer_List list_;
};

TEST_P(Program_Choices_Db, EachMonthOffersTheChoicesItsTotalAndTheTakenChoicesOpen) {
    // Month BP 220 in each month plus the invoice's 30: a total of 250.
    offer_invoice("J1", "D01", "2026-01-05", "220");
    offer_invoice("F1", "D01", "2026-02-05", "220");
    offer_invoice("M1", "D01", "2026-03-05", "220");
    EXPECT_EQ(choices_of("2026-01-15", 30), "C111:100:2;");
    // Months 1 and 2 together: month 2 alone needs month 1 taken.
    EXPECT_EQ(available_of("P1", "2026-02-15", 250), "C1221:150:1;C1222:250:1;");
    EXPECT_EQ(choices_of("2026-02-15", 30), "C1222:250:1;");
    // 250 is below 350, the least a third-month choice needs.
    EXPECT_EQ(choices_of("2026-03-15", 30), "");

    // Month 1 taken once: month 2 alone opens once beside months 1 and 2 together.
    offer_invoice("J2", "D01", "2026-01-20", "0", {{"I14", "2", "P1-C111", "0"}});
    EXPECT_EQ(choices_of("2026-02-16", 30), "C1221:150:1;C1222:250:1;");
}

TEST_P(Program_Choices_Db, TheThirdMonthKeepsTheWholeLevelWhenNothingWasTaken) {
    offer_invoice("M1", "D01", "2026-03-05", "670");
    EXPECT_EQ(available_of("P1", "2026-03-15", 700), "C1331:350:2;C1332:500:1;C1333:600:1;");
    EXPECT_EQ(choices_of("2026-03-15", 30), "C1333:600:1;");
}

TEST_P(Program_Choices_Db, OutsideTheProgrammeNothingIsAvailableAndTheTableStaysUntouched) {
    offer_invoice("D1", "D01", "2025-12-05", "5000");
    EXPECT_EQ(choices_of("2025-12-31", 0), "");
    EXPECT_EQ(available_of("P1", "2026-01-01", 5000), "C111:100:50;");
    O_Data_Table available;
    list_.get_program_by_id("P1")->Get_Available_Choices("2025-12-31", available);
    EXPECT_EQ(available.Columns_Count(), 0);
}

TEST_P(Program_Choices_Db, AMonthLimitCountsTheChoicesAlreadyTaken) {
    set_max_times("P1", "1");
    offer_invoice("J1", "D01", "2026-01-05", "500");
    // The times the total allows are held to the limit.
    EXPECT_EQ(choices_of("2026-01-15", 0), "C111:100:1;");
    offer_invoice("J2", "D01", "2026-01-06", "0", {{"I14", "2", "P1-C111", "0"}});
    EXPECT_EQ(choices_of("2026-01-16", 0), "");
}

TEST_P(Program_Choices_Db, TheBpTheMonthsChoicesTookLowersTheTimesOfEveryChoice) {
    // Month 1 taken in January; months 2 alone already taken in February (150 of his 500).
    offer_invoice("J1", "D01", "2026-01-05", "0", {{"I14", "2", "P1-C111", "0"}});
    offer_invoice("F1", "D01", "2026-02-05", "500",
                  {{"I105", "1", "P1-C1221", "0"}, {"INS", "3", "P1-C1221", "0"}});
    O_Data_Table choices;
    list_.get_distr_all_programs(sid_, "D01", choices, 0, "2026-02-15", "2026-01-01");
    ASSERT_EQ(choices.Rows_Count(), 1);
    EXPECT_EQ(choices.Get_Cell_AsText("CHOICE", 0), "C1222");
    EXPECT_EQ(choices.Get_Cell_AsInt("PROG_PREV_BP", 0), 150);
    EXPECT_EQ(choices.Get_Cell_AsInt("TOTAL_DISTR_BP", 0), 500);
    // 500 holds 250 twice, but only 350 is left for choices.
    EXPECT_EQ(choices.Get_Cell_AsInt("AVAILABLE_DISTR_BP", 0), 350);
    EXPECT_EQ(choices.Get_Cell_AsInt("TIMES", 0), 1);
    // The month's BP of the choices: the February choice once, whatever its items; January's
    // choice is another month's.
    EXPECT_EQ(list_.get_distr_prev_programs_bp(sid_, "D01", "2026-02-20"), 150);
    EXPECT_EQ(list_.get_distr_prev_programs_bp(sid_, "D01", "2026-01-20"), 100);
}

TEST_P(Program_Choices_Db, ANewDistributorsProgrammeNeedsTheJoinDateInItsRange) {
    offer_invoice("M1", "D01", "2026-03-05", "520");
    // Joined 2026: only the normal programme (without a join range) answers.
    EXPECT_EQ(choices_of("2026-03-15", 0, "2026-01-01"), "");
    // Joined 2025: the whole levels of 300 and 500 (less of them need a month taken).
    EXPECT_EQ(choices_of("2026-03-15", 0, "2025-06-01"), "C23331:300:1;C23332:500:1;");
}

TEST_P(Program_Choices_Db, AChoiceAddsTheItemsOfEveryMonthItCovers) {
    Load_Program_Offer_List(sid_, "2026-02-15", list_);
    O_Data_Table items;
    EXPECT_EQ(list_.add_items2table("P1", "C12", items, 2, "C1222"), 0);
    EXPECT_EQ(choice_items_text(items), "C12/C1222/I105x1x2;C12/C1222/INSx3x2;C11/C1122/I14x2x2;");
    EXPECT_EQ(items.Get_Cell_AsInt("BP", 0), 250);
    EXPECT_EQ(items.Get_Cell_AsText("PROG_KIND", 0), "C1");
    // A programme not in the list adds nothing.
    EXPECT_EQ(list_.add_items2table("P9", "C12", items, 2, "C1222"), 0);
    EXPECT_EQ(items.Rows_Count(), 3);

    // A new distributors' level buys the third-month rows of its level only.
    O_Data_Table level_items;
    list_.add_items2table("P2", "C23", level_items, 1, "C23332");
    EXPECT_EQ(choice_items_text(level_items),
              "C21/C23332/I14x1x1;C22/C23332/I105x1x1;C23/C23332/INSx7x1;");
}

TEST_P(Program_Choices_Db, TheItemsOfAChoiceStayWithinTheMonthLimit) {
    set_max_times("P1", "3");
    offer_invoice("J1", "D01", "2026-01-05", "500", {{"I14", "2", "P1-C111", "0"}});
    // One of three times taken: two left. The choices keep the taken time for the items
    // asked after them.
    EXPECT_EQ(choices_of("2026-01-15", 0), "C111:100:2;");
    O_Data_Table items;
    list_.add_items2table("P1", "C11", items, 3, "C111");
    EXPECT_EQ(choice_items_text(items), "C11/C111/I14x2x2;");
}

INSTANTIATE_TEST_SUITE_P(Backends, Program_Choices_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
