// A sales order taken into an invoice: which orders an invoice may take (its centre, open, the
// invoice type when orders are kept per type, the distributor or a bulk order's stamp), the
// refusals of a bulk order, the order lines the invoice takes (no gifts, none of a reserve
// invoice), and the closing of the order when the invoice is saved (its reservation voucher
// deleted) and its reopening when the invoice is deleted. The writes run inside the caller's
// transaction.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// What the order filters depend on.
struct T_Order_Filter_Facts {
    std::string Loc_Id;
    std::string Inv_Type;
    std::string Distr_Id;
    // "SHIPMENT_CATEGORY", "MAX_ORDER" and "ORDER_STAMP" of the form's opener.
    std::string Shipment_Category;
    long double Max_Order = 0;
    std::string Order_Stamp;
    // DS_SO_CASH_CREDIT '1': orders are kept per invoice type.
    bool Per_Inv_Type = false;
};

// True for an order shipment ("SHIPMENT_CATEGORY" "O") of a bulk order ("MAX_ORDER" above 0).
bool Is_Bulk_Order_Shipment(const T_Order_Filter_Facts& facts);
// The where text of the order search (alias A): the open orders of the centre, of the type when
// kept per type, then the distributor's (when given) or, for a bulk order shipment, those whose
// reference begins with the stamp.
std::string Sales_Order_Search_Where(const T_Order_Filter_Facts& facts);
// The filter an order typed in is validated with (no alias): the centre, open, the type when
// kept per type, the stamp for a bulk order shipment.
std::string Sales_Order_Valid_Filter(const T_Order_Filter_Facts& facts);

// Why an order shipment refuses the order of that reference.
enum class T_Order_Refusal { None, Bulk_Order, Stamp_Not_Matched };
// On an order shipment: without a bulk stamp an order with a reference longer than 5 characters
// (a bulk order) is refused; with one, an order whose reference does not hold the stamp
// (letter case ignored). Other invoices refuse nothing.
T_Order_Refusal Order_Refusal(const T_Order_Filter_Facts& facts, std::string_view order_ref);
// The refusal's message texts.
std::string_view Order_Refusal_AText(T_Order_Refusal refusal);
std::string_view Order_Refusal_LText(T_Order_Refusal refusal);

// An order line the invoice takes.
struct T_Order_Line {
    std::string Item_Id;
    long double Qty = 0;
    long double Unit_Price = 0;
    long double Item_BP = 0;
    long double Item_BV = 0;
};
// The order's lines by COUNTER (of the invoice type when kept per type) that belong to no reserve
// invoice, have an item and a GIFT_TYPE below 1; the read's result.
int Load_Order_Invoice_Lines(std::string_view session_id, std::string_view order_id,
                             std::string_view inv_type, bool per_inv_type,
                             std::vector<T_Order_Line>& lines);

// Deletes the order's reservation voucher ("ST_RS_RSO_O"): its lines, then, when that
// succeeded, its header. 0 for an empty id.
int Delete_Reservation_Voucher(std::string_view session_id, std::string_view rsrv_id);
// Closes the order for the invoice (`close`: CLOSEDFLAG '1', LDELIVERY the invoice) or reopens it
// (CLOSEDFLAG '0', LDELIVERY empty); QUOT_ID emptied either way after the reservation voucher it
// names was deleted. 0 for an empty order id; otherwise the first failure, else the update's
// result.
int Close_Sales_Order_Rows(std::string_view session_id, std::string_view order_id, bool close,
                           std::string_view inv_id);

}  // namespace qzv
