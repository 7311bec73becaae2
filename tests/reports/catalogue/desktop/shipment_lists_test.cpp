// The shipment list fired from its query form on both engines: statuses and preparation states
// chosen by moving them between lists, the order set by moving columns up the order list, and
// the print state boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "tests/reports/catalogue/desktop/shipment_pairs_fixture.h"
#include "ui/controls/buttons.h"
#include "ui/controls/list_boxes.h"

namespace qzv {
namespace {

using test::Pair_Rows;

class Shipment_Lists : public test::Shipment_Pairs_Test {
protected:
    void SetUp() override {
        Shipment_Pairs_Test::SetUp();
        if (HasFatalFailure()) return;
        // id, date, status, preparation, print mark ("-" for NULL), void.
        ship("L1", "2024-01-05", "0", "10", "P", "0");
        ship("L2", "2024-01-03", "2", "20", "-", "0");
        ship("L3", "2024-01-04", "4", "30", "", "0");
        ship("L4", "2024-01-04", "2", "20", "", "1");
        ship("L5", "2024-02-04", "2", "20", "", "0");
    }
    void ship(const char* id, const char* date, const char* status, const char* prepare,
              const std::string& detailed, const char* is_void) {
        if (detailed == "-")
            insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", id},
                                           {"DOC_DATE", date},
                                           {"DISTR_ID", "D02"},
                                           {"SHIPMENT_STATUS", status},
                                           {"PREPARE_STATUS", prepare},
                                           {"VOID", is_void},
                                           {"SHIPMENT_AMOUNT", "100"}});
        else
            insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", id},
                                           {"DOC_DATE", date},
                                           {"DISTR_ID", "D02"},
                                           {"SHIPMENT_STATUS", status},
                                           {"PREPARE_STATUS", prepare},
                                           {"DETAILED", detailed},
                                           {"VOID", is_void},
                                           {"SHIPMENT_AMOUNT", "100"}});
    }
    void start() {
        open("Q_DS_SHIPMENT_LIST");
        // The dates start at today.
        EXPECT_EQ(query_->Criteria_Text("FROM_DATE"), Today_Date_Text());
        EXPECT_EQ(query_->Criteria_Text("TO_DATE"), Today_Date_Text());
        // The shipment range edits keep their dictionary's forced default.
        for (const char* id : {"FROM_ID", "TO_ID"})
            EXPECT_EQ(query_->Criteria(id)->Force_Dict_Default(), Logic_True) << id;
        set("FROM_ID", "L0");
        set("TO_ID", "L9");
        set("FROM_DATE", "2024-01-01");
        set("TO_DATE", "2024-01-31");
    }
    O_PreListBox& list(const char* id) {
        auto* found = dynamic_cast<O_PreListBox*>(query_->Criteria(id));
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }
    void click(const char* name) {
        for (plat::Component* c : query_->Components())
            if (auto* button = dynamic_cast<o_button*>(c);
                button != nullptr && button->Name() == name)
                return button->Click();
        ADD_FAILURE() << "no button " << name;
    }
    // The Latin texts of a list's items.
    static std::vector<std::string> latin(const O_PreListBox& l) {
        std::vector<std::string> out;
        for (int i = 0; i < l.Items_Count(); ++i) out.push_back(l.Get_LItem(i));
        return out;
    }
    // The shipment ids of the list, each after its row number.
    std::vector<std::string> ids() {
        std::vector<std::string> out;
        for (const auto& row : display()) {
            // Without data rows the total row's lone cell of the unsummed number is left.
            if (row.size() < 2) continue;
            EXPECT_EQ(row.at(0), std::to_string(out.size() + 1));
            out.push_back(row.at(1));
        }
        return out;
    }
    using Ids = std::vector<std::string>;
};

TEST_P(Shipment_Lists, ChosenStatusesAndPreparationStates) {
    if (HasFatalFailure()) return;
    start();
    // Nothing chosen: every shipment of the ranges that is not void.
    EXPECT_EQ(ids(), (Ids{"L1", "L2", "L3"}));
    // Choose "Count the packages" and then "Paid" (the fourth left once the first moved).
    list("STATUS_LIST").set_Selected_Item(2);
    click("status_Sel_Btn");
    list("STATUS_LIST").set_Selected_Item(3);
    click("status_Sel_Btn");
    EXPECT_EQ(latin(list("STATUS_SELECTED_LIST")), (Ids{"Count the packages", "Paid"}));
    EXPECT_EQ(ids(), (Ids{"L2", "L3"}));
    list("PREPARE_LIST").set_Selected_Item(1);
    click("prepare_Sel_Btn");
    EXPECT_EQ(ids(), (Ids{"L2"}));
    // Everything chosen, then everything given back: no restriction again.
    click("status_Sel_All_Btn");
    EXPECT_EQ(list("STATUS_LIST").Items_Count(), 0);
    EXPECT_EQ(list("STATUS_SELECTED_LIST").Items_Count(), 5);
    click("prepare_Un_Sel_All_Btn");
    EXPECT_EQ(list("PREPARE_LIST").Items_Count(), 3);
    EXPECT_EQ(ids(), (Ids{"L1", "L2", "L3"}));
    click("status_Un_Sel_All_Btn");
    EXPECT_EQ(ids(), (Ids{"L1", "L2", "L3"}));
}

TEST_P(Shipment_Lists, OrderMovedUpAndPrintState) {
    if (HasFatalFailure()) return;
    start();
    // "Date" moved to the top: by date first; the first item does not move further up.
    O_PreListBox& order = list("ORDER_BY_LIST");
    order.set_Selected_Item(1);
    click("Up_Btn");
    EXPECT_EQ(order.Selected_Item(), 0);
    click("Up_Btn");
    EXPECT_EQ(latin(order), (Ids{"Date", "Shipment ID", "Status", "Prepare Status"}));
    EXPECT_EQ(ids(), (Ids{"L2", "L3", "L1"}));
    EXPECT_EQ(query_->Criteria_Text("ORDERED_BY_TEXT"),
              "Date, Shipment ID, Status, Prepare Status");
    // Printed, not printed (an empty or missing mark), both: nothing.
    const struct {
        const char* printed;
        const char* not_printed;
        Ids expected;
    } cases[] = {{"1", "0", {"L1"}}, {"0", "1", {"L2", "L3"}}, {"1", "1", {}}};
    for (const auto& c : cases) {
        set("PRINTED", c.printed);
        set("NOT_PRINTED", c.not_printed);
        EXPECT_EQ(ids(), c.expected) << c.printed << c.not_printed;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Lists, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
