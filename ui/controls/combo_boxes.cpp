// The combo boxes: the items with their objects, the choice in and out of the value buffers,
// items from the dictionary's list of values and from a table.
#include "ui/controls/combo_boxes.h"

#include <algorithm>

#include "core/descriptors.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/captions.h"
#include "data/display_defaults.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/sessions.h"
#include "data/sql_runners.h"
#include "dictionary/session_dictionaries.h"
#include "ui/controls/control_search.h"
#include "ui/controls/font_texts.h"
#include "ui/controls/screen_measures.h"
#include "ui/forms/combo_loading.h"

namespace qzv {

// A text longer than the size is not cut: the max with 0 keeps the padding from going negative,
// which would become a huge count once cast to size_t. With size 5, "abc" becomes "abc", two
// padding blanks and the two closing blanks, 7 characters in all.
std::string Combo_Caption_Part(std::string_view text, int size) {
    std::string part(text);
    part.append(static_cast<std::size_t>(std::max(0, size - Text_Length(text))), ' ');
    return part + "  ";
}

// ---- Creation -----------------------------------------------------------------------------------

O_PreComboBox::O_PreComboBox(plat::Component* owner) : O_Basic_caption_Control(owner) {}

// The item objects go with the unique_ptrs in F_Obj_Buffer, and the inner combo is a child of this
// control, so nothing is deleted by hand.
O_PreComboBox::~O_PreComboBox() = default;

// F_Combo is null until this has run, which is why methods such as Copy_Captions and Put_Mode test
// it before use.
void O_PreComboBox::Create() {
    O_Basic_caption_Control::Create();
    F_Single_Value = Logic_False;
    F_Data_Type = IS_TEXT;
    F_Combo = plat::Make<plat::Combo_Box>(this);
    F_Combo->set_Parent(this);
    F_Combo->SetBounds(1, 1, F_Combo->Width(), F_Combo->Height());
    F_Combo->set_Style(plat::Combo_Style::drop_down_list);
    F_Combo->set_Flat(true);
    F_Combo->OnSelect = [this](plat::Component*) { Item_Selected(); };
    F_Combo->OnKeyDown = [this](plat::Component*, plat::Key_Code& key, plat::Shift_State shift) {
        Combo_Key_Down(key, shift);
    };
    f_edit_ctrl = F_Combo;
    F_Disable_Selected_Keys = Logic_False;
    // The control is one and a half times as wide as the combo, leaving room for the caption, and
    // two pixels higher, since the combo starts at 1. The halving is an integer division: a combo
    // of 145 by 21 gives 3 * 72 = 216 by 23.
    SetBounds(Left(), Top(), 3 * (F_Combo->Width() / 2), F_Combo->Height() + 2);
    Adjust_Layout();
}

// The key comes by reference, so writing 0 to it swallows the key before the inner combo acts on
// it.
void O_PreComboBox::Combo_Key_Down(plat::Key_Code& key, plat::Shift_State shift) {
    const bool alt = (shift & plat::shift::alt) != 0, ctrl = (shift & plat::shift::ctrl) != 0;
    // With the selection keys disabled, a closed list must not change its choice through the
    // arrows. Alt with an arrow still gets through, and so do the arrows once the list is dropped
    // down.
    if (F_Disable_Selected_Keys == Logic_True && !alt && !F_Combo->DroppedDown() &&
        (key == plat::vk::up || key == plat::vk::down)) {
        key = 0;
        return;
    }
    // Typing opens the list, so the user sees the items while searching. The codes from '0' (48)
    // up take in digits and letters; space lies below them and is named separately.
    if (!alt && !ctrl && (key == plat::vk::space || key >= '0')) F_Combo->set_DroppedDown(true);
}

void O_PreComboBox::Init_Control_Type() { F_Control_Type = IS_COMBO; }

// ---- Lists --------------------------------------------------------------------------------------

void O_PreComboBox::Copy_Captions() {
    // The list setters may be called before Create; the texts then simply wait in F_Items.
    if (F_Combo == nullptr) return;
    std::vector<std::string> items;
    for (const Text_Line& line : F_Items.Texts(Language())) items.push_back(line.text);
    // Replacing the combo's items can lose its choice, so the index is taken first. It is set
    // again only while it still lies below the count; -1 passes that test too, so a combo with no
    // choice stays without one.
    const int chosen = F_Combo->ItemIndex();
    F_Combo->set_Items(items);
    if (chosen < F_Items.Count()) F_Combo->set_ItemIndex(chosen);
}

// The stored values are not visible in the combo, so at this level only the captions are copied
// again. A derived control can override this to react to changed values.
void O_PreComboBox::Buffer_Items_Changed() { Copy_Captions(); }

// The captions are copied whichever language is showing, since Copy_Captions itself picks the list
// of the current language.
void O_PreComboBox::set_Items_Arabic(const Text_Lines& lines) {
    F_Items.set_List(T_Item_List::Arabic, lines);
    Copy_Captions();
}

void O_PreComboBox::set_Items_Latin(const Text_Lines& lines) {
    F_Items.set_List(T_Item_List::Latin, lines);
    Copy_Captions();
}

void O_PreComboBox::set_Items_Buffer_Arabic(const Text_Lines& lines) {
    F_Items.set_List(T_Item_List::Buffer_Arabic, lines);
    Buffer_Items_Changed();
}

void O_PreComboBox::set_Items_Buffer_Latin(const Text_Lines& lines) {
    F_Items.set_List(T_Item_List::Buffer_Latin, lines);
    Buffer_Items_Changed();
}

// Nothing is refreshed here: the ids take effect at the next Set_Caption_Text, for instance
// through Refresh_Lists.
void O_PreComboBox::set_Caption_Id_Items(const Text_Lines& lines) {
    F_Items.set_List(T_Item_List::Caption_Id, lines);
}

// A count of 0 goes through clear_Lists, so the objects are freed too; a negative or unchanged
// count is ignored.
void O_PreComboBox::set_Items_Count(int count) {
    if (count == 0) {
        clear_Lists();
        return;
    }
    if (count < 0 || count == F_Items.Count()) return;
    F_Items.set_Count(count);
    // Keeps one object slot per item: cutting the vector deletes the objects of the dropped items,
    // growing it adds empty slots.
    F_Obj_Buffer.resize(static_cast<std::size_t>(count));
    Copy_Captions();
    // A combo still standing past the new end, such as index 4 with a count of 3, goes to the
    // first item. Item_Selected is not called here, so the value buffers are not rewritten by this
    // step.
    if (F_Combo != nullptr && F_Combo->ItemIndex() >= count) F_Combo->set_ItemIndex(0);
}

// Object and item are appended together so that one index serves both. The inner combo is not
// touched: a caller adds its rows first and then calls Refresh_Lists once, as Load_Data does.
int O_PreComboBox::Add_raw_Item(std::string_view a_value, std::string_view l_value,
                                std::string_view a_caption, std::string_view l_caption,
                                std::unique_ptr<Object> object) {
    F_Obj_Buffer.push_back(std::move(object));
    return F_Items.Add(a_value, l_value, a_caption, l_caption);
}

int O_PreComboBox::Add_raw_empty_Item() { return Add_raw_Item("", "", "بدون", "None", nullptr); }

// Each call refreshes the whole list and so returns the choice to the first item. For many rows
// use Add_raw_Item followed by a single Refresh_Lists.
int O_PreComboBox::Add_Item(std::string_view a_value, std::string_view l_value,
                            std::string_view a_caption, std::string_view l_caption) {
    const int index = Add_raw_Item(a_value, l_value, a_caption, l_caption, nullptr);
    Refresh_Lists();
    return index;
}

int O_PreComboBox::Add_item_row(std::string_view value, std::string_view a_caption,
                                std::string_view l_caption) {
    return Add_Item(value, value, a_caption, l_caption);
}

void O_PreComboBox::Insert_Item(int index, std::string_view a_value, std::string_view l_value,
                                std::string_view a_caption, std::string_view l_caption) {
    // Taken before the refresh, because Refresh_Lists chooses the first item through Clear_Data.
    const int chosen = Selected_Item();
    // The place really used replaces the one asked for, so that the object slot goes in at the
    // same index as the item.
    index = F_Items.Insert(index, a_value, l_value, a_caption, l_caption);
    F_Obj_Buffer.insert(F_Obj_Buffer.begin() + index, nullptr);
    Refresh_Lists();
    // The item chosen before stays chosen, one place further when it moved.
    const int again = chosen < 0 ? 0 : (chosen >= index ? chosen + 1 : chosen);
    // With item 2 chosen, an insert at 0 gives 3 and an insert at 5 leaves 2; with nothing chosen
    // the first item is taken. The combo is set directly, without calling Item_Selected, since the
    // user has chosen nothing new.
    if (F_Combo != nullptr) F_Combo->set_ItemIndex(again);
}

// An index out of range is ignored, which lets Delete_By_Refrence pass its lookup result straight
// on. After a deletion the choice returns to the first item through Refresh_Lists.
void O_PreComboBox::Delete_Item(int index) {
    if (index < 0 || index >= F_Items.Count()) return;
    F_Items.Remove(index);
    F_Obj_Buffer.erase(F_Obj_Buffer.begin() + index);
    Refresh_Lists();
}

void O_PreComboBox::Delete_By_Refrence(std::string_view value) {
    Delete_Item(F_Items.Reference_Index(value));
}

void O_PreComboBox::clear_Lists() {
    free_obj_list();
    F_Items.set_Count(0);
    F_Obj_Buffer.clear();
    if (F_Combo != nullptr) F_Combo->Clear();
}

// The vector keeps its length, so the slots still pair with the items and Item_Object gives null
// for them.
void O_PreComboBox::free_obj_list() {
    for (std::unique_ptr<Object>& object : F_Obj_Buffer) object.reset();
}

// The control keeps ownership: the pointer is dead once the item is deleted, the lists are cleared
// or the count is cut below it.
Object* O_PreComboBox::Item_Object(int index) const {
    return index >= 0 && index < F_Items.Count()
               ? F_Obj_Buffer[static_cast<std::size_t>(index)].get()
               : nullptr;
}

// Gives -1 before Create, the same index that set_Selected_Item accepts for no choice.
int O_PreComboBox::Selected_Item() const { return F_Combo ? F_Combo->ItemIndex() : -1; }

// Choosing the index already chosen does nothing, so no change is reported twice. A negative index
// is not refused: UnDo passes -1 to show no item.
void O_PreComboBox::set_Selected_Item(int index) {
    if (F_Combo == nullptr || index == F_Combo->ItemIndex() || index >= F_Items.Count()) return;
    F_Combo->set_ItemIndex(index);
    Item_Selected();
}

// The buffers are filled before the change is reported, so that a handler reading the control's
// value finds the new one.
void O_PreComboBox::Item_Selected() {
    DoScreen2Buffer();
    Do_Change_Value();
}

int O_PreComboBox::Get_Value_Index(T_Language language, std::string_view text) const {
    return F_Items.Value_Index(language, text);
}

std::string O_PreComboBox::Item_Value(int index, T_Language language) const {
    return F_Items.Value(index, language);
}

std::string O_PreComboBox::text_caption() const {
    return Language() == Get_Lang1() ? atext_caption() : ltext_caption();
}
std::string O_PreComboBox::atext_caption() const { return get_items_atext(Selected_Item()); }
std::string O_PreComboBox::ltext_caption() const { return get_items_ltext(Selected_Item()); }
std::string O_PreComboBox::get_buffer_atext(int i) const {
    return F_Items.Line(T_Item_List::Buffer_Arabic, i);
}
std::string O_PreComboBox::get_buffer_ltext(int i) const {
    return F_Items.Line(T_Item_List::Buffer_Latin, i);
}
std::string O_PreComboBox::get_items_atext(int i) const {
    return F_Items.Line(T_Item_List::Arabic, i);
}
std::string O_PreComboBox::get_items_ltext(int i) const {
    return F_Items.Line(T_Item_List::Latin, i);
}

int O_PreComboBox::List_Width() const { return F_Combo ? F_Combo->Width() : 80; }

// In a right-to-left layout the combo keeps one pixel free at the right edge: a control 200 wide
// with a list of 120 puts it at 79, ending at 199. Otherwise it starts at 1.
void O_PreComboBox::set_List_Width(int width) {
    if (F_Combo == nullptr) return;
    const int left = right2left() == Logic_True ? Width() - width - 1 : 1;
    F_Combo->SetBounds(left, F_Combo->Top(), width, F_Combo->Height());
}

// The order matters: the caption ids' texts must be in F_Items before they are copied to the
// combo, and the combo must have its items before Clear_Data chooses the first. Any earlier choice
// is lost, so a caller that needs it saves it, as Insert_Item does.
void O_PreComboBox::Refresh_Lists() {
    Set_Caption_Text();
    Copy_Captions();
    Clear_Data();
}

// The index is set directly, not through set_Selected_Item, so this step does not itself run
// Item_Selected and report a choice.
void O_PreComboBox::Clear_Data() {
    O_Basic_caption_Control::Clear_Data();
    if (F_Items.Count() > 0 && F_Combo != nullptr) F_Combo->set_ItemIndex(0);
}

void O_PreComboBox::Set_Caption_Text() {
    O_Basic_caption_Control::Set_Caption_Text();
    // A session that does not use caption texts keeps the captions the items were given.
    if (Get_Session_Main_Params(session_id()).Use_Caption_Text() == Logic_False) return;
    for (int i = 0; i < F_Items.Count(); ++i) {
        const std::string id = F_Items.Line(T_Item_List::Caption_Id, i);
        if (Is_Empty_Text(id)) continue;
        std::string a_text, l_text;
        Get_Caption_Texts(id, a_text, l_text, F_Items.Line(T_Item_List::Arabic, i),
                          F_Items.Line(T_Item_List::Latin, i));
        // Only F_Items changes here; the inner combo shows the new texts after the next
        // Copy_Captions.
        F_Items.set_Line(T_Item_List::Arabic, i, a_text);
        F_Items.set_Line(T_Item_List::Latin, i, l_text);
    }
}

// ---- Language, layout, defaults, modes ----------------------------------------------------------

void O_PreComboBox::set_Language(T_Language language) {
    // An item has the same index in both languages, so the index alone carries the choice over.
    // The base must switch the language before Copy_Captions, which reads the captions by
    // Language().
    const int chosen = Selected_Item();
    O_Basic_caption_Control::set_Language(language);
    Copy_Captions();
    if (F_Combo != nullptr && chosen < F_Items.Count()) F_Combo->set_ItemIndex(chosen);
    Adjust_Layout();
}

void O_PreComboBox::set_Caption_Width(int width) {
    O_Basic_caption_Control::set_Caption_Width(width);
    Adjust_Layout();
}

void O_PreComboBox::set_Edit_Width(int width) {
    O_Basic_caption_Control::set_Edit_Width(width);
    Adjust_Layout();
}

// When the inner combo cannot take the focus, or does not exist yet, the control itself is asked
// instead.
void O_PreComboBox::SetFocus() {
    if (F_Combo != nullptr && F_Combo->CanFocus())
        F_Combo->SetFocus();
    else
        O_Basic_caption_Control::SetFocus();
}

void O_PreComboBox::Apply_Defaults() {
    O_Basic_caption_Control::Apply_Defaults();
    if (F_Combo == nullptr) return;
    const O_Defaults& defaults = Get_Defaults();
    // With defaults in use the combo's own font is the base that the default font text is applied
    // to; otherwise the control's font is taken as it is.
    plat::Font font = F_UseDefaults ? F_Combo->Font_() : Font_();
    if (F_UseDefaults) Assign_Font_From_Text(font, defaults.F_Edit_Font_astext);
    // Only the default font is scaled to the design ratio, a font set on the control is not.
    // Halves round to the even number: size 10 at a ratio of 1.25 gives 12.5 and so 12.
    if (const double ratio = Design_Ratio_Y(); F_UseDefaults && ratio != 1)
        font.Size = Round_Half_Even(font.Size * ratio);
    F_Combo->set_Font(font);
    // A mode that is neither editable nor displayed matches no branch and leaves the colour as
    // Put_Mode set it.
    if (F_UseDefaults) {
        if (Mode_Is_Editable(F_Mode))
            F_Combo->set_Color(defaults.F_Edit_Color);
        else if (F_Mode == CONTROL_IS_DISPLAYED || F_Mode == CONTROL_IS_DISPLAYED_NON_STOP ||
                 F_Mode == CONTROL_IS_ALWAYS_DISPLAYED)
            F_Combo->set_Color(defaults.F_Disable_Edit_Color);
    }
    Invalidate();
}

void O_PreComboBox::Put_Mode(T_Control_Mode mode) {
    if (mode == F_Mode) return;
    O_Basic_caption_Control::Put_Mode(mode);
    if (F_Combo == nullptr) return;
    const O_Defaults& defaults = Get_Defaults();
    // Made visible first, so that a control leaving a hidden mode appears again; the hidden cases
    // below take it back.
    F_Combo->set_Visible(true);
    // The switch reads F_Mode rather than the argument, because the base may keep the old mode, as
    // it does for an ALWAYS mode.
    switch (F_Mode) {
        case CONTROL_IS_DISPLAYED:
        case CONTROL_IS_DISPLAYED_NON_STOP:
        case CONTROL_IS_ALWAYS_DISPLAYED:
            F_Combo->set_Enabled(false);
            F_Combo->set_Color(defaults.F_Disable_Edit_Color);
            break;
        case CONTROL_IS_HIDDEN:
        case CONTROL_IS_ALWAYS_HIDDEN:
            F_Combo->set_Visible(false);
            F_Combo->set_Color(0xFFFF);
            break;
        default:
            F_Combo->set_Enabled(true);
            F_Combo->set_Color(defaults.F_Edit_Color);
            break;
    }
}

void O_PreComboBox::set_Edit_Color(plat::Color color) {
    if (F_Combo == nullptr || F_Combo->Color_() == color) return;
    F_Combo->set_Color(color);
    Invalidate();
}

plat::Color O_PreComboBox::Edit_Color() const { return F_Combo ? F_Combo->Color_() : clNone; }

// ---- Values -------------------------------------------------------------------------------------

T_Logic O_PreComboBox::Single_Value() const {
    // Two empty names do not count as equal, so a control without field names is single only when
    // the base says so.
    if (O_Basic_caption_Control::Single_Value() == Logic_True) return Logic_True;
    const std::string arab = Fld_Name_Arab();
    return Bool_To_Logic(!Is_Empty_Text(arab) && arab == Fld_Name_Latin());
}

void O_PreComboBox::Show_Buffer(T_Language language) {
    // A single value is compared through the Latin buffer and the second system language, whatever
    // language was asked for, since Read_Screen takes a single value from the Latin list.
    const bool single = Single_Value() == Logic_True;
    const T_Language asked = single ? Get_Lang2() : language;
    const std::string buffer = single ? F_LValue->AsText() : Get_Buffer(language)->AsText();
    for (int i = 0; i < F_Items.Count(); ++i) {
        // The comparison is exact, unlike Get_Value_Index, and the first match wins: buffer "2"
        // with the values "1", "2", "3" chooses index 1. If that is a new index, set_Selected_Item
        // also runs Item_Selected.
        if (Item_Value(i, asked) == buffer) {
            set_Selected_Item(i);
            return;
        }
    }
    // No item holds the value, so the buffers take that of the chosen item. The events are
    // detached until the end of the method, so this correction is not reported as a change; with
    // nothing chosen, Read_Screen leaves the buffers alone.
    Buffer_Events_Detached detached(*this);
    Read_Screen();
}

// Without a valid choice both buffers keep what they hold. For a single value the Latin value goes
// into both, so the two cannot differ.
void O_PreComboBox::Read_Screen() {
    const int chosen = Selected_Item();
    if (chosen < 0 || chosen >= F_Items.Count()) return;
    const std::string latin = get_buffer_ltext(chosen);
    F_LValue->set_AsText(latin);
    F_AValue->set_AsText(Single_Value() == Logic_True ? latin : get_buffer_atext(chosen));
}

void O_PreComboBox::UnDo() {
    // This has to come before the base call. The index -1 passes the checks of set_Selected_Item,
    // and Read_Screen writes nothing for it.
    if (Is_Empty_Text(Old_Value().AsText())) set_Selected_Item(-1);
    O_Basic_caption_Control::UnDo();
}

// ---- Items from the dictionary ------------------------------------------------------------------

void O_PreComboBox::Load_From_Dict() {
    // Items the program has already given win over the dictionary's list; only the base binding is
    // then done.
    if (Is_Empty_Text(Dict_ID()) || F_Items.Count() > 0) {
        O_Basic_caption_Control::Load_From_Dict();
        return;
    }
    const O_Dict* dict = Find_Session_Dict(session_id(), Master_Comp_Id(), Dict_ID());
    if (dict == nullptr || dict->FCtrl_Type != IS_LIST || dict->F_Modules_Forms.empty()) {
        O_Basic_caption_Control::Load_From_Dict();
        return;
    }
    clear_Lists();
    F_Items = T_Item_Lists::From_Lang_List(dict->F_Modules_Forms);
    // The items from the dictionary carry no objects, but each needs its empty slot, because
    // Item_Object indexes this vector by item.
    F_Obj_Buffer.resize(static_cast<std::size_t>(F_Items.Count()));
    Refresh_Lists();
}

// ---- O_ComboBox ---------------------------------------------------------------------------------

O_ComboBox::O_ComboBox(plat::Component* owner) : O_PreComboBox(owner) {}

void O_ComboBox::Load_Data(std::string_view filter, std::string_view a_fld_names,
                           std::string_view l_fld_names) {
    // The handler runs before the table is looked up, so it is called even when there is no table,
    // and loading goes on after it.
    if (F_Load_Data_Event) F_Load_Data_Event(this);
    const O_Table_Info* table = F_Dict != nullptr ? F_Dict->Table_Info() : Master_Table_Info();
    if (table == nullptr) return;
    const std::string dict_filter = F_Dict != nullptr ? Dict_Filter("") : std::string();
    clear_Lists();
    // The empty code is written in the control's format because Show_Buffer compares exactly: an
    // empty value held in that format then finds this item.
    const std::string empty_code = Format().Adjust_Format_Text("");
    Add_raw_Item(empty_code, empty_code, " بدون ", " None ", nullptr);
    std::string where;
    Add_And_Condition(filter, dict_filter, where);
    const Text_Lines a_names = Split_By_Char(a_fld_names, U';');
    const Text_Lines l_names = Split_By_Char(l_fld_names, U';');
    // The first name of each list is that language's value field, and the first Arabic name also
    // sorts the rows; all the names make up the caption. "CODE;A_NAME" stores CODE, sorts by CODE
    // and shows both.
    Add_Table_Items(*table, where, a_names.empty() ? "" : a_names[0],
                    a_names.empty() ? "" : a_names[0], l_names.empty() ? "" : l_names[0], a_names,
                    l_names);
    Refresh_Lists();
    if (F_Combo != nullptr && F_Items.Count() > 0) F_Combo->set_ItemIndex(0);
}

void O_ComboBox::Add_Table_Items(const O_Table_Info& table, std::string_view where,
                                 std::string_view order, std::string_view a_value_fld,
                                 std::string_view l_value_fld, const Text_Lines& a_names,
                                 const Text_Lines& l_names) {
    const std::unique_ptr<O_Query> query =
        Open_New_Query_By_Info(session_id(), &table, where, order);
    // Reads the row the query stands on, so it must be called inside the loop. Names the table
    // lacks are skipped. A CODE "12" in a field of size 4 takes 6 characters, and the next field
    // starts after them.
    const auto caption = [&query](const Text_Lines& names) {
        std::string text;
        for (const Text_Line& name : names)
            if (const std::unique_ptr<O_Fld> fld = query->Fld_is_Exist(name.text))
                text += Combo_Caption_Part(fld->AsText(), fld->FSize);
        return text;
    };
    // The items are added raw, so the caller has to refresh the lists afterwards. A query that
    // could not be opened adds none.
    for (; query != nullptr && query->not_eof(); query->Next()) {
        Add_raw_Item(query->AsText(a_value_fld), query->AsText(l_value_fld), caption(a_names),
                     caption(l_names), nullptr);
    }
}

// The rows are filtered for the main control when there is one, otherwise for this control.
void O_ComboBox::Load_Data_Form_Master_table() {
    const O_Table_Info* table = Master_Table_Info();
    if (table == nullptr) return;
    const std::string where =
        Client_Items_Filter(F_Main_Control != nullptr ? *F_Main_Control : *this, max_levels());
    // The master field is the value; the dictionary's name fields are the captions.
    Load_Combo_From_Table(*this, table, Master_FldName(),
                          F_Dict != nullptr ? F_Dict->F_Name_AFld_Name : std::string(),
                          F_Dict != nullptr ? F_Dict->F_Name_LFld_Name : std::string(), where);
    const std::string empty_code = Format().Adjust_Format_Text("");
    // Inserted after the load, so it pushes every loaded row one place down. Insert_Item keeps the
    // choice on its row: a first row chosen by the load moves from 0 to 1, and the empty item is
    // not chosen.
    Insert_Item(0, empty_code, empty_code, "بدون", "None");
}

}  // namespace qzv
