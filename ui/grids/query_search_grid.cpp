// The paged search grid: the window over the open query, its moves, marks, sorting, the prefix
// jump and the resizing of the window. The SQL it runs is built in query_search_grid_sql.cpp.
#include "ui/grids/query_search_grid.h"

#include <algorithm>
#include <vector>

#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "ui/forms/search_forms.h"

namespace qzv {

namespace {

constexpr int Forward = 0;
constexpr int Backward = 1;

// The column of the built SQL that tells one record from another.
constexpr const char* Search_Serial_Field = "S_SERIAL";

// Positions kept by a page move, released when it ends.
using Kept_Locations = std::vector<std::unique_ptr<O_Rec_Location>>;

}  // namespace

O_Query_Search_Grid::O_Query_Search_Grid(plat::Component* owner) : O_Custom_Grid(owner) {}

O_Query_Search_Grid::~O_Query_Search_Grid() {
    // Positions and marks go first, then the cursor, and the query last, because a whole reading
    // holds a plain pointer to F_Query. The query is tested for null since it exists only after
    // Create().
    Free_Bookmarks();
    Clear_Selected();
    F_Cursor.reset();
    if (F_Query) F_Query->Close();
}

void O_Query_Search_Grid::Create() {
    O_Custom_Grid::Create();
    set_ID("QUERY_SEARCH_GRID");
    Put_Mode(CONTROL_IS_DISPLAYED);
    FHit_Top = Logic_True;
    FHit_Bottom = Logic_True;
    F_Build_SQL = Logic_True;
    F_Ascending = Logic_True;
    F_Freez_Choice = Logic_False;
    F_Start_Record_Location = std::make_unique<O_Rec_Location>();
    F_Last_Record_Location = std::make_unique<O_Rec_Location>();
    F_Query = std::make_unique<O_Query>();
    F_Cursor = std::make_unique<O_Search_Cursor>();
    // The cursor gets a plain pointer; F_Query stays the owner and has to outlive the cursor.
    F_Cursor->Read_Query(F_Query.get());
    // Arrows, Tab and Enter come to the grid.
    set_Wants_Tab(true);
    set_Wants_All_Keys(true);
}

void O_Query_Search_Grid::Init_Control_Type() { F_Control_Type = IS_SEARCH_GRID; }

O_Query_Search_Form* O_Query_Search_Grid::Search_Form() const {
    return dynamic_cast<O_Query_Search_Form*>(Owner());
}

// The grid's own table wins; the search form's table is the fallback, and the result is null when
// there is neither.
O_Table_Info* O_Query_Search_Grid::Master_Table_Info() const {
    if (O_Table_Info* own = O_Custom_Grid::Master_Table_Info()) return own;
    const O_Query_Search_Form* form = Search_Form();
    return form != nullptr ? form->Master_Table_Info() : nullptr;
}

O_Column* O_Query_Search_Grid::Row_Key_Col() const {
    return Row_Key_Col_Id().empty() ? nullptr : get_column_by_id(Row_Key_Col_Id());
}

O_Column* O_Query_Search_Grid::Add_Column(const O_Search_Column& design) {
    const std::string id = Trim_Upper_Text(design.Name);
    // The name is compared trimmed and in capitals, so " code" after "CODE" is a duplicate. An
    // empty or duplicate name adds nothing and returns null, which the caller has to expect.
    if (id.empty() || get_column_by_id(id) != nullptr) return nullptr;
    O_Column* col = Add_column(id, design.Kind);
    col->set_Dict_ID(design.Dict_ID);
    col->set_Fld_Name_Arab(design.Fld_Name_Arab);
    col->set_Fld_Name_Latin(design.Fld_Name_Latin);
    col->Header_Caption().Assign(design.Header_AText, design.Header_LText);
    // A width of 0 or less in the design leaves the width the new column already has.
    if (design.Col_Width > 0) col->set_Col_Width(design.Col_Width);
    col->set_Order(design.Order);
    col->set_Start_Mode(design.Start_Mode);
    return col;
}

// ---- Positions ----------------------------------------------------------------------------------

bool O_Query_Search_Grid::Query_Is_Empty() const {
    // A missing or inactive cursor counts as empty too, so a method that passes this test may use
    // F_Cursor directly.
    return !F_Cursor || !F_Cursor->Active() || (F_Cursor->Eof() && F_Cursor->Bof());
}

bool O_Query_Search_Grid::Go_To_Valid(const O_Rec_Location& location) {
    // When the position is not valid the cursor does not move. Callers that ignore the result go
    // on from the record the cursor already stands on.
    if (!F_Cursor || !F_Cursor->Bookmarkvalid(location)) return false;
    F_Cursor->GoToBookMark(location);
    return true;
}

void O_Query_Search_Grid::Store_Current(O_Rec_Location& location) {
    // With an empty query the location keeps its old contents; otherwise it takes the record the
    // cursor stands on, so the cursor has to be placed before the call.
    if (Query_Is_Empty()) return;
    F_Cursor->assign_Bookmark(location, false);
    // The record's serial goes with its position: a mark is found again by it once the
    // positions are those of another reading (Read_Whole_Query, Read_Split).
    if (!F_Split_Possible) return;
    // A row's location is reused for one record after another, so the old serial is removed before
    // the new one is added.
    location.f_flds->clear_data();
    if (std::unique_ptr<O_Fld> serial = F_Cursor->Fld_is_Exist(Search_Serial_Field))
        location.f_flds->Add_Text_Fld(Search_Serial_Field, serial->AsText());
}

void O_Query_Search_Grid::Copy_Location(const O_Rec_Location& from, O_Rec_Location& to) {
    // Only placed positions are copied: an empty row's position leaves its copy unplaced.
    to.bookmark = from.placed() ? from.bookmark : -1;
    // The fields are copied even when the position is not placed, so a serial is not lost with it.
    to.f_flds->Assign(*from.f_flds);
}

// The pointer belongs to the row, not to the record: after a shift it gives whichever position was
// copied into that row. It is null when the row has no info.
O_Rec_Location* O_Query_Search_Grid::Row_Location(int row) const {
    O_Row_Info* info = Get_Row_Info(row);
    return info != nullptr ? &info->Location() : nullptr;
}

void O_Query_Search_Grid::Free_Bookmarks() {
    // Released whether the query is open or not: no position outlives the result it names.
    auto release = [](O_Rec_Location& location) {
        location.init();
        location.f_flds->clear_data();
    };
    // Both edge positions are tested because the destructor also comes here, and they exist only
    // after Create().
    if (F_Start_Record_Location) release(*F_Start_Record_Location);
    if (F_Last_Record_Location) release(*F_Last_Record_Location);
    for (int row = 1; row <= Row_Info_Count(); ++row)
        if (O_Rec_Location* location = Row_Location(row)) release(*location);
    // A marked record keeps its fields: the search form takes them after the query closed.
    for (int i = 0; i < F_Selected_List.count(); ++i) F_Selected_List.get_item(i)->init();
}

void O_Query_Search_Grid::Clear_Selected() {
    while (F_Selected_List.count() > 0) F_Selected_List.Delete_free(F_Selected_List.count() - 1);
}

void O_Query_Search_Grid::Clear_Rows_Info() {
    // The positions are released while the rows' infos can still be walked.
    Free_Bookmarks();
    O_Custom_Grid::Clear_Rows_Info();
}

// ---- Readings ----------------------------------------------------------------------------------

O_Query_Search_Grid::Split_Reading O_Query_Search_Grid::Swap_Cursor(Split_Reading cursor) {
    // The swap leaves the former cursor in the parameter, which goes back to the caller: kept, it
    // can be put back by Restore_Reading; ignored, it is destroyed.
    std::swap(F_Cursor, cursor);
    // Positions of the other reading mean nothing here: each mark is found again by its
    // record's serial when its row is shown.
    for (int i = 0; i < F_Selected_List.count(); ++i) F_Selected_List.get_item(i)->init();
    return cursor;
}

O_Query_Search_Grid::Split_Reading O_Query_Search_Grid::Start_Reading_Whole() {
    auto cursor = std::make_unique<O_Search_Cursor>();
    // Only the cursor is new. The query under it is neither closed nor opened again.
    cursor->Read_Query(F_Query.get());
    return Swap_Cursor(std::move(cursor));
}

O_Query_Search_Grid::Split_Reading O_Query_Search_Grid::Start_Split(
    std::unique_ptr<O_Query> after, std::unique_ptr<O_Query> before) {
    auto cursor = std::make_unique<O_Search_Cursor>();
    // Both queries pass into the cursor's ownership. Either side may be absent: Move_Bottom gives
    // no query for the records after the boundary.
    cursor->Read_Split(std::move(after), std::move(before), session_id());
    return Swap_Cursor(std::move(cursor));
}

void O_Query_Search_Grid::Read_Whole_Query() {
    // The split cursor that comes back is dropped here. A whole reading is left alone, since even
    // a swap to another whole cursor would unplace the marks.
    if (F_Cursor->Is_Split()) Start_Reading_Whole();
}

void O_Query_Search_Grid::Restore_Reading(Split_Reading old) {
    // A null reading means that nothing was replaced, so the present cursor and the marks'
    // positions stay.
    if (old) Swap_Cursor(std::move(old));
}

bool O_Query_Search_Grid::Same_Serial(const O_Rec_Location& a, const O_Rec_Location& b) {
    const O_Fld* x = a.f_flds->Fld_Is_Exist(Search_Serial_Field);
    const O_Fld* y = b.f_flds->Fld_Is_Exist(Search_Serial_Field);
    // Two empty serials do not match; otherwise two records without a serial would pass for the
    // same one.
    return x != nullptr && y != nullptr && !Is_Empty_Text(x->AsText()) &&
           x->AsText() == y->AsText();
}

int O_Query_Search_Grid::Jump_By_Index(const std::string& field, std::string_view text,
                                       Split_Reading& old) {
    // The result is -1 when this way cannot be used and the caller has to search the whole query,
    // 0 when no record starts with the text, and 1 when the window now reads a split placed at the
    // first match. Only with 1 does "old" receive the replaced reading.
    std::string order;
    bool descending = false;
    // A blank at the end is ignored by the databases' comparison, not by the prefix's.
    if (text.empty() || text.back() == ' ' || !Order_Of_Sql(order, descending)) return -1;
    // The boundary is a condition on the sort field, so the grid has to be sorted by the searched
    // field itself: for "name" the order must be exactly "A.NAME".
    if (order != "A." + Trim_Upper_Text(field) || !Split_Possible_By(order)) return -1;
    const plat::Column_Info* column = F_Query->Field_Column(field);
    if (column == nullptr || column->kind != plat::Column_Kind::text) return -1;
    // In SQL a null satisfies neither side of a comparison, so a record with a null in this field
    // would drop out of both halves of the split.
    if (!Null_Free(order)) return -1;
    // The records that start with the text follow one another in either order; the boundary
    // stands before the first of them. Above the highest character no text of theirs goes on.
    const std::string low = Sql_Text_Literal(text);
    // For "AB" in ascending order the second half starts at >= 'AB'. In descending order, say AC,
    // ABZ, AB, AA, it starts below "AB" plus the highest character, which falls between AC and
    // ABZ, so ABZ comes first.
    const std::string high = Sql_Text_Literal(std::string(text) + "\xF4\x8F\xBF\xBF");
    std::unique_ptr<O_Query> after =
        Bounded_Query(order + (descending ? " < " + high : " >= " + low), false);
    after->Open_Query(session_id());
    // A query that fails to open is no proof that the record is missing, so the caller is sent to
    // the ordinary search.
    if (!after->Active()) return -1;
    const std::unique_ptr<O_Fld> first = after->Fld_is_Exist(field);
    // The matches stand directly after the boundary, so looking at the first record is enough: if
    // it does not start with the text, none does. The present reading has not been touched yet.
    if (after->IsEmpty() || first == nullptr || !first->AsText().starts_with(text)) return 0;
    // The window changes its reading only here, after the match is certain; the returns above
    // leave the cursor and the marks as they were.
    old = Start_Split(std::move(after),
                      Bounded_Query(order + (descending ? " >= " + high : " < " + low), true));
    return 1;
}

// ---- Load and close -----------------------------------------------------------------------------

T_Logic O_Query_Search_Grid::Load_Data() {
    // Positions and marks name records of the result about to be closed, so they go first. The
    // whole reading is put back before the close, so that no split of the old result stays in use.
    Free_Bookmarks();
    Clear_Selected();
    Read_Whole_Query();
    F_Query->Close();
    F_Last_Visible_Record = 0;
    F_Indexed_Fields.clear();
    Prepare();
    F_Query->Obj_Where() = F_Extra_Obj_SQL;
    // An open error is logged by the query; the grid then shows no rows.
    F_Query->Open_Query(session_id());
    // Decided once for each load and before Move_Top(): Store_Current saves the serials by this
    // flag while the window is filled, and Is_Row_Marked uses it to match them.
    F_Split_Possible = Split_Possible();
    const T_Logic shown = Move_Top();
    Paint_Grid();
    return shown;
}

int O_Query_Search_Grid::close_data() {
    // Unlike Load_Data, this keeps the list of marks; they lose their positions but not their
    // fields.
    Free_Bookmarks();
    // Read_Whole_Query uses the cursor without a test, hence the check here.
    if (F_Cursor) Read_Whole_Query();
    if (F_Query) F_Query->Close();
    return 0;
}

void O_Query_Search_Grid::Set_Columns_Table_Info() {
    if (Master_Table_Info() != nullptr) Load_From_Dict();
}

// ---- Stepping -----------------------------------------------------------------------------------

bool O_Query_Search_Grid::Record_Is_Secured() {
    // The engine stays on a record while the result is not empty (its Bof and Eof are also
    // true on the first and the last record).
    if (Query_Is_Empty() || Has_Secured_Dict() == 0) return false;
    // The record's fields are gathered only when the grid has a secured dictionary, since this
    // runs for each record stepped over.
    const std::unique_ptr<O_Flds> flds = F_Cursor->Row_To_Flds();
    return Check_Secured_Dicts(1, *flds) != 0;
}

T_Logic O_Query_Search_Grid::Go_First_Record() {
    // An inactive cursor gives true and an empty result gives false, so true alone does not
    // promise a record; Move_Top also asks Query_Is_Empty.
    if (!F_Cursor || !F_Cursor->Active()) return Logic_True;
    if (Query_Is_Empty()) return Logic_False;
    F_Cursor->First();
    // The step forward compares its record with F_Last_Record_Location, so a caller has to clear
    // that position first, as Move_Top does.
    if (Record_Is_Secured()) return Step_Record(Forward);
    return Logic_True;
}

T_Logic O_Query_Search_Grid::Go_Last_Record() {
    if (!F_Cursor || !F_Cursor->Active()) return Logic_True;
    if (Query_Is_Empty()) return Logic_False;
    F_Cursor->Last();
    // The step backward compares its record with F_Start_Record_Location, which Move_Bottom clears
    // beforehand for this reason.
    if (Record_Is_Secured()) return Step_Record(Backward);
    return Logic_True;
}

T_Logic O_Query_Search_Grid::Step_Record(int direction) {
    if (Query_Is_Empty() || (direction != Forward && direction != Backward)) return Logic_False;
    const bool forward = direction == Forward;
    // At the end in the wanted direction nothing moves, and neither edge position changes.
    if (forward ? F_Cursor->Eof() : F_Cursor->Bof()) return Logic_False;
    do {
        if (forward)
            F_Cursor->Next();
        else
            F_Cursor->Prior();
        if (forward ? F_Cursor->Eof() : F_Cursor->Bof()) return Logic_False;
    } while (Record_Is_Secured());
    // Landing on the record already kept as the edge in this direction counts as no move.
    // Otherwise that edge takes the new bookmark, so a run of steps compares each record with the
    // one before it. Only the bookmark changes here; the edge's fields are still the earlier
    // record's until the whole position is copied from a row.
    O_Rec_Location& end = forward ? *F_Last_Record_Location : *F_Start_Record_Location;
    O_Rec_Location here;
    F_Cursor->assign_Bookmark(here, false);
    if (here.placed() && here.bookmark == end.bookmark) return Logic_False;
    end.bookmark = here.bookmark;
    return Logic_True;
}

T_Logic O_Query_Search_Grid::Step_From(int direction, const O_Rec_Location& location) {
    // The cursor may stand elsewhere after earlier fills and marks, so it is brought to the row's
    // record before the step.
    Go_To_Valid(location);
    const T_Logic moved = Step_Record(direction);
    if (moved != Logic_False) FPaint_Data_Flag = Logic_True;
    return moved;
}

// ---- Filling the window -------------------------------------------------------------------------

void O_Query_Search_Grid::Fill_Row_From_Query(int row) {
    const std::unique_ptr<O_Flds> flds = F_Cursor->Row_To_Flds();
    const bool lang1 = Language() == Get_Lang1();
    for (O_Column* col : FCols) {
        // Master columns take nothing from the query; their cells are left as they are.
        if (col->Col_Is_Master() == Logic_True) continue;
        const std::string a = Trim_Upper_Text(col->Fld_Name_Arab());
        const std::string l = Trim_Upper_Text(col->Fld_Name_Latin());
        const O_Fld* a_fld = a.empty() ? nullptr : flds->Fld_Is_Exist(a);
        const O_Fld* l_fld = l.empty() ? nullptr : flds->Fld_Is_Exist(l);
        if (col->Single_Value() == Logic_True) {
            // One buffer: the field of the grid's language, else the other one.
            const O_Fld* fld = lang1 ? (a_fld ? a_fld : l_fld) : (l_fld ? l_fld : a_fld);
            col->Set_LText(row, fld ? fld->AsText() : std::string());
        } else {
            // A field the record lacks is written as an empty text, so the text of the record
            // shown here before does not remain.
            col->Set_AText(row, a_fld ? a_fld->AsText() : std::string());
            col->Set_LText(row, l_fld ? l_fld->AsText() : std::string());
        }
    }
    Paint_Row(row);
}

void O_Query_Search_Grid::Clear_Row_Texts(int row) {
    for (O_Column* col : FCols) {
        col->Set_AText(row, "");
        col->Set_LText(row, "");
    }
    // Without its position the blank row can no longer be taken for the record it used to show.
    if (O_Rec_Location* location = Row_Location(row)) location->init();
    Paint_Row(row);
}

void O_Query_Search_Grid::Refill_Row(const O_Rec_Location& location, int row) {
    // An invalid position leaves the row's old texts in place.
    if (Go_To_Valid(location)) Fill_Row_From_Query(row);
}

void O_Query_Search_Grid::Fill_From_Start() {
    if (Query_Is_Empty()) return;
    // When the start position is not valid, the record the cursor stands on becomes the start of
    // the window.
    if (!Go_To_Valid(*F_Start_Record_Location)) Store_Current(*F_Start_Record_Location);
    // The window's last position is found again below; the old one must not stop the steps.
    F_Last_Record_Location->init();
    const int h = Height_In_Rows();
    bool remains = true;
    F_Last_Visible_Record = 0;
    for (int row = 1; row <= h; ++row) {
        if (remains) {
            if (Row_Count() < row) Add_Empty_Row();
            if (O_Rec_Location* location = Row_Location(row)) Store_Current(*location);
            Fill_Row_From_Query(row);
            F_Last_Visible_Record = row;
            // No step follows the last row; it would put the cursor and the last edge on a record
            // that is not shown. With 5 rows and 3 records, the step from row 3 fails, rows 4 and
            // 5 are blanked if they exist, and F_Last_Visible_Record ends as 3.
            if (row < h) remains = Step_Record(Forward) == Logic_True;
        } else if (row <= Row_Count()) {
            Clear_Row_Texts(row);
        }
    }
    set_First_Visible_Row(1);
    if (O_Rec_Location* last = Row_Location(F_Last_Visible_Record))
        Copy_Location(*last, *F_Last_Record_Location);
    // The base method is called on purpose: this class's own Go_To_Location does nothing when row
    // 1 is already the current row.
    O_Custom_Grid::Go_To_Location(FCurrent_Col, 1);
    Init_deleted_Data();
}

void O_Query_Search_Grid::Fill_From_End() {
    if (Query_Is_Empty()) return;
    Go_To_Valid(*F_Last_Record_Location);
    // The start edge is cleared so that the backward steps are not stopped by the window's former
    // first record.
    F_Start_Record_Location->init();
    // No rows are added here, so the window starts from the last row that exists.
    // F_Last_Visible_Record is not set either; Move_Bottom comes here only when the window is
    // full.
    const int h = std::min(Height_In_Rows(), Row_Count());
    int top = h;
    for (int row = h; row >= 1; --row) {
        if (O_Rec_Location* location = Row_Location(row)) Store_Current(*location);
        Fill_Row_From_Query(row);
        top = row;
        if (row > 1 && Step_Record(Backward) != Logic_True) break;
    }
    // "top" is the highest row that took a record, which is not row 1 when the records run out
    // earlier.
    if (O_Rec_Location* first = Row_Location(top)) Copy_Location(*first, *F_Start_Record_Location);
    FPaint_Data_Flag = Logic_True;
    Paint_Pending();
}

void O_Query_Search_Grid::Shift_Rows_Up(int n) {
    // Rows are copied from the top down, so none is overwritten before it has been moved. With 5
    // rows and n = 2, rows 3, 4, 5 go to 1, 2, 3; rows 4 and 5 keep their old contents until the
    // caller refills them.
    for (int row = n + 1; row <= Row_Count(); ++row) {
        for (O_Column* col : FCols) col->Shift_Cell_Up_By_Step(row, n);
        O_Row_Info* from = Get_Row_Info(row);
        O_Row_Info* to = Get_Row_Info(row - n);
        if (from == nullptr || to == nullptr) continue;
        to->Assign(*from);
        Copy_Location(from->Location(), to->Location());
    }
}

void O_Query_Search_Grid::Shift_Rows_Down(int n) {
    // Here the copy runs from the bottom up for the same reason. With 5 rows and n = 2, rows 3, 2,
    // 1 go to 5, 4, 3; the old rows 4 and 5 are lost, and the caller refills rows 1 and 2.
    for (int row = Row_Count() - n; row >= 1; --row) {
        for (O_Column* col : FCols) col->Shift_Cell_Down_By_Step(row, n);
        O_Row_Info* from = Get_Row_Info(row);
        O_Row_Info* to = Get_Row_Info(row + n);
        if (from == nullptr || to == nullptr) continue;
        to->Assign(*from);
        Copy_Location(from->Location(), to->Location());
    }
}

void O_Query_Search_Grid::Edges_From_Rows() {
    // Steps move one edge and shifts move the rows, so after both the edges are read again from
    // the rows: the start from row 1, the last from F_Last_Visible_Record. That number has to be
    // up to date before this call.
    if (O_Rec_Location* first = Row_Location(1)) Copy_Location(*first, *F_Start_Record_Location);
    if (O_Rec_Location* last = Row_Location(F_Last_Visible_Record))
        Copy_Location(*last, *F_Last_Record_Location);
}

// ---- Moves --------------------------------------------------------------------------------------

T_Logic O_Query_Search_Grid::Perform_Key_Action(T_Key_Action action, T_Logic skip_validation) {
    (void)skip_validation;
    // FStable is false while an action runs, so a second action started from inside the first is
    // refused.
    if (action == kaNon || FStable == Logic_False) return Logic_False;
    FOld_Col = FCurrent_Col;
    FOld_Row = FCurrent_Row;
    FStable = Logic_False;
    // No cell validation and no appended rows: the window moves over the query.
    if (!Run_Move(action) && action == kaMarkRow) Mark_Row(Current_Row());
    FStable = Logic_True;
    // True means that the action was accepted, not that the window moved.
    return Logic_True;
}

T_Logic O_Query_Search_Grid::Move_Down() {
    const int h = Height_In_Rows();
    const int row = Current_Row();
    // Only on the last row of a full window do the records scroll; elsewhere the current row moves
    // down over records already shown.
    if (row == h && F_Last_Visible_Record == h) {
        O_Rec_Location* last = Row_Location(h);
        if (last == nullptr) return Logic_True;
        const T_Logic moved = Step_From(Forward, *last);
        if (moved != Logic_True) return moved;
        // The shift does not move the cursor, which still stands on the record just reached.
        // Store_Current can therefore save it in the last row, after that row's old position has
        // gone up one row.
        Shift_Rows_Up(1);
        Store_Current(*last);
        Edges_From_Rows();
        Refill_Row(*last, h);
        return Logic_True;
    }
    // The current row stops at the last row that holds a record, so it does not enter blank rows.
    if (row < F_Last_Visible_Record) {
        O_Custom_Grid::Go_To_Location(FCurrent_Col, row + 1);
        Paint_Row(row);
        Paint_Row(row + 1);
    }
    return Logic_True;
}

T_Logic O_Query_Search_Grid::Move_Up() {
    const int row = Current_Row();
    if (row == 1) {
        O_Rec_Location* first = Row_Location(1);
        if (first == nullptr || F_Last_Visible_Record == 0) return Logic_True;
        // When no earlier record can be shown the rows stay as they are, and the result is still
        // true, unlike at the bottom in Move_Down.
        if (Step_From(Backward, *first) != Logic_True) return Logic_True;
        Shift_Rows_Down(1);
        Store_Current(*first);
        // A partly filled window gains a record: 6 of 10 rows become 7. A full one stays at 10 and
        // its last record drops out. The count changes before Edges_From_Rows, which uses it to
        // find the last row.
        if (F_Last_Visible_Record < Row_Count()) ++F_Last_Visible_Record;
        Edges_From_Rows();
        Refill_Row(*F_Start_Record_Location, 1);
        return Logic_True;
    }
    if (row > 1) {
        O_Custom_Grid::Go_To_Location(FCurrent_Col, row - 1);
        Paint_Row(row);
        Paint_Row(row - 1);
    }
    return Logic_True;
}

T_Logic O_Query_Search_Grid::Move_PgDn() {
    const int h = Height_In_Rows();
    // A window that is not full already ends with the last record, so there is no further page.
    if (F_Last_Visible_Record < h || Query_Is_Empty()) return Logic_False;
    Go_To_Valid(*F_Last_Record_Location);
    Kept_Locations kept;
    // The positions are collected before any row changes, because the number found decides how far
    // the rows shift. Near the end fewer than h are found, and the window stays full with some of
    // its old rows on top.
    while (static_cast<int>(kept.size()) < h && Step_Record(Forward) == Logic_True) {
        kept.push_back(std::make_unique<O_Rec_Location>());
        Store_Current(*kept.back());
    }
    const int n = static_cast<int>(kept.size());
    if (n > 0) {
        Shift_Rows_Up(n);
        for (int k = 0; k < n; ++k) {
            // The new records fill the bottom rows in order: with h = 10 and n = 3 they go to rows
            // 8, 9 and 10.
            const int row = h - n + 1 + k;
            Refill_Row(*kept[static_cast<std::size_t>(k)], row);
            if (O_Rec_Location* location = Row_Location(row))
                Copy_Location(*kept[static_cast<std::size_t>(k)], *location);
        }
        Edges_From_Rows();
    }
    Paint_Rows();
    return Logic_True;
}

T_Logic O_Query_Search_Grid::Move_PgUp() {
    if (Query_Is_Empty() || F_Last_Visible_Record == 0) return Logic_True;
    const int h = Height_In_Rows();
    // The steps start from the first record shown, and clearing nothing here is fine: they compare
    // each new record with that one.
    Go_To_Valid(*F_Start_Record_Location);
    Kept_Locations kept;  // nearest first
    while (static_cast<int>(kept.size()) < h && Step_Record(Backward) == Logic_True) {
        kept.push_back(std::make_unique<O_Rec_Location>());
        Store_Current(*kept.back());
    }
    const int n = static_cast<int>(kept.size());
    if (n > 0) {
        Shift_Rows_Down(n);
        for (int k = 0; k < n; ++k) {
            // The nearest record was kept first and belongs lowest: with n = 3, kept[0] goes to
            // row 3 and kept[2] to row 1.
            const int row = n - k;
            Refill_Row(*kept[static_cast<std::size_t>(k)], row);
            if (O_Rec_Location* location = Row_Location(row))
                Copy_Location(*kept[static_cast<std::size_t>(k)], *location);
        }
        // Records pushed past the last row no longer count: 4 shown plus 3 new give 7 of 10 rows,
        // while 9 plus 3 give 10 and not 12.
        F_Last_Visible_Record = std::min(F_Last_Visible_Record + n, Row_Count());
        Edges_From_Rows();
    }
    Paint_Rows();
    return Logic_True;
}

T_Logic O_Query_Search_Grid::Move_Top() {
    if (F_Cursor->Is_Split()) Read_Whole_Query();
    // The last position is rewritten by the fill; left as it was, a secured first record would
    // be compared with it.
    F_Last_Record_Location->init();
    const T_Logic found = Go_First_Record();
    // An inactive cursor also reports true, hence the second test. With nothing to show, the
    // positions are released and the current row goes back to 1.
    if (found == Logic_False || Query_Is_Empty()) {
        Free_Bookmarks();
        F_Last_Visible_Record = 0;
        Init_Data();
        O_Custom_Grid::Go_To_Location(FCurrent_Col, 1);
        return Logic_False;
    }
    // Fill_From_Start begins from this stored position, which here is the first record the user
    // may see.
    Store_Current(*F_Start_Record_Location);
    Fill_From_Start();
    return found;
}

T_Logic O_Query_Search_Grid::Move_Bottom() {
    // A window that is not full already shows the end of the query.
    if (F_Last_Visible_Record < Height_In_Rows()) return Logic_True;
    // Cleared so that stepping back over a secured last record is not compared with the old first
    // row.
    F_Start_Record_Location->init();
    // Where the order's field has an index, the last window is read backward from the end.
    std::string field;
    bool descending = false;
    if (Order_Of_Sql(field, descending) && Split_Possible_By(field)) {
        // The split has no bound and no second half: it is one query meant to be read backward.
        // The replaced reading is held until a last record is found, and put back if there is
        // none.
        Split_Reading old = Start_Split(nullptr, Bounded_Query("", true));
        if (Go_Last_Record() != Logic_True) {
            Restore_Reading(std::move(old));
            return Logic_True;
        }
        Store_Current(*F_Last_Record_Location);
        Fill_From_End();
        return Logic_True;
    }
    if (Go_Last_Record() != Logic_True) return Logic_True;
    Store_Current(*F_Last_Record_Location);
    Fill_From_End();
    return Logic_True;
}

T_Logic O_Query_Search_Grid::Go_To_Location(int col, int row) {
    // Rows below the last shown record cannot be entered.
    if (row > F_Last_Visible_Record || row == Current_Row()) {
        // The column may still change on the same row.
        if (row == Current_Row() && col != FCurrent_Col) O_Custom_Grid::Go_To_Location(col, row);
        return Logic_True;
    }
    const int old_row = Current_Row();
    O_Custom_Grid::Go_To_Location(col, row);
    Paint_Row(old_row);
    Paint_Row(row);
    return Logic_True;
}

// ---- Marks --------------------------------------------------------------------------------------

int O_Query_Search_Grid::Is_Row_Marked(int row) {
    if (!F_Cursor || !F_Cursor->Active() || row < 1 || row > F_Last_Visible_Record) return -1;
    const O_Rec_Location* location = Row_Location(row);
    if (location == nullptr || !location->placed()) return -1;
    for (int i = 0; i < F_Selected_List.count(); ++i) {
        O_Rec_Location& mark = *F_Selected_List.get_item(i);
        // A placed mark is judged by its position alone. The serial is used only for marks whose
        // position was cleared by a change of reading.
        if (mark.placed()) {
            if (mark.bookmark == location->bookmark) return i;
        } else if (F_Split_Possible && Same_Serial(mark, *location)) {
            // A mark made under another reading takes the record's position in this one.
            mark.bookmark = location->bookmark;
            return i;
        }
    }
    return -1;
}

void O_Query_Search_Grid::Mark_Row(int row) {
    if (!F_Cursor || !F_Cursor->Active() || row < 1 || row > F_Last_Visible_Record) return;
    const int index = Is_Row_Marked(row);
    // The call is a switch: a second one on the same row removes the mark.
    if (index >= 0) {
        F_Selected_List.Delete_free(index);
    } else {
        O_Rec_Location* location = Row_Location(row);
        // assign_Bookmark takes the record the cursor stands on, so the cursor goes to this row's
        // record first; if it cannot, no mark is made.
        if (location == nullptr || !Go_To_Valid(*location)) return;
        auto marked = std::make_unique<O_Rec_Location>();
        F_Cursor->assign_Bookmark(*marked, true);
        // The list owns the mark from here on; Delete_free releases it.
        F_Selected_List.add(marked.release());
    }
    Paint_Row(row);
}

void O_Query_Search_Grid::unMark_Row(int row) {
    // Mark_Row switches, so it may be called only for a marked row; otherwise it would add a mark.
    if (Is_Row_Marked(row) >= 0) Mark_Row(row);
}

void O_Query_Search_Grid::Mark_Current_Row() {
    Mark_Row(Current_Row());
    // Moving on lets repeated calls mark one record after another.
    Move_Down();
}

// ---- Sorting and searching ----------------------------------------------------------------------

void O_Query_Search_Grid::set_Search_Col(O_Column* col) {
    if (col == F_Search_Col) return;
    O_Query_Search_Form* form = Search_Form();
    // Without a search form F_Search_Col is not changed here; Choose_Column sets it itself in that
    // case.
    if (form == nullptr) return;
    O_Column* old = F_Search_Col;
    F_Search_Col = col;
    form->set_search_edit_dict(col != nullptr ? col->Dict_ID() : std::string());
    form->adjust_Search_grid_ctrls();
    // The sort column's header is drawn highlighted.
    if (old != nullptr) Paint_Col_Header(old);
    if (col != nullptr) Paint_Col_Header(col);
}

std::string O_Query_Search_Grid::Order_Field(O_Column* col) const {
    const bool lang1 = Language() == Get_Lang1();
    const bool grouped = Is_Grouped_SQL();
    const std::string letter =
        grouped || Is_Empty_Text(col->Table_Letter()) ? std::string() : col->Table_Letter() + ".";
    // The actual field name comes first and the plain one is the fallback: with table letter "B"
    // and only the name TITLE the result is "B.TITLE". A grouped SQL uses neither the letter nor
    // the actual name, so it gives "TITLE".
    if (!grouped) {
        const std::string actual = lang1 ? col->Actual_AFld_Name() : col->Actual_LFld_Name();
        if (!Is_Empty_Text(actual)) return letter + Trim_Text(actual);
    }
    return letter + Trim_Text(lang1 ? col->Fld_Name_Arab() : col->Fld_Name_Latin());
}

void O_Query_Search_Grid::Choose_Column(O_Column* col) {
    if (col == nullptr || F_Freez_Choice == Logic_True) return;
    // Worked out before set_Search_Col replaces the old sort column. The same column again turns
    // the direction round, while another column starts ascending.
    F_Ascending = col == F_Search_Col && F_Ascending == Logic_True ? Logic_False : Logic_True;
    set_Search_Col(col);
    F_Search_Col = col;  // kept even on a grid that stands on no search form
    F_SQL_Order = Order_Field(col) + (F_Ascending == Logic_True ? "" : " DESC");
    // The new order takes effect through a full load, which also drops the marks and goes back to
    // the first record.
    Load_Data();
}

void O_Query_Search_Grid::Header_Clicked(O_Column* col) { Choose_Column(col); }

O_Column* O_Query_Search_Grid::Header_Column_At(int x, int y) const {
    // The header cells where the columns are drawn: placed by the direction of writing, the
    // scroll bar's side and the columns scrolled sideways.
    return Header_At(x, y);
}

void O_Query_Search_Grid::MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x,
                                    int y) {
    O_Custom_Grid::MouseDown(button, shift, x, y);
    // The base class handles each button first; only the left one sorts.
    if (button != plat::Mouse_Button::left) return;
    if (O_Column* col = Header_Column_At(x, y)) Choose_Column(col);
}

void O_Query_Search_Grid::DblClick() {
    O_Query_Search_Form* form = Search_Form();
    if (form == nullptr) {
        O_Custom_Grid::DblClick();
        return;
    }
    form->Choose_Element(nullptr);
}

T_Logic O_Query_Search_Grid::Move2Search_Flds(O_Column* col, std::string_view text) {
    // The result is true on each path out of this method, so it does not tell the caller whether a
    // record was found.
    if (col == nullptr || !F_Cursor || !F_Cursor->Active()) return Logic_True;
    const bool lang1 = Language() == Get_Lang1();
    const std::string field = Trim_Text(lang1 ? col->Fld_Name_Arab() : col->Fld_Name_Latin());
    if (field.empty()) return Logic_True;
    Split_Reading old;
    if (const int found = Jump_By_Index(field, text, old); found >= 0) {
        // It is certain that no record starts with the text, so the slower search is skipped and
        // the window stays.
        if (found == 0) return Logic_True;
    } else {
        if (!F_Query->search_fld(field, text, Logic_True)) return Logic_True;
        // The record found is one of the whole query's: the window reads it from now on.
        if (F_Cursor->Is_Split()) old = Start_Reading_Whole();
    }
    // The cursor now stands on the record found. If the user may not see it, the next one that may
    // be seen is taken instead.
    if (Record_Is_Secured()) {
        // The step is compared with no edge of the old window; the window stays where it was
        // when nothing the user may see follows.
        O_Rec_Location old_last;
        Copy_Location(*F_Last_Record_Location, old_last);
        F_Last_Record_Location->init();
        if (Step_Record(Forward) != Logic_True) {
            // The failed step may have changed the last edge, so both the edge and the former
            // reading are put back to match the rows still shown.
            Copy_Location(old_last, *F_Last_Record_Location);
            Restore_Reading(std::move(old));
            return Logic_True;
        }
    }
    Store_Current(*F_Start_Record_Location);
    if (F_Cursor->Bookmarkvalid(*F_Start_Record_Location)) {
        // The record found becomes row 1 and the records after it fill the rest of the window.
        Fill_From_Start();
        FPaint_Data_Flag = Logic_True;
    }
    return Logic_True;
}

void O_Query_Search_Grid::set_column_max_in_search(O_Column* col) {
    // The given column keeps its own setting; with a null column all of them are flagged.
    for (O_Column* other : FCols)
        if (other != col) other->set_No_Duplication(Logic_True);
}

// ---- The window's size --------------------------------------------------------------------------

void O_Query_Search_Grid::Extend_Grid_From_Bottom(int rows) {
    if (rows <= 0 || Query_Is_Empty()) return;
    const int old = Height_In_Rows();
    set_Height_In_Rows(rows);
    // A window of at most one row is loaded afresh instead of being extended, which also clears
    // the marks.
    if (old <= 1) {
        Load_Data();
        return;
    }
    // The cursor goes to the last record shown, so that the first step below reaches the record
    // for the first new row.
    Go_To_Valid(*F_Last_Record_Location);
    if (old < rows) {
        // Only a window whose last row holds a record can have more records below it.
        bool remains = F_Last_Visible_Record == old;
        for (int row = old + 1; row <= rows; ++row) {
            if (Row_Count() < row) Add_Empty_Row();
            // The step comes before the fill, since the cursor still stands on the previous row's
            // record. Going from 5 to 8 rows with 2 more records fills rows 6 and 7, blanks row 8
            // and leaves F_Last_Visible_Record at 7.
            if (remains) remains = Step_Record(Forward) == Logic_True;
            if (!remains) {
                Clear_Row_Texts(row);
                continue;
            }
            if (O_Rec_Location* location = Row_Location(row)) Store_Current(*location);
            Fill_Row_From_Query(row);
            F_Last_Visible_Record = row;
        }
    } else if (rows < old) {
        // Rows are deleted from the bottom up, so the numbers of those still to be deleted do not
        // change.
        for (int row = old; row > rows && Row_Count() > 0; --row)
            if (row <= Row_Count()) Force_Delete_Row(row);
        F_Last_Visible_Record = std::min(F_Last_Visible_Record, rows);
    }
    set_First_Visible_Row(1);
    Init_deleted_Data();
    // The last edge is read again from the row that is now the last one with a record.
    if (O_Rec_Location* last = Row_Location(F_Last_Visible_Record))
        Copy_Location(*last, *F_Last_Record_Location);
}

// ---- Layout -------------------------------------------------------------------------------------

void O_Query_Search_Grid::SetBounds(int left, int top, int width, int height) {
    // Read before the base call changes it: only a sideways move makes the form place its search
    // controls again.
    const int old_left = Left();
    O_Custom_Grid::SetBounds(left, top, width, height);
    if (left != old_left)
        if (O_Query_Search_Form* form = Search_Form()) form->adjust_Search_grid_ctrls();
}

void O_Query_Search_Grid::Adjust_Grid() {
    O_Custom_Grid::Adjust_Grid();
    // The grid is centred in its owner: a client width of 800 and a grid of 600 give a left of
    // 100. A grid wider than the owner gets a negative left.
    if (plat::Control* form = dynamic_cast<plat::Control*>(Owner()))
        set_Left((form->ClientWidth() - Width()) / 2);
}

void O_Query_Search_Grid::Check_Horizontal_Scroll() {
    O_Custom_Grid::Check_Horizontal_Scroll();
    // Centred again after the base step, in case that step changed the grid's width.
    if (plat::Control* form = dynamic_cast<plat::Control*>(Owner()))
        set_Left((form->ClientWidth() - Width()) / 2);
}

}  // namespace qzv
