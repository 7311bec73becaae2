// The month-close shipment enquiries fired from their query forms on both engines: returns and
// shipment payments of the month made for earlier months (plain and grouped), cancelled
// shipments by their void date, and the weighing log with its package weight and reviewer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/business_objects.h"
#include "directsales/kernel/sa_params.h"
#include "tests/reports/catalogue/catalogue_fixture.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "tests/reports/catalogue/desktop/printed_rows.h"

namespace qzv {
namespace {

using test::Pair_Rows;
using test::Printed;
using test::Printed_Rows;
using test::T_Inv_Rules_Columns;

// Each test stores its own rows, opens a query form through the base fixture and compares what the
// report prints. The helpers that work on criteria need a form opened first. The packing weight is
// a parameter kept outside the database rows, so the fixture holds on to it for TearDown.
class Month_Close_Pairs : public test::Pair_Run_Test<test::Catalogue_Test> {
protected:
    // weight_ stays null in a test that never calls packing_weight, and then no parameter is
    // touched. The write comes before the base TearDown, while the fixture is still fully set up.
    void TearDown() override {
        if (weight_ != nullptr) weight_->set_AsNum(old_weight_);
        Pair_Run_Test::TearDown();
    }
    // The month edit chooses February 2024; its dates follow.
    // Empty range edits validated take the first and last codes.
    void whole_ranges(std::initializer_list<const char*> ids) {
        // Each id must name a criterion of the open form, since the result of Criteria is used
        // without a check.
        for (const char* id : ids) query_->Criteria(id)->DoValidate();
    }
    // The tests rely on the validation to turn the month into the two date criteria. 2024 is a
    // leap year, so the range has to end on the 29th.
    void february() {
        set("FORM_MONTH", "2024-02");
        query_->Criteria("FORM_MONTH")->DoValidate();
    }
    // Unlike the rows run() returns, these include the group headings, so the grouped tests can
    // check headings and rows in order. No report gives an empty list, which the size checks then
    // catch.
    Printed_Rows printed() {
        run();
        return report() != nullptr ? Printed(*report()->Form_Report()) : Printed_Rows{};
    }
    // Adds the numeric parameter when it does not exist yet, so a test can set a weight on a
    // database without one. The pointer is kept in weight_ for TearDown.
    void packing_weight(long double weight) {
        weight_ = Get_SA_Params().Get_Prop("DS_PACKING_WEIGHT");
        if (weight_ == nullptr)
            weight_ =
                Get_SA_Params().Add_prop("DS_PACKING_WEIGHT", PROPERTY_NUM, "DS_PACKING_WEIGHT");
        old_weight_ = weight_->AsNum();
        weight_->set_AsNum(weight);
    }
    // Stores one entry of a code table. The Latin name is built from the code, so R1 is expected
    // in print as "L R1".
    void coded(const char* table, const char* key, const std::string& code) {
        insert_row(table, {{key, code}, {"ANAME", "ا" + code}, {"LNAME", "L " + code}});
    }
    // Every shipment belongs to D02 and centre 1, which is why the expected rows show "Name D02"
    // or "Centre One". Status, amounts and weights come from the caller.
    void ship(const std::string& id, const std::string& date, T_Inv_Rules_Columns more) {
        stored_row(
            "DS_SHIPMENT_TBL",
            {{"DS_SHIPMENT", id}, {"DOC_DATE", date}, {"DISTR_ID", "D02"}, {"SL_LOC_ID", "1"}},
            more);
    }
    // All lines share the transaction number T1, so callers give each one its own counter. The
    // date goes into both TRANS_DATE and ADD_DATE.
    void ship_line(const char* type, const char* counter, const char* shipment, const char* date,
                   const char* time, const char* user, T_Inv_Rules_Columns more = {}) {
        stored_row("DS_SHIPMENT_TRANS_DETAIL_TBL",
                   {{"TRANS_TYPE", type},
                    {"DS_SHIPMENT_TRANS", "T1"},
                    {"COUNTER", counter},
                    {"DS_SHIPMENT", shipment},
                    {"TRANS_DATE", date},
                    {"ADD_DATE", date},
                    {"ADD_TIME", time},
                    {"USER_ID", user}},
                   more);
    }

    // Null until packing_weight is called; the fixture does not own the property.
    O_Abs_Property* weight_ = nullptr;
    long double old_weight_ = 0;
};

// A return is printed when its own date lies in the month, its original invoice is dated before
// the month, and its distributor and centre are within the ranges.
TEST_P(Month_Close_Pairs, ReturnsOfTheMonthAgainstEarlierInvoices) {
    // Distributors of codes in the dictionary's format, which the range edits keep.
    distr("100002", "D01", "1", 2, 7, "0100109007");
    distr("100005", "D01", "1", 2, 8, "0100109008");
    // Credit invoices of January (C1) and February (C2); returns in February against C1 (R1 of
    // 100002 on SH1, R3 of 100005, R5 of centre "40") and against C2 (R2); R4 against C1 in
    // March.
    inv_header("CR", "C1", "100002", "2024-01-20", {{"SL_LOC_ID", "1"}, {"NET_VAL", "100"}});
    inv_header("CR", "C2", "100002", "2024-02-03", {{"SL_LOC_ID", "1"}, {"NET_VAL", "50"}});
    // ORG_INV_ID ties the return to its invoice; the report reads the invoice's date and value
    // through it.
    const auto ret = [this](const char* id, const char* distr, const char* date, const char* org,
                            const char* centre, const char* value) {
        inv_header("RD", id, distr, date,
                   {{"SL_LOC_ID", centre},
                    {"NET_VAL", value},
                    {"ORG_INV_ID", org},
                    {"DS_SHIPMENT", "SH1"}});
    };
    // R1 and R3 meet every condition and each of the others fails one: R2 returns a February
    // invoice, R4 is dated in March, and R5 is of centre 40, above the upper bound of 1.
    ret("R1", "100002", "2024-02-10", "C1", "1", "30");
    ret("R2", "100002", "2024-02-11", "C2", "1", "20");
    ret("R3", "100005", "2024-02-12", "C1", "1", "10");
    ret("R4", "100002", "2024-03-01", "C1", "1", "5");
    ret("R5", "100002", "2024-02-13", "C1", "40", "7");
    // A fatal failure inside a helper leaves just that helper, so the test must stop here itself
    // before it opens a form on incomplete rows.
    if (HasFatalFailure()) return;
    open("Q_DS_RET_PREV_MONTH");
    february();
    EXPECT_EQ(query_->Criteria_Text("From_date"), "2024-02-01");
    EXPECT_EQ(query_->Criteria_Text("to_date"), "2024-02-29");
    // The lower bound alone is filled by validation; the upper one is set by hand, as the last
    // centre would let R5 in.
    whole_ranges({"FROM_LOC_ID"});
    EXPECT_EQ(query_->Criteria_Text("FROM_LOC_ID"), "1");
    set("FROM_DISTR_ID", "100000");
    set("TO_DISTR_ID", "100009");
    set("TO_LOC_ID", "1");
    const std::vector<std::string> r1 = {"SH1",         "R1",         "2024-02-10", "30",
                                         "C1",          "2024-01-20", "100",        "100002",
                                         "Name 100002", "1",          "Centre One"};
    const std::vector<std::string> r3 = {"SH1",         "R3",         "2024-02-12", "10",
                                         "C1",          "2024-01-20", "100",        "100005",
                                         "Name 100005", "1",          "Centre One"};
    EXPECT_EQ(run(), (Pair_Rows{r1, r3}));
    // Grouped by the distributor: his group instead of his two columns.
    set("GROUP_BY_DISTR", "1");
    // Removes cells 7 and 8, the distributor's code and name; the end of the erased range is
    // exclusive.
    const auto without_distr = [](std::vector<std::string> row) {
        row.erase(row.begin() + 7, row.begin() + 9);
        return row;
    };
    const Printed_Rows grouped = printed();
    // Two distributors with one return each give heading, row, heading, row. The assertion stops
    // the test before the indexes below could run past the end.
    ASSERT_EQ(grouped.size(), 4u) << test::Dump_Rows(grouped);
    EXPECT_EQ(grouped[1], without_distr(r1));
    EXPECT_EQ(grouped[3], without_distr(r3));
    EXPECT_NE(grouped[0][0].find("Name 100002"), std::string::npos) << grouped[0][0];
    EXPECT_NE(grouped[2][0].find("Name 100005"), std::string::npos) << grouped[2][0];
    // Plain again on the same report form.
    set("GROUP_BY_DISTR", "0");
    // The two columns dropped for the grouping must come back.
    EXPECT_EQ(run(), (Pair_Rows{r1, r3}));
}

// A receipt counts by its own date, and each shipment it pays is judged separately: P1 prints for
// SP1 of January but not for SP2 of February. P3 is itself dated in January and stays out.
TEST_P(Month_Close_Pairs, ShipmentPaymentsOfTheMonthForEarlierShipments) {
    coded("DS_SHIPMENT_RECEIVER_TBL", "RECEIVER", "R1");
    coded("DS_SHIPMENT_RECEIVER_TBL", "RECEIVER", "R2");
    ship("SP1", "2024-01-15", {{"SHIPMENT_AMOUNT", "100"}});
    ship("SP2", "2024-02-05", {{"SHIPMENT_AMOUNT", "40"}});
    ship("SP3", "2024-01-20", {{"SHIPMENT_AMOUNT", "70"}});
    // P1 (R2) pays SP1 of January and SP2 of February; P2 (R1) SP3; P3 of January SP1 again.
    const auto receipt = [this](const char* id, const char* date, const char* receiver,
                                std::vector<const char*> shipments) {
        // The receiver is stored in the receipt header's SM_ID.
        inv_header("PR", id, "D02", date, {{"SM_ID", receiver}});
        int counter = 0;
        for (const char* s : shipments)
            insert_row("DS_SHIPMENT_PAYMENT_TBL", {{"FLAG_TYPE", "PR"},
                                                   {"DOC_ID", id},
                                                   {"COUNTER", std::to_string(++counter)},
                                                   {"DS_SHIPMENT", s},
                                                   {"AMOUNT", "1"}});
    };
    receipt("P1", "2024-02-10", "R2", {"SP1", "SP2"});
    receipt("P2", "2024-02-08", "R1", {"SP3"});
    receipt("P3", "2024-01-25", "R1", {"SP1"});
    if (HasFatalFailure()) return;
    open("Q_DS_Shipment_payment_prev_month");
    february();
    whole_ranges({"FROM_RECEIVER", "TO_RECEIVER", "FROM_LOC_ID", "TO_LOC_ID"});
    // The amount is the shipment's own, 70 here, not the 1 stored on the payment line.
    const std::vector<std::string> p2 = {"P2", "2024-02-08", "SP3", "2024-01-20", "70",
                                         "R1", "L R1",       "1",   "Centre One"};
    const std::vector<std::string> p1 = {"P1", "2024-02-10", "SP1", "2024-01-15", "100",
                                         "R2", "L R2",       "1",   "Centre One"};
    EXPECT_EQ(run(), (Pair_Rows{p2, p1}));
    set("GROUP_BY_RECEIVER", "1");
    // Removes cells 5 and 6, the receiver's code and name.
    const auto without_receiver = [](std::vector<std::string> row) {
        row.erase(row.begin() + 5, row.begin() + 7);
        return row;
    };
    const Printed_Rows grouped = printed();
    ASSERT_EQ(grouped.size(), 4u) << test::Dump_Rows(grouped);
    EXPECT_EQ(grouped[1], without_receiver(p2));
    EXPECT_EQ(grouped[3], without_receiver(p1));
}

// V1's document date of 30 January lies outside the range, so its row proves that the void date is
// the one compared.
TEST_P(Month_Close_Pairs, CancelledShipmentsByTheirVoidDate) {
    coded("DS_SHIPMENT_TYPE_TBL", "DS_SHIPMENT_TYPE", "T1");
    coded("DS_SHIPMENT_PLACE_TBL", "DS_SHIPMENT_PLACE", "P1");
    coded("DS_SHIPMENT_ZONE_TBL", "DS_SHIPMENT_ZONE", "Z1");
    // V1 cancelled in the range, V2 after it; V3 has a void date but another status.
    ship("V1", "2024-01-30",
         {{"SHIPMENT_STATUS", "9"},
          {"VOID_DATE", "2024-02-10"},
          {"LAST_USER", "U9"},
          {"DS_SHIPMENT_TYPE", "T1"},
          {"DS_SHIPMENT_PLACE", "P1"},
          {"DS_SHIPMENT_ZONE", "Z1"},
          {"SHIPMENT_AMOUNT", "55"},
          {"SHIP_TOTAL_WEIGHT", "4.5"},
          {"NO_OF_PACKING", "2"},
          {"LNAME", "Cancelled"}});
    ship("V2", "2024-01-30", {{"SHIPMENT_STATUS", "9"}, {"VOID_DATE", "2024-03-05"}});
    ship("V3", "2024-01-30", {{"SHIPMENT_STATUS", "3"}, {"VOID_DATE", "2024-02-11"}});
    if (HasFatalFailure()) return;
    open("Q_DS_SHIPMENT_VOID");
    set("FROM_DATE", "2024-02-01");
    set("TO_DATE", "2024-02-29");
    EXPECT_EQ(run(), (Pair_Rows{{"V1", "2024-01-30", "L T1", "55", "Name D02", "L P1", "L Z1",
                                 "4.5", "U9", "2024-02-10", "2", "Cancelled"}}));
}

// Each weighing line gives a row, unless its shipment is cancelled; the reviewer comes from the
// shipment's latest review line.
TEST_P(Month_Close_Pairs, WeighingLogWithPackageWeightAndReviewer) {
    for (const auto& [id, name] : {std::pair{"U1", "Reviewer One"}, std::pair{"U2", "Weigher Two"},
                                   std::pair{"U3", "Reviewer Three"}})
        insert_row("S_USER_TBL",
                   {{"OBJ_TYPE", "U"}, {"USER_ID", id}, {"ANAME", name}, {"LNAME", name}});
    ship("W1", "2024-02-01",
         {{"SHIPMENT_STATUS", "2"},
          {"ACTUAL_WEIGHT", "10"},
          {"SHIP_TOTAL_WEIGHT", "12"},
          {"SHIPMENT_AMOUNT", "80"}});
    ship("W2", "2024-02-01", {{"SHIPMENT_STATUS", "9"}, {"ACTUAL_WEIGHT", "10"}});
    ship("W3", "2024-02-01",
         {{"SHIPMENT_STATUS", "3"},
          {"ACTUAL_WEIGHT", "5"},
          {"SHIP_TOTAL_WEIGHT", "5"},
          {"SHIPMENT_AMOUNT", "20"}});
    // W1 weighed by U2 and reviewed twice, last by U3; W3 weighed, never reviewed; W2 cancelled.
    ship_line("DS_SHIP_WEIGHT", "1", "W1", "2024-02-10", "10:00:00", "U2",
              {{"GUID_WEIGHT", "13"}, {"NO_OF_PACKING", "3"}, {"LNAME", "Heavy"}});
    ship_line("DS_SHIP_ITEM_REV", "2", "W1", "2024-02-09", "09:00:00", "U1");
    // Later by date but earlier by time of day than U1's review, so comparing times alone would
    // pick the wrong reviewer.
    ship_line("DS_SHIP_ITEM_REV", "3", "W1", "2024-02-10", "08:00:00", "U3");
    ship_line("DS_SHIP_WEIGHT", "4", "W2", "2024-02-10", "11:00:00", "U2",
              {{"GUID_WEIGHT", "10"}, {"NO_OF_PACKING", "1"}});
    // Without a review the weighing must still print, with the reviewer blank.
    ship_line("DS_SHIP_WEIGHT", "5", "W3", "2024-02-11", "09:30:00", "U2",
              {{"GUID_WEIGHT", "6"}, {"NO_OF_PACKING", "1"}});
    if (HasFatalFailure()) return;
    // A package weight of 0 stays 0: the difference is the scale's less the expected weight.
    packing_weight(0);
    open("Q_DS_SHIPMENT_WEIGHT");
    set("FROM_DATE", "2024-02-01");
    set("TO_DATE", "2024-02-29");
    // Fills in the cells both rows share. The order is the report's column order, with the package
    // weight at index 13 and the difference at 14.
    const auto row = [](const char* id, const char* date, const char* amount, const char* time,
                        const char* packs, const char* total, const char* actual, const char* scale,
                        const char* pack, const char* diff, const char* notes,
                        const char* reviewer) {
        return std::vector<std::string>{
            id,   "2024-02-01",  "",    amount,   "Name D02", "",    "",
            date, time,          packs, total,    actual,     scale, pack,
            diff, "Weigher Two", notes, reviewer, ""};
    };
    // The expected weight is the actual one, not the shipment's total: W1 gives 13 - 10 = 3, where
    // its total of 12 would give 1.
    EXPECT_EQ(run(), (Pair_Rows{row("W1", "2024-02-10", "80", "10:00:00", "3", "12", "10", "13",
                                    "0", "3", "Heavy", "Reviewer Three"),
                                row("W3", "2024-02-11", "20", "09:30:00", "1", "5", "5", "6", "0",
                                    "1", "", "")}));
    // Two units a package: W1's three packages weigh 6.
    packing_weight(2);
    // The form stays open, so this run has to pick up the changed parameter.
    const Pair_Rows rows = run();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][13], "6");
    // 13 on the scale less 10 actual and 6 of packages.
    EXPECT_EQ(rows[0][14], "-3");
}

// Runs every test above once per engine, with the name as the test parameter.
INSTANTIATE_TEST_SUITE_P(Backends, Month_Close_Pairs, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
