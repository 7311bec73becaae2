// The form menu security form: from inside a form, an administrator sets what one user or one
// group of type Normal User may do with that form's menu entry (add, modify, delete, print, use,
// display, customise), stored as the object's permission row of the entry in the session's
// company. The form edits a copy of the entry's permissions: the running menu keeps its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/text_search.h"
#include "data/permissions.h"
#include "ui/forms/perm_check_boxes.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_ComboBox;
class O_CustomControl;
class O_EDIT;
class O_Flds;

// The menu entry of a form: its id and access type.
struct T_Form_Menu_Entry {
    std::string menu_id;
    T_Access_Type access_type = NO_ACCESS;
};
// Finds the entry of a form in the module's menu of the company: by the form's name, then by
// its form id when that differs, then by its dictionary id. False when there is none.
using T_Form_Menu_Entry_Finder = std::function<bool(
    std::string_view session_id, std::string_view module_id, std::string_view comp_id,
    std::string_view form_name, std::string_view form_id, std::string_view dict_id,
    T_Form_Menu_Entry& entry)>;
// Installs the finder (the menus' unit does) and answers the one before.
T_Form_Menu_Entry_Finder Set_Form_Menu_Entry_Finder(T_Form_Menu_Entry_Finder finder);

class TForm_Menu_Security : public O_PForm {
protected:
    // Built by plat::Make; the inspected form becomes the parent form at the start.
    TForm_Menu_Security(plat::Component* owner, O_Form* inspected);

public:
    // The properties "FORM_CTRL_SECURITY" (cleared after the process), OBJ_TYPE, USER_NO,
    // USER_NAME_CTRL, USER_TYPE, the hidden FORM_NAME and the seven boxes.
    void Design() override;

    // ---- Handlers.
    // The inspected form's menu entry looked up; without one the process button is disabled.
    void O_PFrmProp1StartForm(plat::Component* sender);
    // The object's row of the entry deleted and written again (nothing without an entry).
    void O_PFrmProp1DoIt(plat::Component* sender);
    void OBJ_TYPEChangeValue(plat::Component* sender);
    // A changed code must exist; a type other than Normal User is refused with -1250 and the
    // process button disabled; else the rights are loaded.
    void USER_NOValidate(O_Control* sender, T_Logic& ok);
    // The search lists only objects of type Normal User.
    void USER_NOSearch_Query_Filter_Event(O_CustomControl* sender, O_Flds& flds);

    // The object's row read into the permissions; the boxes follow the entry's access type.
    void Load_Rights();
    // "U", or "G" for a group.
    std::string Security_Type() const;

    bool Has_Entry() const { return f_has_entry; }
    const T_Form_Menu_Entry& Menu_Entry() const { return f_entry; }
    const O_Perms& Perms() const { return f_perms; }
    O_Perm_Check_Boxes& Boxes() { return F_Boxes; }
    O_ComboBox* OBJ_TYPE() const { return F_OBJ_TYPE; }
    O_EDIT* USER_NO() const { return F_USER_NO; }
    O_EDIT* USER_NAME_CTRL() const { return F_USER_NAME_CTRL; }
    O_ComboBox* USER_TYPE() const { return F_USER_TYPE; }

private:
    // A box changed: its flag takes the value; a '1' also gives the access flag.
    void Tick(T_Perm_Type kind, T_Logic value);
    // The statement's head, then the table and the four keys of the object's row of the entry.
    Text_Lines Row_Lines(std::string_view head);
    void Enable_Process(bool on);

    O_Form* Frm;  // the inspected form, not owned
    T_Form_Menu_Entry f_entry;
    bool f_has_entry = false;
    O_Perms f_perms;
    O_Perm_Check_Boxes F_Boxes;
    O_ComboBox* F_OBJ_TYPE = nullptr;  // owned by the form
    O_EDIT* F_USER_NO = nullptr;
    O_EDIT* F_USER_NAME_CTRL = nullptr;
    O_ComboBox* F_USER_TYPE = nullptr;
    O_EDIT* F_FORM_NAME = nullptr;
};

// The form for the inspected form, started, shown modally only when the entry was found, and
// freed.
void Show_Form_Menu_Security(O_Form& form);
// Makes the "FORM_MENU_SECURITY" entry of the forms' popup menu open it.
void Install_Form_Menu_Security_Form();

}  // namespace qzv
