// The user forms: SECURITY_FORM ("USER DEFINE FORM"), where a user's name, password, type and
// menu permissions of the chosen module are kept, and O_USER_SIMPLE, which keeps administrators
// only. Passwords are never shown: the edits start empty, an empty password leaves the stored
// hash as it is, and a typed one passes the policy, is stored as a new hash and joins the
// user's password history.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/users_groups.h"
#include "shell/desktop/security_forms.h"
#include "shell/desktop/user_close_level.h"
#include "shell/password_policy.h"

namespace qzv {

class O_Date_EDIT;
class O_Image;

class TSecurity_Form : public TSecurity_Object_Form {
protected:
    explicit TSecurity_Form(plat::Component* owner);

public:
    // The common controls, PASSWORD and VALID_PASSWORD, the title and the password policy read
    // at start.
    void Create() override;

    // ---- Handlers.
    // A changed id: the user loaded (non-printable characters admitted while it is read); a
    // protected row (OWNER "S") disables type, name and delete; -1280 refuses a higher user
    // for an operator who is no administrator; a user editing himself cannot change his type.
    void valid_user(O_Control* sender, T_Logic& ok);
    // PASSWORD: -1074, -1076 or -1077 for a typed password the policy refuses.
    void code_password(O_Control* sender, T_Logic& ok);
    // VALID_PASSWORD: -1086 when it differs from PASSWORD.
    void Validate_pass(O_Control* sender, T_Logic& ok);

    // ---- Operations.
    void Reset_User();
    void User_To_Form();
    void Form_To_User();
    // The user's type shown, his general type when he is an administrator or a super user.
    void Show_User_Type(T_User_Type type) override;
    // S_Module_Comp_User_Tbl's row of the module, company and user, and "N" in S_USER_TBL for
    // every user but an administrator: 0 when the table is missing, else the first failure.
    int Save_Module_Comp_User();
    // The ten steps of the save: the passwords, the master row (an administrator's rights and
    // memberships removed first), the module row, "N" for a Normal User, the module-company
    // row (its failure through the session's error number), the menu permissions, the picture
    // (its failure fails the save); a typed password renews the password date and joins the
    // history.
    int Save_Object() override;
    // The master row with the rights, the menu permission rows, then the stored picture, which
    // would otherwise come back with a new user of the same id.
    int Delete_Object() override;

    O_EDIT* PASSWORD() const { return F_PASSWORD; }
    O_EDIT* VALID_PASSWORD() const { return F_VALID_PASSWORD; }
    O_User* F_User_Obj() const { return F_User.get(); }
    T_Password_Policy Policy;

protected:
    const char* Key_Id() const override { return "USER_ID"; }
    char Obj_Type() const override { return 'U'; }
    bool Is_Group_Form() const override { return false; }
    // A new user; the password edits emptied.
    void Reset_Object() override;

    // The typed password against its confirmation and the policy: 0 or the refusal.
    int Check_Passwords();
    // Whether a stored user is found by this form.
    virtual bool Finds(const O_User& user) const {
        (void)user;
        return true;
    }

    std::unique_ptr<O_User> F_User;
    O_EDIT* F_PASSWORD = nullptr;        // owned as a component
    O_EDIT* F_VALID_PASSWORD = nullptr;  // owned as a component

    // ---- The user's hold, close date, alarm, window style and approval levels
public:
    O_CHECKBOX* HELD() const { return F_HELD; }
    O_Date_EDIT* CLOSE_DATE() const { return F_CLOSE_DATE; }
    O_CHECKBOX* S_CHECK_ALARM() const { return F_S_CHECK_ALARM; }
    O_ComboBox* USER_STYLE() const { return F_USER_STYLE; }
    O_UserBtn* User_approval_Btn() const { return F_User_approval_Btn; }
    // The user's picture, saved with him; a click on it loads a picture file.
    O_Image* USER_PICTURE() const { return F_USER_PICTURE; }
    // What the approval-levels button opens: Fire_Approval_Levels unless replaced. Called with
    // the form when its id is not empty.
    std::function<void(TSecurity_Form&)> On_Approval_Levels;
    // The configuration form ("CONFIG_FORM") for the typed user and the chosen module, shown
    // started and modally: On_Configuration's default in this form.
    void Fire_config();
    // The approval-levels form, made at its first opening with the voucher dictionaries of the
    // chosen module, shows the typed user's rows of the chosen module modally; the edited rows
    // are written when the user is saved.
    void Fire_Approval_Levels();
    // The approval-levels form; none before it was first opened.
    TUser_Close_Level* User_Level_Form() const { return F_User_Level_Form.get(); }

    // USER_STYLE lists the loaded window styles.
    void Fill_Style_List();
    // The user's own window style (_USER_STYLE); empty when he has none.
    std::string Get_User_Style();
    // The chosen style written as the user's _USER_STYLE and, for the signed-in user, made the
    // active style at once; nothing when none is chosen.
    void Save_User_Style();

protected:
    // The user shown again for the newly chosen module.
    void Module_Changed() override;
    O_Security_Class& Edited_Object() override { return *F_User; }
    // After the save: the alarm flag, the signed-in user's close date of the module, the style.
    void Save_User_Settings();
    // The picture is kept under the users' dictionary and the typed id.
    std::string Images_Dict_Id() const override;
    std::string Images_Code() const override;

private:
    void Create_User_Controls();

    O_CHECKBOX* F_HELD = nullptr;              // owned as a component
    O_Date_EDIT* F_CLOSE_DATE = nullptr;       // owned as a component
    O_CHECKBOX* F_S_CHECK_ALARM = nullptr;     // owned as a component
    O_ComboBox* F_USER_STYLE = nullptr;        // owned as a component
    O_UserBtn* F_User_approval_Btn = nullptr;  // owned as a component
    O_Image* F_USER_PICTURE = nullptr;         // owned as a component
    plat::Owned<TUser_Close_Level> F_User_Level_Form;
};

// O_USER_SIMPLE: finds and writes administrators only (OBJ_TYPE "U", USER_TYPE "A"); a save or
// delete removes the administrator's rights rows, which his type makes needless.
class TO_user_simple : public TSecurity_Form {
protected:
    explicit TO_user_simple(plat::Component* owner);

public:
    // The user form's controls with USER_TYPE hidden at Administrator.
    void Create() override;
    // A user who is no administrator is not found: the id stays new.
    int Save_Object() override;
    int Delete_Object() override;

protected:
    bool Finds(const O_User& user) const override { return user.F_Local_User_Type == utADMIN_USER; }
};

}  // namespace qzv
