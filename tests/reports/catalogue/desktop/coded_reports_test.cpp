// The reports shaped by code run from their query forms on both engines: the money sets cross
// table of amounts and counts, and the distributor activity's stored procedure (called with
// bound arguments on MariaDB, a bad name refused, SQLite refused).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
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

TEST_P(Coded_Reports_Pairs, MoneySetsPerCashier) {
    money_sets_world();
    if (HasFatalFailure()) return;
    open("Q_DS_Money_sets_summary");
    EXPECT_EQ(Trim_Text(query_->Criteria_Text("SL_LOC_ID")), "1");
    set("FROM_DATE", Day_1);
    set("TO_DATE", Day_2);
    // U1 counted 2 + 1 notes of 100 over two deliveries (one of them with U2 on it); U2 one of
    // 50; M5, counted by none, has no column; the total prints last.
    EXPECT_EQ(run(), (Pair_Rows{{"U1", "Cashier U1", "300", "0", "300"},
                                {"U2", "Cashier U2", "0", "50", "50"}}));
    EXPECT_EQ(column_ids("REP_TABLE"), "USER_NO USER_NAME M100 M50 SUM_1 ");
    EXPECT_EQ(report()->Table("REP_TABLE")->Column("M100")->Dict_Id, "S_LOCAL_AMOUNT");
    EXPECT_EQ(report()->Table("REP_TABLE")->Column("SUM_1")->Caption.LText(), "Total");
    // The counts, without the amount dictionary; the columns made again.
    set("MONEY_TYPE", "1");
    EXPECT_EQ(run(), (Pair_Rows{{"U1", "Cashier U1", "3", "0", "3"},
                                {"U2", "Cashier U2", "0", "1", "1"}}));
    EXPECT_EQ(column_ids("REP_TABLE"), "USER_NO USER_NAME M100 M50 SUM_1 ");
    EXPECT_EQ(report()->Table("REP_TABLE")->Column("M100")->Dict_Id, "");
    // Another centre: only its own deliveries.
    set("SL_LOC_ID", "40");
    EXPECT_EQ(run(), (Pair_Rows{{"U1", "Cashier U1", "5", "5"}}));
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
        "SELECT P_ITEM AS ITEM, P_DISTR AS DISTR, P_FROM AS FROM_DAY, 7 AS QTY "
        "UNION ALL SELECT 'X', 'Y', P_TO, 4");
    boxes_.texts.clear();
    set("STORED_PROCEDURE_NAME", "QZV_TEST_ACTIVITY");
    // The arguments reach the procedure bound (the quote of the item code kept; the
    // distributor code as its edit formats it).
    EXPECT_EQ(run(),
              (Pair_Rows{{"I'14", "000D02", "2026-03-10", "7"}, {"X", "Y", "2026-03-11", "4"}}));
    EXPECT_EQ(column_ids("REP_TABLE"), "COL_ITEM COL_DISTR COL_FROM_DAY COL_QTY ");
    EXPECT_EQ(report()->Form_Report()->ReportWidth(), 775 + 4 * 105);
    EXPECT_EQ(boxes_.texts.size(), 0u);
    outside_.execute("DROP PROCEDURE IF EXISTS QZV_TEST_ACTIVITY");
}

TEST_P(Coded_Reports_Pairs, ItemGroupsUpToTheNextGroupAtTheToLevel) {
    item_groups_world();
    if (HasFatalFailure()) return;
    // The group codes: two levels of two characters.
    test::Test_Dict groups(sid_, "ST_GROUP");
    ASSERT_NE(groups.get(), nullptr);
    groups->Format().Levels().Put(1, 2);
    groups->Format().Levels().Put(2, 2);

    open("ITEM_GRP_SALES_SUMMARY");
    set("FROM_DATE", Day_0);
    set("TO_DATE", Day_3);
    set("FROM_GROUP", "01");
    set("TO_GROUP", "01");
    // 0101: gross 100, net 80, cost 60; 0102: no discount, no cost; 0201, after the bound 02,
    // not listed.
    Pair_Rows rows = run();
    ASSERT_GE(rows.size(), 2u);
    rows.resize(2);
    EXPECT_EQ(rows, (Pair_Rows{{"0101", "Group 0101", "100", "20", "20", "80", "60", "20", "33.33"},
                               {"0102", "Group 0102", "10", "0", "0", "10", "0", "10", "0"}}));
    EXPECT_EQ(query_->Criteria_Text("NEXT_IT_GRP"), "02");
    // The margin of the report's totals: (90 - 60) / 60.
    const Pair_Rows footers = test::Report_Rows(*report()->Form_Report(), epColumnFooter);
    ASSERT_FALSE(footers.empty());
    EXPECT_EQ(footers.front().back(), "50");
    // Store S2 only: 0101 sold nothing there.
    set("FROM_STORE", "S2");
    set("TO_STORE", "S2");
    EXPECT_EQ(run()[0],
              (std::vector<std::string>{"0101", "Group 0101", "0", "0", "0", "0", "0", "0", "0"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Coded_Reports_Pairs, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
