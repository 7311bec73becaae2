// The form-attribute and extra-data registries: which form names have control attributes, form
// attributes or control security rows, which dictionary ids and forms have extra data, and each
// dictionary's highest close level. Filled once per company at start (shell/), they spare a form
// or a dictionary entry the query of a table that holds nothing for it. They only grow while the
// program runs; names are kept upper-cased.
#pragma once

#include <string_view>

#include "core/text_basics.h"

namespace qzv {

void Add_Ctrl_Attr_Form(std::string_view form_name);
T_Logic Form_Has_Ctrl_Attr(std::string_view form_name);
void Add_Form_Attr_Form(std::string_view form_name);
T_Logic Form_Has_Form_Attr(std::string_view form_name);
void Add_Ctrl_Security_Form(std::string_view form_name);
T_Logic Form_Has_Ctrl_Security(std::string_view form_name);
// Dictionary ids and form names.
void Add_Extra_Data_Dict(std::string_view name);
T_Logic Dict_Has_Extra_Data(std::string_view name);

// Keeps the first level given for the id (the user table's maximum is given before the group
// table's).
void Set_Dict_Max_Close_Level(std::string_view dict_id, int level);
T_Logic Has_Dict_Max_Close_Level(std::string_view dict_id);
// The stored level, 0 when there is none; never below 0.
int Get_Dict_Max_Close_Level(std::string_view dict_id);

// Empties the five registries (the end of the program, or a test starting anew).
void Clear_Form_Registries();

}  // namespace qzv
