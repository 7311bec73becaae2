// List boxes filled from a table and items moved between the "chosen" and "available" lists of
// criteria and configuration forms. Every item carries four texts: an Arabic and a Latin display
// text and an Arabic and a Latin stored value.
#pragma once

#include <string_view>

#include "core/text_search.h"

namespace qzv {

class O_PreListBox;
class O_Table_Info;

// The grouped query of a summary list: the keys (the Latin key after the Arabic one when they
// differ), the highest value of each other name column under its own name, grouped and ordered
// by the keys.
Text_Lines ListBox_Summary_Sql(std::string_view table_name, std::string_view a_key_fld,
                               std::string_view l_key_fld, std::string_view a_name_flds,
                               std::string_view l_name_flds, std::string_view where);

// Empties the list and makes one item per group of ListBox_Summary_Sql: the name fields of each
// language, each followed by two blanks, as its display texts, the keys as its stored values.
// The query's answer; without a table the list is left as it was and the answer is -1173.
int Fill_ListBox_Summary(O_PreListBox& list, const O_Table_Info* table, std::string_view a_key_fld,
                         std::string_view l_key_fld, std::string_view a_name_flds,
                         std::string_view l_name_flds, std::string_view where);
// The summary with one key.
int Fill_ListBox_From_Table(O_PreListBox& list, const O_Table_Info* table, std::string_view key_fld,
                            std::string_view a_name_flds, std::string_view l_name_flds,
                            std::string_view where);
// The same with the table registered under the name for the list's session.
int Fill_ListBox_From_Table_Name(O_PreListBox& list, std::string_view table_name,
                                 std::string_view key_fld, std::string_view a_name_flds,
                                 std::string_view l_name_flds, std::string_view where);

// Direction '0' exchanges the selected item with the next one, anything else with the one
// before; nothing at the ends or without a selection. No item is selected afterwards.
void Move_Selected_List_Item(O_PreListBox& list, char direction);
// Adds the source's item at the index (0 when negative) to the target, unless the target holds
// its stored Arabic value already.
void Copy_List_Item_If_New(int index, const O_PreListBox& source, O_PreListBox& target);
// Empties the target and copies every source item that is new to it.
void Copy_List_Items(const O_PreListBox& source, O_PreListBox& target);
// Moves the selected source item to the end of the target. Each list keeps its selected index
// when it is still an item, else selects its last item.
void Move_List_Item_To(O_PreListBox& source, O_PreListBox& target);

}  // namespace qzv
