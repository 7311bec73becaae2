// The bilingual list box: an item list control whose items keep two stored values, one per
// language, copied into the control's two buffers when an item is selected. Duplicate items
// and items beyond max_lines are refused; items can be exchanged within the list and taken
// over from another list box by drag and drop. O_ListBox is the one forms use.
#pragma once

#include <string>
#include <string_view>

#include "ui/controls/item_list_control.h"

namespace qzv {

class O_PreListBox : public O_Item_List_Control {
protected:
    explicit O_PreListBox(plat::Component* owner);

public:
    ~O_PreListBox() override;

    // Both buffers filled (not single-valued), no multi-selection, item height 13.
    void Create() override;

    // ---- Overrides.
    // The first item whose stored value equals the buffer exactly becomes the selected one (the
    // second-language values against the second-language buffer for a single-valued control,
    // else the values of the language against its buffer); without a match nothing changes.
    void Show_Buffer(T_Language language) override;
    // The selected item's second-language value into the second-language buffer and, unless
    // single-valued, its first-language value into the first-language buffer.
    void Read_Screen() override;
    // With drag_begin_accept, the left button starts dragging the item pressed on (the
    // selected one when none is under the point): its point and stored value go to the session.
    void Edit_Mouse_Down(plat::Component* sender, plat::Mouse_Button button,
                         plat::Shift_State shift, int x, int y) override;
    // With drag_over_accept and a drag under way: a drag within the list exchanges the item
    // pressed on and the item dropped on; a drag from another list box copies its item (unless
    // the value is here already) to the place dropped on; a drag from any other control selects
    // the item holding the dragged text. The drag ends.
    void Edit_Drag_Drop(plat::Component* sender, plat::Component* source, int x, int y) override;
    // The multi-selection set, then the shared refresh.
    void Refresh_Lists() override;

    // ---- Items.
    // Appends an item unless each of the four texts occurs already in its own list, or
    // max_lines is reached (then 0); answers the new count.
    int Add_raw_element(std::string_view ABText, std::string_view LBText, std::string_view AText,
                        std::string_view LText, Object* obj = nullptr);
    int Add_element(std::string_view ABText, std::string_view LBText, std::string_view AText,
                    std::string_view LText);
    int Add_raw_Item(std::string_view AText, std::string_view LText, std::string_view ABText,
                     std::string_view LBText, Object* obj = nullptr);
    int Add_Item(std::string_view AText, std::string_view LText, std::string_view ABText,
                 std::string_view LBText);
    // The empty item: no stored values, Arabic text "بدون", Latin text "None".
    int Add_raw_empty_element();
    // Appends whole lists (the other three padded or cut to the length of the first), then
    // refreshes; answers 0.
    int Add_elements(const Text_Lines& ABText, const Text_Lines& LBText, const Text_Lines& AText,
                     const Text_Lines& LText);
    // An empty item at the position with the four texts; refreshed; answers the position.
    int insert_Item(int Index, std::string_view AText, std::string_view LText,
                    std::string_view ABText, std::string_view LBText);
    // Deletes the first item whose first-language value equals the id, else the first whose
    // second-language value does (ignoring case): 1, or 0 when none.
    int Delete_Item_by_id(std::string_view Buffer_id);
    // Moves the items From_Index to To_Index up by Step (by From_Index at most); the places
    // left keep their content; refreshed.
    void Shift_Up(int From_Index, int To_Index, int Step);
    // Moves the items To_Index down to From_Index down by Step (To_Index at most onto the last
    // item); the places left keep their content; refreshed.
    void Shift_Down(int From_Index, int To_Index, int Step);
    // Removes every item and empties the visible list.
    void Clear_list();
    // Exchanges two items in every list and in the visible list.
    void Swap_Items(int i, int j);
    // The multi-selection state of an item (only with multi-selection).
    void set_selected(int index, bool on);
    bool get_selected(int index) const;

    // Texts and stored values of one item: empty outside the items, where writes do nothing.
    std::string Get_AItem(int index) const;
    void Set_AItem(int index, std::string_view text);
    std::string Get_LItem(int index) const;
    void Set_LItem(int index, std::string_view text);
    std::string Get_Buffer_Item(int index) const;
    void Set_Buffer_Item(int index, std::string_view value);
    std::string Get_Buffer_Latin_Item(int index) const;
    void Set_Buffer_Latin_Item(int index, std::string_view value);
    // The attached object of one item (none outside the items). Get_Buffer of a language is
    // the value buffer.
    using O_Item_List_Control::Get_Buffer;
    Object* Get_Buffer(int index) const;
    void Set_Buffer(int index, Object* obj);
    // The selected item's text of the control's language, Arabic or Latin; empty without one.
    std::string text_caption() const;
    std::string atext_caption() const;
    std::string ltext_caption() const;

    // ---- Properties.
    const Text_Lines& Items_Buffer_Arabic() const {
        return F_Items.List(T_Item_List::Buffer_Arabic);
    }
    const Text_Lines& Items_Buffer_Latin() const { return F_Items.List(T_Item_List::Buffer_Latin); }
    // The given list padded or cut to Items_Count lines, then copied.
    void set_Items_Buffer_Arabic(const Text_Lines& lines);
    void set_Items_Buffer_Latin(const Text_Lines& lines);
    bool multi_selection() const { return f_multi_selection; }
    void set_multi_selection(bool on);
    int max_lines() const { return f_max_lines; }
    void set_max_lines(int count) { f_max_lines = count; }
    plat::List_Style Style() const;
    void set_Style(plat::List_Style style);

protected:
    plat::List_Box* New_Inner_List() override;
    // The first-language values for the first system language, the second-language ones else.
    const Text_Lines& Stored_Values(T_Language language) const override;
    // Through Add_raw_element: duplicates refused.
    void Add_Loaded_Item(std::string_view first_value, std::string_view second_value,
                         std::string_view AText, std::string_view LText) override;

private:
    // The stored value of an item read in the control's language.
    std::string Own_Language_Value(int index) const;

    bool f_multi_selection = false;
    int f_max_lines = 0;
};

// The list box as forms use it.
class O_ListBox : public O_PreListBox {
protected:
    using O_PreListBox::O_PreListBox;
};

}  // namespace qzv
