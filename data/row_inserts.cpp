// The insert of rows with a new S_SERIAL.
#include "data/row_inserts.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/query.h"
#include "data/query_preparation.h"
#include "data/record_writes.h"

namespace qzv {

namespace {

bool Plain_Value(const O_Fld& fld) {
    return fld.FParam_Ref != Logic_True && fld.FUpdate_Op == usReplace;
}

}  // namespace

T_Row_Inserter::T_Row_Inserter(std::string_view session_id, std::string_view module_id,
                               std::string_view table, bool standard)
    : f_session_id(session_id), f_module_id(module_id), f_table(table), f_standard(standard) {}

T_Row_Inserter::~T_Row_Inserter() = default;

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
    if (params == nullptr && !f_columns.empty() && f_query != nullptr && f_query->Kept()) {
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
        // whose columns are the prepared ones have the same, found at the first of them.
        if (plain && f_audit != nullptr && Same_Columns(columns, true)) {
            if (f_present_count != record.count()) {
                f_audit->Mark_Present(record, f_present);
                f_present_count = record.count();
            }
            for (int a = 0; a < T_Audit_Values::count; ++a)
                if (const T_Audit_Values::Item& item = (*f_audit)[a]; item.wanted && !f_present[a])
                    columns.push_back({item.name, nullptr, item.data_type, item.text});
        }
        if (plain && Same_Columns(columns, false)) {
            T_Sql_Params values;
            Add_Insert_Values(Session_Native_Driver(f_session_id), columns, values, true);
            return f_query->Exec_Again(std::move(values));
        }
    }
    if (f_audit != nullptr) Add_Audit_Flds(*f_audit, record);
    return Prepare_And_Run(record, params);
}

bool T_Row_Inserter::Same_Columns(const std::vector<T_Insert_Column>& columns, bool prefix) const {
    if (prefix ? columns.size() > f_columns.size() : columns.size() != f_columns.size())
        return false;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const T_Insert_Column& given = columns[i];
        const Column& column = f_columns[i];
        if (given.data_type != column.type || given.name != column.name) return false;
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
    return result;
}

}  // namespace qzv
