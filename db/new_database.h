// Making a new database: the system tables created for the connection's kind from their
// declarations, with their indexes, then the rows a first session needs (company "001" with open
// periods and its currency, the modules with the firm's names and starting language, and the
// administrator, whose first password is stored hashed). An existing database is brought up to
// the declarations at each start (db/schema_upgrade.h).
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/digests.h"
#include "core/enumerations.h"
#include "core/text_search.h"

namespace qzv {

class O_DB_Info;
class O_Flds;
struct T_System_Table;

// What a new database is seeded with. The administrator's id and first password come from the
// caller; nothing here holds a built-in login.
struct T_New_Database {
    std::string Admin_Id;
    std::string Admin_Password;
    int Password_Iterations = Default_Password_Iterations;
    std::string Comp_Id = "001";
    std::string Comp_AName = "الشركة";
    std::string Comp_LName = "Company";
    // The language a first start shows: the administrator's and the module's starting language.
    // Latin, so that the main window's language button offers Arabic.
    T_Language Language = LATIN;
    // First day of the first fiscal year; blank: 1 January of this year. Its twelve periods are
    // open.
    std::string Year_Start;
    std::vector<std::string> Modules = {"SA"};
};

// The physical name of a system table for the session; empty when the name is not registered.
std::string System_Table_Phys_Name(std::string_view session_id, std::string_view name);

// Whether the connection's database holds the system table (asked of the database itself, so an
// empty database is no error).
bool Has_System_Table(std::string_view session_id, O_DB_Info& db, std::string_view name);

// The upper-cased names (without a schema) of the tables the connection's database holds; empty
// when they cannot be read.
std::set<std::string> Database_Table_Names(O_DB_Info& db);

// CREATE TABLE of the table from the given definition lines (its full lines when none) for the
// connection's kind, then its indexes (Table_Index_Lines) over the columns it has; texts compare
// exactly on every kind (a MariaDB table is utf8mb4 with its binary collation). 0; -1043
// (logged) for a declaration with a problem (Table_Declaration_Problem); -1057 (logged) when the
// database refuses a statement, and a table whose index was refused is dropped again.
int Create_System_Table(std::string_view session_id, O_DB_Info& db, const T_System_Table& table,
                        const Text_Lines* lines = nullptr);
// Creates every system table that the database lacks; 0 or the first error.
int Create_System_Tables(std::string_view session_id, O_DB_Info& db);

// Inserts a record into a system table with a new serial and the standard columns (bound
// values only); 0, or -1057 (logged).
int Insert_System_Row(std::string_view session_id, O_DB_Info& db, std::string_view table,
                      O_Flds& flds);

// The system tables that a new database gets rows in (besides S_CONFIG_TBL): every start needs
// their rows, so a database that lacks one cannot be mended by making it again empty.
const std::vector<std::string_view>& Seeded_System_Tables();

// Inserts the seed's administrator (user record with the hash of the first password, and his
// right in every module of the seed's company); -1 when the id or password is blank, else 0 or
// the first error.
int Insert_Admin_User(std::string_view session_id, O_DB_Info& db, const T_New_Database& seed);

// Makes sure an administrator exists: nothing (0) when S_USER_TBL has a user of type "A".
// Otherwise the administrator of the id is inserted as Insert_Admin_User does, with the password
// ask_password answers; none is made without a password (-1, nothing written). A failed read of
// the table answers its code and makes nobody.
int Create_Default_Admin_User(std::string_view session_id, std::string_view admin_id,
                              const std::function<std::string()>& ask_password);

// Creates the tables and seeds them. -1056 when the database holds S_CONFIG_TBL already (it is
// left untouched), -1 when the administrator's id or password is blank, else 0 or the first
// error, after which the tables made here are dropped again.
int Make_New_Database(std::string_view session_id, O_DB_Info& db, const T_New_Database& seed);

}  // namespace qzv
