// The internal code correction.
#include "directsales/kernel/icode_correction.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "core/utf8.h"
#include "data/query.h"
#include "data/row_inserts.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/distr_numbering.h"
#include "directsales/kernel/distr_work_table.h"
#include "directsales/kernel/ds_progress.h"
#include "directsales/kernel/icode.h"
#include "directsales/kernel/icode_parking.h"

namespace qzv {

namespace {

constexpr int ICode_Correction_Max_Order = 46650;
constexpr std::string_view ICode_Correction_Work_Table = "DS_DISTR_TEMP_TBL";

// The number left-padded with "0" to 6 digits.
std::string ICode_Correction_Pad6(int value) {
    std::string text = std::to_string(value);
    if (text.size() < 6) text.insert(0, 6 - text.size(), '0');
    return text;
}

int ICode_Correction_Sign(int c) { return (c > 0) - (c < 0); }

// A node's key as the sort reads it: the text and the numbers of the scheme's key, the node and
// its place before the sort (equal keys keep their order). The text's first 16 characters are
// kept in the key itself, so that most comparisons do not go to the nodes.
struct T_ICode_Sort_Key {
    std::array<char, 16> head{};
    std::string_view text;
    int first = 0, second = 0;
    C_Node* node = nullptr;
    std::size_t place = 0;
};

T_ICode_Sort_Key ICode_Correction_Key_Of(C_node_list::Key_Scheme scheme, C_Node* node,
                                         std::size_t place) {
    using Scheme = C_node_list::Key_Scheme;
    T_ICode_Sort_Key key;
    key.node = node;
    key.place = place;
    switch (scheme) {
        case Scheme::by_id:
            key.text = node->Distr_Id;
            break;
        case Scheme::by_icode:
            key.text = node->ICode;
            break;
        case Scheme::by_level_order:
            key.text = node->Distr_Id;
            key.first = node->Level;
            key.second = node->Order;
            break;
        case Scheme::by_center_order:
            key.text = node->Service_Center;
            key.second = node->Order;
            break;
        case Scheme::by_order:
            key.second = node->Order;
            break;
    }
    key.text.copy(key.head.data(), key.head.size());
    return key;
}

// The texts of two keys compared, by their heads when those decide; `within` tells whether
// they differ inside their common length (neither begins the other).
int ICode_Correction_Compare_Texts(const T_ICode_Sort_Key& a, const T_ICode_Sort_Key& b,
                                   bool& within) {
    const std::size_t common = std::min(a.text.size(), b.text.size());
    const auto [in_a, in_b] = std::mismatch(a.head.begin(), a.head.end(), b.head.begin());
    if (in_a != a.head.end()) {
        // The heads are padded with zeros: past the shorter text its zero meets the longer's
        // character, as the shorter text comes first.
        within = static_cast<std::size_t>(in_a - a.head.begin()) < common;
        return static_cast<unsigned char>(*in_a) < static_cast<unsigned char>(*in_b) ? -1 : 1;
    }
    const std::size_t head = a.head.size();
    const int c =
        common <= head
            ? 0
            : a.text.substr(head, common - head).compare(b.text.substr(head, common - head));
    within = c != 0;
    if (c != 0) return ICode_Correction_Sign(c);
    return (a.text.size() > b.text.size()) - (a.text.size() < b.text.size());
}

bool ICode_Correction_Six_Digits(int value) { return value >= 0 && value <= 999999; }

// The keys are compared as the texts they stand for, without making the texts: a padded number
// of six digits compares as the number.
int ICode_Correction_Compare_Padded(int a, int b) {
    if (ICode_Correction_Six_Digits(a) && ICode_Correction_Six_Digits(b)) return (a > b) - (a < b);
    return ICode_Correction_Sign(ICode_Correction_Pad6(a).compare(ICode_Correction_Pad6(b)));
}

// text1 + "-" + Pad6(n1) against text2 + "-" + Pad6(n2), the texts and numbers of the keys.
int ICode_Correction_Compare_Text_Padded(const T_ICode_Sort_Key& a, const T_ICode_Sort_Key& b) {
    bool within = false;
    const int c = ICode_Correction_Compare_Texts(a, b, within);
    if (c == 0) return ICode_Correction_Compare_Padded(a.second, b.second);
    if (within) return c;
    // One text begins the other: the shorter one's "-" meets the longer one's next character.
    const std::string_view shorter = a.text.size() < b.text.size() ? a.text : b.text;
    const std::string_view longer = a.text.size() < b.text.size() ? b.text : a.text;
    const auto next = static_cast<unsigned char>(longer[shorter.size()]);
    if (next != '-') {
        const int shorter_first = '-' < next ? -1 : 1;
        return a.text.size() < b.text.size() ? shorter_first : -shorter_first;
    }
    return ICode_Correction_Sign(
        (std::string(a.text) + "-" + ICode_Correction_Pad6(a.second))
            .compare(std::string(b.text) + "-" + ICode_Correction_Pad6(b.second)));
}

int ICode_Correction_Compare(C_node_list::Key_Scheme scheme, const T_ICode_Sort_Key& a,
                             const T_ICode_Sort_Key& b) {
    using Scheme = C_node_list::Key_Scheme;
    bool within = false;
    switch (scheme) {
        case Scheme::by_id:
            return ICode_Correction_Compare_Texts(a, b, within);
        case Scheme::by_icode:
            // Equal codes in id order.
            if (const int c = ICode_Correction_Compare_Texts(a, b, within); c != 0) return c;
            return ICode_Correction_Sign(a.node->Distr_Id.compare(b.node->Distr_Id));
        case Scheme::by_level_order:
            // Six digits and "-" on both sides: the levels decide first.
            if (ICode_Correction_Six_Digits(a.first) && ICode_Correction_Six_Digits(b.first)) {
                if (a.first != b.first) return a.first < b.first ? -1 : 1;
                return ICode_Correction_Compare_Text_Padded(a, b);
            }
            return ICode_Correction_Sign(
                (ICode_Correction_Pad6(a.first) + "-" + std::string(a.text) + "-" +
                 ICode_Correction_Pad6(a.second))
                    .compare(ICode_Correction_Pad6(b.first) + "-" + std::string(b.text) + "-" +
                             ICode_Correction_Pad6(b.second)));
        case Scheme::by_center_order:
            return ICode_Correction_Compare_Text_Padded(a, b);
        case Scheme::by_order:
            return ICode_Correction_Compare_Padded(a.second, b.second);
    }
    return 0;
}

// The keys [from, to) of a text scheme, whose texts agree on their first `offset` characters,
// sorted by their texts from there, 16 characters a round: the heads hold the next 16, and the
// keys whose heads agree and whose texts go on are sorted again on the following 16. Each text is
// read once a round instead of once a comparison (deep codes share long beginnings). Equal texts
// keep their order; equal codes go in id order.
void ICode_Correction_Sort_Texts(std::vector<T_ICode_Sort_Key>& keys, std::size_t from,
                                 std::size_t to, std::size_t offset,
                                 C_node_list::Key_Scheme scheme) {
    const std::size_t width = keys[from].head.size();
    const auto goes_on = [&](const T_ICode_Sort_Key& key) {
        return key.text.size() > offset + width;
    };
    if (offset > 0)
        for (std::size_t i = from; i < to; ++i) {
            T_ICode_Sort_Key& key = keys[i];
            key.head.fill(0);
            if (key.text.size() > offset) key.text.copy(key.head.data(), width, offset);
        }
    // Equal heads: a text that ends here begins the ones that go on (the heads are padded with
    // zeros), shorter first; the ones that go on are ordered in the next round.
    const auto rank = [&](const T_ICode_Sort_Key& key) {
        return goes_on(key) ? std::string_view::npos : key.text.size();
    };
    std::sort(keys.begin() + static_cast<std::ptrdiff_t>(from),
              keys.begin() + static_cast<std::ptrdiff_t>(to), [&](const auto& a, const auto& b) {
                  if (const int c = std::memcmp(a.head.data(), b.head.data(), width); c != 0)
                      return c < 0;
                  if (rank(a) != rank(b)) return rank(a) < rank(b);
                  if (scheme == C_node_list::Key_Scheme::by_icode && !goes_on(a))
                      if (const int c = a.node->Distr_Id.compare(b.node->Distr_Id); c != 0)
                          return c < 0;
                  return a.place < b.place;
              });
    for (std::size_t i = from; i < to;) {
        std::size_t end = i + 1;
        if (goes_on(keys[i]))
            while (end < to && goes_on(keys[end]) &&
                   std::memcmp(keys[i].head.data(), keys[end].head.data(), width) == 0)
                ++end;
        if (end - i > 1) ICode_Correction_Sort_Texts(keys, i, end, offset + width, scheme);
        i = end;
    }
}

// Sorted by the scheme, equal keys in their present order. A short list (most sons lists) by
// insertion; a long one through its keys taken once, so that a comparison does not go through
// the nodes.
void ICode_Correction_Sort(std::vector<C_Node*>& items, C_node_list::Key_Scheme scheme) {
    if (items.size() > 16) {
        std::vector<T_ICode_Sort_Key> keys;
        keys.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            keys.push_back(ICode_Correction_Key_Of(scheme, items[i], i));
        using Scheme = C_node_list::Key_Scheme;
        if (scheme == Scheme::by_id || scheme == Scheme::by_icode)
            ICode_Correction_Sort_Texts(keys, 0, keys.size(), 0, scheme);
        else
            std::sort(keys.begin(), keys.end(), [scheme](const auto& a, const auto& b) {
                const int c = ICode_Correction_Compare(scheme, a, b);
                return c != 0 ? c < 0 : a.place < b.place;
            });
        for (std::size_t i = 0; i < items.size(); ++i) items[i] = keys[i].node;
        return;
    }
    const auto less = [scheme](C_Node* a, C_Node* b) {
        return ICode_Correction_Compare(scheme, ICode_Correction_Key_Of(scheme, a, 0),
                                        ICode_Correction_Key_Of(scheme, b, 0)) < 0;
    };
    for (std::size_t i = 1; i < items.size(); ++i) {
        C_Node* item = items[i];
        std::size_t j = i;
        for (; j > 0 && less(item, items[j - 1]); --j) items[j] = items[j - 1];
        items[j] = item;
    }
}

// Whether the code holds the part anywhere, letters compared without case.
bool ICode_Correction_Contains(std::string_view code, std::string_view part) {
    if (code.starts_with(part)) return true;  // the usual case: under the sponsor's code
    const auto same = [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) ==
               std::toupper(static_cast<unsigned char>(b));
    };
    return std::search(code.begin(), code.end(), part.begin(), part.end(), same) != code.end();
}

int ICode_Correction_Base36(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const int upper = std::toupper(static_cast<unsigned char>(c));
    return upper >= 'A' && upper <= 'Z' ? upper - 'A' + 10 : 0;
}

// The nodes by one of their texts (the id or the code), the first added of a text kept: open
// addressing over a power of two of slots of at least twice the count, each slot holding the
// text's hash beside the node (a million nodes would make a million allocations in a node-based
// map).
template <std::string C_Node::*Text>
class T_ICode_Node_Map {
public:
    explicit T_ICode_Node_Map(std::size_t count) {
        std::size_t size = 16;
        while (size < 2 * count) size *= 2;
        f_slots.resize(size);
    }
    // The slot of the node's text: it holds the node when the text was not met before, else the
    // node met first, which the caller may replace by another of the same text.
    C_Node*& add(C_Node* node) {
        const std::string& text = node->*Text;
        const std::size_t hash = std::hash<std::string_view>()(text);
        for (std::size_t i = hash & (f_slots.size() - 1);; i = (i + 1) & (f_slots.size() - 1)) {
            Slot& slot = f_slots[i];
            if (slot.node == nullptr) {
                slot = {hash, node};
                return slot.node;
            }
            if (slot.hash == hash && slot.node->*Text == text) return slot.node;
        }
    }
    C_Node* find(std::string_view text) const {
        const std::size_t hash = std::hash<std::string_view>()(text);
        for (std::size_t i = hash & (f_slots.size() - 1);; i = (i + 1) & (f_slots.size() - 1)) {
            const Slot& slot = f_slots[i];
            if (slot.node == nullptr) return nullptr;
            if (slot.hash == hash && slot.node->*Text == text) return slot.node;
        }
    }

private:
    struct Slot {
        std::size_t hash = 0;
        C_Node* node = nullptr;
    };
    std::vector<Slot> f_slots;
};

}  // namespace

// ---- C_node_list

void C_node_list::add(C_Node* node) {
    if (node->Order > ICode_Correction_Max_Order) node->Order = 1;
    add_keyed(Key_Scheme::by_id, node);
}

void C_node_list::add_keyed(Key_Scheme scheme, C_Node* node) {
    f_scheme = scheme;
    f_items.push_back(node);
}

void C_node_list::sort_by(Key_Scheme scheme) {
    f_scheme = scheme;
    ICode_Correction_Sort(f_items, scheme);
}

void C_node_list::sort_list() { sort_by(Key_Scheme::by_id); }
void C_node_list::sort_list_by_icode() { sort_by(Key_Scheme::by_icode); }
void C_node_list::sort_list_by_level_order() { sort_by(Key_Scheme::by_level_order); }

bool C_node_list::same_key(int a, int b) const {
    return ICode_Correction_Compare(f_scheme, ICode_Correction_Key_Of(f_scheme, get_item(a), 0),
                                    ICode_Correction_Key_Of(f_scheme, get_item(b), 0)) == 0;
}

C_Node* C_node_list::get_distr_node(std::string_view id) const {
    const auto it = std::lower_bound(
        f_items.begin(), f_items.end(), id,
        [](const C_Node* item, std::string_view key) { return item->Distr_Id < key; });
    return it != f_items.end() && (*it)->Distr_Id == id ? *it : nullptr;
}

void C_node_list::clear() { f_items.clear(); }

int C_node_list::Mark_Duplicate_ICodes() {
    // Each code's first node in id order (equal ids in list order) is kept in the map; every
    // other node of the code is marked as it meets the kept one.
    T_ICode_Node_Map<&C_Node::ICode> by_code(f_items.size());
    int marked = 0;
    const auto mark = [&marked](C_Node* node) {
        if (node->wrong_icode) return;
        node->wrong_duplicate_icode = true;
        ++marked;
    };
    for (C_Node* node : f_items) {
        C_Node*& first = by_code.add(node);
        if (first == node) continue;
        if (node->Distr_Id < first->Distr_Id) {
            mark(first);
            first = node;
        } else {
            mark(node);
        }
    }
    return marked;
}

// ---- C_Node

void C_Node::set_icode_order() {
    icode_Order = 0;
    // The last three characters (a code read from the table may hold letters of several bytes).
    std::size_t from = ICode.size();
    for (int n = 0; n < 3 && from > 0; ++n) do
            --from;
        while (from > 0 && (static_cast<unsigned char>(ICode[from]) & 0xC0) == 0x80);
    for (std::size_t i = from; i < ICode.size(); i += utf8_char_size(ICode, i))
        icode_Order = icode_Order * 36 + ICode_Correction_Base36(ICode[i]);
}

std::string C_Node::list_order_text() const {
    return Service_Center + "-" + ICode_Correction_Pad6(Order);
}

void C_Node::add_son(C_Node* node) {
    node->Sponsor = this;
    Sons.add_keyed(C_node_list::Key_Scheme::by_center_order, node);
}

void C_Node::Sort_Sons() {
    Sons.sort_by(C_node_list::Key_Scheme::by_center_order);
    for (int i = 1; i < Sons.count(); ++i)
        if (Sons.same_key(i, i - 1)) Sons.get_item(i)->wrong_order = true;
}

C_Node* C_Node::get_son_distr(std::string_view id) const {
    std::vector<const C_Node*> pending{this};
    while (!pending.empty()) {
        const C_Node* node = pending.back();
        pending.pop_back();
        for (int i = node->Sons.count() - 1; i >= 0; --i) {
            C_Node* son = node->Sons.get_item(i);
            pending.push_back(son);
        }
        if (node != this && node->Distr_Id == id) return const_cast<C_Node*>(node);
    }
    return nullptr;
}

void C_Node::Collect_Free_Orders() {
    Sons.sort_by(C_node_list::Key_Scheme::by_order);
    sons_order_list.clear();
    int expected = 1;
    for (int i = 0; i < Sons.count(); ++i) {
        const int order = Sons.get_item(i)->Order;
        max_sons_order = std::max(max_sons_order, order);
        if (order > expected) sons_order_list.emplace_back(expected, order - 1);
        expected = order + 1;
    }
    std::reverse(sons_order_list.begin(), sons_order_list.end());
}

int C_Node::Next_Free_Order() {
    if (sons_order_list.empty()) return ++max_sons_order;
    auto& gap = sons_order_list.back();
    const int order = gap.first++;
    if (gap.first > gap.second) sons_order_list.pop_back();
    return order;
}

void C_Node::adjust_sons_order() {
    Collect_Free_Orders();
    for (int i = 0; i < Sons.count(); ++i) {
        C_Node* son = Sons.get_item(i);
        if (!son->wrong_order) continue;
        son->Order = Next_Free_Order();
    }
    Sons.sort_by(C_node_list::Key_Scheme::by_order);
    sons_order_list.clear();
}

// ---- C_ICode_Correction

void C_ICode_Correction::Show_Count() {
    if (DS_Progress() == nullptr) return;
    const std::string text = std::to_string(Counts.loaded);
    DS_Process_Cap2(text, text);
}

C_Node* C_ICode_Correction::New_Node() {
    // Blocks grow from 64 nodes to 4096: a small tree takes little, a large one few blocks.
    if (f_blocks.empty() || f_block_used == f_block_size) {
        f_block_size = f_blocks.empty() ? 64 : std::min<std::size_t>(f_block_size * 2, 4096);
        f_blocks.push_back(std::make_unique<C_Node[]>(f_block_size));
        f_block_used = 0;
    }
    return &f_blocks.back()[f_block_used++];
}

void C_ICode_Correction::Free_Nodes() {
    Nodes.clear();
    f_blocks.clear();
    f_block_used = f_block_size = 0;
}

C_Node* C_ICode_Correction::Add_Loaded(std::string id, std::string sponsor, int order, int level,
                                       std::string icode, std::string center) {
    C_Node* node = New_Node();
    node->Distr_Id = std::move(id);
    node->Sponsor_Id = std::move(sponsor);
    node->Order = node->old_Order = order;
    node->Level = node->old_Level = level;
    node->ICode = std::move(icode);
    node->old_ICode = node->ICode;
    node->Service_Center = std::move(center);
    node->set_icode_order();
    Nodes.add(node);
    ++Counts.loaded;
    return node;
}

int C_ICode_Correction::Load_Nodes() {
    Counts = {};
    Free_Nodes();
    DS_Process_Cap1("تحميل البيانات", "Loading Data");
    O_Query query;
    query.set_unidirection(Logic_True);
    const int result =
        Open_Sql_Lines(f_session_id,
                       {"select A.DISTR_ID,A.SPONSOR_ID", " ,A.DISTR_ORDER", " ,A.DISTR_LEVEL",
                        " ,A.ICODE", " ,A.SERVICE_CENTER", " from &DS_DISTR_TBL A",
                        "order by A.DISTR_LEVEL,A.DISTR_ORDER,A.ICODE,A.SPONSOR_ID,A.DISTR_ID" +
                            Distr_Row_Lock_Clause(f_session_id)},
                       nullptr, query);
    if (result != 0 && result != -1225) return result;
    for (; query.not_eof(); query.Next()) {
        Add_Loaded(query.AsText_trim("DISTR_ID"), query.AsText_trim("SPONSOR_ID"),
                   query.AsInt("DISTR_ORDER"), query.AsInt("DISTR_LEVEL"),
                   query.AsText_trim("ICODE"), query.AsText_trim("SERVICE_CENTER"));
        if (Counts.loaded % 1000 == 0) Show_Count();
    }
    return 0;
}

void C_ICode_Correction::Build_Node_Tree() {
    Counts.loaded = 0;
    DS_Process_Cap1("بناء شجرة الأعضاء", "Building distr tree");
    T_ICode_Node_Map<&C_Node::Distr_Id> by_id(static_cast<std::size_t>(Nodes.count()));
    for (int i = 0; i < Nodes.count(); ++i) by_id.add(Nodes.get_item(i));
    // Sons appended in load order, then each sons list sorted once.
    for (int i = 0; i < Nodes.count(); ++i) {
        C_Node* node = Nodes.get_item(i);
        C_Node* sponsor = by_id.find(node->Sponsor_Id);
        if (sponsor != nullptr && sponsor != node) sponsor->add_son(node);
        ++Counts.loaded;
    }
    for (int i = 0; i < Nodes.count(); ++i) Nodes.get_item(i)->Sort_Sons();
}

void C_ICode_Correction::Mark_Duplicate_ICodes() {
    DS_Process_Cap1("مراجعة تكرار الرقم الداخلي", "Check diplicate icode");
    Counts.duplicates += Nodes.Mark_Duplicate_ICodes();
}

void C_ICode_Correction::Correct_Node(C_Node* node) {
    node->is_processed = true;
    node->adjust_sons_order();
    if (C_Node* sponsor = node->Sponsor; sponsor != nullptr) {
        bool changed = node->wrong_duplicate_icode;
        if (!changed && !ICode_Correction_Contains(node->ICode, sponsor->ICode)) {
            ++Counts.wrong_father;
            node->wrong_icode = true;
        }
        node->Level = sponsor->Level + 1;
        if (node->wrong_icode) changed = true;
        if (node->order_changed()) ++Counts.order_changes;
        if (node->level_changed()) {
            changed = true;
            ++Counts.level_changes;
        }
        // A distributor without a centre of his own codes with his sponsor's, as the rebuild does.
        const std::string& center =
            Is_Empty_Value(node->Service_Center) ? sponsor->Service_Center : node->Service_Center;
        node->ICode = Make_ICode(sponsor->ICode, node->Order, center);
        if (node->icode_changed()) {
            ++Counts.code_changes;
            changed = true;
        }
        if (changed) ++Counts.changed;
    }
    ++Counts.loaded;
}

void C_ICode_Correction::Correct_All() {
    Nodes.sort_list_by_level_order();
    Counts.loaded = 0;
    DS_Process_Cap1("تصحيح الرقم الداخلي", "Correcting ICode  ");
    // Depth first from each node in level order, a node before his sons, sons in their order:
    // a root's whole downline is corrected before the next root.
    std::vector<C_Node*> pending;
    for (int i = 0; i < Nodes.count(); ++i) {
        pending.push_back(Nodes.get_item(i));
        while (!pending.empty()) {
            C_Node* node = pending.back();
            pending.pop_back();
            if (node->is_processed) continue;
            Correct_Node(node);
            for (int s = node->Sons.count() - 1; s >= 0; --s)
                pending.push_back(node->Sons.get_item(s));
        }
    }
}

int C_ICode_Correction::Analyse() {
    const int result = Load_Nodes();
    if (result != 0) return result;
    Build_Node_Tree();
    Mark_Duplicate_ICodes();
    Correct_All();
    return 0;
}

int C_ICode_Correction::Save_Changed_Nodes() {
    DS_Process_Cap1("حفظ البيانات", "Saving Data");
    int result = Clear_Distr_Work_Table(f_session_id);
    if (result != 0) return result;
    Counts.saved = 0;
    T_Row_Inserter inserter(f_session_id, "DS", ICode_Correction_Work_Table, false);
    for (int i = 0; i < Nodes.count(); ++i) {
        const C_Node* node = Nodes.get_item(i);
        if (!node->any_changed()) continue;
        ++Counts.saved;
        O_Flds row;
        row.Add_Text_Fld("DISTR_ID", node->Distr_Id);
        row.Add_Text_Fld("ICODE", node->ICode);
        row.Add_Num_Fld("DISTR_LEVEL", node->Level);
        row.Add_Num_Fld("DISTR_ORDER", node->Order);
        result = inserter.Insert(row);
        if (result != 0) return result;
    }
    return 0;
}

int C_ICode_Correction::Apply_Temp_Table() {
    return Apply_Distr_Work_Table(f_session_id, "DISTR_ID", {"ICODE", "DISTR_LEVEL", "DISTR_ORDER"},
                                  false);
}

int C_ICode_Correction::Save() {
    return Write_In_Session_Transaction(f_session_id, [this] {
        int result = Save_Changed_Nodes();
        // The joined update writes the rows in no set order: the codes other rows take are
        // parked first.
        std::vector<T_ICode_Change> changes;
        for (int i = 0; result == 0 && i < Nodes.count(); ++i) {
            const C_Node* node = Nodes.get_item(i);
            if (node->any_changed())
                changes.push_back({node->Distr_Id, node->old_ICode, node->ICode});
        }
        if (result == 0) result = Park_Taken_ICodes(f_session_id, changes);
        return result != 0 ? result : Apply_Temp_Table();
    });
}

}  // namespace qzv
