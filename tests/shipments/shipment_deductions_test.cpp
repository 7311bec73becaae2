// Tests of a credit shipment's bonus payments and deductions on both databases: the links
// restored after renumbering, the step a deduction row's save takes, the documents deleted with
// a row or with the shipment (payments kept), the change of a deserved amount against the unpaid
// bonus; and the order stamp's checks and lock.
#include "shipments/shipment_deductions.h"

#include <gtest/gtest.h>

#include <string>

#include "core/basic_sessions.h"
#include "directsales/kernel/ds_module_state.h"
#include "shipments/shipment_order_stamp.h"
#include "shipments/shipment_renumber.h"
#include "tests/shipments/shipment_fixture.h"

namespace qzv::test {
namespace {

class Shipment_Deductions : public Shipment_Test {
protected:
    void pay_row(const std::string& id, const std::string& counter, const std::string& shipment,
                 const std::string& amount, const std::string& period = "2026-01-01") {
        insert_row("DS_PAY_FOR_DISTR_TBL", {{"DS_PAY_FOR_DISTR", id},
                                            {"COUNTER", counter},
                                            {"DISTR_ID", "D02"},
                                            {"BONUS_TYPE", "1"},
                                            {"PERIOD_DATE", period},
                                            {"PAID_AMOUNT", amount},
                                            {"DS_SHIPMENT", shipment}});
    }
    void deduct_row(const std::string& id, const std::string& shipment, const std::string& amount) {
        insert_row("DS_DISTR_BONUS_DEDUCT_TBL", {{"DS_DISTR_DEDUCTION", id},
                                                 {"COUNTER", "0001"},
                                                 {"DISTR_ID", "D02"},
                                                 {"FROM_DATE", "2026-03-01"},
                                                 {"TO_DATE", "2026-03-31"},
                                                 {"NET_VAL", amount},
                                                 {"DS_SHIPMENT", shipment}});
    }
    long long links(const std::string& where = "1=1") {
        return count("DS_SHIPMENT_DEDUCT_TBL", where);
    }
};

// A renumbered shipment's documents keep the old number; their link rows, renumbered with the
// shipment, give them the new one back. Without link rows nothing is relinked.
TEST_P(Shipment_Deductions, LinksBringRenumberedDocumentsBack) {
    shipment("B1000");
    pay_row("P1", "0001", "B1000", "30");
    pay_row("P1", "0002", "B1000", "20", "2026-02-01");
    deduct_row("DD1", "B1000", "15");
    ASSERT_EQ(Link_Shipment_Deduction(sid_, "B1000", T_Ship_Deduct_Kind::Payment, "P1"), 0);
    ASSERT_EQ(Link_Shipment_Deduction(sid_, "B1000", T_Ship_Deduct_Kind::Payment, "P1"), 0);
    ASSERT_EQ(Link_Shipment_Deduction(sid_, "B1000", T_Ship_Deduct_Kind::Deduction, "DD1"), 0);
    EXPECT_EQ(links(), 2);
    // The documents lose the number, as an older renumbering left them.
    outside_.execute("UPDATE " + phys("DS_PAY_FOR_DISTR_TBL") + " SET DS_SHIPMENT = 'SHX'");
    outside_.execute("UPDATE " + phys("DS_DISTR_BONUS_DEDUCT_TBL") + " SET DS_SHIPMENT = NULL");
    EXPECT_EQ(Relink_Shipment_Payments(sid_, "B1000"), 0);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "DS_SHIPMENT = 'B1000'"), 2);
    EXPECT_EQ(count("DS_DISTR_BONUS_DEDUCT_TBL", "DS_SHIPMENT = 'B1000'"), 0);
    EXPECT_EQ(Relink_Shipment_Bonus_Deductions(sid_, "B1000"), 0);
    EXPECT_EQ(count("DS_DISTR_BONUS_DEDUCT_TBL", "DS_SHIPMENT = 'B1000'"), 1);
    // Renumbering carries documents and links; the relink then finds them under the new number.
    const std::string prefix = DS_Branch_Prefix();
    DS_Branch_Prefix() = "B1";
    const int renumbered = Renumber_Shipments(sid_, {{"B1000", "B1001"}});
    DS_Branch_Prefix() = prefix;
    ASSERT_EQ(renumbered, 0);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "DS_SHIPMENT = 'B1001'"), 2);
    outside_.execute("UPDATE " + phys("DS_PAY_FOR_DISTR_TBL") + " SET DS_SHIPMENT = 'B1000'");
    EXPECT_EQ(links("DS_SHIPMENT = 'B1001'"), 2);
    EXPECT_EQ(Relink_Shipment_Payments(sid_, "B1001"), 0);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "DS_SHIPMENT = 'B1001'"), 2);
    shipment("B3000");
    EXPECT_EQ(Relink_Shipment_Payments(sid_, "B3000"), -1);
    EXPECT_EQ(Relink_Shipment_Bonus_Deductions(sid_, "B3000"), -1);
    EXPECT_EQ(Link_Shipment_Deduction(sid_, "B3000", T_Ship_Deduct_Kind::Deduction, ""), 0);
    EXPECT_EQ(links("DS_SHIPMENT = 'B3000'"), 0);
}

// 0 unlinks (the document stays), the stored amount writes nothing, another amount or a new row
// is written; a number of no document is left alone.
TEST_P(Shipment_Deductions, RowStepFollowsTheStoredAmount) {
    shipment("SH1");
    deduct_row("DD1", "SH1", "12.5");
    const struct {
        const char* id;
        long double amount;
        T_Deduct_Row_Step step;
    } cases[] = {
        {"", 10, T_Deduct_Row_Step::Write},     {"DD1", 12.5L, T_Deduct_Row_Step::Keep},
        {"DD1", 13, T_Deduct_Row_Step::Write},  {"DD1", 0, T_Deduct_Row_Step::Unlink},
        {"DD1", -1, T_Deduct_Row_Step::Unlink}, {"NONE", 5, T_Deduct_Row_Step::Keep},
        {"", 0, T_Deduct_Row_Step::Unlink},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Deduction_Row_Step(sid_, c.id, c.amount), c.step)
            << c.id << " " << static_cast<double>(c.amount);
    ASSERT_EQ(Link_Shipment_Deduction(sid_, "SH1", T_Ship_Deduct_Kind::Deduction, "DD1"), 0);
    EXPECT_EQ(Unlink_Deduction(sid_, "DD1"), 0);
    EXPECT_EQ(links(), 0);
    EXPECT_EQ(count("DS_DISTR_BONUS_DEDUCT_TBL", "DS_DISTR_DEDUCTION = 'DD1'"), 1);
    EXPECT_EQ(Unlink_Deduction(sid_, ""), 0);
}

// Deleting the shipment deletes its deduction documents, found by number or by link, and its
// links; its payments stay. A payment row deleted from the shipment takes its document and link.
TEST_P(Shipment_Deductions, DeletesKeepPaymentsWithTheShipment) {
    shipment("SH1");
    shipment("SH2");
    pay_row("P1", "0001", "SH1", "30");
    deduct_row("DD1", "SH1", "10");
    deduct_row("DD2", "", "20");
    deduct_row("DD3", "SH2", "5");
    for (const auto& [kind, id] : {std::pair{T_Ship_Deduct_Kind::Payment, "P1"},
                                   std::pair{T_Ship_Deduct_Kind::Deduction, "DD2"}})
        ASSERT_EQ(Link_Shipment_Deduction(sid_, "SH1", kind, id), 0);
    ASSERT_EQ(Link_Shipment_Deduction(sid_, "SH2", T_Ship_Deduct_Kind::Deduction, "DD3"), 0);
    ASSERT_EQ(Delete_Shipment_Deductions(sid_, "SH1"), 0);
    EXPECT_EQ(count("DS_DISTR_BONUS_DEDUCT_TBL", "DS_DISTR_DEDUCTION IN ('DD1','DD2')"), 0);
    EXPECT_EQ(count("DS_DISTR_BONUS_DEDUCT_TBL", "DS_DISTR_DEDUCTION = 'DD3'"), 1);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "DS_PAY_FOR_DISTR = 'P1'"), 1);
    EXPECT_EQ(links("DS_SHIPMENT = 'SH1'"), 0);
    EXPECT_EQ(links("DS_SHIPMENT = 'SH2'"), 1);

    ASSERT_EQ(Link_Shipment_Deduction(sid_, "SH2", T_Ship_Deduct_Kind::Payment, "P1"), 0);
    EXPECT_EQ(Delete_Shipment_Document(sid_, T_Ship_Deduct_Kind::Payment, "P1"), 0);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL"), 0);
    EXPECT_EQ(links("DS_PAY_FOR_DISTR = 'P1'"), 0);
    EXPECT_EQ(Delete_Shipment_Document(sid_, T_Ship_Deduct_Kind::Deduction, "DD3"), 0);
    EXPECT_EQ(count("DS_DISTR_BONUS_DEDUCT_TBL"), 0);
    EXPECT_EQ(links(), 0);
    // A delete the database refuses answers -1035 and leaves the link.
    deduct_row("DD4", "SH2", "5");
    ASSERT_EQ(Link_Shipment_Deduction(sid_, "SH2", T_Ship_Deduct_Kind::Deduction, "DD4"), 0);
    const std::string table = phys("DS_DISTR_BONUS_DEDUCT_TBL");
    outside_.execute("ALTER TABLE " + table + " RENAME TO QZV_DEDUCT_AWAY");
    EXPECT_EQ(Delete_Shipment_Document(sid_, T_Ship_Deduct_Kind::Deduction, "DD4"), -1035);
    outside_.execute("ALTER TABLE QZV_DEDUCT_AWAY RENAME TO " + table);
    EXPECT_EQ(links("DS_DISTR_DEDUCTION = 'DD4'"), 1);
}

// A raise of the deserved amount may take what is left of February's net bonus for a shipment
// of March; a lowering is always allowed.
TEST_P(Shipment_Deductions, DeservedChangeStaysWithinTheUnpaidBonus) {
    insert_row("DS_MONTH_DISTR_NET_BONUS_TBL", {{"DISTR_ID", "D02"},
                                                {"PERIOD_DATE", "2026-02-01"},
                                                {"BONUS_TYPE", "1"},
                                                {"TRANS_AMOUNT", "100"},
                                                {"BONUS_AMOUNT", "120"}});
    pay_row("P1", "0001", "", "30", "2026-02-01");
    const struct {
        const char* distr;
        const char* date;
        long double change;
        int result;
    } cases[] = {
        {"D02", "2026-03-10", 70, 0},    {"D02", "2026-03-10", 70.01L, 20047},
        {"D02", "2026-03-10", -500, 0},  {"D02", "2026-04-10", 1, 20047},
        {"D03", "2026-03-10", 1, 20047}, {"D03", "2026-03-10", 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check_Deserved_Change(sid_, c.distr, c.date, c.change), c.result)
            << c.distr << " " << c.date << " " << static_cast<double>(c.change);
}

// The choice of a sales order: ABC-3/1 starts a batch; another batch's order, an order without
// a serial on a batch, a batch order on a shipment of plain orders and a batch another user
// holds are refused; a shipment with its batch takes any order the search offers.
TEST_P(Shipment_Deductions, OrderStampChoices) {
    const auto stamp = [](const char* text) {
        t_ds_order_stamp_rec rec;
        rec.init();
        Parse_Order_Stamp(text, rec);
        return rec;
    };
    t_ds_order_stamp_rec batch_without_code;
    batch_without_code.init();
    batch_without_code.max_order = 3;
    insert_row("S_CONCURENCY_TBL", {{"COMP_ID", Get_Session_Comp_Id(sid_)},
                                    {"DICT_ID", "ORDER_STAMP"},
                                    {"DICT_VALUE", "HELD"},
                                    {"USER_ID", "OTHER"},
                                    {"INSTANCEID", "T$OTHER"},
                                    {"FORM_ID", "HELD"}});
    const struct {
        t_ds_order_stamp_rec shipment, chosen;
        const char* serial;
        int so_invoices;
        T_Order_Stamp_Choice choice;
    } cases[] = {
        {stamp(""), stamp("ABC-3/1"), "ABC-3/1", 0, T_Order_Stamp_Choice::Accepted},
        {stamp(""), stamp("ABC-3/1"), "ABC-3/1", 1, T_Order_Stamp_Choice::With_Bulk},
        {stamp(""), stamp(""), "SO1", 1, T_Order_Stamp_Choice::Accepted},
        {stamp(""), stamp("HELD-2/1"), "HELD-2/1", 0, T_Order_Stamp_Choice::In_Use},
        {stamp("ABC-3/1"), stamp("XYZ-2/1"), "XYZ-2/1", 0, T_Order_Stamp_Choice::Accepted},
        {batch_without_code, stamp(""), "AB-1", 0, T_Order_Stamp_Choice::Without_Bulk},
        {batch_without_code, stamp("ABC-3/2"), "ABC-3/2", 0, T_Order_Stamp_Choice::Ref_Not_Matched},
    };
    int n = 0;
    for (const auto& c : cases)
        EXPECT_EQ(Check_Order_Stamp_Choice(sid_, c.shipment, c.chosen, c.serial, c.so_invoices),
                  c.choice)
            << "case " << n++;
    EXPECT_EQ(Order_Stamp_Choice_Text(T_Order_Stamp_Choice::In_Use, "HELD", LATIN),
              "Order serial HELD is used now");
    EXPECT_EQ(Order_Batch_Count_Text(2, 3, LATIN), "Used Orders : 2 from 3");
    EXPECT_EQ(Recover_Order_Stamp({"", "SO-X", "ABC-3/2", "XYZ-2/1"}).full_stamp, "ABC-3/2");
    EXPECT_EQ(Recover_Order_Stamp({"SO-X"}).error, -1);

    // The batch claimed by this instance is free to its user, refused to the other program
    // while held, and free again once unlocked; a stamp without a code character locks nothing.
    ASSERT_EQ(Lock_Order_Stamp(sid_, "ABC"), 0);
    EXPECT_EQ(count("S_CONCURENCY_TBL", "DICT_ID = 'ORDER_STAMP' AND DICT_VALUE = 'ABC'"), 1);
    EXPECT_EQ(Lock_Order_Stamp(sid_, "HELD"), -1160);
    EXPECT_EQ(Unlock_Order_Stamp(sid_, "ABC"), 0);
    EXPECT_EQ(count("S_CONCURENCY_TBL", "DICT_VALUE = 'ABC'"), 0);
    EXPECT_EQ(count("S_CONCURENCY_TBL", "DICT_VALUE = 'HELD'"), 1);
    EXPECT_EQ(Lock_Order_Stamp(sid_, "-0"), 0);
    EXPECT_EQ(count("S_CONCURENCY_TBL"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Deductions, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
