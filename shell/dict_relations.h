// The relations between dictionary entries that the company defines (rows of S_OBJ_DEF_DETAIL_TBL
// with OWNER "DICT_REL"), marked on the entries at start so that their forms know which entries
// depend on which.
#pragma once

#include <string_view>

namespace qzv {

// Reads the company's relation rows, grouped and ordered by BASE_DICT_ID and DETAIL_DICT_ID (the
// program's own extra condition, when given, joined with "And"). For each row whose base entry
// exists the base is marked as having a relation; when the detail entry exists too, it is marked
// as a detail and the base id (each ";"-separated part) joins its list of bases. 0, also without
// the table; else the failed query's code.
int Load_Dict_Relations(std::string_view session_id, std::string_view extra_condition = "");

}  // namespace qzv
