// Creating the system tables and their indexes for a database kind, seeding a new database, and
// adding missing indexes to an existing one.
#include "db/new_database.h"

#include <algorithm>
#include <exception>
#include <set>
#include <vector>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/db_kinds.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/keyword_tables.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/db_connections.h"
#include "data/physical_table_names.h"
#include "data/record_reads.h"
#include "data/sessions.h"
#include "data/table_connections.h"
#include "data/table_registry.h"
#include "data/transactions.h"
#include "db/system_tables.h"
#include "platform/db/db_connection.h"

namespace qzv {

namespace {

std::string Kind_Of(const O_DB_Info& db) { return Driver_Kind_Name(db.Native_Driver_Name()); }

std::string Joined(const Text_Lines& lines) {
    std::string sql;
    for (const Text_Line& line : lines) sql += line.text + "\n";
    return sql;
}

// Runs one statement; a refusal is logged without its values and answers -1057.
int Execute(std::string_view session_id, O_DB_Info& db, const std::string& sql,
            const plat::Db_Params& params, std::string_view what) {
    plat::Db_Connection* connection = db.connection();
    if (!connection) return -1055;
    try {
        connection->execute(sql, params);
        return 0;
    } catch (const std::exception& e) {
        return Log_DB_Error(session_id, what, e.what());
    }
}

// The column names are quoted by the session's native driver: a session without one takes the
// connection's kind for the time of the statement.
class Native_Driver_Scope {
public:
    Native_Driver_Scope(std::string_view session_id, const O_DB_Info& db)
        : f_session(Basic_Session_List().get_basic_session(session_id)) {
        if (f_session && f_session->session_native_driver.empty()) {
            f_session->session_native_driver = Kind_Of(db);
            f_set = true;
        }
    }
    ~Native_Driver_Scope() {
        if (f_set) f_session->session_native_driver.clear();
    }
    Native_Driver_Scope(const Native_Driver_Scope&) = delete;
    Native_Driver_Scope& operator=(const Native_Driver_Scope&) = delete;

private:
    o_basic_session* f_session;
    bool f_set = false;
};

// Stored texts compare the same way on every kind: byte for byte, so that letter case counts
// and Arabic letters are told apart, with trailing blanks ignored (as the system's own value
// comparison right-trims). A MariaDB table takes utf8mb4 with its binary collation, whatever the
// database's default character set; SQLite's text columns take RTRIM (Get_Create_Table_Columns)
// and its LIKE is made case-sensitive when the connection opens. The system's keys are stored
// upper-cased and its lookups upper-case what they look for; user ids compare case-sensitively.
std::string Table_Text_Options(const std::string& kind) {
    return kind == "MYSQL" ? " CHARACTER SET utf8mb4 COLLATE utf8mb4_bin" : "";
}

void Drop_Table(std::string_view session_id, O_DB_Info& db, const std::string& phys) {
    Execute(session_id, db, "DROP TABLE " + phys, {}, "Drop Table " + phys);
}

// CREATE INDEX of each index line of the new table whose columns are all among the names (the
// columns it was made with, upper-cased). 0 or the first error.
int Create_Table_Indexes(std::string_view session_id, O_DB_Info& db, const T_System_Table& table,
                         const std::vector<std::string>& names) {
    const std::string phys = System_Table_Phys_Name(session_id, table.Name);
    const std::string kind = Kind_Of(db);
    for (const Text_Line& line : Table_Index_Lines(table)) {
        const Text_Lines columns = Parse_Index_Line(line.text).Columns;
        bool present = true;
        for (const Text_Line& column : columns)
            present = present && std::find(names.begin(), names.end(), column.text) != names.end();
        if (!present) continue;
        const std::string sql = Get_Create_Index_Text(phys, line.text, kind, false);
        if (int result = Execute(session_id, db, sql, {}, "Create Index " + phys); result != 0)
            return result;
    }
    return 0;
}

// CREATE TABLE and its indexes, without reading the database's list of tables again.
int Create_Table_With_Indexes(std::string_view session_id, O_DB_Info& db,
                              const T_System_Table& table, const Text_Lines* lines) {
    const std::string phys = System_Table_Phys_Name(session_id, table.Name);
    if (phys.empty()) return -1021;
    if (const std::string problem = Table_Declaration_Problem(table); !problem.empty()) {
        Log_DB_Error(session_id, "Create Table " + phys, problem);
        return -1043;
    }
    Native_Driver_Scope scope(session_id, db);
    const std::string kind = Kind_Of(db);
    const Text_Lines definitions = lines ? *lines : Table_Column_Lines(table);
    const Text_Lines columns = Get_Create_Table_Columns(definitions, kind);
    if (columns.empty()) return -1023;
    int result =
        Execute(session_id, db,
                "CREATE TABLE " + phys + " (\n" + Joined(columns) + ")" + Table_Text_Options(kind),
                {}, "Create Table " + phys);
    if (result != 0) return result;
    std::vector<std::string> names;
    for (const Text_Line& line : definitions)
        names.push_back(Trim_Upper_Text(line.text.substr(0, line.text.find(';'))));
    result = Create_Table_Indexes(session_id, db, table, names);
    // A table is made whole or not at all.
    if (result != 0) Drop_Table(session_id, db, phys);
    return result;
}

// Creates every system table that the database lacks, noting the physical names of those made.
// The database's tables are listed once, and the connection's list is read again once at the end:
// listing them for each of the few hundred tables made a new database's cost grow with the square
// of their number.
int Create_Missing_Tables(std::string_view session_id, O_DB_Info& db,
                          std::vector<std::string>& made) {
    const std::set<std::string> existing = Database_Table_Names(db);
    int result = 0;
    for (const T_System_Table& table : System_Table_Defs()) {
        if (table.Columns.empty()) continue;
        const std::string phys = System_Table_Phys_Name(session_id, table.Name);
        if (existing.contains(Upper_Text(phys))) continue;
        result = Create_Table_With_Indexes(session_id, db, table, nullptr);
        if (result != 0) break;
        made.push_back(phys);
    }
    db.force_Read_Db_Tables();
    return result;
}

void Add_Period_Flds(O_Flds& flds, const std::string& year_start) {
    flds.Add_Date_Fld("YEAR_START", year_start);
    flds.Add_Num_Fld("START_OPEN", 1);
    flds.Add_Num_Fld("FIRST_OPEN", 1);
    flds.Add_Num_Fld("LAST_OPEN", 12);
    flds.Add_Num_Fld("PER_LEN", 12);
    flds.Add_Num_Fld("SHIFTS", 0);
    flds.Add_Num_Fld("DATE_TYPE", GREGORIAN);
}

int Seed_Rows(std::string_view session_id, O_DB_Info& db, const T_New_Database& seed) {
    const std::string year_start =
        seed.Year_Start.empty() ? Today_Greg_Text().substr(0, 4) + "-01-01" : seed.Year_Start;
    int result = 0;
    auto insert = [&](std::string_view table, O_Flds& flds) {
        if (result == 0) result = Insert_System_Row(session_id, db, table, flds);
    };

    O_Flds company;
    company.Add_Text_Fld("COMP_ID", seed.Comp_Id);
    company.Add_Text_Fld("ANAME", seed.Comp_AName);
    company.Add_Text_Fld("LNAME", seed.Comp_LName);
    company.Add_Text_Fld("CURR_ANAME", Main_Data().Curr_AName);
    company.Add_Text_Fld("CURR_LNAME", Main_Data().Curr_LName);
    company.Add_Num_Fld("LANG_MODE", BILENGUAL);
    company.Add_Num_Fld("LANGUAGE", ARABIC);
    company.Add_Logic_Fld("TON_SSAP", Logic_False);
    company.Add_Logic_Fld("READ_ONLY", Logic_False);
    company.Add_Text_Fld("MODULE_ID", "00");
    Add_Period_Flds(company, year_start);
    insert("S_MASTER_COMP_TBL", company);

    for (const std::string& module_id : seed.Modules) {
        O_Flds config;
        config.Add_Text_Fld("MODULE_ID", module_id);
        config.Add_Logic_Fld("INSTALLED", Logic_True);
        config.Add_Text_Fld("MODU_ANAME", Module_Arabic_Name(module_id));
        config.Add_Text_Fld("MODU_LNAME", Module_English_Name(module_id));
        // The firm running the system is the seed's company.
        config.Add_Text_Fld("CUST_ANAME", seed.Comp_AName);
        config.Add_Text_Fld("CUST_LNAME", seed.Comp_LName);
        config.Add_Num_Fld("START_LANG", seed.Language);
        config.Add_Text_Fld("MODULE_SIG", Module_Sig_Of(module_id));
        // Blank: no version is required, so any program version opens the new database.
        config.Add_Text_Fld("VALID_VERSION", "");
        insert("S_CONFIG_TBL", config);

        O_Flds module_comp;
        module_comp.Add_Text_Fld("MODULE_ID", module_id);
        module_comp.Add_Text_Fld("COMP_ID", seed.Comp_Id);
        module_comp.Add_Num_Fld("LANGUAGE", ARABIC);
        module_comp.Add_Logic_Fld("TON_SSAP", Logic_False);
        // Nothing is closed yet: every date is later.
        module_comp.Add_Date_Fld("CLOSE_DATE", "0000-00-00");
        Add_Period_Flds(module_comp, year_start);
        insert("S_MODULE_COMP_TBL", module_comp);
    }

    if (result == 0) result = Insert_Admin_User(session_id, db, seed);
    return result;
}

}  // namespace

std::set<std::string> Database_Table_Names(O_DB_Info& db) {
    std::set<std::string> names;
    plat::Db_Connection* connection = db.connection();
    if (!connection) return names;
    try {
        for (const std::string& table : connection->tables()) {
            const std::size_t dot = table.rfind('.');
            names.insert(Upper_Text(dot == std::string::npos ? table : table.substr(dot + 1)));
        }
    } catch (const std::exception&) {
        names.clear();
    }
    return names;
}

const std::vector<std::string_view>& Seeded_System_Tables() {
    static const std::vector<std::string_view> tables = {"S_MASTER_COMP_TBL", "S_MODULE_COMP_TBL",
                                                         "S_USER_TBL", "S_MODULE_USER_TBL"};
    return tables;
}

bool Has_System_Table(std::string_view session_id, O_DB_Info& db, std::string_view name) {
    return Database_Table_Names(db).contains(Upper_Text(System_Table_Phys_Name(session_id, name)));
}

std::string System_Table_Phys_Name(std::string_view session_id, std::string_view name) {
    return Get_Table_Base_Name(session_id, Table_Info_By_Name(name));
}

int Create_System_Table(std::string_view session_id, O_DB_Info& db, const T_System_Table& table,
                        const Text_Lines* lines) {
    const int result = Create_Table_With_Indexes(session_id, db, table, lines);
    db.force_Read_Db_Tables();
    return result;
}

int Create_System_Tables(std::string_view session_id, O_DB_Info& db) {
    std::vector<std::string> made;
    return Create_Missing_Tables(session_id, db, made);
}

int Insert_System_Row(std::string_view session_id, O_DB_Info& db, std::string_view table,
                      O_Flds& flds) {
    const std::string phys = System_Table_Phys_Name(session_id, table);
    if (phys.empty()) return -1021;
    if (!flds.Fld_Is_Exist("S_SERIAL")) flds.Add_Text_Fld("S_SERIAL", New_Unique_Id());
    Add_Audit_Flds(session_id, "00", flds);
    Native_Driver_Scope scope(session_id, db);
    T_Sql_Text insert = Flds_To_Insert_Text(Kind_Of(db), flds);
    plat::Db_Params params;
    for (const T_Sql_Param& param : insert.params.items())
        params.push_back({param.name, plat::Db_Value(param.text)});
    return Execute(session_id, db, "INSERT INTO " + phys + "\n" + Joined(insert.sql), params,
                   "Insert Into " + phys);
}

int Insert_Admin_User(std::string_view session_id, O_DB_Info& db, const T_New_Database& seed) {
    if (Is_Empty_Text(seed.Admin_Id) || seed.Admin_Password.empty()) return -1;
    int result = 0;
    auto insert = [&](std::string_view table, O_Flds& flds) {
        if (result == 0) result = Insert_System_Row(session_id, db, table, flds);
    };
    O_Flds admin;
    admin.Add_Text_Fld("OBJ_TYPE", "U");
    admin.Add_Text_Fld("USER_ID", seed.Admin_Id);
    admin.Add_Text_Fld("ANAME", "المشرف");
    admin.Add_Text_Fld("LNAME", "Admin");
    admin.Add_Logic_Fld("LANG", Bool_To_Logic(seed.Language != ARABIC));
    admin.Add_Text_Fld("USER_TYPE", User_Type_To_Text(utADMIN_USER));
    admin.Add_Logic_Fld("HELD", Logic_False);
    admin.Add_Text_Fld("USER_WORD",
                       Hash_Login_Password(seed.Admin_Password, seed.Password_Iterations));
    admin.Add_Text_Fld("MODULE_ID", "00");
    admin.Add_Text_Fld("COMP_ID", seed.Comp_Id);
    insert("S_USER_TBL", admin);

    O_Flds admin_module;
    admin_module.Add_Text_Fld("MODULE_ID", "NO");
    admin_module.Add_Text_Fld("COMP_ID", seed.Comp_Id);
    admin_module.Add_Text_Fld("OBJ_TYPE", "U");
    admin_module.Add_Text_Fld("USER_ID", seed.Admin_Id);
    admin_module.Add_Text_Fld("USER_TYPE", User_Type_To_Text(utADMIN_USER));
    insert("S_MODULE_USER_TBL", admin_module);
    return result;
}

int Create_Default_Admin_User(std::string_view session_id, std::string_view admin_id,
                              const std::function<std::string()>& ask_password) {
    O_Flds keys, row;
    keys.Add_Text_Fld("OBJ_TYPE", "U");
    keys.Add_Text_Fld("USER_TYPE", User_Type_To_Text(utADMIN_USER));
    const int read = Get_Rec_Where(session_id, "S_USER_TBL", &keys, "", row);
    if (read != -1225) return read;
    O_DB_Info* db = Get_Sys_DB_Info(session_id);
    if (db == nullptr) return -1051;
    T_New_Database seed;
    seed.Admin_Id = Trim_Text(admin_id);
    seed.Admin_Password = ask_password ? ask_password() : std::string();
    seed.Password_Iterations = Password_Iterations();
    seed.Comp_Id = Get_Session_Comp_Id(session_id);
    return Insert_Admin_User(session_id, *db, seed);
}

int Make_New_Database(std::string_view session_id, O_DB_Info& db, const T_New_Database& seed) {
    if (Is_Empty_Text(seed.Admin_Id) || seed.Admin_Password.empty()) return -1;
    if (!db.connection()) return -1051;
    if (Has_System_Table(session_id, db, "S_CONFIG_TBL")) return -1056;
    // SQLite makes the tables, their indexes and the first rows in one transaction: one sync of
    // the file in place of one for each of its statements, and a failure leaves nothing. A
    // server's DDL commits each statement itself, so there the tables made are dropped again.
    plat::Db_Connection* connection = db.connection();
    const bool one_transaction = connection->backend_kind() == plat::Db_Backend_Kind::sqlite &&
                                 !connection->in_transaction();
    if (one_transaction) {
        try {
            connection->begin();
        } catch (const std::exception& e) {
            return Log_DB_Error(session_id, "Make New Database", e.what());
        }
    }
    std::vector<std::string> made;
    int result = Create_Missing_Tables(session_id, db, made);
    if (result == 0) result = Seed_Rows(session_id, db, seed);
    if (one_transaction) {
        try {
            if (result == 0)
                connection->commit();
            else
                connection->rollback();
        } catch (const std::exception& e) {
            if (result == 0) result = Log_DB_Error(session_id, "Make New Database", e.what());
            try {
                if (connection->in_transaction()) connection->rollback();
            } catch (const std::exception&) {
            }
        }
        if (result != 0) made.clear();  // the rollback took them
    }
    // A database that could not be made whole is left as it was found (a server database keeps
    // no half-made tables that would pass for a made one at the next start).
    if (result != 0) {
        for (const std::string& phys : made) Drop_Table(session_id, db, phys);
        db.force_Read_Db_Tables();
    }
    return result;
}

}  // namespace qzv
