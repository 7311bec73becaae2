// Saving dictionary entries to the dictionary tables: a company's row (S_Dict_Tbl) with its
// segments, the system-wide row (S_SYS_DICT_TBL) of the registered entries, an entry defined from
// a definition record, and an entry registered in a session.
#pragma once

#include <string_view>

#include "core/field_records.h"

namespace qzv {

class O_Dict;

// Saves the entry's S_Dict_Tbl row under the session's company (updated when its COMP_ID and
// DICT_ID row exists, else inserted), then its segments; the first failing save's code, else 0.
int Save_Dict2Disk(std::string_view module_id, O_Dict& dict);
// Saves the entry's S_SYS_DICT_TBL row (company "NO") by DICT_ID; the save's code.
int Save_Sys_Dict(std::string_view session_id, std::string_view module_id, O_Dict& dict);
// Save_Sys_Dict for every registered entry of the module; the first failure's code, else 0.
int Save_Module_Sys_Dicts(std::string_view session_id, std::string_view module_id);
// Defines the entry of the record's DICT_ID from the record's settings and saves it.
int Define_Dict_From_Flds(std::string_view session_id, std::string_view module_id,
                          const O_Flds& flds);
// Gives the entry the module and session; the session's entry of that id takes its settings,
// else the entry joins the session's current company list (which then frees it). Answers the
// session's entry; when that is another one, the given entry stays the caller's.
O_Dict* Register_Session_Dict(std::string_view session_id, std::string_view module_id,
                              O_Dict* dict);

}  // namespace qzv
