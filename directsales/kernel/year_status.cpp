// The month-by-month texts of a distributor's year.
#include "directsales/kernel/year_status.h"

#include "core/numbers.h"
#include "core/text_search.h"

namespace qzv {

namespace {

// Splits a distributor's year texts into twelve month entries and joins them back. The functions
// that look up or replace one month all go through Split_Year_Status, so a text of another length
// is brought to twelve entries before a month is indexed. They take a running month count, which
// Month_Of_Count turns into a month of the year. The distributor types have their own split and
// join, with a blank instead of "9" for a missing month.
constexpr std::string_view No_Month_Status = "9";

}  // namespace

T_Year_Status_Months Split_Year_Status(std::string_view text) {
    T_Year_Status_Months months;
    const int length = Text_Length(text);
    // Copy_Text counts characters from 1 and the array from 0. The text "AB" gives "A" in
    // months[0], "B" in months[1] and "9" in the other ten.
    for (int i = 0; i < 12; ++i)
        months[i] = i < length ? Copy_Text(text, i + 1, 1) : std::string(No_Month_Status);
    return months;
}

std::string Join_Year_Status(const T_Year_Status_Months& months) {
    std::string text;
    // Writing "9" for an empty entry keeps the later months in their places. For the same reason
    // an entry should hold no more than one character.
    for (const std::string& month : months) text += month.empty() ? No_Month_Status : month;
    return text;
}

std::string Normalize_Year_Status(std::string_view text) {
    return Join_Year_Status(Split_Year_Status(text));
}

std::string Month_Status_Char(std::string_view m, std::string_view year_status) {
    const int month = Month_Of_Count(Str_To_Int(m));
    // Tested before the lookup because month - 1 would otherwise be a negative index.
    if (month < 1) return std::string(No_Month_Status);
    return Split_Year_Status(year_status)[month - 1];
}

T_Distr_Status Month_Distr_Status(std::string_view m, std::string_view year_status) {
    return Distr_Status_Of_Char(Month_Status_Char(m, year_status));
}

T_Distr_Status Prev_Month_Distr_Status(std::string_view m, std::string_view year_status) {
    // The count is lowered before it becomes a month of the year. The text is used as given, so
    // for the first month of a year it has to be that of the year before.
    return Month_Distr_Status(Num_To_Str(Str_To_Num(m) - 1), year_status);
}

std::string Set_Year_Status_Month(std::string_view letter, int m, std::string_view year_status) {
    T_Year_Status_Months months = Split_Year_Status(year_status);
    const int month = Month_Of_Count(m);
    // An empty letter takes the status away, since the join writes "9" for it.
    months[month < 1 ? 0 : month - 1] = std::string(letter);
    return Join_Year_Status(months);
}

T_Year_Distr_Type Split_Year_Distr_Type(std::string_view text) {
    Text_Lines parts;
    Split_By_Text(text, ";", parts);
    T_Year_Distr_Type types;
    for (int i = 0; i < 12; ++i) {
        const bool has_part = parts.count() > i + 1 && !parts[i].empty();
        types[i] = has_part ? Copy_Text(parts[i], 1, 1) : std::string(" ");
    }
    return types;
}

std::string Join_Year_Distr_Type(const T_Year_Distr_Type& types) {
    std::string text;
    // The last entry gets its ";" too, so twelve one-character entries make 24 characters.
    for (const std::string& type : types) text.append(type).append(";");
    return text;
}

}  // namespace qzv
