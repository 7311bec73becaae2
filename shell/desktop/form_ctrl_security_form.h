// The control-security form "FORM_CTRL_SECURITY": an administrator's process form that switches
// single elements of one form (its tab sheets, secured buttons and secured popup items) or of
// one grid (its tool-bar buttons and popup items) off or on for one normal user or one group.
// The choices are rows of S_FORM_CTRL_SECURITY_TBL; the forms and grids apply them when they
// are shown (ui/forms/form_ctrl_security.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/forms/process_form.h"

namespace qzv {

class O_Column;
class O_Control;
class O_Custom_Grid;
class O_Flds;
class O_Grid;
class o_button;
class o_popup_menu_item;

class TForm_Ctrl_Security : public O_PForm {
protected:
    explicit TForm_Ctrl_Security(plat::Component* owner);

public:
    ~TForm_Ctrl_Security() override;

    // The properties component, OBJ_TYPE, USER_NO with its name and type, CTRL_TYPE, the hidden
    // keys COMPANY_ID and FORM_NAME, and CTRLS_GRID over S_FORM_CTRL_SECURITY_TBL.
    void Design() override;

    // The form whose elements are listed (not owned; forgotten when it goes).
    O_Form* Frm() const { return F_Frm; }
    void set_Frm(O_Form* form);
    // The grid whose elements are listed instead (not owned; forgotten when it goes).
    O_Custom_Grid* Grid() const { return F_Grid; }
    void set_Grid(O_Custom_Grid* grid);
    // The id of the user who opened the form.
    const std::string& User() const { return F_User; }
    void set_User(std::string_view user) { F_User = user; }
    T_Logic Security_table_Exist() const { return F_Security_table_Exist; }
    O_Grid* Ctrls_Grid() const { return F_Ctrls_Grid; }
    O_Control* Ctrl(std::string_view id) const { return Get_Control(id); }

    // ---- Handlers.
    void O_PFrmProp1StartForm(plat::Component* sender);
    // The rows of the key replaced by the rows whose choice is not "None"; the form name
    // registered as one with rows.
    void O_PFrmProp1DoIt(plat::Component* sender);
    // The process button enabled; for a code that exists but is not a normal user (or group),
    // disabled with -1250; the elements listed again.
    void USER_NOValidate(O_Control* sender, T_Logic& ok);
    // The search lists only normal users (or groups).
    void USER_NOSearch_Query_Filter_Event(O_CustomControl* sender, O_Flds& flds);
    // USER_NO takes S_GROUP for "G", else S_USER.
    void OBJ_TYPEChangeValue(plat::Component* sender);
    void Ctrls_GridKey_Flds_Event(O_Flds& keys);

    // ---- Steps.
    // The grid emptied and, for "Buttons-Menus", the pages, buttons and popup items listed with
    // the choices saved for the key.
    void Load_Ctrls();
    // OBJ_TYPE's value, "U" when empty.
    std::string Get_Obj_Type() const;
    // The form name the rows are kept under, the one the applying reads: the grid's full name,
    // else the form's upper-cased name.
    std::string Element_Form_Name() const;

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    struct Element_Row;
    void Add_Element_Row(const Element_Row& element);
    void Add_Page_Rows();
    // A row per secured button and popup item of the grid (of the form).
    void Add_Grid_Element_Rows();
    void Add_Form_Element_Rows();
    void Add_Element_Rows(const std::vector<o_button*>& buttons,
                          const std::vector<o_popup_menu_item*>& items);
    void Load_Saved_Choices();
    // Deletes the rows of the key: all of them, or only those of the choice "0".
    int Delete_Ctrl_Rows(bool only_none);
    std::string Key_Where() const;

    T_Logic F_Security_table_Exist = Logic_False;
    O_Form* F_Frm = nullptr;          // not owned
    O_Custom_Grid* F_Grid = nullptr;  // not owned
    std::string F_User;
    O_Grid* F_Ctrls_Grid = nullptr;  // owned as a component
};

// Opens the control-security form for the form (or the grid), in its session and language, for
// the session's user, modally, and frees it.
void Show_Form_Ctrl_Security(O_Form& form);
void Show_Grid_Ctrl_Security(O_Custom_Grid& grid);
// Makes these the openers of a form's "Form Secrity" popup entry and of a grid's
// "GRID_SECURITY" entry.
void Install_Form_Ctrl_Security_Form();

}  // namespace qzv
