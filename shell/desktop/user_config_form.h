// The user configuration form: one user's start-up language and display defaults per module, his
// window style, whether forms open in tab sheets, whether he uses Outlook mail, and his own mail
// and WhatsApp settings with their secrets coded. A user who is not an administrator edits only
// himself. Its save writes the module settings and defaults unless the active company runs
// without security, then his settings kept as parameters, his Outlook choice and his style, and
// tells the open forms that the defaults changed.
#pragma once

#include <memory>
#include <string>

#include "shell/desktop/config_form_base.h"

namespace qzv {

class O_Module_Security_Class;
class O_User;

class TConfig_form : public TConfig_Base_Form {
protected:
    explicit TConfig_form(plat::Component* owner);

public:
    ~TConfig_form() override;
    // The properties component, the user id and name, the module chooser and five tab sheets.
    void Design() override;

    // ---- Handlers.
    // The modules and the styles filled; a user who is not an administrator gets his own id,
    // fixed, and his values at once.
    void Start_Config_Form(plat::Component* sender);
    // The typed user must exist (and be the logged-in user himself unless that one is an
    // administrator); then his module settings, style, tab-sheet choice, Outlook choice and the
    // values kept for him are shown.
    void USER_ID_CTRLValidate(O_Control* sender, T_Logic& ok);
    // With a user set: the chosen module made the owner module and his settings of it shown.
    void ModulesChangeValue(plat::Component* sender);
    // The process: module settings and defaults (unless "No Security"), the values kept for
    // him, the defaults-changed notice, his Outlook choice and his style.
    void Save_Config(plat::Component* sender);
    // "_USER_STYLE" of the user stored without a question; made active only for the logged-in
    // user.
    void Save_style_btnClick(plat::Component* sender);

    // ---- Settings of another owner (the group form's module settings).
    // The settings are shown at start in place of a user's, and the process becomes
    // Save_Config2User. They stay owned by their owner.
    void Edit_Module_Settings(O_Module_Security_Class* settings);
    // The given settings dropped, as their owner goes away: the process then copies nothing.
    void Forget_Module_Settings(const O_Module_Security_Class* settings);
    // The controls copied into the given settings; nothing is written, and the form closes
    // after the process.
    void Save_Config2User(plat::Component* sender);

    // The colour dialog preset with the title's (or the captions') shadow colour; on OK the
    // colour becomes that shadow colour of the edited defaults.
    void Title_Shadow_Color_Changed(plat::Component* sender);
    void Caption_Shadow_Changed(plat::Component* sender);

    // ---- Fields.
    // The edited user, made when his id is validated and owned by the form.
    O_User* F_User() const { return f_own_user.get(); }
    // The user's settings of the chosen module, owned by the user object.
    O_Module_Security_Class* F_Module_Security = nullptr;
    T_Logic F_Save_User2Disk = Logic_True;
    // The user an administrator opens the form for (from the users form): shown at start.
    std::string f_start_user_id;
    O_EDIT* USER_ID_CTRL() const;

protected:
    O_Defaults* Edited_Defaults() override;

private:
    void Design_Basic_Controls(plat::WinControl* basic);
    void Choose_Shadow_Color(bool title);
    // The user's settings of the chosen module, read and shown.
    void Show_Module_Settings();
    // The language and defaults of F_Module_Security shown.
    void Show_Settings();
    // The controls copied into the module settings.
    void Read_Module_Settings();
    // Steps b to e of the save: skipped without an active company, refused with -1079 when it
    // runs without security.
    void Save_User_Settings();

    std::unique_ptr<O_User> f_own_user;
    // Settings given by another form: no user is loaded for them.
    bool f_given_settings = false;
};

}  // namespace qzv
