// The cross table read from SQL.
#include "reports/catalogue/cross_table.h"

#include <unordered_map>

#include "core/data_table.h"
#include "core/text_basics.h"
#include "data/record_reads.h"

namespace qzv {

namespace {

// Pivots the rows of an SQL result into a table with one row per key and one number column per
// distinct column value. Fill_Cross_Table makes the text columns first, indexes the rows the
// target already holds, then walks the source rows and adds each value to its own column and to a
// total column. Number columns are made when their value is first met. The target is not cleared,
// so a second call adds to the figures already there.
O_Data_Column* text_column(O_Data_Table& target, const std::string& id) {
    O_Data_Column* column = target.Add_text_Column(id);
    column->F_Fld_Name = id;
    return column;
}

// The number column of the id, made with its dictionary id and captions when missing.
O_Data_Column* number_column(O_Data_Table& target, const std::string& id, std::string_view dict_id,
                             std::string_view caption_a, std::string_view caption_l) {
    if (O_Data_Column* column = target.Column(id)) return column;
    O_Data_Column* column = target.Add_num_Column(id);
    column->F_Fld_Name = id;
    column->f_dict_id = std::string(dict_id);
    column->F_Caption.Assign(caption_a.empty() ? id : std::string(caption_a),
                             caption_l.empty() ? id : std::string(caption_l));
    return column;
}

}  // namespace

std::string Sum_Column_Id(int n) { return "SUM_" + std::to_string(n); }

int Fill_Cross_Table(std::string_view session_id, std::string_view row_key_fld,
                     std::string_view col_fld, O_Data_Table& target, const Text_Lines& sql,
                     const std::vector<std::string>& extra_flds,
                     const std::vector<std::string>& value_flds, std::string_view col_caption_a,
                     std::string_view col_caption_l, std::string_view row_name_a,
                     std::string_view row_name_l, const O_Flds* values) {
    const std::string key_fld = Trim_Text(row_key_fld);
    const std::string column_fld = Trim_Text(col_fld);
    if (key_fld.empty() || column_fld.empty()) return 0;
    std::vector<std::string> copied{key_fld};
    for (const std::string& extra : extra_flds) copied.push_back(extra);
    for (std::string_view name : {row_name_a, row_name_l})
        if (!Trim_Text(name).empty()) copied.push_back(Trim_Text(name));
    // A name given twice, or a column left from an earlier fill, is found here and not added
    // again.
    for (const std::string& name : copied)
        if (target.Column(name) == nullptr) text_column(target, name);

    O_Data_Table source;
    const int result = Fast_Sql_To_Data_Table_Params(session_id, sql, values, source);
    const bool several = value_flds.size() > 1;
    std::unordered_map<std::string, int> rows;
    // Keys are trimmed here and in the source loop so that both meet in the map. When two target
    // rows share a key, emplace keeps the first and later amounts go there.
    for (int r = 0; r < target.Rows_Count(); ++r)
        rows.emplace(Trim_Text(target.Get_Cell_AsText(key_fld, r)), r);
    for (int s = 0; s < source.Rows_Count(); ++s) {
        const std::string key = Trim_Text(source.Get_Cell_AsText(key_fld, s));
        const std::string column_value = Trim_Text(source.Get_Cell_AsText(column_fld, s));
        // Rows_Count() is read before the row is added, so it is the index the new row will get;
        // for a known key emplace changes nothing and answers the existing row.
        auto [it, added] = rows.emplace(key, target.Rows_Count());
        if (added) {
            target.Add_Empty_Row();
            // The text fields come from the first source row of a key; later rows of that key add
            // only numbers.
            for (const std::string& name : copied)
                target.Column(name)->Set_asText(it->second, source.Get_Cell_AsText(name, s));
        }
        for (std::size_t n = 0; n < value_flds.size(); ++n) {
            // Column value "05" with two value fields gives the columns "05_1" and "05_2"; with a
            // single value field it is just "05".
            const std::string id =
                several ? column_value + "_" + std::to_string(n + 1) : column_value;
            // The captions count only when the column is made, so the first source row with this
            // value settles them. The pointer is still used after the total column may have been
            // added, so columns must keep their address as the table grows.
            O_Data_Column* column = number_column(
                target, id, column_fld, Trim_Text(source.Get_Cell_AsText(col_caption_a, s)),
                Trim_Text(source.Get_Cell_AsText(col_caption_l, s)));
            O_Data_Column* sum = number_column(target, Sum_Column_Id(static_cast<int>(n) + 1),
                                               "SUM", "الإجمالي", "Total");
            const long double value = source.Get_Cell_AsNum(value_flds[n], s);
            // Source rows with the same key and column value add up: 5 and then 3 leave 8 in the
            // cell, and 8 in the total.
            column->Set_asNum(it->second, column->Get_asNum(it->second) + value);
            sum->Set_asNum(it->second, sum->Get_asNum(it->second) + value);
        }
    }
    return result;
}

}  // namespace qzv
