// Data table rows as field records and back, copying and appending tables and single rows, and
// the value lists of one column.
#include <unordered_set>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/text_search.h"

namespace qzv {

// Moves cell values between tables, field records and text lists. Table copies either take stored
// values by column position, or match columns by id and pass the values as text, so that differing
// column types are bridged. For records, fill_flds builds one from a row on behalf of the Row_As
// methods, and Update_Row_With_Flds writes one into a row. New rows come from Add_Empty_Row, whose
// result less one serves as the row's index into f_cells.
void O_Data_Table::copy_structure_from_table(const O_Data_Table& data_table) {
    Clear();
    create_structure_from_table(data_table);
}

// Adds the source rows after the rows already here. The stored Value is taken as it is, with no
// conversion between column types, so both tables need the same column order and types;
// copy_from_table ensures this by copying the structure first.
int O_Data_Table::copy_data_from_table(const O_Data_Table& data_table) {
    // Cells are copied by column number; columns this table lacks are not copied.
    int n = data_table.Rows_Count();
    int cols = std::min(Columns_Count(), data_table.Columns_Count());
    for (int r = 0; r < n; ++r) {
        int row = Add_Empty_Row() - 1;
        for (int c = 0; c < cols; ++c)
            F_Columns[c]->f_cells[row].Value = data_table.F_Columns[c]->f_cells[r].Value;
    }
    return 0;
}

void O_Data_Table::copy_from_table(const O_Data_Table& data_table) {
    // Without this test a table copied to itself would be cleared before its rows were read.
    if (&data_table == this) return;
    copy_structure_from_table(data_table);
    copy_data_from_table(data_table);
}

void O_Data_Table::Append_from_Table(const O_Data_Table& Data_Table) {
    create_structure_from_table(Data_Table);
    // Holds, for each source column, the index of the column here with the same id; a negative
    // entry means there is none and its cells are skipped. Resolving the ids once avoids a lookup
    // per cell.
    std::vector<int> target(Data_Table.Columns_Count());
    for (int c = 0; c < Data_Table.Columns_Count(); ++c)
        target[c] = Get_Col_Index(Data_Table.F_Columns[c]->F_Id);
    int n = Data_Table.Rows_Count();
    for (int r = 0; r < n; ++r) {
        int row = Add_Empty_Row() - 1;
        for (int c = 0; c < Data_Table.Columns_Count(); ++c) {
            if (target[c] < 0) continue;
            const O_Data_Column& from = *Data_Table.F_Columns[c];
            O_Data_Column& to = *F_Columns[target[c]];
            // The value is read as text under the source column's type and stored under the target
            // column's type, since columns sharing an id may differ in type.
            to.f_cells[row].Set_AsText(to.F_Data_Type,
                                       from.f_cells[r].Get_AsText(from.F_Data_Type));
        }
    }
}

void O_Data_Table::Assign2table(O_Data_Table& Data_Table) const {
    if (&Data_Table == this) return;
    Data_Table.Clear();
    Data_Table.Append_from_Table(*this);
}

// Fills only the columns that both tables have and adds none. The source is walked with its own
// cursor, which is why it is not const and its current row changes.
void O_Data_Table::Append_Data_Table(O_Data_Table& Data_Table) {
    std::vector<std::string> common;
    for (int c = 0; c < Data_Table.Columns_Count(); ++c)
        if (Column(Data_Table.F_Columns[c]->F_Id)) common.push_back(Data_Table.F_Columns[c]->F_Id);
    // A table appended to itself takes its rows once, not the rows it gains on the way.
    int rows_left = Data_Table.Rows_Count();
    // For another table rows_left stays fixed and Eof ends the loop. For a table of 3 rows
    // appended to itself it falls from 3 to 0, so the loop stops after 3 additions, leaving 6
    // rows.
    for (Data_Table.First(); Data_Table.Eof() == Logic_False && rows_left > 0; Data_Table.Next()) {
        int row = Add_Empty_Row() - 1;
        for (const auto& id : common) Set_Cell_AsText(id, row, Data_Table.Get_AsText(id));
        if (&Data_Table == this) --rows_left;
    }
}

int O_Data_Table::Append_row_from_Data_Table(const O_Data_Table& from_Data_Table, int from_row) {
    // Tested before the empty row is added, so a bad index throws with this table unchanged.
    if (!from_Data_Table.valid_row(from_row)) throw Data_Table_Index_Error(from_row);
    int row = Add_Empty_Row() - 1;
    for (auto& col : F_Columns) {
        int c = from_Data_Table.Get_Col_Index(col->F_Id);
        if (c < 0) continue;
        const O_Data_Column& from = *from_Data_Table.F_Columns[c];
        col->f_cells[row].Set_AsText(col->F_Data_Type,
                                     from.f_cells[from_row].Get_AsText(from.F_Data_Type));
    }
    return row;
}

int O_Data_Table::col_data2text_list(std::string_view Col_Id, Text_Lines& list) const {
    int c = Get_Col_Index(Col_Id);
    // An unknown column also returns 0, and leaves the list as the caller passed it, because the
    // clearing comes later.
    if (c < 0) return 0;
    const O_Data_Column& col = *F_Columns[c];
    list.clear();
    for (const auto& cell : col.f_cells) list.add(cell.Get_AsText(col.F_Data_Type));
    return 0;
}

std::unique_ptr<Text_Lines> O_Data_Table::col_data_as_text_list(std::string_view Col_Id) const {
    auto list = std::make_unique<Text_Lines>();
    col_data2text_list(Col_Id, *list);
    return list;
}

int O_Data_Table::col_data2unique_text_list(std::string_view Col_Id, Text_Lines& list) const {
    int c = Get_Col_Index(Col_Id);
    if (c < 0) return 0;
    const O_Data_Column& col = *F_Columns[c];
    list.clear();
    // The list compares ignoring case; a set of upper-cased texts keeps the test linear.
    std::unordered_set<std::string> held;
    for (const auto& cell : col.f_cells) {
        std::string text = cell.Get_AsText(col.F_Data_Type);
        // The first spelling met is the one kept, in row order: "Ab", "AB", "cd" gives "Ab", "cd".
        if (held.insert(Upper_Text(text)).second) list.add(text);
    }
    return 0;
}

std::unique_ptr<Text_Lines> O_Data_Table::col_data_as_unique_text_list(
    std::string_view Col_Id) const {
    auto list = std::make_unique<Text_Lines>();
    col_data2unique_text_list(Col_Id, *list);
    return list;
}

// ---- Rows to field records

void O_Data_Table::fill_flds(int Row_No, O_Flds& flds, bool saved_only) const {
    flds.clear_data();
    // An invalid row number is not an error: the record still gets its fields with id and type,
    // but no values are set.
    bool valid = valid_row(Row_No);
    for (const auto& c : F_Columns) {
        if (saved_only && c->f_saved != Logic_True) continue;
        auto fld = O_Fld::Create(c->F_Id, c->F_Data_Type);
        if (valid) {
            const O_Data_Value& v = c->f_cells[Row_No];
            T_Data_Type t = c->F_Data_Type;
            switch (t) {
                case IS_TEXT:
                case IS_MEMO:
                    fld->set_AsText(v.Get_AsText(t));
                    break;
                case IS_NUMBER:
                    fld->set_AsNum(v.Get_AsNum(t));
                    break;
                case IS_DATE:
                    fld->set_AsDate(v.Get_AsDate(t));
                    break;
                case IS_LOGIC:
                    fld->set_AsLogic(v.Get_AsLogic(t));
                    break;
                // A column of another type still yields a field, just without a value.
                default:
                    break;
            }
        }
        flds.Add_Force(std::move(fld));
    }
}

void O_Data_Table::copy_Row2Flds(int Row_No, O_Flds& flds) const { fill_flds(Row_No, flds, false); }

std::unique_ptr<O_Flds> O_Data_Table::Row_As_Flds(int Row_No) const {
    auto flds = std::make_unique<O_Flds>();
    fill_flds(Row_No, *flds, false);
    return flds;
}

std::unique_ptr<O_Flds> O_Data_Table::Row_As_saved_Flds(int Row_No) const {
    auto flds = std::make_unique<O_Flds>();
    fill_flds(Row_No, *flds, true);
    return flds;
}

std::unique_ptr<O_Flds> O_Data_Table::Flds() const { return Row_As_Flds(F_Current_Row); }

std::unique_ptr<O_Fld> O_Data_Table::Get_Fld(std::string_view Fld_Name) const {
    int c = Get_Col_Index(Fld_Name);
    // An unknown column gives a null pointer, whereas a current row that is not valid gives a
    // field with no value set.
    if (c < 0) return nullptr;
    const O_Data_Column& col = *F_Columns[c];
    auto fld = O_Fld::Create(Fld_Name, col.F_Data_Type);
    if (valid_row(F_Current_Row)) fld->set_AsText(col.Get_asText(F_Current_Row));
    return fld;
}

// ---- Field records to rows

void O_Data_Table::Update_Row_With_Flds(int Row_No, const O_Flds& Rec_Flds) {
    // Returns before column_or_add is reached, so an invalid row leaves the columns alone too.
    if (!valid_row(Row_No)) return;
    for (int i = 0; i < Rec_Flds.count(); ++i) {
        const O_Fld* f = Rec_Flds.Get(i);
        if (!f) continue;
        O_Data_Column* col = column_or_add(f->Fld_Name(), f->Data_Type());
        O_Data_Value& v = col->f_cells[Row_No];
        T_Data_Type t = col->F_Data_Type;
        // The field's type picks the setter, while t tells it the column's type: a number field
        // meeting a text column goes through Set_AsNum with IS_TEXT.
        switch (f->Data_Type()) {
            case IS_TEXT:
                v.Set_AsText(t, f->AsText());
                break;
            case IS_NUMBER:
                v.Set_AsNum(t, f->AsNum());
                break;
            case IS_MEMO:
                v.Set_Asmemo(t, f->AsText());
                break;
            case IS_DATE:
                v.Set_AsDate(t, f->AsDate());
                break;
            case IS_LOGIC:
                v.Set_AsLogic(t, f->AsLogic());
                break;
            default:
                break;
        }
    }
}

int O_Data_Table::Add_Row_From_Flds(const O_Flds& Rec_Flds) {
    // The row must exist first, because Update_Row_With_Flds ignores a row number that is not
    // valid.
    int row = Add_Empty_Row() - 1;
    Update_Row_With_Flds(row, Rec_Flds);
    return row;
}

int O_Data_Table::fill_row_from_flds(const O_Flds& flds, int row_no) {
    for (int i = 0; i < flds.count(); ++i) {
        const O_Fld* f = flds.Get(i);
        if (!f) continue;
        // Values of every type go over as text here, unlike the typed setters in
        // Update_Row_With_Flds.
        column_or_add(f->Fld_Name(), f->Data_Type())->Set_asText(row_no, f->AsText());
    }
    return 0;
}

std::unique_ptr<O_Flds_list> O_Data_Table::data_table2flds_list() const {
    auto list = std::make_unique<O_Flds_list>();
    fill_data_table2flds_list("", *list);
    return list;
}

void O_Data_Table::fill_data_table2flds_list(std::string_view fld_id_prefix,
                                             O_Flds_list& list) const {
    if (F_Columns.empty()) return;
    for (int r = 0; r < f_rows_count; ++r) {
        auto flds = Row_As_Flds(r);
        // Ids count from 1 while rows count from 0: with the prefix "rec", row 0 becomes "rec_1".
        // A blank prefix leaves f_id as Row_As_Flds made it.
        if (!Is_Empty_Text(fld_id_prefix))
            flds->f_id = std::string(fld_id_prefix) + "_" + std::to_string(r + 1);
        list.Add(std::move(flds));
    }
}

void O_Data_Table::flds_list2data_table(const O_Flds_list& flds_list) {
    if (flds_list.count() == 0) return;
    // The first record alone sets the structure; fields found only in later records reach
    // column_or_add as their rows are added. Null records add no row.
    if (const O_Flds* first = flds_list.Get(0)) Create_Struct_From_Flds(*first);
    for (int i = 0; i < flds_list.count(); ++i)
        if (const O_Flds* rec = flds_list.Get(i)) Add_Row_From_Flds(*rec);
}

}  // namespace qzv
