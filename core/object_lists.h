// Object lists: O_List, the ordered list of object references that nearly every collection of the
// system builds on, and o_sort_list, objects under upper-cased text keys kept sorted for lookup.
//
// Ownership: both lists hold raw, NON-OWNING pointers to Object. delete_item ("delete"), Remove,
// clear, set_count and set_obj never destroy an object. Only delete_free and clear_data destroy
// objects (through Object's virtual destructor). A collection that owns its items says so in its
// type: it derives from O_Owning_List, which takes items as std::unique_ptr, hands them back the
// same way and frees those still in it when it ends. The plain lists' destructors free only
// their storage.
// An object that stands at several entries (put there with set_obj, or under two keys) is
// destroyed once by clear_data; delete_free destroys the object of one entry and leaves any
// other entry holding it to the caller.
//
// Indexes are 0-based; an index outside the list raises List_Index_Error.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/object.h"

namespace qzv {

// Ordered list of object references; membership is by identity. Derived only through O_List.
class o_obj_list : public Object {
public:
    ~o_obj_list() override = default;

    virtual void create();
    // Appends obj unless that very object is already listed; nil is always appended.
    virtual void add(Object* obj);
    // Moves every entry of other here (add, then other's delete_item(0)); an object this list
    // already holds is only dropped from other.
    virtual void move_from_list(o_obj_list& other);
    // Inserts at index (0 to count) unless that very object is already listed; nil always.
    virtual void insert(int index, Object* obj);
    virtual int indexof(const Object* obj) const;
    virtual void clear();
    // delete_free for every index from count - 1 down to 0; each object is destroyed once.
    virtual void clear_data();
    // The list's "delete": removes the entry without destroying the object.
    virtual void delete_item(int index);
    // Removes the first entry holding obj; nothing when absent.
    virtual void Remove(const Object* obj);
    virtual void move(int from, int to);
    // Removes the entry (through delete_item) and destroys its object (nothing for nil).
    virtual void delete_free(int index);

    int count() const { return static_cast<int>(f_list.size()); }
    // Appends nil entries or drops the last entries (without destroying them).
    void set_count(int n);
    Object* get_obj(int index) const;
    void set_obj(int index, Object* obj);
    Object* first() const { return get_obj(0); }
    Object* last() const { return get_obj(count() - 1); }
    int Add_not_exist(Object* obj);
    bool object_is_exist(const Object* obj) const { return indexof(obj) >= 0; }
    void pack();

protected:
    o_obj_list() = default;
    o_obj_list(const o_obj_list&) = delete;
    o_obj_list& operator=(const o_obj_list&) = delete;
    // Appends (inserts) an object just made, which no entry can hold yet: without the search
    // for it that add and insert make.
    void add_made(Object* obj);
    void insert_made(int index, Object* obj);

private:
    bool holds(const Object* obj) const;
    void counted(const Object* obj, int delta);
    // Whether the counts are kept and show every object at one entry only.
    bool Counted_Without_Repeats() const;

    std::vector<Object*> f_list;
    // Number of entries per non-nil object, kept once the list is long enough that scanning it
    // on every add would cost; empty and unused for short lists.
    mutable std::unordered_map<const Object*, int> f_counts;
    mutable bool f_counting = false;
};

// The working list class that the system instantiates and derives from.
class O_List : public o_obj_list {
public:
    O_List() = default;
    void create() override;
};

// Objects under text keys. Keys are stored upper-cased (a to z only); the list sorts itself at the
// first get_index, get_by_key or add_node (indexes taken before no longer hold), and from then on
// a positional insert or move is refused with List_Error.
class o_sort_list : public Object {
public:
    o_sort_list() = default;
    o_sort_list(const o_sort_list&) = delete;
    o_sort_list& operator=(const o_sort_list&) = delete;
    ~o_sort_list() override = default;

    virtual Object* get_obj(int index) const;
    virtual void set_obj(int index, Object* obj);
    virtual void create();
    // Adds obj under key at its sorted place when the key is new; false (nothing stored) otherwise.
    virtual bool add_node(std::string_view key, Object* obj);
    // Sorts the list, then finds the key ignoring case; -1 when absent.
    virtual int get_index(std::string_view key);
    virtual Object* get_by_key(std::string_view key);
    virtual int indexof(const Object* obj) const;
    virtual void insert(int index, std::string_view key, Object* obj);
    virtual void clear();
    virtual void clear_data();
    virtual void delete_item(int index);
    // Removes the last entry holding obj; nothing when absent.
    virtual void Remove(const Object* obj);
    virtual void move(int from, int to);
    virtual void delete_free(int index);

    int count() const { return static_cast<int>(f_list.size()); }
    bool sorted() const { return f_sorted; }
    void set_sorted(bool on);
    void sort();
    const std::string& get_key(int index) const;
    Object* first() const { return get_obj(0); }
    Object* last() const { return get_obj(count() - 1); }
    bool object_is_exist(const Object* obj) const { return indexof(obj) >= 0; }
    void pack();

private:
    struct Entry {
        std::string key;
        Object* object;
    };
    Entry& entry(int index);
    const Entry& entry(int index) const;

    std::vector<Entry> f_list;
    bool f_sorted = false;
};

// A list that owns its items (of class T): they enter as std::unique_ptr (Add_Owned,
// Insert_Owned), leave as std::unique_ptr (Take) or are destroyed by delete_free, clear_data and
// the list's end. The named lists of the system derive from it and keep their own operations as
// the API over it. The removals that destroy nothing (delete_item, Remove, clear) remain for
// entries whose object stands at another entry as well.
template <class T, class Base = O_List>
class O_Owning_List : public Base {
public:
    O_Owning_List() = default;
    ~O_Owning_List() override { this->clear_data(); }

    // Appends the item (nil for an empty pointer) and answers it.
    T* Add_Owned(std::unique_ptr<T> item) {
        T* p = item.get();
        this->add(item.release());
        return p;
    }
    T* Insert_Owned(int index, std::unique_ptr<T> item) {
        T* p = item.get();
        this->insert(index, item.release());
        return p;
    }
    // Puts the item at the index; the object replaced is destroyed unless another entry holds it.
    void Set_Owned(int index, std::unique_ptr<T> item) {
        Object* old = this->get_obj(index);
        this->set_obj(index, item.release());
        if (this->indexof(old) < 0) delete old;
    }
    // Takes the entry out of the list; the caller owns its object from here on.
    std::unique_ptr<T> Take(int index) {
        auto* p = static_cast<T*>(this->get_obj(index));
        this->delete_item(index);
        return std::unique_ptr<T>(p);
    }
    T* Item(int index) const { return static_cast<T*>(this->get_obj(index)); }
};

void Set_List_Count(O_List& list, int n);
void Clear_List_Data(o_obj_list* list);
void Clear_Data_Of(o_obj_list* list);

}  // namespace qzv
