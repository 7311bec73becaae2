// The code segments of a segmented dictionary entry, kept in S_EXTRA_DATA_CONFIG_TBL (rows with
// OBJ_SEGMENT on, in COUNTER order), and the extra-data test of a dictionary's values form.
#pragma once

#include <memory>
#include <string_view>

#include "core/code_formats.h"
#include "core/field_records.h"

namespace qzv {

class O_Dict;

// A segment of a stored row: RELATED_DICT gives its id and related dictionary, SHOW_TYPE,
// AUTO_SERIAL, OBJ_ADD and OBJ_SEGMENT its flags.
std::unique_ptr<O_Segment> Flds2Segment(const O_Flds& row);
// Only for a segmented entry whose segments are not loaded: empties them and, when the id is in
// the extra-data registry, reads the company's segment rows. A segment takes its related entry's
// code format and added column ("DA_" + id); one whose related dictionary is unknown is dropped.
void Load_Dict_Segment_Defs(O_Dict& dict);
// Saves each segment of the entry's format under MODULE_ID (the entry's), COMP_ID (the
// session's), DICT_ID and RELATED_DICT; 0 without segments, else the first failing save's code.
int Save_Dict_Segment_Rows(std::string_view module_id, O_Dict& dict);
// '0' when neither id is in the extra-data registry; else '1' when S_FORM_VALUES_TBL has a row of
// the session's company with FORM_NAME the upper-cased form id + "__ADD".
T_Logic Has_Extra_Data(std::string_view session_id, std::string_view form_id,
                       std::string_view dict_id);

}  // namespace qzv
