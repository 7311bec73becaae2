// Database connections: O_DB_Info, one logical connection (connection data, module, company,
// session) over a shared engine connection of platform/db, with its use count, the database's
// table list and owner prefix, and the registry of all connections. The transaction side of
// O_DB_Info is in data/transactions.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object_lists.h"
#include "core/text_basics.h"
#include "core/text_search.h"

namespace qzv {

namespace plat {
class Db_Connection;
class Db_Error;
}  // namespace plat

class Db_Engine_Connection;
class O_Flds;

class O_DB_Info : public Object {
public:
    O_DB_Info();
    ~O_DB_Info() override;
    O_DB_Info(const O_DB_Info&) = delete;
    O_DB_Info& operator=(const O_DB_Info&) = delete;

    // ---- Properties
    const std::string& comp_id() const { return f_comp_id; }
    // A company other than the present one first clears the connection data (Clear_DB_Data).
    void set_comp_id(std::string_view comp_id);
    const std::string& module_id() const { return f_module_id; }
    void set_module_id(std::string_view module_id) { f_module_id = std::string(module_id); }
    // The stored id; Default_Session_Id() when it is blank or the program runs one session.
    std::string session_id() const;
    void set_session_id(std::string_view session_id) { f_session_id = std::string(session_id); }
    // The use count of the shared engine connection; 0 without one.
    int tag() const;
    // The engine connection, opened first when it is not connected; nullptr when it has none.
    plat::Db_Connection* connection();
    const Text_Lines& Existing_Tables() const { return F_Existing_Tables; }
    const std::string& DB_Owner() const { return F_DB_Owner; }
    bool tables_is_read() const { return f_tables_is_read; }
    const T_DB_Data& db_data() const { return f_db_data; }

    // Empty for SQL drivers, else the stored path.
    std::string DB_Path() const;
    void set_DB_Path(std::string_view v) { f_db_data.DB_Path = std::string(v); }
    // Trimmed when written and when read.
    std::string SQL_DB_Name() const { return Trim_Text(f_db_data.Sql_DB_Name); }
    void set_SQL_DB_Name(std::string_view v) { f_db_data.Sql_DB_Name = Trim_Text(v); }
    const std::string& Server_Name() const { return f_db_data.Server_Name; }
    void set_Server_Name(std::string_view v) { f_db_data.Server_Name = std::string(v); }
    const std::string& Driver_Name() const { return f_db_data.Driver_Name; }
    void set_Driver_Name(std::string_view v) { f_db_data.Driver_Name = std::string(v); }
    // The native driver, else the driver name.
    std::string Native_Driver_Name() const;
    void set_Native_Driver_Name(std::string_view v) {
        f_db_data.Native_Driver_Name = std::string(v);
    }
    const std::string& User_Name() const { return f_db_data.User_Name; }
    void set_User_Name(std::string_view v) { f_db_data.User_Name = std::string(v); }
    const std::string& Password() const { return f_db_data.Password; }
    void set_Password(std::string_view v) { f_db_data.Password = std::string(v); }
    T_DB_TYPE DB_Type() const { return f_db_data.DB_Type; }
    void set_DB_Type(T_DB_TYPE v) { f_db_data.DB_Type = v; }
    // DB_Path() followed by SQL_DB_Name().
    std::string DB_Alias() const { return GetDB_Alias(); }
    // The module signature of the upper-cased module id.
    std::string Module_Sig() const;

    // SQL_DB_Name() for an SQL driver, else DB_Path().
    std::string Actual_Name() const;
    // SQL_DB_Name() for an SQL driver, else DB_Alias().
    std::string DB_Name() const;
    T_Logic Is_Sql() const;
    // The program-wide engine setting.
    static bool is_ado();
    static bool is_fdac();
    static bool is_bde();
    static bool is_express();
    static bool is_sqlite();

    // ---- Virtual operations, in their slot order
    virtual std::string GetDB_Alias() const;
    // Closes the engine connection (it stays shared and can be opened again): 0.
    virtual int Close_Connection();
    // Company first (its writer clears), then the whole connection data, module and owner.
    virtual void Assign(const O_DB_Info& other);
    // Lowers the use count; at 0 closes the engine connection and forgets it.
    virtual int Close_DB();
    // Connection data from the system-database fields (password in its coded form), then
    // Adjust_Db_Info.
    virtual void Load_from_Flds(const O_Flds& flds);
    // New fields SYS_SRVR, SYS_DRVR, SYS_DB, SYS_USER, SYS_PASS (coded).
    virtual std::unique_ptr<O_Flds> Convert2Flds() const;

    // ---- Opening and closing
    // 0, -1055 (blank or unsupported driver, unsupported engine) or -1051 (refused; logged).
    int Open_DB();
    bool Connected() const;
    // Why the last open or reading of the table list failed (the backend's text, no password);
    // empty after a good one.
    const std::string& Open_Error() const { return f_open_error; }
    // True when both hold the same engine connection (one database transaction for both).
    bool Shares_Engine(const O_DB_Info& other) const {
        return f_connection && f_connection == other.f_connection;
    }
    // DB_Name() while an engine connection is held, else empty.
    std::string DataBaseName() const;
    void Force_Close_DB();

    // ---- Connection data
    void Assign_DB_Data(const O_DB_Info& other);
    void assign_from_db_data(const T_DB_Data& data);
    void assign_to_db_data(T_DB_Data& data) const;
    void Assign_Not_Empty_DB_Data(const T_DB_Data& data);
    // Force-closes, clears owner, table list and flag, and empties the texts of the data.
    void Clear_DB_Data();
    void init_db_data();
    // A location beginning ".\" (or "./"), and a file database's bare relative name, is
    // completed with the session's folder (made absolute when that folder is relative).
    void Adjust_Db_Info();

    // ---- Tables
    void Read_Db_Tables();
    // Reads the table list again; a list the database refuses is logged once with its reason
    // (an empty database is no error).
    void force_Read_Db_Tables();
    void Read_DB_Owner();
    // 0 or -1173; -1055 when the connection cannot be opened.
    int Table_Exist(std::string_view name);

    // ---- Transactions (data/transactions.cpp)
    void Start_Transaction();
    // Rolls back when the session's error number is not 0, else commits; 0 outside a transaction.
    int end_Transaction();
    int Commit();
    int Rollback();
    bool In_Transaction() const;
    // A start of a transaction failed on the engine connection (every connection over it shares
    // the mark), or the database ended the transaction under a failed statement (a deadlock, a
    // lock wait timeout, a lost server): the transaction counts as running, broken, until its end
    // answers the failure, and no write runs on the connection meanwhile (nor on a connection
    // opened again before that end).
    bool Transaction_Broken() const;
    // After a statement of the session's work failed on the connection: the session's last
    // database failure noted (data/transactions.h), and the transaction marked broken when the
    // engine found it ended.
    void Statement_Failed(std::string_view session_id, const plat::Db_Error& error);
    // Closes and reconnects the engine connection; the use count stays.
    int refresh_DB();

    // The server as a message names it: host:port, the MariaDB port 3306 when none is given;
    // empty without a server (a file database).
    std::string Server_Address() const;

    // The tail of log texts: ">  Server =<s> Db Name =<d> User Name = <u>".
    std::string Log_Tail() const;
    // head + "Driver =<" + driver + tail.
    std::string Log_Text(std::string_view head) const;

protected:
    // The engine connection held, without opening it; nullptr when none.
    plat::Db_Connection* engine() const;

    std::string f_comp_id;
    std::string f_module_id;
    Text_Lines F_Existing_Tables;
    Db_Engine_Connection* f_connection = nullptr;
    std::string F_DB_Owner;
    bool f_tables_is_read = false;
    std::string f_session_id;
    T_DB_Data f_db_data;

private:
    friend void Free_Engine_Connections();
    int Open_Engine();

    std::string f_open_error;
    void set_transaction_broken(bool broken);
    // The end (commit or rollback, named by `step`) of a broken transaction: a fresh
    // connection and -1050.
    int end_Broken_Transaction(std::string_view step);
};

// The connection to the local database.
class O_loc_DB_Info : public O_DB_Info {};

// The connection to the system database: module "00", company "000", kind SYS_DB_TYPE.
class O_Sys_DB_Info : public O_DB_Info {
public:
    O_Sys_DB_Info();
};

class o_db_info_list : public O_List {
public:
    void add(O_DB_Info* info) { O_List::add(info); }
    O_DB_Info* get_item(int index) const { return static_cast<O_DB_Info*>(get_obj(index)); }
    // Removes nil entries, scanning from the end.
    void shrink();
    // The first connection with this server and database (ASCII case ignored) and kind.
    O_DB_Info* get_db_info_by_server(std::string_view server, std::string_view database,
                                     T_DB_TYPE kind) const;
    O_DB_Info* get_db_info_by_session_server(std::string_view session, std::string_view server,
                                             T_DB_TYPE kind, std::string_view database) const;
};

// Every live O_DB_Info; it does not own them.
o_db_info_list& DB_Info_Registry();
// Takes every connection out of the registry, last to first, without freeing it.
void Free_Shared_DB_Infos();
// Closes and frees every shared engine connection (the program's end); the connections still
// registered forget theirs.
void Free_Engine_Connections();

// How many times a connection has read its database's table list in this process; what a
// table entry found of its table before the last reading no longer counts.
std::uint64_t Table_Lists_Read();

// The key under which connections share one engine connection: driver, native driver, server,
// database and user (ASCII case ignored) and a digest of the password, never the password.
std::string Engine_Connection_Key(const O_DB_Info& info);

// The rule a session installs: run after every successful Open_DB (a connection opened while
// its session has a transaction running starts one at once). Empty: nothing.
void Set_DB_Open_Rule(std::function<void(O_DB_Info&)> rule);

// A connection of its own, never shared with another O_DB_Info, over the connection data of
// `info`, opened: statements that hold something for the life of a connection (a server's named
// lock) run there, out of reach of a reconnect of the shared one. Throws plat::Db_Error when the
// database refuses it.
std::unique_ptr<plat::Db_Connection> Open_Own_Connection(const O_DB_Info& info);

// Reads the engine setting from the first line of "QZVDBE.Cfg" in the folder (the program's
// folder when blank): "FDAC", "ADO", "EXPRESS", "SQLITE", anything else BDE. A missing or
// empty file leaves the setting.
void Read_DBE_Cfg(std::string_view folder = {});
bool Is_Sqlite_Engine();

}  // namespace qzv
