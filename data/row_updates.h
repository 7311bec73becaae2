// The update of many rows of one table by their keys, one row at a time, through one statement:
// the first row's is prepared (its table resolved, its text made ready for the engine) and kept,
// and each later row of the same fields runs it again, binding only its own values.
//
// An updater serves one save, as an inserter does (row_inserts.h): the table it resolved is taken
// to stay as it is while it lives.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/text_search.h"

namespace qzv {

class O_Flds;
class O_Query;

class T_Row_Updater {
public:
    T_Row_Updater(std::string_view session_id, std::string_view table);
    ~T_Row_Updater();
    T_Row_Updater(const T_Row_Updater&) = delete;
    T_Row_Updater& operator=(const T_Row_Updater&) = delete;

    // Sets the fields on the rows the keys select, as Update_Rec does but without adding the
    // audit columns (the caller adds them once, Add_Update_Audit_Flds, for all its rows). A row
    // whose statement text differs from the kept one (other fields) prepares anew. -1176 when no
    // row changed, else the statement's answer.
    int Update(const O_Flds& keys, O_Flds& set_flds);

private:
    std::string f_session_id, f_table;
    std::unique_ptr<O_Query> f_query;  // the statement last prepared
    Text_Lines f_lines;                // its text as built
};

}  // namespace qzv
