// Services on a dictionary entry once it is found: the row and names of a code, filters and code
// conditions, code texts, the column a dictionary is stored under in a table, decimals, and the
// lists of a company's entries by status.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/text_search.h"

namespace qzv {

class O_Dict;
class O_module_Dict_List;

// ---- Code rows and names
// The row of the code (key Key_Flds) into the fields: 0 at once for a non-text entry, -1173
// without a table; the extra condition, and unless `disable_prefix` the prefix filter, apply.
int Get_Dict_Code_Row(const O_Dict& dict, std::string_view code, std::string_view extra,
                      T_Logic disable_prefix, O_Flds& flds);
// The same with the entry's search filter too.
int Get_Dict_Code_Row_Filtered(const O_Dict& dict, std::string_view code, std::string_view extra,
                               T_Logic disable_prefix, O_Flds& flds);
// -1 for an unknown id.
int Get_Dict_Code_Rec(std::string_view session_id, std::string_view dict_id, std::string_view code,
                      std::string_view extra, O_Flds& flds);
// The Arabic and Latin names of the code: -1 for an unknown id; a list entry answers 0 when the
// code is among its items, -1 when not; another entry the code of its row read.
int Get_Dict_Code_Names(std::string_view session_id, std::string_view dict_id,
                        std::string_view code, std::string& lname, std::string& aname);
// -1173 without a table, else 0 with the table's column definitions.
int Get_Dict_Table_Flds(const O_Dict& dict, O_Flds& flds);
// Sets REC_OWNER of the code's row; 0 when there is nothing to set.
int Set_Dict_Rec_Owner(std::string_view session_id, std::string_view dict_id, std::string_view code,
                       std::string_view owner);
// The rows of the entry's table under its filter; 0 without a table.
int Dict_Rec_Count(std::string_view session_id, const O_Dict& dict);

// ---- Filters and code texts
// Inserts in front each key field of the code the list lacks: 0 when one was inserted, else -1.
int Add_Dict_Key_Flds(const O_Dict* dict, O_Flds& flds, std::string_view code);
// The entry's prefix filter with the company's system prefix when it has none of its own.
std::string Get_Dict_Prefix_Filter(const O_Dict& dict, std::string_view table_alias);
// Adjusts a typed code: a text that begins with the format prefix loses it, then a padded
// single-level format gives the prefix and the rest zero-padded. '1' only when the event ran.
T_Logic Adjust_Dict_Code_Text(O_Dict& dict, std::string& text);
// The code, or with a format the LIKE pattern of the codes below it.
void Dict_Code_Pattern(std::string_view code, const O_Dict* dict, std::string& pattern);
void Dict_Code_Pattern_By_Id(std::string_view session_id, std::string_view code,
                             std::string_view dict_id, std::string& pattern);
// "(" column " like " pattern ")" for a pattern ending in '#' or '%', else "(" column "=" ...
// ")"; the pattern written as a literal.
void Dict_Code_Condition(std::string_view column, std::string_view code, const O_Dict* dict,
                         std::string& condition);
std::string Get_Dict_Format_Text(std::string_view session_id, std::string_view dict_id);
// The column the dictionary is stored under in the table: its field map, else the default, else
// the entry's own AFld_Name.
void Get_Mapped_AFld_Name(std::string_view session_id, std::string_view dict_id,
                          std::string_view table_name, std::string& column,
                          std::string_view default_name);
int Dict_Decimals(std::string_view session_id, std::string_view dict_id);
int Local_Amount_Decimals();
long double Round_Local_Amount(long double value);

// ---- Lists of entries
// The module's registered entries, then the session's current company entries, merged in.
void Merge_Session_Dicts(std::string_view session_id, std::string_view module_id,
                         O_module_Dict_List& list);
// Copies of the visible entries of the status set: the company entries of the module, its
// registered entries, then the extra dictionaries; a later copy replaces an earlier one of its
// id. The list owns the copies (free them with clear_data).
void Get_Dicts_By_Status(std::string_view session_id, O_module_Dict_List& list,
                         std::string_view module_id, const Enum_Set<T_Dict_Status>& statuses);
std::unique_ptr<O_module_Dict_List> Get_Visible_Dicts_Copy(std::string_view session_id,
                                                           O_module_Dict_List& modules,
                                                           O_module_Dict_List& companies,
                                                           const Enum_Set<T_Dict_Status>& statuses);
// The entries with Use_System_Prefix '1' of every program module (not copied).
void Get_System_Prefix_Dicts(std::string_view session_id, O_module_Dict_List& list);

}  // namespace qzv
