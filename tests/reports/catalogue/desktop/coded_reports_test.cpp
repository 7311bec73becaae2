// The reports shaped by code run from their query forms on both engines: the money sets cross
// table of amounts and counts, and the distributor activity's stored procedure (called with
// bound arguments on MariaDB, a bad name refused, SQLite refused).
#include <gtest/gtest.h>

#include <string>

#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "tests/reports/catalogue/coded_reports_fixture.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"

namespace qzv {
namespace {

using test::Pair_Rows;

class Coded_Reports_Pairs : public test::Pair_Run_Test<test::Coded_Reports_Test> {
protected:
    // The ids of the report table's columns in print order.
    std::string column_ids(const char* table_id) {
        std::string ids;
        o_rep_table* table = report()->Table(table_id);
        table->Sort_Columns();
        for (const O_Rep_Column* column : table->Columns()) ids += column->Id() + " ";
        return ids;
    }
};

std::string dump(const Pair_Rows& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (const auto& cell : row) text += cell + "|";
        text += "\n";
    }
    return text;
}

TEST_P(Coded_Reports_Pairs, MoneySetsPerCashier) {
    money_sets_world();
    if (HasFatalFailure()) return;
    open("Q_DS_Money_sets_summary");
    EXPECT_EQ(Trim_Text(query_->Criteria_Text("SL_LOC_ID")), "1");
    set("FROM_DATE", Day_1);
    set("TO_DATE", Day_2);
    ADD_FAILURE() << dump(run());
    ADD_FAILURE() << column_ids("REP_TABLE");
    set("MONEY_TYPE", "1");
    ADD_FAILURE() << dump(run());
    ADD_FAILURE() << column_ids("REP_TABLE");
}

TEST_P(Coded_Reports_Pairs, DistrActivityProcedure) {
    open("Q_DS_DISTR_ACTIVITY");
    EXPECT_EQ(query_->Criteria_Text("STORED_PROCEDURE_NAME"), "POSTARGETR");
    set("FROM_DATE", Day_1);
    set("TO_DATE", Day_2);
    set("DISTR_ID", "D02");
    set("ITEM_ID", "I'14");
    for (const char* bad : {"X Y", "X;DROP TABLE S_USER_TBL", "a.b.c", ""}) {
        boxes_.texts.clear();
        set("STORED_PROCEDURE_NAME", bad);
        EXPECT_EQ(run(), Pair_Rows{}) << bad;
        EXPECT_EQ(boxes_.texts.size(), 1u) << bad;
    }
    if (GetParam() != "mariadb") {
        boxes_.texts.clear();
        set("STORED_PROCEDURE_NAME", "POSTARGETR");
        EXPECT_EQ(run(), Pair_Rows{});
        EXPECT_EQ(boxes_.texts.size(), 1u);
        return;
    }
    outside_.execute("DROP PROCEDURE IF EXISTS QZV_TEST_ACTIVITY");
    outside_.execute(
        "CREATE PROCEDURE QZV_TEST_ACTIVITY(IN P_ITEM VARCHAR(50), IN P_DISTR VARCHAR(50), "
        "IN P_FROM DATE, IN P_TO DATE) "
        "SELECT P_ITEM AS ITEM, P_DISTR AS DISTR, P_FROM AS FROM_DAY, 2.5 AS QTY "
        "UNION ALL SELECT 'X', 'Y', P_TO, 4");
    boxes_.texts.clear();
    set("STORED_PROCEDURE_NAME", "QZV_TEST_ACTIVITY");
    ADD_FAILURE() << dump(run());
    ADD_FAILURE() << column_ids("REP_TABLE") << report()->Form_Report()->ReportWidth();
    EXPECT_EQ(boxes_.texts.size(), 0u);
    outside_.execute("DROP PROCEDURE IF EXISTS QZV_TEST_ACTIVITY");
}

INSTANTIATE_TEST_SUITE_P(Backends, Coded_Reports_Pairs, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
