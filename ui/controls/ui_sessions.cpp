// The UI sessions and the drag state kept in them.
#include "ui/controls/ui_sessions.h"

#include "core/main_settings.h"
#include "core/main_thread.h"
#include "core/text_basics.h"

namespace qzv {

// Keeps one entry per session id in a list that owns the entries, and reads and writes the drag
// state through it. An entry puts itself into the list as it is built and takes itself out as it
// is destroyed. The drag functions look the entry up on each call, and the lookup makes a missing
// one. The program's list may be reached from the main thread only.
o_ui_session::o_ui_session(std::string_view session_id)
    : o_ui_session(session_id, UI_Session_List()) {}

o_ui_session::o_ui_session(std::string_view session_id, o_ui_session_list& list)
    : f_session_id(session_id), f_list(&list) {
    // The list deletes its entries, so an entry has to be created with new.
    list.add(this);
}

o_ui_session::~o_ui_session() {
    if (f_list != nullptr) f_list->Remove(this);
}

o_ui_session_list::~o_ui_session_list() {
    // Each entry is taken out of the list and its f_list cleared before it is deleted; otherwise
    // its destructor would call Remove on a list that is already being torn down.
    while (count() > 0) {
        o_ui_session* session = get_item(count() - 1);
        delete_item(count() - 1);
        if (session == nullptr) continue;
        session->f_list = nullptr;
        delete session;
    }
}

int o_ui_session_list::index_of(std::string_view session_id) const {
    for (int i = 0; i < count(); ++i) {
        const o_ui_session* session = get_item(i);
        // Empty places in the list are passed over.
        if (session != nullptr && session->session_id() == session_id) return i;
    }
    return -1;
}

namespace {

// The id an entry stands under: the main session's for a blank id and in single-session mode.
std::string Listed_Id(std::string_view session_id) {
    if (Is_Empty_Text(session_id) || O_Main_Data::single_session) return Default_Session_Id();
    return std::string(session_id);
}

}  // namespace

o_ui_session* o_ui_session_list::get_ui_session(std::string_view session_id) {
    const std::string id = Listed_Id(session_id);
    const int i = index_of(id);
    // The constructor enters the new object in this list, so the caller gets a pointer it must not
    // delete.
    return i >= 0 ? get_item(i) : new o_ui_session(id, *this);
}

void o_ui_session_list::delete_ui_session(std::string_view session_id) {
    // Searches without creating, so an unknown session is not first made and then deleted.
    const int i = index_of(Listed_Id(session_id));
    if (i >= 0) delete get_item(i);  // leaves the list as it goes
}

o_ui_session_list& UI_Session_List() {
    Assert_Main_Thread();
    static o_ui_session_list list;
    return list;
}

o_ui_session* Get_UI_Session(std::string_view session_id) {
    return UI_Session_List().get_ui_session(session_id);
}

int Set_Drag_Text(std::string_view session_id, std::string_view text) {
    Get_UI_Session(session_id)->f_drag_drop_text = text;
    return 0;
}

std::string Get_Drag_Text(std::string_view session_id) {
    return Get_UI_Session(session_id)->f_drag_drop_text;
}

int Set_Drag_Point(std::string_view session_id, plat::Point point) {
    Get_UI_Session(session_id)->f_start_drag_drop_point = point;
    return 0;
}

plat::Point Get_Drag_Point(std::string_view session_id) {
    return Get_UI_Session(session_id)->f_start_drag_drop_point;
}

int Set_Drag_Mode(std::string_view session_id, t_drag_mode mode) {
    Get_UI_Session(session_id)->f_drag_mode = mode;
    return 0;
}

int Begin_Drag_Mode(std::string_view session_id) { return Set_Drag_Mode(session_id, dmon); }

// Only the mode changes; the drag text and start point stay until they are set again.
int End_Drag_Mode(std::string_view session_id) { return Set_Drag_Mode(session_id, dmoff); }

bool Is_Drag_Mode_On(std::string_view session_id) {
    // Asking about an unknown session creates its entry, which starts with dmoff and so answers
    // false.
    return Get_UI_Session(session_id)->f_drag_mode == dmon;
}

}  // namespace qzv
