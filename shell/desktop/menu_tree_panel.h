// The menu tree panel: a main menu shown as a tree whose nodes are the menu's visible entries
// (a separator as a line of dashes), numbered by their place among their siblings; a double
// click or Enter runs the node's entry, and the popup entry "MENU_ATTRIBUTE" edits the captions
// and in-bar mark of a leaf entry in the menu attribute form. The panel control holds one such
// tree over its whole client area.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "shell/desktop/run_main_menus.h"
#include "ui/controls/pre_control.h"
#include "ui/grids/tree_control.h"

namespace qzv {

// The text of a separator entry's node in both languages: 70 "-".
std::string Menu_Tree_Separator_Text();

// A node of the menu tree: the menu entry it shows (not owned; the menu outlives the nodes).
class O_Menu_Tree_Node : public O_TreeNode {
public:
    O_Menu_Tree_Node(O_Tree_Outline* tree, O_Menu_Item* entry)
        : O_TreeNode(tree), F_Menu_Item(entry) {}
    O_Menu_Item* Menu_Item() const { return F_Menu_Item; }

private:
    O_Menu_Item* F_Menu_Item;
};

class O_Custom_Panel_Menu_Tree : public O_CustomTree {
protected:
    // Built by plat::Make.
    explicit O_Custom_Panel_Menu_Tree(plat::Component* owner) : O_CustomTree(owner) {}

public:
    // The tree, BoldOnSelect '0' and the menu node pictures.
    void Create() override;
    // The tree's entries, then "MENU_ATTRIBUTE" opening the menu attribute form.
    void Create_Popup_Menu() override;
    // The node's place among its siblings + 1.
    std::string Node_Level_Text(O_TreeNode* node) override;
    // Then the current node's entry is run as if chosen from the menu bar.
    void DblClick() override;
    // Then Enter acts as a double click.
    void KeyDown(plat::Key_Code& key, plat::Shift_State shift) override;

    // Clears the tree and adds the menu's visible entries, depth first; nothing without a menu.
    void Fill_From_Menu();
    // The menu entry of a node; none for another node or none.
    static O_Menu_Item* Node_Menu_Item(const O_TreeNode* node);
    // On the current node's entry, when it is a leaf: the menu attribute form, modally; a save
    // gives the node the new captions. The main window's speed bar is rebuilt after the form.
    void Menu_Attribute();

    o_main_menu* Main_Menu() const { return F_Main_Menu; }
    void set_Main_Menu(o_main_menu* menu) { F_Main_Menu = menu; }
    const std::string& Main_Menu_Id() const { return F_Main_Menu_Id; }
    void set_Main_Menu_Id(std::string_view id) { F_Main_Menu_Id = std::string(id); }

private:
    void Add_Entry_Node(O_TreeNode* parent, O_Menu_Item* entry);

    o_main_menu* F_Main_Menu = nullptr;  // not owned
    std::string F_Main_Menu_Id;
};

// The tree created by the panel.
class O_Panel_Menu_Tree : public O_Custom_Panel_Menu_Tree {
protected:
    using O_Custom_Panel_Menu_Tree::O_Custom_Panel_Menu_Tree;
};

class O_Panel_MenuTree : public O_PreControl {
protected:
    // Built by plat::Make.
    explicit O_Panel_MenuTree(plat::Component* owner) : O_PreControl(owner) {}

public:
    // The panel, then its tree: owned, placed in it with the parent's colour over the whole
    // client area.
    void Create() override;

    O_Panel_Menu_Tree* Tree() const { return F_Tree; }

    // Fills the tree from the menu. Without one, the menu given by set_Main_Menu, else the
    // loaded main menu of the panel's owner module and session's company is used. 0.
    int Begin_Loading(o_main_menu* menu);
    // The menu shown by the next Begin_Loading without a menu (not owned).
    void set_Main_Menu(o_main_menu* menu) { F_Tree->set_Main_Menu(menu); }
    // The session of the panel and its tree.
    void set_session_id(std::string_view id);

    // ---- Properties passed to the tree.
    const std::string& Main_Menu_Id() const { return F_Main_Menu_Id; }
    void set_Main_Menu_Id(std::string_view id);
    T_Logic BoldOnSelect() const { return FBoldOnSelect; }
    void set_BoldOnSelect(T_Logic on);
    plat::Color Selected_Node_Color() const { return F_Tree->Selected_Node_Color(); }
    void set_Selected_Node_Color(plat::Color c) { F_Tree->set_Selected_Node_Color(c); }
    t_node_image_shape image_shape() const { return F_Tree->image_shape(); }
    void set_image_shape(t_node_image_shape shape) { F_Tree->set_image_shape(shape); }
    plat::Control_Border BorderStyle() const { return F_Tree->BorderStyle(); }
    void set_BorderStyle(plat::Control_Border border) { F_Tree->set_BorderStyle(border); }
    void set_OnChange(T_TreeChangeEvent event) { F_Tree->FOnChange = std::move(event); }
    void set_OnExpand(T_TreeExpandEvent event) { F_Tree->FOnExpand = std::move(event); }
    void set_OnCollapse(T_TreeCollapseEvent event) { F_Tree->FOnCollapse = std::move(event); }
    void set_OnFullExpand(T_TreeFullExpandEvent event) { F_Tree->FOnFullExpand = std::move(event); }
    void set_OnFullCollapse(T_TreeFullCollapseEvent event) {
        F_Tree->FOnFullCollapse = std::move(event);
    }

    // ---- Overrides.
    // The panel's language, then the tree's.
    void set_Language(T_Language language) override;
    // The tree takes the panel's language and font.
    void Loaded() override;
    // Focuses the tree when it can take the focus.
    void SetFocus() override;
    // The panel and the tree take the background picture of the form holding the panel.
    void on_activate_form() override;

protected:
    void Enabled_Changed() override;

private:
    O_Panel_Menu_Tree* F_Tree = nullptr;  // owned as a component of the panel
    std::string F_Main_Menu_Id;
    T_Logic FBoldOnSelect = Logic_False;
    plat::Bitmap* f_background_bitmap = nullptr;  // the holding form's, not owned
};

}  // namespace qzv
