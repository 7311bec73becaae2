// The menu permission tree and the walks over its entries.
#include "shell/desktop/menu_perm_tree.h"

#include <memory>

#include "data/permissions.h"
#include "shell/desktop/menu_tree_panel.h"
#include "ui/forms/perm_check_boxes.h"

namespace qzv {

namespace {

// The item, then every item below it, depth first.
template <class Visit>
void Visit_Item_Down(O_Menu_Item& item, const Visit& visit) {
    visit(item);
    // Recursion follows the entries themselves and not tree nodes, so invisible entries, which
    // have no node, are visited too. A null son is passed over.
    for (int i = 0; i < item.Count(); ++i)
        if (O_Menu_Item* son = item.Get_Item(i)) Visit_Item_Down(*son, visit);
}

// Every node below the parent, depth first, parents before their children.
template <class Visit>
void Visit_Nodes_Down(const O_TreeNode* parent, const Visit& visit) {
    for (int i = 0; i < parent->Count(); ++i) {
        O_TreeNode* node = parent->GetNode(i);
        visit(node);
        Visit_Nodes_Down(node, visit);
    }
}

}  // namespace

// ---- The tree

void O_Custom_Menu_Tree::Create() {
    O_CustomTree::Create();
    set_image_shape(isMenu);
}

std::string O_Custom_Menu_Tree::Node_Level_Text(O_TreeNode* node) {
    return std::to_string(node->GetNodeOrder() + 1);
}

// Only attaches the menu: the nodes stay as they were until Load_Menu runs. Null detaches it.
void O_Custom_Menu_Tree::set_Main_Menu(o_main_menu* menu) {
    F_Main_Menu = menu;
    if (F_Main_Menu != nullptr) F_Main_Menu->F_Menu_Show_Mode = msmSecurity;
}

std::string O_Custom_Menu_Tree::sub_menu_id() const {
    return F_Main_Menu != nullptr ? F_Main_Menu->F_sub_menu_id : std::string();
}

void O_Custom_Menu_Tree::set_sub_menu_id(std::string_view id) {
    F_sub_menu_id = id;
    if (F_Main_Menu != nullptr) F_Main_Menu->F_sub_menu_id = F_sub_menu_id;
}

void O_Custom_Menu_Tree::Load_Menu() {
    // Cleared before the test for a menu, so a tree without one ends up empty instead of keeping
    // nodes whose entries may be gone.
    Clear();
    if (F_Main_Menu == nullptr) return;
    BeginUpdate();
    for (int i = 0; i < F_Main_Menu->Count(); ++i)
        if (O_Menu_Item* item = F_Main_Menu->Get_item(i)) Add_Item_Node(nullptr, item);
    EndUpdate();
    // The tree can still be empty here, when the menu has no entries or no top entry is visible,
    // and then there is no node 0 to make current.
    if (ItemCount() > 0) set_Current_Node(RootNode()->GetNode(0));
}

void O_Custom_Menu_Tree::Add_Item_Node(O_TreeNode* parent, O_Menu_Item* item) {
    // An entry left out here is out of reach for Set_Tree_Perms and Collect_Tree_Perms, which walk
    // nodes. Set_Item_Perm and Copy_Item_Perms_Down walk the entries and do change it.
    if (!item->Visible()) return;
    auto made = std::make_unique<O_Menu_Tree_Node>(this, item);
    // The plain pointer is taken while made still owns the node: the move into Add empties made,
    // and the node is needed afterwards as parent of its sub-entries.
    O_Menu_Tree_Node* node = made.get();
    node->FID = item->Id();
    node->FATexts.add(item->ACaption());
    node->FLTexts.add(item->LCaption());
    Add(parent, std::move(made));
    for (int i = 0; i < item->Count(); ++i)
        if (O_Menu_Item* son = item->Get_Item(i)) Add_Item_Node(node, son);
}

O_Menu_Item* O_Custom_Menu_Tree::Current_Item() const { return Node_Item(Current_Node()); }

void O_Custom_Menu_Tree::MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x,
                                   int y) {
    // The copy runs before the base class handles the click, so its source is the entry that was
    // current until then, whatever node lies under the pointer.
    if (button == plat::Mouse_Button::right)
        if (O_Menu_Item* item = Current_Item()) Copy_Item_Perms_Down(*item, F_User_Type);
    O_CustomTree::MouseDown(button, shift, x, y);
}

O_Menu_Item* O_Custom_Menu_Tree::Node_Item(const O_TreeNode* node) {
    return O_Custom_Panel_Menu_Tree::Node_Menu_Item(node);
}

// ---- The walks

void Set_Item_Perm(O_Menu_Item& item, T_Perm_Type kind, T_Logic value, bool access_too) {
    // Giving a kind can bring the access flag along, but taking one away never does the reverse:
    // with the value '0' only the kind itself is cleared, and the access flag stays unless it is
    // that kind.
    Visit_Item_Down(item, [&](O_Menu_Item& each) {
        each.Perm().Put(kind, value);
        if (access_too && value == Logic_True) each.Perm().Put(ptACCESS_PERM, Logic_True);
    });
}

void Copy_Item_Perms_Down(O_Menu_Item& item, T_User_Type user_type) {
    // The source's flags are read before any item below changes.
    const O_Perms& source_perms = item.Perm();
    t_perm_type_set source;
    for (T_Perm_Type kind : O_Perm_Check_Boxes::Kinds)
        if (source_perms.Get_Logic(kind) == Logic_True) source.Include(kind);
    // The first entry visited is the source itself, so it passes through the same filter as the
    // entries below it.
    Visit_Item_Down(item, [&](O_Menu_Item& each) {
        const T_Access_Type access = each.Perm().Access_Type();
        // Starts full because Perm_Kinds_Enabled narrows the set it is handed by the access type.
        t_perm_type_set offered = Full_Perm_Set();
        Perm_Kinds_Enabled(access, offered);
        O_Menu_Item_Perm given(access);
        // Every kind is put, the false ones too, so the result replaces the entry's flags and does
        // not add to them. If the source holds kinds A and B and this entry's type offers B and C,
        // only B is given.
        for (T_Perm_Type kind : O_Perm_Check_Boxes::Kinds)
            given.Perm->Put(kind, Bool_To_Logic(source.Has(kind) && offered.Has(kind)));
        each.Set_Menu_Perm(user_type, &given);
    });
}

void Set_Tree_Perms(const O_Custom_Menu_Tree& tree, bool full) {
    Visit_Nodes_Down(tree.RootNode(), [full](O_TreeNode* node) {
        O_Menu_Item* item = O_Custom_Menu_Tree::Node_Item(node);
        if (item == nullptr) return;
        O_Perms& perms = item->Perm();
        // Full means the flags the entry's access type offers, so that an entry never holds a
        // flag its boxes could not show (a section, of no such limit, takes all seven).
        t_perm_type_set kinds = Full_Perm_Set();
        // For an emptied tree the set need not be narrowed, since every kind is put to '0' below
        // whatever the set holds.
        if (full) Perm_Kinds_Enabled(perms.Access_Type(), kinds);
        for (T_Perm_Type kind : O_Perm_Check_Boxes::Kinds)
            perms.Put(kind, full && kinds.Has(kind) ? Logic_True : Logic_False);
    });
}

// Because a parent is finished before its children, a flag rises one level per walk. With A over B
// over C and a flag on C alone, A is handled while B is still empty and gets nothing, then B gets
// the access flag from C.
void Collect_Node_Perms(O_TreeNode* node, O_main_Menu_Perm& perms) {
    if (O_Menu_Item* item = O_Custom_Menu_Tree::Node_Item(node)) {
        for (int i = 0; i < node->Count(); ++i) {
            const O_Menu_Item* son = O_Custom_Menu_Tree::Node_Item(node->GetNode(i));
            // One flagged child is enough, hence the break. The flag is put on the entry itself
            // and not only in the list, so the tree's menu changes with the save.
            if (son != nullptr && son->Perm().Has_One_True() == Logic_True) {
                item->Perm().Put(ptACCESS_PERM, Logic_True);
                break;
            }
        }
        O_Menu_Item_Perm* entry = perms.Get(item->Id());
        // The list is asked first, so an id it already holds is updated in place and not added
        // again. A new entry passes to the list's ownership, and Add's answer is used from then
        // on.
        if (entry == nullptr) {
            auto made = std::make_unique<O_Menu_Item_Perm>(item->Access_Type());
            made->menu_Id = item->Id();
            entry = perms.Add(std::move(made));
        }
        // Must follow the access step above, or the list would miss a flag given there.
        entry->Perm->Assign(item->Perm());
    }
    // Outside the test for an entry, so the nodes below one without an entry are still collected.
    for (int i = 0; i < node->Count(); ++i) Collect_Node_Perms(node->GetNode(i), perms);
}

void Collect_Tree_Perms(const O_Custom_Menu_Tree& tree, O_main_Menu_Perm& perms) {
    const O_TreeNode* root = tree.RootNode();
    for (int i = 0; i < root->Count(); ++i) Collect_Node_Perms(root->GetNode(i), perms);
}

}  // namespace qzv
