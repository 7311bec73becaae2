// The designed menus of a module data module: the menu component (its id, its module, blank for
// the data module's, and its sub-menu) holding a tree of design items with captions, ids, forms,
// access types and dictionary ids. Design items belong to their tree: an item frees its
// sub-items, the menu frees its root.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/errors.h"
#include "dictionary/data_modules.h"

namespace qzv {

class O_QZVMenu;

enum TMenuBreak : int { mbNone, mbBreak, mbBarBreak };

using t_menu_click_event = std::function<void(plat::Component* sender)>;

// Raised by the design items' list operations ("Error ReInserted", "Index Error", "Menu ITem
// Not Found").
class Menu_Design_Error : public Error {
public:
    using Error::Error;
};

class O_QZVMenu_basic : public O_Module_Menu {
protected:
    // Built by plat::Make.
    explicit O_QZVMenu_basic(plat::Component* owner) : O_Module_Menu(owner) {}

public:
    // Id "1", the module's main menu.
    void Create() override;
    // The module id, else the given id of the data module that holds the component.
    std::string Module_Id_Or(std::string_view data_module_id) const {
        return Module_Id.empty() ? std::string(data_module_id) : Module_Id;
    }

    bool AutoMerge = false;  // stored only
};

class O_QZVMenuItem : public plat::Component {
protected:
    // Built by plat::Make, without an owner: the item belongs to the tree it is placed in.
    explicit O_QZVMenuItem(plat::Component* owner) : plat::Component(owner) {}

public:
    // Leaves its parent, then frees every sub-item from the first to the last.
    ~O_QZVMenuItem() override;

    // Raises "Error ReInserted" for an item that has a parent already.
    void Insert(int index, O_QZVMenuItem* item);
    void Add(O_QZVMenuItem* item) { Insert(Count(), item); }
    // Takes the sub-item out (not freed); "Index Error" for an index out of range.
    void Delete(int index);
    // "Menu ITem Not Found" when the item is not a sub-item.
    void Remove(O_QZVMenuItem* item);
    // "Index Error" when the item has no sub-item list.
    O_QZVMenuItem* GetItem(int index) const;
    int IndexOf(const O_QZVMenuItem* item) const;
    int Count() const { return FItems ? static_cast<int>(FItems->size()) : 0; }
    // Exchanges two sub-items: 1, or 0 without change (same index, no list, out of range).
    int Swap(int i, int j);

    O_QZVMenuItem* Parent() const { return FParent; }
    // The menu of a root item; nil for every other item.
    O_QZVMenu* Menu() const { return FMenu; }
    // The parent item, or the menu for a top entry.
    plat::Component* GetParentComponent() const;
    // Leaves the present parent, then joins the root of a menu or the item given.
    void SetParentComponent(plat::Component* parent);

    // Turning either on for a checked radio item unchecks the other radio items of its group
    // under the same parent.
    bool Checked() const { return FChecked; }
    void set_Checked(bool on);
    bool RadioItem() const { return FRadioItem; }
    void set_RadioItem(bool on);
    std::uint8_t GroupIndex() const { return FGroupIndex; }
    void set_GroupIndex(std::uint8_t index) { FGroupIndex = index; }

    TMenuBreak Break = mbNone;
    std::string ACaption, LCaption, Caption_id;
    bool Default = false;
    bool Enabled = true;
    int HelpContext = 0;
    std::string Hint;
    std::uint16_t ShortCut = 0;
    bool Visible = true;
    t_menu_click_event OnClick;
    std::string Id, Form_id;
    T_Access_Type Access_Type = ALL_ACCESS;
    std::string Form_Param, Dict_Id, Group_Id;
    T_Logic InBar = Logic_False;
    T_Logic HasIcon = Logic_False;

private:
    friend class O_QZVMenu;
    void Uncheck_Group_Mates();

    std::unique_ptr<std::vector<O_QZVMenuItem*>> FItems;
    O_QZVMenuItem* FParent = nullptr;
    O_QZVMenu* FMenu = nullptr;
    bool FChecked = false;
    bool FRadioItem = false;
    std::uint8_t FGroupIndex = 0;
};

class O_QZVMenu : public O_QZVMenu_basic {
protected:
    explicit O_QZVMenu(plat::Component* owner) : O_QZVMenu_basic(owner) {}

public:
    ~O_QZVMenu() override;
    // The basic component, then the root item (empty Id), whose sub-items are the top entries.
    void Create() override;
    O_QZVMenuItem* Items() const { return FItems; }
    // A new name first clears the component names of every item of the tree.
    void set_Name(const std::string& name) override;

private:
    O_QZVMenuItem* FItems = nullptr;
};

}  // namespace qzv
