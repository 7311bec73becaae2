// The registry of named events.
#include "ui/controls/event_registry.h"

#include <memory>

#include "core/main_thread.h"
#include "core/text_basics.h"

namespace qzv {

// All three adders come through here, so they never make a second entry for an id: adding "Save"
// and then "SAVE" sets handlers on one entry, stored as "SAVE". The list owns the entry; the
// pointer is only lent.
o_event* o_event_list::entry(std::string_view id) {
    if (o_event* found = get_event(id)) return found;
    auto made = std::make_unique<o_event>();
    made->event_id = Upper_Text(id);
    return Add_Owned(std::move(made));
}

void o_event_list::add_event(std::string_view id, t_named_event event) {
    entry(id)->event = std::move(event);
}

void o_event_list::add_obj_event(std::string_view id, t_named_event event) {
    entry(id)->obj_event = std::move(event);
}

void o_event_list::add_obj_err_event(std::string_view id, t_named_error_event event) {
    entry(id)->err_event = std::move(event);
}

o_event* o_event_list::get_event(std::string_view id) const {
    for (int i = 0; i < count(); ++i)
        if (Same_Text(get_item(i)->event_id, id)) return get_item(i);
    return nullptr;
}

int o_event_list::remove_event(std::string_view id) {
    o_event* found = get_event(id);
    if (found == nullptr) return -1;
    // The entry is freed here, so pointers obtained earlier from get_event for this id are dead
    // afterwards.
    delete_free(indexof(found));
    return 0;
}

bool o_event_list::process_event(std::string_view id, plat::Component* sender, int& error) {
    const o_event* found = get_event(id);
    if (found == nullptr) return false;
    // Only the error handler can change this again. An entry with no handler at all still answers
    // true with error 0.
    error = 0;
    if (found->event) {
        // Run from a copy, because a handler may remove or replace its own entry, which would
        // otherwise destroy the function while it is running.
        t_named_event handler = found->event;
        handler(sender);
    } else if (found->obj_event) {
        t_named_event handler = found->obj_event;
        handler(sender);
    } else if (found->err_event) {
        t_named_error_event handler = found->err_event;
        handler(sender, error);
    }
    return true;
}

o_event_list& Get_Event_List() {
    Assert_Main_Thread();
    static o_event_list list;
    return list;
}

bool Process_Global_Event(std::string_view id, plat::Component* sender, int& error) {
    return Get_Event_List().process_event(id, sender, error);
}

}  // namespace qzv
