// Tests of the field-order panel, offscreen through its buttons: the layout on every bounds
// change, the five actions with their before and after handlers, the selection limit, an item
// chosen only once, the unselected item dropped after each copy, and the designed items.
#include "ui/controls/order_list_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "tests/temp_folders.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/list_boxes.h"

namespace qzv {
namespace {

// Drives a panel of two lists, an order list that offers items and a select list that receives the
// chosen ones, and reads the outcome back from the lists, the buttons and the handlers. A test
// gets its panel from panel(), usually fills the order list with fill(), clicks, and compares the
// select list as one string from keys(); bounds() does the same for positions. The steps of a test
// build on one another, because a click works on the limit, the selection and the list contents
// that the earlier steps left.
struct Order_Panel : test::Control_Fixture<> {
    o_panel_order_list* panel(int width = 355, int height = 150) {
        auto* p = add<o_panel_order_list>(10, 10, width, height);
        // The language is fixed because the layout depends on it: in Arabic the two lists change
        // sides.
        p->set_Language(LATIN);
        return p;
    }
    // Items "K1".."Kn" shown as "L1".."Ln".
    static void fill(o_panel_order_list* p, int n) {
        for (int i = 1; i <= n; ++i) {
            const std::string s = std::to_string(i);
            p->add_order_item("K" + s, "ع" + s, "L" + s);
        }
    }
    // Joins the item keys in list order, so one comparison checks content and order together. An
    // item with an empty key still counts: the keys "", K1 and K3 give a text that starts with a
    // space.
    static std::string keys(const O_ListBox* list) {
        std::string text;
        for (int i = 0; i < list->Items_Count(); ++i)
            text += (i ? " " : "") + list->Get_Buffer_Item(i);
        return text;
    }
    static std::string bounds(const plat::Control* c) {
        return std::to_string(c->Left()) + "," + std::to_string(c->Top()) + " " +
               std::to_string(c->Width()) + "x" + std::to_string(c->Height());
    }
};

// The numbers follow from margins and gaps of 5 and buttons 30 wide, with the two lists sharing
// the rest: 355 - 5 * 5 - 2 * 30 = 270, so 135 each. Without move buttons a width of 356 leaves
// 301, halved to 150. The select list is placed from the right, 351 - 5 - 150 = 196, so the odd
// pixel widens the gap after the middle buttons to 6.
TEST_F(Order_Panel, LaysOutItsChildrenOnEveryBoundsChange) {
    struct Case {
        const char* name;
        int width, height;
        bool caption, hide_moves;
        const char *order, *select, *all, *one, *del, *up, *down;
    } cases[] = {
        {"new panel", 355, 150, false, false, "5,5 135x140", "180,5 135x140", "145,5 30x30",
         "145,40 30x30", "145,115 30x30", "320,5 30x40", "320,105 30x40"},
        {"with a caption", 355, 150, true, false, "5,20 135x125", "180,20 135x125", "145,20 30x30",
         "145,55 30x30", "145,115 30x30", "320,20 30x40", "320,105 30x40"},
        {"no move buttons, odd width", 356, 200, false, true, "5,5 150x190", "196,5 150x190",
         "160,5 30x30", "160,40 30x30", "160,165 30x30", "351,5 0x0", "351,195 0x0"},
    };
    for (const Case& c : cases) {
        o_panel_order_list* p = panel();
        if (c.caption) p->Caption().Assign("ترتيب", "Order");
        p->set_hide_movment_btn(c.hide_moves);
        p->SetBounds(10, 10, c.width, c.height);
        // The top offset pushes down the lists and the upper buttons and shortens the lists, 150 -
        // 20 - 5 = 125. The delete and down buttons hang from the bottom edge and stay where they
        // were: 150 - 5 - 30 = 115 and 150 - 5 - 40 = 105.
        EXPECT_EQ(p->top_offset(), c.caption ? 20 : 5) << c.name;
        EXPECT_EQ(bounds(p->order_list()), c.order) << c.name;
        EXPECT_EQ(bounds(p->select_list()), c.select) << c.name;
        EXPECT_EQ(bounds(p->select_all_btn()), c.all) << c.name;
        EXPECT_EQ(bounds(p->select_one_btn()), c.one) << c.name;
        EXPECT_EQ(bounds(p->delete_btn()), c.del) << c.name;
        EXPECT_EQ(bounds(p->up_btn()), c.up) << c.name;
        EXPECT_EQ(bounds(p->down_btn()), c.down) << c.name;
    }
}

TEST_F(Order_Panel, NewPanelAndItsButtons) {
    o_panel_order_list* p = panel();
    // Made without bounds or a language, so it shows the creation values; panel() has already set
    // both on p.
    auto* fresh = plat::Make<o_panel_order_list>(form.get());
    EXPECT_EQ(fresh->Width(), 355);
    EXPECT_EQ(fresh->Height(), 150);
    EXPECT_EQ(fresh->max_selection(), 0);
    EXPECT_EQ(fresh->show_up_down_btns(), Logic_True);
    EXPECT_NE(p->order_list()->Name(), p->select_list()->Name());
    EXPECT_EQ(p->order_list()->Name().substr(0, 1), "A");
    const std::vector<std::string> captions = {">>", ">", "X", "^", "v"};
    const std::vector<o_button*> buttons = {p->select_all_btn(), p->select_one_btn(),
                                            p->delete_btn(), p->up_btn(), p->down_btn()};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->Caption().LText(), captions[i]);
        EXPECT_TRUE(buttons[i]->Font_().Has(plat::font_style::bold));
        EXPECT_EQ(buttons[i]->Font_().Color_, plat::color::red);
    }
    // The select list takes drops from both lists of the panel only.
    auto* other = add<O_ListBox>(400, 10, 100, 100);
    for (O_ListBox* source : {p->order_list(), p->select_list(), other}) {
        // Starts as false, so a source that the handler leaves unanswered counts as refused.
        bool accept = false;
        p->select_list()->Edit_Drag_Over(p->select_list()->ListBox(), source->ListBox(), 1, 1,
                                         plat::Drag_State::move, accept);
        EXPECT_EQ(accept, source != other);
    }
    // The order list is a source only: a drag may begin in it, but it takes no drop.
    EXPECT_EQ(p->order_list()->drag_begin_accept(), Logic_True);
    EXPECT_EQ(p->order_list()->drag_over_accept(), Logic_False);

    p->set_show_up_down_btns(Logic_False);
    EXPECT_FALSE(p->up_btn()->Visible());
    EXPECT_FALSE(p->down_btn()->Visible());
    EXPECT_TRUE(p->delete_btn()->Visible());
}

TEST_F(Order_Panel, SelectAllAndOneKeepTheLimitAndChooseEachItemOnce) {
    o_panel_order_list* p = panel();
    fill(p, 5);
    p->set_max_selection(3);
    p->select_all_btn()->Click_Button();
    EXPECT_EQ(keys(p->select_list()), "K1 K2 K3");
    // Index 4 is K5, which is not chosen yet, so only the limit of 3 can keep it out.
    p->order_list()->set_Selected_Item(4);
    p->select_one_btn()->Click_Button();  // the limit is reached
    EXPECT_EQ(keys(p->select_list()), "K1 K2 K3");

    // A limit of 0 means no limit: the full copy further down brings in five items.
    p->set_max_selection(0);
    p->clear_select_list();
    p->order_list()->set_Selected_Item(1);
    p->select_one_btn()->Click_Button();
    EXPECT_EQ(p->order_list()->Selected_Item(), 2);  // the selection moves down
    p->order_list()->set_Selected_Item(1);
    p->select_one_btn()->Click_Button();  // the same item again
    EXPECT_EQ(keys(p->select_list()), "K2");
    p->order_list()->set_Selected_Item(4);
    p->select_one_btn()->Click_Button();  // the last: the selection stays
    EXPECT_EQ(p->order_list()->Selected_Item(), 4);
    // The select list holds K2 and K5 here. The result has the order list's sequence, not K2 K5 K1
    // K3 K4, so the full copy does not just append what is missing.
    p->select_all_btn()->Click_Button();  // a copy of the whole list, each item once
    EXPECT_EQ(keys(p->select_list()), "K1 K2 K3 K4 K5");
    EXPECT_EQ(p->select_list()->Get_LItem(1), "L2");
    EXPECT_EQ(p->select_list()->Get_AItem(1), "ع2");

    p->copy_selected_item("K9");  // no such key
    p->copy_index_item(7);        // no such item
    EXPECT_EQ(p->select_list()->Items_Count(), 5);
}

// The order list holds an item with an empty key, then K1 to K4. Select-all drops K2 first,
// leaving "", K1, K3, K4, and then cuts to three. Cutting first would keep "", K1, K2 and end with
// only two items.
TEST_F(Order_Panel, TheUnselectedItemIsDroppedAfterEachCopy) {
    o_panel_order_list* p = panel();
    p->add_order_empty("بدون", "None");
    fill(p, 4);
    p->set_unselected_id("K2");
    p->set_max_selection(3);
    p->select_all_btn()->Click_Button();  // cut to the limit after K2 is gone
    EXPECT_EQ(keys(p->select_list()), " K1 K3");

    p->set_max_selection(0);
    p->clear_select_list();
    // The empty item stands at index 0, so index 2 is K2 and index 3 is K3. K2 is offered once by
    // the button and once by key, and is dropped both times; only K3 stays.
    p->order_list()->set_Selected_Item(2);
    p->select_one_btn()->Click_Button();
    p->copy_selected_item("K2");
    p->copy_index_item(3);
    EXPECT_EQ(keys(p->select_list()), "K3");
}

TEST_F(Order_Panel, RemoveAndMoveKeepTheSelectionOnTheItem) {
    o_panel_order_list* p = panel();
    fill(p, 4);
    p->select_all_btn()->Click_Button();
    O_ListBox* chosen = p->select_list();

    // Index 2 is K3. The selection moves with the item, so repeated clicks carry the same item
    // upwards.
    chosen->set_Selected_Item(2);
    p->up_btn()->Click_Button();
    EXPECT_EQ(keys(chosen), "K1 K3 K2 K4");
    EXPECT_EQ(chosen->Selected_Item(), 1);
    p->up_btn()->Click_Button();
    p->up_btn()->Click_Button();  // the first cannot move up
    EXPECT_EQ(keys(chosen), "K3 K1 K2 K4");
    EXPECT_EQ(chosen->Selected_Item(), 0);

    chosen->set_Selected_Item(2);
    p->down_btn()->Click_Button();
    p->down_btn()->Click_Button();  // the last cannot move down
    EXPECT_EQ(keys(chosen), "K3 K1 K4 K2");
    EXPECT_EQ(chosen->Selected_Item(), 3);

    p->delete_btn()->Click_Button();
    EXPECT_EQ(keys(chosen), "K3 K1 K4");
    EXPECT_EQ(chosen->Selected_Item(), 2);  // the item before it
    // Removing the first item leaves no item before it, so index 0 stays selected and now means
    // K1.
    chosen->set_Selected_Item(0);
    p->delete_btn()->Click_Button();
    EXPECT_EQ(keys(chosen), "K1 K4");
    EXPECT_EQ(chosen->Selected_Item(), 0);
    p->delete_btn()->Click_Button();
    p->delete_btn()->Click_Button();
    p->delete_btn()->Click_Button();  // empty: nothing
    EXPECT_EQ(chosen->Items_Count(), 0);
}

// The marks tell the handlers which button was clicked. A before handler stops the action by
// setting result to a value other than 0, and then the after handler is not called either.
TEST_F(Order_Panel, HandlersSeeEveryMarkAndABeforeHandlerCanStop) {
    o_panel_order_list* p = panel();
    fill(p, 3);
    std::vector<std::string> seen;
    std::string refused;
    p->btn_click_before_event = [&](o_panel_order_list* sender, const std::string& mark,
                                    int& result) {
        EXPECT_EQ(sender, p);
        seen.push_back("before " + mark);
        if (mark == refused) result = 1;
    };
    p->btn_click_after = [&](o_panel_order_list*, const std::string& mark, int&) {
        seen.push_back("after " + mark);
    };
    p->select_all_btn()->Click_Button();
    p->select_list()->set_Selected_Item(1);
    // The select list already holds K1 to K3, so this click can add nothing, yet both handlers
    // still run.
    p->select_one_btn()->Click_Button();
    // Index 1, K2, goes up and comes back down, so the delete click removes K2 and leaves K1 K3
    // for the refused delete below.
    p->up_btn()->Click_Button();
    p->down_btn()->Click_Button();
    p->delete_btn()->Click_Button();
    EXPECT_EQ(seen, (std::vector<std::string>{"before ALL", "after ALL", "before ONE", "after ONE",
                                              "before UP", "after UP", "before DOWN", "after DOWN",
                                              "before DEL", "after DEL"}));
    seen.clear();
    refused = "DEL";
    p->delete_btn()->Click_Button();
    EXPECT_EQ(keys(p->select_list()), "K1 K3");  // kept
    EXPECT_EQ(seen, (std::vector<std::string>{"before DEL"}));

    // With the buttons switched off a click does not even reach the before handler.
    p->set_btn_status(false);
    seen.clear();
    p->select_all_btn()->Click_Button();
    EXPECT_TRUE(seen.empty());
}

TEST_F(Order_Panel, DesignedItemsReachTheOrderListAtActivation) {
    o_panel_order_list* p = panel();
    p->set_order_list_Items_Count(2);
    p->set_order_list_Items_Latin(Text_Lines{"Code", "Name"});
    p->set_order_list_Items_Arabic(Text_Lines{"الكود", "الاسم"});
    p->set_order_list_Items_Buffer_Arabic(Text_Lines{"CODE", "NAME"});
    p->set_order_list_Items_Buffer_Latin(Text_Lines{"CODE", "NAME"});
    // Clearing the list shows that activation fills it from what the panel keeps of the designed
    // items, not from what the list still holds.
    p->order_list()->set_Items_Count(0);  // emptied meanwhile
    p->after_activate_form();
    EXPECT_EQ(keys(p->order_list()), "CODE NAME");
    EXPECT_EQ(p->order_list()->ListBox()->Items(), (std::vector<std::string>{"Code", "Name"}));

    p->set_Language(ARABIC);
    EXPECT_EQ(p->order_list()->Language(), ARABIC);
    EXPECT_EQ(p->order_list()->ListBox()->Items(), (std::vector<std::string>{"الكود", "الاسم"}));
    // Written right to left, the order list stands on the right.
    EXPECT_EQ(p->order_list()->Left(), p->Width() - 5 - p->list_width());
    // The mirrored panel reads from the left: margin 5, move buttons 30, gap 5, so the select list
    // starts at 40. The order list ends at the right margin, 355 - 5 - 135 = 215.
    EXPECT_EQ(p->select_list()->Left(), 40);
}

// Items made from dictionary entries of the panel's session.
struct Order_Panel_Dict : Order_Panel {
    void SetUp() override {
        Default_Session_Id() = "OP";
        Open_Basic_Session("OP")->Comp_Id = "01";
        // Errors are logged in the process's folder, not the program's.
        Set_Session_Path("OP", test::temp_folder().string() + "/");
    }
    // The dictionary lists are freed while their session is still open. Closing is then repeated
    // until it stops returning 0, so no session with this id is carried into the next test.
    void TearDown() override {
        Free_Session_Dict_Lists("OP");
        while (Close_Basic_Session("OP") == 0) {
        }
        Default_Session_Id().clear();
    }
};

TEST_F(Order_Panel_Dict, DictionaryItemsAreKeyedByTheId) {
    // The raw pointer is released from its owner because the dictionary goes into the session's
    // lists, which TearDown frees; deleting it here as well would free it twice.
    O_Dict* dict = New_Dict("ITEMS").release();
    dict->Obj_Name().Assign("الأصناف", "Items");
    dict->set_Fld_Names_Arab("ITEM_ID");
    Add_Session_Dict("OP", dict);
    o_panel_order_list* p = panel();
    p->set_session_id_external("OP");
    // The result is the number of items after the addition, 1 and then 2, or 0 for an unknown
    // dictionary, which adds nothing.
    EXPECT_EQ(p->add_order_dict("ITEMS"), 1);
    EXPECT_EQ(p->add_order_dict_fld_name("ITEMS", "B"), 2);
    EXPECT_EQ(p->add_order_dict("NO_SUCH_DICT"), 0);
    const O_ListBox* list = p->order_list();
    ASSERT_EQ(list->Items_Count(), 2);
    EXPECT_EQ(list->Get_Buffer_Item(0), "ITEMS");
    EXPECT_EQ(list->Get_Buffer_Latin_Item(0), "ITEMS");
    EXPECT_EQ(list->Get_LItem(0), "Items");
    EXPECT_EQ(list->Get_AItem(0), "الأصناف");
    EXPECT_EQ(list->Get_Buffer_Item(1), "ITEMS");
    // The plain call stores the dictionary id in both buffers. The field-name call keeps the id in
    // the first and puts the prefix and the id field, "B" and "ITEM_ID", in the Latin one.
    EXPECT_EQ(list->Get_Buffer_Latin_Item(1), "B.ITEM_ID");
}

}  // namespace
}  // namespace qzv
