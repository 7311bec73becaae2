// Query field substitution: the "~NAME" and "##NAME" marks of a query's SQL lines replaced by
// values of its field list.
//
// "##NAME" stands for the field's value: it becomes a placeholder (":NAME" style) bound to the
// field's trimmed text, so no value ever enters the SQL text. "~NAME" pastes SQL text and takes
// only a field the program marked as an SQL fragment (O_Flds::Put_Sql_Fragment_Fld); the
// fragment's own placeholders are bound with it (renamed when their names are taken). Any other
// field after "~", and any name that is not a field, is refused with -1057.
#pragma once

#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/text_search.h"

namespace qzv {

// Rewrites the lines in place, last line first. On each line every "~" is handled before the
// first "##"; a name runs from the mark to the first character that cannot be part of a name
// (letters, digits and "_"), so "(~COND)" names COND; the mark and the name give way to the
// value. Inserted text is never searched again. The values are added
// to `params` under names that neither it nor `flds` holds yet. Answers 0, or -1057 when a name
// was refused (its mark and name are removed and the rest of the lines still substituted).
// A nil field list refuses every name. Marks inside quoted literals are part of the value.
int Substitute_Query_Flds(Text_Lines& lines, const O_Flds* flds, T_Sql_Params& params);

}  // namespace qzv
