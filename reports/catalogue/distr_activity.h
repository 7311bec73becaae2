// The distributor activity report's call of a stored procedure the operator names: the name is
// checked (letters, digits and "_", with an optional "schema." before it) and the arguments are
// bound, in the call form of the database engine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/field_sql.h"

namespace qzv {

// A name of letters, digits and "_", or two such names joined by ".".
bool Is_Procedure_Name(std::string_view name);

struct T_Procedure_Arg {
    std::string Name;  // ITEM_ID, DISTR_ID, FROM_DATE or TO_DATE
    T_Data_Type Data_Type = IS_TEXT;
    std::string Value;
};

enum T_Procedure_Call_Error : int {
    pceNone = 0,
    pceBadName,       // the name is no procedure name
    pceNoProcedures,  // the engine has no stored procedures (SQLite)
};

// The call of the procedure with the arguments, in their order, on the driver's engine: SQL
// Server (and other ODBC servers) "EXEC name @ITEM_ID = :ITEM_ID, ...", MariaDB
// "CALL name(:ITEM_ID, ...)"; the values bound. SQLite and an unknown driver refuse.
T_Procedure_Call_Error Procedure_Call_Sql(std::string_view driver, std::string_view name,
                                          const std::vector<T_Procedure_Arg>& args,
                                          T_Sql_Text& call);

}  // namespace qzv
