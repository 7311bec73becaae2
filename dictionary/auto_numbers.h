// Automatic code numbers: a new code of a dictionary entry is a prefix (leading text, format
// prefix, a date part per numbering kind, the user prefix) followed by the successor of the
// largest serial stored under that prefix in the entry's table, or the entry's start number when
// there is none. Nothing reserves a number: the table is read at each call, inside the caller's
// transaction, and the write of a new record under a drawn number draws again when another
// station stored the same number first (Write_With_Drawn_Number).
#pragma once

#include <functional>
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

// How the draw of a new record's number went.
enum class Number_Draw {
    none,   // nothing was drawn: the record's own number stands
    drawn,  // a new number was put in the record
    taken,  // the number drawn is stored already
};
// Most draws of one record's number in Write_With_Drawn_Number.
constexpr int Number_Draw_Tries = 5;

// The write of a new record whose number the save draws itself, made to hold when stations draw
// the same next number at the same moment: `draw` puts the number in the record and tells how
// (0, or its error), `write` writes the record, `clear` empties the number. A number drawn and
// found taken, or whose write the database refused by a unique key (another station stored it
// first), is emptied, drawn again (the draw reads the stored numbers anew: a number stored by
// another station's running transaction is seen on MariaDB, which reads uncommitted rows, and
// SQLite runs one writing transaction at a time) and written again, within the caller's
// transaction, at most Number_Draw_Tries times; then `taken_error` with the number emptied.
// Otherwise 0 or the first error of a step.
int Write_With_Drawn_Number(std::string_view session_id, int taken_error,
                            const std::function<int(Number_Draw&)>& draw,
                            const std::function<int()>& write, const std::function<void()>& clear);

}  // namespace qzv
