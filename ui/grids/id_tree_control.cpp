// The code tree placed on forms (see id_tree_control.h).
#include "ui/grids/id_tree_control.h"

#include <memory>

namespace qzv {

// F_Tree stays null until Create has run, which is why the overrides below that the base class may
// call early test it first.
O_IDTree::O_IDTree(plat::Component* owner) : O_PreControl(owner) {}

void O_IDTree::Create() {
    O_PreControl::Create();
    F_Tree = plat::Make<O_CustomIDTree>(this);
    F_Tree->set_Parent(this);
    F_Tree->set_ParentColor(true);
    // The control takes the tree's size before the tree is aligned; once aligned to the client
    // area, the tree follows the control instead.
    SetBounds(Left(), Top(), F_Tree->Width(), F_Tree->Height());
    F_Tree->set_Align(plat::Align::client);
}

void O_IDTree::Clear_Data() {
    F_Tree->Clear();
    F_Tree->Invalidate();
}

O_IDTreeNode* O_IDTree::Add_Text_Node2Father(O_TreeNode* AParentNode, std::string_view Node_Id,
                                             std::string_view AText, std::string_view LText) {
    auto node = std::make_unique<O_IDTreeNode>(F_Tree);
    O_IDTreeNode* added = node.get();
    // Id and texts before attaching, so that the column is widened for them at once.
    added->FID = std::string(Node_Id);
    added->FATexts.add(std::string(AText));
    added->FLTexts.add(std::string(LText));
    F_Tree->Add(AParentNode, std::move(node));
    F_Tree->Invalidate();
    return added;
}

O_IDTreeNode* O_IDTree::Add_Text_Node(std::string_view Parent_Id, std::string_view Node_Id,
                                      std::string_view AText, std::string_view LText) {
    return Add_Text_Node2Father(F_Tree->GetIDItem(Parent_Id), Node_Id, AText, LText);
}

// The tree gets Language() as read back from the base class, not the argument, so both hold the
// same value.
void O_IDTree::set_Language(T_Language language) {
    O_PreControl::set_Language(language);
    if (F_Tree != nullptr) F_Tree->set_Language(Language());
}

void O_IDTree::Loaded() {
    O_PreControl::Loaded();
    if (F_Tree != nullptr) F_Tree->set_Language(Language());
}

// Reads the tree's own colour, so a colour set directly on the tree is answered here too.
plat::Color O_IDTree::Color() const {
    return F_Tree != nullptr ? F_Tree->Color_() : O_PreControl::Color();
}

void O_IDTree::set_Color(plat::Color color) {
    O_PreControl::set_Color(color);
    if (F_Tree != nullptr) F_Tree->set_Color(color);
}

// The focus goes to the tree, not to this control; when the tree cannot take it, nothing happens.
void O_IDTree::SetFocus() {
    if (F_Tree != nullptr && F_Tree->CanFocus()) F_Tree->SetFocus();
}

// The base class goes first, then the tree is given the control's resulting state.
void O_IDTree::Enabled_Changed() {
    O_PreControl::Enabled_Changed();
    if (F_Tree != nullptr) F_Tree->set_Enabled(Enabled());
}

void O_IDTree::Font_Changed() {
    O_PreControl::Font_Changed();
    if (F_Tree != nullptr) F_Tree->set_Font(Font_());
}

}  // namespace qzv
