// Shipment reads and small writes.
#include "shipments/shipment_reads.h"

#include <string>

#include "core/data_table.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/unique_ids.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "dictionary/system_table_utils.h"
#include "directsales/kernel/ds_codes.h"
#include "invoices/inv_return_rules.h"
#include "shipments/shipment_totals.h"
#include "stock/inv_item_quantities.h"

namespace qzv {

namespace {

std::string Shipment_Literal(std::string_view shipment_id) {
    return Sql_Text_Literal(Trim_Text(shipment_id));
}

// One part of the item list: the columns shared by both parts, after the two quantities.
constexpr const char* Item_Describing_Columns =
    "       MAX(ITEM.ANAME) AS ANAME, MAX(ITEM.LNAME) AS LNAME, MAX(ITEM.SHELF_NO) AS SHELF_NO,"
    " MAX(ITEM.BIN_LOC) AS BIN_LOC,"
    " MAX(ITEM.ITEM_TYPE) AS ITEM_TYPE, MAX(LINE.S_SERIAL) AS S_SERIAL";

int Get_Shipment_Items(std::string_view session_id, std::string_view shipment_id, T_Logic cash,
                       O_Data_Table& table, T_Logic all_kinds, bool net) {
    const bool is_cash = cash == Logic_True;
    const std::string inv_type = Sql_Text_Literal(is_cash ? "CA" : "CR");
    const std::string ret_type = Sql_Text_Literal(is_cash ? "RC" : "RD");
    const std::string stock_only = all_kinds == Logic_False
                                       ? "  And ITEM.ITEM_TYPE = " + Sql_Text_Literal("0")
                                       : std::string();
    Text_Lines lines{
        "Select U.ITEM_ID, SUM(U.QTY) AS QTY, SUM(U.INV_QTY) AS INV_QTY, MAX(U.ANAME) AS aname,",
        "       MAX(U.LNAME) AS LNAME, MAX(U.SHELF_NO) AS SHELF_NO, MAX(U.BIN_LOC) AS BIN_LOC,",
        "       MAX(U.ITEM_TYPE) AS ITEM_TYPE,",
        "       MAX(U.S_SERIAL) AS S_SERIAL",
        "From (",
        "Select LINE.ITEM_ID, SUM(LINE.ST_QTY * SA_HEAD.VOU_SIGN) AS QTY,",
        "       SUM(LINE.QTY * SA_HEAD.VOU_SIGN) AS INV_QTY,",
        Item_Describing_Columns,
        "From &AR_INV_TBL SA_HEAD",
        "Inner Join &DS_SHIPMENT_TBL SHIP On SHIP.DS_SHIPMENT = SA_HEAD.DS_SHIPMENT",
        "Inner Join &SA_INVOICES_ITEMS_TBL LINE On LINE.DOC_TYPE = SA_HEAD.FLAG_TYPE And "
        "LINE.DOC_ID = SA_HEAD.DOC_ID",
        "Inner Join &ST_ITEM_TBL ITEM On ITEM.ITEM_ID = LINE.ITEM_ID",
        "Where SA_HEAD.DS_SHIPMENT = " + Shipment_Literal(shipment_id) + " And " +
            Inv_Not_Void_Condition("SA_HEAD"),
        "  And (SA_HEAD.FLAG_TYPE = " + inv_type + " Or (SA_HEAD.FLAG_TYPE = " + ret_type +
            " And SA_HEAD.DOC_DATE = SHIP.DOC_DATE",
        "       And (SA_HEAD.VOID_PAY Is Null Or SA_HEAD.VOID_PAY < " + Sql_Text_Literal("1") +
            ")))"};
    if (!stock_only.empty()) lines.add(stock_only);
    lines.add("Group By LINE.ITEM_ID");
    if (net) lines.add("Having SUM(LINE.ST_QTY * SA_HEAD.VOU_SIGN) <> 0");
    lines.add("union all");
    lines.add("Select LINE.ITEM_ID, SUM(LINE.QTY) AS QTY, 0 AS INV_QTY,");
    lines.add(Item_Describing_Columns);
    lines.add("From &ST_TRANS_HEADERS_TBL ST_HEAD");
    lines.add(
        "Inner Join &ST_TRANS_DETAILS_TBL LINE On LINE.TRANS_TYPE = ST_HEAD.TRANS_TYPE And "
        "LINE.VOU_ID = ST_HEAD.VOU_ID");
    lines.add("Inner Join &ST_ITEM_TBL ITEM On ITEM.ITEM_ID = LINE.ITEM_ID");
    lines.add("Where ST_HEAD.DS_SHIPMENT = " + Shipment_Literal(shipment_id) +
              " And ST_HEAD.TRANS_TYPE = " + Sql_Text_Literal("SL_IS_SLO_O"));
    lines.add("  And (ST_HEAD.NO_MODIFY < " + Sql_Text_Literal("1") +
              " Or ST_HEAD.NO_MODIFY Is Null)");
    if (!stock_only.empty()) lines.add(stock_only);
    lines.add("Group By LINE.ITEM_ID");
    if (net) lines.add("Having SUM(LINE.QTY) <> 0");
    lines.add(") U");
    lines.add("Group By U.ITEM_ID");
    if (net) lines.add("Having SUM(U.QTY) > 0");
    lines.add("Order By U.ITEM_ID");
    return Sql_Lines_To_Data_Table(session_id, lines, table);
}

}  // namespace

int Get_Invoice_Shipment(std::string_view session_id, std::string_view inv_id, O_Flds* shipment) {
    if (shipment != nullptr) shipment->clear_data();
    O_Flds row;
    const Text_Lines lines{
        "Select SHIP.* From &DS_SHIPMENT_TBL SHIP",
        "Inner Join &AR_INV_TBL SA_HEAD On SA_HEAD.DS_SHIPMENT = SHIP.DS_SHIPMENT",
        "Where SA_HEAD.FLAG_TYPE = " + Sql_Text_Literal("CR") +
            " And SA_HEAD.DOC_ID = " + Sql_Text_Literal(Trim_Text(inv_id))};
    const int result = Get_Sql_Rec(session_id, lines, nullptr, shipment ? *shipment : row);
    if (result == -1225) return -1106;
    return result;
}

bool Is_Shipment_Open_By_Id(std::string_view session_id, std::string_view shipment_id) {
    if (Is_Empty_Text(shipment_id)) return false;
    O_Flds row;
    const Text_Lines lines{"select SHIPMENT_STATUS from &DS_SHIPMENT_TBL",
                           "where DS_SHIPMENT = " + Shipment_Literal(shipment_id)};
    if (Get_Sql_Rec(session_id, lines, nullptr, row) != 0) return false;
    return Is_Shipment_Status_Open(Trim_Text(row.AsText("SHIPMENT_STATUS")));
}

int Get_Shipment_Last_Pay_Date(std::string_view session_id, std::string_view shipment_id,
                               std::string& date) {
    date = "0000-00-00";
    O_Flds row;
    const Text_Lines lines{
        "Select MAX(SA_HEAD.DOC_DATE) AS LAST_PAY_DATE",
        "From &AR_INV_TBL SA_HEAD, &DS_SHIPMENT_PAYMENT_TBL PAY",
        "Where PAY.DS_SHIPMENT = " + Shipment_Literal(shipment_id),
        "  And SA_HEAD.FLAG_TYPE = PAY.FLAG_TYPE And SA_HEAD.DOC_ID = PAY.DOC_ID"};
    const int result = Get_Sql_Rec(session_id, lines, nullptr, row);
    if (result != 0) return result == -1225 ? 0 : result;
    if (const std::string last = Trim_Text(row.AsText("LAST_PAY_DATE")); !last.empty())
        date = last.substr(0, 10);
    return 0;
}

T_Logic Confirm_Inv_Date_Near_Shipment(T_Language language, std::string_view inv_date,
                                       std::string_view shipment_date) {
    if (!Shipment_Too_Late(inv_date, shipment_date)) return Logic_True;
    Show_Info_Msg(language, "تاريخ الفاتورة أقدم من البوليصة بأكثر من أسبوع",
                  "The invoice is older than its shipment by more than a week");
    return Logic_False;
}

int Get_Shipment_All_Items(std::string_view session_id, std::string_view shipment_id, T_Logic cash,
                           O_Data_Table& table, T_Logic all_kinds) {
    return Get_Shipment_Items(session_id, shipment_id, cash, table, all_kinds, false);
}

int Get_Shipment_Net_Items(std::string_view session_id, std::string_view shipment_id, T_Logic cash,
                           O_Data_Table& table, T_Logic all_kinds) {
    return Get_Shipment_Items(session_id, shipment_id, cash, table, all_kinds, true);
}

int Set_Invoices_Shipment(std::string_view session_id, const std::vector<std::string>& inv_ids,
                          std::string_view shipment_id) {
    if (inv_ids.empty()) return 0;
    return Write_In_Session_Transaction(session_id, [&] {
        for (const std::string& id : inv_ids) {
            O_Flds keys, set;
            keys.Add_Text_Fld("FLAG_TYPE", "CR");
            keys.Add_Text_Fld("DOC_ID", Trim_Text(id));
            set.Add_Text_Fld("DS_SHIPMENT", Trim_Text(shipment_id));
            const int result =
                Update_Recs_Audit(session_id, "AR_INV_TBL", &keys, 0, nullptr, set, "");
            if (result != 0) return result;
        }
        return 0;
    });
}

int Mark_Shipment_Printed(std::string_view session_id, std::string_view shipment_id) {
    const std::string shipment = Trim_Text(shipment_id);
    return Write_In_Session_Transaction(session_id, [&] {
        O_Flds set;
        set.Add_Text_Fld("DETAILED", "P");
        if (const int result = Update_Shipment_Fields(session_id, shipment, set); result != 0)
            return result;
        return Save_Values_Tbl_Row(session_id, "DS_SHIPMENT_PRINT", shipment, shipment,
                                   New_Unique_Id());
    });
}

}  // namespace qzv
