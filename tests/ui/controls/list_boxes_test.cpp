// Tests of the bilingual list box, offscreen through the layer's list: the refusal of repeated
// items and of items past max_lines, moving items (insert, delete, shift, swap) across every
// list, the value through the two buffers and a record's fields, and dragging items within a
// list, from another list box and from another control.
#include "ui/controls/list_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/system_params.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/ui_sessions.h"

namespace qzv {
namespace {

struct List_Box_Fixture : test::Control_Fixture<> {
    O_ListBox* box(int top = 10, T_Language language = LATIN) {
        auto* b = add<O_ListBox>(10, top, 200, 120);
        b->set_Language(language);
        return b;
    }
    // Items "V<n>" / "v<n>" / "ع<n>" / "L<n>" for each n.
    static void fill(O_PreListBox* b, const std::vector<int>& numbers) {
        for (int n : numbers) {
            const std::string s = std::to_string(n);
            b->Add_element("V" + s, "v" + s, "ع" + s, "L" + s);
        }
    }
    // Every item as "first value/second value/Arabic/Latin", then the rows the list shows.
    static std::string items(const O_PreListBox* b) {
        std::string text;
        for (int i = 0; i < b->Items_Count(); ++i)
            text += (i ? " " : "") + b->Get_Buffer_Item(i) + "/" + b->Get_Buffer_Latin_Item(i) +
                    "/" + b->Get_AItem(i) + "/" + b->Get_LItem(i);
        return text;
    }
    static std::string shown(const O_PreListBox* b) {
        std::string text;
        for (const std::string& row : b->ListBox()->Items())
            text += (text.empty() ? "" : " ") + row;
        return text;
    }
};

using List_Box = List_Box_Fixture;

TEST_F(List_Box, AddRefusesAnItemWhoseFourTextsAllOccurAndOnePastMaxLines) {
    O_ListBox* b = box();
    struct Case {
        const char *ab, *lb, *a, *l;
        int answer;
    } cases[] = {
        {"A", "a", "أ", "Alpha", 1}, {"B", "b", "ب", "Beta", 2},
        {"A", "b", "أ", "Beta", 0},   // each text occurs, in different items
        {"a", "B", "ب", "alpha", 0},  // compared ignoring case
        {"A", "a", "أ", "Other", 3},  // one new text is enough
        {"", "", "بدون", "None", 4},  // the empty item
    };
    for (const Case& c : cases)
        EXPECT_EQ(b->Add_element(c.ab, c.lb, c.a, c.l), c.answer) << c.ab << c.l;
    EXPECT_EQ(b->Add_raw_empty_element(), 0);  // there already
    EXPECT_EQ(shown(b), "Alpha Beta Other None");

    b->set_max_lines(4);
    EXPECT_EQ(b->Add_Item("ج", "Gamma", "C", "c"), 0);
    b->set_max_lines(5);
    EXPECT_EQ(b->Add_Item("ج", "Gamma", "C", "c"), 5);
    EXPECT_EQ(b->Get_Buffer_Item(4), "C");
    EXPECT_EQ(b->Get_AItem(4), "ج");
}

TEST_F(List_Box, ItemsCountSizesEveryListAndKeepsASelection) {
    O_ListBox* b = box();
    EXPECT_EQ(b->Selected_Item(), -1);
    b->set_Items_Count(3);
    EXPECT_EQ(b->Selected_Item(), 0);  // a missing selection becomes the first item
    b->set_Items_Latin(Text_Lines{"one", "two", "three", "four"});  // cut to the count
    b->set_Items_Arabic(Text_Lines{"١"});                           // padded
    b->set_Items_Buffer_Latin(Text_Lines{"1", "2", "3"});
    EXPECT_EQ(items(b), "/1/١/one /2//two /3//three");
    EXPECT_EQ(shown(b), "one two three");
    b->set_Selected_Item(2);
    b->set_Items_Count(2);
    EXPECT_EQ(b->Selected_Item(), 0);  // out of range
    EXPECT_EQ(items(b), "/1/١/one /2//two");
    b->set_Items_Count(4);
    EXPECT_EQ(items(b), "/1/١/one /2//two /// ///");
    EXPECT_EQ(b->ListBox()->ItemCount(), 4);
    b->set_Items_Count(-1);
    EXPECT_EQ(b->Items_Count(), 4);
    b->set_Items_Count(0);
    EXPECT_EQ(b->Selected_Item(), -1);
    EXPECT_EQ(b->ListBox()->ItemCount(), 0);
}

TEST_F(List_Box, InsertDeleteShiftAndSwapMoveEveryListAndTheRows) {
    O_ListBox* b = box();
    fill(b, {0, 1, 2, 3});
    Object objects[4];
    for (int i = 0; i < 4; ++i) b->Set_Buffer(i, &objects[i]);

    EXPECT_EQ(b->insert_Item(1, "ع9", "L9", "V9", "v9"), 1);
    EXPECT_EQ(items(b), "V0/v0/ع0/L0 V9/v9/ع9/L9 V1/v1/ع1/L1 V2/v2/ع2/L2 V3/v3/ع3/L3");
    EXPECT_EQ(b->Get_Buffer(1), nullptr);
    EXPECT_EQ(b->Get_Buffer(2), &objects[1]);
    EXPECT_EQ(b->Insert_Empty_Item(99), 5);  // beyond the count: at the end
    b->Delete_Item(5);
    b->Delete_Item(-1);  // outside: nothing
    EXPECT_EQ(shown(b), "L0 L9 L1 L2 L3");

    b->Set_Buffer_Latin_Item(3, "Latin only");
    EXPECT_EQ(b->Delete_Item_by_id("LATIN ONLY"), 1);  // not a first-language value
    EXPECT_EQ(b->Delete_Item_by_id("NOPE"), 0);
    EXPECT_EQ(b->Get_Value_Index(LATIN, "  V9 "), 1);  // trimmed and upper-cased
    EXPECT_EQ(b->Get_Value_Index(Get_Lang1(), "v3"), 3);
    EXPECT_TRUE(b->remove_value(LATIN, "v9"));
    EXPECT_FALSE(b->remove_value(LATIN, "v9"));
    EXPECT_EQ(shown(b), "L0 L1 L3");
    EXPECT_EQ(b->Get_Buffer(2), &objects[3]);

    b->Clear_list();
    EXPECT_EQ(b->Items_Count(), 0);
    EXPECT_EQ(b->ListBox()->ItemCount(), 0);
    fill(b, {0, 1, 2, 3, 4});
    b->Shift_Down(0, 1, 9);  // only until item 1 lands on the last one; 0 to 2 keep theirs
    EXPECT_EQ(shown(b), "L0 L1 L2 L0 L1");
    b->Shift_Down(1, 2, 1);
    EXPECT_EQ(shown(b), "L0 L1 L1 L2 L1");
    b->Shift_Up(3, 4, 2);  // 3 and 4 onto 1 and 2; 3 and 4 keep their content
    EXPECT_EQ(shown(b), "L0 L2 L1 L2 L1");
    b->Shift_Up(1, 2, 5);  // by From_Index at most
    EXPECT_EQ(shown(b), "L2 L1 L1 L2 L1");
    EXPECT_EQ(b->Get_Buffer_Item(0), "V2");  // every list moves

    b->Set_LItem(0, "first");
    b->Set_LItem(4, "last");
    b->Set_LItem(5, "nowhere");
    b->Swap_Items(0, 4);
    b->Swap_Items(0, 7);  // outside: nothing
    EXPECT_EQ(shown(b), "last L1 L1 L2 first");
    EXPECT_EQ(b->Get_LItem(5), "");
    EXPECT_EQ(b->Get_Buffer(9), nullptr);
}

TEST_F(List_Box, TheSelectedItemIsTheValueOfBothBuffers) {
    O_ListBox* b = box();
    int changes = 0;
    b->set_OnChangeValue([&](plat::Component*) { ++changes; });
    b->Add_element("A", "a", "أ", "Alpha");
    b->Add_element("B", "b", "ب", "Beta");
    b->Add_element("B", "c", "ب2", "Beta 2");  // the Arabic value again

    // The user's click on a row.
    b->ListBox()->set_ItemIndex(1);
    b->ListBox()->Click();
    EXPECT_EQ(b->AText(), "B");
    EXPECT_EQ(b->LText(), "b");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(b->text_caption(), "Beta");
    EXPECT_EQ(b->atext_caption(), "ب");

    b->set_Selected_Item(2);  // selecting in code clicks too
    EXPECT_EQ(b->LText(), "c");
    EXPECT_EQ(changes, 2);
    b->set_Selected_Item(2);  // the same index: nothing
    EXPECT_EQ(changes, 2);

    // A value put into a buffer selects the first item holding it exactly.
    struct Case {
        bool latin;
        const char* value;
        int selected;
    } cases[] = {{false, "A", 0},
                 {true, "c", 2},
                 {false, "B", 1},
                 {true, "C", 1},  // not exactly: the selection stays
                 {true, "zz", 1}};
    for (const Case& c : cases) {
        if (c.latin)
            b->set_LText(c.value);
        else
            b->set_AText(c.value);
        EXPECT_EQ(b->Selected_Item(), c.selected) << c.value;
    }

    // From a record's fields, one per language.
    b->set_Fld_Name_Arab("KIND_A");
    b->set_Fld_Name_Latin("KIND_L");
    O_Flds record;
    record.Add_Text_Fld("KIND_A", "A");
    record.Add_Text_Fld("KIND_L", "a");
    EXPECT_EQ(b->Fill_From_Flds(&record, ftFld_Name), 0);
    EXPECT_EQ(b->Selected_Item(), 0);

    b->Clear_Data();
    EXPECT_EQ(b->Selected_Item(), 0);
    EXPECT_EQ(b->LText(), "");
}

TEST_F(List_Box, ASingleValuedListMatchesTheSecondLanguageValues) {
    O_ListBox* b = box();
    b->set_Single_Value(Logic_True);
    b->Add_element("A", "a", "أ", "Alpha");
    b->Add_element("B", "b", "ب", "Beta");
    b->set_AsText("b");
    EXPECT_EQ(b->Selected_Item(), 1);
    b->set_Selected_Item(0);
    EXPECT_EQ(b->AsText(), "a");
}

TEST_F(List_Box, MultiSelectionOnlyWhenAsked) {
    O_ListBox* b = box();
    fill(b, {1, 2, 3});
    b->set_selected(1, true);
    EXPECT_FALSE(b->get_selected(1));
    b->set_multi_selection(true);
    b->set_selected(0, true);
    b->set_selected(2, true);
    EXPECT_TRUE(b->get_selected(0));
    EXPECT_FALSE(b->get_selected(1));
    EXPECT_TRUE(b->get_selected(2));
}

// ---- Drag and drop --------------------------------------------------------------------------

struct List_Box_Drag : List_Box_Fixture {
    std::vector<std::string> log;

    O_ListBox* drag_box(const char* id, int top) {
        O_ListBox* b = box(top);
        b->set_ID(id);
        b->set_drag_begin_accept(Logic_True);
        b->set_drag_over_accept(Logic_True);
        b->set_drag_before_event([this, id](plat::Component*, plat::Component*, int& err) {
            log.push_back(std::string("before ") + id + " " + std::to_string(err));
        });
        b->set_drag_after_event([this, id](plat::Component*, plat::Component*) {
            log.push_back(std::string("after ") + id);
        });
        b->on_activate_form();  // binds the inner list's events, as the form does
        return b;
    }
    static plat::Point centre_of(O_PreListBox* b, int item) {
        const plat::Rect r = b->ListBox()->ItemRect(item);
        return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
    }
    static plat::Point empty_space(O_PreListBox* b) { return {5, b->ListBox()->Height() - 8}; }
    static void press(O_PreListBox* b, plat::Point p) {
        b->ListBox()->MouseDown(plat::Mouse_Button::left, 0, p.X, p.Y);
    }
    static void drop(O_PreListBox* target, plat::Control* source, plat::Point p) {
        target->ListBox()->DragDrop(source, p.X, p.Y);
        source->End_Drag(false);
    }
    void TearDown() override { End_Drag_Mode(""); }
};

TEST_F(List_Box_Drag, WithinOneListTheTwoItemsChangePlaces) {
    O_ListBox* b = drag_box("LIST", 10);
    fill(b, {0, 1, 2});
    show();
    press(b, centre_of(b, 0));
    EXPECT_TRUE(b->ListBox()->Dragging());
    EXPECT_EQ(Get_Drag_Text(b->session_id()), "v0");  // the pressed item's value, Latin list
    drop(b, b->ListBox(), centre_of(b, 2));
    EXPECT_EQ(shown(b), "L2 L1 L0");
    EXPECT_EQ(items(b), "V2/v2/ع2/L2 V1/v1/ع1/L1 V0/v0/ع0/L0");
    EXPECT_EQ(log, (std::vector<std::string>{"before LIST 0", "after LIST"}));
    EXPECT_FALSE(Is_Drag_Mode_On(b->session_id()));

    // Dropped on empty space or on the pressed item itself: nothing moves, the drag ends.
    log.clear();
    for (plat::Point target : {empty_space(b), centre_of(b, 1)}) {
        press(b, centre_of(b, 1));
        drop(b, b->ListBox(), target);
        EXPECT_EQ(shown(b), "L2 L1 L0");
        EXPECT_FALSE(Is_Drag_Mode_On(b->session_id()));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"before LIST 0", "before LIST 0"}));
}

TEST_F(List_Box_Drag, FromAnotherListBoxTheItemIsCopiedUnlessItsValueIsThere) {
    O_ListBox* source = drag_box("SOURCE", 10);
    O_ListBox* target = drag_box("TARGET", 140);
    fill(source, {1, 2, 3});
    fill(target, {7, 8});
    show();

    press(source, centre_of(source, 1));
    drop(target, source->ListBox(), centre_of(target, 0));  // inserted where dropped
    EXPECT_EQ(items(target), "V2/v2/ع2/L2 V7/v7/ع7/L7 V8/v8/ع8/L8");
    press(source, centre_of(source, 2));
    drop(target, source->ListBox(), empty_space(target));  // appended
    EXPECT_EQ(shown(target), "L2 L7 L8 L3");
    EXPECT_EQ(shown(source), "L1 L2 L3");
    EXPECT_EQ(log, (std::vector<std::string>{"before TARGET 0", "after TARGET", "before TARGET 0",
                                             "after TARGET"}));

    log.clear();
    press(source, centre_of(source, 1));  // "v2" is in the target already
    drop(target, source->ListBox(), centre_of(target, 3));
    EXPECT_EQ(shown(target), "L2 L7 L8 L3");
    EXPECT_EQ(log, (std::vector<std::string>{"before TARGET 0"}));
    EXPECT_FALSE(Is_Drag_Mode_On(target->session_id()));
}

TEST_F(List_Box_Drag, FromAnotherControlTheItemHoldingTheTextIsSelected) {
    O_ListBox* target = drag_box("TARGET", 10);
    fill(target, {1, 2, 3});
    auto* edit = add<test::Test_Control>(10, 140, 100, 20);
    edit->set_AsText("v3");
    show();
    Begin_Drag_Mode(target->session_id());
    Set_Drag_Text(target->session_id(), edit->AsText());
    target->ListBox()->DragDrop(edit, 5, 5);
    EXPECT_EQ(target->Selected_Item(), 2);
    EXPECT_EQ(target->LText(), "v3");
    EXPECT_EQ(log, (std::vector<std::string>{"before TARGET 0", "after TARGET"}));
    EXPECT_FALSE(Is_Drag_Mode_On(target->session_id()));

    // Without drag_over_accept, or with no drag under way, a drop does nothing.
    log.clear();
    target->ListBox()->DragDrop(edit, 5, 5);
    target->set_drag_over_accept(Logic_False);
    Begin_Drag_Mode(target->session_id());
    target->ListBox()->DragDrop(edit, 5, 5);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Is_Drag_Mode_On(target->session_id()));
}

}  // namespace
}  // namespace qzv
