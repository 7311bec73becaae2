// Session classes: a lighter session object with the identity, dictionaries, captions, security
// data, languages and parameters of a session but no database connections, its own global list
// with its own lock and main session. Its start-up makes Main_Session_Class and makes its id the
// program's default session id.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "core/basic_sessions.h"
#include "core/param_lists.h"
#include "core/unique_ids.h"
#include "data/captions.h"
#include "data/connection_data_lists.h"
#include "data/language_texts.h"
#include "data/listed_sessions.h"
#include "data/security_data.h"
#include "data/session_base.h"

namespace qzv {

class O_Flds;
class o_comp_dict_lists;

// Held while a session class is made (declared here for the session class list).
[[nodiscard]] std::mutex& Session_Class_Lock();

class o_session_class : public o_session_base {
public:
    // Opens the basic session of exactly this id (raising its use count or creating it).
    explicit o_session_class(std::string_view id);
    ~o_session_class() override;
    o_session_class(const o_session_class&) = delete;
    o_session_class& operator=(const o_session_class&) = delete;

    // ---- Virtual operations, in their slot order
    virtual void session_hook() {}
    // Stores the company in the basic session; no connection to tell.
    virtual void set_comp_id(std::string_view comp_id);
    // 0 when the parameters are marked loaded; else marks them (except in single-session mode)
    // and answers -1. Loads nothing.
    virtual int load_main_params();
    virtual void reset_connections() {}
    virtual int load_security() { return 0; }

    // ---- Properties over the basic session (the rest in o_session_base)
    // A different path is stored, then reset_connections runs.
    void set_path(std::string_view path);
    std::string comp_id() const;

    o_comp_dict_lists& dict_list() { return *f_dict_list; }
    unsigned in_transaction() const { return f_in_transaction; }

    // ---- Operations
    // PATH, ACCOUNT_ID, USER_ID, COMP_ID, SITE_ID_PREFIX, CONSOLID_COMP_ID.
    void get_session_data(O_Flds& flds) const;
    // Blank values keep the present ones; a new path or company runs load_main_params.
    void set_session_data(const O_Flds& flds);

private:
    unsigned f_in_transaction = 0;
    std::unique_ptr<o_comp_dict_lists> f_dict_list;
};

// Owns its sessions.
class o_session_class_list : public Listed_Session_List<o_session_class, &Session_Class_Lock> {
public:
    o_session_class_list() = default;
    ~o_session_class_list() override;

    int get_session_error(std::string_view id);
    void set_session_error(std::string_view id, int error_no);
    // Main_Session_Class: a new session id, company "001", the program folder; its id becomes
    // Default_Session_Id.
    void create_main_session();

    O_language_Captions& language_captions() { return f_Language_Captions; }
    o_module_db_data_list& module_db_data_list() { return f_module_db_data_List; }

private:
    // Main_Session_Class.
    o_session_class* listed_main_session() const override;

    O_language_Captions f_Language_Captions;
    o_module_db_data_list f_module_db_data_List;
};

// Start: the list with Main_Session_Class (run after Sessions_Start); End frees them.
void Session_Classes_Start();
void Session_Classes_End();
o_session_class_list& Session_Class_List();
o_session_class* Main_Session_Class();
[[nodiscard]] std::mutex& Session_Class_Lock();

}  // namespace qzv
