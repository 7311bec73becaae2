// The shipment print run from its query form on both engines: one shipment after another, each
// with its header, invoices, returns, items and footer; the credit invoice's delivered,
// received and reserved quantities; a shipment without a place row left out.
#include <gtest/gtest.h>

#include <string>

#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "tests/reports/catalogue/shipment_fixture.h"

namespace qzv {
namespace {

using test::Pair_Rows;

class Shipment_Print_Pair : public test::Pair_Run_Test<test::Shipment_Catalogue_Test> {};

TEST_P(Shipment_Print_Pair, PrintsEachShipmentWithItsTables) {
    print_world();
    if (HasFatalFailure()) return;
    test::Test_Dict credit(sid_, "AR_CREDIT_INV");
    test::Test_Dict issue(sid_, "ST_OUT_SAL_VOU_ID");
    credit->Obj_Name().Assign("فاتورة آجلة", "Credit Invoice");
    issue->Obj_Name().Assign("إذن صرف", "Sales Issue");
    open("Q_DS_SHIPMENT_PRINT");
    set("From_Shipment", "SHP1");
    set("To_Shipment", "SHP3");
    set("FROM_DATE", Day_0);
    set("TO_DATE", Day_3);
    // SHP1: its invoice (on the row of the items table's first row), no return, the items (I14:
    // 10 invoiced, 4 with the invoice, 9 issued for it: 5 delivered, 9 received, 1 reserved;
    // the issue's own row without them); SHP2: its return.
    EXPECT_EQ(run(),
              (Pair_Rows{{"CI1", "Name D02", "0", "150", "D02", "2.5", "", "FEE", "Item FEE", "1",
                          "0", "0", "0", "1", "CI1", "2026-03-10", "Credit Invoice", ""},
                         {"I14", "Item I14", "10", "5", "9", "4", "1", "CI1", "2026-03-10",
                          "Credit Invoice", ""},
                         {"I14", "Item I14", "0", "0", "0", "9", "0", "IS1", "2026-03-11",
                          "Sales Issue", "CI1"},
                         {"RI1", "Name D02", "0", "30", "D02", "0", ""}}));
    // A page per shipment, SHP3 (no place row) left out; the header and footer of each.
    ASSERT_EQ(report()->Form_Report()->PageCount(), 2);
    std::vector<std::string> items[2];
    for (const test::Recorded_Element& e : test::Recorded(*report()->Form_Report()))
        if (!e.is_line && e.kind == epItem) items[e.page].push_back(e.latin);
    EXPECT_EQ(items[0], (std::vector<std::string>{"Shipment", "SHP1", "2026-03-10", "D02",
                                                  "Name D02", "L P1", "150", "0", "0", "0", "3"}));
    EXPECT_EQ(items[1][1], "SHP2");
    EXPECT_EQ(items[1][7], "30");
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Print_Pair, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
