// Locks on dictionary codes that a form holds while it takes them into a document: one row of
// S_Concurency_Tbl per locked code, named by the program instance and form that wrote it. The
// table is unique on company, dictionary and code, so the lock is claimed by one insert that the
// database refuses to a second program. The rows of a program that ended abnormally are purged
// at the next start of any instance, and before a claim they refuse.
//
// Every routine takes the session id first and answers 0 for success or a message number.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/text_search.h"

namespace qzv {

// 0 when the code is free, -1160 when a row locks it, -1057 when the table cannot be read (the
// error log says which code). With `others_only` '1' the session user's own rows do not count.
// An empty dictionary id is never in use.
int Check_Dict_Val_In_Use(std::string_view session_id, std::string_view dict_id,
                          std::string_view code, T_Logic others_only);
// Claims the code for this instance and form in a session transaction of its own, by inserting
// its lock row: 0 when it is this program's now (a code this program holds already stays its
// own; the same form's row takes the session's user); -1160 when another program holds it (the
// rows of programs that ended are purged first and the claim made again); -1057 when the
// database refused for another reason. An empty dictionary id writes nothing and answers 0.
int Lock_Dict_Val(std::string_view session_id, std::string_view module_id, std::string_view dict_id,
                  std::string_view code, std::string_view form_id);
// What a claim refused for another program's row runs before it claims again: the purge of the
// rows of programs that ended (0, or its code; -1 for nothing purged). The program's instance
// files install it; until then nothing is purged.
std::function<int(std::string_view session_id)>& Ended_Instances_Purge();
// Deletes the rows of this instance and form, in a session transaction of its own.
int Release_Form_Locks(std::string_view session_id, std::string_view form_id);
// Deletes the rows matching all the condition lines (none: nothing).
int Delete_Concurency_Recs(std::string_view session_id, const Text_Lines& conditions);
// The names of the instance files ("T$*") in the session's working folder.
Text_Lines Instance_Files_Left(std::string_view session_id);
// Deletes, in a session transaction of its own, every row whose instance is not one of the live
// instance ids; no live id deletes every row.
int Purge_Dead_Instance_Locks(std::string_view session_id, const Text_Lines& live_ids);
// Deletes every row.
int Clear_All_Locks(std::string_view session_id);

// Record locks kept by the data-entry form and business forms; this system locks through the
// routines above, so these answer 0 and change nothing.
int Check_Record_Lock(std::string_view session_id, std::string_view dict_id, std::string_view code);
int Unlock_Record(std::string_view session_id, std::string_view dict_id, std::string_view name);
int Lock_Record(std::string_view session_id, std::string_view module_id, std::string_view dict_id,
                std::string_view code, std::string_view form_id);
int Unlock_Form_Records(std::string_view session_id, std::string_view form_name);

}  // namespace qzv
