// The work table DS_DISTR_TEMP_TBL of the tree's maintenance: the rows a job changes, by
// distributor id, filled through one kept insert statement and applied to DS_DISTR_TBL by one
// joined update (SQLite UPDATE ... FROM, MariaDB UPDATE ... JOIN), inside the job's transaction.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// The work table's rows all deleted: 0 or the delete's code.
int Clear_Distr_Work_Table(std::string_view session_id);

// The DS_DISTR_TBL rows whose `match_column` holds the DISTR_ID of a work row take that row's
// values of the columns named (each of the same name in both tables); `audit` adds LAST_DATE,
// LAST_USER and SENT '0' as the update service does. 0 or the statement's code.
int Apply_Distr_Work_Table(std::string_view session_id, std::string_view match_column,
                           const std::vector<std::string>& columns, bool audit);

}  // namespace qzv
