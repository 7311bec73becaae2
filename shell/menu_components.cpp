// The designed menu component and its tree of design items.
#include "shell/menu_components.h"

#include <algorithm>

#include "core/object.h"

namespace qzv {

// Keeps a menu as a tree of items linked both ways: a parent's list points to its sub-items and
// each sub-item points back. Insert and Delete are the two places that set both sides of the link
// together, and the other joins and removals go through them. Only the root item knows its menu,
// which is how a top entry finds it. Freeing the menu frees the root, and each item frees its own
// sub-items in turn.
void O_QZVMenu_basic::Create() {
    O_Module_Menu::Create();
    Id = "1";
}

// ---- Design items

O_QZVMenuItem::~O_QZVMenuItem() {
    if (FParent) FParent->Remove(this);
    if (!FItems) return;
    while (!FItems->empty()) {
        O_QZVMenuItem* son = FItems->front();
        // The son leaves the list and loses its parent before it is freed; otherwise its own
        // destructor would call Remove on this item while the list is being emptied.
        FItems->erase(FItems->begin());
        son->FParent = nullptr;
        son->Free();
    }
}

void O_QZVMenuItem::Insert(int index, O_QZVMenuItem* item) {
    if (item->FParent) throw Menu_Design_Error("Error ReInserted");
    if (!FItems) FItems = std::make_unique<std::vector<O_QZVMenuItem*>>();
    // An index equal to Count() is allowed and appends: with three sub-items 0 to 3 are valid, and
    // 4 raises the error.
    if (index < 0 || index > Count()) throw List_Index_Error(index);
    FItems->insert(FItems->begin() + index, item);
    item->FParent = this;
}

void O_QZVMenuItem::Delete(int index) {
    if (index < 0 || !FItems || index >= Count()) throw Menu_Design_Error("Index Error");
    O_QZVMenuItem* son = (*FItems)[static_cast<std::size_t>(index)];
    FItems->erase(FItems->begin() + index);
    son->FParent = nullptr;
}

void O_QZVMenuItem::Remove(O_QZVMenuItem* item) {
    const int index = IndexOf(item);
    if (index < 0) throw Menu_Design_Error("Menu ITem Not Found");
    Delete(index);
}

O_QZVMenuItem* O_QZVMenuItem::GetItem(int index) const {
    if (!FItems) throw Menu_Design_Error("Index Error");
    if (index < 0 || index >= Count()) throw Menu_Design_Error("Index Error");
    return (*FItems)[static_cast<std::size_t>(index)];
}

int O_QZVMenuItem::IndexOf(const O_QZVMenuItem* item) const {
    if (!FItems) return -1;
    const auto it = std::find(FItems->begin(), FItems->end(), item);
    return it == FItems->end() ? -1 : static_cast<int>(it - FItems->begin());
}

int O_QZVMenuItem::Swap(int i, int j) {
    if (i == j || !FItems || i < 0 || j < 0 || i >= Count() || j >= Count()) return 0;
    std::swap((*FItems)[static_cast<std::size_t>(i)], (*FItems)[static_cast<std::size_t>(j)]);
    return 1;
}

plat::Component* O_QZVMenuItem::GetParentComponent() const {
    // A parent that has a menu is the root, which is passed over in favour of the menu.
    if (FParent && FParent->FMenu) return FParent->FMenu;
    return FParent;
}

void O_QZVMenuItem::SetParentComponent(plat::Component* parent) {
    // The old parent is left first, because Insert refuses an item that has one. With nil or a
    // component of another kind the item stays without a parent.
    if (FParent) FParent->Remove(this);
    if (auto* menu = dynamic_cast<O_QZVMenu*>(parent))
        menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<O_QZVMenuItem*>(parent))
        item->Add(this);
}

void O_QZVMenuItem::Uncheck_Group_Mates() {
    // Both flags are needed, so either setter may come last: the one that completes the pair
    // clears the mates.
    if (!FParent || !FChecked || !FRadioItem) return;
    for (O_QZVMenuItem* mate : *FParent->FItems)
        if (mate != this && mate->FRadioItem && mate->FGroupIndex == FGroupIndex)
            mate->FChecked = false;
}

void O_QZVMenuItem::set_Checked(bool on) {
    FChecked = on;
    Uncheck_Group_Mates();
}

void O_QZVMenuItem::set_RadioItem(bool on) {
    FRadioItem = on;
    Uncheck_Group_Mates();
}

// ---- The menu

O_QZVMenu::~O_QZVMenu() {
    if (FItems) FItems->Free();
}

void O_QZVMenu::Create() {
    O_QZVMenu_basic::Create();
    FItems = plat::Make<O_QZVMenuItem>(nullptr);
    FItems->FMenu = this;
}

void O_QZVMenu::set_Name(const std::string& name) {
    // The root is nil until Create has run, so a name set earlier skips the clearing.
    if (name != Name() && FItems) {
        // Held in a std::function because the lambda has to call itself for the sub-items.
        std::function<void(O_QZVMenuItem*)> clear = [&](O_QZVMenuItem* item) {
            item->set_Name("");
            for (int i = 0; i < item->Count(); ++i) clear(item->GetItem(i));
        };
        clear(FItems);
    }
    O_QZVMenu_basic::set_Name(name);
}

}  // namespace qzv
