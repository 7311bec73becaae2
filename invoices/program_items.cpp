// The programme items a distributor has received.
#include "invoices/program_items.h"

#include <string>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "directsales/kernel/program_offer.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/inv_rule_services.h"

namespace qzv {

// Reads a distributor's received programme lines with one query joining invoice headers, lines and
// items, then completes each row from its DS_PRIZE_ROW_ID. Two look-ups by session and date give
// the date window, and without both bounds the query never runs. The prize row yields the
// programme id and choice, and that id is the key for reading the programme's names. A failed main
// read ends the load with its result.
int Load_Program_Items(std::string_view session_id, std::string_view distr_id,
                       std::string_view date, O_Data_Table& rows) {
    rows.Clear();
    const std::string from = Get_Programs_Min_From_Date(session_id, date);
    const std::string to = Get_Programs_Max_To_Date(session_id, date);
    // The table is already cleared here, so the caller gets no rows and a result of 0, not an
    // error.
    if (Is_Empty_Text(from) || Is_Empty_Text(to)) return 0;
    // VOU_SIGN turns quantities around: a QTY of 2 on an invoice with sign -1 is read as -2. A
    // VOID of NULL counts as not void.
    const Text_Lines sql{
        "SELECT HEAD.FLAG_TYPE,HEAD.DOC_ID,HEAD.DOC_DATE",
        ",TRANS.QTY*HEAD.VOU_SIGN as QTY,TRANS.ST_QTY*HEAD.VOU_SIGN As ST_QTY,TRANS.S_SERIAL",
        ",TRANS.DS_PRIZE_ROW_ID",
        ",TRANS.ITEM_ID,ITEM.ANAME As ITEM_ANAME",
        ",ITEM.LNAME As ITEM_LNAME",
        "FROM &AR_INV_Tbl HEAD",
        ",&SA_Invoices_Items_Tbl TRANS",
        ",&ST_ITEM_TBL ITEM",
        "WHERE HEAD.DOC_ID=TRANS.DOC_ID",
        "AND HEAD.FLAG_TYPE=TRANS.DOC_TYPE",
        "AND TRANS.ITEM_ID=ITEM.ITEM_ID",
        "AND HEAD.DISTR_ID=" + Sql_Text_Literal(distr_id),
        "AND ((HEAD.VOID < " + Sql_Text_Literal("1") + ") OR (HEAD.VOID IS NULL))",
        "AND HEAD.DOC_DATE >=" + Sql_Text_Literal(from),
        "AND HEAD.DOC_DATE <=" + Sql_Text_Literal(to),
        "AND TRANS.GIFT_TYPE=" + Sql_Text_Literal(std::to_string(ilkSlice)),
        "ORDER BY HEAD.DOC_DATE Desc,HEAD.ADD_DATE Desc"};
    if (const int result = Sql_Lines_To_Data_Table(session_id, sql, rows); result != 0)
        return result;
    // The query does not select these four columns, so they are added before the loop writes to
    // them.
    for (const char* col :
         {"DS_PROGRAM_OFFER", "CHOICE_DESCR", "DS_PROGRAM_OFFER_ANAME", "DS_PROGRAM_OFFER_LNAME"})
        rows.Add_text_Column(col);
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const std::string prize_row = Trim_Text(rows.Get_Cell_AsText("DS_PRIZE_ROW_ID", row));
        if (prize_row.empty()) continue;
        const std::string program = Prize_Row_Program_Id(prize_row);
        rows.Set_Cell_AsText("DS_PROGRAM_OFFER", row, program);
        rows.Set_Cell_AsText("CHOICE_DESCR", row, Prize_Row_Choice(prize_row));
        O_Flds keys, names;
        keys.Add_Text_Fld("DS_PROGRAM_OFFER", program);
        // Names are optional: when this read fails the row keeps its programme id and choice, and
        // the load goes on.
        if (Get_Rec(session_id, "DS_PROGRAM_OFFER_TBL", &keys, "ANAME,LNAME", "", names) != 0)
            continue;
        rows.Set_Cell_AsText("DS_PROGRAM_OFFER_ANAME", row, names.get_text("ANAME"));
        rows.Set_Cell_AsText("DS_PROGRAM_OFFER_LNAME", row, names.get_text("LNAME"));
    }
    return 0;
}

}  // namespace qzv
