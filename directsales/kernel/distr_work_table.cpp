// The work table of the tree's maintenance.
#include "directsales/kernel/distr_work_table.h"

#include <utility>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_sql.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"

namespace qzv {

// Empties the work table and carries its rows into the distributor table with one joined update,
// whose text differs between MariaDB and SQLite. A job clears the table, fills it, then applies
// it; rows left from an earlier job would be applied again with the new ones. Both functions hand
// back the code of the statement they run.
int Clear_Distr_Work_Table(std::string_view session_id) {
    return Delete_All_Recs(session_id, "DS_DISTR_TEMP_TBL");
}

int Apply_Distr_Work_Table(std::string_view session_id, std::string_view match_column,
                           const std::vector<std::string>& columns, bool audit) {
    // MariaDB names the updated columns through the table's alias (both tables have audit
    // columns); SQLite takes them bare.
    const bool mysql = Session_Native_Driver_Is(session_id, "MYSQL");
    const std::string target = mysql ? "a." : "";
    T_Sql_Text sql;
    // The first column opens the list with "set " and the rest begin with a comma: columns X and Y
    // give "set a.X = b.X", then "  ,a.Y = b.Y" on MariaDB. The audit lines begin with a comma
    // too, so the caller must name at least one column.
    Text_Lines sets;
    for (const std::string& column : columns)
        sets.add((sets.empty() ? "set " : "  ,") + target + column + " = b." + column);
    if (audit) {
        sets.add("  ," + target +
                 "LAST_DATE = " + sql.params.Add(IS_TEXT, DateTime_To_Greg_Text(Now_Date_Time())));
        sets.add("  ," + target +
                 "LAST_USER = " + sql.params.Add(IS_TEXT, Get_Session_User_Id(session_id)));
        sets.add("  ," + target + "SENT = '0'");
    }
    const std::string match = "a." + std::string(match_column) + " = b.DISTR_ID";
    if (mysql) {
        sql.sql.add("update &DS_DISTR_TBL a");
        sql.sql.add("join &DS_DISTR_TEMP_TBL b on " + match);
        for (int i = 0; i < sets.count(); ++i) sql.sql.add(sets[i]);
    } else {
        sql.sql.add("update &DS_DISTR_TBL as a");
        for (int i = 0; i < sets.count(); ++i) sql.sql.add(sets[i]);
        sql.sql.add("from &DS_DISTR_TEMP_TBL b");
        sql.sql.add("where " + match);
    }
    return Exec_Sql_Text(session_id, std::move(sql));
}

}  // namespace qzv
