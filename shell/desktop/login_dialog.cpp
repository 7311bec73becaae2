// The login dialog and its result.
#include "shell/desktop/login_dialog.h"

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/message_boxes.h"
#include "platform/gui/keys.h"
#include "shell/desktop/dialog_controls.h"
#include "shell/desktop/password_forms.h"
#include "shell/desktop/user_picture.h"
#include "shell/password_policy.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/image_control.h"

namespace qzv {

namespace {

// Identifies the user of a desktop run and signs him in. Show_Login_Dialog either signs in without
// a dialog, for a company that asks no password, or shows the form and translates its closing
// state into a result code. Inside the form, OK, F2 and the validation of the password field all
// meet in Accept, which checks the user, then the password, then sets the company and closes. The
// form only records what was accepted, in F_valid_User, F_check_status and Tray_Times; the sign-in
// itself follows after it has closed.
constexpr int Login_Tries_Limit = 3;
// A value of F_check_status, not a count; that it equals the limit of tries has no meaning.
constexpr int Login_Cancelled = 3;
// "Wrong password entered too many times": the log-in ends.
constexpr int Login_Tries_Used_Up = -1087;

}  // namespace

TPassword_User_Form::TPassword_User_Form(plat::Component* owner) : O_Form(owner) {}

void TPassword_User_Form::Create() {
    O_Form::Create();
    Set_Dialog_Frame(this, "Password_User_Form", 450, 180, "الدخول إلى النظام", "Login");
    F_USER_ID =
        Place_Dialog_Edit(this, "USER_ID", 10, "رقم المستخدم", "User Id", CONTROL_IS_EDITED);
    F_USER_ID->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { USER_IDValidate(sender, ok); });
    F_PASSWORD =
        Place_Dialog_Edit(this, "PASSWORD", 42, "كلمة السر", "Password", CONTROL_IS_PASSWORD);
    F_PASSWORD->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { PASSWORDValidate(sender, ok); });
    F_USER_NAME = Place_Dialog_Edit(this, "USER_NAME", 74, "الاسم", "Name", CONTROL_IS_DISPLAYED);
    F_COMP_LIST = plat::Make<O_ComboBox>(this);
    F_COMP_LIST->set_Name("COMP_LIST");
    F_COMP_LIST->set_Parent(this);
    F_COMP_LIST->SetBounds(10, 106, 330, 22);
    F_COMP_LIST->Caption().Assign("الشركة المختارة", "Chosen Company");
    F_COMP_LIST->set_Caption_Width(130);
    F_COMP_LIST->set_Edit_Width(200);
    // A change of company goes to the session at once, not only when the log-in is accepted.
    F_COMP_LIST->set_OnChangeValue([this](plat::Component*) { Set_Login_Company(); });
    F_PASSWORD_BMP = Place_User_Picture(this, "PASSWORD_BMP", 350, 10, 90);
    F_OK_BTN = Place_Dialog_Button(this, "OK_BTN", 60, 140, "موافق (F2)", "Accept (F2)");
    F_OK_BTN->set_OnClick([this](plat::Component* sender) { OK_BTNClick(sender); });
    Place_Dialog_Button(this, "Canel_Btn", 200, 140, "إلغاء", "Cancel")
        ->set_OnClick([this](plat::Component* sender) { Canel_BtnClick(sender); });
    OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
}

// Resets the tries and the result, and fills the companies for Running_Module_Id, which must
// therefore be set before the form is shown.
void TPassword_User_Form::FormStart(plat::Component* sender) {
    (void)sender;
    Tray_Times = 0;
    F_valid_User = Logic_False;
    Fill_Login_Companies();
    F_check_status = 0;
}

void TPassword_User_Form::Fill_Login_Companies() {
    F_Companies = Login_Companies(session_id(), Running_Module_Id);
    F_COMP_LIST->clear_Lists();
    // Entries keep the order of F_Companies, because Set_Login_Company uses the selected position
    // as an index into it.
    for (const T_Login_Company& company : F_Companies)
        F_COMP_LIST->Add_Item(company.Id, company.Id, company.AName, company.LName);
    if (!F_Companies.empty()) F_COMP_LIST->set_Selected_Item(0);
    // The box can be changed only when there is a choice: it is disabled with 0 or 1 companies and
    // enabled from 2.
    F_COMP_LIST->set_Enabled(F_Companies.size() > 1);
}

void TPassword_User_Form::Set_Login_Company() {
    const int index = F_COMP_LIST->Selected_Item();
    // Without a valid selection, for example in an empty list, Running_Comp_Id keeps the value
    // that Show_Login_Dialog gave it from the command line.
    if (index < 0 || index >= static_cast<int>(F_Companies.size())) return;
    Running_Comp_Id = F_Companies[static_cast<size_t>(index)].Id;
    Set_Session_Comp_Id(session_id(), Running_Comp_Id);
}

// Reads the user into F_User and shows his name before the expiry test, so the name is on screen
// even if that test then refuses him.
int TPassword_User_Form::Check_Login_User() {
    const int r = Read_Login_User(session_id(), F_USER_ID->AsText(), F_User);
    if (r != 0) return r;
    F_USER_NAME->set_AsText(Trim_Text(F_User.F_Name.AText() + " " + F_User.F_Name.LText()));
    return Check_Login_Password_Expiry();
}

int TPassword_User_Form::Check_Login_Password_Expiry() {
    const std::string user_id = F_USER_ID->AsText();
    const int r = Test_Password_Expiry(session_id(), user_id, F_User.f_password_has_expire);
    if (r == 0) return 0;
    Show_Error_Msg(Language(), r);
    // The change form asks for the old password and verifies it against the stored hash; no
    // password is kept in clear meanwhile.
    Set_Session_User_Id(session_id(), user_id);
    // Only a completed change lets the user go on; otherwise the expiry code is returned and the
    // user check fails with it.
    return Show_Change_Password_Dialog(session_id()) == Logic_True ? 0 : r;
}

void TPassword_User_Form::USER_IDValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    // After Cancel, ok is left as the caller set it, so no user is looked up and no error appears
    // while the form closes.
    if (F_check_status == Login_Cancelled) return;
    const int r = Check_Login_User();
    Show_Error_Msg(Language(), r);
    ok = Bool_To_Logic(r == 0);
}

// Tests the typed password, counts a failure, logs the outcome either way and closes after the
// last try. Success does not close the form here, because Accept still has the company and the
// picture to set.
int TPassword_User_Form::Check_Login_Password() {
    // This 0 does not mean a sign-in: F_valid_User is false after Cancel, and Show_Login_Dialog
    // tests for the cancelled state first.
    if (F_check_status == Login_Cancelled) return 0;
    F_valid_User = Logic_False;
    F_check_status = 2;
    const std::string user_id = F_USER_ID->AsText();
    const int r = qzv::Check_Login_Password(session_id(), user_id, F_PASSWORD->AsText());
    if (r == 0) {
        F_valid_User = Logic_True;
        F_check_status = 1;
    } else {
        ++Tray_Times;
    }
    // The last wrong try is told once, by the end of the log-in.
    if (Tray_Times < Login_Tries_Limit) Show_Error_Msg(Language(), r);
    Log_Login_Operation(session_id(), user_id, Title().AText(), Title().LText(), r == 0);
    if (Tray_Times >= Login_Tries_Limit) Close();
    return r;
}

T_Logic TPassword_User_Form::Accept() {
    T_Logic ok = Logic_True;
    // The user is checked again so that the id now in the field is the one tested; a failure here
    // stops before the password and costs no try.
    USER_IDValidate(F_USER_ID, ok);
    if (ok != Logic_True || Check_Login_Password() != 0) return Logic_False;
    Set_Login_Company();
    // The picture is kept per company: read once the company is the session's.
    if (Show_User_Picture(session_id(), F_USER_ID->AsText(), *F_PASSWORD_BMP))
        Set_Session_User_Picture(session_id(), F_PASSWORD_BMP->Picture());
    // Closing comes last, when the company and the picture are already in the session.
    Close();
    return Logic_True;
}

void TPassword_User_Form::PASSWORDValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    ok = Accept();
}

void TPassword_User_Form::OK_BTNClick(plat::Component* sender) {
    (void)sender;
    Accept();
}

void TPassword_User_Form::Canel_BtnClick(plat::Component* sender) {
    (void)sender;
    // Both fields are set, so an earlier accepted password cannot outlive the cancel.
    F_valid_User = Logic_False;
    F_check_status = Login_Cancelled;
    Close();
}

void TPassword_User_Form::KeysHandling(plat::Component* sender, plat::Key_Code& key,
                                       plat::Shift_State shift) {
    if (!Key_Presses_Button(key, plat::vk::F(2), F_OK_BTN))
        O_Form::KeysHandling(sender, key, shift);
}

int Show_Login_Dialog(std::string_view session_id) {
    // If no active company is found, the condition is false and the dialog is shown.
    if (const O_Company* company = Get_Active_Company(session_id);
        company && company->F_Not_Password == Logic_True) {
        // A company without security asks no password: its administrator is signed in, and
        // the start is logged as his log-in.
        const int signed_in = Sign_In_User(session_id, "", Get_Session_Comp_Id(session_id));
        // The log row takes its user id from the session, so it is written after the sign-in and
        // only when that succeeded.
        if (signed_in == 0)
            Log_Login_Operation(session_id, Get_Session_User_Id(session_id), "دخول بدون حماية",
                                "Start Without Security", true);
        return signed_in;
    }
    auto form = Make_Session_Dialog<TPassword_User_Form>(session_id);
    // Both ids go in before Show_Form: the module id selects the companies listed, and the company
    // id is the fallback when none is selected.
    form->Running_Comp_Id = Command_Line_Comp_Id();
    form->Running_Module_Id = Main_Module_Id();
    form->Show_Form(Logic_True, Logic_True);
    // Cancel is tested first, so cancelling after two wrong tries gives -1 and not a password
    // error.
    if (form->F_check_status == Login_Cancelled) return -1;
    if (form->F_valid_User != Logic_True)
        return form->Tray_Times >= Login_Tries_Limit ? Login_Tries_Used_Up : -1082;
    // The form is closed but still exists, so the accepted id can be read from its field.
    return Sign_In_User(session_id, form->USER_ID()->AsText(), form->Running_Comp_Id);
}

}  // namespace qzv
