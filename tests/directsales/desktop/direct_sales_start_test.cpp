// Tests of the desktop program's start on both databases: a fresh database reaches the main
// window through the log-in form (a wrong password refused first) with the direct-selling menu
// and Tools, the run's session keeping its folder and company, the logout row written and the
// instance file gone at the end; a cancelled log-in ends silently; a missing administrator
// still upgrades the tables while a cancelled log-in does not; a later required version stops the
// start with its message; the first-login password rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/basic_sessions.h"
#include "core/digests.h"
#include "core/main_settings.h"
#include "core/message_table.h"
#include "data/message_boxes.h"
#include "data/params_table.h"
#include "directsales/desktop/direct_sales_app.h"
#include "directsales/desktop/direct_sales_program.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/ds_module_state.h"
#include "platform/gui/keys.h"
#include "shell/desktop/login_dialog.h"
#include "shell/desktop/master_form.h"
#include "shell/desktop/password_forms.h"
#include "shell/desktop/run_main_menus.h"
#include "shell/desktop/run_menu_items.h"
#include "tests/db/db_fixture.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"

namespace qzv::test {
namespace {

constexpr int long_wait = 300000;  // a bound: the start runs under the sanitizers, maybe loaded

class Direct_Sales_Start : public Db_Test {
protected:
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Set_Password_Iterations(1000);
        start_.Folder = folder_;
        start_.Admin_Id = "ADMIN";
        start_.Ask_Admin_Password = [this] { return seed().Admin_Password; };
        start_.Report_Problem = [](const std::string& problem) { ADD_FAILURE() << problem; };
        Set_Message_Presenter(&shown_);
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        Set_Password_Iterations(Default_Password_Iterations);
        DS_Module_State_End();  // the program's start-up ends it
        Db_Test::TearDown();
    }

    // The database made as a first start makes it, and closed again.
    void make_database() {
        T_DB_Data data;
        T_Work_Folder_State state;
        ASSERT_EQ(
            Prepare_Work_Folder(sid_, folder_, seed(), start_.Ask_Admin_Password, data, state), 0)
            << state.Problem;
    }

    // Logs in on the form: the user and password typed, then F2.
    static void log_in(TPassword_User_Form& form, const std::string& password) {
        form.USER_ID()->set_AsText("ADMIN");
        T_Logic ok = Logic_True;
        form.USER_IDValidate(form.USER_ID(), ok);
        form.PASSWORD()->set_AsText(password);
        plat::Key_Code f2 = plat::vk::F(2);
        form.KeysHandling(&form, f2, {});
    }

    bool has_column(std::string_view table, const char* column) {
        return outside_.open_query("SELECT * FROM " + phys(table) + " WHERE 1=0")
                   ->column_index(column) >= 0;
    }

    T_Desktop_Start start_;
    Recorded_Messages shown_;  // every box answered OK (yes)
};

TEST_P(Direct_Sales_Start, AFreshDatabaseReachesTheMainWindowThroughTheLogIn) {
    int refused = 0;
    Modal_Watch<TPassword_User_Form> login(
        [&](TPassword_User_Form& form) {
            log_in(form, "wrong");
            refused = form.Tray_Times;
            log_in(form, seed().Admin_Password);
        },
        long_wait);
    bool window_seen = false;
    Modal_Watch<TMaster_Form> window(
        [&](TMaster_Form& form) {
            window_seen = true;
            const std::string sid = Default_Session_Id();
            EXPECT_EQ(Get_Session_Path(sid), folder_);
            EXPECT_EQ(Get_Session_Comp_Id(sid), "001");
            EXPECT_EQ(Get_Session_User_Id(sid), "ADMIN");
            EXPECT_EQ(Instance_Id(), "T$SA00");
            o_main_menu* menu = Active_Main_Menu();
            ASSERT_NE(menu, nullptr);
            for (const char* id : {"DS_FILES", "_TOOLS_DEF"}) {
                const O_Menu_Item* item = menu->Get_Menu_Item(id);
                ASSERT_NE(item, nullptr) << id;
                EXPECT_TRUE(item->Visible()) << id;
            }
            // Without the tax switch the tax process is hidden; the shipment payment opens a
            // new form each time.
            const O_Menu_Item* tax = menu->Get_Menu_By_Form_ID("P_DS_ITEM_TAX");
            ASSERT_NE(tax, nullptr);
            EXPECT_FALSE(tax->Visible());
            const O_Menu_Item* payment = menu->Get_Menu_By_Form_ID("T_DS_SHIPMENT_PAYMENT");
            ASSERT_NE(payment, nullptr);
            EXPECT_EQ(payment->f_new_from, Logic_True);
            // The module's message lists were entered when the module registered.
            std::string a_text, l_text;
            EXPECT_EQ(Get_Message_Texts(20011, a_text, l_text), 0);
            EXPECT_EQ(l_text, "No Opened shift");
            shown_.texts.clear();
            form.Close();
        },
        long_wait);

    EXPECT_EQ(Start_Direct_Sales(start_), 0);
    EXPECT_TRUE(login.Seen());
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(window_seen);
    ASSERT_EQ(shown_.texts.size(), 1u);  // the exit question
    EXPECT_NE(shown_.texts[0].find("exit"), std::string::npos) << shown_.texts[0];
    EXPECT_EQ(count("S_TRANS_LOG_TBL", "OP_TYPE='05'"), 1);
    EXPECT_EQ(count("S_TRANS_LOG_TBL", "OP_TYPE='01'"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder_ + "T$SA00"));
    EXPECT_EQ(Instance_Id(), "");
}

TEST_P(Direct_Sales_Start, ACancelledLogInEndsSilentlyWithoutUpgrading) {
    make_database();
    outside_.execute("ALTER TABLE " + phys("S_CONFIG_TBL") + " DROP COLUMN START_LANG");
    Modal_Watch<TPassword_User_Form> login(
        [](TPassword_User_Form& form) { form.Canel_BtnClick(&form); }, long_wait);
    EXPECT_EQ(Start_Direct_Sales(start_), 1);
    EXPECT_TRUE(login.Seen());
    EXPECT_TRUE(shown_.texts.empty());
    EXPECT_FALSE(has_column("S_CONFIG_TBL", "START_LANG"));
    EXPECT_FALSE(std::filesystem::exists(folder_ + "T$SA00"));
}

TEST_P(Direct_Sales_Start, AMissingAdministratorStillUpgradesTheTables) {
    make_database();
    outside_.execute("DELETE FROM " + phys("S_USER_TBL"));
    outside_.execute("ALTER TABLE " + phys("S_CONFIG_TBL") + " DROP COLUMN START_LANG");
    start_.Ask_Admin_Password = [] { return std::string(); };
    EXPECT_EQ(Start_Direct_Sales(start_), 1);
    EXPECT_TRUE(shown_.texts.empty());  // -1: no message
    EXPECT_TRUE(has_column("S_CONFIG_TBL", "START_LANG"));
}

TEST_P(Direct_Sales_Start, ALaterRequiredVersionStopsTheStartWithItsMessage) {
    make_database();
    outside_.execute("UPDATE " + phys("S_CONFIG_TBL") +
                     " SET VALID_VERSION='250528' WHERE MODULE_ID='SA'");
    EXPECT_EQ(Start_Direct_Sales(start_), 1);
    ASSERT_EQ(shown_.texts.size(), 1u);
    EXPECT_NE(shown_.texts[0].find("Old Version"), std::string::npos) << shown_.texts[0];
}

TEST_P(Direct_Sales_Start, TheFirstLogInAsksForANewPasswordOnce) {
    make_database();
    Set_Session_User_Id(sid_, "ADMIN");
    Set_Session_Comp_Id(sid_, "001");
    // Cancelled: the start is refused and nothing is kept.
    {
        Modal_Watch<TCHANGE_Password_Form> change(
            [](TCHANGE_Password_Form& form) { form.set_ModalResult(plat::modal::cancel); },
            long_wait);
        EXPECT_EQ(Check_First_Password_Change(sid_), Logic_False);
        EXPECT_TRUE(change.Seen());
    }
    std::string checked;
    Read_Param_Value(sid_, "ADMIN", "DS_CHECK_PASSOWD", checked);
    EXPECT_EQ(checked, "");
    // Changed: the mark is stored for the user under module "DS" and the company.
    {
        Modal_Watch<TCHANGE_Password_Form> change(
            [this](TCHANGE_Password_Form& form) {
                form.Old_Password()->set_AsText(seed().Admin_Password);
                T_Logic ok = Logic_True;
                form.OLD_PASSWORDValidate(form.Old_Password(), ok);
                form.New_Password()->set_AsText("New#22");
                form.Confirm_Password()->set_AsText("New#22");
                form.OK_BTN()->Click_Button();
            },
            long_wait);
        EXPECT_EQ(Check_First_Password_Change(sid_), Logic_True);
        EXPECT_TRUE(change.Seen());
    }
    EXPECT_EQ(count("S_PARAM_TBL",
                    "PARAM_ID='DS_CHECK_PASSOWD' AND PARAM_VAL='1' AND "
                    "MODULE_ID='DS' AND COMP_NO='001' AND USER_NO='ADMIN'"),
              1);
    // Changed once before: not asked again.
    Modal_Watch<TCHANGE_Password_Form> change(
        [](TCHANGE_Password_Form& form) { form.set_ModalResult(plat::modal::cancel); });
    EXPECT_EQ(Check_First_Password_Change(sid_), Logic_True);
    EXPECT_FALSE(change.Seen());
}

INSTANTIATE_TEST_SUITE_P(Backends, Direct_Sales_Start, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
