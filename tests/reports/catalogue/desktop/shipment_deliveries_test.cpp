// The shipment delivery enquiries fired from their query forms on both engines: shipments
// delivered more than once, paid and void shipments left out.
#include <gtest/gtest.h>

#include <string>

#include "tests/reports/catalogue/desktop/shipment_pairs_fixture.h"

namespace qzv {
namespace {

using test::Pair_Rows;

class Shipment_Deliveries : public test::Shipment_Pairs_Test {
protected:
    void SetUp() override {
        Shipment_Pairs_Test::SetUp();
        if (HasFatalFailure()) return;
        company("C1", "Comp One");
    }
    // A shipment of January with its status and void flag ("-" for NULL).
    void shipment(const std::string& id, const std::string& date, const std::string& status,
                  const std::string& is_void) {
        if (is_void == "-")
            insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", id},
                                           {"DOC_DATE", date},
                                           {"DISTR_ID", "D02"},
                                           {"DS_SHIPMENT_COMP", "C1"},
                                           {"SHIPMENT_STATUS", status},
                                           {"SHIPMENT_AMOUNT", "100"}});
        else
            insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", id},
                                           {"DOC_DATE", date},
                                           {"DISTR_ID", "D02"},
                                           {"DS_SHIPMENT_COMP", "C1"},
                                           {"SHIPMENT_STATUS", status},
                                           {"SHIPMENT_AMOUNT", "100"},
                                           {"VOID", is_void}});
    }
    // A document detail of the kind handing the shipment on the date.
    void detail(const std::string& kind, const std::string& trans, const std::string& ship,
                const std::string& date) {
        insert_row("DS_SHIPMENT_TRANS_DETAIL_TBL", {{"TRANS_TYPE", kind},
                                                    {"DS_SHIPMENT_TRANS", trans},
                                                    {"COUNTER", "1"},
                                                    {"DS_SHIPMENT", ship},
                                                    {"TRANS_DATE", date}});
    }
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

TEST_P(Shipment_Deliveries, ShipmentsDeliveredMoreThanOnceLeaveOutPaidAndVoid) {
    if (HasFatalFailure()) return;
    // M1 delivered twice, M6 three times; M2 paid, M3 void, M4 with a NULL void flag; M5
    // delivered once and paid once; M7 of March.
    shipment("M1", "2024-01-10", "3", "0");
    shipment("M2", "2024-01-11", "4", "0");
    shipment("M3", "2024-01-12", "1", "1");
    shipment("M4", "2024-01-13", "1", "-");
    shipment("M5", "2024-01-14", "2", "0");
    shipment("M6", "2024-01-15", "1", "0");
    shipment("M7", "2024-03-01", "1", "0");
    int n = 0;
    for (const char* ship : {"M1", "M1", "M2", "M2", "M3", "M3", "M4", "M4", "M5", "M6", "M6",
                             "M6", "M7", "M7"}) {
        ++n;
        detail("DLV", "T" + std::to_string(n), ship, "2024-01-2" + std::to_string(n % 10));
    }
    detail("DS_SHIPMENT_PAYMENT", "P1", "M5", "2024-01-25");
    open("Q_DS_MULTI_DLV_SHIPMENT");
    set("FROM_DATE", "2024-01-01");
    set("TO_DATE", "2024-01-31");
    EXPECT_EQ(pick(display(), {0, 3, 9}), (Pair_Rows{{"M1", "2", "Deleived"},
                                                      {"M6", "3", "Not Deleived"}}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Deliveries, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
