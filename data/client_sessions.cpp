// Client sessions and their list.
#include "data/client_sessions.h"

#include "core/main_settings.h"
#include "core/main_thread.h"
#include "core/unique_ids.h"
#include "data/menu_item_records.h"
#include "data/record_writes.h"
#include "data/session_base.h"
#include "data/sessions_p.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

namespace {

// Wraps basic sessions in client sessions and keeps them in one global list, which
// Client_Sessions_Start or the first call of Client_Session_List creates. Data tables and cached
// field sets belong to a single session, while servers and company dictionaries live in the global
// list and are reached through it by each session. Lookups by session id start at
// get_client_session, and access to the list is bound to the main thread. The menu routines turn
// an entry into a row and save it under the session's company.
std::unique_ptr<o_client_session_list>& List_Ptr() {
    static std::unique_ptr<o_client_session_list> list;
    return list;
}

}  // namespace

// ---- o_client_session

o_client_session::o_client_session(std::string_view id)
    : f_basic_session(
          Open_Exact_Basic_Session(Is_Empty_Text(id) ? New_Guid_Name() : std::string(id))) {
    // get_distr_dict_list reads the cells by these two column names, so renaming a column here
    // means changing it there too.
    f_distr_dict_table.Add_Column("DICT_MODULE_ID", IS_TEXT, "DICT_MODULE_ID");
    f_distr_dict_table.Add_Column("DICT_ID", IS_TEXT, "DICT_ID");
}

o_client_session::~o_client_session() {
    // Members are destroyed only after this body has run, so without these two calls the field
    // sets and tables would still be filled when the basic session is released.
    f_data_flds_list.clear_data();
    f_data_table_list.clear_data();
    Release_Basic_Session(f_basic_session);
}

o_security& o_client_session::security() {
    // Refilled on each call: a changed user in the basic session shows at the next call, and an id
    // or type that a caller set on the answered object is overwritten.
    f_security.set_session_id(client_session_id());
    f_security.set_user_id(f_basic_session->User_Id);
    f_security.set_user_type(Text_To_User_Type(f_basic_session->user_type));
    return f_security;
}

Object* o_client_session::extra_data() const { return f_basic_session->extra_data; }
void o_client_session::set_extra_data(Object* data) { f_basic_session->extra_data = data; }
std::string o_client_session::module_id() const { return f_basic_session->module_id(); }
void o_client_session::set_module_id(std::string_view id) { f_basic_session->set_module_id(id); }
std::string o_client_session::server_id() const { return f_basic_session->server_id; }
void o_client_session::set_server_id(std::string_view id) {
    f_basic_session->server_id = std::string(id);
}
std::string o_client_session::main_menu_id() const { return f_basic_session->Main_Menu_Id; }
void o_client_session::set_main_menu_id(std::string_view id) {
    f_basic_session->Main_Menu_Id = std::string(id);
}
std::string o_client_session::sub_menu_id() const { return f_basic_session->sub_Menu_Id; }
void o_client_session::set_sub_menu_id(std::string_view id) {
    f_basic_session->sub_Menu_Id = std::string(id);
}
std::string o_client_session::path() const { return f_basic_session->Path; }
void o_client_session::set_path(std::string_view path) {
    f_basic_session->Path = std::string(path);
}
std::string o_client_session::client_session_id() const {
    // index_of_client_session compares through this method, so a session without a basic session
    // would be found under the default id.
    return f_basic_session ? f_basic_session->basic_session_id() : Default_Session_Id();
}
std::string o_client_session::comp_id() const { return f_basic_session->Comp_Id; }
o_server_data_list& o_client_session::server_list() const {
    // The servers belong to the global list, so one added or removed through this session changes
    // what the other sessions see.
    return Client_Session_List().server_list();
}

o_server_data* o_client_session::add_server(std::string_view server_name,
                                            std::string_view srv_session_id) {
    o_server_data* server = server_list().add_server(server_name, "", "", "");
    server->f_server_session_id = std::string(srv_session_id);
    return server;
}

o_server_data* o_client_session::add_server_data(std::string_view server_name,
                                                 std::string_view srv_session_id,
                                                 std::string_view address, std::string_view port,
                                                 std::string_view server_type) {
    o_server_data* server = server_list().add_server(server_name, address, port, server_type);
    // A blank id leaves the one already in the entry alone, whereas add_server stores the id even
    // when it is blank.
    if (!Is_Empty_Text(srv_session_id)) server->f_server_session_id = std::string(srv_session_id);
    return server;
}

int o_client_session::remove_server(std::string_view server_name) {
    return server_list().remove_server(server_name);
}

O_Dict* o_client_session::get_dict(std::string_view id) const {
    // The company is read at the moment of the call, so once the session's Comp_Id changes, the
    // same id may lead to another entry or to none.
    return Client_Session_List().comp_dict_list().get_comp_dict(comp_id(), id);
}

T_Logic o_client_session::add_dict(O_Dict* dict) {
    // An entry refused here is not taken over, so after '0' the caller still has to free it.
    if (!dict || get_dict(dict->FId)) return Logic_False;
    dict->F_Comp_Id = comp_id();
    Client_Session_List().comp_dict_list().add_comp_dict(comp_id(), dict);
    return Logic_True;
}

O_Data_Table* o_client_session::get_data_table(std::string_view id) const {
    return f_data_table_list.get_data_table(id);
}
int o_client_session::add_data_table(O_Data_Table* table) {
    return f_data_table_list.add_data_table(table);
}
int o_client_session::replace_data_table(O_Data_Table* table) {
    return f_data_table_list.replace_data_table(table);
}
int o_client_session::delete_data_table(std::string_view id) {
    return f_data_table_list.delete_free_data_table(id);
}

// ---- o_client_session_list

o_client_session_list::o_client_session_list()
    : f_comp_dict_list(std::make_unique<o_comp_dict_lists>("")) {
    Read_Server_List(Client_Cfg_File_Name, f_server_list);
}

o_client_session_list::~o_client_session_list() {
    f_server_list.clear_data();
    f_comp_data_table_list.clear_data();
    f_comp_dict_list.reset();
    // The sessions go last, when the servers, company tables and dictionaries are already gone, so
    // ~o_client_session must not reach for them.
    clear_data();
}

// The first match wins and empty slots are skipped. Ids are compared exactly, so "s1" does not
// find "S1".
int o_client_session_list::index_of_client_session(std::string_view id) const {
    for (int i = 0; i < count(); ++i)
        if (const o_client_session* s = get_item(i); s && s->client_session_id() == id) return i;
    return -1;
}

// Does not check whether the id is already listed. get_client_session searches beforehand and
// get_new_client_session_id brings a fresh id; a second session with the same id would stay hidden
// behind the first.
o_client_session* o_client_session_list::add_client_session_with_data(
    std::string_view id, std::string_view site_account_id, std::string_view path,
    std::string_view comp_id) {
    auto* session = new o_client_session(id);
    o_basic_session* basic = session->basic_session();
    basic->site_account_id = std::string(site_account_id);
    basic->Path = std::string(path);
    basic->Comp_Id = std::string(comp_id);
    add_client_session(session);
    return session;
}

std::string o_client_session_list::get_new_client_session_id() {
    std::string id;
    {
        // The lock covers only the making of the id and ends with this block. It is a plain
        // std::mutex, which a thread must not take twice, so the session is built after its
        // release.
        std::lock_guard lock(Client_Session_Lock());
        id = "S" + New_Unique_Id();
    }
    return add_client_session_with_data(id, "", Program_Path(), "001")->client_session_id();
}

o_client_session* o_client_session_list::get_client_session(std::string_view id) {
    const std::string wanted = Is_Empty_Text(id) ? Default_Session_Id() : std::string(id);
    if (const int i = index_of_client_session(wanted); i >= 0) return get_item(i);
    if (wanted == "XX") return add_client_session_with_data("XX", "XX", Home_Folder(), "001");
    return nullptr;
}

O_Data_Table* o_client_session_list::get_comp_data_table(std::string_view comp_id,
                                                         std::string_view id) const {
    return f_comp_data_table_list.get_comp_data_table(comp_id, id);
}
int o_client_session_list::add_comp_data_table(std::string_view comp_id, O_Data_Table* table) {
    return f_comp_data_table_list.add_comp_data_table(comp_id, table);
}
int o_client_session_list::replace_comp_data_table(std::string_view comp_id, O_Data_Table* table) {
    return f_comp_data_table_list.replace_comp_data_table(comp_id, table);
}
int o_client_session_list::delete_comp_data_table(std::string_view comp_id, std::string_view id) {
    return f_comp_data_table_list.delete_comp_data_table(comp_id, id);
}

// ---- Distributor dictionaries

int get_distr_dict_list(std::string_view session_id, std::string_view module_id,
                        O_List& dict_list) {
    o_client_session* session = Client_Session_List().get_client_session(session_id);
    if (!session) return 0;
    dict_list.clear();
    O_Data_Table& table = session->distr_dict_table();
    for (int row = 0; row < table.Rows_Count(); ++row) {
        if (table.Get_Cell_AsText("DICT_MODULE_ID", row) != module_id) continue;
        O_Dict* entry = Client_Session_List().comp_dict_list().get_comp_dict(
            session->comp_id(), table.Get_Cell_AsText("DICT_ID", row));
        // A row whose dictionary the company does not have cached is passed over, so the list can
        // be shorter than the number of matching rows.
        if (!entry) continue;
        // The mark is set on the company's shared entry, not on a copy, so it stays and is seen by
        // other sessions of the company.
        entry->f_is_distr = Logic_True;
        dict_list.add(entry);
    }
    return 0;
}

// ---- Menu entry rows

int Save_Menu_Row(std::string_view session_id, std::string_view module_id,
                  std::string_view main_menu_id, O_Flds& row) {
    O_Flds keys;
    keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session_id));
    keys.Add_Text_Fld("MENU_ID", row.get_text("MENU_ID"));
    // Both fields go into the caller's own row, which still carries them after the save.
    row.Add_Text_Fld("MODULE_ID", module_id);
    row.Add_Text_Fld("MAIN_MENU", main_menu_id);
    return Save_Std_Rec(session_id, module_id, "S_Menu_Tbl", row, keys);
}

int Save_Menu_Item_Row(std::string_view session_id, std::string_view module_id,
                       const o_obj_Menu_Item& item) {
    O_Flds row;
    // Has to supply MENU_ID, because Save_Menu_Row takes the key of the saved row from it.
    item.Menu2Flds(row);
    return Save_Menu_Row(session_id, module_id, module_id, row);
}

// ---- Globals

void Client_Sessions_Start() {
    Assert_Main_Thread();
    // A second start keeps the list and its sessions, and the configuration file is not read
    // again.
    if (!List_Ptr()) List_Ptr() = std::make_unique<o_client_session_list>();
}

void Client_Sessions_End() {
    Assert_Main_Thread();
    // unique_ptr::reset stores null before it deletes, so code run by the list's destructor must
    // not call Client_Session_List, which would build a new list.
    List_Ptr().reset();
}

o_client_session_list& Client_Session_List() {
    Assert_Main_Thread();
    // The pointer is set only once the constructor has returned. Nothing the constructor runs may
    // call this function, as it would find no list and begin another.
    if (!List_Ptr()) List_Ptr() = std::make_unique<o_client_session_list>();
    return *List_Ptr();
}

std::mutex& Client_Session_Lock() {
    // The language makes the creation of a local static safe between threads, so this lock can be
    // asked for off the main thread, unlike the list.
    static std::mutex lock;
    return lock;
}

}  // namespace qzv
