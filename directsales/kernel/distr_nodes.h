// The in-memory sponsor tree: one node per distributor, his direct downline in `Sons` in sons
// order and a reference up to his sponsor. A node's `Sons` list does not own the sons: a tree
// belongs to whoever holds its root (Clear_Sons frees the downline, then the root goes) or to
// the list that loaded its nodes, never to both.
#pragma once

#include <string>
#include <string_view>

#include "core/object_lists.h"

namespace qzv {

class C_Distr_Node;

// Nodes in order; frees none of them.
class C_Distr_Node_list : public O_List {
public:
    C_Distr_Node* get_item(int index) const;
    // For each item in order: the item when its id matches, else the match in its downline
    // (get_son_distr); the first hit wins; nil when none.
    C_Distr_Node* get_distr_node(std::string_view id) const;
};

class C_Distr_Node : public Object {
public:
    std::string Distr_Id;
    std::string Sponsor_Id;  // empty for a root
    std::string Service_Center;
    C_Distr_Node_list Sons;
    C_Distr_Node* Sponsor = nullptr;  // not owned; nil for a root or a sponsor not loaded
    std::string ICode;
    int Level = 1;
    int Order = 0;
    std::string AName, LName;
    bool valid = false;  // the code is settled

    // The downline searched depth first, sons in order, a son before his own downline; nil
    // when no descendant has the id. Iterative: deep chains do not grow the stack.
    C_Distr_Node* get_son_distr(std::string_view id) const;
    // Frees every descendant (a son's downline before the son, the last son first) and leaves
    // `Sons` empty.
    void free_Sons();
    void Clear_Sons() { free_Sons(); }
};

// Frees the node's downline, then the node (nothing for nil).
void Clear_Distr(C_Distr_Node* node);

}  // namespace qzv
