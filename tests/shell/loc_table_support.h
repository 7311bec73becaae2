// The location table as the password tests need it: rows looked up by PATH_ID.
#pragma once

#include <string>

#include "db/system_tables.h"
#include "platform/db/db_connection.h"

namespace qzv::test {

// Adds PATH_ID to the made location table while its declaration does not list the column yet.
inline void Add_Loc_Path_Id_Column(plat::Db_Connection& db, const std::string& physical) {
    for (const T_System_Table& table : System_Table_Defs()) {
        if (table.Name != "S_LOC_TBL") continue;
        for (std::string_view column : table.Columns)
            if (column.starts_with("PATH_ID;")) return;
    }
    db.execute("ALTER TABLE " + physical + " ADD PATH_ID VARCHAR(50)");
}

}  // namespace qzv::test
