// The "for" choice with its grouping order on a small declared form: the chosen dictionary
// stands in the order list and cannot be taken back, a change gives the former one back, the
// order list holds five entries at most, entries move up and down, the "None" entry disables
// the range, and the range ends take the first and last codes with their names.
#include "reports/catalogue/desktop/for_order_lists.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/application.h"
#include "reports/catalogue/desktop/catalogue_forms.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/pair_declarations.h"
#include "reports/engine/desktop/ro_form.h"
#include "tests/reports/catalogue/sales_transactions_fixture.h"
#include "ui/controls/buttons.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/list_boxes.h"

namespace qzv {
namespace {

constexpr const char* Test_For = R"({
  "Query": {"Id": "Q_TEST_FOR", "ROForm_Id": "R_TEST_FOR",
            "Controls": [{"Id": "REP_TYPE", "Kind": "combo"},
                         {"Id": "FROM_ID", "Kind": "code"}, {"Id": "TO_ID", "Kind": "code"},
                         {"Id": "FROM_ID_NAME", "Kind": "text", "Mode": "displayed"},
                         {"Id": "TO_ID_NAME", "Kind": "text", "Mode": "displayed"},
                         {"Id": "OBJ_LIST", "Kind": "list"}, {"Id": "ORDER_LIST", "Kind": "list"},
                         {"Id": "Sel_Btn", "Kind": "button", "Caption": ["<", ">"]},
                         {"Id": "Sel_All_Btn", "Kind": "button"},
                         {"Id": "Un_Sel_Btn", "Kind": "button"},
                         {"Id": "Un_Sel_All_Btn", "Kind": "button"},
                         {"Id": "Up_Btn", "Kind": "button"}, {"Id": "Down_Btn", "Kind": "button"}]},
  "Report": {"Tables": [{"Id": "T", "SQL": ["SELECT 1 AS N"],
                         "Columns": [{"Id": "N", "Kind": "number", "Field": "N"}]}]}})";

struct Test_For_Hooks : T_Pair_Hooks {
    Test_For_Hooks() : lists(settings()) {}
    static T_For_Order_Settings settings() {
        T_For_Order_Settings s;
        // NO_SUCH_DICT is left out.
        s.Dicts = {"DS_DISTR", "ST_ITEM",  "NO_SUCH_DICT", "SA_SA_LOC",
                   "ST_STORE", "DS_SHIFT", "DS_CARTON",    "DS_BANK"};
        s.None_Entry = none_entry;
        s.Choose_First = !none_entry;
        s.On_For_Change = [](const T_Order_Entry& chosen) { changes.push_back(chosen.Dict_Id); };
        return s;
    }
    void Query_Start(TQ_Declared_Pair& form) override { lists.Start(form); }
    T_For_Order_Lists lists;
    static inline bool none_entry = false;
    static inline std::vector<std::string> changes;
};

class For_Order_Lists : public test::Sales_Trans_Test {
protected:
    void SetUp() override {
        Sales_Trans_Test::SetUp();
        if (HasFatalFailure()) return;
        Register_DS_Forms();
        Register_Declared_Pair(Read_Pair_Declaration(Test_For));
        Register_Pair_Hooks("Q_TEST_FOR", [] { return std::make_unique<Test_For_Hooks>(); });
        Test_For_Hooks::none_entry = false;
        Test_For_Hooks::changes.clear();
    }
    void TearDown() override {
        if (form_) {
            if (O_ROForm* report = form_->ROForm()) report->Free();
            form_.reset();
        }
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
        Sales_Trans_Test::TearDown();
    }
    T_For_Order_Lists& open() {
        form_ = plat::Owned<TQ_Declared_Pair>(
            dynamic_cast<TQ_Declared_Pair*>(Create_Form_By_Id("Q_TEST_FOR")));
        EXPECT_TRUE(form_);
        form_->set_session_id(sid_);
        form_->Start_Form(form_.get());
        return dynamic_cast<Test_For_Hooks&>(form_->Hooks()).lists;
    }
    static std::vector<std::string> ids(const O_ListBox& list) {
        std::vector<std::string> all;
        for (int i = 0; i < list.Items_Count(); ++i) all.push_back(list.Get_Buffer_Item(i));
        return all;
    }
    static std::vector<std::string> ids(const std::vector<T_Order_Entry>& entries) {
        std::vector<std::string> all;
        for (const T_Order_Entry& e : entries) all.push_back(e.Dict_Id);
        return all;
    }

    plat::Owned<TQ_Declared_Pair> form_;
};

using Ids = std::vector<std::string>;

TEST_P(For_Order_Lists, TheChosenEntryStaysInTheOrderListOfFiveAtMost) {
    T_For_Order_Lists& lists = open();
    ASSERT_NE(lists.For_Combo(), nullptr);
    // The first entry is chosen and placed; the unknown dictionary is left out.
    EXPECT_EQ(lists.For_Combo()->Items_Count(), 7);
    ASSERT_NE(lists.Chosen(), nullptr);
    EXPECT_EQ(lists.Chosen()->Dict_Id, "DS_DISTR");
    EXPECT_EQ(lists.Chosen()->Field, "DISTR_ID");
    EXPECT_EQ(lists.Chosen()->Text.L, "Distr Id");
    EXPECT_EQ(Test_For_Hooks::changes, Ids{"DS_DISTR"});
    EXPECT_EQ(ids(*lists.Order_List()), Ids{"DS_DISTR"});
    EXPECT_EQ(ids(*lists.Obj_List()),
              (Ids{"ST_ITEM", "SA_SA_LOC", "ST_STORE", "DS_SHIFT", "DS_CARTON", "DS_BANK"}));
    EXPECT_EQ(lists.Range_Dict(), "DS_DISTR");
    EXPECT_EQ(lists.Range_Field(), "DISTR_ID");

    // The button moves the selected object entry; all moves stop at five.
    lists.Obj_List()->set_Selected_Item(1);
    form_->Button("Sel_Btn")->Click_Button();
    EXPECT_EQ(ids(*lists.Order_List()), (Ids{"DS_DISTR", "SA_SA_LOC"}));
    lists.Obj_List()->set_Selected_Item(-1);
    lists.Sel_All();
    EXPECT_EQ(ids(lists.Order_Entries()),
              (Ids{"DS_DISTR", "SA_SA_LOC", "ST_ITEM", "ST_STORE", "DS_SHIFT"}));
    EXPECT_EQ(ids(*lists.Obj_List()), (Ids{"DS_CARTON", "DS_BANK"}));
    lists.Sel();
    EXPECT_EQ(lists.Order_List()->Items_Count(), 5);
    EXPECT_EQ(lists.Obj_List()->Items_Count(), 2);

    // The chosen entry is not taken back: the selection passes on; another one goes back.
    lists.Order_List()->set_Selected_Item(0);
    lists.Un_Sel();
    EXPECT_EQ(lists.Order_List()->Items_Count(), 5);
    EXPECT_EQ(lists.Order_List()->Selected_Item(), 1);
    lists.Un_Sel();
    EXPECT_EQ(ids(*lists.Order_List()), (Ids{"DS_DISTR", "ST_ITEM", "ST_STORE", "DS_SHIFT"}));
    EXPECT_EQ(ids(*lists.Obj_List()), (Ids{"DS_CARTON", "DS_BANK", "SA_SA_LOC"}));

    // Up and down keep the entry selected and stop at the ends.
    lists.Order_List()->set_Selected_Item(3);
    lists.Down();
    lists.Up();
    lists.Up();
    EXPECT_EQ(ids(*lists.Order_List()), (Ids{"DS_DISTR", "DS_SHIFT", "ST_ITEM", "ST_STORE"}));
    EXPECT_EQ(lists.Order_List()->Selected_Item(), 1);
    lists.Up();
    lists.Up();
    EXPECT_EQ(ids(*lists.Order_List()), (Ids{"DS_SHIFT", "DS_DISTR", "ST_ITEM", "ST_STORE"}));
    EXPECT_EQ(lists.Order_List()->Selected_Item(), 0);

    // A new "for" entry already ordered stays in its place; the former one goes back.
    lists.For_Combo()->set_Selected_Item(1);
    EXPECT_EQ(Test_For_Hooks::changes, (Ids{"DS_DISTR", "ST_ITEM"}));
    EXPECT_EQ(ids(*lists.Order_List()), (Ids{"DS_SHIFT", "ST_ITEM", "ST_STORE"}));
    EXPECT_EQ(lists.Range_Dict(), "ST_ITEM");
    // One from the object list moves to the end.
    lists.For_Combo()->set_Selected_Item(6);
    EXPECT_EQ(ids(*lists.Order_List()), (Ids{"DS_SHIFT", "ST_STORE", "DS_BANK"}));
    EXPECT_EQ(ids(*lists.Obj_List()), (Ids{"DS_CARTON", "SA_SA_LOC", "DS_DISTR", "ST_ITEM"}));
    // Taking all back leaves the chosen entry.
    lists.Un_Sel_All();
    EXPECT_EQ(ids(*lists.Order_List()), Ids{"DS_BANK"});
    EXPECT_EQ(lists.Obj_List()->Items_Count(), 6);
}

TEST_P(For_Order_Lists, TheRangeTakesTheFirstAndLastCodesOrIsOffForNone) {
    Test_For_Hooks::none_entry = true;
    T_For_Order_Lists& lists = open();
    // Nothing is chosen at start: nothing is placed.
    EXPECT_EQ(lists.For_Combo()->Items_Count(), 8);
    EXPECT_EQ(lists.Chosen(), nullptr);
    EXPECT_TRUE(Test_For_Hooks::changes.empty());
    EXPECT_EQ(lists.Order_List()->Items_Count(), 0);

    lists.For_Combo()->set_Selected_Item(0);
    O_Control* from = form_->Criteria("FROM_ID");
    O_Control* to = form_->Criteria("TO_ID");
    EXPECT_EQ(from->Ctrl_Mode(), CONTROL_IS_EDITED);
    // Empty ends take the first and last codes, with their names.
    for (O_Control* end : {from, to}) {
        T_Logic ok = Logic_False;
        end->OnValidate()(end, ok);
        EXPECT_EQ(ok, Logic_True);
    }
    EXPECT_EQ(Trim_Text(from->AsText()), "D01");
    EXPECT_EQ(Trim_Text(to->AsText()), "D12");
    EXPECT_EQ(form_->Criteria("FROM_ID_NAME")->Get_Buffer(LATIN)->AsText(), "Name D01");
    EXPECT_EQ(form_->Criteria("TO_ID_NAME")->Get_Buffer(ARABIC)->AsText(), "اسم D12");

    // "None": the range is off and emptied, the former entry back, nothing can be ordered.
    lists.Sel_All();
    EXPECT_EQ(lists.Order_List()->Items_Count(), 5);
    lists.For_Combo()->set_Selected_Item(7);
    ASSERT_NE(lists.Chosen(), nullptr);
    EXPECT_EQ(lists.Chosen()->Dict_Id, "");
    EXPECT_EQ(Test_For_Hooks::changes, (Ids{"DS_DISTR", ""}));
    EXPECT_EQ(lists.Range_Dict(), "");
    EXPECT_EQ(from->Ctrl_Mode(), CONTROL_IS_DISPLAYED_NON_STOP);
    EXPECT_EQ(Trim_Text(from->AsText()), "");
    EXPECT_EQ(form_->Criteria("FROM_ID_NAME")->Get_Buffer(LATIN)->AsText(), "");
    EXPECT_EQ(lists.Order_List()->Items_Count(), 4);
    lists.Sel();
    EXPECT_EQ(lists.Order_List()->Items_Count(), 4);
    lists.Un_Sel_All();
    EXPECT_EQ(lists.Order_List()->Items_Count(), 0);
    EXPECT_EQ(lists.Obj_List()->Items_Count(), 7);
}

INSTANTIATE_TEST_SUITE_P(Backends, For_Order_Lists, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
