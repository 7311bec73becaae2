// The report output form's saving, exporting and sending: the save and send menus of its tool
// bar, the numbered saved reports, the PDF, HTML and workbook exports, the PDF handed to the
// e-mail, WhatsApp and internal mail forms, a saved report loaded back onto the form, and the
// customisation button.
#include <exception>
#include <string>

#include "core/basic_sessions.h"
#include "core/numbers.h"
#include "core/os_helpers.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/file_helpers.h"
#include "data/message_boxes.h"
#include "output/desktop/outlook_mail_form.h"
#include "output/desktop/report_to_pdf.h"
#include "output/desktop/resalah_form.h"
#include "output/desktop/send_whats_form.h"
#include "reports/engine/desktop/customize_form.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "reports/engine/desktop/report_exports.h"
#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/report.h"
#include "reports/engine/report_page_pictures.h"
#include "reports/engine/saved_reports.h"
#include "shell/desktop/popup_menus.h"
#include "ui/forms/linked_forms.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

namespace {

// The report written as PDF (a blank name: a new temporary file of the session); false, with
// the error shown, when it could not be written.
bool Write_Report_PDF(O_Report& report, T_Language language, const std::string& file,
                      std::string& written) {
    // Cleared first because the catch block takes a non-empty name as a file to delete; a name
    // left over from the caller would otherwise be removed from the disk.
    written.clear();
    try {
        Report_To_PDF(report, file, written);
        return true;
    } catch (const std::exception&) {
        // The failure may come after the name was set, so the partial file goes and the name is
        // blanked; a caller then never holds the name of a deleted file.
        if (!written.empty()) Delete_Disk_File(written);
        written.clear();
        Show_Info_Box(language, "ERROR...", "ERROR...");
        return false;
    }
}

// One row of a save or send menu. Action is a pointer to a member without arguments or result, so
// the tables can be constexpr and name no form; Make_Menu supplies the form. A new command has to
// have that same signature.
struct T_Menu_Entry {
    const char* Id;
    const char* ACaption;
    const char* LCaption;
    void (O_ROForm::*Action)();
};

constexpr T_Menu_Entry Save_Entries[] = {
    {"_ROFROM_SAVE_AS_DATA", "حفظ كبيانات", "Save As Data", &O_ROForm::Save_As_Data},
    {"_ROFROM_SAVE_AS_IMAGE", "حفظ كصور", "Save as Images", &O_ROForm::Save_As_Images},
    {"_ROFROM_SAVE_AS_PDF", "حفظ كملف PDF", "Save as PDF", &O_ROForm::Save_As_PDF},
};
constexpr T_Menu_Entry Send_Entries[] = {
    {"_ROFROM_SEND_EMAIL", "إرسال بريد إلكتروني", "Send by EMain", &O_ROForm::Send_By_EMail},
    {"_ROFROM_SEND_WHATS", "إرسال واتس", "Send By WhatsApp", &O_ROForm::Send_By_WhatsApp},
};

// Builds a menu from a table whose length N is deduced, so a new row needs no count changed. The
// form becomes the menu's owner, and the handlers hold the form by reference, so the menu must not
// outlive it.
template <std::size_t N>
O_PopupMenu* Make_Menu(O_ROForm& form, const T_Menu_Entry (&entries)[N]) {
    auto* menu = plat::Make<O_PopupMenu>(&form);
    menu->set_session_id(form.session_id());
    for (const T_Menu_Entry& entry : entries) {
        // Copied so that the handler keeps its own pointer and does not depend on the loop
        // variable after this function has returned.
        const auto action = entry.Action;
        o_popup_menu_item* item =
            menu->Add_Menu(entry.Id, entry.ACaption, entry.LCaption,
                           [&form, action](plat::Component*) { (form.*action)(); });
        item->set_Tag(-1);
    }
    // The language is taken once, while building. Show_Save_Menu and Show_Send_Menu reuse a built
    // menu without setting it again, and build a new one after Free_Menus.
    menu->set_Language(form.Language());
    return menu;
}

}  // namespace

void O_ROForm::Bind_Saving_Buttons() {
    F_ToolBar->assign_btn_event("SYS_BTN_SAVE", [this](plat::Component* sender) {
        // The menu opens under the pressed button, so the sender is needed as a control; a sender
        // of another kind opens nothing.
        if (auto* button = dynamic_cast<plat::Control*>(sender)) Show_Save_Menu(*button);
    });
    F_ToolBar->assign_btn_event("SYS_BTN_SEND_EMAIL", [this](plat::Component* sender) {
        if (auto* button = dynamic_cast<plat::Control*>(sender)) Show_Send_Menu(*button);
    });
    F_ToolBar->assign_btn_event("SYS_BTN_EXPORT", [this](plat::Component*) { Export_To_Excel(); });
    F_ToolBar->assign_btn_event("SYS_BTN_HTML", [this](plat::Component*) { Export_Report_HTML(); });
    F_ToolBar->assign_btn_event("SYS_BTN_PDF", [this](plat::Component*) { Save_Report_PDF(); });
    F_ToolBar->assign_btn_event("SYS_BTN_CUSTOMIZE",
                                [this](plat::Component*) { Customize_Report(); });
}

// Walks over the addresses of the two members, not their values, so that each can be set to null
// after its menu is freed. That makes repeated calls harmless and lets the next press of the
// button build the menu afresh.
void O_ROForm::Free_Menus() {
    for (O_PopupMenu** menu : {&FSave_PopUpMenu, &Fsend_PopUpMenu})
        if (*menu != nullptr) {
            (*menu)->Free();
            *menu = nullptr;
        }
}

void O_ROForm::Show_Save_Menu(const plat::Control& button) {
    if (FSave_PopUpMenu == nullptr) FSave_PopUpMenu = Make_Menu(*this, Save_Entries);
    Popup_Under_Control(button, *FSave_PopUpMenu);
}

void O_ROForm::Show_Send_Menu(const plat::Control& button) {
    if (Fsend_PopUpMenu == nullptr) Fsend_PopUpMenu = Make_Menu(*this, Send_Entries);
    Popup_Under_Control(button, *Fsend_PopUpMenu);
}

// Returns 0 or an error code that has already been shown. Without a report it also returns 0, but
// number stays empty, so a caller that needs the saved report must test number and not the result.
int O_ROForm::Save_Saved_Report(T_Printing_Device kind, std::string& number) {
    number.clear();
    // One successful save sets this flag, and it blocks both kinds: after a save as data, a save
    // as images is refused too while the flag stands.
    if (F_Saved == Logic_True) {
        Show_Error_Msg(Language(), Saved_Report_Saved_Before);
        return Saved_Report_Saved_Before;
    }
    O_Report* report = Report();
    if (report == nullptr) return 0;
    T_Saved_Report saved;
    saved.Module_Id = Owner_Module_Id();
    saved.AName = Title().AText();
    saved.LName = Title().LText();
    saved.Pictures = kind == pdImage;
    // The qualifier is needed because the member of the same name hides the namespace function.
    // That function hands the callback the path to write to, and the callback answers with 0 or an
    // error code.
    const int result = qzv::Save_Saved_Report(
        session_id(), saved,
        [report, pictures = saved.Pictures](const std::string& path) {
            if (!pictures) {
                report->Save_Report(path);
                return 0;
            }
            // A page picture that could not be written fails the save.
            Save_Report_As_Images(*report, path);
            // The picture files found under the path are counted against the pages: 5 pages with 5
            // files give 0, while 5 pages with 4 files give Saved_Report_Not_Written.
            return static_cast<int>(Report_Picture_Files(path).size()) == report->PageCount()
                       ? 0
                       : Saved_Report_Not_Written;
        },
        number);
    if (result != 0) {
        Show_Error_Msg(Language(), result);
        return result;
    }
    // Set only after the error return above, so a failed save can be tried again.
    F_Saved = Logic_True;
    Show_Info_Msg(Language(), Saved_Report_Message(ARABIC, number),
                  Saved_Report_Message(LATIN, number));
    return 0;
}

void O_ROForm::Save_As_Data() {
    std::string number;
    Save_Saved_Report(pdScreen, number);
}

void O_ROForm::Save_As_Images() {
    std::string number;
    Save_Saved_Report(pdImage, number);
}

void O_ROForm::Save_As_PDF() {
    O_Report* report = Report();
    if (report == nullptr) return;
    const std::string file = Ask_Output_File("Save as PDF", "PDF|*.PDF", "PDF", "");
    // A blank name would make Write_Report_PDF create a temporary session file, so a dialog left
    // without a name has to stop here.
    if (file.empty()) return;
    std::string written;
    Write_Report_PDF(*report, Language(), file, written);
}

void O_ROForm::Export_To_Excel() {
    O_Report* report = Report();
    if (report == nullptr) return;
    F_ToolBar->Status_Btn("SYS_BTN_CANCELREPORT", Logic_True);
    // Cleared before the export, since a cancel left over from earlier would otherwise be seen at
    // the first check. The lambda reads the member afresh on each call, so a cancel made during
    // the export is noticed.
    F_IS_CANCEL_NOW = false;
    ExportReportToExcel(*report, [this] { return F_IS_CANCEL_NOW; });
    F_IS_CANCEL_NOW = false;
    F_ToolBar->Status_Btn("SYS_BTN_CANCELREPORT", Logic_False);
}

void O_ROForm::Export_Report_HTML() {
    if (O_Report* report = Report()) ExportReportToHTML(*report);
}

std::string O_ROForm::Save_Report_PDF() {
    O_Report* report = Report();
    if (report == nullptr) return {};
    const std::string file = Get_Session_PDF_File_Name(session_id(), Name() + "-");
    std::string written;
    // The folder of the session's file must exist before the PDF is written into it; failing that,
    // the result is an empty name.
    if (Force_File_Dir(file) == Logic_False) {
        Show_Info_Box(Language(), "ERROR...", "ERROR...");
        return {};
    }
    if (!Write_Report_PDF(*report, Language(), file, written)) return {};
    Shell_Open_File(written, "");
    Show_Info_Msg(Language(), "تم الحفظ : " + written, "saved to : " + written);
    return written;
}

void O_ROForm::Customize_Report() {
    // The report is run again only when the customising call returns true.
    if (Run_Report_Customize(*this, session_id(), Language())) Refresh_Report();
}

void O_ROForm::Send_By_EMail() {
    O_Report* report = Report();
    if (report == nullptr) return;
    std::string written;
    if (!Write_Report_PDF(*report, Language(), "", written)) return;
    Text_Lines files;
    files.add(written);
    Show_Outlook_Mail_Form(session_id(), Language(), files);
    // The temporary PDF is deleted as soon as the mail form's call returns, so that call must not
    // return while the file is still needed.
    Delete_Disk_File(written);
}

void O_ROForm::Send_By_WhatsApp() {
    O_Report* report = Report();
    if (report == nullptr) return;
    std::string written;
    if (!Write_Report_PDF(*report, Language(), "", written)) return;
    Text_Lines files;
    files.add(written);
    Show_Send_Whats_Form(session_id(), Language(), Title().Get(Language()), files);
    Delete_Disk_File(written);
}

void O_ROForm::Bareed_Send() {
    std::string number;
    Save_Saved_Report(pdScreen, number);
    // The number stays empty when there is no report or when F_Saved stops the save, and then no
    // mail form is opened.
    if (!number.empty()) Show_Send_Resalah_Form(session_id(), Language(), "S_SAVED_REP", number);
}

O_Report* O_ROForm::Get_Report() {
    // Unlike Report(), which may give null, this makes a report owned by the form, so the loading
    // methods use the result untested.
    if (O_Report* report = Report()) return report;
    auto* report = plat::Make<O_Report>(this);
    report->set_Language(Language());
    report->set_Create_Language(Language());
    return report;
}

// A blank number is ignored; otherwise " 15 " is trimmed and read as 15. The device must match the
// way the report was saved, because it selects both the path and the loader.
void O_ROForm::Load_Report(std::string_view number, T_Printing_Device device) {
    if (Trim_View(number).empty()) return;
    const std::string path =
        Saved_Report_Path(session_id(), Str_To_Int(Trim_Text(number)), device == pdImage);
    if (device == pdImage)
        Load_Report_From_Images(path);
    else
        Load_Report_From_File(path);
}

void O_ROForm::Load_Report_From_File(const std::string& file) {
    O_Report* report = Get_Report();
    // Set again because Get_Report may return an existing report that was made under another
    // language.
    report->set_Language(Language());
    report->set_Create_Language(Language());
    // The run comes before the load here, so the file's content is put in last.
    // Load_Report_From_Images does it the other way round: pictures first, then a run with
    // pdImage.
    Fire_Report(pdScreen);
    try {
        report->LoadReport(file);
    } catch (const std::exception&) {
        // A missing or unreadable file leaves the empty report of the run.
    }
    Show_On_Canvas(*report, 0);
}

void O_ROForm::Load_Report_From_Images(const std::string& base) {
    O_Report* report = Get_Report();
    report->set_Language(Language());
    report->set_Create_Language(Language());
    report->Load_Report_From_Images(base);
    Fire_Report(pdImage);
    Show_On_Canvas(*report, 0);
}

}  // namespace qzv
