// The add-to-menu and add-to-dictionary components of a data-entry form. Placed on a form at
// design time, they name the form's controls whose values make each saved record an item of the
// active main menu, or a dictionary entry modelled on a main entry; the form's save and delete
// cycles call them after the record itself was written or deleted.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "platform/component/component.h"

namespace qzv {

class O_Control;
class O_Dict;
class O_Form;

// The id a control value makes under a father (menu) or main (dictionary) id: the father id,
// "-" and the trimmed value, upper-cased; empty when the value is blank, so that the caller
// never touches the father's own row.
std::string Added_Sub_Id(std::string_view father_id, std::string_view value);

class O_Add_Menu : public plat::Component {
protected:
    // Built by plat::Make.
    using plat::Component::Component;

public:
    // The form's record becomes an item of the active main menu, placed under its father when
    // that item exists (else outside the menu), and its row is saved either way. Nothing
    // without a form owner, an active main menu or a non-blank id control value.
    void Add_Form_Data2Menu();
    // Removes the rows and the menu item of the record's id; nothing for a blank value.
    void Delete_Form_Data_From_Menu();

    std::string Ctrl_Menu_Id;
    std::string Ctrl_Menu_Caption;
    std::string Father_Menu_Id;
    std::string Menu_Form_ID;
    std::string Menu_Form_Param;
    std::string Menu_Exe_Name;
    std::string Menu_Dict_Id;
    std::string Menu_Access_Type;
    bool Menu_Active = true;
    // When assigned, the form's handler gives the value in place of the property.
    T_Text_Event Menu_Form_Id_Event;
    T_Text_Event Menu_Form_Param_Event;
    T_Text_Event Menu_Exe_Name_Event;
    T_Text_Event Menu_Dict_Id_Event;
    T_Text_Event Menu_Access_Type_Event;

private:
    O_Form* owner_form() const;
    // The control's screen text moved to its buffer; none when the form has no such control.
    O_Control* screen_control(std::string_view name) const;
};

class O_Add_Dict : public plat::Component {
protected:
    // Built by plat::Make.
    using plat::Component::Component;

public:
    // The form's record becomes (or updates) the entry Main_Dict_Id + "-" + the id control's
    // value, a copy of the main entry made once and registered once in the session, and is
    // written under the form's module. Nothing without the id control, a loaded main entry or a
    // non-blank value.
    void Add_Form_Data2Dict();
    // The named controls' settings into the entry, in order: names, zero padding, automatic
    // numbering and its kind, start number, prefix, postfix, width.
    void Update_Dict(O_Dict& dict);
    // Deletes the entry's S_Dict_Tbl row of the form's module and company, from the id
    // control's buffer as it stands; the loaded entry stays. Nothing for a blank value.
    void Delete_Form_Data_From_Dict();

    std::string Ctrl_Dict_Id;
    std::string Ctrl_Dict_Name;
    std::string Main_Dict_Id;
    std::string Ctrl_Pad_Zero;
    std::string Ctrl_Auto_Num;
    std::string Ctrl_Auto_Type;
    std::string Ctrl_Auto_Prefix;
    std::string Ctrl_Auto_Postfix;
    std::string Ctrl_Start_Num;
    std::string Ctrl_Num_Width;

private:
    O_Form* owner_form() const;
    O_Control* screen_control(std::string_view name) const;
};

}  // namespace qzv
