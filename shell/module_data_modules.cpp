// The module data modules.
#include "shell/module_data_modules.h"

#include <vector>

namespace qzv {

namespace {

// Turns one ordered table of definitions into the program's data modules.
// Create_Module_Data_Modules walks the table and makes a table registry or a system module for
// each row; a registry then finds its own row again by name in Design and makes its company
// components from it. The list of names is drawn from the same table, so names and order are kept
// in one place. The menu loaders look for TDS_SYSTEM in the DLL module list and answer -1 when it
// is not there.
struct T_Comp_Def {
    std::string_view Name;
    std::string_view Module_Id;
    T_Comp_Source Source = T_Comp_Source::Session;
};

// A system module when System_Module_Id is set, else a table registry with its components.
struct T_Data_Module_Def {
    // Also the key by which Find_Def gets from a registry back to its row, so it must be unique:
    // of two rows with one name, the first would serve both.
    std::string_view Name;
    std::string_view System_Module_Id;
    std::vector<T_Comp_Def> Comps;
};

// One company component of the module id, named after it.
T_Data_Module_Def Tables_Of(std::string_view name, std::vector<std::string_view> module_ids) {
    T_Data_Module_Def def{name, {}, {}};
    // Each id serves as component name and as module id: {"AP", "PU"} gives a component AP for
    // module AP and a component PU for module PU, both with the default source, Session.
    for (std::string_view id : module_ids) def.Comps.push_back({id, id});
    return def;
}

// The module id must not be empty, since a filled System_Module_Id is what marks the row as a
// system module.
T_Data_Module_Def System_Of(std::string_view name, std::string_view module_id) {
    return {name, module_id, {}};
}

// The order of creation. The table registries declare no tables yet: the modules' tables come
// with their subsystems; the system tables are registered under module "00" by themselves.
const std::vector<T_Data_Module_Def>& Data_Module_Defs() {
    using enum T_Comp_Source;
    // Built on the first call and not changed afterwards, which keeps the pointers given out by
    // Find_Def valid.
    static const std::vector<T_Data_Module_Def> defs = {
        {"TDM_Tables", {}, {{"Comp_Manager", "GL", Manager}}},
        {"TGL_Tables",
         {},
         {{"GL", "GL"}, {"Comp_Manager", "GL", Manager}, {"Cnsld_Comp", "GL", Unchanged}}},
        Tables_Of("TAP_Tables", {"AP", "PU"}),
        {"TAR_Tables", {}, {{"AR", "AR"}, {"GL", "GL"}, {"AR_Cnsld_Comp", "AR", Unchanged}}},
        Tables_Of("TFA_Tables", {"FA"}),
        Tables_Of("TCB_Tables", {"CB"}),
        Tables_Of("TPN_Tables", {"PN"}),
        Tables_Of("TSA_Tables", {"00", "SA"}),
        Tables_Of("TSt_Tables", {"00", "AP", "AR", "GL", "ST"}),
        Tables_Of("TPU_Tables", {"PU"}),
        Tables_Of("TLC_TABLES", {"PU"}),
        Tables_Of("TTX_Tables", {"TX"}),
        Tables_Of("THRDM", {"HR"}),
        Tables_Of("TPADM", {"PA"}),
        Tables_Of("TPYDM", {"PY"}),
        Tables_Of("THR_Tables", {"HR"}),
        Tables_Of("TPA_Tables", {"PA"}),
        Tables_Of("TPY_Tables", {"PY"}),
        Tables_Of("TMF_Tables", {"MC"}),
        Tables_Of("TMB_Tables", {"MB"}),
        Tables_Of("TMP_Tables", {"MP"}),
        Tables_Of("TMR_Tables", {"MR"}),
        Tables_Of("TMO_Tables", {"MO"}),
        System_Of("TGL_System", "GL"),
        System_Of("TAR_SYSTEM", "AR"),
        System_Of("TAP_System", "AP"),
        System_Of("TCB_System", "CB"),
        System_Of("TFA_System", "FA"),
        System_Of("TPN_System", "PN"),
        System_Of("TMC_System", "MC"),
        System_Of("TMB_System", "MB"),
        System_Of("TMP_System", "MP"),
        System_Of("TMR_System", "MR"),
        System_Of("TMO_System", "MO"),
        System_Of("TST_System", "ST"),
        System_Of("TPU_System", "PU"),
        System_Of("TLC_System", "LC"),
        System_Of("TTX_System", "TX"),
        Tables_Of("TDS_TABLES", {"SA"}),
        Tables_Of("TDS_Tables_Rep", {"SA"}),
        System_Of("TDS_SYSTEM", "SA"),
    };
    return defs;
}

// The comparison is exact, letter case included: "TLC_TABLES" is found, "TLC_Tables" is not. An
// unknown name gives nullptr.
const T_Data_Module_Def* Find_Def(std::string_view name) {
    for (const T_Data_Module_Def& def : Data_Module_Defs())
        if (def.Name == name) return &def;
    return nullptr;
}

}  // namespace

O_Tables_Comp::O_Tables_Comp(plat::Component* owner, std::string_view module_id,
                             T_Comp_Source source)
    : plat::Component(owner), f_tables(module_id, *New_Table_Declarations()) {
    // Session installs no event and leaves the company info to its own lookup. The Manager event
    // writes the id into the text it is handed, while the Unchanged event leaves that text as it
    // came.
    if (source == T_Comp_Source::Manager)
        Comp_Info().set_Get_Comp_Event([](T_Ptr_Text text) { *text = "000"; });
    else if (source == T_Comp_Source::Unchanged)
        Comp_Info().set_Get_Comp_Event([](T_Ptr_Text) {});
}

O_Tables_Data_Module::O_Tables_Data_Module(plat::Component* owner, std::string_view name)
    : O_Data_Module(owner) {
    // Design looks up the definition by this name, so it has to be set before Design runs.
    set_Name(std::string(name));
}

void O_Tables_Data_Module::Design() {
    const T_Data_Module_Def* def = Find_Def(Name());
    // A registry whose name has no definition simply stays without components; no error is raised.
    if (def == nullptr) return;
    for (const T_Comp_Def& comp : def->Comps)
        plat::Make<O_Tables_Comp>(this, comp.Module_Id, comp.Source)
            ->set_Name(std::string(comp.Name));
}

O_System_Module::O_System_Module(plat::Component* owner, std::string_view name,
                                 std::string_view module_id)
    : TDLLModule(owner) {
    set_Name(std::string(name));
    Module_Id = std::string(module_id);
}

const std::vector<std::string_view>& Module_Data_Module_Names() {
    // Collected once. The views refer to the literals in the definitions, so the list can be kept
    // for the whole run.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const T_Data_Module_Def& def : Data_Module_Defs()) all.push_back(def.Name);
        return all;
    }();
    return names;
}

void Create_Module_Data_Modules(plat::Component* owner) {
    for (const T_Data_Module_Def& def : Data_Module_Defs()) {
        // The empty id decides the kind: "TGL_Tables" has none and becomes a registry,
        // "TGL_System" has "GL" and becomes a system module. Modules made earlier are not looked
        // for, so a second call would make a second set.
        if (def.System_Module_Id.empty())
            plat::Make<O_Tables_Data_Module>(owner, def.Name);
        else
            plat::Make<O_System_Module>(owner, def.Name, def.System_Module_Id);
    }
}

TDLLModule* DS_System_Module() {
    TDLL_module_list& modules = DLL_Module_List();
    // The first module of that name is answered, and null entries of the list are passed over.
    for (int i = 0; i < modules.count(); ++i)
        if (TDLLModule* module = modules.get_item(i); module && module->Name() == "TDS_SYSTEM")
            return module;
    return nullptr;
}

Menu_File_Result Load_DS_System_Menu(const std::string& file_name) {
    if (TDLLModule* module = DS_System_Module()) return Read_Menu_File(*module, file_name);
    return {-1, "No TDS_SYSTEM data module to read " + file_name + " into"};
}

Menu_File_Result Load_DS_System_Menu_Text(std::string_view json_text) {
    if (TDLLModule* module = DS_System_Module()) return Read_Menu_Text(*module, json_text);
    return {-1, "No TDS_SYSTEM data module to read the menu into"};
}

}  // namespace qzv
