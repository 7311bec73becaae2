// Tests of the messaging forms, offscreen on both databases: a message from a report with its
// one attachment and no attachment button, refused without receivers and saved from the
// session's user; the object-list editor's rows into a list; the e-mail form's remembered
// addresses, attachments and shown outcome; the WhatsApp form with no number; a saved report
// opened from its row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/password_texts.h"
#include "core/system_params.h"
#include "output/desktop/dict_obj_list_form.h"
#include "output/desktop/outlook_mail_form.h"
#include "output/desktop/resalah_form.h"
#include "output/desktop/send_whats_form.h"
#include "output/message_senders.h"
#include "platform/gui/application.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/form.h"
#include "reports/engine/desktop/saved_report_form.h"
#include "reports/engine/saved_reports.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/forms/dialog_controls.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

// Drives the messaging forms by setting their controls and calling their handlers directly, then
// checks the database rows, the recorded messages and what a replaced sender received. The fixture
// installs a message recorder and keeps a copy of the session's main parameters, because a test
// changes them; teardown takes the recorder out and puts the copy back before the base fixture
// closes. Most tests get a started Latin form from open(), while the modal message form is reached
// through a watch set up before it is shown. A test that replaces a sender holds the previous one
// and sets it back as its last step.
class Mail_Forms : public test::Db_Test {
protected:
    // The tests count rows and list entries absolutely, such as two messages or two remembered
    // addresses, so rows left by an earlier run would break them.
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so the failure has to
        // be asked for here before the session is used.
        if (HasFatalFailure()) return;
        Set_Message_Presenter(&messages_);
        kept_params_ = Get_Session_Main_Params(sid_);
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        // The kept copy holds only the Text_Lines part of the parameters, so the cast selects the
        // assignment of that base.
        static_cast<Text_Lines&>(Get_Session_Main_Params(sid_)) = kept_params_;
        Db_Test::TearDown();
    }
    template <class Form>
    plat::Owned<Form> open() {
        plat::Owned<Form> form = Make_Session_Dialog<Form>(sid_);
        form->set_Language(LATIN);
        form->Start_Form(form.get());
        return form;
    }

    test::Recorded_Messages messages_;
    Text_Lines kept_params_;
};

TEST_P(Mail_Forms, AMessageFromAReportIsSentOnlyToReceiversAndFromTheUser) {
    const std::string user = Get_Session_User_Id(sid_);
    bool kept_open = false;
    // The watch must exist before the form is shown below, as its callback works on the form while
    // it is open.
    test::Modal_Watch<TResalah_Form> watch([&](TResalah_Form& form) {
        EXPECT_EQ(form.Get_Control("ATTACH")->AsText(), "S_SAVED_REP;R7");
        EXPECT_EQ(form.Get_Control("SENT_FROM")->AsText(), "S_USER;" + user);
        const auto* attach = dynamic_cast<plat::Control*>(form.Find_Component("Attach_Btn"));
        ASSERT_NE(attach, nullptr);
        EXPECT_FALSE(attach->Visible());
        EXPECT_EQ(form.Form_Op(), 3);

        form.Do_Process(nullptr);  // no receiver: refused, the form stays
        EXPECT_TRUE(messages_.last_holds("Data is empty"));
        kept_open = form.Visible();

        form.Get_Control("SEND_TO")->set_AsText("S_USER;U1;S_USER;U2");
        // The sender is overwritten on purpose: the rows counted below must still carry the
        // session's user, so the saved sender does not come from this control.
        form.Get_Control("SENT_FROM")->set_AsText("S_USER;SOMEONE_ELSE");
        form.Get_Control("SUBJECT")->set_LText("Monthly sales");
        form.Do_Process(nullptr);
    });
    Show_Send_Resalah_Form(sid_, LATIN, "S_SAVED_REP", "R7");
    // Without this check a callback that never ran would skip the expectations inside it
    // unnoticed.
    ASSERT_TRUE(watch.Seen());
    EXPECT_TRUE(kept_open);
    // Each dictionary and value pair in SEND_TO gives one row, so two receivers give two. The
    // total also shows that the refused first attempt saved nothing.
    EXPECT_EQ(count("S_BAREED_TBL"), 2);
    EXPECT_EQ(count("S_BAREED_TBL", "SND_DICT_VAL = '" + user +
                                        "' AND ATTACH = 'S_SAVED_REP;R7' AND LSUBJECT = "
                                        "'Monthly sales'"),
              2);
}

TEST_P(Mail_Forms, ListEditorRowsWithAValueBecomeObjects) {
    auto editor = open<TDict_Obj_List_Form>();
    editor->set_Form_Op(3);
    // The users' dictionary offered as in a company that has it.
    O_Grid& grid = *editor->OBJ_GRID();
    auto* type = dynamic_cast<O_Combo_Column*>(grid.get_column_by_id("DICT_COMBO"));
    ASSERT_NE(type, nullptr);
    ASSERT_GE(type->Items_Count(), 1);
    EXPECT_EQ(type->Items_Buffer_Arabic()[0], "");  // the empty entry first
    type->Add_Item("S_USER", "S_USER", "مستخدم", "User");
    type->Refresh_Lists();
    O_Dict_Object_Val_List list;
    list.Add_Item("S_USER", "U1", "", "");
    // The editor works on the test's own list through this pointer: one copy fills the grid from
    // it, the other writes the grid back into it.
    editor->Dict_Obj_List = &list;
    editor->Copy_Obj_List2Form();
    ASSERT_GE(grid.Row_Count(), 1);
    EXPECT_EQ(grid.Get_astext("DICT_VAL", 1), "U1");
    const int second = grid.Get_New_Row();
    grid.Set_atext("DICT_COMBO", second, "S_USER");
    grid.Set_astext("DICT_VAL", second, "U2");
    grid.Get_New_Row();  // an empty row is left out
    // The list already holds U1, so the expected text also shows that the copy replaces the
    // entries; appending would give U1 twice.
    editor->Copy_Form2Obj_List();
    EXPECT_EQ(list.Get_AsText(), "S_USER;U1;S_USER;U2");
}

// A double click on a saved report's row opens it in a report output form of its own.
TEST_P(Mail_Forms, DoubleClickOnASavedReportRowOpensTheReport) {
    std::string number;
    // The callback does nothing and answers 0, which is enough for the save to succeed and to give
    // the number used as the row's value.
    ASSERT_EQ(Save_Saved_Report(
                  sid_, {.Module_Id = "ST", .AName = "تقرير", .LName = "Sales"},
                  [](const std::string&) { return 0; }, number),
              0);
    // The double click hands back no form, so opened reports are looked up among the screen's
    // forms, afresh on each call.
    const auto open_reports = [] {
        std::vector<O_Svd_ROForm*> shown;
        for (plat::Form* f : plat::Screen::Instance().Forms())
            if (auto* form = dynamic_cast<O_Svd_ROForm*>(f)) shown.push_back(form);
        return shown;
    };
    auto editor = open<TDict_Obj_List_Form>();
    editor->set_Form_Op(3);
    O_Grid& grid = *editor->OBJ_GRID();
    const int row = grid.Row_Count() >= 1 ? 1 : grid.Get_New_Row();
    grid.Set_atext("DICT_COMBO", row, "S_USER");
    grid.Set_astext("DICT_VAL", row, number);
    O_Column& value = *grid.get_column_by_id("DICT_VAL");
    // The value is a saved report's number, but the row's type is S_USER, so nothing may open: the
    // type decides, not the value.
    value.do_DblClick(row);
    EXPECT_TRUE(open_reports().empty());
    grid.Set_atext("DICT_COMBO", row, "S_SAVED_REP");
    value.do_DblClick(row);
    const std::vector<O_Svd_ROForm*> shown = open_reports();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0]->Saved(), Logic_True);
    shown[0]->Close();
    // Running the queue lets work left over from Close finish before the forms are listed again;
    // the pointers in shown must not be used after this.
    plat::Application::Instance()->Process_Messages();
    EXPECT_TRUE(open_reports().empty());
}

TEST_P(Mail_Forms, MailFormRemembersAddressesKeepsTheReportAndShowsTheOutcome) {
    std::vector<T_Smtp_Mail> mails;
    // The replacement keeps each mail and answers 0 for success. It refers to the local vector, so
    // the previous sender must be back before the test ends.
    const T_Smtp_Mail_Sender kept = Set_Smtp_Mail_Sender([&](const T_Smtp_Mail& mail) {
        mails.push_back(mail);
        return 0;
    });
    o_main_sys_params& params = Get_Session_Main_Params(sid_);
    params.put("S_SMTP_SERVER_NAME", "mail.example.test");
    params.put("S_SMTP_USER_NAME", "mailer");
    // The parameter holds the coded password, while the mail is expected to carry the plain
    // "Secret", so the form decodes it before sending.
    params.put("S_SMTP_USER_PASSWORD", Code_Password("Secret"));

    auto form = open<TOutlook_Mail_Form>();
    // Clearing keeps this many files from the front of the list: of the three added, only
    // report.pdf stays.
    form->F_Min_File_Count = 1;
    form->Add_Attached_File("/tmp/report.pdf");
    form->Add_Attached_File("/tmp/extra1.txt");
    form->Add_Attached_File("/tmp/extra2.txt");
    form->CLEAR_ATTACH_BTNClick(nullptr);
    EXPECT_EQ(form->Attached_Files().text(), Text_Lines{"/tmp/report.pdf"}.text());

    EXPECT_EQ(form->SEND_BTNClick(nullptr), -1235);  // no address
    EXPECT_TRUE(messages_.last_holds("Data is empty"));

    form->SEND_TO_EDT()->set_AsText("Ann@X.test;bob@y.test");
    form->SUBJECT_EDT()->set_AsText("Report");
    EXPECT_EQ(form->SEND_BTNClick(nullptr), 0);
    EXPECT_TRUE(messages_.last_holds("Operation Done Successfully"));
    ASSERT_EQ(mails.size(), 1U);
    EXPECT_EQ(mails[0].receiver, "Ann@X.test;bob@y.test");
    EXPECT_EQ(mails[0].password, "Secret");
    EXPECT_EQ(mails[0].attachments, std::vector<std::string>{"/tmp/report.pdf"});
    // The receiver text is split at the semicolon and each address is remembered in a row of its
    // own.
    EXPECT_EQ(count("S_VALUES_TBL", "DICT_ID = 'USER_EMAIL'"), 2);

    // A remembered address is added once, compared without case.
    auto again = open<TOutlook_Mail_Form>();
    O_ComboBox& known = *again->EXIST_EMAILS();
    ASSERT_EQ(known.Items_Count(), 2);
    // The order of the remembered addresses is not relied on; the index of Ann's entry is picked
    // from the two.
    known.set_Selected_Item(known.Items_Buffer_Arabic()[0] == "Ann@X.test" ? 0 : 1);
    again->O_UserBtn1Click(nullptr);
    again->O_UserBtn1Click(nullptr);
    EXPECT_EQ(again->SEND_TO_EDT()->AsText(), "Ann@X.test");
    again->SEND_TO_EDT()->set_AsText("ann@x.test");
    again->O_UserBtn1Click(nullptr);
    EXPECT_EQ(again->SEND_TO_EDT()->AsText(), "ann@x.test");
    Set_Smtp_Mail_Sender(kept);
}

TEST_P(Mail_Forms, WhatsFormWithoutANumberSendsNothing) {
    int sent = 0;
    const T_Whats_Sender kept = Set_Whats_Sender([&](const T_Whats_Message&) { return ++sent; });
    auto form = open<Tsend_whats_form>();
    EXPECT_TRUE(form->SAVE_WITH_OK()->Checked());
    form->set_attatched_file_name("/tmp/a.pdf");
    // Differs from the first path only in case, so it counts as the same file and the list stays
    // at one.
    form->set_attatched_file_name("/TMP/A.PDF");
    EXPECT_EQ(form->file_list().count(), 1);
    EXPECT_EQ(form->Send(), -1235);
    EXPECT_TRUE(messages_.last_holds("Data is empty"));
    // Numbers but no gateway settings: -1108 shown, the form stays open.
    O_Grid& grid = *form->MOBILE_GRID();
    const int row = grid.Row_Count() >= 1 ? 1 : grid.Get_New_Row();
    grid.Set_astext("MOBILE_NO", row, "201001");
    EXPECT_EQ(form->Receivers(), "201001");
    EXPECT_EQ(form->Send(), -1108);
    EXPECT_FALSE(messages_.texts.empty());
    // Covers both attempts: the missing number and the missing settings each stop the send before
    // the sender is called.
    EXPECT_EQ(sent, 0);
    Set_Whats_Sender(kept);
}

// Runs each of the five tests once per database, ten runs in all.
INSTANTIATE_TEST_SUITE_P(Backends, Mail_Forms, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
