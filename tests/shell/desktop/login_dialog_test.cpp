// Tests of the login dialog on both databases: a user id in other letter case is not found, a
// held user is refused, three wrong passwords end with -1087 and log "02" rows, a good one logs
// "01" and signs the user in with the chosen company, the company list falls back to the
// program's companies, cancel gives -1, a company without security signs in its administrator
// and logs his log-in, and the accepted user's picture becomes the session's.
#include "shell/desktop/login_dialog.h"

#include <gtest/gtest.h>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/digests.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/dict_images.h"
#include "data/message_boxes.h"
#include "data/params_table.h"
#include "platform/gui/keys.h"
#include "shell/desktop/password_forms.h"
#include "shell/security_records.h"
#include "shell/user_login.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/controls/picture_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/image_control.h"
#include "ui/controls/pictures.h"

namespace qzv {
namespace {

// Every test finds two saved users, one free and one held, and a session without user or company,
// so whatever is signed in afterwards comes from the dialog. Sign-in state is global and is
// cleared again in TearDown.
class Login_Dialog : public test::Password_Db_Test {
protected:
    void SetUp() override {
        Password_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Set_Message_Presenter(&shown);
        Main_Data().Current_Language = LATIN;
        // The dialog looks up its companies by this module id. It is set for each test because the
        // fallback test changes it.
        Main_Data().main_module_id = "SA";
        user("CLERK", "Clerk#1", false);
        user("HELDU", "Held#1", true);
        Set_Session_User_Id(sid_, "");
        Set_Session_Comp_Id(sid_, "");
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        // Signing out still needs the session, so it comes before the base TearDown.
        Sign_Out_Session_User(sid_);
        Password_Db_Test::TearDown();
    }
    // Saves a user of company "001" through the same security record the program uses. Expiry is
    // off unless asked for, so the other tests are not stopped by a password change.
    void user(const char* id, const char* password, bool held, bool expires = false) {
        O_User u;
        u.f_password_has_expire = Bool_To_Logic(expires);
        u.SetId(id);
        u.F_Comp_Id = "001";
        u.f_session_id = sid_;
        u.F_Name.Assign(std::string("أ ") + id, std::string("L ") + id);
        u.F_Password = password;
        u.F_Held = Bool_To_Logic(held);
        ASSERT_EQ(Save_Security_Object(u), 0) << id;
    }
    // The user id typed and validated: the validation's answer, with the last message.
    T_Logic type_user(TPassword_User_Form& form, std::string_view id) {
        // Old messages go first, or a text left by an earlier refusal could satisfy the check for
        // this one.
        shown.texts.clear();
        form.USER_ID()->set_AsText(id);
        // Starting from true, a false answer can only come from the validation; a true one means
        // that it did not refuse.
        T_Logic ok = Logic_True;
        form.USER_IDValidate(form.USER_ID(), ok);
        return ok;
    }
    long long log_rows(const char* op) {
        return count("S_TRANS_LOG_TBL", "OP_TYPE='" + std::string(op) + "'");
    }

    test::Recorded_Messages shown;
};

TEST_P(Login_Dialog, RefusesUnknownAndHeldUsersThenSignsInWithTheCompany) {
    test::Modal_Watch<TPassword_User_Form> watch([this](TPassword_User_Form& form) {
        EXPECT_EQ(form.Running_Module_Id, "SA");
        // Asserted rather than expected, because the next line indexes the list. The failure
        // leaves only the callback, not the test.
        ASSERT_EQ(form.F_Companies.size(), 1u);
        EXPECT_EQ(form.F_Companies[0].Id, "001");
        EXPECT_FALSE(form.COMP_LIST()->Enabled());  // one entry: nothing to choose
        struct Case {
            const char* id;
            const char* message;
        } refused[] = {{"", "User Id Not Exist"},
                       {"clerk", "Data is not exist"},  // the id is compared in its case
                       {"HELDU", "Code is Held"}};
        for (const Case& c : refused) {
            EXPECT_EQ(type_user(form, c.id), Logic_False) << c.id;
            EXPECT_TRUE(shown.last_holds(c.message)) << c.id;
        }
        EXPECT_EQ(type_user(form, "CLERK"), Logic_True);
        EXPECT_EQ(form.USER_NAME()->AsText(), "أ CLERK L CLERK");
        form.PASSWORD()->set_AsText("clerk#1");
        // The password differs only in letter case and is refused. The dialog stays open with one
        // try used, so the right password can follow in the same run.
        form.OK_BTNClick(&form);
        EXPECT_TRUE(shown.last_holds("Password Is Not Correct"));
        EXPECT_EQ(form.Tray_Times, 1);
        form.PASSWORD()->set_AsText("Clerk#1");
        plat::Key_Code f2 = plat::vk::F(2);
        form.KeysHandling(&form, f2, {});
    });
    EXPECT_EQ(Show_Login_Dialog(sid_), 0);
    EXPECT_TRUE(watch.Seen());
    EXPECT_EQ(Get_Session_User_Id(sid_), "CLERK");
    EXPECT_EQ(Get_Session_Comp_Id(sid_), "001");
    EXPECT_EQ(Current_User().Id(), "CLERK");
    // One wrong password gives the one "02" row; the three refused ids before it added none. With
    // the "01" row of the sign-in that makes the 2 rows counted below.
    EXPECT_EQ(log_rows("02"), 1);
    EXPECT_EQ(log_rows("01"), 1);
    EXPECT_EQ(count("S_TRANS_LOG_TBL",
                    "OP_CATEGORY='0' AND USER_ID='CLERK' AND "
                    "FORM_LNAME='Login'"),
              2);
}

TEST_P(Login_Dialog, ThreeWrongPasswordsOrCancelEndTheLogin) {
    {
        test::Modal_Watch<TPassword_User_Form> watch([](TPassword_User_Form& form) {
            form.USER_ID()->set_AsText("CLERK");
            form.PASSWORD()->set_AsText("wrong");
            // The handler is called directly three times; the third wrong password uses up the
            // tries and ends the dialog.
            for (int i = 0; i < 3; ++i) form.OK_BTNClick(&form);
        });
        EXPECT_EQ(Show_Login_Dialog(sid_), -1087) << "the tries are used up, not a wrong user";
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(log_rows("02"), 3);
    EXPECT_EQ(Current_User().Id(), "");
    test::Modal_Watch<TPassword_User_Form> watch([](TPassword_User_Form& form) {
        // The footer, with its version text, lies below the buttons.
        const plat::Panel* footer = form.footer_panel();
        ASSERT_NE(footer, nullptr);
        for (plat::Control* c : form.Controls()) {
            // The footer cannot lie above itself, and hidden controls take no visible place, so
            // both are passed over.
            if (c == footer || !c->Visible()) continue;
            // Compares the bottom edge with the footer's top; touching is allowed. A control at
            // 200 with height 30 needs a footer at 230 or lower.
            EXPECT_LE(c->Top() + c->Height(), footer->Top());
        }
        form.Canel_BtnClick(&form);
    });
    EXPECT_EQ(Show_Login_Dialog(sid_), -1);
    EXPECT_TRUE(watch.Seen());
}

TEST_P(Login_Dialog, CompaniesFallBackToTheProgramsList) {
    // No company is listed for this module, which forces the fallback to the companies of the
    // whole program.
    Main_Data().main_module_id = "ZZ";
    insert_row("S_MASTER_COMP_TBL", {{"COMP_ID", "002"}, {"ANAME", "ش 002"}, {"LNAME", "C 002"}});
    // Each company once, though listed for two modules.
    for (const char* module : {"SA", "ST"})
        for (const char* comp : {"001", "002"}) Get_Company(sid_, module, comp);
    test::Modal_Watch<TPassword_User_Form> watch([](TPassword_User_Form& form) {
        // Two modules with two companies each make four lookups above, yet the dialog must show
        // two entries: a company is taken once by its id.
        ASSERT_EQ(form.F_Companies.size(), 2u);
        EXPECT_EQ(form.F_Companies[1].LName, "C 002");
        EXPECT_TRUE(form.COMP_LIST()->Enabled());
        form.COMP_LIST()->set_Selected_Item(1);
        form.USER_ID()->set_AsText("CLERK");
        form.PASSWORD()->set_AsText("Clerk#1");
        form.OK_BTNClick(&form);
    });
    EXPECT_EQ(Show_Login_Dialog(sid_), 0);
    EXPECT_TRUE(watch.Seen());
    // The user was saved with company "001", so this shows that the company chosen in the list
    // decides, not the one in his record.
    EXPECT_EQ(Get_Session_Comp_Id(sid_), "002");
}

// A company without security asks nothing and signs in its first administrator; without an
// administrator the sign-in is refused and nobody is left signed in.
TEST_P(Login_Dialog, NoSecurityCompanySignsInItsAdministratorOrNobody) {
    // The pointer reaches the listed company itself, so the flags set here are what the dialog
    // reads, with nothing saved to the database.
    O_Company* company = Get_Company(sid_, "SA", "001");
    company->f_active_comp = Logic_True;
    company->F_Not_Password = Logic_True;
    // Another user is put in place beforehand, so that finding the administrator, and later
    // nobody, proves that the sign-in replaced him.
    Set_Session_User_Id(sid_, "CLERK");
    Current_User().SetId("CLERK");
    test::Modal_Watch<TPassword_User_Form> watch(
        [](TPassword_User_Form& form) { form.Canel_BtnClick(&form); }, 300);
    EXPECT_EQ(Show_Login_Dialog(sid_), 0);
    EXPECT_FALSE(watch.Seen());
    // The start is logged as the administrator's log-in.
    EXPECT_EQ(count("S_TRANS_LOG_TBL", "OP_TYPE='01' AND USER_ID='ADMIN'"), 1);
    EXPECT_EQ(Get_Session_User_Id(sid_), "ADMIN");
    EXPECT_EQ(Current_User().Id(), "ADMIN");
    EXPECT_EQ(Current_User().Is_Admin(), Logic_True);

    // With its type changed the only administrator is gone, while the user row itself stays.
    outside_.execute("UPDATE " + phys("S_USER_TBL") + " SET USER_TYPE='N' WHERE USER_ID='ADMIN'");
    EXPECT_EQ(Show_Login_Dialog(sid_), -1082);
    // Still the one row of the first sign-in: the refused start logs nothing as a log-in.
    EXPECT_EQ(log_rows("01"), 1);
    EXPECT_EQ(Get_Session_User_Id(sid_), "");
    EXPECT_EQ(Current_User().Id(), "");
    EXPECT_EQ(Current_User().Is_Admin(), Logic_False);
    company->f_active_comp = Logic_False;
}

TEST_P(Login_Dialog, ExpiredPasswordMustBeChangedWithTheOldOne) {
    param("S_PASSWORD_DAYS", "30");
    user("OLDIE", "Old#1", false, true);
    // The password is 31 days old with 30 allowed, so it has expired. The date is counted back
    // from today, which keeps the case valid whenever the test runs.
    ASSERT_EQ(Save_Password_Date(sid_, "OLDIE", Add_Days_To_Date(Today_Date_Text(), -31)), 0);
    test::Modal_Watch<TPassword_User_Form> watch([this](TPassword_User_Form& form) {
        {
            // Not changed: the expiry refuses the user.
            test::Modal_Watch<TCHANGE_Password_Form> change(
                [](TCHANGE_Password_Form& f) { f.Canel_BtnClick(&f); });
            // Validating the id opens the change dialog on top of the login dialog, hence a watch
            // within a watch. The inner block ends the first watch before the next one is set.
            EXPECT_EQ(type_user(form, "OLDIE"), Logic_False);
            EXPECT_TRUE(change.Seen());
        }
        EXPECT_EQ(Login_Password(), "");
        {
            test::Modal_Watch<TCHANGE_Password_Form> change([](TCHANGE_Password_Form& f) {
                EXPECT_EQ(f.Running_User, "OLDIE");
                f.Old_Password()->set_AsText("Old#1");
                T_Logic ok = Logic_True;
                f.OLD_PASSWORDValidate(f.Old_Password(), ok);
                f.New_Password()->set_AsText("New#22");
                f.Confirm_Password()->set_AsText("New#22");
                f.OK_BTN()->Click_Button();
            });
            // The same id is typed again and the change is asked for again, since cancelling left
            // the old password in force. This time the change succeeds and the user is accepted.
            EXPECT_EQ(type_user(form, "OLDIE"), Logic_True);
            EXPECT_TRUE(change.Seen());
        }
        // The login goes on in the same dialog and now takes the new password.
        form.PASSWORD()->set_AsText("New#22");
        form.OK_BTNClick(&form);
    });
    EXPECT_EQ(Show_Login_Dialog(sid_), 0);
    EXPECT_TRUE(watch.Seen());
    EXPECT_EQ(Current_User().Id(), "OLDIE");
    EXPECT_EQ(Login_Password(), "");
}

// The accepted user's picture, stored for the company he chose, shows in the dialog and becomes
// the session's user picture; a user without one leaves the session without a picture.
TEST_P(Login_Dialog, TheAcceptedUsersPictureBecomesTheSessions) {
    user("PLAIN", "Plain#1", false);
    // The picture is saved under the session's company, so "001" is set just for the save and
    // emptied again; the login must then find it through the company chosen in the dialog.
    Set_Session_Comp_Id(sid_, "001");
    ASSERT_EQ(
        Save_Dict_Image(sid_, "S_USER", "CLERK", 1, test::Sample_Bytes(test::Sample::png), "PNG"),
        0);
    Set_Session_Comp_Id(sid_, "");
    const auto session_picture_width = [this] {
        T_Stream stream;
        Get_Session_User_Image(sid_, stream);
        // An empty stream counts as width 0 and is not decoded, so "no picture" can be compared
        // like a size.
        return stream.Size() > 0 ? Stream_To_Bitmap(stream).Width() : 0;
    };
    struct Case {
        const char* id;
        const char* password;
        int width;
    } cases[] = {{"PLAIN", "Plain#1", 0}, {"CLERK", "Clerk#1", 20}};
    for (const Case& c : cases) {
        // The start value of -1 can be no width, so a callback that never ran is not mistaken for
        // a user without a picture, whose width is 0.
        int shown_width = -1;
        test::Modal_Watch<TPassword_User_Form> watch([&](TPassword_User_Form& form) {
            form.USER_ID()->set_AsText(c.id);
            form.PASSWORD()->set_AsText(c.password);
            form.OK_BTNClick(&form);
            // Read inside the callback, after OK has accepted the user, while the form is still
            // there.
            shown_width = form.PASSWORD_BMP()->Picture().Width();
        });
        EXPECT_EQ(Show_Login_Dialog(sid_), 0) << c.id;
        EXPECT_EQ(shown_width, c.width) << c.id;
        EXPECT_EQ(session_picture_width(), c.width) << c.id;
    }
    // The picture belongs to the session and not to the fixture, so it is emptied here for later
    // tests.
    Set_Session_User_Image(sid_, T_Stream());
}

// Each of the six tests runs once per backend, twelve runs in all, and must give the same codes
// and log rows on both.
INSTANTIATE_TEST_SUITE_P(Backends, Login_Dialog, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
