// The shipment document weights.
#include "shipments/shipment_weights.h"

#include <string>

#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/sql_runners.h"
#include "invoices/change_inv_rules.h"
#include "invoices/compensate_rules.h"
#include "stock/inv_item_quantities.h"

namespace qzv {

namespace {

// The sum over the document's lines of the column times the item's weight, 0 without lines.
std::string Line_Weight_Sum(const char* lines_table, const char* qty, const char* line_match) {
    return std::string("COALESCE((Select SUM(LINE.") + qty + " * ITEM.ITEM_WEIGHT) From &" +
           lines_table + " LINE, &ST_ITEM_TBL ITEM Where " + line_match +
           " And ITEM.ITEM_ID = LINE.ITEM_ID), 0)";
}

}  // namespace

int Update_Shipment_Inv_Weights(std::string_view session_id, std::string_view shipment) {
    if (Is_Empty_Text(shipment)) return 0;
    constexpr const char* match =
        "LINE.DOC_TYPE = SA_HEAD.FLAG_TYPE And LINE.DOC_ID = SA_HEAD.DOC_ID";
    const Text_Lines lines{
        "Update &AR_INV_TBL AS SA_HEAD",
        "SET INV_WEIGHT = " + Line_Weight_Sum("SA_INVOICES_ITEMS_TBL", "QTY", match),
        "   ,INST_AMOUNT = " + Line_Weight_Sum("SA_INVOICES_ITEMS_TBL", "ST_QTY", match),
        "Where SA_HEAD.FLAG_TYPE = " + Sql_Text_Literal("CR") + " And " +
            Inv_Not_Void_Condition("SA_HEAD"),
        "  And SA_HEAD.DS_SHIPMENT = " + Sql_Text_Literal(Trim_Text(shipment))};
    return Exec_Sql_Lines(session_id, lines, nullptr);
}

int Update_Shipment_St_Weights(std::string_view session_id, std::string_view shipment) {
    if (Is_Empty_Text(shipment)) return 0;
    const Text_Lines lines{
        "Update &ST_TRANS_HEADERS_TBL AS ST_HEAD",
        "SET LABOR = " +
            Line_Weight_Sum(
                "ST_TRANS_DETAILS_TBL", "QTY",
                "LINE.TRANS_TYPE = ST_HEAD.TRANS_TYPE And LINE.VOU_ID = ST_HEAD.VOU_ID"),
        "Where ST_HEAD.TRANS_TYPE = " + Sql_Text_Literal(Compensate_Vou_Doc),
        "  And ST_HEAD.DS_SHIPMENT = " + Sql_Text_Literal(Trim_Text(shipment))};
    return Exec_Sql_Lines(session_id, lines, nullptr);
}

int Refresh_Shipment_Doc_Weights(std::string_view session_id, std::string_view shipment,
                                 bool invoices, bool vouchers) {
    if (invoices)
        if (const int result = Update_Shipment_Inv_Weights(session_id, shipment); result != 0)
            return result;
    if (vouchers)
        if (const int result = Update_Shipment_St_Weights(session_id, shipment); result != 0)
            return result;
    return Update_Change_Shipment_Totals(session_id, shipment);
}

void Install_Shipment_Weights_Refresher() {
    Shipment_Weights_Refresher() = Refresh_Shipment_Doc_Weights;
}

}  // namespace qzv
