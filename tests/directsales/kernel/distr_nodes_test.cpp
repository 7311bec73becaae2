// Tests of the sponsor tree's nodes: the depth-first search and freeing a tree clean.
#include "directsales/kernel/distr_nodes.h"

#include <gtest/gtest.h>

#include <string>

namespace qzv {
namespace {

C_Distr_Node* Son(C_Distr_Node& sponsor, const std::string& id) {
    auto* node = new C_Distr_Node;
    node->Distr_Id = id;
    node->Sponsor_Id = sponsor.Distr_Id;
    node->Sponsor = &sponsor;
    sponsor.Sons.add(node);
    return node;
}

TEST(Distr_Nodes, ASearchGoesDepthFirstAndATreeIsFreedClean) {
    auto* root = new C_Distr_Node;
    root->Distr_Id = "R";
    // R: A (B (X deep)), X (X below him), C
    C_Distr_Node* a = Son(*root, "A");
    C_Distr_Node* b = Son(*a, "B");
    C_Distr_Node* deep_x = Son(*b, "X");
    C_Distr_Node* x = Son(*root, "X");
    C_Distr_Node* below_x = Son(*x, "X");
    Son(*root, "C");

    EXPECT_EQ(root->get_son_distr("X"), deep_x);  // the first son's downline first
    EXPECT_EQ(x->get_son_distr("X"), below_x);
    EXPECT_EQ(root->get_son_distr("B"), b);
    EXPECT_EQ(root->get_son_distr("R"), nullptr);  // the node himself is no descendant
    EXPECT_EQ(root->get_son_distr("none"), nullptr);

    C_Distr_Node_list tops;
    tops.add(a);
    tops.add(x);
    EXPECT_EQ(tops.get_distr_node("X"), deep_x);
    EXPECT_EQ(tops.get_distr_node("A"), a);
    EXPECT_EQ(tops.get_item(1), x);
    tops.clear();

    // Three levels freed: under ASan any node left behind is a leak.
    a->Clear_Sons();
    EXPECT_EQ(a->Sons.count(), 0);
    Clear_Distr(root);
    Clear_Distr(nullptr);
}

TEST(Distr_Nodes, AChainDeeperThanTheStackIsSearchedAndFreed) {
    auto* root = new C_Distr_Node;
    C_Distr_Node* last = root;
    for (int i = 0; i < 200000; ++i) last = Son(*last, "N" + std::to_string(i));
    EXPECT_EQ(root->get_son_distr("N199999"), last);
    Clear_Distr(root);
}

}  // namespace
}  // namespace qzv
