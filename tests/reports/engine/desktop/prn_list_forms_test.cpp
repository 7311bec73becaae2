// The print list's query and report forms over a database: the dictionary types form listed
// in English (its names and group headers in English) with grouping, row numbers and a
// condition whose range holds a quote and a column's name (bound, so only the rows in the range
// print); a "T_DICT_" parameter with a list report id makes a dictionary-value form and reads
// the list file of that id, which names no field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "data/ini_files.h"
#include "data/message_boxes.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "platform/gui/application.h"
#include "reports/engine/desktop/prn_list_query_form.h"
#include "reports/engine/desktop/prn_list_report_form.h"
#include "reports/engine/desktop/prn_sql_where_form.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "shell/desktop/form_classes.h"
#include "tests/db/db_fixture.h"
#include "tests/reports/engine/recording_report.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/data_entry_form.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

// Takes the print list's query form from its set-up to the printed report on a new database, once
// for each backend. One test gives it an object form, a code range, grouping and an extra
// condition, then presses the display button and reads the recorded elements; the other gives it
// only a parameter and a list file. A Modal_Watch has to exist before the call that opens its
// dialog, because its callback does the user's part while that call is still running. Message
// texts are collected in Shown_Texts, so a test can tell which were raised, or that none were.
struct Shown_Texts : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return Logic_True;
    }
    std::vector<std::string> texts;
};

// Lends each test a query form in English, and a types dictionary for the object form to use. The
// report form belonging to the query form is reached through ROForm() and freed in TearDown.
class Prn_List_Forms : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal failure in the base set-up only leaves that function, so it has to be asked for
        // here before the session is used.
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        Register_Sys_Forms();
        // A dictionary of the types' codes and names, under an id no other test looks up.
        auto dict = New_Dict("T_PRN_TYPES");
        dict->set_Fld_Names_Arab("DICT_TYPE_ID");
        dict->set_master_Table_Info_Name("S_DICT_TYPE_TBL");
        dict->F_Name_AFld_Name = "ANAME";
        dict->F_Name_LFld_Name = "LNAME";
        Get_Module_Dict_List().Add(dict.release());
        // The presenter is a member of this fixture, so the former one must be put back before the
        // fixture goes, or the global setting would point at a destroyed object.
        previous_ = Set_Message_Presenter(&shown_);
        query_ = plat::Owned<TO_Q_Prn_List>(plat::Make<TO_Q_Prn_List>(nullptr));
        query_->set_session_id(sid_);
        query_->set_Language(LATIN);
    }
    void TearDown() override {
        if (query_) {
            // The report form is freed first, while the query form can still name it. Waiting
            // messages are then processed before the presenter and the dictionaries are taken
            // away, so that anything handled there still finds them.
            if (O_ROForm* form = query_->ROForm()) form->Free();
            query_.reset();
        }
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
        Set_Message_Presenter(previous_);
        Get_Module_Dict_List().clear_data();
        Db_Test::TearDown();
    }
    // The Latin name is the Arabic one with "L " in front, so the two columns never hold the same
    // text and a check can tell which one was printed.
    void add_type(const char* id, const char* aname, const char* size) {
        insert_row("S_DICT_TYPE_TBL", {{"COMP_ID", "001"},
                                       {"DICT_TYPE_ID", id},
                                       {"ANAME", aname},
                                       {"LNAME", std::string("L ") + aname},
                                       {"DATA_TYPE", "S"},
                                       {"DATA_SIZE", size}});
    }

    plat::Owned<TO_Q_Prn_List> query_;
    Shown_Texts shown_;
    Message_Presenter* previous_ = nullptr;
};

TEST_P(Prn_List_Forms, GroupedListWithRowNumbersAndABoundCondition) {
    // The first name is also a column's name and the second holds a quote, two values that would
    // change the meaning of an SQL text they were pasted into. ZED sorts after both.
    add_type("T1", "LNAME", "10");
    add_type("T2", "LNAME'S", "20");
    add_type("T3", "ZED", "30");
    ASSERT_FALSE(HasFatalFailure());
    plat::Owned<O_Form> object(dynamic_cast<O_Form*>(Create_Form_By_Id("O_DICT_TYPE_FORM")));
    ASSERT_NE(object.get(), nullptr);
    // The Owned pointer frees this form, so closing must not release it as well.
    object->set_release_On_Close(false);
    object->set_session_id(sid_);
    dynamic_cast<O_DEForm&>(*object).set_Dict_ID("T_PRN_TYPES");
    object->Set_Lang(LATIN);
    object->Start_Form(object.get());
    int order = 0;
    // The numbers 1 to 3 mark the controls to print, and these three are the items that ORDER_BY
    // offers below.
    for (const char* id : {"DICT_TYPE_ID", "DICT_NAME", "DATA_SIZE"})
        object->Find_Control(id)->set_Prn_Order(++order);

    TO_Q_Prn_List& q = *query_;
    // The object form is set before the start because the query form's name and its ORDER_BY items
    // come from it.
    q.set_Object_Form(object.get());
    q.Start_Form(&q);
    EXPECT_EQ(q.Form_Name(), "Q_O_DICT_TYPE_FORM_");
    ASSERT_EQ(q.ORDER_BY->Items_Count(), 3);
    EXPECT_EQ(q.FLD_NAME->AsText(), "DICT_TYPE_ID");
    q.FROM_ID->set_AsText("T1");
    q.TO_ID->set_AsText("T3");
    // A valid code shows its name beside it.
    for (O_EDIT* code : {q.FROM_ID, q.TO_ID}) EXPECT_EQ(code->DoValidate(), Logic_True);
    EXPECT_EQ(q.FROM_NAME->LText(), "L LNAME");
    EXPECT_EQ(q.TO_NAME->LText(), "L ZED");
    // Items count from 0, so 1 is DICT_NAME. With grouping on, GRP_CTRL holds that field after the
    // run.
    q.ORDER_BY->set_Selected_Item(1);
    q.GROUPING->set_AsLogic(Logic_True);
    q.PRINT_ROW_ORDER->set_AsLogic(Logic_True);

    // The range of names from a column's name to a name with a quote.
    test::Modal_Watch<TPrn_SQLWhere_Form> conditions([](TPrn_SQLWhere_Form& dialog) {
        dialog.Condition_Compo()->set_Selected_Item(1);
        // Fits the range edits to the field just chosen, so it has to run before they are filled.
        dialog.Set_Controls(nullptr);
        dialog.From_Id()->set_AsText("LNAME");
        dialog.To_Id()->set_AsText("LNAME'S");
        dialog.Add_To_Condition_List(nullptr);
        dialog.O_PFrmProp1DoIt(&dialog);
    });
    q.Adv_SelectionClick(nullptr);
    ASSERT_TRUE(conditions.Seen());
    ASSERT_EQ(q.Conditions().Count(), 1);
    EXPECT_EQ(q.WHERE_LIST->Items_Latin().count(), 1);

    std::vector<std::string> codes;
    // The names column and the group headers print the Latin names under an English run.
    std::vector<std::string> names;
    std::set<std::string> groups;
    bool row_numbers = false, footers = false;
    std::string name;
    // The report is looked at only inside this callback, so whatever is checked after the run is
    // copied into locals.
    test::Modal_Watch<TO_R_Prn_List> run([&](TO_R_Prn_List& report) {
        name = report.Name();
        for (const test::Recorded_Element& e : test::Recorded(*report.Form_Report)) {
            if (e.is_line || e.element->Is_Visible() != Logic_True) continue;
            if (e.kind == epColumnData && e.element->Parent_Item != nullptr &&
                e.element->Parent_Item->Id() == "DICT_TYPE_ID" && !e.latin.empty())
                codes.push_back(e.latin);
            // Joins the stored Arabic name with the text the element gives in this run, as in
            // "LNAME / L LNAME", so one string shows both the row and the language.
            if (e.kind == epColumnData && e.element->Parent_Item != nullptr &&
                e.element->Parent_Item->Id() == "DICT_NAME" && !e.arabic.empty())
                names.push_back(e.arabic + " / " + e.element->Get_Value_Text());
            if (e.kind == epGroupHeader) groups.insert(e.element->Get_Value_Text());
        }
        row_numbers = report.REP_TABLE->Column("") != nullptr;
        footers = report.REP_TABLE->Footer_Draw == Logic_True &&
                  report.Rep_Group->Footer_Draw == Logic_True;
        // Ends the modal run, which lets the click on the display button return.
        report.set_ModalResult(plat::modal::ok);
    });
    q.RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
    ASSERT_TRUE(run.Seen());
    EXPECT_EQ(name, "R_Q_O_DICT_TYPE_FORM_");
    // T3 lies inside the code range T1 to T3, so only the condition on the names can have left it
    // out.
    EXPECT_EQ(codes, (std::vector<std::string>{"T1", "T2"}));
    EXPECT_EQ(names, (std::vector<std::string>{"LNAME / L LNAME", "LNAME'S / L LNAME'S"}));
    EXPECT_EQ(groups, (std::set<std::string>{" - L LNAME", " - L LNAME'S"}));
    EXPECT_TRUE(row_numbers);
    EXPECT_TRUE(footers);
    // The hidden filter shows the placeholders; the typed values never reach the SQL text.
    EXPECT_NE(q.FILTER_CTRL->AsText().find(":SEL_COND_1_FROM"), std::string::npos);
    EXPECT_EQ(q.FILTER_CTRL->AsText().find("LNAME'S"), std::string::npos);
    EXPECT_EQ(q.GRP_CTRL->AsText(), "DICT_NAME");
    EXPECT_TRUE(shown_.texts.empty());
    // The query form lives until TearDown, but the object form is freed at the end of this test,
    // so the link is cut first.
    q.set_Object_Form(nullptr);
}

TEST_P(Prn_List_Forms, DictionaryParameterWithAListFileThatNamesNoField) {
    std::filesystem::create_directories(folder_ + "FREP");
    // The file's name joins both parts of the parameter in lower case with 001 between them:
    // "T_DICT_07;R1" gives t_dict_07_001_r1.frp. The stream is a temporary, closed at the end of
    // the statement, so the text is on disk before the form reads it.
    std::ofstream(folder_ + "FREP/t_dict_07_001_r1.frp")
        << "[SQL]\nSQL1=Select A.S_SERIAL\nSQL2=From &S_DICT_VAL A\n";
    TO_Q_Prn_List& q = *query_;
    // No object form is set here. The part before the semicolon names the form to make, and both
    // parts go into the names of the query and report forms.
    q.set_Form_Param("T_DICT_07;R1");
    q.Start_Form(&q);
    ASSERT_NE(q.Object_Form(), nullptr);
    EXPECT_TRUE(q.Dict_Form_Made());
    EXPECT_EQ(q.Object_Form()->Name(), "T_DICT_07");
    EXPECT_EQ(q.Form_Name(), "Q_T_DICT_07_R1");
    EXPECT_EQ(q.Name(), "Q_T_DICT_07_R1");
    ASSERT_NE(q.ROForm(), nullptr);
    EXPECT_EQ(q.ROForm()->Name(), "R_Q_T_DICT_07_R1");
    ASSERT_TRUE(q.Load_From_Ini());
    EXPECT_TRUE(q.Ini_File()->File_Name().ends_with("t_dict_07_001_r1.frp"));
    // With no field named in the file there is nothing to sort by and no control to show, and
    // exactly one message says so.
    EXPECT_EQ(q.ORDER_BY->Items_Count(), 0);
    EXPECT_EQ(q.has_controls(), Logic_False);
    ASSERT_EQ(shown_.texts.size(), 1u);  // "No fields in the report"
}

INSTANTIATE_TEST_SUITE_P(Backends, Prn_List_Forms, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
