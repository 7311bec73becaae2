// Small routines that forms and controls share: conditions and checks on hierarchical codes, the
// check of a table, the keyboard layout of a language, and colours and bytes as hexadecimal text.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "platform/gui/colors.h"

namespace qzv {

class O_Dict;
class O_Table_Info;

// ---- Codes
// The code itself without a dictionary or at its format's last level; otherwise the LIKE
// pattern of the codes below it (net text, separator, wildcard).
std::string Code_Like_Pattern(std::string_view code, const O_Dict* dict);
// "(" field " Like " pattern ")" when the pattern ends with "%" or "#", else "(" field "="
// pattern ")"; the pattern written as a literal.
std::string Code_Condition(std::string_view field_name, std::string_view code, const O_Dict* dict);
// '1' when a row of the dictionary's table (under the dictionary's filter) holds a code below
// the code; '0' without a table or for a format of one level.
T_Logic Code_Has_Sub_Codes(std::string_view session_id, std::string_view code, const O_Dict* dict);
// -1163 when the dictionary puts a system prefix ahead of its automatic numbers, has one level
// and at most one segment, and the code is the prefix alone or does not begin with it; else 0.
int Check_Code_Prefix(std::string_view code, const O_Dict* dict);
// -1173 without a table, else 0.
int Check_Table_Info(const O_Table_Info* table);

// ---- Small helpers
// Asks for the English keyboard layout ("00000409") when the flag is set, else the Arabic one
// ("00000401").
void Set_Keyboard_Language(bool latin);
// Two upper-case hexadecimal digits.
std::string Byte_To_Hex_Text(unsigned char b);
// The colour's red, green and blue values as six lower-case hexadecimal digits.
std::string Color_To_Hex_Text(plat::Color color);

}  // namespace qzv
