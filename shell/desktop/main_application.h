// The application object: the module object of the run, which starts the program (location,
// log-in, upgrade, instance file, menus, rights, registries and the module's start hook), shows
// the main window as the main loop and writes the logout row when it closes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "data/companies.h"

namespace qzv {

class O_Flds;
class O_Menu_Item;
class TMaster_Form;

class O_Main : public O_Module {
public:
    // Takes the program's current session and the module id; loads the program icon, sets the
    // version stamp, joins the program's module lists, registers the system forms and shows the
    // splash. The program-wide application reference points at the object until it goes.
    explicit O_Main(std::string_view module_id);
    // Frees the splash, closes and deletes the instance file and leaves the module list.
    ~O_Main() override;

    // ---- Virtual operations, in their slot order
    // The inherited reading (the module's and the firm's names), then an empty module name from
    // the program's title and the start language.
    void Read_Module_Property(const O_Flds& flds) override;
    // '0' for an administrator-only form unless the user may open it (message -1101).
    virtual T_Logic ProcessMenu(O_Menu_Item& item);
    // The module's start hook, at the end of Init; '0' makes Init fail with -1. Loads the
    // distribution dictionaries, the user's secured codes and the dictionary relations.
    virtual T_Logic On_Start();
    // The start: location, Init_Module, menus, rights, registries, On_Start. 0 or the message
    // shown once (-10 to -1 are silent).
    virtual int Init();
    // Asks the application to end.
    virtual void Terminate();
    // Configuration, administrator, one-time set-up, version check and log-in; the system
    // tables' upgrade (also after a failed administrator or set-up), the instance file, the
    // suites' menu items and the configuration rows of the modules in use.
    virtual int Init_Module();

    // ---- Not virtual
    // The log-in of the run (command line, else the dialog; or the default user without a
    // password), then the user's rights, names, language, parameters and company.
    int Login();
    // The main window as the main loop, then the logout row. Nothing without a main window.
    void Run();
    // Makes the main window when F_Sys_Main_Form is '1'.
    void Create_Master_Form();
    // The company of the command line, else the first company: the run without system tables.
    void Open_Default_Company();
    void hide_Splash();
    TMaster_Form* Master_Form() const { return f_master_form; }

    T_Logic F_Sys_Main_Form = Logic_True;
    std::string F_Logo_Caption, F_Logo_Caption2;
    std::function<void()> F_After_Start_Master_Form;
    T_Logic F_Not_Password = Logic_False;
    std::string F_def_user_id;
    T_Logic F_No_Sys_Tables = Logic_False;
    std::string f_sub_module_id;
    // The administrator a database without one gets (id and a way to ask his first password);
    // without a password none is made and the start ends.
    std::string F_Admin_Id;
    std::function<std::string()> F_Ask_Admin_Password;

private:
    TMaster_Form* f_master_form = nullptr;  // the main window during Run
};

// The program's application object; none before it is made and after it goes.
O_Main* Main_App();

}  // namespace qzv
