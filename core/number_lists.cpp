// Integer and number lists kept as number texts.
#include "core/number_lists.h"

#include <algorithm>

#include "core/numbers.h"

namespace qzv {

// Turns numbers into texts on the way in and back on the way out, with the lines in f_list as the
// only storage. The shared base pads, inserts and sorts by value; the integer list searches by
// text, the number list by value. Reading through value_at makes a non-number line count as 0.
long double Number_Text_List::value_at(int index) const {
    const std::string& t = f_list.line(index);
    return Is_Number_Text(t) == Logic_True ? Str_To_Num(t) : 0;
}

void Number_Text_List::set_count(int n) {
    while (count() < n) f_list.add("0");
    while (count() > n && count() > 0) f_list.delete_line(count() - 1);
}

// With 2 entries, Insert(4, 7) pads to 5 entries and then overwrites the last "0", so 7 stands at
// index 4.
void Number_Text_List::Insert(int index, long double value) {
    if (index < count()) {
        f_list.insert(index, Num_To_Text(value));
        return;
    }
    set_count(index + 1);
    f_list.set_line(index, Num_To_Text(value));
}

void Number_Text_List::sort() {
    auto& items = f_list.items();
    // Each value is parsed once, not at each comparison, and the whole Text_Line travels with its
    // key.
    std::vector<std::pair<long double, Text_Line>> keyed;
    keyed.reserve(items.size());
    for (int i = 0; i < count(); ++i)
        keyed.emplace_back(value_at(i), items[static_cast<std::size_t>(i)]);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) items[i] = std::move(keyed[i].second);
}

// ---- O_IntegerList

int O_IntegerList::get_int(int ind) const { return Trunc_To_Int(Str_To_Num(f_list.line(ind))); }
void O_IntegerList::set_int(int ind, int value) { f_list.set_line(ind, Num_To_Text(value)); }
int O_IntegerList::Add(int value) { return f_list.add(Num_To_Text(value)); }

// Expects an ascending list. The new value goes after its equals: 3 into 1, 3, 3, 5 lands at index
// 3.
int O_IntegerList::Insert_In_Order(int value) {
    int i = 0;
    while (i < count() && get_int(i) <= value) ++i;
    f_list.insert(i, Num_To_Text(value));
    return i;
}

void O_IntegerList::Delete(int ind) {
    if (ind >= 0 && ind < count()) f_list.delete_line(ind);
}

int O_IntegerList::IndexOf(int value) const {
    std::string t = Num_To_Text(value);
    for (int i = 0; i < count(); ++i)
        if (f_list.line(i) == t) return i;
    return -1;
}

void O_IntegerList::add_list(const O_IntegerList& int_list) {
    int n = int_list.count();  // int_list may be this list
    for (int i = 0; i < n; ++i) f_list.add(int_list.f_list.line(i));
}

// ---- O_Number_List

void O_Number_List::grow_to(int n) {
    if (count() < n) set_count(n);
}

long double O_Number_List::get_num(int ind) {
    grow_to(ind + 1);
    return value_at(ind);
}

void O_Number_List::set_num(int ind, long double value) {
    grow_to(ind + 1);
    if (ind >= 0) f_list.set_line(ind, Num_To_Text(value));
}

void O_Number_List::Init_Data_With(long double n) {
    std::string t = Num_To_Text(n);
    for (auto& l : f_list.items()) l.text = t;
}
void O_Number_List::Init_Data() { Init_Data_With(0); }

// Compares values, so a search for 0 also finds a line that is not a number text.
int O_Number_List::IndexOf(long double value) const {
    for (int i = 0; i < count(); ++i)
        if (value_at(i) == value) return i;
    return -1;
}

void O_Number_List::Op_Num(std::string_view op, int ind, long double value) {
    // get_num grows the list first, so an operation on a missing entry starts from 0.
    set_num(ind, Apply_Num_Op(op, get_num(ind), value));
}

void O_Number_List::Add(long double value) { f_list.add(Num_To_Text(value)); }
void O_Number_List::Delete(int index) { f_list.delete_line(index); }

long double O_Number_List::total() const {
    long double sum = 0;
    for (int i = 0; i < count(); ++i) sum += value_at(i);
    return sum;
}

}  // namespace qzv
