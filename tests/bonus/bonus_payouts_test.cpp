// Tests of the bonus payouts: the late-payment window and the goods limits as tables of cases;
// on both databases the net bonus table, the payment documents with their checks and logs, the
// payments made out of other documents, and the bracket tax run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bonus/bonus_as_items.h"
#include "bonus/bonus_deductions.h"
#include "bonus/bonus_payables.h"
#include "bonus/bonus_payments.h"
#include "bonus/bracket_tax.h"
#include "bonus/net_bonus_rows.h"
#include "bonus/payment_orders.h"
#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/ds_progress.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv {
namespace {

// ---- Rules without a database

struct Window_Case {
    // Bonus type: the cases give type "1" late windows after the expiry and type "2" none.
    const char* type;
    const char* pay_date;
    // An empty string stands for a bonus without an expiry date; the late windows alone then
    // decide.
    const char* exp_date;
    // The day D on which a window opens within its month. The cases with 0 and -1 show that such
    // values switch late payment off, while payment up to the expiry stays allowed.
    int day_no;
    // 0 means the payment is allowed; otherwise this is the message code of the refusal.
    int expected;
};

// The windows are counted from the bonus month: January plus 2 is March, and three windows give
// March, April and May. With D 10, 9 March is refused, 10 to 31 March is allowed, 1 April is
// refused again because each window waits for its own day, and 10 June fails because no window is
// left.
TEST(Late_Bonus_Window, AJanuaryBonusIsPaidInItsThreeLateWindows) {
    // S 2, L 3: from day D of March, April and May to their ends.
    const Window_Case cases[] = {
        {"1", "2026-02-15", "2026-02-28", 10, 0},      // not after the expiry: always
        {"1", "2026-02-28", "2026-02-28", 0, 0},       // the expiry day itself, even with D 0
        {"1", "2026-03-09", "2026-02-28", 10, 20049},  // before the first window's day
        {"1", "2026-03-10", "2026-02-28", 10, 0},
        {"1", "2026-03-31", "2026-02-28", 10, 0},
        {"1", "2026-04-01", "2026-02-28", 10, 20049},
        {"1", "2026-04-10", "2026-02-28", 10, 0},
        {"1", "2026-04-30", "2026-02-28", 10, 0},
        {"1", "2026-05-10", "2026-02-28", 10, 0},
        {"1", "2026-05-31", "2026-02-28", 10, 0},
        {"1", "2026-06-10", "2026-02-28", 10, 20049},  // after the last window
        {"2", "2026-03-10", "2026-02-28", 10, 20049},  // titles: never after the expiry
        {"2", "2026-02-01", "2026-02-28", 10, 0},
        {"1", "2026-03-10", "2026-02-28", 0, 20049},  // D 0: nothing late
        {"1", "2026-03-10", "2026-02-28", -1, 20049},
        {"1", "2026-03-10", "", 10, 0},  // no expiry: the windows only
        {"1", "2026-02-10", "", 10, 20049},
    };
    for (const Window_Case& c : cases) {
        // The three values are the start S, the number of windows L and the day D, in that order.
        // S, L and the bonus month stay the same for the whole table, so the cases differ only in
        // type, dates and D.
        const T_Late_Bonus_Rule rule{2, 3, c.day_no};
        EXPECT_EQ(Late_Bonus_Window(rule, c.type, c.pay_date, c.exp_date, "2026-01-01"), c.expected)
            << c.type << " " << c.pay_date << " " << c.exp_date << " D " << c.day_no;
    }
}

// A bonus counts as goods in mode fw_from_none when either the late sum or the month sum is above
// zero and within its own limit. A late sum of 60 misses its limit of 50, yet a month sum of 80
// within 100 still gives true. A limit is inclusive, so 100 against 100 passes and 101 does not.
TEST(Bonus_Goods, SmallBonusesAreGoodsOnlyFromThePaymentForms) {
    struct Case {
        t_ds_from_what mode;
        long double late, month;
        // The month limit comes first and the late limit second. A limit of 0 turns that side off:
        // with {0, 50} a month sum of 80 is not goods, and a late sum of 0 does not count as being
        // within 50.
        T_Bonus_Goods_Limits limits;
        bool expected;
    };
    const Case cases[] = {
        {fw_from_none, 0, 80, {100, 0}, true},    {fw_from_none, 0, 100, {100, 0}, true},
        {fw_from_none, 0, 101, {100, 0}, false},  {fw_from_shipment, 0, 80, {100, 0}, false},
        {fw_from_inv, 0, 80, {100, 0}, false},    {fw_for_show, 0, 80, {100, 0}, false},
        {fw_from_none, 40, 500, {100, 50}, true},  // the late sum within its limit
        {fw_from_none, 60, 80, {100, 50}, true},   // late over its limit, the month within
        {fw_from_none, 0, 80, {0, 50}, false},     // no month limit
        {fw_from_none, 0, 0, {100, 50}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Is_Bonus_For_Goods(c.mode, c.late, c.month, c.limits), c.expected)
            << c.mode << " " << static_cast<double>(c.late) << " " << static_cast<double>(c.month);
}

// Half of the previous and the month's bonus together is taxable, and the brackets are applied to
// it as slices. For 2000 + 4000 that is 3000: the slice up to 1000 at 0 % and the next 2000 at 10
// % give 200. The month's tax is this total less the tax set in earlier months, but not below 0.
TEST(Bracket_Tax, TheExamplesOfTheBrackets) {
    // The brackets of "G" are given out of order, 3000 before 1000, and one of "H" is mixed in.
    // The expected taxes come out only if the calculation picks the group's own brackets and
    // applies them by rising upper limit. Each entry holds the group, the upper limit and the
    // percent.
    const std::vector<t_ds_tax_grp_rec> brackets = {
        {"G", 3000, 10, 0}, {"G", 1000, 0, 0}, {"G", 100000, 20, 0}, {"H", 500, 50, 0}};
    // tax is what falls to the month itself, total_tax what the whole bonus so far owes. In the
    // case with 5000 set before they differ: the total is 100 and the month's part 0.
    struct Case {
        long double prev_bonus, month_bonus, prev_tax;
        const char* group;
        long double tax, total_tax;
        std::size_t brackets_used;
    };
    // The case of 400000 has 200000 taxable, but the last bracket ends at 100000: 0 + 2000 * 10 %
    // + 97000 * 20 % = 19600. The remaining 100000 adds nothing.
    const Case cases[] = {
        {2000, 4000, 0, "G", 200, 200, 2},    // taxable 3000: 1000 at 0, 2000 at 10 %
        {6000, 2000, 200, "G", 200, 400, 3},  // taxable 4000: 200 + 1000 at 20 %
        {6000, 0, 200, "G", 0, 0, 0},         // no month bonus: no tax, no rows
        {6000, -50, 200, "G", 0, 0, 0},
        {0, 400000, 0, "G", 19600, 19600, 3},  // above the last bracket: not taxed further
        {0, 4000, 0, "", 100, 100, 2},         // no group: the default "G"
        {0, 4000, 5000, "G", 0, 100, 2},       // more tax set before: the month's 0
    };
    for (const Case& c : cases) {
        T_Month_Tax_Row row;
        row.Prev_Bonus = c.prev_bonus;
        row.Month_Bonus = c.month_bonus;
        row.Prev_Tax = c.prev_tax;
        row.Tax_Group = c.group;
        // A fresh vector for each case, so that its size counts only the brackets this calculation
        // used.
        std::vector<t_ds_tax_grp_rec> used;
        Calc_Distr_Group_Tax(row, "G", used, brackets);
        EXPECT_EQ(row.Tax_Amount, c.tax) << static_cast<double>(c.month_bonus);
        EXPECT_EQ(row.Total_Tax, c.total_tax) << static_cast<double>(c.month_bonus);
        // The total bonus is filled in even where no tax is calculated: 6000 with a month of -50
        // gives 5950.
        EXPECT_EQ(row.Total_Bonus, c.prev_bonus + c.month_bonus);
        EXPECT_EQ(used.size(), c.brackets_used) << static_cast<double>(c.month_bonus);
    }
}

// ---- On both databases

class Bonus_Payout_Module : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

// Each test of this fixture runs once per database named in the instantiation at the end. The
// helpers write the source rows straight into the tables, so a test controls exactly what the
// payout code finds there.
class Bonus_Payouts : public test::DS_Db_Test {
protected:
    void SetUp() override {
        DS_Db_Test::SetUp();
        // A fatal failure in the base SetUp ends only that function, so it has to be checked here
        // before rows are written to a database that may not be open.
        if (HasFatalFailure()) return;
        // These three parameters give late windows that start one month after the bonus month,
        // last three months and open on day 1. A February bonus can thus be paid late from March
        // to May, and a March bonus from April to June. The tests below choose their dates by
        // this.
        param("DS_START_LATE_BONUS_MONTHS", "NO", "1");
        param("DS_LATE_BONUS_MONTHS", "NO", "3");
        param("DS_DAY_NO_FOR_LATE_BONUS", "NO", "1");
        param("SA_DEF_SL_LOC", "NO", "L1");
        insert_row("SA_Sales_Locations_Tbl",
                   {{"SL_LOC_ID", "L2"}, {"ANAME", "فرع"}, {"LNAME", "Branch 2"}});
    }
    void TearDown() override {
        // The installed routines are global, so they are reset after each test, whether or not it
        // installed them.
        Set_Bonus_Payout_Routines({});
        // Only tests that called register_numbering have a module. The dictionary lists are
        // emptied while the module still exists, and only then is it freed; the base class ends
        // last because the steps above still use its session.
        if (module_ != nullptr) {
            Free_Session_Dict_Lists(sid_);
            Get_Module_Dict_List().clear_data();
            module_->Free();
        }
        DS_Db_Test::TearDown();
    }
    // The documents' numbering, registered as the program's start registers it.
    void register_numbering() {
        // The module is created without an owner, so TearDown has to free it.
        module_ = plat::Make<Bonus_Payout_Module>(nullptr);
        module_->Module_Id = "SA";
        Add_DS_Document_Dicts(*module_);
        ASSERT_EQ(Register_Module_Data("SA", *module_), 0);
    }
    // Stays null in tests that register no numbering, which TearDown relies on.
    Bonus_Payout_Module* module_ = nullptr;
    // Adds one net bonus row. Status "1" marks it held, an empty exp means no expiry, and ANAME
    // carries the note. LNAME gets the same payout code 654321 in each row, which lets the tests
    // check that the code is neither shown as a note nor copied into a payment.
    void net(const char* distr, const char* period, const char* amount, const char* status = "0",
             const char* type = "1", const char* exp = "", const char* note = "") {
        insert_row("DS_MONTH_DISTR_NET_BONUS_TBL", {{"DISTR_ID", distr},
                                                    {"BONUS_TYPE", type},
                                                    {"PERIOD_DATE", period},
                                                    {"EXP_DATE", exp},
                                                    {"TRANS_STATUS", status},
                                                    {"TRANS_AMOUNT", amount},
                                                    {"BONUS_AMOUNT", amount},
                                                    {"ANAME", note},
                                                    {"LNAME", "654321"}});
    }
    // Adds a payment as if it had been made earlier, bypassing the payment code and its checks.
    // COUNTER is fixed, so a call stands for a document of one line. The location, the date and
    // the card number come back in the paid columns of the net bonus table.
    void paid(const char* id, const char* distr, const char* period, const char* amount,
              const char* loc = "L2", const char* type = "1") {
        insert_row("DS_PAY_FOR_DISTR_TBL", {{"DS_PAY_FOR_DISTR", id},
                                            {"COUNTER", "1"},
                                            {"DISTR_ID", distr},
                                            {"BONUS_TYPE", type},
                                            {"PERIOD_DATE", period},
                                            {"PAID_AMOUNT", amount},
                                            {"SL_LOC_ID", loc},
                                            {"DOC_DATE", "2026-03-02"},
                                            {"ID_CARD", "C-77"}});
    }
    // A missing file gives an empty vector rather than an error, so the tests assert the number of
    // lines before they index them.
    std::vector<std::string> log_lines(const char* name) {
        std::ifstream in(Get_Session_Path(sid_) + name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Builds a payment for one distributor with a line per month. Kind, bonus type and payout code
    // keep their defaults; tests that need others set them afterwards.
    T_Bonus_Payment month_payment(const char* id, const char* distr,
                                  std::vector<std::pair<const char*, long double>> periods) {
        T_Bonus_Payment payment;
        payment.Id = id;
        payment.Doc_Date = "2026-04-05";
        payment.Loc_Id = "L1";
        for (const auto& [period, amount] : periods) {
            T_Bonus_Payment_Line line;
            line.Distr_Id = distr;
            line.Period_Date = period;
            line.Paid_Amount = amount;
            payment.Lines.push_back(line);
        }
        return payment;
    }
};

TEST_P(Bonus_Payouts, NetBonusTableShowsPaidGreyAndHeldYellowAndPaysTheRest) {
    // Four months back from 5 April: January (paid at L2), February held, March payable;
    // December 2025 lies before the table's first month.
    net("D1", "2025-12-01", "70");
    net("D1", "2026-01-01", "100");
    net("D1", "2026-02-01", "200", "1", "1", "", "held for papers");
    // The expiry of 30 April is still ahead on 5 April, so March counts as a current bonus and not
    // as a late one.
    net("D1", "2026-03-01", "300", "0", "1", "2026-04-30");
    paid("P9", "D1", "2026-01-01", "100");

    std::vector<T_Net_Bonus_Row> rows;
    ASSERT_EQ(Build_Net_Bonus_Table(sid_, "D1", "", rows, fw_for_show, "2026-04-05"), 0);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Period_Date, "2026-01-01");
    EXPECT_EQ(rows[0].Row_Color, Paid_Bonus_Row_Color);
    // Paid_Amount is what can still be paid now, and Prev_Paid what earlier documents paid.
    // January's 100 is fully paid, hence 0 and 100.
    EXPECT_EQ(rows[0].Paid_Amount, 0);
    EXPECT_EQ(rows[0].Prev_Paid, 100);
    EXPECT_EQ(rows[0].Paid_Service_Center_LName, "Branch 2");
    EXPECT_EQ(rows[0].Paid_Date, "2026-03-02");
    EXPECT_EQ(rows[0].Paid_LNotes, "ID Card = C-77");
    EXPECT_EQ(rows[0].Paid_ANotes, "رقم البطاقة = C-77");
    EXPECT_EQ(rows[1].Row_Color, Held_Bonus_Row_Color);
    EXPECT_EQ(rows[1].Held_Amount, 200);
    EXPECT_EQ(rows[1].Paid_Amount, 0);
    EXPECT_EQ(rows[1].Paid_LNotes, "held for papers");  // the note, never the payout code
    EXPECT_FALSE(rows[1].Active);
    EXPECT_EQ(rows[2].Paid_Amount, 300);
    EXPECT_TRUE(rows[2].Bonus_For_This_Month);

    // Paying lists no held row.
    ASSERT_EQ(Build_Net_Bonus_Table(sid_, "D1", "1", rows, fw_from_none, "2026-04-05"), 0);
    // January stays in the list although it is fully paid, but with nothing left to pay. That is
    // why the late sum below is 0 and only March's 300 is counted.
    ASSERT_EQ(rows.size(), 2u);
    long double month = 0, late = 0;
    Sum_Allowed_Paid(rows, month, late);
    EXPECT_EQ(month, 300);
    EXPECT_EQ(late, 0);
}

TEST_P(Bonus_Payouts, GoodsLimitRefusesASmallBonusFromTheFormButNotFromAShipment) {
    // With this month limit of 100, a bonus of 80 is to be taken as goods. The payment form
    // therefore may not pay it out, while a shipment may.
    param("DS_MAX_BONUS_AS_ITEMS", "NO", "100");
    net("D1", "2026-04-01", "80", "0", "1", "2026-04-30");
    std::vector<T_Net_Bonus_Row> rows;
    ASSERT_EQ(Build_Net_Bonus_Table(sid_, "D1", "1", rows, fw_from_none, "2026-04-05"), 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].Allowed);
    ASSERT_EQ(Build_Net_Bonus_Table(sid_, "D1", "1", rows, fw_from_shipment, "2026-04-05"), 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].Allowed);
    // The 100 in the question is the limit set above, and the 80 is the amount passed in.
    EXPECT_EQ(Min_Month_Bonus_Question(LATIN, 80),
              "Bonus = 80  --  Min month bonus to be paid = 100");
}

TEST_P(Bonus_Payouts, MonthlyPaymentWritesItsRowsAndLogsAndRefusesAPaidMonth) {
    net("D1", "2026-02-01", "200");
    net("D1", "2026-03-01", "300");
    // Both months are payable on 5 April: they have no expiry and lie within their late windows.
    // January is given with amount 0 to show that saving drops such a line from the caller's own
    // payment object and writes no row for it.
    T_Bonus_Payment payment =
        month_payment("PAY1", "D1", {{"2026-01-01", 0}, {"2026-02-01", 200}, {"2026-03-01", 300}});
    payment.Shipment = "SH1";
    payment.From_Shipment = true;
    payment.Driven = true;
    ASSERT_EQ(Save_Bonus_Payment(sid_, payment), 0);
    EXPECT_EQ(payment.Lines.size(), 2u);  // the zero line removed
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL",
                    "DS_PAY_FOR_DISTR='PAY1' AND DETAILED='L' AND "
                    "SENT='S' AND REC_OWNER='O' AND DS_SHIPMENT='SH1'"),
              2);
    // Compares the stored total with the sum of the lines, here 200 + 300 on both sides.
    EXPECT_TRUE(Check_Saved_Bonus_Payment(sid_, payment));
    const std::vector<std::string> log = log_lines("Pay_late2Distr.log");
    ASSERT_EQ(log.size(), 5u);
    // Only the start of the line is compared, since the text goes on with a date. rfind with
    // position 0 tests for a prefix.
    EXPECT_EQ(log[0].rfind("Pay to distr Doc id :PAY1  - date ", 0), 0u) << log[0];
    EXPECT_EQ(log[1], "  Distr id = D1");
    EXPECT_EQ(log[2], "    Date = 2026-02-01  [200]");
    EXPECT_EQ(log[3], "    Date = 2026-03-01  [300]");
    EXPECT_EQ(log[4], std::string(100, '-'));

    // A second document for a month paid: refused before anything is written.
    T_Bonus_Payment again = month_payment("PAY2", "D1", {{"2026-03-01", 300}});
    // Starts at -1 so that the 0 expected below must have been set by the call. It is the index of
    // the refused line within Lines.
    int line = -1;
    EXPECT_EQ(Save_Bonus_Payment(sid_, again, &line), DS_Msg_Bonus_Paid);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "DS_PAY_FOR_DISTR='PAY2'"), 0);

    // A stored total that differs from the lines is reported in the error file.
    payment.Lines[0].Paid_Amount = 201;
    EXPECT_FALSE(Check_Saved_Bonus_Payment(sid_, payment));
    const std::vector<std::string> errors = log_lines("Pay_late2distr_err.err");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Error in Pay late for distr PAY1 - date ", 0), 0u);
}

// The check and the insert are called separately so that a foreign payment can slip in between.
// The check alone cannot prevent a double payment; the table's key does, and the insert has to
// turn that failure into the same message as the check and leave no row behind.
TEST_P(Bonus_Payouts, AMonthPaidByAnotherConnectionMeanwhileIsRefusedByTheKey) {
    T_Bonus_Payment payment = month_payment("PAY1", "D1", {{"2026-03-01", 300}});
    ASSERT_EQ(Check_Payment_Lines_Unpaid(sid_, payment), 0);
    // Another counter pays the month after the check.
    paid("OTHER", "D1", "2026-03-01", "300");
    EXPECT_EQ(Insert_Bonus_Payment_Rows(sid_, payment), DS_Msg_Bonus_Paid);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "DS_PAY_FOR_DISTR='PAY1'"), 0);
    // Another bonus type of the month is another payment.
    payment.Bonus_Type = "2";
    // The same document, distributor and month are accepted under type "2", so the bonus type is
    // part of what makes a payment unique.
    EXPECT_EQ(Insert_Bonus_Payment_Rows(sid_, payment), 0);
}

TEST_P(Bonus_Payouts, PayoutCodesAreCheckedWhenInUseAndNeverStored) {
    param("DS_USE_OTP", "NO", "1");
    net("D1", "2026-03-01", "300");
    T_Bonus_Payment payment = month_payment("PAY1", "D1", {{"2026-03-01", 300}});
    payment.Lines[0].Code = "111111";
    int line = -1;
    // The wrong code is refused with its line index. The same document is saved again below, so
    // this refusal must leave the month unpaid.
    EXPECT_EQ(Save_Bonus_Payment(sid_, payment, &line), 20083);
    EXPECT_EQ(line, 0);
    payment.Lines[0].Code = "654321";
    ASSERT_EQ(Save_Bonus_Payment(sid_, payment), 0);
    // The row exists after the save above, so a count of 0 means the code was not carried into its
    // LNAME.
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "LNAME='654321'"), 0);
}

// A list pays a part of the month: 300 paid before and 200 now make up the bonus of 500. No net
// bonus rows are set up, so the stored MONTH_BONUS can only come from the lines. This kind is
// stored with DETAILED 'N' instead of 'L' and logs each distributor with the amount on a single
// line.
TEST_P(Bonus_Payouts, ListPaymentLogsEachDistributorAndCountsItsRows) {
    T_Bonus_Payment payment;
    payment.Kind = T_Bonus_Payment_Kind::List;
    payment.Id = "L1-1";
    payment.Doc_Date = "2026-04-05";
    payment.Loc_Id = "L1";
    for (const char* distr : {"D1", "D2"}) {
        T_Bonus_Payment_Line line;
        line.Distr_Id = distr;
        line.Period_Date = "2026-03-01";
        line.Paid_Amount = 200;
        line.Month_Bonus = 500;
        line.Prev_Paid = 300;
        payment.Lines.push_back(line);
    }
    ASSERT_EQ(Save_Bonus_Payment(sid_, payment), 0);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "DETAILED='N' AND MONTH_BONUS=500"), 2);
    EXPECT_TRUE(Check_Saved_Bonus_Payment(sid_, payment));
    const std::vector<std::string> log = log_lines("PAY2DISTR.log");
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1], "    Distr id = D1  [200]");
    EXPECT_EQ(log[2], "    Distr id = D2  [200]");
}

// Paying out of another document creates new payment documents, so their numbering has to be
// registered first. The right belongs to the session's user, which the test switches between two
// otherwise similar calls.
TEST_P(Bonus_Payouts, PaymentsFromADocumentNeedThePayoutRight) {
    register_numbering();
    net("D1", "2026-03-01", "300");
    net("D2", "2026-03-01", "50");
    const T_Bonus_Source_Doc source{"بوليصة", "Shipment", "SH7"};
    std::vector<T_Bonus_Paid_Row> paid_rows;

    // A user without the right of the payment form pays nothing.
    insert_row("S_USER_TBL", {{"USER_ID", "CASHIER"}, {"USER_TYPE", "N"}});
    Set_Session_User_Id(sid_, "CASHIER");
    // The return value is left unchecked here; what matters is that no row is reported and none is
    // stored.
    Pay_Bonus_From_Doc(sid_, source, "SH7", "", paid_rows, fw_from_shipment, "1", "2026-04-05",
                       {"D1"});
    EXPECT_TRUE(paid_rows.empty());
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL"), 0);

    Set_Session_User_Id(sid_, "ADMIN");
    // A distributor without a payable bonus is skipped and does not stop the run: D2 after D9 is
    // still paid, and the result is 0.
    ASSERT_EQ(Pay_Bonus_From_Doc(sid_, source, "SH7", "", paid_rows, fw_from_shipment, "1",
                                 "2026-04-05", {"D1", "D9", "D2"}),
              0);
    ASSERT_EQ(paid_rows.size(), 2u);  // D9 has nothing to pay
    EXPECT_EQ(paid_rows[0].Distr_Id, "D1");
    EXPECT_EQ(paid_rows[0].Amount, 300);
    EXPECT_EQ(paid_rows[1].Amount, 50);
    // The card number and the note are built from the source's Latin name and its number, joined
    // by two spaces.
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL",
                    "ID_CARD='Shipment  SH7' AND SENT='S' AND "
                    "LNAME='Payment from Shipment  SH7' AND "
                    "DS_SHIPMENT='SH7'"),
              2);
}

TEST_P(Bonus_Payouts, ACashInvoiceBonusAsGoodsWritesOnePaymentDocument) {
    register_numbering();
    net("D1", "2026-02-01", "40");
    net("D1", "2026-04-01", "60", "0", "1", "2026-04-30");
    Install_Bonus_Payout_Routines();
    // April has not expired and gives the month part of 60. February has no expiry and is within
    // its window of March to May, which gives the late part of 40. The document below pays both,
    // 100 in all.
    const T_Bonus_As_Items payable = Get_Distr_Bonus_As_Items(sid_, "D1", "2026-04-05");
    EXPECT_EQ(payable.Month, 60);
    EXPECT_EQ(payable.Late, 40);
    const T_Bonus_Payment_Doc doc = Make_Bonus_Payment_Doc(sid_, "D1", "2026-04-05");
    EXPECT_EQ(doc.Amount, 100);
    ASSERT_FALSE(doc.Id.empty());
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "DISTR_ID='D1' AND DS_PAY_FOR_DISTR='" + doc.Id + "'"),
              2);
    // The same count without a filter shows that the two rows above are the only ones, so both
    // months went into one document.
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL"), 2);
}

TEST_P(Bonus_Payouts, BracketTaxRunWritesTheBracketsAndTheMonthTaxes) {
    auto brackets = [&](const char* group, const char* counter, const char* to, const char* pc) {
        insert_row("DS_TAX_GROUP_DETAIL_TBL", {{"DS_TAX_GROUP", group},
                                               {"COUNTER", counter},
                                               {"TO_AMOUNT", to},
                                               {"TAX_PERCENT", pc}});
    };
    brackets("G", "1", "1000", "0");
    brackets("G", "2", "3000", "10");
    brackets("G", "3", "100000", "20");
    param("DS_TAX_GROUP", "NO", "G");
    insert_row("DS_DISTR_EXTRA_TBL", {{"DISTR_ID", "D1"}, {"TAX_IDENT", "G"}});
    auto month = [&](const char* distr, const char* period, const char* pd, const char* tax) {
        insert_row("DS_MONTH_CALC_DISTR_TBL", {{"DISTR_ID", distr},
                                               {"PERIOD_NO", period},
                                               {"PD_BONUS_ACTUAL", pd},
                                               {"TAX_AMOUNT", tax}});
    };
    month("D1", "001", "2000", "0");
    // The 7 is a leftover tax that the run has to overwrite, even for D3, whose bonus of 0 ends
    // with a tax of 0.
    month("D1", "002", "4000", "7");
    month("D2", "002", "4000", "7");  // no tax group: the default
    month("D3", "002", "0", "7");     // nothing this month
    // The run tells its steps on the progress panel and clears it at the end.
    struct Tax_Run_Captions : DS_Progress_Display {
        void Cap1(std::string_view, std::string_view l_text) override { cap1.emplace_back(l_text); }
        void Cap2(std::string_view, std::string_view) override {}
        void Language(T_Language) override {}
        void Reset() override { ++resets; }
        std::vector<std::string> cap1;
        int resets = 0;
    } captions;
    Set_DS_Progress_Display(&captions);
    // The result is kept and checked only after the display is withdrawn. The display is a local
    // object, and a failing ASSERT_EQ would leave the test with the global pointer still set to
    // it.
    const int ran = Calc_Period_Group_Taxes(sid_, "002", "2026-02-01");
    Set_DS_Progress_Display(nullptr);
    ASSERT_EQ(ran, 0);
    EXPECT_EQ(captions.cap1, (std::vector<std::string>{"Loading taxes", "Loading Distr Bonus",
                                                       "Calc Distr Taxes", "Saving Distr Taxes"}));
    EXPECT_EQ(captions.resets, 1);
    // Reads the stored tax with a query of its own, so the result does not depend on the code
    // being tested.
    auto tax_of = [&](const char* distr, const char* period) {
        auto r =
            outside_.open_query("SELECT TAX_AMOUNT FROM " + phys("DS_MONTH_CALC_DISTR_TBL") +
                                " WHERE DISTR_ID='" + distr + "' AND PERIOD_NO='" + period + "'");
        return r->value("TAX_AMOUNT").as_number();
    };
    // D1 has 2000 + 4000, half of it taxable: 1000 at 0 % and 2000 at 10 %. Nothing was set in
    // period 001, so the whole 200 falls to this month.
    EXPECT_EQ(tax_of("D1", "002"), 200);
    EXPECT_EQ(tax_of("D2", "002"), 100);  // taxable 2000: 1000 at 0, 1000 at 10 %
    EXPECT_EQ(tax_of("D3", "002"), 0);
    EXPECT_EQ(tax_of("D1", "001"), 0);
    EXPECT_EQ(count("DS_TAX_GROUP_DISTR_TBL", "DISTR_ID='D1' AND DS_TAX_GROUP='G'"), 2);
    // D2 is taxed by the default brackets, but its rows keep the group empty. Both the empty
    // string and NULL are accepted as empty.
    EXPECT_EQ(count("DS_TAX_GROUP_DISTR_TBL",
                    "DISTR_ID='D2' AND (DS_TAX_GROUP='' OR "
                    "DS_TAX_GROUP IS NULL)"),
              2);
    EXPECT_EQ(count("DS_TAX_GROUP_DISTR_TBL", "DISTR_ID='D3'"), 0);

    // The next month, 2000 more: taxable 4000, tax 400 less the 200 set before.
    month("D1", "003", "2000", "0");
    ASSERT_EQ(Calc_Period_Group_Taxes(sid_, "003", "2026-03-01"), 0);
    EXPECT_EQ(tax_of("D1", "003"), 200);
    EXPECT_EQ(tax_of("D1", "002"), 200);
    // Running a month again replaces its rows.
    ASSERT_EQ(Calc_Period_Group_Taxes(sid_, "003", "2026-03-01"), 0);
    // The third bracket is reached now, so a run writes 3 rows for D1, the only distributor of
    // this period. A second run that did not remove the old rows first would not end at 3.
    EXPECT_EQ(count("DS_TAX_GROUP_DISTR_TBL", "PERIOD_NO='003'"), 3);
}

TEST_P(Bonus_Payouts, DeductionsOfADocumentReachTheMonthResultAndLeaveWithIt) {
    insert_row("DS_MONTH_CALC_DISTR_TBL", {{"DISTR_ID", "D1"}, {"PERIOD_NO", "003"}});
    auto deduction = [&](const char* doc, const char* value) {
        insert_row("DS_DISTR_BONUS_DEDUCT_TBL", {{"DS_DISTR_DEDUCTION", doc},
                                                 {"COUNTER", "1"},
                                                 {"DISTR_ID", "D1"},
                                                 {"FROM_DATE", "2026-03-01"},
                                                 {"NET_VAL", value}});
    };
    deduction("DD1", "30");
    // A shipment's deduction has no document number: it counts as another document's.
    insert_row("DS_DISTR_BONUS_DEDUCT_TBL",
               {{"DISTR_ID", "D1"}, {"FROM_DATE", "2026-03-05"}, {"NET_VAL", "5"}});
    // The last argument names the document to leave out, so one being edited does not count
    // itself. DD2 does not exist yet, and 30 + 5 = 35; the result must stay the same once its 50
    // is stored.
    EXPECT_EQ(Prev_Distr_Deductions(sid_, "D1", "2026-03-01", "2026-03-31", "DD2"), 35);
    deduction("DD2", "50");
    EXPECT_EQ(Prev_Distr_Deductions(sid_, "D1", "2026-03-01", "2026-03-31", "DD2"), 35);
    // The month result takes in all the deductions, 30 + 5 + 50 = 85. It is calculated anew from
    // the stored rows and not added to, which is why it falls back to 35 after DD2 is deleted.
    ASSERT_EQ(Set_Deduction_Month_Results(sid_, {"D1"}, "003", "2026-03-01", "2026-03-31"), 0);
    auto stored = [&] {
        auto r = outside_.open_query("SELECT DEDUCTIONS FROM " + phys("DS_MONTH_CALC_DISTR_TBL") +
                                     " WHERE DISTR_ID='D1'");
        return r->value("DEDUCTIONS").as_number();
    };
    EXPECT_EQ(stored(), 85);
    outside_.execute("DELETE FROM " + phys("DS_DISTR_BONUS_DEDUCT_TBL") +
                     " WHERE DS_DISTR_DEDUCTION='DD2'");
    ASSERT_EQ(Set_Deduction_Month_Results(sid_, {"D1"}, "003", "2026-03-01", "2026-03-31"), 0);
    EXPECT_EQ(stored(), 35);
}

// The extra rows are decoys: D4 is not listed, and D1 also has a February row and one of type "2".
// The empty id in the list is passed over without an error.
TEST_P(Bonus_Payouts, HoldingListedDistributorsChangesTheirRowsOfThatMonthAndTypeOnly) {
    for (const char* distr : {"D1", "D2", "D3", "D4"}) net(distr, "2026-03-01", "10");
    net("D1", "2026-02-01", "10");
    net("D1", "2026-03-01", "10", "0", "2");
    ASSERT_EQ(Set_Net_Bonus_Rows_Status(sid_, {"D1", "", "D2", "D3"}, "2026-03-01", "1", true), 0);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TBL", "TRANS_STATUS='1'"), 3);
    // The total count and this filtered count are both 3, which proves that no decoy was held.
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TBL",
                    "TRANS_STATUS='1' AND PERIOD_DATE='2026-03-01' AND BONUS_TYPE='1' AND "
                    "DISTR_ID IN ('D1','D2','D3')"),
              3);
    // With false the hold is lifted, here for D2 only, so two of the three rows stay held.
    ASSERT_EQ(Set_Net_Bonus_Rows_Status(sid_, {"D2"}, "2026-03-01", "1", false), 0);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TBL", "TRANS_STATUS='1'"), 2);
    O_Flds latest;
    ASSERT_EQ(Read_Latest_Net_Bonus_Row(sid_, "D1", "", latest), 0);
    // Only the first ten characters are compared, so a time part after the date would not matter.
    EXPECT_EQ(latest.AsText("PERIOD_DATE").substr(0, 10), "2026-03-01");
}

TEST_P(Bonus_Payouts, AListLineShowsTheBalanceAndRefusesMore) {
    net("D1", "2026-03-01", "500", "0", "1", "2026-04-30");
    net("D2", "2026-03-01", "500", "1", "1", "", "papers");
    paid("P1", "D1", "2026-03-01", "300");
    T_Payment_List_Line line;
    ASSERT_EQ(
        Check_Payment_List_Line(sid_, "D1", "1", "2026-03-01", "2026-03-31", "2026-04-05", line),
        0);
    // The month bonus of 500 less the 300 paid before. An amount equal to the balance is accepted
    // below, and 250 is refused.
    EXPECT_EQ(line.Balance, 200);
    EXPECT_EQ(Check_Payment_List_Amount(line, 200), 0);
    EXPECT_EQ(Check_Payment_List_Amount(line, 250), DS_Msg_Bonus_Paid_Before);
    EXPECT_EQ(
        Check_Payment_List_Line(sid_, "D2", "1", "2026-03-01", "2026-03-31", "2026-04-05", line),
        DS_Msg_Bonus_Held);
    EXPECT_EQ(line.Hold_Note, "papers");
    EXPECT_EQ(
        Check_Payment_List_Line(sid_, "D9", "1", "2026-03-01", "2026-03-31", "2026-04-05", line),
        DS_Msg_No_Month_Bonus);
    // After its expiry and outside the late windows (from day 1 of April to June).
    EXPECT_EQ(
        Check_Payment_List_Line(sid_, "D1", "1", "2026-03-01", "2026-03-31", "2026-07-05", line),
        DS_Msg_Pay_Date_Not_Allowed);
}

TEST_P(Bonus_Payouts, AnOrderListsTheMonthAndTheEarlierPayableMonths) {
    net("D1", "2026-02-01", "150");  // expired, in its late window
    net("D1", "2026-03-01", "250");  // paid through the payment forms
    net("D1", "2026-04-01", "400", "0", "1", "2026-04-30");
    paid("P1", "D1", "2026-03-01", "250");
    // The ordered month comes first and the earlier payable ones follow. March is left out because
    // its 250 is fully paid already; February is still payable until the end of May.
    const std::vector<T_Payment_Order_Line> lines =
        Payment_Order_Lines(sid_, "D1", "1", "2026-04-01", "2026-04-05");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Period_Date, "2026-04-01");
    EXPECT_EQ(lines[0].Paid_Amount, 400);
    EXPECT_EQ(lines[1].Period_Date, "2026-02-01");
    EXPECT_EQ(lines[1].Paid_Amount, 150);
    EXPECT_EQ(Check_Payment_Order_Unordered(sid_, "D1", "1", {"2026-04-01", "2026-02-01"}), 0);
    insert_row("DS_PAYMENT_ORDER_TBL", {{"DS_PAYMENT_ORDER", "O1"},
                                        {"DISTR_ID", "D1"},
                                        {"PERIOD_DATE", "2026-02-01"},
                                        {"BONUS_TYPE", "1"}});
    // The stored order has 1 February and the question asks for 15 February, so the comparison
    // goes by month and not by exact day. A month already ordered gives the same message as a paid
    // one.
    EXPECT_EQ(Check_Payment_Order_Unordered(sid_, "D1", "1", {"2026-04-01", "2026-02-15"}),
              DS_Msg_Bonus_Paid);
}

// Runs the tests of the fixture on both databases; the pure rule tests at the top need none and
// run once.
INSTANTIATE_TEST_SUITE_P(Backends, Bonus_Payouts, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
