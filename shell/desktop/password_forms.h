// The password forms: the signed-in user changes his password (asked for the old one, checked
// against the policy and his earlier passwords), and an administrator changes the password of
// the current data location. Both have the edits OLD_PASSWORD, PASSWORD and CONFIRM_PASSWORD in
// password mode (kept in the case typed), OK_BTN ("Accept (F2)") and Canel_Btn ("Cancel"); the
// new fields open only after the old password verified against its stored hash; three failed
// checks of the new password close the form; every check and the close write a transaction-log
// row "06" (changed) or "07" (not changed). No password is kept in clear.
#pragma once

#include <string>
#include <string_view>

#include "shell/password_policy.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_EDIT;
class O_Image;
class O_UserBtn;

// What the two forms share; the kind of password is left to the derived form.
class TPassword_Form : public O_Form {
protected:
    explicit TPassword_Form(plat::Component* owner);

public:
    // The edits and buttons at their places, the title "Password Form", the start and close
    // handlers.
    void Create() override;

    // ---- Handlers.
    // '1' and the old password accepted when it verifies; else -1084 refuses the field.
    void OLD_PASSWORDValidate(O_Control* sender, T_Logic& ok);
    // PASSWORD and CONFIRM_PASSWORD open only after the old password was accepted.
    void New_PasswordPreValid(O_Control* sender, T_Logic& ok);
    void CONFIRM_PASSWORDValidate(O_Control* sender, T_Logic& ok);
    void OK_BTNClick(plat::Component* sender);
    void Canel_BtnClick(plat::Component* sender);
    // F2 presses OK.
    void KeysHandling(plat::Component* sender, plat::Key_Code& key,
                      plat::Shift_State shift) override;

    // The check of the new password: its result is shown and logged, a failure counts a try
    // and the third failed try closes the form. 0 or -1084.
    int Check_And_Log_New_Password();

    // ---- State.
    T_Logic F_valid_Old_Pass = Logic_False;
    int Tray_Times = 0;
    O_EDIT* Old_Password() const { return F_Old_Password; }
    O_EDIT* New_Password() const { return F_Password; }
    O_EDIT* Confirm_Password() const { return F_Confirm_Password; }
    O_UserBtn* OK_BTN() const { return F_OK_BTN; }

protected:
    // The derived form's part of the start (the counters are reset before it).
    virtual void Start_Password_Form() = 0;
    // 0 when the typed old password is right, else -1084.
    virtual int Verify_Old_Password(std::string_view typed) = 0;
    // 0 or -1084 for the typed new password and confirmation.
    virtual int Check_New_Texts() = 0;
    // Stores the checked new password: the write's answer.
    virtual int Save_New_Password() = 0;
    // Whether the password was changed (logged "06" on close).
    virtual T_Logic Password_Changed() const = 0;
    virtual void set_Password_Changed(T_Logic changed) = 0;

    std::string Typed(const O_EDIT* edit) const;

private:
    void FormStart(plat::Component* sender);
    void FormClose(plat::Component* sender);
    void Log_Change(T_Logic changed);

    O_EDIT* F_Old_Password = nullptr;      // owned as a component
    O_EDIT* F_Password = nullptr;          // owned as a component
    O_EDIT* F_Confirm_Password = nullptr;  // owned as a component
    O_UserBtn* F_OK_BTN = nullptr;         // owned as a component
    O_UserBtn* F_Canel_Btn = nullptr;      // owned as a component
};

// The user's form, CHANGE_PASSWORD_FORM: the new password also passes the policy; a saved
// change renews the password date. The user's picture stands beside the edits.
class TCHANGE_Password_Form : public TPassword_Form {
protected:
    explicit TCHANGE_Password_Form(plat::Component* owner);

public:
    void Create() override;
    // The history, then the length and character classes: the result refuses the field.
    void PASSWORDValidate(O_Control* sender, T_Logic& ok);

    T_Logic F_valid_User = Logic_False;
    T_Password_Policy Policy;
    std::string Running_Comp_Id, Running_Module_Id, Running_User;
    // The user's picture, shown at start.
    O_Image* PASSWORD_BMP() const { return F_PASSWORD_BMP; }

protected:
    void Start_Password_Form() override;
    int Verify_Old_Password(std::string_view typed) override;
    int Check_New_Texts() override;
    int Save_New_Password() override;
    T_Logic Password_Changed() const override { return F_valid_User; }
    void set_Password_Changed(T_Logic changed) override { F_valid_User = changed; }

private:
    O_Image* F_PASSWORD_BMP = nullptr;  // owned as a component
};

// The data location's form, CHANGE_LOC_PASSWORD_FORM: no policy; without the session's row in
// S_LOC_TBL it opens but OK stays disabled. A blank new password removes the location's.
class TCHANGE_Loc_Password_Form : public TPassword_Form {
protected:
    explicit TCHANGE_Loc_Password_Form(plat::Component* owner);

public:
    void Create() override;

    T_Logic F_valid_path = Logic_False;
    std::string f_path_id;

protected:
    void Start_Password_Form() override;
    int Verify_Old_Password(std::string_view typed) override;
    int Check_New_Texts() override;
    int Save_New_Password() override;
    T_Logic Password_Changed() const override { return F_valid_path; }
    void set_Password_Changed(T_Logic changed) override { F_valid_path = changed; }

private:
    std::string Running_Password;  // the stored hash, never a clear password
};

// Opens the user's form modally in the session and the current language; '1' when the
// password was changed.
T_Logic Show_Change_Password_Dialog(std::string_view session_id);

}  // namespace qzv
