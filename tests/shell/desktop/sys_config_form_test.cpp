// Tests of the system configuration form on both databases: the save writing the parameters
// for all users and reading them back, the restart question only on a change of the tab-sheet
// switch, the defaults-changed notice reaching a grid and a display box on two open forms, -1071,
// the test mail and WhatsApp with a recording sender and with an empty address, the rows of
// "Save Internal Data", the style save asked first, "No Security" changed by an administrator
// only, and the mail and WhatsApp secrets stored coded, shown empty, handed to the sender plain
// and kept when left untouched; the database view's columns only shown; the font dialogs, the
// images folder, the program icon, and the menu pictures and SMS forms opened from the buttons.
#include "shell/desktop/sys_config_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/password_texts.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/display_defaults.h"
#include "data/table_registry.h"
#include "data/users_groups.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "output/message_senders.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "shell/desktop/choose_image_form.h"
#include "shell/desktop/db_view_form.h"
#include "shell/desktop/menu_images_form.h"
#include "shell/desktop/run_main_menus.h"
#include "shell/desktop/sms_config.h"
#include "shell/desktop/tools_menu.h"
#include "tests/shell/desktop/config_form_test_support.h"
#include "tests/shell/desktop/menu_entry_support.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/controls/picture_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/display_boxes.h"
#include "ui/controls/font_texts.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/window_styles.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {
namespace {

// Records the boxes and answers them with `answer`.
struct Answered_Messages : test::Recorded_Messages {
    // The box is recorded first, then the test's own answer is given in place of the recorder's.
    // Tests change `answer` between two steps to play a user who says no and then yes.
    T_Logic Present(T_Language language, const std::string& text, const std::string& title,
                    int kind) override {
        Recorded_Messages::Present(language, text, title, kind);
        return answer;
    }
    // Looks through all the boxes recorded since the last clearing, where last_holds looks at the
    // last one only.
    bool shown(std::string_view part) const {
        for (const std::string& text : texts)
            if (text.find(part) != std::string::npos) return true;
        return false;
    }
    T_Logic answer = Logic_False;
};

// Each test runs once per database. The fixture replaces the message presenter and both senders,
// so no box waits for a user and nothing is really sent, and it puts the session's parameters back
// afterwards.
class Sys_Config_Form : public test::Password_Db_Test {
protected:
    void SetUp() override {
        Password_Db_Test::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function. Without this check the code
        // below would go on with a session that was not set up.
        if (HasFatalFailure()) return;
        Set_Message_Presenter(&messages_);
        // The forms write the session's parameters: they are put back after each test.
        kept_params_ = Get_Session_Main_Params(sid_);
        // The tab-sheet switch starts from a known off, so that ticking it in the restart test is
        // a real change.
        Get_Session_Main_Params(sid_).set_assign_form2tab(Logic_False);
        ASSERT_NE(test::Add_Config_Modules(sid_), nullptr);
        // The setter returns the sender used until now, which is kept for TearDown. The new one
        // refers to this fixture, so it must be taken out again before the fixture is destroyed.
        kept_mail_ = Set_Smtp_Mail_Sender([this](const T_Smtp_Mail& mail) {
            mails_.push_back(mail);
            // Read at the time of sending, so a test can change the outcome after the sender was
            // set.
            return send_answer_;
        });
        kept_whats_ = Set_Whats_Sender([this](const T_Whats_Message& message) {
            whats_.push_back(message);
            return send_answer_;
        });
    }
    void TearDown() override {
        // The dialog hooks refer to local variables of the test body, which are gone by now, so
        // the hook is removed before anything else.
        plat::Set_Dialog_Hook({});
        Set_Smtp_Mail_Sender(kept_mail_);
        Set_Whats_Sender(kept_whats_);
        Set_Message_Presenter(nullptr);
        // Only the parameter lines were copied in SetUp, so only that base part of the session's
        // object is assigned back.
        static_cast<Text_Lines&>(Get_Session_Main_Params(sid_)) = kept_params_;
        // Last, as the lines above still use the session that the base class set up.
        Password_Db_Test::TearDown();
    }

    // The returned handle owns the form, so the form must not release itself when it is closed;
    // tests still ask a closed form whether it is visible. Session and language are set before
    // Start_Form, which fills the controls for them.
    plat::Owned<TSys_Config_form> open_form() {
        plat::Owned<TSys_Config_form> form{plat::Make<TSys_Config_form>(nullptr)};
        form->set_release_On_Close(false);
        form->set_session_id(sid_);
        form->set_Language(LATIN);
        form->Start_Form(form.get());
        return form;
    }
    // The form's save as its process button runs it: the operation's error.
    int save(TSys_Config_form& form) {
        // The processing hands back no result here; the outcome is read from the session's error
        // number, where 0 means saved.
        form.Do_Process(nullptr);
        return Get_Session_Error_No(sid_);
    }
    // PARAM_VAL of the all-users row of the session's company; "-" when there is none.
    std::string stored(const char* id) {
        // Reads the table and not the session's parameter list, so a check sees what was really
        // written. The id is compared in upper case because some ids are mixed, such as
        // "S_comp_logo_width". A row with an empty value gives "", which stays distinct from the
        // "-" of a missing row.
        auto r = outside_.open_query(
            "SELECT PARAM_VAL FROM " + phys("S_PARAM_TBL") + " WHERE USER_NO='NO' AND COMP_NO='" +
            Get_Session_Comp_Id(sid_) + "' AND UPPER(PARAM_ID)='" + Upper_Text(id) + "'");
        return r->eof() ? "-" : r->value("PARAM_VAL").as_text();
    }

    Answered_Messages messages_;
    std::vector<T_Smtp_Mail> mails_;
    std::vector<T_Whats_Message> whats_;
    // 0 stands for a sent message; a test sets another number to play a failed sending.
    int send_answer_ = 0;
    T_Smtp_Mail_Sender kept_mail_;
    T_Whats_Sender kept_whats_;
    Text_Lines kept_params_;
};

TEST_P(Sys_Config_Form, StartShowsTheConfiguredValuesAndTheOneModule) {
    o_main_sys_params& params = Get_Session_Main_Params(sid_);
    // The two switches are set against each other to show which one the check box follows: the
    // configured value, not the one in use.
    params.set_org_use_Bareed(Logic_True);
    params.set_use_Bareed(Logic_False);
    params.add_param_text("S_comp_logo_width", "120");
    auto form = open_form();
    EXPECT_TRUE(form->Check_Of("S_USE_BAREED")->Checked());
    EXPECT_EQ(form->Control_Of("_COMP_LOGO_WIDTH")->AsText(), "120");
    // One module besides "00": shown and the chooser disabled.
    EXPECT_FALSE(form->MODULES()->Enabled());
    EXPECT_EQ(form->Owner_Module_Id(), "SA");
    // Compares pointers: the form works on the session's own company object, so what it changes is
    // seen by the rest of the program.
    EXPECT_EQ(form->F_Comp, Get_Company(sid_, "SA", Get_Session_Comp_Id(sid_)));
}

// Some controls are named differently from the parameters they save: S_SAVE_FORM_TRANS_LOG is
// stored as _FORM_TRANS_LOG, and _COMP_LOGO_WIDTH as S_comp_logo_width. The checks below use the
// stored ids.
TEST_P(Sys_Config_Form, SaveWritesTheParametersForAllUsersAndReadsThemBack) {
    auto form = open_form();
    form->Check_Of("S_SAVE_FORM_TRANS_LOG")->set_Checked(true);
    form->Control_Of("_COMP_LOGO_WIDTH")->set_AsText("150");
    form->Control_Of("_COMP_LOGO_HEIGHT")->set_AsText("60");
    form->Control_Of("S_PASSWORD_LEN")->set_AsText("8");
    form->Check_Of("_SHOW_MENU_BUTTONS")->set_Checked(true);
    form->Control_Of("S_SMTP_SERVER_NAME")->set_AsText("smtp.example.org");
    form->Control_Of("MAIN_COMP_NAME")->set_LText("Saved Company");
    ASSERT_EQ(save(*form), 0);

    EXPECT_EQ(stored("_FORM_TRANS_LOG"), "1");
    EXPECT_EQ(stored("S_comp_logo_width"), "150");
    EXPECT_EQ(stored("S_comp_logo_HEIGHT"), "60");
    EXPECT_EQ(stored("S_PASSWORD_LEN"), "8");
    EXPECT_EQ(stored("_SHOW_MENU_BUTTONS"), "1");
    EXPECT_EQ(stored("S_SMTP_SERVER_NAME"), "smtp.example.org");
    // Every parameter of the list has its all-users row, written with module "00".
    for (const char* id :
         {"_USE_OUTLOOK_MAIL", "S_USE_BAREED", "SYS_BAREED_INTERVAL", "SYS_BAREED_LOAD_DAYS",
          "_ASSIGN_FORM2TAB", "S_FOCUS_COLOR", "S_OLD_PASSWORD_TIMES"})
        EXPECT_NE(stored(id), "-") << id;
    EXPECT_EQ(count("S_PARAM_TBL", "PARAM_ID='S_PASSWORD_LEN' AND MODULE_ID='00'"), 1);
    // Read back into the session, and a new form shows the saved values.
    Get_Session_Main_Params(sid_).add_param_text("S_comp_logo_width", "0");
    // Both sizes are overwritten with 0 in the session, so that the 150 and 60 found after loading
    // can only come from the database.
    Get_Session_Main_Params(sid_).add_param_text("S_comp_logo_HEIGHT", "0");
    ASSERT_EQ(Load_Param_List(sid_, Get_Session_Main_Params(sid_)), 0);
    EXPECT_EQ(Get_Session_Main_Params(sid_).comp_logo_width(), 150);
    EXPECT_EQ(Get_Session_Main_Params(sid_).comp_logo_height(), 60);
    EXPECT_TRUE(Get_Session_Main_Params(sid_).Show_Menu_area());
    auto again = open_form();
    EXPECT_EQ(again->Control_Of("_COMP_LOGO_HEIGHT")->AsText(), "60");
    EXPECT_EQ(again->Control_Of("S_SMTP_SERVER_NAME")->AsText(), "smtp.example.org");
    // The company name is no parameter: it is saved in the company table instead.
    EXPECT_EQ(count("S_Master_Comp_Tbl", "LNAME='Saved Company'"), 1);
}

// "No Security" is changed by an administrator only: anyone else is refused with -1101 and
// nothing of the form is saved.
TEST_P(Sys_Config_Form, OnlyAnAdministratorChangesNoSecurity) {
    // A reference to the shared user object, so the type set in the loop is what the form sees.
    // The old type is put back at the end.
    O_User& user = Current_User();
    const T_User_Type kept_type = user.F_Local_User_Type;
    O_Company* company = Get_Company(sid_, "SA", Get_Session_Comp_Id(sid_));
    ASSERT_NE(company, nullptr);
    const std::string comp = "COMP_ID='" + Get_Session_Comp_Id(sid_) + "' AND TON_SSAP='1'";
    // The order of the passes matters, as each starts from the mark the one before left. The
    // normal user first tries to set the mark and it stays off, then the administrator sets it.
    // Next the normal user tries to clear it and it stays on, then the administrator clears it.
    for (const bool on : {true, false}) {
        for (const T_User_Type type : {utNORMAL_USER, utADMIN_USER}) {
            const bool admin = type == utADMIN_USER;
            user.F_Local_User_Type = type;
            messages_.texts.clear();
            auto form = open_form();
            form->Check_Of("NO_SECURE")->set_Checked(on);
            // The length shows whether the rest of the form was saved: a refused pass types "4",
            // which must not be found in the table after any pass.
            form->Control_Of("S_PASSWORD_LEN")->set_AsText(admin ? "9" : "4");
            save(*form);
            // Refused with -1101 ("Module Adminstrator Only Can Access ").
            EXPECT_EQ(messages_.shown("Module Adminstrator Only"), !admin) << on << admin;
            // Refused: the mark stays as it was, and so does everything else of the form.
            const bool marked = admin ? on : !on;
            EXPECT_EQ(company->F_Not_Password, Bool_To_Logic(marked)) << on << admin;
            EXPECT_EQ(count("S_Module_Comp_Tbl", comp), marked ? 1 : 0) << on << admin;
            EXPECT_NE(stored("S_PASSWORD_LEN"), "4") << on << admin;
        }
    }
    user.F_Local_User_Type = kept_type;
}

TEST_P(Sys_Config_Form, RestartIsAskedOnlyWhenTheTabSheetSwitchChanged) {
    {
        // Saving without touching the switch must not ask. The block ends this form before the
        // second one is opened.
        auto form = open_form();
        ASSERT_EQ(save(*form), 0);
        EXPECT_FALSE(messages_.shown("Re-Open the system"));
    }
    auto form = open_form();
    form->Check_Of("_ASSIGN_FORM2TAB")->set_Checked(true);
    messages_.answer = Logic_False;
    ASSERT_EQ(save(*form), 0);
    EXPECT_TRUE(messages_.shown("Re-Open the system"));
    // Answered no: the program goes on with the new value stored.
    EXPECT_EQ(Messages_Suppressed(), Logic_False);
    EXPECT_EQ(stored("_ASSIGN_FORM2TAB"), "1");
    EXPECT_EQ(Get_Session_Main_Params(sid_).assign_form2tab(), Logic_True);
}

TEST_P(Sys_Config_Form, SavedDefaultsReachTheGridsAndDisplayBoxesOfTheOpenForms) {
    // The forms are owned here, while the list of open forms gets plain pointers to them, so they
    // are taken off that list before the vector goes.
    std::vector<plat::Owned<O_Form>> others;
    std::vector<O_Grid*> grids;
    std::vector<O_Display_Edit*> boxes;
    for (const char* name : {"First_Open", "Second_Open"}) {
        others.emplace_back(plat::Make<O_Form>(nullptr));
        // Refers to the form itself and not to the vector's element, so it would stay valid when
        // the vector grows.
        O_Form& other = *others.back();
        other.set_Name(name);
        other.set_session_id(sid_);
        grids.push_back(Place_Control<O_Grid>(&other, "A_GRID", 10, 10, 200, 100));
        // The display box sits on a panel: the notice goes down the whole tree.
        auto* panel = Place_Control<plat::Panel>(&other, "A_PANEL", 10, 120, 200, 40);
        boxes.push_back(Place_Control<O_Display_Edit>(panel, "A_BOX", 5, 5, 150, 22));
        // Registered only after its controls are placed. The save must reach both registered
        // forms, not just the first.
        Add_Open_Form(&other);
    }
    // The default and the controls all start without the 3D look, so that finding it on afterwards
    // can only be the work of the save.
    Get_Session_Defaults(sid_).F_Edit_Ctrl3D = Logic_False;
    for (O_Grid* grid : grids) grid->set_Ctl3D(false);
    for (O_Display_Edit* box : boxes) box->set_Ctl3D(false);

    auto form = open_form();
    form->Check_Of("EDIT_CTRL_3D")->set_Checked(true);
    form->Frame_Of("Disable_Edit_Color_ctrl")->set_Color(0x123456);
    ASSERT_EQ(save(*form), 0);
    for (O_Grid* grid : grids) EXPECT_TRUE(grid->Ctl3D());
    for (O_Display_Edit* box : boxes) {
        EXPECT_TRUE(box->Ctl3D());
        EXPECT_EQ(box->Color_(), 0x123456);
    }
    for (auto& other : others) Remove_Open_Form(other.get());
}

// The check refuses the running company itself and an id that no company has. An empty id is
// allowed, meaning no consolidated company, and it clears the name shown beside it.
TEST_P(Sys_Config_Form, ConsolidatedCompanyMustBeAnotherExistingCompany) {
    auto form = open_form();
    O_Control* consolid = form->Control_Of("CNSLD_COMP_ID");
    T_Logic ok = Logic_True;
    consolid->set_AsText(Get_Session_Comp_Id(sid_));
    form->Valid_Comp(consolid, ok);
    EXPECT_EQ(ok, Logic_False);
    EXPECT_TRUE(messages_.last_holds("Consolidated Company is Equal to Running Company"));
    consolid->set_AsText("999");
    form->Valid_Comp(consolid, ok);
    EXPECT_EQ(ok, Logic_False);
    consolid->set_AsText("");
    form->Valid_Comp(consolid, ok);
    EXPECT_EQ(ok, Logic_True);
    EXPECT_EQ(form->Control_Of("CNSLD_COMP_NAME")->AsText(), "");
}

TEST_P(Sys_Config_Form, TestButtonsSendWithTheFormsSettingsOrStopAtAnEmptyAddress) {
    auto form = open_form();
    // Both addresses are empty at first. Each button stops with its own message and hands nothing
    // to a sender; the exact list of texts below shows that no other box came up.
    form->test_mail_btnClick(nullptr);
    form->test_whats_btnClick(nullptr);
    EXPECT_TRUE(mails_.empty());
    EXPECT_TRUE(whats_.empty());
    EXPECT_EQ(messages_.texts,
              (std::vector<std::string>{"Empty test Mail Name", "Empty Test Number"}));
    messages_.texts.clear();

    form->Control_Of("S_SMTP_SERVER_NAME")->set_AsText("smtp.example.org");
    form->Control_Of("S_SMTP_PORT_NO")->set_AsText("587");
    form->Control_Of("S_SMTP_MODE")->set_AsText("2");
    // The secret is typed key by key, as a user would, and is not saved: the test mail must take
    // the settings from the form as it stands.
    test::Type_Keys(*form->Secret_Of("S_SMTP_USER_PASSWORD"), "MailPa55");
    test::Type_Keys(*form->Secret_Of("S_WHATS_TOKEN"), "ToKen7");
    form->Control_Of("S_SMTP_TEST_MAIL")->set_AsText("to@example.org");
    form->Control_Of("S_WHATS_TEST")->set_AsText("201001234567");
    form->test_mail_btnClick(nullptr);
    ASSERT_EQ(mails_.size(), 1u);
    EXPECT_EQ(mails_[0].server, "smtp.example.org");
    EXPECT_EQ(mails_[0].port, 587);
    EXPECT_EQ(mails_[0].mode, 2);
    EXPECT_EQ(mails_[0].password, "MailPa55");
    EXPECT_EQ(mails_[0].receiver, "to@example.org");
    EXPECT_EQ(mails_[0].subject, "test mail from qzv");
    EXPECT_EQ(mails_[0].body, "Body of test mail from qzv");
    EXPECT_TRUE(messages_.last_holds("Operation Done Successfully"));
    // The sender still receives the WhatsApp message, but its answer other than 0 must turn the
    // closing box into the one for failure.
    send_answer_ = -1108;
    form->test_whats_btnClick(nullptr);
    ASSERT_EQ(whats_.size(), 1u);
    EXPECT_EQ(whats_[0].token, "ToKen7");
    EXPECT_EQ(whats_[0].receiver, "201001234567");
    EXPECT_EQ(whats_[0].text, "إختبار من QZV");
    EXPECT_TRUE(messages_.last_holds("Operation Done Not Successfully"));
}

TEST_P(Sys_Config_Form, SecretsAreStoredCodedShownEmptyReadPlainAndKeptWhenUntouched) {
    {
        auto form = open_form();
        test::Type_Keys(*form->Secret_Of("S_SMTP_USER_PASSWORD"), "MailPa55");
        test::Type_Keys(*form->Secret_Of("S_WHATS_TOKEN"), "ToKen7");
        ASSERT_EQ(save(*form), 0);
    }
    const std::string mail_row = stored("S_SMTP_USER_PASSWORD");
    const std::string token_row = stored("S_WHATS_TOKEN");
    // Checks that the typed text does not stand in the row as it is; decoding the row has to give
    // it back.
    EXPECT_EQ(mail_row.find("MailPa55"), std::string::npos);
    EXPECT_EQ(token_row.find("ToKen7"), std::string::npos);
    EXPECT_EQ(Decode_Password(mail_row), "MailPa55");
    // The session's readers hand them to the senders plain.
    EXPECT_EQ(Get_Session_Main_Params(sid_).smtp_password(), "MailPa55");
    EXPECT_EQ(Get_Session_Main_Params(sid_).whats_token(), "ToKen7");

    // Opened again: the edits show nothing; one emptied after typing and one untouched keep
    // their stored values.
    auto form = open_form();
    // This edit is typed into and then emptied, while the token is not touched at all; the save
    // must treat both as no new secret.
    O_EDIT& mail = *form->Secret_Of("S_SMTP_USER_PASSWORD");
    EXPECT_EQ(mail.EDIT()->Text(), "");
    EXPECT_EQ(form->Secret_Of("S_WHATS_TOKEN")->EDIT()->Text(), "");
    test::Type_Keys(mail, "x");
    // 8 is the backspace character, which removes the "x" typed before it.
    char32_t back = 8;
    mail.EDIT()->KeyPress(back);
    ASSERT_EQ(save(*form), 0);
    // The row is compared with the coded text read earlier, so storing an empty secret would be
    // noticed.
    EXPECT_EQ(stored("S_SMTP_USER_PASSWORD"), mail_row);
    EXPECT_EQ(stored("S_WHATS_TOKEN"), token_row);
}

TEST_P(Sys_Config_Form, SaveInternalDataWritesTheRegistriesRows) {
    auto dict = New_Dict("CFG_DICT");
    dict->F_Module_Id = "SA";
    // The list takes over the dictionary through release(), so its module id has to be set before.
    Get_Module_Dict_List().Add(dict.release());
    auto form = open_form();
    ASSERT_EQ(form->Save_BtnClick(nullptr), 0);
    EXPECT_EQ(count("S_SYS_TABLE_TBL", "TABLE_INFO_NAME='S_PARAM_TBL' AND COMP_ID='NO'"), 1);
    EXPECT_EQ(count("S_SYS_DICT_TBL", "DICT_ID='CFG_DICT' AND COMP_ID='NO' AND MODULE_ID='SA'"), 1);
    EXPECT_EQ(Get_Session_Error_No(sid_), 0);
    // The list of dictionaries is shared by the whole process; emptying it keeps CFG_DICT out of
    // later tests.
    Get_Module_Dict_List().clear_data();
}

// The database view lists the connections: its columns are only shown, from its making.
TEST_P(Sys_Config_Form, TheDatabaseViewShowsItsConnectionsWithoutTakingTyping) {
    plat::Owned<TView_Run_DB_Form> view = Make_Session_Dialog<TView_Run_DB_Form>(sid_);
    view->Fill_View();
    // At least one connection must be listed; there is no exact number, as only the read-only
    // columns matter here.
    ASSERT_GE(view->DB_GRID()->Row_Count(), 1);
    for (O_Column* col : view->DB_GRID()->Cols())
        EXPECT_EQ(Control_Mode_Is_Edited(col->Ctrl_Mode()), Logic_False) << col->ID();
}

TEST_P(Sys_Config_Form, StyleSaveAsksFirstAndStoresTheStyleForAllOnYes) {
    auto form = open_form();
    // The form is shown so that its closing after a yes, and its staying open after a no, can be
    // seen.
    form->Show();
    Text_Lines styles;
    Get_Style_Names(styles);
    // The last style of the list is chosen; the first is made active again at the end.
    form->USER_STYLE()->set_AsText(styles[styles.count() - 1]);
    const std::string where = "UPPER(PARAM_ID)='_SYS_STYLE' AND COMP_NO='NO' AND USER_NO='NO'";
    messages_.answer = Logic_False;
    form->SAVE_STYLE_BTNClick(nullptr);
    EXPECT_TRUE(messages_.last_holds("Form will be closed .. are you sure?"));
    // After the no there must be no row at all, which also shows that no earlier style row could
    // satisfy the count of 1 below.
    EXPECT_EQ(count("S_PARAM_TBL", where), 0);
    EXPECT_TRUE(form->Visible());
    messages_.answer = Logic_True;
    form->SAVE_STYLE_BTNClick(nullptr);
    EXPECT_EQ(count("S_PARAM_TBL", where + " AND PARAM_VAL='" + styles[styles.count() - 1] + "'"),
              1);
    EXPECT_FALSE(form->Visible());
    // The style applies to the whole program, not to this form alone, so it is set back for the
    // tests that follow.
    Set_Active_Style(styles[0]);
}

// Each font button's dialog starts from the font it holds; OK shows the chosen font on the
// sample or the button and the save stores it in the company's defaults, cancel keeps it.
TEST_P(Sys_Config_Form, FontButtonsShowTheChosenFontAndTheSaveStoresIt) {
    struct Case {
        const char* button{};
        const char* shown_on{};
        // Picks the field of the company's defaults in which this button's font is saved. The
        // lambdas capture nothing, so they convert to a plain function pointer.
        std::string (*stored)(const O_Defaults&){};
    };
    // The first two buttons show the font on a separate label; the other two show it on
    // themselves, so shown_on repeats the button's name.
    const Case cases[] = {
        {"Title_Font_Btn", "Title_Font_Label",
         [](const O_Defaults& d) { return d.F_Title_Attributes.F_Font_astext; }},
        {"Caption_Font_Btn", "Caption_Font_Label",
         [](const O_Defaults& d) { return d.F_Caption_Attributes.F_Font_astext; }},
        {"Caption_Item_Font_Button", "Caption_Item_Font_Button",
         [](const O_Defaults& d) { return d.F_Report_Caption_Item_Font_astext; }},
        {"Grid_Footer_Font_Button", "Grid_Footer_Font_Button",
         [](const O_Defaults& d) { return d.F_Grid_Footer_Font_astext; }},
    };
    plat::Font chosen;
    chosen.Name = "Courier New";
    chosen.Size = 14;
    chosen.Set(plat::font_style::bold, true);
    const std::string chosen_text = Font_To_Text(chosen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto form = open_form();
        form->Check_Of("REP_USER_DEFINED_CHECK")->set_Checked(true);
        form->Check_Of("Grid_User_Defined_Check")->set_Checked(true);
        // Gives the button a known font. The text is read back by the dialog as the name Arial and
        // the size 10.
        form->set_Font_Text(c.button, "Arial,0,10,");
        auto* button = dynamic_cast<O_UserBtn*>(form->Find_Component(c.button));
        ASSERT_NE(button, nullptr);
        plat::Font preset;
        bool accept = false;
        // The hook plays the user. It notes the font the dialog opens with and then puts in the
        // chosen one even when it is about to cancel, so only the returned answer decides whether
        // the font is taken.
        plat::Set_Dialog_Hook([&](plat::Common_Dialog& dialog, plat::Dialog_Step) {
            auto& font_dialog = dynamic_cast<plat::Font_Dialog&>(dialog);
            preset = font_dialog.Font_;
            font_dialog.Font_ = chosen;
            return accept;
        });
        button->Click_Button();
        EXPECT_EQ(preset.Name, "Arial");
        EXPECT_EQ(preset.Size, 10);
        // After the cancelled dialog the text is the one set above, although the dialog already
        // held another font.
        EXPECT_EQ(form->Font_Text(c.button), "Arial,0,10,");
        accept = true;
        button->Click_Button();
        plat::Control* shown = form->Font_Shown_On(c.button);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Name(), c.shown_on);
        EXPECT_EQ(shown->Font_().Name, "Courier New");
        EXPECT_EQ(shown->Font_().Size, 14);
        EXPECT_TRUE(shown->Font_().Has(plat::font_style::bold));
        ASSERT_EQ(save(*form), 0);
        // The form's company object is read after the save, and its field must hold the same text
        // that Font_To_Text makes of the chosen font.
        EXPECT_EQ(c.stored(form->F_Comp->F_Comp_Defaults), chosen_text);
    }
}

// The images path is a folder: the button takes the folder of the file chosen.
TEST_P(Sys_Config_Form, ImagesPathButtonTakesTheFolderOfTheChosenFile) {
    auto form = open_form();
    O_Control* path = form->Control_Of("_IMAGE_PATH");
    path->set_AsText(folder_);
    std::string initial_dir;
    bool accept = false;
    // The file name is filled in on both runs, accepted or not, so a path that stays as it was
    // after the first shows that a cancelled choice is ignored.
    plat::Set_Dialog_Hook([&](plat::Common_Dialog& dialog, plat::Dialog_Step) {
        auto& open = dynamic_cast<plat::Open_Dialog&>(dialog);
        initial_dir = open.InitialDir;
        open.FileName = folder_ + "PICS/logo.jpg";
        return accept;
    });
    form->IMAGE_PATHUser_Button_Click(nullptr);
    // The dialog starts in the folder the control shows at that moment.
    EXPECT_EQ(initial_dir, folder_);
    EXPECT_EQ(path->AsText(), folder_);
    accept = true;
    form->IMAGE_PATHUser_Button_Click(nullptr);
    // The file name is cut off and the final slash kept: "PICS/logo.jpg" below the folder gives
    // "PICS/".
    EXPECT_EQ(path->AsText(), folder_ + "PICS/");
    ASSERT_EQ(save(*form), 0);
    EXPECT_EQ(stored("_IMAGE_PATH"), folder_ + "PICS/");
}

// An accepted icon becomes the program's and its module's icon file; a chooser closed without
// a picture changes nothing.
TEST_P(Sys_Config_Form, ChosenProgramIconIsWrittenAsTheModulesIconFile) {
    plat::Application& app = *plat::Application::Instance();
    const std::string kept_module = Main_Data().main_module_id;
    // SA is made the main module, so that its icon is also the program's. The earlier id is put
    // back at the end.
    Main_Data().main_module_id = "SA";
    const std::string icon_file = Program_Icon_File_Name(sid_, "SA");
    const std::string chosen = folder_ + "app.ico";
    test::Write_File(chosen, test::Sample_Bytes(test::Sample::ico));
    plat::Set_Dialog_Hook([&](plat::Common_Dialog& dialog, plat::Dialog_Step) {
        dynamic_cast<plat::Open_Dialog&>(dialog).FileName = chosen;
        return true;
    });
    auto form = open_form();
    {
        // The chooser runs modally inside the click, so the test cannot act on it from outside:
        // the watch calls this function while the chooser is open. Seen() then proves that it
        // really opened.
        test::Modal_Watch<To_choose_image_Form> watch(
            [](To_choose_image_Form& chooser) { chooser.Close(); });
        form->Choose_program_icon_btnClick(nullptr);
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_FALSE(std::filesystem::exists(icon_file));
    EXPECT_TRUE(app.Icon().Empty());
    {
        // The second run takes the file through the open dialog, where the hook supplies the name,
        // and then confirms it. The first run did neither.
        test::Modal_Watch<To_choose_image_Form> watch([](To_choose_image_Form& chooser) {
            chooser.FULL_FILE_NAMEUser_Button_Click(nullptr);
            chooser.OK_BtnClick(nullptr);
        });
        form->Choose_program_icon_btnClick(nullptr);
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_TRUE(std::filesystem::exists(icon_file));
    EXPECT_EQ(app.Icon().Format(), plat::Image_Format::icon);
    EXPECT_EQ(app.Icon().Width(), 20);
    // The application object outlives the test, so its icon is emptied again.
    app.set_Icon(plat::Picture());
    Main_Data().main_module_id = kept_module;
}

// The menu pictures and the SMS gateway settings open modally from their buttons; the SMS and
// database view buttons are secured.
TEST_P(Sys_Config_Form, MenuPicturesAndSmsSettingsOpenModally) {
    auto form = open_form();
    for (const char* name : {"SMS_CONFIG_BTN", "O_UserBtn2"})
        EXPECT_EQ(dynamic_cast<O_UserBtn*>(form->Find_Component(name))->Ctrl_Security(), csSecured)
            << name;

    plat::Owned<o_main_menu> menu{plat::Make<o_main_menu>(nullptr)};
    test::Add_Menu_Entry(*menu, "SALES", "");
    // The pictures form lists the active menu, so a small menu of one entry takes its place for
    // the time of this check. The earlier one is put back before this menu is destroyed.
    o_main_menu* kept_menu = Active_Main_Menu();
    Set_Active_Main_Menu(menu.get());
    {
        test::Modal_Watch<TO_menu_images_form> watch([](TO_menu_images_form& images) {
            ASSERT_NE(images.Row_Item(1), nullptr);
            // Rows are counted from 1, so this is the first one.
            EXPECT_EQ(images.Row_Item(1)->Id(), "SALES");
            images.FormDoIt(nullptr);
        });
        form->Choose_menu_images_btnClick(nullptr);
        EXPECT_TRUE(watch.Seen());
    }
    Set_Active_Main_Menu(kept_menu);

    {
        test::Modal_Watch<TO_SMS_Config_Form> watch([](TO_SMS_Config_Form& sms) {
            sms.URL()->set_AsText("https://sms.example.org/send");
            sms.SAVE_BTBClick(nullptr);
        });
        form->SMS_CONFIG_BTNClick(nullptr);
        EXPECT_TRUE(watch.Seen());
    }
    // A fresh object reads the settings from the file, so the check does not depend on what the
    // form still holds.
    O_SMS saved;
    ASSERT_EQ(saved.Load_From_Ini(sid_), 0);
    EXPECT_EQ(saved.F_URL, "https://sms.example.org/send");
}

// Each value runs the whole set of tests once against that database.
INSTANTIATE_TEST_SUITE_P(Backends, Sys_Config_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
