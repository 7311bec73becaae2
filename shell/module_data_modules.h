// The program's module data modules, made once by the start-up in their fixed order and owned by
// the application: the table registries, whose company components carry each module's table
// entries, and the system modules, whose menus and registered items a module's start registers
// under its module id. The direct-selling system module, TDS_SYSTEM, carries the program's own
// menu, read from a menu file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/table_registry.h"
#include "dictionary/data_modules.h"
#include "shell/menu_files.h"

namespace qzv {

// How a company component finds its company id.
enum class T_Comp_Source {
    Session,    // the stored id, else the session's company
    Manager,    // always "000", the company of the managers
    Unchanged,  // an event that answers nothing: the id stays as the registry finds it
};

// A company component of a table registry: its module's company info and the table entries
// declared for the module (registered with the table modules, not handed over, while it lives).
class O_Tables_Comp : public Object, public plat::Component {
protected:
    O_Tables_Comp(plat::Component* owner, std::string_view module_id, T_Comp_Source source);

public:
    O_Comp_Info& Comp_Info() { return f_tables.Comp_Info(); }
    O_Table_Module& Tables() { return f_tables; }

private:
    O_Table_Module f_tables;
};

// A table registry data module: its company components, named and made in the designed order.
class O_Tables_Data_Module : public O_Data_Module {
protected:
    O_Tables_Data_Module(plat::Component* owner, std::string_view name);
    void Design() override;
};

// A system module of a module id.
class O_System_Module : public TDLLModule {
protected:
    O_System_Module(plat::Component* owner, std::string_view name, std::string_view module_id);
};

// The names of the data modules in their order of creation.
const std::vector<std::string_view>& Module_Data_Module_Names();
// Makes every module data module, in order, owned by the owner (the application's component),
// which frees them at the program's end, before the start-up object goes.
void Create_Module_Data_Modules(plat::Component* owner);
// The menus of the menu file join the TDS_SYSTEM data module (call once, after the data modules
// are made); -1 with the reason when the file cannot be read or there is no TDS_SYSTEM.
Menu_File_Result Load_DS_System_Menu(const std::string& file_name);
// The same from the text of a menu file.
Menu_File_Result Load_DS_System_Menu_Text(std::string_view json_text);

// ---- The direct-selling module's message lists
// The TDS_SYSTEM data module, which also holds the module's message lists; none before the data
// modules are made.
TDLLModule* DS_System_Module();

}  // namespace qzv
