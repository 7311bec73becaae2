// The grid column: cells, their values and states, counter numbering, totals and validation.
#include "ui/grids/grid_column.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "core/numbers.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "dictionary/dictionary_lists.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

// The counter text of a row written into the buffer, without allocating.
std::string_view Write_Counter_Text(int row, std::array<char, 16>& buffer) {
    // The first four places stay free so that zeros can be filled in before the digits without
    // moving them; the other twelve hold the longest 32-bit number with its sign. Row 7 becomes
    // 0007, and row 12345 stays 12345.
    constexpr std::size_t width = 4;
    char* const digits = buffer.data() + width;
    const auto [end, ec] = std::to_chars(digits, buffer.data() + buffer.size(), row);
    (void)ec;
    const std::size_t length = static_cast<std::size_t>(end - digits);
    const std::size_t pad = length < width ? width - length : 0;
    std::fill(digits - pad, digits, '0');
    // The view points into the caller's buffer, so it holds until that buffer is written again or
    // goes away.
    return {digits - pad, length + pad};
}

}  // namespace

std::string Counter_Text(int row) {
    std::array<char, 16> buffer;
    return std::string(Write_Counter_Text(row, buffer));
}

namespace {

// A number cut (not rounded) after d decimals.
long double Cut_Decimals(long double x, int d) {
    // Worked on the text, so no rounding comes in: 12.349 with 2 decimals keeps the point and two
    // digits and gives 12.34, with 0 decimals 12. A text with fewer decimals is left whole.
    std::string text = Num_To_Str(x);
    const std::size_t dot = text.find('.');
    if (dot != std::string::npos) text.resize(d > 0 ? std::min(text.size(), dot + 1 + d) : dot);
    return Text_To_Num(text);
}

plat::Text_Align Other_Side(plat::Text_Align a) {
    if (a == plat::Text_Align::left) return plat::Text_Align::right;
    if (a == plat::Text_Align::right) return plat::Text_Align::left;
    return a;
}

}  // namespace

O_Column::O_Column(plat::Component* owner) : O_CustomControl(owner) {
    // A row kept by value gets the change handlers when its cell is made.
    FCells_data.set_On_Cell_Made([this](O_Cell_Data& cell) { Attach_Handlers(cell); });
}

O_Column::~O_Column() {
    // The editor is let go and the grid told to drop the column, so that the grid keeps no pointer
    // to a column that is gone.
    set_Edit_Control(nullptr);
    if (FParent_Grid != nullptr) FParent_Grid->Detach_Column(this);
}

void O_Column::Create() {
    O_CustomControl::Create();
    FHeader_Alignment = FCell_Alignment = FFooter_Alignment = plat::Text_Align::left;
    F_Sort_Order = soNone;
    FMulti_Dict = Logic_False;
    F_No_Duplication = Logic_False;
    F_Clear_Row_On_Change = Logic_True;
    F_Clear_Empty_Cell = Logic_True;
    FParent_Grid = nullptr;
    F_Line_No = 1;
    FCounter = Logic_False;
    set_ParentColor(false);
    set_ParentFont(false);
    FHead_3d = Logic_True;
    FHead_Color = plat::color::btn_face;
    FHeader_Draw = Logic_True;
    FCell_3d = Logic_False;
    plat::Control::set_Color(plat::color::white);
    plat::Font cell_font = Font_();
    cell_font.Name = "MS Sans Serif";
    cell_font.set_Height(-11);
    set_Font(cell_font);
    FHead_Font = FFooter_Font = cell_font;
    FFooter_3d = Logic_True;
    FFooter_Color = plat::color::btn_face;
    F_Col_Is_Focused = Logic_False;
    FSummed = Logic_False;
    FFooter_Draw = Logic_False;
    FCol_Width = 64;
    // The spare value that Invalid_Value hands out for rows that do not exist.
    f_invalid_value = std::make_unique<O_Value>(IS_TEXT);
    // A column is never a window of its own at run time: the grid paints it.
    set_Visible(false);
    SetBounds(Left(), Top(), 64, 1);
}

void O_Column::Loaded() {
    O_CustomControl::Loaded();
    F_Org_Order = F_Order;
    F_Org_Line_No = F_Line_No;
}

void O_Column::Init_Control_Type() { F_Control_Type = IS_COLUMN; }

void O_Column::set_ID(std::string_view id) {
    O_CustomControl::set_ID(id);
    O_Columns::Names_Changed();
    if (FParent_Grid != nullptr) FParent_Grid->f_key_cols_valid = false;
}

void O_Column::set_Name(const std::string& name) {
    O_CustomControl::set_Name(name);
    O_Columns::Names_Changed();
    if (FParent_Grid != nullptr) FParent_Grid->f_key_cols_valid = false;
}

// ---- Placing on a grid ------------------------------------------------------------------------

void O_Column::set_Parent(plat::WinControl* parent) {
    if (parent == nullptr) {
        O_CustomControl::set_Parent(nullptr);
        Leave_Grid();
        return;
    }
    // The parent is checked before the base class takes it, so a refused parent leaves the column
    // and the grid as they were.
    auto* grid = dynamic_cast<O_Custom_Grid*>(parent);
    if (grid == nullptr) throw EInvalidGridOperation("Column Must Be Created on Grid");
    // A column already in the list returns here and is not added twice. A second counter column is
    // refused before anything is changed.
    for (O_Column* col : grid->FCols) {
        if (col == this) return;
        if (col->FCounter == Logic_True && FCounter == Logic_True)
            throw EInvalidGridOperation("Two Counter Columns Are Not Allowed");
    }
    O_CustomControl::set_Parent(parent);
    Place_On_Grid(grid);
}

void O_Column::Place_On_Grid(O_Custom_Grid* grid) {
    // The row count before this column joins: a counter column goes first and would count.
    const int rows = grid->Row_Count();
    FParent_Grid = grid;
    if (FCounter == Logic_True) {
        // The counter takes index 0 and order -1 and so stands before the others; another column
        // takes its tab order and is sorted in.
        F_Order = -1;
        F_Line_No = 1;
        set_Left(0);
        grid->FCols.Insert(0, this);
    } else {
        F_Order = TabOrder();
        grid->FCols.Add(this);
        grid->Sort_Columns();
    }
    grid->f_key_cols_valid = false;
    // Numbered by the column count after joining, so the third column on the grid becomes Col3.
    set_ID("Col" + std::to_string(grid->FCols.count()));
    set_Top(1);
    Create_Edit_Control();
    if (F_Edit_Control != nullptr) F_Edit_Control->set_Parent(grid);
    while (Cells_Count() < rows) Add_Empty_Cell();
}

void O_Column::Leave_Grid() {
    if (FParent_Grid == nullptr) return;
    // Cleared before the grid is called, so a second call, also one coming back out of
    // Detach_Column, finds null and stops.
    O_Custom_Grid* grid = std::exchange(FParent_Grid, nullptr);
    grid->Detach_Column(this);
}

bool O_Column::In_Search_Grid() const {
    return FParent_Grid != nullptr && FParent_Grid->Ctrl_Type() == IS_SEARCH_GRID;
}

bool O_Column::Row_Hidden(int row) const {
    return FParent_Grid != nullptr && FParent_Grid->Row_Mode_Is_Hidden(row) == Logic_True;
}

bool O_Column::Grid_Row_Empty(int row) const {
    return FParent_Grid != nullptr && FParent_Grid->Empty_Row(row) == Logic_True;
}

O_Column* O_Column::Key_Column() const {
    return FParent_Grid != nullptr ? FParent_Grid->key_col() : nullptr;
}

int O_Column::Col_Order() const { return FParent_Grid ? FParent_Grid->FCols.Index_Of(this) : -1; }

// A column without a grid answers 1, as if its first row were the current one.
int O_Column::Current_Cell() const { return FParent_Grid ? FParent_Grid->Current_Row() : 1; }

void O_Column::Repaint_Cell(int row) {
    if (FParent_Grid != nullptr) FParent_Grid->Paint_Cell(this, row);
}

void O_Column::Repaint_Footer() {
    if (FParent_Grid != nullptr) FParent_Grid->Paint_Col_Footer(this);
}

// ---- Buffers ------------------------------------------------------------------------------------

O_Value& O_Column::Buffer_Of(O_Cell_Data& cell, T_Language language) const {
    // A bilingual column has a buffer for the first language; in others the Latin buffer serves
    // both languages.
    O_Value& value =
        Bilingual() && language == Get_Lang1() ? cell.Buffer_Arab() : cell.Buffer_Latin();
    // The type is brought into line when the buffer is asked for, so a cell left with another type
    // is converted on its next use. The number may come out different, so the total is marked for
    // a new count.
    if (value.Data_Type() != F_Data_Type) {
        value.set_Data_Type(F_Data_Type);
        f_total_inputs_changed = true;
    }
    return value;
}

O_Value& O_Column::Old_Of(O_Cell_Data& cell, T_Language language) const {
    O_Value& value =
        Bilingual() && language == Get_Lang1() ? cell.Old_Value_Arab() : cell.Old_Value_Latin();
    if (value.Data_Type() != F_Data_Type) value.set_Data_Type(F_Data_Type);
    return value;
}

// Reset at each call from the initial value, so what is written for a row that does not exist is
// gone at the next call. The object is shared: two missing rows give the same one.
O_Value& O_Column::Invalid_Value() {
    f_invalid_value->Assign(New_Init_Value());
    return *f_invalid_value;
}

O_Value& O_Column::Get_Cell_Value(T_Language language, int row) {
    O_Cell_Data* cell = Cell(row);
    return cell ? Buffer_Of(*cell, language) : Invalid_Value();
}

O_Value& O_Column::Get_Old_Value_Cell_Value(T_Language language, int row) {
    O_Cell_Data* cell = Cell(row);
    return cell ? Old_Of(*cell, language) : Invalid_Value();
}

const O_Value& O_Column::Read_Cell_Value(T_Language language, int row) {
    // A row kept by value is read from the list without making its cell, which Get_Cell_Value
    // would do. The language does not matter there, since bilingual columns are not kept by value.
    if (By_Value(row)) return FCells_data.Value(row - 1);
    return Get_Cell_Value(language, row);
}

const O_Value& O_Column::Read_Old_Value(T_Language language, int row) {
    if (By_Value(row)) return FCells_data.Old_Value(row - 1);
    return Get_Old_Value_Cell_Value(language, row);
}

O_Value& O_Column::Get_Deleted_Cell_Value(T_Language language, int index) {
    O_Cell_Data* cell = FDeleted_Cells_data.Get_Cell_Data(index);
    return cell ? Buffer_Of(*cell, language) : Invalid_Value();
}

O_Value* O_Column::Get_Buffer(T_Language language) const {
    O_Cell_Data* cell = Cell(Current_Cell());
    return cell ? &Buffer_Of(*cell, language) : nullptr;
}

std::string O_Column::Get_AsDate(int row) { return Get_Cell_Val(row).AsDate(); }

void O_Column::Set_AsDate(int row, std::string_view date) { Get_Cell_Val(row).set_AsDate(date); }

void O_Column::Assign_Value2acell(const O_Value& value, int row) {
    O_Value& cell = Get_Cell_Value(Get_Lang1(), row);
    cell.Assign(&value);
    if (cell.Data_Type() != F_Data_Type) cell.set_Data_Type(F_Data_Type);
}

void O_Column::Assign_Value2lcell(const O_Value& value, int row) {
    O_Value& cell = Get_Cell_Value(Get_Lang2(), row);
    cell.Assign(&value);
    if (cell.Data_Type() != F_Data_Type) cell.set_Data_Type(F_Data_Type);
}

void O_Column::Assign_Value2cell(const O_Value& value, int row) {
    if (Language() == Get_Lang1())
        Assign_Value2acell(value, row);
    else
        Assign_Value2lcell(value, row);
}

void O_Column::Assign_Cell_Quietly(const O_Value& value, int row) {
    Assign_Cell_Quietly(value, row, Language());
}

void O_Column::Assign_Cell_Quietly(const O_Value& value, int row, T_Language language) {
    if (By_Value(row)) {
        f_duplicate_index_valid = false;
        f_total_inputs_changed = true;
        // A row without its cell has no change handler to hold off.
        FCells_data.Assign_Value(row - 1, value);
        return;
    }
    O_Cell_Data* cell = Cell(row);
    if (cell == nullptr) return;
    // Reset by hand, because the change handler that would do it is off during the write.
    f_duplicate_index_valid = false;
    f_total_inputs_changed = true;
    const t_object_event latin = cell->Buffer_Latin().OnChange();
    const t_object_event arab = cell->Buffer_Arab().OnChange();
    Detach_Handlers(*cell);
    Buffer_Of(*cell, language).Assign_Value(&value);
    // The handlers found before the write are put back rather than new ones attached, so a cell
    // without handlers stays without them.
    cell->Buffer_Latin().set_OnChange(latin);
    if (Bilingual()) cell->Buffer_Arab().set_OnChange(arab);
}

void O_Column::set_Old_Value_astext(int row, std::string_view text) {
    Get_Old_Value_Cell_Value(Language(), row).set_AsText(text);
}

std::string O_Column::Get_Old_Value_astext(int row) {
    return Read_Old_Value(Language(), row).AsText();
}

// Takes the present value as the one Is_Value_Changed compares with; Validate_Cell does this at
// the end of a passed check.
void O_Column::assign_Old_Value_Cell(int row) {
    if (By_Value(row)) {
        FCells_data.Accept_Value(row - 1);
        return;
    }
    O_Cell_Data* cell = Cell(row);
    if (cell == nullptr) return;
    cell->Old_Value_Latin().Assign(&cell->Buffer_Latin());
    if (Bilingual()) cell->Old_Value_Arab().Assign(&cell->Buffer_Arab());
}

void O_Column::Clear_Old_Value_Cell(int row) {
    if (By_Value(row)) {
        FCells_data.Change_Old_Value(row - 1, [](O_Value& old) { old.Clear(); });
        return;
    }
    O_Cell_Data* cell = Cell(row);
    if (cell == nullptr) return;
    cell->Old_Value_Latin().Clear();
    if (Bilingual()) cell->Old_Value_Arab().Clear();
}

// ---- Snapshot values ----------------------------------------------------------------------------

bool O_Column::Swap_By_Value(int row) const {
    // A snapshot row can be read without a cell while none was made and the list's type is still
    // the column's. With another type the readers go through a cell, whose buffer Buffer_Of
    // converts.
    return row >= 1 && row <= Swap_Cells_Count() &&
           FSwap_Cells_data.Made_Cell(row - 1) == nullptr &&
           FSwap_Cells_data.Data_Type() == F_Data_Type;
}

std::string O_Column::Get_Swap_Cell_atext(int row) const {
    if (Swap_By_Value(row)) return FSwap_Cells_data.Value(row - 1).AsText();
    O_Cell_Data* cell = FSwap_Cells_data.Get_Cell_Data(row - 1);
    if (cell == nullptr) return {};
    return Bilingual() ? cell->Buffer_Arab().AsText() : cell->Buffer_Latin().AsText();
}

std::string O_Column::Get_Swap_Cell_ltext(int row) const {
    if (Swap_By_Value(row)) return FSwap_Cells_data.Value(row - 1).AsText();
    O_Cell_Data* cell = FSwap_Cells_data.Get_Cell_Data(row - 1);
    return cell ? cell->Buffer_Latin().AsText() : std::string();
}

std::string O_Column::Get_Swap_Cell_text(int row) const {
    if (Swap_By_Value(row)) return FSwap_Cells_data.Value(row - 1).AsText();
    O_Cell_Data* cell = FSwap_Cells_data.Get_Cell_Data(row - 1);
    return cell ? Buffer_Of(*cell, Language()).AsText() : std::string();
}

std::string O_Column::Get_Swap_Cell_date(int row) const {
    if (Swap_By_Value(row)) return FSwap_Cells_data.Value(row - 1).AsDate();
    O_Cell_Data* cell = FSwap_Cells_data.Get_Cell_Data(row - 1);
    return cell ? Buffer_Of(*cell, Language()).AsDate() : std::string();
}

long double O_Column::Get_Swap_Cell_num(int row) const {
    if (Swap_By_Value(row)) return FSwap_Cells_data.Value(row - 1).AsNum();
    O_Cell_Data* cell = FSwap_Cells_data.Get_Cell_Data(row - 1);
    return cell ? Buffer_Of(*cell, Language()).AsNum() : 0;
}

void O_Column::set_Swap_Cell_num(int row, long double x) {
    if (Swap_By_Value(row)) {
        FSwap_Cells_data.Change_Value(row - 1, [x](O_Value& v) { v.set_AsNum(x); });
        return;
    }
    if (O_Cell_Data* cell = FSwap_Cells_data.Get_Cell_Data(row - 1))
        Buffer_Of(*cell, Language()).set_AsNum(x);
}

void O_Column::clear_Swap_cell(int row) {
    if (Swap_By_Value(row)) {
        FSwap_Cells_data.Change_Value(row - 1, [](O_Value& v) { v.Clear(); });
        FSwap_Cells_data.Change_Old_Value(row - 1, [](O_Value& v) { v.Clear(); });
        return;
    }
    if (O_Cell_Data* cell = FSwap_Cells_data.Get_Cell_Data(row - 1)) cell->clear();
}

// ---- Cell states --------------------------------------------------------------------------------

const O_Cell_Info* O_Column::Made_Cell_Info(int row) const {
    // Looks without making a cell. Null means the row has no info of its own, and callers fall
    // back to the column's settings.
    const O_Cell_Data* cell = FCells_data.Made_Cell(row - 1);
    return cell ? &const_cast<O_Cell_Data*>(cell)->Cell_Info() : nullptr;
}

O_Cell_Info* O_Column::Get_Cell_Info(int row) const {
    O_Cell_Data* cell = Cell(row);
    return cell ? &cell->Cell_Info() : nullptr;
}

void O_Column::Set_Cell_Changed(int row, T_Logic on) {
    if (!Valid_Row(row)) return;
    FCells_data.Set_Changed(row - 1, on);
    if (FParent_Grid != nullptr) FParent_Grid->Set_Row_Changed(row, on);
}

T_Logic O_Column::Get_Cell_Changed(int row) const {
    return Valid_Row(row) ? FCells_data.Changed(row - 1) : Logic_True;
}

void O_Column::Set_Active_Cell(int row, T_Logic on) {
    // Stops when the state is the same, so repeated calls cost no painting.
    if (!Valid_Row(row) || FCells_data.Active(row - 1) == on) return;
    FCells_data.Set_Active(row - 1, on);
    Repaint_Cell(row);
}

T_Logic O_Column::Get_Active_Cell(int row) const {
    return Valid_Row(row) ? FCells_data.Active(row - 1) : Logic_True;
}

std::string O_Column::Get_Cell_Hint(T_Language language, int row) const {
    // A row whose cell is not made has no hint.
    O_Cell_Data* cell = FCells_data.Made_Cell(row - 1);
    if (cell == nullptr) return {};
    return language == Get_Lang1() ? cell->FHint_Arab : cell->FHint_Latin;
}

void O_Column::Set_Cell_Hint(T_Language language, int row, std::string_view text) {
    O_Cell_Data* cell = Cell(row);
    if (cell == nullptr) return;
    (language == Get_Lang1() ? cell->FHint_Arab : cell->FHint_Latin) = text;
}

void O_Column::Assign_Hint_from_Flds(int row, const O_Flds* flds) {
    if (flds == nullptr) {
        // Nothing to clear in a row whose cell is not made.
        if (O_Cell_Data* cell = FCells_data.Made_Cell(row - 1)) {
            cell->FHint_Arab.clear();
            cell->FHint_Latin.clear();
        }
        return;
    }
    if (!Valid_Row(row)) return;
    // The hints come from the name fields of the cell's dictionary. Without a dictionary, or when
    // it names neither field, the cell is not made and its hints stay as they are.
    const O_Dict* dict = Get_cell_Dict(row);
    if (dict == nullptr || (dict->F_Name_AFld_Name.empty() && dict->F_Name_LFld_Name.empty()))
        return;
    O_Cell_Data* cell = Cell(row);
    if (!dict->F_Name_AFld_Name.empty()) cell->FHint_Arab = flds->AsText(dict->F_Name_AFld_Name);
    if (!dict->F_Name_LFld_Name.empty()) cell->FHint_Latin = flds->AsText(dict->F_Name_LFld_Name);
}

// ---- Cells of rows ------------------------------------------------------------------------------

std::string O_Column::New_Cell_Text(int row) {
    // New_Cell fills a made cell from the same sources in the same order: counter number or
    // initial value, then the dictionary's default. The two have to be kept in step, or a row
    // would start differently depending on how it is kept.
    const std::string init = FCounter == Logic_True ? Counter_Text(row) : New_Init_Value()->Text();
    if (In_Search_Grid() || F_Force_Dict_Default != Logic_True || F_Dict == nullptr ||
        F_Dict->Has_Default_Value() != Logic_True)
        return init;
    // The dictionary's default goes in last, so that it holds.
    O_Value value(F_Data_Type);
    value.set_Text(init);
    value.set_AsText(F_Dict->Dict_Default_Value().AsText());
    return value.Text();
}

bool O_Column::Rows_By_Value() const {
    // One language, a list whose type is the column's, and a type the list can keep by value. If
    // one of these fails, Add_Empty_Cell and Insert_Empty_Cell make a whole cell at once.
    return !Bilingual() && FCells_data.Data_Type() == F_Data_Type &&
           O_Cells_Data::Kept_By_Value(F_Data_Type);
}

std::unique_ptr<O_Cell_Data> O_Column::New_Cell(int row, bool with_decimals) {
    auto cell = std::make_unique<O_Cell_Data>(F_Data_Type, Single_Value());
    const std::string init = FCounter == Logic_True ? Counter_Text(row) : New_Init_Value()->Text();
    cell->Buffer_Latin().set_Text(init);
    // The initial value is worked out again for the second buffer, so in a bilingual column other
    // than a counter the init event runs twice for a new cell.
    if (Bilingual()) cell->Buffer_Arab().set_Text(New_Init_Value()->Text());
    // The dictionary's default goes into both buffers last, so that it holds in each.
    if (!In_Search_Grid() && F_Force_Dict_Default == Logic_True && F_Dict != nullptr &&
        F_Dict->Has_Default_Value() == Logic_True) {
        const std::string text = F_Dict->Dict_Default_Value().AsText();
        cell->Buffer_Latin().set_AsText(text);
        if (Bilingual()) cell->Buffer_Arab().set_AsText(text);
    }
    if (with_decimals) {
        cell->Buffer_Latin().set_Decimals(Format().Dec());
        if (Bilingual()) cell->Buffer_Arab().set_Decimals(Format().Dec());
    }
    // Attached last, so that filling in the start values neither marks the cell as changed nor
    // runs the form's events.
    Attach_Handlers(*cell);
    return cell;
}

// The handler remembers the cell and not its row, because rows move; Row_Of_Cell finds the row
// when a change comes in.
void O_Column::Attach_Handlers(O_Cell_Data& cell) {
    O_Cell_Data* target = &cell;
    auto handler = [this, target](Object*) { Cell_Buffer_Changed(target); };
    cell.Buffer_Latin().set_OnChange(handler);
    if (Bilingual()) cell.Buffer_Arab().set_OnChange(handler);
}

void O_Column::Detach_Handlers(O_Cell_Data& cell) {
    cell.Buffer_Latin().set_OnChange(nullptr);
    cell.Buffer_Arab().set_OnChange(nullptr);
}

void O_Column::Add_Empty_Cell() {
    if (Rows_By_Value()) {
        // Kept by value: the cell is made when it is first asked for.
        FCells_data.Add_Row(New_Cell_Text(Cells_Count() + 1), Format().Dec());
    } else {
        auto cell = New_Cell(Cells_Count() + 1, true);
        O_Cell_Data* added = cell.get();
        FCells_data.Add(std::move(cell));
        // The index from 0 of the cell just added, so Row_Of_Cell finds it without renewing the
        // hints.
        added->f_index_hint = Cells_Count() - 1;
    }
    f_duplicate_index_valid = false;
    f_total_inputs_changed = true;
}

void O_Column::Insert_Empty_Cell(int row) {
    // Rows outside the range are pulled to its ends: with 5 rows, 9 inserts as row 6 and 0 as row
    // 1.
    row = std::clamp(row, 1, Cells_Count() + 1);
    if (Rows_By_Value())
        FCells_data.Insert_Row(row - 1, New_Cell_Text(row), 0);
    else
        FCells_data.Insert(row - 1, New_Cell(row, false));
    Rows_Moved();
    Adjust_Counter(row);
}

void O_Column::Delete_Cell(int row, T_Logic Rec_Exist) {
    if (!Valid_Row(row)) return;
    const bool hidden = Row_Hidden(row);
    // The total brought up to date while the cell still counts in it, so that its number is
    // taken off once.
    if (FSummed == Logic_True) Fresh_Total();
    const long double number = FSummed == Logic_True ? FCells_data.Value(row - 1).AsNum() : 0;
    // With Logic_True the cell moves to the deleted ones and its handlers come off, as it no
    // longer stands for a row. Otherwise the row is dropped for good.
    if (Rec_Exist == Logic_True) {
        std::unique_ptr<O_Cell_Data> cell = FCells_data.Delete(row - 1);
        Detach_Handlers(*cell);
        FDeleted_Cells_data.Add(std::move(cell));
    } else {
        FCells_data.Remove(row - 1);
    }
    Rows_Moved();
    if (FSummed == Logic_True) {
        // A hidden row was not counted in the total, so there is nothing to take off.
        if (!hidden) Subtract_Summed_Value(number);
        Repaint_Footer();
    }
    Adjust_Counter(row);
    if (row <= Swap_Cells_Count()) clear_Swap_cell(row);
}

void O_Column::Adjust_Counter(int row) {
    if (FCounter != Logic_True) return;
    std::array<char, 16> buffer;
    // After row 3 of 10 is deleted, rows 3 to 9 get the texts 0003 to 0009; rows 1 and 2 are not
    // touched.
    for (int r = std::max(row, 1); r <= Cells_Count(); ++r) {
        const std::string_view text = Write_Counter_Text(r, buffer);
        if (By_Value(r)) {
            if (FCells_data.Value(r - 1).Text() != text) {
                FCells_data.Change_Value(r - 1, [text](O_Value& v) { v.set_Text(text); });
                f_total_inputs_changed = true;
            }
        } else if (O_Cell_Data* cell = Cell(r); cell->Buffer_Latin().Text() != text) {
            // Written with the change handler held off, as if detached.
            f_holding_changes = true;
            cell->Buffer_Latin().set_Text(text);
            f_holding_changes = false;
        }
        Set_Cell_Changed(r, Logic_True);
    }
    f_duplicate_index_valid = false;
}

void O_Column::Clear_Deleted_Buffer() { FDeleted_Cells_data.Clear(); }

void O_Column::Drop_Deleted_Cell(int index) {
    // The index counts from 0, and one out of range is ignored. The list hands the cell over as a
    // unique pointer that is not kept, so the cell is destroyed here.
    if (index >= 0 && index < FDeleted_Cells_data.count()) FDeleted_Cells_data.Delete(index);
}

void O_Column::Init_Cells_Data() {
    for (int r = 1; r <= Cells_Count(); ++r) Init_Cell(r);
}

void O_Column::Init_Col_Data() {
    FCells_data.Clear();
    FSwap_Cells_data.Clear();
    FDeleted_Cells_data.Clear();
    FSwap_Deleted_Cells_data.Clear();
    Rows_Moved();
    Init_Edit_Control();
    Init_Swap_Value();
    FDeleted_Cells_data.Clear();
    FSummed_Value = 0;
    // With no rows the total is known to be 0, so no new count is due.
    f_total_stale = false;
}

void O_Column::Init_Cell(int row) {
    O_Cell_Data* cell = Cell(row);
    if (cell == nullptr) return;
    // A counter gets its number and an init event decides alone. In the remaining case the initial
    // value goes into the old value too, so the cell does not count as changed.
    if (FCounter == Logic_True) {
        Buffer_Of(*cell, Get_Lang2()).set_Text(Counter_Text(row));
    } else if (Init_Event) {
        Init_Event(this, Get_Cell_Val(row));
    } else {
        const std::string init = New_Init_Value()->Text();
        cell->Buffer_Latin().set_Text(init);
        cell->Old_Value_Latin().set_Text(init);
        if (Bilingual()) {
            cell->Buffer_Arab().set_Text(init);
            cell->Old_Value_Arab().set_Text(init);
        }
    }
    Repaint_Footer();
}

void O_Column::Init_row_Cell(int row) {
    if (FMulti_Dict != Logic_True) {
        Init_Cell(row);
        return;
    }
    switch (F_Data_Type) {
        case IS_TEXT:
        case IS_NUMBER:
        case IS_MEMO:
        case IS_DATE:
        case IS_TIME:
        case IS_UNKNOWN:
            // The blank text is shaped by the cell's own format, as with a dictionary for each
            // cell it may differ from the column's.
            Set_AsText(row, Get_Cell_format(row).Adjust_Format_Text(""));
            break;
        default:
            Init_Cell(row);
    }
    if (Init_Event && Valid_Row(row)) Init_Event(this, Get_Cell_Val(row));
}

void O_Column::Init_Data() { Init_Cell(Current_Cell()); }

O_Value* O_Column::New_Init_Value() {
    // Made anew at each call: the init event and the forced default decide the cell's value.
    O_Value* value = Reset_Init_Value();
    if (Init_Event) Init_Event(this, *value);
    // Comes after the init event and so wins over it. In a search grid the forced default is left
    // out.
    if (!In_Search_Grid() && F_Force_Default == Logic_True) value->set_AsText(F_Default_Value);
    return value;
}

// ---- The change handler -------------------------------------------------------------------------

void O_Column::Rows_Moved() {
    // To be called whenever rows are inserted, removed or exchanged: cell hints, the duplicate
    // index and the total rest on the rows as they stood.
    f_row_index_valid = false;
    f_duplicate_index_valid = false;
    f_total_inputs_changed = true;
}

void O_Column::Build_Row_Index() {
    // Rows kept by value have no cell yet; theirs takes its place when it is made.
    for (int i = 0; i < Cells_Count(); ++i)
        if (O_Cell_Data* cell = FCells_data.Made_Cell(i)) cell->f_index_hint = i;
    f_row_index_valid = true;
}

int O_Column::Row_Of_Cell(const O_Cell_Data* cell) {
    // The cell's own hint is right unless rows moved since it was written; a cell that is not
    // at its hinted row after the hints were renewed is not a current cell.
    if (FCells_data.Made_Cell(cell->f_index_hint) == cell) return cell->f_index_hint + 1;
    if (f_row_index_valid) return 0;
    // A cell with hint 4 whose upper neighbour was removed now sits at index 3. Index 4 holds
    // another cell or none, the renewal writes 3, and the answer is row 4. An answer of 0 means no
    // current row.
    Build_Row_Index();
    return FCells_data.Made_Cell(cell->f_index_hint) == cell ? cell->f_index_hint + 1 : 0;
}

O_Dict* O_Column::Forced_Dict_Default(int row) const {
    // The column and the dictionary must both force the default, and null means that the cell may
    // hold another value. New_Cell asks less: it puts the default in without the dictionary's own
    // F_Force_Default.
    if (In_Search_Grid() || F_Force_Dict_Default != Logic_True) return nullptr;
    O_Dict* dict = Get_cell_Dict(row);
    if (dict == nullptr || dict->Has_Default_Value() != Logic_True ||
        dict->F_Force_Default != Logic_True)
        return nullptr;
    return dict;
}

// Runs when a made cell's buffer is written with its handlers on. One write thus marks the row,
// repaints the cell, refreshes the editor, puts the total out of date and runs the form's event
// and the calculated expressions.
void O_Column::Cell_Buffer_Changed(O_Cell_Data* cell) {
    f_duplicate_index_valid = false;
    f_total_inputs_changed = true;
    // Held changes stop after the two lines above, so a renumbered counter still drops what was
    // cached but runs no events.
    if (f_holding_changes) return;
    const int row = Row_Of_Cell(cell);
    if (row == 0) return;
    Set_Cell_Changed(row, Logic_True);
    if (O_Dict* dict = Forced_Dict_Default(row)) {
        // The default goes back quietly, since an ordinary write would come into this handler
        // again.
        if (Get_AsText(row) != dict->Dict_Default_Value().AsText())
            Assign_Cell_Quietly(dict->Dict_Default_Value(), row);
    }
    Repaint_Cell(row);
    if (row == Current_Cell()) Copy_Value_From_Cell2Control(row);
    if (FSummed == Logic_True) Calc_Total();
    // Last, so that the form's event finds the editor refreshed and the total marked for a new
    // count.
    Do_Cell_Change(row);
}

void O_Column::Do_Cell_Change(int row) {
    if (OnCellChange) OnCellChange(this, row);
    // After the event, so that expressions work with what the handler may have written.
    Calc_Expression(row);
}

int O_Column::Calc_Expression(int row) {
    return Calc_Expression_In(
        FParent_Grid != nullptr ? FParent_Grid->Grid_Form() : Get_Control_O_Form(this), row);
}

// ---- Emptiness and searching --------------------------------------------------------------------

T_Logic O_Column::Empty_Cell(int row) {
    const std::string text = Get_AsText(row);
    if (value_is_code()) return Bool_To_Logic(Is_Empty_Text(text) || Has_No_Code_Char(text));
    return Format().empty_str(text);
}

T_Logic O_Column::Empty_Data() const {
    auto* self = const_cast<O_Column*>(this);
    for (int r = 1; r <= Cells_Count(); ++r)
        if (!Grid_Row_Empty(r) && self->Empty_Cell(r) == Logic_False) return Logic_False;
    return Logic_True;
}

void O_Column::Adjust_Cell_Text(int row) {
    if (!Valid_Row(row) || Single_Value() != Logic_True || F_Data_Type == IS_NUMBER) return;
    const std::string text = Get_AsText(row);
    const std::string adjusted = Get_Cell_format(row).Adjust_Format_Text(Trim_Right(text));
    // Written only when it differs, because a write sets off the change handler and marks the
    // cell.
    if (adjusted != text) Set_AsText(row, adjusted);
}

std::string O_Column::Adjust_Format_text(int row, std::string_view text) const {
    return Get_Cell_format(row).Adjust_Format_Text(text);
}

int O_Column::Get_Value_Refrence(const O_Value& value) { return Get_Text_Index(value.AsText()); }

int O_Column::Get_Text_Index(std::string_view text) {
    for (int r = 1; r <= Cells_Count(); ++r)
        if (Format().is_equal(Get_AsText(r), text)) return r;
    return -1;
}

int O_Column::Text_Value_Order(int row) {
    const std::string text = Get_AsText(row);
    // Texts are compared exactly here. With the texts A, B, A, A, row 3 gets 2 and row 4 gets 3.
    int order = 1;
    for (int r = 1; r < row && r <= Cells_Count(); ++r)
        if (Get_AsText(r) == text) ++order;
    return order;
}

// The comparison key of a text: texts the format calls equal share their key.
std::string O_Column::Duplicate_Key(std::string_view text) const {
    const O_Format& format = Format();
    switch (format.Data_Type()) {
        case IS_TEXT:
        case IS_UNKNOWN:
            // With zero padding, texts the format calls empty meet under one key. The control
            // character keeps that key apart from ordinary text.
            if (format.Pad_Zero() == Logic_True && format.empty_text(text)) return "\x01";
            return std::string(text);
        case IS_NUMBER:
            // 1.50 and 1.5 read as the same number and so share a key.
            return "\x02" + Num_To_Str(Text_To_Num(text));
        case IS_LOGIC:
            return std::string("\x03") + static_cast<char>(Text_To_Logic(text));
        default:
            return std::string(text);
    }
}

// Rows go in from top to bottom, so the list under a key is in ascending order and a search meets
// the lowest row first.
void O_Column::Build_Duplicate_Index() {
    f_rows_by_key.clear();
    for (int r = 1; r <= Cells_Count(); ++r)
        f_rows_by_key[Duplicate_Key(Get_AsText(r))].push_back(r);
    f_duplicate_index_valid = true;
}

int O_Column::Duplicate_Index_Value(int row) {
    if (!Valid_Row(row)) return -1;
    // Built on the first question after a change, so checking a column whose cells stay as they
    // are costs one pass over the rows instead of one for each cell.
    if (!f_duplicate_index_valid) Build_Duplicate_Index();
    const std::string text = Get_AsText(row);
    auto it = f_rows_by_key.find(Duplicate_Key(text));
    if (it == f_rows_by_key.end()) return -1;
    // The key narrows the search and the format has the last word. The row itself and rows the
    // grid calls empty are passed over.
    for (int r : it->second)
        if (r != row && !Grid_Row_Empty(r) && Format().is_equal(Get_AsText(r), text)) return r;
    return -1;
}

Text_Lines O_Column::asStringlist() {
    Text_Lines lines;
    for (int r = 1; r <= Cells_Count(); ++r)
        if (Empty_Cell(r) == Logic_False) lines.add(Get_AsText(r));
    return lines;
}

void O_Column::set_all_Cells_value(std::string_view text) {
    for (int r = 1; r <= Cells_Count(); ++r)
        if (!Grid_Row_Empty(r)) Set_AsText(r, text);
}

// ---- Moving values between rows -----------------------------------------------------------------

void O_Column::Copy_Row_Values(int from, int to) {
    // A missing row at either end ends the copy, so the shift methods below can pass row + 1 or
    // row - step without a check of the range. The copy runs the target's change handler.
    O_Cell_Data* source = Cell(from);
    O_Cell_Data* target = Cell(to);
    if (source == nullptr || target == nullptr) return;
    target->Buffer_Latin().set_Text(source->Buffer_Latin().Text());
    if (Bilingual()) target->Buffer_Arab().set_Text(source->Buffer_Arab().Text());
}

void O_Column::Shift_Cell_Down(int row) { Copy_Row_Values(row, row + 1); }
void O_Column::Shift_Cell_Down_By_Step(int row, int step) { Copy_Row_Values(row, row + step); }
void O_Column::Shift_Cells_Down() {
    // From the bottom up, so that a value is moved on before it is overwritten: A, B, C becomes A,
    // A, B. From the top down A would fill the rows.
    for (int r = Cells_Count() - 1; r >= 1; --r) Copy_Row_Values(r, r + 1);
}
void O_Column::Shift_Cell_Up(int row) {
    if (row >= 2) Copy_Row_Values(row, row - 1);
}
void O_Column::Shift_Cell_Up_By_Step(int row, int step) {
    if (row >= 2) Copy_Row_Values(row, row - step);
}
void O_Column::Shift_Cells_Up() {
    // From the top down for the same reason: A, B, C becomes B, C, C, as the last row keeps its
    // value.
    for (int r = 2; r <= Cells_Count(); ++r) Copy_Row_Values(r, r - 1);
}

// ---- Change tests -------------------------------------------------------------------------------

T_Logic O_Column::Is_Value_Changed(int row) {
    // Compared by the format, so a difference in writing that the format does not count is no
    // change.
    const std::string old_text = Read_Old_Value(Language(), row).AsText();
    return Bool_To_Logic(Format().is_not_equal(old_text, Get_AsText(row)));
}

T_Logic O_Column::Is_Arabic_Value_Changed(int row) {
    const std::string old_text = Read_Old_Value(Get_Lang1(), row).AsText();
    return Bool_To_Logic(Format().is_not_equal(old_text, Get_AText(row)));
}

T_Logic O_Column::Is_Latin_Value_Changed(int row) {
    const std::string old_text = Read_Old_Value(Get_Lang2(), row).AsText();
    return Bool_To_Logic(Format().is_not_equal(old_text, Get_LText(row)));
}

T_Logic O_Column::Is_swap_Value_Changed(int row) {
    return Bool_To_Logic(Get_Swap_Cell_text(row) != Get_AsText(row));
}

T_Logic O_Column::Is_Org_Value_Changed(int row) {
    // A row past the end of the snapshot has nothing to be compared with, so it counts as changed.
    if (row > Swap_Cells_Count()) return Logic_True;
    // Numbers are compared rounded to the format's decimals, so a difference further down is no
    // change.
    if (F_Data_Type == IS_NUMBER)
        return Bool_To_Logic(
            !Num_Equal_Round(Format().Dec(), Get_Swap_Cell_num(row), Get_AsNum(row)));
    if (!Bilingual()) return Bool_To_Logic(Get_Swap_Cell_text(row) != Get_AsText(row));
    return Bool_To_Logic(Get_Swap_Cell_atext(row) != Get_AText(row) ||
                         Get_Swap_Cell_ltext(row) != Get_LText(row));
}

// ---- Totals -------------------------------------------------------------------------------------

void O_Column::Recalc_Summed_Value() {
    // Cleared even for a column without a total, so that Fresh_Total does not come here at each
    // read.
    f_total_stale = false;
    if (FSummed != Logic_True || F_Data_Type != IS_NUMBER) return;
    // The pass over the rows is skipped while no number, row or hidden state changed since the
    // last one: validating every cell of a column with On_Change_Total stays linear.
    const int decimals = Format().Dec();
    if (f_total_inputs_changed || decimals != f_recomputed_decimals) {
        long double total = 0;
        // Hidden rows do not count. The values are read from the list, so no cells are made for
        // the sake of the total.
        for (int r = 1; r <= Cells_Count(); ++r)
            if (!Row_Hidden(r)) total += FCells_data.Value(r - 1).AsNum();
        // Rounded to the format's decimals by way of its text, so with 2 decimals a sum of 10.0049
        // becomes 10.
        f_recomputed_total = Text_To_Num(Num_To_Fixed_Text(decimals, total));
        f_recomputed_decimals = decimals;
        f_total_inputs_changed = false;
    }
    // Kept apart from the recomputed total, because add2Summed_Value and Subtract_Summed_Value
    // change this one; when the pass is skipped, the total of the rows is still put back.
    FSummed_Value = f_recomputed_total;
}

// Counts again only when the total is out of date, so amounts added by add2Summed_Value stay in
// it.
long double O_Column::Fresh_Total() {
    if (f_total_stale) Recalc_Summed_Value();
    return FSummed_Value;
}

void O_Column::Calc_Total() {
    // The total is recomputed when it is next read, so that a run of cell changes costs one
    // pass over the rows.
    f_total_stale = true;
    Repaint_Footer();
}

long double O_Column::Summed_Value() {
    // Runs whether or not the total is out of date, so amounts added by hand are replaced by the
    // total of the rows. The result is cut, not rounded, to the column's decimals.
    Recalc_Summed_Value();
    return Cut_Decimals(FSummed_Value, Decimals());
}

long double O_Column::Summed_swap_Value() {
    long double total = 0;
    for (int r = 1; r <= Cells_Count(); ++r) total += Get_Swap_Cell_num(r);
    return total;
}

void O_Column::Fire_Change_Total() {
    if (On_Change_Total) On_Change_Total(Fresh_Total());
}

void O_Column::add2Summed_Value(long double v) {
    if (FSummed != Logic_True) return;
    // A count still due is done first; done later it would overwrite the amount added here.
    Fresh_Total();
    FSummed_Value += v;
    Fire_Change_Total();
}

void O_Column::Subtract_Summed_Value(long double v) {
    if (FSummed != Logic_True) return;
    Fresh_Total();
    FSummed_Value -= v;
    Fire_Change_Total();
}

void O_Column::Reset_Summed_Value() {
    if (FSummed != Logic_True) return;
    FSummed_Value = 0;
    // Without this a count still due would replace the 0 at the next read.
    f_total_stale = false;
    Fire_Change_Total();
}

void O_Column::set_Summed(T_Logic on) {
    FSummed = on;
    if (on == Logic_False) {
        FFooter_Draw = Logic_False;
    } else if (F_Data_Type == IS_NUMBER &&
               (F_Control_Type == IS_NUM_COLUMN || F_Control_Type == IS_NUM_EDIT)) {
        // A number column ends up with IS_NUM_EDIT; both types are number columns.
        FCell_Alignment = FFooter_Alignment = plat::Text_Align::right;
    }
    if (On_Change_Total) On_Change_Total(FSummed_Value);
    Invalidate();
}

// ---- Per-cell dictionary ------------------------------------------------------------------------

std::string O_Column::Get_cell_Dict_Id(int row) const {
    // One dictionary serves the column unless FMulti_Dict is on; then a cell's own ID wins when it
    // is not empty.
    if (FMulti_Dict != Logic_True) return F_DictID;
    const O_Cell_Info* info = Made_Cell_Info(row);
    return info && !info->FDict_Id.empty() ? info->FDict_Id : F_DictID;
}

O_Dict* O_Column::Get_cell_Dict(int row) const {
    O_Cell_Info* info = FMulti_Dict == Logic_True ? Get_Cell_Info(row) : nullptr;
    if (info == nullptr) return fixed_Dict();
    auto* cached = dynamic_cast<O_Dict*>(info->f_dict);
    const std::string id = Get_cell_Dict_Id(row);
    // The dictionary is cached in the cell's info and looked up again when there is none or the ID
    // has changed. If the lookup gives nothing, the column's fixed dictionary serves.
    if ((cached == nullptr || cached->Id() != id) && !Is_Empty_Text(id))
        info->f_dict = Get_Dict_By_Id(Get_cell_session_Id(row), id);
    cached = dynamic_cast<O_Dict*>(info->f_dict);
    return cached ? cached : fixed_Dict();
}

void O_Column::Set_Cell_Dict_Id(int row, std::string_view id) {
    O_Cell_Info* info = Get_Cell_Info(row);
    if (FMulti_Dict != Logic_True || info == nullptr || info->FDict_Id == id) return;
    info->FDict_Id = Upper_Text(id);
    if (row == Current_Cell()) F_DictID = info->FDict_Id;
    F_Dict = Get_cell_Dict(row);
    f_duplicate_index_valid = false;
}

std::string O_Column::Get_cell_session_Id(int row) const {
    const O_Cell_Info* info = Made_Cell_Info(row);
    return info && !info->f_session_id.empty() ? info->f_session_id : session_id();
}

void O_Column::Set_Cell_session_Id(int row, std::string_view id) {
    if (O_Cell_Info* info = Get_Cell_Info(row)) info->f_session_id = id;
}

O_Format& O_Column::Get_Cell_format(int row) const {
    O_Dict* dict = Get_cell_Dict(row);
    // The caller gets the dictionary's or the column's own format, not a copy, so a change through
    // the reference reaches beyond this cell.
    return dict ? dict->Format() : Format();
}

void O_Column::Set_Cell_Dict_Prop(int row) {
    O_Cell_Info* info = Get_Cell_Info(row);
    if (F_Data_Type != IS_TEXT || FMulti_Dict != Logic_True || info == nullptr) return;
    O_Dict* dict = Get_cell_Dict(row);
    if (dict == nullptr) return;
    info->set_Cell_Format(dict->Format());
    // Kept across force_Load_From_Dict and put back if loading changed the cell's text.
    const std::string text = Get_AsText(row);
    force_Load_From_Dict();
    if (Get_AsText(row) != text) Set_AsText(row, text);
}

O_Dict* O_Column::Dictionary() const {
    return FMulti_Dict == Logic_True ? Get_cell_Dict(Current_Cell()) : F_Dict;
}

std::string O_Column::Dict_ID() const {
    return FMulti_Dict == Logic_True ? Get_cell_Dict_Id(Current_Cell()) : F_DictID;
}

O_Dict* O_Column::Master_Dictionary(int row) const {
    if (row <= 0) row = Current_Cell();
    if (F_Master_Ctrl != nullptr) {
        if (auto* master = dynamic_cast<O_Column*>(F_Master_Ctrl))
            return master->Get_cell_Dict(row);
        return F_Master_Ctrl->Dictionary();
    }
    const std::string id = Dict_Id_Master();
    return Is_Empty_Text(id) ? nullptr : Get_Dict_By_Id(Get_cell_session_Id(row), id);
}

O_Dict* O_Column::Master_Dictionary() const { return Master_Dictionary(0); }

// ---- Field names of a row -----------------------------------------------------------------------

std::string O_Column::Ctrl_Fld_Name_Arab(int row) const {
    // A field name set on the column itself wins. One is derived from the master's dictionary only
    // for an external control of a type other than ectFld.
    if (!F_Fld_Name_Arab.empty() || !F_External_Ctrl || F_External_Ctrl_Type == ectFld)
        return F_Fld_Name_Arab;
    return External_Fld_Name(Master_Dictionary(row), F_External_Ctrl_Type, false);
}

std::string O_Column::Ctrl_Fld_Name_Latin(int row) const {
    if (!F_Fld_Name_Latin.empty() || !F_External_Ctrl || F_External_Ctrl_Type == ectFld)
        return F_Fld_Name_Latin;
    // Apart from names, the Latin side reads the same field as the Arabic side.
    if (F_External_Ctrl_Type != ectName) return Ctrl_Fld_Name_Arab(row);
    return External_Fld_Name(Master_Dictionary(row), F_External_Ctrl_Type, true);
}

// ---- Validation ---------------------------------------------------------------------------------

T_Logic O_Column::Cell_Can_Be_Focused(int row) {
    T_Logic ok = Logic_True;
    O_Column* key = Key_Column();
    // The cells beside the key stay closed until the row's key is filled; a hidden column is not
    // held to this.
    if (key != nullptr && key != this && Is_Hidden() == Logic_False)
        ok = Not_Logic(key->Empty_Cell(row));
    Adjust_Cell_Text(row);
    if (ok == Logic_True && On_PreValid) On_PreValid(this, row, ok);
    return ok;
}

T_Logic O_Column::PreValidate_Cell(int row) {
    if (FParent_Grid != nullptr && FParent_Grid->Ctrl_Mode() == CONTROL_IS_DISPLAYED_NON_STOP)
        return Logic_False;
    return Cell_Can_Be_Focused(row);
}

// The tests run in this order, and after a failure the later ones are passed over: duplicates,
// dictionary, foreign code, the form's event, gap in the keys. A failure leaves the old value as
// it was, so a changed cell is found changed again at the next call and tested anew.
T_Logic O_Column::Validate_Cell(int row) {
    const O_Custom_Grid::Cell_Validation counted(FParent_Grid);
    T_Logic ok = Logic_True;
    O_Column* key = Key_Column();
    // While its key is empty a row is not checked, and its other cells pass as valid.
    if (key != nullptr && key != this && key->Empty_Cell(row) == Logic_True) return Logic_True;
    Adjust_Cell_Text(row);
    // Taken after the text is adjusted, so that padding and trailing blanks do not count as a
    // change, and kept because the steps below can alter the cell.
    const bool changed = Is_Value_Changed(row) == Logic_True;
    if (changed) {
        Set_Cell_Changed(row, Logic_True);
        if (Saved() && FParent_Grid != nullptr) {
            if (O_Form* form = FParent_Grid->Grid_Form()) form->set_DataChanged(Logic_True);
        }
        // A new key makes the rest of the row out of date, so the columns from the next one on are
        // cleared.
        if (key == this && F_Clear_Row_On_Change == Logic_True)
            FParent_Grid->Clear_Row_From_Col(Col_Order() + 1, row);
    } else if (F_Validate_On_Change_Only == Logic_True) {
        // An unchanged cell passes without the tests below.
        return Logic_True;
    }
    if (F_No_Duplication == Logic_True && Empty_Cell(row) == Logic_False &&
        Duplicate_value(row) == Logic_True) {
        execute_error(-1130);
        ok = Logic_False;
    }
    if (ok == Logic_True) {
        if (O_Dict* dict = Get_cell_Dict(row)) ok = dict->DoValidate(Get_Cell_Val(row));
    }
    if (ok == Logic_True && (F_Validate_Foreign == Logic_True || f_valid_type == cvtforiegn)) {
        if (O_Form* form = FParent_Grid ? FParent_Grid->Grid_Form() : nullptr) {
            // 0 means the code was accepted; another number is the error to show.
            const int result = form->Valid_Cell_Id(this, row, f_ctrl_flds.get(), Logic_False);
            if (result != 0) {
                execute_error(result);
                ok = Logic_False;
            }
        }
    }
    if (ok == Logic_True && On_Valid) {
        // The handler may remove rows above this one, or this one: the rest follows the row.
        const O_Row_Follower follower(FParent_Grid, row);
        On_Valid(this, row, ok);
        row = follower.Row();
        // 0 means the handler removed this very row, so there is no cell left to accept or to fire
        // events for.
        if (row == 0) return ok;
    }
    // An empty key right above a filled one would leave a gap between the rows, so it fails; an
    // empty key in the last row passes.
    if (ok == Logic_True && key == this && Empty_Cell(row) == Logic_True && row < Cells_Count() &&
        Empty_Cell(row + 1) == Logic_False)
        ok = Logic_False;
    if (ok == Logic_True) {
        if (changed) {
            Do_Cell_Change(row);
            Calc_Total();
            if (F_Data_Type == IS_NUMBER) Fire_Change_Total();
        }
        // Comes last, so that the event and expressions above can still compare with the old
        // value.
        assign_Old_Value_Cell(row);
    }
    return ok;
}

T_Logic O_Column::force_Validate_Cell(int row) {
    // With the old value blank, a filled cell counts as changed, so the shortcut for unchanged
    // cells in Validate_Cell does not apply.
    Get_Old_Value_Cell_Value(Language(), row).Clear();
    return Validate_Cell(row);
}

T_Logic O_Column::Validate_all_Cells() {
    // The count is read afresh on each pass, as a form's event may remove rows. The first failure
    // ends the run, and the rows after it are not checked.
    for (int r = 1; r <= Cells_Count(); ++r)
        if (Empty_Cell(r) == Logic_False && force_Validate_Cell(r) == Logic_False)
            return Logic_False;
    return Logic_True;
}

T_Logic O_Column::DoGeneral_Event(int row) {
    T_Logic ok = Logic_True;
    if (On_General_Event) On_General_Event(this, row, ok);
    return ok;
}

T_Logic O_Column::DoPreValidate() {
    const T_Logic ok = O_CustomControl::DoPreValidate();
    return ok == Logic_True ? PreValidate_Cell(Current_Cell()) : ok;
}

T_Logic O_Column::DoValidate() { return Validate_Cell(Current_Cell()); }

// ---- Snapshot -----------------------------------------------------------------------------------

void O_Column::Init_Swap_Value() {
    // The present rows become the base for Is_swap_Value_Changed and Is_Org_Value_Changed; the
    // deleted rows are taken along so that Swap can bring back both.
    FSwap_Cells_data.Assign(FCells_data);
    FSwap_Deleted_Cells_data.Assign(FDeleted_Cells_data);
}

void O_Column::Swap() {
    FCells_data.Exchange_Cells(FSwap_Cells_data);
    FDeleted_Cells_data.Exchange_Cells(FSwap_Deleted_Cells_data);
    // Only made cells carry handlers; a row kept by value gets them when its cell is made.
    for (int i = 0; i < FSwap_Cells_data.count(); ++i)
        if (O_Cell_Data* cell = FSwap_Cells_data.Made_Cell(i)) Detach_Handlers(*cell);
    for (int i = 0; i < Cells_Count(); ++i)
        if (O_Cell_Data* cell = FCells_data.Made_Cell(i)) Attach_Handlers(*cell);
    Rows_Moved();
    f_total_stale = true;
}

// ---- Mode, language, settings -------------------------------------------------------------------

void O_Column::Put_Mode(T_Control_Mode mode) {
    O_CustomControl::Put_Mode(mode);
    // The column itself stays invisible: the grid paints it.
    if (Visible()) set_Visible(false);
    Adjust_Edit_Control_Mode();
    if (FParent_Grid != nullptr) FParent_Grid->Sort_Columns();
}

void O_Column::set_Start_Mode(T_Control_Mode mode) {
    F_Start_Mode = mode;
    if (mode != F_Mode) Put_Mode(mode);
}

void O_Column::set_Order(int order) {
    // A counter stays at -1 whatever is asked, and so before columns of order 0 and up.
    F_Order = FCounter == Logic_True ? -1 : order;
    // A tab position cannot be negative: an order of -5 gives tab position 0, while F_Order keeps
    // -5.
    set_TabOrder(static_cast<std::int16_t>(FCounter == Logic_True ? 0 : std::max(order, 0)));
    if (FParent_Grid != nullptr && FParent_Grid->Parent() != nullptr) FParent_Grid->Sort_Columns();
}

void O_Column::set_Line_No(int line) {
    if (line == F_Line_No) return;
    F_Line_No = line;
    if (FParent_Grid != nullptr && FParent_Grid->Parent() != nullptr) FParent_Grid->Sort_Columns();
}

void O_Column::set_Col_Width(int width) {
    FCol_Width = width;
    set_Width(width);
    Invalidate();
}

void O_Column::set_Language(T_Language language) {
    if (language == Language()) return;
    // Read before the base class takes the new language. The sides are exchanged only if the
    // direction of reading differs, so two languages of one direction keep the alignments.
    const int old_direction = Get_Lang_Direction(Language());
    O_CustomControl::set_Language(language);
    if (Get_Lang_Direction(Language()) != old_direction) {
        FHeader_Alignment = Other_Side(FHeader_Alignment);
        // Numbers keep their side, and so does their total below them. A number column keeps
        // it by its kind too: a dictionary entry of another type (one defining none is text)
        // changes its data type but not the side its cells were given.
        const bool number_kind = F_Control_Type == IS_NUM_COLUMN || F_Control_Type == IS_NUM_EDIT;
        const bool number_cells = (F_Data_Type == IS_NUMBER || number_kind) &&
                                  F_Control_Type != IS_COMBO && F_Control_Type != IS_COMBO_COLUMN;
        if (!number_cells) {
            FCell_Alignment = Other_Side(FCell_Alignment);
            FFooter_Alignment = Other_Side(FFooter_Alignment);
        }
    }
    // The keys were built from the texts of the former language.
    f_duplicate_index_valid = false;
    if (F_Edit_Control != nullptr) F_Edit_Control->set_Language(language);
    Place_Edit_Control();
    Invalidate();
}

std::string O_Column::session_id() const {
    if (!Is_Empty_Text(f_session_id_external)) return f_session_id_external;
    return FParent_Grid ? FParent_Grid->session_id() : O_CustomControl::session_id();
}

void O_Column::Refresh_Caption() { Invalidate(); }
void O_Column::Set_Ctrl_Caption() { Invalidate(); }

T_Logic O_Column::Is_Active_Control() const {
    return FParent_Grid != nullptr && F_Col_Is_Focused == Logic_True
               ? FParent_Grid->Is_Active_Control()
               : Logic_False;
}

O_Table_Info* O_Column::Table_Info() const {
    if (F_Table_Info != nullptr) return F_Table_Info;
    if (Saved() && FParent_Grid != nullptr) return FParent_Grid->Table_Info();
    return nullptr;
}

std::string O_Column::Table_Module_Id() const {
    if (Master_Table_Info() != nullptr) return O_CustomControl::Table_Module_Id();
    return FParent_Grid ? FParent_Grid->Table_Module_Id() : std::string();
}

std::string O_Column::Master_Comp_Id() const {
    if (Master_Table_Info() != nullptr) return O_CustomControl::Master_Comp_Id();
    return FParent_Grid ? FParent_Grid->Master_Comp_Id() : std::string();
}

void O_Column::set_Data_Type(T_Data_Type type) {
    O_CustomControl::set_Data_Type(type);
    // The four lists change together, because Delete_Cell and Swap move cells from one to another.
    for (O_Cells_Data* list :
         {&FCells_data, &FSwap_Cells_data, &FDeleted_Cells_data, &FSwap_Deleted_Cells_data})
        list->SetData_Type(type);
    f_duplicate_index_valid = false;
    f_total_inputs_changed = true;
    f_total_stale = true;
}

void O_Column::Set_User_Attributes(O_Flds& flds) {
    // In a grid with more than one line to a row the user's mode setting is taken out before the
    // base class reads the fields. It goes from the caller's own set.
    if (FParent_Grid != nullptr && FParent_Grid->Parent() != nullptr &&
        FParent_Grid->Max_Lines() > 1)
        flds.Delete_Fld_By_name("CTRL_MODE");
    O_CustomControl::Set_User_Attributes(flds);
    if (FParent_Grid != nullptr) FParent_Grid->Adjust_Grid();
}

// ---- Tab stops ----------------------------------------------------------------------------------

T_Logic O_Column::Is_Tab_Stop() const {
    if (FCounter == Logic_True || Is_Hidden() == Logic_True ||
        F_Mode == CONTROL_IS_DISPLAYED_NON_STOP)
        return Logic_False;
    if (FParent_Grid != nullptr && F_Line_No > FParent_Grid->Max_Lines()) return Logic_False;
    return Logic_True;
}

T_Logic O_Column::Is_Cell_Tab_Stop(int row) const {
    if (Is_Tab_Stop() == Logic_False) return Logic_False;
    // A row that does not exist has no cell to object, so the column's answer holds.
    if (!Valid_Row(row)) return Logic_True;
    // A row whose cell is not made has a cell of the unknown mode.
    const O_Cell_Info* info = Made_Cell_Info(row);
    const T_Control_Mode mode = info ? info->FCell_Mode : CONTROL_IS_UNKNOWN;
    return Bool_To_Logic(!Mode_Is_Hidden(mode) && mode != CONTROL_IS_DISPLAYED_NON_STOP);
}

// ---- Events and the editor ----------------------------------------------------------------------

void O_Column::Do_Display_Data(int row, O_Value& value) {
    // A row holding a code the user may not see shows nothing of its values.
    if (FParent_Grid != nullptr) {
        if (const O_Row_Info* info = FParent_Grid->Get_Row_Info(row);
            info != nullptr && info->FSecured == Logic_True)
            value.Clear();
    }
    // Called after the clearing, so a handler gets an empty value for a secured row. What it
    // writes goes into the value handed in.
    if (On_Display) On_Display(this, row, value);
}
void O_Column::do_DblClick(int row) {
    if (OnDblClick) OnDblClick(this, row);
}
void O_Column::DoAfter_Select_Search(int row) {
    if (After_Select_Search) After_Select_Search(this, row);
}

// The column kinds make the in-cell editor; a plain column has none.
void O_Column::Create_Edit_Control() {}
void O_Column::Edit_Control_Changed() { Copy_Value_From_Control2Cell(); }
// A plain column has no button action; O_PreEdit_Column and the kinds built on it supply theirs.
void O_Column::Fire_Column_Button() {}

}  // namespace qzv
