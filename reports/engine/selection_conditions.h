// The extra selection conditions of a print list: ranges on offered fields, each kept as the
// field, its kind and the two typed values, never as SQL text holding the values. The SQL of a
// condition names two parameters, bound with the values when the list's query opens, so a
// quote or a column name inside a value is only ever a value. Number ranges must read as
// numbers; a logic field's range takes '0' or '1'.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/text_search.h"

namespace qzv {

class O_Flds;

struct O_Selection_Condition {
    std::string Query_Fld_Name;  // the table letter, "." and the field name
    T_Data_Type Data_Type = IS_TEXT;
    std::string From_Value;
    std::string To_Value;
    std::string AText;  // as the operator reads it
    std::string LText;
};

class O_Selection_Conditions {
public:
    // Results of Add.
    static constexpr int Condition_Added = 0;
    static constexpr int Condition_Exists = -1;  // "Condition is already exist"
    static constexpr int Condition_Not_Valid = -2;

    // Adds the range a to b on the field, with its Arabic and Latin captions.
    int Add(std::string_view query_fld_name, T_Data_Type type, std::string_view a_caption,
            std::string_view l_caption, std::string_view from_value, std::string_view to_value);
    void Remove(int index);
    void Clear() { F_Conditions.clear(); }
    int Count() const { return static_cast<int>(F_Conditions.size()); }
    const O_Selection_Condition& Get(int index) const {
        return F_Conditions.at(static_cast<std::size_t>(index));
    }

    // The condition's SQL: "(Q >= :p ) AND (Q <= :q)" on its two parameters.
    std::string Condition_SQL(int index) const;
    // Every condition's SQL, one line each, in list order.
    Text_Lines SQL_Lines() const;
    // The conditions' values under their parameter names, typed by the fields' kinds.
    void Add_Params(O_Flds& params) const;

private:
    std::vector<O_Selection_Condition> F_Conditions;
};

// The message of a range added twice.
inline constexpr std::string_view Condition_Exists_Text = "Condition is already exist";

}  // namespace qzv
