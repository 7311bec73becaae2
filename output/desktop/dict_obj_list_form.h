// The object-list editor of internal mail: one grid row per dictionary object (its dictionary,
// its value and the value's name), on which the user picks the receivers or the attachments of
// a message. The dictionaries offered are an empty entry, the users and the saved reports, then
// the visible basic and voucher dictionaries that have a table.
#pragma once

#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_Dict_Object_Val_List;
class O_Grid;

class TDict_Obj_List_Form : public O_Form {
protected:
    explicit TDict_Obj_List_Form(plat::Component* owner);

public:
    // "DICT_OBJ_LIST_FORM", centred, no control attributes, mail button or form security; the
    // grid OBJ_GRID (DICT_COMBO, DICT_VAL, DICT_VAL_NAME), 15 rows high.
    void Design() override;

    // The list being edited (not owned).
    O_Dict_Object_Val_List* Dict_Obj_List = nullptr;

    int Form_Op() const { return F_Form_Op; }
    // A new operation sets the grid up: the type and value editable, new rows accepted, and
    // once per form the dictionaries offered.
    void set_Form_Op(int op);

    // The list into the grid, one row per object, each value validated.
    void Copy_Obj_List2Form();
    // The grid's rows with a value into the list; an empty name takes the dictionary's caption.
    void Copy_Form2Obj_List();

    O_Grid* OBJ_GRID() const { return F_Grid; }
    void Notification(plat::Component* c, plat::Operation op) override;

private:
    // The row's value column takes the dictionary of its type.
    void Apply_Row_Type(int row);
    void DICT_COMBO_Change(int row);
    void DICT_VAL_Valid(O_Column* col, int row, T_Logic& ok);
    // A saved report of the row opened in its report output form.
    void DICT_VAL_DblClick(O_Column* col, int row);

    O_Grid* F_Grid = nullptr;  // owned as a component
    int F_Form_Op = -1;
    bool F_Dicts_Loaded = false;
};

}  // namespace qzv
