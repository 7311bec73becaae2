// The middle layer of the dictionary-driven forms, on the root pre-form: it binds a form to its
// dictionary entry and master table, and applies what administrators keep per form and per user
// in the database: the form attributes (print flags, default printer, change logging) and the
// control attributes (captions, modes, widths and defaults of the controls, hidden or disabled
// buttons, pages and popup items).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "ui/controls/pre_form.h"

namespace qzv {

class O_Data_Table;
class O_Flds;
class O_Table_Info;
class O_Tables_Info;

class O_MedForm : public o_preForm {
protected:
    // Built by plat::Make, which then runs Create.
    explicit O_MedForm(plat::Component* owner);

public:
    ~O_MedForm() override;

    // The root form's creation and its footer; no change logging, no attributes table; then
    // the dictionary id, the master table and the distribution setting of the form's first
    // O_IFFrmProp.
    void Create() override;

    // ---- Virtual operations of this level, in slot order.
    virtual std::string Dict_ID() const;
    virtual void set_Dict_ID(std::string_view id);
    virtual O_Table_Info* Master_Table_Info() const;
    // Stores the table and, for a table, its name.
    virtual void set_Master_Table_Info(O_Table_Info* table);
    // The table registered under the stored table name; none without a name.
    virtual O_Table_Info* Find_Master_Table_Info();
    // Reads the form attributes of the user, of all users and of the machine (see the .cpp).
    virtual void Load_Form_Attributes();
    // Unless the form is a system form: the user's control attributes read anew and applied.
    virtual void Reload_User_Ctrl_Attributes();
    // The administrators' entry CTRL_ATTRIBUTES; the popup takes the form's language
    // (form_popup.cpp).
    virtual void Add_Attributes_Popup_Items();

    // ---- Overrides.
    // Add_Attributes_Popup_Items unless the form skips attributes.
    void Build_Popup_Menu() override;
    // As a sub-form: unless a system form, the user's control attributes on its controls.
    void Adjust_Sub_Form_Controls(O_Controls* controls) override;
    // Centred; the control attributes read again; empty captions taken from the dictionary
    // entry; the root form's activation; the form's definition file loaded and, when it (or
    // the further source) answers 0, the control attributes applied again; the combo lists
    // reloaded; the popup menu built; 0.
    int Activate_Form() override;

    // ---- Control attributes.
    // The rows read for the user; none before the first read.
    O_Data_Table* Ctrls_Attr_Table() const { return F_Ctrls_Attr_Table.get(); }
    // Every row of the attributes table in table order.
    void Apply_Ctrl_Attrs();
    // The rows of popup items only (after the popup menu is built).
    void Apply_Menu_Ctrl_Attrs();
    // The first row naming the control, when the table exists.
    void Load_ACtrl_Attr(O_CustomControl* Ctrl);
    // One row: a button, page or popup item hidden ("H") or disabled ("D"); any other row goes
    // whole to the dictionary-bound control of its name. A name the form lacks is skipped.
    void Apply_Ctrl_Attr_Row(O_Flds& row);
    // Reloads the items of every dictionary combo box and combo column of the form.
    void Reload_Combo_Data();

    // ---- Administration entry (form_popup.cpp).
    // Opens the control attributes of this form, hidden controls shown.
    void Open_Ctrl_Attributes_Form(plat::Component* Sender);

    // ---- Properties.
    const std::string& Master_Table_Info_name() const { return F_Master_Table_Info_name; }
    void set_Master_Table_Info_name(std::string_view name) { F_Master_Table_Info_name = name; }
    T_Logic internal_process() const { return f_internal_process; }
    void set_internal_process(T_Logic on) { f_internal_process = on; }
    T_Logic Use_Distr() const { return F_Use_Distr; }
    void set_Use_Distr(T_Logic on) { F_Use_Distr = on; }
    O_Tables_Info& Extra_Master_Tables_Info() { return *F_Extra_Master_Tables_Info; }
    bool force_load_perm() const { return f_force_load_perm; }
    void set_force_load_perm(bool on) { f_force_load_perm = on; }
    t_change_type Save_changes() const { return F_Save_changes; }
    void set_Save_changes(t_change_type type) { F_Save_changes = type; }
    // foProcess during a process, foNone otherwise.
    T_Form_Operation current_form_op() const { return f_current_form_op; }
    bool no_ctrl_attr() const { return f_no_ctrl_attr; }
    void set_no_ctrl_attr(bool on) { f_no_ctrl_attr = on; }
    bool no_form_security() const { return f_no_form_security; }
    void set_no_form_security(bool on) { f_no_form_security = on; }

protected:
    std::string FDict_ID;
    O_Table_Info* F_Master_Table_Info = nullptr;  // not owned
    std::string F_Master_Table_Info_name;
    std::unique_ptr<O_Data_Table> F_Ctrls_Attr_Table;
    T_Logic f_internal_process = Logic_False;
    T_Logic F_Use_Distr = Logic_False;
    std::unique_ptr<O_Tables_Info> F_Extra_Master_Tables_Info;
    // No attributes read or applied, no attribute popup items.
    bool f_no_ctrl_attr = false;
    // No approval mail.
    bool f_no_bareed = false;
    // Set by the utility forms at creation: no control security at activation.
    bool f_no_form_security = false;
    bool f_force_load_perm = false;
    bool f_distr_is_loaded = false;
    t_change_type F_Save_changes = ctNone;
    // Update an existing record by its key fields rather than by its serial.
    T_Logic f_update_by_key = Logic_False;
    T_Form_Operation f_current_form_op = foNone;

private:
    void apply_ctrl_attr_rows(bool menus_only);
};

}  // namespace qzv
