// Tests of the stored database operation forms on both engines. The process form: an operation
// of the company loaded and run with its message, one of another company refused, and a user who
// is not an administrator refused at the start and when the process runs. The definition form:
// an operation saved for the company with DICT_ID "S_DB_OP" and loaded again, another company's
// operation of the same code left alone, the keyboard switch of the SQL text, and a user who is
// not an administrator refused at the start and at the save.
#include "directsales/desktop/db_op_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "core/basic_sessions.h"
#include "core/text_basics.h"
#include "data/users_groups.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/db_ops.h"
#include "platform/gui/class_registry.h"
#include "platform/os/os_services.h"
#include "tests/directsales/desktop/item_forms_fixture.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/memo_control.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

// Exercises the form that runs a stored SQL operation and the form that defines one, both reading
// the same dictionary rows. SetUp makes the current user an administrator and stores operation
// 00000001 for the session's company and 00000002 for company 999, so each test can tell its own
// company's row from a foreign one. The effect of a run is read from a single store item whose
// MAX_QTY starts at 5. The user type is global state that tests change midway, so TearDown puts
// the earlier value back.
class Db_Op_Form_Test : public test::Item_Forms_Test {
protected:
    void SetUp() override {
        Item_Forms_Test::SetUp();
        if (HasFatalFailure()) return;
        db_op_form_user_ = Current_User().F_Local_User_Type;
        Current_User().F_Local_User_Type = utADMIN_USER;
        insert_row("DS_STORE_ITEM_TBL", {{"STORE_ID", "S1"}, {"ITEM_ID", "A1"}, {"MAX_QTY", "5"}});
        // The & stands before a logical table name and is kept in the stored text; it is resolved
        // to the physical table when the statement runs.
        ASSERT_EQ(
            Save_Db_Op(sid_, "00000001", {"Raise", "UPDATE &DS_STORE_ITEM_TBL SET MAX_QTY = 8"}),
            0);
        insert_row("S_DICT_IMAGE_TBL", {{"DICT_ID", "S_DB_OP"},
                                        {"DICT_VAL", "00000002"},
                                        {"COMP_ID", "999"},
                                        {"IMAGE_ANOTE", "DELETE FROM &DS_STORE_ITEM_TBL"}});
    }
    void TearDown() override {
        Current_User().F_Local_User_Type = db_op_form_user_;
        Item_Forms_Test::TearDown();
    }
    // Language is set to ARABIC before Start_Form, so a LATIN form afterwards proves that the
    // start switched it. The user type must be set before this call, as the start already checks
    // it.
    plat::Owned<TP_DS_DB_OP> db_op_form() {
        auto form = open_form<TP_DS_DB_OP>();
        form->set_release_On_Close(false);
        form->set_Owner_Module_Id("SA");
        form->set_Language(ARABIC);
        form->Start_Form(form.get());
        return form;
    }
    // Tells whether an operation ran: the one item row moves from MAX_QTY 5 to 8, so a count of 1
    // for 5 means nothing was changed.
    long long db_op_form_rows(int max_qty) {
        return count("DS_STORE_ITEM_TBL", "MAX_QTY = " + std::to_string(max_qty));
    }

    // TearDown also runs when the base SetUp fails before the real type is saved, and then this
    // default is what gets written back.
    T_User_Type db_op_form_user_ = utNORMAL_USER;
};

TEST_P(Db_Op_Form_Test, AnOperationOfTheCompanyIsLoadedAndRun) {
    auto form = db_op_form();
    EXPECT_EQ(form->Language(), LATIN);
    EXPECT_EQ(form->DICT_ID_CTRL->AsText(), "S_DB_OP");
    // Here an unknown code is refused, since there is nothing to run; the definition form accepts
    // the same code as a new operation.
    EXPECT_EQ(enter(form->DICT_VAL_ID, "00000002"), Logic_False) << "another company's";
    EXPECT_EQ(enter(form->DICT_VAL_ID, "00000001"), Logic_True);
    EXPECT_EQ(form->ID_NAME->AsText(), "Raise");
    messages_.texts.clear();
    form->Do_Process(nullptr);
    EXPECT_EQ(db_op_form_rows(8), 1);
    EXPECT_TRUE(messages_.last_holds("Operation Done Successfully"));
}

TEST_P(Db_Op_Form_Test, AFailingStatementShowsItsMessage) {
    auto form = db_op_form();
    // No code is entered: the process runs the text held in the control, so a statement naming a
    // missing table is enough to reach the failure message.
    form->DB_OP_DATA->set_AsText("UPDATE &DS_NO_SUCH_TBL SET MAX_QTY = 1");
    messages_.texts.clear();
    form->Do_Process(nullptr);
    EXPECT_TRUE(messages_.last_holds("Operation Done Not Successfully"));
}

TEST_P(Db_Op_Form_Test, AUserWhoIsNotAnAdministratorIsRefusedAtStartAndAtTheProcess) {
    Current_User().F_Local_User_Type = utNORMAL_USER;
    auto form = db_op_form();
    EXPECT_EQ(form->DICT_VAL_ID->Ctrl_Mode(), CONTROL_IS_DISPLAYED);
    // The text is put in by code and Do_Process called directly, going round the display-only code
    // field, so the process has to make its own check of the user.
    form->DB_OP_DATA->set_AsText("UPDATE &DS_STORE_ITEM_TBL SET MAX_QTY = 8");
    form->Do_Process(nullptr);
    EXPECT_EQ(db_op_form_rows(5), 1) << "nothing ran";
    EXPECT_TRUE(messages_.last_holds("User Has No Permission"));
}

TEST_P(Db_Op_Form_Test, TheFormIsRegisteredUnderItsClassName) {
    Register_DS_Forms();
    // The registry returns the base component type, so the cast is what shows that the name leads
    // to the right class.
    plat::Owned<plat::Component> form{
        plat::Class_Registry::Global().Create("TP_DS_DB_OP", nullptr)};
    EXPECT_NE(dynamic_cast<TP_DS_DB_OP*>(form.get()), nullptr);
    plat::Owned<plat::Component> def{plat::Class_Registry::Global().Create("TTO_DB_OP", nullptr)};
    EXPECT_NE(dynamic_cast<TTO_DB_OP*>(def.get()), nullptr);
}

// Reuses the operations, user handling and restore of the process form's fixture, adding the
// definition form and a direct read of the stored text. The inherited tests are not run again,
// because googletest ties each test to the suite it names.
class Db_Op_Def_Form_Test : public Db_Op_Form_Test {
protected:
    plat::Owned<TTO_DB_OP> db_op_def_form() {
        auto form = open_form<TTO_DB_OP>();
        form->set_release_On_Close(false);
        form->set_Owner_Module_Id("SA");
        form->set_Language(ARABIC);
        form->Start_Form(form.get());
        return form;
    }
    std::string db_op_def_sql(const std::string& code, const std::string& company) {
        auto r = outside_.open_query("SELECT IMAGE_ANOTE FROM " + phys("S_DICT_IMAGE_TBL") +
                                     " WHERE DICT_ID = 'S_DB_OP' AND DICT_VAL = '" + code +
                                     "' AND COMP_ID = '" + company + "'");
        // "(none)" keeps a missing row apart from a row whose text is empty.
        return r->eof() ? "(none)" : Trim_Text(r->value("IMAGE_ANOTE").as_text());
    }
};

TEST_P(Db_Op_Def_Form_Test, AnOperationIsSavedForTheCompanyAndLoadedAgain) {
    {
        auto form = db_op_def_form();
        EXPECT_EQ(form->Language(), LATIN);
        EXPECT_EQ(form->DICT_ID_CTRL->AsText(), "S_DB_OP");
        ASSERT_EQ(enter(form->DICT_VAL_ID, "00000003"), Logic_True);
        EXPECT_EQ(form->RecExist(), Logic_False);
        form->ID_NAME->set_AsText("Clear maxima");
        form->DB_OP_DATA->set_AsText("DELETE FROM &DS_STORE_ITEM_TBL");
        // Emptied on purpose: the row is then looked up under S_DB_OP, so the save is found only
        // if it restores the identifier.
        form->DICT_ID_CTRL->set_AsText("");
        ASSERT_EQ(form->do_Save_Form_Data(), 0);
    }
    EXPECT_EQ(db_op_def_sql("00000003", Get_Session_Comp_Id(sid_)),
              "DELETE FROM &DS_STORE_ITEM_TBL")
        << "DICT_ID set again before the save";
    // The first form is already destroyed by its block, so what this one shows must come from the
    // database. Code 00000001 was stored by Save_Db_Op, which also checks that the form reads what
    // that function writes.
    auto form = db_op_def_form();
    ASSERT_EQ(enter(form->DICT_VAL_ID, "00000001"), Logic_True);
    EXPECT_EQ(form->RecExist(), Logic_True);
    EXPECT_EQ(form->ID_NAME->AsText(), "Raise");
    EXPECT_EQ(form->DB_OP_DATA->AsText(), "UPDATE &DS_STORE_ITEM_TBL SET MAX_QTY = 8");
    form->DB_OP_DATA->set_AsText("UPDATE &DS_STORE_ITEM_TBL SET MAX_QTY = 9");
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(db_op_def_sql("00000001", Get_Session_Comp_Id(sid_)),
              "UPDATE &DS_STORE_ITEM_TBL SET MAX_QTY = 9");
}

TEST_P(Db_Op_Def_Form_Test, AnotherCompanysOperationIsNeitherLoadedNorChanged) {
    auto form = db_op_def_form();
    // The code exists only for company 999, so it counts as new here: accepted, RecExist false and
    // the text empty.
    ASSERT_EQ(enter(form->DICT_VAL_ID, "00000002"), Logic_True);
    EXPECT_EQ(form->RecExist(), Logic_False);
    EXPECT_EQ(form->DB_OP_DATA->AsText(), "");
    form->ID_NAME->set_AsText("Own");
    form->DB_OP_DATA->set_AsText("SELECT 1");
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    // Both rows now share DICT_ID and DICT_VAL and differ only in COMP_ID, so each company's text
    // is read separately.
    EXPECT_EQ(db_op_def_sql("00000002", "999"), "DELETE FROM &DS_STORE_ITEM_TBL");
    EXPECT_EQ(db_op_def_sql("00000002", Get_Session_Comp_Id(sid_)), "SELECT 1");
}

TEST_P(Db_Op_Def_Form_Test, TheSqlTextIsTypedOnTheEnglishKeyboard) {
    // The layout outlives the form, so it is kept and put back at the end. The checks in between
    // are EXPECT, which lets the restore run even when one fails.
    const std::string layout = plat::keyboard_layout();
    auto form = db_op_def_form();
    // The start leaves the form in LATIN, so Arabic is set again; otherwise leaving the control
    // would not show a switch away from English.
    form->set_Language(ARABIC);
    form->DB_OP_DATA->DoPreValidate();
    EXPECT_EQ(plat::keyboard_layout(), "00000409");
    form->DB_OP_DATA->DoValidate();
    EXPECT_EQ(plat::keyboard_layout(), "00000401") << "back to the form's language";
    plat::set_keyboard_layout(layout);
}

TEST_P(Db_Op_Def_Form_Test, AUserWhoIsNotAnAdministratorIsRefusedAtStartAndAtTheSave) {
    Current_User().F_Local_User_Type = utNORMAL_USER;
    {
        auto form = db_op_def_form();
        EXPECT_FALSE(form->DEForm_ToolBar()->btn_enable("SYS_BTN_SAVE"));
        EXPECT_EQ(form->DICT_VAL_ID->Ctrl_Mode(), CONTROL_IS_ALWAYS_DISPLAYED);
    }
    // One who stopped being an administrator after the start saves nothing.
    Current_User().F_Local_User_Type = utADMIN_USER;
    // Started while still an administrator, so the code can be entered and only the check inside
    // the save is left to stop the write.
    auto form = db_op_def_form();
    ASSERT_EQ(enter(form->DICT_VAL_ID, "00000004"), Logic_True);
    form->DB_OP_DATA->set_AsText("DELETE FROM &DS_STORE_ITEM_TBL");
    Current_User().F_Local_User_Type = utNORMAL_USER;
    // Cleared so that front() below is the first message of the save itself.
    messages_.texts.clear();
    EXPECT_NE(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(db_op_def_sql("00000004", Get_Session_Comp_Id(sid_)), "(none)");
    ASSERT_FALSE(messages_.texts.empty());
    EXPECT_NE(messages_.texts.front().find("User Has No Permission"), std::string::npos)
        << "then the rollback is told";
}

// Each suite needs its own instantiation; a derived fixture does not take over the one of its
// base.
INSTANTIATE_TEST_SUITE_P(Backends, Db_Op_Def_Form_Test, ::testing::Values("sqlite", "mariadb"));

INSTANTIATE_TEST_SUITE_P(Backends, Db_Op_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
