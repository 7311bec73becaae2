// Lists of a form's data controls, to fill, validate, save and walk them in a defined order:
// lookup by id or name, insertion by key order, the values as a field list, the sorts by tab
// order and by screen position with the position measures they use, and the finders of the data
// control that owns an inner part.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/enumerations.h"
#include "core/object.h"
#include "ui/controls/data_control.h"

namespace qzv {

class O_Flds;

// An ordered list of controls it does not own (the form owns them). Indexes are 0-based; an index
// outside the list raises List_Index_Error.
template <class T>
class Control_Ref_List {
public:
    int count() const { return static_cast<int>(f_list.size()); }
    void add(T* control) { f_list.push_back(control); }
    void insert(int index, T* control) {
        if (index < 0 || index > count()) throw List_Index_Error(index);
        f_list.insert(f_list.begin() + index, control);
    }
    void delete_item(int index) { f_list.erase(f_list.begin() + checked(index)); }
    // Removes the first entry holding the control; nothing when absent.
    void Remove(const T* control) {
        const int i = indexof(control);
        if (i >= 0) delete_item(i);
    }
    int indexof(const T* control) const {
        for (int i = 0; i < count(); ++i)
            if (f_list[static_cast<std::size_t>(i)] == control) return i;
        return -1;
    }
    void clear() { f_list.clear(); }

    T* Get_Index(int index) const { return f_list[checked(index)]; }
    void Set_Index(int index, T* control) { f_list[checked(index)] = control; }
    // The first control whose id or component name equals the id, all trimmed and upper-cased;
    // none when there is none.
    T* Get_Control(std::string_view id) const;

protected:
    std::size_t checked(int index) const {
        if (index < 0 || index >= count()) throw List_Index_Error(index);
        return static_cast<std::size_t>(index);
    }
    // Orders the list by the exchange scheme of the sorts: every later position is compared with
    // each position in turn and the two swap when the later one comes first. Not stable.
    template <class Comes_Before>
    void Exchange_Sort(Comes_Before comes_before) {
        for (std::size_t i = 0; i < f_list.size(); ++i)
            for (std::size_t j = i; j < f_list.size(); ++j)
                if (comes_before(f_list[j], f_list[i])) std::swap(f_list[i], f_list[j]);
    }

    std::vector<T*> f_list;  // not owned
};

// Whether the control's id or its component name equals the id, all trimmed and upper-cased.
bool Control_Has_Id(const O_abs_Control* control, std::string_view id);

template <class T>
T* Control_Ref_List<T>::Get_Control(std::string_view id) const {
    for (T* control : f_list)
        if (Control_Has_Id(control, id)) return control;
    return nullptr;
}

class O_CustomControl_List : public Control_Ref_List<O_CustomControl> {};

class O_Controls : public Control_Ref_List<O_Control> {
public:
    // Inserted before the first control whose key order is greater than its own, else appended:
    // controls of equal key order stay in their order of insertion.
    void Insert_By_Key_Order(O_Control* control);
    // One field per control in list order, named by its id, of its data type, holding a copy of
    // its buffer for the language (the only buffer of a single-valued control).
    std::unique_ptr<O_Flds> Get_As_Flds(T_Language language) const;
    // By tab order: controls of different parents by their parents' tab order, of the same
    // parent by their own (signed 16-bit numbers).
    void Sort_By_Order();
    // By screen position: by GetClientTop, equal tops by GetClientLeft, ascending when the first
    // control writes left to right and descending when it writes right to left.
    void Sort_By_Position();
};

// The control's top measured from the screen: its top, plus, when its parent has a parent, that
// parent's top (for a tab sheet, (page index + 1) times its page control's top, so that later
// pages measure lower), plus the top of every further ancestor up to the top-level form.
int GetClientTop(const O_abs_Control& control);
// The control's left edge (its right edge when it writes right to left), plus, when its parent
// has a parent, the left of that parent and of every further ancestor.
int GetClientLeft(const O_abs_Control& control);

// The nearest parent of the component (not the component itself) that is a dictionary-bound
// control; none for none or when there is none.
O_CustomControl* Find_Parent_Custom_Control(plat::Component* component);
// The data control a visual component belongs to: itself when it is one, else its nearest
// parent that is one; none otherwise. Maps an inner edit part to its control.
O_Control* Find_Own_Control(plat::Component* component);
// The nearest parent that is a data control; when that one's own parent is a data control too
// (an editor inside a grid), that outer one.
O_Control* Find_Outer_Control(plat::Component* component);

}  // namespace qzv
