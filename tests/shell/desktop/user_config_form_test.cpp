// Tests of the user configuration form on both databases: a user who is not an administrator
// fixed to his own id, his WhatsApp token stored coded and shown empty and never carried to the
// next user shown, "No Security" skipping the module settings and the tab-sheet choice, the
// Outlook box shown as stored, report fonts kept out while not user-defined, the shadow stored
// as direction 4 with the shadow colour chosen on OK, another user's style not made active, and
// no box or edit covering a button beside it.
#include "shell/desktop/user_config_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "core/password_texts.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/display_defaults.h"
#include "data/params_table.h"
#include "data/users_groups.h"
#include "platform/gui/dialogs.h"
#include "shell/security_records.h"
#include "shell/user_login.h"
#include "tests/shell/desktop/config_form_test_support.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/window_styles.h"

namespace qzv {
namespace {

constexpr const char* Report_Font = "Arial,0,12,1000";
constexpr const char* Report_Button = "Caption_Item_Font_Button";

class User_Config_Form : public test::Password_Db_Test {
protected:
    void SetUp() override {
        Password_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Set_Message_Presenter(&messages_);
        comp_ = test::Add_Config_Modules(sid_);
        ASSERT_NE(comp_, nullptr);
        add_user("BOSS", utADMIN_USER);
        add_user("CLERK", utNORMAL_USER);
        add_user("OTHER", utNORMAL_USER);
        // The signed-in user's save changes the session's defaults: put back after each test.
        kept_defaults_ = std::make_unique<O_Flds>();
        Get_Session_Defaults(sid_).Convert2Flds(*kept_defaults_);
    }
    void TearDown() override {
        if (kept_defaults_ != nullptr) Get_Session_Defaults(sid_).Load_From_Flds(*kept_defaults_);
        kept_defaults_.reset();
        Set_Active_Style("Windows");
        plat::Set_Dialog_Hook(nullptr);
        Set_Message_Presenter(nullptr);
        Sign_Out_Session_User(sid_);
        Password_Db_Test::TearDown();
    }

    void add_user(const char* id, T_User_Type type) {
        O_User user;
        user.SetId(id);
        user.f_session_id = sid_;
        user.F_Comp_Id = Get_Session_Comp_Id(sid_);
        user.F_Name.Assign(std::string("ع ") + id, std::string("Name ") + id);
        user.F_Local_User_Type = type;
        ASSERT_EQ(Save_Security_Object(user), 0) << id;
    }
    void login_as(const char* id) {
        Set_Session_User_Id(sid_, id);
        ASSERT_EQ(Login_Session_User(sid_), 0) << id;
    }
    plat::Owned<TConfig_form> open_form() {
        plat::Owned<TConfig_form> form{plat::Make<TConfig_form>(nullptr)};
        form->set_release_On_Close(false);
        form->set_session_id(sid_);
        form->set_Language(LATIN);
        form->Start_Form(form.get());
        return form;
    }
    // The user id typed and validated: whether it was accepted.
    bool show_user(TConfig_form& form, const char* id) {
        O_EDIT* edit = form.USER_ID_CTRL();
        edit->set_AsText(id);
        T_Logic ok = Logic_True;
        form.USER_ID_CTRLValidate(edit, ok);
        return ok == Logic_True;
    }
    int save(TConfig_form& form) {
        form.Do_Process(nullptr);
        return Get_Session_Error_No(sid_);
    }
    // PARAM_VAL of the user's row; "-" when there is none.
    std::string stored(const char* user, const char* id) {
        auto r = outside_.open_query("SELECT PARAM_VAL FROM " + phys("S_PARAM_TBL") +
                                     " WHERE USER_NO='" + user + "' AND UPPER(PARAM_ID)='" +
                                     Upper_Text(id) + "'");
        return r->eof() ? "-" : Trim_Text(r->value("PARAM_VAL").as_text());
    }

    test::Recorded_Messages messages_;
    O_Company* comp_ = nullptr;
    std::unique_ptr<O_Flds> kept_defaults_;
};

TEST_P(User_Config_Form, UserWhoIsNotAnAdministratorIsFixedToHisOwnId) {
    login_as("CLERK");
    auto form = open_form();
    EXPECT_EQ(form->USER_ID_CTRL()->AsText(), "CLERK");
    EXPECT_EQ(form->USER_ID_CTRL()->Ctrl_Mode(), CONTROL_IS_DISPLAYED);
    EXPECT_EQ(form->Control_Of("USER_NAME_CTRL")->AsText(), "Name CLERK");
    ASSERT_NE(form->F_User(), nullptr);
    // Another id typed anyway is refused and leaves him shown.
    EXPECT_FALSE(show_user(*form, "OTHER"));
    EXPECT_TRUE(messages_.last_holds("User is not exist"));
    EXPECT_EQ(form->F_User()->Id(), "CLERK");

    // An administrator starts empty and may choose any existing user, not an unknown one.
    login_as("BOSS");
    auto admin = open_form();
    EXPECT_EQ(admin->USER_ID_CTRL()->AsText(), "");
    EXPECT_EQ(admin->F_User(), nullptr);
    EXPECT_TRUE(show_user(*admin, "OTHER"));
    EXPECT_EQ(admin->Owner_Module_Id(), "SA");
    EXPECT_FALSE(show_user(*admin, "NOBODY"));
}

TEST_P(User_Config_Form, TokenIsStoredCodedShownEmptyAndNeverCarriedToTheNextUser) {
    login_as("BOSS");
    {
        auto form = open_form();
        ASSERT_TRUE(show_user(*form, "CLERK"));
        test::Type_Keys(*form->Secret_Of("S_WHATS_TOKEN"), "ToKen7");
        form->Control_Of("S_WHATS_USER_ID")->set_AsText("clerk-id");
        ASSERT_EQ(save(*form), 0);
    }
    const std::string token = stored("CLERK", "S_WHATS_TOKEN");
    EXPECT_EQ(token.find("ToKen7"), std::string::npos);
    EXPECT_EQ(Decode_Password(token), "ToKen7");

    auto form = open_form();
    ASSERT_TRUE(show_user(*form, "CLERK"));
    EXPECT_EQ(form->Secret_Of("S_WHATS_TOKEN")->EDIT()->Text(), "");
    EXPECT_EQ(form->Control_Of("S_WHATS_USER_ID")->AsText(), "clerk-id");
    // A user with nothing stored shows none of the previous user's values, and his save
    // stores none of them.
    ASSERT_TRUE(show_user(*form, "OTHER"));
    EXPECT_EQ(form->Control_Of("S_WHATS_USER_ID")->AsText(), "");
    ASSERT_EQ(save(*form), 0);
    EXPECT_EQ(Decode_Password(stored("OTHER", "S_WHATS_TOKEN")), "");
    EXPECT_EQ(stored("CLERK", "S_WHATS_TOKEN"), token);
}

TEST_P(User_Config_Form, NoSecuritySkipsTheModuleSettingsButWritesTheRest) {
    login_as("BOSS");
    Text_Lines styles;
    Get_Style_Names(styles);
    const std::string style = styles[styles.count() - 1];
    comp_->F_Not_Password = Logic_True;
    auto form = open_form();
    ASSERT_TRUE(show_user(*form, "CLERK"));
    form->Control_Of("LANG")->set_AsText("1");
    form->Check_Of("_ASSIGN_FORM2TAB")->set_Checked(true);
    form->Check_Of("S_USE_OUTLOOK_MAIL")->set_Checked(true);
    form->Control_Of("S_SMTP_SERVER_NAME")->set_AsText("smtp.example.org");
    form->USER_STYLE()->set_AsText(style);
    ASSERT_EQ(save(*form), 0);
    EXPECT_TRUE(messages_.last_holds("User is not exist"));
    EXPECT_EQ(count("S_Module_User_Tbl", "USER_ID='CLERK'"), 0);
    EXPECT_EQ(stored("CLERK", "_ASSIGN_FORM2TAB"), "-");
    EXPECT_EQ(stored("CLERK", "_USE_OUTLOOK_MAIL"), "1");
    EXPECT_EQ(stored("CLERK", "S_SMTP_SERVER_NAME"), "smtp.example.org");
    EXPECT_EQ(stored("CLERK", "_USER_STYLE"), style);

    // With security the same save writes them.
    comp_->F_Not_Password = Logic_False;
    ASSERT_EQ(save(*form), 0);
    EXPECT_EQ(count("S_Module_User_Tbl", "USER_ID='CLERK' AND MODULE_ID='SA'"), 1);
    EXPECT_EQ(stored("CLERK", "_ASSIGN_FORM2TAB"), "1");
    auto again = open_form();
    ASSERT_TRUE(show_user(*again, "CLERK"));
    EXPECT_EQ(again->Control_Of("LANG")->AsText(), "1");
    EXPECT_TRUE(again->Check_Of("_ASSIGN_FORM2TAB")->Checked());
}

TEST_P(User_Config_Form, OutlookBoxIsShownAsStoredAndKeptBySave) {
    login_as("BOSS");
    ASSERT_EQ(
        Save_Param_Value(sid_, "00", Get_Session_Comp_Id(sid_), "1", "_USE_OUTLOOK_MAIL", "CLERK"),
        0);
    auto form = open_form();
    ASSERT_TRUE(show_user(*form, "CLERK"));
    EXPECT_TRUE(form->Check_Of("S_USE_OUTLOOK_MAIL")->Checked());
    ASSERT_EQ(save(*form), 0);
    EXPECT_EQ(stored("CLERK", "_USE_OUTLOOK_MAIL"), "1");
    ASSERT_TRUE(show_user(*form, "OTHER"));
    EXPECT_FALSE(form->Check_Of("S_USE_OUTLOOK_MAIL")->Checked());
}

TEST_P(User_Config_Form, ReportFontsAreStoredOnlyWhileUserDefinedAndShadowsAsDirectionFour) {
    login_as("BOSS");
    std::string default_font;
    {
        auto form = open_form();
        ASSERT_TRUE(show_user(*form, "CLERK"));
        default_font = form->Font_Text(Report_Button);
        form->set_Font_Text(Report_Button, Report_Font);
        form->Check_Of("TITLE_SHADED")->set_Checked(true);
        // The title colour button changes only the title's shadow colour, and only on OK.
        plat::Set_Dialog_Hook([](plat::Common_Dialog& dialog, plat::Dialog_Step) {
            static_cast<plat::Color_Dialog&>(dialog).Color_ = 0x00FF00;
            return true;
        });
        form->Title_Shadow_Color_Changed(nullptr);
        plat::Set_Dialog_Hook([](plat::Common_Dialog& dialog, plat::Dialog_Step) {
            static_cast<plat::Color_Dialog&>(dialog).Color_ = 0x0000FF;
            return false;
        });
        form->Caption_Shadow_Changed(nullptr);
        ASSERT_EQ(save(*form), 0);
    }
    {
        auto form = open_form();
        ASSERT_TRUE(show_user(*form, "CLERK"));
        EXPECT_EQ(form->Font_Text(Report_Button), default_font);
        const O_Defaults& saved = form->F_Module_Security->F_Defaults;
        EXPECT_EQ(saved.F_Title_Attributes.F_ShadowDirection, edDownRight);
        EXPECT_EQ(saved.F_Caption_Attributes.F_ShadowDirection, edNone);
        EXPECT_EQ(saved.F_Title_Attributes.F_ShadowStyle, eoNormal);
        EXPECT_EQ(saved.F_Title_Attributes.F_ShadowColor, 0x00FF00);
        EXPECT_NE(saved.F_Caption_Attributes.F_ShadowColor, 0x0000FF);
        form->set_Font_Text(Report_Button, Report_Font);
        form->Check_Of("REP_USER_DEFINED_CHECK")->set_Checked(true);
        ASSERT_EQ(save(*form), 0);
    }
    auto form = open_form();
    ASSERT_TRUE(show_user(*form, "CLERK"));
    EXPECT_EQ(form->Font_Text(Report_Button), Report_Font);
    EXPECT_TRUE(form->Check_Of("REP_USER_DEFINED_CHECK")->Checked());
}

TEST_P(User_Config_Form, AnotherUsersStyleIsStoredButNotMadeActive) {
    login_as("BOSS");
    Text_Lines styles;
    Get_Style_Names(styles);
    ASSERT_GT(styles.count(), 1);
    const std::string style = styles[styles.count() - 1];
    auto form = open_form();
    ASSERT_TRUE(show_user(*form, "CLERK"));
    form->USER_STYLE()->set_AsText(style);
    form->Save_style_btnClick(nullptr);
    EXPECT_EQ(stored("CLERK", "_USER_STYLE"), style);
    EXPECT_FALSE(Is_Custom_Style_Active());
    EXPECT_TRUE(messages_.texts.empty());
    // His own style is made active at once.
    ASSERT_TRUE(show_user(*form, "BOSS"));
    form->USER_STYLE()->set_AsText(style);
    form->Save_style_btnClick(nullptr);
    EXPECT_TRUE(Is_Custom_Style_Active());
}

// A box or edit is a window of its own and covers whatever button of its sheet it overlaps: no
// button's caption may lie under one (the "Text Font" button lost its first letter).
TEST_P(User_Config_Form, NoControlCoversAButtonBesideIt) {
    auto form = open_form();
    int buttons = 0;
    for (plat::Component* c : form->Components()) {
        auto* button = dynamic_cast<O_custom_btn*>(c);
        if (button == nullptr || button->Parent() == nullptr) continue;
        ++buttons;
        const plat::Rect b = button->BoundsRect();
        for (plat::Control* other : button->Parent()->Controls()) {
            // The button's own drawing window lies under it by design.
            if (other == button || other == static_cast<plat::Control*>(button->speed_button()) ||
                !other->Is_Windowed() || !other->Visible())
                continue;
            const plat::Rect w = other->BoundsRect();
            const bool overlap =
                w.Left < b.Right && b.Left < w.Right && w.Top < b.Bottom && b.Top < w.Bottom;
            EXPECT_FALSE(overlap) << other->Name() << " covers " << button->Name();
        }
    }
    EXPECT_GT(buttons, 10);
}

INSTANTIATE_TEST_SUITE_P(Backends, User_Config_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
