// The login dialog: the user id and password (both compared in the case typed), the company
// chosen among the main module's, three tries, a transaction-log row per password check, the
// change of an expired password, the accepted user's picture made the session's, and the
// sign-in of the accepted user.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/users_groups.h"
#include "shell/login_rules.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_ComboBox;
class O_EDIT;
class O_Image;
class O_UserBtn;

class TPassword_User_Form : public O_Form {
protected:
    explicit TPassword_User_Form(plat::Component* owner);

public:
    void Create() override;

    // ---- Handlers.
    // Blank -1082, else Check_Login_User; the result is shown and decides.
    void USER_IDValidate(O_Control* sender, T_Logic& ok);
    // The PASSWORD validation accepts as OK does.
    void PASSWORDValidate(O_Control* sender, T_Logic& ok);
    void OK_BTNClick(plat::Component* sender);
    void Canel_BtnClick(plat::Component* sender);
    void KeysHandling(plat::Component* sender, plat::Key_Code& key,
                      plat::Shift_State shift) override;
    // Escape is the cancel button.
    void Escape_Dialog() override { Canel_BtnClick(this); }

    // The typed user: not found -1225, held -1168, else the expiry test (an expired password
    // must be changed here to let him in).
    int Check_Login_User();
    // The typed password against the user's stored hash: 0, or -1084 counting a try (the third
    // closes the dialog); shown and logged ("01" or "02").
    int Check_Login_Password();

    O_EDIT* USER_ID() const { return F_USER_ID; }
    O_EDIT* PASSWORD() const { return F_PASSWORD; }
    O_EDIT* USER_NAME() const { return F_USER_NAME; }
    O_ComboBox* COMP_LIST() const { return F_COMP_LIST; }
    // The accepted user's picture.
    O_Image* PASSWORD_BMP() const { return F_PASSWORD_BMP; }

    // ---- State.
    T_Logic F_valid_User = Logic_False;
    // 0 at start, 1 password accepted, 2 password under test, 3 cancelled.
    int F_check_status = 0;
    int Tray_Times = 0;
    std::string Running_Comp_Id, Running_Module_Id;
    std::vector<T_Login_Company> F_Companies;  // the entries of COMP_LIST

private:
    void FormStart(plat::Component* sender);
    void Fill_Login_Companies();
    void Set_Login_Company();
    int Check_Login_Password_Expiry();
    // OK: the user again, his password, the company; closes when accepted.
    T_Logic Accept();

    O_User F_User;                      // the typed user's record, not signed in
    O_EDIT* F_USER_ID = nullptr;        // owned as a component
    O_EDIT* F_PASSWORD = nullptr;       // owned as a component
    O_EDIT* F_USER_NAME = nullptr;      // owned as a component
    O_ComboBox* F_COMP_LIST = nullptr;  // owned as a component
    O_Image* F_PASSWORD_BMP = nullptr;  // owned as a component
    O_UserBtn* F_OK_BTN = nullptr;      // owned as a component
};

// 0 when a user signed in, -1 when the dialog was cancelled, -1087 when the password was wrong
// as many times as allowed, -1082 when it closed otherwise without a valid user. A company marked
// as needing no password (TON_SSAP) signs in its first administrator without the dialog, with
// his log-in row in the transaction log: 0, or -1082 when there is none.
int Show_Login_Dialog(std::string_view session_id);

}  // namespace qzv
