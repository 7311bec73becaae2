// Sessions: the context almost every operation reaches through a session id (user, company,
// site, working folder, connections, dictionaries, captions, security data, languages,
// parameters and the error number of the running operation), the global session list with the
// main session, the connection of a module, company and database kind, and the session
// transaction over all connections of a session. Session_Lock, a re-entrant mutex, is held
// while a session is created and around session lookup, connection lookup and the start and
// end of session transactions. The program runs in single-session mode: every lookup answers
// the main session.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/basic_sessions.h"
#include "core/param_lists.h"
#include "core/unique_ids.h"
#include "data/captions.h"
#include "data/connection_data_lists.h"
#include "data/db_connections.h"
#include "data/language_texts.h"
#include "data/listed_sessions.h"
#include "data/security_data.h"
#include "data/session_base.h"

namespace qzv {

class O_Flds;
class o_comp_dict_lists;
class o_session;

// Held while a session is made (declared here for the session list).
[[nodiscard]] std::recursive_mutex& Session_Lock();

// The loading from the database that the session data loading installs: the session's
// parameters (0 or -1), its security data (its result), and the company rows that override a
// module's connection data.
struct Session_Data_Loaders {
    std::function<int(o_session&)> main_params;
    std::function<int(o_session&)> security;
    std::function<void(o_session&, o_module_db_data&)> module_db_data;
};
Session_Data_Loaders& Session_Loaders();

class o_session : public o_session_base {
public:
    // Opens the basic session of exactly this id (raising its use count or creating it).
    explicit o_session(std::string_view id);
    ~o_session() override;
    o_session(const o_session&) = delete;
    o_session& operator=(const o_session&) = delete;

    // ---- Properties over the basic session (the rest in o_session_base)
    // A different path is stored, then every connection is reset.
    void set_path(std::string_view path);
    std::string comp_id() const;
    // Stored, and given to every listed connection (not the system connection).
    void set_comp_id(std::string_view comp_id);

    O_Sys_DB_Info& sys_db_info() { return *f_sys_db_info; }
    O_DB_Info* force_db_info() const { return f_force_db_info; }
    o_db_info_list& db_info_list() { return f_db_info_list; }
    // The dictionary entries loaded for this session, per company.
    o_comp_dict_lists& dict_list() const;
    int in_transaction() const { return f_in_transaction; }
    void set_last_access_time(T_Date_Time t) { f_last_access_time = t; }

    // ---- Operations
    // PATH, ACCOUNT_ID (the site account), USER_ID, COMP_ID, SITE_ID_PREFIX, CONSOLID_COMP_ID.
    void get_session_data(O_Flds& flds) const;
    void set_session_data(const O_Flds& flds);
    void set_force_db_info(O_DB_Info* db_info) { f_force_db_info = db_info; }
    void clear_force_db_info() { f_force_db_info = nullptr; }
    void shrink_connections() { f_db_info_list.shrink(); }
    // Appends the connection unless listed; answers the number of listed connections.
    int add_db_info(O_DB_Info* db_info);
    // The forced connection when set; else the first listed connection of the server and
    // database (exact; the kind is not compared); none otherwise.
    O_DB_Info* find_db_info(std::string_view server_name, std::string_view db_name,
                            T_DB_TYPE db_type) const;
    // One level deeper, a transaction on the system connection and on every listed connection
    // (or on the forced connection alone). The outermost start sets the error number to 0; a
    // nested one keeps it.
    void start_transaction();
    // One level up (force: every level). The outermost end commits every connection when the
    // error number is 0 and rolls them all back otherwise; at the first commit that fails the
    // rest are rolled back. Answers 0 or the code of the failed commit.
    int end_transaction(bool force);
    // A connection opened inside the session transaction joins it.
    void join_transaction(O_DB_Info& db_info);
    // Once per session; -1 in single-session mode, else the loader's result.
    int load_main_params();
    int load_security();
    // Closes every connection (the system connection first) and clears its connection data.
    void reset_connections();
    void copy_from_session(const o_session& other);

private:
    // Ends the transactions of all connections; 0 or the first failed commit's code.
    int end_connections(const std::vector<O_DB_Info*>& order);
    bool is_member(const O_DB_Info* db_info) const;

    std::unique_ptr<O_Sys_DB_Info> f_sys_db_info;
    O_DB_Info* f_force_db_info = nullptr;
    o_db_info_list f_db_info_list;
    int f_in_transaction = 0;
    // The connections that hold a database transaction of the running session transaction.
    std::vector<O_DB_Info*> f_transaction_members;
};

class o_session_list : public Listed_Session_List<o_session, &Session_Lock> {
public:
    o_session_list();
    ~o_session_list() override;

    // The listed session of the id, made when missing (see Listed_Session_List).
    using Listed_Session_List::get_listed_session;
    // The main session for a blank id and in single-session mode; else the listed session or
    // none. Creates nothing.
    o_session* find_session(std::string_view id) const;
    o_session* get_session_by_comp(std::string_view comp_id) const;
    int get_session_error(std::string_view id) const;
    void set_session_error(std::string_view id, int error_no);
    void set_force_db_info(std::string_view id, O_DB_Info* db_info);
    void clear_force_db_info(std::string_view id);

    // The connection of the session for the module, company and kind (see the module routines).
    O_DB_Info* get_db_info(std::string_view id, std::string_view module_id,
                           std::string_view comp_id, T_DB_TYPE db_type);
    O_DB_Info* get_db_info_by_db_data(std::string_view id, const T_DB_Data& db_data);
    O_DB_Info* get_sys_db_info(std::string_view id);
    O_DB_Info* get_config_db_info(std::string_view id);
    O_DB_Info* get_loc_db_info();
    o_module_db_data* get_module_db_data(std::string_view id, std::string_view module_id,
                                         std::string_view comp_id);
    o_module_db_data* create_module_db_data(std::string_view id, std::string_view module_id,
                                            std::string_view comp_id);

    void start_session_transaction(std::string_view id);
    // 0 or the code of a failed commit; 0 without a session.
    int end_session_transaction(std::string_view id, bool force);
    void create_main_session();

    o_module_db_data_list& module_db_data_list() { return f_module_db_data_List; }
    O_loc_DB_Info& loc_db_info() { return *f_loc_db_info; }
    O_language_Captions& language_captions() { return f_Language_Captions; }
    o_session* main_session() const { return f_main_session; }

private:
    o_session* listed_main_session() const override { return f_main_session; }
    O_DB_Info* new_db_info(o_session& session, const T_DB_Data& data, T_DB_TYPE db_type);

    o_module_db_data_list f_module_db_data_List;
    std::unique_ptr<O_loc_DB_Info> f_loc_db_info;
    O_language_Captions f_Language_Captions;
    o_session* f_main_session = nullptr;
};

// ---- Globals. Sessions_Start makes the session list with the main session (whose id becomes
// Default_Session_Id) and installs the rule that a connection opened inside its session's
// transaction joins it; Sessions_End frees them. Session_List starts them on first use.
void Sessions_Start();
void Sessions_End();
o_session_list& Session_List();
o_session* Main_Session();
[[nodiscard]] std::recursive_mutex& Session_Lock();

// ---- Routines by session id
o_session* Get_Session(std::string_view id);
int Get_Session_Transaction_Depth(std::string_view id);
void Set_Session_Force_DB_Info(std::string_view id, O_DB_Info* db_info);
void Clear_Session_Force_DB_Info(std::string_view id);
O_DB_Info* Get_DB_Info_By_Data(std::string_view id, const T_DB_Data& db_data);
// LOC: the one local connection (QZVLOC.CFG); CONFIG and SYS: the session's system connection
// (QZVINI.CFG of its folder); other kinds: per site, module and company; a forced connection
// answers every kind.
O_DB_Info* Get_Session_DB_Info(std::string_view id, std::string_view module_id,
                               std::string_view comp_id, T_DB_TYPE db_type);
O_DB_Info* Get_Module_DB_Info(std::string_view id, std::string_view module_id,
                              std::string_view comp_id, T_DB_TYPE db_type);
O_DB_Info* Get_Loc_DB_Info();
O_DB_Info* Get_Sys_DB_Info(std::string_view id);
T_Logic Has_Loc_DB_Name();
// The outermost start forgets the session's last database failure (Forget_Db_Failure).
void Start_Session_Transaction(std::string_view id);
// Every save ends with it: the session's error number when it was not 0 (all rolled back);
// else 0 when every connection committed, or the code of the commit that failed (the
// connections after it rolled back).
int End_Session_Transaction(std::string_view id);
int Force_End_Session_Transaction(std::string_view id);

}  // namespace qzv
