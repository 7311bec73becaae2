// Distribution dictionaries of a company's modules and their columns.
#include "dictionary/distribution_dicts.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/main_thread.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/record_reads.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "data/table_upgrade.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "dictionary/session_dictionaries.h"

namespace qzv {

namespace {

// Finds the dictionaries linked to a module through S_DICT_MODULE_TBL and turns them into session
// entries and table columns. A company's rows are loaded on first need and kept in a map by
// company id; Get_Distr_Dicts filters them by module and resolves each to an O_Dict, and
// Add_Distr_Columns builds column definitions from that list. The map is shared by all sessions of
// a company and may be used on the main thread only.
constexpr std::string_view Dict_Module_Table = "S_DICT_MODULE_TBL";
constexpr int Min_Distr_Width = 50;

// The rows of each company, read once.
std::map<std::string, std::unique_ptr<O_Data_Table>>& Company_Rows() {
    // Each use of the map passes through this function, so the check covers reads as well as
    // writes; the map has no lock.
    Assert_Main_Thread();
    static std::map<std::string, std::unique_ptr<O_Data_Table>> rows;
    return rows;
}

}  // namespace

int Load_Dict_Module_Rows(std::string_view session_id) {
    const std::string comp_id = Get_Session_Comp_Id(session_id);
    auto rows = std::make_unique<O_Data_Table>();
    int result = 0;
    if (Table_Exist(session_id, Dict_Module_Table) == 0) {
        const Text_Lines lines{
            "SELECT DICT_ID,DICT_MODULE_ID,MODULE_ID", "From &S_DICT_MODULE_TBL A",
            "Where COMP_ID=" + Sql_Text_Literal(comp_id), "order By DICT_MODULE_ID,DICT_ID"};
        result = Sql_Lines_To_Data_Table(session_id, lines, *rows);
    }
    // Stored even when the table check or the query did not succeed, so Get_Distr_Dicts will not
    // query again until the rows are cleared or loaded directly. Replacing a company's rows frees
    // the old table and invalidates pointers to it.
    Company_Rows()[comp_id] = std::move(rows);
    return result;
}

// Null means the company was not loaded yet; a company without links has an empty table instead.
// The map keeps ownership.
const O_Data_Table* Dict_Module_Rows(std::string_view comp_id) {
    auto found = Company_Rows().find(std::string(comp_id));
    return found == Company_Rows().end() ? nullptr : found->second.get();
}

void Get_Distr_Dicts(std::string_view session_id, std::string_view module_id,
                     O_module_Dict_List& list) {
    const std::string comp_id = Get_Session_Comp_Id(session_id);
    if (!Dict_Module_Rows(comp_id)) Load_Dict_Module_Rows(session_id);
    list.clear();
    const O_Data_Table* rows = Dict_Module_Rows(comp_id);
    if (!rows) return;
    // Both sides are trimmed and upper-cased, so " abc" matches "ABC".
    const std::string wanted = Trim_Upper_Text(module_id);
    for (int row = 0; row < rows->Rows_Count(); ++row) {
        if (Trim_Upper_Text(rows->Get_Cell_AsText("DICT_MODULE_ID", row)) != wanted) continue;
        const std::string from_module = Trim_Text(rows->Get_Cell_AsText("MODULE_ID", row));
        // The module named in the row can differ from the one asked for, so it is created in the
        // session before its dictionary is looked up.
        if (!Get_Module(session_id, from_module)) Create_Session_Module(session_id, from_module);
        O_Dict* dict = Get_Dict_By_Id(session_id, Trim_Text(rows->Get_Cell_AsText("DICT_ID", row)));
        if (!dict) continue;
        // This marks the session's own entry, so the flag outlasts the list.
        dict->f_is_distr = Logic_True;
        list.Add(dict);
    }
}

void Load_Distr_Dicts(std::string_view session_id, std::string_view module_id) {
    Get_Distr_Dicts(session_id, module_id, Get_Distr_Dict_List());
}

int Add_Distr_Columns(std::string_view session_id, O_Table_Info* table) {
    if (!table) return 0;
    O_module_Dict_List dicts;
    Get_Distr_Dicts(session_id, table->Module_Id(), dicts);
    if (dicts.count() == 0) return 0;
    Text_Lines lines;
    for (int i = 0; i < dicts.count(); ++i) {
        const O_Dict* dict = dicts.Get_Item(i);
        // A format length of 20 is widened to 50, while 80 stays 80; for an entry whose field name
        // is X the first gives the line "X;C;50".
        const int width = std::max(dict->Format().Length(), Min_Distr_Width);
        lines.add(dict->Distr_Fld_name() + ";C;" + std::to_string(width));
    }
    return Add_Table_Columns_By_Info(session_id, table, lines);
}

int Add_Distr_Columns_By_Name(std::string_view session_id, std::string_view table_name) {
    return Add_Distr_Columns(session_id, Get_Table_Info(session_id, table_name));
}

bool Add_Distr_Columns_Outside_Transaction(std::string_view session_id, O_Table_Info* table) {
    // False means nothing was tried because a transaction is open. True means only that the
    // attempt was made, as the code from Add_Distr_Columns is dropped.
    if (Get_Session_Transaction_Depth(session_id) > 0) return false;
    Add_Distr_Columns(session_id, table);
    return true;
}

void Clear_Dict_Module_Rows() {
    // The next Get_Distr_Dicts for any company then loads its rows afresh.
    Company_Rows().clear();
    Get_Distr_Dict_List().clear();
}

}  // namespace qzv
