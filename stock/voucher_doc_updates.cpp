// The old-items list and the return invoices' delivered quantities.
#include "stock/voucher_doc_updates.h"

#include <string>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"

namespace qzv {

// Keeps the delivered quantity, DLV_QTY, of a distributor's old items and of return invoice lines,
// and tells whether a voucher names an invoice. The reads and updates are built as SQL lines, with
// texts quoted as literals, and the runner's code is returned to the caller.
int Read_Prev_Distr_Items(std::string_view session_id, std::string_view distr_id,
                          O_Data_Table& items) {
    // A comparison with NULL is not true in SQL, so rows without a DLV_QTY need their own test to
    // be listed. A row of 10 with 4 delivered still adds 10 to SUM_QTY; one of 5 with 5 delivered
    // adds nothing.
    const Text_Lines read{"Select INV_IT.ITEM_ID, SUM(INV_IT.QTY) As SUM_QTY",
                          "From &DS_PREV_DISTR_ITEM_TBL INV_IT",
                          "where INV_IT.DISTR_ID = " + Sql_Text_Literal(distr_id),
                          "And (INV_IT.QTY > INV_IT.DLV_QTY Or INV_IT.DLV_QTY Is Null)",
                          "GROUP BY INV_IT.ITEM_ID",
                          "Order BY INV_IT.ITEM_ID"};
    return Sql_Lines_To_Data_Table(session_id, read, items);
}

namespace {

// Changes every row of the distributor with this item; set_line goes in as it stands and must be a
// complete Set clause.
int Update_Prev_Distr_Item(std::string_view session_id, std::string_view distr_id,
                           std::string_view item_id, const std::string& set_line) {
    const Text_Lines update{"Update &DS_PREV_DISTR_ITEM_TBL", set_line,
                            "Where DISTR_ID = " + Sql_Text_Literal(distr_id),
                            "And ITEM_ID = " + Sql_Text_Literal(item_id)};
    return Exec_Sql_Lines(session_id, update, nullptr);
}

}  // namespace

// Replaces the stored value, so repeating the call with the same quantity changes nothing further.
int Set_Prev_Distr_Item_Dlv_Qty(std::string_view session_id, std::string_view distr_id,
                                std::string_view item_id, long double qty) {
    return Update_Prev_Distr_Item(session_id, distr_id, item_id,
                                  "Set DLV_QTY = " + Num_To_Str(qty));
}

// With qty 3, a stored 10 becomes 7 and a stored 2 becomes 0; NULL also falls to the Else branch
// and becomes 0.
int Give_Back_Prev_Distr_Item(std::string_view session_id, std::string_view distr_id,
                              std::string_view item_id, long double qty) {
    const std::string amount = Num_To_Str(qty);
    return Update_Prev_Distr_Item(session_id, distr_id, item_id,
                                  "Set DLV_QTY = Case When DLV_QTY > " + amount +
                                      " Then DLV_QTY - " + amount + " Else 0 End");
}

// NULL plus a number stays NULL in SQL, so a missing DLV_QTY counts as 0: with change -4, 6
// becomes 2 and NULL becomes -4.
int Add_Ret_Inv_Line_Dlv_Qty(std::string_view session_id, std::string_view inv_type,
                             std::string_view inv_id, std::string_view item_id,
                             std::string_view gift_type, long double change) {
    const Text_Lines update{
        "Update &SA_INVOICES_ITEMS_TBL",
        "Set DLV_QTY = " + Sql_Null_Default("DLV_QTY", "0") + " + " + Num_To_Str(change),
        "Where DOC_TYPE = " + Sql_Text_Literal(inv_type),
        "And DOC_ID = " + Sql_Text_Literal(inv_id), "And ITEM_ID = " + Sql_Text_Literal(item_id),
        // A line stored without a kind (NULL) is read back as an empty kind; it must still be
        // found, else its delivered quantity would silently stay as it was.
        gift_type.empty()
            ? "And (GIFT_TYPE = " + Sql_Text_Literal(gift_type) + " Or GIFT_TYPE Is NULL)"
            : "And GIFT_TYPE = " + Sql_Text_Literal(gift_type)};
    return Exec_Sql_Lines(session_id, update, nullptr);
}

// The lookup returns 0 when it finds a record, so its codes are turned round here. Compare the
// result with 1, since an error is nonzero too.
int Inv_Has_Stock_Voucher(std::string_view session_id, std::string_view inv_type,
                          std::string_view inv_id) {
    O_Flds keys;
    keys.Add_Text_Fld("TRNSF_TYPE", inv_type);
    keys.Add_Text_Fld("ORG_VOU", inv_id);
    const int read = Table_Rec_Found(session_id, "ST_TRANS_HEADERS_TBL", &keys, "");
    if (read == 0) return 1;
    return read == -1225 ? 0 : read;
}

}  // namespace qzv
