// Tests of the control-properties form: opened modally for a control on a form, knowing the
// control and its form's name, titled in both languages; nothing for a control on no form. On a
// database: the control's row written for a user and for all users, found by the reader of the
// starting forms, and read back into the controls when a user is chosen.
#include "ui/forms/ctrl_prop_form.h"

#include <gtest/gtest.h>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/param_lists.h"
#include "data/control_attributes.h"
#include "data/message_boxes.h"
#include "db/new_database.h"
#include "dictionary/form_registries.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/combo_boxes.h"

namespace qzv {
namespace {

using Ctrl_Prop_Form = test::Control_Fixture<plat::Form>;

TEST_F(Ctrl_Prop_Form, OpensForAControlOnAForm) {
    form->set_Name("Items_Form");
    auto* control = add();
    control->set_Language(LATIN);
    control->Caption().Assign("الصنف", "Item");
    std::string form_name, caption, arabic;
    O_CustomControl* inspected = nullptr;
    {
        test::Modal_Watch<To_ctrl_prop_form> watch([&](To_ctrl_prop_form& f) {
            inspected = f.f_ctrl();
            form_name = f.f_form_name();
            caption = f.Caption();
            arabic = f.Title().AText();
            f.Close();
        });
        Show_Ctrl_Prop_Form(*control);
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(inspected, control);
    EXPECT_EQ(form_name, "Items_Form");
    EXPECT_EQ(caption, "Ctrl Properties  Item");
    EXPECT_EQ(arabic, "مواصفات الحقل الصنف");

    plat::Owned<test::Test_Control> loose{plat::Make<test::Test_Control>(nullptr)};
    Show_Ctrl_Prop_Form(*loose);  // on no form: nothing opens (a modal form would wait here)
}

// ---- The control's row on a database

class Ctrl_Prop_Row : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Set_Message_Presenter(&presenter);
        holder->set_Name("Items_Form");
        inspected = plat::Make<test::Test_Control>(holder.get());
        inspected->set_Name("ITEM_CODE");
        inspected->set_Parent(holder.get());
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        Db_Test::TearDown();
    }
    plat::Owned<To_ctrl_prop_form> open_form() {
        plat::Owned<To_ctrl_prop_form> form{plat::Make<To_ctrl_prop_form>(nullptr)};
        form->set_session_id(sid_);
        form->set_ctrl(inspected);
        form->set_form_name(holder->Name());
        form->Start_Form(form.get());
        return form;
    }
    // The settings as the administrator enters them.
    void enter(To_ctrl_prop_form& form, const char* user, const char* caption, const char* mode,
               T_Logic on, const char* search) {
        form.Ctrl("USER_ID")->set_AsText(user);
        form.Ctrl("CTRL_CAPTION")->set_AText(std::string("ع ") + caption);
        form.Ctrl("CTRL_CAPTION")->set_LText(caption);
        form.Ctrl("CTRL_MODE")->set_AsText(mode);
        form.Ctrl("DEFAULT_VALUE")->set_AsText(std::string("D_") + caption);
        for (const char* id : {"FORCE_DEFAULT", "SAVE2DICT_TRANS", "SAVE_TRANS_LOG"})
            form.Ctrl(id)->set_AsLogic(on);
        form.Ctrl("SEARCH_STATUS")->set_AsText(search);
    }
    std::string value(To_ctrl_prop_form& form, const char* id) { return form.Ctrl(id)->AsText(); }

    test::Recording_Presenter presenter;
    plat::Owned<plat::Form> holder{plat::Make<plat::Form>(nullptr)};
    test::Test_Control* inspected = nullptr;
};

TEST_P(Ctrl_Prop_Row, TheRowOfAUserAndOfAllUsersIsWrittenAndFoundByTheForm) {
    Clear_Form_Registries();
    {
        auto form = open_form();
        auto* search = dynamic_cast<O_ComboBox*>(form->Ctrl("SEARCH_STATUS"));
        ASSERT_NE(search, nullptr);
        ASSERT_EQ(search->Items_Count(), 3);
        EXPECT_EQ(search->get_buffer_atext(1), "SINGLE");
        EXPECT_EQ(search->get_buffer_ltext(2), "NONE");
        // Open only for one user.
        T_Logic ok = Logic_True;
        form->SEARCH_STATUSPreValid(search, ok);
        EXPECT_EQ(ok, Logic_False);

        enter(*form, "U1", "Code", "D", Logic_True, "SINGLE");
        form->PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
        enter(*form, "", "All", "H", Logic_False, "NONE");
        form->PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
        // Saving again replaces the row of the key.
        enter(*form, "", "Every", "H", Logic_False, "NONE");
        form->PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    }
    EXPECT_EQ(presenter.shown.size(), 3U) << "each run confirmed, nothing else";
    EXPECT_EQ(count("S_CTRL_ATTR_TBL"), 2);
    // The form had no rows before: it is registered at once, so it reads them at its next start.
    EXPECT_EQ(Form_Has_Ctrl_Attr("Items_Form"), Logic_True);

    // The starting form looks its rows up by its name upper-cased: both rows are found, the
    // user's taking the place of the all-users row.
    O_Data_Table rows;
    ASSERT_EQ(Load_Ctrl_Attrs(sid_, "Items_Form", "U1", rows), 0);
    ASSERT_EQ(rows.Rows_Count(), 1);
    EXPECT_EQ(rows.Get_Cell_AsText("USER_ID", 0), "U1");
    EXPECT_EQ(rows.Get_Cell_AsText("CTRL_NAME", 0), "ITEM_CODE");
    EXPECT_EQ(rows.Get_Cell_AsText("FORM_NAME", 0), "ITEMS_FORM");
    EXPECT_EQ(rows.Get_Cell_AsText("CTRL_LCAPTION", 0), "Code");
    EXPECT_EQ(rows.Get_Cell_AsText("CTRL_ACAPTION", 0), "ع Code");
    EXPECT_EQ(rows.Get_Cell_AsText("CTRL_MODE", 0), "D");
    EXPECT_EQ(rows.Get_Cell_AsText("DEFAULT_VALUE", 0), "D_Code");
    EXPECT_EQ(rows.Get_Cell_AsText("FORCE_DEFAULT", 0), "1");
    EXPECT_EQ(rows.Get_Cell_AsText("SAVE2DICT_TRANS", 0), "1");
    o_param_list params;
    params.set_text(rows.Get_Cell_AsText("S_PARAM", 0));
    EXPECT_EQ(params.get_param_text("S_SAVE_TRANS_LOG"), "1");
    EXPECT_EQ(params.get_param_text("SEARCH_STATUS"), "SINGLE");

    ASSERT_EQ(Load_Ctrl_Attrs(sid_, "Items_Form", "U2", rows), 0);
    ASSERT_EQ(rows.Rows_Count(), 1);
    EXPECT_EQ(rows.Get_Cell_AsText("USER_ID", 0), "NO");
    EXPECT_EQ(rows.Get_Cell_AsText("CTRL_LCAPTION", 0), "Every");
    EXPECT_EQ(rows.Get_Cell_AsText("CTRL_MODE", 0), "H");
    EXPECT_EQ(rows.Get_Cell_AsText("CHANGED", 0), "1");
    params.clear();
    params.set_text(rows.Get_Cell_AsText("S_PARAM", 0));
    EXPECT_EQ(params.get_param_text("S_SAVE_TRANS_LOG"), "0");
    EXPECT_FALSE(params.is_exist("SEARCH_STATUS"));
}

TEST_P(Ctrl_Prop_Row, ChoosingAUserFillsTheControlsFromItsRow) {
    {
        auto form = open_form();
        enter(*form, "U1", "Code", "D", Logic_True, "SINGLE");
        form->PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    }
    auto form = open_form();
    enter(*form, "U2", "Other", "H", Logic_False, "NONE");
    T_Logic ok = Logic_True;
    // A user without a row: the controls keep their values.
    form->USER_IDValidate(form->Ctrl("USER_ID"), ok);
    EXPECT_EQ(form->Ctrl("CTRL_CAPTION")->LText(), "Other");
    EXPECT_EQ(value(*form, "CTRL_MODE"), "H");

    form->Ctrl("USER_ID")->set_AsText("U1");
    form->USER_IDValidate(form->Ctrl("USER_ID"), ok);
    EXPECT_EQ(form->Ctrl("CTRL_CAPTION")->AText(), "ع Code");
    EXPECT_EQ(form->Ctrl("CTRL_CAPTION")->LText(), "Code");
    EXPECT_EQ(value(*form, "CTRL_MODE"), "D");
    EXPECT_EQ(value(*form, "DEFAULT_VALUE"), "D_Code");
    EXPECT_EQ(value(*form, "SEARCH_STATUS"), "SINGLE");
    for (const char* id : {"FORCE_DEFAULT", "SAVE2DICT_TRANS", "SAVE_TRANS_LOG"})
        EXPECT_EQ(form->Ctrl(id)->AsLogic(), Logic_True) << id;
}

INSTANTIATE_TEST_SUITE_P(Backends, Ctrl_Prop_Row, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
