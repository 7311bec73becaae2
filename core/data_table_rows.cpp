// Copying and appending data tables and single rows, and the value lists of one column.
#include <unordered_set>

#include "core/data_table.h"
#include "core/text_search.h"

namespace qzv {

void O_Data_Table::copy_structure_from_table(const O_Data_Table& data_table) {
    Clear();
    create_structure_from_table(data_table);
}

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
    if (&data_table == this) return;
    copy_structure_from_table(data_table);
    copy_data_from_table(data_table);
}

void O_Data_Table::Append_from_Table(const O_Data_Table& Data_Table) {
    create_structure_from_table(Data_Table);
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

void O_Data_Table::Append_Data_Table(O_Data_Table& Data_Table) {
    std::vector<std::string> common;
    for (int c = 0; c < Data_Table.Columns_Count(); ++c)
        if (Column(Data_Table.F_Columns[c]->F_Id)) common.push_back(Data_Table.F_Columns[c]->F_Id);
    // A table appended to itself takes its rows once, not the rows it gains on the way.
    int rows_left = Data_Table.Rows_Count();
    for (Data_Table.First(); Data_Table.Eof() == Logic_False && rows_left > 0; Data_Table.Next()) {
        int row = Add_Empty_Row() - 1;
        for (const auto& id : common) Set_Cell_AsText(id, row, Data_Table.Get_AsText(id));
        if (&Data_Table == this) --rows_left;
    }
}

int O_Data_Table::Append_row_from_Data_Table(const O_Data_Table& from_Data_Table, int from_row) {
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

}  // namespace qzv
