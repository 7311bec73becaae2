// Reading and writing the stored table registry (S_SYS_TABLE_TBL).
#include "data/stored_table_registry.h"

#include "core/db_kinds.h"
#include "core/field_records.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/table_connections.h"

namespace qzv {

namespace {

// The stored text unless blank, else the current one.
std::string Stored_Or(const std::string& stored, std::string_view current) {
    // Returns a copy, so the caller may pass a view of an entry's own text and then set that same
    // text from the result.
    return Is_Empty_Text(stored) ? std::string(current) : stored;
}

// A flag is the first character of its column, so "1" gives '1'. The empty test comes first
// because an empty text has no character to take.
T_Logic Stored_Logic(const std::string& stored) { return stored.empty() ? Logic_False : stored[0]; }

void Fill_Entry(O_Table_Info& entry, const O_Data_Table& rows, int row) {
    auto cell = [&](std::string_view col) { return rows.Get_Cell_AsText(col, row); };
    entry.set_Name(Stored_Or(cell("TABLE_INFO_NAME"), entry.Name()));
    // The current kind is turned into text and back, so that a blank column passes through the
    // same conversion and ends as the kind it was.
    entry.SetDB_Type(Text_To_DB_Type(Stored_Or(cell("DB_TYPE"), DB_Type_To_Text(entry.DB_Type()))));
    // Falls back on Stored_Module_Id, the same value that Save_Table_Info_Row writes to this
    // column, so saving and loading agree.
    entry.set_Module_Id(Stored_Or(cell("MODULE_ID"), entry.Stored_Module_Id()));
    entry.set_Table_Id(Stored_Or(cell("TABLE_ID"), entry.Table_Id()));
    entry.set_Dict_Id(Stored_Or(cell("DICT_ID"), entry.Dict_Id()));
    entry.Visible = Stored_Logic(cell("IS_VISIBLE"));
    entry.Is_Consolid = Stored_Logic(cell("IS_CONSOLID"));
    entry.Logical_Name().set_AText(Stored_Or(cell("ANAME"), entry.Logical_Name().AText()));
    entry.Logical_Name().set_LText(Stored_Or(cell("LNAME"), entry.Logical_Name().LText()));
    // The row's own connection data; a blank column keeps what the entry holds.
    if (auto flds = rows.Row_As_Flds(row)) Flds_To_Data_DB_Data(*flds, entry.DB_Data());
}

}  // namespace

void Apply_Table_Registry_Rows(const O_Data_Table& rows) {
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const std::string name = rows.Get_Cell_AsText("TABLE_INFO_NAME", row);
        // A known name is updated in place, so pointers to that entry held elsewhere stay valid.
        O_Table_Info* entry = Table_Info_By_Name(name);
        if (!entry) {
            auto fresh = std::make_unique<O_Table_Info>();
            fresh->set_Name(name);
            // The name is set before Add, which may refuse the entry. Ownership passes to the
            // registry only on success: `release` comes after the test, so a refused entry is
            // still freed by its unique_ptr and its row is skipped.
            if (!Table_Registry().Add(fresh.get())) continue;  // the name is another's table id
            entry = fresh.release();
        }
        Fill_Entry(*entry, rows, row);
    }
}

int Load_Table_Registry(std::string_view session_id) {
    // The existence test looks the table up by name; it must not come back here.
    static bool loading = false;
    // A nested call, reached when the lookup of the registry table's own name runs the loader,
    // answers 0 at once. Without this the two would call each other endlessly.
    if (loading) return 0;
    // Resets the flag on every way out, early returns and exceptions included; a flag left set
    // would turn all later loads into no-ops.
    struct Guard {
        Guard() { loading = true; }
        ~Guard() { loading = false; }
    } guard;
    // Both -1060 (name not registered) and -1173 (not in the database) end here as 0, so a system
    // without the stored table is no error.
    if (Table_Exist_By_Name(session_id, Stored_Registry_Table) != 0) return 0;
    Table_Registry_Loaded() = true;
    // The order by name makes new entries join the registry in name order, whatever order the
    // database stores them in.
    Text_Lines lines{"select A.* ", "from &S_SYS_TABLE_TBL A", "order by A.TABLE_INFO_NAME"};
    O_Data_Table rows;
    if (const int r = Sql_Lines_To_Data_Table(session_id, lines, rows); r != 0) return r;
    Apply_Table_Registry_Rows(rows);
    return 0;
}

// The loader hook returns nothing, so a read error is dropped here and the lookup simply goes on
// with the entries it has.
void Install_Table_Registry_Loader() {
    Table_Registry_Loader() = [](std::string_view session_id) { Load_Table_Registry(session_id); };
}

int Save_Table_Info_Row(std::string_view session_id, const O_Table_Info* entry) {
    if (!entry) return 0;
    if (Table_Exist_By_Name(session_id, Stored_Registry_Table) != 0) return 0;
    O_Flds keys;
    // The key is written in upper case, so one entry maps to one row however its name is spelled
    // in the registry.
    keys.Add_Text_Fld("TABLE_INFO_NAME", Upper_Text(entry->Name()));
    O_Flds values;
    values.Add_Text_Fld("MODULE_ID", entry->Stored_Module_Id());
    values.Add_Text_Fld("COMP_ID", "NO");
    values.Add_Text_Fld("DICT_ID", entry->Dict_Id());
    values.Add_Text_Fld("DB_TYPE", DB_Type_To_Text(entry->DB_Type()));
    values.Add_Text_Fld("TABLE_ID", entry->Table_Id());
    // The flag is a single character; as a one-character text it is what Stored_Logic reads back.
    values.Add_Text_Fld("IS_VISIBLE", std::string(1, entry->Visible));
    values.Add_Text_Fld("ANAME", entry->Logical_Name().AText());
    values.Add_Text_Fld("LNAME", entry->Logical_Name().LText());
    return Save_Std_Rec(session_id, entry->Module_Id(), Stored_Registry_Table, values, keys);
}

int Save_Table_Registry(std::string_view session_id) {
    int result = 0;
    const O_Tables_Info& registry = Table_Registry();
    for (int i = 0; i < registry.count(); ++i) {
        const int r = Save_Table_Info_Row(session_id, registry.Get_table(i));
        // Keeps the first failure while the loop goes on: results 0, -5, -7 answer -5.
        if (result == 0) result = r;
    }
    return result;
}

// Any failed read counts as empty, so '1' alone does not prove that the table exists without rows.
// A missing entry is also empty.
T_Logic Is_Table_Empty(std::string_view session_id, const O_Table_Info* entry) {
    if (!entry) return Logic_True;
    O_Flds row;
    return Bool_To_Logic(Get_Rec_By_Key_Values(session_id, entry->Name(), "", "", row, "") != 0);
}

}  // namespace qzv
