// The e-mail form.
#include "output/desktop/outlook_mail_form.h"

#include <algorithm>

#include "core/main_settings.h"
#include "core/os_helpers.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/message_boxes.h"
#include "output/mail_sending.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/memo_control.h"
#include "ui/forms/dialog_controls.h"

namespace qzv {

namespace {

// Builds and runs a modal dialog that gathers receivers, subject, attachments and body and passes
// them to Send_Mail. Design makes the controls and wires the buttons, Start_Form loads the
// remembered addresses, and the handlers then work directly on the controls, with no separate copy
// of the message. Show_Outlook_Mail_Form sets the order: start the form, set the language and the
// number of protected attachments, add the caller's files, then show it. The clearing of
// attachments depends on those files standing first in the combo.
constexpr int Mail_Done = -2002;

O_EDIT* Place_Mail_Edit(O_Form* form, const char* id, int top, std::string_view a_caption,
                        std::string_view l_caption) {
    auto* edit = plat::Make<O_EDIT>(form);
    edit->set_SizeInChar(255);
    edit->set_Case_Sensitive(Logic_True);
    Place_Captioned(edit, form, id, 10, top, 420, 100, a_caption, l_caption, CONTROL_IS_EDITED);
    return edit;
}

O_ComboBox* Place_Mail_Combo(O_Form* form, const char* id, int top, std::string_view a_caption,
                             std::string_view l_caption) {
    auto* combo = plat::Make<O_ComboBox>(form);
    Place_Captioned(combo, form, id, 10, top, 420, 100, a_caption, l_caption, CONTROL_IS_EDITED);
    return combo;
}

}  // namespace

TOutlook_Mail_Form::TOutlook_Mail_Form(plat::Component* owner) : O_Form(owner) {}

void TOutlook_Mail_Form::Design() {
    Set_Dialog_Frame(this, "OUTLOOK_MAIL_FORM", 560, 420, "البريد الإلكتروني", "Sending E-Mail");
    F_Send_To = Place_Mail_Edit(this, "SEND_TO_EDT", 10, "إلى", "To");
    // Addresses are typed in Latin letters.
    F_Send_To->EDIT()->OnEnter = [](plat::Component*) { Set_Lang_Keyboard(LATIN); };
    // Language() is read when the field is left, so a language set after Design still decides
    // which keyboard comes back.
    F_Send_To->EDIT()->OnExit = [this](plat::Component*) { Set_Lang_Keyboard(Language()); };
    F_Exist_Emails = Place_Mail_Combo(this, "EXIST_EMAILS", 36, "سابق", "Prev. EMail");
    Place_Dialog_Button(this, "O_UserBtn1", 440, 36, "إضافة", "Add")
        ->set_OnClick([this](plat::Component* s) { O_UserBtn1Click(s); });
    Place_Dialog_Button(this, "O_UserBtn2", 440, 10, "مسح", "Clear")
        ->set_OnClick([this](plat::Component* s) { O_UserBtn2Click(s); });
    F_Subject = Place_Mail_Edit(this, "SUBJECT_EDT", 66, "الموضوع", "Subject");
    F_Attached = Place_Mail_Combo(this, "ATTACHED_COMBO", 92, "مرفقات", "Attaches");
    Place_Dialog_Button(this, "ADD_ATTACH_BTN", 440, 92, "إضافة", "Add")
        ->set_OnClick([this](plat::Component* s) { ADD_ATTACH_BTNClick(s); });
    Place_Dialog_Button(this, "CLEAR_ATTACH_BTN", 440, 118, "مسح", "Clear")
        ->set_OnClick([this](plat::Component* s) { CLEAR_ATTACH_BTNClick(s); });
    F_Text = plat::Make<O_MEMO>(this);
    Place_Captioned(F_Text, this, "TEXT_MEMO", 10, 150, 540, 0, "", "", CONTROL_IS_EDITED);
    // The memo covers 150 to 370 from the top, which leaves 15 units free above the Send button at
    // 385.
    F_Text->SetBounds(10, 150, 540, 220);
    Place_Dialog_Button(this, "SEND_BTN", 10, 385, "إرسال", "Send")
        ->set_OnClick([this](plat::Component* s) { SEND_BTNClick(s); });
}

void TOutlook_Mail_Form::Start_Form(plat::Component* sender) {
    O_Form::Start_Form(sender);
    const Text_Lines emails = User_Emails(session_id());
    for (const Text_Line& email : emails.items())
        F_Exist_Emails->Add_raw_Item(email.text, email.text, email.text, email.text, nullptr);
    F_Exist_Emails->Refresh_Lists();
}

void TOutlook_Mail_Form::Add_Attached_File(std::string_view path) {
    F_Attached->Add_raw_Item(path, path, path, path, nullptr);
    F_Attached->Refresh_Lists();
    // The first file stays chosen after each addition. New files belong at the end of the list,
    // because CLEAR_ATTACH_BTNClick deletes from there.
    F_Attached->set_Selected_Item(0);
}

Text_Lines TOutlook_Mail_Form::Attached_Files() const {
    Text_Lines files;
    for (const Text_Line& path : F_Attached->Items_Buffer_Arabic().items()) files.add(path.text);
    return files;
}

void TOutlook_Mail_Form::O_UserBtn1Click(plat::Component*) {
    const int chosen = F_Exist_Emails->Selected_Item();
    // A negative index means that no remembered address is chosen, and the buffer must not be read
    // with it.
    if (chosen < 0) return;
    const std::string address = F_Exist_Emails->Items_Buffer_Arabic()[chosen];
    const std::string to = F_Send_To->AsText();
    // Both sides are upper-cased, so a difference in case does not add a receiver twice: with ANN
    // in the field, ann is not appended.
    if (!to.empty() && Upper_Text(to).find(Upper_Text(address)) != std::string::npos) return;
    // The separator is written only between entries: an empty field plus b gives b, and a plus b
    // gives a;b.
    F_Send_To->set_AsText(to.empty() ? address : to + ";" + address);
}

void TOutlook_Mail_Form::O_UserBtn2Click(plat::Component*) { F_Send_To->set_AsText(""); }

void TOutlook_Mail_Form::ADD_ATTACH_BTNClick(plat::Component*) {
    // The dialog is made without an owner component, so the Owned wrapper is what releases it when
    // the handler ends.
    plat::Owned<plat::Open_Dialog> dialog(plat::Make<plat::Open_Dialog>(nullptr));
    dialog->Title = Language() == Get_Lang1() ? "إضافة ملف" : "Add Attached File";
    dialog->Filter = "All Files|*.*";
    dialog->DefaultExt = "*.*";
    if (dialog->Execute()) Add_Attached_File(dialog->FileName);
}

void TOutlook_Mail_Form::CLEAR_ATTACH_BTNClick(plat::Component*) {
    // Items are deleted from the end until the caller's files remain: with 2 of those and 3 added
    // by the user, 5 items shrink to 2. The max with 0 stops the loop at an empty combo even if
    // F_Min_File_Count were negative.
    while (F_Attached->Items_Count() > std::max(F_Min_File_Count, 0))
        F_Attached->Delete_Item(F_Attached->Items_Count() - 1);
    F_Attached->Refresh_Lists();
    if (F_Attached->Items_Count() > 0) F_Attached->set_Selected_Item(0);
}

int TOutlook_Mail_Form::SEND_BTNClick(plat::Component*) {
    plat::Screen::Instance().set_Cursor(plat::Cursor::wait);
    // The destructor puts the cursor back on every way out, an exception included. It runs at the
    // end of the method, so the wait cursor is still set while the outcome is shown.
    struct Restore_Cursor {
        ~Restore_Cursor() { plat::Screen::Instance().set_Cursor(plat::Cursor::default_cursor); }
    } restore;
    const std::string to = Trim_Text(F_Send_To->AsText());
    // The receivers are saved before the sending, so they are remembered even when the mail fails.
    // An error in saving is shown but does not stop the send.
    if (const int saved = Save_User_Emails(session_id(), to); saved != 0)
        Show_Error_Msg(Language(), saved);
    // Empty receivers count as known, so no blank item is added to the combo. The field is
    // compared and added as one text: a;b becomes a single item.
    bool known = to.empty();
    for (const Text_Line& email : F_Exist_Emails->Items_Buffer_Arabic().items())
        known = known || Upper_Text(email.text).find(Upper_Text(to)) != std::string::npos;
    if (!known) {
        F_Exist_Emails->Add_raw_Item(to, to, to, to, nullptr);
        F_Exist_Emails->Refresh_Lists();
    }
    Text_Lines body;
    F_Text->Read_Screen();
    F_Text->fill2stringlist(body);
    std::string reason;
    const int result =
        Send_Mail(session_id(), to, "", Attached_Files(), body, F_Subject->AsText(), &reason);
    // A result of -1 with a reason shows that reason for both languages. Everything else goes out
    // as a message number, with 0 replaced by Mail_Done so that success is reported too.
    if (result == -1 && !reason.empty())
        Show_Info_Msg(Language(), reason, reason);
    else
        Show_Error_Msg(Language(), result == 0 ? Mail_Done : result);
    return result;
}

void TOutlook_Mail_Form::Notification(plat::Component* c, plat::Operation op) {
    O_Form::Notification(c, op);
    // Only a removal matters here: the pointer to a control that is going away is cleared so that
    // it does not dangle.
    if (op != plat::Operation::remove) return;
    if (c == F_Send_To) F_Send_To = nullptr;
    if (c == F_Subject) F_Subject = nullptr;
    if (c == F_Exist_Emails) F_Exist_Emails = nullptr;
    if (c == F_Attached) F_Attached = nullptr;
    if (c == F_Text) F_Text = nullptr;
}

void Show_Outlook_Mail_Form(std::string_view session_id, T_Language language,
                            const Text_Lines& files) {
    plat::Owned<TOutlook_Mail_Form> form = Make_Session_Dialog<TOutlook_Mail_Form>(session_id);
    form->Start_Form(form.get());
    form->set_Language(language);
    // Set to the number of files added next, so the clear button stops at them. Without files it
    // is 0 and the list can be emptied.
    form->F_Min_File_Count = files.count();
    for (const Text_Line& file : files.items()) form->Add_Attached_File(file.text);
    form->ShowModal();
}

}  // namespace qzv
