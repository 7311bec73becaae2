// The outline behind the tree control (see tree_outline.h).
//
// Invariant: an expanded node has every ancestor expanded, so a collapsed node's subtree is all
// collapsed and every expand count is the number of visible rows below its node. The root is
// always expanded and the grid's row count is its expand count.
#include "ui/grids/tree_outline.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/main_settings.h"

namespace qzv {

namespace {

// The rows kept for the node and its ancestors no longer hold.
void rows_stale(O_TreeNode* node) {
    // Running totals of an ancestor include the whole subtree, so the flags are cleared right up
    // to the root. A stale ancestor left marked valid would send row and index lookups to the
    // wrong son.
    for (O_TreeNode* a = node; a != nullptr; a = a->FParent) a->f_son_rows_valid = false;
}

// Each son of the node with the visible rows and the nodes up to and including it.
const std::vector<O_TreeNode::Son_Rows>& son_rows(const O_TreeNode* node) {
    // Totals are cumulative, which lets the lookups use a binary search. Three sons with expand
    // counts 0, 2 and 0 give rows 1, 4 and 5. The returned reference shows the totals as of this
    // call; a later change followed by another call rewrites the same vector.
    if (!node->f_son_rows_valid) {
        node->f_son_rows.resize(static_cast<std::size_t>(node->Count()));
        int rows = 0, nodes = 0;
        for (int i = 0; i < node->Count(); ++i) {
            O_TreeNode* son = node->GetNode(i);
            rows += 1 + son->FExpandCount;
            nodes += 1 + son->f_size;
            node->f_son_rows[static_cast<std::size_t>(i)] = {rows, nodes, son};
        }
        node->f_son_rows_valid = true;
    }
    return node->f_son_rows;
}

// Every node of the subtree collapsed, counts 0.
void collapse_all(O_TreeNode* node) {
    // This covers the node and its ancestors; the loop below clears the flag of the descendants,
    // whose totals change as their sons' counts drop to 0. The ancestors' expand counts are not
    // touched here, so the caller must correct them.
    rows_stale(node);
    std::vector<O_TreeNode*> stack{node};
    while (!stack.empty()) {
        O_TreeNode* n = stack.back();
        stack.pop_back();
        n->FState = false;
        n->FExpandCount = 0;
        n->f_son_rows_valid = false;
        for (int i = 0; i < n->Count(); ++i) stack.push_back(n->GetNode(i));
    }
}

// Adds to the expand counts of the node and its expanded ancestors.
void add_to_counts(O_TreeNode* node, int delta) {
    rows_stale(node);
    // The climb stops at the first collapsed node: its count stays 0, and nothing below it adds
    // visible rows further up. When the node itself is collapsed no count changes.
    for (O_TreeNode* a = node; a != nullptr && a->FState; a = a->FParent) a->FExpandCount += delta;
}

// Depth-first search below the root, which is itself not tested. Sons are pushed last to first so
// that the first son is popped next. The match runs before the node's sons are read; a match that
// returns false throughout turns the search into a visit of the whole tree, as Destroy_Data uses
// it.
template <class Match>
O_TreeNode* first_in_order(O_TreeNode* root, Match match) {
    std::vector<O_TreeNode*> stack;
    for (int i = root->Count() - 1; i >= 0; --i) stack.push_back(root->GetNode(i));
    while (!stack.empty()) {
        O_TreeNode* n = stack.back();
        stack.pop_back();
        if (match(n)) return n;
        for (int i = n->Count() - 1; i >= 0; --i) stack.push_back(n->GetNode(i));
    }
    return nullptr;
}

}  // namespace

// Compares the two paths from the root downwards. At the first level where they part, the order of
// those two siblings decides; if one path ends first, that node is an ancestor and comes before
// its descendants. Both nodes must be linked to their parents for the answer to mean anything.
bool Tree_Node_Precedes(const O_TreeNode* a, const O_TreeNode* b) {
    if (a == b) return false;
    std::vector<const O_TreeNode*> path_a, path_b;
    for (const O_TreeNode* x = a; x != nullptr; x = x->FParent) path_a.push_back(x);
    for (const O_TreeNode* x = b; x != nullptr; x = x->FParent) path_b.push_back(x);
    auto ia = path_a.rbegin();
    auto ib = path_b.rbegin();
    if (*ia != *ib) return false;  // not in the same tree
    for (;;) {
        ++ia;
        ++ib;
        if (ia == path_a.rend()) return true;  // a is an ancestor of b
        if (ib == path_b.rend()) return false;
        if (*ia != *ib) return (*ia)->GetNodeOrder() < (*ib)->GetNodeOrder();
    }
}

// ---- Life

O_Tree_Outline::O_Tree_Outline() { new_root(); }

O_Tree_Outline::~O_Tree_Outline() { free_subtree(std::move(FRootNode)); }

// Puts the outline into its empty state. The constructor runs this, when overrides in a derived
// class are not yet in effect, so it calls no view hook; Clear calls them afterwards. UpdateCount
// returns to 0 too, so a Clear between BeginUpdate and EndUpdate ends the update, and that
// EndUpdate then does nothing.
void O_Tree_Outline::new_root() {
    flat_stale();
    FRootNode = std::make_unique<O_TreeNode>(this);
    FRootNode->FState = true;
    FGoodNode = FRootNode.get();
    FSelectedItem = FRootNode.get();
    FPrevItem = nullptr;
    UpdateCount = 0;
    FBlockInsert = false;
    f_row = 0;
    // With the root alone there is nothing left to number.
    f_numbered_to_end = true;
}

void O_Tree_Outline::free_subtree(std::unique_ptr<O_TreeNode> node) {
    // Ownership is released because the loop deletes the nodes itself, using a stack instead of
    // recursion so that depth costs no call stack. A node's sons are pushed before it is deleted,
    // as its list goes with it.
    std::vector<O_TreeNode*> stack{node.release()};
    while (!stack.empty()) {
        O_TreeNode* n = stack.back();
        stack.pop_back();
        for (int i = 0; i < n->Count(); ++i) stack.push_back(n->GetNode(i));
        delete n;
    }
}

void O_Tree_Outline::Clear() {
    free_subtree(std::move(FRootNode));
    new_root();
    Set_Row_Count(0);
    Refresh_View();
}

void O_Tree_Outline::Destroy_Data() {
    first_in_order(FRootNode.get(), [](O_TreeNode* n) {
        n->Free_Data();
        return false;
    });
}

// ---- Numbering

void O_Tree_Outline::good_node_back(O_TreeNode* node) {
    // Indexes are right up to and including FGoodNode. A change at the node spoils the numbers
    // from there on, so the mark falls back to the previous sibling, or to the parent for a first
    // son. A mark that already lies before the node stays. The node must be linked when this runs,
    // since both its siblings and its path are read.
    if (FGoodNode == node || Tree_Node_Precedes(node, FGoodNode)) {
        O_TreeNode* prev = node->Prev_Sibling();
        FGoodNode = prev != nullptr ? prev : node->FParent;
    }
}

void O_Tree_Outline::renumber_to(O_TreeNode* target) {
    // Continues the numbering from FGoodNode until the target is reached. The target must lie
    // after FGoodNode: one before it would not be met, and the walk would run on to the end. A
    // null target asks for exactly that, the numbering of all the rest.
    O_TreeNode* n = FGoodNode;
    int index = n->FIndex;
    // The path from the top level down to n, each node with its place among its parent's sons.
    std::vector<std::pair<O_TreeNode*, int>> path;
    for (O_TreeNode* x = n; x->FParent != nullptr; x = x->FParent)
        path.emplace_back(x, x->GetNodeOrder());
    // The path was gathered from n upwards; reversed, its back is n, the end the walk pops from.
    std::vector<std::pair<O_TreeNode*, int>>(path.rbegin(), path.rend()).swap(path);
    while (n != target) {
        if (n->Count() > 0) {
            n = n->GetNode(0);
            path.emplace_back(n, 0);
        } else {
            // No sons, so go up until some node on the path has a next sibling. In a tree A(B, C),
            // D with B at index 2, B leads to C as 3; C has no next sibling, so it and A are
            // popped and D becomes 4. The stored places spare a search for the node's position at
            // each step.
            O_TreeNode* next = nullptr;
            while (next == nullptr && !path.empty()) {
                auto [x, place] = path.back();
                path.pop_back();
                next = x->FParent->GetNode(place + 1);
                if (next != nullptr) path.emplace_back(next, place + 1);
            }
            // Running off the top level means the last node has its number, so Node_Index can
            // answer without comparing positions until the next attach or detach.
            if (next == nullptr) {
                f_numbered_to_end = true;
                return;
            }
            n = next;
        }
        n->FIndex = ++index;
        FGoodNode = n;
    }
}

void O_Tree_Outline::renumber_all() {
    FGoodNode = FRootNode.get();
    renumber_to(nullptr);
}

int O_Tree_Outline::Node_Index(O_TreeNode* node) {
    if (node == FRootNode.get()) return 0;
    if (f_numbered_to_end) return node->FIndex;
    // A node after FGoodNode may hold an old number, so the numbering is first carried forward to
    // it and no further. At or before FGoodNode the stored index already holds.
    if (node != FGoodNode && !Tree_Node_Precedes(node, FGoodNode)) renumber_to(node);
    return node->FIndex;
}

O_TreeNode* O_Tree_Outline::Node_Of_Index(int index) {
    if (index < 0) return nullptr;
    if (const Flat_Lists* flat = flat_lists())
        return index < static_cast<int>(flat->nodes.size()) ? flat->nodes[index] : nullptr;
    return Node_Of_Index_By_Counts(index);
}

O_TreeNode* O_Tree_Outline::Node_Of_Index_By_Counts(int index) const {
    if (index < 0) return nullptr;
    // Indexes number the nodes depth first: the son whose nodes hold the index is found among
    // the counts kept, as a search by the sons' indexes would find it.
    int position = index;  // among the nodes below n, from 1
    O_TreeNode* n = FRootNode.get();
    while (position > 0) {
        const auto& sons = son_rows(n);
        const auto found =
            std::lower_bound(sons.begin(), sons.end(), position,
                             [](const O_TreeNode::Son_Rows& s, int p) { return s.nodes < p; });
        if (found == sons.end()) return nullptr;
        position -= (found == sons.begin() ? 0 : (found - 1)->nodes) + 1;
        n = found->son;
    }
    return n;
}

O_TreeNode* O_Tree_Outline::checked_node(int index) {
    O_TreeNode* node = Node_Of_Index(index);
    if (node == nullptr) throw ETreeError(tree_error::index_not_found);
    return node;
}

// ---- Attaching and detaching

void O_Tree_Outline::attach(O_TreeNode* parent, int position, std::unique_ptr<O_TreeNode> node) {
    // Links the node and brings sizes, expand counts and the numbering mark up to date, but leaves
    // renumbering and the view to the caller. Checks of depth and of cycles must come before this
    // call.
    f_numbered_to_end = false;
    flat_stale();
    O_TreeNode* n = node.release();
    n->FParent = parent;
    n->FTree = this;
    if (position < 0 || position >= parent->Count())
        parent->FList.add(n);
    else
        parent->FList.insert(position, n);
    parent->f_sons.add(n);
    rows_stale(parent);
    // Subtree sizes count hidden nodes as well, so unlike the expand counts they are raised in
    // every ancestor, collapsed or not.
    for (O_TreeNode* a = parent; a != nullptr; a = a->FParent) a->f_size += 1 + n->f_size;
    // Under a collapsed parent an expanded subtree would break the invariant, so it is collapsed
    // and adds no rows. Under an expanded parent it brings its own row plus the rows it already
    // shows.
    if (!parent->FState)
        collapse_all(n);
    else
        add_to_counts(parent, 1 + n->FExpandCount);
    // Must follow the linking, because the comparison with FGoodNode climbs through the new
    // parent.
    good_node_back(n);
}

std::unique_ptr<O_TreeNode> O_Tree_Outline::detach(O_TreeNode* node) {
    f_numbered_to_end = false;
    flat_stale();
    // Must come before the unlinking: the node's previous sibling and parent are needed, and
    // FGoodNode may lie inside the subtree that is leaving.
    good_node_back(node);
    O_TreeNode* parent = node->FParent;
    if (parent->FState) add_to_counts(parent, -(1 + node->FExpandCount));
    parent->FList.Remove(node);
    parent->f_sons.Remove(node);
    rows_stale(parent);
    for (O_TreeNode* a = parent; a != nullptr; a = a->FParent) a->f_size -= 1 + node->f_size;
    // FTree is left set, so a detached node is recognised by its missing parent and not by its
    // tree.
    node->FParent = nullptr;
    return std::unique_ptr<O_TreeNode>(node);
}

int O_Tree_Outline::Attach_Node(O_TreeNode* node, std::unique_ptr<O_TreeNode> new_node, int mode) {
    if (mode == attach_mode::parent_last && node == nullptr)
        throw ETreeError(tree_error::invalid_index);
    if (!new_node) return -1;
    O_TreeNode* parent = nullptr;
    int position = -1;
    if (mode == attach_mode::before) {
        if (node == nullptr || node->FParent == nullptr)
            throw ETreeError(tree_error::invalid_index);
        parent = node->FParent;
        position = node->GetNodeOrder();
    } else {
        parent = node != nullptr ? node : FRootNode.get();
    }
    // Checked before anything is linked, so the exception leaves the tree as it was; the new node
    // is destroyed with its pointer.
    if (parent->Level() > max_outline_depth) throw ETreeError(tree_error::depth_exceeded);
    const int rows = Row_Count();
    O_TreeNode* n = new_node.get();
    attach(parent, position, std::move(new_node));
    // During an update the node is attached and counted but not numbered, so there is no index to
    // answer; EndUpdate numbers the tree once for all changes.
    if (FBlockInsert) return -1;
    renumber_to(n);
    // A node put under a collapsed parent changes no visible row, and the view is then left alone.
    if (Row_Count() != rows) {
        Reset_Row_Count();
        Refresh_View();
    }
    return n->FIndex;
}

int O_Tree_Outline::Add(O_TreeNode* parent, std::unique_ptr<O_TreeNode> node) {
    const int index = Attach_Node(parent != nullptr ? parent : FRootNode.get(), std::move(node),
                                  attach_mode::last_son);
    if (parent == nullptr) Set_Current_Silently(FRootNode.get());
    return index;
}

int O_Tree_Outline::AddChild(O_TreeNode* parent, std::unique_ptr<O_TreeNode> node) {
    if (parent == nullptr) throw ETreeError(tree_error::invalid_index);
    const int index = Attach_Node(parent, std::move(node), attach_mode::last_son);
    Set_Current_Silently(parent);
    return index;
}

int O_Tree_Outline::Insert(O_TreeNode* sibling, std::unique_ptr<O_TreeNode> node) {
    // The raw pointer is taken first because the move below empties the owner, and without a
    // sibling the new node is the one made current.
    O_TreeNode* n = node.get();
    const int index = sibling != nullptr
                          ? Attach_Node(sibling, std::move(node), attach_mode::before)
                          : Attach_Node(FRootNode.get(), std::move(node), attach_mode::last_son);
    Set_Current_Silently(sibling != nullptr ? sibling : n);
    return index;
}

// ---- Moving, levels and deleting

void O_Tree_Outline::move_to(O_TreeNode* node, O_TreeNode* parent, O_TreeNode* before,
                             bool collapse) {
    O_TreeNode* old_parent = node->FParent;
    // The order of the sibling is read below only after this detach, since removal may shift it.
    // Moving X before Z among X, Y, Z: once X is out Z has order 1 and X lands between Y and Z,
    // while the earlier order 2 would put it after Z.
    std::unique_ptr<O_TreeNode> owned = detach(node);
    if (collapse) collapse_all(node);
    attach(parent, before != nullptr ? before->GetNodeOrder() : -1, std::move(owned));
    // A parent left without sons (not the root) collapses.
    if (old_parent != FRootNode.get() && old_parent->Count() == 0 && old_parent->FState)
        old_parent->FState = false;
}

void O_Tree_Outline::after_change() {
    if (FBlockInsert) return;
    renumber_all();
    Reset_Row_Count();
    Refresh_View();
}

void O_Tree_Outline::Move_Node(int destination, int source, int mode) {
    // Destination 0 is the root, which can take a last son but has no parent to hold a sibling, so
    // only mode 1 accepts it.
    if ((mode == attach_mode::parent_last || mode == attach_mode::before) && destination < 1)
        throw ETreeError(tree_error::invalid_index);
    if (source < 1) throw ETreeError(tree_error::invalid_index);
    O_TreeNode* node = checked_node(source);
    O_TreeNode* dest = checked_node(destination);
    // Hanging a node below its own descendant would cut the subtree off from the root as a cycle,
    // so such a move is ignored without an error.
    if (dest->Is_In_Subtree_Of(node)) return;
    if (dest->Level() > max_outline_depth) throw ETreeError(tree_error::depth_exceeded);
    const bool collapse = !dest->FState;
    if (mode == attach_mode::last_son)
        move_to(node, dest, nullptr, collapse);
    else if (mode == attach_mode::before)
        move_to(node, dest->FParent, dest, collapse);
    else
        move_to(node, dest->FParent, nullptr, collapse);
    after_change();
}

void O_Tree_Outline::Node_Level_Changed(O_TreeNode* node, int level) {
    if (node->FParent == nullptr || level < 1) throw ETreeError(tree_error::level_assignment);
    const int current = node->Level();
    if (level == current) return;
    if (level > current) {
        // Each step makes the node the last son of its previous sibling: check every step first.
        const int steps = level - current;
        O_TreeNode* sibling = node->Prev_Sibling();
        // Going from level 2 to 4 takes two steps: the previous sibling must exist, and so must
        // its last son, which becomes the previous sibling after the first step. Testing this up
        // front means a refused change has moved nothing.
        for (int i = 1; i <= steps; ++i) {
            if (sibling == nullptr) throw ETreeError(tree_error::level_assignment);
            if (i < steps) sibling = sibling->Last_Son();
        }
        if (level - 1 > max_outline_depth) throw ETreeError(tree_error::depth_exceeded);
        for (int i = 0; i < steps; ++i) {
            O_TreeNode* parent = node->Prev_Sibling();
            move_to(node, parent, nullptr, false);
        }
    } else {
        O_TreeNode* ancestor = node;
        // Climbs to the ancestor that already has the wanted level. The node is placed right after
        // it, before its next sibling, or last when there is none. From level 4 to 2 the loop
        // climbs twice.
        for (int i = current; i > level; --i) ancestor = ancestor->FParent;
        O_TreeNode* next = ancestor->Next_Sibling();
        move_to(node, ancestor->FParent, next, false);
    }
    after_change();
}

void O_Tree_Outline::Delete(int index) {
    if (index <= 0) throw ETreeError(tree_error::invalid_index);
    O_TreeNode* node = checked_node(index);
    O_TreeNode* parent = node->FParent;
    // The deleted node's parent becomes current when the current node goes with the subtree.
    const bool current_goes = FSelectedItem->Is_In_Subtree_Of(node);
    // FPrevItem is cleared before the subtree is freed, as it would otherwise point to a deleted
    // node. The current node is replaced below, before the view is reset and reads it.
    if (FPrevItem != nullptr && FPrevItem->Is_In_Subtree_Of(node)) FPrevItem = nullptr;
    std::unique_ptr<O_TreeNode> owned = detach(node);
    // Its expand count is already 0 here, because detach took off the last son's rows, so clearing
    // the state is enough.
    if (parent != FRootNode.get() && parent->Count() == 0 && parent->FState) parent->FState = false;
    free_subtree(std::move(owned));
    if (current_goes) FSelectedItem = parent;
    if (!FBlockInsert) {
        Reset_Row_Count();
        Refresh_View();
    }
    if (current_goes) Changed();
}

// ---- Expanding

void O_Tree_Outline::set_expanded(O_TreeNode* node, bool expanded) {
    if (node == FRootNode.get()) return;
    if (node->FParent == nullptr) {  // not attached yet
        node->FState = expanded;
        return;
    }
    flat_stale();
    if (expanded) {
        // Parents are expanded first, from the top down, which keeps the invariant. Opening the
        // parent counts the node's own row; the node then adds only the rows of its sons.
        if (!node->FParent->FState) set_expanded(node->FParent, true);
        if (node->FState) return;
        node->FState = true;
        // The node was collapsed, so by the invariant its whole subtree is, and the new rows are
        // exactly its sons.
        node->FExpandCount = node->Count();
        add_to_counts(node->FParent, node->FExpandCount);
    } else {
        if (!node->FState) return;
        // Saved before collapse_all sets it to 0, since the ancestors must lose the same number of
        // rows.
        const int rows = node->FExpandCount;
        collapse_all(node);
        add_to_counts(node->FParent, -rows);
    }
}

void O_Tree_Outline::Node_Expanded_Changed(O_TreeNode* node, bool expanded) {
    set_expanded(node, expanded);
    // Counts are already right at this point even during an update; only the view waits for
    // EndUpdate.
    if (FBlockInsert) return;
    Reset_Row_Count();
    Refresh_View();
}

void O_Tree_Outline::Expand_Node(O_TreeNode* node) {
    if (node == nullptr) return;
    node->Expand();
    if (FOnExpand) FOnExpand(node);
}

void O_Tree_Outline::Collapse_Node(O_TreeNode* node) {
    if (node == nullptr) return;
    node->Collapse();
    if (FOnCollapse) FOnCollapse(node);
}

void O_Tree_Outline::FullExpand() {
    BeginUpdate();
    for (int i = 0; i < ItemCount(); ++i)
        if (Get(i)->Count() > 0) Get(i)->FullExpand();
    EndUpdate();
    if (FOnFullExpand) FOnFullExpand();
}

void O_Tree_Outline::FullCollapse() {
    BeginUpdate();
    for (int i = 0; i < ItemCount(); ++i) Get(i)->Collapse();
    EndUpdate();
    if (FOnFullCollapse) FOnFullCollapse();
}

std::string O_Tree_Outline::Node_Level_Text(O_TreeNode* node) {
    return std::to_string(node->Level());
}

void O_Tree_Outline::Node_Text_Changed(O_TreeNode* node) {
    (void)node;
    if (!FBlockInsert) Refresh_View();
}

void O_Tree_Outline::BeginUpdate() {
    // Updates nest: only the outermost BeginUpdate sets the flag, and only the EndUpdate that
    // brings the count back to 0 clears it and does the deferred work.
    if (UpdateCount++ == 0) FBlockInsert = true;
}

void O_Tree_Outline::EndUpdate() {
    // A call without an open update has no effect, so the count cannot go below 0.
    if (UpdateCount == 0 || --UpdateCount > 0) return;
    FBlockInsert = false;
    renumber_all();
    Reset_Row_Count();
    Refresh_View();
}

// ---- Flat lists

void O_Tree_Outline::flat_stale() {
    // The vectors keep their old pointers, which may belong to nodes deleted since, so they must
    // not be read while valid is false. Any change of structure or of expansion has to come
    // through here.
    f_flat.valid = false;
    f_flat.walks = 0;
}

const O_Tree_Outline::Flat_Lists* O_Tree_Outline::flat_lists() const {
    if (f_flat.valid) return &f_flat;
    // Building visits every node: worth it once the walks since the change add up to as much.
    if (++f_flat.walks * 8 < FRootNode->f_size + 1) return nullptr;
    f_flat.rows.clear();
    f_flat.nodes.clear();
    f_flat.rows.reserve(static_cast<std::size_t>(Row_Count()));
    f_flat.nodes.reserve(static_cast<std::size_t>(FRootNode->f_size + 1));
    // Depth first, each node with whether it is shown (every ancestor below the root expanded).
    std::vector<std::pair<O_TreeNode*, bool>> stack{{FRootNode.get(), false}};
    while (!stack.empty()) {
        auto [n, shown] = stack.back();
        stack.pop_back();
        f_flat.nodes.push_back(n);
        n->f_flat_row = shown ? static_cast<int>(f_flat.rows.size()) : -1;
        if (shown) f_flat.rows.push_back(n);
        const bool sons_shown = (shown || n == FRootNode.get()) && n->FState;
        for (int i = n->Count() - 1; i >= 0; --i) stack.emplace_back(n->GetNode(i), sons_shown);
    }
    f_flat.valid = true;
    return &f_flat;
}

O_TreeNode* O_Tree_Outline::visible_ancestor(O_TreeNode* node) const {
    // The stored row is trusted only while the lists are valid. Otherwise the climb overwrites its
    // answer at each collapsed ancestor, so the topmost one remains; that one is visible, since
    // everything above it is expanded.
    if (f_flat.valid && node->f_flat_row >= 0) return node;
    O_TreeNode* shown = node;
    for (O_TreeNode* a = node->FParent; a != nullptr; a = a->FParent)
        if (!a->FState) shown = a;
    return shown;
}

// ---- Rows and the current node

O_TreeNode* O_Tree_Outline::GetVisibleNode(int row) const {
    if (row < 0) return nullptr;
    if (const Flat_Lists* flat = flat_lists())
        return row < static_cast<int>(flat->rows.size()) ? flat->rows[row] : nullptr;
    return Visible_Node_By_Counts(row);
}

O_TreeNode* O_Tree_Outline::Visible_Node_By_Counts(int row) const {
    if (row < 0) return nullptr;
    int position = row + 1;  // among the visible nodes below the root, from 1
    const O_TreeNode* n = FRootNode.get();
    for (;;) {
        // The son whose rows hold the position: whole subtrees are skipped by their counts.
        const auto& rows = son_rows(n);
        const auto found =
            std::lower_bound(rows.begin(), rows.end(), position,
                             [](const O_TreeNode::Son_Rows& s, int p) { return s.rows < p; });
        if (found == rows.end()) return nullptr;
        // The position at which the found son itself is shown. If it is not the one wanted, the
        // rows up to and including that son are taken off and the search goes on among its sons.
        const int first = (found == rows.begin() ? 0 : (found - 1)->rows) + 1;
        if (position == first) return found->son;
        position -= first;
        n = found->son;
    }
}

int O_Tree_Outline::Node_Row(const O_TreeNode* node) const {
    if (node == nullptr || node->FParent == nullptr) return -1;
    if (node->FTree == this && flat_lists() != nullptr) return node->f_flat_row;
    return Node_Row_By_Counts(node);
}

int O_Tree_Outline::Node_Row_By_Counts(const O_TreeNode* node) const {
    if (node == nullptr || node->FParent == nullptr) return -1;
    for (const O_TreeNode* a = node->FParent; a != nullptr; a = a->FParent)
        if (!a->FState) return -1;
    // Adds, at each level, the node's own row and the rows of the siblings before it. For the
    // first son of the second top-level node, after a first one showing a single row, that is 1 +
    // 0 and then 1 + 1, so position 3 and row 2.
    int position = 0;
    for (const O_TreeNode* x = node; x->FParent != nullptr; x = x->FParent) {
        const auto& sons = son_rows(x->FParent);
        std::size_t order = 0;
        while (sons[order].son != x) ++order;
        position += 1 + (order > 0 ? sons[order - 1].rows : 0);
    }
    return position - 1;
}

void O_Tree_Outline::Reset_Row_Count() {
    if (FBlockInsert) return;
    // The row count is set before the row moves, so that the row moved to lies within it.
    Set_Row_Count(Row_Count());
    O_TreeNode* shown = visible_ancestor(FSelectedItem);
    // When a collapse has hidden the current node, its visible ancestor becomes current through
    // Select_Node, with the change events. If it is still shown, only its row may have shifted and
    // no event runs.
    if (shown != FSelectedItem)
        Select_Node(shown);
    else if (FSelectedItem != FRootNode.get())
        Move_Row(Node_Row(FSelectedItem));
}

void O_Tree_Outline::Set_Current_Silently(O_TreeNode* node) {
    FSelectedItem = node;
    if (node != FRootNode.get() && !FBlockInsert) Move_Row(Node_Row(visible_ancestor(node)));
}

void O_Tree_Outline::Select_Node(O_TreeNode* node) {
    // Selecting the current node again brings the row back to it without events and leaves
    // FPrevItem as it was.
    if (node == FSelectedItem) {
        if (node != FRootNode.get()) Move_Row(Node_Row(node));
        return;
    }
    T_Logic ok = Logic_True;
    if (FBeforeChange) FBeforeChange(FSelectedItem, node, ok);
    FPrevItem = FSelectedItem;
    FSelectedItem = node;
    if (node != FRootNode.get()) Move_Row(Node_Row(node));
    Changed();
}

void O_Tree_Outline::Changed() {
    if (FOnChange) FOnChange(FSelectedItem);
}

int O_Tree_Outline::SelectedItem() {
    // Reading the selection can change it: with the root current and nodes present, the node on
    // the view's current row is taken over, and a hidden node gives way to its visible ancestor.
    // Neither runs an event.
    if (FSelectedItem == FRootNode.get() && ItemCount() > 0)
        if (O_TreeNode* focused = Get_Focused_Node()) FSelectedItem = focused;
    FSelectedItem = visible_ancestor(FSelectedItem);
    return FSelectedItem->Index();
}

void O_Tree_Outline::set_SelectedItem(int index) {
    if (FBlockInsert) return;
    // While there are nodes the root cannot be selected by index, and 0 means the first node. In
    // an empty tree 0 equals the root's own index, so the next test returns before the range check
    // can throw.
    if (index == 0 && ItemCount() > 0) index = 1;
    if (index == FSelectedItem->Index()) return;
    if (index < 1) throw ETreeError(tree_error::invalid_selection);
    Select_Node(visible_ancestor(checked_node(index)));
}

void O_Tree_Outline::set_Current_Node(O_TreeNode* node) {
    // The tree alone is not enough, as a detached node keeps its FTree; the climb to the root
    // shows that it is still attached.
    if (node == nullptr || node->FTree != this || !node->Is_In_Subtree_Of(FRootNode.get()))
        throw ETreeError(tree_error::invalid_current);
    set_SelectedItem(node->Index());
}

// ---- Searches

O_TreeNode* O_Tree_Outline::GetIDItem(std::string_view id) const {
    return first_in_order(FRootNode.get(), [&](O_TreeNode* n) { return n->FID == id; });
}

O_TreeNode* O_Tree_Outline::Find_Node_by_code(std::string_view code) const {
    return first_in_order(FRootNode.get(), [&](O_TreeNode* n) { return n->Code_ID() == code; });
}

O_TreeNode* O_Tree_Outline::Find_Node_by_node_type(std::string_view type,
                                                   std::string_view code) const {
    return first_in_order(FRootNode.get(), [&](O_TreeNode* n) {
        return n->Code_ID() == code && n->f_node_type == type;
    });
}

O_TreeNode* O_Tree_Outline::Set_Current_Node_By_Id(std::string_view id) {
    O_TreeNode* node = GetIDItem(id);
    if (node == nullptr) return nullptr;
    // Without this a hidden node would be replaced by its collapsed ancestor in set_SelectedItem.
    // During an update that call does nothing, yet the node found is still returned.
    node->Expand_Parents();
    set_SelectedItem(node->Index());
    return node;
}

O_TreeNode* O_Tree_Outline::Find_Nearst_From_Node(O_TreeNode* node, std::string_view text) const {
    // A son is tested before its own sons, so matches come in depth-first order. The starting node
    // itself is not tested.
    for (int i = 0; i < node->Count(); ++i) {
        O_TreeNode* son = node->GetNode(i);
        if (son->Search_text_In_Node(text) == Logic_True) return son;
        if (O_TreeNode* found = Find_Nearst_From_Node(son, text)) return found;
    }
    return nullptr;
}

O_TreeNode* O_Tree_Outline::Find_Nearst(std::string_view text) const {
    for (int i = 0; i < ItemCount(); ++i)
        if (O_TreeNode* found = Find_Nearst_From_Node(Get(i), text)) return found;
    return nullptr;
}

// ---- Keys

void O_Tree_Outline::Tree_Key_Down(plat::Key_Code key, plat::Shift_State shift) {
    if (ItemCount() == 0) return;
    const bool ctrl = (shift & plat::shift::ctrl) != 0;
    O_TreeNode* focused = Get_Focused_Node();
    O_TreeNode* target = nullptr;
    switch (key) {
        case plat::vk::end:
            // The last visible node: from the last top-level node down through last sons for as
            // long as they are expanded.
            target = Get(ItemCount() - 1);
            while (target->FState && target->Count() > 0) target = target->Last_Son();
            break;
        case plat::vk::home:
            target = Get(0);
            break;
        case plat::vk::left:
            if (focused != nullptr) target = focused->FParent;
            if (target == FRootNode.get()) target = nullptr;
            if (target == nullptr) return Beep_Sound();
            break;
        case plat::vk::right:
            // Right moves to the first son only when the node is already expanded; it does not
            // expand a collapsed one.
            if (focused != nullptr && focused->FState && focused->Count() > 0)
                target = focused->GetNode(0);
            if (target == nullptr) return Beep_Sound();
            break;
        case plat::vk::up:
        case plat::vk::down:
            // Without Ctrl the grid has already moved its row, so the node now on that row is
            // simply made current. With Ctrl the move goes to a sibling, passing over the rows of
            // the subtrees between.
            if (!ctrl) {
                target = focused;
                break;
            }
            if (focused != nullptr)
                target = key == plat::vk::up ? focused->Prev_Sibling() : focused->Next_Sibling();
            if (target == nullptr) return Beep_Sound();
            break;
        case plat::vk::multiply:
            if (ctrl) return FullExpand();
            target = focused;
            break;
        default:
            target = focused;
    }
    if (target != nullptr) Select_Node(target);
}

bool O_Tree_Outline::Tree_Key_Press(char32_t key) {
    O_TreeNode* current = FSelectedItem;
    if (current == FRootNode.get()) return false;
    switch (key) {
        case U'*':
            current->FullExpand();
            return true;
        case U'+':
            // Goes through Expand_Node so that FOnExpand runs; it runs even when the node was
            // expanded before.
            Expand_Node(current);
            return true;
        case U'-':
            Collapse_Node(current);
            return true;
        default:
            return false;
    }
}

void O_Tree_Outline::Toggle_Current() {
    O_TreeNode* current = FSelectedItem;
    if (current == FRootNode.get()) return;
    if (current->FState)
        Collapse_Node(current);
    else
        Expand_Node(current);
}

}  // namespace qzv
