// Reads of the invoice processes: an invoice's header, and the rows of a table that match key
// fields (their values bound), in the order of one column, into a data table.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/data_table.h"
#include "core/field_records.h"

namespace qzv {

// Text keys from name/value pairs.
struct T_Inv_Keys {
    T_Inv_Keys(std::initializer_list<std::pair<std::string_view, std::string_view>> pairs);
    O_Flds flds;
};

// Every column of the rows of the keys, ordered by `order`: 0 (no row is an empty table) or the
// read's failure.
int Load_Inv_Key_Rows(std::string_view session_id, std::string_view table, const O_Flds& keys,
                      std::string_view order, O_Data_Table& rows);

// Every column of the invoice's header row (AR_INV_TBL): 0, -1225 when it is not there, or the
// read's failure.
int Get_Inv_Header(std::string_view session_id, std::string_view inv_type, std::string_view inv_id,
                   O_Flds& header);

}  // namespace qzv
