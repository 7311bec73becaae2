// The transaction log and the key-in-use checks. The log is one row of S_TRANS_LOG_TBL for each
// login, logout, password change, period operation, save, delete, process and document print,
// with bilingual operation and form names, the machine, the OS user and the program version.
// The key-in-use checks answer whether a code of a dictionary is used by another table, after
// the field transactions the module data modules register.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/field_records.h"

namespace qzv {

class O_Abs_Basic_Class;
class O_Dict;
class O_Fld_Transaction;
class O_Table_Info;

// The operation code of a form operation ("10" for a save of a record that did not exist, "11"
// when it did, ...); empty for operations that are not logged.
std::string Form_Op_Code(T_Form_Operation op, T_Logic exists);
// The English name of the operation's code (taken as not existing) for a language other than
// Arabic, else the Arabic one.
std::string Op_Name(T_Language language, T_Form_Operation op);
// The Arabic and English names of an operation code; empty for an unknown code.
void Op_Code_Names(std::string_view code, std::string& aname, std::string& lname);

// OP_TYPE = code with its OP_ANAME and OP_LNAME.
void Add_Trans_Log_Op_Flds(std::string_view code, O_Flds& flds);
void Add_Form_Op_Flds(T_Form_Operation op, T_Logic exists, O_Flds& flds);
// FORM_ANAME = atext and FORM_LNAME = ltext, each followed by " - " and the entry's object name
// when an entry is given; 0, or -1225 without an entry (the fields are added all the same).
int Add_Form_Name_Flds(std::string_view session_id, const O_Dict* dict, std::string_view atext,
                       O_Flds& flds, std::string_view ltext);
int Add_Dict_Form_Name_Flds(std::string_view session_id, std::string_view dict_id,
                            std::string_view atext, O_Flds& flds, std::string_view ltext);

// Writes one log row with the standard insert columns of the module: 0 and nothing written when
// the session's database has no S_TRANS_LOG_TBL, else the insert's result.
int Add_Trans_Log_Rec(std::string_view session_id, std::string_view module_id, O_Flds& flds);
// The row of a logout from the program.
int Add_Logout_Log_Rec(std::string_view session_id, std::string_view module_id);

// The row of a single-table object's save (foSaveAdd, foSaveModify) or delete (foDelete):
// "Internal" and the dictionary's names, the owner form, the object's code.
int Log_Operation(O_Abs_Basic_Class& object, T_Form_Operation op);

// The transaction's table, looked up by name in the session the first time and kept.
O_Table_Info* Get_Trans_Table_Info(std::string_view session_id, O_Fld_Transaction& trans);
// Exact use: a row of the transaction's table holds the key values.
T_Logic Key_Value_Used(std::string_view session_id, O_Fld_Transaction& trans, O_Flds& key_flds);
// Son check: a row of the transaction's table holds a son code of the key's last value.
T_Logic Key_Has_Sons(std::string_view session_id, O_Fld_Transaction& trans, O_Flds& key_flds);
enum T_Key_Use_Mode : int { kuSons = 0, kuExact = 1 };
// The check of the mode; a missing table or dictionary, or columns that do not match the key
// fields in number, count as not in use. The key fields are trimmed in place.
T_Logic Key_Used_In_Trans(std::string_view session_id, O_Fld_Transaction& trans, O_Flds& key_flds,
                          T_Key_Use_Mode mode);

}  // namespace qzv
