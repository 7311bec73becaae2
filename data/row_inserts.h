// The insert of a row with a new S_SERIAL (and, for a standard insert, the audit columns), for
// one row or for the many rows one save writes into one table: the statement is prepared once
// (its table resolved, its text made ready for the engine) and each later row of the same
// columns runs it again, binding only its own values.
//
// An inserter serves one save: the tables it resolved are taken to stay as they are while it
// lives (nothing registers or drops tables, changes a session's company or its connections in
// between), as for a table resolution span; its rows share the audit values taken at its first
// row. A row of other columns (names, types) prepares anew; a later row of the same columns is
// bound to the prepared statement without the audit fields being added to its record.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/field_sql.h"
#include "core/text_search.h"
#include "data/query.h"
#include "platform/db/db_types.h"

namespace qzv {

class O_DB_Info;
class O_Flds;

// The record's S_SERIAL filled in when empty, else added as its first field (a new user-unique
// name).
void Set_Insert_Serial(std::string_view session_id, O_Flds& record);

class T_Row_Inserter {
public:
    // `standard` adds the audit columns to every row (Add_Audit_Flds) before the serial; a row
    // run on the statement prepared before has them bound, not added to its record.
    T_Row_Inserter(std::string_view session_id, std::string_view module_id, std::string_view table,
                   bool standard);
    ~T_Row_Inserter();
    T_Row_Inserter(const T_Row_Inserter&) = delete;
    T_Row_Inserter& operator=(const T_Row_Inserter&) = delete;

    // Inserts the record: its S_SERIAL filled in when empty, else added as its first field (a
    // new user-unique name); the session's error number first, -1173 for no table, else the
    // statement's answer. `params` are the caller's values for parameter references.
    int Insert(O_Flds& record, const T_Sql_Params* params = nullptr);

    // The columns of the prepared statement, when every one is a plain value (no parameter
    // reference, no update operator, no picture) of a name of its own.
    struct Column {
        std::string name;
        T_Data_Type type;
    };

private:
    // The columns are those of the prepared statement (with `prefix`, its first ones), the
    // columns before `from` known to be.
    bool Same_Columns(const std::vector<T_Insert_Column>& columns, bool prefix,
                      std::size_t from) const;
    void Keep_Columns(const O_Flds& record);
    int Prepare_And_Run(O_Flds& record, const T_Sql_Params* params);
    // At the first row: the statement an earlier inserter of the session and table left, when
    // the table resolves as it did for it (the state of a later row then).
    void Take_Kept();

    std::string f_session_id, f_module_id, f_table;
    bool f_standard;
    std::unique_ptr<T_Audit_Values> f_audit;
    std::unique_ptr<O_Query> f_query;  // the statement last prepared
    // The table's resolution found at the first row, under which a statement left for the next
    // inserter serves (`f_resolved`: found, and the table resolved).
    bool f_resolved = false;
    bool f_taken = false;  // the statement was taken over, and no row has run yet
    std::string f_sql_name, f_driver;
    O_DB_Info* f_db = nullptr;
    std::vector<Column> f_columns;         // empty when a row must prepare its own
    std::vector<T_Insert_Column> f_bound;  // a later row's columns (storage kept)
    // The values of later rows, their sources worked out at the first of them.
    T_Insert_Values f_values;
    // The audit names present in records of the prepared columns and of this many fields,
    // once found (-1: not yet).
    bool f_present[T_Audit_Values::count] = {};
    int f_present_count = -1;
};

}  // namespace qzv
