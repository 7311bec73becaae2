// Integer and number lists: growth, ordered insert, arithmetic on entries, sorting.
#include "core/number_lists.h"

#include <gtest/gtest.h>

using namespace qzv;

namespace {

// Runs both list types through inserts, deletes, sorts and arithmetic, comparing comma-joined
// texts so that one check covers order, values and length. Each step works on what the step before
// left, so moving a line changes the later results.
template <typename List>
std::string texts(const List& l) {
    return Join_Strings(l.List(), ",");
}

}  // namespace

TEST(NumberLists, IntegerListInsertAndOrder) {
    O_IntegerList l;
    l.Insert(5, 9);
    EXPECT_EQ(texts(l), "0,0,0,0,0,9");
    l.Clear();
    for (int v : {1, 3, 5}) l.Add(v);
    // An equal value goes after the one already there: 3 into 1,3,5 lands at index 2.
    EXPECT_EQ(l.Insert_In_Order(3), 2);
    EXPECT_EQ(texts(l), "1,3,3,5");
    EXPECT_EQ(l.Insert_In_Order(9), 4);
    EXPECT_EQ(l.Insert_In_Order(0), 0);
    l.Insert(1, 7);
    EXPECT_EQ(texts(l), "0,7,1,3,3,5,9");
    EXPECT_EQ(l.IndexOf(3), 3);
    EXPECT_EQ(l.IndexOf(4), -1);
    // An index past the end is ignored here, while get_int and set_int throw.
    l.Delete(99);
    l.Delete(0);
    l.sort();
    EXPECT_EQ(texts(l), "1,3,3,5,7,9");
    l.set_count(1);
    EXPECT_EQ(texts(l), "1");
    l.set_int(0, 12);
    // Adding a list to itself must stop after its original entries.
    l.add_list(l);
    EXPECT_EQ(texts(l), "12,12");
    EXPECT_EQ(l.get_int(1), 12);
    EXPECT_THROW(l.get_int(2), List_Index_Error);
    EXPECT_THROW(l.set_int(-1, 0), List_Index_Error);
}

TEST(NumberLists, IntegerListSortsNumerically) {
    O_IntegerList l;
    // Sorting these as texts would put 10 and 100 before 9.
    for (int v : {10, 9, 100, -2, 0}) l.Add(v);
    l.sort();
    EXPECT_EQ(texts(l), "-2,0,9,10,100");
}

TEST(NumberLists, NumberListGrowsOnDemand) {
    O_Number_List l;
    // Even reading grows the list: index 4 makes five zeros.
    EXPECT_EQ(l.get_num(4), 0);
    EXPECT_EQ(texts(l), "0,0,0,0,0");
    l.set_num(6, 2.5L);
    EXPECT_EQ(l.count(), 7);
    l.Op_Num("+", 0, 4);
    l.Op_Num("*", 0, 2.5L);
    EXPECT_EQ(l.get_num(0), 10);
    l.Op_Num("/", 0, 0);
    EXPECT_EQ(l.get_num(0), 0);
    l.Op_Num("+", 8, 1);
    EXPECT_EQ(l.count(), 9);
    // Only entries 6 and 8 are set: 2.5 + 1.
    EXPECT_EQ(l.total(), 3.5L);
    EXPECT_EQ(l.IndexOf(2.5L), 6);
    EXPECT_EQ(l.IndexOf(7), -1);
    l.Init_Data_With(1.5L);
    EXPECT_EQ(l.total(), 13.5L);
    l.Init_Data();
    EXPECT_EQ(l.total(), 0);
    EXPECT_THROW(l.Delete(9), List_Index_Error);
}

TEST(NumberLists, NumberListSortKeepsEveryEntry) {
    O_Number_List l;
    for (long double v : {3.0L, 1.0L, 2.0L, 1.0L, -0.5L}) l.Add(v);
    l.sort();
    EXPECT_EQ(texts(l), "-0.5,1,1,2,3");
    l.Insert(1, 7);
    EXPECT_EQ(texts(l), "-0.5,7,1,1,2,3");
    l.set_count(1);
    EXPECT_EQ(texts(l), "-0.5");
    l.Delete(0);
    EXPECT_EQ(l.count(), 0);
}
