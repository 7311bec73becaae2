// The rows of one save written in batches.
#include "data/row_batches.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <utility>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"

namespace qzv {

namespace {

// The values bound to one statement stay well below MariaDB's 65,535 placeholders.
constexpr int Batch_Values = 30000;
// The row cap decides for records of up to 60 columns (30000 / 60 = 500); wider records are
// limited by their values.
constexpr int Batch_Rows = 500;

int Batch_Limit(int columns) {
    // The inner max keeps a count of 0 from dividing by zero, and the lower bound gives even a
    // very wide record a batch of one row. With 10 columns 3000 is cut to 500, with 100 columns
    // the limit is 300.
    return std::clamp(Batch_Values / std::max(columns, 1), 1, Batch_Rows);
}

bool Batches_On(std::string_view session_id) {
    return Session_Native_Driver_Is(session_id, "MYSQL");
}

// Every field a plain value (no parameter reference, no update operator).
bool Plain_Fields(const O_Flds& flds) {
    // A null field also answers false, so the batching code after this check can use each field
    // without testing it again.
    for (int i = 0; i < flds.count(); ++i) {
        const O_Fld* fld = flds.Get(i);
        if (fld == nullptr || fld->FParam_Ref == Logic_True || fld->FUpdate_Op != usReplace)
            return false;
    }
    return true;
}

// Order counts as well as spelling, because a later row's values are matched to the batch's
// columns by position alone.
bool Same_Names(const O_Flds& flds, const std::vector<std::string>& names) {
    if (static_cast<std::size_t>(flds.count()) != names.size()) return false;
    for (int i = 0; i < flds.count(); ++i)
        if (flds.Get(i)->Fld_Name() != names[i]) return false;
    return true;
}

std::vector<std::string> Names_Of(const O_Flds& flds) {
    std::vector<std::string> names;
    for (int i = 0; i < flds.count(); ++i) names.push_back(flds.Get(i)->Fld_Name());
    return names;
}

}  // namespace

// ---- Inserts

T_Row_Batch_Inserter::T_Row_Batch_Inserter(std::string_view session_id, std::string_view module_id,
                                           std::string_view table, bool standard)
    : f_session_id(session_id),
      f_module_id(module_id),
      f_table(table),
      f_standard(standard),
      f_batched(Batches_On(session_id)),
      f_single(session_id, module_id, table, standard) {}

// Rows still kept are dropped here without being written, so Flush must come before the end of the
// object's life.
T_Row_Batch_Inserter::~T_Row_Batch_Inserter() = default;

int T_Row_Batch_Inserter::Insert(O_Flds& record) {
    if (!f_batched || !Plain_Fields(record)) {
        // The kept rows go first, so that rows reach the table in the order they were given. When
        // they fail, this record is not inserted and the answer is the batch's code.
        if (const int result = Flush(); result != 0) return result;
        return f_single.Insert(record);
    }
    if (const int error = Get_Session_Error_No(f_session_id); error != 0) return error;
    // The audit values are made once, at the first batched row, and shared by all later ones.
    if (f_standard && f_audit == nullptr)
        f_audit = std::make_unique<T_Audit_Values>(f_session_id, f_module_id);
    // The serial and audit fields must be in the record before its names are compared, since they
    // are columns of the statement too.
    Set_Insert_Serial(f_session_id, record);
    if (f_audit != nullptr) Add_Audit_Flds(*f_audit, record);
    // Other columns close the running batch. Flush sets the row count to 0, so this record then
    // starts a new batch with its own head and limit.
    if (f_rows > 0 && !Same_Names(record, f_names))
        if (const int result = Flush(); result != 0) return result;
    std::vector<T_Insert_Column> columns;
    columns.reserve(record.count());
    for (int i = 0; i < record.count(); ++i) {
        const O_Fld* fld = record.Get(i);
        columns.push_back({fld->Fld_Name(), fld, fld->Data_Type(), {}});
    }
    // The row's text and values as a statement of its own (the insert plan of its columns made
    // once), its placeholders then renamed after the batch's values.
    T_Sql_Params row_params;
    Text_Lines row;
    Add_Insert_Lines(Session_Native_Driver(f_session_id), columns, row_params, row);
    // The last line of the row's text holds its values and the two before it belong to the head,
    // which is written once per batch. Later rows add only their values, after a comma.
    if (f_rows == 0) {
        f_names = Names_Of(record);
        f_limit = Batch_Limit(record.count());
        f_sql.sql.add("Insert into &" + f_table);
        f_sql.sql.add(row[row.count() - 3]);
        f_sql.sql.add(row[row.count() - 2]);
    }
    // The keys are views of the names in row_params, which must stay as it is while the map is
    // used.
    std::unordered_map<std::string_view, std::string> renamed;
    for (const T_Sql_Param& p : row_params.items())
        renamed.emplace(p.name, f_sql.params.Add(p.data_type, p.text));
    const std::string& values = row[row.count() - 1];
    std::string line = f_rows == 0 ? "" : ",";
    // A placeholder is taken with its whole name, so :P1 is never replaced inside :P12.
    // "(:P1,:P12)" is read as "(", ":P1", ",", ":P12" and ")". A lone colon or an unknown name is
    // copied unchanged.
    for (std::size_t i = 0; i < values.size();) {
        std::size_t end = i + 1;
        if (values[i] == ':')
            while (end < values.size() &&
                   (std::isalnum(static_cast<unsigned char>(values[end])) || values[end] == '_'))
                ++end;
        const auto found = end > i + 1
                               ? renamed.find(std::string_view(values).substr(i + 1, end - i - 1))
                               : renamed.end();
        if (found != renamed.end())
            line += found->second;
        else
            line.append(values, i, end - i);
        i = end;
    }
    f_sql.sql.add(line);
    return ++f_rows >= f_limit ? Flush() : 0;
}

int T_Row_Batch_Inserter::Flush() {
    if (f_rows == 0) return 0;
    // The batch is emptied before it runs, so a failed batch is not sent again by the next Flush.
    T_Sql_Text sql = std::move(f_sql);
    f_sql = T_Sql_Text();
    f_rows = 0;
    return Exec_Sql_Text(f_session_id, std::move(sql));
}

// ---- Updates

T_Row_Batch_Updater::T_Row_Batch_Updater(std::string_view session_id, std::string_view table)
    : f_session_id(session_id),
      f_table(table),
      f_batched(Batches_On(session_id)),
      f_single(session_id, table) {}

T_Row_Batch_Updater::~T_Row_Batch_Updater() = default;

int T_Row_Batch_Updater::Update(const O_Flds& keys, O_Flds& set_flds) {
    // Without keys the join would have no condition, so such an update goes to the single updater.
    if (!f_batched || !Plain_Fields(keys) || !Plain_Fields(set_flds) || keys.count() == 0) {
        if (const int result = Flush(); result != 0) return result;
        return f_single.Update(keys, set_flds);
    }
    if (const int error = Get_Session_Error_No(f_session_id); error != 0) return error;
    if (f_rows > 0 && !(Same_Names(keys, f_keys) && Same_Names(set_flds, f_sets)))
        if (const int result = Flush(); result != 0) return result;
    // The rows' values as a derived table of one Select per row, joined to the table by the
    // keys: "Update &T a Join (Select :P1 As K,:P2 As C Union All Select ...) b On ...".
    std::string row = f_rows == 0 ? " Select " : " Union All Select ";
    // Only the first Select names its columns, as a union takes its column names from there.
    const bool first = f_rows == 0;
    auto add_values = [&](const O_Flds& flds) {
        for (int i = 0; i < flds.count(); ++i) {
            const O_Fld* fld = flds.Get(i);
            // The row ends in a space only before its first value, so that one gets no comma. With
            // one key K and one field C the first row ends in "As K" and "As C" parts, the second
            // has just two values.
            if (row.back() != ' ') row += ",";
            row += f_sql.params.Add(fld->Data_Type(), fld->AsText());
            if (first) row += " As " + fld->Fld_Name();
        }
    };
    add_values(keys);
    add_values(set_flds);
    if (first) {
        f_keys = Names_Of(keys);
        f_sets = Names_Of(set_flds);
        // Keys and set fields both bind values: 2 keys and 98 fields make 100 values a row, so 300
        // rows a batch.
        f_limit = Batch_Limit(keys.count() + set_flds.count());
        f_sql.sql.add("Update &" + f_table + " a Join (");
    }
    f_sql.sql.add(row);
    return ++f_rows >= f_limit ? Flush() : 0;
}

int T_Row_Batch_Updater::Flush() {
    if (f_rows == 0) return 0;
    T_Sql_Text sql = std::move(f_sql);
    f_sql = T_Sql_Text();
    // The count is needed after the reset, to compare with the rows the statement found.
    const int rows = f_rows;
    f_rows = 0;
    std::string on, set;
    for (const std::string& key : f_keys)
        on += (on.empty() ? "" : " And ") + ("a." + key + " = b." + key);
    for (const std::string& name : f_sets)
        set += (set.empty() ? "" : ",") + ("a." + name + " = b." + name);
    // This closes the derived table opened by the first row.
    sql.sql.add(") b On " + on);
    sql.sql.add(" Set " + set);
    // It starts below any row count, so a count left unset also answers -1176. With 500 rows kept
    // and 499 found the answer is -1176 too, though the statement itself succeeded.
    long long changed = -1;
    if (const int result = Exec_Sql_Text(f_session_id, std::move(sql), &changed); result != 0)
        return result;
    // Rows found are counted (the connection's CLIENT_FOUND_ROWS), changed or not.
    return changed < rows ? -1176 : 0;
}

}  // namespace qzv
