// The in-memory data table: cells, columns, rows, typed access and the cursor.
#include "core/data_table.h"

#include <algorithm>
#include <unordered_set>

#include "core/data_table_search.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/param_lists.h"

namespace qzv {

namespace {

// Upper-cased a equals upper-cased b.
bool same_upper(std::string_view a, std::string_view b) {
    // Upper-casing works byte by byte and never changes a length, so texts of different sizes
    // cannot match; this check also keeps b[i] in range in the loop below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Upper_Ascii(a[i]) != Upper_Ascii(b[i])) return false;
    return true;
}

// Hands out one shared empty string, so a function that returns a reference has something that
// outlives the call.
const std::string& empty_text() {
    static const std::string e;
    return e;
}

}  // namespace

// Both possible answers are static strings, so the reference stays valid after the call. Number
// and logic cells start as "0", while text, memo, date and other types start empty.
const std::string& Initial_Cell_Text(T_Data_Type type) {
    static const std::string zero = "0";
    return (type == IS_NUMBER || type == IS_LOGIC) ? zero : empty_text();
}

// ---- O_Data_Value

std::string O_Data_Value::Get_AsText(T_Data_Type type) const {
    // A cell keeps its content as text whatever its type, and the type comes from the caller on
    // every call, because the cell itself is not asked for it. Logic is the one type normalised
    // here: the answer is exactly "1" or "0", however the stored text spells it.
    switch (type) {
        case IS_TEXT:
        case IS_MEMO:
        case IS_NUMBER:
        case IS_DATE:
            return Value;
        case IS_LOGIC:
            return Is_True_Text(Value) ? "1" : "0";
        default:
            return {};
    }
}

// Text, memo, number and date cells take the text unchanged, with no check that it reads as a
// number or a date. A logic cell reduces it to one character, "1" or "0". For a type outside the
// list the old value stays.
void O_Data_Value::Set_AsText(T_Data_Type type, std::string_view v) {
    switch (type) {
        case IS_TEXT:
        case IS_MEMO:
        case IS_NUMBER:
        case IS_DATE:
            Value.assign(v);
            break;
        case IS_LOGIC:
            Value.assign(1, Is_True_Text(v) ? '1' : '0');
            break;
        default:
            break;
    }
}

// A date cell answers with its date-time number, while text, number and logic cells have their
// text parsed. Memo cells are not parsed and give 0.
long double O_Data_Value::Get_AsNum(T_Data_Type type) const {
    switch (type) {
        case IS_TEXT:
        case IS_NUMBER:
        case IS_LOGIC:
            return Text_To_Num(Value);
        case IS_DATE:
            return Date_Text_To_DateTime(Value);
        default:
            return 0;
    }
}

// Mirrors Get_AsNum: the number is turned back into text, and a date cell gets the Gregorian date
// text of that date-time number. A memo cell is left as it was.
void O_Data_Value::Set_AsNum(T_Data_Type type, long double v) {
    switch (type) {
        case IS_TEXT:
        case IS_NUMBER:
        case IS_LOGIC:
            Value = Num_To_Str(v);
            break;
        case IS_DATE:
            Value = DateTime_To_Date_Text(GREGORIAN, v);
            break;
        default:
            break;
    }
}

int O_Data_Value::Get_Asint(T_Data_Type type) const { return Trunc_To_Int(Get_AsNum(type)); }

// Returns the stored text as it stands, without checking or reformatting it as a date. A logic
// cell has no date and gives an empty text.
std::string O_Data_Value::Get_AsDate(T_Data_Type type) const {
    switch (type) {
        case IS_TEXT:
        case IS_MEMO:
        case IS_NUMBER:
        case IS_DATE:
            return Value;
        default:
            return {};
    }
}

// A logic cell cannot hold a date, so it is reset to "0" rather than left with its old value. Memo
// cells ignore the call, although Get_AsDate does read them.
void O_Data_Value::Set_AsDate(T_Data_Type type, std::string_view v) {
    switch (type) {
        case IS_TEXT:
        case IS_NUMBER:
        case IS_DATE:
            Value.assign(v);
            break;
        case IS_LOGIC:
            Value.assign(1, '0');
            break;
        default:
            break;
    }
}

// Only text, number and logic cells can be true; memo and date cells always answer Logic_False,
// whatever they hold.
T_Logic O_Data_Value::Get_AsLogic(T_Data_Type type) const {
    switch (type) {
        case IS_TEXT:
        case IS_NUMBER:
        case IS_LOGIC:
            return Text_To_Logic(Value);
        default:
            return Logic_False;
    }
}

// Text and logic cells store the given character itself, whereas a number cell stores "1" or "0"
// so that it still parses as a number. A date cell is emptied, whichever logic value is given.
void O_Data_Value::Set_AsLogic(T_Data_Type type, T_Logic v) {
    switch (type) {
        case IS_TEXT:
        case IS_LOGIC:
            Value.assign(1, v);
            break;
        case IS_NUMBER:
            Value.assign(1, Is_True_Text(std::string_view(&v, 1)) ? '1' : '0');
            break;
        case IS_DATE:
            Value.clear();
            break;
        default:
            break;
    }
}

// ---- O_Data_Column

int O_Data_Column::col_index() const {
    // The column does not store its own position, so it looks for its own address among the
    // table's columns. The answer is therefore right after other columns are deleted, at the price
    // of a linear search; a column without a table gives -1.
    if (!f_data_table) return -1;
    for (int i = 0; i < f_data_table->Columns_Count(); ++i)
        if (f_data_table->Get_Column_Item(i) == this) return i;
    return -1;
}

std::string O_Data_Column::Get_asText(int Row_No) const {
    // The column's accessors tolerate a bad row number: reads give an empty text or 0 and writes
    // do nothing. The column's F_Data_Type goes along with each call because the cell needs it to
    // interpret its text.
    return valid_row(Row_No) ? f_cells[Row_No].Get_AsText(F_Data_Type) : std::string();
}
void O_Data_Column::Set_asText(int Row_No, std::string_view v) {
    if (valid_row(Row_No)) f_cells[Row_No].Set_AsText(F_Data_Type, v);
}
long double O_Data_Column::Get_asNum(int Row_No) const {
    return valid_row(Row_No) ? f_cells[Row_No].Get_AsNum(F_Data_Type) : 0;
}
void O_Data_Column::Set_asNum(int Row_No, long double v) {
    if (valid_row(Row_No)) f_cells[Row_No].Set_AsNum(F_Data_Type, v);
}
int O_Data_Column::Get_asInt(int Row_No) const { return Trunc_To_Int(Get_asNum(Row_No)); }
void O_Data_Column::Set_asInt(int Row_No, int v) { Set_asNum(Row_No, v); }
// Goes through the text form rather than the cell's Get_AsLogic, so memo and date columns have
// their text interpreted here instead of always answering false.
T_Logic O_Data_Column::Get_asLogic(int Row_No) const { return Text_To_Logic(Get_asText(Row_No)); }
void O_Data_Column::Set_asLogic(int Row_No, T_Logic v) {
    // The view covers just the one character of the parameter v, which lives until the call ends.
    // In a logic column Set_AsText then normalises it to "1" or "0".
    Set_asText(Row_No, std::string_view(&v, 1));
}

// Looks at the raw stored text of each cell and stops at the first one that is not empty. A column
// with no rows counts as empty.
T_Logic O_Data_Column::empty_col_data() const {
    for (const auto& c : f_cells)
        if (!Is_Empty_Value(c.Value)) return Logic_False;
    return Logic_True;
}

// ---- O_Data_Table: life

O_Data_Table::O_Data_Table() : f_index_list(std::make_unique<o_data_index_list>()) {}

// Attached row and column objects are deleted only when the matching flag is set; otherwise they
// outlive the table. The set is shared by both loops, so an object attached to a row and also to a
// column is deleted by the first loop and skipped by the second.
O_Data_Table::~O_Data_Table() {
    // An object attached at several places is freed once.
    std::unordered_set<Object*> freed;
    auto free_once = [&](Object* obj) {
        // Rows start with a null buffer, so null is passed over. insert reports in its second
        // member whether the pointer was new, and only then is it deleted.
        if (obj && freed.insert(obj).second) delete obj;
    };
    if (f_free_row_buffer)
        for (Object* obj : f_row_buffers) free_once(obj);
    if (f_free_col_buffer)
        for (auto& col : F_Columns) free_once(col->f_col_buffer);
}

// ---- Columns

int O_Data_Table::Get_Col_Index(std::string_view Col_Id, bool with_message) const {
    // A name matches a column by its id or by its field name, ignoring case, and the first column
    // in order wins. If column 0 has the field name "CODE" and column 1 has the id "CODE", then
    // "code" finds column 0.
    for (int i = 0; i < Columns_Count(); ++i) {
        const O_Data_Column& c = *F_Columns[i];
        if (same_upper(Col_Id, c.F_Id) || same_upper(Col_Id, c.F_Fld_Name)) return i;
    }
    if (with_message) Debug_Message("COL ID  " + Upper_Text(Col_Id) + " is not exist in Datatable");
    return -1;
}

O_Data_Column* O_Data_Table::Column(std::string_view Col_Id) const {
    // A missing column gives nullptr and also a debug message, unlike Get_Column_Item, which
    // raises the index error for a bad number.
    int i = Get_Col_Index(Col_Id, true);
    return i < 0 ? nullptr : F_Columns[i].get();
}

O_Data_Column* O_Data_Table::Get_Column_Item(int Index) const {
    if (Index < 0 || Index >= Columns_Count()) throw Data_Table_Index_Error(Index);
    return F_Columns[Index].get();
}

// Adding a name that is already present, as an id or as a field name, returns the existing column
// unchanged: the requested type and field name are then ignored. Callers that depend on the type
// must read it from the returned column. The pointer stays valid while further columns are added,
// since each column is held by its own unique_ptr, but not after the column is deleted.
O_Data_Column* O_Data_Table::Add_Column(std::string_view Col_Id, T_Data_Type Col_Data_Type,
                                        std::string_view Fld_Name) {
    int i = Get_Col_Index(Col_Id);
    if (i >= 0) return F_Columns[i].get();
    auto col = std::make_unique<O_Data_Column>();
    col->F_Id = Trim_Upper_Text(Col_Id);
    col->F_Fld_Name = Trim_Upper_Text(Fld_Name);
    col->F_Data_Type = Col_Data_Type;
    // The back pointer lets the column reach its table, as col_index does to find its position.
    col->f_data_table = this;
    // A column added late gets one initial cell for each existing row. Every column must hold
    // exactly f_rows_count cells, because row numbers are checked against the table and then used
    // directly as indexes.
    col->f_cells.assign(f_rows_count, O_Data_Value(Col_Data_Type));
    F_Columns.push_back(std::move(col));
    return F_Columns.back().get();
}

O_Data_Column* O_Data_Table::Add_Column(std::string_view Col_Id, std::string_view acaption,
                                        std::string_view lcaption, T_Data_Type Col_Data_Type,
                                        std::string_view Fld_Name) {
    O_Data_Column* c = Add_Column(Col_Id, Col_Data_Type, Fld_Name);
    // The captions are set even when the column already existed, so calling this again replaces
    // them.
    c->F_Caption.Assign(acaption, lcaption);
    return c;
}

O_Data_Column* O_Data_Table::Add_Column_not_saved(std::string_view Col_Id,
                                                  T_Data_Type Col_Data_Type,
                                                  std::string_view Fld_Name) {
    O_Data_Column* c = Add_Column(Col_Id, Col_Data_Type, Fld_Name);
    // This also marks a column that was already there as not saved.
    c->f_saved = Logic_False;
    return c;
}

O_Data_Column* O_Data_Table::Add_text_Column(std::string_view Col_Id) {
    return Add_Column(Col_Id, IS_TEXT, Col_Id);
}
O_Data_Column* O_Data_Table::Add_text_Column(std::string_view Col_Id, std::string_view acaption,
                                             std::string_view lcaption) {
    return Add_Column(Col_Id, acaption, lcaption, IS_TEXT, Col_Id);
}
O_Data_Column* O_Data_Table::Add_num_Column(std::string_view Col_Id) {
    return Add_Column(Col_Id, IS_NUMBER, Col_Id);
}
O_Data_Column* O_Data_Table::Add_date_Column(std::string_view Col_Id) {
    return Add_Column(Col_Id, IS_DATE, Col_Id);
}
O_Data_Column* O_Data_Table::Add_logic_Column(std::string_view Col_Id) {
    return Add_Column(Col_Id, IS_LOGIC, Col_Id);
}

// Adds the column as text if it is missing, then overwrites every row. An existing column keeps
// its own type, so the text is stored by the rules of that type: a logic column receives "1" or
// "0".
void O_Data_Table::fill_text_column_with_value(std::string_view col_id, std::string_view v) {
    O_Data_Column* c = column_or_add(col_id, IS_TEXT);
    for (auto& cell : c->f_cells) cell.Set_AsText(c->F_Data_Type, v);
}

void O_Data_Table::fill_num_column_with_value(std::string_view col_id, long double v) {
    O_Data_Column* c = column_or_add(col_id, IS_NUMBER);
    for (auto& cell : c->f_cells) cell.Set_AsNum(c->F_Data_Type, v);
}

O_Data_Column* O_Data_Table::Add_text_Column_with_value(std::string_view Col_Id,
                                                        std::string_view v) {
    // If the column already exists, its present values are overwritten as well.
    O_Data_Column* c = Add_text_Column(Col_Id);
    fill_text_column_with_value(Col_Id, v);
    return c;
}

O_Data_Column* O_Data_Table::Add_num_Column_with_value(std::string_view Col_Id, long double v) {
    O_Data_Column* c = Add_num_Column(Col_Id);
    // The number is formatted once and stored through the text path. An existing memo column
    // therefore takes it too, whereas fill_num_column_with_value leaves memo cells alone.
    std::string text = Num_To_Str(v);
    for (auto& cell : c->f_cells) cell.Set_AsText(c->F_Data_Type, text);
    return c;
}

int O_Data_Table::Delete_Column(std::string_view Col_Id) {
    // A missing column gives index -1, which the range check in Delete_Column_by_index ignores, so
    // deleting an unknown name has no effect.
    return Delete_Column_by_index(Get_Col_Index(Col_Id));
}

int O_Data_Table::Delete_Column_by_index(int Col_no) {
    // Erasing destroys the column with its cells, so pointers to either become invalid, and later
    // columns move down by one. The answer is 0 whether or not anything was deleted.
    if (Col_no >= 0 && Col_no < Columns_Count()) F_Columns.erase(F_Columns.begin() + Col_no);
    return 0;
}

int O_Data_Table::rename_column(std::string_view old_name, std::string_view new_name) {
    int i = Get_Col_Index(old_name);
    if (i < 0) return -1;
    O_Data_Column& c = *F_Columns[i];
    if (c.F_Fld_Name == old_name) c.F_Fld_Name.assign(new_name);
    c.F_Id.assign(new_name);
    return 0;
}

int O_Data_Table::rename_column_by_index(int col_index, std::string_view new_name) {
    if (col_index < 0 || col_index >= Columns_Count()) return -1;
    O_Data_Column& c = *F_Columns[col_index];
    // The field name follows the id only where the two were equal; a column with a separate field
    // name keeps it. The comparison has to come before F_Id is changed.
    if (c.F_Fld_Name == c.F_Id) c.F_Fld_Name.assign(new_name);
    c.F_Id.assign(new_name);
    return 0;
}

void O_Data_Table::Create_Struct_From_Table(const O_Data_Table& Table) {
    // Read the other table's columns by number: it may be this very table.
    for (int i = 0; i < Table.Columns_Count(); ++i) {
        const O_Data_Column& c = *Table.F_Columns[i];
        // When the table is its own source, Add_Column finds each column already present and adds
        // none, so the loop ends. Only the structure is taken over, not the cells.
        Add_Column(c.F_Id, c.F_Data_Type, c.F_Fld_Name);
    }
}

int O_Data_Table::create_structure_from_table(const O_Data_Table& data_table) {
    Create_Struct_From_Table(data_table);
    return 0;
}

void O_Data_Table::update_structure_from_table(const O_Data_Table& from_Data_Table) {
    for (int i = 0; i < from_Data_Table.Columns_Count(); ++i) {
        const O_Data_Column& c = *from_Data_Table.F_Columns[i];
        // Columns already present keep their type, captions and data; those lacking are appended
        // in the source's order, filled with initial values for the existing rows.
        if (Get_Col_Index(c.F_Id) < 0) Add_Column(c.F_Id, c.F_Data_Type, c.F_Fld_Name);
    }
}

// Each field's name serves as both the id and the field name of its column. Null entries in the
// list are skipped.
void O_Data_Table::Create_Struct_From_Flds(const O_Flds& Flds) {
    for (int i = 0; i < Flds.count(); ++i)
        if (const O_Fld* f = Flds.Get(i)) Add_Column(f->Fld_Name(), f->Data_Type(), f->Fld_Name());
}

std::unique_ptr<O_Flds> O_Data_Table::columns_as_flds() const {
    auto flds = std::make_unique<O_Flds>();
    // The field is made from the column's id, not from F_Fld_Name, so a column whose two names
    // differ appears under its id.
    for (const auto& c : F_Columns) flds->Add_Force(O_Fld::Create(c->F_Id, c->F_Data_Type));
    return flds;
}

T_Logic O_Data_Table::Empty_col(std::string_view col_name) const {
    return Empty_col_value(Get_Col_Index(col_name));
}

T_Logic O_Data_Table::Empty_col_value(int col_no) const {
    // A column that does not exist counts as empty; Empty_col relies on this when its name lookup
    // gives -1.
    if (col_no < 0 || col_no >= Columns_Count()) return Logic_True;
    return F_Columns[col_no]->empty_col_data();
}

void O_Data_Table::Clear_column_data(std::string_view col_name) {
    int i = Get_Col_Index(col_name);
    if (i < 0) return;
    O_Data_Column& c = *F_Columns[i];
    for (auto& cell : c.f_cells) cell.init(c.F_Data_Type);
}

// Unlike fill_text_column_with_value, this does not add a missing column; it simply returns.
void O_Data_Table::init_column_data(std::string_view col_name, std::string_view init_val) {
    int i = Get_Col_Index(col_name);
    if (i < 0) return;
    O_Data_Column& c = *F_Columns[i];
    for (auto& cell : c.f_cells) cell.Set_AsText(c.F_Data_Type, init_val);
}

// The given type matters only when the column has to be created; an existing column is returned
// with the type it has. A new column uses the name as its field name too.
O_Data_Column* O_Data_Table::column_or_add(std::string_view Col_Id, T_Data_Type type) {
    int i = Get_Col_Index(Col_Id);
    if (i >= 0) return F_Columns[i].get();
    return Add_Column(Col_Id, type, Col_Id);
}

// ---- Rows

int O_Data_Table::Add_Empty_Row() {
    // Every row operation must change three things together: the cells of each column,
    // f_row_buffers and f_rows_count. The answer is the new number of rows, so the added row's
    // index is one less.
    for (auto& c : F_Columns) c->f_cells.emplace_back(c->F_Data_Type);
    f_row_buffers.push_back(nullptr);
    return ++f_rows_count;
}

int O_Data_Table::Insert_Empty_Row(int Before_Row) {
    // Before_Row may equal the row count, which appends: with 3 rows, 0 to 3 are accepted. The
    // check comes first so that a bad number leaves no column changed.
    if (Before_Row < 0 || Before_Row > f_rows_count) throw Data_Table_Index_Error(Before_Row);
    for (auto& c : F_Columns)
        c->f_cells.insert(c->f_cells.begin() + Before_Row, O_Data_Value(c->F_Data_Type));
    f_row_buffers.insert(f_row_buffers.begin() + Before_Row, nullptr);
    ++f_rows_count;
    return 0;
}

// A bad row number is ignored here, while Insert_Empty_Row and Swap_Rows raise the index error.
// The cursor number is not adjusted: if it stood on the deleted row it now denotes the row that
// followed, or the end if there was none.
void O_Data_Table::Delete_Record(int Row_No) {
    if (!valid_row(Row_No)) return;
    for (auto& c : F_Columns) c->f_cells.erase(c->f_cells.begin() + Row_No);
    f_row_buffers.erase(f_row_buffers.begin() + Row_No);
    --f_rows_count;
}

void O_Data_Table::Swap_Rows(int Index1, int Index2) {
    // Both numbers are checked before anything moves, so an error cannot leave some columns
    // swapped and others not. The row buffers are swapped too, so that each object stays with its
    // record.
    if (!valid_row(Index1)) throw Data_Table_Index_Error(Index1);
    if (!valid_row(Index2)) throw Data_Table_Index_Error(Index2);
    for (auto& c : F_Columns) std::swap(c->f_cells[Index1], c->f_cells[Index2]);
    std::swap(f_row_buffers[Index1], f_row_buffers[Index2]);
}

void O_Data_Table::Clear_Rows() {
    for (auto& c : F_Columns) c->f_cells.clear();
    f_row_buffers.clear();
    f_rows_count = 0;
}

// The rows go first, which also empties the row buffers and resets the count; columns added
// afterwards therefore start without cells.
void O_Data_Table::Clear() {
    Clear_Rows();
    F_Columns.clear();
}

T_Logic O_Data_Table::Empty_Row(int row_no) const {
    if (!valid_row(row_no)) throw Data_Table_Index_Error(row_no);
    // Tests each cell's text as its type presents it, not the raw value. A table without columns
    // has only empty rows.
    for (const auto& c : F_Columns)
        if (!Is_Empty_Value(c->f_cells[row_no].Get_AsText(c->F_Data_Type))) return Logic_False;
    return Logic_True;
}

Object* O_Data_Table::Row_buffer(int row_no) const {
    return valid_row(row_no) ? f_row_buffers[row_no] : nullptr;
}

void O_Data_Table::set_Row_buffer(int row_no, Object* obj) {
    if (valid_row(row_no)) f_row_buffers[row_no] = obj;
}

// Rebuilds the rows so that new row p is old row order[p]: with the order 2, 0, 1 the old row 2
// comes first. Each index must be a valid row and occur only once, because cells are moved out and
// a second use would read a moved-from cell. Rows left out of the order are dropped.
void O_Data_Table::apply_row_order(const std::vector<int>& order) {
    std::vector<O_Data_Value> moved(order.size());
    for (auto& c : F_Columns) {
        for (std::size_t p = 0; p < order.size(); ++p) moved[p] = std::move(c->f_cells[order[p]]);
        c->f_cells.swap(moved);
        // After the swap this vector holds the column's old cells, as many as there were rows. It
        // is resized for the next column, which overwrites every element; when the order is
        // shorter than the table, this trims the surplus.
        moved.resize(order.size());
    }
    std::vector<Object*> buffers(order.size());
    for (std::size_t p = 0; p < order.size(); ++p) buffers[p] = f_row_buffers[order[p]];
    f_row_buffers.swap(buffers);
    f_rows_count = static_cast<int>(order.size());
}

// ---- Cells

O_Data_Value* O_Data_Table::cell(std::string_view Col_Id, int Row_No, T_Data_Type* type) const {
    if (!valid_row(Row_No)) return nullptr;
    int i = Get_Col_Index(Col_Id);
    if (i < 0) return nullptr;
    O_Data_Column& c = *F_Columns[i];
    if (type) *type = c.F_Data_Type;
    return &c.f_cells[Row_No];
}

O_Data_Value& O_Data_Table::checked_cell(int Row_No, int Col_No) const {
    // The column is checked before the row, so when both numbers are wrong the error carries the
    // column number.
    if (Col_No < 0 || Col_No >= Columns_Count()) throw Data_Table_Index_Error(Col_No);
    if (!valid_row(Row_No)) throw Data_Table_Index_Error(Row_No);
    return F_Columns[Col_No]->f_cells[Row_No];
}

// Adding family. Get_Text, Set_Text and Get_Num check the row and raise the index error.
std::string O_Data_Table::Get_Text(std::string_view Col_Id, int Row_No) {
    // The column is added before the row is checked, so a read with a bad row number still leaves
    // a new column behind when it raises the error.
    O_Data_Column* c = column_or_add(Col_Id, IS_TEXT);
    if (!valid_row(Row_No)) throw Data_Table_Index_Error(Row_No);
    return c->f_cells[Row_No].Get_AsText(c->F_Data_Type);
}
void O_Data_Table::Set_Text(std::string_view Col_Id, int Row_No, std::string_view v) {
    O_Data_Column* c = column_or_add(Col_Id, IS_TEXT);
    if (!valid_row(Row_No)) throw Data_Table_Index_Error(Row_No);
    c->f_cells[Row_No].Set_AsText(c->F_Data_Type, v);
}
long double O_Data_Table::Get_Num(std::string_view Col_Id, int Row_No) {
    // A column created by this read is a text column, whereas Set_Num creates a number column.
    // add_Num and subtract_Num read through here and so create text columns as well.
    O_Data_Column* c = column_or_add(Col_Id, IS_TEXT);
    if (!valid_row(Row_No)) throw Data_Table_Index_Error(Row_No);
    return c->f_cells[Row_No].Get_AsNum(c->F_Data_Type);
}
void O_Data_Table::Set_Num(std::string_view Col_Id, int Row_No, long double v) {
    // From here on the adding methods only make sure the column exists and then use the cell
    // family, so a bad row number is silently ignored instead of raising the index error.
    column_or_add(Col_Id, IS_NUMBER);
    Set_Cell_AsNum(Col_Id, Row_No, v);
}
int O_Data_Table::Get_Int(std::string_view Col_Id, int Row_No) {
    column_or_add(Col_Id, IS_NUMBER);
    return Get_Cell_AsInt(Col_Id, Row_No);
}
void O_Data_Table::Set_Int(std::string_view Col_Id, int Row_No, int v) {
    column_or_add(Col_Id, IS_NUMBER);
    Set_Cell_AsInt(Col_Id, Row_No, v);
}
std::string O_Data_Table::Get_Date(std::string_view Col_Id, int Row_No) {
    column_or_add(Col_Id, IS_DATE);
    return Get_Cell_AsDate(Col_Id, Row_No);
}
void O_Data_Table::Set_Date(std::string_view Col_Id, int Row_No, std::string_view v) {
    column_or_add(Col_Id, IS_DATE);
    Set_Cell_AsDate(Col_Id, Row_No, v);
}
T_Logic O_Data_Table::Get_Logic(std::string_view Col_Id, int Row_No) {
    column_or_add(Col_Id, IS_LOGIC);
    return Get_Cell_AsLogic(Col_Id, Row_No);
}
void O_Data_Table::Set_Logic(std::string_view Col_Id, int Row_No, T_Logic v) {
    column_or_add(Col_Id, IS_LOGIC);
    Set_Cell_AsLogic(Col_Id, Row_No, v);
}
bool O_Data_Table::Get_boolean(std::string_view Col_Id, int Row_No) {
    column_or_add(Col_Id, IS_LOGIC);
    return Get_Cell_Asboolean(Col_Id, Row_No);
}
void O_Data_Table::Set_boolean(std::string_view Col_Id, int Row_No, bool v) {
    column_or_add(Col_Id, IS_LOGIC);
    Set_Cell_Asboolean(Col_Id, Row_No, v);
}

// Cell family: neutral answers, nothing written, for a missing column or an invalid row.
std::string O_Data_Table::Get_Cell_AsText(std::string_view Col_Id, int Row_No) const {
    // The initial type is only a placeholder: cell sets the real one whenever it returns a cell,
    // and otherwise the type is not used.
    T_Data_Type t = IS_TEXT;
    const O_Data_Value* v = cell(Col_Id, Row_No, &t);
    return v ? v->Get_AsText(t) : std::string();
}
void O_Data_Table::Set_Cell_AsText(std::string_view Col_Id, int Row_No, std::string_view x) {
    T_Data_Type t = IS_TEXT;
    if (O_Data_Value* v = cell(Col_Id, Row_No, &t)) v->Set_AsText(t, x);
}
long double O_Data_Table::Get_Cell_AsNum(std::string_view Col_Id, int Row_No) const {
    T_Data_Type t = IS_TEXT;
    const O_Data_Value* v = cell(Col_Id, Row_No, &t);
    return v ? v->Get_AsNum(t) : 0;
}
void O_Data_Table::Set_Cell_AsNum(std::string_view Col_Id, int Row_No, long double x) {
    T_Data_Type t = IS_TEXT;
    if (O_Data_Value* v = cell(Col_Id, Row_No, &t)) v->Set_AsNum(t, x);
}
int O_Data_Table::Get_Cell_AsInt(std::string_view Col_Id, int Row_No) const {
    // The number is read in full and then cut to an integer, so a fraction in the cell is lost in
    // the answer but not in the table.
    return Trunc_To_Int(Get_Cell_AsNum(Col_Id, Row_No));
}
void O_Data_Table::Set_Cell_AsInt(std::string_view Col_Id, int Row_No, int x) {
    Set_Cell_AsNum(Col_Id, Row_No, x);
}
std::string O_Data_Table::Get_Cell_AsDate(std::string_view Col_Id, int Row_No) const {
    T_Data_Type t = IS_TEXT;
    const O_Data_Value* v = cell(Col_Id, Row_No, &t);
    return v ? v->Get_AsDate(t) : std::string();
}
void O_Data_Table::Set_Cell_AsDate(std::string_view Col_Id, int Row_No, std::string_view x) {
    T_Data_Type t = IS_TEXT;
    if (O_Data_Value* v = cell(Col_Id, Row_No, &t)) v->Set_AsDate(t, x);
}
T_Logic O_Data_Table::Get_Cell_AsLogic(std::string_view Col_Id, int Row_No) const {
    T_Data_Type t = IS_TEXT;
    const O_Data_Value* v = cell(Col_Id, Row_No, &t);
    return v ? v->Get_AsLogic(t) : Logic_False;
}
void O_Data_Table::Set_Cell_AsLogic(std::string_view Col_Id, int Row_No, T_Logic x) {
    T_Data_Type t = IS_TEXT;
    if (O_Data_Value* v = cell(Col_Id, Row_No, &t)) v->Set_AsLogic(t, x);
}
bool O_Data_Table::Get_Cell_Asboolean(std::string_view Col_Id, int Row_No) const {
    return Get_Cell_AsLogic(Col_Id, Row_No) == Logic_True;
}
void O_Data_Table::Set_Cell_Asboolean(std::string_view Col_Id, int Row_No, bool x) {
    Set_Cell_AsLogic(Col_Id, Row_No, x ? '1' : '0');
}

// Cursor family.
std::string O_Data_Table::Get_AsText(std::string_view Col_Id) const {
    // The cursor may stand before the first row or past the last one. The cell family then answers
    // neutrally, so these methods need no check of their own.
    return Get_Cell_AsText(Col_Id, F_Current_Row);
}
void O_Data_Table::Set_AsText(std::string_view Col_Id, std::string_view v) {
    Set_Cell_AsText(Col_Id, F_Current_Row, v);
}
long double O_Data_Table::Get_AsNum(std::string_view Col_Id) const {
    return Get_Cell_AsNum(Col_Id, F_Current_Row);
}
void O_Data_Table::Set_AsNum(std::string_view Col_Id, long double v) {
    Set_Cell_AsNum(Col_Id, F_Current_Row, v);
}
int O_Data_Table::Get_AsInt(std::string_view Col_Id) const {
    return Get_Cell_AsInt(Col_Id, F_Current_Row);
}
void O_Data_Table::Set_AsInt(std::string_view Col_Id, int v) {
    Set_Cell_AsInt(Col_Id, F_Current_Row, v);
}
std::string O_Data_Table::Get_AsDate(std::string_view Col_Id) const {
    return Get_Cell_AsDate(Col_Id, F_Current_Row);
}
void O_Data_Table::Set_AsDate(std::string_view Col_Id, std::string_view v) {
    Set_Cell_AsDate(Col_Id, F_Current_Row, v);
}
T_Logic O_Data_Table::Get_AsLogic(std::string_view Col_Id) const {
    return Get_Cell_AsLogic(Col_Id, F_Current_Row);
}
void O_Data_Table::Set_AsLogic(std::string_view Col_Id, T_Logic v) {
    Set_Cell_AsLogic(Col_Id, F_Current_Row, v);
}
bool O_Data_Table::Get_Asboolean(std::string_view Col_Id) const {
    return Get_Cell_Asboolean(Col_Id, F_Current_Row);
}
void O_Data_Table::Set_Asboolean(std::string_view Col_Id, bool v) {
    Set_Cell_Asboolean(Col_Id, F_Current_Row, v);
}

// Row-and-column-number family: both numbers checked.
std::string O_Data_Table::Get_Value_astext(int Row_No, int Col_No) const {
    // checked_cell runs before its result's method arguments are evaluated, as C++17 guarantees,
    // so a bad column number raises the error before F_Columns is indexed with it.
    return checked_cell(Row_No, Col_No).Get_AsText(F_Columns[Col_No]->F_Data_Type);
}
void O_Data_Table::Set_Value_astext(int Row_No, int Col_No, std::string_view v) {
    checked_cell(Row_No, Col_No).Set_AsText(F_Columns[Col_No]->F_Data_Type, v);
}
long double O_Data_Table::Get_Value_asnum(int Row_No, int Col_No) const {
    return checked_cell(Row_No, Col_No).Get_AsNum(F_Columns[Col_No]->F_Data_Type);
}
void O_Data_Table::Set_Value_asnum(int Row_No, int Col_No, long double v) {
    checked_cell(Row_No, Col_No).Set_AsNum(F_Columns[Col_No]->F_Data_Type, v);
}
T_Logic O_Data_Table::Get_Value_aslogic(int Row_No, int Col_No) const {
    return checked_cell(Row_No, Col_No).Get_AsLogic(F_Columns[Col_No]->F_Data_Type);
}
void O_Data_Table::Set_Value_aslogic(int Row_No, int Col_No, T_Logic v) {
    checked_cell(Row_No, Col_No).Set_AsLogic(F_Columns[Col_No]->F_Data_Type, v);
}

// ---- Other cell operations

O_Data_Value* O_Data_Table::Get_Data_value(std::string_view Col_Id, int Row_No) {
    // Gives direct access to the stored cell, or nullptr. Do not keep the pointer across changes
    // to the rows or columns.
    return cell(Col_Id, Row_No, nullptr);
}

O_Data_Value* O_Data_Table::Get_Data_value_by_index(int Col_Index, int Row_No) {
    if (Col_Index < 0 || Col_Index >= Columns_Count() || !valid_row(Row_No)) return nullptr;
    return &F_Columns[Col_Index]->f_cells[Row_No];
}

void O_Data_Table::Set_Data_value(std::string_view Col_Id, int Row_No, const O_Data_Value& V) {
    if (O_Data_Value* v = Get_Data_value(Col_Id, Row_No)) v->Assign(V);
}

void O_Data_Table::Set_Data_value_by_index(int Col_Index, int Row_No, const O_Data_Value& V) {
    if (O_Data_Value* v = Get_Data_value_by_index(Col_Index, Row_No)) v->Assign(V);
}

long double O_Data_Table::add_Num(std::string_view Col_Id, int Row_No, long double val) {
    // Get_Num adds a missing column and raises the error for a bad row, so the write below always
    // finds its cell. With 5 in a number cell and val 2.5, the cell becomes 7.5 and 7.5 is
    // returned.
    long double sum = Get_Num(Col_Id, Row_No) + val;
    Set_Cell_AsNum(Col_Id, Row_No, sum);
    return sum;
}

long double O_Data_Table::subtract_Num(std::string_view Col_Id, int Row_No, long double val) {
    long double rest = Get_Num(Col_Id, Row_No) - val;
    Set_Cell_AsNum(Col_Id, Row_No, rest);
    return rest;
}

long double O_Data_Table::Column_Sum(std::string_view Col_Id) const {
    int i = Get_Col_Index(Col_Id);
    if (i < 0) return 0;
    const O_Data_Column& c = *F_Columns[i];
    long double sum = 0;
    // Each cell is converted by the column's type: a memo column sums to 0, and a date column adds
    // up date-time numbers.
    for (const auto& cell : c.f_cells) sum += cell.Get_AsNum(c.F_Data_Type);
    return sum;
}

std::string O_Data_Table::get_text_param(std::string_view Col_Id, std::string_view param_id,
                                         int Row_No) {
    o_param_list params;
    // The cell's text holds a whole parameter list, which is parsed again on each call. Reading it
    // through Get_Text adds a missing column and raises the error for a bad row.
    params.set_text(Get_Text(Col_Id, Row_No));
    return params.get_param_text(param_id);
}

void O_Data_Table::set_text_param(std::string_view Col_Id, std::string_view param_id,
                                  std::string_view V, int Row_No) {
    o_param_list params;
    // The existing list is loaded first and the whole of it is written back afterwards, because
    // the cell can only be replaced as one text.
    params.set_text(Get_Text(Col_Id, Row_No));
    params.add_param_text(param_id, V);
    Set_Text(Col_Id, Row_No, params.text());
}

void O_Data_Table::Set_Current_value(std::string_view Col_Id, const O_Value& V) {
    // The value's type selects the setter, and the column's type then decides how it is stored: a
    // number put into a date column becomes a date text. Values of other types, memo included,
    // leave the cell unchanged.
    switch (V.Data_Type()) {
        case IS_TEXT:
            Set_Cell_AsText(Col_Id, F_Current_Row, V.AsText());
            break;
        case IS_NUMBER:
            Set_Cell_AsNum(Col_Id, F_Current_Row, V.AsNum());
            break;
        case IS_DATE:
            Set_Cell_AsDate(Col_Id, F_Current_Row, V.AsDate());
            break;
        case IS_LOGIC:
            Set_Cell_AsLogic(Col_Id, F_Current_Row, V.AsLogic());
            break;
        default:
            break;
    }
}

// ---- Cursor

void O_Data_Table::set_Current_Row(int row) {
    // A row outside the table is ignored and the cursor stays where it was.
    if (valid_row(row)) F_Current_Row = row;
}

// In an empty table the cursor goes to -1, before any row, so that the cursor accessors find no
// cell.
void O_Data_Table::First() { F_Current_Row = f_rows_count == 0 ? -1 : 0; }

void O_Data_Table::Last() { F_Current_Row = f_rows_count == 0 ? 0 : f_rows_count - 1; }

// Moving past the last row parks the cursor at f_rows_count, the position Eof recognises. With 5
// rows and the cursor on 3, Next(4) aims at 7 and stops at 5; from there further calls do nothing.
void O_Data_Table::Next(int count) {
    if (F_Current_Row >= f_rows_count) return;
    // The sum is made in 64 bits so that a large count cannot overflow an int.
    long long row = static_cast<long long>(F_Current_Row) + count;
    F_Current_Row = row > f_rows_count - 1 ? f_rows_count : static_cast<int>(row);
}

// Stops at row 0: from row 2, Prior(5) gives 0. From the end position of 5 rows, Prior(1) gives
// row 4, the last one.
void O_Data_Table::Prior(int count) {
    if (F_Current_Row < 0) return;
    long long row = static_cast<long long>(F_Current_Row) - count;
    // The upper limit matters only for a negative count, which moves forward and could otherwise
    // exceed the range of an int.
    F_Current_Row = row < 0 ? 0 : static_cast<int>(std::min<long long>(row, INT32_MAX));
}

T_Logic O_Data_Table::Eof() const {
    // The row count is tested separately because First leaves the cursor at -1 in an empty table,
    // which the comparison alone would not see as the end. An empty table is thus at its end and
    // its beginning at once.
    return Bool_To_Logic(f_rows_count == 0 || F_Current_Row >= f_rows_count);
}

// Needs the same separate test for an empty table, since Last sets the cursor to 0 there.
T_Logic O_Data_Table::Bof() const { return Bool_To_Logic(f_rows_count == 0 || F_Current_Row < 0); }

}  // namespace qzv
