// The items additional data balances and profit run from their query form on both engines: a
// level by its codes with and without detail by items, rows by additional-data values (a
// repeated condition refused, the level's own code not addable), and a level whose table the
// statement joins.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dictionary/form_registries.h"
#include "reports/catalogue/sales_obj_balances.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "tests/reports/catalogue/desktop/report_transcript.h"
#include "tests/reports/catalogue/sales_obj_fixture.h"
#include "ui/controls/buttons.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/list_boxes.h"

namespace qzv {
namespace {

using Lines = std::vector<std::string>;
using test::Pair_Rows;

class Sales_Obj_Pairs : public test::Pair_Run_Test<test::Sales_Obj_Test> {
protected:
    void SetUp() override {
        Pair_Run_Test::SetUp();
        if (HasFatalFailure()) return;
        sales_obj_world();
        // The item groups, and the stores that are both a level of the sales lines and an
        // additional-data field of the items (DA_ST_STORE).
        groups_.emplace(sid_, "ST_GROUP");
        (*groups_)->F_Module_Id = "ST";
        (*groups_)->set_Fld_Names_Arab("IT_GRP_ID");
        (*groups_)->set_Fld_Names_Latin("IT_GRP_ID");
        (*groups_)->set_master_Table_Info_Name("ST_GROUP_TBL");
        (*groups_)->F_Name_AFld_Name = "ANAME";
        (*groups_)->F_Name_LFld_Name = "LNAME";
        (*groups_)->Obj_Name().Assign("المجموعات", "Groups");
        for (const auto& [id, name] : {std::pair{"G1", "Group One"}, {"G2", "Group Two"}})
            insert_row("ST_GROUP_TBL", {{"IT_GRP_ID", id}, {"LNAME", name}});
        for (const auto& [id, name] : {std::pair{"S1", "Store One"}, {"S2", "Store Two"}})
            insert_row("ST_STORES_TBL", {{"STORE_ID", id}, {"LNAME", name}});
        outside_.execute("ALTER TABLE " + phys("ST_ITEM_TBL") + " ADD DA_ST_STORE VARCHAR(20)");
        for (const auto& [item, store] : {std::pair{"I14", "S1"}, {"I105", "S1"}, {"I2", "S2"}})
            outside_.execute("UPDATE " + phys("ST_ITEM_TBL") + " SET DA_ST_STORE = '" + store +
                             "' WHERE ITEM_ID = '" + item + "'");
        outside_.execute("UPDATE " + phys("SA_INVOICES_ITEMS_TBL") + " SET STORE_ID = 'S2'");
        insert_row("S_EXTRA_DATA_CONFIG_TBL", {{"COMP_ID", Get_Session_Comp_Id(sid_)},
                                               {"DICT_ID", "ST_ITEM"},
                                               {"RELATED_DICT", "ST_STORE"},
                                               {"OBJ_ADD", "1"},
                                               {"OBJ_SEGMENT", "0"}});
        Add_Extra_Data_Dict("ST_ITEM");
    }
    void TearDown() override {
        // The forms go before the dictionary they read.
        if (query_) {
            if (O_ROForm* report = query_->ROForm()) report->Free();
            query_.reset();
        }
        groups_.reset();
        Clear_Form_Registries();
        Pair_Run_Test::TearDown();
    }

    TQ_Declared_Pair& open_on(const char* id, const char* level) {
        TQ_Declared_Pair& form = open(id);
        choose("REP_TYPE", level);
        set("FROM_DATE", Day_0);
        set("TO_DATE", Day_3);
        return form;
    }
    void choose(const char* combo_id, const std::string& key) {
        auto* combo = dynamic_cast<O_ComboBox*>(query_->Criteria(combo_id));
        ASSERT_NE(combo, nullptr) << combo_id;
        const Text_Lines& keys = combo->Items_Buffer_Arabic();
        for (int i = 0; i < keys.count(); ++i)
            if (keys[i] == key) return combo->set_Selected_Item(i);
        FAIL() << key << " is not offered by " << combo_id;
    }
    void click(const char* button) { query_->Button(button)->Click(); }
    Lines transcript() {
        run();
        return report() != nullptr ? test::Report_Transcript(*report()->Form_Report()) : Lines{};
    }

    std::optional<test::Test_Dict> groups_;
};

// By group with and without detail: the rows list the groups with a sale up to the to date,
// each with its figures of the period; with detail the items within their group.
TEST_P(Sales_Obj_Pairs, BalancesByLevelAndByItems) {
    TQ_Declared_Pair& form = open_on("Q_SA_OBJ_BALANCE", "ST_GROUP");
    EXPECT_EQ(form.Criteria("REP_TITLE")->Get_Buffer(LATIN)->AsText(),
              "Groups Trans. Summary Report");
    EXPECT_EQ(form.Criteria("REP_TITLE")->Get_Buffer(ARABIC)->AsText(), "كشف  ملخص حركة المجموعات");
    set("FROM_ID", "G1");
    set("TO_ID", "G2");
    set("DETAILED_BY_ITEMS", "0");
    EXPECT_EQ(transcript(), (Lines{"G1 | Group One | 6 | 190 | 20 | 10.526 | 170",
                                   "G2 | Group Two | 1 | 7 | 0 | 0.000 | 7"}));
    set("DETAILED_BY_ITEMS", "1");
    EXPECT_EQ(transcript(),
              (Lines{"# Groups  :  G1  Group One", "I14 | Item I14 | 6 | 190 | 20 | 10.526 | 170",
                     "=  |  | 6 | 190 | 20 |  | 170", "# Groups  :  G2  Group Two",
                     "I2 | Item I2 | 1 | 7 | 0 | 0.000 | 7", "=  |  | 1 | 7 | 0 |  | 7"}));
    EXPECT_EQ(form.Fragment("ORDER_BY").sql, "TBL_A6.IT_GRP_ID,TBL_AR.ITEM_ID");
    EXPECT_EQ(form.Fragment("TABLE_INFO_CTRL").sql, "");
}

// Rows by the items' store: the level's own code cannot be added, a repeated condition is
// refused, and the values narrow the rows; with detail the items within each value.
TEST_P(Sales_Obj_Pairs, BalancesByAdditionalData) {
    TQ_Declared_Pair& form = open_on("Q_SA_OBJ_BALANCE", "ST_ITEM");
    set("USE_ADDITIONAL_DATA", "1");
    form.Criteria("USE_ADDITIONAL_DATA")->OnChangeValue()(nullptr);
    EXPECT_FALSE(form.Button("Add_Btn")->Enabled());
    choose("OBJ_ID", "ST_STORE");
    EXPECT_TRUE(form.Button("Add_Btn")->Enabled());
    set("FROM_OBJ", "S1");
    set("TO_OBJ", "S2");
    click("Add_Btn");
    click("Add_Btn");
    EXPECT_EQ(boxes_.texts, (std::vector<std::string>{Obj_Condition_Exists_Message}));
    auto* conditions = dynamic_cast<O_ListBox*>(form.Criteria("CONDITION_LIST"));
    ASSERT_EQ(conditions->Items_Count(), 1);
    EXPECT_EQ(conditions->Get_LItem(0), "From Stores ID >= S1   To Stores ID <= S2");
    // Another range of the field, removed again.
    set("TO_OBJ", "S1");
    click("Add_Btn");
    ASSERT_EQ(conditions->Items_Count(), 2);
    conditions->set_Selected_Item(1);
    click("Remove_Btn");
    ASSERT_EQ(conditions->Items_Count(), 1);
    EXPECT_EQ(conditions->Get_LItem(0), "From Stores ID >= S1   To Stores ID <= S2");

    set("DETAILED_BY_ITEMS", "0");
    EXPECT_EQ(transcript(), (Lines{" S1 |   Store One | 6 | 190 | 20 | 10.526 | 170",
                                   " S2 |   Store Two | 1 | 7 | 0 | 0.000 | 7"}));
    // The code ends left empty took the first and the last item.
    EXPECT_EQ(form.Criteria_Text("FROM_ID"), "FEE");
    EXPECT_EQ(form.Criteria_Text("TO_ID"), "INS");
    // The values bound, never pasted.
    EXPECT_EQ(form.Fragment("EXTRA_CONDITION").sql,
              " And (TBL_A3.DA_ST_STORE >= :P1) AND (TBL_A3.DA_ST_STORE <= :P2)");
    set("DETAILED_BY_ITEMS", "1");
    EXPECT_EQ(transcript(),
              (Lines{"#   S1   Store One", "I14 | Item I14 | 6 | 190 | 20 | 10.526 | 170",
                     "=  |  | 6 | 190 | 20 |  | 170", "#   S2   Store Two",
                     "I2 | Item I2 | 1 | 7 | 0 | 0.000 | 7", "=  |  | 1 | 7 | 0 |  | 7"}));
}

// Profit: the net sales less the cost, bounded by the range; stores join their table to the
// lines' store.
TEST_P(Sales_Obj_Pairs, ProfitByRangeAndJoinedLevel) {
    TQ_Declared_Pair& form = open_on("Q_SA_OBJ_PROFIT", "ST_GROUP");
    set("FROM_ID", "G1");
    set("TO_ID", "G1");
    set("DETAILED_BY_ITEMS", "0");
    EXPECT_EQ(transcript(), (Lines{"G1 | Group One | 170 | 40 | 130"}));

    choose("REP_TYPE", "ST_STORE");
    set("FROM_ID", "S1");
    set("TO_ID", "S2");
    // The codes checked show their names in the displays beside them.
    for (const char* id : {"FROM_ID", "TO_ID"})
        EXPECT_EQ(form.Criteria(id)->DoValidate(), Logic_True) << id;
    EXPECT_EQ(form.Criteria("FROM_ID_NAME")->Get_Buffer(LATIN)->AsText(), "Store One");
    EXPECT_EQ(form.Criteria("TO_ID_NAME")->Get_Buffer(LATIN)->AsText(), "Store Two");
    set("DETAILED_BY_ITEMS", "0");
    EXPECT_EQ(transcript(), (Lines{"S2 | Store Two | 177 | 40 | 137"}));
    EXPECT_EQ(form.Fragment("TABLE_INFO_CTRL").sql, ",&ST_STORES_TBL TBL_STSTORES");
}

// The analysis by group against the stores of the invoices: a column per requested store in the
// requested order, the total of the measure; a row whose measure sums to 0 prints only with
// zero rows included; the money measures take the price format; at most fifteen stores.
TEST_P(Sales_Obj_Pairs, AnalysisCrossTable) {
    // A1, C1, N1 and V1 of store S1, B1 and A2 of S2; fourteen more stores without sales.
    outside_.execute("UPDATE " + phys("AR_INV_TBL") + " SET STORE_ID = 'S1'");
    outside_.execute("UPDATE " + phys("AR_INV_TBL") +
                     " SET STORE_ID = 'S2' WHERE DOC_ID IN ('B1', 'A2')");
    TQ_Declared_Pair& form = open_on("Q_SA_OBJ_ANALYSIS", "ST_GROUP");
    choose("ANALYSIS_TYPE", "ST_STORE");
    auto* entities = dynamic_cast<O_ListBox*>(form.Criteria("ENTITIES"));
    auto* requested = dynamic_cast<O_ListBox*>(form.Criteria("REQ_ENTITIES"));
    ASSERT_EQ(entities->Items_Count(), 2);
    // S2 first, then S1: the columns follow the requested order.
    entities->set_Selected_Item(1);
    click("Sel_Btn");
    entities->set_Selected_Item(0);
    click("Sel_Btn");
    ASSERT_EQ(requested->Items_Count(), 2);
    EXPECT_EQ(requested->Get_Buffer_Item(0), "S2");

    // Net quantities: B1 of S2 counts its packs; A1 less its return C1 in S1.
    EXPECT_EQ(transcript(),
              (Lines{" G1 |   Group One | 2 | 1 | 3", " G2 |   Group Two | 1 | 0 | 1"}));
    // Returned quantities: G2 has none and is skipped, unless zero rows are included.
    choose("RESULT_TYPE", "2");
    EXPECT_EQ(transcript(), (Lines{" G1 |   Group One | 0 | 1 | 1"}));
    set("INCLUDE_ZERO", "1");
    EXPECT_EQ(transcript(),
              (Lines{" G1 |   Group One | 0 | 1 | 1", " G2 |   Group Two | 0 | 0 | 0"}));
    choose("RESULT_TYPE", "3");
    EXPECT_EQ(transcript(),
              (Lines{" G1 |   Group One | 0 | 170 | 170", " G2 |   Group Two | 7 | 0 | 7"}));
    const o_rep_table* table = report()->Table("Data_table");
    EXPECT_EQ(table->Column("OBJ_1")->Dict_Id, "SA_PRICE");
    EXPECT_EQ(table->Column("TOTAL")->Dict_Id, "ST_QTY");

    for (int i = 1; i <= 14; ++i) {
        const std::string id = (i < 10 ? "T0" : "T") + std::to_string(i);
        insert_row("ST_STORES_TBL", {{"STORE_ID", id}, {"LNAME", "Store " + id}});
    }
    // Choosing the analysis dictionary again refills its codes and empties the request.
    form.Criteria("ANALYSIS_TYPE")->OnChangeValue()(nullptr);
    EXPECT_EQ(requested->Items_Count(), 0);
    click("Sel_All_Btn");
    EXPECT_EQ(requested->Items_Count(), 15);
    ASSERT_EQ(entities->Items_Count(), 1);
    entities->set_Selected_Item(0);
    click("Sel_Btn");
    EXPECT_EQ(requested->Items_Count(), 15);
    const Pair_Rows rows = run();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().size(), 2u + 15u + 1u);
}

// Rows by an additional-data field of the groups' own table: the figures join that table.
TEST_P(Sales_Obj_Pairs, AnalysisByAdditionalDataOfTheLevel) {
    outside_.execute("UPDATE " + phys("AR_INV_TBL") + " SET STORE_ID = 'S1'");
    outside_.execute("UPDATE " + phys("AR_INV_TBL") +
                     " SET STORE_ID = 'S2' WHERE DOC_ID IN ('B1', 'A2')");
    outside_.execute("ALTER TABLE " + phys("ST_GROUP_TBL") + " ADD DA_ST_STORE VARCHAR(20)");
    for (const auto& [group, store] : {std::pair{"G1", "S1"}, {"G2", "S2"}})
        outside_.execute("UPDATE " + phys("ST_GROUP_TBL") + " SET DA_ST_STORE = '" + store +
                         "' WHERE IT_GRP_ID = '" + group + "'");
    insert_row("S_EXTRA_DATA_CONFIG_TBL", {{"COMP_ID", Get_Session_Comp_Id(sid_)},
                                           {"DICT_ID", "ST_GROUP"},
                                           {"RELATED_DICT", "ST_STORE"},
                                           {"OBJ_ADD", "1"},
                                           {"OBJ_SEGMENT", "0"}});
    Add_Extra_Data_Dict("ST_GROUP");
    TQ_Declared_Pair& form = open_on("Q_SA_OBJ_ANALYSIS", "ST_GROUP");
    choose("OBJ_ID", "ST_STORE");
    set("FROM_OBJ", "S1");
    set("TO_OBJ", "S2");
    click("Add_Btn");
    choose("ANALYSIS_TYPE", "ST_STORE");
    click("Sel_All_Btn");
    EXPECT_EQ(transcript(),
              (Lines{" S1 |   Store One | 1 | 2 | 3", " S2 |   Store Two | 0 | 1 | 1"}));
    EXPECT_EQ(form.Fragment("ORDER_BY").sql, "TBL_A6.DA_ST_STORE");
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Obj_Pairs, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
