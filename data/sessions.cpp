// Sessions, the session list with the main session, and the connections of a session.
#include "data/sessions.h"

#include <cstdlib>
#include <filesystem>

#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/main_thread.h"
#include "data/config_files.h"
#include "data/file_helpers.h"
#include "data/sessions_p.h"
#include "data/transactions.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

namespace {

// Set while the program's static objects are destroyed: the dictionary lists may be gone then
// and free themselves.
bool Exiting = false;

struct Session_List_Holder {
    std::unique_ptr<o_session_list> list;
    // Exiting is set before the list is freed, because each session's destructor reads it to
    // decide whether the dictionary lists may still be touched.
    ~Session_List_Holder() {
        Exiting = true;
        list.reset();
    }
};

std::unique_ptr<o_session_list>& List_Holder() {
    // The registries the sessions leave at their end are made first, so they outlive the list.
    static Session_List_Holder holder = [] {
        DB_Info_Registry();
        Basic_Session_List();
        Security_Data_List();
        // The holder is returned as a temporary that is built directly in the static. It cannot be
        // copied or moved, and a second holder destroyed here would already set Exiting.
        return Session_List_Holder{};
    }();
    return holder.list;
}

}  // namespace

std::string Home_Folder() {
    const char* home = std::getenv("HOME");
    // HOME unset and HOME empty are treated alike: both give "/".
    return Normal_Folder(home && *home ? home : "/");
}

// Gives a folder one spelling so that two paths can be compared as text: trimmed, "." and ".."
// resolved, exactly one closing slash. "/srv/app/../data" and "/srv/data/" both become
// "/srv/data/". The work is purely lexical, so the folder need not exist and symbolic links are
// not followed. A blank path stays empty instead of turning into "/".
std::string Normal_Folder(std::string_view path) {
    const std::string slashed = Slash_Path(Trim_Text(path));
    if (slashed.empty()) return slashed;
    std::string folder = std::filesystem::path(slashed).lexically_normal().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// Tells the lookups that a connection must still be filled from its configuration. A driver is
// needed in every case, a server for every driver except SQLITE, which is matched without regard
// to case or outer blanks: driver "SQLite" with no server is complete.
bool Lacks_Connection_Data(const T_DB_Data& data) {
    if (Is_Empty_Text(data.Driver_Name)) return true;
    return Is_Empty_Text(data.Server_Name) && Trim_Upper(data.Driver_Name) != "SQLITE";
}

void Read_Session_Connection(O_DB_Info& info, std::string_view folder) {
    T_DB_Data fresh;
    Read_Session_Ini_Cfg(Normal_Folder(folder), fresh);
    // The kind belongs to the connection and not to the configuration, so it is carried into the
    // fresh data before that data replaces the old.
    fresh.DB_Type = info.DB_Type();
    info.assign_from_db_data(fresh);
    // A database named relative to the folder (".\NAME", "./NAME") lies in the folder, not in
    // the program's working directory.
    info.Adjust_Db_Info();
}

// Made on the first call with all three functions empty. Callers test a loader before using it:
// without one, the parameter and security loads answer -1 and a module keeps the system
// connection's data.
Session_Data_Loaders& Session_Loaders() {
    static Session_Data_Loaders loaders;
    return loaders;
}

// ---- o_session

o_session::o_session(std::string_view id)
    : o_session_base(id), f_sys_db_info(std::make_unique<O_Sys_DB_Info>()) {
    f_sys_db_info->set_session_id(id);
}

// The order matters: the member list holds plain pointers to connections, so it is emptied before
// they are freed, and the id is copied while the basic session is still held, since that is
// released last.
o_session::~o_session() {
    f_transaction_members.clear();
    f_sys_db_info.reset();
    f_db_info_list.clear_data();
    const std::string id = session_id();
    // In single-session mode only the session with the default id frees its dictionary lists;
    // another session that ends leaves them alone.
    if (!Exiting && (!O_Main_Data::single_session || id == Default_Session_Id()))
        Free_Session_Dict_Lists(id);
    release_basic_session();
}

// The texts are compared as given, so "/data" and "/data/" count as different and reset the
// connections. After a reset the system connection has no data, and its next lookup reads the
// configuration of the new folder.
void o_session::set_path(std::string_view path) {
    if (path == f_basic_session->Path) return;
    f_basic_session->Path = std::string(path);
    reset_connections();
}

std::string o_session::comp_id() const { return Get_Session_Comp_Id(session_id()); }

void o_session::set_comp_id(std::string_view comp_id) {
    f_basic_session->Comp_Id = std::string(comp_id);
    for (int i = 0; i < f_db_info_list.count(); ++i)
        if (O_DB_Info* info = f_db_info_list.get_item(i)) info->set_comp_id(comp_id);
}

o_comp_dict_lists& o_session::dict_list() const { return Session_Dict_Lists(session_id()); }

void o_session::get_session_data(O_Flds& flds) const { Get_Session_Data(*this, flds); }

void o_session::set_session_data(const O_Flds& flds) {
    // The company is written straight into the basic session here, without the pass over the
    // listed connections that set_comp_id makes.
    auto take_comp = [this](const std::string& comp) { f_basic_session->Comp_Id = comp; };
    if (Put_Session_Data(*this, flds, take_comp)) load_main_params();
}

int o_session::add_db_info(O_DB_Info* db_info) {
    if (db_info && f_db_info_list.indexof(db_info) < 0) f_db_info_list.add(db_info);
    return f_db_info_list.count();
}

// Only the database name is trimmed before comparing; the server must match exactly. Since the
// kind plays no part, two modules on the same server and database share one connection.
O_DB_Info* o_session::find_db_info(std::string_view server_name, std::string_view db_name,
                                   T_DB_TYPE) const {
    if (f_force_db_info) return f_force_db_info;
    const std::string database = Trim_Text(db_name);
    for (int i = 0; i < f_db_info_list.count(); ++i) {
        O_DB_Info* info = f_db_info_list.get_item(i);
        if (info && info->Server_Name() == server_name && info->SQL_DB_Name() == database)
            return info;
    }
    return nullptr;
}

// The loaded flag records the attempt, not its success: if the first call fails with -1, the next
// one answers 0. Any code other than 0 from the loader is turned into -1.
int o_session::load_main_params() {
    if (f_basic_session->main_params_loaded()) return 0;
    if (O_Main_Data::single_session) return -1;
    // Set before the loader runs, so a loader that calls Get_Session for this session does not
    // start the load again.
    f_basic_session->set_main_params_loaded(true);  // a failed load is not repeated
    const auto& loader = Session_Loaders().main_params;
    return loader && loader(*this) == 0 ? 0 : -1;
}

int o_session::load_security() {
    const auto& loader = Session_Loaders().security;
    if (!loader) return -1;
    const int r = loader(*this);
    // The user type is taken over whatever the loader answered, so the session and its security
    // object agree after a failed load too.
    set_user_type(f_security.user_type());
    return r;
}

// Clearing the data is what makes the next lookup read the configuration again. A forced
// connection is reached only if it is also listed.
void o_session::reset_connections() {
    f_sys_db_info->Clear_DB_Data();
    for (int i = 0; i < f_db_info_list.count(); ++i)
        if (O_DB_Info* info = f_db_info_list.get_item(i)) info->Clear_DB_Data();
}

void o_session::copy_from_session(const o_session& other) {
    // Copying onto itself would clear the very lists that are read further down.
    if (&other == this) return;
    f_basic_session->copy_from_session(*other.f_basic_session);
    f_sys_db_info->Assign(*other.f_sys_db_info);
    if (f_force_db_info && other.f_force_db_info && f_force_db_info != other.f_force_db_info)
        f_force_db_info->Assign(*other.f_force_db_info);
    // Emptied before the list, whose connections these pointers may name.
    f_transaction_members.clear();
    f_db_info_list.clear_data();
    for (int i = 0; i < other.f_db_info_list.count(); ++i)
        if (const O_DB_Info* from = other.f_db_info_list.get_item(i)) {
            // Each listed connection is copied into a new object that this session's list takes
            // over, so the two sessions never free the same one.
            auto info = std::make_unique<O_DB_Info>();
            info->set_session_id(session_id());
            info->Assign(*from);
            f_db_info_list.add(info.release());
        }
    o_comp_dict_lists& mine = dict_list();
    const o_comp_dict_lists& theirs = other.dict_list();
    // Both ids can lead to the same dictionary lists; clearing them would then destroy the source
    // before it is copied.
    if (&mine != &theirs) {
        mine.clear_dict_lists();
        for (int i = 0; i < theirs.count(); ++i) {
            const O_comp_Dict_List* company = theirs.Get_Item(i);
            if (!company) continue;
            mine.get_comp_list(company->F_Comp_Id);
            for (int j = 0; j < company->count(); ++j)
                if (const O_Dict* entry = company->Get_Item(j)) {
                    auto copy = New_Dict();
                    copy->Assign(*entry);
                    // Assign copies the other session's entry, so the company and session id are
                    // set afterwards to tie the copy to this session's lists.
                    copy->F_Comp_Id = company->F_Comp_Id;
                    copy->f_session_id = mine.f_session_id;
                    mine.add_comp_dict(company->F_Comp_Id, copy.release());
                }
        }
    }
    f_in_transaction = other.f_in_transaction;
    f_languages.assign_from(other.f_languages);
    f_params_list.assign_from(other.f_params_list);
}

// ---- o_session_list

o_session_list::o_session_list() : f_loc_db_info(std::make_unique<O_loc_DB_Info>()) {
    f_loc_db_info->set_module_id("00");
    f_loc_db_info->set_DB_Type(LOC_DB_TYPE);
}

o_session_list::~o_session_list() {
    f_loc_db_info.reset();
    f_module_db_data_List.clear_data();
    // Cleared before the sessions are freed, so that nothing running during their destruction is
    // handed a pointer to a main session that is already gone.
    f_main_session = nullptr;
    clear_data();
}

o_session* o_session_list::find_session(std::string_view id) const {
    if (Is_Empty_Text(id) || O_Main_Data::single_session) return f_main_session;
    const int i = index_of_session(id);
    return i < 0 ? nullptr : get_item(i);
}

// Searches from the end: when several sessions have the company, the one listed last is answered.
o_session* o_session_list::get_session_by_comp(std::string_view comp_id) const {
    for (int i = count() - 1; i >= 0; --i)
        if (o_session* s = get_item(i); s && s->comp_id() == comp_id) return s;
    return nullptr;
}

int o_session_list::get_session_error(std::string_view id) const {
    const o_session* s = find_session(id);
    // The number is read under the id of the session found, so a blank id reaches the main
    // session's number. No session gives -1.
    return s ? Get_Session_Error_No(s->session_id()) : -1;
}

void o_session_list::set_session_error(std::string_view id, int error_no) {
    if (const o_session* s = find_session(id)) Set_Session_Error_No(s->session_id(), error_no);
}

void o_session_list::set_force_db_info(std::string_view id, O_DB_Info* db_info) {
    if (o_session* s = find_session(id)) s->set_force_db_info(db_info);
}

void o_session_list::clear_force_db_info(std::string_view id) {
    if (o_session* s = find_session(id)) s->clear_force_db_info();
}

// The session's list takes over the new connection; the pointer returned is only borrowed and
// lasts as long as the connection stays listed.
O_DB_Info* o_session_list::new_db_info(o_session& session, const T_DB_Data& data,
                                       T_DB_TYPE db_type) {
    auto info = std::make_unique<O_DB_Info>();
    info->set_session_id(session.session_id());
    info->set_comp_id(session.comp_id());
    info->assign_from_db_data(data);
    // Set after the data is assigned, so the requested kind wins over the one in the data.
    info->set_DB_Type(db_type);
    O_DB_Info* result = info.release();
    session.add_db_info(result);
    return result;
}

O_DB_Info* o_session_list::get_db_info(std::string_view id, std::string_view module_id,
                                       std::string_view comp_id, T_DB_TYPE db_type) {
    o_session* session = get_session(id);
    if (!session) return nullptr;
    // Tested before the kind, so a forced connection also replaces the local and the system
    // connection.
    if (session->force_db_info()) return session->force_db_info();
    switch (db_type) {
        case LOC_DB_TYPE:
            return get_loc_db_info();
        case CONFIG_DB_TYPE:
            return get_config_db_info(id);
        case SYS_DB_TYPE:
            return get_sys_db_info(id);
        default:
            break;
    }
    // For the remaining kinds the module's connection data names a server and database. A listed
    // connection to them is reused, and a new one is added only when there is none.
    const o_module_db_data* data = get_module_db_data(id, module_id, comp_id);
    if (!data) return nullptr;
    if (O_DB_Info* found =
            session->find_db_info(data->db_data.Server_Name, data->db_data.Sql_DB_Name, db_type))
        return found;
    return new_db_info(*session, data->db_data, db_type);
}

O_DB_Info* o_session_list::get_db_info_by_db_data(std::string_view id, const T_DB_Data& db_data) {
    o_session* session = find_session(id);
    if (!session) return nullptr;
    if (O_DB_Info* found =
            session->find_db_info(db_data.Server_Name, db_data.Sql_DB_Name, db_data.DB_Type))
        return found;
    return new_db_info(*session, db_data, db_data.DB_Type);
}

O_DB_Info* o_session_list::get_sys_db_info(std::string_view id) {
    o_session* session = find_session(id);
    if (!session) return nullptr;
    O_Sys_DB_Info& sys = session->sys_db_info();
    // Besides missing data, a changed folder causes a new read. Both sides are normalized, so
    // "/data/app" and "/data/app/" do not count as a change.
    if (Lacks_Connection_Data(sys.db_data()) ||
        Normal_Folder(sys.db_data().DB_Path) != Normal_Folder(session->path()))
        Read_Session_Connection(sys, session->path());
    session->basic_session()->session_native_driver = sys.Driver_Name();
    return &sys;
}

O_DB_Info* o_session_list::get_config_db_info(std::string_view id) {
    o_session* session = find_session(id);
    if (!session) return nullptr;
    O_Sys_DB_Info& sys = session->sys_db_info();
    // Unlike get_sys_db_info, this reads only when data is missing: it does not compare the folder
    // and leaves the session's native driver as it is.
    if (Lacks_Connection_Data(sys.db_data())) Read_Session_Connection(sys, session->path());
    return &sys;
}

O_DB_Info* o_session_list::get_loc_db_info() {
    // Read on first use and kept from then on, for all sessions.
    if (Lacks_Connection_Data(f_loc_db_info->db_data())) {
        T_DB_Data fresh;
        Read_Loc_Cfg(fresh);
        fresh.DB_Type = LOC_DB_TYPE;
        f_loc_db_info->assign_from_db_data(fresh);
    }
    return f_loc_db_info.get();
}

o_module_db_data* o_session_list::get_module_db_data(std::string_view id,
                                                     std::string_view module_id,
                                                     std::string_view comp_id) {
    const o_basic_session* basic = Get_Basic_Session(id);
    if (!basic) return nullptr;
    // The site account is the first part of the key; without one, the upper-cased path stands in.
    // create_module_db_data must build the key in the same way, or its rows would never be found
    // again.
    const std::string site =
        Is_Empty_Text(basic->site_account_id) ? Upper_Text(basic->Path) : basic->site_account_id;
    if (o_module_db_data* data = f_module_db_data_List.get_item_by_site(site, module_id, comp_id))
        return data;
    return create_module_db_data(id, module_id, comp_id);
}

o_module_db_data* o_session_list::create_module_db_data(std::string_view id,
                                                        std::string_view module_id,
                                                        std::string_view comp_id) {
    const o_basic_session* basic = Get_Basic_Session(id);
    if (!basic) return nullptr;
    const O_DB_Info* sys = get_sys_db_info(id);
    if (!sys) return nullptr;
    auto data = std::make_unique<o_module_db_data>();
    // The system connection's data is the starting point, so a module without company rows of its
    // own uses the system database.
    sys->assign_to_db_data(data->db_data);
    data->site_account_id =
        Is_Empty_Text(basic->site_account_id) ? Upper_Text(basic->Path) : basic->site_account_id;
    data->set_module_id(module_id);
    data->comp_id = std::string(comp_id);
    if (const auto& loader = Session_Loaders().module_db_data)
        if (o_session* session = find_session(id)) loader(*session, *data);
    // The key is set again because the loader receives the whole object and may change it. A row
    // stored under another key would be missed by the next lookup, which would then add one more.
    data->set_module_id(module_id);
    data->comp_id = std::string(comp_id);
    o_module_db_data* result = data.release();
    f_module_db_data_List.add(result);
    return result;
}

void o_session_list::start_session_transaction(std::string_view id) {
    o_session* s = find_session(id);
    if (s == nullptr) return;
    // What the outermost transaction's work meets is its own.
    if (s->in_transaction() == 0) Forget_Db_Failure(s->session_id());
    s->start_transaction();
}

int o_session_list::end_session_transaction(std::string_view id, bool force) {
    o_session* s = find_session(id);
    return s ? s->end_transaction(force) : 0;
}

void o_session_list::create_main_session() {
    // The session must exist before its id can be published as the default.
    f_main_session = get_new_session();
    Default_Session_Id() = f_main_session->session_id();
}

// ---- Globals

void Sessions_Start() {
    Assert_Main_Thread();
    // A start begins with no sessions, also when something used them before it (a list made on
    // first use keeps the sessions, transactions and errors of whatever ran then).
    Sessions_End();
    std::lock_guard lock(Session_Lock());
    // The list is in place before the main session is made. If that work calls Session_List, it
    // finds this list instead of starting everything again.
    List_Holder() = std::make_unique<o_session_list>();
    // Looks at the holder directly, since Session_List would start the sessions merely because a
    // connection opens. Joining also records the connection as a member, so the outermost end
    // reaches it even if it is not listed.
    Set_DB_Open_Rule([](O_DB_Info& info) {
        std::lock_guard inner(Session_Lock());
        if (!List_Holder()) return;
        if (o_session* s = List_Holder()->find_session(info.session_id());
            s && s->in_transaction() > 0)
            s->join_transaction(info);
    });
    List_Holder()->create_main_session();
}

void Sessions_End() {
    Assert_Main_Thread();
    std::lock_guard lock(Session_Lock());
    // The rule goes first, so a connection that opens while the list is being freed does not
    // search it.
    Set_DB_Open_Rule({});
    List_Holder().reset();
}

o_session_list& Session_List() {
    Assert_Main_Thread();
    std::lock_guard lock(Session_Lock());
    // Sessions_Start takes the lock again on this thread, which works because the mutex is
    // re-entrant. The reference returned is valid until the next Sessions_Start or Sessions_End.
    if (!List_Holder()) Sessions_Start();
    return *List_Holder();
}

o_session* Main_Session() { return Session_List().main_session(); }

std::recursive_mutex& Session_Lock() {
    static std::recursive_mutex lock;
    return lock;
}

// ---- Routines by session id

o_session* Get_Session(std::string_view id) {
    o_session* session = nullptr;
    {
        std::lock_guard lock(Session_Lock());
        session = Session_List().get_session(id);
    }
    // This block's lock is released before the parameters are loaded. The result is ignored: the
    // caller gets the session even when the load fails.
    if (session && !session->basic_session()->main_params_loaded()) session->load_main_params();
    return session;
}

int Get_Session_Transaction_Depth(std::string_view id) {
    Assert_Main_Thread();
    std::lock_guard lock(Session_Lock());
    // Without sessions no transaction is open: the question starts none.
    if (!List_Holder()) return 0;
    const o_session* s = List_Holder()->find_session(id);
    return s ? s->in_transaction() : 0;
}

// The session keeps the plain pointer and does not own it, so the connection must live until the
// force is cleared or replaced.
void Set_Session_Force_DB_Info(std::string_view id, O_DB_Info* db_info) {
    Session_List().set_force_db_info(id, db_info);
}

void Clear_Session_Force_DB_Info(std::string_view id) { Session_List().clear_force_db_info(id); }

O_DB_Info* Get_DB_Info_By_Data(std::string_view id, const T_DB_Data& db_data) {
    std::lock_guard lock(Session_Lock());
    return Session_List().get_db_info_by_db_data(id, db_data);
}

O_DB_Info* Get_Session_DB_Info(std::string_view id, std::string_view module_id,
                               std::string_view comp_id, T_DB_TYPE db_type) {
    std::lock_guard lock(Session_Lock());
    return Session_List().get_db_info(id, module_id, comp_id, db_type);
}

O_DB_Info* Get_Module_DB_Info(std::string_view id, std::string_view module_id,
                              std::string_view comp_id, T_DB_TYPE db_type) {
    return Get_Session_DB_Info(id, module_id, comp_id, db_type);
}

// The blank id leads to the main session, whose forced connection would still be answered first.
// For this kind the module and company are not looked at.
O_DB_Info* Get_Loc_DB_Info() { return Get_Session_DB_Info("", "00", "000", LOC_DB_TYPE); }

O_DB_Info* Get_Sys_DB_Info(std::string_view id) {
    return Get_Session_DB_Info(id, "00", "000", SYS_DB_TYPE);
}

T_Logic Has_Loc_DB_Name() {
    const O_DB_Info* info = Get_Loc_DB_Info();
    return Bool_To_Logic(info && !Is_Empty_Text(info->SQL_DB_Name()));
}

void Start_Session_Transaction(std::string_view id) {
    std::lock_guard lock(Session_Lock());
    Session_List().start_session_transaction(id);
}

int End_Session_Transaction(std::string_view id) {
    // Read before the end, because the outermost end sets the number back to 0. With error 7
    // pending, everything is rolled back, the end itself answers 0, and the caller still gets 7.
    const int error_no = Get_Session_Error_No(id);
    int ended = 0;
    {
        std::lock_guard lock(Session_Lock());
        ended = Session_List().end_session_transaction(id, false);
    }
    return error_no != 0 ? error_no : ended;
}

// Closes all levels at once: at depth 3 the depth goes to 1 and then to 0. The answer covers
// commits only, so a rollback caused by a pending error number gives 0 here, unlike
// End_Session_Transaction.
int Force_End_Session_Transaction(std::string_view id) {
    std::lock_guard lock(Session_Lock());
    return Session_List().end_session_transaction(id, true);
}

}  // namespace qzv
