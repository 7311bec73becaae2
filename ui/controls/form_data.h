// The data record every root form holds: its module and session, its kind, its language, its
// state and whether its data changed, and the controls it last entered and accessed; and what a
// control reads of the root forms around it through that record.
#pragma once

#include <memory>
#include <string>

#include "core/enumerations.h"
#include "data/captions.h"

namespace qzv {

namespace plat {
class Component;
class Control;
class Form;
class WinControl;
}  // namespace plat

class o_form_data {
public:
    o_form_data() { init(); }

    // Resets the record: blank ids, a bilingual language object with no language, an empty
    // state, the root form kind, no change and no entered control.
    void init();

    const std::string& Module_Id() const { return f_Module_Id; }
    void set_Module_Id(std::string id) { f_Module_Id = std::move(id); }
    plat::Form* owner_form() const { return f_owner_form; }
    void set_owner_form(plat::Form* form) { f_owner_form = form; }
    T_Language language() const { return lang->Lang(); }
    void set_language(T_Language language) { lang->set_Lang(language); }

    std::string f_Module_Id;
    plat::Form* f_owner_form = nullptr;
    std::string owner_module_id;
    std::string session_id;
    T_Form_Type Form_Type = ftAbs_Form;
    std::unique_ptr<O_Language> lang;
    T_Form_state form_state;
    T_Logic Data_Changed = Logic_False;
    plat::WinControl* entered_control = nullptr;
    plat::WinControl* last_access_control = nullptr;
    // The control that refused the focus first in a run of refusals; only compared, never
    // dereferenced, so a control freed meanwhile does no harm.
    plat::WinControl* controled_not_entered = nullptr;
};

// A form that holds form data: the root forms. A control takes its session and owner module
// from the one that owns it and its module from the one that holds it.
class Form_Data_Owner {
public:
    virtual o_form_data& form_data() = 0;
    virtual std::string Module_Id() = 0;
    virtual std::string Owner_Module_Id() = 0;

protected:
    ~Form_Data_Owner() = default;
};

// The nearest owner of the component that holds form data; none without one.
Form_Data_Owner* Owning_Root_Form(const plat::Component* component);
// The form that holds the control through its parents, when it holds form data.
Form_Data_Owner* Holding_Root_Form(const plat::Control* control);
// The direction of the last focus move between a form's controls: 1 forward, 0 backward.
int& Last_Focus_Direction();
// Whether the form is a pre-form or one of the form kinds built on it: every kind but the
// plain root form (ftAbs_Form) gives its form data a kind of its own.
bool Is_Pre_Form(Form_Data_Owner* form);

}  // namespace qzv
