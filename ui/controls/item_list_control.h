// What the bilingual list box and check list box share: a captioned, dictionary-bound control
// over an inner list of the layer that shows each item's Arabic or Latin text by the control's
// language, and keeps per item its texts, stored value(s) and caption id (T_Item_Lists) and an
// attached object. Items come from the form, from a
// list-type dictionary entry or from a table; the selected item is the control's value.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/object_lists.h"
#include "core/text_search.h"
#include "platform/gui/lists.h"
#include "ui/controls/caption_control.h"
#include "ui/controls/item_lists.h"

namespace qzv {

class O_Item_List_Control;

// Called at the start of Load_Data with the control.
using T_ListBox_Load_Data_Event = std::function<void(O_Item_List_Control* Sender)>;

class O_Item_List_Control : public O_Basic_caption_Control {
protected:
    explicit O_Item_List_Control(plat::Component* owner);

public:
    ~O_Item_List_Control() override;

    // The inner list (made by New_Inner_List) as the edit part, its click the item click;
    // caption width 0, text data, no items; the control takes the inner list's size.
    void Create() override;

    // ---- Overrides.
    // Focuses the inner list.
    void SetFocus() override;
    // IS_LIST.
    void Init_Control_Type() override;
    // The language change, then the inner list shows the texts of the new language with the
    // same item selected.
    void set_Language(T_Language language) override;
    // The buffers emptied, then item 0 selected (without an item click) when there are items.
    void Clear_Data() override;
    // The captioned defaults, then the inner list's font (the control's, scaled to the screen
    // when the display defaults are not used) and, with the defaults, its colour by the mode.
    void Apply_Defaults() override;
    // With caption texts switched on: the control's own captions, then each item's texts
    // become the caption texts of its caption id (the item's texts registered as defaults).
    void Set_Caption_Text() override;
    // The mode, then the inner list shown: enabled in the edit colour when edited, disabled in
    // the disabled colour when displayed, hidden when hidden.
    void Put_Mode(T_Control_Mode mode) override;
    // With a dictionary id and no items yet, a list-type entry gives the items from its lines;
    // any other entry binds the control as usual.
    void Load_From_Dict() override;
    // The inner list's colour; a change repaints.
    void set_Edit_Color(plat::Color color) override;
    plat::Color Edit_Color() const override;

    // ---- New virtual operations.
    // Fills the items from a table: the empty item first, then one item per row that meets
    // Filter and the dictionary's filter, ordered by the first of the ';'-separated AStrFlds.
    virtual void Load_Data(std::string_view Filter, std::string_view AStrFlds,
                           std::string_view LStrFlds);
    // Sizes the lists, takes the caption texts and shows the texts of the control's language,
    // each item keeping its place (and its check mark).
    virtual void Refresh_Lists();

    // ---- Items.
    int Items_Count() const { return F_Items.Count(); }
    // A different count that is not negative: the lists padded or cut to it and refreshed; an
    // out-of-range or missing selection becomes item 0 (-1 without items).
    void set_Items_Count(int count);
    int Selected_Item() const;
    // A different index is selected and the item click runs.
    void set_Selected_Item(int index);
    const Text_Lines& Items_Arabic() const { return F_Items.List(T_Item_List::Arabic); }
    const Text_Lines& Items_Latin() const { return F_Items.List(T_Item_List::Latin); }
    const Text_Lines& Caption_Id_Items() const { return F_Items.List(T_Item_List::Caption_Id); }
    // The given list padded or cut to Items_Count lines, then copied (and shown).
    void set_Items_Arabic(const Text_Lines& lines);
    void set_Items_Latin(const Text_Lines& lines);
    void set_Caption_Id_Items(const Text_Lines& lines);
    // An item at the position (at the end beyond the count): the items from it move down,
    // the new one is empty (and unchecked); answers the position.
    int Insert_Empty_Item(int From_Index);
    // Removes the item (nothing outside the items); the later ones move up; refreshed.
    void Delete_Item(int Index);
    // The first item whose stored value of the language, trimmed and upper-cased, equals the
    // trimmed, upper-cased text; -1 when none.
    int Get_Value_Index(T_Language language, std::string_view Val_Text) const;
    // Deletes the item Get_Value_Index finds; whether there was one.
    bool remove_value(T_Language language, std::string_view value);
    // Frees every attached object and clears its reference.
    void free_obj_list();
    O_List& Obj_Buffer() { return F_Obj_Buffer; }

    // ---- The inner list.
    plat::List_Box* ListBox() const { return f_list; }
    int ItemHeight() const;
    void set_ItemHeight(int height);
    int List_Width() const;
    // Also places the inner list at the right edge left to right, at left 1 right to left.
    void set_List_Width(int width);
    void set_OnDblClick(plat::Notify_Event event);
    void set_On_Change_Value(plat::Notify_Event event) { set_OnChangeValue(std::move(event)); }
    const T_ListBox_Load_Data_Event& Load_Data_Event() const { return F_Load_Data_Event; }
    void set_Load_Data_Event(T_ListBox_Load_Data_Event e) { F_Load_Data_Event = std::move(e); }

    // The user's display settings were saved: the inner list takes the 3-D look and the
    // colour of its mode from the display defaults again.
    void Settings_Changed();

protected:
    // The concrete control's inner list, made once in Create.
    virtual plat::List_Box* New_Inner_List() = 0;
    // The stored values read in a language; here the one list of stored values, the first
    // language's.
    virtual const Text_Lines& Stored_Values(T_Language language) const;
    // Appends an item read by Load_Data, as the concrete control appends items.
    virtual void Add_Loaded_Item(std::string_view first_value, std::string_view second_value,
                                 std::string_view AText, std::string_view LText) = 0;

    // The inner list's click and every change of Selected_Item: the screen into the buffers,
    // then the change of value.
    void Item_Click();
    // Pads or cuts every list to the count, without showing anything.
    void Size_Lists(int count);
    // Appends an empty item to the lists (the inner list follows at the next refresh); answers
    // its index.
    int Append_Empty_Item();
    // The texts of the control's language: the Arabic ones for the first system language.
    const Text_Lines& Shown_Texts() const;
    bool Valid_Item(int index) const { return index >= 0 && index < F_Items.Count(); }
    // The inner list shows the texts of the control's language: rows changed in place, added
    // or removed at the end, so that every row keeps its selection and mark.
    void Show_Item_Texts();
    // Copies every list's line and the object of one item onto another.
    void Copy_Item(int from, int to);
    // Exchanges two items in every list.
    void Exchange_Items(int i, int j);
    // The colour of the mode from the display defaults: edit colour for editable modes,
    // disabled colour for display modes.
    void Take_Mode_Color();

    T_Item_Lists F_Items;
    O_List F_Obj_Buffer;  // the objects are the form's: freed only by free_obj_list
    T_ListBox_Load_Data_Event F_Load_Data_Event;
    plat::List_Box* f_list = nullptr;  // owned by the control as a component child
};

}  // namespace qzv
