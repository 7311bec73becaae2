// Tables resolved once within a span of work.
#include "data/table_resolution_scope.h"

#include "data/table_registry.h"

namespace qzv {

namespace {

// Remembers table lookups for one span of work per thread, through a pointer to the active scope.
// Queries reach it by Active or Table_Info, and the outermost scope holds the results until it
// ends.
thread_local T_Table_Resolution_Scope* active_scope = nullptr;

}  // namespace

T_Table_Resolution_Scope::T_Table_Resolution_Scope() {
    // A nested scope does not own the pointer, so its destructor leaves the outer one active.
    if (active_scope != nullptr) return;
    active_scope = this;
    f_owns = true;
}

T_Table_Resolution_Scope::~T_Table_Resolution_Scope() {
    if (f_owns) active_scope = nullptr;
}

T_Table_Resolution_Scope* T_Table_Resolution_Scope::Active() { return active_scope; }

const T_Table_Resolution_Scope::Resolved* T_Table_Resolution_Scope::Find(
    std::string_view session_id, const O_Table_Info* entry) const {
    for (const Resolved& resolved : f_resolved)
        if (resolved.entry == entry && resolved.session_id == session_id) return &resolved;
    return nullptr;
}

void T_Table_Resolution_Scope::Keep(std::string_view session_id, const O_Table_Info* entry,
                                    O_DB_Info* db, const T_Table_Target& target) {
    if (f_resolved.size() == max_resolved || Find(session_id, entry) != nullptr) return;
    // Reserving the full capacity keeps pointers returned by Find valid, since later additions
    // never move the items.
    if (f_resolved.empty()) f_resolved.reserve(max_resolved);
    Resolved& slot = f_resolved.emplace_back();
    slot.session_id.assign(session_id);
    slot.entry = entry;
    slot.db = db;
    slot.target = target;
}

O_Table_Info* T_Table_Resolution_Scope::Table_Info(std::string_view session_id,
                                                   std::string_view name) {
    T_Table_Resolution_Scope* scope = active_scope;
    if (scope == nullptr) return Get_Table_Info(session_id, name);
    for (std::size_t i = 0; i < scope->f_entry_count; ++i)
        if (scope->f_entries[i].first == name) return scope->f_entries[i].second;
    // A null answer is kept too, so an unknown name is not searched again. Names match exactly,
    // and once four are held, a fifth is looked up each time.
    O_Table_Info* entry = Get_Table_Info(session_id, name);
    if (scope->f_entry_count < scope->f_entries.size()) {
        auto& slot = scope->f_entries[scope->f_entry_count++];
        slot.first.assign(name);
        slot.second = entry;
    }
    return entry;
}

}  // namespace qzv
