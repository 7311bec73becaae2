// The list handling shared by the session list and the session class list: lookup by id, the
// making of new sessions, the lookup that makes a missing session, expiry and removal. Each
// list names its main session and the lock held while a session is made.
#pragma once

#include <string>
#include <string_view>

#include "core/object_lists.h"

namespace qzv {

// Session: the listed class (o_session, o_session_class); Lock: the routine answering the
// mutex held while a session is made and appended. Owns its sessions.
template <class Session, auto Lock>
class Listed_Session_List : public O_List {
public:
    Session* get_item(int index) const { return static_cast<Session*>(get_obj(index)); }
    void set_item(int index, Session* session) { set_obj(index, session); }
    void add_session(Session* session) { add(session); }
    virtual int index_of_session(std::string_view id) const;

    // A blank id becomes a new session id; made and appended under the list's lock.
    Session* add_new_session(std::string_view id);
    Session* add_session_with_data(std::string_view id, std::string_view site_account_id,
                                   std::string_view path, std::string_view comp_id);
    Session* get_new_session_with_path(std::string_view path);
    // The main session in single-session mode when it exists; else a new session for the
    // program folder.
    Session* get_new_session();
    std::string get_new_path_session_id(std::string_view path);
    std::string get_new_session_id();
    // The main session for a blank id and in single-session mode; else get_listed_session.
    Session* get_session(std::string_view id);
    void remove_expired_sessions();
    // 0, or -1 when the id is not listed (the main session is never removed).
    int remove_session(std::string_view id);

protected:
    // The main session of this list; none before it is made.
    virtual Session* listed_main_session() const = 0;
    // The listed session of the id (expired sessions removed first, its parameters loaded when
    // not yet), made when missing: "XX" with site account "XX", company "001" and the home
    // folder; any other id with the program folder and company "001". Renews the access time.
    Session* get_listed_session(std::string_view id);
};

}  // namespace qzv
