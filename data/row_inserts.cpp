// The insert of rows with a new S_SERIAL.
#include "data/row_inserts.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/kept_statements.h"
#include "data/query.h"
#include "data/query_preparation.h"
#include "data/record_writes.h"

namespace qzv {

namespace {

// A value bound from the field's text: a picture's bytes are in its stream, which only a
// statement of the row's own reads.
bool Plain_Value(const O_Fld& fld) {
    return fld.FParam_Ref != Logic_True && fld.FUpdate_Op == usReplace &&
           fld.Data_Type() != IS_IMAGE;
}

// The statements inserters left, per session and table (and whether they add the audit columns),
// with the table's resolution they were prepared under and the state of a later row.
struct T_Kept_Row_Insert {
    std::string session_id, table, sql_name, driver;
    bool standard = false;
    O_DB_Info* db = nullptr;
    std::unique_ptr<O_Query> query;
    std::vector<T_Row_Inserter::Column> columns;
    T_Insert_Values values;
};

T_Kept_Statements<T_Kept_Row_Insert>& Kept_Row_Inserts() {
    thread_local T_Kept_Statements<T_Kept_Row_Insert> kept;
    return kept;
}

}  // namespace

T_Row_Inserter::T_Row_Inserter(std::string_view session_id, std::string_view module_id,
                               std::string_view table, bool standard)
    : f_session_id(session_id), f_module_id(module_id), f_table(table), f_standard(standard) {}

T_Row_Inserter::~T_Row_Inserter() {
    // A statement of plain columns prepared under the resolution found at the first row is left
    // for the next inserter of the session and table.
    if (!f_resolved || f_query == nullptr || !f_query->Kept() || f_columns.empty() ||
        f_query->DB_Info() != f_db)
        return;
    T_Kept_Row_Insert& slot = Kept_Row_Inserts().Slot_For(f_session_id, f_table);
    slot.session_id = f_session_id;
    slot.table = f_table;
    slot.sql_name = std::move(f_sql_name);
    slot.driver = std::move(f_driver);
    slot.standard = f_standard;
    slot.db = f_db;
    slot.query = std::move(f_query);
    slot.columns = std::move(f_columns);
    slot.values = std::move(f_values);
}

void T_Row_Inserter::Take_Kept() {
    T_Table_Target target = Resolve_Session_Table(f_session_id, f_table, f_db);
    if (target.result != 0) return;
    f_resolved = true;
    f_sql_name = std::move(target.sql_name);
    f_driver = Session_Native_Driver(f_session_id);
    T_Kept_Row_Insert* found = Kept_Row_Inserts().Find(f_session_id, f_table);
    if (found == nullptr || found->standard != f_standard || !found->query->Kept() ||
        found->db != f_db || !Same_Bytes(found->sql_name, f_sql_name) ||
        !Same_Bytes(found->driver, f_driver))
        return;
    f_query = std::move(found->query);
    f_columns = std::move(found->columns);
    f_values = std::move(found->values);
    f_present_count = -1;
    f_taken = true;
}

void Set_Insert_Serial(std::string_view session_id, O_Flds& record) {
    if (O_Fld* serial = record.Fld_Is_Exist("S_SERIAL")) {
        if (serial->AsText().empty()) serial->set_AsText(New_Unique_Id());
    } else {
        // The look-up above found no S_SERIAL: the field goes first without another one.
        auto serial_fld = O_Fld::Create_Text("S_SERIAL", Get_User_Unique_Name(session_id));
        if (record.count() == 0)
            record.Add_Force(std::move(serial_fld));
        else
            record.Insert_Owned(0, std::move(serial_fld));
    }
}

int T_Row_Inserter::Insert(O_Flds& record, const T_Sql_Params* params) {
    if (f_standard && f_audit == nullptr)
        f_audit = std::make_unique<T_Audit_Values>(f_session_id, f_module_id);
    Set_Insert_Serial(f_session_id, record);
    if (const int error = Get_Session_Error_No(f_session_id); error != 0) return error;
    if (Is_Empty_Text(f_table)) return -1173;
    if (f_query == nullptr && params == nullptr && !f_resolved) Take_Kept();
    const bool taken = f_taken;
    f_taken = false;
    if (params == nullptr && !f_columns.empty() && f_query != nullptr && f_query->Kept()) {
        // A first row is given the audit fields it lacks, as a statement of its own would give
        // them, also on a statement taken over.
        if (taken && f_audit != nullptr) Add_Audit_Flds(*f_audit, record);
        // The record's fields and the audit values it lacks, bound to the prepared statement
        // when they are its columns (Add_Insert_Lines gives the text and values of Insert_Sql
        // for columns of names of their own); the record is not given the audit fields then.
        std::vector<T_Insert_Column>& columns = f_bound;
        columns.clear();
        for (int i = 0; i < record.count(); ++i) {
            const O_Fld* fld = record.Get(i);
            if (fld == nullptr || !Plain_Value(*fld)) break;
            columns.push_back({fld->Fld_Name(), fld, fld->Data_Type(), {}});
        }
        const bool plain = static_cast<int>(columns.size()) == record.count();
        // The audit names a record has are a matter of its names: records of as many fields
        // whose columns are the prepared ones have the same, found at the first of them. The
        // record's own columns, found the prepared ones, are not compared again.
        std::size_t same = 0;
        if (plain && f_audit != nullptr && Same_Columns(columns, true, 0)) {
            same = columns.size();
            if (f_present_count != record.count()) {
                f_audit->Mark_Present(record, f_present);
                f_present_count = record.count();
            }
            for (int a = 0; a < T_Audit_Values::count; ++a)
                if (const T_Audit_Values::Item& item = (*f_audit)[a]; item.wanted && !f_present[a])
                    columns.push_back({item.name, nullptr, item.data_type, item.text});
        }
        if (plain && Same_Columns(columns, false, same)) {
            // The values go straight to the engine, read from where the first such row found
            // they come from (Add_Insert_Values binds the same).
            if (f_values.empty()) f_values.Make(Session_Native_Driver(f_session_id), columns);
            return f_values.Run(*f_query, columns);
        }
    }
    if (f_audit != nullptr) Add_Audit_Flds(*f_audit, record);
    return Prepare_And_Run(record, params);
}

bool T_Row_Inserter::Same_Columns(const std::vector<T_Insert_Column>& columns, bool prefix,
                                  std::size_t from) const {
    if (prefix ? columns.size() > f_columns.size() : columns.size() != f_columns.size())
        return false;
    for (std::size_t i = from; i < columns.size(); ++i) {
        const T_Insert_Column& given = columns[i];
        const Column& column = f_columns[i];
        if (given.data_type != column.type || !Same_Bytes(given.name, column.name)) return false;
    }
    return true;
}

void T_Row_Inserter::Keep_Columns(const O_Flds& record) {
    f_columns.clear();
    f_present_count = -1;
    std::vector<Column> columns;
    for (int i = 0; i < record.count(); ++i) {
        const O_Fld* fld = record.Get(i);
        if (fld == nullptr || !Plain_Value(*fld)) return;
        const std::string_view name = Trim_View(fld->Fld_Name());
        if (name.empty()) return;
        for (const Column& earlier : columns)
            if (Same_Text(Trim_View(earlier.name), name)) return;
        columns.push_back({fld->Fld_Name(), fld->Data_Type()});
    }
    f_columns = std::move(columns);
}

int T_Row_Inserter::Prepare_And_Run(O_Flds& record, const T_Sql_Params* params) {
    T_Sql_Text sql = Insert_Sql(f_session_id, f_table, record);
    if (params != nullptr)
        for (const T_Sql_Param& p : params->items())
            sql.params.Add_Named(p.name, p.data_type, p.text);
    f_query = std::make_unique<O_Query>();
    f_query->set_SQL(std::move(sql.sql));
    f_query->Params() = std::move(sql.params);
    f_query->set_single_run(true);
    Install_Query_Preparation();
    const int result = f_query->Exec_Query_Kept(f_session_id);
    if (params == nullptr)
        Keep_Columns(record);
    else
        f_columns.clear();
    f_values.clear();
    return result;
}

}  // namespace qzv
