// The captioned, bilingual drop-down controls: every item has a stored value and a caption per
// language, the inner combo shows the captions of the current language and the control keeps
// the chosen item's values in its buffers. O_ComboBox fills its items from the form, from the
// dictionary's list of values or from a table.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/lists.h"
#include "ui/controls/caption_control.h"
#include "ui/controls/item_lists.h"

namespace qzv {

class O_ComboBox;

class O_PreComboBox : public O_Basic_caption_Control {
protected:
    explicit O_PreComboBox(plat::Component* owner);

public:
    ~O_PreComboBox() override;

    void Create() override;

    // ---- Virtual operations of this level, in slot order.
    // The user chose an item: into the buffers, then the change reported.
    virtual void Item_Selected();
    // The captions of the current language into the inner combo.
    virtual void Buffer_Items_Changed();
    virtual int Selected_Item() const;
    // A different index below the count is chosen and taken as the user's choice.
    virtual void set_Selected_Item(int index);
    virtual const Text_Lines& Items_Arabic() const { return F_Items.List(T_Item_List::Arabic); }
    virtual void set_Items_Arabic(const Text_Lines& lines);
    virtual const Text_Lines& Items_Latin() const { return F_Items.List(T_Item_List::Latin); }
    virtual void set_Items_Latin(const Text_Lines& lines);
    virtual void set_Items_Buffer_Arabic(const Text_Lines& lines);
    virtual const Text_Lines& Items_Buffer_Arabic() const {
        return F_Items.List(T_Item_List::Buffer_Arabic);
    }
    virtual void set_Items_Buffer_Latin(const Text_Lines& lines);
    virtual const Text_Lines& Items_Buffer_Latin() const {
        return F_Items.List(T_Item_List::Buffer_Latin);
    }
    virtual const Text_Lines& Caption_Id_Items() const {
        return F_Items.List(T_Item_List::Caption_Id);
    }
    virtual void set_Caption_Id_Items(const Text_Lines& lines);
    // 0 empties the lists; a new positive count cuts or pads every list to it.
    virtual void set_Items_Count(int count);

    // ---- Overrides.
    void Init_Control_Type() override;
    // The chosen index kept, the captions copied again, the layout redone.
    void set_Language(T_Language language) override;
    void Apply_Defaults() override;
    // '1' also when both field names are the same.
    T_Logic Single_Value() const override;
    void set_Caption_Width(int width) override;
    void set_Edit_Width(int width) override;
    // The items of a list entry of the dictionary, when the combo has none yet.
    void Load_From_Dict() override;
    void SetFocus() override;
    // The first item chosen when there are items.
    void Clear_Data() override;
    // The caption ids' texts replace the items' captions.
    void Set_Caption_Text() override;
    // Chooses the item holding the buffer's value; none holds it: the buffer takes the choice.
    void Show_Buffer(T_Language language) override;
    // The chosen item's values into the buffers.
    void Read_Screen() override;
    // The value last accepted back; an empty one that no item holds shows no item chosen, as it
    // was shown before: the chosen item would otherwise give its value back at once.
    void UnDo() override;
    void Put_Mode(T_Control_Mode mode) override;
    void set_Edit_Color(plat::Color color) override;
    plat::Color Edit_Color() const override;

    // ---- Item operations.
    int Items_Count() const { return F_Items.Count(); }
    const T_Item_Lists& Items() const { return F_Items; }
    // The item owns its object (none for an empty pointer).
    int Add_raw_Item(std::string_view a_value, std::string_view l_value, std::string_view a_caption,
                     std::string_view l_caption, std::unique_ptr<Object> object);
    int Add_raw_empty_Item();
    int Add_Item(std::string_view a_value, std::string_view l_value, std::string_view a_caption,
                 std::string_view l_caption);
    int Add_item_row(std::string_view value, std::string_view a_caption,
                     std::string_view l_caption);
    // An index past the count appends; the choice made before is chosen again.
    void Insert_Item(int index, std::string_view a_value, std::string_view l_value,
                     std::string_view a_caption, std::string_view l_caption);
    void Delete_Item(int index);
    // The first item whose Arabic value, else whose Latin value, is the text.
    void Delete_By_Refrence(std::string_view value);
    // Count 0, every list and the inner combo emptied, the items' objects freed.
    void clear_Lists();
    // Frees the items' objects, leaving none in their places.
    void free_obj_list();
    Object* Item_Object(int index) const;
    // The first item whose value of the language equals the text, both trimmed and upper-cased.
    int Get_Value_Index(T_Language language, std::string_view text) const;
    std::string text_caption() const;
    std::string atext_caption() const;
    std::string ltext_caption() const;
    std::string get_buffer_atext(int index) const;
    std::string get_buffer_ltext(int index) const;
    std::string get_items_atext(int index) const;
    std::string get_items_ltext(int index) const;
    // The value of an item for a language: Arabic for the first system language.
    std::string Item_Value(int index, T_Language language) const;
    int List_Width() const;
    void set_List_Width(int width);
    void Refresh_Lists();

    // ---- Properties.
    plat::Combo_Box* Combo() const { return F_Combo; }
    T_Logic Disable_Selected_Keys() const { return F_Disable_Selected_Keys; }
    void set_Disable_Selected_Keys(T_Logic on) { F_Disable_Selected_Keys = on; }

protected:
    void Copy_Captions();
    void Combo_Key_Down(plat::Key_Code& key, plat::Shift_State shift);

    T_Item_Lists F_Items;
    std::vector<std::unique_ptr<Object>> F_Obj_Buffer;  // one per item, freed with it
    T_Logic F_Disable_Selected_Keys = Logic_False;
    plat::Combo_Box* F_Combo = nullptr;  // owned as a child
};

using T_Combo_Load_Data_Event = std::function<void(O_ComboBox* Sender)>;

class O_ComboBox : public O_PreComboBox {
protected:
    explicit O_ComboBox(plat::Component* owner);

public:
    // Items from the rows of the dictionary's table (or the master table) that the filter
    // keeps, after an item for no value; the field names are ';'-separated.
    virtual void Load_Data(std::string_view filter, std::string_view a_fld_names,
                           std::string_view l_fld_names);
    // Items of the master table under the valid filter, after an item for no value.
    void Load_Data_Form_Master_table();

    const T_Combo_Load_Data_Event& Load_Data_Event() const { return F_Load_Data_Event; }
    void set_Load_Data_Event(T_Combo_Load_Data_Event e) { F_Load_Data_Event = std::move(e); }

protected:
    // Appends an item for each row of the table that the where text keeps: the value fields'
    // texts as its values, the caption fields' parts as its captions.
    void Add_Table_Items(const O_Table_Info& table, std::string_view where, std::string_view order,
                         std::string_view a_value_fld, std::string_view l_value_fld,
                         const Text_Lines& a_names, const Text_Lines& l_names);

    T_Combo_Load_Data_Event F_Load_Data_Event;
};

// A caption part: the text right-padded with blanks to the field's size, then two blanks.
std::string Combo_Caption_Part(std::string_view text, int size);

}  // namespace qzv
