// Offscreen tests of the shipment posting parameters form on SQLite and MariaDB: it shows the
// all-users values, saves them as such, and its commit makes the shared parameters read them
// again (a running program used to keep the values of its first read).
#include "directsales/desktop/ds_ship_params_form.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "shipments/ship_params.h"
#include "tests/directsales/kernel/ds_db_fixture.h"
#include "tests/shell/password_test_support.h"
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

}  // namespace
}  // namespace qzv::test
