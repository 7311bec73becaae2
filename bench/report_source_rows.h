// The rows the report benchmarks lay out (two codes, two names and four amounts per row, in a
// data table kept between runs and refilled only when the row count changes) and their columns.
#pragma once

#include <string>

#include "core/data_table.h"
#include "platform/component/component.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"

namespace qzv::bench_rows {

inline constexpr int column_count = 8;

inline O_Data_Table& source_rows(int rows) {
    static O_Data_Table table;
    if (table.Columns_Count() == 0)
        for (int c = 0; c < column_count; ++c) {
            const std::string id = "F" + std::to_string(c);
            if (c < 4)
                table.Add_text_Column(id);
            else
                table.Add_num_Column(id);
        }
    if (table.Rows_Count() != rows) {
        table.Clear_Rows();
        for (int r = 0; r < rows; ++r) {
            const int row = table.Add_Empty_Row() - 1;
            for (int c = 0; c < column_count; ++c) {
                const std::string id = "F" + std::to_string(c);
                if (c < 4)
                    table.Set_Text(id, row, "T" + std::to_string(r * 8 + c));
                else
                    table.Set_Num(id, row, r % 97 + c * 0.25L);
            }
        }
    }
    return table;
}

// The table's columns over those rows: two codes, two names and four summed amounts, each
// `width` wide.
inline void Add_Source_Columns(o_rep_table& table, int width) {
    for (int c = 0; c < column_count; ++c) {
        O_Rep_Column* column = nullptr;
        if (c < 2)
            column = plat::Make<O_Rep_ID_Column>(&table);
        else if (c < 4)
            column = plat::Make<O_Rep_Text_Column>(&table);
        else
            column = plat::Make<O_Rep_Num_Column>(&table);
        const std::string id = "F" + std::to_string(c);
        column->set_Id(id);
        column->Fld_Name_Arab = column->Fld_Name_Latin = id;
        column->set_Width(width);
        column->order = c;
        if (c >= 4) column->make_column_summed();
        table.Add_Column(column);
    }
}

}  // namespace qzv::bench_rows
