// The bilingual check list box: items with one stored value, the value through the buffer, and
// the check marks as logic fields.
#include "ui/controls/check_list_box.h"

#include "core/system_params.h"

namespace qzv {

O_check_ListBox::O_check_ListBox(plat::Component* owner) : O_Item_List_Control(owner) {}

O_check_ListBox::~O_check_ListBox() = default;

void O_check_ListBox::Create() {
    O_Item_List_Control::Create();
    // f_check_list is set by New_Inner_List, so the inherited Create must have called that before
    // this line.
    f_check_list->set_MultiSelect(false);
    f_check_list->set_ItemHeight(17);
}

plat::List_Box* O_check_ListBox::New_Inner_List() {
    // The same object is kept here as a check list and handed to the base class as a plain list
    // box. The check marks are reached through this typed pointer.
    f_check_list = plat::Make<plat::Check_List_Box>(this);
    return f_check_list;
}

void O_check_ListBox::Add_Loaded_Item(std::string_view first_value, std::string_view second_value,
                                      std::string_view AText, std::string_view LText) {
    (void)second_value;
    // This control keeps one stored value per item, so second_value is dropped. No refresh is made
    // here for the loaded item.
    Add_raw_element(first_value, AText, LText);
}

void O_check_ListBox::set_Transparent(bool on) {
    (void)on;
    O_Item_List_Control::set_Transparent(false);
}

void O_check_ListBox::Init_Data() {
    O_Item_List_Control::Init_Data();
    // An empty list has no item 0 to select, hence the test.
    if (Items_Count() > 0) f_check_list->set_ItemIndex(0);
    clear_checked();
}

// ---- The value ---------------------------------------------------------------------------------

void O_check_ListBox::Show_Buffer(T_Language language) {
    (void)language;
    const std::string text = AsText();
    const Text_Lines& values = F_Items.List(T_Item_List::Buffer_Arabic);
    for (int i = 0; i < Items_Count(); ++i) {
        // The comparison is exact, and the search stops at the first match. With stored values A,
        // B, B and the text B, item 1 is selected and item 2 is never reached.
        if (values[i] == text) {
            f_check_list->set_ItemIndex(i);
            return;
        }
    }
}

void O_check_ListBox::Read_Screen() {
    const int index = Selected_Item();
    // Without a valid selection the buffer keeps its value. Otherwise it takes the item's stored
    // value, not the text displayed for it.
    if (Valid_Item(index))
        Get_Buffer(Get_Lang1())->set_AsText(F_Items.Line(T_Item_List::Buffer_Arabic, index));
}

// ---- Items -------------------------------------------------------------------------------------

int O_check_ListBox::Add_raw_element(std::string_view BText, std::string_view AText,
                                     std::string_view LText, Object* obj) {
    // The empty item is made first because the texts and the object are then put at its index,
    // which keeps the item lists and F_Obj_Buffer in step. The answer is the count, not the index:
    // the third item has index 2 and the answer is 3.
    const int index = Append_Empty_Item();
    F_Items.Put(index, BText, "", AText, LText);
    F_Obj_Buffer.set_obj(index, obj);
    return Items_Count();
}

int O_check_ListBox::Add_element(std::string_view BText, std::string_view AText,
                                 std::string_view LText) {
    const int count = Add_raw_element(BText, AText, LText);
    // The raw variants leave this refresh to the caller, so a long series can be added raw and
    // refreshed once at the end.
    Refresh_Lists();
    return count;
}

int O_check_ListBox::Add_raw_Item(std::string_view AText, std::string_view LText,
                                  std::string_view BText, Object* obj) {
    // The argument order differs from Add_raw_element: here the stored value comes after the two
    // texts. All are string views, so the compiler does not notice a mix-up.
    return Add_raw_element(BText, AText, LText, obj);
}

int O_check_ListBox::Add_Item(std::string_view AText, std::string_view LText,
                              std::string_view BText) {
    const int count = Add_raw_Item(AText, LText, BText);
    Refresh_Lists();
    return count;
}

int O_check_ListBox::Add_raw_empty_element() { return Add_raw_element("", "بدون", "None"); }

int O_check_ListBox::insert_Item(int Index, std::string_view AText, std::string_view LText,
                                 std::string_view BText) {
    // The position answered by Insert_Empty_Item, not the one asked for, takes the texts and is
    // returned. The Add functions answer the count instead.
    const int index = Insert_Empty_Item(Index);
    F_Items.Put(index, BText, "", AText, LText);
    Refresh_Lists();
    return index;
}

void O_check_ListBox::set_Items_Buffer(const Text_Lines& lines) {
    // Line i of the list becomes the stored value of item i; the displayed texts are not passed on
    // here.
    F_Items.set_List(T_Item_List::Buffer_Arabic, lines);
}

// ---- Check marks -------------------------------------------------------------------------------

bool O_check_ListBox::get_checked(int index) const {
    return f_check_list != nullptr && f_check_list->Checked(index);
}

void O_check_ListBox::set_checked(int index, bool on) {
    if (f_check_list != nullptr) f_check_list->set_Checked(index, on);
}

T_Logic O_check_ListBox::get_item_checked(int index) const {
    return Bool_To_Logic(get_checked(index));
}

void O_check_ListBox::set_item_checked(int index, T_Logic on) {
    set_checked(index, on == Logic_True);
}

void O_check_ListBox::clear_checked() {
    // This runs over the rows of the inner list and uses it without a null test, so it needs
    // Create to have run.
    for (int i = 0; i < f_check_list->ItemCount(); ++i) f_check_list->set_Checked(i, false);
}

void O_check_ListBox::check_all() {
    for (int i = 0; i < f_check_list->ItemCount(); ++i) f_check_list->set_Checked(i, true);
}

void O_check_ListBox::select_all() {
    // The bound is the control's item count, not the inner list's row count, and set_checked does
    // nothing without an inner list.
    for (int i = 0; i < Items_Count(); ++i) set_checked(i, true);
}

void O_check_ListBox::deselect_all() {
    for (int i = 0; i < Items_Count(); ++i) set_checked(i, false);
}

int O_check_ListBox::select_count() const {
    int count = 0;
    for (int i = 0; i < f_check_list->ItemCount(); ++i)
        if (f_check_list->Checked(i)) ++count;
    return count;
}

void O_check_ListBox::fill_flds_from_check_list(O_Flds& Flds) const {
    // Earlier fields are removed first, so the result holds only this list's options. Items A
    // ticked and B unticked give A = '1' and B = '0'.
    Flds.clear_data();
    for (int i = 0; i < Items_Count(); ++i)
        Flds.Add_Logic_Fld(F_Items.Line(T_Item_List::Buffer_Arabic, i), get_item_checked(i));
}

void O_check_ListBox::fill_check_list_from_flds(const O_Flds& Flds) {
    for (int i = 0; i < Flds.count(); ++i) {
        const O_Fld* fld = Flds.Get(i);
        if (fld == nullptr) continue;
        // A name that no item has as stored value gives a negative index and is skipped. Marks of
        // items without a field stay, so a caller who wants exactly the set in Flds clears the
        // marks first: with A ticked and only B = '1' given, both end up ticked.
        const int index = Get_Value_Index(Language(), fld->Fld_Name());
        if (index >= 0) set_item_checked(index, fld->AsLogic());
    }
}

}  // namespace qzv
