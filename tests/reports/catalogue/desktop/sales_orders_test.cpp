// The sales order items summary run from its query form on both engines: the ordered quantity
// per item of the range's orders, by status, lines of a unit at 23 zeros or above left out.
#include <gtest/gtest.h>

#include "tests/reports/catalogue/catalogue_fixture.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"

namespace qzv {
namespace {

using test::Pair_Rows;

class Sales_Orders_Pairs : public test::Pair_Run_Test<test::Catalogue_Test> {};

TEST_P(Sales_Orders_Pairs, ItemsSummaryByStatus) {
    // March: SO1 (I14, FEE), SO2 (I14), SO5 (FEE), O'1 (I105) open, SO3 (I14) closed; SO4 in
    // April. SO2 also holds a line of I2 in a unit at 23 zeros.
    open_orders_world();
    insert_row("SA_SALES_ORDER_TRANS_TBL", {{"DOC_ID", "SO2"},
                                            {"COUNTER", "9"},
                                            {"ITEM_ID", "I2"},
                                            {"QTY_REQ", "5"},
                                            {"UNIT", "00000000000000000000000"}});
    if (HasFatalFailure()) return;
    open("Q_DS_SALES_ORDER_ITEMS_SUMMARY");
    set("From_Date", "2026-03-01");
    set("To_Date", "2026-03-31");
    for (const auto& [status, rows] :
         {std::pair<const char*, Pair_Rows>{
              "0",
              {{"FEE", "Item FEE", "2"}, {"I105", "Item I105", "1"}, {"I14", "Item I14", "3"}}},
          {"1", {{"FEE", "Item FEE", "2"}, {"I105", "Item I105", "1"}, {"I14", "Item I14", "2"}}},
          {"2", {{"I14", "Item I14", "1"}}}}) {
        set("ORDER_STATUS", status);
        EXPECT_EQ(run(), rows) << status;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Orders_Pairs, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
