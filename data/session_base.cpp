// The part every kind of session shares: its basic session, properties and access times.
#include "data/session_base.h"

#include <cmath>

#include "core/main_settings.h"

namespace qzv {

// Gives every kind of session its identity and its clock. Identity values are not stored here: the
// accessors read and write the held basic session, so each holder of the same basic session sees a
// change at once. The security object is the exception, as it keeps copies that are refreshed on
// each request for it. Both times start from one clock reading, and the access time then moves on
// with set_access_time and drives expiry.
o_session_base::o_session_base(std::string_view id) : f_basic_session(id) {
    f_init_time = f_last_access_time = Now_Date_Time();
}

o_session_base::~o_session_base() = default;

void o_session_base::release_basic_session() { f_basic_session.release(); }

// Still answers after release_basic_session, with the default id. The other accessors below
// dereference the basic session directly, so they may be used only while it is held.
std::string o_session_base::session_id() const {
    return f_basic_session ? f_basic_session->basic_session_id() : Default_Session_Id();
}
std::string o_session_base::site_id_prefix() const { return f_basic_session->site_id_prefix(); }
void o_session_base::set_site_id_prefix(std::string_view prefix) {
    f_basic_session->set_site_id_prefix(prefix);
}
std::string o_session_base::site_account_id() const { return f_basic_session->site_account_id; }
void o_session_base::set_site_account_id(std::string_view id) {
    f_basic_session->site_account_id = std::string(id);
}
std::string o_session_base::user_id() const { return f_basic_session->User_Id; }
void o_session_base::set_user_id(std::string_view id) {
    f_basic_session->User_Id = std::string(id);
}
std::string o_session_base::user_type_text() const { return f_basic_session->user_type; }
void o_session_base::set_user_type_text(std::string_view text) {
    f_basic_session->user_type = std::string(text);
}
std::string o_session_base::path() const { return f_basic_session->Path; }
std::string o_session_base::server_id() const { return f_basic_session->server_id; }
std::string o_session_base::consolid_comp_id() const { return f_basic_session->consolid_comp_id; }
void o_session_base::set_consolid_comp_id(std::string_view id) {
    f_basic_session->consolid_comp_id = std::string(id);
}

// Callers should come through here rather than read f_security directly: the ids and type are
// copied in at each call, and a type set only on the returned object is overwritten by the
// session's at the next one.
o_security& o_session_base::security() {
    f_security.set_session_id(session_id());
    f_security.set_user_id(user_id());
    f_security.set_user_type(user_type());
    return f_security;
}

T_Logic o_session_base::get_logic_param(std::string_view name) const {
    return f_params_list.get_param_logic(name);
}
void o_session_base::put_logic_param(std::string_view name, T_Logic value) {
    f_params_list.add_param_logic(name, value);
}

void o_session_base::set_access_time() { f_last_access_time = Now_Date_Time(); }

// Times count in days, so a difference of 0.01 becomes 864 seconds; the fraction is cut off, not
// rounded.
long long o_session_base::idle_seconds() const {
    return static_cast<long long>(std::trunc((Now_Date_Time() - f_last_access_time) * 86400.0L));
}

bool o_session_base::is_expired() const {
    return session_id() != Default_Session_Id() && idle_seconds() >= 1500;
}

}  // namespace qzv
