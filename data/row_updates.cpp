// The update of rows through one kept statement.
#include "data/row_updates.h"

#include <utility>

#include "core/basic_sessions.h"
#include "core/field_sql.h"
#include "data/query.h"
#include "data/query_preparation.h"
#include "data/record_writes.h"

namespace qzv {

namespace {

bool Same_Lines(const Text_Lines& a, const Text_Lines& b) {
    // Equal counts make each index of the loop valid in both texts.
    if (a.count() != b.count()) return false;
    for (int i = 0; i < a.count(); ++i)
        if (a.line(i) != b.line(i)) return false;
    return true;
}

}  // namespace

T_Row_Updater::T_Row_Updater(std::string_view session_id, std::string_view table)
    : f_session_id(session_id), f_table(table) {}

T_Row_Updater::~T_Row_Updater() = default;

// The text is built for every row, but a new query is made only when it differs from the last one
// or the last query was not kept.
int T_Row_Updater::Update(const O_Flds& keys, O_Flds& set_flds) {
    if (const int error = Get_Session_Error_No(f_session_id); error != 0) return error;
    // The same fields in the same order give the same text and the same value names.
    T_Sql_Text sql = Update_Sql(f_session_id, f_table, &keys, 0, set_flds, "");
    int result = 0;
    if (f_query != nullptr && f_query->Kept() && Same_Lines(sql.sql, f_lines)) {
        result = f_query->Exec_Again(std::move(sql.params));
    } else {
        // The lines are copied before the text is moved into the query, as the next row is
        // compared with them.
        f_lines = sql.sql;
        f_query = std::make_unique<O_Query>();
        f_query->set_SQL(std::move(sql.sql));
        f_query->Params() = std::move(sql.params);
        f_query->set_single_run(true);
        Install_Query_Preparation();
        result = f_query->Exec_Query_Kept(f_session_id);
    }
    // Only a statement that succeeded can answer -1176; a failed one keeps its own code. Both
    // branches leave a query here to ask for its count.
    if (result == 0 && f_query->Rows_Changed() == 0) return -1176;
    return result;
}

}  // namespace qzv
