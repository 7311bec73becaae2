// The items of a list box kept in S_FORM_VALUES_TBL under a form's name and a saved name (two
// rows per item: its stored values "_BUFFER", then its texts "_TEXT"), and the items' stored
// values as an SQL condition.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

class O_PreListBox;

// Replaces the list box's rows of the company, form and saved name by two rows per item, ROW_NO
// the item's index in 4 digits, in one session transaction (joining the caller's). A failed
// insert does not stop the later ones, but rolls the transaction back.
void Save_List_Box_Values(std::string_view form_name, std::string_view save_id,
                          O_PreListBox& list_box);
// Rebuilds the items from those rows, the count following the highest ROW_NO; without rows the
// items stay as they are.
void Load_List_Box_Values(std::string_view form_name, std::string_view save_id,
                          O_PreListBox& list_box);
// "((A.COL= "V1") OR (A.COL= "V2"))" over the items' first-language stored values; empty
// without items.
std::string List_Box_Or_Condition(const O_PreListBox& list_box, std::string_view prefix,
                                  std::string_view column);

}  // namespace qzv
