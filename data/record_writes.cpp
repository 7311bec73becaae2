// Generic record writes.
#include "data/record_writes.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/unique_ids.h"
#include "data/kept_statements.h"
#include "data/key_list_writes.h"
#include "data/query.h"
#include "data/query_preparation.h"
#include "data/query_rows.h"
#include "data/record_reads.h"
#include "data/row_inserts.h"
#include "data/sql_runners.h"
#include "data/table_registry.h"
#include "data/table_resolution_scope.h"

namespace qzv {

namespace {

// Runs the statement with the caller's query parameters bound beside the builder's values.
int Run(std::string_view session_id, T_Sql_Text sql, const T_Sql_Params* extra = nullptr,
        long long* changed = nullptr) {
    // `sql` was taken by value, so the caller's parameters join this statement alone. They keep
    // the names they came with, which lets placeholders in a caller's where text find their values
    // beside the ones the builder bound.
    if (extra != nullptr)
        for (const T_Sql_Param& p : extra->items())
            sql.params.Add_Named(p.name, p.data_type, p.text);
    return Exec_Sql_Text(session_id, std::move(sql), changed);
}

// A statement by key that must find its row: -1176 when it ran and changed none.
int Run_Expecting_Row(std::string_view session_id, T_Sql_Text sql,
                      const T_Sql_Params* extra = nullptr) {
    // Starting at -1 keeps "no count reported" apart from "no row changed": only a count of
    // exactly 0 after a successful run becomes -1176.
    long long changed = -1;
    const int result = Run(session_id, std::move(sql), extra, &changed);
    // A failing code passes through unchanged, so -1176 always means that the statement itself was
    // accepted.
    if (result == 0 && changed == 0) return -1176;
    return result;
}

// The values of a list as texts.
std::vector<std::string> Value_Texts(const Text_Lines& values) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(values.count()));
    for (const Text_Line& v : values) texts.push_back(v.text);
    return texts;
}

// The caller owns the returned keys. The uses below dereference the temporary inside the call
// itself, which keeps it alive until that call returns.
std::unique_ptr<O_Flds> Serial_Keys(std::string_view serial) {
    auto keys = std::make_unique<O_Flds>();
    keys->Add_Text_Fld("S_SERIAL", serial);
    return keys;
}

}  // namespace

// Changes the caller's field set, so it has to run before the Set lines are built from that set,
// and the three fields are still in it when the caller gets it back.
void Add_Update_Audit_Flds(std::string_view session_id, O_Flds& set_flds) {
    set_flds.Add_Text_Fld("LAST_DATE", DateTime_To_Greg_Text(Now_Date_Time()));
    set_flds.Add_Text_Fld("LAST_USER", Get_Session_User_Id(session_id));
    set_flds.Add_Logic_Fld("SENT", Logic_False);
}

// ---- SQL text

T_Sql_Text Insert_Sql(std::string_view session_id, std::string_view table, O_Flds& record) {
    // The insert position is `sql.sql.count()`, which appends the column and value lines after the
    // head line. The same call fills `sql.params`, so text and bound values stay together in one
    // object.
    T_Sql_Text sql;
    sql.sql.add("Insert into &" + std::string(table));
    // Numbers bound too: the statement's text is then the same for every value, so the
    // connection reuses its prepared form.
    Insert_Strings(
        sql.sql,
        Flds_To_Insert_Text(Get_Session_Native_Driver(session_id), record, sql.params, true),
        sql.sql.count());
    return sql;
}

T_Sql_Text Update_Sql(std::string_view session_id, std::string_view table, const O_Flds* keys,
                      int n, O_Flds& set_flds, std::string_view where) {
    // A limit of `n` rows is written where each driver's syntax wants it. With n = 1, MSSQL gets
    // "Update top(1) &T", ORACLE gets "ROWNUM <= 1" among the conditions and MYSQL gets " LIMIT 1"
    // at the end. An `n` of 0 or less means no limit, and any other driver gets none either.
    const std::string driver = Get_Session_Native_Driver(session_id);
    const std::string limit = std::to_string(n);
    T_Sql_Text sql;
    if (n > 0 && driver == "MSSQL")
        sql.sql.add("Update top(" + limit + ") &" + std::string(table));
    else
        sql.sql.add("Update &" + std::string(table));
    sql.sql.add("Set ");
    // The set values enter `sql.params` before the key values further down, the same order in
    // which their lines stand in the statement.
    Insert_Strings(sql.sql, Flds_To_Update_Set_Text(driver, set_flds, sql.params, true),
                   sql.sql.count());
    // Remembers whether a Where has been written, by the where text or by ORACLE's row limit, so
    // that the key lines open with " And " or " Where " correctly.
    bool has_where = false;
    if (!Is_Empty_Text(where)) {
        sql.sql.add(" Where ");
        // The parentheses hold an "or" in the caller's text together. With where "A=1 or B=2" and
        // a key C=3 the result is "(A=1 or B=2) And C=3"; without them every row with A=1 would
        // match whatever its C.
        sql.sql.add(std::string(1, '(').append(where) + ")");
        if (n > 0 && driver == "ORACLE") sql.sql.add(" and ROWNUM <= " + limit);
        has_where = true;
    } else if (n > 0 && driver == "ORACLE") {
        // ORACLE's limit is itself a condition, so without a where text it has to open the Where
        // clause on its own.
        sql.sql.add(" where ROWNUM <= " + limit);
        has_where = true;
    }
    // `keys` may be null, as Update_Rec_Where passes it; the condition then comes from the where
    // text alone. With neither, the statement has no condition and reaches all rows up to the
    // limit.
    const Text_Lines key_lines = Flds_To_Where_Text("", keys, false, sql.params);
    if (!key_lines.empty()) {
        sql.sql.add(has_where ? " And " : " Where ");
        Insert_Strings(sql.sql, key_lines, sql.sql.count());
    }
    // MYSQL accepts LIMIT only after the conditions, so this stays the last line added.
    if (n > 0 && driver == "MYSQL") sql.sql.add(" LIMIT " + limit);
    return sql;
}

T_Sql_Text Delete_Sql(std::string_view table, const O_Flds* keys, std::string_view where) {
    // The head must stay a single line: Delete_Recs recognises a delete without conditions by a
    // line count of 1. Any condition adds at least two more lines, the " Where" and its text.
    T_Sql_Text sql;
    sql.sql.add(" Delete From &" + std::string(table));
    const Text_Lines key_lines = Flds_To_Where_Text("", keys, false, sql.params);
    if (!key_lines.empty()) {
        sql.sql.add(" Where");
        Insert_Strings(sql.sql, key_lines, sql.sql.count());
    }
    if (!where.empty()) {
        if (!key_lines.empty()) {
            sql.sql.add(" And " + std::string(where));
        } else {
            sql.sql.add(" Where");
            sql.sql.add(where);
        }
    }
    return sql;
}

T_Sql_Text Update_Fld_Op_Sql(T_Update_State op, std::string_view table, const O_Fld& fld,
                             std::string_view where, const O_Flds* keys) {
    T_Sql_Text sql;
    sql.sql.add("Update &" + std::string(table));
    sql.sql.add("Set ");
    // The column name goes into the text itself, since SQL can bind values but not names.
    const std::string name = Upper_Text(fld.Fld_Name());
    // A number is written as its number text; any other value is bound.
    const std::string value =
        fld.Data_Type() == IS_NUMBER ? fld.AsText() : sql.params.Add(fld.Data_Type(), fld.AsText());
    std::string assignment;
    // Stays null for usReplace, which needs no old value; the four arithmetic operators share the
    // one assignment built after the switch.
    const char* arithmetic = nullptr;
    switch (op) {
        case usAdd:
            arithmetic = " + ";
            break;
        case usSubtract:
            arithmetic = " - ";
            break;
        case usMultiply:
            arithmetic = " * ";
            break;
        case usDivid:
            arithmetic = " / ";
            break;
        // The old value plays no part here, so the column gets no null default.
        case usReplace:
            assignment = name + " = " + value;
            break;
        default:
            break;
    }
    // A null column counts as 0, because in SQL null combined with a number stays null. Adding 5
    // to a null QTY therefore stores 5, and multiplying it by 5 stores 0.
    if (arithmetic != nullptr)
        assignment = name + " = " + Sql_Null_Default(name, "0") + arithmetic + value;
    sql.sql.add(assignment);
    // The key conditions come first and the where text joins them with "and"; when there are no
    // keys the where text opens the clause itself.
    const Text_Lines key_lines = Flds_To_Where_Text("", keys, false, sql.params);
    if (!key_lines.empty()) {
        sql.sql.add("Where ");
        Insert_Strings(sql.sql, key_lines, sql.sql.count());
        if (!Is_Empty_Text(where)) sql.sql.add("and " + std::string(where));
    } else if (!Is_Empty_Text(where)) {
        sql.sql.add("where " + std::string(where));
    }
    return sql;
}

// ---- Inserts

int Insert_Flds(std::string_view session_id, std::string_view table, O_Flds& record) {
    return Insert_Flds_With_Params(session_id, table, record, nullptr);
}

// The record is written with just the fields it holds: unlike the saves further down, this adds no
// serial and no audit fields. `params` are bound beside the record's own values.
int Insert_Flds_With_Params(std::string_view session_id, std::string_view table, O_Flds& record,
                            const T_Sql_Params* params) {
    // An error already pending on the session stops the write before any SQL is built, and that
    // error is the result.
    if (const int error = Get_Session_Error_No(session_id); error != 0) return error;
    if (Is_Empty_Text(table)) return -1173;
    return Run(session_id, Insert_Sql(session_id, table, record), params);
}

// The empty module and the false flag ask the inserter for the plain insert; Insert_Std_Rec passes
// its module and true for the standard one.
int Insert_Rec(std::string_view session_id, std::string_view table, O_Flds& record,
               const T_Sql_Params* params) {
    return T_Row_Inserter(session_id, "", table, false).Insert(record, params);
}

int Insert_Rec_By_Info(std::string_view session_id, const O_Table_Info* info, O_Flds& record) {
    if (info == nullptr) return -1173;
    return Insert_Rec(session_id, info->Name(), record);
}

int Insert_Registered_Rec(std::string_view session_id, std::string_view table, O_Flds& record) {
    // The lookup comes first so that a name without table info ends in -1173 before a statement is
    // built.
    const O_Table_Info* info = Get_Table_Info(session_id, table);
    if (info == nullptr) return -1173;
    return Insert_Rec_By_Info(session_id, info, record);
}

int Insert_Std_Rec(std::string_view session_id, std::string_view module_id, std::string_view table,
                   O_Flds& record) {
    return T_Row_Inserter(session_id, module_id, table, true).Insert(record);
}

int Insert_Std_Rec_2(std::string_view session_id, std::string_view module_id,
                     std::string_view table, O_Flds& record) {
    return Insert_Std_Rec(session_id, module_id, table, record);
}

int Insert_Std_Rec_By_Info(std::string_view session_id, std::string_view module_id,
                           const O_Table_Info* info, O_Flds& record) {
    if (info == nullptr) return -1173;
    return Insert_Std_Rec(session_id, module_id, info->Name(), record);
}

// ---- Updates

int Update_Recs(std::string_view session_id, std::string_view table, const O_Flds* keys, int n,
                const T_Sql_Params* params, O_Flds& set_flds, std::string_view where) {
    // Matching no row is not an error on this path: the result is then 0. Only the functions that
    // go through Run_Expecting_Row turn that case into -1176.
    if (const int error = Get_Session_Error_No(session_id); error != 0) return error;
    if (Is_Empty_Text(table)) return -1173;
    return Run(session_id, Update_Sql(session_id, table, keys, n, set_flds, where), params);
}

int Update_Recs_No_Params(std::string_view session_id, std::string_view table, const O_Flds* keys,
                          int n, O_Flds& set_flds, std::string_view where) {
    return Update_Recs(session_id, table, keys, n, nullptr, set_flds, where);
}

// The audit fields go in ahead of the checks in Update_Recs, so they stay in the caller's
// `set_flds` even when the update is then refused.
int Update_Recs_Audit(std::string_view session_id, std::string_view table, const O_Flds* keys,
                      int n, const T_Sql_Params* params, O_Flds& set_flds, std::string_view where) {
    Add_Update_Audit_Flds(session_id, set_flds);
    return Update_Recs(session_id, table, keys, n, params, set_flds, where);
}

namespace {

// An audited update by keys that must find its row.
int Update_Existing(std::string_view session_id, std::string_view table, const O_Flds& keys, int n,
                    O_Flds& set_flds, std::string_view where) {
    // As in Update_Recs_Audit, the set is extended before the session and the table name are
    // checked, so a refused update also leaves the three fields behind.
    Add_Update_Audit_Flds(session_id, set_flds);
    if (const int error = Get_Session_Error_No(session_id); error != 0) return error;
    if (Is_Empty_Text(table)) return -1173;
    // The limit and the where text narrow the row along with the keys, so -1176 can also mean that
    // the keys match but `where` does not.
    return Run_Expecting_Row(session_id, Update_Sql(session_id, table, &keys, n, set_flds, where));
}

}  // namespace

// The 0 means no row limit: if the keys are not unique, every matching row is updated.
int Update_Rec(std::string_view session_id, std::string_view table, const O_Flds& keys,
               O_Flds& set_flds) {
    return Update_Existing(session_id, table, keys, 0, set_flds, "");
}

int Update_Rec_By_Info(std::string_view session_id, const O_Table_Info* info, const O_Flds& keys,
                       O_Flds& set_flds) {
    if (info == nullptr) return -1173;
    return Update_Rec(session_id, info->Name(), keys, set_flds);
}

// Goes by the audited bulk update, so a where text that matches nothing gives 0 and not -1176.
int Update_Rec_Where(std::string_view session_id, std::string_view table, O_Flds& set_flds,
                     std::string_view where) {
    return Update_Recs_Audit(session_id, table, nullptr, 0, nullptr, set_flds, where);
}

int Update_Rec_Where_By_Info(std::string_view session_id, const O_Table_Info* info,
                             O_Flds& set_flds, std::string_view where) {
    if (info == nullptr) return -1173;
    return Update_Rec_Where(session_id, info->Name(), set_flds, where);
}

// The statement carries no ordering, so when more than `n` rows match, the database decides which
// of them are changed.
int Update_Rec_Where_Limit(std::string_view session_id, std::string_view table, O_Flds& set_flds,
                           int n, std::string_view where) {
    return Update_Recs_Audit(session_id, table, nullptr, n, nullptr, set_flds, where);
}

// Rows must meet the keys and `where` together, yet matching none still gives 0, unlike
// Update_Rec.
int Update_Rec_Keys_Where(std::string_view session_id, std::string_view table, const O_Flds& keys,
                          std::string_view where, O_Flds& set_flds) {
    return Update_Recs_Audit(session_id, table, &keys, 0, nullptr, set_flds, where);
}

int Update_Rec_By_Serial(std::string_view session_id, std::string_view table, O_Flds& set_flds,
                         std::string_view serial) {
    // The temporary keys live until the end of this full expression, which covers the whole
    // update; storing only the reference for later use would leave it dangling.
    return Update_Existing(session_id, table, *Serial_Keys(serial), 0, set_flds, "");
}

int Update_One_Rec_By_Serial(std::string_view session_id, std::string_view table, O_Flds& set_flds,
                             std::string_view serial) {
    // The limit of 1 caps the update at one row on MSSQL, ORACLE and MYSQL, even if the serial is
    // repeated in the table.
    return Update_Existing(session_id, table, *Serial_Keys(serial), 1, set_flds, "");
}

int Update_One_Rec_By_Serial_Info(std::string_view session_id, const O_Table_Info* info,
                                  O_Flds& set_flds, std::string_view serial) {
    if (info == nullptr) return -1173;
    return Update_One_Rec_By_Serial(session_id, info->Name(), set_flds, serial);
}

// ---- Deletes

int Delete_Recs(std::string_view session_id, std::string_view table, const O_Flds* keys,
                std::string_view where, bool all_rows) {
    // The table name is tested ahead of the session here, so a missing name gives -1173 even while
    // the session has an error pending.
    if (table.empty()) return -1173;
    if (const int error = Get_Session_Error_No(session_id); error != 0) return error;
    // Without keys and with an empty `where` the result is the one line " Delete From &T", count
    // 1, which is refused with -1225 below. With `where` "A=1" there are three lines, the head, "
    // Where" and the text, and the delete runs.
    T_Sql_Text sql = Delete_Sql(table, keys, where);
    // A delete without any condition empties the table: only on explicit request.
    if (sql.sql.count() == 1 && !all_rows) return -1225;
    // A delete that finds no row still gives 0; Delete_Rec_By_Serial_Info is the one that reports
    // it.
    return Run(session_id, std::move(sql));
}

int Delete_Recs_By_Info(std::string_view session_id, const O_Table_Info* info, const O_Flds* keys,
                        std::string_view where) {
    if (info == nullptr) return -1173;
    return Delete_Recs(session_id, info->Name(), keys, where);
}

int Delete_Rec(std::string_view session_id, std::string_view table, const O_Flds* keys,
               std::string_view where) {
    return Delete_Recs(session_id, table, keys, where);
}

int Delete_Rec_By_Info(std::string_view session_id, const O_Table_Info* info, const O_Flds* keys,
                       std::string_view where) {
    return Delete_Recs_By_Info(session_id, info, keys, where);
}

int Delete_Rec_Where(std::string_view session_id, std::string_view table, std::string_view where) {
    return Delete_Recs(session_id, table, nullptr, where);
}

int Delete_Rec_Where_Info(std::string_view session_id, const O_Table_Info* info,
                          std::string_view where) {
    return Delete_Recs_By_Info(session_id, info, nullptr, where);
}

// The only function here that passes `all_rows` as true, and so the only one meant for emptying a
// table.
int Delete_All_Recs(std::string_view session_id, std::string_view table) {
    return Delete_Recs(session_id, table, nullptr, "", true);
}

int Delete_Rec_By_Serial_Info(std::string_view session_id, const O_Table_Info* info,
                              std::string_view serial) {
    if (info == nullptr) return -1173;
    // An empty serial names no row, so there is nothing to delete and that counts as success. The
    // test comes before the session check, so a pending session error is not reported in this
    // case.
    if (serial.empty()) return 0;
    if (const int error = Get_Session_Error_No(session_id); error != 0) return error;
    // Gives -1176 when no row has the serial, for instance when a first delete already removed it.
    return Run_Expecting_Row(session_id, Delete_Sql(info->Name(), Serial_Keys(serial).get(), ""));
}

int Delete_Rec_Keys_List(std::string_view session_id, std::string_view table,
                         const Text_Lines* conditions) {
    if (Is_Empty_Text(table)) return -1173;
    if (const int error = Get_Session_Error_No(session_id); error != 0) return error;
    // Nothing to match is a success with nothing deleted. Going on would write a " Where" with no
    // condition behind it.
    if (conditions == nullptr || conditions->empty()) return 0;
    T_Sql_Text sql;
    sql.sql.add(" Delete From &" + std::string(table));
    sql.sql.add(" Where");
    // The lines are used exactly as given, so they must form one complete condition with their own
    // connectors between them. No parameters are taken here, so any values must already be in the
    // text.
    Insert_Strings(sql.sql, *conditions, sql.sql.count());
    return Run(session_id, std::move(sql));
}

int Delete_Rec_Keys_List_By_Info(std::string_view session_id, const O_Table_Info* info,
                                 const Text_Lines* conditions) {
    if (info == nullptr) return -1173;
    return Delete_Rec_Keys_List(session_id, info->Name(), conditions);
}

int Delete_Recs_In_List(std::string_view session_id, std::string_view table,
                        std::string_view key_name, std::string_view where, Text_Lines* values) {
    // A blank table name gives 0 here, as a null list does, and not the -1173 of the other
    // deletes.
    if (Is_Empty_Text(table) || values == nullptr) return 0;
    // Walks backwards because deleting a line shifts the ones after it. With "A", " ", "B", index
    // 2 is kept, index 1 is removed and index 0 is still "A". The caller's own list is what gets
    // trimmed and shortened.
    for (int i = values->count() - 1; i >= 0; --i) {
        (*values)[i] = Trim_Text((*values)[i]);
        if ((*values)[i].empty()) values->delete_line(i);
    }
    // The lambda captures by reference, so it may be used only while this call runs. It builds the
    // complete delete around the key condition it is handed, in parentheses so that the "and" of
    // the where text applies to the whole of it.
    return Exec_Sql_For_Key_List(session_id, key_name, Value_Texts(*values),
                                 [&](const std::string& condition, T_Sql_Text& sql) {
                                     sql.sql.add("Delete From &" + std::string(table));
                                     sql.sql.add("Where (" + condition + ")");
                                     if (!Is_Empty_Text(where))
                                         sql.sql.add("and " + std::string(where));
                                 });
}

// ---- Saves

namespace {

// The insert statements of the standard saves, kept per session and table from one save to the
// next: a save whose columns (types and names, which alone make the statement's text) and whose
// table's resolution (the connection and the table's SQL name on it, found anew at every save)
// are those the statement was prepared for binds its values to it and runs it again.
struct T_Kept_Save_Insert {
    std::string session_id, table, driver, sql_name;
    // Not owned; it is kept only to compare with the connection found at the next save, because a
    // prepared statement belongs to the connection it was prepared on.
    O_DB_Info* db = nullptr;
    // The names are copied into strings of their own, since the fields they came from belong to
    // one save and may be gone by the next.
    std::vector<std::pair<T_Data_Type, std::string>> columns;
    std::unique_ptr<O_Query> query;
    T_Insert_Values values;

    // Compares position by position, because the values are bound in column order. The same fields
    // given in another order, or one of them with another type, do not match, and the statement is
    // prepared anew.
    bool Made_For(const std::vector<T_Insert_Column>& given) const {
        if (given.size() != columns.size()) return false;
        for (std::size_t i = 0; i < given.size(); ++i) {
            const T_Insert_Column& c = given[i];
            // A column either comes from a field, whose own type counts, or is generated by the
            // save and carries its type itself. Run_Save_Insert stores the types by the same rule,
            // and the two must stay alike for a match to be possible.
            const T_Data_Type type = c.fld != nullptr ? c.fld->Data_Type() : c.data_type;
            if (type != columns[i].first || !Same_Bytes(c.name, columns[i].second)) return false;
        }
        return true;
    }
};

T_Kept_Statements<T_Kept_Save_Insert>& Kept_Save_Inserts() {
    // Each thread has its own store, so a kept query is not shared between threads and needs no
    // lock here.
    thread_local T_Kept_Statements<T_Kept_Save_Insert> kept;
    return kept;
}

// The table's resolution a save found for its read, handed to its insert.
struct T_Resolved_Table {
    T_Table_Target target;
    O_DB_Info* db = nullptr;
};

// Runs the insert of a save's columns on the statement kept for the session and table when it
// was made for them, else prepares it (and keeps it when the preparation allows). The table is
// resolved here unless the save did so for its read. `driver` is the session's native driver.
int Run_Save_Insert(std::string_view session_id, const std::string& driver, std::string_view table,
                    const std::vector<T_Insert_Column>& columns, const T_Resolved_Table* resolved) {
    // Declared at function level because `resolved` may be pointed at it and is used after the
    // block that fills it.
    T_Resolved_Table own;
    if (resolved == nullptr) {
        own.target = Resolve_Session_Table(session_id, table, own.db);
        resolved = &own;
    }
    O_DB_Info* const db = resolved->db;
    const T_Table_Target& target = resolved->target;
    T_Kept_Statements<T_Kept_Save_Insert>& kept = Kept_Save_Inserts();
    // Each condition guards the reuse: another connection, SQL table name, driver or column set
    // would make the kept statement the wrong one, and a query that no longer reports itself as
    // kept cannot be run again.
    if (target.result == 0)
        if (T_Kept_Save_Insert* found = kept.Find(session_id, table);
            found != nullptr && found->query->Kept() && found->db == db &&
            Same_Bytes(found->sql_name, target.sql_name) && Same_Bytes(found->driver, driver) &&
            found->Made_For(columns)) {
            // The result of this run is final: a failure is returned and does not lead to a second
            // attempt with a fresh statement.
            return found->values.Run(*found->query, columns);
        }
    auto query = std::make_unique<O_Query>();
    {
        Text_Lines& sql = query->SQL();
        sql.items().reserve(4);
        std::string insert;
        // 13 is the length of "Insert into &", so a table name of 5 characters reserves 18 and the
        // appends need no further allocation.
        insert.reserve(13 + table.size());
        insert.append("Insert into &").append(table);
        sql.items().push_back({std::move(insert), nullptr});
        Add_Insert_Lines(driver, columns, query->Params(), sql);
    }
    query->set_single_run(true);
    Install_Query_Preparation();
    const int result = query->Exec_Query_Kept(session_id);
    // The insert has already been run at this point; the rest only settles whether its statement
    // is kept. It is dropped when the table did not resolve, the query does not allow keeping, or
    // it ran on a connection other than the resolved one.
    if (target.result != 0 || !query->Kept() || query->DB_Info() != db) return result;
    // All fields of the slot are written below, so nothing of a statement it held before can be
    // mixed with the new one. A field added to the struct has to be set here too.
    T_Kept_Save_Insert& slot = kept.Slot_For(session_id, table);
    slot.session_id.assign(session_id);
    slot.table.assign(table);
    slot.driver = driver;
    slot.sql_name = target.sql_name;
    slot.db = db;
    slot.columns.clear();
    for (const T_Insert_Column& c : columns)
        slot.columns.emplace_back(c.fld != nullptr ? c.fld->Data_Type() : c.data_type,
                                  std::string(c.name));
    slot.values.Make(driver, columns);
    // The slot owns the query from here on, so the local pointer must not be used after this.
    slot.query = std::move(query);
    return result;
}

// The column list of a save's insert, its room kept on the thread from one save to the next; a
// save run within a save (as a log's write may be) finds none kept and makes its own.
struct T_Save_Columns {
    std::vector<T_Insert_Column> list;
    // Moving the spare out leaves it empty, which is why a nested save starts with a list of its
    // own. The clear drops entries that point at the previous save's fields but keeps the
    // allocated room.
    T_Save_Columns() : list(std::move(Spare())) { list.clear(); }
    // A nested save gives its list back first, and the outer one then replaces it, so one spare
    // remains per thread.
    ~T_Save_Columns() { Spare() = std::move(list); }
    // A copy would hand back a second list for the same lease, so copying is ruled out.
    T_Save_Columns(const T_Save_Columns&) = delete;
    T_Save_Columns& operator=(const T_Save_Columns&) = delete;

private:
    static std::vector<T_Insert_Column>& Spare() {
        thread_local std::vector<T_Insert_Column> spare;
        return spare;
    }
};

// The insert of a save: what Insert_Std_Rec (or, not `standard`, Insert_Rec) does with the
// record of the keys and then the set fields (each name once, as O_Flds::Add_Flds copies them),
// built from the fields themselves without copying them into that record. A record with an
// S_SERIAL of its own takes the copying way.
int Insert_Saved(std::string_view session_id, std::string_view module_id, std::string_view table,
                 const O_Flds& set_flds, const O_Flds& keys, bool standard,
                 const T_Resolved_Table* resolved = nullptr) {
    // The most columns the two sets can give; names that occur twice make the real number smaller.
    const auto given = static_cast<std::size_t>(keys.count() + set_flds.count());
    T_Save_Columns lease;
    std::vector<T_Insert_Column>& columns = lease.list;
    // Room for every field, the serial and all audit values, so the list does not grow while it is
    // filled.
    columns.reserve(given + 1 + T_Audit_Values::count);
    // Must stay the first entry: its text is set later through `columns.front()`.
    columns.push_back({"S_SERIAL", nullptr, IS_TEXT, {}});  // its value made below
    // The trimmed names of the fields chosen (names compared as O_Flds::Fld_Is_Exist does).
    std::array<std::string_view, 24> near_names;
    // Up to 24 fields the names fit in the array on the stack; from 25 on a vector of `given`
    // entries takes over. Either way there is a place for each field, so `names[chosen++]` stays
    // in range.
    std::vector<std::string_view> far_names;
    if (given > near_names.size()) far_names.resize(given);
    std::string_view* names = far_names.empty() ? near_names.data() : far_names.data();
    std::size_t chosen = 0;
    // Expects a name that is already trimmed, as the stored ones are; the length test spares most
    // of the text comparisons.
    auto has_name = [&](std::string_view trimmed) {
        for (std::size_t i = 0; i < chosen; ++i)
            if (names[i].size() == trimmed.size() && Same_Text(names[i], trimmed)) return true;
        return false;
    };
    // The keys go first, so they win when a name is in both sets: with COMP_NO 1 in the keys and 2
    // in the set fields, the row gets 1.
    for (const O_Flds* flds : {&keys, &set_flds})
        for (int i = 0; i < flds->count(); ++i) {
            const O_Fld* fld = flds->Get(i);
            if (fld == nullptr) continue;
            const std::string_view name = Trim_View(fld->Fld_Name());
            if (has_name(name)) continue;
            names[chosen++] = name;
            columns.push_back({fld->Fld_Name(), fld, IS_TEXT, {}});
        }
    // The columns gathered so far are left unused here, and a merged record is built in the same
    // order, keys before set fields. The plain inserts do not receive `resolved`.
    if (has_name("S_SERIAL")) {
        O_Flds record;
        record.Assign(keys);
        record.Add_Flds(set_flds);
        return standard ? Insert_Std_Rec_2(session_id, module_id, table, record)
                        : Insert_Rec(session_id, table, record);
    }
    // The session looked up once for the audit values, the serial, its error and its driver
    // (as Get_User_Unique_Name, Get_Session_Error_No and Session_Native_Driver find it).
    o_basic_session* const session = Get_Basic_Session(session_id);
    std::optional<T_Audit_Values> audit;
    if (standard) audit.emplace(session_id, session, module_id);
    const std::string serial =
        New_Unique_Id_With(session != nullptr ? std::string_view(session->User_Id) : "");
    if (const int error = session != nullptr ? session->error_no : 0; error != 0) return error;
    if (Is_Empty_Text(table)) return -1173;
    // Fills the entry reserved at the front. `serial` is a local of this function and lives
    // through the insert below.
    columns.front().text = serial;
    // An audit value is added only when it is wanted and neither set has a field of that name, so
    // a value the caller gave is not written twice or replaced.
    if (audit)
        for (int a = 0; a < T_Audit_Values::count; ++a) {
            // The audit names are trimmed already.
            const T_Audit_Values::Item& item = (*audit)[a];
            if (item.wanted && !has_name(item.name))
                columns.push_back({item.name, nullptr, item.data_type, item.text});
        }
    return Run_Save_Insert(
        session_id,
        session != nullptr ? session->session_native_driver : Session_Native_Driver(session_id),
        table, columns, resolved);
}

int Save(std::string_view session_id, std::string_view module_id, std::string_view table,
         std::string_view where, O_Flds& set_flds, const O_Flds& keys, bool standard) {
    // The read and the write name the same table, and nothing between them changes what it
    // resolves to.
    T_Table_Resolution_Scope resolving;
    T_Resolved_Table resolved;
    // A blank name is left unresolved, and the read below is still made, so that its code ends the
    // save.
    if (!Is_Empty_Text(table))
        resolved.target = Resolve_Session_Table(session_id, table, resolved.db);
    // Only whether the row is there counts: its values are not taken.
    const int read =
        Table_Rec_Found_On(session_id, table, &keys, where, resolved.target, resolved.db);
    // The read tests the keys and `where` together, so a row that has the keys but does not meet
    // `where` counts as absent and an insert is tried.
    if (read == -1225)
        return Insert_Saved(session_id, module_id, table, set_flds, keys, standard, &resolved);
    // A failed read says nothing about the row: inserting then could duplicate it.
    if (read != 0) return read;
    // Uses the same keys and where text as the read. If the row disappears in between, the result
    // is -1176; there is no second attempt as an insert.
    return Update_Existing(session_id, table, keys, 0, set_flds, where);
}

}  // namespace

// Only the insert half is plain: when the row exists, the update still sets LAST_DATE, LAST_USER
// and SENT, because both kinds of save end in Update_Existing.
int Save_Rec(std::string_view session_id, std::string_view table, std::string_view where,
             O_Flds& set_flds, const O_Flds& keys) {
    return Save(session_id, "", table, where, set_flds, keys, false);
}

// Without a where text the keys alone decide between insert and update, so they should identify
// the row completely.
int Save_Std_Rec(std::string_view session_id, std::string_view module_id, std::string_view table,
                 O_Flds& set_flds, const O_Flds& keys) {
    return Save(session_id, module_id, table, "", set_flds, keys, true);
}

int Save_Std_Rec_By_Info(std::string_view session_id, std::string_view module_id,
                         const O_Table_Info* info, O_Flds& set_flds, const O_Flds& keys) {
    if (info == nullptr) return -1173;
    return Save_Std_Rec(session_id, module_id, info->Name(), set_flds, keys);
}

// This is the standard save with its audit values, not the counterpart of Save_Rec.
int Save_Rec_By_Info(std::string_view session_id, std::string_view module_id,
                     const O_Table_Info* info, O_Flds& set_flds, const O_Flds& keys) {
    return Save_Std_Rec_By_Info(session_id, module_id, info, set_flds, keys);
}

// For a caller that already knows whether the row is there, so no read is made. If `exists` is
// true and the row is not, the result is -1176; if it is false, the insert is tried without
// looking.
int Write_Std_Rec(std::string_view session_id, std::string_view module_id, std::string_view table,
                  O_Flds& set_flds, const O_Flds& keys, bool exists) {
    if (exists) return Update_Existing(session_id, table, keys, 0, set_flds, "");
    return Insert_Saved(session_id, module_id, table, set_flds, keys, true);
}

// ---- One field by an operator

int Update_Fld_Op(std::string_view session_id, T_Update_State op, std::string_view table,
                  const O_Fld& fld, std::string_view where, const O_Flds* keys) {
    // Only the one field is written: no audit fields are added, and matching no row is not
    // reported as -1176.
    if (Is_Empty_Text(table)) return -1173;
    if (const int error = Get_Session_Error_No(session_id); error != 0) return error;
    return Run(session_id, Update_Fld_Op_Sql(op, table, fld, where, keys));
}

int Update_Table_Fld_Op(std::string_view session_id, T_Update_State op, std::string_view table,
                        const O_Fld& fld, const O_Flds* keys) {
    if (Is_Empty_Text(table)) return -1173;
    return Update_Fld_Op(session_id, op, table, fld, "", keys);
}

int Update_Table_Fld_Op_By_Info(std::string_view session_id, T_Update_State op,
                                const O_Table_Info* info, const O_Fld& fld, const O_Flds* keys) {
    if (info == nullptr) return -1173;
    return Update_Table_Fld_Op(session_id, op, info->Name(), fld, keys);
}

int Update_Num_Fld_Op(std::string_view session_id, T_Update_State op, std::string_view table,
                      long double number, std::string_view fld_name, std::string_view key_values,
                      std::string_view key_names) {
    // Both objects are owned here and outlive the call that reads them. With usSubtract, the
    // number 3 and a QTY field, the column becomes its old value, or 0 when null, less 3.
    const auto fld = O_Fld::Create_Num(fld_name, number);
    const auto keys = Create_Flds_With_Values(key_names, key_values);
    return Update_Table_Fld_Op(session_id, op, table, *fld, keys.get());
}

int Update_Num_Fld_Op_By_Info(std::string_view session_id, T_Update_State op,
                              const O_Table_Info* info, long double number,
                              std::string_view fld_name, std::string_view key_values,
                              std::string_view key_names) {
    if (info == nullptr) return -1173;
    return Update_Num_Fld_Op(session_id, op, info->Name(), number, fld_name, key_values, key_names);
}

int Set_Fld_Text(std::string_view session_id, std::string_view table, std::string_view key_names,
                 std::string_view text, std::string_view fld_name, std::string_view key_values) {
    const auto fld = O_Fld::Create_Text(fld_name, text);
    const auto keys = Create_Flds_With_Values(key_names, key_values);
    // usReplace writes the text as a bound value, so quotes in it need no escaping.
    return Update_Table_Fld_Op(session_id, usReplace, table, *fld, keys.get());
}

int Set_Fld_Text_By_Info(std::string_view session_id, const O_Table_Info* info,
                         std::string_view key_names, std::string_view text,
                         std::string_view fld_name, std::string_view key_values) {
    if (info == nullptr) return -1173;
    return Set_Fld_Text(session_id, info->Name(), key_names, text, fld_name, key_values);
}

// ---- Lists of key values

int Update_Flds_Or_List(std::string_view session_id, std::string_view table,
                        std::string_view key_name, std::string_view where, O_Flds& set_flds,
                        const Text_Lines* values) {
    // A null list selects no row, so nothing is run and the result is 0.
    if (values == nullptr) return 0;
    return Exec_Sql_For_Key_List(
        session_id, key_name, Value_Texts(*values),
        [&](const std::string& condition, T_Sql_Text& sql) {
            // The Set lines are built inside the lambda, not once outside it, because their values
            // have to be bound into the parameters of the very statement they stand in. No audit
            // fields are added.
            sql.sql.add("update &" + std::string(table));
            sql.sql.add("set");
            Insert_Strings(sql.sql,
                           Flds_To_Update_Set_Text(Get_Session_Native_Driver(session_id), set_flds,
                                                   sql.params, true),
                           sql.sql.count());
            sql.sql.add("where (" + condition + ")");
            if (!Is_Empty_Text(where)) sql.sql.add(" and " + std::string(where));
        });
}

int Set_Fld_Text_Or_List(std::string_view session_id, std::string_view table,
                         std::string_view key_name, std::string_view where, std::string_view text,
                         std::string_view fld_name, const Text_Lines* values) {
    const bool has_values = values != nullptr && !values->empty();
    // With neither values nor a where text there would be nothing after "where ", so nothing is
    // run. Either one alone is enough to go on.
    if (!has_values && Is_Empty_Text(where)) return 0;
    // Serves both ways of running: with the key condition of a list, or with an empty condition
    // when only the where text selects rows.
    const auto statement = [&](const std::string& condition, T_Sql_Text& sql) {
        sql.sql.add("update &" + std::string(table));
        sql.sql.add("set  " + std::string(fld_name) + "=" + sql.params.Add(IS_TEXT, text));
        sql.sql.add("where ");
        if (!Is_Empty_Text(where)) sql.sql.add(where);
        // With `where` "A=1" and a key condition the lines are "where ", "A=1", "and" and the
        // condition in parentheses. Without `where` the "and" is left out, and without a condition
        // the text ends after "A=1".
        if (!condition.empty()) {
            if (!Is_Empty_Text(where)) sql.sql.add("and");
            sql.sql.add("(" + condition + ")");
        }
    };
    if (has_values)
        return Exec_Sql_For_Key_List(session_id, key_name, Value_Texts(*values), statement);
    T_Sql_Text sql;
    // The empty condition leaves the where text alone to select the rows, which the test at the
    // top has made sure is not blank.
    statement("", sql);
    return Run(session_id, std::move(sql));
}

int Get_Dict_Value_Posted(std::string_view session_id, std::string_view dict_id,
                          std::string_view dict_value, T_Logic& posted) {
    // `posted` is written only when the result is 0, so the caller has to give it a starting
    // value. Replication switched off gives -1 before the database is asked for anything.
    if (Get_Session_Main_Params(session_id).Replication() == Logic_False) return -1;
    // The separate codes of Table_Exist are folded into the same -1.
    if (Table_Exist(session_id, "S_VALUES_TBL") != 0) return -1;
    // The four keys together pick one setting of one dictionary value for the session's company;
    // the setting's name is itself a key, and its value is read from FLD_VAL.
    O_Flds keys;
    keys.Add_Text_Fld("COMP_NO", Get_Session_Comp_Id(session_id));
    keys.Add_Text_Fld("DICT_ID", dict_id);
    keys.Add_Text_Fld("DICT_VAL", dict_value);
    keys.Add_Text_Fld("FLD_NAME", "POSTED");
    O_Flds row;
    const int result = Get_Rec(session_id, "S_VALUES_TBL", &keys, "", "", row);
    if (result == 0) posted = row.Name_AsLogic("FLD_VAL");
    return result;
}

}  // namespace qzv
