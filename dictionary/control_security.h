// Per-user control security: which buttons, popup items and tab pages of a form (or of a grid's
// tool bar and popup menu) are switched off for a user or one of the user's groups. The rows of
// S_FORM_CTRL_SECURITY_TBL are read here into lists per control; the forms and grids apply them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object_lists.h"

namespace qzv {

// One action of a control and the choice made for it.
class O_Security_Action : public Object {
public:
    O_Security_Action(std::string_view id, T_Security_Action choice)
        : Action_ID(id), Action_Choice(choice) {}
    std::string Action_ID;
    T_Security_Action Action_Choice = saNon;
};

// The actions of one control; it owns them.
class O_Security_Action_List : public O_Owning_List<O_Security_Action> {
public:
    O_Security_Action* Get_Item(int index) const { return Item(index); }
    // The index of the action whose id equals the upper-cased id, -1 when none.
    int Get_Index(std::string_view action_id) const;
    O_Security_Action* Get_Action(std::string_view action_id) const;
    // A new action enters with the id as given; an existing one keeps the larger choice
    // (saOn above saOff above saNon).
    void Add_Action(std::string_view action_id, T_Security_Action choice);
};

// A control (by upper-cased name) and its actions.
class O_Ctrl_Security : public Object {
public:
    explicit O_Ctrl_Security(std::string_view ctrl_name);
    const std::string& Ctrl_Name() const { return F_Ctrl_Name; }
    O_Security_Action_List& Action_List() { return F_Action_List; }
    const O_Security_Action_List& Action_List() const { return F_Action_List; }
    // The first action's choice; saNon for a control without actions. has_action tells which.
    T_Security_Action First_Choice(bool* has_action = nullptr) const;

private:
    std::string F_Ctrl_Name;
    O_Security_Action_List F_Action_List;
};

// The controls of one form or grid; it owns them.
class O_Ctrl_Security_List : public O_Owning_List<O_Ctrl_Security> {
public:
    O_Ctrl_Security* Get_Item(int index) const { return Item(index); }
    // By control name, ignoring case; -1 when absent.
    int Get_Index(std::string_view ctrl_name) const;
    O_Ctrl_Security* Get_Ctrl_Security(std::string_view ctrl_name) const;
    // Finds or makes the control's item and adds the action to it.
    void Add_Ctrl_Action(std::string_view ctrl_name, std::string_view action_id,
                         T_Security_Action choice);
};

// The choice of a row: the number of the choice text for the action "ON_OFF" (a text that is no
// choice counts as saNon); saNon for every other action.
T_Security_Action Action_Choice_Of(std::string_view action_id, std::string_view choice_text);

// Fills the list with the rows of the user and of the user's groups for the form (a grid's form
// name is its full name) in the session's company. Nothing is read when the table is missing, the
// form name is blank or the form has no control-security rows registered; the list is emptied
// first unless the table is missing. Answers 0.
int Load_Ctrl_Security_Rows(std::string_view session_id, std::string_view user_id,
                            std::string_view form_name, O_Ctrl_Security_List& list);

}  // namespace qzv
