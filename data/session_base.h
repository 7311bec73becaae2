// The part every kind of session shares: the basic session of its id with the properties over
// it, the captions, security data, languages and parameters, and the access times. Sessions
// (with connections) and session classes (without) build on it.
#pragma once

#include <string>
#include <string_view>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/param_lists.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/captions.h"
#include "data/connection_data_lists.h"
#include "data/language_texts.h"
#include "data/security_data.h"

namespace qzv {

class o_session_base : public Object {
public:
    // Lets go of the basic session (it is freed with its last user).
    ~o_session_base() override;
    o_session_base(const o_session_base&) = delete;
    o_session_base& operator=(const o_session_base&) = delete;

    // ---- Properties over the basic session
    std::string session_id() const;
    std::string site_id_prefix() const;
    // Only a non-blank prefix is stored.
    void set_site_id_prefix(std::string_view prefix);
    std::string site_account_id() const;
    void set_site_account_id(std::string_view id);
    std::string user_id() const;
    void set_user_id(std::string_view id);
    T_User_Type user_type() const { return Text_To_User_Type(user_type_text()); }
    void set_user_type(T_User_Type type) { set_user_type_text(User_Type_To_Text(type)); }
    std::string user_type_text() const;
    void set_user_type_text(std::string_view text);
    std::string path() const;
    std::string server_id() const;
    std::string consolid_comp_id() const;
    void set_consolid_comp_id(std::string_view id);
    // The security data, after the session id, user id and user type are copied into it.
    o_security& security();

    o_basic_session* basic_session() const { return f_basic_session.get(); }
    O_language_Captions& captions_list() { return f_captions_list; }
    o_language_text_list& languages() { return f_languages; }
    o_server_data_list* server_list() const { return f_server_list; }
    o_param_list& params_list() { return f_params_list; }
    T_Date_Time init_time() const { return f_init_time; }
    T_Date_Time last_access_time() const { return f_last_access_time; }

    // ---- Operations
    T_Logic get_logic_param(std::string_view name) const;
    void put_logic_param(std::string_view name, T_Logic value);
    void set_access_time();
    // Whole seconds since the last access.
    long long idle_seconds() const;
    // Not the default session and idle for 1500 seconds or more.
    bool is_expired() const;

protected:
    // Opens the basic session of exactly this id (Open_Basic_Session).
    explicit o_session_base(std::string_view id);
    // Lets go of the basic session now (the destructor then does nothing more).
    void release_basic_session();

    Basic_Session_Hold f_basic_session;
    O_language_Captions f_captions_list;
    T_Date_Time f_init_time = 0;
    T_Date_Time f_last_access_time = 0;
    o_security f_security;
    o_language_text_list f_languages;
    o_server_data_list* f_server_list = nullptr;
    o_param_list f_params_list;
};

// The session data record every kind of session reads and takes: PATH, ACCOUNT_ID, USER_ID,
// COMP_ID, SITE_ID_PREFIX and CONSOLID_COMP_ID.
template <typename Session>
void Get_Session_Data(const Session& session, O_Flds& flds) {
    flds.clear_data();
    flds.Add_Text_Fld("PATH", session.path());
    flds.Add_Text_Fld("ACCOUNT_ID", session.site_account_id());
    flds.Add_Text_Fld("USER_ID", session.user_id());
    flds.Add_Text_Fld("COMP_ID", session.comp_id());
    flds.Add_Text_Fld("SITE_ID_PREFIX", session.site_id_prefix());
    flds.Add_Text_Fld("CONSOLID_COMP_ID", session.consolid_comp_id());
}

// Blank values keep the present ones; the company goes through `take_comp` (each kind sets it its
// own way). Answers true when a new path or another company asks for the main parameters again.
template <typename Session, typename Take_Comp>
bool Put_Session_Data(Session& session, const O_Flds& flds, Take_Comp take_comp) {
    bool params_due = false;
    const std::string new_path = flds.get_text("PATH");
    if (!Is_Empty_Text(new_path)) {
        session.set_path(new_path);
        params_due = true;
    }
    session.set_site_account_id(
        Non_Empty_Text(session.site_account_id(), flds.get_text("ACCOUNT_ID")));
    session.set_user_id(Non_Empty_Text(session.user_id(), flds.get_text("USER_ID")));
    session.set_site_id_prefix(
        Non_Empty_Text(session.site_id_prefix(), flds.get_text("SITE_ID_PREFIX")));
    session.set_consolid_comp_id(
        Non_Empty_Text(session.consolid_comp_id(), flds.get_text("CONSOLID_COMP_ID")));
    const std::string new_comp = flds.get_text("COMP_ID");
    if (!Is_Empty_Text(new_comp)) {
        if (new_comp != session.basic_session()->Comp_Id) params_due = true;
        take_comp(new_comp);
    }
    return params_due;
}

}  // namespace qzv
