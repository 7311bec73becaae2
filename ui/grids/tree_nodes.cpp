// The nodes of the system's trees (see tree_nodes.h).
#include "ui/grids/tree_nodes.h"

#include "core/system_params.h"
#include "core/text_basics.h"
#include "ui/grids/tree_outline.h"

namespace qzv {

// ---- o_treenode_list

O_TreeNode* o_treenode_list::get_item(int index) const {
    // The cast is unchecked, so the list must hold nothing but tree nodes.
    return static_cast<O_TreeNode*>(get_obj(index));
}

O_TreeNode* o_treenode_list::get_by_id(std::string_view id) const {
    for (int i = 0; i < count(); ++i)
        if (O_TreeNode* node = get_item(i); node != nullptr && node->FID == id) return node;
    return nullptr;
}

// Code_ID falls back to FID when a node has no code of its own, so such a node is found here by
// its FID.
O_TreeNode* o_treenode_list::get_by_code_id(std::string_view code) const {
    for (int i = 0; i < count(); ++i)
        if (O_TreeNode* node = get_item(i); node != nullptr && node->Code_ID() == code) return node;
    return nullptr;
}

// ---- O_TreeNode

O_TreeNode::O_TreeNode(O_Tree_Outline* tree) : FTree(tree) {}

O_TreeNode::~O_TreeNode() = default;

O_TreeNode* O_TreeNode::GetNode(int index) const {
    // Returning none outside the range lets Next_Sibling and Prev_Sibling step past either end
    // without a check of their own.
    if (index < 0 || index >= Count()) return nullptr;
    return static_cast<O_TreeNode*>(FList.get_obj(index));
}

const Text_Lines& O_TreeNode::Texts() const {
    const T_Language language = FTree != nullptr ? FTree->Language() : LANG_NONE;
    return language == Get_Lang2() ? FLTexts : FATexts;
}

static std::string text_at(const Text_Lines& texts, int index) {
    return index >= 0 && index < texts.count() ? texts[index] : std::string();
}

std::string O_TreeNode::GetAText(int index) const { return text_at(FATexts, index); }
std::string O_TreeNode::GetLText(int index) const { return text_at(FLTexts, index); }
std::string O_TreeNode::GetText(int index) const { return text_at(Texts(), index); }

void O_TreeNode::SetText(int index, std::string_view text) {
    // Texts returns a reference to one of the two members, so comparing addresses tells which
    // language is shown, even when both hold equal texts.
    if (&Texts() == &FLTexts)
        SetLText(index, text);
    else
        SetAText(index, text);
}

void O_TreeNode::SetAText(int index, std::string_view text) {
    if (index < 0 || index >= FATexts.count()) return;
    FATexts.set_line(index, text);
    text_changed(ARABIC);
}

void O_TreeNode::SetLText(int index, std::string_view text) {
    if (index < 0 || index >= FLTexts.count()) return;
    FLTexts.set_line(index, text);
    text_changed(LATIN);
}

void O_TreeNode::text_changed(T_Language language) {
    if (FParent == nullptr || FTree == nullptr) return;
    // True when the changed language is the one shown: a Latin change with FLTexts shown gives
    // true == true, an Arabic change then gives false == true and the tree is not told.
    const bool shown = (language == LATIN) == (&Texts() == &FLTexts);
    if (shown && FParent->FState) FTree->Node_Text_Changed(this);
}

int O_TreeNode::Index() { return FTree != nullptr ? FTree->Node_Index(this) : FIndex; }

int O_TreeNode::Level() const {
    int level = 0;
    for (const O_TreeNode* p = FParent; p != nullptr; p = p->FParent) ++level;
    return level;
}

void O_TreeNode::set_Level(int level) {
    if (FTree != nullptr) FTree->Node_Level_Changed(this, level);
}

int O_TreeNode::TopItem() {
    if (FParent == nullptr) return 0;
    // Climbs until the parent is the root. For root > A > B, starting at B moves to A, whose
    // parent has no parent, so A's index is returned.
    O_TreeNode* top = this;
    while (top->FParent->FParent != nullptr) top = top->FParent;
    return top->Index();
}

void O_TreeNode::set_Expanded(bool on) {
    // FState is not written here; the change is left to the outline, and a node without a tree
    // keeps its state.
    if (FTree != nullptr) FTree->Node_Expanded_Changed(this, on);
}

void O_TreeNode::Expand_Parents() {
    if (FParent != nullptr && !FParent->FState) FParent->Expand();
}

void O_TreeNode::FullExpand() {
    // One update: the rows are counted and numbered once at its end.
    if (FTree != nullptr) FTree->BeginUpdate();
    Expand();
    // Sons without sons of their own are skipped, having nothing below them to open. Each
    // recursive call opens and closes its own update inside this one, so the pairs must stay
    // balanced.
    for (int i = 0; i < Count(); ++i)
        if (GetNode(i)->Count() > 0) GetNode(i)->FullExpand();
    if (FTree != nullptr) FTree->EndUpdate();
}

int O_TreeNode::GetDisplayWidth() {
    return FTree != nullptr ? FTree->GetNodeDisplayWidth(this) : 0;
}

int O_TreeNode::GetFirstChild() { return Count() > 0 ? GetNode(0)->Index() : -1; }
int O_TreeNode::GetLastChild() { return Count() > 0 ? GetNode(Count() - 1)->Index() : -1; }

// Takes and returns tree-wide indexes, not positions among the sons. With sons at 1, 4 and 6, 4
// gives 6, while 6 or an index that is no son's gives -1.
int O_TreeNode::GetNextChild(int index) {
    for (int i = 0; i + 1 < Count(); ++i)
        if (GetNode(i)->Index() == index) return GetNode(i + 1)->Index();
    return -1;
}

int O_TreeNode::GetPrevChild(int index) {
    for (int i = 1; i < Count(); ++i)
        if (GetNode(i)->Index() == index) return GetNode(i - 1)->Index();
    return -1;
}

void O_TreeNode::MoveTo(int destination, int mode) {
    if (FTree != nullptr) FTree->Move_Node(destination, Index(), mode);
}

int O_TreeNode::GetNodeOrder() const { return FParent ? FParent->FList.indexof(this) : -1; }

O_TreeNode* O_TreeNode::Next_Sibling() const {
    return FParent ? FParent->GetNode(GetNodeOrder() + 1) : nullptr;
}

O_TreeNode* O_TreeNode::Prev_Sibling() const {
    return FParent ? FParent->GetNode(GetNodeOrder() - 1) : nullptr;
}

bool O_TreeNode::Is_In_Subtree_Of(const O_TreeNode* ancestor) const {
    // Walks up from the node, so the cost is its depth and not the size of the subtree; a null
    // ancestor gives false.
    for (const O_TreeNode* n = this; n != nullptr; n = n->FParent)
        if (n == ancestor) return true;
    return false;
}

std::string O_TreeNode::Search_Text() const {
    const T_Language language = FTree != nullptr ? FTree->Language() : LANG_NONE;
    // A language that is neither system language selects the Latin texts here, but the Arabic ones
    // in Texts.
    const Text_Lines& texts = language == Get_Lang1() ? FATexts : FLTexts;
    std::string text = FID + " ";
    for (int i = 0; i < texts.count(); ++i) {
        if (i > 0) text += ' ';
        text += texts[i];
    }
    return Trim_Upper(text);
}

T_Logic O_TreeNode::Search_text_In_Node(std::string_view text) const {
    // Both sides go through Trim_Upper, so case and outer blanks don't matter. A match may run
    // across the joined parts: FID "a1" with text "x" is searched as "A1 X".
    return Bool_To_Logic(Search_Text().find(Trim_Upper(text)) != std::string::npos);
}

}  // namespace qzv
