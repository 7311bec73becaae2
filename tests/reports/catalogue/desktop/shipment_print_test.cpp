// The shipment print run from its query form on both engines: one shipment after another, each
// with its invoices, returns and items, the credit invoice's delivered, received and reserved
// quantities, and a shipment without a place row left out.
#include <gtest/gtest.h>

#include <string>

#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "tests/reports/catalogue/shipment_fixture.h"

namespace qzv {
namespace {

using test::Pair_Rows;

class Shipment_Print_Pair : public test::Pair_Run_Test<test::Shipment_Catalogue_Test> {};

std::string dump(const Pair_Rows& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (const auto& cell : row) text += cell + "|";
        text += "\n";
    }
    return text;
}

TEST_P(Shipment_Print_Pair, PrintsEachShipmentWithItsTables) {
    print_world();
    if (HasFatalFailure()) return;
    open("Q_DS_SHIPMENT_PRINT");
    set("From_Shipment", "SHP1");
    set("To_Shipment", "SHP3");
    set("FROM_DATE", Day_0);
    set("TO_DATE", Day_3);
    const Pair_Rows rows = run();
    ADD_FAILURE() << dump(rows);
    ADD_FAILURE() << dump(test::Report_Rows(*report()->Form_Report(), epPageHeader));
    ADD_FAILURE() << report()->Form_Report()->PageCount();
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Print_Pair, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
