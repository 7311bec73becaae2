// Collections: an ordered list of items that the collection owns, as the language-text and
// caption lists hold them. Adding makes a new item at the end; removing frees it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/object.h"

namespace qzv {

template <typename Item>
class O_Collection : public Object {
public:
    O_Collection() = default;
    O_Collection(const O_Collection&) = delete;
    O_Collection& operator=(const O_Collection&) = delete;

    int count() const { return static_cast<int>(f_items.size()); }
    // The item at the index; List_Index_Error outside 0 to count - 1.
    Item* get_item(int index) const {
        if (index < 0 || index >= count()) throw List_Index_Error(index);
        return f_items[static_cast<std::size_t>(index)].get();
    }
    // Appends the item (taking it over) and answers it.
    Item* append(std::unique_ptr<Item> item) {
        f_items.push_back(std::move(item));
        return f_items.back().get();
    }
    // Frees the item at the index.
    void delete_item(int index) {
        get_item(index);
        f_items.erase(f_items.begin() + index);
    }
    // Frees every item.
    void free_items() { f_items.clear(); }

    auto begin() const { return f_items.begin(); }
    auto end() const { return f_items.end(); }

private:
    std::vector<std::unique_ptr<Item>> f_items;
};

}  // namespace qzv
