// Integer and number lists: small value lists that keep each value as its number text in a list
// of text lines, so every value passes through the number-text conventions. Indexes are 0-based.
#pragma once

#include <string_view>

#include "core/object.h"
#include "core/text_search.h"

namespace qzv {

// What the two lists share: the owned lines, their count, positional insert, clear and sort.
class Number_Text_List : public Object {
public:
    int count() const { return f_list.count(); }
    // Appends entries 0 or removes entries from the end until there are n.
    void set_count(int n);
    // Before the entry at index when index < count; otherwise pads with 0 up to index and puts
    // the value there.
    void Insert(int index, long double value);
    void Clear() { f_list.clear(); }
    // Ascending by value; equal values keep their order.
    void sort();
    const Text_Lines& List() const { return f_list; }

protected:
    Number_Text_List() = default;
    long double value_at(int index) const;  // 0 for an entry that is not a number text
    Text_Lines f_list;
};

class O_IntegerList : public Number_Text_List {
public:
    O_IntegerList() = default;
    int get_int(int ind) const;
    void set_int(int ind, int value);
    int Add(int value);
    int Insert_In_Order(int value);
    // Removes the entry when 0 <= ind < count; nothing otherwise.
    void Delete(int ind);
    // First entry whose text is the value's text; -1 when none.
    int IndexOf(int value) const;
    void add_list(const O_IntegerList& int_list);
};

class O_Number_List : public Number_Text_List {
public:
    O_Number_List() = default;
    // Both grow the list with entries 0 to at least ind + 1 entries first.
    long double get_num(int ind);
    void set_num(int ind, long double value);
    void Init_Data_With(long double n);
    void Init_Data();
    int IndexOf(long double value) const;
    // Entry ind becomes Apply_Num_Op(op, entry, value).
    void Op_Num(std::string_view op, int ind, long double value);
    void Add(long double value);
    // Raises List_Index_Error for an index outside the list.
    void Delete(int index);
    long double total() const;

private:
    void grow_to(int n);
};

}  // namespace qzv
