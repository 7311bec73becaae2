// Module registration, module instances and their configuration rows.
#include "dictionary/module_registration.h"

#include <vector>

#include "core/data_table.h"
#include "core/main_settings.h"
#include "core/main_thread.h"
#include "core/message_table.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/captions.h"
#include "data/companies.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/table_registry.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/distribution_dicts.h"
#include "dictionary/field_maps.h"

namespace qzv {

namespace {

constexpr std::string_view Config_Table = "S_Config_Tbl";

// Holds bare addresses, and Is_Module_Registered compares by address alone. A data module
// therefore has to be taken out through Unregister_Module_Data before it is freed, or a later one
// made at the same address would count as registered and never be walked.
std::vector<const TDLLModule*>& Registered_Modules() {
    Assert_Main_Thread();
    static std::vector<const TDLLModule*> modules;
    return modules;
}

// Pass one: the dictionary entries move to the registered entries; the first entry of an id
// wins, and a later one of the same id is freed, since it leaves its data module either way.
void Register_Dicts(const std::string& module_id, TDLLModule& data_module) {
    // Works on a copy, since set_Owner below takes entries out of the data module's own components
    // while the loop runs. The walk goes backwards, so with entries A, B and a second A in one
    // data module, the last A is registered and the first one is freed.
    const std::vector<plat::Component*> components = data_module.Components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* dict = dynamic_cast<O_Dict*>(*it);
        if (!dict) continue;
        // From here the data module no longer frees the entry, so each path below must either free
        // it or hand it to the registered list.
        dict->set_Owner(nullptr);
        // "NO" stands for no particular company; when stored rows are read, Row_Comp_Id turns it
        // into the session's company.
        dict->F_Comp_Id = "NO";
        if (Is_Empty_Text(dict->F_Module_Id)) dict->F_Module_Id = module_id;
        O_module_Dict_List& registered = Get_Module_Dict_List();
        if (registered.Get_By_Id(dict->FId)) {
            dict->Free();
            continue;
        }
        registered.Add(dict);
        // Reached only by the entry that won its id, so a freed duplicate adds no caption.
        Add_Caption(dict->FId, dict->Obj_Name().AText(), dict->Obj_Name().LText());
    }
}

// Copies every item into a new transaction without an owner; the registry holds it until
// Clear_Fld_Trans_Registry. Nothing here looks for an equal transaction, so it is the once-list in
// Register_Module_Once that keeps a data module's items from being added twice.
void Register_Fld_Trans(const std::string& module_id, O_Flds_Trans& trans) {
    for (const auto& item : trans.Trans()) {
        auto* made = plat::Make<O_Fld_Transaction>(nullptr);
        made->Module_Id = module_id;
        made->Assign_From_Fld_Item(*item);
        Fld_Trans_Registry().add(made);
    }
}

// No Caption_Registered check is made here, unlike for the language texts and captions below:
// every item is passed on, and Add_Caption decides what a known id means.
void Register_Captions(O_Captions& captions) {
    for (const auto& item : captions.Captions()) Add_Caption(item->ID, item->AText, item->LText);
}

// Language texts and captions: an id registered already keeps its texts.
bool Caption_Registered(std::string_view id) {
    return Caption_Registry().Captions().Get_caption(id) != nullptr;
}

void Register_Language_Texts(const O_language_Texts& texts) {
    for (const auto& item : texts.texts())
        if (!Caption_Registered(item->text_ID())) Add_Caption_From_Text_Item(*item);
}

void Register_Language_Captions(const O_language_Captions& captions) {
    for (const auto& item : captions.Captions())
        if (!Caption_Registered(item->caption_ID())) Add_Caption_From_Caption_Item(*item);
}

// Item ids count from the component's Offset: with an Offset of 2000, item 7 is added as message
// 2007. Components that share a range would therefore meet on the same numbers.
void Register_Strings(O_Strings& strings) {
    for (const auto& item : strings.Strings())
        Add_Message_Text(strings.Offset + item->ID, item->AText, item->LText);
}

// Goes back into Register_Module_Id_Data, so links are followed to any depth. If A links B and B
// links A, the walk of B finds A in the once-list already and gets 0 at once. The result is
// dropped, so a linked id without a data module (-2) does not stop the remaining links.
void Register_Linked_Modules(O_Linked_Modules& linked) {
    for (const auto& item : linked.Linked_Modules()) {
        Add_Extra_Module_Id(item->Module_Id);
        Register_Module_Id_Data(item->Module_Id, Logic_False);
    }
}

// The session's module of the id, made (with its names) and listed when missing.
O_Module* Listed_Module(std::string_view session_id, std::string_view module_id) {
    // Only finds or lists the module; the configuration row and the data modules are left to the
    // caller.
    if (O_Module* module = Get_Module(session_id, module_id)) return module;
    auto* module = new O_Module(session_id, module_id);  // All_Modules frees it at the end
    Modules_List().Add(module);
    return module;
}

}  // namespace

// ---- Registration

int Register_Module_Data(std::string_view module_id, TDLLModule& data_module) {
    const T_Logic main_flag = Bool_To_Logic(Upper_Text(module_id) == Upper_Text(Main_Module_Id()));
    Register_Module_Once(module_id, "", data_module, main_flag);
    return 0;
}

int Register_Module_Id_Data(std::string_view module_id, T_Logic main_flag) {
    const std::string wanted = Upper_Text(module_id);
    // Set before the once-list is asked, so an id whose data modules are all registered already
    // still gives 0. Only an id that no data module carries gives -2.
    bool found = false;
    // A copy: registering never adds data modules, but a linked module may be walked inside.
    std::vector<TDLLModule*> modules;
    TDLL_module_list& list = DLL_Module_List();
    for (int i = 0; i < list.count(); ++i)
        if (TDLLModule* m = list.get_item(i)) modules.push_back(m);
    for (TDLLModule* data_module : modules) {
        if (Upper_Text(data_module->Module_Id) != wanted) continue;
        found = true;
        if (int r = Register_Module_Once(module_id, data_module->sub_Module_Id, *data_module,
                                         main_flag);
            r != 0)
            return r;
    }
    return found ? 0 : -2;
}

int Register_Module_Once(std::string_view module_id, std::string_view /*sub_id*/,
                         TDLLModule& data_module, T_Logic main_flag) {
    if (Is_Module_Registered(data_module)) return 0;
    Registered_Modules().push_back(&data_module);
    return Register_Module_Components(module_id, data_module, main_flag);
}

int Register_Module_Components(std::string_view module_id, TDLLModule& data_module,
                               T_Logic /*main_flag*/) {
    // Upper-cased once here, so the dictionary entries and field transactions of a module carry
    // its id in one form however the caller wrote it.
    const std::string id = Upper_Text(module_id);
    Register_Dicts(id, data_module);
    // Read again instead of reusing the list of pass one: the dictionary entries have left the
    // data module by now and duplicates are freed, so the earlier pointers may be dead.
    const std::vector<plat::Component*> components = data_module.Components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        // The first matching type takes the component, so the order of these tests matters for a
        // component that is of two of the types.
        if (auto* trans = dynamic_cast<O_Flds_Trans*>(*it))
            Register_Fld_Trans(id, *trans);
        else if (auto* captions = dynamic_cast<O_Captions*>(*it))
            Register_Captions(*captions);
        else if (auto* texts = dynamic_cast<O_language_Texts*>(*it))
            Register_Language_Texts(*texts);
        else if (auto* language_captions = dynamic_cast<O_language_Captions*>(*it))
            Register_Language_Captions(*language_captions);
        else if (auto* strings = dynamic_cast<O_Strings*>(*it))
            Register_Strings(*strings);
        else if (auto* linked = dynamic_cast<O_Linked_Modules*>(*it))
            Register_Linked_Modules(*linked);
        else if (auto* maps = dynamic_cast<O_Map_Fld_Collection*>(*it))
            Register_Map_Fld_Collection(*maps);
    }
    return 0;
}

// Asks for this very object, not for its module id: two data modules with the same id are each
// registered once.
bool Is_Module_Registered(const TDLLModule& data_module) {
    for (const TDLLModule* m : Registered_Modules())
        if (m == &data_module) return true;
    return false;
}

// Empties the once-list only. Dictionary entries and captions stay registered, so a data module
// walked again meets its own ids as taken.
void Clear_Registered_Modules() { Registered_Modules().clear(); }

// The ids come from the caller because the entries left the data module when it was registered and
// can't be read from it any more. The list holds one entry per id, so pass only ids this data
// module registered; another module's entry of the same id would go as well. Captions, messages
// and field transactions stay.
void Unregister_Module_Data(const TDLLModule& data_module,
                            const std::vector<std::string>& dict_ids) {
    std::erase(Registered_Modules(), &data_module);
    O_module_Dict_List& registered = Get_Module_Dict_List();
    // The index is looked up afresh for each id, since freeing one entry can move the others; an
    // id that is not listed is passed over.
    for (const std::string& id : dict_ids)
        if (const int index = registered.Get_index(id); index >= 0) registered.delete_free(index);
}

void Module_Registry_End() {
    Clear_Registered_Modules();
    Clear_Fld_Trans_Registry();
    Clear_Dict_Module_Rows();
}

// ---- Module instances

O_Module* Get_Session_Module(std::string_view session_id, std::string_view module_id) {
    if (O_Module* module = Get_Module(session_id, module_id)) return module;
    return Create_Session_Module(session_id, module_id);
}

// Initialising happens only for a module made in this call; one already listed is returned as it
// stands.
O_Module* Create_Session_Module(std::string_view session_id, std::string_view module_id) {
    if (O_Module* module = Get_Module(session_id, module_id)) return module;
    // Listed before it is initialised, so a lookup of the same id during the initialising finds
    // this module instead of making a second one.
    O_Module* module = Listed_Module(session_id, module_id);
    const bool is_main = Upper_Text(module_id) == Upper_Text(Main_Module_Id());
    if (is_main) module->F_Is_Main_Module = Logic_True;
    Init_Module_Once(*module, Bool_To_Logic(is_main));
    return module;
}

int Init_Module_Once(O_Module& module, T_Logic main_flag) {
    if (module.F_Init_Flag == Logic_True) return 0;
    const int r = Init_Module(module, main_flag);
    // Set after the work, so a non-zero result leaves the module open to another try.
    if (r == 0) module.F_Init_Flag = Logic_True;
    return r;
}

// The result of the configuration step is not passed on: a failed read or insert still lets the
// data modules register.
int Init_Module(O_Module& module, T_Logic main_flag) {
    if (module.F_Consolid_Module == Logic_False && module.Module_Id() != "00")
        Load_Module_Config(module);
    Register_Module_Id_Data(module.Module_Id(), main_flag);  // -2 (no data module) is no fault
    return 0;
}

int Load_Module_Config(O_Module& module) {
    Text_Lines& configured = Configured_Module_Ids();
    if (configured.index_of(module.Module_Id()) >= 0) return 0;
    // Marked before the table is checked or read, so an id gets one try per run, even when the
    // table is absent. The list knows ids only, not sessions: a second session's module of the
    // same id skips the read.
    configured.add(module.Module_Id());
    if (Table_Exist(module.session_id(), Config_Table) != 0) return 0;
    O_Flds keys, row;
    keys.Add_Text_Fld("MODULE_ID", module.Module_Id());
    // 0 means the row was found; any other result leads to the insert below.
    if (Get_Rec(module.session_id(), Config_Table, &keys, "", "", row) == 0) {
        module.Read_Module_Property(row);
        return 0;
    }
    return Insert_Module_Config(module);
}

int Insert_Module_Config(O_Module& module) {
    // Checked here too, because Insert_Default_Module_Config comes straight to this method without
    // passing Load_Module_Config. An absent table counts as nothing to do and gives 0.
    if (Table_Exist(module.session_id(), Config_Table) != 0) return 0;
    std::unique_ptr<O_Flds> flds = module.Module_Properties2Flds();
    return Insert_Flds(module.session_id(), Config_Table, *flds);
}

int Insert_Default_Module_Config(std::string_view session_id, std::string_view module_id) {
    // A module that no list holds: it is freed at once (it leaves All_Modules when destroyed).
    O_Module module(session_id, module_id);
    module.Module_Name().Assign(Get_Module_AName(module_id), Get_Module_LName(module_id));
    return Insert_Module_Config(module);
}

// Takes {gl, ar, st} with AR configured before as follows: AR is dropped, the others become GL and
// ST and are asked for in one query. If only GL has a row, GL is read and removed, ST gets a
// default row, and the caller's list ends as {ST}.
int Load_Modules_Config(std::string_view session_id, Text_Lines& ids) {
    Text_Lines& configured = Configured_Module_Ids();
    // Runs backwards so that deleting a line doesn't shift those still to be visited. An id given
    // twice keeps its later line, since that one marks it as configured first.
    for (int i = ids.count() - 1; i >= 0; --i) {
        const std::string id = Upper_Text(ids[i]);
        if (configured.index_of(id) >= 0) {
            ids.delete_line(i);
            continue;
        }
        configured.add(id);
        ids.set_line(i, id);
        Listed_Module(session_id, id);
    }
    // Without the test for an empty list the statement would have a Where with no condition after
    // it.
    if (ids.empty() || Table_Exist(session_id, Config_Table) != 0) return 0;

    Text_Lines lines{"SELECT A.*", "From &S_CONFIG_TBL A", "Where "};
    for (int i = 0; i < ids.count(); ++i)
        lines.add(std::string(i == 0 ? "A.MODULE_ID =" : "OR A.MODULE_ID =") +
                  Sql_Text_Literal(ids[i]));
    lines.add("Order By A.MODULE_ID");
    O_Data_Table rows;
    const int result = Sql_Lines_To_Data_Table(session_id, lines, rows);
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        // Brought to the same form as the ids in the list, which were upper-cased above; padding
        // or other case in the stored id would otherwise make a found module look missing.
        const std::string id = Upper_Text(Trim_Text(rows.Get_Cell_AsText("MODULE_ID", row)));
        Listed_Module(session_id, id)->Read_Module_Property(*rows.Row_As_Flds(row));
        if (int at = ids.index_of(id); at >= 0) ids.delete_line(at);
    }
    // What is left had no row. The results of these inserts are dropped; the caller gets the
    // query's result.
    for (int i = 0; i < ids.count(); ++i) Insert_Default_Module_Config(session_id, ids[i]);
    return result;
}

// Gathers the three lists into one without blanks or repeats, so an id that is both linked and
// active is asked for once. The list is local, so what Load_Modules_Config leaves in it is not
// reported.
int Load_All_Modules_Config(std::string_view session_id) {
    Text_Lines ids;
    for (const Text_Lines* list : {&Own_Module_Ids(), &Extra_Module_Ids(), &Active_Module_Ids()})
        for (const auto& line : *list) {
            const std::string id = Upper_Text(line.text);
            if (!Is_Empty_Text(id) && ids.index_of(id) < 0) ids.add(id);
        }
    return Load_Modules_Config(session_id, ids);
}

void Set_Module_Periods_Form(std::string_view session_id, std::string_view module_id,
                             std::string_view form_name) {
    // Makes and initialises the module when the session has none, so setting a form name can read
    // or insert a configuration row and register data modules.
    if (O_Module* module = Get_Session_Module(session_id, module_id))
        module->F_Periods_Form_Name = std::string(form_name);
}

// ---- Tables of a module

void Collect_Visible_Tables(std::string_view session_id, std::string_view module_id,
                            std::string_view /*comp_id*/, O_List& list) {
    // A blank id gives an empty text here, which lets the tables of every module through the test
    // below.
    const std::string wanted = Trim_Upper_Text(module_id);
    O_Tables_Info& registry = Table_Registry();
    for (int i = 0; i < registry.count(); ++i) {
        O_Table_Info* table = registry.Get_table(i);
        if (!table || table->Visible != Logic_True) continue;
        if (!wanted.empty() && Upper_Text(table->Module_Id()) != wanted) continue;
        // Must come before the count: a table whose fields are not loaded yet could look empty and
        // be left out. It is done after the cheaper tests, so tables of other modules are not
        // loaded.
        Load_Table_Fields(session_id, table);
        if (table->Field_List().count() > 0) list.add(table);
    }
}

int Count_Visible_Tables(std::string_view session_id, std::string_view module_id,
                         std::string_view comp_id) {
    // Counts by collecting into a scratch list, so it loads the fields of the tables it looks at
    // just as a real collection does.
    O_List tables;
    Collect_Visible_Tables(session_id, module_id, comp_id, tables);
    return tables.count();
}

}  // namespace qzv
