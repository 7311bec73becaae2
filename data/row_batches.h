// The rows of one save written in batches: on MariaDB many rows go in one statement (a
// multi-row INSERT, or an UPDATE joined to the rows' values), so that a save of a million rows
// costs thousands of round trips rather than a million; on the other engines each row runs the
// statement prepared for the first (T_Row_Inserter, T_Row_Updater), which costs no round trip.
//
// A batch is written when it is full and by Flush, which the caller must call at the end (its
// answer tells whether the last rows were written). A failure answers the code of the failing
// statement; the rows of the batch it wrote are not known one by one.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/field_sql.h"
#include "data/row_inserts.h"
#include "data/row_updates.h"

namespace qzv {

class O_Flds;

class T_Row_Batch_Inserter {
public:
    // As T_Row_Inserter: `standard` adds the audit columns to every row.
    T_Row_Batch_Inserter(std::string_view session_id, std::string_view module_id,
                         std::string_view table, bool standard);
    ~T_Row_Batch_Inserter();
    T_Row_Batch_Inserter(const T_Row_Batch_Inserter&) = delete;
    T_Row_Batch_Inserter& operator=(const T_Row_Batch_Inserter&) = delete;

    // The record inserted, or kept in the batch (its S_SERIAL and audit columns added as the
    // inserter adds them): 0, or the code of the statement that failed.
    int Insert(O_Flds& record);
    // Writes the rows kept: 0, or the statement's code.
    int Flush();

private:
    std::string f_session_id, f_module_id, f_table;
    bool f_standard;
    bool f_batched;  // MariaDB
    T_Row_Inserter f_single;
    std::unique_ptr<T_Audit_Values> f_audit;
    std::vector<std::string> f_names;  // the columns of the batch's rows
    T_Sql_Text f_sql;
    int f_rows = 0, f_limit = 1;
};

class T_Row_Batch_Updater {
public:
    T_Row_Batch_Updater(std::string_view session_id, std::string_view table);
    ~T_Row_Batch_Updater();
    T_Row_Batch_Updater(const T_Row_Batch_Updater&) = delete;
    T_Row_Batch_Updater& operator=(const T_Row_Batch_Updater&) = delete;

    // Sets the fields on the row the keys select, as T_Row_Updater::Update does (no audit
    // columns added), or keeps the row in the batch. -1176 when a row (of the batch) was not
    // found, else the statement's code.
    int Update(const O_Flds& keys, O_Flds& set_flds);
    int Flush();

private:
    std::string f_session_id, f_table;
    bool f_batched;
    T_Row_Updater f_single;
    std::vector<std::string> f_keys, f_sets;  // the columns of the batch's rows
    T_Sql_Text f_sql;
    int f_rows = 0, f_limit = 1;
};

}  // namespace qzv
