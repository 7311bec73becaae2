// The key-value store: small tables of the direct-selling module kept in S_VALUES_TBL, one row
// per field value (company, stored-table name, record key, field name, value text and the
// field's type letter in MODULE_ID). A whole stored table is saved as records keyed
// "<key values>;<n>", n counting the saved rows from 1, and loads back as one data-table row per
// record, in the order of that counter.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

class O_Data_Table;
class O_Fld;
class O_Flds;

// The text values of the key fields joined with ";"; a fresh unique text of the session's user
// when there are no key fields or the joined text is blank.
std::string Values_Key_Text(std::string_view session_id, const O_Flds* keys);
// The condition selecting the records whose key begins with the key text of the fields.
std::string Values_Key_Filter(std::string_view session_id, const O_Flds* keys);

// The value rows of the stored table of this company, under the extra condition when it is not
// blank, ordered by DICT_VAL, into the destination: -1235 for a blank name or without
// S_VALUES_TBL, else the read's code.
int Select_Values(std::string_view session_id, std::string_view name,
                  std::string_view extra_condition, O_Data_Table& destination);
// Deletes the rows of the records whose key begins with the key text: 0 without touching the
// database for a blank name or key, or without S_VALUES_TBL; else the statement's code.
int Delete_Values(std::string_view session_id, std::string_view name, std::string_view key_text);
// Inserts the one value row of the field under the record key (exactly the six columns); 0
// without S_VALUES_TBL.
int Insert_Value(std::string_view session_id, std::string_view name, std::string_view key_text,
                 const O_Fld& fld);

// Stores one record: unless `no_audit` is '1' the audit fields (of the module, the main module
// when blank) and a new S_SERIAL join the record's fields first; one row per field in the
// record's order. Stops at the first failed insert and answers its code; 0 for a blank name.
int Save_Values_Record(std::string_view session_id, std::string_view module_id,
                       std::string_view name, const O_Flds* keys, O_Flds& record, T_Logic no_audit);
// Replaces the stored table's records of the key by the source's rows: deletes them, then saves
// row n (from 1) under the key fields with COUNTER = n appended (the list gains that field).
// Stops at the first row that fails and answers its code; the delete's code for an empty source.
int Save_Values_Table(std::string_view session_id, std::string_view name, O_Flds& keys,
                      T_Logic no_audit, O_Data_Table& source);
// Appends the stored table's records (of the key fields' key when given and not empty, else all)
// to the destination, one row per record in the order of their counters, each from the rows of
// its exact key; the destination takes its columns from the first record when it has no rows.
// Answers the select's code.
int Load_Values_Table(std::string_view session_id, std::string_view name, const O_Flds* keys,
                      O_Data_Table& destination);

}  // namespace qzv
