// The run-time items of the window menus: an entry of a module's main menu with its bilingual
// captions behind an accelerator ("&1 ", "&A " ...), its place among its father's entries, its
// form and dictionary entry, its access type and the permissions that the user's type and menu
// permission rows give it, and its conversion to and from a row of S_Menu_Tbl.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/text_basics.h"
#include "data/permissions.h"
#include "platform/gui/menus.h"
#include "shell/desktop/menu_trees.h"

namespace qzv {

class O_Dict;
class O_Flds;
class O_QZVMenuItem;
class O_main_Menu_Perm;
class o_main_menu;

class O_Menu_Item : public plat::Menu_Item {
protected:
    // Built by plat::Make; an o_main_menu owner becomes the item's main menu.
    explicit O_Menu_Item(plat::Component* owner);

public:
    ~O_Menu_Item() override;
    // Empty captions, order -1, enabled, NO_ACCESS with an empty permission set; a click runs
    // Do_Click.
    void Create() override;

    // ---- Chosen by the user (filled by the active menu's items)
    virtual void Do_Click() {}
    virtual void Run_Module_Exe() {}
    // 0 when a form was found (shown, or refused for lack of rights), 1456 when none was made.
    virtual int Fire_Form() { return 1456; }
    // Copies the values, the access type and then the permissions of the other item.
    virtual void Assign_From_menu(const O_Menu_Item& source);
    // Copies a visible design item and, in design order, its visible sub-items as new items of
    // the main menu; an invisible design item (and what lies below it) is skipped.
    virtual void Assign_From_QZVMenu(const O_QZVMenuItem* design);

    // ---- Values
    const std::string& Id() const { return FId; }
    // Trimmed and upper-cased.
    void set_Id(std::string_view id);
    T_Logic Hidden() const { return Bool_To_Logic(!Visible()); }
    void set_Hidden(T_Logic hidden) { set_Visible(hidden != Logic_True); }
    T_Access_Type Access_Type() const { return FAccess_Type; }
    // Stores the type and replaces the permissions by an empty set of it.
    void set_Access_Type(T_Access_Type type);
    O_Perms& Perm() { return *FPerm; }
    const O_Perms& Perm() const { return *FPerm; }
    // The running module, else the main menu's module.
    std::string Module_Id() const;
    std::string session_id() const;
    o_main_menu* main_menu() const { return f_main_menu; }
    void set_main_menu(o_main_menu* menu) { f_main_menu = menu; }
    // The father item; nil for a top item (or an item not placed).
    O_Menu_Item* Father_Menu() const;
    O_Dict* Dict() const { return f_dict; }
    void set_Dict(O_Dict* dict) { f_dict = dict; }
    // The form id; when it is empty and the dictionary entry is assigned, the entry's form for
    // the item's module, kept from then on.
    std::string Form_id();
    // The raw caption, else the dictionary entry's object name; replaced by the caption id's text
    // when caption texts are in use.
    std::string ACaption() const;
    std::string LCaption() const;
    const std::string& Raw_ACaption() const { return FACaption; }
    const std::string& Raw_LCaption() const { return FLCaption; }
    void set_ACaption(std::string_view text);
    void set_LCaption(std::string_view text);
    T_Language Language() const;
    O_Menu_Item* Get_Item(int index) const;
    int menu_level() const;

    std::string FCaption_Id;
    int F_Order = -1;
    int List_order = 0;
    std::string FGroup_Id, FDict_Id;
    std::string FRunning_Module_Id;
    std::string FFather_Id;
    std::string F_Exe_Name;
    T_Logic F_In_Bar = Logic_False;
    T_Logic F_Has_Icon = Logic_False;
    std::string F_Form_Param;
    std::string f_form_id;
    T_Logic f_new_from = Logic_False;

    // ---- Captions and numbering
    // "-" for a separator (either raw caption "-", or both blank); else the accelerator of the
    // list order (none for 0) and the caption of the menu's language: ACaption when it is the
    // system's first language, LCaption otherwise.
    void Assign_Caption();
    bool Is_Separator() const;
    // Refreshes the caption, then numbers the sub-items: each takes the count of the visible
    // non-separators up to it; then the same below each of them.
    void Adjust_Order_List();
    // Appended with the new count as list order, caption refreshed.
    void add(O_Menu_Item* item);
    void insert(int index, O_Menu_Item* item);

    // ---- Structure (ids compared ignoring case)
    // Places the item under this one: an older sub-item of its id is replaced, and an item of
    // order above 0 goes before the first sub-item of a greater order; else it is appended.
    void Insert_Menu(O_Menu_Item* item);
    // Takes the direct sub-item of the id out of the list (not freed); nil when none.
    O_Menu_Item* Remove_menu_from_list(std::string_view id);
    // The same, then this item is renumbered and the sub-item freed with its descendants.
    void Delete_Menu(std::string_view id);
    O_Menu_Item* Get_Menu_Son(std::string_view id) const;
    // Reuses the item of each source sub-item's id in the main menu, or copies it in under this
    // item, then does the same below it.
    void Copy_Sons_From_menu_Item(const O_Menu_Item& source);

    // ---- Hiding and showing
    void Hide_Menu(std::string_view id);
    void Hide_Menu_with_sons();
    void Show_Menu(std::string_view id);
    void Show_Menu_with_sons();
    void Switch_Sons();

    // ---- Dictionary
    // Hidden when the assigned dictionary entry of a non-blank dictionary id is hidden.
    void Set_Dict_Prop();
    void Update_Menu_By_Dict(std::string_view dict_id);
    void Refresh_Menu_Item();

    // ---- Rows of S_Menu_Tbl
    // Applies a row; an existing item (exists '1') keeps its access type, and only non-empty
    // texts replace the item's.
    void Fill_From_Flds(const O_Flds& row, T_Logic exists);
    int Menu2Flds(O_Flds& flds);

    // ---- Permissions
    // The set of the user type and the item's access type, replaced by the menu permission when
    // one is given; a set holding a flag gives the access flag to every father above.
    void Set_Menu_Perm(T_User_Type user_type, const O_Menu_Item_Perm* menu_perm);
    // Set_Menu_Perm with the module's entry of the item's id, then on every sub-item.
    void Assign_Perm(T_User_Type user_type, const O_main_Menu_Perm* module_perms);

private:
    std::string FId;
    std::string FACaption, FLCaption;
    std::unique_ptr<O_Perms> FPerm;
    T_Access_Type FAccess_Type = NO_ACCESS;
    o_main_menu* f_main_menu = nullptr;
    O_Dict* f_dict = nullptr;
};

}  // namespace qzv
