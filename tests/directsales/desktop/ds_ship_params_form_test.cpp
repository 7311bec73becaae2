// Offscreen tests of the shipment posting parameters form on SQLite and MariaDB: it shows the
// all-users values, saves them as such, and its commit makes the shared parameters read them
// again (a running program used to keep the values of its first read); each analysis id
// searches and validates against the account beside it.
#include "directsales/desktop/ds_ship_params_form.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "dictionary/module_registration.h"
#include "directsales/kernel/ds_messages.h"
#include "shipments/ship_params.h"
#include "stock/gl_analysis_ids.h"
#include "tests/directsales/kernel/ds_db_fixture.h"
#include "tests/shell/password_test_support.h"
#include "tests/stock/gl_ids_fixture.h"
#include "ui/controls/control_search.h"
#include "ui/controls/custom_control.h"
#include "ui/controls/data_control.h"

namespace qzv::test {
namespace {

class Ship_Params_Form_Test : public DS_Db_Test {
protected:
    void SetUp() override {
        DS_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        Set_Message_Presenter(&messages_);
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        DS_Db_Test::TearDown();
    }
    static O_Control* edit(O_Form& form, const char* key) {
        return dynamic_cast<O_Control*>(form.Find_Component(key));
    }

    Recorded_Messages messages_;
};

TEST_P(Ship_Params_Form_Test, SavesAllUsersValuesAndTheSharedParametersReadThemAgain) {
    param("DS_SHIP_CASHBOX_GL_AC", "NO", "1101");
    param("DS_SHIP_CASHBOX_GL_AC", "ADMIN", "9999");  // another level, not shown
    EXPECT_EQ(Get_DS_Ship_Params().Text("DS_SHIP_CUSTODY_GL_AC"), "");

    plat::Owned<TP_DS_SHIP_PARAMS> form{plat::Make<TP_DS_SHIP_PARAMS>(nullptr)};
    form->set_session_id(sid_);
    form->Start_Form(nullptr);
    EXPECT_EQ(edit(*form, "DS_SHIP_CASHBOX_GL_AC")->AsText(), "1101");
    EXPECT_EQ(edit(*form, "DS_SHIP_CUSTODY_GL_AC")->Caption().LText(), "Custody GL Ac");
    edit(*form, "DS_SHIP_CUSTODY_GL_AC")->set_AsText("1202");
    form->Do_Process(nullptr);
    EXPECT_EQ(count("S_PARAM_TBL",
                    "PARAM_ID='DS_SHIP_CUSTODY_GL_AC' AND USER_NO='NO' AND "
                    "PARAM_VAL='1202'"),
              1);
    EXPECT_EQ(Get_DS_Ship_Params().Text("DS_SHIP_CUSTODY_GL_AC"), "1202");
}

INSTANTIATE_TEST_SUITE_P(Backends, Ship_Params_Form_Test, ::testing::Values("sqlite", "mariadb"));

class Ship_Params_Msg_Module : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

// The form over the accounts and analysis ids of gl_ids_fixture.h, with the messages registered.
class Ship_Params_GL_ID_Test : public GL_IDs_Db_Test {
protected:
    void SetUp() override {
        GL_IDs_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        messages_module_.reset(plat::Make<Ship_Params_Msg_Module>(nullptr));
        messages_module_->Module_Id = "SA";
        Add_DS_Message_Lists(*messages_module_);
        ASSERT_EQ(Register_Module_Data("SA", *messages_module_), 0);
        Set_Message_Presenter(&messages_);
        form_.reset(plat::Make<TP_DS_SHIP_PARAMS>(nullptr));
        form_->set_session_id(sid_);
        form_->Start_Form(nullptr);
    }
    void TearDown() override {
        form_.reset();
        Set_Message_Presenter(nullptr);
        messages_module_.reset();
        GL_IDs_Db_Test::TearDown();
    }
    O_Control* edit(const char* key) {
        return dynamic_cast<O_Control*>(form_->Find_Component(key));
    }
    // Types the account and the id into their edits and validates the id.
    T_Logic typed(const char* account_key, const char* account, const char* id_key,
                  const char* id) {
        edit(account_key)->set_AsText(account);
        edit(id_key)->set_AsText(id);
        return edit(id_key)->DoValidate();
    }

    Recorded_Messages messages_;
    plat::Owned<Ship_Params_Msg_Module> messages_module_;
    plat::Owned<TP_DS_SHIP_PARAMS> form_;
};

// Each id is checked against its own account: another account's id is refused with 66.
TEST_P(Ship_Params_GL_ID_Test, AnAnalysisIdOfAnotherAccountIsRefused) {
    const struct Case {
        const char *account_key, *account, *id_key, *id;
        T_Logic valid;
        const char* message;
    } cases[] = {
        {"DS_SHIP_CASHBOX_GL_AC", "1101", "DS_SHIP_CASHBOX_GL_ID", "C1", Logic_True, ""},
        {"DS_SHIP_CASHBOX_GL_AC", "1101", "DS_SHIP_CASHBOX_GL_ID", "C2", Logic_False,
         "Pre-Defined Account"},
        {"DS_SHIP_CUSTODY_GL_AC", "1202", "DS_SHIP_CUSTODY_GL_ID", "C2", Logic_True, ""},
        {"DS_SHIP_CUSTODY_GL_AC", "1202", "DS_SHIP_CUSTODY_GL_ID", "", Logic_False,
         "Can not Leave Analytical No Empty"},
        {"DS_SHIP_EXTRA_CASHBOX_GL_AC", "3301", "DS_SHIP_EXTRA_CASHBOX_GL_ID", "C1", Logic_False,
         "Pre-Defined Account"},
        {"DS_SHIP_EXTRA_CASHBOX_GL_AC", "3301", "DS_SHIP_EXTRA_CASHBOX_GL_ID", "F1", Logic_True,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id_key) + " " + c.account + "/" + c.id);
        messages_.texts.clear();
        EXPECT_EQ(typed(c.account_key, c.account, c.id_key, c.id), c.valid);
        if (*c.message == 0)
            EXPECT_TRUE(messages_.texts.empty());
        else
            EXPECT_TRUE(messages_.last_holds(c.message));
    }
}

// The id's search takes the condition of the account typed beside it, when it is launched.
TEST_P(Ship_Params_GL_ID_Test, TheSearchIsFilteredByTheAccount) {
    O_Control* id = edit("DS_SHIP_CUSTODY_GL_ID");
    O_Flds flds;
    for (const char* account : {"1202", "3301"}) {
        edit("DS_SHIP_CUSTODY_GL_AC")->set_AsText(account);
        edit("DS_SHIP_CASHBOX_GL_AC")->set_AsText("1101");
        DoSearch_Query_Filter_Event(*id, flds);
        EXPECT_EQ(id->SQL_Where(), GL_ID_Account_Condition(sid_, account));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Ship_Params_GL_ID_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
