// Company info, grid cells, form-added menu and dictionary descriptions, folder files and
// bilingual list-item lines.
#include "core/descriptors.h"

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/main_settings.h"
#include "core/numbers.h"

namespace qzv {

// ---- O_Comp_Info ----

void O_Comp_Info::Assign(const O_Comp_Info& other) {
    F_Comp_Id = other.F_Comp_Id;
    F_Module_Id = other.F_Module_Id;
    F_Get_Comp_Event = other.F_Get_Comp_Event;
}

std::string O_Comp_Info::Comp_Id() const {
    if (F_Get_Comp_Event) {
        // The event writes into a copy, so its answer reaches the caller while the stored id stays
        // as it was set. An event that leaves the text alone gives back the stored id, even an
        // empty one, because the session's company is not asked on this path.
        std::string text = F_Comp_Id;
        F_Get_Comp_Event(&text);
        return text;
    }
    if (F_Comp_Id.empty()) return Get_Session_Comp_Id(Default_Session_Id());
    return F_Comp_Id;
}

// ---- O_Cell_Info ----

O_Cell_Info::~O_Cell_Info() = default;

void O_Cell_Info::init_data() {
    FActive = Logic_True;
    FChanged = Logic_False;
    FColor = clNone;
    f_text_buffer.clear();
}

O_Format& O_Cell_Info::Cell_Format() {
    // Any call here creates the format, and Has_Cell_Format answers true from then on. Code that
    // must not create one tests the pointer first, as Assign does with the other cell.
    if (!FCell_Format) FCell_Format = std::make_unique<O_Format>();
    return *FCell_Format;
}

void O_Cell_Info::set_Cell_Format(const O_Format& format) { Cell_Format().Assign(format); }

long double O_Cell_Info::buffer_asnum() const { return Text_To_Num(f_text_buffer); }

void O_Cell_Info::set_buffer_asnum(long double number) { f_text_buffer = Num_To_Str(number); }

// The dictionary id and entry, the control mode, the session id and the text buffer are not
// copied; the cell keeps its own.
void O_Cell_Info::Assign(const O_Cell_Info& other) {
    if (&other == this) return;
    FActive = other.FActive;
    FChanged = other.FChanged;
    FColor = other.FColor;
    if (other.FCell_Format)
        Cell_Format().Assign(*other.FCell_Format);
    else
        FCell_Format.reset();
}

// ---- O_Cell_Data ----

O_Cell_Data::O_Cell_Data(T_Data_Type data_type, T_Logic single_value)
    : F_Single_Value(single_value), FBuffer_Latin(data_type), FOld_value_Latin(data_type) {
    // With no Arabic pair, Buffer_Arab and Old_Value_Arab answer the Latin values, so a change
    // made through either language is seen by both.
    if (single_value == Logic_False) F_Arab = std::make_unique<Arabic_Values>(data_type);
}

void O_Cell_Data::clear() {
    FBuffer_Latin.Clear();
    FOld_value_Latin.Clear();
    if (F_Arab) {
        F_Arab->Buffer.Clear();
        F_Arab->Old_Value.Clear();
    }
}

void O_Cell_Data::Assign(O_Cell_Data& other) {
    if (&other == this) return;
    // Arabic values pass only between two bilingual cells; in other pairings just the Latin
    // values, state and hints are taken. O_Cells_Data::Assign avoids a mixed pair by building the
    // new cell with the source's Single_Value.
    if (F_Arab && other.F_Arab) {
        F_Arab->Buffer.Assign(&other.F_Arab->Buffer);
        F_Arab->Old_Value.Assign(&other.F_Arab->Old_Value);
    }
    FBuffer_Latin.Assign(&other.FBuffer_Latin);
    FOld_value_Latin.Assign(&other.FOld_value_Latin);
    FCell_Info.Assign(other.FCell_Info);
    FHint_Arab = other.FHint_Arab;
    FHint_Latin = other.FHint_Latin;
}

void O_Cell_Data::Set_Data_Type(T_Data_Type data_type) {
    FBuffer_Latin.set_Data_Type(data_type);
    FOld_value_Latin.set_Data_Type(data_type);
    if (F_Arab) {
        F_Arab->Buffer.set_Data_Type(data_type);
        F_Arab->Old_Value.set_Data_Type(data_type);
    }
}

void Set_Cell_Data_Type(O_Cell_Data& cell, T_Data_Type data_type) { cell.Set_Data_Type(data_type); }

// ---- O_Cells_Data ----

namespace {

// The values through which rows kept by value are read and changed: one per thread for reads,
// one for changes, so that a change may read another row.
O_Value& Reading_Value() {
    thread_local O_Value value;
    return value;
}

O_Value& Changing_Value() {
    thread_local O_Value value;
    return value;
}

// Puts a text back into its row when the change is done, even when the change throws.
struct Text_Loan {
    // The constructor swaps the text into the value, and the destructor swaps it out with whatever
    // was done to it. In between, the lent string holds the value's leftover text and must not be
    // read as the row's. Copying is forbidden because a second destructor would swap again and
    // undo the return.
    Text_Loan(O_Value& value, std::string& text) : value_(value), text_(text) {
        value_.Exchange_Text(text_);
    }
    ~Text_Loan() { value_.Exchange_Text(text_); }
    Text_Loan(const Text_Loan&) = delete;
    Text_Loan& operator=(const Text_Loan&) = delete;
    O_Value& value_;
    std::string& text_;
};

}  // namespace

O_Cells_Data::~O_Cells_Data() = default;

namespace {

// Whether a value of the list's type assigned a value of the given type takes the other's
// stored text as it is (O_Value::Assign_Value): texts from texts, memos from anything, dates
// from texts and dates.
bool Takes_Text_As_It_Is(T_Data_Type list_type, T_Data_Type other_type) {
    const bool other_text = other_type == IS_TEXT || other_type == IS_TABLE ||
                            other_type == IS_MEMO || other_type == IS_UNKNOWN;
    switch (list_type) {
        case IS_TEXT:
        case IS_UNKNOWN:
            return other_text;
        case IS_MEMO:
            return true;
        case IS_DATE:
            return other_text || other_type == IS_DATE;
        default:
            // Numbers, times and logic values end here, so their texts are written by conversion
            // instead of being copied.
            return false;
    }
}

const std::string& Empty_Text() {
    static const std::string empty;
    return empty;
}

}  // namespace

// Add_Row and Insert_Row do not test this themselves; the caller asks before adding rows of a type
// by value.
bool O_Cells_Data::Kept_By_Value(T_Data_Type data_type) {
    switch (data_type) {
        case IS_TEXT:
        case IS_NUMBER:
        case IS_MEMO:
        case IS_DATE:
        case IS_TIME:
        case IS_LOGIC:
        case IS_UNKNOWN:
            return true;
        default:
            return false;
    }
}

O_Cells_Data::Row O_Cells_Data::New_Row(std::unique_ptr<O_Cell_Data> cell, std::string text,
                                        int decimals) {
    Row row;
    row.cell = std::move(cell);
    row.text = std::move(text);
    row.decimals = decimals;
    return row;
}

std::string O_Cells_Data::Old_Text(const Row& row) {
    // The accepted text has three forms: the mark (same as the value's text), a string of its own,
    // or neither, which means empty.
    if (row.old_same) return row.text;
    return row.old_text ? *row.old_text : std::string();
}

void O_Cells_Data::Set_Old_Text(Row& row, std::string text) {
    // The comparison is with the row's present text, so the row's new text must be in place before
    // this call. With text "7", an accepted "5" gets its own string, an accepted "7" sets only the
    // mark, and an accepted "" leaves neither.
    row.old_same = text == row.text;
    if (row.old_same || text.empty())
        row.old_text.reset();
    else if (row.old_text)
        *row.old_text = std::move(text);
    else
        row.old_text = std::make_unique<std::string>(std::move(text));
}

// Hands out a changeable row from a const method because f_rows is mutable: reading may have to
// make a cell. The reference is good only until rows are added or removed.
O_Cells_Data::Row& O_Cells_Data::row_at(int index) const {
    if (index < 0 || index >= count()) throw List_Index_Error(index);
    return f_rows[static_cast<std::size_t>(index)];
}

O_Cell_Data& O_Cells_Data::make(Row& row, int index) const {
    auto cell = std::make_unique<O_Cell_Data>(f_data_type, Logic_True);
    // Taken before the exchange below, because a row marked old_same reads its accepted text from
    // row.text, which the exchange empties into the cell.
    std::string old = Old_Text(row);
    cell->Buffer_Latin().Exchange_Text(row.text);
    cell->Old_Value_Latin().Exchange_Text(old);
    cell->Buffer_Latin().set_Decimals(row.decimals);
    cell->Cell_Info().FChanged = row.changed;
    cell->Cell_Info().FActive = row.active;
    cell->f_index_hint = index;
    // The exchange left the new value's former text here. It is dropped along with the old text,
    // since the cell now holds the row and these fields are no longer read.
    row.text = std::string();
    row.old_text.reset();
    row.old_same = false;
    row.cell = std::move(cell);
    // Called last, when the cell is filled and already in its row, so the handler can reach it
    // through the list. The handler must not add or remove rows, because the row reference is used
    // again on return.
    if (f_on_cell_made) f_on_cell_made(*row.cell);
    return *row.cell;
}

void O_Cells_Data::make_all() const {
    for (int i = 0; i < count(); ++i)
        if (!f_rows[static_cast<std::size_t>(i)].cell) make(f_rows[static_cast<std::size_t>(i)], i);
}

O_Cell_Data* O_Cells_Data::Get_Cell_Data(int index) const {
    // An index out of range gives null here, whereas the methods that go through row_at throw.
    if (index < 0 || index >= count()) return nullptr;
    Row& row = f_rows[static_cast<std::size_t>(index)];
    return row.cell ? row.cell.get() : &make(row, index);
}

void O_Cells_Data::SetData_Type(T_Data_Type data_type) {
    if (data_type == f_data_type) return;
    // Rows kept by value become cells first: a cell's change of type is what the row's value
    // goes through.
    make_all();
    // Changed only after make_all, because make builds cells of the list's current type. Each text
    // is thus loaded under the old type and then retyped in its cell, and the loop can rely on
    // every row having one.
    f_data_type = data_type;
    for (const Row& row : f_rows) Set_Cell_Data_Type(*row.cell, data_type);
}

void O_Cells_Data::Add(std::unique_ptr<O_Cell_Data> cell) {
    if (!cell) return;
    Set_Cell_Data_Type(*cell, f_data_type);
    f_rows.push_back(New_Row(std::move(cell), {}, 0));
}

void O_Cells_Data::Insert(int index, std::unique_ptr<O_Cell_Data> cell) {
    // A null cell is ignored before the index is checked, so it raises no error even with an index
    // out of range.
    if (!cell) return;
    if (index < 0 || index > count()) throw List_Index_Error(index);
    Set_Cell_Data_Type(*cell, f_data_type);
    f_rows.insert(f_rows.begin() + index, New_Row(std::move(cell), {}, 0));
}

void O_Cells_Data::Add_Row(std::string text, int decimals) {
    f_rows.push_back(New_Row(nullptr, std::move(text), decimals));
}

void O_Cells_Data::Insert_Row(int index, std::string text, int decimals) {
    if (index < 0 || index > count()) throw List_Index_Error(index);
    f_rows.insert(f_rows.begin() + index, New_Row(nullptr, std::move(text), decimals));
}

std::unique_ptr<O_Cell_Data> O_Cells_Data::Delete(int index) {
    Row& row = row_at(index);
    if (!row.cell) make(row, index);
    // Moved out before the erase, which would otherwise free the cell along with its row.
    std::unique_ptr<O_Cell_Data> cell = std::move(row.cell);
    f_rows.erase(f_rows.begin() + index);
    return cell;
}

void O_Cells_Data::Remove(int index) {
    // Called only for its range check, which throws; no cell is made for a row about to go.
    row_at(index);
    f_rows.erase(f_rows.begin() + index);
}

void O_Cells_Data::Exchange_Rows(int index, int index2) {
    if (index < 0 || index >= count() || index2 < 0 || index2 >= count()) return;
    // Only the row records trade places, so made cells keep their addresses, but their
    // f_index_hint still tells the former position.
    std::swap(f_rows[static_cast<std::size_t>(index)], f_rows[static_cast<std::size_t>(index2)]);
}

void O_Cells_Data::Put_In_Order(const std::vector<int>& order) {
    std::vector<Row> rows;
    rows.reserve(order.size());
    // Rows are moved, not copied: order {2, 0, 1} turns A, B, C into C, A, B. A repeated index
    // would pick up a row already emptied, and an index left out would lose its row.
    for (int i : order) rows.push_back(std::move(row_at(i)));
    f_rows = std::move(rows);
}

void O_Cells_Data::Assign(const O_Cells_Data& other) {
    if (&other == this) return;
    f_rows.clear();
    f_rows.reserve(other.f_rows.size());
    for (int i = 0; i < other.count(); ++i) {
        const Row& from = other.f_rows[static_cast<std::size_t>(i)];
        if (from.cell || other.f_data_type != f_data_type) {
            // A copy as a new cell assigned from the other's (made first when needed).
            O_Cell_Data* source = other.Get_Cell_Data(i);
            auto cell = std::make_unique<O_Cell_Data>(f_data_type, source->Single_Value());
            cell->Assign(*source);
            Add(std::move(cell));
            continue;
        }
        // The same as a new cell's assignment: each value assigned into an empty one of the
        // type, the decimals not copied, the state copied.
        Row row = New_Row(nullptr, {}, 0);
        row.changed = from.changed;
        row.active = from.active;
        O_Value& source = Reading_Value();
        source.set_Data_Type(f_data_type);
        // A copy, because the loan swaps the text out of the string it is given and the other
        // list's row must stay whole. The source sits in the reading value while change works on
        // the changing one, so the two do not collide.
        std::string from_text = from.text;
        change(row.text, [&](O_Value& v) {
            Text_Loan loan(source, from_text);
            v.Assign(&source);
        });
        std::string from_old = Old_Text(from);
        std::string old;
        change(old, [&](O_Value& v) {
            Text_Loan loan(source, from_old);
            v.Assign(&source);
        });
        // Comes after row.text has its final form, so that an equal accepted text is again kept as
        // a mark only.
        Set_Old_Text(row, std::move(old));
        f_rows.push_back(std::move(row));
    }
}

void O_Cells_Data::Exchange_Cells(O_Cells_Data& other) {
    if (f_data_type != other.f_data_type) {
        // Cells are made while each list still has its own type, so every text is loaded under the
        // type it was stored for and retyped after the swap. Lists of one type just swap their
        // rows and make no cells.
        make_all();
        other.make_all();
    }
    f_rows.swap(other.f_rows);
    if (f_data_type == other.f_data_type) return;
    for (const Row& row : f_rows) Set_Cell_Data_Type(*row.cell, f_data_type);
    for (const Row& row : other.f_rows) Set_Cell_Data_Type(*row.cell, other.f_data_type);
}

// The value returned is shared by all lists on the thread. Two results for rows without cells are
// the same object, so Value(1) and Value(2) cannot be held side by side: the second call replaces
// the first one's text.
const O_Value& O_Cells_Data::loaded(const std::string& text) const {
    O_Value& value = Reading_Value();
    value.set_Data_Type(f_data_type);
    std::string copy = text;
    value.Exchange_Text(copy);
    return value;
}

const O_Value& O_Cells_Data::Value(int index) const {
    const Row& row = row_at(index);
    return row.cell ? row.cell->Buffer_Latin() : loaded(row.text);
}

const O_Value& O_Cells_Data::Old_Value(int index) const {
    const Row& row = row_at(index);
    if (row.cell) return row.cell->Old_Value_Latin();
    if (row.old_same) return loaded(row.text);
    return loaded(row.old_text ? *row.old_text : Empty_Text());
}

void O_Cells_Data::change(std::string& text, const std::function<void(O_Value&)>& change_of) const {
    O_Value& value = Changing_Value();
    // The type is set before the text is lent, so retyping works on the leftover text and not on
    // the row's. The thread has one changing value, so change_of must not start another change of
    // a row without a cell.
    value.set_Data_Type(f_data_type);
    Text_Loan loan(value, text);
    change_of(value);
    // A change that retyped the value leaves it as a value of the list's type would be.
    if (value.Data_Type() != f_data_type) value.set_Data_Type(f_data_type);
}

void O_Cells_Data::Change_Value(int index, const std::function<void(O_Value&)>& change_of) {
    Row& row = row_at(index);
    if (row.cell) {
        change_of(row.cell->Buffer_Latin());
        return;
    }
    // The accepted text stays what it was while the value changes, also for a read of it
    // meanwhile.
    std::string old = Old_Text(row);
    // While the text is on loan, row.text holds something else, so the mark cannot stand for the
    // accepted text and a string of its own takes over. For an accepted "5" changed to "7", that
    // string stays; if the value ends as "5" again, Set_Old_Text frees it and restores the mark.
    if (row.old_same && !old.empty()) row.old_text = std::make_unique<std::string>(old);
    row.old_same = false;
    change(row.text, change_of);
    Set_Old_Text(row, std::move(old));
}

void O_Cells_Data::Change_Old_Value(int index, const std::function<void(O_Value&)>& change_of) {
    Row& row = row_at(index);
    if (row.cell) {
        change_of(row.cell->Old_Value_Latin());
        return;
    }
    std::string old = Old_Text(row);
    // Works on a local copy, so a change that throws leaves the row's accepted text as it was.
    change(old, change_of);
    Set_Old_Text(row, std::move(old));
}

void O_Cells_Data::Assign_Value(int index, const O_Value& value) {
    Row& row = row_at(index);
    if (!row.cell && f_data_type == IS_NUMBER) {
        // A number's value writes the number's text unless it holds an equal number already.
        const long double number = value.AsNum();
        // Equal numbers keep the row's present spelling, and its accepted text is left alone too.
        if (number == Text_To_Num(row.text)) return;
        // Read before row.text is overwritten, because the mark refers to that text. A row "5"
        // marked as accepted and assigned 7 ends with its accepted text still "5", now in its own
        // string.
        std::string old = Old_Text(row);
        row.text = Num_To_Str(number);
        Set_Old_Text(row, std::move(old));
        return;
    }
    if (row.cell || !Takes_Text_As_It_Is(f_data_type, value.Data_Type())) {
        // The value may be one that Value() returned for another row: changes use their own
        // scratch value, so it is not overwritten while being read.
        Change_Value(index, [&value](O_Value& v) { v.Assign_Value(&value); });
        return;
    }
    if (value.Text() == row.text) return;
    std::string old = Old_Text(row);
    row.text = value.Text();
    Set_Old_Text(row, std::move(old));
}

void O_Cells_Data::Accept_Value(int index) {
    Row& row = row_at(index);
    if (!row.cell) {
        // A value assigned its own text keeps it, but for a logic value, which writes "1" or
        // "0"; types that take the text as it is take the value's.
        const bool canonical = f_data_type != IS_LOGIC || row.text == "1" || row.text == "0";
        // Text, memo, date and unknown rows always finish here. Of the others, number and time
        // rows finish only when already marked the same, and logic rows need a text of "1" or "0"
        // as well.
        if ((row.old_same && canonical) || Takes_Text_As_It_Is(f_data_type, f_data_type)) {
            row.old_same = true;
            row.old_text.reset();
            return;
        }
        if (f_data_type == IS_NUMBER) {
            const long double number = Text_To_Num(row.text);
            std::string old = Old_Text(row);
            // When both texts read as the same number, the accepted one keeps its spelling;
            // otherwise it is written afresh from the number.
            if (number != Text_To_Num(old)) old = Num_To_Str(number);
            Set_Old_Text(row, std::move(old));
            return;
        }
    }
    // Reached by made cells and by the time and logic rows not settled above. The value may sit in
    // the reading scratch, which Change_Old_Value leaves alone.
    const O_Value& value = Value(index);
    Change_Old_Value(index, [&value](O_Value& old) { old.Assign(&value); });
}

T_Logic O_Cells_Data::Changed(int index) const {
    const Row& row = row_at(index);
    return row.cell ? row.cell->Cell_Info().FChanged : row.changed;
}

void O_Cells_Data::Set_Changed(int index, T_Logic on) {
    // The conditional below yields the field itself, not a copy, so one assignment serves both a
    // made cell and a bare row.
    Row& row = row_at(index);
    (row.cell ? row.cell->Cell_Info().FChanged : row.changed) = on;
}

T_Logic O_Cells_Data::Active(int index) const {
    const Row& row = row_at(index);
    return row.cell ? row.cell->Cell_Info().FActive : row.active;
}

void O_Cells_Data::Set_Active(int index, T_Logic on) {
    Row& row = row_at(index);
    (row.cell ? row.cell->Cell_Info().FActive : row.active) = on;
}

// ---- helpers ----

Text_Lines Get_Folder_Files(std::string_view folder, std::string_view mask) {
    Text_Lines files;
    // Folder and mask are joined as they stand, with no separator put between them here.
    for (const std::string& name : Get_Dir_Files(std::string(folder) + std::string(mask), mask))
        files.add(name);
    return files;
}

void Split_Lang_List_Lines(const Text_Lines& lines, Text_Lines& arabic_captions,
                           Text_Lines& latin_captions, Text_Lines& arabic_values,
                           Text_Lines& latin_values) {
    for (const Text_Line& line : lines) {
        if (Is_Empty_Text(line.text)) continue;
        Text_Lines parts = Split_By_Char(line.text, U';');
        if (parts.count() == 0) continue;
        // Only the language part is trimmed; caption and value are added as split.
        T_Language language = Text_To_Language(Trim_Text(parts[0]));
        Text_Lines* captions = nullptr;
        Text_Lines* values = nullptr;
        if (language == ARABIC) {
            captions = &arabic_captions;
            values = &arabic_values;
        } else if (language == LATIN) {
            captions = &latin_captions;
            values = &latin_values;
        } else {
            continue;
        }
        // Caption and value are added independently, so "1;Yes" adds a caption without a value.
        // Matching the two lists by index needs all three parts on every line. Parts after the
        // third are ignored, so a value cannot contain a semicolon.
        if (parts.count() > 1) captions->add(parts[1]);
        if (parts.count() > 2) values->add(parts[2]);
    }
}

}  // namespace qzv
