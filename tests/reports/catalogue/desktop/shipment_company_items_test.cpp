// The shipping-company item enquiries fired from their query forms on both engines: items sold
// per company with returns signed, credit invoice lines still reserved, and the lines'
// delivered quantities from their sales-issue vouchers.
#include <gtest/gtest.h>

#include <string>

#include "tests/reports/catalogue/desktop/shipment_pairs_fixture.h"

namespace qzv {
namespace {

using test::Pair_Rows;

class Shipment_Company_Items : public test::Shipment_Pairs_Test {
protected:
    void SetUp() override {
        Shipment_Pairs_Test::SetUp();
        if (HasFatalFailure()) return;
        company_items_world();
    }
    // January and February, every company, and the further ranges given.
    void criteria(std::initializer_list<const char*> ranges) {
        set("FROM_DATE", "2024-01-01");
        set("TO_DATE", "2024-02-29");
        set("FROM_DS_SHIPMENT_COMP", "C1");
        set("TO_DS_SHIPMENT_COMP", "C2");
        // Six characters: the distributor edit pads shorter codes to its format's length.
        for (const char* range : ranges) {
            set((std::string("FROM_") + range).c_str(), "000000");
            set((std::string("TO_") + range).c_str(), "ZZZZZZ");
        }
    }
    // The cells of each row at the positions given.
    static Pair_Rows pick(const Pair_Rows& rows, std::initializer_list<std::size_t> at) {
        Pair_Rows picked;
        for (const auto& row : rows) {
            std::vector<std::string> cells;
            for (std::size_t i : at) cells.push_back(i < row.size() ? row[i] : "(none)");
            picked.push_back(cells);
        }
        return picked;
    }
};

TEST_P(Shipment_Company_Items, ItemsSoldPerCompanyWithReturnsSigned) {
    if (HasFatalFailure()) return;
    open("Q_DS_SHIPMENT_COMP_ITEMS");
    criteria({"ITEM"});
    // C1's I14: CR1 5 (100) and CR2 4 (40) less RD1's 1 (10).
    EXPECT_EQ(pick(display(), {0, 2, 3}),
              (Pair_Rows{{"I105", "5", "50"}, {"I14", "8", "130"}, {"I14", "2", "20"}}));
    EXPECT_EQ(display(epGroupHeader).size(), 2u);
    // The item range bounds the rows.
    set("TO_ITEM", "I105");
    EXPECT_EQ(pick(display(), {0, 2}), (Pair_Rows{{"I105", "5"}}));
}

TEST_P(Shipment_Company_Items, CreditLinesNotFullyIssuedAreReserved) {
    if (HasFatalFailure()) return;
    open("Q_DS_SHIPMENT_COMP_RSV_ITEMS");
    criteria({"DISTR"});
    // CR1's 5 of 5 is not reserved; the return is no credit invoice.
    EXPECT_EQ(pick(display(), {0, 2, 4, 6, 7, 8}),
              (Pair_Rows{{"D02", "CR2", "I105", "2", "SH2", "Partaily Paid"},
                         {"D02", "CR2", "I14", "3", "SH2", "Partaily Paid"},
                         {"D02", "CR6", "I14", "2", "SH3", "Not Deleived"}}));
}

TEST_P(Shipment_Company_Items, DeliveredBeyondTheInvoiceStockQuantity) {
    if (HasFatalFailure()) return;
    open("Q_DS_SHIPMENT_COMP_DLV_ITEMS");
    criteria({"DISTR", "ITEM"});
    // Invoice, item, invoice stock quantity, delivered by issues beyond it, total, status.
    // CR2's I14: 3 issued of 1 in stock gives 2 and 3; CR1's I14: 2 issued of 5 gives 0 and 5.
    EXPECT_EQ(pick(display(), {2, 4, 6, 7, 8, 10}),
              (Pair_Rows{{"CR2", "I105", "3", "0", "3", "Partaily Paid"},
                         {"CR2", "I14", "1", "2", "3", "Partaily Paid"},
                         {"CR1", "I14", "5", "0", "5", "Paid"},
                         {"CR6", "I14", "0", "0", "0", "Not Deleived"}}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Company_Items, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
