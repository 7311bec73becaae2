// Tests of the removal of open sales orders on both engines: membership and other orders of a
// range, closed orders never found, and the deletes of orders with their reservations (an empty
// list deleting nothing, ids with quotes taken as they are, a list of thousands of ids).
#include "invoices/open_order_removal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/field_records.h"
#include "tests/invoices/inv_rules_fixture.h"

namespace qzv {
namespace {

class Open_Order_Removal_Db : public test::Inv_Rules_Test {
protected:
    void SetUp() override {
        Inv_Rules_Test::SetUp();
        if (HasFatalFailure()) return;
        open_orders_world();
    }
};

TEST_P(Open_Order_Removal_Db, MembershipOrdersAreToldApartFromTheOthers) {
    using Ids = std::vector<std::string>;
    EXPECT_EQ(Load_Open_Order_Ids(sid_, "2026-03-01", "2026-03-31", true), (Ids{"SO1", "SO5"}));
    EXPECT_EQ(Load_Open_Order_Ids(sid_, "2026-03-01", "2026-03-31", false), (Ids{"SO2", "O'1"}));
    EXPECT_EQ(Load_Open_Order_Ids(sid_, "2026-05-01", "2026-05-31", false), Ids{});
    // Without a fee item every open order is an ordinary one.
    set_param("DS_NEW_DISTR_FEES_ITEM", "");
    EXPECT_EQ(Load_Open_Order_Ids(sid_, "2026-03-01", "2026-03-31", false),
              (Ids{"SO2", "O'1", "SO1", "SO5"}));
    EXPECT_EQ(Load_Open_Order_Ids(sid_, "2026-03-01", "2026-03-31", true), Ids{});

    O_Flds found;
    ASSERT_EQ(Get_Open_Order(sid_, "SO1", found), 0);
    EXPECT_EQ(found.get_text("QUOT_ID"), "RS1");
    EXPECT_EQ(found.get_text("LREMARKS"), "Order SO1");
    O_Flds closed;
    EXPECT_EQ(Get_Open_Order(sid_, "SO3", closed), -1225);
}

TEST_P(Open_Order_Removal_Db, OrdersGoWithTheirReservationsOnly) {
    ASSERT_EQ(Remove_Open_Orders(sid_, {"SO1", "O'1", ""}, {"RS1", "", "R'1"}), 0);
    EXPECT_EQ(orders_left(), "SO2 SO3 SO4 SO5 / SO2 SO3 SO4 SO5");
    EXPECT_EQ(vouchers_left("ST_TRANS_HEADERS_TBL"), "RS2 RS9 / RS1");
    EXPECT_EQ(vouchers_left("ST_TRANS_DETAILS_TBL"), "RS2 RS9 / RS1");

    // Lists without a value delete nothing.
    ASSERT_EQ(Remove_Open_Orders(sid_, {}, {}), 0);
    ASSERT_EQ(Remove_Open_Orders(sid_, {"", " "}, {""}), 0);
    EXPECT_EQ(orders_left(), "SO2 SO3 SO4 SO5 / SO2 SO3 SO4 SO5");
    EXPECT_EQ(vouchers_left("ST_TRANS_HEADERS_TBL"), "RS2 RS9 / RS1");
    // An order without a reservation goes alone.
    ASSERT_EQ(Remove_Open_Orders(sid_, {"SO5"}, {}), 0);
    EXPECT_EQ(orders_left(), "SO2 SO3 SO4 / SO2 SO3 SO4");
}

// A list of thousands of ids (as many as an engine would refuse in one chain of conditions) is
// removed whole, the known ids at both ends of it.
TEST_P(Open_Order_Removal_Db, ALongListOfIdsIsRemovedWhole) {
    std::vector<std::string> orders{"SO1"}, vouchers{"RS1"};
    for (int i = 0; i < 2500; ++i) {
        orders.push_back("X" + std::to_string(i));
        vouchers.push_back("Y" + std::to_string(i));
    }
    orders.push_back("SO2");
    vouchers.push_back("RS2");
    ASSERT_EQ(Remove_Open_Orders(sid_, orders, vouchers), 0);
    EXPECT_EQ(orders_left(), "O'1 SO3 SO4 SO5 / O'1 SO3 SO4 SO5");
    EXPECT_EQ(vouchers_left("ST_TRANS_HEADERS_TBL"), "R'1 RS9 / RS1");
}

INSTANTIATE_TEST_SUITE_P(Backends, Open_Order_Removal_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
