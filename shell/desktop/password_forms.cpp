// The password forms: the shared edits, checks, tries and log rows, and the user's and the
// data location's kinds of password.
#include "shell/desktop/password_forms.h"

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "platform/gui/keys.h"
#include "shell/desktop/dialog_controls.h"
#include "shell/desktop/user_picture.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/image_control.h"

namespace qzv {

namespace {

// Changes a password through one shared form, whose derived forms decide how the old text is
// verified, the new one checked and the result stored. The start clears the try count and both
// flags, then lets the derived form read what it needs. Accepting the old password opens the new
// fields. Leaving the confirmation and pressing OK run the same counted check, and only OK goes on
// to store. The derived form's changed flag is set before the form closes, because the close
// handler logs it.
constexpr int Password_Form_Width = 360;
constexpr int Password_Form_Height = 150;
constexpr int Failed_Tries_Limit = 3;
// The user's form is wider by his picture beside the edits.
constexpr int Picture_Left = 350;
constexpr int Picture_Side = 90;

O_EDIT* Place_Password_Edit(O_Form* form, const char* id, int top, std::string_view a_caption,
                            std::string_view l_caption) {
    return Place_Dialog_Edit(form, id, top, a_caption, l_caption, CONTROL_IS_PASSWORD);
}

O_UserBtn* Place_Button(O_Form* form, const char* name, int left, std::string_view a_caption,
                        std::string_view l_caption) {
    return Place_Dialog_Button(form, name, left, 110, a_caption, l_caption);
}

}  // namespace

// ---- The shared form

TPassword_Form::TPassword_Form(plat::Component* owner) : O_Form(owner) {}

void TPassword_Form::Create() {
    O_Form::Create();
    set_ClientWidth(Password_Form_Width);
    set_Designed_ClientHeight(Password_Form_Height);
    set_Position(plat::Form_Position::screen_center);
    Title().Assign("Password Form", "Password Form");

    F_Old_Password =
        Place_Password_Edit(this, "OLD_PASSWORD", 10, "كلمة السر السابقة", "Last Password");
    F_Old_Password->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { OLD_PASSWORDValidate(sender, ok); });
    F_Password = Place_Password_Edit(this, "PASSWORD", 42, "كلمة السر", "Password");
    F_Confirm_Password =
        Place_Password_Edit(this, "CONFIRM_PASSWORD", 74, "تأكيد كلمة السر", "Confirm Password");
    F_Confirm_Password->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { CONFIRM_PASSWORDValidate(sender, ok); });
    // Both new fields share one gate. It is separate from OnValidate, which the confirmation uses
    // for the counted check and the user's form adds to PASSWORD for the policy.
    for (O_EDIT* edit : {F_Password, F_Confirm_Password})
        edit->set_OnPreValidate(
            [this](O_Control* sender, T_Logic& ok) { New_PasswordPreValid(sender, ok); });

    F_OK_BTN = Place_Button(this, "OK_BTN", 60, "موافق (F2)", "Accept (F2)");
    F_OK_BTN->set_OnClick([this](plat::Component* sender) { OK_BTNClick(sender); });
    F_Canel_Btn = Place_Button(this, "Canel_Btn", 200, "إلغاء", "Cancel");
    F_Canel_Btn->set_OnClick([this](plat::Component* sender) { Canel_BtnClick(sender); });

    OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    OnCloseForm = [this](plat::Component* sender) { FormClose(sender); };
}

std::string TPassword_Form::Typed(const O_EDIT* edit) const { return edit->AsText(); }

void TPassword_Form::FormStart(plat::Component* sender) {
    (void)sender;
    // Reset before the derived start runs. With the changed flag at '0' from the outset, a form
    // closed without a stored password is logged as not changed.
    Tray_Times = 0;
    F_valid_Old_Pass = Logic_False;
    set_Password_Changed(Logic_False);
    Start_Password_Form();
}

void TPassword_Form::FormClose(plat::Component* sender) {
    (void)sender;
    Log_Change(Password_Changed());
}

void TPassword_Form::Log_Change(T_Logic changed) {
    Log_Password_Change(session_id(), Owner_Module_Id(), Title().AText(), Title().LText(), changed);
}

void TPassword_Form::OLD_PASSWORDValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    const int r = Verify_Old_Password(Typed(F_Old_Password));
    // Each validation replaces the earlier verdict, so a wrong old password typed after a right
    // one shuts the new fields again and makes OK refuse.
    F_valid_Old_Pass = Bool_To_Logic(r == 0);
    ok = F_valid_Old_Pass;
    Show_Error_Msg(Language(), r);
}

void TPassword_Form::New_PasswordPreValid(O_Control* sender, T_Logic& ok) {
    (void)sender;
    ok = F_valid_Old_Pass;
}

void TPassword_Form::CONFIRM_PASSWORDValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    ok = Bool_To_Logic(Check_And_Log_New_Password() == 0);
}

// Leaving the confirmation and pressing OK both come through here, so one mismatch can use up two
// tries: one when the field is validated, another when OK is pressed.
int TPassword_Form::Check_And_Log_New_Password() {
    const int r = Check_New_Texts();
    if (r != 0) ++Tray_Times;
    Show_Error_Msg(Language(), r);
    Log_Change(Bool_To_Logic(r == 0));
    // A passing check does not lower the count: fail, pass, fail, fail makes three and closes the
    // form. The message and the log row come first, while the form is still open.
    if (Tray_Times >= Failed_Tries_Limit) Close();
    return r;
}

void TPassword_Form::OK_BTNClick(plat::Component* sender) {
    (void)sender;
    // OK and F2 do not pass through the fields' gate, so the accepted old password is asked for
    // again here. This refusal counts no try.
    if (F_valid_Old_Pass != Logic_True) {
        Show_Error_Msg(Language(), -1084);
        return;
    }
    // The texts are checked again because PASSWORD may have been edited after the confirmation
    // passed. The check has already shown its message, so a failure just returns.
    if (Check_And_Log_New_Password() != 0) return;
    // The change counts only once it is stored: a failed write is shown and the form stays.
    const int saved = Save_New_Password();
    set_Password_Changed(Bool_To_Logic(saved == 0));
    if (saved != 0) {
        Show_Error_Msg(Language(), saved);
        return;
    }
    Close();
}

void TPassword_Form::Canel_BtnClick(plat::Component* sender) {
    (void)sender;
    // Set before Close, since the close handler logs this flag.
    set_Password_Changed(Logic_False);
    Close();
}

void TPassword_Form::KeysHandling(plat::Component* sender, plat::Key_Code& key,
                                  plat::Shift_State shift) {
    // The base form gets the key only when it did not press OK.
    if (!Key_Presses_Button(key, plat::vk::F(2), F_OK_BTN))
        O_Form::KeysHandling(sender, key, shift);
}

// ---- The user's password

TCHANGE_Password_Form::TCHANGE_Password_Form(plat::Component* owner) : TPassword_Form(owner) {}

void TCHANGE_Password_Form::Create() {
    // The shared part must come first: it creates the edit that New_Password() returns, and it
    // sets the width of 360 that is replaced below by 350 + 90 + 10 = 450.
    TPassword_Form::Create();
    set_Name("CHANGE_PASSWORD_FORM");
    set_ClientWidth(Picture_Left + Picture_Side + 10);
    F_PASSWORD_BMP = Place_User_Picture(this, "PASSWORD_BMP", Picture_Left, 10, Picture_Side);
    New_Password()->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { PASSWORDValidate(sender, ok); });
}

void TCHANGE_Password_Form::Start_Password_Form() {
    Running_User = Get_Session_User_Id(session_id());
    Running_Comp_Id = Get_Session_Comp_Id(session_id());
    Running_Module_Id = Module_Id();
    // Read once per start, so the check of the new password and the renewal of its date work from
    // the same policy.
    Policy = Read_Password_Policy(session_id());
    Show_User_Picture(session_id(), Running_User, *F_PASSWORD_BMP);
}

void TCHANGE_Password_Form::PASSWORDValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    // Runs when PASSWORD is validated and leaves Tray_Times alone, so a refusal by the policy uses
    // up no try.
    const int r = Check_Policy_Password(session_id(), Running_User, Policy, Typed(New_Password()));
    Show_Error_Msg(Language(), r);
    ok = Bool_To_Logic(r == 0);
}

int TCHANGE_Password_Form::Verify_Old_Password(std::string_view typed) {
    return Verify_User_Password(session_id(), Running_User, typed);
}

int TCHANGE_Password_Form::Check_New_Texts() {
    return Check_New_Password(Typed(Old_Password()), Typed(New_Password()),
                              Typed(Confirm_Password()));
}

int TCHANGE_Password_Form::Save_New_Password() {
    const int r = Save_User_Password(session_id(), Running_User, Typed(New_Password()));
    // The date is renewed only after the password is stored, and the answer is that of the write
    // alone.
    if (r == 0) Renew_Password_Date(session_id(), Running_User, Policy);
    return r;
}

// ---- The data location's password

TCHANGE_Loc_Password_Form::TCHANGE_Loc_Password_Form(plat::Component* owner)
    : TPassword_Form(owner) {}

void TCHANGE_Loc_Password_Form::Create() {
    TPassword_Form::Create();
    set_Name("CHANGE_LOC_PASSWORD_FORM");
}

void TCHANGE_Loc_Password_Form::Start_Password_Form() {
    f_path_id = Get_Session_Path_Id(session_id());
    // The read also fills Running_Password, against which Verify_Old_Password compares the typed
    // text.
    OK_BTN()->set_Enabled(Read_Loc_Password(session_id(), f_path_id, Running_Password) == 0);
}

int TCHANGE_Loc_Password_Form::Verify_Old_Password(std::string_view typed) {
    return Verify_Loc_Password(Running_Password, typed);
}

int TCHANGE_Loc_Password_Form::Check_New_Texts() {
    // Two blank texts match and give 0, which is how a blank new password gets through to remove
    // the location's.
    return Typed(New_Password()) == Typed(Confirm_Password()) ? 0 : -1084;
}

int TCHANGE_Loc_Password_Form::Save_New_Password() {
    const int r = Save_Loc_Password(session_id(), f_path_id, Typed(New_Password()));
    // Read back so that Running_Password follows the row just written and no longer holds the
    // previous value.
    if (r == 0) Read_Loc_Password(session_id(), f_path_id, Running_Password);
    return r;
}

T_Logic Show_Change_Password_Dialog(std::string_view session_id) {
    auto form = Make_Session_Dialog<TCHANGE_Password_Form>(session_id);
    form->Show_Form(Logic_True, Logic_True);
    // The form is still held here after it has closed, so its flag can be read. Only a successful
    // save sets it to '1'; Cancel puts it back to '0'.
    return form->F_valid_User;
}

}  // namespace qzv
