// The field-order panel: a captioned panel with two list boxes side by side, the available items
// on one side and the chosen ones, in the order the user gives them, on the other, and five
// buttons between and beside them: select all (">>"), select one (">"), remove ("X"), move up
// ("^") and move down ("v"). Reports and searches use it to let the user choose and order their
// columns or sort keys; an item is chosen at most once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/text_search.h"
#include "ui/controls/panels.h"

namespace qzv {

class O_ListBox;
class o_button;
class o_panel_order_list;

// Asked before and told after each button's action, with the button's mark ("ALL", "ONE",
// "DEL", "UP", "DOWN"); a before handler that sets Result to non-zero stops the action.
using T_Order_Btn_Event =
    std::function<void(o_panel_order_list* Sender, const std::string& Mark, int& Result)>;

class o_panel_order_list : public O_caption_Panel {
protected:
    explicit o_panel_order_list(plat::Component* owner);

public:
    ~o_panel_order_list() override;

    // The captioned panel, 355 x 150, no selection limit, move buttons shown; the two lists and
    // the five buttons with their click handlers.
    void Create() override;

    // ---- Overrides.
    // The bounds, then the layout values and the children placed by them.
    void SetBounds(int left, int top, int width, int height) override;
    // The language change, then the children take the language and both lists show its texts.
    void set_Language(T_Language language) override;
    // The activation, then the designed items into the order list and both lists refreshed.
    void after_activate_form() override;

    // ---- Lists.
    // The select list holds at most max_selection lines; both lists reload and repaint.
    void Refresh_Lists();
    // An item of the order list: its two keys, its object and its two texts (the Latin text
    // before the Arabic one), then both lists repaint; the raw form does not repaint. Each
    // answers the order list's count after it, 0 when the item was refused.
    int Add_element(std::string_view ABText, std::string_view LBText, Object* obj,
                    std::string_view LText, std::string_view AText);
    int Add_raw_element(std::string_view ABText, std::string_view LBText, Object* obj,
                        std::string_view LText, std::string_view AText);
    // An item keyed by buffer_id in both languages.
    int add_order_item(std::string_view buffer_id, std::string_view acaption,
                       std::string_view lcaption);
    // An item with an empty key.
    int add_order_empty(std::string_view acaption, std::string_view lcaption);
    // An item keyed by the dictionary id, shown by the entry's object names; nothing (0) for an
    // unknown id.
    int add_order_dict(std::string_view dict_id);
    // The same, its second key the entry's Arabic field name, after alias and "." when an
    // alias is given.
    int add_order_dict_fld_name(std::string_view dict_id, std::string_view alias);
    // One item for each distribution dictionary of the panel's owner module.
    void add_distr_dict();
    // Copies the order-list item at the index (nothing outside the items) into the select list.
    void copy_index_item(int index);
    // Copies the order-list item whose Arabic key is the id (nothing when none).
    void copy_selected_item(std::string_view id);
    void clear_select_list();
    void clear_order_list();
    void clear_obj_list() { clear_order_list(); }
    // Enables or disables the five buttons.
    void set_btn_status(bool Value);

    // ---- The buttons' actions; each asks btn_click_before_event first and tells
    // btn_click_after after.
    void all_Btn_Click(plat::Component* Sender);
    void one_Btn_Click(plat::Component* Sender);
    void del_Btn_Click(plat::Component* Sender);
    void up_Btn_Click(plat::Component* Sender);
    void down_Btn_Click(plat::Component* Sender);

    // ---- Parts.
    O_ListBox* order_list() const { return F_order_list; }
    O_ListBox* select_list() const { return F_select_list; }
    o_button* select_all_btn() const { return F_select_all_btn; }
    o_button* select_one_btn() const { return F_select_one_btn; }
    o_button* delete_btn() const { return F_delete_btn; }
    o_button* up_btn() const { return F_up_btn; }
    o_button* down_btn() const { return F_down_btn; }

    // ---- Properties.
    T_Logic show_up_down_btns() const { return F_show_up_down_btns; }
    void set_show_up_down_btns(T_Logic on);
    bool hide_movment_btn() const { return F_hide_movment_btn; }
    void set_hide_movment_btn(bool on);
    int max_selection() const { return F_max_selection; }
    void set_max_selection(int count);
    const std::string& unselected_id() const { return F_unselected_id; }
    void set_unselected_id(std::string_view id) { F_unselected_id = id; }
    T_Order_Btn_Event btn_click_before_event;
    T_Order_Btn_Event btn_click_after;

    // The designed items of the order list; at run time each setter passes them on to it.
    int order_list_Items_Count() const { return F_Items_Count; }
    void set_order_list_Items_Count(int count);
    const Text_Lines& order_list_Items_Arabic() const { return F_Items_Arabic; }
    void set_order_list_Items_Arabic(const Text_Lines& lines);
    const Text_Lines& order_list_Items_Latin() const { return F_Items_Latin; }
    void set_order_list_Items_Latin(const Text_Lines& lines);
    const Text_Lines& order_list_Items_Buffer_Arabic() const { return F_Items_Buffer_Arabic; }
    void set_order_list_Items_Buffer_Arabic(const Text_Lines& lines);
    const Text_Lines& order_list_Items_Buffer_Latin() const { return F_Items_Buffer_Latin; }
    void set_order_list_Items_Buffer_Latin(const Text_Lines& lines);

    // ---- The layout values, set on every SetBounds.
    int list_width() const { return F_list_width; }
    int list_height() const { return F_list_height; }
    int order_list_left() const { return F_order_list_left; }
    int select_list_left() const { return F_select_list_left; }
    int select_btn_left() const { return F_select_btn_left; }
    int select_btn_height() const { return F_select_btn_height; }
    int select_btn_width() const { return F_select_btn_width; }
    int move_btn_left() const { return F_move_btn_left; }
    int move_btn_height() const { return F_move_btn_height; }
    int move_btn_width() const { return F_move_btn_width; }
    int top_offset() const { return F_top_offset; }
    int bottom_offset() const { return F_bottom_offset; }
    int left_offset() const { return F_left_offset; }

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    o_button* Make_Button(std::string_view caption,
                          void (o_panel_order_list::*action)(plat::Component*));
    // Runs the action between the before and the after handler of the mark.
    template <class Action>
    void Run_Button(const std::string& mark, Action&& action);
    void Compute_Layout();
    void Place_Children();
    // Appends the order-list item to the select list unless its Arabic key is there already;
    // whether it was appended.
    bool Copy_Item(int index);
    // Removes the unselected_id item from the select list.
    void Drop_Unselected();

    O_ListBox* F_order_list = nullptr;   // owned as a component
    O_ListBox* F_select_list = nullptr;  // owned as a component
    o_button* F_select_all_btn = nullptr;
    o_button* F_select_one_btn = nullptr;
    o_button* F_delete_btn = nullptr;
    o_button* F_up_btn = nullptr;
    o_button* F_down_btn = nullptr;
    T_Logic F_show_up_down_btns = Logic_True;
    int F_Items_Count = 0;
    Text_Lines F_Items_Arabic;
    Text_Lines F_Items_Latin;
    Text_Lines F_Items_Buffer_Arabic;
    Text_Lines F_Items_Buffer_Latin;
    int F_list_width = 0;
    int F_list_height = 0;
    int F_order_list_left = 0;
    int F_select_list_left = 0;
    int F_select_btn_left = 0;
    int F_select_btn_height = 0;
    int F_select_btn_width = 0;
    int F_move_btn_left = 0;
    int F_move_btn_height = 0;
    int F_move_btn_width = 0;
    int F_top_offset = 0;
    int F_bottom_offset = 0;
    int F_left_offset = 0;
    bool F_hide_movment_btn = false;
    int F_max_selection = 0;
    std::string F_unselected_id;
};

}  // namespace qzv
