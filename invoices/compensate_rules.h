// The compensation of missing or damaged goods of a delivered shipment: the quantities that the
// credit invoices and sales issue vouchers say left the store are reduced (apply) or given back
// (undo) line by line, damaged goods are booked out on a damage voucher, and the shipments the
// documents belong to have their weights and totals refreshed.
//
// Every routine takes the session first and answers 0 or a message number; the first failure
// stops and the caller rolls the session's transaction back.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_search.h"

namespace qzv {

class O_Flds;

// The modes of a compensation run.
inline constexpr int Compensate_Apply = 8;
inline constexpr int Compensate_Undo = 11;

// A compensation row of a credit invoice, else of a sales issue voucher.
inline constexpr std::string_view Compensate_Inv_Doc = "CR";
inline constexpr std::string_view Compensate_Vou_Doc = "SL_IS_SLO_O";

// One row of a compensation document.
struct T_Compensation_Row {
    std::string Item_Doc_Type = {};  // Compensate_Inv_Doc or Compensate_Vou_Doc
    std::string Inv_Id = {};         // the credit invoice ("CR" rows)
    std::string St_Doc_Id = {};      // the sales issue voucher (voucher rows)
    std::string Item_Id = {};
    std::string Doc_Id = {};  // the compensation document; the damage voucher's DS_SHIPMENT
    long double Qty = 0;
    std::string Issue_Type = {};  // "0" shortage, "1" damage
    std::string Shipment = {};    // the shipment the row's invoice or voucher belongs to
};

// Takes `qty` off (apply), or gives it back to (undo), the stock quantities of the item's lines
// on the credit invoice: ST_QTY of each invoice line and QTY of its sales issue line, line after
// line until the quantity is used up. Apply never goes below 0, undo never above the line's
// invoiced QTY. The invoice joins `inv_ids` when absent.
int Reduce_Inv_Item_St_Qty(std::string_view session_id, std::string_view inv_id,
                           std::string_view item_id, Text_Lines& inv_ids, int mode,
                           long double qty);
// The same on the item's lines of a sales issue voucher (QTY only; undo gives the whole
// quantity back to the first line). The voucher's invoice joins `inv_ids` when absent.
int Reduce_St_Vou_Item_Qty(std::string_view session_id, std::string_view vou_id,
                           std::string_view item_id, Text_Lines& inv_ids, int mode,
                           long double qty);
// Every row in order, then the delivered quantities of the invoices they touched.
int Apply_Compensation_Rows(std::string_view session_id,
                            const std::vector<T_Compensation_Row>& rows, int mode);
// The damage voucher of the damage rows, out of the store: a given id is rewritten under the
// same id with fresh lines. A document without damage rows writes none, and a stored voucher
// is then deleted and the id cleared. `damage_id` receives the voucher's id.
int Save_Damage_Vou(std::string_view session_id, std::string_view store_id,
                    const std::vector<T_Compensation_Row>& rows, std::string& damage_id);
// Deletes the damage voucher; nothing for an empty id.
int Delete_Damage_Vou(std::string_view session_id, std::string_view damage_id);
// Apply_Compensation_Rows, then with Compensate_Apply Save_Damage_Vou, else Delete_Damage_Vou.
int Run_Compensation(std::string_view session_id, std::string_view store_id,
                     const std::vector<T_Compensation_Row>& rows, std::string& damage_id, int mode);
// A stored document saved again: its stored rows are undone first (quantities only), then the
// new rows applied and the damage voucher rewritten under its id, so that a repeated save
// takes the goods off once.
int Run_Compensation_Again(std::string_view session_id, std::string_view store_id,
                           const std::vector<T_Compensation_Row>& stored_rows,
                           const std::vector<T_Compensation_Row>& rows, std::string& damage_id);

// The recomputation of a shipment's invoice weights (with `invoices`), its sales issue voucher
// weights (with `vouchers`) and its totals; set by the shipment module. Unset, nothing is done.
using T_Shipment_Weights_Refresh = std::function<int(
    std::string_view session_id, std::string_view shipment, bool invoices, bool vouchers)>;
T_Shipment_Weights_Refresh& Shipment_Weights_Refresher();
int Refresh_Shipment_Weights(std::string_view session_id, std::string_view shipment, bool invoices,
                             bool vouchers);
// Refreshes every distinct shipment of the rows in row order: the invoices flag when some row
// has an invoice, the vouchers flag when some row has a voucher. The last call's result.
int Refresh_Compensated_Shipments(std::string_view session_id,
                                  const std::vector<T_Compensation_Row>& rows);

// ---- What the compensation form reads.
// "Item Qty is more than qty in invoice": a row compensating more than left the store.
inline constexpr int Compensate_Msg_Qty_Above = 1029;
// The item's invoiced (QTY) and stock-issued (ST_QTY) quantities over its lines on the credit
// invoice; 0 for none. 0 or the query's error.
int Get_Inv_Item_Qty(std::string_view session_id, std::string_view inv_id, std::string_view item_id,
                     long double& inv_qty, long double& st_qty);
// The item's quantity over its lines on the sales issue voucher; 0 or the query's error.
int Get_St_Vou_Item_Qty(std::string_view session_id, std::string_view vou_id,
                        std::string_view item_id, long double& qty);
// The compensated document of the kind (Compensate_Inv_Doc or Compensate_Vou_Doc), restricted
// to the shipment when one is given: DS_SHIPMENT and its shipment's DISTR_ID as
// SHIPMENT_DISTR_ID into the row. 0, or -1225 when there is no such document.
int Read_Compensated_Doc(std::string_view session_id, std::string_view doc_type,
                         std::string_view doc_id, std::string_view shipment, O_Flds& row);
// A shipment that was at least reviewed (SHIPMENT_STATUS "1" and later): its DISTR_ID and the
// distributor's ANAME and LNAME into the row. 0, or -1225 when there is no such shipment.
int Read_Compensation_Shipment(std::string_view session_id, std::string_view shipment, O_Flds& row);
// The stored rows of a compensation document in counter order, each with the document id and
// the shipment stored on the line: the rows its last save applied.
int Read_Compensation_Rows(std::string_view session_id, std::string_view doc_id,
                           std::vector<T_Compensation_Row>& rows);

}  // namespace qzv
