// The distributor money enquiries fired from their query forms on both engines: deductions
// (plain, grouped, under their own report id), bonus payments under the branch prefix outside
// and inside self-contractor mode, bonus months not paid yet, payment orders with their order
// and bonus status, and sponsor-change requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "directsales/kernel/ds_module_state.h"
#include "tests/reports/catalogue/catalogue_fixture.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "tests/reports/catalogue/desktop/printed_rows.h"
#include "ui/controls/combo_boxes.h"

namespace qzv {
namespace {

using test::Pair_Rows;
using Row = std::vector<std::string>;

// The fixture for the money enquiries. It holds the two global settings the query forms depend on,
// the branch prefix and self-contractor mode, at known values for each test: branch "1", mode off.
// Its helpers insert the distributor extras, payments and net bonuses that the tests share. A test
// inserts its rows, opens a form, sets the criteria and compares what run() gives. Rows go in
// first, and a change of mode takes effect only through reopen().
class Distr_Money_Pairs : public test::Pair_Run_Test<test::Catalogue_Test> {
protected:
    void SetUp() override {
        Pair_Run_Test::SetUp();
        // A fatal assertion ends only the function it stands in, so the base SetUp can fail and
        // still return here; the check stops the rest.
        if (HasFatalFailure()) return;
        // Both accessors return references to shared state, so the old values must be copied
        // before the assignments below overwrite them.
        old_prefix_ = DS_Branch_Prefix();
        old_self_contractor_ = DS_Self_Contractor();
        DS_Branch_Prefix() = "1";
        DS_Self_Contractor() = Logic_False;
    }
    void TearDown() override {
        // Put back what SetUp replaced; otherwise a test that turned self-contractor mode on would
        // pass it to whatever runs next in the same process.
        DS_Branch_Prefix() = old_prefix_;
        DS_Self_Contractor() = old_self_contractor_;
        Pair_Run_Test::TearDown();
    }
    // The form of the id opened afresh (the mode is read when it starts).
    void reopen(const char* id) {
        // The report form is reached through the query form, so it has to be freed while query_
        // still holds that form. This also means open() must have been called before reopen().
        if (O_ROForm* old = query_->ROForm()) old->Free();
        query_.reset();
        open(id);
    }
    // Picks an item by its position in the list, not by its stored code. The assertion leaves this
    // helper alone: if the control is no combo box, the test goes on with the choice it had.
    void choose(const char* combo, int index) {
        auto* box = dynamic_cast<O_ComboBox*>(query_->Criteria(combo));
        ASSERT_NE(box, nullptr) << combo;
        box->set_Selected_Item(index);
    }
    // Empty range edits validated take the first and last codes.
    void whole_ranges(std::initializer_list<const char*> ids) {
        for (const char* id : ids) query_->Criteria(id)->DoValidate();
    }
    void dates() {
        set("From_Date", "2024-01-01");
        set("To_Date", "2024-02-29");
    }
    // D02 is a self contractor with a bank account; D05 has no extras row (normal, cash).
    void extras() {
        insert_row(
            "DS_DISTR_EXTRA_TBL",
            {{"DISTR_ID", "D02"}, {"BANK_AC", "12345678901234567890123"}, {"TAX_STATUS", "FREE"}});
    }
    // One payment document with a single line. The start of the document code decides the branch
    // it belongs to, and the identity card is built from the distributor: D02 gives "ICD02", the
    // text the expected rows carry.
    void payment(const char* doc, const char* distr, const char* period, const char* paid,
                 const char* tax_ret, const char* date) {
        insert_row("DS_PAY_FOR_DISTR_TBL", {{"DS_PAY_FOR_DISTR", doc},
                                            {"COUNTER", "1"},
                                            {"DISTR_ID", distr},
                                            {"BONUS_TYPE", "1"},
                                            {"PERIOD_DATE", period},
                                            {"PAID_AMOUNT", paid},
                                            {"TAX_RET_AMOUNT", tax_ret},
                                            {"DOC_DATE", date},
                                            {"ID_CARD", std::string("IC") + distr},
                                            {"LNAME", "Bonus"},
                                            {"ANAME", "Bonus"}});
    }
    // One month's bonus due to a distributor. Bonus type and period date are written in the same
    // form as in payment(), so that a bonus can be matched with its payment. Status "0" is the
    // ordinary case; "1" is printed as "Held" by the payment orders.
    void net_bonus(const char* distr, const char* period, const char* amount, const char* tax_ret,
                   const char* status = "0") {
        insert_row("DS_MONTH_DISTR_NET_BONUS_TBL", {{"DISTR_ID", distr},
                                                    {"BONUS_TYPE", "1"},
                                                    {"PERIOD_DATE", period},
                                                    {"TRANS_AMOUNT", amount},
                                                    {"TAX_RET_AMOUNT", tax_ret},
                                                    {"TRANS_STATUS", status}});
    }
    // January paid to D02 (10 refunded) and D05 under this branch's prefix, and to D03 under
    // another's.
    void payments() {
        payment("1000001", "D02", "2024-01-01", "100", "10", "2024-02-05");
        payment("1000002", "D05", "2024-01-01", "50", "5", "2024-02-06");
        // The code starts with "4" while the fixture's prefix is "1", so this document must stay
        // out of the payments list in both modes.
        payment("4000001", "D03", "2024-01-01", "70", "0", "2024-02-07");
    }

    std::string old_prefix_;
    T_Logic old_self_contractor_ = Logic_False;
};

TEST_P(Distr_Money_Pairs, DeductionsPlainAndGroupedUnderTheirOwnReportId) {
    const auto deduction = [this](const char* doc, const char* counter, const char* distr,
                                  const char* date, const char* loc, const char* value) {
        insert_row("DS_DISTR_BONUS_DEDUCT_TBL", {{"DS_DISTR_DEDUCTION", doc},
                                                 {"COUNTER", counter},
                                                 {"DISTR_ID", distr},
                                                 {"DOC_DATE", date},
                                                 {"LOC_ID", loc},
                                                 {"NET_VAL", value},
                                                 {"LNAME", "Goods"}});
    };
    // Distributors of codes in the dictionary's format, which the range edits keep.
    distr("100002", "D01", "1", 2, 7, "0100109007");
    distr("100005", "D01", "1", 2, 8, "0100109008");
    deduction("DD2", "1", "100002", "2024-02-07", "1", "5");
    deduction("DD1", "1", "100005", "2024-02-05", "1", "15");
    deduction("DD1", "2", "100002", "2024-02-05", "1", "20");
    // DD3 falls outside by its location, "40" against a range ending at "1", and DD4 by its date,
    // one day after the range ends on 29 February.
    deduction("DD3", "1", "100002", "2024-02-08", "40", "9");
    deduction("DD4", "1", "100002", "2024-03-01", "1", "1");
    if (HasFatalFailure()) return;
    open("Q_DS_DISTR_DEDUCTION");
    dates();
    // Only the lower location is filled by validation; the upper one is set by hand below, as the
    // last code would let DD3 in.
    whole_ranges({"FROM_LOC_ID"});
    set("FROM_DISTR_ID", "100000");
    set("TO_DISTR_ID", "100009");
    set("TO_LOC_ID", "1");
    // Cells 2 and 3 are the distributor's code and name; the grouped check below relies on these
    // positions.
    const auto row = [](const char* doc, const char* date, const char* distr, const char* value) {
        return Row{doc, date,         distr, std::string("Name ") + distr,
                   "1", "Centre One", value, "Goods"};
    };
    const Row dd1_d02 = row("DD1", "2024-02-05", "100002", "20");
    const Row dd1_d05 = row("DD1", "2024-02-05", "100005", "15");
    const Row dd2 = row("DD2", "2024-02-07", "100002", "5");
    EXPECT_EQ(run(), (Pair_Rows{dd1_d02, dd1_d05, dd2}));
    // The report keeps another form's id of its own but runs under its query form's.
    EXPECT_EQ(report()->Id(), "R_DS_DISTR_DEDUCTION");
    set("GROUP_BY_DISTR", "1");
    // The returned rows are not used: the grouped layout is checked on the printed rows, which
    // include those that are not plain detail lines.
    run();
    const test::Printed_Rows grouped = test::Printed(*report()->Form_Report());
    // Removes cells 2 and 3, the distributor's code and name, which the grouped detail lines do
    // not repeat. The row is taken by value, so the expected rows above stay whole. The eight
    // cells of DD2 become DD2, its date, "1", "Centre One", "5", "Goods".
    const auto plain = [](Row r) {
        r.erase(r.begin() + 2, r.begin() + 4);
        return r;
    };
    // Two groups make five rows: details of 100002 at 1 and 2, that of 100005 at 4. Rows 0 and 3
    // stand before each group's details and are not compared. The size is asserted so that the
    // indexes below exist.
    ASSERT_EQ(grouped.size(), 5u) << test::Dump_Rows(grouped);
    EXPECT_EQ(grouped[1], plain(dd1_d02));
    EXPECT_EQ(grouped[2], plain(dd2));
    EXPECT_EQ(grouped[4], plain(dd1_d05));
}

TEST_P(Distr_Money_Pairs, BonusPaymentsUnderTheBranchPrefixInBothModes) {
    extras();
    payments();
    if (HasFatalFailure()) return;
    // Outside self-contractor mode: no tax or bank choice, no refund or total column, and the
    // other branch's document left out.
    open("Q_DS_DISTR_PAID_TRANS");
    EXPECT_EQ(query_->Criteria_Text("SERVICE_CENTER"), "1");
    dates();
    const Row d02 = {"D02",   "Name D02", "1000001", "2024-02-05", "2024-01-01",
                     "Bonus", "ICD02",    "100",     "ADMIN"};
    const Row d05 = {"D05",   "Name D05", "1000002", "2024-02-06", "2024-01-01",
                     "Bonus", "ICD05",    "50",      "ADMIN"};
    EXPECT_EQ(run(), (Pair_Rows{d02, d05}));

    // Self-contractor mode: the refund and the total, the normal status chosen first.
    DS_Self_Contractor() = Logic_True;
    reopen("Q_DS_DISTR_PAID_TRANS");
    dates();
    // Two cells more than outside the mode: the refund, 10, and the total, 100 + 10 = 110, both
    // before the user.
    const Row d02_sc = {"D02",   "Name D02", "1000001", "2024-02-05", "2024-01-01", "Bonus",
                        "ICD02", "100",      "10",      "110",        "ADMIN"};
    const Row d05_sc = {"D05",   "Name D05", "1000002", "2024-02-06", "2024-01-01", "Bonus",
                        "ICD05", "50",       "5",       "55",         "ADMIN"};
    // D02 has an extras row with a tax status and is left out by the first choice; D05 has none
    // and counts as normal.
    EXPECT_EQ(run(), (Pair_Rows{d05_sc}));
    // The numbers are list positions. Tax status 3 keeps both distributors, 1 the self contractor
    // D02, and 2 finds nobody. With status 3, pay type 2 keeps D02, who has a bank account, and 1
    // keeps D05, who is paid in cash.
    struct Case {
        int tax_status{};
        int pay_type{};
        Pair_Rows rows;
    } cases[] = {
        {3, 0, {d02_sc, d05_sc}}, {1, 0, {d02_sc}}, {2, 0, {}}, {3, 2, {d02_sc}}, {3, 1, {d05_sc}}};
    for (const Case& c : cases) {
        // Both boxes are set in every round because the form stays open between the cases, so no
        // case rests on the choices of the one before.
        choose("DISTR_TAX_STATUS", c.tax_status);
        choose("PAY_TYPE", c.pay_type);
        EXPECT_EQ(run(), c.rows) << c.tax_status << " " << c.pay_type;
    }
}

TEST_P(Distr_Money_Pairs, BonusMonthsNotPaidYetOfTheCentre) {
    extras();
    payments();
    // January of D02 and D05 is paid, of D12 not; D03 is of centre "40"; February of D02 not.
    net_bonus("D02", "2024-01-01", "100", "10");
    net_bonus("D05", "2024-01-01", "50", "5");
    net_bonus("D12", "2024-01-01", "300", "30");
    net_bonus("D03", "2024-01-01", "70", "0");
    // D02 has a paid January and an unpaid February, so a payment must be matched by month as well
    // as by distributor for this row to appear.
    net_bonus("D02", "2024-02-01", "400", "40");
    if (HasFatalFailure()) return;
    open("Q_DS_DISTR_NON_PAID");
    dates();
    EXPECT_EQ(run(), (Pair_Rows{{"D12", "Name D12", "2024-01-01", "300"},
                                {"D02", "Name D02", "2024-02-01", "400"}}));
    DS_Self_Contractor() = Logic_True;
    reopen("Q_DS_DISTR_NON_PAID");
    dates();
    // The mode adds the tax status after the period, then the refund and the total: 300 + 30 =
    // 330. Unlike the payments form, this one lists both tax statuses before anything is chosen.
    const Row d12 = {"D12", "Name D12", "2024-01-01", "Normal", "300", "30", "330"};
    const Row d02 = {"D02", "Name D02", "2024-02-01", "Self Contractor", "400", "40", "440"};
    EXPECT_EQ(run(), (Pair_Rows{d12, d02}));
    choose("PAY_TYPE", 2);
    EXPECT_EQ(run(), (Pair_Rows{d02}));
    choose("PAY_TYPE", 1);
    EXPECT_EQ(run(), (Pair_Rows{d12}));
}

TEST_P(Distr_Money_Pairs, PaymentOrdersWithOrderAndBonusStatus) {
    // Writes an order's head and its single detail line. The status is on the head, the amounts on
    // the detail, and the refund is fixed at 1 so that it can be told from the refund of the net
    // bonus.
    const auto order = [this](const char* id, const char* distr, const char* period,
                              const char* status, const char* date, const char* paid) {
        insert_row("DS_PAYMENT_ORDER_TBL", {{"DS_PAYMENT_ORDER", id},
                                            {"DOC_DATE", date},
                                            {"BONUS_TYPE", "1"},
                                            {"DISTR_ID", distr},
                                            {"PERIOD_DATE", period},
                                            {"ORDER_STATUS", status}});
        insert_row("DS_PAYMENT_ORDER_DETAIL_TBL", {{"DS_PAYMENT_ORDER", id},
                                                   {"COUNTER", "1"},
                                                   {"DISTR_ID", distr},
                                                   {"PERIOD_DATE", period},
                                                   {"PAID_AMOUNT", paid},
                                                   {"TAX_RET_AMOUNT", "1"},
                                                   {"DOC_DATE", date},
                                                   {"ID_CARD", "IC"}});
    };
    // D02's February bonus is held.
    net_bonus("D12", "2024-01-01", "300", "30", "0");
    net_bonus("D02", "2024-02-01", "400", "40", "1");
    order("PO1", "D12", "2024-01-01", "1", "2024-02-05", "300");
    order("PO2", "D02", "2024-02-01", "2", "2024-02-06", "400");
    if (HasFatalFailure()) return;
    open("Q_DS_PAYMENT_ORDER_TRANS");
    dates();
    // The last two cells are the order's status, 1 printed as "Doc Dlv" and 2 as "Doc Paid", and
    // the bonus status, empty for "0".
    const Row po1 = {"D12", "Name D12", "PO1",   "2024-02-05", "2024-01-01",
                     "IC",  "300",      "ADMIN", "Doc Dlv",    ""};
    const Row po2 = {"D02", "Name D02", "PO2",   "2024-02-06", "2024-02-01",
                     "IC",  "400",      "ADMIN", "Doc Paid",   "Held"};
    EXPECT_EQ(run(), (Pair_Rows{po1, po2}));
    // A chosen status limits the orders in either mode; in self-contractor mode the orders of
    // distributors with extras, with the refund and the total.
    choose("ORDER_STATUS", 2);
    EXPECT_EQ(run(), (Pair_Rows{po2}));
    // The extras are added only now, so the runs above list D02 without them.
    extras();
    DS_Self_Contractor() = Logic_True;
    reopen("Q_DS_PAYMENT_ORDER_TRANS");
    dates();
    // The refund comes from the order's detail line, not from the net bonus of 40: 400 + 1 = 401.
    const Row po2_sc = {"D02", "Name D02", "PO2", "2024-02-06", "2024-02-01", "IC",
                        "400", "1",        "401", "ADMIN",      "Doc Paid",   "Held"};
    EXPECT_EQ(run(), (Pair_Rows{po2_sc}));
    choose("ORDER_STATUS", 1);
    // Status 1 belongs to PO1 alone, and its distributor D12 has no extras row, so in this mode
    // nothing is left.
    EXPECT_EQ(run(), (Pair_Rows{}));
}

TEST_P(Distr_Money_Pairs, SponsorChangeRequestsWithTheirNames) {
    const auto request = [this](const char* id, const char* date, const char* distr,
                                const char* sponsor, const char* next, const char* status) {
        insert_row("DS_CHANGE_SPONSOR_REQUEST_TBL", {{"DS_CHANGE_SPONSOR_REQUEST", id},
                                                     {"DOC_DATE", date},
                                                     {"DISTR_ID", distr},
                                                     {"SPONSOR_ID", sponsor},
                                                     {"NEW_SPONSOR_ID", next},
                                                     {"STATUS", status},
                                                     {"LNAME", "Moved"}});
    };
    request("CH2", "2024-02-04", "D07", "D04", "D02", "10");
    request("CH1", "2024-02-03", "D05", "D02", "D12", "20");
    request("CH3", "2024-03-04", "D07", "D04", "D02", "20");
    if (HasFatalFailure()) return;
    open("Q_DS_CHANGE_REQUEST");
    set("FROM_DATE", "2024-02-01");
    set("TO_DATE", "2024-02-29");
    // CH1 comes first although CH2 was inserted before it, and CH3 is dated after the range.
    // Status "20" prints "done" and "10" an empty cell. Each sponsor is followed by its name,
    // while the distributor's own name comes later, before the remark.
    EXPECT_EQ(run(), (Pair_Rows{{"CH1", "2024-02-03", "done", "D05", "D02", "Name D02", "D12",
                                 "Name D12", "Name D05", "Moved"},
                                {"CH2", "2024-02-04", "", "D07", "D04", "Name D04", "D02",
                                 "Name D02", "Name D07", "Moved"}}));
}

// Runs each test of the fixture once per engine, with the same expected rows for both.
INSTANTIATE_TEST_SUITE_P(Backends, Distr_Money_Pairs, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
