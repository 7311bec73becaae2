// The data-entry grid and the focus: the cursor coming in and going out, the focus entering
// the grid (the cursor on an editable row) and leaving it (only when the cursor left or the
// cell being left is valid), and the focus passed on when a key took the cursor out.
#include "platform/gui/form.h"
#include "ui/controls/form_data.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

// The holding form is clearing, closing, hidden or being destroyed: nothing is validated.
bool Form_Going(const O_Custom_Grid& grid) {
    const plat::Form* form = grid.Parent_Form();
    if (form != nullptr && (!form->Visible() || form->Is_Destroying())) return true;
    Form_Data_Owner* root = Holding_Root_Form(&grid);
    if (root == nullptr) return false;
    const T_Form_state& state = root->form_data().form_state;
    return state.Has(foClear) || state.Has(foClose) || state.Has(foHidden);
}

}  // namespace

void O_Custom_Grid::Go_In() {
    FHit_Top = Logic_False;
    FHit_Bottom = Logic_False;
    FIn_Grid = Logic_True;
}

void O_Custom_Grid::Go_Out() { FIn_Grid = Logic_False; }

void O_Custom_Grid::Hide_Other_Columns_Controls(O_Column* kept) {
    for (O_Column* col : FCols)
        if (col != kept) col->Set_Col_Not_Focused();
}

bool O_Custom_Grid::Holds_Active_Control() const {
    const plat::Form* form = Parent_Form();
    if (form == nullptr) return false;
    for (const plat::Control* c = form->ActiveControl(); c != nullptr; c = c->Parent())
        if (c == this) return true;
    return false;
}

void O_Custom_Grid::Leave_To_Neighbour() {
    plat::Form* form = Parent_Form();
    if (form == nullptr) return;
    if (FHit_Top == Logic_True) {
        form->SelectNext(this, false, true);
        return;
    }
    plat::WinControl* active = form->ActiveControl();
    form->SelectNext(active != nullptr ? active : this, true, true);
}

void O_Custom_Grid::DoEnter() {
    if (const int row = Editable_Row(Current_Row(), 0); row > 0) Go_To_Location(FCurrent_Col, row);
    O_Control::DoEnter();
    if (Enter_Flag() == cmsFailEnter) {
        // The database grid shows no focused column while the grid is refused.
        if (F_Control_Type == IS_GRID) Hide_Other_Columns_Controls(nullptr);
        return;
    }
    Hide_Other_Columns_Controls(Col_At(FCurrent_Col));
    Display_Related_Form_Controls(Current_Row());
    Go_To_Location(FCurrent_Col, Current_Row());
}

bool O_Custom_Grid::DoExit() {
    if (Form_Going(*this)) {
        Go_Out();
        return O_Control::DoExit();
    }
    bool ok = false;
    if (FIn_Grid == Logic_False) {
        FHit_Top = FHit_Bottom = Logic_False;
        ok = O_Control::DoExit();
    } else if (!FMoveing_Flag) {
        ok = O_Control::DoExit();
    }
    if (Exit_Flag() == cmsExit || FIn_Grid == Logic_False) {
        if (F_Control_Type == IS_GRID) Hide_Other_Columns_Controls(nullptr);
        Go_Out();
        return ok;
    }
    // The cursor is still inside: the grid keeps the focus.
    return false;
}

void O_Custom_Grid::SetFocus() {
    if (CanFocus()) O_Control::SetFocus();
    const plat::Form* form = Parent_Form();
    if (form != nullptr && form->ActiveControl() != nullptr && !Holds_Active_Control()) return;
    if (const int row = Editable_Row(Current_Row(), 0); row > 0) Go_To_Location(FCurrent_Col, row);
}

}  // namespace qzv
