// The users summary and the monthly and daily sales summaries run from their query forms on
// both engines: users listed by the kinds of their invoices and skipped without amounts, the
// cash and credit columns, the membership count taking an empty fee kind as "0"; the sales
// summaries' opening totals within the year or period, running totals, averages and month
// captions.
#include "reports/catalogue/user_sales_summaries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "tests/reports/catalogue/catalogue_fixture.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "tests/reports/catalogue/desktop/report_transcript.h"

namespace qzv {
namespace {

using Lines = std::vector<std::string>;

TEST(User_Sales_Summaries_Rules, AveragesAndCaptions) {
    long double number = 0;
    EXPECT_TRUE(Recruit_Average_Total(3, 2, number));
    EXPECT_EQ(number, 67);
    EXPECT_FALSE(Recruit_Average_Total(0, 2, number));
    T_DS_Sales_Data row;
    EXPECT_FALSE(Sales_Summary_Figure(row, "INV_AVERAGE", number)) << "no invoice, no average";
    EXPECT_FALSE(Sales_Summary_Figure(row, "RECRUIT_AVERAGE", number));
    EXPECT_FALSE(Sales_Summary_Figure(row, "NEW_ACTIVE", number)) << "no value of its own";
    row.Cash = {10, 100, 90, 0, 0, 3};
    row.Ret_Cash = {0, 30, 30, 0, 0, 1};
    ASSERT_TRUE(Sales_Summary_Figure(row, "INV_AVERAGE", number));
    EXPECT_EQ(number, 35) << "70 over 2 invoices";
    EXPECT_EQ(Sales_Summary_Month_Text("2026-04-30", LATIN), "2026 " + Month_Name_Latin(4));
    EXPECT_EQ(User_Inv_Filter(true), " (A.FLAG_TYPE = \"CR\"  OR A.FLAG_TYPE = \"RD\")");
}

// Twelve periods a year from January 2026. Users: U1 with a cash sale (100, bonus 10), a cash
// return (30), a payment receipt (50), a credit sale (40) and a cash sale of centre 40; U2 with
// a credit sale (200) and its return (20); U3 with a cash sale of 0 only. U1 entered two
// distributors: N1 with an empty fee kind (fees 5) and N2 of fee kind "1" (fees 7).
class Summaries_Pair : public test::Pair_Run_Test<test::Catalogue_Test> {
protected:
    void SetUp() override {
        Pair_Run_Test::SetUp();
        if (HasFatalFailure()) return;
        o_periods_basic* periods = Get_Comp_Periods(sid_, "SA");
        ASSERT_NE(periods, nullptr);
        periods->set_Year_Start("2026-01-01");
        periods->set_Periods_per_Year(12);
        head("CA", "C1", "U1", "1", "100", "10");
        head("RC", "C2", "U1", "1", "30", "0");
        head("PR", "C3", "U1", "1", "50", "0");
        head("CR", "C4", "U1", "1", "40", "0");
        head("CA", "C5", "U1", "40", "900", "0");
        head("CR", "C6", "U2", "1", "200", "0");
        head("RD", "C7", "U2", "1", "20", "0");
        head("CA", "C8", "U3", "1", "0", "0");
        distr("N1", "");
        distr("N2", "1");
        for (const char* user : {"U1", "U2", "U3"})
            insert_row("S_USER_TBL", {{"OBJ_TYPE", "U"},
                                      {"USER_ID", user},
                                      {"ANAME", std::string("User ") + user},
                                      {"LNAME", std::string("User ") + user}});
    }
    void head(const char* type, const char* id, const char* user, const char* centre,
              const char* amount, const char* bonus) {
        inv_header(type, id, "D02", Day_1,
                   {{"USER_ID", user},
                    {"SL_LOC_ID", centre},
                    {"INV_NET_AFTER_TAX", amount},
                    {"ACC_CURR_RATE", bonus}});
    }
    void distr(const char* id, const char* fees_type) {
        if (*fees_type == '\0')
            insert_row("DS_DISTR_TBL", {{"DISTR_ID", id},
                                        {"USER_ID", "U1"},
                                        {"JOIN_DATE", Day_1},
                                        {"SERVICE_CENTER", "1"},
                                        {"PAID_FEES", "5"}});
        else
            insert_row("DS_DISTR_TBL", {{"DISTR_ID", id},
                                        {"USER_ID", "U1"},
                                        {"JOIN_DATE", Day_1},
                                        {"SERVICE_CENTER", "1"},
                                        {"FEES_TYPE", fees_type},
                                        {"PAID_FEES", "7"}});
    }
    // A summary row of the period or day: cash sales (non-stock part), their count, cash
    // returns, new recruits and new active recruits.
    void summary(const char* table, const char* key, const std::string& value, int sales,
                 int non_stock, int count, int returns, int starts, int recruits) {
        insert_row(table, {{key, value},
                           {"CA", std::to_string(sales)},
                           {"NON_ST_CA", std::to_string(non_stock)},
                           {"CA_COUNT", std::to_string(count)},
                           {"RC", std::to_string(returns)},
                           {"RC_COUNT", returns != 0 ? "1" : "0"},
                           {"NEW_START_COUNT", std::to_string(starts)},
                           {"NEW_RECRUIT_COUNT", std::to_string(recruits)},
                           {"ACTIVE_COUNT", "4"},
                           // The kinds a row of the calculation always holds.
                           {"CR", "0"},
                           {"NON_ST_CR", "0"},
                           {"CR_COUNT", "0"},
                           {"NON_ST_RC", "0"},
                           {"RD", "0"},
                           {"NON_ST_RD", "0"},
                           {"RD_COUNT", "0"}});
    }
    Lines transcript() {
        query_->RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
        return report() != nullptr ? test::Report_Transcript(*report()->Form_Report()) : Lines{};
    }
};

TEST_P(Summaries_Pair, UsersCashAndCredit) {
    TQ_Declared_Pair& form = open("Q_DS_USER_SUMMARY");
    EXPECT_EQ(form.Criteria_Text("FROM_LOC_ID"), "1");
    EXPECT_FALSE(form.Criteria("TO_LOC_ID")->Enabled());
    set("FROM_DATE", Day_0);
    set("TO_DATE", Day_3);
    // Cash: U1's sale less its bonus, return and payment; N1 (no fee kind) counted, the fees of
    // both; U3 has a sale but no amount; U2 has no cash invoice; centre 40 left out.
    EXPECT_EQ(transcript(),
              (Lines{"U1 | User U1 | 1 | 12 | 100 | 10 | 90 | 1 | 30 | 1 | 50 | 110"}));
    // Credit: no bonus, net or payment columns, no payment in the total.
    set("INV_TYPE", "1");
    EXPECT_EQ(transcript(), (Lines{"U1 | User U1 | 1 | 12 | 40 | 1 | 0 | 0 | 40",
                                   "U2 | User U2 | 0 | 0 | 200 | 1 | 20 | 1 | 180"}));
}

TEST_P(Summaries_Pair, MonthlyFromTheFourthPeriod) {
    const char* table = "DS_PERIOD_SUMMARY_TBL";
    summary(table, "PERIOD_NO", "001", 100, 10, 2, 0, 1, 1);
    summary(table, "PERIOD_NO", "002", 200, 20, 3, 50, 0, 0);
    summary(table, "PERIOD_NO", "003", 300, 0, 4, 0, 1, 0);
    summary(table, "PERIOD_NO", "004", 400, 40, 4, 0, 2, 1);
    summary(table, "PERIOD_NO", "005", 0, 0, 0, 0, 1, 1);
    open("Q_DS_SALES_SUMMARY");
    set("FROM_PERIOD_NO", "004");
    set("TO_PERIOD_NO", "005");
    // Month, starts, recruits, their ratio, reactive, inactive, terminated, files, net sales and
    // their running total, sales and theirs, invoices and theirs, the average invoice. The
    // running totals start with periods 1 to 3 (net 520, sales 550, 8 invoices).
    EXPECT_EQ(
        transcript(),
        (Lines{"2026 Apr. | 2 | 1 | 50 | 0 | 0 | 0 | 5 | 360 | 880 | 400 | 950 | 4 | 12 | 100",
               "2026 May | 1 | 1 | 100 | 0 | 0 | 0 | 5 | 0 | 880 | 0 | 950 | 0 | 12 | 0",
               " |  |  | "}));
    // The recruits' ratio over the report: 2 of 3 gives 67.
    bool average_total = false;
    for (const auto& row : test::Report_Rows(*report()->Form_Report(), epColumnFooter))
        for (const std::string& cell : row) average_total = average_total || cell == "67";
    EXPECT_TRUE(average_total) << test::Dump_Rows(
        test::Report_Rows(*report()->Form_Report(), epColumnFooter));
    // From the year's first period the running totals start at 0.
    set("FROM_PERIOD_NO", "001");
    set("TO_PERIOD_NO", "001");
    EXPECT_EQ(transcript(),
              (Lines{"2026 Jan. | 1 | 1 | 100 | 0 | 0 | 0 | 5 | 90 | 90 | 100 | 100 | 2 | 2 | 50",
                     " |  |  | "}));
}

TEST_P(Summaries_Pair, DailyFromTheTenthDay) {
    const char* table = "DS_DAILY_SUMMARY_TBL";
    summary(table, "DAY_DATE", "2026-03-01", 100, 0, 1, 0, 1, 1);
    summary(table, "DAY_DATE", "2026-03-09", 50, 0, 1, 0, 0, 0);
    summary(table, "DAY_DATE", "2026-03-10", 30, 0, 1, 0, 1, 0);
    summary(table, "DAY_DATE", "2026-02-27", 999, 0, 1, 0, 0, 0);
    open("Q_DS_DAILY_SALES_SUMMARY");
    set("FROM_DATE", "2026-03-10");
    set("TO_DATE", "2026-03-12");
    // The running totals start with March's days 1 to 9 (150, 2 invoices); February's day is
    // another period's.
    EXPECT_EQ(transcript(),
              (Lines{"2026-03-10 | 1 | 0 | 0 | 0 | 0 | 0 | 4 | 30 | 180 | 30 | 180 | 1 | 3 | 30",
                     " |  |  | "}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Summaries_Pair, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
