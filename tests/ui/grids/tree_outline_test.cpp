// The tree's outline without a widget: depth-first numbering and expand counts checked against a
// recount after every operation, the rows of the grid, the errors with their exact texts (the
// tree unchanged after each), selection, moves, levels, deletion of the current node, the keys,
// Find_Nearst and the work deferred by BeginUpdate.
#include "ui/grids/tree_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "core/system_params.h"

namespace qzv {
namespace {

// An outline that counts the grid's row-count resets, as a control would see them.
class Counting_Outline : public O_Tree_Outline {
public:
    // Counts calls, not rows, so the update test can tell one deferred reset from many.
    int row_count_sets = 0;
    int shown_rows = 0;

protected:
    // Records the count without calling the base, so shown_rows holds what the outline last
    // announced, which tests compare with Row_Count().
    void Set_Row_Count(int count) override {
        ++row_count_sets;
        shown_rows = count;
    }
};

// Builds the outline from (id, level) pairs in depth-first order; every node is expanded when
// `expanded`.
std::map<std::string, O_TreeNode*> build(O_Tree_Outline& tree,
                                         const std::vector<std::pair<std::string, int>>& nodes,
                                         bool expanded = true) {
    std::map<std::string, O_TreeNode*> by_id;
    // Slot k holds the node last added at level k, with the root in slot 0. A level must therefore
    // be at least 1 and at most one deeper than the node before it, or the parent lookup runs off
    // the vector.
    std::vector<O_TreeNode*> last_at_level{tree.RootNode()};
    for (const auto& [id, level] : nodes) {
        auto node = std::make_unique<O_TreeNode>(&tree);
        node->FID = id;
        node->FLTexts.add("text " + id);
        // The raw pointer is taken before the move hands ownership to the tree, since node is
        // empty afterwards.
        O_TreeNode* n = node.get();
        tree.Add(last_at_level[level - 1], std::move(node));
        // Forgets the branch just left. After A12 the slots are root, A, A1, A12; A2 at level 2
        // takes A as its parent, the list shrinks to root, A, and A2 is appended.
        last_at_level.resize(level);
        last_at_level.push_back(n);
        by_id[id] = n;
    }
    // Expanding waits until all nodes are attached, so no node is expanded before its sons exist.
    // The map visits them in order of id, not of depth.
    if (expanded)
        for (auto& [id, n] : by_id) n->Expand();
    return by_id;
}

// The ids of the visible rows, joined by blanks.
std::string rows(const O_Tree_Outline& tree) {
    std::string text;
    for (int r = 0; r < tree.Row_Count(); ++r) {
        const O_TreeNode* n = tree.GetVisibleNode(r);
        // A row without a node shows as "?", so a wrong row count appears as a text mismatch
        // instead of a null dereference.
        text += (text.empty() ? "" : " ") + (n ? n->FID : std::string("?"));
    }
    return text;
}

// Every node as id/level/expanded in depth-first order.
std::string shape(const O_Tree_Outline& tree) {
    std::string text;
    // A std::function, because the lambda has to call itself through the captured name. The root
    // is not written out, and sons of collapsed nodes are included: A1 at level 2 reads "A1/2+"
    // when expanded and "A1/2" when collapsed.
    std::function<void(const O_TreeNode*)> walk = [&](const O_TreeNode* n) {
        for (int i = 0; i < n->Count(); ++i) {
            const O_TreeNode* son = n->GetNode(i);
            text += son->FID + "/" + std::to_string(son->Level()) + (son->FState ? "+" : "") + " ";
            walk(son);
        }
    };
    walk(tree.RootNode());
    return text;
}

// Recounts what the outline keeps: indexes in depth-first order, expand counts, an expanded
// node's ancestors all expanded, and rows mapped both ways, through the flat lists and through
// the walks alike.
void expect_consistent(O_Tree_Outline& tree) {
    int index = 0;
    std::vector<O_TreeNode*> visible;
    // Returns the rows lying below n, 0 when n is collapsed; shown tells whether all ancestors of
    // n are expanded. For the full sample A1 returns 2, A returns (1+2)+(1+0) = 4, B returns 1 and
    // the root 5+2+1 = 8.
    std::function<int(O_TreeNode*, bool)> walk = [&](O_TreeNode* n, bool shown) {
        int count = 0;
        for (int i = 0; i < n->Count(); ++i) {
            O_TreeNode* son = n->GetNode(i);
            ++index;
            if (shown && n->FState) visible.push_back(son);
            if (son->FState) {
                EXPECT_TRUE(n->FState) << son->FID << " expanded under collapsed";
            }
            // The recursion also enters collapsed nodes, so their hidden descendants are checked
            // for a stale count or a leftover expanded state.
            const int below = walk(son, shown && n->FState);
            if (n->FState) count += 1 + below;
        }
        EXPECT_EQ(n->FExpandCount, n->FState ? count : 0) << "count of " << n->FID;
        return n->FState ? count : 0;
    };
    walk(tree.RootNode(), true);
    // The first walk advanced index as well, so the numbering starts again from 0. After the
    // second walk it equals the number of nodes, which makes index + 1 the first index past the
    // end.
    index = 0;
    std::function<void(O_TreeNode*)> numbers = [&](O_TreeNode* n) {
        for (int i = 0; i < n->Count(); ++i) {
            O_TreeNode* son = n->GetNode(i);
            EXPECT_EQ(son->Index(), ++index) << son->FID;
            EXPECT_EQ(tree.Node_Of_Index(index), son);
            EXPECT_EQ(tree.Node_Of_Index_By_Counts(index), son);
            numbers(son);
        }
    };
    numbers(tree.RootNode());
    // An assertion rather than an expectation, because the loop below reads visible[r] and would
    // run past the vector if the counts differed. It leaves this function only; the calling test
    // goes on.
    ASSERT_EQ(tree.Row_Count(), static_cast<int>(visible.size()));
    for (int r = 0; r < tree.Row_Count(); ++r) {
        EXPECT_EQ(tree.GetVisibleNode(r), visible[r]) << "row " << r;
        EXPECT_EQ(tree.Node_Row(visible[r]), r);
        EXPECT_EQ(tree.Visible_Node_By_Counts(r), visible[r]) << "row " << r;
        EXPECT_EQ(tree.Node_Row_By_Counts(visible[r]), r);
    }
    // One row past the end must give null by both lookups, as must one index past the last node.
    EXPECT_EQ(tree.GetVisibleNode(tree.Row_Count()), nullptr);
    EXPECT_EQ(tree.Visible_Node_By_Counts(tree.Row_Count()), nullptr);
    EXPECT_EQ(tree.Node_Of_Index(index + 1), nullptr);
}

// Depth-first indexes run from 1: A 1, A1 2, A11 3, A12 4, A2 5, B 6, B1 7, C 8. The tests rely on
// these numbers and on A1 and A2 being siblings with hidden-able sons between them.
const std::vector<std::pair<std::string, int>> sample = {
    {"A", 1}, {"A1", 2}, {"A11", 3}, {"A12", 3}, {"A2", 2}, {"B", 1}, {"B1", 2}, {"C", 1}};

TEST(Tree_Outline, NumbersDepthFirstAndCountsRowsAfterEveryOperation) {
    Counting_Outline tree;
    auto n = build(tree, sample);
    EXPECT_EQ(rows(tree), "A A1 A11 A12 A2 B B1 C");
    EXPECT_EQ(tree.shown_rows, 8);
    expect_consistent(tree);
    EXPECT_EQ(n["A12"]->Index(), 4);
    EXPECT_EQ(n["C"]->Index(), 8);
    // TopItem gives the index of the top-level ancestor, here A at 1.
    EXPECT_EQ(n["A12"]->TopItem(), 1);
    EXPECT_EQ(tree.Node_Of_Index(6), n["B"]);
    EXPECT_EQ(tree.Node_Of_Index(9), nullptr);

    // The steps are cumulative: each starts from the tree its predecessor left, so reordering or
    // removing one changes the expected rows of those after it. The map is passed along so that
    // inserted nodes can be used by later steps.
    struct Step {
        const char* what;
        std::function<void(O_Tree_Outline&, std::map<std::string, O_TreeNode*>&)> run;
        const char* rows;
    } steps[] = {
        {"insert before A2",
         [](auto& t, auto& m) {
             auto x = std::make_unique<O_TreeNode>(&t);
             x->FID = "X";
             m["X"] = x.get();
             // Insert returns the index of the new node: X takes 5, which A2 had, and A2 moves on
             // to 6.
             EXPECT_EQ(t.Insert(m["A2"], std::move(x)), 5);
         },
         "A A1 A11 A12 X A2 B B1 C"},
        {"collapse A1", [](auto&, auto& m) { m["A1"]->Collapse(); }, "A A1 X A2 B B1 C"},
        {"son under collapsed A1 adds no row",
         [](auto& t, auto& m) {
             auto y = std::make_unique<O_TreeNode>(&t);
             y->FID = "A13";
             m["A13"] = y.get();
             t.Add(m["A1"], std::move(y));
         },
         "A A1 X A2 B B1 C"},
        {"expand A1 adds its sons", [](auto&, auto& m) { m["A1"]->Expand(); },
         "A A1 A11 A12 A13 X A2 B B1 C"},
        {"collapse A collapses its subtree", [](auto&, auto& m) { m["A"]->Collapse(); },
         "A B B1 C"},
        {"expanding A12 expands its ancestors", [](auto&, auto& m) { m["A12"]->Expand(); },
         "A A1 A11 A12 A13 X A2 B B1 C"},
        {"move B1 before A1",
         [](auto& t, auto& m) { t.Move_Node(m["A1"]->Index(), m["B1"]->Index(), 2); },
         "A B1 A1 A11 A12 A13 X A2 B C"},
        {"move A1 last son of C (collapsed: A1 collapses)",
         [](auto& t, auto& m) {
             // Move_Node takes the target first and the moved node second; mode 1 makes it the
             // target's last son. With C collapsed, an expanded A1 would break the rule that
             // expanded nodes have expanded ancestors, so A1 collapses and four rows (A1, A11,
             // A12, A13) disappear.
             m["C"]->Collapse();
             t.Move_Node(m["C"]->Index(), m["A1"]->Index(), 1);
             EXPECT_FALSE(m["A1"]->FState);
         },
         "A B1 X A2 B C"},
        {"move X last son of A2's parent",
         [](auto& t, auto& m) { t.Move_Node(m["A2"]->Index(), m["X"]->Index(), 0); },
         "A B1 A2 X B C"},
        {"lower A2 to level 1", [](auto&, auto& m) { m["A2"]->set_Level(1); }, "A B1 X A2 B C"},
        {"raise X under B1",
         [](auto&, auto& m) {
             // One level deeper means becoming a son of the preceding sibling, B1. The row order
             // stays the same, so the parent has to be checked separately.
             m["X"]->ChangeLevelBy(1);
             EXPECT_EQ(m["X"]->Parent(), m["B1"]);
         },
         "A B1 X A2 B C"},
        {"delete A", [](auto& t, auto& m) { t.Delete(m["A"]->Index()); }, "A2 B C"},
        {"full expand", [](auto& t, auto&) { t.FullExpand(); }, "A2 B C A1 A11 A12 A13"},
        {"full collapse", [](auto& t, auto&) { t.FullCollapse(); }, "A2 B C"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Once A is deleted, its descendants B1 and X are gone too, while the map keeps their old
        // pointers; later steps must not use those entries.
        s.run(tree, n);
        EXPECT_EQ(rows(tree), s.rows);
        // Row_Count() is computed by the outline and shown_rows is what it announced; they differ
        // if an operation changes the rows without reporting it.
        EXPECT_EQ(tree.shown_rows, tree.Row_Count());
        expect_consistent(tree);
    }
}

TEST(Tree_Outline, ErrorsCarryTheirTextsAndChangeNothing) {
    O_Tree_Outline tree;
    auto n = build(tree, sample);
    // With A1 collapsed, A11 and A12 appear in shape() but not in rows(), so the two comparisons
    // below cover different things.
    n["A1"]->Collapse();
    struct Case {
        const char* what;
        std::function<void()> run;
        const char* message;
    } cases[] = {
        {"delete the root", [&] { tree.Delete(0); }, "Invalid outline index"},
        {"delete past the end", [&] { tree.Delete(40); }, "Outline index not found"},
        {"add a child to none",
         [&] { tree.AddChild(nullptr, std::make_unique<O_TreeNode>(&tree)); },
         "Invalid outline index"},
        {"attach mode 0 to none",
         [&] { tree.Attach_Node(nullptr, std::make_unique<O_TreeNode>(&tree), 0); },
         "Invalid outline index"},
        {"move before index 0", [&] { tree.Move_Node(0, 2, 2); }, "Invalid outline index"},
        {"move an unknown node", [&] { tree.Move_Node(1, 50, 1); }, "Outline index not found"},
        {"select a negative index", [&] { tree.set_SelectedItem(-1); }, "Invalid selection"},
        {"select past the end", [&] { tree.set_SelectedItem(99); }, "Outline index not found"},
        {"raise a first son", [&] { n["A1"]->ChangeLevelBy(1); }, "Incorrect level assignment"},
        {"raise three levels without a deeper sibling", [&] { n["A2"]->set_Level(5); },
         "Incorrect level assignment"},
        {"level 0", [&] { n["B"]->set_Level(0); }, "Incorrect level assignment"},
        {"current node of no tree",
         [&] {
             // The stray node is constructed for this tree but not attached to it, which is what
             // makes it invalid as the current node.
             O_TreeNode stray(&tree);
             tree.set_Current_Node(&stray);
         },
         "Invalid value for current item"},
    };
    for (const Case& c : cases) {
        // All cases share one tree, which works because each must leave it as it was. The state is
        // taken anew per case, so a damaged tree is reported for the case that damaged it.
        const std::string before = shape(tree);
        const std::string shown = rows(tree);
        try {
            c.run();
            // Reached only when run() did not throw. An exception of another type is not caught
            // here and fails the whole test.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ETreeError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
        EXPECT_EQ(shape(tree), before) << c.what;
        EXPECT_EQ(rows(tree), shown) << c.what;
        expect_consistent(tree);
    }
}

TEST(Tree_Outline, NodesDeeperThanTheMaximumAreRefused) {
    O_Tree_Outline tree;
    O_TreeNode* deepest = tree.RootNode();
    // Runs one level beyond max_outline_depth, and each of these nodes is accepted. The deepest
    // ends at level 256, so the constant is 255 and the first refused level is 257.
    for (int level = 1; level <= max_outline_depth + 1; ++level) {
        auto node = std::make_unique<O_TreeNode>(&tree);
        O_TreeNode* n = node.get();
        tree.Add(deepest, std::move(node));
        deepest = n;
    }
    EXPECT_EQ(deepest->Level(), 256);
    try {
        tree.Add(deepest, std::make_unique<O_TreeNode>(&tree));
        ADD_FAILURE() << "attached at level 257";
    } catch (const ETreeError& e) {
        EXPECT_STREQ(e.what(), "Maximum outline depth exceeded");
    }
    // The refused node must not be left attached to its would-be parent.
    EXPECT_EQ(deepest->Count(), 0);
}

TEST(Tree_Outline, SelectionFiresItsEventsAndShowsHiddenNodesByTheirAncestor) {
    O_Tree_Outline tree;
    auto n = build(tree, sample);
    std::vector<std::string> heard;
    // At first the current node is the root, whose FID is empty, hence the entry "before >A". The
    // ok argument is a reference and must arrive as Logic_True.
    tree.FBeforeChange = [&](O_TreeNode* from, O_TreeNode* to, T_Logic& ok) {
        heard.push_back("before " + from->FID + ">" + to->FID);
        EXPECT_EQ(ok, Logic_True);
    };
    tree.FOnChange = [&](O_TreeNode* node) { heard.push_back("change " + node->FID); };

    tree.set_SelectedItem(0);  // index 0 selects 1
    EXPECT_EQ(tree.Current_Node(), n["A"]);
    tree.set_SelectedItem(n["B1"]->Index());
    EXPECT_EQ(tree.PrevItem(), n["A"]);
    EXPECT_EQ(tree.Get_Focused_Node(), n["B1"]);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"before >A", "change A", "before A>B1", "change B1"}));
    tree.set_SelectedItem(n["B1"]->Index());  // the current one: nothing
    EXPECT_EQ(heard.size(), 4u);

    // Collapsing B hides B1: B becomes current; a hidden node selects its visible ancestor.
    n["B"]->Collapse();
    EXPECT_EQ(tree.Current_Node(), n["B"]);
    n["A"]->Collapse();
    // Hidden nodes keep their index, so A12 can still be asked for by 4. Both its ancestors are
    // collapsed, and the selection climbs past A1 to A, the nearest one with a row.
    tree.set_SelectedItem(n["A12"]->Index());
    EXPECT_EQ(tree.Current_Node(), n["A"]);
    EXPECT_EQ(tree.SelectedItem(), 1);

    // Set_Current_Node_By_Id opens the way to the node.
    EXPECT_EQ(tree.Set_Current_Node_By_Id("A12"), n["A12"]);
    EXPECT_EQ(tree.Get_Focused_Node(), n["A12"]);
    EXPECT_EQ(tree.Set_Current_Node_By_Id("nothing"), nullptr);
    expect_consistent(tree);
}

TEST(Tree_Outline, DeletingTheCurrentNodeOrItsAncestorMakesTheParentCurrent) {
    struct Case {
        const char *current, *previous, *deleted, *becomes;
    } cases[] = {
        {"A11", "B1", "A11", "A1"},  // the current node
        {"A12", "A11", "A1", "A"},   // an ancestor; the previous node goes too
        {"B1", "A", "A", "B1"},      // elsewhere: the current stays
        {"A", "B", "A", "?root"},
    };
    for (const Case& c : cases) {
        O_Tree_Outline tree;
        auto n = build(tree, sample);
        // The previous node is made current first, so that PrevItem() refers to it when the
        // deletion runs.
        tree.set_Current_Node(n[c.previous]);
        tree.set_Current_Node(n[c.current]);
        int changes = 0;
        // Attached after the selections above, so only a change caused by the deletion is counted:
        // one when the current node goes, none when it stays.
        tree.FOnChange = [&](O_TreeNode*) { ++changes; };
        tree.Delete(n[c.deleted]->Index());
        // The root has no id to compare, so it is recognised by its pointer and written as
        // "?root".
        const std::string now =
            tree.Current_Node() == tree.RootNode() ? "?root" : tree.Current_Node()->FID;
        EXPECT_EQ(now, c.becomes) << c.deleted;
        EXPECT_EQ(changes, std::string(c.becomes) == c.current ? 0 : 1) << c.deleted;
        if (tree.PrevItem() != nullptr) {
            EXPECT_NE(tree.PrevItem()->FID, c.deleted);
        }
        expect_consistent(tree);  // the numbering base is no freed node
        // The sanitizers would see a freed node read here.
        tree.Get_Focused_Node();
        tree.SelectedItem();
    }
}

TEST(Tree_Outline, MovingANodeIntoItsOwnSubtreeDoesNothing) {
    O_Tree_Outline tree;
    auto n = build(tree, sample);
    const std::string before = shape(tree);
    for (int mode : {0, 1, 2}) {
        // The target lies below the node being moved; attaching A there would cut the whole branch
        // off from the root. The next call covers the node as its own target.
        tree.Move_Node(n["A11"]->Index(), n["A"]->Index(), mode);
        tree.Move_Node(n["A"]->Index(), n["A"]->Index(), mode);
    }
    EXPECT_EQ(shape(tree), before);
    // A parent left without sons collapses.
    tree.Move_Node(n["C"]->Index(), n["B1"]->Index(), 1);
    EXPECT_FALSE(n["B"]->FState);
    expect_consistent(tree);
}

TEST(Tree_Outline, KeysMoveTheCurrentNodeOrBeep) {
    int beeps = 0;
    // The handler holds a reference to the local beeps and is set outside any tree, so it must be
    // cleared before this test returns.
    Set_Beep_Handler([&] { ++beeps; });
    // The case table shows that plain Left goes to the parent and Right to the first son, while
    // Ctrl+Up and Ctrl+Down stay among siblings: Ctrl+Down on A1 reaches A2, passing A11 and A12.
    // Where there is nowhere to go the node stays and one beep sounds.
    struct Case {
        const char* start;
        plat::Key_Code key;
        plat::Shift_State shift;
        const char* becomes;
        int beep;
    } cases[] = {
        {"A11", plat::vk::end, 0, "C", 0},
        {"B1", plat::vk::home, 0, "A", 0},
        {"A11", plat::vk::left, 0, "A1", 0},
        {"A", plat::vk::left, 0, "A", 1},
        {"A1", plat::vk::right, 0, "A11", 0},
        {"A11", plat::vk::right, 0, "A11", 1},
        {"A12", plat::vk::up, plat::shift::ctrl, "A11", 0},
        {"A11", plat::vk::up, plat::shift::ctrl, "A11", 1},
        {"A1", plat::vk::down, plat::shift::ctrl, "A2", 0},
        {"A2", plat::vk::down, plat::shift::ctrl, "A2", 1},
    };
    for (const Case& c : cases) {
        O_Tree_Outline tree;
        auto n = build(tree, sample);
        tree.set_Current_Node(n[c.start]);
        // Cleared after the start node is set, so only the key itself can add a beep.
        beeps = 0;
        tree.Tree_Key_Down(c.key, c.shift);
        EXPECT_EQ(tree.Current_Node()->FID, c.becomes) << c.start << " key " << c.key;
        EXPECT_EQ(beeps, c.beep) << c.start << " key " << c.key;
    }
    Set_Beep_Handler(nullptr);

    // End descends only through expanded nodes; Ctrl+* and typed characters expand.
    O_Tree_Outline tree;
    auto n = build(tree, sample, false);
    tree.Tree_Key_Down(plat::vk::end, 0);
    EXPECT_EQ(tree.Current_Node(), n["C"]);
    // Ctrl+* expands the whole tree, whereas the typed '*' below expands only the current node's
    // subtree and leaves B closed.
    tree.Tree_Key_Down(plat::vk::multiply, plat::shift::ctrl);
    EXPECT_EQ(rows(tree), "A A1 A11 A12 A2 B B1 C");
    // Collapses A1 as well as A, which is why '+' afterwards opens one level and shows A1 without
    // its sons.
    tree.FullCollapse();
    tree.set_Current_Node(n["A"]);
    EXPECT_TRUE(tree.Tree_Key_Press(U'+'));
    EXPECT_EQ(rows(tree), "A A1 A2 B C");
    EXPECT_TRUE(tree.Tree_Key_Press(U'*'));
    EXPECT_EQ(rows(tree), "A A1 A11 A12 A2 B C");
    EXPECT_TRUE(tree.Tree_Key_Press(U'-'));
    EXPECT_EQ(rows(tree), "A B C");
    // The result tells whether the character was handled; an unknown one gives false.
    EXPECT_FALSE(tree.Tree_Key_Press(U'x'));
    tree.Toggle_Current();
    EXPECT_TRUE(n["A"]->FState);
    expect_consistent(tree);
}

TEST(Tree_Outline, FindNearstSearchesBelowTheTopLevelOnly) {
    O_Tree_Outline tree;
    auto n = build(tree, sample);
    tree.set_Language(Get_Lang2());
    // A second line after the "text A11" from build(), so the search has to look beyond a node's
    // first line.
    n["A11"]->FLTexts.add("Cash Box");
    n["B1"]->FLTexts.add("Petty cash");
    n["A"]->FLTexts.add("cash accounts");
    struct Case {
        const char* text;
        const char* found;
    } cases[] = {
        {"  cash ", "A11"},  // trimmed and upper-cased; the top-level A never answers
        {"petty", "B1"},    {"b1 text", "B1"},  // FID, a blank and the texts
        {"text A", "A1"},   {"nowhere", ""},
    };
    for (const Case& c : cases) {
        // "text A" also occurs in the top-level A, which is skipped, so A1 answers as the next
        // node in order whose "text A1" contains it. An empty found stands for a null result.
        O_TreeNode* found = tree.Find_Nearst(c.text);
        EXPECT_EQ(found ? found->FID : "", c.found) << c.text;
    }
    // Starting from B gives B1, although A1 contains "text" too and comes earlier in the tree.
    EXPECT_EQ(tree.Find_Nearst_From_Node(n["B"], "text"), n["B1"]);
    EXPECT_EQ(tree.Find_Nearst("text C"), nullptr);
    // The first language searches the Arabic texts.
    tree.set_Language(Get_Lang1());
    // No node was given an Arabic text, so nothing matches although three Latin texts contain the
    // word.
    EXPECT_EQ(tree.Find_Nearst("cash"), nullptr);
}

TEST(Tree_Outline, UpdatesDeferNumberingAndRowCounts) {
    Counting_Outline tree;
    tree.BeginUpdate();
    tree.BeginUpdate();
    // Adding and expanding eight nodes inside the update must not announce a single row count.
    auto n = build(tree, sample);
    EXPECT_EQ(tree.row_count_sets, 0);
    // Closes the inner of two nested updates; the deferred work waits for the outer one, which
    // then reports all eight rows in one call.
    tree.EndUpdate();
    EXPECT_EQ(tree.row_count_sets, 0);
    tree.set_SelectedItem(3);  // nothing while an update runs
    EXPECT_EQ(tree.Current_Node(), tree.RootNode());
    tree.EndUpdate();
    EXPECT_EQ(tree.row_count_sets, 1);
    EXPECT_EQ(tree.shown_rows, 8);
    expect_consistent(tree);
    tree.EndUpdate();  // unbalanced: nothing
    EXPECT_EQ(tree.row_count_sets, 1);
    (void)n;
}

TEST(Tree_Outline, ListsFindNodesByIdAndCode) {
    O_Tree_Outline tree;
    auto n = build(tree, sample);
    n["A2"]->set_Code_ID("CODE2");
    n["A2"]->f_node_type = "ACC";
    EXPECT_EQ(n["A"]->f_sons.get_by_id("A2"), n["A2"]);
    // A1 was given no code and is still found by its id, while A2 is found by the code set above.
    EXPECT_EQ(n["A"]->f_sons.get_by_code_id("A1"), n["A1"]);
    EXPECT_EQ(n["A"]->f_sons.get_by_code_id("CODE2"), n["A2"]);
    EXPECT_EQ(tree.Find_Node_by_code("CODE2"), n["A2"]);
    EXPECT_EQ(tree.Find_Node_by_node_type("ACC", "CODE2"), n["A2"]);
    // The type and the code must both match; a right code with another type finds nothing.
    EXPECT_EQ(tree.Find_Node_by_node_type("X", "CODE2"), nullptr);
    EXPECT_EQ(tree.GetIDItem("B1"), n["B1"]);
    // These calls take and return outline indexes, not positions among the sons. A's sons are A1
    // at 2 and A2 at 5, because A11 and A12 lie between them; -1 means there is no such son.
    EXPECT_EQ(n["A"]->GetFirstChild(), 2);
    EXPECT_EQ(n["A"]->GetLastChild(), 5);
    EXPECT_EQ(n["A"]->GetNextChild(2), 5);
    EXPECT_EQ(n["A"]->GetPrevChild(2), -1);
    EXPECT_EQ(tree.Node_Level_Text(n["A12"]), "3");
    // Texts are replaced, never added, by the setters.
    n["B"]->SetLText(0, "bee");
    n["B"]->SetLText(5, "ignored");
    EXPECT_EQ(n["B"]->GetLText(0), "bee");
    EXPECT_EQ(n["B"]->FLTexts.count(), 1);
}

// A larger tree changed at random: after each change the rows and indexes found through the
// flat lists (built once enough lookups followed the change) agree with the walks and a recount.
TEST(Tree_Outline, FlatListsAgreeWithTheWalksAfterRandomChanges) {
    O_Tree_Outline tree;
    // The fixed seed repeats the same changes on every run, so a failing step number can be
    // reproduced.
    std::mt19937 random(38);
    std::vector<O_TreeNode*> nodes;
    for (int i = 0; i < 300; ++i) {
        auto node = std::make_unique<O_TreeNode>(&tree);
        node->FID = std::to_string(i);
        // A null parent puts the node at the top level, about one in five. The empty() test has to
        // come first, since the modulo by nodes.size() would otherwise divide by zero.
        O_TreeNode* parent =
            nodes.empty() || random() % 5 == 0 ? nullptr : nodes[random() % nodes.size()];
        nodes.push_back(node.get());
        tree.Add(parent, std::move(node));
    }
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        O_TreeNode* n = nodes[random() % nodes.size()];
        switch (step % 4) {
            case 0:
            case 1:
                n->set_Expanded(!n->Expanded());
                break;
            case 2:
                // The target may be n itself or lie below it; such a move does nothing, so no
                // check is needed here.
                tree.Move_Node(nodes[random() % nodes.size()]->Index(), n->Index(),
                               attach_mode::last_son);
                break;
            default:
                // Deleting a node takes its subtree along, which would leave dangling pointers in
                // nodes; so only a node without sons is deleted, and it is erased from the list at
                // once.
                if (n->Count() == 0) {
                    tree.Delete(n->Index());
                    nodes.erase(std::find(nodes.begin(), nodes.end(), n));
                }
        }
        expect_consistent(tree);
    }
}

}  // namespace
}  // namespace qzv
