// Session dictionaries: the dictionary entries a session has used, per company, found by id and
// built on first use from the entries the modules register, the system dictionary table
// S_SYS_DICT_TBL and the company's dictionary table S_DICT_TBL. An id that no source knows leaves
// no entry, is recorded among the unknown ids and is looked for again on every call.
#pragma once

#include <memory>
#include <string_view>

#include "core/field_records.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

// Every operation finds the session first and answers none (or does nothing) without one. The
// company lists are the session's (o_session::dict_list).

// A new list (the caller frees it; it frees no entry) of the entries the session holds for the
// company.
std::unique_ptr<O_comp_Dict_List> Get_Comp_Dict_List(std::string_view session_id,
                                                     std::string_view comp_id);
std::unique_ptr<O_comp_Dict_List> Get_Session_Comp_Dict_List(std::string_view session_id);
O_Dict* Add_Comp_Dict(std::string_view session_id, std::string_view comp_id, O_Dict* dict);
O_Dict* Add_Session_Dict(std::string_view session_id, O_Dict* dict);
// The entry as it stands, without loading.
O_Dict* Find_Comp_Dict(std::string_view session_id, std::string_view comp_id, std::string_view id);
// The entry, built on first use; none when no source knows the id.
O_Dict* Get_Comp_Dict(std::string_view session_id, std::string_view comp_id, std::string_view id);
O_Dict* Get_Session_Dict(std::string_view session_id, std::string_view id);
// Get_Comp_Dict, with the table of the entry's table-info name attached when none is; an id
// that gives no entry is recorded (session id + ";" + upper-cased id) once, without a message.
O_Dict* Find_Session_Dict(std::string_view session_id, std::string_view comp_id,
                          std::string_view id);
// The entry as it stands in the company list (no building), its table attached the same way.
O_Dict* Get_Loaded_Comp_Dict(std::string_view session_id, std::string_view comp_id,
                             std::string_view id);
// The ids asked for that no source knew, as session id + ";" + upper-cased id; they only grow.
const Text_Lines& Unknown_Dict_Ids();

// The distribution dictionaries (spread over other tables), filled by the module configuration;
// the list holds references to registered entries.
O_module_Dict_List& Get_Distr_Dict_List();
T_Logic Is_Distr_Dict(std::string_view id);

// 0 when the module entry of the id was copied into the entry now; -1 when the entry was
// module-assigned already or no module registers the id.
int Assign_Module_Dict(O_Dict& dict);
// Reads the entry's S_SYS_DICT_TBL row (by its id, else its raw id); the read's result.
int Load_Sys_Dict(O_Dict& dict);
// Reads the entry's S_DICT_TBL row when the company stores the id; 0 when it does not.
int Load_Dict_From_Disk(O_Dict& dict);
// Load_Dict_From_Disk unless the entry was read from disk already.
int Ensure_Dict_Loaded(O_Dict& dict);

// ---- The dictionary rows

// Whether the company (the session's for "NO" or blank) has an S_DICT_TBL row of the id or of
// its raw id. Each company's ids are read with one query, once per run.
bool Is_Dict_On_Disk(std::string_view session_id, std::string_view comp_id, std::string_view id);
// Appends the DICT_ID of every S_DICT_TBL row of the company (the session's for "NO" or blank);
// the read's result.
int Get_Comp_Dict_Ids(std::string_view session_id, std::string_view comp_id, Text_Lines& ids);
// Records that the company now stores the id (a save wrote its row), so that every session of
// the company finds it without reading the ids again; nothing when the ids were not read yet.
void Add_Dict_On_Disk_Id(std::string_view session_id, std::string_view comp_id,
                         std::string_view id);
// Forgets the ids read and the unknown ids (a new run, or a test).
void Clear_Dict_On_Disk_Ids();
// Reads the entry's S_DICT_TBL row of the company (the session's for "NO" or blank) and applies
// it; 0 when found, else the read's code.
int Reload_Dict_From_Disk(std::string_view session_id, std::string_view comp_id, O_Dict& dict);
// Applies a stored dictionary row to the entry (which marks it read from disk), loads its
// segments, attaches its table and takes over its main dictionary's columns, forms and table.
void Dict_From_Disk_Flds(O_Dict& dict, const O_Flds& row);
// Makes (or refreshes) the company's session entry of a stored S_Dict_Tbl row: a new entry takes
// over the registered entry of DICT_ID, else of MAIN_DICT.
O_Dict* Make_Dict_From_Disk_Row(std::string_view session_id, std::string_view comp_id,
                                const O_Flds& row);
// Every S_Dict_Tbl row of the module and company, read in one forward-only query, becomes or
// refreshes a session entry.
void Load_Module_Dicts_From_Disk(std::string_view session_id, std::string_view module_id,
                                 std::string_view comp_id);

}  // namespace qzv
