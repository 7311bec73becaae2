// A cross table read from SQL: one target row per row key, one number column per value of the
// column field (and value field), and a total column per value field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text_search.h"

namespace qzv {

class O_Data_Table;
class O_Flds;

// The total column of the value field at position n (from 1): "SUM_" followed by n.
std::string Sum_Column_Id(int n);

// Reads the SQL (its ":NAME" placeholders bound from `values`, when given) and fills the target:
// text columns for the row key, the extra fields and the row's Arabic and Latin name fields
// (those given), then, as the rows are read, a number column per value of the column field
// (followed by "_" and the value field's position when there are several value fields; its
// dictionary id the column field's name, its captions the row's caption fields, else its name)
// and SUM_n per value field (dictionary "SUM", "الإجمالي" / "Total"). A row key met before adds
// to that key's row. Answers 0 at once when the row key or column field is empty, else the
// read's result.
int Fill_Cross_Table(std::string_view session_id, std::string_view row_key_fld,
                     std::string_view col_fld, O_Data_Table& target, const Text_Lines& sql,
                     const std::vector<std::string>& extra_flds,
                     const std::vector<std::string>& value_flds, std::string_view col_caption_a,
                     std::string_view col_caption_l, std::string_view row_name_a,
                     std::string_view row_name_l, const O_Flds* values = nullptr);

}  // namespace qzv
