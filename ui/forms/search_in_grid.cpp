// The find window of a grid: its components, the matching of a cell and the search itself.
#include "ui/forms/search_in_grid.h"

#include <string>

#include "core/code_formats.h"
#include "core/text_basics.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Finds a value in one column of a grid and moves the grid's cursor to the row that shows it.
// Show_Search_In_Grid hands the form its grid and column before showing it; the column sets up the
// search edit, so the controls made in Create must exist by then. Both buttons and the edit's
// validation end in Search_Next, which walks the rows and lets Try_Row compare, validate and move.
// The grid's current row is the only search position kept.
constexpr int Search_Client_Width = 359;
constexpr int Search_Client_Height = 125;

}  // namespace

TSearch_in_Grid::TSearch_in_Grid(plat::Component* owner) : O_Form(owner) {}

TSearch_in_Grid::~TSearch_in_Grid() {
    // Going through the setters withdraws both free notifications. set_Column returns on null
    // before it touches the search edit, so no control is used here.
    set_Column(nullptr);
    set_Grid(nullptr);
}

void TSearch_in_Grid::Create() {
    O_Form::Create();
    set_Name("Search_in_Grid");
    set_ClientWidth(Search_Client_Width);
    set_ClientHeight(Search_Client_Height);
    set_Position(plat::Form_Position::screen_center);

    F_Search_Ctrl = plat::Make<O_EDIT>(this);
    F_Search_Ctrl->set_Name("Search_Ctrl");
    F_Search_Ctrl->set_Parent(this);
    F_Search_Ctrl->SetBounds(5, 10, 309, 20);
    F_Search_Ctrl->set_ID("Search_Ctrl");
    // Caption and edit share the control's width: 120 + 189 = 309, the width given to SetBounds,
    // so change the three together.
    F_Search_Ctrl->set_Caption_Width(120);
    F_Search_Ctrl->set_Edit_Width(189);
    F_Search_Ctrl->set_SizeInChar(40);
    F_Search_Ctrl->set_Button_Visible(true);
    F_Search_Ctrl->set_Saved2Table(Logic_False);
    F_Search_Ctrl->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { Search_CtrlValidate(sender, ok); });

    F_Search_Btn = plat::Make<O_UserBtn>(this);
    F_Search_Btn->set_Name("Search_Btn");
    F_Search_Btn->set_Parent(this);
    F_Search_Btn->SetBounds(126, 38, 53, 20);
    F_Search_Btn->Caption().Assign("&بحث", "&Search");
    F_Search_Btn->set_OnClick([this](plat::Component* sender) { Search_BtnClick(sender); });

    F_Prev_Btn = plat::Make<O_UserBtn>(this);
    F_Prev_Btn->set_Name("Prev_Btn");
    F_Prev_Btn->set_Parent(this);
    F_Prev_Btn->SetBounds(250, 38, 53, 20);
    F_Prev_Btn->Caption().Assign("&سابق", "&Prev.");
    F_Prev_Btn->set_OnClick([this](plat::Component* sender) { Prev_BtnClick(sender); });

    F_NEARST_MATCH = plat::Make<O_CHECKBOX>(this);
    F_NEARST_MATCH->set_Name("NEARST_MATCH");
    F_NEARST_MATCH->set_Parent(this);
    F_NEARST_MATCH->SetBounds(128, 68, 135, 17);
    F_NEARST_MATCH->set_ID("NEARST_MATCH");
    F_NEARST_MATCH->Caption().Assign("بحث تقريبي", "Nearst match");
    F_NEARST_MATCH->set_AsLogic(Logic_False);
    F_NEARST_MATCH->set_Saved2Table(Logic_False);

    FormCreate(this);
}

void TSearch_in_Grid::FormCreate(plat::Component* sender) {
    (void)sender;
    Title().Assign("بحث", "Search");
    Refresh_Title();
}

void TSearch_in_Grid::set_Grid(O_Custom_Grid* grid) {
    if (F_Grid != nullptr) RemoveFreeNotification(F_Grid);
    F_Grid = grid;
    if (grid != nullptr) FreeNotification(grid);
}

void TSearch_in_Grid::set_Column(O_Column* column) {
    if (F_Column != nullptr) RemoveFreeNotification(F_Column);
    F_Column = column;
    if (column == nullptr) return;
    FreeNotification(column);
    if (column->Multi_Dict() == Logic_False) {
        F_Search_Ctrl->set_Dict_ID(column->Dict_ID());
        F_Search_Ctrl->Load_From_Dict();
    }
    // The search edit's button follows the button of a code or text column, the columns whose
    // button opens the search; every other column hides it.
    const auto* edit = dynamic_cast<const O_PreEdit_Column*>(column);
    const bool searching = edit != nullptr && (column->Ctrl_Type() == IS_EDIT_COLUMN ||
                                               column->Ctrl_Type() == IS_TEXT_COLUMN);
    // For a column of another class edit is null, but searching is then false and the call through
    // it is not reached.
    F_Search_Ctrl->set_Button_Visible(searching && edit->Button_Visible());
}

void TSearch_in_Grid::Notification(plat::Component* c, plat::Operation op) {
    O_Form::Notification(c, op);
    if (op != plat::Operation::remove) return;
    // Once cleared, the pointer makes Search_Next answer '0' instead of using a destroyed object.
    if (c == F_Column) F_Column = nullptr;
    if (c == F_Grid) F_Grid = nullptr;
}

bool TSearch_in_Grid::Text_Matches(std::string_view cell_text, std::string_view search_text) const {
    if (F_NEARST_MATCH->AsLogic() != Logic_True) return cell_text == search_text;
    const std::string net = F_Search_Ctrl->Format().Get_Format_Net_Text(search_text);
    // Upper case on both sides lets a net text "bc" be found in "Abc-1". An empty net text is
    // found in any cell, so every row then matches.
    return Upper_Text(cell_text).find(Upper_Text(net)) != std::string::npos;
}

T_Logic TSearch_in_Grid::Try_Row(int row) {
    if (!Text_Matches(F_Column->Get_AsText(row), F_Search_Ctrl->AsText())) return Logic_False;
    // This checks the cell being left, in the row still current, not the row found. It must come
    // before the move, which changes the current row. A refusal looks like a mismatch to
    // Search_Next, which goes on and validates again at the next matching row.
    if (F_Column->Validate_Cell(F_Grid->Current_Row()) != Logic_True) return Logic_False;
    F_Grid->Go_To_Location(F_Grid->Current_Col(), row);
    return Logic_True;
}

T_Logic TSearch_in_Grid::Search_Next(bool forward) {
    if (F_Grid == nullptr || F_Column == nullptr) return Logic_False;
    if (forward) {
        // Rows count from 1 and the current one is left out: on row 5 of 8 this tries 6, 7 and 8,
        // the other loop 4 down to 1. Neither wraps round.
        for (int row = F_Grid->Current_Row() + 1; row <= F_Grid->Row_Count(); ++row)
            if (Try_Row(row) == Logic_True) return Logic_True;
    } else {
        for (int row = F_Grid->Current_Row() - 1; row >= 1; --row)
            if (Try_Row(row) == Logic_True) return Logic_True;
    }
    return Logic_False;
}

void TSearch_in_Grid::Search_CtrlValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    (void)ok;
    // The result is dropped and ok stays as the caller set it, so a search without a hit does not
    // refuse the typed text.
    Search_Next(true);
}

void TSearch_in_Grid::Search_BtnClick(plat::Component* sender) {
    (void)sender;
    Search_Next(true);
}

void TSearch_in_Grid::Prev_BtnClick(plat::Component* sender) {
    (void)sender;
    Search_Next(false);
}

void TSearch_in_Grid::KeysHandling(plat::Component* sender, plat::Key_Code& key,
                                   plat::Shift_State shift) {
    if (key == plat::vk::escape) {
        key = 0;
        Close();
        return;
    }
    O_Form::KeysHandling(sender, key, shift);
}

void Show_Search_In_Grid(O_Custom_Grid& grid) {
    {
        // Owned frees the form at the end of this block, before the grid takes the focus; release
        // on close is switched off so that it is not freed twice.
        plat::Owned<TSearch_in_Grid> form{plat::Make<TSearch_in_Grid>(nullptr)};
        form->set_release_On_Close(false);
        form->set_session_id(grid.session_id());
        form->set_Language(grid.Language());
        form->set_Grid(&grid);
        form->set_Column(grid.get_column(grid.Current_Col()));
        form->Show_Form(Logic_True, Logic_True);
    }
    if (grid.CanFocus()) grid.SetFocus();
}

}  // namespace qzv
