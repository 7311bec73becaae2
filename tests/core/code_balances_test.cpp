// Tests of the code balance lists: creation rules of the three update routines, arithmetic,
// matching by value versus exact code, clean-up and the two selection sorts.
#include "core/code_balances.h"

#include <gtest/gtest.h>

namespace qzv {
namespace {

TEST(Code_Balances, Missing_Code_Handling_Differs_Per_Routine) {
    O_Code_Balance_List list;
    EXPECT_EQ(list.add_Set_Balance("A", usSubtract, 5), 5);  // stored, operation not applied
    EXPECT_EQ(list.add_Set_Balance("a", usSubtract, 2), 3);  // found by value, applied
    // A missing code starts from 0 and the operation is applied, so 0 - 5 gives -5, unlike
    // add_Set_Balance above.
    EXPECT_EQ(list.Add_Check_Node("B", usSubtract, 5)->Balance, -5);
    // Set_Balance creates nothing for a missing code and answers 0, which leaves just A and B in
    // the list.
    EXPECT_EQ(list.Set_Balance("C", usAdd, 7), 0);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.Get_Item_Index("c"), -1);
}

TEST(Code_Balances, Operations) {
    struct Case {
        T_Update_State op;
        long double x, expected;
    };
    // Each case starts from 10. Dividing by 0 and usEqual both leave that 10 as it was, while
    // usReplace takes x itself.
    const Case cases[] = {{usAdd, 2, 12},     {usSubtract, 2, 8}, {usMultiply, 3, 30},
                          {usDivid, 4, 2.5L}, {usDivid, 0, 10},   {usReplace, 1, 1},
                          {usEqual, 9, 10}};
    for (const Case& c : cases) {
        O_Code_Balance_List list;
        list.Add_New_Node("X", 10);
        EXPECT_EQ(list.Set_Balance("X", c.op, c.x), c.expected) << c.op;
    }
}

TEST(Code_Balances, Lookups_By_Value_And_Exact) {
    O_Code_Balance_List list;
    list.Add_Full_Node("ABC", "k1", 4);
    list.Add_Full_Node("", "K2", 6);
    EXPECT_EQ(list.Get_Item_By_Code("abc"), list.Get_Item(0));
    // Get_Balance needs the exact code and answers 0 when it is missing, whereas Get_Item_By_Code
    // ignores case.
    EXPECT_EQ(list.Get_Balance("abc"), 0);
    EXPECT_EQ(list.Get_Balance("ABC"), 4);
    EXPECT_EQ(list.Get_Item_By_Code("000"), list.Get_Item(1));  // empty values match
    EXPECT_EQ(list.Get_Item_By_Extra("K1"), list.Get_Item(0));
    // Both parts must match exactly here: "K1" fails against the stored "k1", though
    // Get_Item_By_Extra accepts it.
    EXPECT_EQ(list.Get_By_Full_Code("ABC", "K1"), nullptr);
    EXPECT_EQ(list.Get_By_Full_Code("ABC", "k1"), list.Get_Item(0));
}

TEST(Code_Balances, Remove_Zero_Balance_Keeps_Positive_Only) {
    O_Code_Balance_List list;
    list.Add_New_Node("A", 3);
    list.Add_New_Node("B", 0);
    list.Add_New_Node("C", -2);
    list.Add_New_Node("D", 0.01L);
    // Negative balances go as well as zero ones: -2 is removed, while 0.01 is enough to stay.
    list.Remove_Zero_Balance();
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.Get_Item(0)->code, "A");
    EXPECT_EQ(list.Get_Item(1)->code, "D");
}

TEST(Code_Balances, Sorts_Are_Stable_Selection_Sorts) {
    O_Code_Balance_List list;
    list.Add_New_Node("b", 1);
    list.Add_New_Node("A", 3);
    list.Add_New_Node("a", 2);
    list.Sort_By_Code();
    // "A" and "a" compare as equal, so they keep the order in which they were added.
    EXPECT_EQ(list.Get_Item(0)->code, "A");
    EXPECT_EQ(list.Get_Item(1)->code, "a");
    EXPECT_EQ(list.Get_Item(2)->code, "b");
    // Ascending by balance: b has 1, a has 2 and A has 3, which reverses the order by code.
    list.Sort_By_Number();
    EXPECT_EQ(list.Get_Item(0)->code, "b");
    EXPECT_EQ(list.Get_Item(2)->code, "A");
}

}  // namespace
}  // namespace qzv
