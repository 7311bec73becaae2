// Offscreen tests of the form printers on SQLite and MariaDB: an administrator keeps the
// settings under the user he types or, typing none, under every user ("NO"); another user keeps
// them under his own name or, by machine, under the machine's name marked REC_OWNER "1"; the
// printer parameter goes to module "DS" under the same user; a key without a row loads empty.
#include "stock/desktop/form_printers_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/basic_sessions.h"
#include "core/os_helpers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/users_groups.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/forms/process_form.h"
#include "ui/forms/tool_bars.h"

namespace qzv::test {
namespace {

class Form_Printers_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        user_type_ = Current_User().F_Local_User_Type;
        Set_Message_Presenter(&messages_);
    }
    void TearDown() override {
        form_.reset();
        Set_Message_Presenter(nullptr);
        Current_User().F_Local_User_Type = user_type_;
        DS_Fixture_Test::TearDown();
    }
    TP_DS_Form_Printers& printers_form() {
        form_.reset(plat::Make<TP_DS_Form_Printers>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Frm_Name("T_DS_SALES_ISSUE");
        form_->Printer_Param_Name = "SA_STK_PRINTER";
        form_->Start_Form(form_.get());
        return *form_;
    }
    std::string param_of(const std::string& owner) {
        auto r =
            outside_.open_query("SELECT PARAM_VAL FROM " + phys("S_PARAM_TBL") +
                                " WHERE PARAM_ID = 'SA_STK_PRINTER' AND USER_NO = '" + owner + "'");
        return r->eof() ? "(none)" : Trim_Text(r->value("PARAM_VAL").as_text());
    }

    plat::Owned<TP_DS_Form_Printers> form_;
    Recorded_Messages messages_;
    T_User_Type user_type_ = utNORMAL_USER;
};

TEST_P(Form_Printers_Test, TheSettingsAreKeptUnderTheKeyUser) {
    Set_Session_User_Id(sid_, "U7");
    const std::string machine = Get_Computer_Name();
    struct Case {
        T_User_Type type;
        const char* typed;
        bool by_machine;
        std::string owner, rec_owner;
    };
    const Case cases[] = {
        {utADMIN_USER, "U3", false, "U3", ""},
        {utADMIN_USER, "", false, "NO", ""},
        {utNORMAL_USER, "", false, "U7", ""},
        {utNORMAL_USER, "", true, machine, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        Current_User().F_Local_User_Type = c.type;
        TP_DS_Form_Printers& form = printers_form();
        // A key without a row loads empty, the printer parameter unread.
        EXPECT_EQ(form.Ctrl("PRN_ADD")->AsLogic(), Logic_False);
        EXPECT_EQ(form.Ctrl("OTHER_PRINTER")->AsText(), "");
        if (c.by_machine) {
            form.Ctrl("BY_MACHINE_NAME")->set_AsLogic(Logic_True);
            form.By_Machine_Changed();
        } else if (c.type == utADMIN_USER) {
            form.Ctrl("USER_ID")->set_AsText(c.typed);
        }
        // Only an administrator types the user.
        T_Logic ok = Logic_True;
        form.Ctrl("USER_ID")->OnPreValidate()(form.Ctrl("USER_ID"), ok);
        EXPECT_EQ(ok, Bool_To_Logic(c.type == utADMIN_USER && !c.by_machine));
        form.Ctrl("PRN_ADD")->set_AsLogic(Logic_True);
        auto* other = dynamic_cast<O_ComboBox*>(form.Ctrl("OTHER_PRINTER"));
        other->Add_Item("LP9", "LP9", "LP9", "LP9");
        other->set_AsText("LP9");
        form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
        EXPECT_EQ(form.Op_error(), 0);
        EXPECT_EQ(
            count(
                "S_FORM_ATTR_TBL",
                "FORM_NAME='T_DS_SALES_ISSUE' AND USER_ID='" + c.owner + "' AND PRN_ADD='1'" +
                    (c.rec_owner.empty() ? std::string() : " AND REC_OWNER='" + c.rec_owner + "'")),
            1);
        EXPECT_EQ(param_of(c.owner), "LP9");
    }
    // The saved row is read back for its key.
    Current_User().F_Local_User_Type = utADMIN_USER;
    TP_DS_Form_Printers& form = printers_form();
    form.Ctrl("USER_ID")->set_AsText("U3");
    form.Load_Printers();
    EXPECT_EQ(form.Ctrl("PRN_ADD")->AsLogic(), Logic_True);
    EXPECT_EQ(param_of("U3"), "LP9");
}

INSTANTIATE_TEST_SUITE_P(Backends, Form_Printers_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
