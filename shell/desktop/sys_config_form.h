// The system configuration form: the administrator's settings of the running company (names,
// address, languages, consolidated company, prefix, close date, display defaults), the system
// parameters of all users, and the mail and WhatsApp settings kept as parameters with their two
// secrets coded; its save writes them all, tells the open forms that the defaults changed and
// asks to restart when forms move to or from tab sheets. Also the style save, the save of the
// table and dictionary registries, and the test mail and test WhatsApp.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_CHECKBOX;
class O_Company;
class O_EDIT;
class O_Lable_Frame;
class O_PreComboBox;
class O_UserBtn;
class O_Control;

class TSys_Config_form : public O_PForm {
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
    // "Edit Ctrl 3D" ticked: "Edit Ctrl Shaded" unticked and displayed only.
    void Set_Ctrl3d(plat::Component* sender);
    // The report-font and grid controls enabled exactly when their "User Defined" box is ticked.
    void User_Defined_Changed(plat::Component* sender);
    // The company's display defaults reset to the built-in ones and shown.
    void Defaults_BtnClick(plat::Component* sender);
    // The process: company, defaults-changed notice, title, parameters, mail and WhatsApp
    // values, the parameters read again, and the restart question.
    void Save_Config(plat::Component* sender);
    // Asked first; the chosen style stored as "_SYS_STYLE" of all companies and users, made
    // active, and the form closed.
    void SAVE_STYLE_BTNClick(plat::Component* sender);
    // The table registry and the module's dictionary entries saved in one transaction: 0 or the
    // first failure.
    int Save_BtnClick(plat::Component* sender);
    // The database view of the form's owner module, modal.
    void O_UserBtn2Click(plat::Component* sender);
    // A test mail and a test WhatsApp text with the form's settings: -2002 or -2003 shown; an
    // empty test address shows only its own message.
    void test_mail_btnClick(plat::Component* sender);
    void test_whats_btnClick(plat::Component* sender);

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

    O_PreComboBox* MODULES() const { return F_MODULES; }
    O_Control* Control_Of(std::string_view name) const;
    O_CHECKBOX* Check_Of(std::string_view name) const;
    O_Lable_Frame* Frame_Of(std::string_view name) const;
    O_PreComboBox* USER_STYLE() const { return F_USER_STYLE; }
    O_EDIT* Secret_Of(std::string_view fld_name) const;

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    // A new control owned by the form, named, parented and placed.
    template <class T>
    T* Make_Placed(plat::WinControl* parent, const char* name, int left, int top, int width,
                   int height) {
        T* control = plat::Make<T>(this);
        control->set_Name(name);
        control->set_Parent(parent);
        control->SetBounds(left, top, width, height);
        return control;
    }
    // A new data control of the form's own (not saved with a record or as a parameter), with
    // its id and captions.
    template <class T>
    T* Place_Data(plat::WinControl* parent, const char* name, int left, int top, int width,
                  std::string_view a_caption, std::string_view l_caption) {
        T* control = Make_Placed<T>(parent, name, left, top, width, 22);
        control->set_ID(name);
        control->Caption().Assign(a_caption, l_caption);
        control->set_Saved2Table(Logic_False);
        control->set_Saved2Disk(false);
        return control;
    }
    O_EDIT* Place_Edit(plat::WinControl* parent, const char* name, int left, int top,
                       std::string_view a_caption, std::string_view l_caption);
    O_CHECKBOX* Place_Check(plat::WinControl* parent, const char* name, int left, int top,
                            std::string_view a_caption, std::string_view l_caption);
    O_Lable_Frame* Place_Color_Frame(plat::WinControl* parent, const char* name, int left, int top,
                                     std::string_view caption);
    O_PreComboBox* Place_Combo(plat::WinControl* parent, const char* name, int left, int top,
                               std::string_view a_caption, std::string_view l_caption);
    plat::WinControl* Add_Sheet(plat::WinControl* pages, std::string_view a_caption,
                                std::string_view l_caption);
    void Design_Company_Controls(plat::WinControl* basic);
    void Design_Param_Controls(plat::WinControl* params);
    void Design_Defaults_Controls(plat::WinControl* fonts);
    void Design_Communication_Controls(plat::WinControl* comm);
    // The master table's name of the company in the form's language: the read's answer.
    int Master_Comp_Name(std::string_view comp_id, std::string& name);
    void Show_Defaults();
    void Read_Defaults();
    // Step 4 of the save: each parameter written for all users of the session's company.
    void Write_Params();
    // After the committed save: when "_ASSIGN_FORM2TAB" changed, the restart question; on yes
    // the form closes, messages are switched off and the main window closes after this event.
    void Ask_Restart();
    // A test send to the address of the control: an empty one shows only its message, else
    // -2002 when the send answered 0 and -2003 otherwise.
    void Run_Test_Send(const char* receiver_ctrl, std::string_view a_empty,
                       std::string_view l_empty,
                       const std::function<int(const std::string&)>& send);

    O_PreComboBox* F_MODULES = nullptr;     // owned as a component
    O_PreComboBox* F_USER_STYLE = nullptr;  // owned as a component
    // The module ids of MODULES' items.
    std::vector<std::string> f_module_ids;
};

}  // namespace qzv
