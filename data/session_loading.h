// Session data loading: a session's user rights (user type, permission rows of the user and his
// groups, user types per module), its system parameters from the parameters table, and the
// company rows that direct a module's connection to a database of its own.
#pragma once

#include <string_view>

#include "core/data_table.h"
#include "core/enumerations.h"
#include "core/field_records.h"

namespace qzv {

class o_security;
class o_session;
class o_module_db_data;

// Installs the loaders below into the sessions (parameters, security, module connection data).
void Install_Session_Data_Loaders();

// Load_Security on the session's security object, then the session's user type from it; 0 and
// nothing done for an id that names no session.
int Load_Session_Security(std::string_view session_id);
// The type of the session's user as his S_USER_TBL row gives it (N without a user or a row),
// written into the session (its letter, which its security object takes): the one place that
// every log-in and sign-out sets it.
T_User_Type Load_Session_User_Type(std::string_view session_id);
// The user type from S_USER_TBL (Load_Session_User_Type); for a super user type nothing more.
// Otherwise the user's permission rows merged with his groups' rows by MENU_ID, and the highest
// user type per module of his and his groups' module rows. 0 or the first failed read's code.
int Load_Security(o_security& sec);
// The merge of the group rows into the user's rows: a menu the user has no row for gets the
// group's row under the user's id; a menu he has one for gets the union of both permissions.
void Merge_Group_Perm_Rows(const O_Data_Table& group_rows, std::string_view user_id,
                           O_Data_Table& user_rows);
// One row per module (MODULE_ID, USER_TYPE letter): the highest type among the rows of that
// module id.
void Build_Module_User_Types(const O_Data_Table& module_rows, O_Data_Table& module_table);

// The parameter load of a session: the basic session's system parameters from the parameters
// table; 0, or -1 when the read failed.
int Load_Session_Main_Params(o_session& session);

// DATA_SRVR, DATA_DRVR, DATA_DB, DATA_USER and DATA_PASS of a company row replace the server,
// driver, database, user and password of the connection data unless blank.
void Apply_Comp_DB_Data(o_module_db_data& data, const O_Flds& flds);
// The company's S_MASTER_COMP_TBL row, then the module's S_MODULE_COMP_TBL row of the company,
// applied over the connection data.
void Load_Module_Comp_DB_Data(o_session& session, o_module_db_data& data);

}  // namespace qzv
