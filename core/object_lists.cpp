// Object lists: the ordered identity list and the keyed sorted list.
#include "core/object_lists.h"

#include <algorithm>
#include <utility>

#include "core/text_basics.h"

namespace qzv {

namespace {

// Below this length membership is decided by scanning the entries.
constexpr std::size_t scan_limit = 32;

// Indexes of the entries whose object also stands at another entry, all but one per object, so
// that destroying the rest destroys every object exactly once.
template <typename Get>
std::vector<std::size_t> repeated_entries(std::size_t n, Get object_at) {
    std::vector<std::size_t> repeats;
    if (n < 2) return repeats;
    std::vector<std::pair<const Object*, std::size_t>> v;
    v.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        if (object_at(i)) v.emplace_back(object_at(i), i);
    std::sort(v.begin(), v.end());
    // Pairs sort by address, then by index, so an object's entries stand side by side and all but
    // its last index are reported: for A, B, A, A the result is 0 and 2.
    for (std::size_t i = 1; i < v.size(); ++i)
        if (v[i].first == v[i - 1].first) repeats.push_back(v[i - 1].second);
    return repeats;
}

[[noreturn]] void Throw_List_Index_Error(int index) { throw List_Index_Error(index); }

// Checked on every access by index: the check stays in its callers, the throw out of the way.
inline void check_index(int index, int count) {
    if (index < 0 || index >= count) [[unlikely]]
        Throw_List_Index_Error(index);
}

}  // namespace

// ---- o_obj_list

void o_obj_list::create() {}

// A short list is scanned; the first lookup at 32 or more entries builds f_counts, which then
// answers even if the list shrinks again, until clear or clear_data drops it. Null is never held,
// so add appends every null it is given.
bool o_obj_list::holds(const Object* obj) const {
    if (!obj) return false;
    if (!f_counting) {
        if (f_list.size() < scan_limit)
            return std::find(f_list.begin(), f_list.end(), obj) != f_list.end();
        // The tally can start from nothing because the map stays empty while f_counting is false.
        for (const Object* o : f_list)
            if (o) ++f_counts[o];
        f_counting = true;
    }
    return f_counts.count(obj) > 0;
}

// Every change of an entry must pass through here, or holds and indexof would answer wrongly once
// counting is on. Before that it does nothing.
void o_obj_list::counted(const Object* obj, int delta) {
    if (!f_counting || !obj) return;
    auto it = f_counts.try_emplace(obj, 0).first;
    it->second += delta;
    // A count of zero is erased because the lookups test only whether the key is present.
    if (it->second <= 0) f_counts.erase(it);
}

void o_obj_list::add(Object* obj) {
    if (holds(obj)) return;
    if (f_list.capacity() == 0) f_list.reserve(8);  // skips the first few regrowths
    f_list.push_back(obj);
    counted(obj, 1);
}

// Appends without the lookup that add does, so the caller must know the object is not listed yet:
// a repeat would get a second entry.
void o_obj_list::add_made(Object* obj) {
    if (f_list.capacity() == 0) f_list.reserve(8);
    f_list.push_back(obj);
    counted(obj, 1);
}

void o_obj_list::insert_made(int index, Object* obj) {
    if (index < 0 || index > count()) throw List_Index_Error(index);
    f_list.insert(f_list.begin() + index, obj);
    counted(obj, 1);
}

// Takes entries from the front, so their order is kept. An object already here gets no second
// entry but still leaves the other list: [A] taking from [A, B] ends as [A, B], and the other ends
// empty.
void o_obj_list::move_from_list(o_obj_list& other) {
    // On itself the loop would find each object already held and then delete its entry.
    if (&other == this) return;
    while (other.count() > 0) {
        add(other.get_obj(0));
        other.delete_item(0);
    }
}

// The index is checked first, so a bad one throws even for an object already held; a held object
// keeps its old place.
void o_obj_list::insert(int index, Object* obj) {
    if (index < 0 || index > count()) throw List_Index_Error(index);
    if (holds(obj)) return;
    f_list.insert(f_list.begin() + index, obj);
    counted(obj, 1);
}

// The counts can only prove absence; a position still needs the scan. Unlike holds, a search for
// null finds the first empty entry.
int o_obj_list::indexof(const Object* obj) const {
    if (f_counting && obj && f_counts.count(obj) == 0) return -1;
    auto it = std::find(f_list.begin(), f_list.end(), obj);
    return it == f_list.end() ? -1 : static_cast<int>(it - f_list.begin());
}

// Drops the entries without destroying their objects; clear_data is the one that destroys them.
void o_obj_list::clear() {
    f_list.clear();
    f_counts.clear();
    f_counting = false;
}

void o_obj_list::clear_data() {
    if (f_list.size() < scan_limit) {
        // A short list: an entry whose object a later entry also holds is emptied by a scan,
        // without building the sorted index.
        for (std::size_t i = 0; i + 1 < f_list.size(); ++i)
            if (f_list[i] != nullptr && std::find(f_list.begin() + static_cast<long>(i) + 1,
                                                  f_list.end(), f_list[i]) != f_list.end()) {
                // The count is lowered while the entry still holds its object, since counted
                // ignores null.
                counted(f_list[i], -1);
                f_list[i] = nullptr;
            }
    } else if (!Counted_Without_Repeats()) {
        for (std::size_t i :
             repeated_entries(f_list.size(), [&](std::size_t k) { return f_list[k]; })) {
            counted(f_list[i], -1);
            f_list[i] = nullptr;
        }
    }
    // Every object now stands at one entry and every entry goes: the counts need no upkeep while
    // the list empties (a lookup meanwhile counts the remaining entries again).
    f_counts.clear();
    f_counting = false;
    // delete_free may run a destructor that removes further entries, so the index is capped again
    // on each pass: if destroying entry 4 of five also removes two others, two remain and the next
    // index is min(3, 1) = 1.
    for (int i = count() - 1; i >= 0; i = std::min(i - 1, count() - 1)) delete_free(i);
}

// The map has one key per distinct object, so its size equals the number of non-null entries only
// when none repeats: A, B, A gives 2 keys against 3 entries. False also means not known, and the
// caller then searches for repeats.
bool o_obj_list::Counted_Without_Repeats() const {
    if (!f_counting) return false;
    const auto listed = std::count_if(f_list.begin(), f_list.end(),
                                      [](const Object* obj) { return obj != nullptr; });
    return f_counts.size() == static_cast<std::size_t>(listed);
}

void o_obj_list::delete_item(int index) {
    check_index(index, count());
    counted(f_list[static_cast<std::size_t>(index)], -1);
    f_list.erase(f_list.begin() + index);
}

void o_obj_list::Remove(const Object* obj) {
    int i = indexof(obj);
    if (i >= 0) delete_item(i);
}

// The target is the position after the removal: moving 0 to 2 in A, B, C gives B, C, A. The same
// objects stay listed, so the counts need no change.
void o_obj_list::move(int from, int to) {
    check_index(from, count());
    check_index(to, count());
    Object* obj = f_list[static_cast<std::size_t>(from)];
    f_list.erase(f_list.begin() + from);
    f_list.insert(f_list.begin() + to, obj);
}

// The entry leaves the list before the object is destroyed, so a destructor that looks at the list
// no longer finds it there.
void o_obj_list::delete_free(int index) {
    Object* obj = get_obj(index);
    delete_item(index);
    delete obj;
}

// Shrinking drops the cut entries without destroying their objects; growing adds null entries,
// which are not counted.
void o_obj_list::set_count(int n) {
    if (n < 0) throw List_Index_Error(n);
    for (std::size_t i = static_cast<std::size_t>(n); i < f_list.size(); ++i)
        counted(f_list[i], -1);
    f_list.resize(static_cast<std::size_t>(n), nullptr);
}

Object* o_obj_list::get_obj(int index) const {
    check_index(index, count());
    return f_list[static_cast<std::size_t>(index)];
}

// The replaced object is not destroyed, and the new one is not checked for an entry elsewhere, so
// a repeat can arise here.
void o_obj_list::set_obj(int index, Object* obj) {
    check_index(index, count());
    Object*& slot = f_list[static_cast<std::size_t>(index)];
    counted(slot, -1);
    counted(obj, 1);
    slot = obj;
}

int o_obj_list::Add_not_exist(Object* obj) {
    if (indexof(obj) < 0) add(obj);
    return count() - 1;
}

// Null entries are never counted, so the counts stay right without upkeep.
void o_obj_list::pack() { std::erase(f_list, nullptr); }

void O_List::create() { o_obj_list::create(); }

// ---- o_sort_list

o_sort_list::Entry& o_sort_list::entry(int index) {
    check_index(index, count());
    return f_list[static_cast<std::size_t>(index)];
}
const o_sort_list::Entry& o_sort_list::entry(int index) const {
    check_index(index, count());
    return f_list[static_cast<std::size_t>(index)];
}

Object* o_sort_list::get_obj(int index) const { return entry(index).object; }
// The key stays as it was, so the sorted order holds.
void o_sort_list::set_obj(int index, Object* obj) { entry(index).object = obj; }
void o_sort_list::create() {}

namespace {

// Sorting and both binary searches must share this one order, or lookups would miss keys.
bool key_less(const std::string& a, const std::string& b) { return a < b; }

}  // namespace

// A lookup sorts an unsorted list and leaves it sorted: indexes taken earlier may then point to
// other entries, and insert and move throw until set_sorted(false).
int o_sort_list::get_index(std::string_view key) {
    set_sorted(true);
    std::string k = Upper_Text(key);
    auto it =
        std::lower_bound(f_list.begin(), f_list.end(), k,
                         [](const Entry& e, const std::string& s) { return key_less(e.key, s); });
    // The search stops at the first key not less than k, which may be another key: "B" among "A"
    // and "C" stops at "C" and gives -1.
    return (it != f_list.end() && it->key == k) ? static_cast<int>(it - f_list.begin()) : -1;
}

// Null means either a missing key or a key stored with a null object; get_index tells them apart.
Object* o_sort_list::get_by_key(std::string_view key) {
    int i = get_index(key);
    return i < 0 ? nullptr : f_list[static_cast<std::size_t>(i)].object;
}

// On false the object was not stored and stays with the caller. The get_index call also sorts the
// list, which the search below needs.
bool o_sort_list::add_node(std::string_view key, Object* obj) {
    if (get_index(key) >= 0) return false;
    std::string k = Upper_Text(key);
    auto it =
        std::upper_bound(f_list.begin(), f_list.end(), k,
                         [](const std::string& s, const Entry& e) { return key_less(s, e.key); });
    f_list.insert(it, Entry{std::move(k), obj});
    return true;
}

int o_sort_list::indexof(const Object* obj) const {
    for (std::size_t i = 0; i < f_list.size(); ++i)
        if (f_list[i].object == obj) return static_cast<int>(i);
    return -1;
}

// Unlike add_node, this does not look for an equal key, so an unsorted list can hold the same key
// twice.
void o_sort_list::insert(int index, std::string_view key, Object* obj) {
    if (f_sorted) throw List_Error("Operation not allowed on sorted list");
    if (index < 0 || index > count()) throw List_Index_Error(index);
    f_list.insert(f_list.begin() + index, Entry{Upper_Text(key), obj});
}

void o_sort_list::clear() { f_list.clear(); }

void o_sort_list::clear_data() {
    for (std::size_t i :
         repeated_entries(f_list.size(), [&](std::size_t k) { return f_list[k].object; }))
        f_list[i].object = nullptr;
    for (int i = count() - 1; i >= 0; i = std::min(i - 1, count() - 1)) delete_free(i);
}

void o_sort_list::delete_item(int index) {
    check_index(index, count());
    f_list.erase(f_list.begin() + index);
}

// Searches from the end, so of several entries with this object the last one goes; the object
// itself is not destroyed.
void o_sort_list::Remove(const Object* obj) {
    for (int i = count() - 1; i >= 0; --i)
        if (f_list[static_cast<std::size_t>(i)].object == obj) {
            delete_item(i);
            return;
        }
}

void o_sort_list::move(int from, int to) {
    if (f_sorted) throw List_Error("Operation not allowed on sorted list");
    check_index(from, count());
    check_index(to, count());
    Entry e = std::move(f_list[static_cast<std::size_t>(from)]);
    f_list.erase(f_list.begin() + from);
    f_list.insert(f_list.begin() + to, std::move(e));
}

void o_sort_list::delete_free(int index) {
    Object* obj = get_obj(index);
    delete_item(index);
    delete obj;
}

// Sorts only on the change from off to on; turning it off leaves the entries in their present
// order.
void o_sort_list::set_sorted(bool on) {
    if (on && !f_sorted) sort();
    f_sorted = on;
}

void o_sort_list::sort() {
    // The stable sort keeps entries with equal keys in their former order, so get_index finds the
    // one that stood first.
    std::stable_sort(f_list.begin(), f_list.end(),
                     [](const Entry& a, const Entry& b) { return key_less(a.key, b.key); });
}

const std::string& o_sort_list::get_key(int index) const { return entry(index).key; }

void o_sort_list::pack() {
    std::erase_if(f_list, [](const Entry& e) { return e.object == nullptr; });
}

// ---- Free helpers

void Set_List_Count(O_List& list, int n) {
    while (list.count() < n) list.add(nullptr);
    while (list.count() > n && list.count() > 0) list.delete_item(list.count() - 1);
}

// Destroys the listed objects but not the list itself, which is left for further use.
void Clear_List_Data(o_obj_list* list) {
    if (list) list->clear_data();
}
void Clear_Data_Of(o_obj_list* list) { Clear_List_Data(list); }

}  // namespace qzv
