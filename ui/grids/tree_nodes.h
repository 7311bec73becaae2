// The nodes of the system's trees: a node with its sons, its Arabic and Latin texts, its ids and
// its place in the tree's numbering, the list of nodes by id and code, and the tree's error.
// The nodes hold no widget: the outline (tree_outline.h) keeps them and the tree control draws
// them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/errors.h"
#include "core/object_lists.h"
#include "core/text_search.h"
#include "platform/gui/colors.h"

namespace qzv {

class O_Tree_Outline;
class O_TreeNode;

// The tree's errors; the texts are those of the messages below.
class ETreeError : public Error {
public:
    using Error::Error;
};

namespace tree_error {
inline constexpr const char* invalid_index = "Invalid outline index";
inline constexpr const char* index_not_found = "Outline index not found";
inline constexpr const char* depth_exceeded = "Maximum outline depth exceeded";
inline constexpr const char* invalid_selection = "Invalid selection";
inline constexpr const char* level_assignment = "Incorrect level assignment";
inline constexpr const char* invalid_current = "Invalid value for current item";
}  // namespace tree_error

// Nodes in the order they were attached (not owned).
class o_treenode_list : public O_List {
public:
    O_TreeNode* get_item(int index) const;
    // The first node whose FID equals the id exactly.
    O_TreeNode* get_by_id(std::string_view id) const;
    // The first node whose Code_ID equals the code.
    O_TreeNode* get_by_code_id(std::string_view code) const;
};

class O_TreeNode : public Object {
public:
    explicit O_TreeNode(O_Tree_Outline* tree);
    ~O_TreeNode() override;
    O_TreeNode(const O_TreeNode&) = delete;
    O_TreeNode& operator=(const O_TreeNode&) = delete;

    // Virtual slots.
    virtual std::string Dict_Id() const { return F_Dict_Id; }
    virtual bool HasChildren() const { return Count() > 0; }

    void Free_Data() { FData.reset(); }
    // Son at an index, none outside 0 to Count - 1.
    O_TreeNode* GetNode(int index) const;
    int Count() const { return FList.count(); }

    // Texts: those of the tree's language (Latin when it is the second system language).
    const Text_Lines& Texts() const;
    std::string GetAText(int index) const;
    std::string GetLText(int index) const;
    std::string GetText(int index) const;
    void SetText(int index, std::string_view text);
    // Replace an existing text; other indexes do nothing.
    void SetAText(int index, std::string_view text);
    void SetLText(int index, std::string_view text);
    Text_Lines& ATexts() { return FATexts; }
    Text_Lines& LTexts() { return FLTexts; }
    const Text_Lines& ATexts() const { return FATexts; }
    const Text_Lines& LTexts() const { return FLTexts; }

    std::string Code_ID() const { return F_Code_ID.empty() ? FID : F_Code_ID; }
    void set_Code_ID(std::string_view code) { F_Code_ID = std::string(code); }

    // Depth-first position among all nodes, the root 0 (renumbered on demand).
    int Index();
    int Level() const;
    void set_Level(int level);
    void ChangeLevelBy(int delta) { set_Level(Level() + delta); }
    bool IsVisible() const { return FParent != nullptr && FParent->FState; }
    // Index of the node's top-level ancestor; 0 for the root.
    int TopItem();
    bool Expanded() const { return FState; }
    void set_Expanded(bool on);
    void Expand() { set_Expanded(true); }
    void Collapse() { set_Expanded(false); }
    bool HasItems() const { return HasChildren(); }
    void Expand_Parents();
    void FullExpand();

    int GetDisplayWidth();
    int GetFirstChild();
    int GetLastChild();
    int GetNextChild(int index);
    int GetPrevChild(int index);
    void MoveTo(int destination, int mode);
    // Position among the parent's sons; -1 for the root.
    int GetNodeOrder() const;
    // '1' when the text, trimmed and upper-cased, occurs in the node's search text.
    T_Logic Search_text_In_Node(std::string_view text) const;
    // FID, a blank and the texts (Arabic for the first system language) joined by blanks,
    // trimmed and upper-cased.
    std::string Search_Text() const;

    O_TreeNode* Parent() const { return FParent; }
    O_Tree_Outline* Tree() const { return FTree; }
    // The next and previous son of the parent; none at the ends.
    O_TreeNode* Next_Sibling() const;
    O_TreeNode* Prev_Sibling() const;
    O_TreeNode* Last_Son() const { return Count() > 0 ? GetNode(Count() - 1) : nullptr; }
    // Whether the node lies in the subtree of `ancestor` (the node itself included).
    bool Is_In_Subtree_Of(const O_TreeNode* ancestor) const;

    O_List FList;
    Text_Lines FATexts;
    Text_Lines FLTexts;
    std::unique_ptr<Object> FData;
    O_TreeNode* FParent = nullptr;
    int FIndex = 0;
    bool FState = false;
    O_Tree_Outline* FTree = nullptr;
    int FExpandCount = 0;
    std::string FID;
    std::string F_Code_ID;
    plat::Color F_Color = plat::color::none;
    std::string F_Dict_Id;
    std::string f_node_type;
    int f_tag = -1;
    o_treenode_list f_sons;
    // The width of the node's texts as the tree last measured them, and the key (the font and
    // the texts) it was measured for: the tree measures again only when the key differs.
    std::uint64_t f_texts_key = 0;
    int f_texts_width = -1;

    // Kept by the outline to find rows and indexes without visiting every son: the number of
    // nodes below the node, and each son with the visible rows and the nodes up to and
    // including it and its subtree, rebuilt when marked stale.
    int f_size = 0;
    struct Son_Rows {
        int rows;
        int nodes;
        O_TreeNode* son;
    };
    mutable std::vector<Son_Rows> f_son_rows;
    mutable bool f_son_rows_valid = false;
    // The node's grid row while the outline's flat lists hold; -1 when hidden.
    mutable int f_flat_row = -1;

private:
    void text_changed(T_Language language);
};

}  // namespace qzv
