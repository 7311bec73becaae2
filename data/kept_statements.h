// Statements kept per session and table from one save to the next (a save's read by key and its
// insert): a few slots, searched in turn; the oldest slot gives way to a new table's statement.
// Each slot says itself whether its statement still serves: the kept statement is the cache,
// never the authority.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace qzv {

// Whether two texts hold the same bytes. Most names compared for kept statements are short: their
// bytes are compared in place, where a call to the library's comparison would cost more; a longer
// text (a session id) goes to that comparison.
inline bool Same_Bytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.size() > 16) return std::memcmp(a.data(), b.data(), a.size()) == 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// `Slot` holds `session_id`, `table` and `query` (null while the slot is free).
template <class Slot, std::size_t Count = 8>
struct T_Kept_Statements {
    std::array<Slot, Count> slots;
    std::size_t next = 0;

    Slot* Find(std::string_view session_id, std::string_view table) {
        for (Slot& slot : slots)
            if (slot.query != nullptr && Same_Bytes(slot.table, table) &&
                Same_Bytes(slot.session_id, session_id))
                return &slot;
        return nullptr;
    }
    // The session's slot of the table, else the oldest.
    Slot& Slot_For(std::string_view session_id, std::string_view table) {
        if (Slot* found = Find(session_id, table)) return *found;
        Slot& slot = slots[next];
        next = (next + 1) % slots.size();
        return slot;
    }
};

}  // namespace qzv
