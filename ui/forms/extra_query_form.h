// The window of the extra-data condition list: the dictionary and its object chosen, a value
// control that fits the object's type (a code, a number, a date or a list of the dictionary's
// rows), the operator, the joins and parentheses, and the list of the entries built so far with
// its add and remove buttons. The list itself (TQ_Extra_Query_Data) keeps the entries between
// showings; the window shows it, and refuses to close while the list is no whole condition.
// Over the column filter of a query search form it also offers the grid's columns.
#pragma once

#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_ComboBox;
class O_CustomControl;
class O_Date_EDIT;
class O_EDIT;
class O_ListBox;
class O_Num_EDIT;
class O_UserBtn;
class o_radiogroupbox;
class TQ_Extra_Col_Filter;
class TQ_Extra_Query_Data;

class TQ_Extra_Query_Form : public O_Form {
protected:
    // Built by plat::Make.
    explicit TQ_Extra_Query_Form(plat::Component* owner);

public:
    // The controls, the properties "Q_EXTRA_QUERY_DATA" and the check before closing.
    void Design() override;

    // The list the window works on (not owned; set before the start).
    TQ_Extra_Query_Data* Query_Data() const { return F_Data; }
    void set_Query_Data(TQ_Extra_Query_Data* data) { F_Data = data; }

    // ---- Handlers.
    // The dictionaries into DICT with the list's chosen one selected, its objects into OBJ_ID
    // (or the columns under the column option), the value control chosen, the entries shown.
    void O_IFFrmProp1StartForm(plat::Component* sender);
    // The dictionary of DICT chosen in the list and its objects loaded.
    void DICT_Validate(O_Control* sender, T_Logic& ok);
    // The value control of the chosen object (or column).
    void OBJ_ID_Change_Value(plat::Component* sender);
    // The column filter's option: the dictionary's objects or the grid's columns.
    void Option_Validate(O_Control* sender, T_Logic& ok);
    // A typed code must exist in its dictionary's table (when it has one).
    void FROM_OBJ_Validate(O_Control* sender, T_Logic& ok);
    void Add_BtnClick(plat::Component* sender);
    void Remove_BtnClick(plat::Component* sender);
    void And_Or_BtnClick(plat::Component* sender);
    void Clear_BtnClick(plat::Component* sender);

    // The current value control hidden; the one that fits the chosen object takes its
    // dictionary: a list of the dictionary's rows for an object shown as text, else a number,
    // a date or a code edit by the dictionary's type. It is enabled, shown and cleared.
    void Select_Value_Ctrl();

    // ---- Controls.
    O_CustomControl* Current_From() const { return F_Current_From; }
    O_ComboBox* DICT() const { return F_DICT; }
    O_ComboBox* OBJ_ID() const { return F_OBJ_ID; }
    O_EDIT* FROM_OBJ() const { return F_FROM_OBJ; }
    O_Num_EDIT* FROM_NUM_OBJ() const { return F_FROM_NUM_OBJ; }
    O_Date_EDIT* FROM_DATE_OBJ() const { return F_FROM_DATE_OBJ; }
    O_ComboBox* FROM_COMBO_OBJ() const { return F_FROM_COMBO_OBJ; }
    O_ComboBox* OPERATOR_CTRL() const { return F_OPERATOR_CTRL; }
    O_ComboBox* AND_OR() const { return F_AND_OR; }
    O_ListBox* CONDITION_LIST() const { return F_CONDITION_LIST; }
    o_radiogroupbox* Option() const { return F_Option; }
    O_UserBtn* Add_Btn() const { return F_Add_Btn; }
    O_UserBtn* Remove_Btn() const { return F_Remove_Btn; }
    O_UserBtn* And_Or_Btn() const { return F_And_Or_Btn; }
    O_UserBtn* Clear_Btn() const { return F_Clear_Btn; }

private:
    // The column filter when the list is one, working on the grid's columns.
    TQ_Extra_Col_Filter* Columns_Filter() const;
    // OBJ_ID filled with the chosen dictionary's objects or the grid's columns.
    void Fill_Obj_Combo();
    // The value control of the chosen grid column: by the column's type.
    void Select_Column_Value_Ctrl();
    // The value control made current: shown, enabled, its caption emptied.
    void Use_Value_Ctrl(O_CustomControl* control);
    // CONDITION_LIST rebuilt from the list's entries.
    void Show_Conditions();
    // The text of the current value control.
    std::string Typed_Value() const;

    TQ_Extra_Query_Data* F_Data = nullptr;      // not owned
    O_CustomControl* F_Current_From = nullptr;  // one of the value controls
    O_ComboBox* F_DICT = nullptr;               // the controls are owned as components
    O_ComboBox* F_OBJ_ID = nullptr;
    O_EDIT* F_FROM_OBJ = nullptr;
    O_Num_EDIT* F_FROM_NUM_OBJ = nullptr;
    O_Date_EDIT* F_FROM_DATE_OBJ = nullptr;
    O_ComboBox* F_FROM_COMBO_OBJ = nullptr;
    O_ComboBox* F_OPERATOR_CTRL = nullptr;
    O_ComboBox* F_AND_OR = nullptr;
    O_ListBox* F_CONDITION_LIST = nullptr;
    o_radiogroupbox* F_Option = nullptr;
    O_UserBtn* F_Add_Btn = nullptr;
    O_UserBtn* F_Remove_Btn = nullptr;
    O_UserBtn* F_And_Or_Btn = nullptr;
    O_UserBtn* F_Clear_Btn = nullptr;
};

}  // namespace qzv
