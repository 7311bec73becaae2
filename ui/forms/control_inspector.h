// The control inspector: a diagnostic form that lists every element of the form in front of the
// user (name, field, mode, data type, class, dictionary, captions and current value; grids with
// their columns), opened from any form by Ctrl+Shift+F10; Shift+S appends the list to a file.
#pragma once

#include <string>

#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_Column;
class O_Custom_Grid;
class O_IFFrmProp;
class o_preForm;
namespace plat {
class Label;
}

class Tfrm_Ctrl : public O_Form {
protected:
    explicit Tfrm_Ctrl(plat::Component* owner);

public:
    ~Tfrm_Ctrl() override;

    // The list grid CTRLS_GRID with its columns and the label Count_Label.
    void Create() override;
    // The properties component CTRLS_FORM, read by the form's creation.
    void Design() override;
    // The form's keys, then Shift+S exports the list.
    void KeysHandling(plat::Component* sender, plat::Key_Code& key,
                      plat::Shift_State shift) override;

    // The inspected form (not owned).
    o_preForm* Frm() const { return F_Frm; }
    void set_Frm(o_preForm* form) { F_Frm = form; }
    O_Custom_Grid* CTRLS_GRID() const { return F_Grid; }
    plat::Label* Count_Label() const { return F_Count_Label; }
    O_IFFrmProp* CTRLS_FORM() const { return F_Form_Prop; }

    // Fills the grid with the inspected form's elements: a report output form's report items,
    // else its controls.
    void Load_Ctrls();
    // One row per label or value item of the report form; one per report table (its query's
    // SQL kept for the query button), then one per group and one per column of it.
    void Load_Report_Items();
    // One row per control that is not a grid, in the form's control order, then each grid with
    // a row of its own and one row per column.
    void Load_Form_Ctrls();

    // Asks for a file and appends to it the form's title, the column captions and one line per
    // listed row (a blank line before each grid); a file that cannot be written is reported.
    void Export_List();
    // The query button can be used only on a row of a report table.
    void Table_Query_Btn_PreValid(O_Column* col, int row, T_Logic& ok);
    // Shows the report table's SQL of the row in the query viewer, modally.
    void Table_Query_BtnClick(O_Column* col, int row);

private:
    o_preForm* F_Frm = nullptr;            // not owned
    O_Custom_Grid* F_Grid = nullptr;       // owned by the form
    plat::Label* F_Count_Label = nullptr;  // owned by the form
    O_IFFrmProp* F_Form_Prop = nullptr;    // owned by the form
};

// Opens the inspector over the inspected form from the form that received the keys: titled
// with the inspected form's name, in the key form's language, modally; freed afterwards.
void Show_Control_Inspector(o_preForm& key_form, o_preForm& inspected);

}  // namespace qzv
