// The rows the report benchmarks lay out: two codes, two names and four amounts per row, in a
// data table kept between runs and refilled only when the row count changes.
#pragma once

#include <string>

#include "core/data_table.h"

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

}  // namespace qzv::bench_rows
