// Per-user control security applied to a form: the settings of the user and the user's groups
// (read by dictionary/control_security) switch off the secured buttons, popup items and tab
// pages of a form. The collectors list the controls of a form that can be secured, for the
// applying here and for the administration form that edits the settings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/object_lists.h"
#include "dictionary/control_security.h"

namespace qzv {

class O_Custom_Grid;
class O_Form;
class o_button;
class o_popup_menu_item;
class o_preForm;

// The settings of one user for one form or grid, loaded and applied.
class O_Form_Ctrl_Security : public Object {
public:
    O_Form_Ctrl_Security(O_Form* form, O_Custom_Grid* grid) : F_Form(form), F_Grid(grid) {}

    O_Form* Form() const { return F_Form; }
    O_Custom_Grid* Grid() const { return F_Grid; }
    O_Ctrl_Security_List& Ctrl_Security_List() { return F_Ctrl_Security_List; }
    // The form's session, else the grid's, else the main session.
    std::string session_id() const;

    // Reads the settings of the user (and the user's groups) for the grid's full name, else the
    // form's name; nothing without grid and form. Answers 0.
    int Load_User_Data(std::string_view user_id);
    // Whether the last load found the form (or grid) in the control-security registry.
    bool Registered() const { return F_Registered; }
    // The pages, then the secured buttons (of the form and its sub-forms), then the secured
    // popup items of the form.
    void Set_Form_Security_Data();
    // Every shown tab page of the form's page controls whose setting is saOff is hidden.
    void set_Form_Secured_pages();
    // The secured buttons of the grid's tool bar, then its secured popup items.
    void Set_Grid_Security_Data();

private:
    // The first choice of the control; false when the control has no setting with an action.
    bool First_Choice_Of(std::string_view ctrl_name, T_Security_Action& choice) const;
    // A button takes its setting's first choice; on a registered form or grid a csSecured one
    // left at saNon is off. An unregistered one keeps its buttons as they are.
    void Apply_To_Buttons(const std::vector<o_button*>& buttons) const;
    // An item whose setting's first choice is saOff may not be used.
    void Apply_To_Menus(const std::vector<o_popup_menu_item*>& items) const;

    O_Form* F_Form = nullptr;         // not owned
    O_Custom_Grid* F_Grid = nullptr;  // not owned
    O_Ctrl_Security_List F_Ctrl_Security_List;
    bool F_Registered = false;
};

// The name a grid's settings are kept under: its root form's name, "_" and the grid's name;
// the grid's name alone outside a root form.
std::string Grid_Ctrl_Security_Name(O_Custom_Grid* grid);

// Loads the user's settings for the form and applies them.
void Apply_Form_Ctrl_Security(std::string_view user_id, O_Form* form);
// Loads the user's settings for the grid (under its full name) and applies them.
void Apply_Grid_Ctrl_Security(std::string_view user_id, O_Custom_Grid* grid);

// The collectors append to the list and answer 0.
// The visible buttons of securability csSecured or csSecuredIfExist: those of the form's tool
// bar, then the form's own that are not listed yet.
int Get_Secured_Buttons_Of(o_preForm* form, std::vector<o_button*>& list);
// Those of the form, then those of each of its sub-forms that is a root form of the framework.
int Get_Form_Secured_Buttons(o_preForm* form, std::vector<o_button*>& list);
// The items of the form's popup menu that the control security may switch off.
int Get_Form_Secured_Menus(o_preForm* form, std::vector<o_popup_menu_item*>& list);
// The visible buttons of the grid's tool bar of securability csSecured or csSecuredIfExist.
int Get_Grid_Secured_Buttons(O_Custom_Grid* grid, std::vector<o_button*>& list);
// The items of the grid's popup menu that the control security may switch off.
int Get_Grid_Secured_Menus(O_Custom_Grid* grid, std::vector<o_popup_menu_item*>& list);

}  // namespace qzv
