// Dictionary field sets of a report query form: the sets of dictionary fields a form offers as
// added report columns, the operator's ordered choice of fields from them, and that choice kept
// per company and form in the saved-form-values table (rows keyed by a set's key, without grid
// name or row number, so that the form's other saved contents in the table stay apart).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/text_search.h"

namespace qzv {

class O_Dict_Fields_List;
class O_Dict_Selected_Fields;

// The most fields a selection holds.
inline constexpr int Max_Selected_Dict_Fields = 10;

// The text of a field set: dictionary id, grid alias ("NO" when empty), alias and grouping
// joined by ";".
std::string Dict_Field_Set_Text(std::string_view dict_id, std::string_view grid_alias,
                                T_Logic grouping, std::string_view alias);
// The saved-values key of the set's text: dictionary id, "_" and grid alias ("NO" when empty).
std::string Dict_Field_Set_Key(std::string_view set_text);

// Whether a field of the key may join the selection's keys: not there yet and fewer than the
// most.
bool Can_Add_Selected_Field(const std::vector<std::string>& keys, std::string_view key);

// Empties the lists and fills them from S_DICT_TABLE_FIELDS_TBL for the dictionary (a new list
// for each grid alias) under the extra condition; 0, or the read's error.
int Load_Dict_Fields_Lists(std::string_view session_id, std::string_view dict_id,
                           O_Dict_Fields_List& lists, std::string_view extra_condition);
// Adds the saved fields of the selection's form, dictionary and grid alias for the session's
// company, in their saved order; nothing when the form has no saved values.
int Load_Dict_Selected_Fields(std::string_view session_id, O_Dict_Selected_Fields& selection);
// Deletes the form's saved selection rows of the sets, leaving its other saved contents.
int Delete_Dict_Selected_Fields(std::string_view session_id, std::string_view form_name,
                                const Text_Lines& set_texts);
// Replaces the form's saved selection by the selection's fields, in order, in one transaction
// (a failed insert keeps the earlier selection); 0 or the first failure.
int Save_Dict_Selected_Fields(std::string_view session_id, std::string_view module_id,
                              std::string_view form_name, const Text_Lines& set_texts,
                              const O_Dict_Selected_Fields& selection);
// Rebuilds the selection of the form from its sets: each set of a known dictionary with a field
// list of its grid alias reads its saved fields, refreshed from the dictionary's fields.
void Restore_Dict_Selection(std::string_view session_id, std::string_view form_name,
                            const Text_Lines& set_texts, O_Dict_Selected_Fields& selection);

}  // namespace qzv
