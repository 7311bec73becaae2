// The per-session state of the desktop that controls share: the text being dragged between
// controls, the point a drag started from and whether a drag begun by a control is under way.
// Drags carry their text here rather than in the drag itself, so any control of the session can
// take it.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object_lists.h"
#include "platform/gui/geometry.h"

namespace qzv {

class o_ui_session_list;

class o_ui_session : public Object {
public:
    // Enters the list (the program's list unless another is given), which owns it from then on.
    explicit o_ui_session(std::string_view session_id);
    o_ui_session(std::string_view session_id, o_ui_session_list& list);
    // Leaves its list.
    ~o_ui_session() override;
    o_ui_session(const o_ui_session&) = delete;
    o_ui_session& operator=(const o_ui_session&) = delete;

    const std::string& session_id() const { return f_session_id; }

    plat::Point f_start_drag_drop_point{0, 0};
    std::string f_drag_drop_text;
    t_drag_mode f_drag_mode = dmoff;

private:
    friend class o_ui_session_list;
    std::string f_session_id;
    o_ui_session_list* f_list = nullptr;  // the list it stands in
};

// The UI sessions by session id; frees the entries still in it when it ends.
class o_ui_session_list : public O_List {
public:
    o_ui_session_list() = default;
    ~o_ui_session_list() override;

    o_ui_session* get_item(int index) const { return static_cast<o_ui_session*>(get_obj(index)); }
    void set_item(int index, o_ui_session* session) { set_obj(index, session); }
    // The entry of the session; a blank id, and any id in single-session mode, stands for the
    // program's main session. An unknown id gets a new entry.
    o_ui_session* get_ui_session(std::string_view session_id);
    // Frees the session's entry (the id taken as get_ui_session takes it) when there is one.
    void delete_ui_session(std::string_view session_id);

private:
    int index_of(std::string_view session_id) const;
};

// The program's list, made on first use.
o_ui_session_list& UI_Session_List();

// Over the program's list. The setters answer 0.
o_ui_session* Get_UI_Session(std::string_view session_id);
int Set_Drag_Text(std::string_view session_id, std::string_view text);
std::string Get_Drag_Text(std::string_view session_id);
int Set_Drag_Point(std::string_view session_id, plat::Point point);
plat::Point Get_Drag_Point(std::string_view session_id);
int Set_Drag_Mode(std::string_view session_id, t_drag_mode mode);
int Begin_Drag_Mode(std::string_view session_id);
int End_Drag_Mode(std::string_view session_id);
bool Is_Drag_Mode_On(std::string_view session_id);

}  // namespace qzv
