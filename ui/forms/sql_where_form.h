// The report selection dialog: ranges of codes (from one code to another) over the dictionaries
// a report criteria form offers, each range one SQL condition of the report's query. The caller
// hands the selectable dictionaries as lines "dictionary id;query field;Arabic name;Latin
// name;alias" (all but the id may be missing) and its list box of conditions; accepting gives
// back the conditions and the list box the dialog's items, cancelling leaves both as they were.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/text_search.h"
#include "ui/forms/process_form.h"
#include "ui/forms/selection_data.h"

namespace qzv {

class O_ComboBox;
class O_EDIT;
class O_ListBox;
class O_UserBtn;

// The frame the report selection dialogs share: the form "Q_ABSSQL" of 520 x 360 at the screen's
// centre titled "Report Selection", with its properties; the caller wires their events.
O_PFrmProp* Design_Selection_Frame(O_PForm& form);
// The condition list and its Add and Remove buttons below the range edits; the caller wires the
// buttons.
struct T_Selection_List_Ctrls {
    O_ListBox* List = nullptr;
    O_UserBtn* Add_Btn = nullptr;
    O_UserBtn* Remove_Btn = nullptr;
};
T_Selection_List_Ctrls Place_Selection_List(O_PForm& form);

class TSQLWhere_Form : public O_PForm {
public:
    explicit TSQLWhere_Form(plat::Component* owner);
    // The controls, the title "Report Selection" and the properties "Q_ABSSQL".
    void Design() override;

    // The selectable dictionaries read from the lines for the form's session: unknown and
    // hidden dictionaries are skipped, missing parts taken from the dictionary.
    void Read_Selections(const Text_Lines& specs);

    // ---- Handlers.
    // The dictionaries into CONDITION_COMPO, the first chosen; the caller's conditions shown.
    void O_RQFrmProp1StartForm(plat::Component* sender);
    // The process: the conditions' SQL taken in list order, accepted, closed.
    void O_PFrmProp1DoIt(plat::Component* sender);
    // The range edits set to the chosen dictionary and emptied.
    void Set_Controls(plat::Component* sender);
    void Valid_First_Key(O_Control* sender, T_Logic& ok);
    void Valid_Last_Key(O_Control* sender, T_Logic& ok);
    // The typed range of the chosen dictionary as a condition (Add).
    void Add_To_Condition_List(plat::Component* sender);
    // The selected condition deleted (Remove).
    void Remove_Item(plat::Component* sender);
    // The condition appended unless the list holds its SQL ("Condition is already exist").
    T_Logic Add_Condition(std::string_view a_text, std::string_view l_text, std::string_view sql);
    // The four texts of every condition copied into the list box.
    void Assign_Selections(O_ListBox& list) const;

    // The range texts and SQL of a selection: from the code to the code, a code of several
    // levels compared up to the next id. Each code reaches the SQL as one literal.
    static std::string Range_AText(const O_Selection_Data& item, std::string_view from,
                                   std::string_view to);
    static std::string Range_LText(const O_Selection_Data& item, std::string_view from,
                                   std::string_view to);
    static std::string Range_Sql(const O_Selection_Data& item, std::string_view from,
                                 std::string_view to, std::string_view next_id);

    const O_Selection_Data_List& Selections() const { return F_Selections; }
    O_Selection_Data* Chosen_Selection() const;
    O_ListBox* Selection_List() const { return F_Selection_List; }
    void set_Selection_List(O_ListBox* list) { F_Selection_List = list; }
    const Text_Lines& SQL_Where() const { return F_SQL_Where; }
    T_Logic Is_OK() const { return F_Ok; }
    O_ComboBox* Condition_Compo() const { return F_Condition_Compo; }
    O_EDIT* From_Id_Edit() const { return F_From_Id_Edit; }
    O_EDIT* To_Id_Edit() const { return F_To_Id_Edit; }
    O_EDIT* Next_Id() const { return F_Next_Id; }
    O_ListBox* Condition_List() const { return F_Condition_List; }

private:
    O_Selection_Data_List F_Selections;
    O_ListBox* F_Selection_List = nullptr;  // the caller's; not owned
    Text_Lines F_SQL_Where;
    T_Logic F_Ok = Logic_False;
    O_ComboBox* F_Condition_Compo = nullptr;  // the controls are owned as components
    O_EDIT* F_From_Id_Edit = nullptr;
    O_EDIT* F_To_Id_Edit = nullptr;
    O_EDIT* F_Next_Id = nullptr;
    O_ListBox* F_Condition_List = nullptr;
    O_UserBtn* F_Add_Btn = nullptr;
    O_UserBtn* F_Remove_Btn = nullptr;
};

// The dialog shown modally over the selection lines and the caller's list box (may be none)
// for the session: an empty list unless the operator accepted; then the conditions' SQL, and the
// list box takes the dialog's conditions.
std::unique_ptr<Text_Lines> Get_SQL_Where_List(std::string_view session_id, const Text_Lines& specs,
                                               O_ListBox* list);

}  // namespace qzv
