// The stored table registry: S_SYS_TABLE_TBL completes the table registry with tables no module
// declares and overrides the attributes of declared ones. It is read once per run (at start-up,
// or on the first lookup of an unknown name), written back by the system-table administration,
// and a table can be tested for holding any row.
#pragma once

#include <string_view>

#include "core/data_table.h"
#include "data/table_registry.h"

namespace qzv {

constexpr std::string_view Stored_Registry_Table = "S_SYS_TABLE_TBL";

// 0 and nothing changed when S_SYS_TABLE_TBL is missing (the registry is not marked loaded);
// otherwise marks the registry loaded before reading (so a failed read is not repeated), reads
// every row and answers 0 or the read's error.
int Load_Table_Registry(std::string_view session_id);
// Fills the registry from rows of S_SYS_TABLE_TBL; blank stored values keep the current ones, a
// name the registry does not know becomes a new entry.
void Apply_Table_Registry_Rows(const O_Data_Table& rows);
// Makes Find_Table_Info read the stored registry for an unknown name (call after
// Table_Registry_Start).
void Install_Table_Registry_Loader();

// 0 when S_SYS_TABLE_TBL is missing; else the result of saving the entry's row.
int Save_Table_Info_Row(std::string_view session_id, const O_Table_Info* entry);
// Saves every registry entry in order; 0, or the first failure (every entry is still tried).
int Save_Table_Registry(std::string_view session_id);

// '1' when reading the table's first row fails (no row, or no table), '0' when a row exists.
T_Logic Is_Table_Empty(std::string_view session_id, const O_Table_Info* entry);

}  // namespace qzv
