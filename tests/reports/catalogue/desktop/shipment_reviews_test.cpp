// The shipment weight review fired from its query form on both engines: the weight difference
// after the packages' own weight, its bounds, the chosen statuses, and the users of the last
// weighing and items review.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/business_objects.h"
#include "directsales/kernel/sa_params.h"
#include "reports/engine/rep_config.h"
#include "tests/reports/catalogue/desktop/shipment_pairs_fixture.h"
#include "ui/controls/buttons.h"
#include "ui/controls/list_boxes.h"

namespace qzv {
namespace {

using test::Pair_Rows;

// Both tests read the same six shipments: W1 to W4 can be listed, while W5 (status 1) and W6
// (void) must stay out of every result. Changing a row in SetUp therefore changes the expected
// values of both.
class Shipment_Reviews : public test::Shipment_Pairs_Test {
protected:
    // The base class must be set up before any row is inserted. If it fails fatally, weight_ stays
    // null, which TearDown relies on.
    void SetUp() override {
        Shipment_Pairs_Test::SetUp();
        if (HasFatalFailure()) return;
        // A packing weight of 0 is read as half a unit.
        weight_ = Get_SA_Params().Get_Prop("DS_PACKING_WEIGHT");
        // The parameter may not exist yet, so it is added as a numeric property before its value
        // is read and replaced.
        if (weight_ == nullptr)
            weight_ =
                Get_SA_Params().Add_prop("DS_PACKING_WEIGHT", PROPERTY_NUM, "DS_PACKING_WEIGHT");
        old_weight_ = weight_->AsNum();
        weight_->set_AsNum(0);
        // id, status, amount, paid, scale weight, invoices' weight, packages, void.
        ship("W1", "2", "100", "0", "20", "10", "10", "0");  // 20 - 10 - 10 x 0.5 = 5
        ship("W2", "2", "100", "0", "10", "10", "0", "0");   // 0
        // The difference is negative here: 9 - 10 - 2 x 0.5 = -2.
        ship("W3", "4", "100", "40", "9", "10", "2", "0");   // -2, part paid
        ship("W4", "3", "100", "0", "13", "10", "0", "0");   // 3
        ship("W5", "1", "100", "0", "90", "10", "0", "0");   // not weighed yet
        ship("W6", "2", "100", "0", "90", "10", "0", "1");   // void
        // W1 is weighed twice on one day; the report must show the later entry, 11:30:00 by U2,
        // and take the review user from the separate DS_SHIP_ITEM_REV entry.
        detail("W1", "DS_SHIP_WEIGHT", "1", "10:00:00", "U1");
        detail("W1", "DS_SHIP_WEIGHT", "2", "11:30:00", "U2");
        detail("W1", "DS_SHIP_ITEM_REV", "3", "12:00:00", "U1");
        for (const auto& [id, name] :
             {std::pair{"U1", "Reviewer One"}, std::pair{"U2", "Weigher Two"}})
            insert_row("S_USER_TBL",
                       {{"OBJ_TYPE", "U"}, {"USER_ID", id}, {"ANAME", name}, {"LNAME", name}});
    }
    // The parameter is reached through Get_SA_Params() and not owned by the fixture, so its number
    // is put back before the base class is torn down.
    void TearDown() override {
        if (weight_ != nullptr) weight_->set_AsNum(old_weight_);
        Shipment_Pairs_Test::TearDown();
    }
    void ship(const char* id, const char* status, const char* amount, const char* paid,
              const char* scale, const char* actual, const char* packages, const char* is_void) {
        insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", id},
                                       {"DOC_DATE", "2024-01-10"},
                                       {"DISTR_ID", "D02"},
                                       {"SHIPMENT_STATUS", status},
                                       {"SHIPMENT_AMOUNT", amount},
                                       {"PAID_AMOUNT", paid},
                                       {"GUID_WEIGHT", scale},
                                       {"ACTUAL_WEIGHT", actual},
                                       {"NO_OF_PACKING", packages},
                                       {"VOID", is_void}});
    }
    // Every entry has the same date and the same DS_SHIPMENT_TRANS, so only the counter and the
    // time tell two weighings of a shipment apart.
    void detail(const char* shipment, const char* type, const char* counter, const char* time,
                const char* user) {
        insert_row("DS_SHIPMENT_TRANS_DETAIL_TBL", {{"TRANS_TYPE", type},
                                                    {"DS_SHIPMENT_TRANS", "T1"},
                                                    {"COUNTER", counter},
                                                    {"DS_SHIPMENT", shipment},
                                                    {"TRANS_DATE", "2024-01-10"},
                                                    {"ADD_TIME", time},
                                                    {"USER_ID", user}});
    }
    // Presses the first button of that name on the open query form. A missing name is a non-fatal
    // failure, so the test goes on without the click.
    void click(const char* name) {
        for (plat::Component* c : query_->Components())
            if (auto* button = dynamic_cast<o_button*>(c);
                button != nullptr && button->Name() == name)
                return button->Click();
        ADD_FAILURE() << "no button " << name;
    }
    // The form must be open and the id must belong to a list box, since the cast result is
    // dereferenced unchecked.
    O_PreListBox& list(const char* id) {
        return *dynamic_cast<O_PreListBox*>(query_->Criteria(id));
    }
    // Shipment, weighing time, status, difference, weighing user, review user of each row.
    Pair_Rows review() {
        // Runs the report through display() and keeps six columns of each row. A row too short for
        // a column gives "(none)", so it fails the comparison instead of being read past its end.
        Pair_Rows picked;
        for (const auto& row : display()) {
            std::vector<std::string> cells;
            for (std::size_t i : {0, 2, 3, 8, 10, 11})
                cells.push_back(i < row.size() ? row[i] : "(none)");
            picked.push_back(cells);
        }
        return picked;
    }

    O_Abs_Property* weight_ = nullptr;
    long double old_weight_ = 0;
};

TEST_P(Shipment_Reviews, WeightDifferencesWithinTheBoundsAndTheirUsers) {
    if (HasFatalFailure()) return;
    open("Q_DS_SHIPMENT_ITEMS_REVIEW");
    set("FROM_DATE", "2024-01-01");
    set("TO_DATE", "2024-01-31");
    // With no status chosen, all four weighed shipments are expected. The order matters, as the
    // later checks pick rows by index.
    const Pair_Rows all{{"W1", "11:30:00", "Not Deleived", "5", "Weigher Two", "Reviewer One"},
                        {"W2", "", "Not Deleived", "0", "", ""},
                        {"W3", "", "Partaily Paid", "-2", "", ""},
                        {"W4", "", "Deleived", "3", "", ""}};
    EXPECT_EQ(review(), all);
    EXPECT_EQ(query_->ROForm()->Rep_Config_Class()->Page_Orientation(), poLandscape);
    // A lower bound of 1 leaves out differences below it; an upper one those above it.
    set("FROM_DIFF", "1");
    EXPECT_EQ(review(), (Pair_Rows{all[0], all[3]}));
    set("TO_DIFF", "4");
    // The lower bound of 1 is still set, so W1 (5) drops out and W4 (3) remains.
    EXPECT_EQ(review(), (Pair_Rows{all[3]}));
}

TEST_P(Shipment_Reviews, ChosenStatusesLimitTheRows) {
    if (HasFatalFailure()) return;
    open("Q_DS_SHIPMENT_ITEMS_REVIEW");
    set("FROM_DATE", "2024-01-01");
    set("TO_DATE", "2024-01-31");
    // The statuses offered start after "1".
    O_PreListBox& offered = list("status_List");
    ASSERT_GT(offered.Items_Count(), 1);
    EXPECT_EQ(offered.Get_Buffer_Item(0), "2");
    // "Deleived" copied twice stays once; "Paid" copied, then cancelled.
    for (int i = 0; i < offered.Items_Count(); ++i)
        if (offered.Get_Buffer_Item(i) == "3") offered.set_Selected_Item(i);
    // The second click repeats the same selection and must not add a second "3".
    click("status_Sel_Btn");
    click("status_Sel_Btn");
    for (int i = 0; i < offered.Items_Count(); ++i)
        if (offered.Get_Buffer_Item(i) == "4") offered.set_Selected_Item(i);
    click("status_Sel_Btn");
    O_PreListBox& chosen = list("status_Selected_List");
    EXPECT_EQ(chosen.Items_Count(), 2);
    // Index 1 is "4", copied after "3"; removing it must leave "3" as the selected entry.
    chosen.set_Selected_Item(1);
    click("O_UserBtn1");
    ASSERT_EQ(chosen.Items_Count(), 1);
    EXPECT_EQ(chosen.Selected_Item(), 0);
    // Only status "3" is left, which W4 alone has.
    const Pair_Rows rows = review();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "W4");
    // All statuses chosen: every weighed shipment.
    click("status_Sel_All_Btn");
    // W5 is still left out, because its status "1" is not among those offered.
    EXPECT_EQ(review().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Reviews, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
