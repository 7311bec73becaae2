// The template dialog of a form on SQLite and MariaDB: the choice it starts with, the search
// condition and the check of the code to load from, and a template loaded as a new record.
#include "ui/forms/template_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "data/message_boxes.h"
#include "data/permissions.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/radio_group.h"

namespace qzv {
namespace {

// Drives the template dialog against a real parent form and a real table, so that the effect of
// each choice is read back from the form itself. SetUp builds the path in order: a new database,
// the table, a dictionary entry naming that table, a parent with one key control and four field
// controls, three records, and last the dialog tied to the parent. The tests pick a choice with
// choose(), type a code into the dialog's ID edit, then either ask for its check or press OK.
// Parent and dialog are shared by all steps of a test, so each step starts from the state the
// previous one left.
class Template_Parent : public O_Form {
protected:
    using O_Form::O_Form;
};

class Template_Form : public test::Db_Test {
protected:
    // A fatal failure inside a called helper only returns from that helper, so HasFatalFailure is
    // asked after each one that can raise it. TearDown still runs after such an early end.
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        Set_Beep_Handler([] {});
        Set_Message_Presenter(&presenter_);
        ASSERT_EQ(Make_New_Database(sid_, *Get_Sys_DB_Info(sid_), seed()), 0);
        make_module_tables(module_, "TT", {&items_table});
        if (HasFatalFailure()) return;
        // The local pointer gives the entry up with release(), and TearDown empties the module
        // list again so that the entry does not reach the next test.
        auto dict = New_Dict("T_TITEM");
        dict->set_Fld_Names_Arab("ITEM_ID");
        dict->set_master_Table_Info_Name("T_TITEMS_TBL");
        Get_Module_Dict_List().Add(dict.release());

        parent_.reset(plat::Make<Template_Parent>(nullptr));
        parent_->set_session_id(sid_);
        parent_->SetBounds(0, 0, 600, 400);
        parent_->set_Dict_ID("T_TITEM");
        parent_->set_Master_Table_Info(Table_Info_By_Name("T_TITEMS_TBL"));
        // The key control is placed first in the key order and takes its settings from the
        // dictionary entry, so the entry has to be in the list by now.
        key_ = control("ITEM_ID", 0);
        key_->set_Tbl_Key_Order(1);
        key_->set_Dict_ID("T_TITEM");
        key_->Load_From_Dict();
        key_->set_Validate_key(Logic_True);
        // IS_TEMPLATE gets no control here; the tests read that state through the parent's
        // Is_Template().
        for (const char* field : {"ANAME", "POSTED", "HELD", "VOID"})
            control(field, 1)->set_Saved2Disk(true);
        O_Perms perms;
        perms.Set_Full_Permission();
        parent_->assign_perm(perms);

        // The last two arguments are IS_TEMPLATE and HELD, so only PLAIN is no template and only
        // TPLH is held.
        item("TPL1", "from template", "1", "0");
        item("PLAIN", "plain record", "0", "0");
        // A held code is refused by the code's check, not by the load itself.
        item("TPLH", "held template", "1", "1");
        // The parent is handed over last, when its key control, permissions and records are all in
        // place.
        dialog_->set_session_id(sid_);
        dialog_->set_Parent_Form(parent_.get());
    }
    // The dialog goes before the parent it points to, and the table is dropped while the
    // connection is still open. The connection is asked first because SetUp may have ended early.
    void TearDown() override {
        dialog_.reset();
        parent_.reset();
        Get_Module_Dict_List().clear_data();
        if (outside_.connected()) outside_.execute("DROP TABLE IF EXISTS " + phys("T_TITEMS_TBL"));
        module_.reset();
        Set_Message_Presenter(nullptr);
        Set_Beep_Handler(nullptr);
        Db_Test::TearDown();
    }

    // The new control is owned by the parent form, so the returned pointer is only borrowed. The
    // tab order also sets the row: 0 stands at top 10, 1 at top 40.
    test::Test_Control* control(const char* field, int tab_order) {
        auto* c = plat::Make<test::Test_Control>(parent_.get());
        c->set_Parent(parent_.get());
        c->SetBounds(10, 10 + 30 * tab_order, 200, 24);
        c->set_Name(std::string("C_") + field);
        c->set_ID(field);
        c->set_Fld_Name(field);
        c->set_TabOrder(static_cast<std::int16_t>(tab_order));
        return c;
    }
    // POSTED and VOID are "1" in every row, so an empty text after a load proves that the field
    // was cleared rather than never filled.
    void item(const std::string& id, const std::string& name, const std::string& is_template,
              const std::string& held) {
        insert_row("T_TITEMS_TBL", {{"ITEM_ID", id},
                                    {"ANAME", name},
                                    {"IS_TEMPLATE", is_template},
                                    {"POSTED", "1"},
                                    {"HELD", held},
                                    {"VOID", "1"}});
    }
    std::string text(const char* field) const { return parent_->Get_Control(field)->AsText(); }
    // Set_Id_Mode is called after the choice is set, because it fits the ID edit to the choice it
    // finds.
    void choose(int choice) {
        dialog_->TEMPLATE_TYPE->set_RadioChecked(choice);
        dialog_->Set_Id_Mode();
    }

    static inline const T_System_Table items_table{
        "T_TITEMS_TBL",
        SYS_DB_TYPE,
        "TT",
        {"ITEM_ID;C;20", "ANAME;C;50", "IS_TEMPLATE;C;1", "POSTED;C;1", "HELD;C;1", "VOID;C;1"},
        {"ITEM_ID"}};

    std::unique_ptr<O_Table_Module> module_;
    test::Recording_Presenter presenter_;
    plat::Owned<Template_Parent> parent_;
    plat::Owned<TO_Template_Form> dialog_{plat::Make<TO_Template_Form>(nullptr)};
    test::Test_Control* key_ = nullptr;
};

// The parent is no template at first, so the dialog opens on Unsave_Template. Once the parent is
// marked, FormStart reads its state again and the choice turns to Save_As_Template.
TEST_P(Template_Form, ItStartsOnTheRecordsTemplateStateAndTypesACodeOnlyToLoad) {
    dialog_->Start_Form(dialog_.get());
    EXPECT_EQ(dialog_->Chosen(), TO_Template_Form::Unsave_Template);
    EXPECT_EQ(dialog_->Parent_Key_Control(), key_);
    EXPECT_EQ(dialog_->ID->Dict_ID(), "T_TITEM");
    EXPECT_NE(dialog_->ID->Ctrl_Mode(), CONTROL_IS_EDITED);
    parent_->set_Is_Template(Logic_True);
    dialog_->FormStart(dialog_.get());
    EXPECT_EQ(dialog_->Chosen(), TO_Template_Form::Save_As_Template);
    choose(TO_Template_Form::Load_General);
    EXPECT_EQ(dialog_->ID->Ctrl_Mode(), CONTROL_IS_EDITED);

    // The two marks change the record's template state alone.
    choose(TO_Template_Form::Unsave_Template);
    dialog_->OK_BtnClick(nullptr);
    EXPECT_EQ(parent_->Is_Template(), Logic_False);
    choose(TO_Template_Form::Save_As_Template);
    dialog_->OK_BtnClick(nullptr);
    EXPECT_EQ(parent_->Is_Template(), Logic_True);
}

TEST_P(Template_Form, LoadFromTemplateSearchesAndAcceptsTemplatesOnly) {
    dialog_->Start_Form(dialog_.get());
    choose(TO_Template_Form::Load_General);
    EXPECT_EQ(dialog_->Id_Search_Condition(), "");
    choose(TO_Template_Form::Load_Template);
    EXPECT_EQ(dialog_->Id_Search_Condition(), "IS_TEMPLATE = " + Sql_Text_Literal("1"));
    // The alias is joined with a dot only when there is one: empty gives IS_TEMPLATE, "A" gives
    // A.IS_TEMPLATE.
    parent_->set_Template_Alias("A");
    EXPECT_EQ(dialog_->Id_Search_Condition(), "A.IS_TEMPLATE = " + Sql_Text_Literal("1"));

    // PLAIN exists but has IS_TEMPLATE "0", which has an error code of its own. For NONE, which
    // has no record, only a refusal is required.
    dialog_->ID->set_AsText("PLAIN");
    EXPECT_EQ(dialog_->Valid_Template_Id(), -1106);
    dialog_->ID->set_AsText("TPL1");
    EXPECT_EQ(dialog_->Valid_Template_Id(), 0);
    dialog_->ID->set_AsText("NONE");
    EXPECT_NE(dialog_->Valid_Template_Id(), 0);
    // Any record will do for Load General.
    choose(TO_Template_Form::Load_General);
    dialog_->ID->set_AsText("PLAIN");
    EXPECT_EQ(dialog_->Valid_Template_Id(), 0);
}

TEST_P(Template_Form, ALoadedTemplateBecomesANewRecordThatIsNoTemplate) {
    int after_load = 0;
    // The handler runs while the load is still going on, which is why Load_From_Template is true
    // inside it and false again once OK_BtnClick has returned.
    parent_->After_Template_Load = [&](plat::Component* sender) {
        EXPECT_EQ(sender, parent_.get());
        EXPECT_EQ(parent_->Load_From_Template(), Logic_True);
        ++after_load;
    };
    dialog_->Start_Form(dialog_.get());
    choose(TO_Template_Form::Load_Template);
    dialog_->ID->set_AsText("TPLH");
    dialog_->OK_BtnClick(nullptr);

    EXPECT_EQ(after_load, 1);
    // The key is emptied and the name stays. The three marks were "1" in the TPLH row, so their
    // empty texts show that the load cleared them.
    EXPECT_EQ(text("ITEM_ID"), "");
    EXPECT_EQ(text("ANAME"), "held template");
    for (const char* field : {"POSTED", "HELD", "VOID"}) EXPECT_EQ(text(field), "") << field;
    EXPECT_EQ(parent_->RecExist(), Logic_False);
    EXPECT_EQ(parent_->Record_Key(), "");
    EXPECT_EQ(parent_->Is_Template(), Logic_False);
    // The parent's later loads are ordinary ones again.
    EXPECT_EQ(parent_->Load_From_Template(), Logic_False);
    // An ordinary load through the key keeps what the record holds: POSTED stays "1", where the
    // template load emptied it.
    key_->set_AsText("PLAIN");
    ASSERT_EQ(parent_->Valid_Id(key_), 0);
    EXPECT_EQ(parent_->RecExist(), Logic_True);
    EXPECT_FALSE(parent_->Record_Key().empty());
    EXPECT_EQ(text("POSTED"), "1");
}

INSTANTIATE_TEST_SUITE_P(Backends, Template_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
