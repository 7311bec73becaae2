// Tests of the password forms on both databases: the user's form refuses a wrong old password,
// the policy, a mismatching, unchanged or blank new one, logs "06" and "07", closes after three
// failed tries and stores only a hash; the location's form changes PATH_PASS without a policy and
// cannot be confirmed without its row; the dialog answers whether the password was changed; the
// user's form shows his picture.
#include "shell/desktop/password_forms.h"

#include <gtest/gtest.h>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/digests.h"
#include "core/main_settings.h"
#include "core/text_search.h"
#include "data/dict_images.h"
#include "data/message_boxes.h"
#include "data/params_table.h"
#include "platform/gui/keys.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/controls/picture_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/image_control.h"

namespace qzv {
namespace {

constexpr std::string_view Not_Correct = "Password Is Not Correct";

class Password_Forms : public test::Password_Db_Test {
protected:
    void SetUp() override {
        Password_Db_Test::SetUp();
        Set_Message_Presenter(&shown);
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        Set_Session_Path_Id(sid_, "");
        Password_Db_Test::TearDown();
    }

    template <class Form>
    plat::Owned<Form> open_form() {
        plat::Owned<Form> form{plat::Make<Form>(nullptr)};
        form->set_release_On_Close(false);
        form->set_session_id(sid_);
        form->set_Language(LATIN);
        form->Start_Form(form.get());
        return form;
    }
    // The old password typed and validated: the validation's answer.
    T_Logic old_password(TPassword_Form& form, std::string_view typed) {
        form.Old_Password()->set_AsText(typed);
        T_Logic ok = Logic_True;
        form.OLD_PASSWORDValidate(form.Old_Password(), ok);
        return ok;
    }
    // The new password and its confirmation typed, then OK pressed.
    void press_ok(TPassword_Form& form, std::string_view password, std::string_view confirm) {
        form.New_Password()->set_AsText(password);
        form.Confirm_Password()->set_AsText(confirm);
        form.OK_BTN()->Click_Button();
    }
    T_Logic new_fields_open(TPassword_Form& form) {
        T_Logic ok = Logic_True;
        form.New_PasswordPreValid(form.New_Password(), ok);
        return ok;
    }
    long long log_rows(const char* op) {
        return count("S_TRANS_LOG_TBL", "OP_TYPE='" + std::string(op) + "'");
    }
    bool admin_password_is(std::string_view password) {
        auto r = outside_.open_query("SELECT USER_WORD FROM " + phys("S_USER_TBL") +
                                     " WHERE USER_ID='ADMIN'");
        return Verify_Login_Password(password, r->value("USER_WORD").as_text());
    }

    test::Recorded_Messages shown;
};

TEST_P(Password_Forms, UserFormRefusesThenChangesAndLogs) {
    param("S_PASSWORD_LEN", "6");
    param("S_PASSWORD_COMPOUND", "1");
    param("S_PASSWORD_DAYS", "30");
    param("S_OLD_PASSWORD_TIMES", "3");
    ASSERT_EQ(Save_Old_Passwords(sid_, "ADMIN", 3, Text_Lines{Hash_Login_Password("Used#123")}), 0);
    auto form = open_form<TCHANGE_Password_Form>();
    EXPECT_EQ(form->Running_User, "ADMIN");
    EXPECT_EQ(form->Old_Password()->Ctrl_Mode(), CONTROL_IS_PASSWORD);

    // The new fields stay closed until the old password verified; case counts.
    EXPECT_EQ(new_fields_open(*form), Logic_False);
    EXPECT_EQ(old_password(*form, Upper_Text(seed().Admin_Password)), Logic_False);
    EXPECT_TRUE(shown.last_holds(Not_Correct));
    EXPECT_EQ(new_fields_open(*form), Logic_False);
    press_ok(*form, "Good#Pass1", "Good#Pass1");
    EXPECT_TRUE(shown.last_holds(Not_Correct));
    EXPECT_EQ(old_password(*form, seed().Admin_Password), Logic_True);
    EXPECT_EQ(new_fields_open(*form), Logic_True);

    // The policy on the new password field.
    struct Case {
        const char* password;
        const char* message;
    } refused[] = {{"a#1", "Invalid password length"},
                   {"abcdef1", "password has no letters and digits and special letters"},
                   {"Used#123", "password is used before"}};
    for (const Case& c : refused) {
        form->New_Password()->set_AsText(c.password);
        T_Logic ok = Logic_True;
        form->PASSWORDValidate(form->New_Password(), ok);
        EXPECT_EQ(ok, Logic_False) << c.password;
        EXPECT_TRUE(shown.last_holds(c.message)) << c.password;
    }

    // A mismatch and the old password again: two failed tries, each logged "07".
    press_ok(*form, "Good#Pass1", "Good#Pass2");
    EXPECT_TRUE(shown.last_holds(Not_Correct));
    press_ok(*form, seed().Admin_Password, seed().Admin_Password);
    EXPECT_EQ(form->Tray_Times, 2);
    EXPECT_EQ(log_rows("07"), 2);
    EXPECT_TRUE(admin_password_is(seed().Admin_Password));

    // The change: a hash stored, today's date, "06" for the check and for the close.
    ASSERT_EQ(Save_Password_Date(sid_, "ADMIN", Add_Days_To_Date(Today_Date_Text(), -40)), 0);
    Login_Password().clear();
    press_ok(*form, "Good#Pass1", "Good#Pass1");
    EXPECT_EQ(form->F_valid_User, Logic_True);
    EXPECT_TRUE(admin_password_is("Good#Pass1"));
    std::string date;
    Get_Password_Date(sid_, "ADMIN", date);
    EXPECT_EQ(date, Today_Date_Text());
    EXPECT_EQ(log_rows("06"), 2);
    EXPECT_EQ(log_rows("07"), 2);
    auto r =
        outside_.open_query("SELECT * FROM " + phys("S_TRANS_LOG_TBL") + " WHERE OP_TYPE='06'");
    EXPECT_EQ(r->value("OP_CATEGORY").as_text(), "0");
    EXPECT_EQ(r->value("FORM_LNAME").as_text(), "Password Form");
    r.reset();
    // No password is kept in clear by the change.
    EXPECT_EQ(Login_Password(), "");
}

TEST_P(Password_Forms, ThreeFailedTriesCloseWithoutAChange) {
    auto form = open_form<TCHANGE_Password_Form>();
    ASSERT_EQ(old_password(*form, seed().Admin_Password), Logic_True);
    for (const char* blank : {"", "  "}) {
        form->New_Password()->set_AsText(blank);
        form->Confirm_Password()->set_AsText(blank);
        T_Logic ok = Logic_True;
        form->CONFIRM_PASSWORDValidate(form->Confirm_Password(), ok);
        EXPECT_EQ(ok, Logic_False);
    }
    EXPECT_EQ(log_rows("07"), 2);
    // F2 presses OK: the third failed try closes the form, with one more "07" for the close.
    form->New_Password()->set_AsText("x1");
    form->Confirm_Password()->set_AsText("x2");
    plat::Key_Code key = plat::vk::F(2);
    form->KeysHandling(form.get(), key, {});
    EXPECT_EQ(form->Tray_Times, 3);
    EXPECT_EQ(log_rows("07"), 4);
    EXPECT_EQ(log_rows("06"), 0);
    EXPECT_TRUE(admin_password_is(seed().Admin_Password));
}

TEST_P(Password_Forms, LocationFormHasNoPolicyAndNeedsItsRow) {
    param("S_PASSWORD_LEN", "6");
    insert_row("S_LOC_TBL",
               {{"PATH_CODE", "P1"}, {"PATH_ID", "P1"}, {"PATH_PASS", Hash_Login_Password("Loc")}});
    Set_Session_Path_Id(sid_, "P9");
    {
        auto form = open_form<TCHANGE_Loc_Password_Form>();
        EXPECT_FALSE(form->OK_BTN()->Enabled());  // no row of the session's location
    }
    Set_Session_Path_Id(sid_, "P1");
    auto form = open_form<TCHANGE_Loc_Password_Form>();
    EXPECT_TRUE(form->OK_BTN()->Enabled());
    EXPECT_EQ(old_password(*form, "loc"), Logic_False);
    EXPECT_TRUE(shown.last_holds(Not_Correct));
    EXPECT_EQ(old_password(*form, "Loc"), Logic_True);
    press_ok(*form, "ab", "abc");
    EXPECT_TRUE(shown.last_holds(Not_Correct));
    EXPECT_EQ(form->Tray_Times, 1);
    press_ok(*form, "ab", "ab");  // shorter than the users' minimum: no policy here
    EXPECT_EQ(form->F_valid_path, Logic_True);
    auto r =
        outside_.open_query("SELECT PATH_PASS FROM " + phys("S_LOC_TBL") + " WHERE PATH_ID='P1'");
    const std::string stored = r->value("PATH_PASS").as_text();
    r.reset();
    EXPECT_TRUE(Is_Login_Password_Hash(stored));
    EXPECT_TRUE(Verify_Login_Password("ab", stored));
    EXPECT_EQ(log_rows("07"), 1);
    EXPECT_EQ(log_rows("06"), 2);
}

TEST_P(Password_Forms, DialogAnswersWhetherThePasswordChanged) {
    struct Restore {
        T_Language language = Main_Data().Current_Language;
        ~Restore() { Main_Data().Current_Language = language; }
    } restore;
    Main_Data().Current_Language = LATIN;
    {
        test::Modal_Watch<TCHANGE_Password_Form> watch(
            [](TCHANGE_Password_Form& form) { form.Canel_BtnClick(&form); });
        EXPECT_EQ(Show_Change_Password_Dialog(sid_), Logic_False);
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(log_rows("07"), 1);
    {
        test::Modal_Watch<TCHANGE_Password_Form> watch([this](TCHANGE_Password_Form& form) {
            EXPECT_EQ(form.Language(), LATIN);
            old_password(form, seed().Admin_Password);
            press_ok(form, "Next#Pass2", "Next#Pass2");
        });
        EXPECT_EQ(Show_Change_Password_Dialog(sid_), Logic_True);
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_TRUE(admin_password_is("Next#Pass2"));
}

// The user's form shows the signed-in user's stored picture; another user's shows none.
TEST_P(Password_Forms, UserFormShowsTheUsersPicture) {
    ASSERT_EQ(
        Save_Dict_Image(sid_, "S_USER", "ADMIN", 1, test::Sample_Bytes(test::Sample::gif), "GIF"),
        0);
    EXPECT_EQ(open_form<TCHANGE_Password_Form>()->PASSWORD_BMP()->Picture().Width(), 1);
    Set_Session_User_Id(sid_, "OTHER");
    EXPECT_EQ(open_form<TCHANGE_Password_Form>()->PASSWORD_BMP()->Picture().empty(), Logic_True);
    Set_Session_User_Id(sid_, "ADMIN");
}

INSTANTIATE_TEST_SUITE_P(Backends, Password_Forms, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
