// The menu permission tree: a main menu shown as a tree for editing rights (each node holds its
// menu entry, the entry's id as node id and its captions as texts), and the walks over its
// entries that the permission forms share: a kind set on an entry and everything below it, an
// entry's flags copied to everything below it, every entry made full or empty, and the save
// that copies each entry's flags into a permission list.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "shell/desktop/run_main_menus.h"
#include "ui/grids/tree_control.h"

namespace qzv {

class O_main_Menu_Perm;

class O_Custom_Menu_Tree : public O_CustomTree {
protected:
    // Built by plat::Make.
    explicit O_Custom_Menu_Tree(plat::Component* owner) : O_CustomTree(owner) {}

public:
    // The tree with menu node pictures.
    void Create() override;
    // The node's place among its siblings + 1.
    std::string Node_Level_Text(O_TreeNode* node) override;

    o_main_menu* Main_Menu() const { return F_Main_Menu; }
    // The menu shown (not owned), put into security mode.
    void set_Main_Menu(o_main_menu* menu);
    // Forwarded to the main menu; blank without one.
    std::string sub_menu_id() const;
    void set_sub_menu_id(std::string_view id);
    T_User_Type User_Type() const { return F_User_Type; }
    void set_User_Type(T_User_Type type) { F_User_Type = type; }

    // Empties the tree, then adds a node for each visible entry of the main menu in order
    // (depth first, an invisible entry skipped with everything below it); the first node
    // becomes current.
    void Load_Menu();
    // The entry of the current node; none without one.
    O_Menu_Item* Current_Item() const;
    // The right button copies the current entry's permissions to every entry below it
    // (Copy_Item_Perms_Down, for the tree's user type).
    void MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) override;
    // The entry of a node; none for another node.
    static O_Menu_Item* Node_Item(const O_TreeNode* node);

private:
    void Add_Item_Node(O_TreeNode* parent, O_Menu_Item* item);

    std::string F_Comp_Info;
    T_User_Type F_User_Type = utNORMAL_USER;
    o_main_menu* F_Main_Menu = nullptr;  // not owned
    std::string F_sub_menu_id;
};

class O_Menu_Tree : public O_Custom_Menu_Tree {
protected:
    using O_Custom_Menu_Tree::O_Custom_Menu_Tree;
};

// The item's flag of the kind takes the value, on the item and on every item below it; with
// access_too and the value '1' their access flag is set as well.
void Set_Item_Perm(O_Menu_Item& item, T_Perm_Type kind, T_Logic value, bool access_too);
// The item's flags given to it and to every item below it, for the user type (a flag given
// also gives the access flag to every father): each item keeps its own access type and takes
// only the flags that type offers, so that no entry holds a flag its boxes cannot show.
void Copy_Item_Perms_Down(O_Menu_Item& item, T_User_Type user_type);
// Every item of every node of the tree, depth first, gets every flag (full) or none.
void Set_Tree_Perms(const O_Custom_Menu_Tree& tree, bool full);
// The save's walk from a node, parents before children: a node's item gets the access flag when
// the item of one of its direct children holds a flag at that moment; then the list's entry of
// the item's id (made with the item's access type when missing) takes a copy of the item's flags.
void Collect_Node_Perms(O_TreeNode* node, O_main_Menu_Perm& perms);
// Collect_Node_Perms of every top-level node of the tree, in order.
void Collect_Tree_Perms(const O_Custom_Menu_Tree& tree, O_main_Menu_Perm& perms);

}  // namespace qzv
