// The shipment document weights.
#include "shipments/shipment_weights.h"

#include <string>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_search.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "invoices/change_inv_rules.h"
#include "invoices/compensate_rules.h"
#include "shipments/shipment_totals.h"
#include "stock/inv_item_quantities.h"

namespace qzv {

namespace {

// The sum over the document's lines of the column times the item's weight, 0 without lines.
std::string Line_Weight_Sum(const char* lines_table, const char* qty, const char* line_match) {
    return std::string("COALESCE((Select SUM(LINE.") + qty + " * ITEM.ITEM_WEIGHT) From &" +
           lines_table + " LINE, &ST_ITEM_TBL ITEM Where " + line_match +
           " And ITEM.ITEM_ID = LINE.ITEM_ID), 0)";
}

// "<alias>.DS_SHIPMENT = <shipment>" when the shipment is not blank, else
// "<alias>.<doc column> = <doc>".
std::string Shipment_Or_Doc(std::string_view alias, std::string_view shipment,
                            std::string_view doc_column, std::string_view doc_id) {
    if (!Is_Empty_Text(shipment))
        return std::string(alias) + ".DS_SHIPMENT = " + Sql_Text_Literal(Trim_Text(shipment));
    return std::string(alias) + "." + std::string(doc_column) + " = " +
           Sql_Text_Literal(Trim_Text(doc_id));
}

long double Sum_Column(const O_Data_Table& table, std::string_view column) {
    long double sum = 0;
    for (int row = 0; row < table.Rows_Count(); ++row) sum += table.Get_Cell_AsNum(column, row);
    return sum;
}

}  // namespace

int Update_Invoice_Weights(std::string_view session_id, std::string_view shipment,
                           std::string_view doc_id) {
    if (Is_Empty_Text(shipment) && Is_Empty_Text(doc_id)) return 0;
    constexpr const char* match =
        "LINE.DOC_TYPE = SA_HEAD.FLAG_TYPE And LINE.DOC_ID = SA_HEAD.DOC_ID";
    const Text_Lines lines{
        "Update &AR_INV_TBL AS SA_HEAD",
        "SET INV_WEIGHT = " + Line_Weight_Sum("SA_INVOICES_ITEMS_TBL", "QTY", match),
        "   ,INST_AMOUNT = " + Line_Weight_Sum("SA_INVOICES_ITEMS_TBL", "ST_QTY", match),
        "Where SA_HEAD.FLAG_TYPE = " + Sql_Text_Literal("CR") + " And " +
            Inv_Not_Void_Condition("SA_HEAD"),
        "  And " + Shipment_Or_Doc("SA_HEAD", shipment, "DOC_ID", doc_id)};
    return Exec_Sql_Lines(session_id, lines, nullptr);
}

int Update_Shipment_Invoice_Weights(std::string_view session_id, std::string_view shipment) {
    return Update_Invoice_Weights(session_id, shipment, "");
}

int Update_Stock_Voucher_Weights(std::string_view session_id, std::string_view shipment,
                                 std::string_view vou_id) {
    if (Is_Empty_Text(shipment) && Is_Empty_Text(vou_id)) return 0;
    const Text_Lines lines{
        "Update &ST_TRANS_HEADERS_TBL AS ST_HEAD",
        "SET LABOR = " +
            Line_Weight_Sum(
                "ST_TRANS_DETAILS_TBL", "QTY",
                "LINE.TRANS_TYPE = ST_HEAD.TRANS_TYPE And LINE.VOU_ID = ST_HEAD.VOU_ID"),
        "Where ST_HEAD.TRANS_TYPE = " + Sql_Text_Literal(Compensate_Vou_Doc),
        "  And " + Shipment_Or_Doc("ST_HEAD", shipment, "VOU_ID", vou_id)};
    return Exec_Sql_Lines(session_id, lines, nullptr);
}

int Update_Shipment_Stock_Weights(std::string_view session_id, std::string_view shipment) {
    return Update_Stock_Voucher_Weights(session_id, shipment, "");
}

int Get_Shipment_Doc_Weights(std::string_view session_id, std::string_view shipment,
                             std::string_view flag_type, O_Data_Table& table) {
    const Text_Lines lines{
        "Select SA_HEAD.FLAG_TYPE, SA_HEAD.DOC_ID,",
        "       SUM(LINE.QTY * ITEM.ITEM_WEIGHT) AS TOTAL_WEIGHT,",
        "       SUM(LINE.ST_QTY * ITEM.ITEM_WEIGHT) AS TOTAL_NET_WEIGHT",
        "From &AR_INV_TBL SA_HEAD, &SA_INVOICES_ITEMS_TBL LINE, &ST_ITEM_TBL ITEM",
        "Where SA_HEAD.DS_SHIPMENT = " + Sql_Text_Literal(Trim_Text(shipment)),
        "  And SA_HEAD.FLAG_TYPE = " + Sql_Text_Literal(Trim_Text(flag_type)) + " And " +
            Inv_Not_Void_Condition("SA_HEAD"),
        "  And LINE.DOC_TYPE = SA_HEAD.FLAG_TYPE And LINE.DOC_ID = SA_HEAD.DOC_ID",
        "  And ITEM.ITEM_ID = LINE.ITEM_ID",
        "Group By SA_HEAD.FLAG_TYPE, SA_HEAD.DOC_ID Order By SA_HEAD.FLAG_TYPE, SA_HEAD.DOC_ID"};
    return Sql_Lines_To_Data_Table(session_id, lines, table);
}

long double Get_Shipment_Net_Weight(std::string_view session_id, std::string_view shipment,
                                    std::string_view flag_type) {
    O_Data_Table table;
    Get_Shipment_Doc_Weights(session_id, shipment, flag_type, table);
    return Sum_Column(table, "TOTAL_NET_WEIGHT");
}

int Get_Shipment_Stock_Weights(std::string_view session_id, std::string_view shipment,
                               T_Logic per_voucher, O_Data_Table& table,
                               std::string_view extra_condition) {
    const bool each = per_voucher == Logic_False;
    Text_Lines lines{
        std::string("Select ") + (each ? "ST_HEAD.VOU_ID, " : "") +
            "SUM(-1 * ST_TRANS.VOU_SIGN * ST_TRANS.QTY * ITEM.ITEM_WEIGHT) AS TOTAL_WEIGHT",
        "From &ST_TRANS_HEADERS_TBL ST_HEAD, &ST_TRANS_DETAILS_TBL ST_TRANS, &ST_ITEM_TBL ITEM",
        "Where ST_HEAD.DS_SHIPMENT = " + Sql_Text_Literal(Trim_Text(shipment)),
        "  And ST_TRANS.VOU_ID = ST_HEAD.VOU_ID And ST_TRANS.TRANS_TYPE = ST_HEAD.TRANS_TYPE",
        "  And ITEM.ITEM_ID = ST_TRANS.ITEM_ID"};
    if (!Is_Empty_Text(extra_condition)) lines.add("And " + std::string(extra_condition));
    if (each) lines.add("Group By ST_HEAD.VOU_ID Order By ST_HEAD.VOU_ID");
    return Sql_Lines_To_Data_Table(session_id, lines, table);
}

int Get_Shipment_Issue_Weights(std::string_view session_id, std::string_view shipment,
                               O_Data_Table& table) {
    const std::string condition = "ST_TRANS.TRANS_TYPE = " + Sql_Text_Literal(Compensate_Vou_Doc) +
                                  " And (ST_HEAD.NO_MODIFY < " + Sql_Text_Literal("1") +
                                  " Or ST_HEAD.NO_MODIFY Is Null)";
    return Get_Shipment_Stock_Weights(session_id, shipment, Logic_False, table, condition);
}

long double Get_Shipment_Issue_Weight(std::string_view session_id, std::string_view shipment) {
    O_Data_Table table;
    Get_Shipment_Issue_Weights(session_id, shipment, table);
    return Sum_Column(table, "TOTAL_WEIGHT");
}

int Check_Shipment_Actual_Weight(std::string_view session_id, std::string_view shipment) {
    O_Flds row;
    const Text_Lines lines{"Select ACTUAL_WEIGHT From &DS_SHIPMENT_TBL",
                           "Where DS_SHIPMENT = " + Sql_Text_Literal(Trim_Text(shipment))};
    if (const int result = Get_Sql_Rec(session_id, lines, nullptr, row); result != 0) return result;
    const long double stored = Str_To_Num(row.AsText("ACTUAL_WEIGHT"));
    const long double computed = Get_Shipment_Net_Weight(session_id, shipment, "CR") -
                                 Get_Shipment_Net_Weight(session_id, shipment, "RD") +
                                 Get_Shipment_Issue_Weight(session_id, shipment);
    if (Trunc_To_Int(stored * 10) == Trunc_To_Int(computed * 10)) return 0;
    O_Flds set;
    set.Add_Num_Fld("ACTUAL_WEIGHT", computed);
    return Update_Shipment_Fields(session_id, shipment, set);
}

int Refresh_Shipment_Doc_Weights(std::string_view session_id, std::string_view shipment,
                                 bool invoices, bool vouchers) {
    if (invoices)
        if (const int result = Update_Shipment_Invoice_Weights(session_id, shipment); result != 0)
            return result;
    if (vouchers)
        if (const int result = Update_Shipment_Stock_Weights(session_id, shipment); result != 0)
            return result;
    return Update_Change_Shipment_Totals(session_id, shipment);
}

void Install_Shipment_Weights_Refresher() {
    Shipment_Weights_Refresher() = Refresh_Shipment_Doc_Weights;
}

}  // namespace qzv
