// The table registry: every table of the system under its logical name (S_SYS_TABLE_TBL,
// DS_DISTR_TBL ...) as an O_Table_Info, which carries what finds the physical table (module,
// database kind, table id, naming type, own connection data) and a few descriptive attributes.
//
// Each module declares its tables as rows of a data table; each such table becomes one table
// module (O_Table_Module) whose entries enter the registry. A module that is detached hands its
// entries over to the registry, which keeps them until Table_Registry_End. Names and table ids in
// the registry are upper case; a logical name stands there at most once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bilingual_texts.h"
#include "core/data_table.h"
#include "core/descriptors.h"
#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/object_lists.h"

namespace qzv {

class O_Table_Info;
class O_Table_Module;

// Fills a field list with a table's key fields.
using t_Flds_Event = std::function<void(O_Flds& flds)>;

// One descriptive field of a table (no module fills these; kept for display).
class O_Table_Field_Item : public Object {
public:
    const std::string& Data_AFld_Name() const { return F_Data_AFld_Name; }
    // Also fills the Latin name while that one is empty.
    void set_Data_AFld_Name(std::string_view name);
    std::string Data_LFld_Name;
    std::string Logical_AName;
    std::string Logical_LName;
    int Order = 0;
    std::string Dict_Id;
    T_Data_Type Data_Type = IS_TEXT;
    // Data_AFld_Name, else Dict_Id, else empty.
    std::string Display_Name() const;

private:
    std::string F_Data_AFld_Name;
};

// The descriptive fields of a table; owns them.
class O_Table_Fields : public O_Owning_List<O_Table_Field_Item> {
public:
    explicit O_Table_Fields(O_Table_Info* owner) : f_owner(owner) {}

    O_Table_Info* Owner() const { return f_owner; }
    // A new item, its order the number of items held before it.
    O_Table_Field_Item* Add();
    O_Table_Field_Item* Item(int index) const {
        return static_cast<O_Table_Field_Item*>(get_obj(index));
    }
    // Visits every item; there is nothing to load into them.
    void Load_from_Dict();

private:
    O_Table_Info* f_owner;
};

// A registry entry of a logical table.
class O_Table_Info : public Object {
public:
    O_Table_Info();
    // Leaves the registry and, when a module owns it, that module.
    ~O_Table_Info() override;
    O_Table_Info(const O_Table_Info&) = delete;
    O_Table_Info& operator=(const O_Table_Info&) = delete;

    // The logical name, held upper-cased (a to z only).
    const std::string& Name() const { return f_name; }
    virtual void set_Name(std::string_view name);

    O_Comp_Info* Comp_Info() const { return F_Comp_Info; }
    void set_Comp_Info(O_Comp_Info* info) { F_Comp_Info = info; }
    T_DB_TYPE DB_Type() const { return F_DB_Type; }
    // Sets the kind and the kind of DB_Data.
    virtual void SetDB_Type(T_DB_TYPE type);
    // The stored id upper-cased and trimmed.
    std::string Table_Id() const;
    // The same text without a copy (the stored id is kept upper-cased).
    std::string_view Table_Id_View() const;
    void set_Table_Id(std::string_view id);
    const t_Flds_Event& Master_Keys_Event() const { return F_Master_Keys_Event; }
    void set_Master_Keys_Event(t_Flds_Event event) { F_Master_Keys_Event = std::move(event); }
    const std::string& Dict_Id() const { return F_Dict_Id; }
    void set_Dict_Id(std::string_view id);
    O_Text& Logical_Name() { return F_Logical_Name; }
    const O_Text& Logical_Name() const { return F_Logical_Name; }
    T_Logic Visible = Logic_True;
    T_Logic Is_Consolid = Logic_False;
    O_Table_Fields& Field_List() { return F_Field_List; }
    T_Table_Type Table_Type = ttTable;
    T_Logic Has_Separate_DB = Logic_False;
    std::string db_id;
    t_name_type Name_type = ntnone;

    // The stored module id when not blank; else "00" for the local, configuration and system
    // kinds; else the module of Comp_Info; else empty.
    std::string Module_Id() const;
    // The same text without a copy.
    std::string_view Module_Id_View() const;
    const std::string& Stored_Module_Id() const { return f_module_id; }
    void set_Module_Id(std::string_view id) { f_module_id = std::string(id); }
    // What was found of the table in its database's table list; ltNon once a connection has
    // read a table list again since (the list is where a table's presence is kept: a table
    // dropped or made behind the program's back is seen when the list is read).
    T_Logic_Type Table_Is_Exist() const;
    // Stored only while the program runs one session; otherwise ltNon (checked on every use).
    void set_Table_Is_Exist(T_Logic_Type state);
    O_Flds& Flds_Struct() { return F_Flds_Struct; }
    T_DB_Data& DB_Data() { return F_DB_Data; }
    const T_DB_Data& DB_Data() const { return F_DB_Data; }

    // Copies module id (as read), table id, kind, captions, dictionary id, key event, visibility,
    // consolidation, table type, separate-database flag and connection data; none clears the id.
    virtual void Assign(const O_Table_Info* other);
    // A new field list filled by Master_Keys_Event (empty when the event is unset).
    std::unique_ptr<O_Flds> Get_Key_Flds() const;

    // The table module that owns the entry, or none.
    O_Table_Module* Owner_Module() const { return f_owner_module; }

private:
    friend class O_Table_Module;

    std::string f_name;
    O_Comp_Info* F_Comp_Info = nullptr;
    T_DB_TYPE F_DB_Type = LOC_DB_TYPE;
    std::string F_Table_Id;
    t_Flds_Event F_Master_Keys_Event;
    std::string F_Dict_Id;
    O_Text F_Logical_Name;
    O_Table_Fields F_Field_List{this};
    std::string f_module_id;
    T_Logic_Type F_Table_Is_Exist = ltNon;
    std::uint64_t f_exist_lists_read = 0;  // Table_Lists_Read() when it was stored
    O_Flds F_Flds_Struct;
    T_DB_Data F_DB_Data;
    O_Table_Module* f_owner_module = nullptr;
};

// A list of registry entries (the registry itself, or a caller's own list); holds references.
class O_Tables_Info : public O_List {
public:
    O_Table_Info* Get_table(int index) const { return static_cast<O_Table_Info*>(get_obj(index)); }
    void Set_table(int index, O_Table_Info* entry) { set_obj(index, entry); }
    // Appends the entry unless its name already names an entry or is an entry's table id;
    // true when appended.
    bool Add(O_Table_Info* entry);
    // The first entry whose name or table id equals the upper-cased text; none for a blank text.
    O_Table_Info* Get_By_Name_Or_Id(std::string_view text) const;
};

// The columns of a module's table declarations: one row per table, named as the stored table
// registry names them. DB_TYPE holds the kind's digit ("0" configuration, "1" data, "3" system
// ...), IS_VISIBLE and HAS_SEPARATE_DB logic values; an empty MODULE_ID means the module's own.
constexpr std::string_view Decl_Name_Col = "TABLE_INFO_NAME";
constexpr std::string_view Decl_Module_Col = "MODULE_ID";
constexpr std::string_view Decl_Dict_Col = "DICT_ID";
constexpr std::string_view Decl_DB_Type_Col = "DB_TYPE";
constexpr std::string_view Decl_Table_Id_Col = "TABLE_ID";
constexpr std::string_view Decl_Visible_Col = "IS_VISIBLE";
constexpr std::string_view Decl_AName_Col = "ANAME";
constexpr std::string_view Decl_LName_Col = "LNAME";
constexpr std::string_view Decl_Separate_DB_Col = "HAS_SEPARATE_DB";

// An empty declarations table with the columns above.
std::unique_ptr<O_Data_Table> New_Table_Declarations();

// One declaration, as a row to add to a declarations table.
struct T_Table_Declaration {
    std::string Name{};
    T_DB_TYPE DB_Type = DATA_DB_TYPE;
    std::string Table_Id{};
    std::string AText{};
    std::string LText{};
    std::string Dict_Id{};
    T_Logic Has_Separate_DB = Logic_False;
    std::string Module_Id{};  // empty: the module's own id
    T_Logic Visible = Logic_True;
};
void Add_Table_Declaration(O_Data_Table& declarations, const T_Table_Declaration& table);

// The table declarations of one module: its company info and the entries it owns until it is
// detached. Creating it makes one entry per row of the declarations table, registers the entries
// and the module itself.
class O_Table_Module : public Object {
public:
    O_Table_Module(std::string_view module_id, const O_Data_Table& declarations);
    ~O_Table_Module() override;
    O_Table_Module(const O_Table_Module&) = delete;
    O_Table_Module& operator=(const O_Table_Module&) = delete;

    O_Comp_Info& Comp_Info() { return f_comp_info; }
    int Count() const { return static_cast<int>(f_entries.size()); }
    O_Table_Info* Entry(int index) const { return f_entries.at(static_cast<std::size_t>(index)); }
    // Hands every entry over to the registry (last to first); each keeps its module id.
    void Detach_Entries();
    // Stops owning the entry (it is being freed elsewhere).
    void Forget(O_Table_Info* entry);

private:
    O_Comp_Info f_comp_info;
    std::vector<O_Table_Info*> f_entries;  // owned
};

// Start and end of the registry's global state; the end frees every entry still registered.
void Table_Registry_Start();
void Table_Registry_End();

// The registry, the list of table modules and the names looked up in vain.
O_Tables_Info& Table_Registry();
O_List& Table_Modules();
Text_Lines& Missing_Table_Names();
// Whether the stored table registry has been read, and the routine that reads it (set by the
// stored-registry unit; Find_Table_Info runs it once for an unknown name).
bool& Table_Registry_Loaded();
std::function<void(std::string_view session_id)>& Table_Registry_Loader();

// Adds the module to the table modules unless it is there; with detach '1' its entries are
// handed over to the registry so that they outlive the module.
void Register_Table_Info_Module(O_Table_Module* module, T_Logic detach);
O_Table_Info* Table_Info_By_Name(std::string_view name);
O_Table_Info* Table_Info_By_Module_And_Id(std::string_view module_id, std::string_view table_id);
// The visible registered tables of the module (ignoring case) that have fields.
int Count_Module_Tables(std::string_view module_id);
// None for a blank or missing name; never reads the database.
O_Table_Info* Get_Table_Info(std::string_view session_id, std::string_view name);
O_Table_Info* Get_Table_Info_By_Id(std::string_view module_id, std::string_view table_id);
// By name, then as a table id of the module, then after reading the stored registry once; a name
// not found is remembered and answered with none from then on.
O_Table_Info* Find_Table_Info(std::string_view session_id, std::string_view module_id,
                              std::string_view name);
// Add the table's key fields (or its dictionary's) that the list lacks; '1' when some were found.
T_Logic Add_Table_Key_Flds(std::string_view session_id, const O_Table_Info* entry, O_Flds& fields);
T_Logic Add_All_Table_Key_Flds(std::string_view session_id, const O_Table_Info* entry,
                               O_Flds& fields);
void Load_Table_Fields(std::string_view session_id, O_Table_Info* entry);

}  // namespace qzv
