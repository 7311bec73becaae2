// Tests of the bilingual check list box, offscreen through the layer's check list: marks kept
// through language changes, inserts and deletes, the marks as logic fields and back, repeated
// items, the value through the buffer, and the initialisation that clears every mark.
#include "ui/controls/check_list_box.h"

#include <gtest/gtest.h>

#include <string>

#include "core/system_params.h"
#include "tests/ui/controls/control_test_support.h"

namespace qzv {
namespace {

struct Check_List_Box : test::Control_Fixture<> {
    O_check_ListBox* box() {
        auto* b = add<O_check_ListBox>(10, 10, 200, 120);
        b->set_Language(LATIN);
        b->Add_Item("أ", "Alpha", "A");
        b->Add_Item("ب", "Beta", "B");
        b->Add_Item("ج", "Gamma", "C");
        return b;
    }
    // The marks, one character per item: 'x' checked, '.' not.
    static std::string marks(const O_check_ListBox* b) {
        std::string text;
        for (int i = 0; i < b->Items_Count(); ++i) text += b->get_checked(i) ? 'x' : '.';
        return text;
    }
    static std::string shown(const O_check_ListBox* b) {
        std::string text;
        for (const std::string& row : b->ListBox()->Items())
            text += (text.empty() ? "" : "|") + row;
        return text;
    }
};

TEST_F(Check_List_Box, MarksStayWithTheirItemsThroughLanguagesInsertsAndDeletes) {
    O_check_ListBox* b = box();
    b->set_checked(1, true);
    b->set_item_checked(2, Logic_True);
    b->set_checked(7, true);  // outside the items: nothing
    EXPECT_EQ(marks(b), ".xx");
    EXPECT_FALSE(b->get_checked(-1));
    EXPECT_EQ(b->get_item_checked(1), Logic_True);

    b->set_Language(Get_Lang1());
    EXPECT_EQ(shown(b), "أ|ب|ج");
    EXPECT_EQ(marks(b), ".xx");
    EXPECT_EQ(b->insert_Item(1, "د", "Delta", "D"), 1);
    EXPECT_EQ(shown(b), "أ|د|ب|ج");
    EXPECT_EQ(marks(b), "..xx");  // the new item unchecked, the others moved down
    b->Delete_Item(2);
    EXPECT_EQ(marks(b), "..x");
    EXPECT_TRUE(b->remove_value(LATIN, " c "));
    EXPECT_EQ(marks(b), "..");
    b->set_Language(LATIN);
    EXPECT_EQ(shown(b), "Alpha|Delta");
    EXPECT_EQ(b->select_count(), 0);
}

TEST_F(Check_List_Box, MarksAsLogicFieldsAndBack) {
    O_check_ListBox* b = box();
    b->set_checked(0, true);
    b->set_checked(2, true);
    O_Flds flds;
    flds.Add_Text_Fld("OLD", "x");  // emptied first
    b->fill_flds_from_check_list(flds);
    ASSERT_EQ(flds.count(), 3);
    EXPECT_EQ(flds.Get(0)->Fld_Name(), "A");
    EXPECT_EQ(flds.Get(1)->Data_Type(), IS_LOGIC);
    EXPECT_EQ(flds.AsLogic("A"), Logic_True);
    EXPECT_EQ(flds.AsLogic("B"), Logic_False);
    EXPECT_EQ(flds.AsLogic("C"), Logic_True);

    b->check_all();
    b->set_checked(0, false);
    b->fill_check_list_from_flds(flds);
    EXPECT_EQ(marks(b), "x.x");  // every mark restored

    // A field without an item, and an item without a field, are left as they are.
    O_Flds some;
    some.Add_Logic_Fld("Z", Logic_True);
    some.Add_Logic_Fld("b", Logic_True);  // names compared ignoring case
    b->fill_check_list_from_flds(some);
    EXPECT_EQ(marks(b), "xxx");
}

TEST_F(Check_List_Box, RepeatedItemsAreAddedAndTheFirstTakesTheMark) {
    O_check_ListBox* b = box();
    EXPECT_EQ(b->Add_element("B", "ب", "Beta"), 4);  // there already: added again
    EXPECT_EQ(b->Add_raw_empty_element(), 5);
    EXPECT_EQ(b->Add_raw_empty_element(), 6);
    b->Refresh_Lists();
    EXPECT_EQ(shown(b), "Alpha|Beta|Gamma|Beta|None|None");
    O_Flds flds;
    flds.Add_Logic_Fld("B", Logic_True);
    b->fill_check_list_from_flds(flds);
    EXPECT_EQ(marks(b), ".x....");
    b->fill_flds_from_check_list(flds);
    EXPECT_EQ(flds.count(), 4);  // one field per stored value
}

TEST_F(Check_List_Box, TheSelectedItemIsTheValue) {
    O_check_ListBox* b = box();
    int changes = 0;
    b->set_On_Change_Value([&](plat::Component*) { ++changes; });
    b->ListBox()->set_ItemIndex(2);
    b->ListBox()->Click();
    EXPECT_EQ(b->AsText(), "C");
    EXPECT_EQ(changes, 1);
    b->set_AsText("B");
    EXPECT_EQ(b->Selected_Item(), 1);
    b->set_AsText("b");  // not exactly: the selection stays
    EXPECT_EQ(b->Selected_Item(), 1);
    b->set_Transparent(true);
    EXPECT_FALSE(b->Transparent());
}

TEST_F(Check_List_Box, InitDataSelectsTheFirstItemAndClearsEveryMark) {
    O_check_ListBox* b = box();
    b->Check_List()->set_ItemEnabled(1, false);
    b->select_all();
    EXPECT_EQ(marks(b), "xxx");  // disabled items too
    b->deselect_all();
    EXPECT_EQ(b->select_count(), 0);
    b->check_all();
    b->set_Selected_Item(2);
    b->Init_Data();
    EXPECT_EQ(b->Selected_Item(), 0);
    EXPECT_EQ(marks(b), "...");
    b->check_all();
    b->clear_checked();
    EXPECT_EQ(b->select_count(), 0);
}

}  // namespace
}  // namespace qzv
