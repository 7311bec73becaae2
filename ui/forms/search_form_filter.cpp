// The finding on a query search form: incremental typing, the typed filter (F5), the column
// filter dialog (F10), the sort by a column's position and the form's keys.
#include <string>

#include "core/basic_sessions.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/extra_col_filter.h"
#include "ui/forms/search_forms.h"

namespace qzv {

namespace {

// True when none of the modifier bits covered by the keys mask is set.
bool plain_key(plat::Shift_State shift) { return (shift & plat::shift::keys) == 0; }

// The first name that is not blank.
std::string first_named(std::initializer_list<std::string> names) {
    for (const std::string& name : names)
        if (!Is_Empty_Text(name)) return Trim_Text(name);
    return {};
}

}  // namespace

// Runs on each change of the search edit. The grid moves first and the result is judged afterwards
// by looking at the first visible row, so the move and the test must use the same text.
void O_Query_Search_Form::Incremental_Search() {
    if (F_Search_grid == nullptr || F_Search_Edit == nullptr) return;
    if (Get_Session_Main_Params(session_id()).Ignore_Incremental_Search() == Logic_True) return;
    std::string text = F_Search_Edit->AsText();
    if (text.empty()) return;
    // The dictionary's format turns the typed text into the form searched for; the edit itself
    // keeps what the user typed.
    if (F_Search_Edit->Dictionary() != nullptr)
        text = F_Search_Edit->Format().Get_Search_Net_Text(text);
    O_Query_Search_Grid& grid = *F_Search_grid;
    O_Column* col = grid.Search_Col();
    grid.Move2Search_Flds(col, text);
    // A jump shows the record found in the first row; a text that no record starts with is
    // taken back, so the user cannot type past it.
    const bool found =
        col != nullptr && grid.Last_Visible_Record() > 0 && col->Get_AsText(1).starts_with(text);
    // An accepted text becomes the one to fall back to. Put_Search_Edit_Text sets it without the
    // change event, since the event would start this method again.
    if (found)
        F_Old_Search_Edit_Value = F_Search_Edit->AsText();
    else
        Put_Search_Edit_Text(F_Old_Search_Edit_Value);
    grid.Paint_Grid();
}

std::string O_Query_Search_Form::Search_Ctrl_Condition(O_CustomControl& control, O_Column& column) {
    const std::string typed = Control_Text(control);
    if (Is_Empty_Text(typed)) return {};
    std::string value = control.Format().Get_Search_Text(typed);
    // A contains-search unless the user placed the wildcards.
    if (!value.starts_with('%')) value.insert(0, "%");
    // Each end is tested by itself: if the format leaves the text as it is, AB, AB% and %AB all
    // become %AB%.
    if (!value.ends_with('%')) value += "%";
    const bool lang1 = Language() == Get_Lang1();
    // The language chooses the set of names, and the first that is not blank wins: the column's
    // actual field, then its own field name, then the master field name.
    std::string field = lang1 ? first_named({column.Actual_AFld_Name(), column.Fld_Name_Arab(),
                                             column.Master_FldName_Arab()})
                              : first_named({column.Actual_LFld_Name(), column.Fld_Name_Latin(),
                                             column.Master_FldName_Latin()});
    if (field.empty()) return {};
    const O_Query_Search_Grid& grid = *F_Search_grid;
    std::string prefix = Trim_Text(column.Table_Letter());
    // The SQL is examined only when the column has no table letter and the grid either builds its
    // SQL or has no main SQL.
    if (prefix.empty() && (grid.Build_SQL() == Logic_True || F_Search_grid->SQL_Main().empty()) &&
        grid.Query() != nullptr) {
        // A query that joins the users table names its fields by the master table's letter.
        std::string sql;
        // Upper case makes the search below independent of how the query was written, and the line
        // break keeps the end of one line from joining the start of the next into a false match.
        for (const Text_Line& line : grid.Query()->SQL()) sql += Upper_Text(line.text) + "\n";
        if (sql.find("USR_TBL.") != std::string::npos) prefix = "A";
    }
    if (!prefix.empty()) field = prefix + "." + field;
    // Comes after the prefix, so that A.NAME becomes UPPER(A.NAME). Only the field is raised here;
    // the capitals in the value come from the search edit's own setting on ORACLE.
    if (Session_Is_Oracle(session_id())) field = "UPPER(" + field + ")";
    return "(" + field + Sql_Like(Sql_Text_Literal(value)) + ")";
}

std::string O_Query_Search_Form::Search_Ctrls_Where() {
    std::string where;
    // Controls and columns meet by id, which Build_Search_Ctrls takes from the column's name. A
    // control whose column is gone adds nothing.
    for (O_CustomControl* control : f_search_ctrl_list)
        if (O_Column* col = F_Search_grid->Column_By_Id(control->ID()))
            where = And_Condition(where, Search_Ctrl_Condition(*control, *col));
    return where;
}

// Shares the grid's extra filter lines with Show_Extra_Filter, so this key also takes off a filter
// that was set in the dialog.
void O_Query_Search_Form::Filter_Search() {
    if (F_Search_grid == nullptr) return;
    O_Query_Search_Grid& grid = *F_Search_grid;
    Text_Lines& filter = grid.Extra_Obj_SQL();
    if (!filter.empty()) {
        // A second press takes the filter off.
        filter.clear();
    } else {
        std::string where = Search_Ctrls_Where();
        if (F_Search_Edit != nullptr && grid.Search_Col() != nullptr)
            where = And_Condition(where, Search_Ctrl_Condition(*F_Search_Edit, *grid.Search_Col()));
        // With nothing typed the filter stays empty and the grid merely loads again.
        if (!where.empty()) filter.add(where);
    }
    grid.Load_Data();
}

void O_Query_Search_Form::Show_Extra_Filter() {
    if (F_Search_grid == nullptr) return;
    TQ_Extra_Col_Filter& dialog = *F_Extra_Filter_Form;
    dialog.set_session_id(session_id());
    // The dialog lives as long as the form and is reused, so it is started at its first use only;
    // session and language are passed on at each showing.
    if (F_Extra_Filter_form_fired != Logic_True) {
        dialog.Start();
        F_Extra_Filter_form_fired = Logic_True;
    }
    dialog.set_Language(Language());
    dialog.Show_Modal();
    const bool lang1 = Language() == Get_Lang1();
    Text_Lines& filter = F_Search_grid->Extra_Obj_SQL();
    // The lines are replaced as a whole. A dialog left without conditions therefore removes the
    // filter, including one set by Filter_Search.
    filter.clear();
    for (const T_Condition_Entry& entry : dialog.Conditions())
        filter.add(lang1 ? entry.ASql : entry.LSql);
    F_Search_grid->Load_Data();
}

void O_Query_Search_Form::Choose_Column(std::string_view position) {
    const int n = Str_To_Int(position);
    // Positions count from 1 and columns from 0, so "3" takes get_column(2).
    if (F_Search_grid == nullptr || n < 1 || n > F_Search_grid->columncount()) return;
    F_Search_grid->Choose_Column(F_Search_grid->get_column(n - 1));
}

void O_Query_Search_Form::KeysHandling(plat::Component* sender, plat::Key_Code& key,
                                       plat::Shift_State shift) {
    O_Query_Search_Grid* grid = F_Search_grid;
    const bool plain = plain_key(shift);
    if (grid != nullptr && plain && (key == plat::vk::prior || key == plat::vk::next)) {
        key == plat::vk::prior ? grid->Move_PgUp() : grid->Move_PgDn();
    } else if (grid != nullptr && plain && (key == plat::vk::end || key == plat::vk::home)) {
        key == plat::vk::end ? grid->Move_Bottom() : grid->Move_Top();
    } else if (grid != nullptr && plain && (key == plat::vk::up || key == plat::vk::down) &&
               (F_Choose_Index == nullptr || sender != F_Choose_Index)) {
        key == plat::vk::up ? grid->Move_Up() : grid->Move_Down();
        // Up and Down are zeroed so that nothing later acts on them again; the page and edge keys
        // keep their code.
        key = 0;
    } else {
        O_MedForm::KeysHandling(sender, key, shift);
    }
    // The inherited handling may have hidden the form, so this is tested before scrolling or
    // moving the focus.
    if (!Visible() || grid == nullptr) return;
    grid->Adjust_ScrollIng();
    // Focus returns to the search edit only when there are no search controls; otherwise each key
    // would pull the user out of the control being typed in.
    if (f_search_ctrl_list.empty() && F_Search_Edit != nullptr && F_Search_Edit->TabStop() &&
        !F_Search_Edit->Focused() && F_Search_Edit->CanFocus())
        F_Search_Edit->SetFocus();
}

void O_Query_Search_Form::KeyDown(plat::Key_Code& key, plat::Shift_State shift) {
    // The inherited KeyDown gets key by reference and may change it, so the tests after it use
    // this copy.
    const plat::Key_Code pressed = key;
    const bool enter = key == plat::vk::enter && (shift & plat::shift::shift) == 0;
    O_Query_Search_Grid* grid = F_Search_grid;
    // Shows the current row's value before the choice. It is set without the change event, so no
    // incremental search moves the rows away from the one being chosen.
    if (enter && grid != nullptr && F_Search_Edit != nullptr && grid->Search_Col() != nullptr &&
        grid->Last_Visible_Record() > 0)
        Put_Search_Edit_Text(grid->Search_Col()->Get_AsText(grid->Current_Row()));
    O_MedForm::KeyDown(key, shift);
    // Ctrl must be the only modifier: Ctrl+3 picks the third column, Ctrl+Shift+3 none.
    if ((shift & plat::shift::keys) == plat::shift::ctrl && pressed >= '1' && pressed <= '9')
        Choose_Column(std::string(1, static_cast<char>(pressed)));
    // Last, because a choice that is taken closes the form.
    if (enter) Choose_Element(this);
}

}  // namespace qzv
