// The data-entry grid: columns and cells, row states, validation, protocol, mode, language,
// snapshot and the secured-code scan. Row operations are in data_entry_grid_rows.cpp.
#include "ui/grids/data_entry_grid.h"

#include <algorithm>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_permissions.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/column_kinds.h"

namespace qzv {

namespace {

// Exchanges the entries of two row lists, each keeping its order.
void Exchange_Rows(O_Rows_Info& a, O_Rows_Info& b) {
    // Both lists are copied out before either is cleared, so no row pointer is lost between
    // clear() and add(). With a = r1, r2 and b = r3, the result is a = r3 and b = r1, r2. The row
    // objects themselves are moved, not copied.
    std::vector<Object*> from_a, from_b;
    for (int i = 0; i < a.count(); ++i) from_a.push_back(a.get_obj(i));
    for (int i = 0; i < b.count(); ++i) from_b.push_back(b.get_obj(i));
    a.clear();
    b.clear();
    for (Object* row : from_b) a.add(row);
    for (Object* row : from_a) b.add(row);
}

// A grid event's answer: '1' when no handler is assigned.
T_Logic Grid_Event_Answer(const T_Grid_Event& event, O_Custom_Grid* grid) {
    // The answer starts as Logic_True, so a handler that leaves it alone agrees to the action.
    T_Logic ok = Logic_True;
    if (event) event(grid, ok);
    return ok;
}

// A grid event as a step of the protocol: -2 when its handler reports failure, else 0.
int Grid_Event_Result(const T_Grid_Event& event, O_Custom_Grid* grid) {
    // An exact Logic_False becomes -2; any other answer passes as 0, which the protocol steps read
    // as success.
    return Grid_Event_Answer(event, grid) == Logic_False ? -2 : 0;
}

}  // namespace

O_Custom_Grid::O_Custom_Grid(plat::Component* owner) : O_Control(owner) {}

O_Custom_Grid::~O_Custom_Grid() {
    // The columns go with the grid's window; they no longer answer to it.
    for (O_Column* col : FCols) col->FParent_Grid = nullptr;
    // A follower can outlive the grid. Its grid pointer is cleared and its row marked as removed,
    // so it is not left pointing into a destroyed grid.
    for (O_Row_Follower* follower : f_followers) {
        follower->f_grid = nullptr;
        follower->f_removed = true;
    }
    FCols.clear();
    FKey_Cols.clear();
}

void O_Custom_Grid::Create() {
    O_Control::Create();
    FAppend = Logic_False;
    FFooter_Draw = Logic_False;
    FEditable = Logic_True;
    F_Max_Entry_Lines = 0;
    F_Max_Lines = 1;
    FHeight_In_Rows = 5;
    FHeader_Height = FRow_Height = FFooter_Height = 17;
    FLine_Width = 1;
    // Columns are numbered from 0 and rows from 1. The current row is 1 even while there are no
    // rows, which is also what Current_Row() answers for an empty grid.
    FCurrent_Col = 0;
    FCurrent_Row = 1;
    FFirst_Visible_Row = FLast_Visible_Row = 1;
    FHit_Top = Logic_True;
    FHit_Bottom = Logic_False;
    FIn_Grid = Logic_False;
    FStable = Logic_True;
    // -1 means not yet known. Check_Secured_Dicts turns it into 0 when no column has a secured
    // dictionary, or -1110 when one does.
    F_Has_Secured_Dict = -1;
    // Get_Cell_Value hands this value out for an unknown column id, so Create() must have run
    // before cells are read by id.
    f_unknown_value = std::make_unique<O_Value>(IS_UNKNOWN);
    F_Extra_Master_Tables_Info = std::make_unique<O_Tables_Info>();
    SetBounds(10, 10, 300, 200);
}

void O_Custom_Grid::Loaded() {
    O_Control::Loaded();
    // The width is taken before Adjust_Grid and F_Org_Max_Lines after it, so the first is the
    // width as loaded and the second the line count as adjusted. Swapping the order would change
    // what they record.
    F_Design_Width = Width();
    Adjust_Grid();
    F_Org_Max_Lines = F_Max_Lines;
}

void O_Custom_Grid::Init_Control_Type() { F_Control_Type = IS_Custom_GRID; }

O_Tables_Info& O_Custom_Grid::Extra_Master_Tables_Info() {
    // The list is rebuilt on each call and belongs to the grid: a caller holding the reference
    // sees it change at the next call. A column adds its table when it is saved, is marked as
    // belonging to another table, and that table is not the grid's own.
    F_Extra_Master_Tables_Info->clear();
    for (O_Column* col : FCols) {
        O_Table_Info* table = col->Table_Info();
        if (col->Saved() && col->Other_Table() == Logic_True && table != nullptr &&
            table != Table_Info())
            F_Extra_Master_Tables_Info->Add(table);
    }
    return *F_Extra_Master_Tables_Info;
}

// ---- Columns ------------------------------------------------------------------------------------

void O_Custom_Grid::Detach_Column(O_Column* col) {
    FCols.Remove_Col(col);
    // The key list may hold a pointer to the column being removed, so it is emptied at once and
    // rebuilt by the next Key_Cols().
    FKey_Cols.clear();
    f_key_cols_valid = false;
    // Keeps the current column inside the list: with four columns and the current one at index 3,
    // removing one leaves three and moves it to 2. With no columns left it is 0.
    if (FCurrent_Col >= FCols.count()) FCurrent_Col = std::max(0, FCols.count() - 1);
    // Sorting reads the remaining columns, whose order no longer matters while the grid is being
    // destroyed.
    if (!Is_Destroying()) Sort_Columns();
}

void O_Custom_Grid::Attach_Column(O_Column* col) { col->set_Parent(this); }

O_Column* O_Custom_Grid::get_column_by_fld_name(std::string_view name) const {
    // Either language's field name may match, and the first match in column order wins. Row 0 is
    // passed because the search is for the column, not for a particular row. Pass a non-empty
    // name, since an empty one equals the name of a column without a field.
    for (O_Column* col : FCols)
        if (col->Ctrl_Fld_Name_Arab(0) == name || col->Ctrl_Fld_Name_Latin(0) == name) return col;
    return nullptr;
}

std::string O_Custom_Grid::Current_Col_Id() const {
    const O_Column* col = Col_At(FCurrent_Col);
    return col ? col->ID() : std::string();
}

T_Logic O_Custom_Grid::Col_In_Key_Row(std::string_view id) const {
    return Bool_To_Logic(!id.empty() && F_Row_Key_Col_Id.find(id) != std::string::npos);
}

void O_Custom_Grid::set_Row_Key_Col_Id(std::string_view ids) {
    F_Row_Key_Col_Id = ids;
    // The ids are only stored here. They are resolved to columns at the next Key_Cols(), so they
    // may be set before the columns exist.
    f_key_cols_valid = false;
}

O_Columns& O_Custom_Grid::Key_Cols() {
    // The id list is parsed once and kept until set_Row_Key_Col_Id or Detach_Column marks it
    // stale. For "CODE; ;NO" the parts are CODE, a blank that is skipped, and NO, giving two key
    // columns in that order. An id that matches no column is dropped without an error.
    if (!f_key_cols_valid) {
        FKey_Cols.clear();
        std::string_view rest = F_Row_Key_Col_Id;
        while (!rest.empty()) {
            const std::size_t semi = rest.find(';');
            // A blank part ("CODE;") names no column, not one without a name.
            const std::string id = Trim_Text(rest.substr(0, semi));
            if (O_Column* col = id.empty() ? nullptr : get_column_by_id(id)) FKey_Cols.Add(col);
            // After the last part there is no semicolon, so the rest becomes empty and the loop
            // ends.
            rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
        }
        f_key_cols_valid = true;
    }
    return FKey_Cols;
}

O_Column* O_Custom_Grid::key_col() {
    // With several key columns the last one named counts: for "A;B" it is column B.
    O_Columns& keys = Key_Cols();
    return keys.Get_Item(keys.count() - 1);
}

O_Column* O_Custom_Grid::Add_column(std::string_view id, T_Control_Type type) {
    // The column gets the same owner as the grid when there is one; a grid without an owner owns
    // the column itself.
    plat::Component* owner = Owner() != nullptr ? Owner() : this;
    O_Column* col = Make_Column_Of_Kind(owner, type);
    col->set_Name(std::string(id));
    col->set_Parent(this);
    // The id is given after the column is placed, so it stands whatever set_Parent does to the id.
    col->set_ID(id);
    return col;
}

void O_Custom_Grid::Sort_Columns() {
    std::vector<O_Column*> cols(FCols.begin(), FCols.end());
    std::stable_sort(cols.begin(), cols.end(), [](const O_Column* a, const O_Column* b) {
        if (a->Counter() != b->Counter()) return a->Counter() == Logic_True;
        if (a->Line_No() != b->Line_No()) return a->Line_No() < b->Line_No();
        return a->Order() < b->Order();
    });
    for (int i = 0; i < static_cast<int>(cols.size()); ++i)
        FCols.Set_Item(i, cols[static_cast<std::size_t>(i)]);
}

// ---- Cells by column ----------------------------------------------------------------------------

O_Value* O_Custom_Grid::Get_Cell_Item(int col, int row) {
    // The pointer leads into the column's own cell in the grid's current language, so writing
    // through it changes the cell. It is null when there is no column at that index.
    O_Column* column = Col_At(col);
    return column ? &column->Get_Cell_Value(Language(), row) : nullptr;
}

void O_Custom_Grid::Set_Cell_Item(int col, int row, const O_Value& value) {
    if (O_Value* cell = Get_Cell_Item(col, row)) cell->Assign_Value(&value);
}

O_Value& O_Custom_Grid::Get_Cell_Value(std::string_view col_id, int row) {
    if (O_Column* col = get_column_by_id(col_id)) return col->Get_Cell_Value(Language(), row);
    // One shared value stands in for the cells of unknown columns. It is reset on each use because
    // an earlier caller may have written into it; such writes are lost, and a reference kept from
    // before is cleared too.
    f_unknown_value->set_Data_Type(IS_UNKNOWN);
    f_unknown_value->Clear();
    return *f_unknown_value;
}

void O_Custom_Grid::Set_Cell_Value(std::string_view col_id, int row, const O_Value& value) {
    // The value goes straight into the cell: no validation is run here, and an unknown column id
    // is ignored.
    if (O_Column* col = get_column_by_id(col_id))
        col->Get_Cell_Value(Language(), row).Assign_Value(&value);
}

std::string O_Custom_Grid::Get_astext(std::string_view col_id, int row) {
    // The accessors by column id look the column up on each call. For an unknown id a read gives
    // an empty text, 0, Logic_False or the zero date, and a write does nothing. The row is handed
    // to the column without a check here.
    O_Column* col = get_column_by_id(col_id);
    return col ? col->Get_AsText(row) : std::string();
}
std::string O_Custom_Grid::Get_atext(std::string_view col_id, int row) {
    O_Column* col = get_column_by_id(col_id);
    return col ? col->Get_AText(row) : std::string();
}
std::string O_Custom_Grid::Get_ltext(std::string_view col_id, int row) {
    O_Column* col = get_column_by_id(col_id);
    return col ? col->Get_LText(row) : std::string();
}
long double O_Custom_Grid::Get_asnum(std::string_view col_id, int row) {
    O_Column* col = get_column_by_id(col_id);
    return col ? col->Get_AsNum(row) : 0;
}
int O_Custom_Grid::Get_asint(std::string_view col_id, int row) {
    O_Column* col = get_column_by_id(col_id);
    return col ? col->Get_AsInt(row) : 0;
}
std::string O_Custom_Grid::Get_asdate(std::string_view col_id, int row) {
    O_Column* col = get_column_by_id(col_id);
    // An unknown column answers with the zero date rather than an empty text, so the result still
    // has the form of a date.
    return col ? col->Get_AsDate(row) : std::string("0000-00-00");
}
T_Logic O_Custom_Grid::Get_aslogic(std::string_view col_id, int row) {
    O_Column* col = get_column_by_id(col_id);
    return col ? col->Get_AsLogic(row) : Logic_False;
}
void O_Custom_Grid::Set_astext(std::string_view col_id, int row, std::string_view text) {
    if (O_Column* col = get_column_by_id(col_id)) col->Set_AsText(row, text);
}
void O_Custom_Grid::Set_atext(std::string_view col_id, int row, std::string_view text) {
    if (O_Column* col = get_column_by_id(col_id)) col->Set_AText(row, text);
}
void O_Custom_Grid::Set_ltext(std::string_view col_id, int row, std::string_view text) {
    if (O_Column* col = get_column_by_id(col_id)) col->Set_LText(row, text);
}
void O_Custom_Grid::Set_asnum(std::string_view col_id, int row, long double x) {
    if (O_Column* col = get_column_by_id(col_id)) col->Set_AsNum(row, x);
}
void O_Custom_Grid::Set_asint(std::string_view col_id, int row, int n) {
    if (O_Column* col = get_column_by_id(col_id)) col->Set_AsInt(row, n);
}
void O_Custom_Grid::Set_asdate(std::string_view col_id, int row, std::string_view date) {
    if (O_Column* col = get_column_by_id(col_id)) col->Set_AsDate(row, date);
}
void O_Custom_Grid::Set_aslogic(std::string_view col_id, int row, T_Logic v) {
    if (O_Column* col = get_column_by_id(col_id)) col->Set_AsLogic(row, v);
}
T_Logic O_Custom_Grid::Empty_Cell(std::string_view col_id, int row) {
    O_Column* col = get_column_by_id(col_id);
    // A column that does not exist counts as empty.
    return col ? col->Empty_Cell(row) : Logic_True;
}
void O_Custom_Grid::Init_Cell(std::string_view col_id, int row) {
    if (O_Column* col = get_column_by_id(col_id)) col->Init_Cell(row);
}

// ---- Rows ---------------------------------------------------------------------------------------

int O_Custom_Grid::Row_Count() const {
    // The first column speaks for the whole grid, so the columns must hold the same number of
    // cells. A grid without columns has no rows.
    const O_Column* first = Col_At(0);
    return first ? first->Cells_Count() : 0;
}

int O_Custom_Grid::Current_Row() {
    // The stored row is corrected as well as returned: with five rows, 7 becomes 5 and -1 becomes
    // 1. An empty grid answers 1, so callers that need a real row must still check
    // Valid_row_Location.
    FCurrent_Row = Row_Count() == 0 ? 1 : std::clamp(FCurrent_Row, 1, Row_Count());
    return FCurrent_Row;
}

O_Row_Info* O_Custom_Grid::Get_Row_Info(int row) const {
    // Rows count from 1 and the list of states from 0. A row outside the list gives null, which
    // callers must expect.
    return row >= 1 && row <= FRows_Info.count() ? FRows_Info.Get_Row_Info(row - 1) : nullptr;
}

void O_Custom_Grid::Set_Row_Info(int row, O_Row_Info* info) {
    if (Valid_row_Location(row) == Logic_True && row <= FRows_Info.count()) {
        // Followers of the old state are dealt with first, while it can still be read from the
        // list; after the replacement it could no longer be looked up there.
        Forget_Followed_Row(FRows_Info.Get_Row_Info(row - 1), info);
        FRows_Info.Set_Row_Info(row - 1, info);
        Row_States_Moved();
    }
}

void O_Custom_Grid::Init_Row_Info(int row) {
    if (O_Row_Info* info = Get_Row_Info(row)) info->init();
}

void O_Custom_Grid::Init_Rows_Info() {
    for (int r = 1; r <= FRows_Info.count(); ++r) Init_Row_Info(r);
}

O_Row_Info* O_Custom_Grid::Get_Deleted_Row_Info(int index) const {
    // The index counts from 0 here, unlike the row number of Get_Row_Info.
    return index >= 0 && index < FDeleted_Rows_Info.count() ? FDeleted_Rows_Info.Get_Row_Info(index)
                                                            : nullptr;
}

int O_Custom_Grid::Swap_Row_Count() const {
    const O_Column* last = Col_At(FCols.count() - 1);
    return last ? last->Swap_Cells_Count() : 0;
}

T_Logic O_Custom_Grid::Valid_row_Location(int row) const {
    return Bool_To_Logic(row >= 1 && row <= Row_Count());
}

T_Logic O_Custom_Grid::Valid_Cell_Location(std::string_view col_id, int row) const {
    return Bool_To_Logic(get_column_by_id(col_id) != nullptr && row >= 1 && row <= Row_Count());
}

// ---- Row states ---------------------------------------------------------------------------------

void O_Custom_Grid::Set_Row_Changed(int row, T_Logic on) {
    if (O_Row_Info* info = Get_Row_Info(row)) info->FChanged = on;
}

T_Logic O_Custom_Grid::Get_Row_Changed(int row) const {
    const O_Row_Info* info = Get_Row_Info(row);
    // A row without a state counts as changed. Grid_Data_Changed walks over existing states, so
    // this default does not affect its answer.
    return info ? info->FChanged : Logic_True;
}

void O_Custom_Grid::Set_Grid_Data_Not_Changed() {
    for (int r = 1; r <= FRows_Info.count(); ++r) Set_Row_Changed(r, Logic_False);
}

void O_Custom_Grid::Set_Active_Row(int row, T_Logic on) {
    O_Row_Info* info = Valid_row_Location(row) == Logic_True ? Get_Row_Info(row) : nullptr;
    if (info == nullptr) return;
    info->FActive = on;
    // Each cell carries its own active flag, kept in step with the row's.
    for (O_Column* col : FCols) col->Set_Active_Cell(row, on);
    // The cursor moves only when the current row is switched off and is not the last one;
    // otherwise it stays where it is.
    if (on != Logic_False || row == Row_Count() || row != Current_Row()) return;
    if (FIn_Grid == Logic_True) {
        Go_To_Location(FCurrent_Col, row + 1);
        return;
    }
    // Outside the grid the cursor goes to the nearest active, shown row below: if row 3 is
    // switched off, row 4 is hidden and row 5 is active, it lands on 5. When none is found the row
    // is stored as -1, which Current_Row() brings back into range as 1.
    int next = -1;
    for (int r = row + 1; r <= Row_Count() && next < 0; ++r) {
        const O_Row_Info* below = Get_Row_Info(r);
        if (below && below->FActive == Logic_True && Row_Mode_Is_Hidden(r) == Logic_False) next = r;
    }
    FCurrent_Row = next;
}

T_Logic O_Custom_Grid::Get_Active_Row(int row) const {
    const O_Row_Info* info = Get_Row_Info(row);
    if (info == nullptr) return Logic_True;
    if (info->FActive != Logic_True) return Logic_False;
    // The flag alone is not enough: a row in a hidden mode or in the displayed non-stop mode
    // counts as inactive too. A row without a state counts as active.
    return Bool_To_Logic(!Mode_Is_Hidden(info->FRow_Mode) &&
                         info->FRow_Mode != CONTROL_IS_DISPLAYED_NON_STOP);
}

void O_Custom_Grid::set_Row_Mode(int row, T_Control_Mode mode) {
    O_Row_Info* info = Get_Row_Info(row);
    // An unchanged mode returns early, which spares the totals, the window of shown rows and the
    // repaint.
    if (info == nullptr || info->FRow_Mode == mode) return;
    info->FRow_Mode = mode;
    Recalc_Totals();
    // The rows below move up or down a place on the screen: the window of shown rows is
    // counted again and the data repainted.
    set_First_Visible_Row(FFirst_Visible_Row);
    Paint_Pending();
}

T_Control_Mode O_Custom_Grid::Get_Row_Mode(int row) const {
    const O_Row_Info* info = Get_Row_Info(row);
    return info ? info->FRow_Mode : CONTROL_IS_UNKNOWN;
}

T_Logic O_Custom_Grid::Row_Mode_Is_Hidden(int row) const {
    const O_Row_Info* info = Get_Row_Info(row);
    return Bool_To_Logic(info != nullptr && Mode_Is_Hidden(info->FRow_Mode));
}

void O_Custom_Grid::Recalc_Totals() {
    // Row states are inputs of the totals, so each column is marked first and the summed ones are
    // then calculated. The other columns keep the mark.
    Row_States_Moved();
    for (O_Column* col : FCols)
        if (col->Summed() == Logic_True) col->Calc_Total();
}

void O_Custom_Grid::Row_States_Moved() {
    for (O_Column* col : FCols) col->f_total_inputs_changed = true;
}

// ---- Changes ------------------------------------------------------------------------------------

T_Logic O_Custom_Grid::Is_row_Changed(int row) {
    // The columns compare their values here, while Grid_Data_Changed reads the flags set by
    // Set_Row_Changed. The two answers can differ.
    for (O_Column* col : FCols)
        if (col->Is_Value_Changed(row) == Logic_True) return Logic_True;
    return Logic_False;
}

T_Logic O_Custom_Grid::Is_swap_row_Changed(int row) {
    for (O_Column* col : FCols)
        if (col->Is_swap_Value_Changed(row) == Logic_True) return Logic_True;
    return Logic_False;
}

T_Logic O_Custom_Grid::Is_data_Changed() {
    for (int r = 1; r <= Row_Count(); ++r)
        if (Is_row_Changed(r) == Logic_True) return Logic_True;
    return Logic_False;
}

T_Logic O_Custom_Grid::Grid_Data_Changed() const {
    for (int r = 1; r <= FRows_Info.count(); ++r)
        if (Get_Row_Changed(r) == Logic_True) return Logic_True;
    return Logic_False;
}

T_Logic O_Custom_Grid::Is_Value_Changed() const {
    O_Column* col = Col_At(FCurrent_Col);
    // This method is const and reads the stored row as it stands, without the range correction
    // that Current_Row() makes.
    return col ? col->Is_Value_Changed(FCurrent_Row) : Logic_False;
}

// ---- Validation ---------------------------------------------------------------------------------

T_Logic O_Custom_Grid::PreValid_Cell(std::string_view col_id, int row) {
    O_Column* col = get_column_by_id(col_id);
    // An unknown column or a row outside the grid passes, as there is no cell to refuse.
    if (col == nullptr || Valid_row_Location(row) == Logic_False) return Logic_True;
    return col->PreValidate_Cell(row);
}

T_Logic O_Custom_Grid::Valid_Cell(std::string_view col_id, int row) {
    O_Column* col = get_column_by_id(col_id);
    if (col == nullptr || Valid_row_Location(row) == Logic_False) return Logic_True;
    return col->Validate_Cell(row);
}

T_Logic O_Custom_Grid::Valid_Current_Cell() {
    O_Column* col = Col_At(FCurrent_Col);
    return col ? Validate_Cell_Told(*col, Current_Row()) : Logic_True;
}

T_Logic O_Custom_Grid::Validate_Cell_Told(O_Column& col, int row) {
    // The count of message boxes tells whether the column explained its refusal. If it is 3 before
    // and 3 after, nothing was said and the general error is shown; if it is 4, the user has
    // already been told.
    const long boxes_before = Message_Boxes_Shown();
    const T_Logic ok = col.Validate_Cell(row);
    // "Invalid Data in The Current Field": a cell is never refused without a word.
    if (ok == Logic_False && Message_Boxes_Shown() == boxes_before) execute_error(-1108);
    return ok;
}

T_Logic O_Custom_Grid::Validate_row(int row) {
    // Stops at the first column that refuses. The column is asked directly, not through
    // Validate_Cell_Told, so a silent refusal stays silent here.
    for (int i = 0; i < FCols.count(); ++i)
        if (Col_At(i)->Validate_Cell(row) == Logic_False) return Logic_False;
    return Logic_True;
}

T_Logic O_Custom_Grid::DoPreValidate() {
    const T_Logic ok = O_Control::DoPreValidate();
    // Any answer of the base control other than Logic_True is returned unchanged and the cell is
    // not asked.
    if (ok != Logic_True) return ok;
    O_Column* col = Col_At(FCurrent_Col);
    const int row = Current_Row();
    // Current_Row() answers 1 for an empty grid, so the row is checked before its cell is used;
    // without rows the step passes.
    return col && Valid_row_Location(row) == Logic_True ? col->PreValidate_Cell(row) : Logic_True;
}

T_Logic O_Custom_Grid::DoValidate() {
    const T_Logic ok = O_Control::DoValidate();
    if (ok != Logic_True) return ok;
    O_Column* col = Col_At(FCurrent_Col);
    const int row = Current_Row();
    return col && Valid_row_Location(row) == Logic_True ? Validate_Cell_Told(*col, row)
                                                        : Logic_True;
}

T_Logic O_Custom_Grid::force_valid_current_form_control() {
    O_Form* form = Get_Control_O_Form(this);
    return form ? form->force_Valid_current_Control() : Logic_True;
}

O_Form* O_Custom_Grid::Grid_Form() const {
    // The held form is an optional pointer: a held null means the lookup was made and found no
    // form, which differs from nothing being held. In the second case the form is looked up again
    // on each call.
    return f_held_form ? *f_held_form : Get_Control_O_Form(this);
}

Scoped_Setting<std::optional<O_Form*>> O_Custom_Grid::Hold_Form() {
    // The form is looked up once, here, and Grid_Form() answers with it while it is held. The
    // caller keeps the returned object for as long as the form should stay held.
    return Scoped_Setting<std::optional<O_Form*>>(f_held_form, Get_Control_O_Form(this));
}

// ---- Protocol -----------------------------------------------------------------------------------

int O_Custom_Grid::With_Session_Error(int result) const {
    const int error = Get_Session_Error_No(session_id());
    // A session error outranks the step's own result: a step that returns 0 while the session
    // holds -5 counts as -5.
    return error != 0 ? error : result;
}

int O_Custom_Grid::Leave_Session_Error(int result) const {
    // The first error is kept: a number already in the session is not overwritten by a later
    // result. The result is returned unchanged in every case.
    const std::string sid = session_id();
    // Outside a transaction nothing is rolled back, and a number left behind would fail the
    // next save.
    if (result != 0 && Get_Session_Error_No(sid) == 0 && Get_Session_Transaction_Depth(sid) > 0)
        Set_Session_Error_No(sid, result);
    return result;
}

int O_Custom_Grid::Run_Steps(Before_Step before, Grid_Step step, Grid_Step after, bool write,
                             bool after_always) {
    // A refusal by the before step is not an error: the call answers 0, and neither the step nor
    // the after step runs.
    if ((this->*before)() == Logic_False) return 0;
    // Only writing runs consult the session's error number, once after the step and once after the
    // after step.
    const auto checked = [&](int result) { return write ? With_Session_Error(result) : result; };
    int result = checked((this->*step)());
    if (result != 0 && !after_always) return result;
    // With after_always the after step runs even when the main step failed, but the earlier
    // failure is still the one returned: -2 followed by 0 gives -2, and 0 followed by -2 gives -2
    // as well.
    const int after_result = checked((this->*after)());
    return result != 0 ? result : after_result;
}

T_Logic O_Custom_Grid::Do_Before_Retrieve() { return Grid_Event_Answer(Before_Retrieve, this); }

int O_Custom_Grid::Do_Retrieve() {
    std::unique_ptr<O_Flds> keys = Key_Flds();
    // An assigned On_Retrieve replaces Retrieve_Normal entirely. Saving and deleting follow the
    // same pattern.
    if (On_Retrieve) return Grid_Event_Result(On_Retrieve, this);
    return Retrieve_Normal(*keys);
}

int O_Custom_Grid::Do_After_Retrieve() { return Grid_Event_Result(After_Retrieve, this); }

int O_Custom_Grid::Retrieve_Grid() {
    return Run_Database_Work([this] {
        // The grid is emptied before Before_Retrieve is asked, so a refusal there does not bring
        // the old rows back. The SQL order is cleared at the same point, so one set during
        // Before_Retrieve holds for this run.
        Init_Data();
        F_Retrieve_SQL_Order.clear();
        // The after step runs also after a partial load (rows the user may not see), so that
        // what was loaded is taken in.
        return Run_Steps(&O_Custom_Grid::Do_Before_Retrieve, &O_Custom_Grid::Do_Retrieve,
                         &O_Custom_Grid::Do_After_Retrieve, false, true);
    });
}

T_Logic O_Custom_Grid::Do_Before_Save() { return Grid_Event_Answer(Before_Save, this); }

int O_Custom_Grid::Do_Save() {
    if (On_Save) return Grid_Event_Result(On_Save, this);
    return Save_Normal();
}

int O_Custom_Grid::Do_After_Save() { return Grid_Event_Result(After_Save, this); }

int O_Custom_Grid::Save_Grid() {
    return Run_Database_Work([this] {
        // The marks of an earlier save were made good by its end: only this save's go back.
        f_save_marks.clear();
        // Saved columns without a table have nowhere to go: the save is refused.
        int result = Check_Grid_saved_Data();
        // The steps run only when the check passes, and After_Save is skipped when the save fails.
        // A refusal by the check still goes through Leave_Session_Error, so inside a transaction
        // it is recorded like any other failure.
        if (result == 0)
            result = Run_Steps(&O_Custom_Grid::Do_Before_Save, &O_Custom_Grid::Do_Save,
                               &O_Custom_Grid::Do_After_Save, true, false);
        return Leave_Session_Error(result);
    });
}

T_Logic O_Custom_Grid::Do_Before_Delete() { return Grid_Event_Answer(Before_Delete, this); }

int O_Custom_Grid::Do_Delete() {
    if (On_Delete) return Grid_Event_Result(On_Delete, this);
    return Delete_Normal();
}

int O_Custom_Grid::Do_After_Delete() { return Grid_Event_Result(After_Delete, this); }

int O_Custom_Grid::Delete_Grid() {
    return Run_Database_Work([this] {
        f_save_marks.clear();
        // Unlike a save, After_Delete runs even after a failed delete, and the delete's own error
        // is still the one returned.
        return Leave_Session_Error(Run_Steps(&O_Custom_Grid::Do_Before_Delete,
                                             &O_Custom_Grid::Do_Delete,
                                             &O_Custom_Grid::Do_After_Delete, true, true));
    });
}

// ---- Database work in progress ------------------------------------------------------------------

int O_Custom_Grid::Run_Database_Work(const std::function<int()>& work) {
    // Retrieve, save and delete exclude one another. A Before_Save handler that calls
    // Retrieve_Grid, for example, gets -1 and the grid is left alone.
    if (f_database_work_running) return -1;
    f_database_work_running = true;
    // The flag is lowered by a destructor, so it is also reset when the work throws. Otherwise the
    // grid would answer -1 to all later work.
    struct Done {
        bool& running;
        ~Done() { running = false; }
    } done{f_database_work_running};
    return work();
}

T_Logic O_Custom_Grid::Do_Before_Clear_Data() { return Grid_Event_Answer(Before_Clear_Data, this); }

void O_Custom_Grid::Delete_grid_data() {
    if (Do_Before_Clear_Data() == Logic_False) return;
    // Rows are deleted from the bottom up, so the numbers of those still to be deleted do not
    // shift.
    for (int r = Row_Count(); r >= 1; --r) Force_Delete_Row(r);
    if (Is_Active_Control() == Logic_True) Go_To_Row(First_Tab_Col(), Row_Count());
}

T_Logic O_Custom_Grid::Is_grid_Has_Saved_Columns() const {
    for (O_Column* col : FCols)
        if (col->Saved()) return Logic_True;
    return Logic_False;
}

int O_Custom_Grid::Check_Grid_saved_Data() {
    // A grid whose columns save nothing needs no table and passes. The same text is given for both
    // languages.
    if (Is_grid_Has_Saved_Columns() == Logic_False || Table_Info() != nullptr) return 0;
    const std::string text = "Table Info Not Exist in Grid " + Name();
    Show_Info_Box(Language(), text, text);
    return -1192;
}

void O_Custom_Grid::Saved_Flds(O_Flds& flds) {
    if (Saved_Flds_Event) Saved_Flds_Event(flds);
}

int O_Custom_Grid::Retrieve_Normal(O_Flds& key_flds) {
    (void)key_flds;
    // The base grid loads, saves and deletes nothing and reports success; a derived grid or the
    // On_ events supply the real work.
    return 0;
}
int O_Custom_Grid::Save_Normal() { return 0; }
int O_Custom_Grid::Delete_Normal() { return 0; }
int O_Custom_Grid::Delete_Deleted_Rows() { return 0; }
void O_Custom_Grid::Answer_Zero(int& result) { result = 0; }

// ---- Clearing -----------------------------------------------------------------------------------

void O_Custom_Grid::Init_Data() {
    // A grid marked for show keeps its data: nothing below runs, including the emptying that
    // Retrieve_Grid asks for.
    if (f_for_show == Logic_True) return;
    Change_Current_Row(First_Stop_Row());
    FPaint_Data_Flag = Logic_True;
    FFirst_Visible_Row = FLast_Visible_Row = 1;
    Change_Current_Col(First_Tab_Col());
    // The first scrolling column after the fixed ones (the counter among them); columns
    // scrolled sideways are laid out from it again.
    int first = 0;
    // Hidden columns are passed over: with two fixed columns and column 2 hidden, the first
    // scrolling column is 3. If no shown column follows the fixed ones, it stays 0.
    for (int i = Fixed_Count(); i < FCols.count(); ++i) {
        if (Col_At(i)->Is_Hidden() == Logic_False) {
            first = i;
            break;
        }
    }
    if (first != FFirst_Visible_Col) {
        FFirst_Visible_Col = first;
        FLast_Visible_Col = Lay_Out_Forward(first);
    }
    // The old column is set to the new one so that the cursor does not appear to have just changed
    // columns.
    FOld_Col = FCurrent_Col;
    for (O_Column* col : FCols) col->Init_Col_Data();
    Clear_Rows_Info();
    FSwap_Rows_Info.clear_data();
    Init_deleted_Data();
    FPaint_Grid_Flag = Logic_True;
    // The fresh row is added last, after cells and row states have both been emptied, so the two
    // start again in step.
    Add_Empty_Row();
    Paint_Pending();
}

void O_Custom_Grid::Clear_Rows_Info() {
    // The marks name the row states freed here.
    f_save_marks.clear();
    // Followers are released before clear_data frees the states they point to. Null says that no
    // state takes the old one's place.
    for (int i = 0; i < FRows_Info.count(); ++i)
        Forget_Followed_Row(FRows_Info.Get_Row_Info(i), nullptr);
    FRows_Info.clear_data();
    Row_States_Moved();
    FDeleted_Rows_Info.clear_data();
}

void O_Custom_Grid::Init_deleted_Data() { FDeleted_Rows_Info.clear_data(); }

// ---- Snapshot -----------------------------------------------------------------------------------

void O_Custom_Grid::Init_Swap_Value() {
    // Cells and row states are captured together, so that Swap() can bring both back in step.
    for (O_Column* col : FCols) col->Init_Swap_Value();
    FSwap_Rows_Info.clear_data();
    FSwap_Rows_Info.Assign(FRows_Info);
    // The keys go with the flags: a restored stored row must still save under its own key, and
    // be checked against its record as read.
    for (int i = 0; i < FRows_Info.count(); ++i)
        if (O_Row_Info* copy = FSwap_Rows_Info.Get_Row_Info(i)) {
            const O_Row_Info* row = FRows_Info.Get_Row_Info(i);
            copy->FRow_Key = row->FRow_Key;
            copy->FStored = row->FStored;
        }
}

void O_Custom_Grid::Swap() {
    for (O_Column* col : FCols) col->Swap();
    // The row states are exchanged, not copied, so a second Swap() puts them back where they were.
    Exchange_Rows(FRows_Info, FSwap_Rows_Info);
    FPaint_Data_Flag = Logic_True;
}

// ---- Mode, language, dictionary, tables ---------------------------------------------------------

void O_Custom_Grid::Put_Mode(T_Control_Mode mode) {
    // A grid does not take the password mode; the request is ignored and the present mode stays.
    if (mode == F_Mode || mode == CONTROL_IS_PASSWORD) return;
    O_Control::Put_Mode(mode);
    switch (mode) {
        case CONTROL_IS_EDITED:
        case CONTROL_IS_DISPLAYED:
        case CONTROL_IS_DISPLAYED_NON_STOP:
        case CONTROL_IS_ALWAYS_EDITED:
        case CONTROL_IS_ALWAYS_DISPLAYED:
            // The edited and displayed modes enable and show the grid again, which undoes an
            // earlier hidden or disabled state. Other modes are left to the base control.
            set_Enabled(true);
            set_Visible(true);
            break;
        default:
            break;
    }
}

void O_Custom_Grid::Init_Mode() {
    O_Control::Init_Mode();
    for (O_Column* col : FCols) col->Init_Mode();
}

void O_Custom_Grid::set_Language(T_Language language) {
    if (language == Language()) return;
    O_Control::set_Language(language);
    // The columns take the language before the title and layout are refreshed, because both are
    // worked out from the columns.
    for (O_Column* col : FCols) col->set_Language(language);
    Refresh_Title();
    Lay_Out_Columns();
    Set_Scroll_Bars();
    if (Is_Active_Control() == Logic_True) {
        // The focus is set again after the layout, since the current column may now stand in
        // another place.
        if (O_Column* col = Col_At(FCurrent_Col)) col->Set_Col_Focused();
    }
    // The drawn picture holds the old captions and sides: draw it anew at the next paint.
    FPaint_Grid_Flag = Logic_True;
    Paint_Pending();
}

void O_Custom_Grid::set_ID(std::string_view id) {
    O_Control::set_ID(id);
    Invalidate();
}

void O_Custom_Grid::Load_From_Dict() {
    O_Control::Load_From_Dict();
    for (O_Column* col : FCols) col->Load_From_Dict();
    // The layout is adjusted last, once the columns have taken their dictionary settings.
    Adjust_Grid();
}

O_Table_Info* O_Custom_Grid::Table_Info() const {
    // A table set directly wins; otherwise it is looked up on each call and the result is not kept
    // here.
    if (F_Table_Info != nullptr) return F_Table_Info;
    return Find_Table_Info();
}

void O_Custom_Grid::discard_ctrl() {
    O_Control::discard_ctrl();
    F_Table_Info = nullptr;
    F_Table_Info_name.clear();
}

std::unique_ptr<O_Tables_Info> O_Custom_Grid::Tables_Info_List() const {
    // The base control's tables come first, then those of each column, whether saved or not. The
    // caller owns the returned list.
    std::unique_ptr<O_Tables_Info> list = O_Control::Tables_Info_List();
    for (O_Column* col : FCols) {
        std::unique_ptr<O_Tables_Info> tables = col->Tables_Info_List();
        for (int i = 0; i < tables->count(); ++i) list->Add(tables->Get_table(i));
    }
    return list;
}

T_Logic O_Custom_Grid::Empty_Data() const {
    // Empty_Row is not const, so the constness is cast away to ask it. A grid without rows counts
    // as empty.
    auto* self = const_cast<O_Custom_Grid*>(this);
    for (int r = 1; r <= Row_Count(); ++r)
        if (self->Empty_Row(r) == Logic_False) return Logic_False;
    return Logic_True;
}

// ---- Secured codes ------------------------------------------------------------------------------

int O_Custom_Grid::Check_Secured_Dicts(int row, const O_Flds& flds) {
    // A known 0 answers at once, so a grid without secured dictionaries is scanned once and not
    // for every row. The 0 holds until something sets the field back to -1, so a later change of
    // the columns' dictionaries needs that reset.
    if (F_Has_Secured_Dict == 0) return 0;
    bool secured_dict = false;
    for (O_Column* col : FCols) {
        // An externally controlled column without a master control id is left out of the check.
        if (col->External_Ctrl() && Is_Empty_Text(col->Master_Ctrl_ID())) continue;
        if (Main_Data().Dict_is_Secured(col->Dict_ID(), col->Dict_Id_Master()) != Logic_True)
            continue;
        secured_dict = true;
        F_Has_Secured_Dict = -1110;
        const std::string field = col->Ctrl_Fld_Name_Arab(row);
        // The code is read from the fields passed in, not from the cell. A column without a field
        // name yields a blank code, which is not looked up.
        const std::string code = field.empty() ? std::string() : flds.AsText(field);
        if (!Is_Empty_Text(code) &&
            Is_Dict_Code_Secured(col->Get_cell_session_Id(row), col->Get_cell_Dict_Id(row),
                                 col->Dict_Id_Master(), code) == Logic_True)
            return -1110;
    }
    // Reached when no code was refused. The 0 is stored only if no column had a secured
    // dictionary; otherwise the field stays -1110 and the next row is scanned again.
    if (!secured_dict) F_Has_Secured_Dict = 0;
    return 0;
}

// ---- Cursor (the model of it; keys and mouse move it in grid_keys.cpp and grid_mouse.cpp)
// --------------------------------------

int O_Custom_Grid::First_Tab_Col() {
    for (int i = 0; i < FCols.count(); ++i)
        if (Col_At(i)->Is_Tab_Stop() == Logic_True) return i;
    // Without a tab stop this answers 0, a usable column index, while Last_Tab_Col answers -1.
    // Only the latter can tell a caller that there is none.
    return 0;
}

int O_Custom_Grid::Last_Tab_Col() {
    for (int i = FCols.count() - 1; i >= 0; --i)
        if (Col_At(i)->Is_Tab_Stop() == Logic_True) return i;
    return -1;
}

int O_Custom_Grid::First_Stop_Row() { return 1; }

// ---- Settings -----------------------------------------------------------------------------------

void O_Custom_Grid::set_Append(T_Logic on) { FAppend = on; }
void O_Custom_Grid::set_Editable(T_Logic on) { FEditable = on; }
void O_Custom_Grid::set_Has_Panel(T_Logic on) {
    F_Has_Panel = on;
    Fit_Client_Height();
    Sort_Columns();
}

void O_Custom_Grid::Activate_Grid() {
    Adjust_Grid();
    Take_Background_Picture();
    // The handler runs last, when the layout is adjusted and the background has been taken.
    if (OnStart) OnStart(this);
}

// ---- Shown rows
// ----------------------------------------------------------------------------------

void O_Custom_Grid::set_First_Visible_Row(int row) {
    FFirst_Visible_Row = std::max(row, 1);
    int last = FFirst_Visible_Row;
    // Hidden rows do not use up the window's height. With a height of 5, first row 3, row 5 hidden
    // and ten rows, the rows 3, 4, 6, 7 and 8 are shown, and the last visible row is 8.
    int shown = Row_Mode_Is_Hidden(last) == Logic_True ? 0 : 1;
    for (int r = last + 1; r <= Row_Count() && shown < FHeight_In_Rows; ++r) {
        last = r;
        if (Row_Mode_Is_Hidden(r) == Logic_False) ++shown;
    }
    // The last visible row stays within the rows that exist, but is at least 1 for an empty grid.
    FLast_Visible_Row = std::min(last, std::max(Row_Count(), 1));
    FPaint_Data_Flag = Logic_True;
}

int O_Custom_Grid::Visible_Order(int row) const {
    // The place on the screen counts from 1 and leaves out hidden rows: with first row 3 and row 5
    // hidden, row 7 gives 5 - 1 = 4. A row above the window would give 0 or less and is answered
    // as 1.
    int order = row - FFirst_Visible_Row + 1;
    for (int r = FFirst_Visible_Row; r < row; ++r)
        if (Row_Mode_Is_Hidden(r) == Logic_True) --order;
    return order > 0 ? order : 1;
}

int O_Custom_Grid::Row_At_Visible_Order(int k) const {
    // The reverse of Visible_Order for shown rows: with first row 3 and row 5 hidden, place 4 is
    // row 7. A place below 1 or past the last row gives -1. The search runs to the end of the
    // data, not just to the last visible row.
    int shown = 0;
    for (int r = FFirst_Visible_Row; r <= Row_Count(); ++r) {
        if (Row_Mode_Is_Hidden(r) == Logic_True) continue;
        if (++shown == k) return r;
    }
    return -1;
}

// ---- Steps that do nothing here: the derived grids fill them in ---------------------------------

int O_Custom_Grid::Next_Tab_Col(int col) {
    (void)col;
    // -1 says there is no further column to tab to.
    return -1;
}
int O_Custom_Grid::Prev_Tab_Col(int col) {
    (void)col;
    return -1;
}
void O_Custom_Grid::After_Cell_Move() {}
void O_Custom_Grid::After_Row_Delete() {}
void O_Custom_Grid::Search_In_Grid() {}
void O_Custom_Grid::Go_To_Row(int col, int row) {
    (void)col;
    (void)row;
}
// The moves answer Logic_True without moving, so a caller does not take the missing movement for a
// refusal.
T_Logic O_Custom_Grid::Move_Down() { return Logic_True; }
T_Logic O_Custom_Grid::Move_Up() { return Logic_True; }
T_Logic O_Custom_Grid::Move_Next() { return Logic_True; }
T_Logic O_Custom_Grid::Move_Prev() { return Logic_True; }
T_Logic O_Custom_Grid::Move_PgUp() { return Logic_True; }
T_Logic O_Custom_Grid::Move_PgDn() { return Logic_True; }
T_Logic O_Custom_Grid::Move_Top() { return Logic_True; }
T_Logic O_Custom_Grid::Move_Bottom() { return Logic_True; }
T_Logic O_Custom_Grid::Move_Home() { return Logic_True; }
T_Logic O_Custom_Grid::Move_End() { return Logic_True; }
bool O_Custom_Grid::Want_Toolbar() { return false; }
void O_Custom_Grid::Switch_Grid_Line_No() {}
int O_Custom_Grid::Is_Row_Marked(int row) {
    (void)row;
    return -1;
}
void O_Custom_Grid::unMark_Row(int row) { (void)row; }
void O_Custom_Grid::Mark_Row(int row) { (void)row; }
void O_Custom_Grid::Fire_Click_Button() {}
void O_Custom_Grid::Scroll_Up() {}
void O_Custom_Grid::Scroll_Down() {}
void O_Custom_Grid::Scroll_Next() {}
void O_Custom_Grid::Scroll_Prev() {}

}  // namespace qzv
