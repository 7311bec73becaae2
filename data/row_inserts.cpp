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

int T_Row_Inserter::Insert(O_Flds& record, const T_Sql_Params* params) {
    if (f_standard) {
        if (f_audit == nullptr)
            f_audit = std::make_unique<T_Audit_Values>(f_session_id, f_module_id);
        Add_Audit_Flds(*f_audit, record);
    }
    if (O_Fld* serial = record.Fld_Is_Exist("S_SERIAL")) {
        if (serial->AsText().empty()) serial->set_AsText(New_Unique_Id());
    } else {
        record.Insert_text_Fld(0, "S_SERIAL", Get_User_Unique_Name(f_session_id));
    }
    if (const int error = Get_Session_Error_No(f_session_id); error != 0) return error;
    if (Is_Empty_Text(f_table)) return -1173;
    if (params != nullptr || !Same_Columns(record)) return Prepare_And_Run(record, params);
    // The prepared statement's values, bound as the statement was built (Add_Insert_Lines
    // gives the text and values of Insert_Sql for columns of names of their own).
    std::vector<T_Insert_Column> columns;
    columns.reserve(f_columns.size());
    for (int i = 0; i < record.count(); ++i) {
        const O_Fld* fld = record.Get(i);
        columns.push_back({fld->Fld_Name(), fld, fld->Data_Type(), {}});
    }
    T_Sql_Params values;
    f_lines.clear();
    Add_Insert_Lines(Session_Native_Driver(f_session_id), columns, values, f_lines);
    return f_query->Exec_Again(std::move(values));
}

bool T_Row_Inserter::Same_Columns(const O_Flds& record) const {
    if (f_columns.empty() || f_query == nullptr || !f_query->Kept() ||
        static_cast<std::size_t>(record.count()) != f_columns.size())
        return false;
    for (int i = 0; i < record.count(); ++i) {
        const O_Fld* fld = record.Get(i);
        const Column& column = f_columns[static_cast<std::size_t>(i)];
        if (fld == nullptr || !Plain_Value(*fld) || fld->Data_Type() != column.type ||
            fld->Fld_Name() != column.name)
            return false;
    }
    return true;
}

void T_Row_Inserter::Keep_Columns(const O_Flds& record) {
    f_columns.clear();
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
