// The stored database operations.
#include "directsales/kernel/db_ops.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_search.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sessions.h"
#include "data/sql_runners.h"
#include "data/users_groups.h"

namespace qzv {

namespace {

// Keeps named SQL texts as dictionary rows and executes a text on request. Reading and saving
// build the same three-part key, so an operation saved for one company is not found from a session
// of another. Running takes the SQL text itself, not a code, so a stored operation has to be read
// before it can be run.
constexpr const char* Db_Op_Table = "S_DICT_IMAGE_TBL";

void db_op_keys(std::string_view session_id, std::string_view code, O_Flds& keys) {
    keys.Add_Text_Fld("DICT_ID", Db_Op_Dict_Id);
    keys.Add_Text_Fld("DICT_VAL", code);
    keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session_id));
}

}  // namespace

bool Db_Op_User_Allowed() { return Current_User().Is_Admin() == Logic_True; }

int Read_Db_Op(std::string_view session_id, std::string_view code, T_Db_Op& op) {
    O_Flds keys, row;
    db_op_keys(session_id, code, keys);
    if (const int result =
            Get_Rec(session_id, Db_Op_Table, &keys, "IMAGE_LNAME,IMAGE_ANOTE", "", row);
        result != 0)
        return result;
    // Reached only after a successful read, so on an error the caller's op keeps its earlier
    // values.
    op.name = row.get_text("IMAGE_LNAME");
    op.sql = row.get_text("IMAGE_ANOTE");
    return 0;
}

int Save_Db_Op(std::string_view session_id, std::string_view code, const T_Db_Op& op) {
    O_Flds keys, set;
    db_op_keys(session_id, code, keys);
    // One name fills both name columns; Read_Db_Op takes it back from IMAGE_LNAME.
    set.Add_Text_Fld("IMAGE_ANAME", op.name);
    set.Add_Text_Fld("IMAGE_LNAME", op.name);
    set.Add_Text_Fld("IMAGE_ANOTE", op.sql);
    return Save_Rec(session_id, Db_Op_Table, "", set, keys);
}

int Run_Db_Op(std::string_view session_id, std::string_view sql) {
    if (!Db_Op_User_Allowed()) return -1088;
    // A memo keeps its lines with CR LF ends.
    Text_Lines lines = Split_By_Char(sql, U'\n');
    // "A\r\nB" splits into "A\r" and "B", and the first becomes "A" here. The empty test comes
    // first because back() on an empty string is undefined.
    for (int i = 0; i < lines.count(); ++i)
        if (!lines[i].empty() && lines[i].back() == '\r') lines[i].pop_back();
    return Exec_Sql_Lines_On_DB(
        session_id, lines, nullptr,
        Get_Session_DB_Info(session_id, "SA", Get_Session_Comp_Id(session_id), DATA_DB_TYPE));
}

}  // namespace qzv
