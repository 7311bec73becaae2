// The control-attributes form: an administrator's process form, opened from a form's popup
// entry "Ctrls Attributes", that lists every element of the inspected form (pages, controls,
// grids with their columns, secured buttons and secured popup items) in a grid, one row per
// element, and keeps what changed for one user or for all users ("NO") as the rows of
// S_CTRL_ATTR_TBL that the inspected form applies when it starts.
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/process_form.h"

namespace qzv {

class O_Column;
class O_Control;
class O_Grid;
class o_preForm;

// The name of a control type as the enumeration spells it ("IS_EDIT", "IS_PAGE" ...); the rows'
// CTRL_TYPE and the starting form's test of a row's kind use it.
std::string Control_Type_Name(T_Control_Type type);

class TCtrls_Attributes_Form : public O_PForm {
protected:
    explicit TCtrls_Attributes_Form(plat::Component* owner);

public:
    ~TCtrls_Attributes_Form() override;

    // The properties component, COMPANY_ID and FORM_NAME (hidden keys), USER_ID with
    // USER_NAME_CTRL, and CTRLS_GRID over S_CTRL_ATTR_TBL with its columns.
    void Design() override;

    // The inspected form (not owned; forgotten when it goes).
    o_preForm* Frm() const { return F_Frm; }
    void set_Frm(o_preForm* form);
    // The inspected form's name, upper-cased.
    const std::string& Frm_Name() const { return F_Frm_Name; }
    void set_Frm_Name(std::string_view name);
    // '1' lists the elements in CONTROL_IS_HIDDEN too.
    T_Logic Show_Hidden() const { return F_Show_Hidden; }
    void set_Show_Hidden(T_Logic on) { F_Show_Hidden = on; }

    O_Grid* Ctrls_Grid() const { return F_Grid; }
    O_Control* Ctrl(std::string_view id) const { return Get_Control(id); }

    // ---- Handlers.
    // The clear button hidden, the elements listed with the stored settings, the columns a
    // query search form does not use hidden, and USER_ID fixed to the current user when he is
    // not a super user of the inspected form's owner module.
    void O_PFrmProp1StartForm(plat::Component* sender);
    // The rows of the key replaced by the changed rows, the unchanged rows of every user
    // removed, the form registered.
    void O_PFrmProp1DoIt(plat::Component* sender);
    // A valid user: the elements listed again with that user's settings.
    void USER_IDValidate(O_Control* sender, T_Logic& ok);
    // COMP_ID, FORM_NAME, and USER_ID or "NO".
    void Ctrls_GridKey_Flds_Event(O_Flds& keys);
    // S_PARAM with S_SAVE_TRANS_LOG and CTRL_TYPE of the row.
    void CTRLS_GRIDSaved_Row_Flds_Event(O_Flds& flds, int row);
    // Every cell but CHANGED only on a row whose CHANGED is '1'.
    void Changed_Row_PreValid(O_Column* col, int row, T_Logic& ok);
    // DEFAULT_VALUE, FORCE_DEFAULT, CTRL_CAP, CTRL_WIDTH, SAVE2DICT_TRANS and S_SAVE_TRANS_LOG are
    // closed on the rows of pages, grids, buttons and menu items.
    void Value_Cell_PreValid(O_Column* col, int row, T_Logic& ok);
    // Before a default value is typed, the cell takes the element's dictionary ("S_EMPTY_DATA"
    // without one), its search shown only when that dictionary has a table.
    void DEFAULT_VALUE_PreValid(O_Column* col, int row);
    // A typed default of a dictionary with a table must be one of its codes (the dictionary's
    // search filter applying); else its message and a refusal. A valid one leaves the cell
    // without dictionary or search.
    void DEFAULT_VALUE_Valid(O_Column* col, int row, T_Logic& ok);
    // Closed when the element's grid lays a row on several lines.
    void CTRL_Mode_PreValid(O_Column* col, int row, T_Logic& ok);
    // Closed on a column of a grid saved to its own table.
    void PRN_ORDER_PreValid(O_Column* col, int row, T_Logic& ok);
    // Closed on a column without an Arabic field name.
    void SEARCH_ORDER_PreValid(O_Column* col, int row, T_Logic& ok);

    // ---- Steps.
    // The grid emptied, then one row per element: pages, controls by position, grids with their
    // columns, secured buttons, secured popup items.
    void Load_Ctrls_From_Form();
    // The stored rows of the key into the first listed row of each element's name.
    void Load_Ctrls_From_Disk();

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    struct Element_Row;
    void Add_Element_Row(const Element_Row& element);
    void Add_Control_Row(O_CustomControl* control, std::string_view a_prefix,
                         std::string_view l_prefix);
    // Whether the element passes the mode tests of the listing.
    bool Listed(const O_CustomControl* control) const;
    // The user of the key: USER_ID, or "NO" when it is empty.
    std::string Key_User() const;
    // The element of the row on the inspected form; none when missing.
    O_CustomControl* Element_Of_Row(int row) const;
    void Reload();

    o_preForm* F_Frm = nullptr;  // not owned
    O_Grid* F_Grid = nullptr;    // owned as a component
    std::string F_Frm_Name;
    T_Logic F_Show_Hidden = Logic_False;
};

// Opens the control-attributes form of the form (its rows kept under the form name) modally, in
// the form's session and language, elements in CONTROL_IS_HIDDEN listed, and frees it.
void Show_Ctrls_Attributes_Form(o_preForm& form, std::string_view form_name);
// Makes Show_Ctrls_Attributes_Form the opener of a form's "Ctrls Attributes" popup entry.
void Install_Ctrls_Attributes_Form();

}  // namespace qzv
