// Code conditions and checks, the keyboard layout and hexadecimal texts.
#include "ui/forms/form_utilities.h"

#include <cstdio>

#include "core/code_formats.h"
#include "core/os_helpers.h"
#include "core/sql_pieces.h"
#include "data/record_reads.h"
#include "dictionary/auto_numbers.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "platform/os/os_services.h"

namespace qzv {

namespace {

constexpr int Code_Prefix_Missing = -1163;
constexpr int No_Table_Info = -1173;

}  // namespace

std::string Code_Like_Pattern(std::string_view code, const O_Dict* dict) {
    std::string pattern;
    Dict_Code_Pattern(code, dict, pattern);
    return pattern;
}

std::string Code_Condition(std::string_view field_name, std::string_view code, const O_Dict* dict) {
    std::string condition;
    Dict_Code_Condition(field_name, code, dict, condition);
    return condition;
}

// Counts the stored rows that match the code's condition, leaving out the code's own row. A
// dictionary of one level has no sub codes and is answered without a query.
T_Logic Code_Has_Sub_Codes(std::string_view session_id, std::string_view code, const O_Dict* dict) {
    if (dict == nullptr || dict->Table_Info() == nullptr || dict->max_levels() <= 1)
        return Logic_False;
    // The dictionary's own filter narrows the count; " And " is added only after a filter that is
    // not empty, or the condition would begin with it.
    std::string where = dict->Dict_Filter("", Logic_False);
    if (!where.empty()) where += " And ";
    where += Code_Condition(dict->AFld_Name(), code, dict) + " And " + dict->AFld_Name() + " <> " +
             Sql_Text_Literal(code);
    return Bool_To_Logic(Get_Rec_Count(session_id, dict->Table_Info(), where) > 0);
}

// The code must begin with the prefix and go beyond it: with prefix "AB", "AB1" gives 0, while
// "AB" alone and "X1" give Code_Prefix_Missing. Dictionaries with several levels or format
// segments, and those without a prefix, pass unchecked.
int Check_Code_Prefix(std::string_view code, const O_Dict* dict) {
    if (dict == nullptr || dict->max_levels() > 1 || dict->Format().Segments().Count() > 1)
        return 0;
    const std::string prefix = Get_Dict_Auto_Num_Prefix(*dict);
    if (prefix.empty()) return 0;
    return code == prefix || !code.starts_with(prefix) ? Code_Prefix_Missing : 0;
}

int Check_Table_Info(const O_Table_Info* table) { return table == nullptr ? No_Table_Info : 0; }

void Set_Keyboard_Language(bool latin) {
    // The layout name needs eight hexadecimal digits, so the last byte must keep its leading zero:
    // 9 gives "00000409" and 1 gives "00000401".
    plat::set_keyboard_layout("000004" + Byte_To_Hex_Text(latin ? 9 : 1));
}

std::string Byte_To_Hex_Text(unsigned char b) { return Byte_To_Hex2(b); }

std::string Color_To_Hex_Text(plat::Color color) {
    // Converted first, so that the three parts are read from a plain RGB value.
    const plat::Color rgb = plat::Color_To_Rgb(color);
    char text[8];
    // Two lower-case digits each for red, green and blue: 255, 128, 0 gives "ff8000". The six
    // digits and the terminator fit the buffer.
    std::snprintf(text, sizeof text, "%.2x%.2x%.2x", plat::Red_Of(rgb), plat::Green_Of(rgb),
                  plat::Blue_Of(rgb));
    return text;
}

}  // namespace qzv
