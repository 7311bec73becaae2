// Tests of finding and choosing on a query search form over the rows C001..: the condition of a
// typed text, F5 setting and removing the filter of the search edit and the search controls, the
// column filter (a value with quotes stays a value), the keys, and the choice handed to a data
// control or to the rows of a calling grid; on SQLite and MariaDB.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/sql_pieces.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "tests/ui/grids/search_grid_fixture.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/extra_col_filter.h"
#include "ui/forms/extra_query_form.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

class Search_Form_Db : public test::Search_Grid_Db {
protected:
    void SetUp() override {
        Search_Grid_Db::SetUp();
        if (HasFatalFailure()) return;
        driver_ = Get_Basic_Session(sid_)->session_native_driver;
    }
    void TearDown() override {
        if (!driver_.empty()) Get_Basic_Session(sid_)->session_native_driver = driver_;
        Get_Session_Main_Params(sid_).set_Ignore_Incremental_Search(Logic_False);
        Search_Grid_Db::TearDown();
    }
    O_Text_EDIT* text_edit(const char* text) {
        auto* edit = plat::Make<O_Text_EDIT>(form_.get());
        edit->set_Language(LATIN);
        edit->set_AsText(text);
        return edit;
    }
    // The filter dialog shown by the form, its window handed to the actions, then closed.
    void show_filter(const std::function<void(TQ_Extra_Query_Form&)>& act = nullptr) {
        test::Modal_Watch<TQ_Extra_Query_Form> watch([&act](TQ_Extra_Query_Form& window) {
            if (act) act(window);
            window.Close();
        });
        form_->Show_Extra_Filter();
        EXPECT_TRUE(watch.Seen());
    }
    std::string driver_;
};

TEST_P(Search_Form_Db, ActivationTakesTheOpenersTableAndDictionary) {
    rows(3);
    O_Table_Info* table = Table_Info_By_Name("T_SEARCH_ROWS");
    form_->set_Master_Table_Info(nullptr);
    form_->set_Master_Table_Info_name("");
    O_UserBtn* mark = form_->Search_Bar()->Button("SYS_BTN_MARK");
    ASSERT_NE(mark, nullptr);

    // A data control with a master table of its own: one row is chosen, nothing marked.
    plat::Owned<O_Form> opening{plat::Make<O_Form>(nullptr)};
    auto* pick = plat::Make<O_Text_EDIT>(opening.get());
    pick->set_Parent(opening.get());
    pick->set_Language(LATIN);
    pick->set_Dict_ID("ROWS_D");
    pick->set_Master_Table_Info(table);
    form_->set_Parent_Type(spControl);
    form_->set_Parent_Control(pick);
    grid().set_Search_Col(col("NAME"));
    load();
    EXPECT_FALSE(mark->Enabled());
    EXPECT_EQ(grid().Master_Table_Info(), table);
    EXPECT_EQ(window(), "C001 C002 C003 |0");
    EXPECT_EQ(grid().Search_Col(), col("CODE")) << "the first column searches";
    const auto& dicts = form_->Extra_Filter_Form().Selected_Dicts();
    ASSERT_EQ(dicts.size(), 1u);
    EXPECT_EQ(dicts[0].Dict_Id, "ROWS_D");
    // As wide as the tool bar's buttons and edits reach, plus 40; the user's picture at the far
    // edge does not widen the form at each fit.
    O_SForm_ToolBar& bar = *form_->Search_Bar();
    O_UserBtn* f5 = bar.Button("SYS_BTN_FILTER_SEARCH");
    for (int fit = 0; fit < 2; ++fit) {
        form_->Fit_Width_To_Bar();
        EXPECT_EQ(form_->Width(), f5->Left() + f5->Width() + 40);
    }

    // A saved grid column without a master table: the table of the column, its grid's; marks
    // on.
    form_->DeActivate_Form();
    grid().set_Master_Table_Info(nullptr);
    plat::Owned<test::Cell_Check_Form> holder{plat::Make<test::Cell_Check_Form>(nullptr)};
    auto* target = plat::Make<O_Custom_Grid>(holder.get());
    target->set_Parent(holder.get());
    target->set_Table_Info(table);
    test::Test_Column* key = test::Add_Test_Column(target, holder.get(), "KEY");
    key->set_Saved(true);
    form_->set_Parent_Type(spColumn);
    form_->set_Parent_Control(key);
    load();
    EXPECT_TRUE(mark->Enabled());
    EXPECT_EQ(grid().Master_Table_Info(), table);
    EXPECT_EQ(window(), "C001 C002 C003 |0");
}

TEST_P(Search_Form_Db, TheSearchControlsComeWithTheSubFormHook) {
    form_->set_create_search_ctrls(Logic_True);
    EXPECT_TRUE(form_->Search_Ctrls().empty());
    plat::Owned<O_Form> host{plat::Make<O_Form>(nullptr)};
    host->set_session_id(sid_);
    host->Add_Sub_Form(form_.get());
    ASSERT_EQ(form_->Search_Ctrls().size(), 3u);
    EXPECT_EQ(form_->Search_Ctrls()[1]->ID(), "NAME");
    host->Remove_Sub_Form(form_.get());
}

TEST_P(Search_Form_Db, TheConditionOfATypedText) {
    rows(3);
    load();
    const std::string esc(Sql_Like_Escape);
    const struct {
        const char* typed;
        bool oracle;
        const char* letter;
        const char* expected;
    } cases[] = {
        {"AB", false, "", "(LNAME Like \"%AB%\""},
        {"%AB", false, "", "(LNAME Like \"%AB%\""},
        // The format's pattern of a partly typed text ends in "%" already.
        {"AB%", false, "", "(LNAME Like \"%AB%%\""},
        {"%A%B%", false, "B", "(B.LNAME Like \"%A%B%%\""},
        {"AB", true, "A", "(UPPER(A.LNAME) Like \"%AB%\""},
        {"A\"B", false, "", "(LNAME Like \"%A\"\"B%\""},
        {"", false, "A", ""},
    };
    O_Column& name = *col("NAME");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Get_Basic_Session(sid_)->session_native_driver = c.oracle ? "ORACLE" : driver_;
        name.set_Table_Letter(c.letter);
        const std::string expected = *c.expected ? c.expected + esc + ")" : "";
        EXPECT_EQ(form_->Search_Ctrl_Condition(*text_edit(c.typed), name), expected);
    }
    // On ORACLE the search edit types capitals.
    Get_Basic_Session(sid_)->session_native_driver = "ORACLE";
    form_->set_search_edit_dict("");
    EXPECT_EQ(form_->Search_Edit()->CharCase(), plat::Char_Case::upper);
    Get_Basic_Session(sid_)->session_native_driver = driver_;
    form_->set_search_edit_dict("");
    EXPECT_EQ(form_->Search_Edit()->CharCase(), plat::Char_Case::normal);

    // Over the users table of the site restriction a field without a letter takes "A".
    name.set_Table_Letter("");
    form_->set_Parent_Control(text_edit(""));
    Set_Session_Site_Id_Prefix(sid_, "S1");
    Get_Session_Main_Params(sid_).set_Add_Site_Field(Logic_False);
    grid().Load_Data();
    EXPECT_EQ(form_->Search_Ctrl_Condition(*text_edit("AB"), name),
              "(A.LNAME Like \"%AB%\"" + esc + ")");
}

TEST_P(Search_Form_Db, F5SetsTheTypedFilterAndASecondPressRemovesIt) {
    rows(12);
    form_->set_create_search_ctrls(Logic_True);
    form_->set_ClientHeight(form_->ClientHeight() + 20);  // the search controls' room
    load();
    ASSERT_EQ(form_->Search_Ctrls().size(), 3u);
    EXPECT_EQ(grid().Top(), form_->Search_Bar()->Height() + 5 + 20);
    O_UserBtn* f5 = form_->Search_Bar()->Button("SYS_BTN_FILTER_SEARCH");
    ASSERT_NE(f5, nullptr);

    form_->Search_Edit()->set_AsText("C01");
    f5->Click();
    EXPECT_EQ(grid().Extra_Obj_SQL().count(), 1);
    EXPECT_EQ(window(), "C010 C011 C012 |0");
    f5->Click();
    EXPECT_TRUE(grid().Extra_Obj_SQL().empty());
    EXPECT_EQ(window(), "C001 C002 C003 C004 C005 |0");

    // The search controls' conditions join the search edit's; the session may turn the
    // incremental search off, so that a text no code starts with stays.
    Get_Session_Main_Params(sid_).set_Ignore_Incremental_Search(Logic_True);
    form_->Search_Edit()->set_AsText("C00");
    Put_Control_Text(*form_->Search_Ctrls()[1], "N01");  // names N012..N010 are C001..C003
    form_->Filter_Search();
    EXPECT_EQ(window(), "C001 C002 C003 |0");
    form_->Filter_Search();
    form_->Search_Edit()->set_AsText("");
    Put_Control_Text(*form_->Search_Ctrls()[1], "N00%");
    form_->Filter_Search();
    EXPECT_EQ(window(), "C004 C005 C006 C007 C008 |0");
}

TEST_P(Search_Form_Db, AColumnFilterValueWithQuotesStaysAValue) {
    rows(3);
    outside_.execute("INSERT INTO " + phys_ +
                     " VALUES (4, 'C004', 'Q', 'O''Neil \"Q\"', 'P', 'ADMIN')");
    load();
    // Without a dictionary the dialog works on the columns and offers no option.
    TQ_Extra_Col_Filter& filter = form_->Extra_Filter_Form();
    show_filter([](TQ_Extra_Query_Form& window) {
        EXPECT_FALSE(window.Option()->Visible());
        EXPECT_EQ(window.OBJ_ID()->Items_Count(), 3) << "the grid's columns";
        EXPECT_EQ(window.Current_From(), window.FROM_OBJ());
    });
    EXPECT_EQ(filter.Option(), 1);
    EXPECT_FALSE(filter.Option_Visible());
    ASSERT_EQ(filter.Column_Items().size(), 3u);
    EXPECT_EQ(filter.Selected_Col(), col("CODE"));

    filter.Select_Column("LNAME");
    ASSERT_EQ(filter.Selected_Col(), col("NAME"));
    EXPECT_EQ(filter.Add_Column_Condition("=", "=", "O'Neil \"Q\""), Logic_True);
    EXPECT_EQ(filter.Add_Column_Condition("=", "=", "N001"), Logic_False) << "AND or OR first";
    EXPECT_EQ(filter.Conditions().back().LSql, "( A.LNAME = \"O'Neil \"\"Q\"\"\")  ");
    show_filter();
    EXPECT_TRUE(grid().Query()->Active());
    EXPECT_EQ(window(), "C004 |0");

    // Or any name that holds a quote.
    filter.Add_And_Or(aoOr);
    EXPECT_EQ(filter.Add_Column_Condition("مثل", "LIKE", "\"Q"), Logic_True);
    show_filter();
    EXPECT_TRUE(grid().Query()->Active());
    EXPECT_EQ(window(), "C004 |0");
}

TEST_P(Search_Form_Db, TheFilterWindowOffersTheSearchsDictionaryAndChecksItsCodes) {
    rows(3);
    auto dict = New_Dict("ROWS_D");
    dict->F_Module_Id = "ST";
    dict->set_Fld_Names_Arab("CODE");
    dict->Obj_Name().Assign("سطر", "Row");
    dict->set_Master_Table_Info(Table_Info_By_Name("T_SEARCH_ROWS"));
    dict->Format().Levels().set_Count(2);
    Get_Module_Dict_List().Add(dict.release());
    form_->set_Dict_ID("ROWS_D");
    load();
    test::Recording_Presenter presenter;
    Set_Message_Presenter(&presenter);
    show_filter([&presenter](TQ_Extra_Query_Form& window) {
        EXPECT_EQ(window.DICT()->Items_Count(), 1);
        ASSERT_EQ(window.OBJ_ID()->Items_Count(), 1) << "the dictionary itself";
        O_EDIT& code = *window.FROM_OBJ();
        ASSERT_EQ(window.Current_From(), &code);
        EXPECT_TRUE(code.Button_Visible()) << "a dictionary with a table is searched";
        EXPECT_EQ(code.Search_Where_Detailed(), Logic_True) << "only detailed codes offered";
        code.set_AsText("C009");
        EXPECT_EQ(code.DoValidate(), Logic_False) << "a code that does not exist";
        EXPECT_EQ(presenter.shown.size(), 1u);
        code.set_AsText("C002");
        EXPECT_EQ(code.DoValidate(), Logic_True);
        window.Add_Btn()->Click();
    });
    Set_Message_Presenter(nullptr);
    const TQ_Extra_Col_Filter& filter = form_->Extra_Filter_Form();
    EXPECT_EQ(filter.Option(), 0);
    ASSERT_EQ(filter.Conditions().size(), 1u);
    EXPECT_EQ(filter.Conditions()[0].LText, "(  Row  =  C002 ) ");
    EXPECT_EQ(window(), "C002 |0");
}

TEST_P(Search_Form_Db, TheFormsKeys) {
    rows(12);
    load();
    plat::Key_Code key = plat::vk::down;
    form_->KeysHandling(form_.get(), key, 0);
    EXPECT_EQ(key, 0) << "consumed";
    EXPECT_EQ(grid().Current_Row(), 2);
    auto* index = plat::Make<O_Text_EDIT>(form_.get());
    form_->set_Choose_Index(index);
    key = plat::vk::down;
    form_->KeysHandling(index, key, 0);
    EXPECT_EQ(grid().Current_Row(), 2) << "the drop-down list keeps its own keys";
    key = plat::vk::end;
    form_->KeysHandling(form_.get(), key, 0);
    EXPECT_EQ(window(), "C008 C009 C010 C011 C012 |0");

    // Ctrl + a column's position sorts by it; a position without a column does nothing.
    key = '4';
    form_->KeyDown(key, plat::shift::ctrl);
    EXPECT_EQ(grid().Search_Col(), col("CODE"));
    key = '2';
    form_->KeyDown(key, plat::shift::ctrl);
    EXPECT_EQ(grid().Search_Col(), col("NAME"));
    EXPECT_EQ(window(), "C012 C011 C010 C009 C008 |0");
}

TEST_P(Search_Form_Db, TheChoiceGoesToTheCallingControl) {
    rows(5);
    plat::Owned<O_Form> opening{plat::Make<O_Form>(nullptr)};
    auto* pick = plat::Make<O_Text_EDIT>(opening.get());
    pick->set_Parent(opening.get());
    pick->set_Language(LATIN);
    form_->set_Parent_Type(spControl);
    form_->set_Parent_Control(pick);
    load();
    form_->Search_Bar()->Button("SYS_BTN_MARK")->Click();
    EXPECT_EQ(grid().Marked_Count(), 0) << "a data control takes one row";
    grid().Perform_Key_Action(kaDOWN, Logic_True);
    grid().Perform_Key_Action(kaDOWN, Logic_True);
    // The choice is validated at once, as the control's exit validates a typed code, and
    // kept as it was chosen.
    std::vector<std::string> validated;
    pick->set_OnValidate([&](O_Control* sender, T_Logic&) {
        validated.push_back(sender->AsText() + (sender->Dont_Adjust_Ctrl_Value() == Logic_True
                                                    ? " unadjusted"
                                                    : " adjusted"));
    });
    plat::Key_Code enter = plat::vk::enter;
    form_->KeyDown(enter, 0);
    EXPECT_EQ(pick->AsText(), "C003");
    EXPECT_EQ(validated, std::vector<std::string>{"C003 unadjusted"});
}

TEST_P(Search_Form_Db, TheMarkedRowsFillTheCallingGridsRows) {
    rows(5);
    test::Recording_Presenter presenter;
    Set_Message_Presenter(&presenter);
    plat::Owned<test::Cell_Check_Form> opening{plat::Make<test::Cell_Check_Form>(nullptr)};
    auto* target = plat::Make<O_Custom_Grid>(opening.get());
    target->set_Parent(opening.get());
    test::Test_Column* key = test::Add_Test_Column(target, opening.get(), "KEY");
    test::Test_Column* name = test::Add_Test_Column(target, opening.get(), "NAME_COL");
    key->set_Fld_Name("CODE");
    key->set_Validate_Foreign(Logic_True);
    target->Add_Empty_Row();
    target->set_Current_Row(1);
    form_->set_Parent_Type(spColumn);
    form_->set_Parent_Control(key);
    grid().set_Retrieve_Ctrls("LNAME;NAME_COL");
    load();
    grid().Mark_Row(2);
    grid().Mark_Row(4);
    form_->Choose_Element(nullptr);
    EXPECT_EQ(key->Get_AsText(1), "C002");
    EXPECT_EQ(key->Get_AsText(2), "C004");
    EXPECT_EQ(name->Get_AsText(2), "N002");
    EXPECT_EQ(target->Get_Row_Changed(2), Logic_True);

    // A refused key is taken back; no row filled: the form stays open and loads again.
    opening->answer = -1;
    target->set_Current_Row(1);
    form_->Show();
    load();  // opened again
    ASSERT_TRUE(form_->Visible());
    grid().Mark_Row(1);
    form_->Choose_Element(nullptr);
    EXPECT_EQ(key->Get_AsText(1), "C002");
    EXPECT_TRUE(form_->Visible());
    EXPECT_EQ(window(), "C001 C002 C003 C004 C005 |0");
    Set_Message_Presenter(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, Search_Form_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
