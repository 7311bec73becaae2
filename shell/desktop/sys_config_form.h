// The system configuration form: the administrator's settings of the running company (names,
// address, languages, consolidated company, prefix, close date, display defaults), the system
// parameters of all users, and the mail and WhatsApp settings kept as parameters with their two
// secrets coded; its save writes them all, tells the open forms that the defaults changed and
// asks to restart when forms move to or from tab sheets. Also the style save, the save of the
// table and dictionary registries, the program icon, the menu pictures, the images folder, the
// database view, the SMS gateway settings, and the test mail and test WhatsApp.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "shell/desktop/config_form_base.h"

namespace qzv {

class O_Company;
class O_Control;

class TSys_Config_form : public TConfig_Base_Form {
protected:
    explicit TSys_Config_form(plat::Component* owner);

public:
    // A system form without control attributes, internal mail or form security.
    void Create() override;
    // The properties component, the company fields above four tab sheets and their controls.
    void Design() override;

    // ---- Handlers.
    // Fills the form: the configured internal-mail switch, the modules, the company, the
    // system parameters, the styles and the mail and WhatsApp values of all users.
    void Start_Config_Form(plat::Component* sender);
    // The company of the chosen module shown and the module made the form's owner module.
    void ModulesChangeValue(plat::Component* sender);
    // The typed date becomes the program's working date at once.
    void Valid_Today(O_Control* sender, T_Logic& ok);
    // Empty clears the name; the running company is refused with -1071; any other id must be
    // a company of the master table.
    void Valid_Comp(O_Control* sender, T_Logic& ok);
    // The process: company, defaults-changed notice, title, parameters, mail and WhatsApp
    // values, the parameters read again, and the restart question. A change of "No Security"
    // by a user who is no administrator saves nothing (-1101).
    void Save_Config(plat::Component* sender);
    // Asked first; the chosen style stored as "_SYS_STYLE" of all companies and users, made
    // active, and the form closed.
    void SAVE_STYLE_BTNClick(plat::Component* sender);
    // The table registry and the module's dictionary entries saved in one transaction: 0 or the
    // first failure.
    int Save_BtnClick(plat::Component* sender);
    // The database view of the form's owner module, modal.
    void O_UserBtn2Click(plat::Component* sender);
    // The picture chooser on a copy of the program's icon; an accepted icon becomes the
    // program's, is written as the program module's icon file and loaded back from it.
    void Choose_program_icon_btnClick(plat::Component* sender);
    // The menu pictures form on the active main menu, modal.
    void Choose_menu_images_btnClick(plat::Component* sender);
    // The SMS gateway settings form, modal.
    void SMS_CONFIG_BTNClick(plat::Component* sender);
    // The button of "Images Path": a file dialog; the chosen file's folder becomes the path.
    void IMAGE_PATHUser_Button_Click(plat::Component* sender);

    // ---- Steps.
    // The company's settings and display defaults into the controls, and back.
    void Show_Company();
    void Read_Company();
    // The system parameters of the session into their controls, and back.
    void Show_Params();
    void Read_Params();

    // ---- Controls.
    O_Company* F_Comp = nullptr;  // owned by the company list
    T_Logic F_Save_Comp2Disk = Logic_True;
    // Whether "_ASSIGN_FORM2TAB" was ticked at start.
    bool F_Org_Assign_Form2Tab = false;

protected:
    O_Defaults* Edited_Defaults() override;

private:
    void Design_Company_Controls(plat::WinControl* basic);
    void Design_Param_Controls(plat::WinControl* params);
    // The master table's name of the company in the form's language: the read's answer.
    int Master_Comp_Name(std::string_view comp_id, std::string& name);
    // The save's parameters: each written for all users of the session's company.
    void Write_Params();
    // After the committed save: when "_ASSIGN_FORM2TAB" changed, the restart question; on yes
    // the form closes, messages are switched off and the main window closes after this event.
    void Ask_Restart();
};

}  // namespace qzv
