// Reads of the invoice processes by key fields.
#include "invoices/inv_key_rows.h"

#include "data/query.h"
#include "data/record_reads.h"

namespace qzv {

// Lets a caller build its keys in one expression; Load_Inv_Info passes the flds of a temporary,
// which lives until the end of the full call.
T_Inv_Keys::T_Inv_Keys(std::initializer_list<std::pair<std::string_view, std::string_view>> pairs) {
    for (const auto& [name, value] : pairs) flds.Add_Text_Fld(name, value);
}

int Load_Inv_Key_Rows(std::string_view session_id, std::string_view table, const O_Flds& keys,
                      std::string_view order, O_Data_Table& rows) {
    rows.Clear();
    O_Flds order_flds;
    // The order column is handed over as a field list, of which this function fills one entry.
    order_flds.Add_Text_Fld(order, "");
    O_Query query;
    const int result =
        Open_Rec_Query(session_id, table, &keys, &query, "", Logic_False, &order_flds);
    if (result == -1225) return 0;
    if (result != 0) return result;
    Query_To_Data_Table(query, rows);
    return 0;
}

// Unlike Load_Inv_Key_Rows, this passes -1225 on, so the caller can tell a missing invoice from
// one that was read.
int Get_Inv_Header(std::string_view session_id, std::string_view inv_type, std::string_view inv_id,
                   O_Flds& header) {
    const T_Inv_Keys keys({{"FLAG_TYPE", inv_type}, {"DOC_ID", inv_id}});
    return Get_Rec(session_id, "AR_INV_TBL", &keys.flds, "", "", header);
}

}  // namespace qzv
