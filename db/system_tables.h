// The system tables that the data layer reads and writes, declared as data: logical name,
// database kind, table id, columns in the system's column-definition lines ("NAME;TYPE;SIZE")
// and indexes in their short form ("COL;COL", "UNIQUE COL;COL"). Every table also gets the
// standard columns (serial and audit columns) and an index on S_SERIAL. The declarations enter
// the table registry so that "&S_USER_TBL" and the others resolve to their physical tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/text_basics.h"
#include "core/text_search.h"

namespace qzv {

class O_Table_Info;

struct T_System_Table {
    std::string_view Name;
    T_DB_TYPE DB_Type;
    std::string_view Table_Id;
    // Own columns; the standard columns are added after them unless a line names one already.
    // A table without columns is registered but not created: what reads it finds no table.
    std::vector<std::string_view> Columns;
    // The columns rows are looked up by, one index line each (Parse_Index_Line); a table with
    // columns names at least one, its key. A unique index only where a second row of the key is
    // refused by the program already.
    std::vector<std::string_view> Indexes{};
    // Further logical names under the same table id: they name the same physical table (groups
    // share the users' tables).
    std::vector<std::string_view> Aliases{};
    T_Logic Visible = Logic_False;
    T_Logic Has_Separate_DB = Logic_False;
    std::string_view AName{}, LName{};  // logical name, when it has one
    // The module the table belongs to: "00" for the system's own, a business module's id
    // ("DS", "SA", "AR", "ST") for the tables its folder declares (db/module_tables.h).
    std::string_view Module_Id = "00";
};

// Every declared table (its first name): the system's own in declaration order, then the
// business modules' tables (db/module_tables.h).
const std::vector<T_System_Table>& System_Table_Defs();
const T_System_Table* Find_System_Table(std::string_view name);

// The serial and audit columns that the generic inserts and updates write.
const std::vector<std::string_view>& Standard_Column_Lines();
// A table's definition lines: its own columns, then the standard ones it does not name.
Text_Lines Table_Column_Lines(const T_System_Table& table);

// A table's index lines: one on S_SERIAL unless the declaration has it, then the declared ones.
Text_Lines Table_Index_Lines(const T_System_Table& table);
// What is wrong with a declaration that has columns, in one line naming the table; empty when it
// is sound: it names its key (at least one index), and every indexed column is a column of the
// table and not a memo or an image (which no kind indexes whole).
std::string Table_Declaration_Problem(const T_System_Table& table);

// Enters every declared table (and alias) into the table registry under its module; names the
// registry holds already keep their entries. Run after Table_Registry_Start.
void Register_System_Tables();

}  // namespace qzv
