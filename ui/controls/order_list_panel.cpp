// The field-order panel: its layout, its buttons and the filling of its order list.
#include "ui/controls/order_list_panel.h"

#include <algorithm>

#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/distribution_dicts.h"
#include "ui/controls/buttons.h"
#include "ui/controls/list_boxes.h"

namespace qzv {

namespace {

// Lets the user pick entries from an order list and arrange them in a select list beside it, with
// buttons to copy, delete and move. The add methods fill the order list, and copying by code or by
// button goes through Copy_Item, which refuses a key already selected. Button clicks run inside
// Run_Button, which puts the before and after events and a refresh around the action.
// Compute_Layout stores measures that Place_Children then applies, so a change of size or caption
// needs both, in that order. The child pointers can become null, and the methods test them before
// use.
constexpr int Offset = 5;
constexpr int Caption_Top_Offset = 20;
constexpr int Select_Btn_Size = 30;
constexpr int Move_Btn_Width = 30;
constexpr int Move_Btn_Height = 40;

void Give_Language(O_ListBox* list, T_Language language) {
    if (list != nullptr) list->set_Language(language);
}

}  // namespace

o_panel_order_list::o_panel_order_list(plat::Component* owner) : O_caption_Panel(owner) {}

o_panel_order_list::~o_panel_order_list() = default;

void o_panel_order_list::Create() {
    O_caption_Panel::Create();
    // These options are set before the SetBounds call at the end, because the layout reads both
    // button options.
    F_max_selection = 0;
    F_hide_movment_btn = false;
    F_show_up_down_btns = Logic_True;

    F_order_list = plat::Make<O_ListBox>(this);
    // The select list recognises its drag sources by name, so the name must be unique and set
    // before it is listed there. The "A" makes it start with a letter whatever the unique text
    // starts with.
    F_order_list->set_Name("A" + New_Unique_Text());
    F_order_list->set_Parent(this);
    F_order_list->set_Style(plat::List_Style::standard);
    F_order_list->set_Transparent(true);
    F_order_list->Init_Data();
    F_order_list->set_drag_begin_accept(Logic_True);

    F_select_list = plat::Make<O_ListBox>(this);
    F_select_list->set_Name("A" + New_Unique_Text());
    F_select_list->set_Parent(this);
    F_select_list->set_Style(plat::List_Style::standard);
    F_select_list->set_Transparent(false);
    F_select_list->set_drag_begin_accept(Logic_True);
    F_select_list->set_drag_over_accept(Logic_True);
    // The list names itself as a source as well, so a drag that starts inside it is accepted along
    // with one from the order list.
    F_select_list->drag_from_ctrls().add(F_order_list->Name());
    F_select_list->drag_from_ctrls().add(F_select_list->Name());

    F_select_all_btn = Make_Button(">>", &o_panel_order_list::all_Btn_Click);
    F_select_one_btn = Make_Button(">", &o_panel_order_list::one_Btn_Click);
    F_delete_btn = Make_Button("X", &o_panel_order_list::del_Btn_Click);
    F_up_btn = Make_Button("^", &o_panel_order_list::up_Btn_Click);
    F_down_btn = Make_Button("v", &o_panel_order_list::down_Btn_Click);

    // Keeps the position, sets the starting size and runs the first full layout. It comes last
    // because Place_Children skips children that do not exist yet.
    SetBounds(Left(), Top(), 355, 150);
}

// The caption is assigned as both the Arabic and the Latin text, so a change of language leaves
// the symbol as it is. The action is a member of this panel, called through a closure that holds
// the panel.
o_button* o_panel_order_list::Make_Button(std::string_view caption,
                                          void (o_panel_order_list::*action)(plat::Component*)) {
    auto* button = plat::Make<o_button>(this);
    button->set_Parent(this);
    button->set_UseDefaults(false);
    plat::Font font = button->Font_();
    font.Set(plat::font_style::bold, true);
    font.Color_ = plat::color::red;
    button->set_Font(font);
    button->Caption().Assign(caption, caption);
    button->set_OnClick([this, action](plat::Component* sender) { (this->*action)(sender); });
    return button;
}

// Forgets a child that is being removed, so that no method reaches it through a dangling pointer.
// A new child control with its own field needs a line here too.
void o_panel_order_list::Notification(plat::Component* c, plat::Operation op) {
    O_caption_Panel::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == F_order_list) F_order_list = nullptr;
    if (c == F_select_list) F_select_list = nullptr;
    if (c == F_select_all_btn) F_select_all_btn = nullptr;
    if (c == F_select_one_btn) F_select_one_btn = nullptr;
    if (c == F_delete_btn) F_delete_btn = nullptr;
    if (c == F_up_btn) F_up_btn = nullptr;
    if (c == F_down_btn) F_down_btn = nullptr;
}

// ---- Layout -------------------------------------------------------------------------------

void o_panel_order_list::SetBounds(int left, int top, int width, int height) {
    // The base call comes first because Compute_Layout reads Width() and Height().
    O_caption_Panel::SetBounds(left, top, width, height);
    Compute_Layout();
    Place_Children();
}

void o_panel_order_list::Compute_Layout() {
    F_bottom_offset = F_left_offset = F_top_offset = Offset;
    // A caption in either language makes room at the top, so switching the language does not shift
    // the lists up or down. A caption that changes later counts from the next Compute_Layout.
    if (!Is_Empty_Text(Caption().AText()) || !Is_Empty_Text(Caption().LText()))
        F_top_offset = Caption_Top_Offset;
    F_select_btn_width = F_select_btn_height = Select_Btn_Size;
    // Zero size gives the column of the move buttons back to the two lists; the buttons themselves
    // are not made invisible by this.
    F_move_btn_width = F_hide_movment_btn ? 0 : Move_Btn_Width;
    F_move_btn_height = F_hide_movment_btn ? 0 : Move_Btn_Height;
    // Five gaps separate the four columns from each other and from the edges. At width 355 each
    // list gets (355 - 30 - 30 - 25) / 2 = 135; with the move buttons hidden it gets 150.
    F_list_width = (Width() - F_move_btn_width - F_select_btn_width - 5 * F_left_offset) / 2;
    F_list_height = Height() - F_top_offset - F_bottom_offset;
    F_order_list_left = F_left_offset;
    // Measured from the right edge, so the odd pixel lost by the division falls between the select
    // buttons and this list. At width 355 it starts at 355 - 30 - 10 - 135 = 180, and the select
    // buttons stand at 145 to 175.
    F_select_list_left = Width() - F_move_btn_width - 2 * F_left_offset - F_list_width;
    F_select_btn_left = F_left_offset + F_list_width + F_left_offset;
    F_move_btn_left = Width() - F_move_btn_width - F_left_offset;
}

void o_panel_order_list::Place_Children() {
    // The children take the panel's language first: a child mirrors itself when its direction
    // changes, and the places set below are final.
    const T_Language language = Language();
    Give_Language(F_order_list, language);
    Give_Language(F_select_list, language);
    for (o_button* b : {F_select_all_btn, F_select_one_btn, F_delete_btn, F_up_btn, F_down_btn})
        if (b != nullptr) b->set_Language(language);

    // Places are computed left to right and mirrored for a language written right to left.
    const bool mirrored = right2left() == Logic_True;
    auto place = [&](plat::Control* c, int left, int top, int width, int height) {
        if (c == nullptr) return;
        // At width 355 the order list, at left 5 and 135 wide, moves to 355 - 5 - 135 = 215 when
        // mirrored, and the select list moves from 180 to 40.
        c->SetBounds(mirrored ? Width() - left - width : left, top, width, height);
    };
    place(F_order_list, F_order_list_left, F_top_offset, F_list_width, F_list_height);
    place(F_select_list, F_select_list_left, F_top_offset, F_list_width, F_list_height);
    // The lower edge of both lists; the delete and down buttons are aligned to it. At height 150
    // without a caption it is 5 + 140 = 145, so the delete button starts at 115 and the down
    // button at 105.
    const int bottom = F_top_offset + F_list_height;
    place(F_up_btn, F_move_btn_left, F_top_offset, F_move_btn_width, F_move_btn_height);
    place(F_down_btn, F_move_btn_left, bottom - F_move_btn_height, F_move_btn_width,
          F_move_btn_height);
    place(F_select_all_btn, F_select_btn_left, F_top_offset, F_select_btn_width,
          F_select_btn_height);
    place(F_select_one_btn, F_select_btn_left, F_top_offset + F_select_btn_height + F_bottom_offset,
          F_select_btn_width, F_select_btn_height);
    place(F_delete_btn, F_select_btn_left, bottom - F_select_btn_height, F_select_btn_width,
          F_select_btn_height);
    // Hides the two buttons but keeps their column reserved, unlike F_hide_movment_btn, which
    // removes the column.
    const bool moves_shown = F_show_up_down_btns != Logic_False;
    if (F_up_btn != nullptr) F_up_btn->set_Visible(moves_shown);
    if (F_down_btn != nullptr) F_down_btn->set_Visible(moves_shown);
}

void o_panel_order_list::set_show_up_down_btns(T_Logic on) {
    F_show_up_down_btns = on;
    // No measure depends on this option, so placing the children again is enough.
    Place_Children();
}

void o_panel_order_list::set_hide_movment_btn(bool on) {
    F_hide_movment_btn = on;
    // The column width changes, so the measures must be computed again before anything is placed.
    Compute_Layout();
    Place_Children();
}

// A count of 0 or less means no limit for the buttons that copy. The refresh hands the new limit
// to the select list.
void o_panel_order_list::set_max_selection(int count) {
    F_max_selection = count;
    Refresh_Lists();
}

void o_panel_order_list::set_Language(T_Language language) {
    // The base takes the language first, because Place_Children reads Language() and right2left()
    // from the panel.
    O_caption_Panel::set_Language(language);
    Compute_Layout();
    Place_Children();
    Invalidate();
    Refresh_Lists();
}

void o_panel_order_list::after_activate_form() {
    O_caption_Panel::after_activate_form();
    if (F_order_list != nullptr) {
        // Loads the designed items again from the panel's own copies. Entries made by the add
        // methods are not in those copies, so activation sets the list back to the designed count.
        F_order_list->set_Items_Count(F_Items_Count);
        F_order_list->set_Items_Arabic(F_Items_Arabic);
        F_order_list->set_Items_Latin(F_Items_Latin);
        F_order_list->set_Items_Buffer_Arabic(F_Items_Buffer_Arabic);
        F_order_list->set_Items_Buffer_Latin(F_Items_Buffer_Latin);
    }
    Refresh_Lists();
}

// ---- Lists --------------------------------------------------------------------------------

void o_panel_order_list::Refresh_Lists() {
    if (F_select_list != nullptr) {
        // The limit is handed over on each refresh, so a different limit set directly on the list
        // lasts only until the next one.
        F_select_list->set_max_lines(F_max_selection);
        F_select_list->Refresh_Lists();
        F_select_list->Invalidate();
    }
    if (F_order_list != nullptr) {
        F_order_list->Refresh_Lists();
        F_order_list->Invalidate();
    }
}

int o_panel_order_list::Add_raw_element(std::string_view ABText, std::string_view LBText,
                                        Object* obj, std::string_view LText,
                                        std::string_view AText) {
    if (F_order_list == nullptr) return 0;
    // The list takes the Arabic text before the Latin one, the reverse of this method's own order.
    // Nothing is refreshed here, so a caller can add many entries and refresh once.
    return F_order_list->Add_raw_element(ABText, LBText, AText, LText, obj);
}

int o_panel_order_list::Add_element(std::string_view ABText, std::string_view LBText, Object* obj,
                                    std::string_view LText, std::string_view AText) {
    const int answer = Add_raw_element(ABText, LBText, obj, LText, AText);
    Refresh_Lists();
    return answer;
}

int o_panel_order_list::add_order_item(std::string_view buffer_id, std::string_view acaption,
                                       std::string_view lcaption) {
    // The same id fills both buffers, and the captions change places to match Add_element.
    return Add_element(buffer_id, buffer_id, nullptr, lcaption, acaption);
}

int o_panel_order_list::add_order_empty(std::string_view acaption, std::string_view lcaption) {
    return Add_element("", "", nullptr, lcaption, acaption);
}

int o_panel_order_list::add_order_dict(std::string_view dict_id) {
    const O_Dict* dict = Get_Dict_By_Id(session_id(), dict_id);
    // An id without a dictionary in this session adds nothing and gives 0.
    if (dict == nullptr) return 0;
    return Add_element(dict_id, dict_id, nullptr, dict->Obj_Name().LText(),
                       dict->Obj_Name().AText());
}

int o_panel_order_list::add_order_dict_fld_name(std::string_view dict_id, std::string_view alias) {
    const O_Dict* dict = Get_Dict_By_Id(session_id(), dict_id);
    if (dict == nullptr) return 0;
    std::string field = dict->AFld_Name();
    // Alias "T" and field "CODE" give "T.CODE"; without an alias the field name stands alone. Only
    // the second buffer holds this text, while the first keeps the dictionary id.
    if (!alias.empty()) field = std::string(alias) + "." + field;
    return Add_element(dict_id, field, nullptr, dict->Obj_Name().LText(), dict->Obj_Name().AText());
}

void o_panel_order_list::add_distr_dict() {
    O_module_Dict_List dicts;
    Get_Distr_Dicts(session_id(), Owner_Module_Id(), dicts);
    for (int i = 0; i < dicts.count(); ++i)
        if (const O_Dict* dict = dicts.Get_Item(i))
            Add_raw_element(dict->Id(), dict->Id(), nullptr, dict->Obj_Name().LText(),
                            dict->Obj_Name().AText());
    // One refresh after the loop serves all the entries, which is why they are added raw.
    Refresh_Lists();
}

// True only when an entry was really added; a missing list, an index out of range or a key already
// selected gives false. Callers use the answer to decide whether to drop the unselected entry, and
// they do the refresh themselves.
bool o_panel_order_list::Copy_Item(int index) {
    if (F_order_list == nullptr || F_select_list == nullptr) return false;
    if (index < 0 || index >= F_order_list->Items_Count()) return false;
    const std::string key = F_order_list->Get_Buffer_Item(index);
    // Only the first buffer is compared, so entries that differ just in caption or second buffer
    // count as duplicates.
    for (int i = 0; i < F_select_list->Items_Count(); ++i)
        if (F_select_list->Get_Buffer_Item(i) == key) return false;
    return F_select_list->Add_raw_element(
               key, F_order_list->Get_Buffer_Latin_Item(index), F_order_list->Get_AItem(index),
               F_order_list->Get_LItem(index), F_order_list->Get_Buffer(index)) > 0;
}

// Takes out the entry that stands for "nothing selected" once a real one has been copied. An entry
// copied with that same id is therefore removed again at once.
void o_panel_order_list::Drop_Unselected() {
    if (F_select_list != nullptr && !F_unselected_id.empty())
        F_select_list->Delete_Item_by_id(F_unselected_id);
}

void o_panel_order_list::copy_index_item(int index) {
    if (Copy_Item(index)) Drop_Unselected();
    Refresh_Lists();
}

void o_panel_order_list::copy_selected_item(std::string_view id) {
    if (F_order_list == nullptr) return;
    // The first entry with the id is copied and the search ends; an unknown id changes nothing and
    // causes no refresh.
    for (int i = 0; i < F_order_list->Items_Count(); ++i)
        if (F_order_list->Get_Buffer_Item(i) == id) {
            copy_index_item(i);
            return;
        }
}

void o_panel_order_list::clear_select_list() {
    // Does not call Refresh_Lists; a caller that needs the refresh has to cause it.
    if (F_select_list != nullptr) F_select_list->set_Items_Count(0);
}

void o_panel_order_list::clear_order_list() {
    // The designed items kept by the panel stay, so after_activate_form loads them again.
    if (F_order_list != nullptr) F_order_list->set_Items_Count(0);
}

void o_panel_order_list::set_btn_status(bool Value) {
    for (o_button* b : {F_select_all_btn, F_select_one_btn, F_delete_btn, F_up_btn, F_down_btn})
        if (b != nullptr) b->set_Enabled(Value);
}

// ---- Designed items -------------------------------------------------------------------------

void o_panel_order_list::set_order_list_Items_Count(int count) {
    // Kept in the panel even when the list is absent, so that after_activate_form can apply it.
    // The four setters below work the same way.
    F_Items_Count = count;
    if (F_order_list != nullptr) F_order_list->set_Items_Count(count);
}

void o_panel_order_list::set_order_list_Items_Arabic(const Text_Lines& lines) {
    F_Items_Arabic = lines;
    if (F_order_list != nullptr) F_order_list->set_Items_Arabic(lines);
}

void o_panel_order_list::set_order_list_Items_Latin(const Text_Lines& lines) {
    F_Items_Latin = lines;
    if (F_order_list != nullptr) F_order_list->set_Items_Latin(lines);
}

void o_panel_order_list::set_order_list_Items_Buffer_Arabic(const Text_Lines& lines) {
    F_Items_Buffer_Arabic = lines;
    if (F_order_list != nullptr) F_order_list->set_Items_Buffer_Arabic(lines);
}

void o_panel_order_list::set_order_list_Items_Buffer_Latin(const Text_Lines& lines) {
    F_Items_Buffer_Latin = lines;
    if (F_order_list != nullptr) F_order_list->set_Items_Buffer_Latin(lines);
}

// ---- Buttons --------------------------------------------------------------------------------

template <class Action>
void o_panel_order_list::Run_Button(const std::string& mark, Action&& action) {
    // Both lists are tested here once, which lets the button actions use them without tests of
    // their own.
    if (F_order_list == nullptr || F_select_list == nullptr) return;
    int result = 0;
    if (btn_click_before_event) btn_click_before_event(this, mark, result);
    // A before handler cancels the click by setting a value other than 0: the action, the refresh
    // and the after event are then all skipped.
    if (result != 0) return;
    action();
    Refresh_Lists();
    int after = 0;
    // Runs after the refresh, so the handler sees the final lists. It is also called when the
    // action found nothing to do, such as "UP" on the first entry, and the value it sets is
    // ignored.
    if (btn_click_after) btn_click_after(this, mark, after);
}

void o_panel_order_list::all_Btn_Click(plat::Component*) {
    Run_Button("ALL", [this] {
        // The whole order list is copied first, so that the limit cuts after the unselected
        // item is gone.
        const int kept_limit = F_select_list->max_lines();
        F_select_list->set_max_lines(0);
        // The earlier selection and its arrangement are lost; the result follows the sequence of
        // the order list.
        F_select_list->Clear_list();
        for (int i = 0; i < F_order_list->Items_Count(); ++i) Copy_Item(i);
        Drop_Unselected();
        // With a limit of 3 and the entries U, A, B, C, D, where U is the unselected one, all five
        // are copied, U is dropped and the cut leaves A, B, C.
        if (F_max_selection > 0 && F_select_list->Items_Count() > F_max_selection)
            F_select_list->set_Items_Count(F_max_selection);
        F_select_list->set_max_lines(kept_limit);
    });
}

void o_panel_order_list::one_Btn_Click(plat::Component*) {
    Run_Button("ONE", [this] {
        const int count = F_order_list->Items_Count();
        if (count == 0) return;
        if (F_max_selection > 0 && F_select_list->Items_Count() >= F_max_selection) return;
        // An index below 0, with no entry selected, counts as the first entry.
        const int index = std::max(F_order_list->Selected_Item(), 0);
        if (Copy_Item(index)) Drop_Unselected();
        // Moves on even when the copy was refused as a duplicate, so repeated clicks walk down the
        // list and stop at its last entry.
        if (index + 1 < count) F_order_list->set_Selected_Item(index + 1);
    });
}

void o_panel_order_list::del_Btn_Click(plat::Component*) {
    Run_Button("DEL", [this] {
        if (F_select_list->Items_Count() == 0) return;
        // With no entry selected, the first one is deleted.
        const int index = std::max(F_select_list->Selected_Item(), 0);
        F_select_list->Delete_Item(index);
        // The selection goes to the entry before the deleted one: removing index 2 of A, B, C
        // selects B at index 1. After removing index 0 it stays at 0.
        if (F_select_list->Items_Count() > 0)
            F_select_list->set_Selected_Item(std::max(index - 1, 0));
    });
}

void o_panel_order_list::up_Btn_Click(plat::Component*) {
    Run_Button("UP", [this] {
        const int index = F_select_list->Selected_Item();
        // Unlike deleting, moving needs a real selection; the first entry cannot go higher.
        if (index < 1 || index >= F_select_list->Items_Count()) return;
        F_select_list->Swap_Items(index, index - 1);
        // The selection follows the moved entry, so further clicks keep moving it: C at index 2 of
        // A, B, C gives A, C, B with index 1 selected.
        F_select_list->set_Selected_Item(index - 1);
    });
}

void o_panel_order_list::down_Btn_Click(plat::Component*) {
    Run_Button("DOWN", [this] {
        const int index = F_select_list->Selected_Item();
        // Covers no selection, the last entry and an empty list, so index + 1 is a valid position
        // for the swap.
        if (index < 0 || index + 1 >= F_select_list->Items_Count()) return;
        F_select_list->Swap_Items(index, index + 1);
        F_select_list->set_Selected_Item(index + 1);
    });
}

}  // namespace qzv
