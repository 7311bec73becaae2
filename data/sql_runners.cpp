// The SQL line runners.
#include "data/sql_runners.h"

#include <memory>

#include "data/query.h"
#include "data/query_preparation.h"

namespace qzv {

namespace {

// Gives the query the value fields and connection, then opens or executes it.
int Run_Query(std::string_view session_id, O_Query& query, const O_Flds* value_flds,
              O_DB_Info* db_info, bool execute, long long* rows_changed) {
    // Every runner passes through here, so the preparation is installed before whichever query
    // happens to run first.
    Install_Query_Preparation();
    // A null argument leaves the query as it is, so a caller's query keeps the value fields and
    // connection it was given earlier.
    if (value_flds != nullptr) query.set_Query_Flds(value_flds);
    if (db_info != nullptr) query.set_db_info(db_info);
    const int result = execute ? query.Exec_Query(session_id) : query.Open_Query(session_id);
    // Read straight after the run, while the query still exists: Run_Own_Query frees its query on
    // return. An opened query reports -1, as nothing was executed.
    if (rows_changed != nullptr) *rows_changed = execute ? query.Rows_Changed() : -1;
    return result;
}

// A query of the runner's own for one statement: it takes the lines and values over.
int Run_Own_Query(std::string_view session_id, Text_Lines&& lines, T_Sql_Params&& params,
                  const O_Flds* value_flds, O_DB_Info* db_info, bool execute,
                  long long* rows_changed) {
    O_Query query;
    query.set_SQL(std::move(lines));
    // Replaces the whole parameter list; the query is new, so no earlier values are lost.
    query.Params() = std::move(params);
    query.set_single_run(true);
    return Run_Query(session_id, query, value_flds, db_info, execute, rows_changed);
}

}  // namespace

// Takes one of two paths. Executing, or having no query, goes to a private query, so a query
// passed together with `execute` is ignored and left untouched. Opening without a query gives the
// caller only the result code, since the rows go with the private query.
int Run_Sql_Lines(std::string_view session_id, const Text_Lines& lines, const O_Flds* value_flds,
                  O_DB_Info* db_info, O_Query* query, bool execute, const T_Sql_Params* params,
                  long long* rows_changed) {
    // The lines and values are copied here because Run_Own_Query takes them over, while this
    // caller keeps its own.
    if (execute || query == nullptr)
        return Run_Own_Query(session_id, Text_Lines(lines),
                             params != nullptr ? T_Sql_Params(*params) : T_Sql_Params(), value_flds,
                             db_info, execute, rows_changed);
    // The lines go in behind the SQL the query already holds: with 2 lines there, they are
    // inserted at position 2. Nothing is cleared here, so a caller that wants only the new
    // statement must pass a query with empty SQL.
    Insert_Strings(query->SQL(), lines, query->SQL().count());
    // Values already in the query may belong to its earlier lines, so a filled list is added to by
    // name and not replaced.
    if (params != nullptr) {
        // The names of one list never clash, so into an empty list they go as they stand.
        if (query->Params().count() == 0)
            query->Params() = *params;
        else
            for (const T_Sql_Param& p : params->items())
                query->Params().Add_Named(p.name, p.data_type, p.text);
    }
    return Run_Query(session_id, *query, value_flds, db_info, execute, rows_changed);
}

int Exec_Sql_Lines(std::string_view session_id, const Text_Lines& lines, const O_Flds* value_flds) {
    return Run_Sql_Lines(session_id, lines, value_flds, nullptr, nullptr, true);
}

// Differs from Exec_Sql_Lines in fixing the connection; a null `db_info` makes the two the same.
int Exec_Sql_Lines_On_DB(std::string_view session_id, const Text_Lines& lines,
                         const O_Flds* value_flds, O_DB_Info* db_info) {
    return Run_Sql_Lines(session_id, lines, value_flds, db_info, nullptr, true);
}

int Exec_Sql_Lines_With_Params(std::string_view session_id, const Text_Lines& lines,
                               const O_Flds* value_flds, const T_Sql_Params* params) {
    return Run_Sql_Lines(session_id, lines, value_flds, nullptr, nullptr, true, params);
}

int Exec_Sql_Lines_Params(std::string_view session_id, const Text_Lines& lines,
                          const O_Flds* value_flds, O_DB_Info* db_info,
                          const T_Sql_Params* params) {
    return Run_Sql_Lines(session_id, lines, value_flds, db_info, nullptr, true, params);
}

// The SQL object stays usable afterwards, as its lines and values are copied on the way.
int Exec_Sql_Text(std::string_view session_id, const T_Sql_Text& sql, long long* rows_changed) {
    return Run_Sql_Lines(session_id, sql.sql, nullptr, nullptr, nullptr, true, &sql.params,
                         rows_changed);
}

// Goes straight to Run_Own_Query, because Run_Sql_Lines takes constant references and would copy.
// The caller's object is left moved-from and must be filled again before reuse.
int Exec_Sql_Text(std::string_view session_id, T_Sql_Text&& sql, long long* rows_changed) {
    return Run_Own_Query(session_id, std::move(sql.sql), std::move(sql.params), nullptr, nullptr,
                         true, rows_changed);
}

// With `execute` false and a query present, the lines are appended to that query's SQL and opened
// there.
int Open_Sql_Lines(std::string_view session_id, const Text_Lines& lines, const O_Flds* value_flds,
                   O_Query& query, const T_Sql_Params* params) {
    return Run_Sql_Lines(session_id, lines, value_flds, nullptr, &query, false, params);
}

int Get_Sql_Rec(std::string_view session_id, const Text_Lines& lines, const O_Flds* value_flds,
                O_Flds& target, const T_Sql_Params* params) {
    return Get_Sql_Rec_On_DB(session_id, lines, value_flds, nullptr, target, params);
}

int Get_Sql_Rec_On_DB(std::string_view session_id, const Text_Lines& lines,
                      const O_Flds* value_flds, O_DB_Info* db_info, O_Flds& target,
                      const T_Sql_Params* params) {
    // The query closes with this method, so the row has to be copied into the target before
    // returning.
    O_Query query;
    const int result = Run_Sql_Lines(session_id, lines, value_flds, db_info, &query, false, params);
    if (result != 0) return result;
    // A result of 0 does not prove there is a row: an empty result set stands at its beginning and
    // its end at once.
    if (!query.Active() || (query.Bof() && query.Eof())) return -1225;
    if (std::unique_ptr<O_Flds> row = query.Row_To_Flds()) target.Add_Flds(*row);
    return 0;
}

// "A=1" and "B=2" give "A=1 And B=2"; an empty first with "B=2" gives "B=2". No brackets are
// added, so a condition containing Or must bring its own. `out` is overwritten before `second` is
// read, so `second` must not point into `out`.
void Add_And_Condition(std::string_view first, std::string_view second, std::string& out) {
    out = std::string(first);
    if (second.empty()) return;
    if (!out.empty()) out += " And ";
    out += second;
}

// ---- Reading one value

long double Get_Sql_Num(std::string_view session_id, const Text_Lines& lines,
                        std::string_view fld_name) {
    O_Flds row;
    // A failed read and a stored 0 look the same to the caller; use Get_Sql_Rec where the
    // difference matters.
    if (Get_Sql_Rec(session_id, lines, nullptr, row) != 0) return 0;
    return row.get_num(fld_name);
}

// The cast cuts towards zero, 2.9 to 2 and -2.9 to -2. The value must fit an int, as the cast is
// undefined beyond its range.
int Get_Sql_Int(std::string_view session_id, const Text_Lines& lines, std::string_view field) {
    return static_cast<int>(Get_Sql_Num(session_id, lines, field));
}

}  // namespace qzv
