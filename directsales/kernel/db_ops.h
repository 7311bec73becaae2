// Stored database operations: named SQL statements kept as values of the dictionary "S_DB_OP"
// in S_DICT_IMAGE_TBL, one per company, and run later on the company's data connection. Only an
// administrator may run one.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// The dictionary of the stored operations.
inline constexpr const char* Db_Op_Dict_Id = "S_DB_OP";

// A stored operation: its name and its SQL text (one or more lines).
struct T_Db_Op {
    std::string name;
    std::string sql;
};

// Whether the session's user is an administrator, the only user who may define or run an
// operation.
bool Db_Op_User_Allowed();
// The operation of the code among the session company's records: 0, -1225 when there is none, or
// the read's error.
int Read_Db_Op(std::string_view session_id, std::string_view code, T_Db_Op& op);
// The operation saved under the code for the session's company, its DICT_ID always "S_DB_OP".
int Save_Db_Op(std::string_view session_id, std::string_view code, const T_Db_Op& op);
// The SQL text executed as it stands on the session's data connection of module "SA"; the
// execution's result. A user who is not an administrator is refused (-1109) and nothing runs.
int Run_Db_Op(std::string_view session_id, std::string_view sql);

}  // namespace qzv
