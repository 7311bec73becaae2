// Database connections over shared engine connections of platform/db.
#include "data/db_connections.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/basic_sessions.h"
#include "core/db_kinds.h"
#include "core/digests.h"
#include "core/field_records.h"
#include "core/keyword_tables.h"
#include "core/main_settings.h"
#include "core/main_thread.h"
#include "data/config_files.h"
#include "data/error_log.h"
#include "data/file_helpers.h"
#include "data/text_files.h"
#include "data/transactions.h"
#include "platform/db/db_connection.h"

namespace qzv {

// One server connection, shared by every O_DB_Info whose connection data gives the same key.
// The tag is the use count of all of them together.
class Db_Engine_Connection {
public:
    explicit Db_Engine_Connection(std::string key) : key(std::move(key)) {}
    std::string key;
    plat::Db_Connection db;
    int tag = 0;
    // Kept beside the engine's own mark; Transaction_Broken answers true when either is set, and
    // the last Close_DB clears this one.
    bool transaction_broken = false;
};

namespace {

// The list owns the engines, and each O_DB_Info holds a plain pointer into it. The unique_ptr
// keeps an engine's address fixed while the vector grows. A closed engine stays in the list and is
// opened again under its key; Free_Engine_Connections alone removes entries.
std::vector<std::unique_ptr<Db_Engine_Connection>>& Engine_List() {
    Assert_Main_Thread();
    static std::vector<std::unique_ptr<Db_Engine_Connection>> list;
    return list;
}

std::function<void(O_DB_Info&)>& Open_Rule() {
    static std::function<void(O_DB_Info&)> rule;
    return rule;
}

// The structured connection data of the engine. For ODBC a native driver name other than the
// driver is the ODBC driver that serves the connection.
plat::Db_Connect_Data Connect_Data(const O_DB_Info& info) {
    plat::Db_Connect_Data data;
    data.driver = Trim_Text(info.Driver_Name());
    data.server = Trim_Text(info.Server_Name());
    // For an SQL driver this is the database name, for the others the stored path followed by the
    // name.
    data.database = info.DB_Name();
    data.user = Trim_Text(info.User_Name());
    // Passed as it is stored, unlike the trimmed fields around it, since a blank may be part of a
    // password.
    data.password = info.Password();
    const std::string native = Trim_Text(info.db_data().Native_Driver_Name);
    if (plat::backend_for_driver(data.driver) == plat::Db_Backend_Kind::odbc && !native.empty() &&
        !Same_Text(native, data.driver))
        data.options.emplace_back("DRIVER", native);
    return data;
}

// The password's part of a key: its HMAC-SHA256 under a key drawn at random for the program's
// run, in hexadecimal, so that the kept keys hold no password, nor a digest that could be
// compared with one made elsewhere.
std::string Password_Digest(const std::string& password) {
    // Drawn once and kept, because equal passwords must give equal digests for the whole run or no
    // engine would be shared. When the random source fails, the exception leaves the static unset
    // and the next call tries again.
    static const std::string secret = [] {
        std::string bytes(32, '\0');
        if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()),
                       static_cast<int>(bytes.size())) != 1)
            throw Crypto_Error("The system's random source gave no bytes");
        return bytes;
    }();
    // The buffer has room for the longest digest; length receives the real size, 32 bytes for
    // SHA-256, which makes 64 hexadecimal digits.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
              reinterpret_cast<const unsigned char*>(password.data()), password.size(), digest,
              &length))
        throw Crypto_Error("HMAC-SHA256 is not available");
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits come first: a byte of 0xA7 adds "a7".
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// Connections share an engine connection when driver, native driver, server, database and user
// agree ignoring case and the password agrees exactly (compared by its digest).
std::string Engine_Key(const plat::Db_Connect_Data& d) {
    // The separator \x1f keeps neighbouring parts from running together: server "AB" with database
    // "C" gives another key than server "A" with database "BC".
    std::string key = Upper_Text(d.driver);
    for (const auto& [name, value] : d.options) key += '\x1f' + Upper_Text(value);
    for (const std::string* part : {&d.server, &d.database, &d.user})
        key += '\x1f' + Upper_Text(*part);
    return key + '\x1f' + Password_Digest(d.password);
}

// A new engine comes back closed and with a count of 0; Open_Engine opens it and sets the count.
// The pointer holds until Free_Engine_Connections empties the list.
Db_Engine_Connection* Find_Or_Add_Engine(const std::string& key) {
    for (const auto& e : Engine_List())
        if (e->key == key) return e.get();
    Engine_List().push_back(std::make_unique<Db_Engine_Connection>(key));
    return Engine_List().back().get();
}

}  // namespace

// ---- O_DB_Info

O_DB_Info::O_DB_Info() {
    f_session_id = Default_Session_Id();
    DB_Info_Registry().add(this);
}

// Only the registry entry goes here. The use count is not lowered, so a connection that was opened
// gives its use back through Close_DB.
O_DB_Info::~O_DB_Info() { DB_Info_Registry().Remove(this); }

void O_DB_Info::set_comp_id(std::string_view comp_id) {
    // The same id again keeps the data and the open connection. Another id closes the engine by
    // force, which also cuts off the other connections that share it.
    if (comp_id != f_comp_id) Clear_DB_Data();
    f_comp_id = std::string(comp_id);
}

std::string O_DB_Info::session_id() const {
    if (Is_Empty_Text(f_session_id) || O_Main_Data::single_session) return Default_Session_Id();
    return f_session_id;
}

int O_DB_Info::tag() const { return f_connection ? f_connection->tag : 0; }

bool O_DB_Info::Transaction_Broken() const {
    return f_connection &&
           (f_connection->transaction_broken || f_connection->db.transaction_broken());
}

void O_DB_Info::Statement_Failed(std::string_view session_id, const plat::Db_Error& error) {
    Note_Db_Failure(session_id, this, error);
    // Kept here, the mark outlives a reconnect of the engine connection before the end.
    if (f_connection && f_connection->db.transaction_broken())
        f_connection->transaction_broken = true;
}

std::string O_DB_Info::Server_Address() const {
    const std::string server = Trim_Text(Server_Name());
    if (server.empty() ||
        plat::backend_for_driver(Trim_Text(Driver_Name())) != plat::Db_Backend_Kind::mariadb)
        return server;
    // "db1" becomes "db1:3306", while "db1:3307" stays as it is.
    return server.find(':') == std::string::npos ? server + ":3306" : server;
}

void O_DB_Info::set_transaction_broken(bool broken) {
    if (f_connection) f_connection->transaction_broken = broken;
}

plat::Db_Connection* O_DB_Info::engine() const {
    return f_connection ? &f_connection->db : nullptr;
}

plat::Db_Connection* O_DB_Info::connection() {
    // The result of the open is not looked at. A refused open still leaves f_connection set, so a
    // pointer returned here does not prove that the engine is connected.
    if (!Connected()) Open_DB();
    return f_connection ? &f_connection->db : nullptr;
}

std::string O_DB_Info::DB_Path() const {
    return Is_Sql() == Logic_True ? std::string() : f_db_data.DB_Path;
}

std::string O_DB_Info::Native_Driver_Name() const {
    return f_db_data.Native_Driver_Name.empty() ? f_db_data.Driver_Name
                                                : f_db_data.Native_Driver_Name;
}

std::string O_DB_Info::Module_Sig() const { return Module_Sig_Of(Upper_Text(f_module_id)); }

std::string O_DB_Info::Actual_Name() const {
    return Is_Sql() == Logic_True ? SQL_DB_Name() : DB_Path();
}

std::string O_DB_Info::DB_Name() const {
    return Is_Sql() == Logic_True ? SQL_DB_Name() : DB_Alias();
}

T_Logic O_DB_Info::Is_Sql() const { return Is_Sql_Driver(f_db_data.Driver_Name); }

bool O_DB_Info::is_ado() { return Main_Data().DBE() == dbeADO; }
bool O_DB_Info::is_fdac() { return Main_Data().DBE() == dbeFDAC; }
bool O_DB_Info::is_bde() { return Main_Data().DBE() == dbeBDE; }
bool O_DB_Info::is_express() { return Main_Data().DBE() == dbeExpress; }
bool O_DB_Info::is_sqlite() { return Main_Data().DBE() == dbeSqlite; }

// With an SQL driver DB_Path() is empty and the alias is the name alone. DB_Name uses this for the
// other drivers, so an override also changes the connection data and the engine key.
std::string O_DB_Info::GetDB_Alias() const { return DB_Path() + SQL_DB_Name(); }

int O_DB_Info::Close_Connection() {
    // The engine's close never fails; what it could not finish is the server's to clean up.
    if (f_connection) f_connection->db.close();
    return 0;
}

// The session id, the engine connection and the table list are not taken over from the other
// connection.
void O_DB_Info::Assign(const O_DB_Info& other) {
    set_comp_id(other.f_comp_id);
    f_db_data = other.f_db_data;
    f_module_id = other.f_module_id;
    F_DB_Owner = other.F_DB_Owner;
}

int O_DB_Info::Close_DB() {
    if (!f_connection) return 0;
    // While other uses remain, this object keeps its pointer and stays connected. With a count of
    // 2 the first call leaves 1 and returns; the second reaches 0 and closes the engine.
    if (--f_connection->tag > 0) return 0;
    const int r = Close_Connection();
    // The count can stand at -1 here, after Force_Close_DB or when a sharer closes an engine
    // already closed; it is put back to 0 for the next open.
    f_connection->tag = 0;
    f_connection->transaction_broken = false;
    f_tables_is_read = false;
    // Only this object forgets the engine. Others that share it keep their pointers and find
    // Connected() false.
    f_connection = nullptr;
    return r;
}

void O_DB_Info::Load_from_Flds(const O_Flds& flds) {
    Flds_To_Sys_DB_Data(flds, f_db_data);
    Adjust_Db_Info();
}

std::unique_ptr<O_Flds> O_DB_Info::Convert2Flds() const { return Sys_DB_Data_To_Flds(f_db_data); }

std::string O_DB_Info::Log_Tail() const {
    // The leading ">" closes the "Driver =<" that Log_Text writes before this tail. The password
    // is left out of log texts.
    return ">  Server =<" + Server_Name() + "> Db Name =<" + DB_Name() + "> User Name = <" +
           User_Name() + ">";
}

std::string O_DB_Info::Log_Text(std::string_view head) const {
    return std::string(head) + "Driver =<" + Driver_Name() + Log_Tail();
}

int O_DB_Info::Open_DB() {
    // Every engine setting that connects at all goes through platform/db.
    if (is_ado() || is_express()) return -1055;
    const int r = Open_Engine();
    // Runs also when the engine was open already and only its count rose, but not after a failed
    // open.
    if (r == 0 && Open_Rule()) Open_Rule()(*this);
    return r;
}

int O_DB_Info::Open_Engine() {
    if (Is_Empty_Text(Driver_Name())) return -1055;
    const plat::Db_Connect_Data data = Connect_Data(*this);
    if (plat::backend_for_driver(data.driver) == plat::Db_Backend_Kind::unsupported) {
        f_open_error = "The driver " + Trim_Upper(Driver_Name()) +
                       " has no connection here: file databases and MSACCESS cannot be opened";
        Log_DB_Error(session_id(), Log_Text("Can Not Open Db : "), f_open_error);
        return -1055;
    }
    // Made before f_connection is changed, so an exception from the digest leaves the object as it
    // was.
    const std::string key = Engine_Key(data);
    // An engine connection kept from a failed open under other connection data is let go.
    if (f_connection && !f_connection->db.connected() && f_connection->key != key)
        f_connection = nullptr;
    if (!f_connection) f_connection = Find_Or_Add_Engine(key);
    if (f_connection->db.connected()) {
        // Each successful open counts, even a second one by the same object, and needs its own
        // Close_DB.
        ++f_connection->tag;
        f_open_error.clear();
        Read_DB_Owner();
        return 0;
    }
    // Set rather than raised, so that repeated failed opens do not add up.
    f_connection->tag = 1;
    try {
        f_connection->db.open(data);
    } catch (const plat::Db_Error& e) {
        // The engine stays held though it is closed; the next open tries it again unless the
        // connection data gives another key by then.
        f_open_error = e.what();
        Note_Db_Failure(session_id(), this, e);
        Log_DB_Error(session_id(), Log_Text("Can Not Open Db : "), e.what());
        return -1051;
    }
    f_open_error.clear();
    // Must come before Read_DB_Owner, which would otherwise take the owner from a table list read
    // over an earlier connection.
    f_tables_is_read = false;
    Read_DB_Owner();
    return 0;
}

bool O_DB_Info::Connected() const { return f_connection && f_connection->db.connected(); }

std::string O_DB_Info::DataBaseName() const { return f_connection ? DB_Name() : std::string(); }

void O_DB_Info::Force_Close_DB() {
    if (!f_connection) return;
    // From 0, Close_DB counts down to -1, which is not above 0, so it closes the engine however
    // many connections share it.
    f_connection->tag = 0;
    Close_DB();
}

void O_DB_Info::Assign_DB_Data(const O_DB_Info& other) { Copy_DB_Data(other.f_db_data, f_db_data); }

void O_DB_Info::assign_from_db_data(const T_DB_Data& data) { Copy_DB_Data(data, f_db_data); }

void O_DB_Info::assign_to_db_data(T_DB_Data& data) const { Copy_DB_Data(f_db_data, data); }

void O_DB_Info::Assign_Not_Empty_DB_Data(const T_DB_Data& data) { Merge_DB_Data(data, f_db_data); }

void O_DB_Info::Clear_DB_Data() {
    Force_Close_DB();
    F_DB_Owner.clear();
    F_Existing_Tables.clear();
    f_tables_is_read = false;
    init_db_data();
}

void O_DB_Info::init_db_data() {
    // The kind is held over the clearing, because the registry's searches go by it and a cleared
    // connection must still be found under its kind.
    const T_DB_TYPE kind = f_db_data.DB_Type;
    // The qualification is needed: inside the class the plain name means the member Clear_DB_Data,
    // which takes no argument.
    qzv::Clear_DB_Data(f_db_data);
    f_db_data.DB_Type = kind;
}

void O_DB_Info::Adjust_Db_Info() {
    const std::string name = f_db_data.Sql_DB_Name;
    const std::string driver = Trim_Upper(Driver_Name());
    const bool file_database = driver == "SQLITE" || driver == "MSACCESS";
    // "../x.sqlite" is not dot-led, as its second character is a dot; for a file database it
    // counts as bare and keeps its "..".
    const bool dot_led = name.size() >= 2 && name[0] == '.' && (name[1] == '\\' || name[1] == '/');
    // A file database named by a bare relative name ("qzv.sqlite", "../x.sqlite") lies relative
    // to the folder too, never to the program's working directory; SQLite's special names
    // (":memory:", "file:" addresses) and absolute names are kept.
    const bool bare = file_database && !dot_led && !name.empty() && name[0] != '/' &&
                      name[0] != '\\' && name[0] != ':' && name.rfind("file:", 0) != 0 &&
                      !(name.size() >= 2 && name[1] == ':');
    if (!dot_led && !bare) return;
    std::string folder = Slash_Path(Get_Session_Path(session_id()));
    // Without a folder a bare name stays unchanged, while a dot-led one goes on and loses its
    // first two characters: "./a.sqlite" becomes "a.sqlite".
    if (bare && folder.empty()) return;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    // Folder "/srv/app" with "./x.sqlite" or with "x.sqlite" gives "/srv/app/x.sqlite" either way.
    std::string joined = folder + Slash_Path(dot_led ? name.substr(2) : name);
    // Completed from a relative folder, the name is made absolute so that completing it again
    // changes nothing.
    if (!folder.empty() && folder[0] != '/') {
        std::error_code error;
        // The error_code form does not throw; on failure the joined name is kept as it is.
        // lexically_normal then folds the dots without looking at the disk: "/srv/app/../x.sqlite"
        // becomes "/srv/x.sqlite".
        const std::filesystem::path full = std::filesystem::absolute(joined, error);
        if (!error) joined = full.lexically_normal().string();
    }
    // A file database carries its whole location in the name field. Other drivers that are not SQL
    // get it as their path, and INTRBASE and the SQL drivers keep what they had.
    if (file_database)
        f_db_data.Sql_DB_Name = joined;
    else if (driver != "INTRBASE" && Is_Sql() != Logic_True)
        f_db_data.DB_Path = joined;
}

void O_DB_Info::Read_Db_Tables() {
    if (f_tables_is_read) return;
    force_Read_Db_Tables();
    // Set even when the reading failed, so a refused list is not asked for again until the flag is
    // cleared or force_Read_Db_Tables is called.
    f_tables_is_read = true;
}

namespace {
std::uint64_t table_lists_read = 0;
}

std::uint64_t Table_Lists_Read() { return table_lists_read; }

void O_DB_Info::force_Read_Db_Tables() {
    // Counted before the connection is checked, since the list is emptied below in any case and
    // findings based on the old one no longer hold.
    ++table_lists_read;
    F_Existing_Tables.clear();
    if (!Connected()) return;
    try {
        for (const std::string& t : f_connection->db.tables()) F_Existing_Tables.add(t);
    } catch (const plat::Db_Error& e) {
        // Drops a list that was only partly filled, so that a failure leaves none rather than some
        // of the tables.
        F_Existing_Tables.clear();
        f_open_error = e.what();
        Write_Err_Log(session_id(), Server_Name() + " -- " + DataBaseName() + " -- " + User_Name() +
                                        " -- Can not read database tables: " + e.what());
    }
}

// Takes the owner prefix from the first table name alone. A name without a dot leaves the present
// owner unchanged.
void O_DB_Info::Read_DB_Owner() {
    Read_Db_Tables();
    if (F_Existing_Tables.empty()) {
        if (Trim_Upper(Driver_Name()) == "MSSQL") F_DB_Owner = "dbo.";
    } else {
        const std::string& first = F_Existing_Tables[0];
        const std::size_t last = first.rfind('.');
        if (last != std::string::npos) {
            const std::size_t before = first.rfind('.', last == 0 ? 0 : last - 1);
            // The owner lies between the last two dots. In "db.dbo.T1" they are at 2 and 6, so
            // three characters from 3 give "dbo."; in "dbo.T1" there is no earlier dot and the
            // owner starts at 0. A name beginning with its only dot finds that same dot twice,
            // which the test before >= last catches.
            const std::size_t from = before == std::string::npos || before >= last ? 0 : before + 1;
            F_DB_Owner = first.substr(from, last - from) + ".";
        }
    }
    if (is_ado() && Trim_Upper(Driver_Name()) == "MSSQL") F_DB_Owner = "dbo.";
}

int O_DB_Info::Table_Exist(std::string_view name) {
    if (!Connected() && Open_DB() != 0) return -1055;
    if (Is_Sql() != Logic_True) return Is_File_Exist(name) == Logic_True ? 0 : -1173;
    // Only the part after the last dot is compared, so "dbo.Orders" answers to "ORDERS", and the
    // wanted name must come without an owner. The list is the one last read: a table created since
    // is found only after force_Read_Db_Tables.
    const std::string wanted = Upper_Text(name);
    for (const auto& item : F_Existing_Tables) {
        const std::size_t dot = item.text.rfind('.');
        if (Upper_Text(dot == std::string::npos ? item.text : item.text.substr(dot + 1)) == wanted)
            return 0;
    }
    return -1173;
}

// ---- Kinds of connection

O_Sys_DB_Info::O_Sys_DB_Info() {
    set_module_id("00");
    // "000" differs from the blank id of a new object, so this call clears the connection data;
    // texts set in the data before it would be lost.
    set_comp_id("000");
    set_DB_Type(SYS_DB_TYPE);
}

// ---- The registry

void o_db_info_list::shrink() {
    // From the end, a deletion does not shift the entries still to be looked at.
    for (int i = count() - 1; i >= 0; --i)
        if (!get_obj(i)) delete_item(i);
}

O_DB_Info* o_db_info_list::get_db_info_by_server(std::string_view server, std::string_view database,
                                                 T_DB_TYPE kind) const {
    for (int i = 0; i < count(); ++i) {
        O_DB_Info* info = get_item(i);
        // The list can hold nil entries until shrink() runs, hence the test of the pointer first.
        if (info && info->DB_Type() == kind &&
            Upper_Text(info->Server_Name()) == Upper_Text(server) &&
            Upper_Text(info->SQL_DB_Name()) == Upper_Text(database))
            return info;
    }
    return nullptr;
}

O_DB_Info* o_db_info_list::get_db_info_by_session_server(std::string_view session,
                                                         std::string_view server, T_DB_TYPE kind,
                                                         std::string_view database) const {
    for (int i = 0; i < count(); ++i) {
        O_DB_Info* info = get_item(i);
        // Compared exactly with the resolved id, not the stored one: a blank id, or any id in a
        // single-session program, counts as Default_Session_Id(), so the caller must pass that.
        if (info && info->session_id() == session && info->DB_Type() == kind &&
            Upper_Text(info->Server_Name()) == Upper_Text(server) &&
            Upper_Text(info->SQL_DB_Name()) == Upper_Text(database))
            return info;
    }
    return nullptr;
}

o_db_info_list& DB_Info_Registry() {
    // Every O_DB_Info enters and leaves the registry through here, so they are to be created and
    // destroyed on the main thread.
    Assert_Main_Thread();
    static o_db_info_list registry;
    return registry;
}

void Free_Shared_DB_Infos() {
    o_db_info_list& registry = DB_Info_Registry();
    for (int i = registry.count() - 1; i >= 0; --i) registry.delete_item(i);
}

void Free_Engine_Connections() {
    o_db_info_list& registry = DB_Info_Registry();
    for (int i = 0; i < registry.count(); ++i)
        if (O_DB_Info* info = registry.get_item(i)) {
            // The pointers must go before the list is emptied, or they would point to freed
            // engines. Only registered connections are reached, so this has to run before
            // Free_Shared_DB_Infos takes them out.
            info->f_connection = nullptr;
            info->f_tables_is_read = false;
        }
    Engine_List().clear();
}

// Made from the present connection data, so it can differ from the key of an engine opened before
// the data changed.
std::string Engine_Connection_Key(const O_DB_Info& info) { return Engine_Key(Connect_Data(info)); }

std::unique_ptr<plat::Db_Connection> Open_Own_Connection(const O_DB_Info& info) {
    // Stands outside the engine list: no use count, no open rule, and the caller owns it. If the
    // open throws, it is freed on the way out.
    auto connection = std::make_unique<plat::Db_Connection>();
    connection->open(Connect_Data(info));
    return connection;
}

// Replaces the rule set before; there is one for the whole program, and an empty function turns it
// off.
void Set_DB_Open_Rule(std::function<void(O_DB_Info&)> rule) { Open_Rule() = std::move(rule); }

void Read_DBE_Cfg(std::string_view folder) {
    std::string dir = Slash_Path(Is_Empty_Text(folder) ? Program_Path() : std::string(folder));
    // An empty folder gets no slash, which would turn it into the root.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    Read_DBE_Cfg_File(Get_DBE_Cfg_Name(dir));
}

bool Is_Sqlite_Engine() { return Main_Data().DBE() == dbeSqlite; }

}  // namespace qzv
