// The compact distributor records of a bonus calculation.
#include "bonus/bonus_tree.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "core/text_basics.h"

namespace qzv {

namespace {

constexpr std::size_t Pool_Block_Size = 1 << 20;

}  // namespace

std::string_view T_Text_Pool::Intern(std::string_view text) {
    if (text.empty()) return {};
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

int T_Bonus_Tree::Add(std::string_view id, std::string_view sponsor_id) {
    const int index = Count();
    Nodes.emplace_back();
    F_Ids.push_back(F_Pool.Intern(id));
    F_Sponsor_Ids.push_back(F_Pool.Intern(Trim_Text(sponsor_id)));
    F_Index.emplace(F_Ids.back(), index);
    return index;
}

int T_Bonus_Tree::Find(std::string_view id) const {
    const auto found = F_Index.find(id);
    return found == F_Index.end() ? -1 : found->second;
}

void T_Bonus_Tree::Order_Deepest_First() {
    std::vector<std::int32_t> order(Nodes.size());
    std::iota(order.begin(), order.end(), 0);
    // Levels are few: a bucket per level, each sorted by id.
    std::stable_sort(order.begin(), order.end(), [this](std::int32_t a, std::int32_t b) {
        if (Nodes[a].Distr_Level != Nodes[b].Distr_Level)
            return Nodes[a].Distr_Level > Nodes[b].Distr_Level;
        return F_Ids[a] < F_Ids[b];
    });
    std::vector<T_Bonus_Node> nodes;
    std::vector<std::string_view> ids, sponsors;
    nodes.reserve(Nodes.size());
    ids.reserve(Nodes.size());
    sponsors.reserve(Nodes.size());
    for (const std::int32_t i : order) {
        nodes.push_back(Nodes[i]);
        ids.push_back(F_Ids[i]);
        sponsors.push_back(F_Sponsor_Ids[i]);
    }
    Nodes.swap(nodes);
    F_Ids.swap(ids);
    F_Sponsor_Ids.swap(sponsors);
    F_Index.clear();
    for (int i = Count() - 1; i >= 0; --i) F_Index[F_Ids[i]] = i;
}

void T_Bonus_Tree::Link_Sponsors(bool empty_ids_link) {
    const int present = Count();
    for (int i = 0; i < present; ++i) {
        const std::string_view sponsor_id = F_Sponsor_Ids[i];
        if (!empty_ids_link && Is_Empty_Value(sponsor_id)) continue;
        int sponsor = Find(sponsor_id);
        if (sponsor < 0) sponsor = Add(sponsor_id, {});
        Nodes[i].Sponsor = sponsor;
    }
    Build_Sons();
}

void T_Bonus_Tree::Build_Sons() {
    F_Sons_Start.assign(Nodes.size() + 1, 0);
    for (const T_Bonus_Node& node : Nodes)
        if (node.Sponsor >= 0) ++F_Sons_Start[node.Sponsor + 1];
    for (std::size_t i = 1; i < F_Sons_Start.size(); ++i) F_Sons_Start[i] += F_Sons_Start[i - 1];
    F_Sons.assign(F_Sons_Start.back(), 0);
    std::vector<std::uint32_t> next(F_Sons_Start.begin(), F_Sons_Start.end() - 1);
    for (int i = 0; i < Count(); ++i)
        if (Nodes[i].Sponsor >= 0) F_Sons[next[Nodes[i].Sponsor]++] = i;
}

}  // namespace qzv
