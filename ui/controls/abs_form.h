// The lowest root form, on the layer's form: the form data record (module, session, kind,
// language, state, changed data) that every window of the system holds, the form's id and
// name, its start and end times, and the creation routine whose steps call the virtual
// Init_Form_Objects and Set_Form_Defaults of every level.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/text_basics.h"
#include "platform/gui/form.h"
#include "ui/controls/form_data.h"

namespace qzv {

class o_Abs_form : public plat::Form, public Form_Data_Owner {
protected:
    // Built by plat::Make, which then runs Create.
    explicit o_Abs_form(plat::Component* owner);

public:
    ~o_Abs_form() override;

    // The start time when none is set, the program's current session, Init_Form_Objects, the
    // form's designed components (Design, then Loaded), no popup restriction, the root form
    // kind, Set_Form_Defaults.
    void Create() override;

    // ---- Virtual operations, in slot order.
    // The form data's module id.
    std::string Module_Id() override;
    virtual T_Language_Mode Lang_Mode();
    virtual void set_Lang_Mode(T_Language_Mode mode);
    // Switches the form's language; nothing at this level.
    virtual void Set_Lang(T_Language language);
    // Makes what the form holds, from the top level down.
    virtual void Init_Form_Objects();
    // Gives the form its defaults, from the bottom level up.
    virtual void Set_Form_Defaults();
    virtual void set_session_id(std::string_view id);
    virtual std::string session_id();
    virtual void Set_Start_Time();
    virtual void Set_End_Time();
    // The form data's owner module id.
    std::string Owner_Module_Id() override;
    // The upper-cased Id when the upper-cased component name begins with it (a second instance
    // named after the form id with a suffix answers the form id), else the upper-cased name.
    virtual std::string Form_Name();

    // Places the form's designed components; runs in creation, while the form is being read.
    virtual void Design() {}

    // ---- Form data.
    o_form_data& form_data() override { return f_form_data; }
    void set_Module_Id(std::string_view id) { f_form_data.set_Module_Id(std::string(id)); }
    void set_Owner_Module_Id(std::string_view id) { f_form_data.owner_module_id = id; }
    T_Form_Type Form_Type() const { return f_form_data.Form_Type; }
    const T_Form_state& Form_State() const { return f_form_data.form_state; }
    O_Language& Lang() { return *f_form_data.lang; }
    T_Language Language() const { return f_form_data.language(); }
    void set_Language(T_Language language) { Set_Lang(language); }

    // ---- Form state.
    void Add_Form_State(T_Form_Operation operation);
    void Add_Unique_Form_State(T_Form_Operation operation);
    void Remove_Form_State(T_Form_Operation operation);
    void Clear_Form_State();
    // '1' when the operation is in the state; '0' for any operation numbered 32 or more.
    T_Logic Running_State(T_Form_Operation operation) const;
    T_Logic in_hidden_state() const { return Running_State(foHidden); }
    // '1' when the form's language is written right to left.
    T_Logic right2left() const;
    T_Logic left2right() const;

    // ---- Properties.
    // The name upper-cased becomes the Id too.
    void set_Name(const std::string& name) override;
    const std::string& Id() const { return F_Id; }
    void set_Id(std::string_view id) { F_Id = std::string(id); }
    const std::string& Caption_Id() const { return F_Caption_Id; }
    void set_Caption_Id(std::string_view id) { F_Caption_Id = std::string(id); }
    bool no_popup_menu() const { return F_no_popup_menu; }
    void set_no_popup_menu(bool on) { F_no_popup_menu = on; }
    bool release_On_Close() const { return F_release_On_Close; }
    void set_release_On_Close(bool on) { F_release_On_Close = on; }
    const std::string& Start_Time() const { return F_Start_Time; }
    const std::string& End_Time() const { return F_End_Time; }
    T_Logic System_Form() const { return F_System_Form; }
    T_Logic Is_Master_Form() const { return F_Is_Master_Form; }
    void set_Is_Master_Form(T_Logic on) { F_Is_Master_Form = on; }

protected:
    void set_Form_Type(T_Form_Type type) { f_form_data.Form_Type = type; }

    bool F_no_popup_menu = false;
    std::string F_Id;
    std::string F_Caption_Id;
    bool F_release_On_Close = true;
    std::string F_Start_Time;
    std::string F_End_Time;
    T_Logic F_System_Form = Logic_False;
    T_Logic F_Is_Master_Form = Logic_False;

private:
    o_form_data f_form_data;
};

}  // namespace qzv
