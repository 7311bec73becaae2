// The code tree of a levelled dictionary on SQLite: the full load (fathers by code, a missing
// father at the top level, levels compared as numbers so that level 10 follows level 9), the
// incremental load under opened nodes (detailed nodes never read), the full expand that reads
// every level, and the dictionaries that show nothing.
#include "ui/grids/id_tree.h"

#include <gtest/gtest.h>

#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/grids/code_tree_db_fixture.h"

namespace qzv {
namespace {

using test::Code_Tree_Db;

TEST_P(Code_Tree_Db, FullLoadHangsEveryRowUnderTheCodeOfItsFather) {
    O_CustomIDTree& t = tree("ACC_TREE", 3, Logic_False);
    int changes = 0;
    t.FOnChange = [&](O_TreeNode*) { ++changes; };
    EXPECT_EQ(t.Level_fld_Name(), "ID_LEVEL");  // a format with levels and no level field named
    ASSERT_EQ(t.Begin_Loading(), Logic_True);
    // Levels up to 3, by level then code; "31" has no father "3" and stands at the top level.
    EXPECT_EQ(shape(t), "1/1 11/2 111/3 112/3 12/2 2/1 21/2 31/1 ");
    EXPECT_EQ(t.Current_Node(), node(t, "1"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(node(t, "111")->GetText(0), "en111");
    EXPECT_EQ(node(t, "111")->GetAText(0), "ar111");
    EXPECT_EQ(node(t, "112")->F_Detailed, Logic_True);
    EXPECT_EQ(node(t, "111")->F_ID_Level, 3);
    EXPECT_EQ(t.Row_Count(), 3);  // nodes start collapsed

    // Level 10 is deeper than level 9: bound as a number, read after it and hung under it.
    t.set_Max_Level(10);
    EXPECT_EQ(t.Worked(), Logic_True);  // the change loaded again at once
    O_IDTreeNode* nine = node(t, "111111111");
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->Level(), 1);
    ASSERT_EQ(nine->Count(), 1);
    EXPECT_EQ(nine->GetNode(0)->FID, "1111111111");
    EXPECT_EQ(node(t, "1111")->Parent(), node(t, "111"));
}

TEST_P(Code_Tree_Db, IncrementalLoadingReadsTheSonsOfAnOpenedNodeOnce) {
    O_CustomIDTree& t = tree("ACC_TREE", 2, Logic_True);
    ASSERT_EQ(t.Begin_Loading(), Logic_True);
    EXPECT_EQ(shape(t), "1/1 11/2 12/2 2/1 21/2 31/1 ");
    O_IDTreeNode* eleven = node(t, "11");
    EXPECT_TRUE(eleven->HasChildren());  // a closed folder with no sons read yet
    EXPECT_FALSE(node(t, "12")->HasChildren());

    t.Expand_Node(eleven);
    EXPECT_EQ(shape(t), "1/1 11/2 111/3 112/3 12/2 2/1 21/2 31/1 ");
    EXPECT_EQ(eleven->F_Loaded, Logic_True);
    EXPECT_TRUE(eleven->FState);
    EXPECT_EQ(t.Row_Count(), 7);  // 1 opened on the way: 1 11 111 112 12 2 31
    // Opened again: nothing more is read, even when the table gained a son meanwhile.
    add_row("113;3;1");
    t.Collapse_Node(eleven);
    t.Expand_Node(eleven);
    EXPECT_EQ(eleven->Count(), 2);
    // A node without sons in the table is marked loaded; a detailed one is never read.
    add_row("121;3;1");
    t.Expand_Node(node(t, "21"));
    EXPECT_EQ(node(t, "21")->F_Loaded, Logic_True);
    EXPECT_EQ(node(t, "21")->Count(), 0);
    t.Expand_Node(node(t, "12"));
    EXPECT_EQ(node(t, "12")->F_Loaded, Logic_False);
    EXPECT_EQ(node(t, "12")->Count(), 0);
}

TEST_P(Code_Tree_Db, FullExpandReadsEveryLevelThenExpandsEverything) {
    O_CustomIDTree& t = tree("ACC_TREE", 2, Logic_True);
    ASSERT_EQ(t.Begin_Loading(), Logic_True);
    t.Expand_Node(node(t, "11"));
    ASSERT_NE(node(t, "111"), nullptr);
    t.FullExpand();
    // Nothing shown before is lost: levels deeper than Max_Level are read too.
    EXPECT_EQ(t.Incremental_Loading(), Logic_False);
    EXPECT_EQ(shape(t), "1/1 11/2 111/3 1111/4 112/3 12/2 2/1 21/2 31/1 111111111/1 1111111111/2 ");
    EXPECT_EQ(t.Row_Count(), 11);
    EXPECT_FALSE(node(t, "21")->HasChildren());  // no longer a folder once loading ended
}

TEST_P(Code_Tree_Db, DictionariesThatShowNothing) {
    // One level and no level field: rows are read only with a level field.
    registered("FLAT", 1);
    O_CustomIDTree& flat = tree("FLAT", 3, Logic_True);
    EXPECT_EQ(flat.Level_fld_Name(), "");
    EXPECT_EQ(flat.Begin_Loading(), Logic_True);
    EXPECT_EQ(flat.ItemCount(), 0);
    // No dictionary: nothing loaded.
    O_CustomIDTree& none = tree("NO_SUCH_DICT", 3, Logic_True);
    EXPECT_EQ(none.Begin_Loading(), Logic_False);
    EXPECT_EQ(none.Worked(), Logic_False);
    // A code holding a quote stays one value in the condition of the sons.
    O_CustomIDTree& t = tree("ACC_TREE", 1, Logic_True);
    ASSERT_EQ(t.Begin_Loading(), Logic_True);
    O_IDTreeNode* one = node(t, "1");
    one->FID = "1' OR '1'='1";
    t.Expand_Node(one);
    EXPECT_EQ(one->Count(), 0);
    EXPECT_EQ(one->F_Loaded, Logic_True);
}

INSTANTIATE_TEST_SUITE_P(Backends, Code_Tree_Db, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
