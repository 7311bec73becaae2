// List boxes, combos and grid combo columns filled with dictionaries: an item per dictionary,
// its object names as display texts, its id as the stored Arabic value and, in list boxes and
// combos, a column name of it chosen by a mode as the stored Latin value.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object.h"

namespace qzv {

class O_Column;
class O_Combo_Column;
class O_ComboBox;
class O_Dict;
class O_PreListBox;
class O_module_Dict_List;

// The column a dictionary item stores: mode 1 the distribution field, 2 the added column, any
// other the Arabic field; behind the prefix and "." when there is a prefix.
std::string Dict_Item_Fld_Name(const O_Dict& dict, int mode, std::string_view prefix);

// An item of the dictionary (an empty one without a dictionary); the list refreshed; the index
// of the last item.
int Add_Dict_Item_To_ListBox(const O_Dict* dict, O_PreListBox& list, int mode, Object* obj,
                             std::string_view prefix);
int Add_Dict_To_ListBox(const O_Dict* dict, O_PreListBox& list, int mode, Object* obj);
// The dictionary of the id in the list's session, without an object.
int Add_Dict_Id_To_ListBox(std::string_view dict_id, O_PreListBox& list, int mode);
// Every dictionary of the module dictionary list, mode 1, the dictionary as the object.
void Fill_ListBox_With_Module_Dicts(O_PreListBox& list);

// The same for a combo, whose items own their objects: a dictionary is never one of them.
int Add_Dict_Item_To_Combo(const O_Dict* dict, O_ComboBox& combo, int mode,
                           std::string_view prefix);
int Add_Dict_To_Combo(const O_Dict* dict, O_ComboBox& combo, int mode);
int Add_Dict_Id_To_Combo(std::string_view dict_id, O_ComboBox& combo, int mode);
void Fill_Combo_With_Module_Dicts(O_ComboBox& combo);

// Empties the combo and adds every dictionary of the list but the excluded one, only those
// with a table when `all` is '1'; the dictionary id as the stored value; the first item chosen.
void Fill_Combo_With_Dict_List(O_ComboBox& combo, const O_module_Dict_List& dicts,
                               std::string_view excluded_id, T_Logic all);
// The same for a combo column (the id as both stored values), refreshed.
void Fill_Combo_Column_With_Dict_List(O_Combo_Column& column, const O_module_Dict_List& dicts,
                                      std::string_view excluded_id, T_Logic all);
// The visible dictionaries of the module and the session's company whose status is in the set:
// added to the column as they are, or handed to Fill_Combo_Column_With_Dict_List.
void Fill_Combo_Column_With_Module_Dicts(std::string_view module_id, O_Combo_Column& column,
                                         const Enum_Set<T_Dict_Status>& statuses,
                                         std::string_view excluded_id, T_Logic all);
void Fill_Combo_Column_With_Dicts_By_Status(std::string_view module_id, O_Combo_Column& column,
                                            const Enum_Set<T_Dict_Status>& statuses,
                                            std::string_view excluded_id, T_Logic all);

}  // namespace qzv
