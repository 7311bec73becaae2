// The bilingual list box: items with two stored values, the value through the buffers, and
// items dragged within the list or from another list box.
#include "ui/controls/list_boxes.h"

#include <algorithm>

#include "core/system_params.h"
#include "core/text_basics.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/ui_sessions.h"

namespace qzv {

// Keeps items of two texts and two stored values in step with a visible list and with the
// control's two value buffers. Show_Buffer goes from a buffer to the selection, Read_Screen from
// the selection back to the buffers. Items enter through Add_raw_element, which may refuse them,
// or through an empty item filled by F_Items.Put; the raw methods do not call Refresh_Lists, so
// the caller does that after a batch. A drag travels through the session: Edit_Mouse_Down stores
// the point and the value there, and Edit_Drag_Drop of the control dropped on reads them back.
O_PreListBox::O_PreListBox(plat::Component* owner) : O_Item_List_Control(owner) {}

O_PreListBox::~O_PreListBox() = default;

// The base Create must have built f_list by the time it returns, because the item height is set on
// it without a null test. The two flags are set after the base has run, so the values here are the
// ones that stay.
void O_PreListBox::Create() {
    O_Item_List_Control::Create();
    F_Single_Value = Logic_False;
    f_multi_selection = false;
    f_list->set_ItemHeight(13);
}

plat::List_Box* O_PreListBox::New_Inner_List() { return plat::Make<plat::List_Box>(this); }

const Text_Lines& O_PreListBox::Stored_Values(T_Language language) const {
    return F_Items.Values(language);
}

// The count is dropped, so a loaded row that is refused as a duplicate or for max_lines is left
// out without the loader hearing of it.
void O_PreListBox::Add_Loaded_Item(std::string_view first_value, std::string_view second_value,
                                   std::string_view AText, std::string_view LText) {
    Add_raw_element(first_value, second_value, AText, LText);
}

// ---- The value ---------------------------------------------------------------------------------

void O_PreListBox::Show_Buffer(T_Language language) {
    if (f_list == nullptr) return;
    const bool single = Single_Value() == Logic_True;
    const Text_Lines& values =
        single ? F_Items.List(T_Item_List::Buffer_Latin) : Stored_Values(language);
    // A single-valued control keeps its value in the second-language buffer whatever language is
    // asked for, so the list and the buffer are switched on the same condition; mixing them would
    // compare values of different languages.
    const O_Value* buffer = single ? LValue() : Get_Buffer(language);
    if (buffer == nullptr) return;
    const std::string text = buffer->AsText();
    for (int i = 0; i < Items_Count(); ++i) {
        if (values[i] == text) {
            f_list->set_ItemIndex(i);
            return;
        }
    }
}

void O_PreListBox::Read_Screen() {
    const int index = Selected_Item();
    // Without a selected item both buffers keep what they held.
    if (!Valid_Item(index)) return;
    F_LValue->set_AsText(F_Items.Line(T_Item_List::Buffer_Latin, index));
    if (Single_Value() != Logic_True)
        F_AValue->set_AsText(F_Items.Line(T_Item_List::Buffer_Arabic, index));
}

// ---- Drag and drop -----------------------------------------------------------------------------

std::string O_PreListBox::Own_Language_Value(int index) const {
    return Valid_Item(index) ? Stored_Values(Language())[index] : std::string();
}

void O_PreListBox::Edit_Mouse_Down(plat::Component* sender, plat::Mouse_Button button,
                                   plat::Shift_State shift, int x, int y) {
    (void)sender, (void)shift;
    if (button != plat::Mouse_Button::left || f_drag_begin_accept == Logic_False) return;
    // The layer reports the press before the list moves its selection to the item pressed.
    int index = f_list->ItemAtPos(plat::Point{x, y});
    if (!Valid_Item(index)) index = Selected_Item();
    f_list->Begin_Drag(true);
    const std::string session = session_id();
    // Edit_Drag_Drop finds the drag again by the session: the point gives it the item pressed in a
    // drag within one list, the text gives it the value to look up in the other cases.
    Begin_Drag_Mode(session);
    Set_Drag_Point(session, plat::Point{x, y});
    Set_Drag_Text(session, Own_Language_Value(index));
}

void O_PreListBox::Edit_Drag_Drop(plat::Component* sender, plat::Component* source, int x, int y) {
    const std::string session = session_id();
    if (f_drag_over_accept == Logic_False || !Is_Drag_Mode_On(session)) return;
    int err = 0;
    if (f_drag_before_event) f_drag_before_event(sender, source, err);
    const int dropped_on = f_list->ItemAtPos(plat::Point{x, y});
    const std::string text = Get_Drag_Text(session);
    auto* other = dynamic_cast<O_PreListBox*>(Find_Own_Control(source));
    if (source == f_list) {
        // The pressed item is found from the stored point, not from the text, so two items with
        // the same stored value are told apart. Dropping an item on itself or outside the items
        // exchanges nothing and fires no after event.
        const int pressed = f_list->ItemAtPos(Get_Drag_Point(session));
        if (Valid_Item(pressed) && Valid_Item(dropped_on) && pressed != dropped_on) {
            Swap_Items(pressed, dropped_on);
            if (f_drag_after_event) f_drag_after_event(sender, source);
        }
    } else if (other == nullptr || source != other->ListBox()) {
        // The source is not the inner list of another list box, so there is no item to take over;
        // the first item holding the text is selected. The after event fires even when none
        // matched.
        const Text_Lines& values = Stored_Values(Language());
        for (int i = 0; i < Items_Count(); ++i) {
            if (values[i] == text) {
                set_Selected_Item(i);
                break;
            }
        }
        if (f_drag_after_event) f_drag_after_event(sender, source);
    } else if (Get_Value_Index(Language(), text) < 0) {
        // The dragged text was stored in the other list's language, so it is looked up there in
        // that language, while the test for a value already here uses this control's language.
        const int from = other->Get_Value_Index(other->Language(), text);
        if (other->Valid_Item(from)) {
            const std::string ab = other->Get_Buffer_Item(from),
                              lb = other->Get_Buffer_Latin_Item(from), a = other->Get_AItem(from),
                              l = other->Get_LItem(from);
            // Both calls pass the same four strings, but insert_Item takes the shown texts first
            // and Add_element the stored values first. The item also stays in the list it came
            // from.
            if (Valid_Item(dropped_on))
                insert_Item(dropped_on, a, l, ab, lb);
            else
                Add_element(ab, lb, a, l);
            if (f_drag_after_event) f_drag_after_event(sender, source);
        }
    }
    End_Drag_Mode(session);
}

// ---- Items -------------------------------------------------------------------------------------

void O_PreListBox::Refresh_Lists() {
    // set_multi_selection keeps its flag even while there is no inner list; the refresh carries it
    // over once the two differ.
    if (f_list != nullptr && f_list->MultiSelect() != f_multi_selection)
        f_list->set_MultiSelect(f_multi_selection);
    O_Item_List_Control::Refresh_Lists();
}

int O_PreListBox::Add_raw_element(std::string_view ABText, std::string_view LBText,
                                  std::string_view AText, std::string_view LText, Object* obj) {
    // The four texts are looked up independently and need not belong to one item. With the items
    // (1, a, x, p) and (2, b, y, q), adding (1, b, y, p) is refused although no item holds that
    // combination.
    if (F_Items.List(T_Item_List::Buffer_Arabic).index_of(ABText) >= 0 &&
        F_Items.List(T_Item_List::Buffer_Latin).index_of(LBText) >= 0 &&
        F_Items.List(T_Item_List::Arabic).index_of(AText) >= 0 &&
        F_Items.List(T_Item_List::Latin).index_of(LText) >= 0)
        return 0;
    // A max_lines of 0 or less sets no limit.
    if (f_max_lines > 0 && Items_Count() >= f_max_lines) return 0;
    const int index = Append_Empty_Item();
    F_Items.Put(index, ABText, LBText, AText, LText);
    F_Obj_Buffer.set_obj(index, obj);
    return Items_Count();
}

int O_PreListBox::Add_element(std::string_view ABText, std::string_view LBText,
                              std::string_view AText, std::string_view LText) {
    // A refused item answers 0 here too, and the refresh still runs.
    const int count = Add_raw_element(ABText, LBText, AText, LText);
    Refresh_Lists();
    return count;
}

int O_PreListBox::Add_raw_Item(std::string_view AText, std::string_view LText,
                               std::string_view ABText, std::string_view LBText, Object* obj) {
    return Add_raw_element(ABText, LBText, AText, LText, obj);
}

int O_PreListBox::Add_Item(std::string_view AText, std::string_view LText, std::string_view ABText,
                           std::string_view LBText) {
    const int count = Add_raw_Item(AText, LText, ABText, LBText);
    Refresh_Lists();
    return count;
}

// This goes through the duplicate test, so once the empty item is in the list a further call adds
// nothing and answers 0.
int O_PreListBox::Add_raw_empty_element() { return Add_raw_element("", "", "بدون", "None"); }

int O_PreListBox::Add_elements(const Text_Lines& ABText, const Text_Lines& LBText,
                               const Text_Lines& AText, const Text_Lines& LText) {
    // The first list sets the number of items. With three lines in ABText and two in LText, the
    // third item gets an empty Latin text; a fourth line in LText would be dropped.
    const int count = ABText.count();
    const auto line = [count](const Text_Lines& lines, int i) {
        return i < lines.count() && i < count ? lines[i] : std::string();
    };
    for (int i = 0; i < count; ++i) {
        const int index = Append_Empty_Item();
        F_Items.Put(index, ABText[i], line(LBText, i), line(AText, i), line(LText, i));
    }
    Refresh_Lists();
    return 0;
}

int O_PreListBox::insert_Item(int Index, std::string_view AText, std::string_view LText,
                              std::string_view ABText, std::string_view LBText) {
    // The texts go to the index that Insert_Empty_Item answers, not to the one asked for. The
    // duplicate test and max_lines of Add_raw_element are not consulted on this way in.
    const int index = Insert_Empty_Item(Index);
    F_Items.Put(index, ABText, LBText, AText, LText);
    Refresh_Lists();
    return index;
}

int O_PreListBox::Delete_Item_by_id(std::string_view Buffer_id) {
    const int index = F_Items.Reference_Index(Buffer_id);
    if (index < 0) return 0;
    Delete_Item(index);
    return 1;
}

void O_PreListBox::Shift_Up(int From_Index, int To_Index, int Step) {
    // Copying runs upwards in index so that each item is read before another is written over it.
    // From 2 to 4 with Step 5, the step becomes min(5, 2) = 2 and the copies are 2 to 0, 3 to 1, 4
    // to 2. A step of 0 or less copies nothing.
    const int step = std::min(Step, From_Index);
    if (step > 0)
        for (int i = std::max(From_Index, 0); i <= To_Index && i < Items_Count(); ++i)
            Copy_Item(i, i - step);
    Refresh_Lists();
}

void O_PreListBox::Shift_Down(int From_Index, int To_Index, int Step) {
    // Here copying runs from the last item back, again to read each one before it is overwritten.
    // With five items, From 1, To 3 and Step 4, the step becomes min(4, 5 - 1 - 3) = 1 and the
    // copies are 3 to 4, 2 to 3, 1 to 2.
    const int step = std::min(Step, Items_Count() - 1 - To_Index);
    if (step > 0)
        for (int i = To_Index; i >= From_Index && i >= 0; --i) Copy_Item(i, i + step);
    Refresh_Lists();
}

void O_PreListBox::Clear_list() {
    Size_Lists(0);
    if (f_list != nullptr) f_list->Clear();
}

void O_PreListBox::Swap_Items(int i, int j) {
    // One invalid index cancels the whole exchange, so no item is half moved.
    if (!Valid_Item(i) || !Valid_Item(j)) return;
    Exchange_Items(i, j);
    Show_Item_Texts();
}

void O_PreListBox::set_selected(int index, bool on) {
    if (f_list != nullptr && f_multi_selection) f_list->set_Selected(index, on);
}

bool O_PreListBox::get_selected(int index) const {
    // Without multi-selection this answers false even for the current item; Selected_Item tells
    // that one.
    return f_list != nullptr && f_multi_selection && f_list->Selected(index);
}

// ---- One item ----------------------------------------------------------------------------------

std::string O_PreListBox::Get_AItem(int index) const {
    return F_Items.Line(T_Item_List::Arabic, index);
}
void O_PreListBox::Set_AItem(int index, std::string_view text) {
    F_Items.set_Line(T_Item_List::Arabic, index, text);
}
std::string O_PreListBox::Get_LItem(int index) const {
    return F_Items.Line(T_Item_List::Latin, index);
}
void O_PreListBox::Set_LItem(int index, std::string_view text) {
    F_Items.set_Line(T_Item_List::Latin, index, text);
}
std::string O_PreListBox::Get_Buffer_Item(int index) const {
    return F_Items.Line(T_Item_List::Buffer_Arabic, index);
}
void O_PreListBox::Set_Buffer_Item(int index, std::string_view value) {
    F_Items.set_Line(T_Item_List::Buffer_Arabic, index, value);
}
std::string O_PreListBox::Get_Buffer_Latin_Item(int index) const {
    return F_Items.Line(T_Item_List::Buffer_Latin, index);
}
void O_PreListBox::Set_Buffer_Latin_Item(int index, std::string_view value) {
    F_Items.set_Line(T_Item_List::Buffer_Latin, index, value);
}

Object* O_PreListBox::Get_Buffer(int index) const {
    return Valid_Item(index) ? F_Obj_Buffer.get_obj(index) : nullptr;
}

void O_PreListBox::Set_Buffer(int index, Object* obj) {
    if (Valid_Item(index)) F_Obj_Buffer.set_obj(index, obj);
}

std::string O_PreListBox::text_caption() const { return F_Items.Text(Selected_Item(), Language()); }
std::string O_PreListBox::atext_caption() const { return Get_AItem(Selected_Item()); }
std::string O_PreListBox::ltext_caption() const { return Get_LItem(Selected_Item()); }

// ---- Properties --------------------------------------------------------------------------------

void O_PreListBox::set_Items_Buffer_Arabic(const Text_Lines& lines) {
    F_Items.set_List(T_Item_List::Buffer_Arabic, lines);
}

void O_PreListBox::set_Items_Buffer_Latin(const Text_Lines& lines) {
    F_Items.set_List(T_Item_List::Buffer_Latin, lines);
}

void O_PreListBox::set_multi_selection(bool on) {
    f_multi_selection = on;
    // Without an inner list the flag alone is kept, and Refresh_Lists applies it later.
    if (f_list != nullptr) f_list->set_MultiSelect(on);
}

plat::List_Style O_PreListBox::Style() const {
    return f_list != nullptr ? f_list->Style() : plat::List_Style::fixed_height;
}

void O_PreListBox::set_Style(plat::List_Style style) {
    // Unlike the multi-selection flag, a style set without an inner list is not remembered, and
    // Style then answers fixed_height.
    if (f_list != nullptr) f_list->set_Style(style);
}

}  // namespace qzv
