// The shared set-up of the direct-selling documents.
#include "directsales/kernel/document_setup.h"

#include "core/data_table.h"
#include "core/sql_pieces.h"
#include "core/text_search.h"
#include "data/record_reads.h"

namespace qzv {

void Set_DS_Dicts_Numbering(std::string_view) {}

int Get_Open_Shift(std::string_view session_id, std::string_view, std::string& shift_id,
                   std::string& shift_date) {
    shift_id.clear();
    shift_date.clear();
    if (Table_Exist(session_id, "DS_SHIFT_TBL") != 0) return DS_No_Open_Shift;
    const Text_Lines lines{"Select A.SHIFT_ID ,A.LAST_OPEN_DATE", "From &DS_SHIFT_TBL A",
                           " where A.SHIFT_STATUS = " + Sql_Text_Literal("1"),
                           "Order By A.LAST_OPEN_DATE Desc "};
    O_Data_Table rows;
    if (Sql_Lines_To_Data_Table(session_id, lines, rows) != 0 || rows.Rows_Count() == 0)
        return DS_No_Open_Shift;
    shift_id = rows.Get_Cell_AsText("SHIFT_ID", 0);
    shift_date = rows.Get_Cell_AsText("LAST_OPEN_DATE", 0);
    return 0;
}

}  // namespace qzv
