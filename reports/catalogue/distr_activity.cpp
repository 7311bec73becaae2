// The distributor activity report's procedure call.
#include "reports/catalogue/distr_activity.h"

#include "core/db_kinds.h"
#include "core/text_basics.h"
#include "platform/db/db_types.h"

namespace qzv {

namespace {

// Builds a stored procedure call in the form the driver's backend takes. The name is checked
// first, then the values are added as named parameters and only their placeholders go into the
// text.
bool is_plain_name(std::string_view part) {
    if (part.empty()) return false;
    for (const char c : part)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}

}  // namespace

bool Is_Procedure_Name(std::string_view name) {
    const std::size_t dot = name.find('.');
    // "A.B" is split at the first dot and both parts are checked; "A.B.C" fails because the second
    // part still holds a dot, and ".B" because the first is empty.
    if (dot == std::string_view::npos) return is_plain_name(name);
    return is_plain_name(name.substr(0, dot)) && is_plain_name(name.substr(dot + 1));
}

T_Procedure_Call_Error Procedure_Call_Sql(std::string_view driver, std::string_view name,
                                          const std::vector<T_Procedure_Arg>& args,
                                          T_Sql_Text& call) {
    // Cleared first, so an error return leaves an empty call.
    call = {};
    // The name is joined into the SQL text and cannot be a parameter, hence the check.
    if (!Is_Procedure_Name(name)) return pceBadName;
    const std::string kind = Driver_Kind_Name(Trim_Text(driver));
    const plat::Db_Backend_Kind backend = plat::backend_for_driver(kind);
    if (backend == plat::Db_Backend_Kind::mariadb) {
        std::string sql = "CALL " + std::string(name) + "(";
        // CALL matches arguments by position, so args must follow the procedure's own parameter
        // order.
        for (std::size_t i = 0; i < args.size(); ++i)
            sql += (i > 0 ? ", " : "") +
                   call.params.Add_Named(args[i].Name, args[i].Data_Type, args[i].Value);
        call.sql.add(sql + ")");
        return pceNone;
    }
    if (backend != plat::Db_Backend_Kind::odbc) return pceNoProcedures;
    std::string sql = "EXEC " + std::string(name);
    // Here each argument is matched by its name, as in "EXEC P @A = ..., @B = ...".
    for (std::size_t i = 0; i < args.size(); ++i)
        sql += std::string(i > 0 ? ", @" : " @") + args[i].Name + " = " +
               call.params.Add_Named(args[i].Name, args[i].Data_Type, args[i].Value);
    call.sql.add(sql);
    return pceNone;
}

}  // namespace qzv
