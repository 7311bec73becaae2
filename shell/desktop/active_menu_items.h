// The active main menu and its items: what choosing a menu entry does. The application's check
// comes first, then the entry's named event, then its form, opened with the entry's rights,
// language, module, caption and parameters; when no form can be made, the entry's external
// module program is started with a parameter file.
#pragma once

#include <functional>

#include "core/enumerations.h"
#include "shell/desktop/run_main_menus.h"

namespace qzv {

class O_Dict;
class O_Form;

// What the application asks before a menu entry runs: '1' lets it run. The default refuses the
// administrator-only forms (Check_Admin_Only_Form) to the other users. Installing an empty
// handler gives back the default; answers the handler installed before.
using T_Process_Menu_Handler = std::function<T_Logic(O_Menu_Item&)>;
T_Process_Menu_Handler Set_Process_Menu_Handler(T_Process_Menu_Handler handler);

class O_Active_Main_Menu : public o_main_menu {
protected:
    // Built by plat::Make.
    explicit O_Active_Main_Menu(plat::Component* owner);

public:
    // A new active item owned by this menu.
    O_Menu_Item* Create_Menu_Item() override;
};

class O_Active_Menu_Item : public O_Menu_Item {
protected:
    // Built by plat::Make.
    explicit O_Active_Menu_Item(plat::Component* owner);

public:
    // Nothing for an item with sub-items. Otherwise the application's check, then the named
    // event of the form id, then the form, then the external program; each stops the run when
    // it refuses (check '0'), succeeds (event 0) or found a form (0).
    void Do_Click() override;
    // Starts the item's external module program (Start_Module_Program).
    void Run_Module_Exe() override;
    // Opens the item's form with all timers stopped and internal mail off: a new one each time
    // with f_new_from '1', else the open one of the id or a new one; without one, the form of
    // the master dictionary entry for the item's module. An O_Form takes the item's rights and
    // values (Apply_Menu_Perms_To_Form) and shows, or shows -1088 when the item holds no
    // permission flag; another form just shows. 0 when a form was found, else 1456.
    int Fire_Form() override;
    // The result of the named event of the form id, run with the item; -1 without one.
    int Process_Form_Event();
};

// What a form opened from the item takes: the item's language mode and language, group id,
// module id (also as owner module) and form id; full rights for a super user of that module,
// else the item's; the item's help context when above 0; the item's captions as its title when
// it takes its caption from the menu; the item's parameter when it has none, then applied.
void Apply_Menu_Perms_To_Form(O_Form& form, O_Menu_Item& item);

// The item's dictionary entry: the one assigned, else the entry of its dictionary id in its
// session; none for a blank or unknown id.
O_Dict* Menu_Item_Dict(O_Menu_Item& item);

// The program's active main menu: made (an O_Active_Main_Menu without owner) and installed as
// Active_Main_Menu() when the main window starts, freed when it ends.
O_Active_Main_Menu* Make_Active_Main_Menu();
void Free_Active_Main_Menu();

}  // namespace qzv
