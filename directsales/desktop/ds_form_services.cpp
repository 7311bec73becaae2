// The direct-selling forms' shared services.
#include "directsales/desktop/ds_form_services.h"

#include <functional>
#include <string>

#include "core/basic_sessions.h"
#include "core/text_search.h"
#include "data/params_table.h"
#include "directsales/kernel/ds_module_state.h"
#include "shell/desktop/password_forms.h"
#include "ui/controls/open_forms.h"
#include "ui/forms/data_entry_form.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// One pass of exchange sorting over the non-empty rows: row i and a later row j swap when
// `after` says row i belongs after row j. The row count is read again for each i.
void Ds_Sort_Pass(O_Custom_Grid& grid, const std::function<bool(int, int)>& after) {
    for (int i = 1; i <= grid.Row_Count(); ++i) {
        // An empty row is skipped as row i and as row j, so it acts as a fixed gap: the rows B,
        // empty, A become A, empty, B.
        if (grid.Empty_Row(i) == Logic_True) continue;
        // The comparison reads the cells afresh each time, so after a swap row i is judged by its
        // new content. When this loop ends, no later non-empty row belongs before row i.
        for (int j = i + 1; j <= grid.Row_Count(); ++j)
            if (grid.Empty_Row(j) == Logic_False && after(i, j)) grid.Swap_Rows_Location(i, j);
    }
}

}  // namespace

o_preForm* Find_Open_Form_By_Id(std::string_view form_id) {
    const std::string wanted = Upper_Text(form_id);
    for (U_Abs_form* open : Open_Forms()) {
        auto* form = dynamic_cast<o_preForm*>(open);
        auto* shown = dynamic_cast<O_Form*>(open);
        // A form waiting to be released can still be in the list; skipping it keeps a caller from
        // handing a document to a form that is going away.
        if (form != nullptr && shown != nullptr && !shown->Release_Pending() &&
            Upper_Text(shown->Id()) == wanted)
            return form;
    }
    return nullptr;
}

O_Column* Form_Grid_Column(o_preForm& form, std::string_view grid_id, std::string_view column_id) {
    auto* grid = dynamic_cast<O_Grid*>(form.Find_Component(std::string(grid_id)));
    return grid != nullptr ? grid->get_column_by_id(column_id) : nullptr;
}

O_Column* Shipment_Handover_Column(o_preForm& shipment, std::string_view column_id) {
    if (O_Column* column = Form_Grid_Column(shipment, "INV_Grid", column_id)) return column;
    return Form_Grid_Column(shipment, "RET_INV_GRID", column_id);
}

bool Add_Column_Text_Once(O_Column& column, std::string_view text) {
    O_Custom_Grid& grid = *column.Parent_Grid();
    // Both texts are trimmed for the comparison, so " 12 " counts as "12" already present. That
    // answers true without a new row and without validation.
    for (int row = 1; row <= grid.Row_Count(); ++row)
        if (Trim_Text(column.Get_AsText(row)) == Trim_Text(text)) return true;
    const int row = grid.Get_New_Row();
    column.Set_AsText(row, text);
    if (column.force_Validate_Cell(row) == Logic_True) return true;
    grid.Delete_Row(row);
    return false;
}

void Place_Below_Process_Bar(O_Form& form) {
    // The process tool bar is 32 high; a few pixels more keep the first row off its edge.
    constexpr int room = 36;
    // Controls aligned to a side are left to the layout. The others shift by 36, a control at 40
    // going to 76; a second call would shift them again, so one call per form is enough.
    for (plat::Control* c : form.Controls())
        if (c->Align_() == plat::Align::none)
            c->SetBounds(c->Left(), c->Top() + room, c->Width(), c->Height());
    form.set_ClientHeight(form.ClientHeight() + room);
}

int Clear_Open_Stock_Forms(std::string_view form_id) {
    const std::string own = Upper_Text(form_id);
    // A cleared form may leave the list or change it: walk a copy.
    const std::vector<U_Abs_form*> forms = Open_Forms();
    for (U_Abs_form* open : forms) {
        auto* form = dynamic_cast<O_DEForm*>(open);
        if (form == nullptr) continue;
        const std::string id = Upper_Text(form->Id());
        if (id != own && DS_Stock_Form_Ids().index_of(id) >= 0) form->Clear_Form();
    }
    return 0;
}

void Sort_Grid_By_Columns(O_Custom_Grid& grid, std::string_view first_col_id,
                          std::string_view second_col_id) {
    if (grid.get_column_by_id(first_col_id) == nullptr) return;
    auto first = [&](int row) { return grid.Get_astext(first_col_id, row); };
    Ds_Sort_Pass(grid, [&](int i, int j) { return first(i) > first(j); });
    if (second_col_id.empty() || grid.get_column_by_id(second_col_id) == nullptr) return;
    auto second = [&](int row) { return grid.Get_astext(second_col_id, row); };
    // The second pass swaps only rows with equal first texts, so it cannot undo the first. (A,2),
    // (B,1), (A,1) becomes (A,2), (A,1), (B,1) and then (A,1), (A,2), (B,1). These are texts, so
    // "10" sorts before "9".
    Ds_Sort_Pass(grid, [&](int i, int j) { return first(i) == first(j) && second(i) > second(j); });
}

T_Logic Check_First_Password_Change(std::string_view session_id) {
    const std::string user = Get_Session_User_Id(session_id);
    std::string checked;
    Read_Param_Value(session_id, user, "DS_CHECK_PASSOWD", checked);
    if (Trim_Text(checked) == "1") return Logic_True;
    // Leaving here saves nothing, so the next call asks the user again.
    if (Show_Change_Password_Dialog(session_id) != Logic_True) return Logic_False;
    Save_Param_Value(session_id, "DS", Get_Session_Comp_Id(session_id), "1", "DS_CHECK_PASSOWD",
                     user);
    return Logic_True;
}

}  // namespace qzv
