// Tests of the bonus, deduction and payment queries on a new system database.
#include "bonus/bonus_queries.h"

#include <gtest/gtest.h>

#include <string>

#include "core/field_records.h"
#include "directsales/kernel/ds_module_state.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv {
namespace {

// Seeds deductions, month results, payments and net bonuses, then checks the sums the bonus
// queries return or write back. Each test mixes matching rows with rows of another distributor,
// period or type, using amounts that make a wrongly counted row change the total. Date ranges
// include both ends. The written deductions are read back with plain SQL, not through the
// functions being tested.
class Bonus_Queries : public test::DS_Db_Test {
protected:
    void deduction(const char* distr, const char* date, const char* value) {
        insert_row("DS_DISTR_BONUS_DEDUCT_TBL",
                   {{"DISTR_ID", distr}, {"FROM_DATE", date}, {"NET_VAL", value}});
    }
    // DEDUCTIONS starts at 99 as a marker: a row still reading 99 after an update was not touched
    // by it.
    void month_calc(const char* distr, const char* period, const char* pd_bonus) {
        insert_row("DS_MONTH_CALC_DISTR_TBL", {{"DISTR_ID", distr},
                                               {"PERIOD_NO", period},
                                               {"DEDUCTIONS", "99"},
                                               {"PD_BONUS_ACTUAL", pd_bonus}});
    }
    void payment(const char* id, const char* distr, const char* type, const char* period,
                 const char* amount, const char* doc_date) {
        insert_row("DS_PAY_FOR_DISTR_TBL", {{"DS_PAY_FOR_DISTR", id},
                                            {"DISTR_ID", distr},
                                            {"BONUS_TYPE", type},
                                            {"PERIOD_DATE", period},
                                            {"PAID_AMOUNT", amount},
                                            {"SL_LOC_ID", "L1"},
                                            {"DOC_DATE", doc_date}});
    }
    void net_bonus(const char* distr, const char* type, const char* period, const char* trans,
                   const char* bonus, const char* tax) {
        insert_row("DS_MONTH_DISTR_NET_BONUS_TBL", {{"DISTR_ID", distr},
                                                    {"BONUS_TYPE", type},
                                                    {"PERIOD_DATE", period},
                                                    {"TRANS_AMOUNT", trans},
                                                    {"BONUS_AMOUNT", bonus},
                                                    {"TAX_RET_AMOUNT", tax}});
    }
    // Reads the first result row without checking that there is one, so call it only for a
    // distributor and period already added with month_calc.
    long double stored_deductions(const char* distr, const char* period) {
        auto r =
            outside_.open_query("SELECT DEDUCTIONS FROM " + phys("DS_MONTH_CALC_DISTR_TBL") +
                                " WHERE DISTR_ID='" + distr + "' AND PERIOD_NO='" + period + "'");
        return r->value("DEDUCTIONS").as_number();
    }
};

TEST_P(Bonus_Queries, DeductionsOnBothBoundaryDatesAreCounted) {
    // The amounts show which rows were counted: 10 + 20 + 40 = 70. Dropping the first day would
    // give 60, dropping the last day 30, and the neighbouring days would add 1 or 100.
    deduction("D1", "2026-02-28", "1");
    deduction("D1", "2026-03-01", "10");
    deduction("D1", "2026-03-15", "20");
    deduction("D1", "2026-03-31", "40");
    deduction("D1", "2026-04-01", "100");
    deduction("D2", "2026-03-10", "1000");
    EXPECT_EQ(Sum_Distr_Deductions(sid_, "D1", "2026-03-01", "", "2026-03-31"), 70);
    // The fourth argument is an extra SQL condition that refers to the deduction table as A. It
    // removes the 10 and leaves 20 + 40 = 60.
    EXPECT_EQ(Sum_Distr_Deductions(sid_, "D1", "2026-03-01", "A.NET_VAL > 15", "2026-03-31"), 60);
    EXPECT_EQ(Sum_Distr_Deductions(sid_, "D3", "2026-03-01", "", "2026-03-31"), 0);
}

TEST_P(Bonus_Queries, MonthDeductionsAreWrittenByDistributorAndPeriodAndZeroOnceNoneIsLeft) {
    // The other two rows each share just one key part with D1 and 003, so an update that ignored
    // the distributor or the period would overwrite a 99.
    month_calc("D1", "003", "0");
    month_calc("D1", "004", "0");
    month_calc("D2", "003", "0");
    deduction("D1", "2026-03-05", "12.5");
    deduction("D1", "2026-03-20", "7.5");
    EXPECT_EQ(Set_Distr_Month_Deductions(sid_, "D1", "003", "2026-03-01", "2026-03-31"), 0);
    EXPECT_EQ(stored_deductions("D1", "003"), 20);
    EXPECT_EQ(stored_deductions("D1", "004"), 99);
    EXPECT_EQ(stored_deductions("D2", "003"), 99);
    // A distributor without a result row of the period changes nothing.
    EXPECT_EQ(Set_Distr_Month_Deductions(sid_, "D9", "003", "2026-03-01", "2026-03-31"), 0);
    EXPECT_EQ(count("DS_MONTH_CALC_DISTR_TBL"), 3);

    // With the deductions gone, the next call has to replace the stored 20 with 0; skipping the
    // write when nothing is found would leave the old sum in place.
    outside_.execute("DELETE FROM " + phys("DS_DISTR_BONUS_DEDUCT_TBL"));
    EXPECT_EQ(Set_Distr_Month_Deductions(sid_, "D1", "003", "2026-03-01", "2026-03-31"), 0);
    EXPECT_EQ(stored_deductions("D1", "003"), 0);
}

TEST_P(Bonus_Queries, PaidBonusOfEveryTypeWithABlankType) {
    // The range applies to PERIOD_DATE, not DOC_DATE: P1 and P2 have documents dated after
    // 2026-04-01 and are still counted, giving 100 + 50 = 150.
    payment("P1", "D1", "1", "2026-03-01", "100", "2026-04-02");
    payment("P2", "D1", "2", "2026-03-01", "50", "2026-04-05");
    payment("P3", "D1", "1", "2026-05-01", "1000", "2026-06-01");  // after the range
    payment("P4", "D2", "1", "2026-03-01", "7", "2026-04-01");
    O_Flds paid;
    // A field already in the record keeps its value: the payments carry "L1" here, yet "kept" must
    // survive while the fields of P2 are filled in.
    paid.Add_Text_Fld("SL_LOC_ID", "kept");
    EXPECT_EQ(Get_Distr_Paid_Bonus(sid_, "D1", "", "2026-03-01", "2026-04-01", &paid), 150);
    EXPECT_EQ(paid.get_text("DS_PAY_FOR_DISTR"), "P2");
    EXPECT_EQ(paid.get_text("DOC_DATE"), "2026-04-05");
    EXPECT_EQ(paid.get_text("SL_LOC_ID"), "kept");
    // The record is optional; with nullptr only the sum is returned.
    EXPECT_EQ(Get_Distr_Paid_Bonus(sid_, "D1", "1", "2026-03-01", "2026-04-01", nullptr), 100);
    // Moving the end to P3's own period date brings it in, 100 + 1000 = 1100, so the end date is
    // inclusive.
    EXPECT_EQ(Get_Distr_Paid_Bonus(sid_, "D1", "1", "2026-03-01", "2026-05-01", nullptr), 1100);
    EXPECT_EQ(Get_Distr_Paid_Bonus(sid_, "D9", "", "2026-03-01", "2026-05-01", nullptr), 0);
}

TEST_P(Bonus_Queries, ReturnedTaxIsSummedInSelfContractorModeOnly) {
    // A blank type adds up the first two rows: 100 + 10 = 110 and 80 + 8 = 88. Their tax of 5 + 1
    // = 6 shows up only once the mode is switched on below.
    net_bonus("D1", "1", "2026-03-01", "100", "80", "5");
    net_bonus("D1", "2", "2026-04-01", "10", "8", "1");
    net_bonus("D1", "1", "2026-06-01", "1000", "800", "50");  // after the range
    net_bonus("D2", "1", "2026-03-01", "7", "7", "7");
    T_DS_Net_Bonus_Totals totals;
    totals.Amount_1 = totals.Amount_4 = 9;  // cleared by the query
    Get_Distr_Net_Bonus_Totals(sid_, "D1", "", totals, "2026-03-01", "2026-04-01");
    EXPECT_EQ(totals.Trans_Amount, 110);
    EXPECT_EQ(totals.Bonus_Amount, 88);
    EXPECT_EQ(totals.Tax_Ret_Amount, 0);
    EXPECT_EQ(totals.Amount_1, 0);
    EXPECT_EQ(totals.Amount_4, 0);

    // The accessor returns a reference to the mode, so this assignment changes what later queries
    // see; the check for zero tax has to come before it.
    DS_Self_Contractor() = Logic_True;
    Get_Distr_Net_Bonus_Totals(sid_, "D1", "", totals, "2026-03-01", "2026-04-01");
    EXPECT_EQ(totals.Tax_Ret_Amount, 6);
    // The same totals object is used again without clearing. Getting 100 instead of 210 shows that
    // each call starts from zero and does not add to the previous result.
    Get_Distr_Net_Bonus_Totals(sid_, "D1", "1", totals, "2026-03-01", "2026-04-01");
    EXPECT_EQ(totals.Trans_Amount, 100);
    EXPECT_EQ(totals.Tax_Ret_Amount, 5);
}

TEST_P(Bonus_Queries, PeriodPDBonusTotalSumsThePeriodsRows) {
    // Both distributors of period 003 are summed, 12.5 + 8.5 = 21, while D1's 100 belongs to 004
    // and stays out. A period without rows gives 0.
    month_calc("D1", "003", "12.5");
    month_calc("D2", "003", "8.5");
    month_calc("D1", "004", "100");
    EXPECT_EQ(Get_Period_PD_Bonus_Total(sid_, "003"), 21);
    EXPECT_EQ(Get_Period_PD_Bonus_Total(sid_, "005"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Bonus_Queries, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
