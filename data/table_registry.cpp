// The table registry: entries, table modules, lookups by name and id, key fields.
#include "data/table_registry.h"

#include "core/main_settings.h"
#include "core/main_thread.h"
#include "data/db_connections.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

namespace {

// Keeps the program's logical tables in one state for the main thread, made on first use by State
// and dropped by Table_Registry_End. An O_Table_Module turns declaration rows into entries and
// owns them until it detaches them, after which the registry frees them. The registry and the
// module list hold bare pointers, so entries and modules take themselves out when destroyed; their
// destructors go through State_Ptr, which does not bring an ended state back. Lookups scan the
// registry in order, and among them Find_Table_Info alone runs the loader and records names it
// could not find.
struct Registry_State {
    O_Tables_Info registry;
    O_List modules;
    Text_Lines missing;
    bool loaded = false;
    std::function<void(std::string_view)> loader;
};

// There is no lock: each access asserts the main thread, the destructors of entries and modules
// included. The pointer itself is returned, and may be empty, so that a caller can test for a
// state without making one.
std::unique_ptr<Registry_State>& State_Ptr() {
    Assert_Main_Thread();
    static std::unique_ptr<Registry_State> state;
    return state;
}

Registry_State& State() {
    auto& state = State_Ptr();
    if (!state) state = std::make_unique<Registry_State>();
    return *state;
}

bool Is_Local_Kind(T_DB_TYPE type) {
    return type == LOC_DB_TYPE || type == CONFIG_DB_TYPE || type == SYS_DB_TYPE;
}

// Adds to `fields` every field of `keys` whose name it lacks, with its value.
void Add_Missing_Flds(const O_Flds& keys, O_Flds& fields) {
    for (int i = 0; i < keys.count(); ++i) {
        const O_Fld* key = keys.Get(i);
        // The test runs against the growing list, so a name that occurs twice in `keys` is added
        // once, and a field the caller already holds keeps its value.
        if (key && !fields.Fld_Is_Exist(key->Fld_Name()))
            fields.Add_Fld(key->Fld_Name(), &key->Buffer());
    }
}

}  // namespace

// ---- descriptive fields ----

void O_Table_Field_Item::set_Data_AFld_Name(std::string_view name) {
    F_Data_AFld_Name = std::string(name);
    // Only an empty Latin name is filled: setting "CODE" and later "ID" leaves the Latin name at
    // "CODE".
    if (Data_LFld_Name.empty()) Data_LFld_Name = F_Data_AFld_Name;
}

std::string O_Table_Field_Item::Display_Name() const {
    if (!F_Data_AFld_Name.empty()) return F_Data_AFld_Name;
    return Dict_Id;
}

O_Table_Field_Item* O_Table_Fields::Add() {
    const int order = count();
    O_Table_Field_Item* item = Add_Owned(std::make_unique<O_Table_Field_Item>());
    item->Order = order;
    return item;
}

void O_Table_Fields::Load_from_Dict() {
    for (int i = 0; i < count(); ++i) (void)Item(i);
}

// ---- O_Table_Info ----

O_Table_Info::O_Table_Info() { Clear_DB_Data(F_DB_Data); }

O_Table_Info::~O_Table_Info() {
    if (auto& state = State_Ptr()) state->registry.Remove(this);
    // Without this the module would free the entry a second time. A module that is itself freeing
    // the entry has cleared the owner first, so it is not called back.
    if (f_owner_module) f_owner_module->Forget(this);
}

void O_Table_Info::set_Name(std::string_view name) { f_name = Upper_Text(name); }

void O_Table_Info::SetDB_Type(T_DB_TYPE type) {
    F_DB_Type = type;
    F_DB_Data.DB_Type = type;
}

std::string O_Table_Info::Table_Id() const { return std::string(Table_Id_View()); }

// The view points into the stored id, so it is good only until the id is set again or the entry is
// freed.
std::string_view O_Table_Info::Table_Id_View() const { return Trim_View(F_Table_Id); }

void O_Table_Info::set_Table_Id(std::string_view id) { F_Table_Id = Upper_Text(id); }

void O_Table_Info::set_Dict_Id(std::string_view id) { F_Dict_Id = Upper_Text(id); }

std::string O_Table_Info::Module_Id() const { return std::string(Module_Id_View()); }

// The order decides: with a blank stored id and company info of module "GL", a configuration table
// reads "00" and a data table "GL". A stored id that is not blank wins over both.
std::string_view O_Table_Info::Module_Id_View() const {
    if (!Is_Empty_Text(f_module_id)) return f_module_id;
    if (Is_Local_Kind(F_DB_Type)) return "00";
    if (F_Comp_Info) return F_Comp_Info->Module_Id();
    return {};
}

T_Logic_Type O_Table_Info::Table_Is_Exist() const {
    // The stored state counts only for the list count it was stamped with: stored at count 5, it
    // is returned while the count is 5 and becomes ltNon at 6, with no need to visit the entries.
    return f_exist_lists_read == Table_Lists_Read() ? F_Table_Is_Exist : ltNon;
}

void O_Table_Info::set_Table_Is_Exist(T_Logic_Type state) {
    F_Table_Is_Exist = O_Main_Data::single_session ? state : ltNon;
    f_exist_lists_read = Table_Lists_Read();
}

void O_Table_Info::Assign(const O_Table_Info* other) {
    if (!other) {
        F_Table_Id.clear();
        return;
    }
    // Copying an entry onto itself would store its derived module id: one that reads "00" by its
    // kind would keep "00" even after its kind changed.
    if (other == this) return;
    // The id is taken as read because the company info it may come from is not copied. The name
    // and the owner also stay as they are, so a registered entry keeps its place.
    f_module_id = other->Module_Id();
    F_Table_Id = other->F_Table_Id;
    SetDB_Type(other->F_DB_Type);
    F_Logical_Name.Assign(other->F_Logical_Name.AText(), other->F_Logical_Name.LText());
    F_Dict_Id = other->F_Dict_Id;
    F_Master_Keys_Event = other->F_Master_Keys_Event;
    Visible = other->Visible;
    Is_Consolid = other->Is_Consolid;
    Table_Type = other->Table_Type;
    Has_Separate_DB = other->Has_Separate_DB;
    // This replaces the whole connection data, including the kind that SetDB_Type has just written
    // there.
    F_DB_Data = other->F_DB_Data;
}

std::unique_ptr<O_Flds> O_Table_Info::Get_Key_Flds() const {
    auto flds = std::make_unique<O_Flds>();
    if (F_Master_Keys_Event) F_Master_Keys_Event(*flds);
    return flds;
}

// ---- O_Tables_Info ----

bool O_Tables_Info::Add(O_Table_Info* entry) {
    // Only the new name is checked, against names and table ids alike. With A_TBL of table id T1
    // registered, an entry named t1 is refused, but B_TBL with table id T1 is accepted. A refused
    // entry remains the caller's to free.
    if (!entry || Get_By_Name_Or_Id(entry->Name())) return false;
    entry->set_Name(entry->Name());
    entry->set_Table_Id(entry->Table_Id());
    add(entry);
    return true;
}

O_Table_Info* O_Tables_Info::Get_By_Name_Or_Id(std::string_view text) const {
    if (Is_Empty_Text(text)) return nullptr;
    const std::string key = Upper_Text(text);
    for (int i = 0; i < count(); ++i) {
        O_Table_Info* entry = Get_table(i);
        // One pass tests both, so an earlier entry whose table id matches wins over a later one
        // whose name matches.
        if (entry && (entry->Name() == key || entry->Table_Id() == key)) return entry;
    }
    return nullptr;
}

// ---- O_Table_Module ----

std::unique_ptr<O_Data_Table> New_Table_Declarations() {
    auto table = std::make_unique<O_Data_Table>();
    for (std::string_view col : {Decl_Name_Col, Decl_Module_Col, Decl_Dict_Col, Decl_DB_Type_Col,
                                 Decl_Table_Id_Col, Decl_AName_Col, Decl_LName_Col})
        table->Add_text_Column(col);
    table->Add_logic_Column(Decl_Visible_Col);
    table->Add_logic_Column(Decl_Separate_DB_Col);
    return table;
}

void Add_Table_Declaration(O_Data_Table& declarations, const T_Table_Declaration& table) {
    // The call's result is one above the index of the row it added, so a first row is filled at
    // index 0.
    const int row = declarations.Add_Empty_Row() - 1;
    declarations.Set_Cell_AsText(Decl_Name_Col, row, table.Name);
    declarations.Set_Cell_AsText(Decl_Module_Col, row, table.Module_Id);
    declarations.Set_Cell_AsText(Decl_Dict_Col, row, table.Dict_Id);
    // The kind travels as text; the O_Table_Module constructor turns it back with Text_To_DB_Type.
    declarations.Set_Cell_AsText(Decl_DB_Type_Col, row, DB_Type_To_Text(table.DB_Type));
    declarations.Set_Cell_AsText(Decl_Table_Id_Col, row, table.Table_Id);
    declarations.Set_Cell_AsText(Decl_AName_Col, row, table.AText);
    declarations.Set_Cell_AsText(Decl_LName_Col, row, table.LText);
    declarations.Set_Cell_AsLogic(Decl_Visible_Col, row, table.Visible);
    declarations.Set_Cell_AsLogic(Decl_Separate_DB_Col, row, table.Has_Separate_DB);
}

O_Table_Module::O_Table_Module(std::string_view module_id, const O_Data_Table& declarations) {
    f_comp_info.set_Module_Id(module_id);
    const int rows = declarations.Rows_Count();
    f_entries.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        auto* entry = new O_Table_Info();
        entry->f_owner_module = this;
        f_entries.push_back(entry);
        entry->set_Name(declarations.Get_Cell_AsText(Decl_Name_Col, row));
        // The entry points into this module, so the pointer has to be cleared before an entry may
        // outlive it, as Detach_Entries does.
        entry->set_Comp_Info(&f_comp_info);
        entry->SetDB_Type(
            Text_To_DB_Type(Trim_Text(declarations.Get_Cell_AsText(Decl_DB_Type_Col, row))));
        entry->set_Table_Id(declarations.Get_Cell_AsText(Decl_Table_Id_Col, row));
        entry->Logical_Name().Assign(declarations.Get_Cell_AsText(Decl_AName_Col, row),
                                     declarations.Get_Cell_AsText(Decl_LName_Col, row));
        entry->set_Dict_Id(declarations.Get_Cell_AsText(Decl_Dict_Col, row));
        entry->Has_Separate_DB = declarations.Get_Cell_AsLogic(Decl_Separate_DB_Col, row);
        // Declarations without this column leave the entry at its default, visible.
        if (declarations.Get_Col_Index(Decl_Visible_Col) >= 0)
            entry->Visible = declarations.Get_Cell_AsLogic(Decl_Visible_Col, row);
        // An empty id stays empty, so Module_Id keeps deriving it: "00" for the local kinds,
        // otherwise the id in f_comp_info.
        entry->set_Module_Id(declarations.Get_Cell_AsText(Decl_Module_Col, row));
        // The result is not needed: a refused entry stays in f_entries, where the module still
        // owns and frees it.
        Table_Registry().Add(entry);
    }
    Register_Table_Info_Module(this, Logic_False);
}

O_Table_Module::~O_Table_Module() {
    while (!f_entries.empty()) {
        O_Table_Info* entry = f_entries.back();
        f_entries.pop_back();
        // With the owner cleared, the entry's destructor leaves the registry but does not call
        // Forget on this module.
        entry->f_owner_module = nullptr;
        delete entry;
    }
    if (auto& state = State_Ptr()) state->modules.Remove(this);
}

void O_Table_Module::Forget(O_Table_Info* entry) {
    std::erase(f_entries, entry);
    entry->f_owner_module = nullptr;
}

void O_Table_Module::Detach_Entries() {
    while (!f_entries.empty()) {
        O_Table_Info* entry = f_entries.back();
        f_entries.pop_back();
        entry->f_owner_module = nullptr;
        // The entry outlives the module's company info: it keeps the module id it reads now.
        entry->set_Module_Id(entry->Module_Id());
        // Cleared only after the id is stored, since Module_Id may read it through this pointer.
        entry->set_Comp_Info(nullptr);
        // An entry that the registry refused (a name already used) has no one else to free it.
        if (Table_Registry().indexof(entry) < 0) delete entry;
    }
}

// ---- registry services ----

void Table_Registry_Start() {
    // A restart also empties the missing names, the loaded flag and the loader, so the loader has
    // to be set after this call.
    Table_Registry_End();
    State();
}

void Table_Registry_End() {
    auto& state = State_Ptr();
    if (!state) return;
    O_Tables_Info& registry = state->registry;
    while (registry.count() > 0) {
        O_Table_Info* entry = registry.Get_table(registry.count() - 1);
        // Taken out before it is freed, so the list never holds a dead pointer and the loop
        // advances even over a null item.
        registry.delete_item(registry.count() - 1);
        if (!entry) continue;
        // A module that still owns the entry must drop it first, or its own destructor would free
        // it again.
        if (O_Table_Module* module = entry->Owner_Module()) module->Forget(entry);
        delete entry;
    }
    // Modules are not freed here; one destroyed later finds no state and skips the module list.
    state.reset();
}

// These references die with the state, so fetch them again after Table_Registry_End instead of
// keeping them.
O_Tables_Info& Table_Registry() { return State().registry; }
O_List& Table_Modules() { return State().modules; }
Text_Lines& Missing_Table_Names() { return State().missing; }
bool& Table_Registry_Loaded() { return State().loaded; }
std::function<void(std::string_view)>& Table_Registry_Loader() { return State().loader; }

void Register_Table_Info_Module(O_Table_Module* module, T_Logic detach) {
    if (!module) return;
    if (!Table_Modules().object_is_exist(module)) Table_Modules().add(module);
    // The module stays listed after handing over its entries; its destructor takes it out.
    if (detach == Logic_True) module->Detach_Entries();
}

O_Table_Info* Table_Info_By_Name(std::string_view name) {
    if (name.empty()) return nullptr;
    // Names are held upper-cased, so comparing without case matches the upper-cased name.
    const O_Tables_Info& registry = Table_Registry();
    for (int i = 0; i < registry.count(); ++i) {
        O_Table_Info* entry = registry.Get_table(i);
        if (entry && entry->Name().size() == name.size() && Same_Text(entry->Name(), name))
            return entry;
    }
    return nullptr;
}

int Count_Module_Tables(std::string_view module_id) {
    const O_Tables_Info& registry = Table_Registry();
    int count = 0;
    for (int i = 0; i < registry.count(); ++i) {
        O_Table_Info* entry = registry.Get_table(i);
        if (entry != nullptr && entry->Visible == Logic_True && entry->Field_List().count() > 0 &&
            Same_Text(entry->Module_Id_View(), module_id))
            ++count;
    }
    return count;
}

O_Table_Info* Table_Info_By_Module_And_Id(std::string_view module_id, std::string_view table_id) {
    const std::string id = Upper_Text(table_id);
    const O_Tables_Info& registry = Table_Registry();
    for (int i = 0; i < registry.count(); ++i) {
        O_Table_Info* entry = registry.Get_table(i);
        // The table id matches in either case, but the module id must match exactly.
        if (entry && entry->Table_Id() == id && entry->Module_Id() == module_id) return entry;
    }
    return nullptr;
}

O_Table_Info* Get_Table_Info(std::string_view, std::string_view name) {
    if (Is_Empty_Text(name) || Missing_Table_Names().index_of(name) >= 0) return nullptr;
    return Table_Info_By_Name(name);
}

O_Table_Info* Get_Table_Info_By_Id(std::string_view module_id, std::string_view table_id) {
    // Entries may have an empty table id, and an empty search text would match the first such
    // entry of the module.
    if (Is_Empty_Text(table_id)) return nullptr;
    return Table_Info_By_Module_And_Id(module_id, table_id);
}

O_Table_Info* Find_Table_Info(std::string_view session_id, std::string_view module_id,
                              std::string_view name) {
    if (Is_Empty_Text(name)) return nullptr;
    const std::string key = Upper_Text(name);
    if (Missing_Table_Names().index_of(key) >= 0) return nullptr;
    if (O_Table_Info* entry = Get_Table_Info(session_id, name)) return entry;
    if (O_Table_Info* entry = Get_Table_Info_By_Id(module_id, name)) return entry;
    // The loaded flag is only tested here, so the loader's side has to set it to keep later misses
    // from running it again.
    if (!Table_Registry_Loaded() && Table_Registry_Loader()) {
        Table_Registry_Loader()(session_id);
        if (O_Table_Info* entry = Table_Info_By_Name(name)) return entry;
    }
    // Registering a table does not clear this record, so a table added later under the name stays
    // hidden from this lookup until the name is removed. The key holds no module, so the miss
    // counts for every module.
    Missing_Table_Names().add(key);
    return nullptr;
}

namespace {

// The entry's own key event comes first, and its dictionary is asked when the event gives nothing
// or `all` is set. If the event gives COMP_ID and DOC_NO and the list holds COMP_ID, only DOC_NO
// is added; without `all` the answer is then '1' and the dictionary is not read.
T_Logic Add_Key_Flds(std::string_view session_id, const O_Table_Info* entry, O_Flds& fields,
                     bool all) {
    if (!entry) return Logic_False;
    T_Logic result = Logic_False;
    std::unique_ptr<O_Flds> keys = entry->Get_Key_Flds();
    if (keys->count() > 0) {
        Add_Missing_Flds(*keys, fields);
        result = Logic_True;
        if (!all) return result;
    } else if (Is_Empty_Text(entry->Dict_Id())) {
        return Logic_False;
    }
    if (O_Dict* dict = Get_Dict_By_Id(session_id, entry->Dict_Id())) {
        std::unique_ptr<O_Flds> dict_keys = dict->Key_Flds("");
        Add_Missing_Flds(*dict_keys, fields);
        result = Bool_To_Logic(dict_keys->count() > 0);
    }
    return result;
}

}  // namespace

T_Logic Add_Table_Key_Flds(std::string_view session_id, const O_Table_Info* entry, O_Flds& fields) {
    return Add_Key_Flds(session_id, entry, fields, false);
}

T_Logic Add_All_Table_Key_Flds(std::string_view session_id, const O_Table_Info* entry,
                               O_Flds& fields) {
    return Add_Key_Flds(session_id, entry, fields, true);
}

void Load_Table_Fields(std::string_view, O_Table_Info* entry) {
    if (entry) entry->Field_List().Load_from_Dict();
}

}  // namespace qzv
