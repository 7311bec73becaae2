// The list handling shared by the session list and the session class list, made for both.
#include "data/listed_sessions.h"

#include <mutex>

#include "core/main_settings.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/session_classes.h"
#include "data/sessions.h"
#include "data/sessions_p.h"

namespace qzv {

// Finds, makes, expires and removes sessions for the two list kinds instantiated at the end.
// get_session sends a blank id, or any id in single-session mode, to the main session and the rest
// to get_listed_session, which drops expired sessions, looks the id up and makes a session when
// none is found. Every session made here passes through add_new_session, which holds the list's
// lock only while it builds and appends. Ids are compared exactly, and the first match wins.
template <class Session, auto Lock>
int Listed_Session_List<Session, Lock>::index_of_session(std::string_view id) const {
    for (int i = 0; i < count(); ++i)
        if (const Session* s = get_item(i); s && s->session_id() == id) return i;
    return -1;
}

template <class Session, auto Lock>
Session* Listed_Session_List<Session, Lock>::add_new_session(std::string_view id) {
    // The id is settled before the lock is taken. It is not checked against the list: a second
    // session under a listed id would be appended, and index_of_session would go on answering the
    // earlier one.
    const std::string session_id = Is_Empty_Text(id) ? New_Session_Id() : std::string(id);
    std::lock_guard lock(Lock());
    auto* session = new Session(session_id);
    add_session(session);
    return session;
}

template <class Session, auto Lock>
Session* Listed_Session_List<Session, Lock>::add_session_with_data(std::string_view id,
                                                                   std::string_view site_account_id,
                                                                   std::string_view path,
                                                                   std::string_view comp_id) {
    Session* session = add_new_session(id);
    o_basic_session* basic = session->basic_session();
    basic->site_account_id = std::string(site_account_id);
    basic->Path = std::string(path);
    basic->Comp_Id = std::string(comp_id);
    return session;
}

template <class Session, auto Lock>
Session* Listed_Session_List<Session, Lock>::get_new_session_with_path(std::string_view path) {
    return add_session_with_data(New_Session_Id(), "", path, "001");
}

template <class Session, auto Lock>
Session* Listed_Session_List<Session, Lock>::get_new_session() {
    if (Session* main = listed_main_session(); O_Main_Data::single_session && main) return main;
    return get_new_session_with_path(Program_Path());
}

template <class Session, auto Lock>
std::string Listed_Session_List<Session, Lock>::get_new_path_session_id(std::string_view path) {
    return get_new_session_with_path(path)->session_id();
}

template <class Session, auto Lock>
std::string Listed_Session_List<Session, Lock>::get_new_session_id() {
    return get_new_session()->session_id();
}

template <class Session, auto Lock>
Session* Listed_Session_List<Session, Lock>::get_session(std::string_view id) {
    // May answer null, since this branch makes no session when the main one does not exist yet.
    if (Is_Empty_Text(id) || O_Main_Data::single_session) return listed_main_session();
    return get_listed_session(id);
}

template <class Session, auto Lock>
Session* Listed_Session_List<Session, Lock>::get_listed_session(std::string_view id) {
    // Must come before the lookup, because removals shift positions and an expired session must
    // not be answered. If "A7" has expired, it is removed here, index_of_session gives -1, and a
    // new "A7" is made with the program folder.
    remove_expired_sessions();
    Session* session = nullptr;
    if (const int i = index_of_session(id); i >= 0) {
        session = get_item(i);
        if (!session->basic_session()->main_params_loaded()) session->load_main_params();
    } else if (id == "XX") {
        session = add_session_with_data("XX", "XX", Home_Folder(), "001");
    } else {
        session = add_session_with_data(id, "", Program_Path(), "001");
    }
    session->set_access_time();
    return session;
}

template <class Session, auto Lock>
void Listed_Session_List<Session, Lock>::remove_expired_sessions() {
    if (O_Main_Data::single_session) return;
    const Session* main = listed_main_session();
    // Runs from the end, so a removal shifts only positions already visited.
    for (int i = count() - 1; i >= 0; --i)
        if (Session* s = get_item(i); s && s != main && s->is_expired())
            remove_session(s->session_id());
}

template <class Session, auto Lock>
int Listed_Session_List<Session, Lock>::remove_session(std::string_view id) {
    const int i = index_of_session(id);
    // The main session answers every blank id for as long as the list lives.
    if (i < 0 || get_item(i) == listed_main_session()) return -1;
    delete_free(i);
    return 0;
}

// The member bodies exist only in this source file, so another pairing of session class and lock
// needs its own line here to link.
template class Listed_Session_List<o_session, &Session_Lock>;
template class Listed_Session_List<o_session_class, &Session_Class_Lock>;

}  // namespace qzv
