// Reading one section of a form definition file into an element of the form: a control, a grid
// or a grid column, and making the new control or column a section asks for.
#pragma once

#include <string>
#include <string_view>

#include "core/text_search.h"

namespace qzv::plat {
class Component;
}

namespace qzv {

class O_Column;
class O_Control;
class O_CustomControl;
class O_Custom_Grid;
class O_Ini_Section;

// Control parameters that keep what the file fixed, so that automatic placing leaves it alone.
inline constexpr std::string_view Param_Fixed_Left = "PARAM_FIXED_LEFT";
inline constexpr std::string_view Param_Fixed_Top = "PARAM_FIXED_TOP";
inline constexpr std::string_view Param_Fixed_Width = "PARAM_FIXED_WIDTH";
// The tag of every control and column a definition file created.
inline constexpr int New_Def_Element_Tag = 999;

// The value of the key's first line; a value that, trimmed, begins and ends with the same
// double or single quote gives the text between them. The default when the key is absent.
std::string Def_Text(const O_Ini_Section& section, std::string_view key,
                     std::string_view default_value = "");
// The values of the lines whose key contains the tag, in line order, read as Def_Text.
Text_Lines Def_Text_List(const O_Ini_Section& section, std::string_view tag);

// Whether the section may be applied: an element saved with the record (SAVED, else as it is
// now) takes its field names into table columns, so every field name the section gives must be
// an identifier. A section that fails is written to the session's error log.
bool Def_Field_Names_Safe(const O_Ini_Section& section, bool saved_now,
                          std::string_view session_id);

// The keys every control and column section may give, in their order, then the Latin field
// name, the validation keys of a dictionary-bound element, the fixed position and the decimals.
void Read_Common_Keys(const O_Ini_Section& section, O_CustomControl& element);
// The further keys of a control section: the edit width, saving when empty and those of the
// edit family (button, calculation, today's date).
void Read_Edit_Keys(const O_Ini_Section& section, O_Control& control);
// The further keys of a column section: width, duplicates, line and order, the actual field
// names, the totals and calculation of a number column and the items of a drop-down column.
void Read_Column_Keys(const O_Ini_Section& section, O_Column& column);
// The keys of a grid section: lines, rows and row height, and the fixed width and position.
void Read_Grid_Keys(const O_Ini_Section& section, O_Custom_Grid& grid);

// A new control of the CTRL_TYPE (ID, TEXT, NUM, DATE, CHECK, COMBO, MEMO, compared exactly),
// owned by the owner, a drop-down list with the section's items; none for another type.
O_Control* New_Def_Control(const O_Ini_Section& section, plat::Component* owner);
// A new column of the section's IS_COUNTER, else of the first letter of its CTRL_TYPE, owned
// by the owner.
O_Column* New_Def_Column(const O_Ini_Section& section, plat::Component* owner);

}  // namespace qzv
