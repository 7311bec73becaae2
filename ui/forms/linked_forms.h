// The pop-up menu of a form's linked forms: one entry per line of the form's list (a form id,
// optionally ";" an Arabic caption and ";" a Latin caption), with the rights and captions of
// the module menu's item for the form, else the user's rights on the form and the line's
// captions. A form the user has no right on is not offered.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/text_search.h"

namespace qzv {

namespace plat {
class Control;
}

class O_Perms;
class O_PopupMenu;

struct T_Linked_Form {
    std::string menu_id;
    std::string form_id;
    std::string acaption;
    std::string lcaption;
    std::shared_ptr<O_Perms> perms;
};

// The entries of the list's lines in order: an empty line is skipped, each line is looked up
// by itself in the menu of the module for the session's company.
std::vector<T_Linked_Form> Linked_Form_Entries(std::string_view session_id,
                                               std::string_view module_id, const Text_Lines& list);
// Adds an item per entry to the pop-up menu, named by its menu id; a click opens the form with
// the entry's rights in the menu's language.
void Add_Linked_Forms_Menu_Items(std::string_view session_id, std::string_view module_id,
                                 const Text_Lines& list, O_PopupMenu& popup);
// Pops the menu up centred under the control, when it has items.
void Popup_Under_Control(const plat::Control& control, O_PopupMenu& popup);
// Fills the menu with the linked forms and pops it up under the button.
void Show_Linked_Forms_Popup(std::string_view session_id, std::string_view module_id,
                             const Text_Lines& list, const plat::Control& button,
                             O_PopupMenu& popup);

}  // namespace qzv
