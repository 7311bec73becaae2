// The shared part of the item list controls: the item lists, the inner list that shows them,
// items from a list-type dictionary entry or a table, and the defaults and modes of the list.
#include "ui/controls/item_list_control.h"

#include <memory>

#include "core/basic_sessions.h"
#include "core/descriptors.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/captions.h"
#include "data/display_defaults.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "dictionary/session_dictionaries.h"
#include "ui/controls/screen_measures.h"

namespace qzv {

namespace {

// Each field of the list present in the row, padded with blanks to its size, then two blanks.
std::string Row_Text(const O_Query& query, const Text_Lines& names) {
    std::string text;
    for (const Text_Line& name : names) {
        const std::unique_ptr<O_Fld> fld = query.Fld_is_Exist(Trim_Text(name.text));
        // The value "AB" in a field of size 5 adds seven characters: the two letters, three blanks
        // of padding and the two that separate the columns. A name without a field in the row adds
        // nothing, not even blanks.
        if (fld) text += Pad_Right(fld->AsText(), " ", fld->FSize) + "  ";
    }
    return text;
}

// Answers a blank name for an empty list. Load_Data reads the code of each item from this column,
// one for each language.
std::string First_Name(const Text_Lines& names) {
    return names.empty() ? std::string() : Trim_Text(names[0]);
}

}  // namespace

O_Item_List_Control::O_Item_List_Control(plat::Component* owner) : O_Basic_caption_Control(owner) {}

O_Item_List_Control::~O_Item_List_Control() = default;

void O_Item_List_Control::Create() {
    // The inner list does not exist yet while the base is created, which is why the overrides
    // below test f_list before using it.
    O_Basic_caption_Control::Create();
    f_list = New_Inner_List();
    f_list->set_Parent(this);
    f_list->set_Style(plat::List_Style::fixed_height);
    f_list->OnClick = [this](plat::Component*) { Item_Click(); };
    f_edit_ctrl = f_list;
    set_Caption_Width(0);
    set_Data_Type(IS_TEXT);
    // Starts the item lists and the object buffer at the same length, the rule Size_Lists keeps
    // from here on.
    Size_Lists(0);
    SetBounds(Left(), Top(), f_list->Width(), f_list->Height());
}

// ---- Overrides ------------------------------------------------------------------------------

void O_Item_List_Control::SetFocus() {
    if (f_list != nullptr) f_list->SetFocus();
}

void O_Item_List_Control::Init_Control_Type() { F_Control_Type = IS_LIST; }

void O_Item_List_Control::set_Language(T_Language language) {
    const int selected = Selected_Item();
    O_Basic_caption_Control::set_Language(language);
    if (f_list == nullptr) return;
    Show_Item_Texts();
    // Rewriting the rows may move the selection. It is put back on the inner list directly, not
    // through set_Selected_Item, so a change of language does not run Item_Click and count as a
    // new value.
    if (f_list->ItemIndex() != selected) f_list->set_ItemIndex(selected);
}

void O_Item_List_Control::Clear_Data() {
    O_Basic_caption_Control::Clear_Data();
    // The first item becomes the selected one without Item_Click, so clearing does not announce a
    // change through it.
    if (f_list != nullptr && Items_Count() > 0) f_list->set_ItemIndex(0);
}

void O_Item_List_Control::Apply_Defaults() {
    O_Basic_caption_Control::Apply_Defaults();
    if (f_list == nullptr) return;
    // With the defaults the control's font is already the defaults' edit font scaled to the
    // screen; a font of its own is scaled here, from the control's each time.
    plat::Font font = Font_();
    if (!F_UseDefaults) {
        // With a ratio of 1.25 a size of 10 becomes 12.5 and rounds to 12, the even neighbour; a
        // size of 14 becomes 17.5 and rounds to 18.
        if (const double ratio = Design_Ratio_Y(); ratio != 1)
            font.Size = Round_Half_Even(font.Size * ratio);
    }
    f_list->set_Font(font);
    if (F_UseDefaults) Take_Mode_Color();
}

// Chooses only the colour; enabling and showing the list belong to Put_Mode. A mode that is
// neither editable nor displayed keeps the present colour. Callers must have tested f_list, which
// is used here without a check.
void O_Item_List_Control::Take_Mode_Color() {
    const O_Defaults& defaults = Get_Defaults();
    if (Mode_Is_Editable(F_Mode))
        f_list->set_Color(defaults.F_Edit_Color);
    else if (Mode_Is_Displayed(F_Mode))
        f_list->set_Color(defaults.F_Disable_Edit_Color);
}

void O_Item_List_Control::Settings_Changed() {
    if (f_list == nullptr) return;
    f_list->set_Ctl3D(Get_Defaults().F_Edit_Ctrl3D == Logic_True);
    Take_Mode_Color();
}

void O_Item_List_Control::Set_Caption_Text() {
    // Tested here for the sake of the items: an early return inside the base call could not stop
    // Take_Caption_Texts below.
    if (Get_Session_Main_Params(session_id()).Use_Caption_Text() == Logic_False) return;
    O_Basic_caption_Control::Set_Caption_Text();
    if (f_list != nullptr) F_Items.Take_Caption_Texts();
}

void O_Item_List_Control::Put_Mode(T_Control_Mode mode) {
    O_Basic_caption_Control::Put_Mode(mode);
    if (f_list == nullptr) return;
    // Shown first, so that leaving the hidden mode brings the list back; the hidden case then
    // turns it off again.
    f_list->set_Visible(true);
    const O_Defaults& defaults = Get_Defaults();
    // The mode the base has stored decides, not the argument.
    switch (F_Mode) {
        case CONTROL_IS_EDITED:
        case CONTROL_IS_PASSWORD:
            f_list->set_Enabled(true);
            f_list->set_Color(defaults.F_Edit_Color);
            break;
        case CONTROL_IS_DISPLAYED:
        case CONTROL_IS_DISPLAYED_NON_STOP:
            f_list->set_Enabled(false);
            f_list->set_Color(defaults.F_Disable_Edit_Color);
            break;
        case CONTROL_IS_HIDDEN:
            f_list->set_Visible(false);
            break;
        default:
            break;
    }
}

void O_Item_List_Control::Load_From_Dict() {
    // Items already present are never replaced from the dictionary; such a control, like one
    // without a dictionary id, gets only the base's loading.
    if (Is_Empty_Text(Dict_ID()) || Items_Count() > 0) {
        O_Basic_caption_Control::Load_From_Dict();
        return;
    }
    const O_Dict* dict = Find_Session_Dict(session_id(), Master_Comp_Id(), Dict_ID());
    if (dict == nullptr || dict->FCtrl_Type != IS_LIST) {
        O_Basic_caption_Control::Load_From_Dict();
        return;
    }
    if (dict->F_Modules_Forms.empty()) return;
    F_Items = T_Item_Lists::From_Lang_List(dict->F_Modules_Forms);
    // The new lists arrive with a count of their own, so the object buffer must follow for an
    // index to mean the same item in both.
    F_Obj_Buffer.set_count(Items_Count());
    Refresh_Lists();
}

void O_Item_List_Control::set_Edit_Color(plat::Color color) {
    if (f_list == nullptr || f_list->Color_() == color) return;
    f_list->set_Color(color);
    f_list->Invalidate();
}

plat::Color O_Item_List_Control::Edit_Color() const {
    return f_list != nullptr ? f_list->Color_() : Color();
}

// ---- Loading from a table ---------------------------------------------------------------------

void O_Item_List_Control::Load_Data(std::string_view Filter, std::string_view AStrFlds,
                                    std::string_view LStrFlds) {
    // Runs before the table is looked up, and also when there turns out to be none.
    if (F_Load_Data_Event) F_Load_Data_Event(this);
    // The dictionary entry names the table when there is one, otherwise the master does. With
    // neither, the method returns before the old items are dropped.
    const O_Table_Info* table = F_Dict != nullptr ? F_Dict->Table_Info() : Master_Table_Info();
    if (table == nullptr) return;
    const std::string dict_filter =
        F_Dict != nullptr ? F_Dict->Dict_Filter("", F_Disable_Prefix) : std::string();

    set_Items_Count(0);
    // The code of the "None" item is an empty text passed through the control's format, not simply
    // an empty string.
    const std::string empty_code = Format().Adjust_Format_Text("");
    // Added before the rows, so "None" takes index 0, the item selected at the end.
    Add_Loaded_Item(empty_code, empty_code, " بدون ", " None ");

    // A Filter of "A = 1" with a dictionary filter of "B = 2" gives "A = 1 AND B = 2"; when one of
    // them is empty the other stands alone.
    std::string where(Filter);
    if (where.empty())
        where = dict_filter;
    else if (!dict_filter.empty())
        where += " AND " + dict_filter;
    const Text_Lines a_names = Split_Semicolons(AStrFlds);
    const Text_Lines l_names = Split_Semicolons(LStrFlds);
    const std::string a_first = First_Name(a_names), l_first = First_Name(l_names);
    const std::unique_ptr<O_Query> query =
        Open_New_Query_By_Info(session_id(), table, where, a_first);
    for (query->First(); !query->Eof(); query->Next())
        Add_Loaded_Item(query->AsText(a_first), query->AsText(l_first), Row_Text(*query, a_names),
                        Row_Text(*query, l_names));
    Refresh_Lists();
    // When this moves the selection, Item_Click runs and the control's value follows the "None"
    // item.
    set_Selected_Item(0);
}

// ---- Items ------------------------------------------------------------------------------------

void O_Item_List_Control::Refresh_Lists() {
    if (f_list == nullptr) return;
    // The item count does not change here; the call brings the object buffer to the same length
    // after F_Items was filled on its own.
    Size_Lists(Items_Count());
    // Comes before the showing because the caption tables may replace item texts.
    Set_Caption_Text();
    Show_Item_Texts();
}

void O_Item_List_Control::set_Items_Count(int count) {
    if (count == Items_Count() || count < 0) return;
    // Read before the lists are cut. With five items and item 4 selected, a count of 3 makes 4
    // invalid and item 0 is selected; item 1 would have stayed. A count of 0 leaves -1, no
    // selection.
    const int selected = Selected_Item();
    Size_Lists(count);
    Refresh_Lists();
    if (f_list == nullptr) return;
    // The list moves its selection off a removed row by itself; an item cut off counts as lost.
    if (!Valid_Item(selected) || !Valid_Item(f_list->ItemIndex()))
        f_list->set_ItemIndex(Items_Count() > 0 ? 0 : -1);
}

int O_Item_List_Control::Selected_Item() const {
    return f_list != nullptr ? f_list->ItemIndex() : -1;
}

void O_Item_List_Control::set_Selected_Item(int index) {
    if (f_list == nullptr || index == f_list->ItemIndex()) return;
    f_list->set_ItemIndex(index);
    // Item_Click runs only when the list really took the index, so a refused one does not change
    // the value.
    if (f_list->ItemIndex() == index) Item_Click();
}

void O_Item_List_Control::set_Items_Arabic(const Text_Lines& lines) {
    F_Items.set_List(T_Item_List::Arabic, lines);
    Show_Item_Texts();
}

void O_Item_List_Control::set_Items_Latin(const Text_Lines& lines) {
    F_Items.set_List(T_Item_List::Latin, lines);
    Show_Item_Texts();
}

void O_Item_List_Control::set_Caption_Id_Items(const Text_Lines& lines) {
    // Nothing is redrawn, since only ids are stored; the texts belonging to them come with the
    // next Set_Caption_Text.
    F_Items.set_List(T_Item_List::Caption_Id, lines);
}

int O_Item_List_Control::Insert_Empty_Item(int From_Index) {
    const int index = F_Items.Insert(From_Index, "", "", "", "");
    // The index answered by F_Items is used, not From_Index, so the object and the row go in at
    // the same place as the item.
    F_Obj_Buffer.insert(index, nullptr);
    if (f_list != nullptr) f_list->Insert_Item(index, "");
    return index;
}

void O_Item_List_Control::Delete_Item(int Index) {
    if (!Valid_Item(Index)) return;
    F_Items.Remove(Index);
    F_Obj_Buffer.delete_item(Index);
    // Removing the very row lets the list keep its selection on the right item. Show_Item_Texts
    // alone would drop the last row and rewrite the others: from A, B, C without B, the second row
    // would turn into C.
    if (f_list != nullptr) f_list->Delete_Item(Index);
    Refresh_Lists();
}

// Searches the stored values, not the texts shown. A negative answer means that the value is
// absent, which remove_value relies on.
int O_Item_List_Control::Get_Value_Index(T_Language language, std::string_view Val_Text) const {
    return Trimmed_Index_Of(Stored_Values(language), Val_Text);
}

bool O_Item_List_Control::remove_value(T_Language language, std::string_view value) {
    const int index = Get_Value_Index(language, value);
    if (index < 0) return false;
    Delete_Item(index);
    return true;
}

void O_Item_List_Control::free_obj_list() {
    for (int i = 0; i < F_Obj_Buffer.count(); ++i) {
        Object* object = F_Obj_Buffer.get_obj(i);
        if (object == nullptr) continue;
        // An object attached to several items is freed once.
        for (int j = i; j < F_Obj_Buffer.count(); ++j)
            if (F_Obj_Buffer.get_obj(j) == object) F_Obj_Buffer.set_obj(j, nullptr);
        // The slots that held the object are null by now. For X, Y, X the first pass clears slots
        // 0 and 2 and frees X, the second frees Y, and the third finds null. The items themselves
        // stay, and a second call frees nothing.
        delete object;
    }
}

// ---- The inner list ---------------------------------------------------------------------------

int O_Item_List_Control::ItemHeight() const {
    return f_list != nullptr ? f_list->ItemHeight() : 10;
}

void O_Item_List_Control::set_ItemHeight(int height) {
    if (f_list != nullptr) f_list->set_ItemHeight(height);
}

int O_Item_List_Control::List_Width() const { return f_list != nullptr ? f_list->Width() : 0; }

void O_Item_List_Control::set_List_Width(int width) {
    if (f_list == nullptr) return;
    // Keeps one pixel free at the edge: in a control 200 wide, a list of 120 starts at 1 right to
    // left, otherwise at 79, ending at 199.
    const int left = right2left() == Logic_True ? 1 : Width() - width - 1;
    f_list->SetBounds(left, f_list->Top(), width, f_list->Height());
}

void O_Item_List_Control::set_OnDblClick(plat::Notify_Event event) {
    if (f_list != nullptr) f_list->OnDblClick = std::move(event);
}

// ---- Helpers ----------------------------------------------------------------------------------

const Text_Lines& O_Item_List_Control::Stored_Values(T_Language language) const {
    (void)language;
    // The language makes no difference here: one list holds the values for both.
    return F_Items.List(T_Item_List::Buffer_Arabic);
}

void O_Item_List_Control::Item_Click() {
    // The selection must reach the buffer before the change is announced, so that the new value is
    // there to be read.
    DoScreen2Buffer();
    Do_Change_Value();
}

// Keeps the rule that an item and its object share one index. The rows of the inner list are not
// touched; Show_Item_Texts brings them in line.
void O_Item_List_Control::Size_Lists(int count) {
    F_Items.set_Count(count);
    F_Obj_Buffer.set_count(count);
}

int O_Item_List_Control::Append_Empty_Item() {
    Size_Lists(Items_Count() + 1);
    // With three items before, the count is now 4 and the answer 3. The row itself appears at the
    // next Show_Item_Texts.
    return Items_Count() - 1;
}

const Text_Lines& O_Item_List_Control::Shown_Texts() const { return F_Items.Texts(Language()); }

void O_Item_List_Control::Show_Item_Texts() {
    if (f_list == nullptr) return;
    // Needs at least Items_Count() texts, since the loop below reads one for each item.
    const Text_Lines& texts = Shown_Texts();
    const int count = Items_Count();
    while (f_list->ItemCount() > count) f_list->Delete_Item(f_list->ItemCount() - 1);
    // Only rows that differ are written, which leaves the others undisturbed: for the texts A, C,
    // D over the rows A, B, row 0 is left alone, row 1 becomes C and D is added.
    for (int i = 0; i < count; ++i) {
        if (i >= f_list->ItemCount())
            f_list->Add_Item(texts[i]);
        else if (f_list->Item(i) != texts[i])
            f_list->set_Item(i, texts[i]);
    }
}

void O_Item_List_Control::Copy_Item(int from, int to) {
    F_Items.Copy_Item(from, to);
    // Copies the pointer, so both items then share one object, a case free_obj_list allows for. An
    // object that was attached to the target before is not freed.
    F_Obj_Buffer.set_obj(to, F_Obj_Buffer.get_obj(from));
}

// Swaps the texts and objects of two items but not their rows; a caller has to run Show_Item_Texts
// afterwards for the new order to be seen.
void O_Item_List_Control::Exchange_Items(int i, int j) {
    F_Items.Exchange(i, j);
    Object* object = F_Obj_Buffer.get_obj(i);
    F_Obj_Buffer.set_obj(i, F_Obj_Buffer.get_obj(j));
    F_Obj_Buffer.set_obj(j, object);
}

}  // namespace qzv
