// Database errors written to the error log. The transaction steps of a connection (start,
// commit, rollback, end and the reconnect after a rollback or a failed commit) are O_DB_Info's,
// declared in data/db_connections.h and built in data/transactions.cpp.
#pragma once

#include <string_view>

#include "core/text_search.h"

namespace qzv {

// Header of the session, the text, the detail when not empty, the closing line: always -1057.
int Log_DB_Error(std::string_view session_id, std::string_view text, std::string_view detail);
// The same with the lines (a query's processed SQL) in place of the detail: always -1057.
int Log_Query_Error(std::string_view session_id, std::string_view text, const Text_Lines& lines);

}  // namespace qzv
