// The report output form's saving and sending on both databases, and the saved-report form
// showing what was saved: a report of three pages saved as data (00001, R01001.RPT) and as
// pictures, a second save refused, the menus in the form's language, the temporary PDF handed
// to the e-mail form and sent to a local SMTP server and WhatsApp gateway, gone afterwards, the
// internal mail with the report saved; the HTML, PDF and customisation buttons of the bar; the
// saved reports opened again by number, from a file and from a message's attachment, without
// the saving buttons; the default configuration's module.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/data_table.h"
#include "core/password_texts.h"
#include "core/system_params.h"
#include "output/desktop/outlook_mail_form.h"
#include "output/desktop/resalah_form.h"
#include "output/desktop/send_whats_form.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/form.h"
#include "platform/net/secure_transfer.h"
#include "reports/engine/desktop/customize_form.h"
#include "reports/engine/desktop/saved_report_form.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "shell/desktop/popup_menus.h"
#include "tests/output/smtp_peer.h"
#include "tests/output/whats_gateway_peer.h"
#include "tests/shell/password_test_support.h"
#include "tests/temp_folders.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

namespace fs = std::filesystem;

// A report of one table over 60 rows, three pages long.
class Sales_Report_Form : public O_ROForm {
protected:
    using O_ROForm::O_ROForm;

public:
    void Design() override {
        set_Name("R_SALES");
        SetBounds(0, 0, 900, 600);
        Title().Assign("مبيعات", "Sales");
        report = plat::Make<O_Report>(this);
        report->set_ReportWidth(600);
        report->set_ReportHeight(500);
        report->set_Language(LATIN);
        report->set_Create_Language(LATIN);
        report->Page_No_Position = pnpNone;
        report->Print_System = Logic_False;
        data.Add_text_Column("CODE");
        for (int i = 0; i < 60; ++i) {
            data.Add_Empty_Row();
            data.Set_Text("CODE", i, "C" + std::to_string(i));
        }
        auto* table = plat::Make<o_rep_table>(report);
        table->Data_Table = &data;
        table->set_Row_Height(20);
        auto* code = plat::Make<O_Rep_ID_Column>(table);
        code->set_Id("CODE");
        code->set_Fld_Name("CODE");
        code->set_Width(100);
        table->Add_Column(code);
    }
    O_Report* report = nullptr;
    O_Data_Table data;
};

class Saved_Report_Forms : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Set_Message_Presenter(&messages_);
    }
    void TearDown() override {
        plat::Set_Dialog_Hook(nullptr);
        Set_Message_Presenter(nullptr);
        plat::Set_Trusted_Certificates_File("");  // also when a sending test stopped half-way
        Db_Test::TearDown();
    }
    plat::Owned<Sales_Report_Form> run_report() {
        plat::Owned<Sales_Report_Form> form(plat::Make<Sales_Report_Form>(nullptr));
        form->set_session_id(sid_);
        form->set_Owner_Module_Id("ST");
        form->set_Language(LATIN);
        form->Show();
        form->Fire_Report(pdScreen);
        return form;
    }
    static std::string file_text(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> files(const char* sub) {
        std::vector<std::string> names;
        if (!fs::exists(folder_ + sub)) return names;
        for (const auto& entry : fs::directory_iterator(folder_ + sub))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The saved-report forms open on the screen.
    static std::vector<O_Svd_ROForm*> shown_reports() {
        std::vector<O_Svd_ROForm*> shown;
        for (plat::Form* f : plat::Screen::Instance().Forms())
            if (auto* form = dynamic_cast<O_Svd_ROForm*>(f)) shown.push_back(form);
        return shown;
    }
    plat::Owned<TSaved_Report_Form> saved_report_form() {
        plat::Owned<TSaved_Report_Form> form = Make_Session_Dialog<TSaved_Report_Form>(sid_);
        form->set_Language(LATIN);
        form->Start_Form(form.get());
        return form;
    }
    // Closed and, being released on close, freed.
    static void close(O_ROForm* form) {
        form->Close();
        plat::Application::Instance()->Process_Messages();
    }
    static void expect_no_saving(O_ROForm& form) {
        O_ROForm_ToolBar& bar = *form.ROForm_ToolBar();
        // The bar of report forms has no print-to-file button of its own.
        for (const char* id :
             {"SYS_BTN_SAVE", "SYS_BTN_EXPORT", "SYS_BTN_CUSTOMIZE", "SYS_BTN_PRINTPREVIEW",
              "SYS_BTN_CANCELREPORT", "SYS_BTN_HTML", "SYS_BTN_SEND_EMAIL"}) {
            ASSERT_NE(bar.Button(id), nullptr) << id;
            EXPECT_FALSE(bar.Button(id)->Visible()) << id;
        }
        EXPECT_TRUE(bar.Button("SYS_BTN_PRINT")->Visible());
        EXPECT_FALSE(bar.Search_Edit()->Visible());
        EXPECT_EQ(form.Saved(), Logic_True);
    }

    test::Recorded_Messages messages_;
};

TEST_P(Saved_Report_Forms, SavedOnceAsDataOrAsPicturesFromTheMenu) {
    auto form = run_report();
    ASSERT_EQ(form->report->PageCount(), 3);
    form->Show_Save_Menu(*form->ROForm_ToolBar()->Button("SYS_BTN_SAVE"));
    O_PopupMenu* menu = form->Save_PopUpMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->Items().Count(), 3);
    EXPECT_EQ(menu->get_item(0)->lcaption(), "Save As Data");
    EXPECT_EQ(menu->get_item(2)->Tag(), -1);

    menu->Get_Menu_By_Name("_ROFROM_SAVE_AS_DATA")->Click();
    EXPECT_TRUE(messages_.last_holds("Report Saved With ID :00001"));
    EXPECT_EQ(files("Rep"), std::vector<std::string>{"R01001.RPT"});
    EXPECT_EQ(form->Saved(), Logic_True);

    // Once saved, never again: not as pictures, not after a new run.
    form->Fire_Report(pdScreen);
    std::string number = "x";
    EXPECT_EQ(form->Save_Saved_Report(pdImage, number), -1238);
    EXPECT_EQ(number, "");
    EXPECT_TRUE(messages_.last_holds("Saved is done before"));
    EXPECT_EQ(count("S_SAVED_REPORTS"), 1);

    // A new language makes the menus again in it.
    form->set_Language(ARABIC);
    EXPECT_EQ(form->Save_PopUpMenu(), nullptr);
    form->Show_Send_Menu(*form->ROForm_ToolBar()->Button("SYS_BTN_SEND_EMAIL"));
    ASSERT_NE(form->Send_PopUpMenu(), nullptr);
    EXPECT_EQ(form->Send_PopUpMenu()->Language(), ARABIC);
    EXPECT_EQ(form->Send_PopUpMenu()->get_item(1)->acaption(), "إرسال واتس");

    // Another form's report as pictures: the next number, one picture a page, no file.
    auto second = run_report();
    second->Save_As_Images();
    EXPECT_TRUE(messages_.last_holds("Report Saved With ID :00002"));
    EXPECT_EQ(files("RepImg"),
              (std::vector<std::string>{"R01002_0.PNG", "R01002_1.PNG", "R01002_2.PNG"}));
    EXPECT_EQ(files("Rep"), std::vector<std::string>{"R01001.RPT"});
    EXPECT_EQ(count("S_SAVED_REPORTS",
                    "REPORT_ID = '00002' AND REP_FILE = 'IMG' AND "
                    "MODULE_ID = 'ST' AND REP_LNAME = 'Sales'"),
              1);
}

TEST_P(Saved_Report_Forms, SentAsATemporaryPdfThatIsGoneAfterwards) {
    auto form = run_report();
    // E-mail: the PDF goes to a local SMTP server over STARTTLS.
    test::Loopback_Certificate certificate((test::temp_folder() / "peers.pem").string());
    plat::Set_Trusted_Certificates_File(certificate.pem_file());
    test::Smtp_Peer smtp(certificate, true, false);
    o_main_sys_params& params = Get_Session_Main_Params(sid_);
    const Text_Lines kept_params = params;
    params.put("S_SMTP_SERVER_NAME", "127.0.0.1");
    params.put("S_SMTP_PORT_NO", std::to_string(smtp.port()));
    params.put("S_SMTP_MODE", "1");
    params.put("S_SMTP_USER_NAME", "mailer");
    params.put("S_SMTP_USER_PASSWORD", Code_Password("Secret"));
    params.put("S_SMTP_MAIL", "reports@example.test");
    std::string sent_file;
    int mail_sent = -1;
    test::Modal_Watch<TOutlook_Mail_Form> mail_watch([&](TOutlook_Mail_Form& mail) {
        const Text_Lines attached = mail.Attached_Files();
        ASSERT_EQ(attached.count(), 1);
        sent_file = attached[0];
        mail.SEND_TO_EDT()->set_AsText("ann@x.test");
        mail_sent = mail.SEND_BTNClick(nullptr);
        mail.set_ModalResult(plat::modal::cancel);
    });
    form->Send_By_EMail();
    ASSERT_TRUE(mail_watch.Seen());
    EXPECT_EQ(mail_sent, 0);
    const std::vector<test::Seen_Mail> mails = smtp.mails();
    ASSERT_EQ(mails.size(), 1U);
    EXPECT_TRUE(mails[0].secure);
    EXPECT_EQ(mails[0].to, std::vector<std::string>{"RCPT TO:<ann@x.test>"});
    EXPECT_TRUE(sent_file.ends_with(".PDF")) << sent_file;
    EXPECT_NE(mails[0].data.find(fs::path(sent_file).filename().string()), std::string::npos);
    EXPECT_TRUE(
        test::Part_Bytes(mails[0].data, "Content-Type: application/pdf").starts_with("%PDF"));
    EXPECT_FALSE(fs::exists(sent_file));

    // WhatsApp: the PDF goes to the gateway with the form's caption.
    test::Gateway_Peer gateway(certificate);
    gateway.answer("200 OK", R"([{"id":1,"sent":"true"}])");
    params.put("S_WHATS_PROVIDER_URL", gateway.base());
    params.put("S_WHATS_USER_ID", "inst");
    params.set_whats_token("tok");
    std::string whats_file;
    bool whats_existed = false;
    int whats_sent = -1;
    test::Modal_Watch<Tsend_whats_form> whats_watch([&](Tsend_whats_form& whats) {
        ASSERT_EQ(whats.file_list().count(), 1);
        whats_file = whats.attatched_file_name();
        whats_existed = fs::exists(whats_file);
        O_Grid& grid = *whats.MOBILE_GRID();
        grid.Set_astext("MOBILE_NO", grid.Row_Count() >= 1 ? 1 : grid.Get_New_Row(), "201001");
        whats_sent = whats.Send();
        whats.set_ModalResult(plat::modal::cancel);
    });
    form->Send_By_WhatsApp();
    ASSERT_TRUE(whats_watch.Seen());
    static_cast<Text_Lines&>(params) = kept_params;
    EXPECT_TRUE(whats_existed);
    EXPECT_EQ(whats_sent, 0);
    const std::vector<test::Seen_Request> seen = gateway.seen();
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_NE(seen[0].body.find("filename=" + fs::path(whats_file).filename().string()),
              std::string::npos);
    EXPECT_NE(seen[0].body.find("caption=Sales"), std::string::npos);
    EXPECT_FALSE(fs::exists(whats_file));
    // Sending saves nothing; the internal mail sends the report saved as data.
    EXPECT_EQ(count("S_SAVED_REPORTS"), 0);
    std::string attached;
    test::Modal_Watch<TResalah_Form> message_watch([&](TResalah_Form& message) {
        attached = message.Get_Control("ATTACH")->AsText();
        message.set_ModalResult(plat::modal::cancel);
    });
    form->Bareed_Send();
    ASSERT_TRUE(message_watch.Seen());
    EXPECT_EQ(attached, "S_SAVED_REP;00001");
    EXPECT_EQ(count("S_SAVED_REPORTS", "REP_FILE = 'DATA'"), 1);
}

TEST_P(Saved_Report_Forms, TheBarExportsHtmlAndPdfAndACustomisedReportRunsAgain) {
    auto form = run_report();
    O_ROForm_ToolBar& bar = *form->ROForm_ToolBar();
    // PDF: under the session's PDF folder, named after the form, and told.
    bar.click_btn("SYS_BTN_PDF");
    const std::vector<std::string> pdfs = files("PDF");
    ASSERT_EQ(pdfs.size(), 1U);
    EXPECT_TRUE(pdfs[0].starts_with("R_SALES-") && pdfs[0].ends_with(".PDF")) << pdfs[0];
    EXPECT_TRUE(file_text(folder_ + "PDF/" + pdfs[0]).starts_with("%PDF"));
    EXPECT_TRUE(messages_.last_holds("saved to : ")) << "the file's name is told";
    EXPECT_EQ(count("S_SAVED_REPORTS"), 0);

    // HTML: into the file the save dialog names; nothing when it is cancelled.
    const std::string html = folder_ + "sales.htm";
    bool cancel = true;
    plat::Set_Dialog_Hook([&](plat::Common_Dialog& dialog, plat::Dialog_Step) {
        if (auto* save = dynamic_cast<plat::Save_Dialog*>(&dialog)) save->FileName = html;
        return !cancel;
    });
    bar.click_btn("SYS_BTN_HTML");
    EXPECT_FALSE(fs::exists(html));
    cancel = false;
    bar.click_btn("SYS_BTN_HTML");
    ASSERT_TRUE(fs::exists(html));
    EXPECT_NE(file_text(html).find("C59"), std::string::npos);

    // Customisation: closed without applying leaves the pages; applied, the report runs again
    // (the 60 rows added since make six pages) with the new caption.
    for (int i = 60; i < 120; ++i)
        form->data.Set_Text("CODE", form->data.Add_Empty_Row() - 1, "C" + std::to_string(i));
    {
        test::Modal_Watch<TReport_Customize_Form> watch(
            [](TReport_Customize_Form& custom) { custom.Close(); });
        bar.click_btn("SYS_BTN_CUSTOMIZE");
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(form->report->PageCount(), 3);
    {
        test::Modal_Watch<TReport_Customize_Form> watch([](TReport_Customize_Form& custom) {
            ASSERT_EQ(custom.COLUMNS_GRID->Get_astext("COLUMNS_ID_COL", 1), "CODE");
            custom.COLUMNS_GRID->Set_ltext("COL_ITEM_CAPTION", 1, "Code");
            custom.Apply();
        });
        bar.click_btn("SYS_BTN_CUSTOMIZE");
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(form->report->PageCount(), 6);
}

TEST_P(Saved_Report_Forms, SavedReportsOpenAgainByNumberFromAFileAndFromAMessage) {
    run_report()->Save_As_Data();
    run_report()->Save_As_Images();
    ASSERT_EQ(count("S_SAVED_REPORTS"), 2);

    auto saved = saved_report_form();
    // A number that is not stored, or not for the form's module, fails and shows nothing.
    saved->set_Owner_Module_Id("SA");
    for (const char* number : {"9", "1"}) {
        saved->REP_ID()->set_AsText(number);
        EXPECT_EQ(saved->REP_ID()->DoValidate(), Logic_False) << number;
        EXPECT_TRUE(messages_.last_holds("Code Does Not Exist")) << number;
    }
    saved->set_Owner_Module_Id("ST");

    saved->REP_ID()->set_AsText("1");
    ASSERT_EQ(saved->REP_ID()->DoValidate(), Logic_True);
    EXPECT_EQ(saved->REP_ID()->AsText(), "00001");
    EXPECT_EQ(saved->Get_Control("REP_FILE")->AsText(), "DATA");
    EXPECT_EQ(saved->Get_Control("USER_ID_CTRL")->AsText(), "ADMIN");
    saved->Show_Saved_Report();
    ASSERT_NE(saved->RO_Frm(), nullptr);
    EXPECT_EQ(saved->RO_Frm()->Get_Report()->PageCount(), 3);
    expect_no_saving(*saved->RO_Frm());
    close(saved->RO_Frm());
    EXPECT_EQ(saved->RO_Frm(), nullptr);

    saved->REP_ID()->set_AsText("2");
    ASSERT_EQ(saved->REP_ID()->DoValidate(), Logic_True);
    saved->Show_Saved_Report();
    ASSERT_NE(saved->RO_Frm(), nullptr);
    O_Report& pictures = *saved->RO_Frm()->Get_Report();
    EXPECT_EQ(pictures.PageCount(), 3);
    EXPECT_EQ(pictures.Page_Pictures().size(), 3U);
    EXPECT_EQ(pictures.Print_Device(), pdImage);
    close(saved->RO_Frm());

    // From a file, whatever the number held: the box empties it.
    saved->REP_ID()->set_AsText("00002");
    saved->LOAD_FROM_FILE()->set_Checked(true);
    saved->LOAD_FROM_FILE()->Click_Step();
    EXPECT_EQ(saved->REP_ID()->AsText(), "");
    EXPECT_TRUE(saved->FILE_NAME()->Enabled());
    saved->FILE_NAME()->set_AsText(folder_ + "Rep/R01001.RPT");
    saved->Show_Saved_Report();
    ASSERT_NE(saved->RO_Frm(), nullptr);
    EXPECT_EQ(saved->RO_Frm()->Get_Report()->PageCount(), 3);
    EXPECT_EQ(saved->RO_Frm()->Get_Report()->Page_Pictures().size(), 0U);
    close(saved->RO_Frm());
    saved.reset();

    // A message's attachment: the report stays open when the saved-report form is gone.
    ASSERT_TRUE(shown_reports().empty());
    Show_Saved_Report_By_Id(sid_, LATIN, "00001");
    const std::vector<O_Svd_ROForm*> shown = shown_reports();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0]->Get_Report()->PageCount(), 3);
    expect_no_saving(*shown[0]);
    close(shown[0]);
    EXPECT_TRUE(shown_reports().empty());
}

// The default configuration goes under the form's module, also when the configuration was made
// before the form had one.
TEST_P(Saved_Report_Forms, DefaultConfigurationIsStoredUnderTheFormsModule) {
    plat::Owned<Sales_Report_Form> form(plat::Make<Sales_Report_Form>(nullptr));
    form->set_session_id(sid_);
    ASSERT_NE(form->Rep_Config_Class(), nullptr);
    form->set_Owner_Module_Id("ST");
    ASSERT_EQ(form->Save_Default_Rep_Config(), 0);
    EXPECT_EQ(count("S_REP_CONFIG_HEADER_TBL",
                    "MODULE_ID = 'ST' AND DEFAULT_REP = '1' AND REP_FORM_NAME = 'R_SALES'"),
              1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Saved_Report_Forms, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
