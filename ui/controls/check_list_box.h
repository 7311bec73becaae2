// The bilingual check list box: an item list control with one stored value per item and a check
// mark on every item. The selected item is the control's value; the marks are read and written
// as a field list named by the items' stored values, so that a form keeps a set of options as
// logic fields. Items are appended as given, duplicates included; there is no drag and drop.
#pragma once

#include <string>
#include <string_view>

#include "core/field_records.h"
#include "ui/controls/item_list_control.h"

namespace qzv {

class O_check_ListBox : public O_Item_List_Control {
protected:
    explicit O_check_ListBox(plat::Component* owner);

public:
    ~O_check_ListBox() override;

    // A check list of single selection with item height 17.
    void Create() override;

    // ---- Overrides.
    // Always opaque, whatever is asked.
    void set_Transparent(bool on) override;
    // The initialisation, then item 0 selected and every mark cleared.
    void Init_Data() override;
    // The first item whose stored value equals the control's value text exactly becomes the
    // selected one; without a match nothing changes.
    void Show_Buffer(T_Language language) override;
    // The selected item's stored value into the value buffer.
    void Read_Screen() override;

    // ---- Items.
    // Appends an item, always; answers the new count.
    int Add_raw_element(std::string_view BText, std::string_view AText, std::string_view LText,
                        Object* obj = nullptr);
    int Add_element(std::string_view BText, std::string_view AText, std::string_view LText);
    int Add_raw_Item(std::string_view AText, std::string_view LText, std::string_view BText,
                     Object* obj = nullptr);
    int Add_Item(std::string_view AText, std::string_view LText, std::string_view BText);
    // An item with no stored value, Arabic text "بدون", Latin text "None".
    int Add_raw_empty_element();
    // An empty, unchecked item at the position with the three texts; refreshed; answers the
    // position.
    int insert_Item(int Index, std::string_view AText, std::string_view LText,
                    std::string_view BText);

    // ---- Check marks (of the inner list's items).
    bool get_checked(int index) const;
    void set_checked(int index, bool on);
    T_Logic get_item_checked(int index) const;
    void set_item_checked(int index, T_Logic on);
    // Every item, disabled ones included.
    void clear_checked();
    void check_all();
    // Items 0 to Items_Count - 1 one by one.
    void select_all();
    void deselect_all();
    int select_count() const;
    // The list emptied, then one logic field per item in item order, named by its stored value:
    // '1' checked, '0' not.
    void fill_flds_from_check_list(O_Flds& Flds) const;
    // Each field marks the first item whose stored value is its name; other items and fields
    // are left as they are.
    void fill_check_list_from_flds(const O_Flds& Flds);

    // ---- Properties.
    const Text_Lines& Items_Buffer() const { return F_Items.List(T_Item_List::Buffer_Arabic); }
    // The given list padded or cut to Items_Count lines, then copied.
    void set_Items_Buffer(const Text_Lines& lines);
    plat::Check_List_Box* Check_List() const { return f_check_list; }

protected:
    plat::List_Box* New_Inner_List() override;
    // Appended directly: duplicates kept.
    void Add_Loaded_Item(std::string_view first_value, std::string_view second_value,
                         std::string_view AText, std::string_view LText) override;

private:
    plat::Check_List_Box* f_check_list = nullptr;  // the inner list, owned as a child
};

}  // namespace qzv
