// The compact distributor records of a bonus calculation.
#include "bonus/bonus_tree.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "core/text_basics.h"

namespace qzv {

namespace {

// The least size of a block, in characters; a longer text gets a block of its own length.
constexpr std::size_t Pool_Block_Size = 1 << 20;

}  // namespace

// Copies the text and returns a view that stays good as long as the pool's blocks do: a growing
// F_Blocks moves the pointers, not the characters. Equal texts are stored again each time, so
// views must be compared by content.
std::string_view T_Text_Pool::Intern(std::string_view text) {
    if (text.empty()) return {};
    // A text is never split over two blocks; what is left of the old block stays unused.
    if (F_Used + text.size() > F_Size) {
        F_Size = std::max(Pool_Block_Size, text.size());
        F_Blocks.push_back(std::make_unique<char[]>(F_Size));
        F_Used = 0;
    }
    char* at = F_Blocks.back().get() + F_Used;
    std::memcpy(at, text.data(), text.size());
    F_Used += text.size();
    return {at, text.size()};
}

std::size_t T_Bonus_Tree::Index_Slot(std::string_view id) const {
    // The mask works only because the size is a power of two. With 16 slots the mask is 15, so a
    // hash of 35 starts at slot 3, and a probe past slot 15 goes on at 0. The search ends at the
    // id or at a free slot, so the index must never be full.
    const std::size_t mask = F_Index.size() - 1;
    std::size_t slot = std::hash<std::string_view>{}(id)&mask;
    while (F_Index[slot] >= 0 && F_Ids[F_Index[slot]] != id) slot = (slot + 1) & mask;
    return slot;
}

void T_Bonus_Tree::Rebuild_Index(std::size_t count) {
    // Doubling keeps the size a power of two and at least twice the count: 20 records need 40
    // slots and get 64.
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    F_Index.assign(size, -1);
    // An id met twice keeps its first record.
    for (int i = 0; i < Count(); ++i) {
        const std::size_t slot = Index_Slot(F_Ids[i]);
        if (F_Index[slot] < 0) F_Index[slot] = i;
    }
}

int T_Bonus_Tree::Add(std::string_view id, std::string_view sponsor_id) {
    const int index = Count();
    Nodes.emplace_back();
    F_Ids.push_back(F_Pool.Intern(id));
    // The sponsor id is trimmed here but the record's own id is not, so ids must come in already
    // trimmed to be found as sponsors.
    F_Sponsor_Ids.push_back(F_Pool.Intern(Trim_Text(sponsor_id)));
    // Remembers where the record of each addition stands; the sort later rewrites these places.
    F_Added.push_back(index);
    // Keeps the index at most half full. The ninth record in 16 slots makes 18 > 16 and rebuilds
    // for 18, giving 64 slots. The rebuild enters the new record too, as its id is already in the
    // list.
    if (2 * F_Ids.size() > F_Index.size()) {
        Rebuild_Index(2 * F_Ids.size());
    } else {
        const std::size_t slot = Index_Slot(F_Ids.back());
        if (F_Index[slot] < 0) F_Index[slot] = index;
    }
    return index;
}

int T_Bonus_Tree::Find(std::string_view id) const {
    // Before the first record there are no slots to probe, and the mask would be meaningless.
    return F_Index.empty() ? -1 : F_Index[Index_Slot(id)];
}

void T_Bonus_Tree::Reserve(int count) {
    Nodes.reserve(count);
    F_Ids.reserve(count);
    F_Sponsor_Ids.reserve(count);
    F_Added.reserve(count);
    if (2 * static_cast<std::size_t>(count) > F_Index.size()) Rebuild_Index(count);
}

// Must run before Link_Sponsors: only F_Added is carried over to the new places, while sponsor
// indexes and son lists are not.
void T_Bonus_Tree::Order_Deepest_First() {
    const int n = Count();
    if (n == 0) return;
    // A bucket per level (deepest first), then each bucket by id.
    std::int32_t lowest = Nodes[0].Distr_Level, highest = lowest;
    for (const T_Bonus_Node& node : Nodes) {
        lowest = std::min(lowest, node.Distr_Level);
        highest = std::max(highest, node.Distr_Level);
    }
    // Counts are kept one place ahead so that the running sum gives each bucket's start. Levels 2,
    // 0, 2, 1 count as 0, 2, 1, 1 and sum to 0, 2, 3, 4: level 2 takes places 0 and 1, level 1
    // place 2, level 0 place 3.
    std::vector<std::int32_t> start(static_cast<std::size_t>(highest) - lowest + 2, 0);
    for (const T_Bonus_Node& node : Nodes) ++start[highest - node.Distr_Level + 1];
    for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    // order[k]: the record that goes to place k.
    std::vector<std::int32_t> order(n);
    {
        std::vector<std::int32_t> next(start.begin(), start.end() - 1);
        for (int i = 0; i < n; ++i) order[next[highest - Nodes[i].Distr_Level]++] = i;
    }
    for (std::size_t b = 0; b + 1 < start.size(); ++b)
        std::sort(order.begin() + start[b], order.begin() + start[b + 1],
                  [this](std::int32_t a, std::int32_t c) {
                      // Equal ids fall back on their old place, so the earlier record stays first
                      // and the result does not depend on how std::sort treats ties.
                      return F_Ids[a] != F_Ids[c] ? F_Ids[a] < F_Ids[c] : a < c;
                  });
    {
        // The inverse of order: it tells where an old place went, which is what F_Added needs.
        std::vector<std::int32_t> place(n);
        for (int k = 0; k < n; ++k) place[order[k]] = k;
        for (std::int32_t& added : F_Added) added = place[added];
    }
    // The records moved in place, cycle by cycle: no second array of records.
    std::vector<bool> placed(n, false);
    for (int k = 0; k < n; ++k) {
        if (placed[k] || order[k] == k) continue;
        // The first record of the cycle is held aside because its place is overwritten first. For
        // order 2, 0, 1: place 0 takes record 2, place 2 takes record 1, and place 1 gets the one
        // held.
        T_Bonus_Node node = Nodes[k];
        const std::string_view id = F_Ids[k], sponsor = F_Sponsor_Ids[k];
        int at = k;
        while (order[at] != k) {
            const int from = order[at];
            Nodes[at] = Nodes[from];
            F_Ids[at] = F_Ids[from];
            F_Sponsor_Ids[at] = F_Sponsor_Ids[from];
            placed[at] = true;
            at = from;
        }
        Nodes[at] = node;
        F_Ids[at] = id;
        F_Sponsor_Ids[at] = sponsor;
        placed[at] = true;
    }
    // The index keeps, for an id met twice, its first record in the new order.
    Rebuild_Index(F_Ids.capacity());
}

void T_Bonus_Tree::Link_Sponsors(bool empty_ids_link) {
    const int present = Count();
    std::vector<std::int32_t> sponsors(present, -1);
    // The stand-ins are counted first, so that adding them never moves the records again.
    std::unordered_map<std::string_view, std::int32_t> missing;
    for (int i = 0; i < present; ++i) {
        const std::string_view sponsor_id = F_Sponsor_Ids[i];
        if (!empty_ids_link && Is_Empty_Value(sponsor_id)) continue;
        sponsors[i] = Find(sponsor_id);
        if (sponsors[i] < 0) missing.emplace(sponsor_id, -1);
    }
    Reserve(present + static_cast<int>(missing.size()));
    for (int i = 0; i < present; ++i) {
        if (sponsors[i] == -1) {
            const std::string_view sponsor_id = F_Sponsor_Ids[i];
            const auto found = missing.find(sponsor_id);
            // Not in the map means the empty id was passed over above, and the record stays
            // without a sponsor.
            if (found == missing.end()) continue;
            if (found->second < 0) found->second = Add(sponsor_id, {});
            sponsors[i] = found->second;
        }
        Nodes[i].Sponsor = sponsors[i];
    }
    Build_Sons(sponsors);
}

void T_Bonus_Tree::Build_Sons(const std::vector<std::int32_t>& sponsors) {
    F_Sons_Start.assign(Nodes.size() + 1, 0);
    for (const std::int32_t sponsor : sponsors)
        if (sponsor >= 0) ++F_Sons_Start[sponsor + 1];
    for (std::size_t i = 1; i < F_Sons_Start.size(); ++i) F_Sons_Start[i] += F_Sons_Start[i - 1];
    F_Sons.assign(F_Sons_Start.back(), 0);
    std::vector<std::uint32_t> next(F_Sons_Start.begin(), F_Sons_Start.end() - 1);
    // Filled in rising record order, so each run of sons keeps the order of the records.
    for (std::size_t i = 0; i < sponsors.size(); ++i)
        if (sponsors[i] >= 0) F_Sons[next[sponsors[i]]++] = static_cast<std::int32_t>(i);
}

}  // namespace qzv
