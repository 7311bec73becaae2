// Table structure upgrade: adding the columns a table lacks from short column definitions
// ("NAME;TYPE;SIZE"), reading a table's column definitions from its database, and bringing a
// fixed set of system tables up to date at start-up. Only missing columns are added, so the
// upgrade can run at every start; under replication nothing is altered.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/text_search.h"

namespace qzv {

class O_DB_Info;
class O_Table_Info;

// One "ALTER Table &NAME ADD ..." with every missing column of the lines: 0 when none is
// missing or under replication; -1173 without table info or lines, or when the table is not in
// its database; else the statement's result.
int Add_Table_Columns(std::string_view session_id, O_Table_Info* info, const Text_Lines& lines);
// The same, except on the kinds that take one column per statement (MSACCESS, ORACLE, MYSQL,
// SQLITE), where each line is added on its own; the last result is answered.
int Add_Table_Columns_By_Info(std::string_view session_id, O_Table_Info* info,
                              const Text_Lines& lines);
int Add_Table_Columns_By_Name(std::string_view session_id, std::string_view table,
                              const Text_Lines& lines);
int Add_Table_Column(std::string_view session_id, O_Table_Info* info, std::string_view column,
                     int size, T_Data_Type type);
// Removes from the list every name the table has (ignoring case); '1' when none remains (also
// for a missing table, a table without connection or on a file database), '0' when names remain
// or the columns could not be read. The table's rows are never read.
T_Logic Keep_Missing_Columns(std::string_view session_id, O_Table_Info* info, Text_Lines& names);
// '0' when the table is not in its database (the target untouched); else the target is emptied
// and filled by Read_Column_Defs on the table's full name.
T_Logic Get_Table_Fld_Defs(std::string_view session_id, O_Table_Info* info, O_Flds& target);
// One display field per column, in order: name, type, size, required; '1', or '0' on failure.
T_Logic Read_Column_Defs(std::string_view phys_name, O_DB_Info& db, O_Flds* target);
// The start-up upgrade of the system tables; results are ignored. Always 0.
int Upgrade_System_Tables(std::string_view session_id);

}  // namespace qzv
