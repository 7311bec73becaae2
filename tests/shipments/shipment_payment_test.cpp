// Tests of the shipment payment receipt's rules on SQLite and MariaDB: the money count against
// the shipments' amounts, the row checks, the shipments a receipt accepts, and the save and
// delete of a receipt's payments, status document and money row, each shipment checked first.
#include "shipments/shipment_payment.h"

#include <gtest/gtest.h>

#include <string>

#include "data/sessions.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "shipments/shipment_moves.h"
#include "tests/shipments/shipment_fixture.h"

namespace qzv::test {
namespace {

// Checks the payment rules against a real database: each test stores shipments, builds a receipt
// in memory and compares what the payment functions return and leave in the tables. Saves and
// deletes go through in_transaction, so a failing step is expected to leave nothing behind. The
// library works on the session sid_, while the results are mostly read back through outside_ and
// the row counts. Dictionaries are put in the module list before each test and removed after it.
class Ship_Payment_Test : public Shipment_Test {
protected:
    void SetUp() override {
        Shipment_Test::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so this one has to
        // stop by itself before it uses the session.
        if (HasFatalFailure()) return;
        // The receipts are dated 2026-03-10, and a good one must come back with period "003",
        // which needs the periods of 2026 in place.
        DS_Monthly_Periods_2026(sid_);
        // Local amounts have two decimals.
        auto amounts = New_Dict();
        amounts->set_Name("S_LOCAL_AMOUNT");
        amounts->set_Data_Type(IS_NUMBER);
        amounts->Format().set_Length(15);
        amounts->Format().set_Dec(2);
        // release() gives up the smart pointer's ownership, so the entry stays in the list after
        // SetUp returns; TearDown empties the list.
        Get_Module_Dict_List().Add(amounts.release());
    }
    void TearDown() override {
        // The module list is reached without a session, so an entry left in it would still be
        // there for the next test.
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        Shipment_Test::TearDown();
    }
    // A delivered shipment of the receiver with its amount.
    void delivered(const std::string& id, const std::string& amount,
                   const std::string& receiver = "R1") {
        // VOID is written as "0" on purpose: a shipment with VOID NULL is refused for payment.
        // PAID_AMOUNT starts at zero so that a save and its undoing both show.
        shipment(id, {{"SHIPMENT_STATUS", "3"},
                      {"RECEIVER", receiver},
                      {"VOID", "0"},
                      {"SHIPMENT_AMOUNT", amount},
                      {"PAID_AMOUNT", "0"}});
    }
    // Builds receipt 00000007 of receiver R1 from pairs of shipment and amount. The money stays as
    // T_Payment_Money starts it until a test fills it, and a test that needs a second receipt
    // changes Doc_Id.
    static T_Shipment_Payment receipt(
        std::initializer_list<std::pair<const char*, long double>> rows) {
        T_Shipment_Payment r;
        r.Doc_Id = "00000007";
        r.Doc_Date = "2026-03-10";
        r.Receiver = "R1";
        r.LName = "Paid";
        for (const auto& [id, amount] : rows) r.Rows.push_back({id, amount, amount});
        return r;
    }
    // Runs the step in a transaction of its own, rolled back when it fails, as a save runs.
    template <class F>
    int in_transaction(F step) {
        Start_Session_Transaction(sid_);
        const int result = step();
        // The step's code goes onto the session before the transaction ends, because
        // End_Session_Transaction is not handed the result and has to find the failure there to
        // roll back.
        if (result != 0) Set_Session_Error_No(sid_, result);
        const int ended = End_Session_Transaction(sid_);
        // The step's own error wins; when the step succeeded, a failure to commit is still
        // reported.
        return result != 0 ? result : ended;
    }
    // Gives "COUNTER shipment amount;" for each payment row in counter order, for example "0001 S1
    // 20;". GUID_WEIGHT holds the paid amount in these rows. The document number is not filtered,
    // so the rows of two stored receipts would be mixed.
    std::string doc_rows() {
        auto r = outside_.open_query("SELECT COUNTER, DS_SHIPMENT, GUID_WEIGHT FROM " +
                                     phys("DS_SHIPMENT_TRANS_DETAIL_TBL") +
                                     " WHERE TRANS_TYPE='DS_SHIPMENT_PAYMENT' ORDER BY COUNTER");
        std::string text;
        for (; !r->eof(); r->next())
            text += r->value("COUNTER").as_text() + " " + r->value("DS_SHIPMENT").as_text() + " " +
                    Num_To_Text(Round_Num(2, r->value("GUID_WEIGHT").as_number())) + ";";
        return text;
    }
};

// First the total by itself, then the whole check of a receipt, which compares that total with the
// sum of the rows.
TEST_P(Ship_Payment_Test, TheMoneyCountedMustCoverTheAmounts) {
    T_Payment_Money exact;
    exact.Pounds_100 = 1;
    exact.Cents = 1;
    EXPECT_EQ(Payment_Money_Total(exact), 100.01L);
    T_Payment_Money all;
    all.Visa_Amount = 3;
    all.Pounds_200 = all.Pounds_100 = all.Pounds_50 = all.Pounds_20 = all.Pounds_10 = 1;
    all.Pounds_5 = all.Pounds_1 = all.Pounds_Half = all.Pounds_Quarter = all.Cents = 1;
    // The notes give 200+100+50+20+10 = 380, the small money 5+1+0.5+0.25+0.01 = 6.76 and the card
    // 3, together 389.76. A tolerance is used because such fractions need not add up exactly in
    // binary.
    EXPECT_NEAR(static_cast<double>(Payment_Money_Total(all)), 389.76, 1e-9);

    // Each case counts hundreds and cents against two rows a and b. One hundred is a cent short of
    // 100 + 0.01 and is refused; 30 cents must cover 0.1 + 0.2 even though the binary sums can
    // differ in the last digits. A surplus is accepted.
    const struct Case {
        const char* name;
        int hundreds, cents;
        long double a, b;
        int result;
    } cases[] = {
        {"a cent short", 1, 0, 100, 0.01L, Payment_Msg_Less_Than_Amounts},
        {"exact", 1, 1, 100, 0.01L, 0},
        {"cents that do not add up exactly in binary", 0, 30, 0.1L, 0.2L, 0},
        {"a surplus", 2, 0, 100, 0.01L, 0},
    };
    for (const Case& c : cases) {
        T_Shipment_Payment r = receipt({{"S1", c.a}, {"S2", c.b}});
        r.Money.Pounds_100 = c.hundreds;
        r.Money.Cents = c.cents;
        std::string period;
        EXPECT_EQ(Check_Shipment_Payment_Save(sid_, r, period, LATIN), c.result) << c.name;
        // The period is looked at only where the check passes; a refused receipt promises nothing
        // about it.
        if (c.result == 0) {
            EXPECT_EQ(period, "003") << c.name;
        }
    }
    std::string period;
    // Zero money would cover zero amounts, so a receipt without rows needs its own refusal.
    EXPECT_EQ(Check_Shipment_Payment_Save(sid_, receipt({}), period, LATIN),
              Payment_Msg_Empty_Grid);
}

// The row checks are plain functions of their arguments; the shipment check further down reads the
// stored shipment.
TEST_P(Ship_Payment_Test, RowsAreCheckedAgainstTheReceiverAndTheBalance) {
    // The leading blank shows that receivers are compared without surrounding spaces on the left.
    EXPECT_EQ(Check_Payment_Row_Receiver(" R1", "R1"), 0);
    EXPECT_EQ(Check_Payment_Row_Receiver("R2", "R1"), Payment_Msg_Other_Receiver);
    EXPECT_EQ(Check_Payment_Row_Amount(50, 0, 50), 0);
    EXPECT_EQ(Check_Payment_Row_Amount(50.004L, 0, 50), 0);  // equal in cents
    // The limit is the stored amount plus the balance: 50.01 is above 0 + 50, while 80 in the next
    // check equals 30 + 50 and passes.
    EXPECT_EQ(Check_Payment_Row_Amount(50.01L, 0, 50), Payment_Msg_Above_Balance);
    EXPECT_EQ(Check_Payment_Row_Amount(80, 30, 50), 0);  // the row's stored amount is its own

    // S1 is the one payable shipment. S2 belongs to another receiver, S3 has status "4", which a
    // payment sets, and S4 is void.
    delivered("S1", "10");
    delivered("S2", "10", "R2");
    shipment("S3", {{"SHIPMENT_STATUS", "4"}, {"RECEIVER", "R1"}, {"VOID", "0"}});
    shipment("S4", {{"SHIPMENT_STATUS", "3"}, {"RECEIVER", "R1"}, {"VOID", "1"}});
    shipment("S5", {{"SHIPMENT_STATUS", "3"}, {"RECEIVER", "R1"}});  // VOID NULL
    // The receipt pays what the payment row of the shipment moves accepts.
    const T_Ship_Move& payment = Ship_Move(T_Ship_Move_Kind::Payment);
    EXPECT_EQ(payment.Trans_Type, Shipment_Payment_Kind);
    const struct Case {
        const char* shipment;
        int result;
    } cases[] = {{"S1", 0}, {"S2", -1108}, {"S3", -1108}, {"S4", -1108}, {"S5", -1108}};
    for (const Case& c : cases)
        EXPECT_EQ(Check_Ship_Move_Shipment(sid_, payment, "R1", c.shipment), c.result)
            << c.shipment;
}

// Follows one receipt through save, second save with a row less, and delete, checking the
// shipments, the document rows and the money row after each step.
TEST_P(Ship_Payment_Test, SavingPaysTheShipmentsAndDeletingUndoesIt) {
    for (const char* id : {"S1", "S2", "S3", "S4", "S5"}) delivered(id, "20");
    T_Shipment_Payment r = receipt({{"S1", 20}, {"S2", 20}, {"S3", 20}, {"S4", 20}, {"S5", 20}});
    r.Money.Pounds_100 = 1;
    // 0.5 has an exact binary form, so the amount read back can be compared with EXPECT_EQ.
    r.Money.Visa_Amount = 0.5L;
    ASSERT_EQ(in_transaction([&] { return Save_Shipment_Payment_Docs(sid_, r); }), 0);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "SHIPMENT_STATUS='4' AND PAID_AMOUNT=20"), 5);
    EXPECT_EQ(doc_rows(), "0001 S1 20;0002 S2 20;0003 S3 20;0004 S4 20;0005 S5 20;");
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL",
                    "TRANS_TYPE='DS_SHIPMENT_PAYMENT' AND "
                    "DS_SHIPMENT_TRANS='00000007' AND RECEIVER='R1' AND "
                    "TRANS_DATE='2026-03-10' AND LNAME='Paid'"),
              1);
    T_Payment_Money money;
    ASSERT_TRUE(Read_Payment_Money(sid_, "00000007", money));
    EXPECT_EQ(money.Pounds_100, 1);
    EXPECT_EQ(money.Visa_Amount, 0.5L);

    // Saved again without S5: S5 is no longer paid by it.
    r.Rows.pop_back();
    // S5 is no longer in the receipt handed over, so the save has to learn from the stored
    // document that it must be set back.
    ASSERT_EQ(in_transaction([&] { return Save_Shipment_Payment_Docs(sid_, r); }), 0);
    EXPECT_EQ(ship_nums("S5", {"PAID_AMOUNT"}), "0");
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "DS_SHIPMENT='S5' AND SHIPMENT_STATUS='3'"), 1);
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_DETAIL_TBL"), 4);
    // The second save replaces the money row of the document instead of adding one.
    EXPECT_EQ(count("DS_PAYMENT_MONEY_TBL"), 1);

    ASSERT_EQ(in_transaction([&] { return Delete_Shipment_Payment_Docs(sid_, r, LATIN); }), 0);
    // All five are back at "3" with nothing paid: four by this delete and S5 by the save before
    // it.
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "SHIPMENT_STATUS='3' AND PAID_AMOUNT=0"), 5);
    // Counts cannot be negative, so a sum of zero proves each of the three tables empty.
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL") + count("DS_SHIPMENT_TRANS_DETAIL_TBL") +
                  count("DS_PAYMENT_MONEY_TBL"),
              0);
}

// A receipt whose document is posted to the ledger cannot be saved again or deleted, and a
// document that cannot be written fails the save with everything rolled back.
TEST_P(Ship_Payment_Test, APostedReceiptIsKeptAndAFailingDocumentFailsTheSave) {
    delivered("S1", "20");
    T_Shipment_Payment r = receipt({{"S1", 20}});
    r.Money.Pounds_20 = 1;
    ASSERT_EQ(in_transaction([&] { return Save_Shipment_Payment_Docs(sid_, r); }), 0);
    // The mark "X" in IS_TEMPLATE is what makes the document count as posted. One receipt is
    // stored, so the update needs no condition.
    outside_.execute("UPDATE " + phys("DS_SHIPMENT_TRANS_TBL") + " SET IS_TEMPLATE='X'");
    std::string period;
    EXPECT_NE(Check_Shipment_Payment_Save(sid_, r, period, LATIN), 0);
    EXPECT_NE(in_transaction([&] { return Delete_Shipment_Payment_Docs(sid_, r, LATIN); }), 0);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "SHIPMENT_STATUS='4'"), 1);
    EXPECT_TRUE(boxes_.last_holds("remove its posting first"));

    delivered("S2", "30");
    T_Shipment_Payment other = receipt({{"S2", 30}});
    other.Doc_Id = "00000008";
    // Without its table the money row cannot be written, so the save must fail and S2 and the
    // document header must show no trace of it.
    outside_.execute("DROP TABLE " + phys("DS_PAYMENT_MONEY_TBL"));
    EXPECT_NE(in_transaction([&] { return Save_Shipment_Payment_Docs(sid_, other); }), 0);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "DS_SHIPMENT='S2' AND SHIPMENT_STATUS='3'"), 1);
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL", "DS_SHIPMENT_TRANS='00000008'"), 0);
}

// Each shipment is checked under a lock when the receipt is saved or deleted: one paid by another
// receipt since it was listed is not paid twice, and one moved on since is not set back.
TEST_P(Ship_Payment_Test, AShipmentMovedSinceItWasListedStopsTheSave) {
    delivered("S1", "20");
    delivered("S2", "30");
    // No money is set here, yet the save must succeed: Check_Shipment_Payment_Save compares money
    // with amounts, and Save_Shipment_Payment_Docs does not.
    T_Shipment_Payment first = receipt({{"S1", 20}});
    ASSERT_EQ(in_transaction([&] { return Save_Shipment_Payment_Docs(sid_, first); }), 0);
    // S2 could be paid, but S1 already has status "4" from the first receipt. The refusal of S1
    // must leave S2 unpaid as well.
    T_Shipment_Payment second = receipt({{"S2", 30}, {"S1", 20}});
    second.Doc_Id = "00000008";
    EXPECT_NE(in_transaction([&] { return Save_Shipment_Payment_Docs(sid_, second); }), 0);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "DS_SHIPMENT='S2' AND SHIPMENT_STATUS='3'"), 1);
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL", "DS_SHIPMENT_TRANS='00000008'"), 0);
    EXPECT_EQ(in_transaction([&] { return Save_Shipment_Payment_Docs(sid_, receipt({})); }),
              Payment_Msg_Empty_Grid);

    // Status "9" stands for any move after the payment: deleting the receipt must fail, leaving
    // the status and document 00000007 as they were.
    outside_.execute("UPDATE " + phys("DS_SHIPMENT_TBL") +
                     " SET SHIPMENT_STATUS='9' WHERE DS_SHIPMENT='S1'");
    EXPECT_NE(in_transaction([&] { return Delete_Shipment_Payment_Docs(sid_, first, LATIN); }), 0);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "DS_SHIPMENT='S1' AND SHIPMENT_STATUS='9'"), 1);
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL", "DS_SHIPMENT_TRANS='00000007'"), 1);
}

// Each TEST_P above runs once per name listed here, with the name as its parameter.
INSTANTIATE_TEST_SUITE_P(Backends, Ship_Payment_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
