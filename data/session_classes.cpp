// Session classes and their list.
#include "data/session_classes.h"

#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/main_thread.h"
#include "data/sessions_p.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

namespace {

// Keeps the program-wide list of session classes together with a pointer to the main one, and
// carries out the sessions' own operations. The list owns the sessions, while the main pointer
// only refers to one of them. Session_Classes_Start builds the state and its main session, whose
// id becomes the default session id, and Session_Classes_End frees it all. Start has to come
// before the first use of Session_Class_List, because that call creates a state without a main
// session and Start does nothing once a state exists.
struct Class_State {
    o_session_class_list list;
    o_session_class* main = nullptr;
};

// Answers the holder itself, which may be empty, so callers can test for the state without
// creating it; State() is the one that creates.
std::unique_ptr<Class_State>& State_Ptr() {
    Assert_Main_Thread();
    static std::unique_ptr<Class_State> state;
    return state;
}

Class_State& State() {
    if (!State_Ptr()) State_Ptr() = std::make_unique<Class_State>();
    return *State_Ptr();
}

}  // namespace

// ---- o_session_class

o_session_class::o_session_class(std::string_view id)
    : o_session_base(id), f_dict_list(std::make_unique<o_comp_dict_lists>(id)) {}

// Spells the order out because the language would destroy f_dict_list, a member of this class,
// before the base's parameters and basic session. Here the dictionaries go last.
o_session_class::~o_session_class() {
    f_params_list.clear();
    release_basic_session();
    f_dict_list.reset();
}

void o_session_class::set_comp_id(std::string_view comp_id) {
    f_basic_session->Comp_Id = std::string(comp_id);
}

// In the normal mode the first call marks the parameters and answers -1, and the next answers 0.
// In single-session mode this method leaves the mark unset.
int o_session_class::load_main_params() {
    if (f_basic_session->main_params_loaded()) return 0;
    if (!O_Main_Data::single_session) f_basic_session->set_main_params_loaded(true);
    return -1;
}

// The new path is stored before the virtual call, so an override of reset_connections already sees
// it. An equal path returns early and resets nothing.
void o_session_class::set_path(std::string_view path) {
    if (path == f_basic_session->Path) return;
    f_basic_session->Path = std::string(path);
    reset_connections();
}
std::string o_session_class::comp_id() const { return f_basic_session->Comp_Id; }

void o_session_class::get_session_data(O_Flds& flds) const { Get_Session_Data(*this, flds); }

void o_session_class::set_session_data(const O_Flds& flds) {
    auto take_comp = [this](const std::string& comp) { set_comp_id(comp); };
    if (Put_Session_Data(*this, flds, take_comp)) load_main_params();
}

// ---- o_session_class_list

o_session_class_list::~o_session_class_list() { clear_data(); }

o_session_class* o_session_class_list::listed_main_session() const { return Main_Session_Class(); }

int o_session_class_list::get_session_error(std::string_view id) {
    o_session_class* s = get_session(id);
    return s ? Get_Session_Error_No(s->session_id()) : -1;
}

void o_session_class_list::set_session_error(std::string_view id, int error_no) {
    if (o_session_class* s = get_session(id)) Set_Session_Error_No(s->session_id(), error_no);
}

void o_session_class_list::create_main_session() {
    o_session_class* main = get_new_session_with_path(Program_Path());
    // Only the program-wide list may name the main session; another list calling this leaves that
    // pointer alone.
    if (State_Ptr() && &State_Ptr()->list == this) State_Ptr()->main = main;
    Default_Session_Id() = main->session_id();
}

// ---- Globals

void Session_Classes_Start() {
    if (State_Ptr()) return;
    State().main = nullptr;
    State().list.create_main_session();
}

// The holder is emptied before the state is deleted, so while the list frees its sessions
// Main_Session_Class answers null.
void Session_Classes_End() { State_Ptr().reset(); }

o_session_class_list& Session_Class_List() { return State().list; }

o_session_class* Main_Session_Class() { return State_Ptr() ? State_Ptr()->main : nullptr; }

std::mutex& Session_Class_Lock() {
    static std::mutex lock;
    return lock;
}

}  // namespace qzv
