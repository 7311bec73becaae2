// Tests of the item lists of the bilingual choices: every list one line per item whatever is
// written into it, the lists a language reads, the lookups by stored value, and the caption ids.
#include "ui/controls/item_lists.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/system_params.h"

namespace qzv {
namespace {

// Exercises the parallel lists behind a bilingual choice, where one index stands for the same item
// in the stored values, the texts and the caption ids. The tests start from the same three items,
// change or read them through the class's own calls and compare bracketed text, counts or indexes.
// The array names the five lists the count check walks, so an operation that resizes four of them
// and misses the fifth is caught.
constexpr T_Item_List All_Lists[] = {T_Item_List::Arabic, T_Item_List::Latin,
                                     T_Item_List::Buffer_Arabic, T_Item_List::Buffer_Latin,
                                     T_Item_List::Caption_Id};

// Three items: values "A1".."A3" and "L1".."L3", texts "أ1".. and "T1"...
T_Item_Lists Three_Items() {
    T_Item_Lists items;
    // Both stored values go in before both texts, Arabic first in each pair. No caption id is
    // passed, yet that list has to grow as well.
    for (const char* n : {"1", "2", "3"})
        items.Add(std::string("A") + n, std::string("L") + n, std::string("أ") + n,
                  std::string("T") + n);
    return items;
}

std::string Lines_Text(const T_Item_Lists& items, T_Item_List which) {
    std::string text;
    // The brackets make an empty line visible as [], so a padded list differs from a shorter one.
    for (const Text_Line& line : items.List(which)) text += "[" + line.text + "]";
    return text;
}

TEST(Item_Lists, EveryListKeepsOneLinePerItem) {
    struct Case {
        const char* name;
        // Two of the changes carry a check of their own: Insert answers the place it really used,
        // 3 for an asked 9 and 0 for an asked -1.
        std::function<void(T_Item_Lists&)> change;
        int count;
        const char* buffer_latin;
        const char* latin;
    };
    const Case cases[] = {
        {"a longer list is cut",
         [](T_Item_Lists& i) {
             i.set_List(T_Item_List::Latin, {"a", "b", "c", "d", "e"});
         },
         3, "[L1][L2][L3]", "[a][b][c]"},
        {"a shorter list is padded",
         [](T_Item_Lists& i) { i.set_List(T_Item_List::Buffer_Latin, {"x"}); }, 3, "[x][][]",
         "[T1][T2][T3]"},
        {"a larger count pads every list", [](T_Item_Lists& i) { i.set_Count(4); }, 4,
         "[L1][L2][L3][]", "[T1][T2][T3][]"},
        {"a negative count empties", [](T_Item_Lists& i) { i.set_Count(-2); }, 0, "", ""},
        {"an insert past the end appends",
         [](T_Item_Lists& i) { EXPECT_EQ(i.Insert(9, "A9", "L9", "أ9", "T9"), 3); }, 4,
         "[L1][L2][L3][L9]", "[T1][T2][T3][T9]"},
        {"an insert before the first",
         [](T_Item_Lists& i) { EXPECT_EQ(i.Insert(-1, "A0", "L0", "أ0", "T0"), 0); }, 4,
         "[L0][L1][L2][L3]", "[T0][T1][T2][T3]"},
        {"a removal closes the gap", [](T_Item_Lists& i) { i.Remove(1); }, 2, "[L1][L3]",
         "[T1][T3]"},
        {"a removal outside changes nothing", [](T_Item_Lists& i) { i.Remove(3); }, 3,
         "[L1][L2][L3]", "[T1][T2][T3]"},
        {"an exchange moves every list", [](T_Item_Lists& i) { i.Exchange(0, 2); }, 3,
         "[L3][L2][L1]", "[T3][T2][T1]"},
        {"a copy overwrites every list", [](T_Item_Lists& i) { i.Copy_Item(2, 0); }, 3,
         "[L3][L2][L3]", "[T3][T2][T3]"},
        {"a line outside is not written",
         [](T_Item_Lists& i) { i.set_Line(T_Item_List::Latin, 3, "X"); }, 3, "[L1][L2][L3]",
         "[T1][T2][T3]"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        T_Item_Lists items = Three_Items();
        k.change(items);
        EXPECT_EQ(items.Count(), k.count);
        // Only the two Latin lists are compared by content below; the Arabic ones and the caption
        // ids are held to their line count.
        for (T_Item_List which : All_Lists) EXPECT_EQ(items.List(which).count(), k.count);
        EXPECT_EQ(Lines_Text(items, T_Item_List::Buffer_Latin), k.buffer_latin);
        EXPECT_EQ(Lines_Text(items, T_Item_List::Latin), k.latin);
    }
}

TEST(Item_Lists, TheFirstLanguageReadsTheArabicLists) {
    const T_Item_Lists items = Three_Items();
    EXPECT_EQ(items.Text(1, Get_Lang1()), "أ2");
    EXPECT_EQ(items.Text(1, Get_Lang2()), "T2");
    EXPECT_EQ(items.Value(1, Get_Lang1()), "A2");
    EXPECT_EQ(items.Value(1, Get_Lang2()), "L2");
    // Addresses are compared, so both calls have to hand out the same list object, not an equal
    // copy.
    EXPECT_EQ(&items.Texts(Get_Lang2()), &items.List(T_Item_List::Latin));
    EXPECT_EQ(&items.Values(Get_Lang1()), &items.List(T_Item_List::Buffer_Arabic));
    // With three items the valid places are 0 to 2; these are the nearest ones outside.
    for (const int outside : {-1, 3}) {
        EXPECT_EQ(items.Text(outside, Get_Lang1()), "");
        EXPECT_EQ(items.Value(outside, Get_Lang2()), "");
    }
}

TEST(Item_Lists, LookupsByStoredValue) {
    T_Item_Lists items = Three_Items();
    items.set_Line(T_Item_List::Buffer_Arabic, 2, " x ");
    // Sets up a clash: the reference "a1" could match A1 at place 0 or this line at place 1, and
    // the Arabic side has to win with 0.
    items.set_Line(T_Item_List::Buffer_Latin, 1, "a1");
    // Trimmed and upper-cased, in the language's list only.
    EXPECT_EQ(items.Value_Index(Get_Lang1(), "X"), 2);
    EXPECT_EQ(items.Value_Index(Get_Lang1(), " a2"), 1);
    EXPECT_EQ(items.Value_Index(Get_Lang2(), "A2"), -1);
    EXPECT_EQ(items.Value_Index(Get_Lang2(), "L3 "), 2);
    // A reference: the Arabic values first (ignoring case, untrimmed), then the Latin ones.
    EXPECT_EQ(items.Reference_Index("a1"), 0);
    EXPECT_EQ(items.Reference_Index("l3"), 2);
    // The stored line is " x " with its blanks, so the untrimmed comparison misses it, though
    // Value_Index found it above.
    EXPECT_EQ(items.Reference_Index("x"), -1);
}

}  // namespace
}  // namespace qzv
