// The daily and period sales summaries on both databases over the kernel's fixture: the sales by
// kind (voids and unknown distributors left out, returns as stored), the saves with and without
// replace, the newly reaching counts by day and month letter beside the plain counts they stand
// for, the first period's empty month position, the period rows from the day rows and the
// monthly calculation, and the plans of the day counts.
#include "directsales/kernel/sales_summaries.h"

#include <gtest/gtest.h>

#include <string>

#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/query.h"
#include "data/sql_runners.h"
#include "directsales/kernel/sa_params.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv {
namespace {

class Sales_Summary_Db : public test::DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        // Twelve periods a year from 2026-01-01: period 2 is February.
        o_periods_basic* periods = Get_Comp_Periods(sid_, "SA");
        ASSERT_NE(periods, nullptr);
        periods->set_Year_Start("2026-01-01");
        periods->set_Periods_per_Year(12);
        param("DS_MIN_RECRUIT_BP", "NO", "100");
    }

    struct Summary_Invoice {
        const char* kind;
        const char* doc;
        const char* distr;
        const char* date;
        const char* amount;
        const char* bp;
        const char* void_flag = "0";
    };
    // An invoice with its net amount, a tenth of it non-stock, its BP and twice that as BV.
    void summary_invoice(const Summary_Invoice& i) {
        const double amount = std::stod(i.amount);
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", i.kind},
                                  {"DOC_ID", i.doc},
                                  {"DISTR_ID", i.distr},
                                  {"DOC_DATE", i.date},
                                  {"INV_NET_AFTER_TAX", i.amount},
                                  {"NON_STOCK_TOTAL", std::to_string(amount / 10)},
                                  {"TOTAL_BP", i.bp},
                                  {"TOTAL_BV", std::to_string(2 * std::stod(i.bp))},
                                  {"VOID", i.void_flag}});
    }
    void year_status(const std::string& distr, const std::string& status) {
        on_distrs("SET YEAR_STATUS = '" + status + "' WHERE DISTR_ID = '" + distr + "'");
    }
    // The stored row of the table's key, read back through Flds_To_Sales_Data.
    T_DS_Sales_Data stored(const char* table, const char* key, const std::string& value) {
        O_Flds row;
        const Text_Lines lines{std::string("Select * From &") + table,
                               std::string("Where ") + key + " = " + Sql_Text_Literal(value)};
        EXPECT_EQ(Get_Sql_Rec(sid_, lines, nullptr, row), 0) << table << " " << value;
        T_DS_Sales_Data data;
        Flds_To_Sales_Data(data, row);
        return data;
    }
    static void expect_kind(const T_DS_Inv_Type_Data& part, double amount, double bp, int count,
                            const char* what) {
        EXPECT_DOUBLE_EQ(static_cast<double>(part.Amount), amount) << what;
        EXPECT_DOUBLE_EQ(static_cast<double>(part.Non_Stock_Amount), amount / 10) << what;
        EXPECT_DOUBLE_EQ(static_cast<double>(part.Net_Amount), amount - amount / 10) << what;
        EXPECT_DOUBLE_EQ(static_cast<double>(part.BP), bp) << what;
        EXPECT_DOUBLE_EQ(static_cast<double>(part.BV), 2 * bp) << what;
        EXPECT_EQ(part.Count, count) << what;
    }
    // "recruit active-recruit active all" of the day: the counts Calc_Day_Status_Counts gives.
    std::string day_counts(const std::string& date) {
        T_DS_Status_Data status;
        Calc_Day_Status_Counts(sid_, date, "", status);
        return std::to_string(status.New_Recruit) + " " +
               std::to_string(status.New_Active_Recruit) + " " + std::to_string(status.New_Active) +
               " " + std::to_string(status.Active);
    }
};

TEST_P(Sales_Summary_Db, SalesByKindLeaveOutVoidsAndUnknownDistributors) {
    summary_invoice({"CA", "1", "D01", "2026-02-03", "100", "10"});
    summary_invoice({"CA", "2", "D02", "2026-02-03", "50", "5"});
    summary_invoice({"CR", "3", "D03", "2026-02-03", "200", "20"});
    summary_invoice({"CA", "4", "D01", "2026-02-03", "900", "90", "1"});  // void
    summary_invoice({"CA", "5", "XX", "2026-02-03", "700", "70"});        // no such distributor
    summary_invoice({"CA", "6", "D01", "2026-02-04", "30", "3"});         // another day
    T_DS_Sales_Data data;
    EXPECT_EQ(Calc_Day_Sales_By_Kind(sid_, "2026-02-03", "2026-02-03", "", data), 0);
    expect_kind(data.Cash, 150, 15, 2, "cash");
    expect_kind(data.Credit, 200, 20, 1, "credit");
    expect_kind(data.Ret_Cash, 0, 0, 0, "no returns");
    // The extra condition narrows the invoices (A the invoice here).
    Clear_Sales_Data(data);
    Calc_Day_Sales_By_Kind(sid_, "2026-02-03", "2026-02-04", "A.DISTR_ID = \"D01\"", data);
    expect_kind(data.Cash, 130, 13, 2, "D01 over two days");
}

TEST_P(Sales_Summary_Db, AReturnsOnlyDayHoldsTheReturnsUnsigned) {
    summary_invoice({"RC", "1", "D01", "2026-02-03", "40", "4"});
    summary_invoice({"RD", "2", "D02", "2026-02-03", "60", "6"});
    summary_invoice({"RD", "3", "D02", "2026-02-03", "20", "2"});
    EXPECT_EQ(Build_Day_Summary(sid_, "2026-02-03", "", '1'), 0);
    const T_DS_Sales_Data data = stored("DS_DAILY_SUMMARY_TBL", "DAY_DATE", "2026-02-03");
    expect_kind(data.Cash, 0, 0, 0, "cash");
    expect_kind(data.Credit, 0, 0, 0, "credit");
    expect_kind(data.Ret_Cash, 40, 4, 1, "returned cash");
    expect_kind(data.Ret_Credit, 80, 8, 2, "returned credit");
}

TEST_P(Sales_Summary_Db, ReplaceKeepsOneRowOfTheSecondRunWithoutItTheRunsAdd) {
    summary_invoice({"CA", "1", "D01", "2026-02-03", "100", "150"});
    on_distrs("SET JOIN_DATE = '2026-02-03' WHERE DISTR_ID IN ('D01', 'D02')");
    ASSERT_EQ(Build_Day_Summary(sid_, "2026-02-03", "", '1'), 0);
    summary_invoice({"CA", "2", "D02", "2026-02-03", "10", "1"});
    ASSERT_EQ(Build_Day_Summary(sid_, "2026-02-03", "", '1'), 0);
    EXPECT_EQ(count("DS_DAILY_SUMMARY_TBL"), 1);
    T_DS_Sales_Data data = stored("DS_DAILY_SUMMARY_TBL", "DAY_DATE", "2026-02-03");
    expect_kind(data.Cash, 110, 151, 2, "second run");
    EXPECT_EQ(data.Status.New_Recruit, 2);
    EXPECT_EQ(data.Status.Active, 1);  // D01 with 150 BP; D02's 1 is short
    // Replace '0' adds the figures to the stored row.
    ASSERT_EQ(Build_Day_Summary(sid_, "2026-02-03", "", '0'), 0);
    EXPECT_EQ(count("DS_DAILY_SUMMARY_TBL"), 1);
    data = stored("DS_DAILY_SUMMARY_TBL", "DAY_DATE", "2026-02-03");
    expect_kind(data.Cash, 220, 302, 4, "added");
    EXPECT_EQ(data.Status.New_Recruit, 4);
    EXPECT_EQ(data.Status.Active, 2);
}

// D01 reaches the minimum on the period's first day, D02 over days two and five, D03 never
// (his BP only in a void invoice and an unknown distributor's invoice beside his), D04 twice in
// a row on day three (counted once). Each status letter of the month before (January) selects
// its distributors, "9" every letter.
TEST_P(Sales_Summary_Db, TheNewlyReachingCountOnTheDayTheMinimumIsReached) {
    year_status("D01", "NAAAAAAAAAAA");
    year_status("D02", "IAAAAAAAAAAA");
    year_status("D03", "9AAAAAAAAAAA");
    year_status("D04", "9AAAAAAAAAAA");
    summary_invoice({"CA", "1", "D01", "2026-02-01", "1", "120"});
    summary_invoice({"CA", "2", "D02", "2026-02-02", "1", "60"});
    summary_invoice({"RC", "3", "D02", "2026-02-05", "1", "40"});  // returns count with their BP
    summary_invoice({"CA", "4", "D03", "2026-02-03", "1", "500", "1"});
    summary_invoice({"CA", "5", "XX", "2026-02-03", "1", "500"});
    summary_invoice({"CA", "6", "D04", "2026-02-03", "1", "70"});
    summary_invoice({"CA", "7", "D04", "2026-02-03", "1", "70"});
    summary_invoice({"CA", "8", "D04", "2026-02-04", "1", "70"});
    summary_invoice({"CA", "9", "D01", "2026-02-05", "1", "120"});   // reached already
    summary_invoice({"CA", "10", "D05", "2026-01-31", "1", "900"});  // the period before
    summary_invoice({"CA", "11", "D05", "2026-02-06", "1", "5"});
    Load_DS_Params_And_Srv_Center(sid_);
    EXPECT_EQ(day_counts("2026-02-01"), "0 1 0 1");
    EXPECT_EQ(day_counts("2026-02-02"), "0 0 0 0");
    EXPECT_EQ(day_counts("2026-02-03"), "0 1 1 1");
    EXPECT_EQ(day_counts("2026-02-04"), "0 0 0 0");
    EXPECT_EQ(day_counts("2026-02-05"), "0 0 1 1");
    EXPECT_EQ(day_counts("2026-02-06"), "0 0 0 0");
    // The one-query counts are the plain counts of the day less those of the day before (the
    // first day on its own), for each letter and with an extra condition.
    const char* extras[] = {"", "A.SERVICE_CENTER = \"1\""};
    for (const char* status : {"N", "I", "*"})
        for (const char* extra : extras)
            for (int day = 1; day <= 6; ++day) {
                const std::string date = "2026-02-0" + std::to_string(day);
                int plain = Count_Distr_Reaching_Min_BP(sid_, status, date, extra);
                if (day > 1)
                    plain -= Count_Distr_Reaching_Min_BP(
                        sid_, status, "2026-02-0" + std::to_string(day - 1), extra);
                EXPECT_EQ(Count_Distr_Newly_Reaching_Min_BP(sid_, status, date, extra), plain)
                    << status << " " << date << " " << extra;
            }
    EXPECT_EQ(Count_Distr_Reaching_Min_BP(sid_, "*", "2026-02-05", ""), 3);
    EXPECT_EQ(Count_Distr_Reaching_Min_BP(sid_, "*", "2026-02-05", "A.SERVICE_CENTER = \"40\""),
              1);  // D04
}

// With no minimum every distributor with an invoice reaches it on his first day of the period.
TEST_P(Sales_Summary_Db, WithoutAMinimumTheFirstInvoiceOfThePeriodCounts) {
    outside_.execute("UPDATE " + phys("S_PARAM_TBL") +
                     " SET PARAM_VAL = '0' WHERE PARAM_ID = 'DS_MIN_RECRUIT_BP'");
    summary_invoice({"CA", "1", "D01", "2026-02-02", "1", "0"});
    summary_invoice({"CA", "2", "D01", "2026-02-03", "1", "0"});
    summary_invoice({"CA", "3", "D02", "2026-02-03", "1", "0"});
    Load_DS_Params_And_Srv_Center(sid_);
    EXPECT_EQ(Count_Distr_Newly_Reaching_Min_BP(sid_, "*", "2026-02-02", ""), 1);
    EXPECT_EQ(Count_Distr_Newly_Reaching_Min_BP(sid_, "*", "2026-02-03", ""), 1);
    EXPECT_EQ(Count_Distr_Reaching_Min_BP(sid_, "*", "2026-02-03", "") -
                  Count_Distr_Reaching_Min_BP(sid_, "*", "2026-02-02", ""),
              1);
}

// In the first period the month position is 0: no letter matches, every distributor counts for
// "*" alone.
TEST_P(Sales_Summary_Db, InTheFirstPeriodNoMonthLetterMatches) {
    year_status("D01", "NNNNNNNNNNNN");
    year_status("D02", "999999999999");
    summary_invoice({"CA", "1", "D01", "2026-01-01", "1", "200"});
    summary_invoice({"CA", "2", "D02", "2026-01-07", "1", "200"});
    Load_DS_Params_And_Srv_Center(sid_);
    EXPECT_EQ(day_counts("2026-01-01"), "0 0 0 1");
    EXPECT_EQ(day_counts("2026-01-07"), "0 0 0 1");
    EXPECT_EQ(Count_Distr_Reaching_Min_BP(sid_, "N", "2026-01-07", ""), 0);
    EXPECT_EQ(Count_Distr_Reaching_Min_BP(sid_, "9", "2026-01-07", ""), 0);
    // February reads January's letter.
    summary_invoice({"CA", "3", "D01", "2026-02-02", "1", "200"});
    EXPECT_EQ(day_counts("2026-02-02"), "0 1 0 1");
}

TEST_P(Sales_Summary_Db, APeriodRowSumsItsDaysAndCountsTheMonthlyCalculation) {
    summary_invoice({"CA", "1", "D01", "2026-02-01", "100", "150"});
    summary_invoice({"CR", "2", "D02", "2026-02-28", "40", "4"});
    summary_invoice({"RC", "3", "D01", "2026-02-28", "10", "1"});
    summary_invoice({"CA", "4", "D01", "2026-03-01", "999", "9"});  // the next period
    on_distrs("SET JOIN_DATE = '2026-02-28' WHERE DISTR_ID = 'D03'");
    for (const char* day : {"2026-02-01", "2026-02-28", "2026-03-01"})
        ASSERT_EQ(Build_Day_Summary(sid_, day, "", '1'), 0);
    // Not calculated yet: no inactive or terminated distributors.
    ASSERT_EQ(Build_Period_Summary(sid_, "2", '1'), 0);
    T_DS_Sales_Data data = stored("DS_PERIOD_SUMMARY_TBL", "PERIOD_NO", "2");
    expect_kind(data.Cash, 100, 150, 1, "cash");
    expect_kind(data.Credit, 40, 4, 1, "credit");
    expect_kind(data.Ret_Cash, 10, 1, 1, "returned cash");
    EXPECT_EQ(data.Status.New_Recruit, 1);
    EXPECT_EQ(data.Status.Active, 1);
    EXPECT_EQ(data.Status.InActive, 0);
    EXPECT_EQ(data.Status.Terminated, 0);

    const struct {
        const char* distr;
        const char* period;
        const char* status;
    } month_rows[] = {{"D01", "2", "I"}, {"D02", "2", "I"}, {"D03", "2", "T"},
                      {"D04", "2", "A"}, {"D05", "2", ""},  {"D06", "3", "I"}};
    for (const auto& r : month_rows)
        insert_row("DS_MONTH_CALC_DISTR_TBL",
                   {{"DISTR_ID", r.distr}, {"PERIOD_NO", r.period}, {"DISTR_STATUS", r.status}});
    ASSERT_EQ(Build_Period_Summary(sid_, "2", '1'), 0);
    EXPECT_EQ(count("DS_PERIOD_SUMMARY_TBL"), 1);
    data = stored("DS_PERIOD_SUMMARY_TBL", "PERIOD_NO", "2");
    expect_kind(data.Cash, 100, 150, 1, "cash again");
    EXPECT_EQ(data.Status.InActive, 2);
    EXPECT_EQ(data.Status.Terminated, 1);
}

// The day counts read the invoices of the day by DOC_DATE and each distributor's by DISTR_ID and
// DOC_DATE, both indexes covering the columns read (over enough rows that MariaDB does not read the
// small table whole).
TEST_P(Sales_Summary_Db, TheDayCountsReadTheInvoiceIndexes) {
    outside_.begin();
    for (int i = 0; i < 400; ++i) {
        const std::string id = "F" + std::to_string(1000 + i);
        outside_.execute("INSERT INTO " + phys("DS_DISTR_TBL") + " (DISTR_ID) VALUES ('" + id +
                         "')");
        for (int k = 0; k < 3; ++k) {
            // Three invoices of each distributor on days spread over the month.
            const int day = 1 + (i + 9 * k) % 28;
            const std::string date = (day < 10 ? "2026-02-0" : "2026-02-") + std::to_string(day);
            outside_.execute("INSERT INTO " + phys("AR_INV_TBL") +
                             " (FLAG_TYPE, DOC_ID, DISTR_ID, DOC_DATE, TOTAL_BP) VALUES ('CA', '" +
                             id + "-" + std::to_string(k) + "', '" + id + "', '" + date + "', 1)");
        }
    }
    outside_.commit();
    const bool sqlite = GetParam() == "sqlite";
    if (!sqlite)
        for (const char* table : {"DS_DISTR_TBL", "AR_INV_TBL"})
            outside_.execute("ANALYZE TABLE " + phys(table));
    Text_Lines lines = Newly_Reaching_Min_BP_Sql(sid_, {"N", "*"}, "2026-02-20", "");
    lines.insert(0, sqlite ? "EXPLAIN QUERY PLAN" : "EXPLAIN");
    O_Query plan;
    ASSERT_EQ(Open_Sql_Lines(sid_, lines, nullptr, plan), 0);
    // "<alias> <index>|" per step read through an index.
    std::string used;
    for (; !plan.Eof(); plan.Next()) {
        if (!sqlite) {
            used += plan.AsText("table") + " " + plan.AsText("key") + "|";
            continue;
        }
        const std::string detail = plan.AsText("detail");  // "SEARCH B USING INDEX name (..."
        const auto index = detail.find(" INDEX ");
        if (detail.starts_with("SEARCH ") && index != std::string::npos)
            used += detail.substr(7, detail.find(' ', 7) - 7) + " " +
                    detail.substr(index + 7, detail.find(' ', index + 7) - index - 7) + "|";
    }
    const std::string invoices = phys("AR_INV_TBL");
    EXPECT_NE(used.find("D " + invoices + "_DOC_DATE_DISTR_ID_VOID|"), std::string::npos) << used;
    EXPECT_NE(used.find("B " + invoices + "_DISTR_ID_DOC_DATE_VOID_TOTAL_BP|"), std::string::npos)
        << used;
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Summary_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
