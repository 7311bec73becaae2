/*
 * Keeps a list of range conditions and turns each into an SQL piece with two named parameters,
 * plus the values to bind to them. Add checks and stores a range; Condition_SQL and Add_Params
 * later read the stored entries. Both build the parameter names from an entry's position in the
 * list, so the SQL and the values must be taken from the same state of the list.
 */
#include "reports/engine/selection_conditions.h"

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"

namespace qzv {

namespace {

// Index 0 gives SEL_COND_1_FROM and SEL_COND_1_TO. Both the SQL and the bound values take their
// names here, which keeps them matching.
std::string selection_param(int index, bool to) {
    return "SEL_COND_" + std::to_string(index + 1) + (to ? "_TO" : "_FROM");
}

bool selection_value_valid(T_Data_Type type, std::string_view value) {
    const std::string v = Trim_Text(value);
    if (type == IS_NUMBER) return Is_Number_Text(v) == Logic_True;
    if (type == IS_LOGIC) return v == "0" || v == "1";
    return true;
}

}  // namespace

int O_Selection_Conditions::Add(std::string_view query_fld_name, T_Data_Type type,
                                std::string_view a_caption, std::string_view l_caption,
                                std::string_view from_value, std::string_view to_value) {
    if (!selection_value_valid(type, from_value) || !selection_value_valid(type, to_value))
        return Condition_Not_Valid;
    O_Selection_Condition c;
    c.Query_Fld_Name = std::string(query_fld_name);
    c.Data_Type = type;
    // Trimming comes before the duplicate test, so " 5" and "5" count as the same number. Other
    // kinds keep their blanks.
    const bool trimmed = type == IS_NUMBER || type == IS_LOGIC;
    c.From_Value = trimmed ? Trim_Text(from_value) : std::string(from_value);
    c.To_Value = trimmed ? Trim_Text(to_value) : std::string(to_value);
    for (const O_Selection_Condition& old : F_Conditions)
        if (Same_Text(old.Query_Fld_Name, c.Query_Fld_Name) && old.Data_Type == c.Data_Type &&
            old.From_Value == c.From_Value && old.To_Value == c.To_Value)
            return Condition_Exists;
    const std::string a(a_caption), l(l_caption);
    c.AText = "من  " + a + " >= " + c.From_Value + "  إلى  " + a + " <= " + c.To_Value;
    c.LText = "From " + l + " >= " + c.From_Value + "   To " + l + " <= " + c.To_Value;
    F_Conditions.push_back(std::move(c));
    return Condition_Added;
}

void O_Selection_Conditions::Remove(int index) {
    // An index out of range is ignored. Later entries move down: after removing index 0, the
    // former SEL_COND_2 parameters are named SEL_COND_1.
    if (index >= 0 && index < Count()) F_Conditions.erase(F_Conditions.begin() + index);
}

std::string O_Selection_Conditions::Condition_SQL(int index) const {
    const std::string& q = Get(index).Query_Fld_Name;
    return "(" + q + " >= :" + selection_param(index, false) + " ) AND (" + q +
           " <= :" + selection_param(index, true) + ")";
}

Text_Lines O_Selection_Conditions::SQL_Lines() const {
    Text_Lines lines;
    for (int i = 0; i < Count(); ++i) lines.add(Condition_SQL(i));
    return lines;
}

void O_Selection_Conditions::Add_Params(O_Flds& params) const {
    for (int i = 0; i < Count(); ++i) {
        const O_Selection_Condition& c = Get(i);
        for (const bool to : {false, true}) {
            const std::string name = selection_param(i, to);
            const std::string& value = to ? c.To_Value : c.From_Value;
            // Logic values take the last branch and are bound as the text "0" or "1".
            if (c.Data_Type == IS_NUMBER)
                params.put_num(name, Str_To_Num(value));
            else if (c.Data_Type == IS_DATE)
                params.put_date(name, value);
            else
                params.put_text(name, value);
        }
    }
}

}  // namespace qzv
