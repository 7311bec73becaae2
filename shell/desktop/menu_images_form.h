// The menu pictures form: every entry of a main menu, depth first and indented by its level,
// with its picture; an administrator chooses a new picture for a row and saves it as the
// entry's picture file. A row's counter turns red when its picture changed and silver once
// saved.
#pragma once

#include <string_view>
#include <vector>

#include "ui/forms/process_form.h"

namespace qzv {

class O_Grid;
class O_Menu_Item;
class o_main_menu;

class TO_menu_images_form : public O_PForm {
protected:
    explicit TO_menu_images_form(plat::Component* owner);

public:
    // The form, then its properties component and the pictures grid.
    void Create() override;

    // ---- Handlers.
    // The process and clear buttons hidden.
    void FormStart(plat::Component* sender);
    // Every row drops its entry: the entries are the menu's, never the grid's.
    void FormClose(plat::Component* sender);
    // The process only closes the form.
    void FormDoIt(plat::Component* sender);
    // The row's entry's picture through the picture chooser; a chosen one goes to the row and
    // the entry, and the counter turns red.
    void Image_BtnClick(int row);
    // The row's entry's picture written to its file: -1108 without a message when that fails
    // (the row stays red), else -2002 shown, the row unchanged and its counter silver.
    int SAVE_ICON_BTNClick(int row);

    // The menu shown: one row per entry, depth first.
    void load_main_menu(o_main_menu& menu);
    // The entry a row holds; none outside the rows or after closing.
    O_Menu_Item* Row_Item(int row) const;

    O_Grid* Images_Grid() const { return F_Images_Grid; }
    o_main_menu* f_main_menu = nullptr;  // not owned

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    // A row for the entry and rows for its sub-entries.
    void Add_Item_Rows(O_Menu_Item& item, int level);
    void Set_Row_Picture(int row, O_Menu_Item& item);

    O_Grid* F_Images_Grid = nullptr;  // owned as a component
    // The entry of each row (row 1 first), not owned.
    std::vector<O_Menu_Item*> F_Row_Items;
};

// Shows the menu pictures form modally for the menu and frees it; 0.
int Show_Menu_Images_Form(std::string_view session_id, T_Language language, o_main_menu& menu);

}  // namespace qzv
