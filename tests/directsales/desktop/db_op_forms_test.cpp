// Tests of the stored database operation process form on both engines: an operation of the
// company loaded and run with its message, one of another company refused, and a user who is not
// an administrator refused at the start and when the process runs.
#include "directsales/desktop/db_op_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "data/users_groups.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/db_ops.h"
#include "platform/gui/class_registry.h"
#include "tests/directsales/desktop/item_forms_fixture.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/memo_control.h"

namespace qzv {
namespace {

class Db_Op_Form_Test : public test::Item_Forms_Test {
protected:
    void SetUp() override {
        Item_Forms_Test::SetUp();
        if (HasFatalFailure()) return;
        db_op_form_user_ = Current_User().F_Local_User_Type;
        Current_User().F_Local_User_Type = utADMIN_USER;
        insert_row("DS_STORE_ITEM_TBL", {{"STORE_ID", "S1"}, {"ITEM_ID", "A1"}, {"MAX_QTY", "5"}});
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
    plat::Owned<TP_DS_DB_OP> db_op_form() {
        auto form = open_form<TP_DS_DB_OP>();
        form->set_release_On_Close(false);
        form->set_Owner_Module_Id("SA");
        form->set_Language(ARABIC);
        form->Start_Form(form.get());
        return form;
    }
    long long db_op_form_rows(int max_qty) {
        return count("DS_STORE_ITEM_TBL", "MAX_QTY = " + std::to_string(max_qty));
    }

    T_User_Type db_op_form_user_ = utNORMAL_USER;
};

TEST_P(Db_Op_Form_Test, AnOperationOfTheCompanyIsLoadedAndRun) {
    auto form = db_op_form();
    EXPECT_EQ(form->Language(), LATIN);
    EXPECT_EQ(form->DICT_ID_CTRL->AsText(), "S_DB_OP");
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
    form->DB_OP_DATA->set_AsText("UPDATE &DS_NO_SUCH_TBL SET MAX_QTY = 1");
    messages_.texts.clear();
    form->Do_Process(nullptr);
    EXPECT_TRUE(messages_.last_holds("Operation Done Not Successfully"));
}

TEST_P(Db_Op_Form_Test, AUserWhoIsNotAnAdministratorIsRefusedAtStartAndAtTheProcess) {
    Current_User().F_Local_User_Type = utNORMAL_USER;
    auto form = db_op_form();
    EXPECT_EQ(form->DICT_VAL_ID->Ctrl_Mode(), CONTROL_IS_DISPLAYED);
    form->DB_OP_DATA->set_AsText("UPDATE &DS_STORE_ITEM_TBL SET MAX_QTY = 8");
    form->Do_Process(nullptr);
    EXPECT_EQ(db_op_form_rows(5), 1) << "nothing ran";
    EXPECT_TRUE(messages_.last_holds("User Has No Permission"));
}

TEST_P(Db_Op_Form_Test, TheFormIsRegisteredUnderItsClassName) {
    Register_DS_Forms();
    plat::Owned<plat::Component> form{
        plat::Class_Registry::Global().Create("TP_DS_DB_OP", nullptr)};
    EXPECT_NE(dynamic_cast<TP_DS_DB_OP*>(form.get()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, Db_Op_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
