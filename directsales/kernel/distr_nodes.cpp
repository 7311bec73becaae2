// The sponsor tree's nodes.
#include "directsales/kernel/distr_nodes.h"

#include <utility>
#include <vector>

namespace qzv {

C_Distr_Node* C_Distr_Node_list::get_item(int index) const {
    return static_cast<C_Distr_Node*>(get_obj(index));
}

C_Distr_Node* C_Distr_Node_list::get_distr_node(std::string_view id) const {
    for (int i = 0; i < count(); ++i) {
        C_Distr_Node* node = get_item(i);
        if (node->Distr_Id == id) return node;
        if (C_Distr_Node* found = node->get_son_distr(id)) return found;
    }
    return nullptr;
}

C_Distr_Node* C_Distr_Node::get_son_distr(std::string_view id) const {
    // The sons still to visit, the next one on top.
    std::vector<C_Distr_Node*> pending;
    for (int i = Sons.count() - 1; i >= 0; --i) pending.push_back(Sons.get_item(i));
    while (!pending.empty()) {
        C_Distr_Node* node = pending.back();
        pending.pop_back();
        if (node->Distr_Id == id) return node;
        for (int i = node->Sons.count() - 1; i >= 0; --i) pending.push_back(node->Sons.get_item(i));
    }
    return nullptr;
}

void C_Distr_Node::free_Sons() {
    // The downline level by level (a node before every node of its downline): freed from the
    // end, every node goes after its downline and the last son before the first.
    std::vector<C_Distr_Node*> downline;
    for (int i = 0; i < Sons.count(); ++i) downline.push_back(Sons.get_item(i));
    for (std::size_t next = 0; next < downline.size(); ++next) {
        const C_Distr_Node_list& sons = downline[next]->Sons;
        for (int i = 0; i < sons.count(); ++i) downline.push_back(sons.get_item(i));
    }
    Sons.clear();
    for (auto it = downline.rbegin(); it != downline.rend(); ++it) delete *it;
}

void Clear_Distr(C_Distr_Node* node) {
    if (node == nullptr) return;
    node->free_Sons();
    delete node;
}

}  // namespace qzv
