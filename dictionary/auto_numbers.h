// Automatic code numbers: a new code of a dictionary entry is a prefix (leading text, format
// prefix, a date part per numbering kind, the user prefix) followed by the successor of the
// largest serial stored under that prefix in the entry's table, or the entry's start number when
// there is none. Nothing reserves a number: the table is read at each call, inside the caller's
// transaction.
#pragma once

#include <string>
#include <string_view>

#include "core/field_records.h"
#include "core/text_search.h"

namespace qzv {

class O_Dict;
class O_Format_Base;

// The entry's own system prefix, else its company's, when Use_System_Prefix is '1'; else empty.
std::string Get_Dict_System_Prefix(const O_Dict& dict);
// Get_Dict_System_Prefix unless the entry's prefix_for_auto_num is '0'.
std::string Get_Dict_Auto_Num_Prefix(const O_Dict& dict);
// The leading text, the format prefix, the date part of the numbering kind and the user prefix.
void Auto_Number_Prefix(std::string_view session_id, std::string_view module_id, const O_Dict& dict,
                        std::string& prefix, std::string_view leading, std::string_view date);
// The query for the largest stored code under the prefix, over the entry's key fields (the
// leading ones as conditions, the last the code column): the longest code first, then the largest
// text. The wildcard is "*" when the session's native driver is "MSACCESS"; on an "MSSQL" table a
// padded format that checks lengths counts only codes of the format's length.
Text_Lines Auto_Number_Sql(const O_Dict& dict, const O_Flds& keys, std::string_view table_name,
                           std::string_view prefix, std::string_view native_driver,
                           std::string_view table_driver);
// 0 with the next code (empty without an entry, numbering, table, key fields or a date the kind
// needs), else the query's code with the code empty. Serials compare as numbers and the prefix is
// matched as it stands ('_' and '%' in it are no wildcards).
int Gen_Auto_Number(std::string_view session_id, std::string_view module_id, const O_Dict* dict,
                    std::string& code, std::string_view leading, std::string_view date);
// The part a prefix dictionary's code adds to the leading text: the code, except that a code of a
// format padding with zeros counts only at the format's full length (empty otherwise).
std::string Prefix_Code_Part(std::string_view code, const O_Format_Base& format);
// Gen_Auto_Number with the entry's system prefix as the leading text.
int Create_Auto_Number(std::string_view session_id, std::string_view module_id, const O_Dict* dict,
                       std::string& code, std::string_view date);

}  // namespace qzv
