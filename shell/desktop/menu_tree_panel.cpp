// The menu tree panel: the tree filled from a main menu, its numbering, running an entry, the
// menu attribute form on a leaf, and the panel control that holds the tree.
#include "shell/desktop/menu_tree_panel.h"

#include <memory>

#include "core/basic_sessions.h"
#include "platform/gui/keys.h"
#include "shell/desktop/menu_attribute_form.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/pre_form.h"

namespace qzv {

namespace {

constexpr int Separator_Length = 70;
constexpr std::string_view Separator_Caption = "-";

}  // namespace

std::string Menu_Tree_Separator_Text() { return std::string(Separator_Length, '-'); }

// ---- The tree

void O_Custom_Panel_Menu_Tree::Create() {
    O_CustomTree::Create();
    FBoldOnSelect = Logic_False;
    set_image_shape(isMenu);
}

void O_Custom_Panel_Menu_Tree::Create_Popup_Menu() {
    O_CustomTree::Create_Popup_Menu();
    // Comes after the base call, which sets up FPopupMenu and the tree's own entries.
    FPopupMenu->Add_Menu("MENU_ATTRIBUTE", "مواصفات القائمة", "Menu Property",
                         [this](plat::Component*) { Menu_Attribute(); });
}

std::string O_Custom_Panel_Menu_Tree::Node_Level_Text(O_TreeNode* node) {
    return std::to_string(node->GetNodeOrder() + 1);
}

void O_Custom_Panel_Menu_Tree::DblClick() {
    O_CustomTree::DblClick();
    // Any entry is clicked, with or without sub-entries. Without a current node the lookup gives
    // null and nothing runs.
    if (O_Menu_Item* entry = Node_Menu_Item(Current_Node())) entry->Click();
}

void O_Custom_Panel_Menu_Tree::KeyDown(plat::Key_Code& key, plat::Shift_State shift) {
    O_CustomTree::KeyDown(key, shift);
    // The key is passed by reference and tested after the base class, so a handler there that
    // changes it keeps the entry from running.
    if (key == plat::vk::enter) DblClick();
}

O_Menu_Item* O_Custom_Panel_Menu_Tree::Node_Menu_Item(const O_TreeNode* node) {
    // The cast gives null for a null node as well as for a node of another type, so callers may
    // pass Current_Node() unchecked.
    const auto* menu_node = dynamic_cast<const O_Menu_Tree_Node*>(node);
    return menu_node != nullptr ? menu_node->Menu_Item() : nullptr;
}

void O_Custom_Panel_Menu_Tree::Fill_From_Menu() {
    // Tested before Clear, unlike O_Custom_Menu_Tree::Load_Menu: without a menu the present nodes
    // stay.
    if (F_Main_Menu == nullptr) return;
    Clear();
    BeginUpdate();
    for (int i = 0; i < F_Main_Menu->Count(); ++i)
        if (O_Menu_Item* entry = F_Main_Menu->Get_item(i)) Add_Entry_Node(nullptr, entry);
    EndUpdate();
}

void O_Custom_Panel_Menu_Tree::Add_Entry_Node(O_TreeNode* parent, O_Menu_Item* entry) {
    if (!entry->Visible()) return;
    auto made = std::make_unique<O_Menu_Tree_Node>(this, entry);
    O_Menu_Tree_Node* node = made.get();
    // Top entries carry no key text; the entries below them carry their ids.
    if (parent != nullptr) node->FID = entry->Id();
    const std::string acaption = entry->ACaption();
    const std::string lcaption = entry->LCaption();
    // One language's caption is enough to make a separator: with "-" in Arabic and "Tools" in
    // Latin, both texts become the 70 dashes and "Tools" is not shown.
    const bool separator = acaption == Separator_Caption || lcaption == Separator_Caption;
    node->FATexts.add(separator ? Menu_Tree_Separator_Text() : acaption);
    node->FLTexts.add(separator ? Menu_Tree_Separator_Text() : lcaption);
    Add(parent, std::move(made));
    for (int i = 0; i < entry->Count(); ++i)
        if (O_Menu_Item* son = entry->Get_Item(i)) Add_Entry_Node(node, son);
}

void O_Custom_Panel_Menu_Tree::Menu_Attribute() {
    O_TreeNode* node = Current_Node();
    O_Menu_Item* entry = Node_Menu_Item(node);
    // Only leaf entries are edited.
    if (entry == nullptr || entry->Count() > 0) return;
    // Held as owned to the end of the method, because Saved is read after the modal form has
    // closed, and freed on return.
    plat::Owned<TO_Menu_Attribute> form{plat::Make<TO_Menu_Attribute>(nullptr)};
    form->set_session_id(entry->session_id());
    if (F_Main_Menu != nullptr) form->set_Owner_Module_Id(F_Main_Menu->FModule_Id);
    form->Menu_Item = entry;
    // Without an id of its own the tree's rows are those of the menu it shows.
    form->Main_menu_Id =
        F_Main_Menu_Id.empty() && F_Main_Menu != nullptr ? F_Main_Menu->FId : F_Main_Menu_Id;
    form->set_Language(Language());
    form->Show_Form(Logic_True, Logic_True);
    if (form->Saved == Logic_True) {
        // The entry already has its new captions, but the node keeps its own copies made by
        // Add_Entry_Node, so they are replaced here. The count test guards against a node without
        // a first text.
        if (node->ATexts().count() > 0) node->SetAText(0, entry->ACaption());
        if (node->LTexts().count() > 0) node->SetLText(0, entry->LCaption());
    }
    if (o_preForm* main_window = Main_PreForm()) main_window->InitSpeedBar();
}

// ---- The panel

void O_Panel_MenuTree::Create() {
    O_PreControl::Create();
    // The setters that pass straight on to F_Tree may be called only after this. Those that test
    // it for null can also be reached earlier.
    F_Tree = plat::Make<O_Panel_Menu_Tree>(this);
    F_Tree->set_Parent(this);
    F_Tree->set_ParentColor(true);
    F_Tree->SetBounds(0, 0, Width(), Height());
    F_Tree->set_Align(plat::Align::client);
}

// The menu used is also stored in the tree, so a later call with null finds it there and skips the
// lookup by module and company. To have the lookup made again, call set_Main_Menu(nullptr) first.
// When the lookup finds nothing either, the nodes stay as they are and the answer is still 0.
int O_Panel_MenuTree::Begin_Loading(o_main_menu* menu) {
    if (menu == nullptr) menu = F_Tree->Main_Menu();
    if (menu == nullptr) {
        menu = Loaded_Main_Menus().Get_Module_Comp_Menu(Owner_Module_Id(),
                                                        Get_Session_Comp_Id(session_id()), "");
    }
    F_Tree->set_Main_Menu(menu);
    F_Tree->Fill_From_Menu();
    return 0;
}

// Set this before a Begin_Loading that has to look up its menu, since the session decides the
// company.
void O_Panel_MenuTree::set_session_id(std::string_view id) {
    set_session_id_external(id);
    F_Tree->set_session_id(std::string(id));
}

// The id does not choose the menu that is loaded. The tree hands it to the menu attribute form,
// and falls back on the shown menu's own id when it is empty.
void O_Panel_MenuTree::set_Main_Menu_Id(std::string_view id) {
    F_Main_Menu_Id = std::string(id);
    F_Tree->set_Main_Menu_Id(id);
}

void O_Panel_MenuTree::set_BoldOnSelect(T_Logic on) {
    FBoldOnSelect = on;
    F_Tree->set_BoldOnSelect(on);
}

void O_Panel_MenuTree::set_Language(T_Language language) {
    O_PreControl::set_Language(language);
    // Passes on the panel's resulting language and not the argument, so the tree follows whatever
    // the base class settled on.
    if (F_Tree != nullptr) F_Tree->set_Language(Language());
}

void O_Panel_MenuTree::Loaded() {
    O_PreControl::Loaded();
    F_Tree->set_Language(Language());
    F_Tree->set_Font(Font_());
}

void O_Panel_MenuTree::SetFocus() {
    if (F_Tree != nullptr && F_Tree->CanFocus()) F_Tree->SetFocus();
}

void O_Panel_MenuTree::on_activate_form() {
    O_PreControl::on_activate_form();
    o_preForm* form = Get_Parent_PreForm(this);
    // The bitmap belongs to the form, so the pointer is fetched anew at each activation. Outside
    // such a form it becomes null, and the tree is given null too.
    f_background_bitmap = form != nullptr ? &form->BackGround_Bitmap() : nullptr;
    F_Tree->set_background_bitmap(f_background_bitmap);
}

void O_Panel_MenuTree::Enabled_Changed() {
    O_PreControl::Enabled_Changed();
    if (F_Tree != nullptr) F_Tree->set_Enabled(Enabled());
}

}  // namespace qzv
