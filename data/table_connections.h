// Table connections: which connection of a session holds a registered table (opened on first
// use), the table's name as SQL must write it on that connection (owner prefix, Oracle user,
// MSSQL database), whether the table exists in its database (cached in the registry entry) and
// the table's dictionary filter.
#pragma once

#include <string>
#include <string_view>

#include "core/text_basics.h"

namespace qzv {

class O_DB_Info;
class O_Table_Info;

// The connection of the table, not opened.
O_DB_Info* Get_Table_Session_DB_Info(std::string_view session_id, const O_Table_Info* entry);
// The connection of the table, opened when it is not connected (an open error is not reported
// here); none without entry.
O_DB_Info* Get_Table_DB_Info(std::string_view session_id, const O_Table_Info* entry);
// True when the table has no database apart: its connection (Get_Table_DB_Info) is then the
// session's one for its module, company part (Get_Table_Comp_Part) and kind.
bool Table_Uses_Session_DB(const O_Table_Info* entry);
// The base name with the owner part ("SALES.A..." on Oracle, owner prefix + name otherwise);
// empty when the connection is missing or cannot be opened, or the name is not registered.
std::string Get_Owner_Table_Name(std::string_view session_id, O_DB_Info* db_info,
                                 std::string_view name);
std::string Get_Table_Owner_Name(std::string_view session_id, const O_Table_Info* entry);
// The name used in SQL: the owner name, with the database name in front on MSSQL with an owner.
std::string Get_Full_Table_Name(std::string_view session_id, const O_Table_Info* entry);
// The same on the table's connection already found (Get_Table_DB_Info).
std::string Get_Full_Table_Name_On(std::string_view session_id, const O_Table_Info* entry,
                                   O_DB_Info* db_info);
// Get_Owner_Table_Name and Get_Full_Table_Name_On for the registry's own entry of its name (as
// Get_Table_Info answers it): the same names without looking the entry up again.
std::string Get_Registered_Owner_Table_Name(std::string_view session_id, O_DB_Info* db_info,
                                            const O_Table_Info* entry);
std::string Get_Registered_Full_Table_Name_On(std::string_view session_id,
                                              const O_Table_Info* entry, O_DB_Info* db_info);
// 0 or -1173, cached in the entry's Table_Is_Exist.
int Table_Exist_In_DB(std::string_view session_id, O_Table_Info* entry);
// Table_Exist_In_DB of the registered table; -1060 when the name is not registered.
int Table_Exist_By_Name(std::string_view session_id, std::string_view name);
// Whether the table in its database has an index whose first column is the column (ASCII case
// ignored), asked of the database itself: it answers for every table, whoever made it. False on
// kinds other than SQLite and MariaDB, without a connection, or when the catalog cannot be read.
bool Column_Leads_Index(std::string_view session_id, const O_Table_Info* entry,
                        std::string_view column);
// The dictionary's filter for the alias; empty unless the entry names a known dictionary.
std::string Get_Table_Dict_Filter(std::string_view session_id, const O_Table_Info* entry,
                                  std::string_view alias, T_Logic disable_prefix);

}  // namespace qzv
