// The e-mail form "Sending E-Mail": the receivers (with the addresses the user mailed to
// before), the subject, the attached files (the caller's first, kept) and the body; the send
// goes out by SMTP and its outcome is shown.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_ComboBox;
class O_EDIT;
class O_MEMO;
class Text_Lines;

class TOutlook_Mail_Form : public O_Form {
protected:
    explicit TOutlook_Mail_Form(plat::Component* owner);

public:
    // "OUTLOOK_MAIL_FORM", "البريد الإلكتروني" / "Sending E-Mail", centred; the controls top to
    // bottom, the body filling the rest.
    void Design() override;
    // EXIST_EMAILS filled with the user's remembered addresses.
    void Start_Form(plat::Component* sender) override;

    // The number of files the caller attached, kept by CLEAR_ATTACH_BTN.
    int F_Min_File_Count = 0;

    // The file as an entry of ATTACHED_COMBO (path as key and both captions), the first chosen.
    void Add_Attached_File(std::string_view path);
    // The paths of ATTACHED_COMBO.
    Text_Lines Attached_Files() const;

    // Add: the chosen remembered address appended after ";" unless SEND_TO_EDT holds it.
    void O_UserBtn1Click(plat::Component* sender);
    // Clear: SEND_TO_EDT emptied.
    void O_UserBtn2Click(plat::Component* sender);
    // A file chosen in the open dialog added.
    void ADD_ATTACH_BTNClick(plat::Component* sender);
    // Only the caller's files kept.
    void CLEAR_ATTACH_BTNClick(plat::Component* sender);
    // The addresses remembered, then the mail sent; the outcome shown (-2002, else the
    // error); the form stays open. The send's result.
    int SEND_BTNClick(plat::Component* sender);

    O_EDIT* SEND_TO_EDT() const { return F_Send_To; }
    O_EDIT* SUBJECT_EDT() const { return F_Subject; }
    O_ComboBox* EXIST_EMAILS() const { return F_Exist_Emails; }
    O_ComboBox* ATTACHED_COMBO() const { return F_Attached; }
    O_MEMO* TEXT_MEMO() const { return F_Text; }
    void Notification(plat::Component* c, plat::Operation op) override;

private:
    O_EDIT* F_Send_To = nullptr;  // these owned as components
    O_EDIT* F_Subject = nullptr;
    O_ComboBox* F_Exist_Emails = nullptr;
    O_ComboBox* F_Attached = nullptr;
    O_MEMO* F_Text = nullptr;
};

// The e-mail form with the files attached, shown modally.
void Show_Outlook_Mail_Form(std::string_view session_id, T_Language language,
                            const Text_Lines& files);

}  // namespace qzv
