// The registry of named events: handlers filled in under an id and fired by name (buttons, menu
// items and period forms fire events through it). Entries are stored under the upper-cased id
// and looked up ignoring case, so an id added again in another case finds its entry.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/object_lists.h"

namespace qzv {

namespace plat {
class Component;
}

using t_named_event = std::function<void(plat::Component* sender)>;
using t_named_error_event = std::function<void(plat::Component* sender, int& error)>;

class o_event : public Object {
public:
    std::string event_id;
    t_named_event event;
    t_named_event obj_event;
    t_named_error_event err_event;
};

class o_event_list : public O_Owning_List<o_event> {
public:
    o_event* get_item(int index) const { return static_cast<o_event*>(get_obj(index)); }
    // Each finds the entry of the id, or makes one under the upper-cased id, and sets that one
    // handler; an entry can hold all three.
    void add_event(std::string_view id, t_named_event event);
    void add_obj_event(std::string_view id, t_named_event event);
    void add_obj_err_event(std::string_view id, t_named_error_event event);
    o_event* get_event(std::string_view id) const;
    // Frees the entry: 0, or -1 when there is none.
    int remove_event(std::string_view id);
    // False without an entry. Otherwise the error becomes 0 and the notify event runs, else the
    // object event, else the error event; true.
    bool process_event(std::string_view id, plat::Component* sender, int& error);

private:
    o_event* entry(std::string_view id);
};

// The program's registry, made on first use.
o_event_list& Get_Event_List();
bool Process_Global_Event(std::string_view id, plat::Component* sender, int& error);

}  // namespace qzv
