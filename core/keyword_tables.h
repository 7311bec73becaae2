// Fixed tables turning ids and keywords into names, values or actions: module names and
// signatures, colour keywords, font-style letters and the key actions of forms.
#pragma once

#include <string>
#include <string_view>

#include "core/colors_and_fonts.h"
#include "core/enumerations.h"
#include "core/text_basics.h"
#include "core/virtual_keys.h"

namespace qzv {

// Name of a module id (compared exactly, upper-case ids); empty for unknown ids.
std::string Module_Arabic_Name(std::string_view id);
std::string Module_English_Name(std::string_view id);

// The module part of physical table names: shared signatures for the modules that share tables.
std::string Module_Sig_Of(std::string_view id);

// Colour of an upper-case keyword (compared exactly); clNone for any other text.
TColor Text_To_Color(std::string_view keyword);
TColor Color_Or_Default(TColor color, TColor default_color);
// '0' for black, white and no colour, '1' for any other colour.
T_Logic Is_Special_Color(TColor color);

// Font styles named by the letters B, I, U, S of the trimmed, upper-cased text.
TFontStyles Text_To_Font_Style(std::string_view text);

// The action of a key pressed on a form, from its virtual-key code and the shift keys held.
// A Tab is consumed: the key is set to 0.
T_Key_Action Key_To_Action(int& key, TShiftState shift);

}  // namespace qzv
