// The outline behind the tree control, without any widget: the hidden root and its nodes, the
// depth-first numbering kept lazily from the last node known to be right, the expand counts that
// give the visible rows, the current node, attaching, moving, deleting and level changes, the
// searches, the keys and the deferred work of BeginUpdate / EndUpdate. A control shows it by
// overriding the view hooks at the end (row count, current row, repaint).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "platform/gui/keys.h"
#include "ui/grids/tree_nodes.h"

namespace qzv {

using T_TreeChangeEvent = std::function<void(O_TreeNode* node)>;
using T_TreeBeforeChangeEvent =
    std::function<void(O_TreeNode* old_node, O_TreeNode* new_node, T_Logic& ok)>;
using T_TreeExpandEvent = std::function<void(O_TreeNode* node)>;
using T_TreeCollapseEvent = std::function<void(O_TreeNode* node)>;
using T_TreeFullExpandEvent = std::function<void()>;
using T_TreeFullCollapseEvent = std::function<void()>;

// Attach modes of Attach_Node and Move_Node.
namespace attach_mode {
constexpr int parent_last = 0;  // Move_Node: last son of the destination's parent
constexpr int last_son = 1;
constexpr int before = 2;
}  // namespace attach_mode

// Deepest level a node may be attached under.
inline constexpr int max_outline_depth = 255;

class O_Tree_Outline {
public:
    O_Tree_Outline();
    virtual ~O_Tree_Outline();
    O_Tree_Outline(const O_Tree_Outline&) = delete;
    O_Tree_Outline& operator=(const O_Tree_Outline&) = delete;

    // Virtual slots.
    // Mode 1 (0 alike): last son of the node (the root when none for mode 1); mode 2: before
    // the node. Answers the new node's index (-1 while an update runs).
    virtual int Attach_Node(O_TreeNode* node, std::unique_ptr<O_TreeNode> new_node, int mode);
    virtual void Expand_Node(O_TreeNode* node);
    virtual void Collapse_Node(O_TreeNode* node);
    virtual std::string Node_Level_Text(O_TreeNode* node);
    virtual void Move_Node(int destination, int source, int mode);
    virtual O_TreeNode* Current_Node() const { return FSelectedItem; }
    virtual void Delete(int index);
    virtual void FullExpand();
    virtual void FullCollapse();
    virtual void Changed();
    virtual void Clear();

    void set_Current_Node(O_TreeNode* node);
    void clear_nodes() { Clear(); }
    void Destroy_Data();

    // Attaching; the tree owns the node from here on.
    int Add(O_TreeNode* parent, std::unique_ptr<O_TreeNode> node);
    int AddChild(O_TreeNode* parent, std::unique_ptr<O_TreeNode> node);
    int Insert(O_TreeNode* sibling, std::unique_ptr<O_TreeNode> node);

    int ItemCount() const { return FRootNode->Count(); }
    O_TreeNode* Get(int index) const { return FRootNode->GetNode(index); }
    O_TreeNode* RootNode() const { return FRootNode.get(); }
    O_TreeNode* PrevItem() const { return FPrevItem; }

    int SelectedItem();
    void set_SelectedItem(int index);
    // The node of an index; none when no node has it.
    O_TreeNode* Node_Of_Index(int index);

    O_TreeNode* GetIDItem(std::string_view id) const;
    O_TreeNode* Find_Node(std::string_view id) const { return GetIDItem(id); }
    O_TreeNode* Find_Node_by_code(std::string_view code) const;
    O_TreeNode* Find_Node_by_node_type(std::string_view type, std::string_view code) const;
    O_TreeNode* Set_Current_Node_By_Id(std::string_view id);
    // The first node below the top-level nodes whose search text holds the text.
    O_TreeNode* Find_Nearst(std::string_view text) const;
    O_TreeNode* Find_Nearst_From_Node(O_TreeNode* node, std::string_view text) const;

    // Rows: row r shows the node at visible position r + 2 (the root is position 1).
    int Row_Count() const { return FRootNode->FExpandCount; }
    O_TreeNode* GetVisibleNode(int row) const;
    O_TreeNode* Get_Focused_Node() const { return GetVisibleNode(Current_Row()); }
    // The row of a visible node; -1 for the root or a hidden node.
    int Node_Row(const O_TreeNode* node) const;

    // Rows and indexes are found by walking from the root, skipping whole subtrees by their
    // counts; once the lookups since the last change have paid for it, from flat lists of the
    // visible nodes and of all nodes in depth-first order, kept until the next change. These
    // are the walks alone.
    O_TreeNode* Visible_Node_By_Counts(int row) const;
    O_TreeNode* Node_Of_Index_By_Counts(int index) const;
    int Node_Row_By_Counts(const O_TreeNode* node) const;
    virtual int GetNodeDisplayWidth(O_TreeNode* node) {
        (void)node;
        return 0;
    }

    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return FBlockInsert; }

    T_Language Language() const { return FLang; }
    virtual void set_Language(T_Language language) { FLang = language; }

    // Keys after the grid's own handling (the current row already moved); a key that cannot
    // move beeps. Typed "*", "+" and "-" expand or collapse; answers whether it took the key.
    void Tree_Key_Down(plat::Key_Code key, plat::Shift_State shift);
    bool Tree_Key_Press(char32_t key);
    // Double click: the current node collapses when expanded, else expands.
    void Toggle_Current();

    // Told by nodes.
    void Node_Expanded_Changed(O_TreeNode* node, bool expanded);
    void Node_Text_Changed(O_TreeNode* node);
    void Node_Level_Changed(O_TreeNode* node, int level);
    int Node_Index(O_TreeNode* node);

    T_TreeChangeEvent FOnChange;
    T_TreeBeforeChangeEvent FBeforeChange;
    T_TreeExpandEvent FOnExpand;
    T_TreeCollapseEvent FOnCollapse;
    T_TreeFullExpandEvent FOnFullExpand;
    T_TreeFullCollapseEvent FOnFullCollapse;

protected:
    // View hooks: the outline keeps its own current row unless a control shows it.
    virtual int Current_Row() const { return f_row; }
    virtual void Move_Row(int row) { f_row = row; }
    virtual void Set_Row_Count(int count) { (void)count; }
    virtual void Refresh_View() {}

    // Sets the grid's rows to the root's expand count and shows the current node again (its
    // nearest visible ancestor when it is hidden); nothing while an update runs.
    void Reset_Row_Count();
    // Makes a node current without events and moves the row to it.
    void Set_Current_Silently(O_TreeNode* node);
    void Select_Node(O_TreeNode* node);

    T_Language FLang = LANG_NONE;
    bool FBlockInsert = false;
    std::unique_ptr<O_TreeNode> FRootNode;
    O_TreeNode* FGoodNode = nullptr;
    int UpdateCount = 0;
    O_TreeNode* FSelectedItem = nullptr;
    O_TreeNode* FPrevItem = nullptr;

private:
    // The node of each grid row and of each index; each node's row is kept in the node.
    struct Flat_Lists {
        std::vector<O_TreeNode*> rows;
        std::vector<O_TreeNode*> nodes;
        bool valid = false;
        int walks = 0;  // lookups walked since the last change
    };
    // The flat lists, built when the walks since the last change came to an eighth of the
    // nodes; none while walking is cheaper.
    const Flat_Lists* flat_lists() const;
    void flat_stale();
    // The node itself when it is shown, else its highest collapsed ancestor.
    O_TreeNode* visible_ancestor(O_TreeNode* node) const;

    void new_root();
    void attach(O_TreeNode* parent, int position, std::unique_ptr<O_TreeNode> node);
    std::unique_ptr<O_TreeNode> detach(O_TreeNode* node);
    void good_node_back(O_TreeNode* node);
    void renumber_to(O_TreeNode* node);
    void renumber_all();
    void set_expanded(O_TreeNode* node, bool expanded);
    void move_to(O_TreeNode* node, O_TreeNode* parent, O_TreeNode* before, bool collapse);
    // Renumbers, resets the rows and repaints after a move (unless an update runs).
    void after_change();
    O_TreeNode* checked_node(int index);
    void free_subtree(std::unique_ptr<O_TreeNode> node);

    int f_row = 0;
    mutable Flat_Lists f_flat;
    // Every node is numbered: FGoodNode is the last node in depth-first order.
    bool f_numbered_to_end = true;
};

// Whether a comes before b in depth-first order.
bool Tree_Node_Precedes(const O_TreeNode* a, const O_TreeNode* b);

}  // namespace qzv
