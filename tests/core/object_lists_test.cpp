// Object lists: identity membership, references versus destruction, keyed sorted lookup.
#include "core/object_lists.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace qzv;

namespace {

// An object that writes its name into a log when destroyed.
struct Tracked : Object {
    // The log is kept by reference, so it must outlive the object, whose destructor writes to it.
    Tracked(std::vector<int>& log, int id) : log(log), id(id) {}
    ~Tracked() override { log.push_back(id); }
    std::vector<int>& log;
    int id;
};

struct ObjectLists : ::testing::Test {
    // A fixture member outlives the locals of a test body, so objects and lists that end with the
    // body can still log here. Each test starts with a new, empty log.
    std::vector<int> destroyed;
    // Nothing owns the result yet: the test must pass it to a list and have that list destroy it.
    Tracked* make(int id) { return new Tracked(destroyed, id); }
};

}  // namespace

TEST_F(ObjectLists, MembershipIsByIdentityAndNilIsAlwaysAdded) {
    Tracked a(destroyed, 1), b(destroyed, 2), c(destroyed, 3);
    O_List l;
    l.add(&a);
    // The second add of the same object is dropped while both nils below are kept, which makes 3
    // entries.
    l.add(&a);
    l.add(nullptr);
    l.add(nullptr);
    EXPECT_EQ(l.count(), 3);
    l.insert(0, &a);
    EXPECT_EQ(l.count(), 3);
    // An index equal to the count appends; at 5, past the count, insert throws.
    l.insert(3, &b);
    EXPECT_EQ(l.indexof(&b), 3);
    l.clear();
    l.add(&a);
    l.add(&b);
    l.add(&c);
    // For an object already present the result is the last index, 2, not the object's own index 0.
    EXPECT_EQ(l.Add_not_exist(&a), 2);
    EXPECT_EQ(l.count(), 3);
    EXPECT_TRUE(l.object_is_exist(&c));
    EXPECT_THROW(l.get_obj(3), List_Index_Error);
    EXPECT_THROW(l.insert(5, &a), List_Index_Error);
    O_List empty;
    EXPECT_THROW(empty.first(), List_Index_Error);
    EXPECT_THROW(empty.last(), List_Index_Error);
}

TEST_F(ObjectLists, LongListsKeepIdentityMembership) {
    std::vector<std::unique_ptr<Tracked>> objs;
    O_List l;
    for (int i = 0; i < 200; ++i) {
        objs.push_back(std::make_unique<Tracked>(destroyed, i));
        l.add(objs.back().get());
    }
    // The second round offers each object again and must add none.
    for (int i = 0; i < 200; ++i) l.add(objs[static_cast<std::size_t>(i)].get());
    EXPECT_EQ(l.count(), 200);
    l.Remove(objs[10].get());
    EXPECT_EQ(l.indexof(objs[10].get()), -1);
    // Removal must also make the list forget the object, or this add would be refused as a repeat.
    l.add(objs[10].get());
    EXPECT_EQ(l.indexof(objs[10].get()), 199);
    // set_obj doesn't refuse an object that is already in the list, so it can create a repeat
    // where add can't.
    l.set_obj(0, objs[10].get());  // now at two entries
    // Deleting one of two entries must leave the object known through the other one.
    l.delete_item(199);
    EXPECT_EQ(l.indexof(objs[10].get()), 0);
    l.set_count(5);
    // Object 100 was cut off by set_count(5), so it counts as new again.
    l.add(objs[100].get());
    EXPECT_EQ(l.count(), 6);
    l.clear();
}

TEST_F(ObjectLists, ReferencesAreNeverDestroyedByRemoval) {
    std::vector<std::unique_ptr<Tracked>> objs;
    O_List l;
    for (int i = 0; i < 5; ++i) {
        objs.push_back(std::make_unique<Tracked>(destroyed, i));
        l.add(objs.back().get());
    }
    // Shrinking drops entries from the end, and the objects live on with their owner.
    l.set_count(2);
    EXPECT_EQ(l.count(), 2);
    EXPECT_EQ(l.get_obj(1), objs[1].get());
    l.delete_item(0);
    l.Remove(objs[1].get());
    // Removing an object that is no longer there does nothing.
    l.Remove(objs[1].get());
    EXPECT_EQ(l.count(), 0);
    // Growing fills the new entries with nil.
    l.set_count(3);
    EXPECT_EQ(l.get_obj(2), nullptr);
    Set_List_Count(l, 1);
    EXPECT_EQ(l.count(), 1);
    l.clear();
    EXPECT_TRUE(destroyed.empty());
}

TEST_F(ObjectLists, ClearDataDestroysEachObjectOnceLastFirst) {
    O_List l;
    l.add(make(1));
    l.add(nullptr);
    l.add(make(2));
    l.add(make(3));
    l.clear_data();
    EXPECT_EQ(destroyed, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(l.count(), 0);
    destroyed.clear();

    Tracked* shared = make(7);
    l.add(shared);
    l.add(make(9));
    l.delete_free(1);
    EXPECT_EQ(destroyed, (std::vector<int>{9}));
    l.add(make(8));
    l.add(nullptr);
    // This overwrites the nil at entry 2.
    l.set_obj(2, shared);  // the same object at entries 0 and 2
    // Going from the end, 7 is destroyed at entry 2 and 8 at entry 1. Entry 0 holds 7 again and
    // must be skipped, or it would be destroyed twice.
    l.clear_data();
    EXPECT_EQ(destroyed, (std::vector<int>{9, 7, 8}));
    Clear_List_Data(nullptr);
}

// Long lists count their entries; clearing them destroys each object once, last first, whether
// an object stands at two entries or not.
TEST_F(ObjectLists, ClearDataOfLongListsDestroysEachObjectOnce) {
    for (const bool repeated : {false, true}) {
        destroyed.clear();
        O_List l;
        // Forty objects fill entries 0 to 39, and the nil after them takes entry 40.
        for (int i = 0; i < 40; ++i) l.add(make(i));
        l.add(nullptr);
        std::vector<int> expected;
        if (repeated) {
            l.set_obj(40, l.get_obj(3));  // object 3 at entries 3 and 40: destroyed at the last
            expected.push_back(3);
        }
        for (int i = 39; i >= 0; --i)
            if (!repeated || i != 3) expected.push_back(i);
        l.clear_data();
        EXPECT_EQ(destroyed, expected) << repeated;
        EXPECT_EQ(l.count(), 0);
        // The emptied list still keeps each object once.
        l.add(make(99));
        l.add(l.get_obj(0));
        EXPECT_EQ(l.count(), 1);
        l.clear_data();
    }
}

TEST_F(ObjectLists, OwningListTakesAndHandsBackUniquePointers) {
    // Declared outside the block so that the taken object outlives the list.
    std::unique_ptr<Tracked> taken;
    {
        O_Owning_List<Tracked> l;
        Tracked* one = l.Add_Owned(std::make_unique<Tracked>(destroyed, 1));
        l.Add_Owned(std::make_unique<Tracked>(destroyed, 3));
        l.Insert_Owned(1, std::make_unique<Tracked>(destroyed, 2));
        EXPECT_EQ(l.Item(0), one);
        EXPECT_EQ(l.Item(1)->id, 2);
        // The replaced object is destroyed at once, not when the list ends.
        l.Set_Owned(1, std::make_unique<Tracked>(destroyed, 4));  // 2 is replaced and freed
        EXPECT_EQ(destroyed, std::vector<int>{2});
        // The entry leaves the list together with its ownership, so the list won't free object 1
        // later.
        taken = l.Take(0);
        EXPECT_EQ(taken.get(), one);
        EXPECT_EQ(l.count(), 2);
    }
    // The list still held 4 and 3 in that order; freeing from the end logs 3 first.
    EXPECT_EQ(destroyed, (std::vector<int>{2, 3, 4})) << "the list frees what it still holds";
    taken.reset();
    EXPECT_EQ(destroyed.back(), 1);
}

TEST_F(ObjectLists, MoveFromListAndMove) {
    Tracked a(destroyed, 1), b(destroyed, 2), c(destroyed, 3);
    O_List mine, other;
    mine.add(&a);
    other.add(&b);
    other.add(&a);
    other.add(&c);
    // The other list is emptied, but an object already here isn't added again: a keeps its place
    // and only b and c are appended.
    mine.move_from_list(other);
    EXPECT_EQ(other.count(), 0);
    ASSERT_EQ(mine.count(), 3);
    EXPECT_EQ(mine.get_obj(0), &a);
    EXPECT_EQ(mine.get_obj(1), &b);
    EXPECT_EQ(mine.get_obj(2), &c);
    // Moving the first entry to index 2 turns a, b, c into b, c, a.
    mine.move(0, 2);
    EXPECT_EQ(mine.first(), &b);
    EXPECT_EQ(mine.last(), &a);
    mine.add(nullptr);
    mine.pack();
    EXPECT_EQ(mine.count(), 3);
}

TEST_F(ObjectLists, SortListSortsAtFirstLookup) {
    Tracked a(destroyed, 1), b(destroyed, 2), c(destroyed, 3);
    o_sort_list s;
    s.insert(0, "b", &b);
    s.insert(1, "A", &a);
    EXPECT_FALSE(s.sorted());
    // The lookup sorts the list and ignores case, since keys are kept in upper case.
    EXPECT_EQ(s.get_index("a"), 0);
    EXPECT_TRUE(s.sorted());
    EXPECT_EQ(s.get_key(0), "A");
    EXPECT_EQ(s.get_key(1), "B");
    EXPECT_EQ(s.get_by_key("B"), &b);
    EXPECT_EQ(s.get_by_key("x"), nullptr);
    // The key is taken already as "A", so the node is refused and the list doesn't change.
    EXPECT_FALSE(s.add_node("a", &c));
    EXPECT_TRUE(s.add_node("AB", &c));
    EXPECT_EQ(s.get_index("ab"), 1);
    // Placing by position could break the key order, so a sorted list refuses insert and move
    // until the sorted mark is cleared.
    EXPECT_THROW(s.insert(0, "Z", &c), List_Error);
    EXPECT_THROW(s.move(0, 1), List_Error);
    s.set_sorted(false);
    s.insert(0, "Z", &c);
    EXPECT_EQ(s.get_key(0), "Z");
    EXPECT_EQ(s.get_by_key("z"), &c);  // the lookup sorted the list again
    EXPECT_EQ(s.get_key(3), "Z");
}

TEST_F(ObjectLists, SortListRemoveAndClearData) {
    Tracked a(destroyed, 1), b(destroyed, 2);
    o_sort_list s;
    s.add_node("k1", &a);
    s.add_node("k2", &b);
    s.add_node("k3", &a);
    // Of the two entries holding this object only the later one, k3, goes; k1 stays.
    s.Remove(&a);
    EXPECT_EQ(s.count(), 2);
    EXPECT_EQ(s.get_index("k1"), 0);
    EXPECT_EQ(s.get_index("k3"), -1);
    EXPECT_EQ(s.indexof(&b), 1);
    s.clear();
    EXPECT_TRUE(destroyed.empty());

    Tracked* shared = make(5);
    s.add_node("x", shared);
    s.add_node("y", make(6));
    s.add_node("z", shared);
    s.add_node("w", nullptr);
    // The object under X was already destroyed at Z, so X must be passed over, as must the nil
    // under W.
    s.clear_data();
    EXPECT_EQ(s.count(), 0);
    EXPECT_EQ(destroyed, (std::vector<int>{5, 6}));  // keys W, X, Y, Z freed from Z back
    s.add_node("n", nullptr);
    // pack drops nodes without an object, even though they have a key.
    s.pack();
    EXPECT_EQ(s.count(), 0);
}
