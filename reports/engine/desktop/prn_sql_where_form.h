// The print list's selection dialog: ranges on any printable field of the object form, each
// typed in a control of the field's kind (codes, numbers or dates) and kept by
// O_Selection_Conditions as field, kind and values, so the list binds the values when it runs.
// Accepting gives the caller the conditions, their SQL and the list box's texts; cancelling
// leaves all three as they were.
#pragma once

#include <memory>

#include "core/text_search.h"
#include "reports/engine/selection_conditions.h"
#include "ui/forms/process_form.h"
#include "ui/forms/selection_data.h"

namespace qzv {

class O_ComboBox;
class O_Control;
class O_CustomControl;
class O_Date_EDIT;
class O_EDIT;
class O_Form;
class O_ListBox;
class O_Num_EDIT;
class O_UserBtn;

class TPrn_SQLWhere_Form : public O_PForm {
public:
    explicit TPrn_SQLWhere_Form(plat::Component* owner);
    // The controls, the title "Report Selection" and the properties "Q_ABSSQL".
    void Design() override;

    // The object form's controls with a print order above 0 that are not hidden, in order.
    void Read_Selections(const O_Form& object_form);
    // The conditions the dialog starts from (a copy; the caller's stay as they are).
    void set_Conditions(const O_Selection_Conditions& conditions) { F_Conditions = conditions; }
    const O_Selection_Conditions& Conditions() const { return F_Conditions; }

    // ---- Handlers.
    // The offered fields into CONDITION_COMPO, the first chosen; the conditions shown.
    void O_RQFrmProp1StartForm(plat::Component* sender);
    // The process: the conditions' SQL taken in list order, accepted, closed.
    void O_PFrmProp1DoIt(plat::Component* sender);
    // The range controls of the chosen field's kind shown, bound to its dictionary and emptied.
    void Set_Controls(plat::Component* sender);
    void Valid_First_Key(O_Control* sender, T_Logic& ok);
    void Valid_Last_Key(O_Control* sender, T_Logic& ok);
    // The typed range of the chosen field as a condition, unless it is there already
    // ("Condition is already exist") or its values do not read as the field's kind.
    void Add_To_Condition_List(plat::Component* sender);
    // The highlighted condition removed.
    void Remove_Item(plat::Component* sender);
    // Every condition's Arabic and Latin text and its SQL (in both buffers) into the list box.
    void Assign_Selections(O_ListBox& list) const;

    const O_Selection_Data_List& Selections() const { return F_Selections; }
    O_Selection_Data* Chosen_Selection() const;
    const Text_Lines& SQL_Where() const { return F_SQL_Where; }
    T_Logic Is_OK() const { return F_Ok; }
    O_ComboBox* Condition_Compo() const { return F_Condition_Compo; }
    O_EDIT* From_Id() const { return F_From_Id; }
    O_EDIT* To_Id() const { return F_To_Id; }
    O_Num_EDIT* From_Num() const { return F_From_Num; }
    O_Num_EDIT* To_Num() const { return F_To_Num; }
    O_Date_EDIT* From_Date() const { return F_From_Date; }
    O_Date_EDIT* To_Date() const { return F_To_Date; }
    O_ListBox* Condition_List() const { return F_Condition_List; }
    O_UserBtn* Add_Btn() const { return F_Add_Btn; }

private:
    // The pair of range controls in use for the chosen field.
    O_Control* From_Ctrl() const { return F_From_Ctrl; }
    O_Control* To_Ctrl() const { return F_To_Ctrl; }

    O_Selection_Data_List F_Selections;
    O_Selection_Conditions F_Conditions;
    Text_Lines F_SQL_Where;
    T_Logic F_Ok = Logic_False;
    O_ComboBox* F_Condition_Compo = nullptr;  // the controls are owned as components
    O_EDIT* F_From_Id = nullptr;
    O_EDIT* F_To_Id = nullptr;
    O_Num_EDIT* F_From_Num = nullptr;
    O_Num_EDIT* F_To_Num = nullptr;
    O_Date_EDIT* F_From_Date = nullptr;
    O_Date_EDIT* F_To_Date = nullptr;
    O_Control* F_From_Ctrl = nullptr;
    O_Control* F_To_Ctrl = nullptr;
    O_ListBox* F_Condition_List = nullptr;
    O_UserBtn* F_Add_Btn = nullptr;
    O_UserBtn* F_Remove_Btn = nullptr;
};

// The dialog shown modally over the object form's printable fields, in its language, starting
// from the conditions. When the operator accepted: the conditions take the dialog's, the list box
// (may be none) their texts, and the conditions' SQL comes back; otherwise none comes back.
std::unique_ptr<Text_Lines> Get_Prn_SQL_Where(O_Form& object_form, O_ListBox* list,
                                              O_Selection_Conditions& conditions);

}  // namespace qzv
