// The choice of a query search form: the marked rows (else the current one) handed to whoever
// opened the form, the key field of a chosen row, and the filling of the calling grid's rows.
#include <string>

#include "core/system_params.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "ui/controls/control_search.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/search_forms.h"

namespace qzv {

// Enter and the choose button both end here. The choice passes through Take_Choice, which picks
// the receiver, and its answer decides between closing and loading again. Without a visible record
// nothing happens and the form stays open.
void O_Query_Search_Form::Choose_Element(plat::Component* sender) {
    (void)sender;
    O_Query_Search_Grid& grid = *F_Search_grid;
    if (grid.Last_Visible_Record() == 0) return;
    // With no marks the current row is marked, so the code after this has one case to handle: a
    // list with the chosen rows.
    if (grid.Marked_Count() == 0) grid.Mark_Row(grid.Current_Row());
    grid.close_data();
    const T_Logic taken = Take_Choice(grid.Selected_List());
    // The marks may go only now, because Take_Selected_Row reads the grid's selected list while
    // the choice is being taken.
    grid.Clear_Marks();
    // '0' fills nothing: the form stays open on its rows.
    if (taken == Logic_False)
        grid.Load_Data();
    else
        Close();
}

T_Logic O_Query_Search_Form::Take_Choice(const o_rec_location_list& chosen) {
    if (On_Choose) {
        // A handler that leaves ok alone accepts the choice.
        T_Logic ok = Logic_True;
        On_Choose(this, chosen, ok);
        return ok;
    }
    switch (F_Parent_Type) {
        case spControl:
            return Choose_Into_Control();
        case spColumn:
            return Choose_Into_Grid_Rows();
        default:
            // No receiver is known, so the row is just kept in F_Selected_Flds, where the opener
            // can read it through Selected_Flds.
            Take_Selected_Row(0);
            return Logic_True;
    }
}

void O_Query_Search_Form::Take_Selected_Row(int n) {
    const o_rec_location_list& marked = F_Search_grid->Selected_List();
    // n counts from 0. Outside the list, the earlier selection stays as it was; a marked row
    // without fields leaves the selection empty.
    if (n < 0 || n >= marked.count()) return;
    F_Selected_Flds.clear();
    if (const O_Rec_Location* row = marked.get_item(n); row->f_flds)
        F_Selected_Flds.Assign(*row->f_flds);
}

std::string O_Query_Search_Form::Parent_Key_Fld_Name() const {
    if (F_Parent_Control == nullptr) return {};
    if (O_Dict* dict = F_Parent_Control->Dictionary()) return dict->AFld_Name();
    return {};
}

// Works in two stages: it finds the grid's key column, then tries several field names against the
// chosen row. The result points into F_Selected_Flds, so use it before the next Take_Selected_Row.
const O_Fld* O_Query_Search_Form::Selected_Key_Fld() {
    O_Query_Search_Grid& grid = *F_Search_grid;
    O_Column* col = grid.Row_Key_Col();
    if (col == nullptr && !Is_Empty_Text(grid.Row_Key_Col_Id()))
        col = grid.Column_By_Id(grid.Row_Key_Col_Id());
    // With neither a key column nor a usable key column id, the column that shows the dictionary's
    // code field serves. Names are compared trimmed and in upper case.
    if (col == nullptr && !FDict_ID.empty())
        if (O_Dict* dict = Get_Dict_By_Id(session_id(), FDict_ID))
            for (O_Column* c : grid.Cols())
                if (Trim_Upper_Text(c->Fld_Name()) == Trim_Upper_Text(dict->AFld_Name())) {
                    col = c;
                    break;
                }
    if (col == nullptr) col = grid.get_column(0);
    // The order is the priority: key column, the calling control's dictionary field, its own
    // field, then the first column. Blank names are skipped, so an empty Parent_Key_Fld_Name does
    // no harm.
    std::vector<std::string> names;
    if (col != nullptr) names.push_back(col->Fld_Name());
    names.push_back(Parent_Key_Fld_Name());
    if (F_Parent_Control != nullptr) names.push_back(F_Parent_Control->Fld_Name());
    if (O_Column* first = grid.get_column(0)) names.push_back(first->Fld_Name());
    for (const std::string& name : names)
        if (!Is_Empty_Text(name))
            if (const O_Fld* fld = F_Selected_Flds.Fld_Is_Exist(Trim_Upper_Text(name))) return fld;
    return nullptr;
}

// Each early exit answers '1', so the search form closes even though nothing was written to the
// control.
T_Logic O_Query_Search_Form::Choose_Into_Control() {
    if (F_Search_grid->Marked_Count() == 0) return Logic_True;
    Take_Selected_Row(0);
    auto* control = dynamic_cast<O_Control*>(F_Parent_Control);
    if (control == nullptr || Get_Control_O_Form(control) == nullptr ||
        control->DoPreValidate() != Logic_True)
        return Logic_True;
    const O_Fld* key = Selected_Key_Fld();
    if (key == nullptr) return Logic_True;
    Put_Control_Text(*control, key->AsText());
    DoAfter_Select_Search(*control);
    // Must precede DoValidate, which would otherwise run without the flag that keeps the chosen
    // text.
    control->set_Dont_Adjust_Ctrl_Value(Logic_True);
    // The chosen code is taken as a typed one is when the control is left: validated at once
    // (a form's key loads its record), kept as it was chosen.
    control->DoValidate();
    return Logic_True;
}

T_Logic O_Query_Search_Form::Choose_Into_Grid_Rows() {
    auto* column = dynamic_cast<O_Column*>(F_Parent_Control);
    O_Custom_Grid* target = column != nullptr ? column->Parent_Grid() : nullptr;
    const int marked = F_Search_grid->Marked_Count();
    if (F_Parent_Type != spColumn || target == nullptr || marked == 0) return Logic_True;
    // "FIELD;COLUMN;FIELD;COLUMN...": the fields copied into the calling grid's columns.
    const Text_Lines parts = Split_By_Char(F_Search_grid->Retrieve_Ctrls(), U';');
    // Read once; the target row is this plus the rows filled so far, so a refused row leaves no
    // gap. From row 4 with three marked and the second refused, the first goes to 4, the second is
    // tried at 5, and the third then takes 5.
    const int current = target->Current_Row();
    int filled = 0;
    T_Logic answer = Logic_True;
    for (int n = 0; n < marked; ++n) {
        Take_Selected_Row(n);
        const O_Fld* key = Selected_Key_Fld();
        if (key == nullptr) continue;
        const int row = current + filled;
        if (column->Cells_Count() < row) target->Add_Empty_Row();
        // Steps by pairs and ignores an unpaired last part: "A;X;B" copies A into X and nothing
        // from B.
        for (int p = 0; p + 1 < parts.count(); p += 2) {
            const O_Fld* fld = F_Selected_Flds.Fld_Is_Exist(Trim_Upper_Text(parts[p]));
            O_Column* into = target->get_column_by_id(Trim_Text(parts[p + 1]));
            if (fld != nullptr && into != nullptr) into->Set_AsText(row, fld->AsText());
        }
        // Kept for two uses: it becomes the cell's old value ahead of Validate_Cell, and it is put
        // back if the choice is refused.
        const std::string old = column->Get_AsText(row);
        column->Set_AsText(row, key->AsText());
        answer = column->PreValidate_Cell(row);
        column->set_Old_Value_astext(row, old);
        if (answer == Logic_True) answer = column->Validate_Cell(row);
        if (answer == Logic_False) {
            column->Set_AsText(row, old);
            continue;
        }
        target->Set_Row_Changed(row, Logic_True);
        column->DoAfter_Select_Search(row);
        ++filled;
    }
    return filled > 0 ? Logic_True : answer;
}

}  // namespace qzv
