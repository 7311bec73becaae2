// A shipment's money totals, weights and shipping charge, kept in step with its documents: the
// credit invoice and return, the exchange, the compensation and the shipment processes call
// Update_Shipment_Totals after every save and delete. The shipping charge follows the price
// rows of the shipment's company and place (DS_SHIPMENT_PRICES_TBL). None of these routines
// opens a transaction: they run inside their caller's save.
#pragma once

#include <string_view>

#include "core/text_basics.h"

namespace qzv {

class O_Flds;

// The columns of the shipment's row that Update_Shipment_Totals writes: worked out from its
// documents, never entered.
inline constexpr std::string_view Shipment_Total_Columns[] = {
    "SHIP_TOTAL_WEIGHT", "ACTUAL_WEIGHT", "WEIGHT_PRICE",   "INVOICES_TOTAL",
    "RETURN_TOTAL",      "DEDUCT_TOTAL",  "SHIPMENT_AMOUNT"};

// Updates the named fields of the shipment's row, with the audit columns; 0 and nothing written
// for an empty shipment id. The update's code.
int Update_Shipment_Fields(std::string_view session_id, std::string_view shipment_id,
                           O_Flds& fields);

// The bonus payments (PAID_AMOUNT of DS_PAY_FOR_DISTR_TBL, `deserved`) and bonus deductions
// (NET_VAL of DS_DISTR_BONUS_DEDUCT_TBL, `calculated`) set against the shipment; both 0 first.
// The read's code.
int Get_Shipment_Deductions(std::string_view session_id, std::string_view shipment_id,
                            long double& deserved, long double& calculated);
// Their sum; 0 when the read fails.
long double Get_Shipment_Deduct_Total(std::string_view session_id, std::string_view shipment_id);
// DEDUCT_TOTAL and SHIPMENT_AMOUNT (INVOICES_TOTAL - RETURN_TOTAL - deductions) of the shipment,
// from the given row's fields, else from the row read (its error when it cannot be read); the
// given fields take the two new values.
int Update_Shipment_Deduct_Total(std::string_view session_id, std::string_view shipment_id,
                                 O_Flds* shipment_fields);

// The charge of shipping `weight` with the company to the place (and from the sales location
// when prices are kept per branch): the weight rounded up to a whole number, at least 1; the
// price rows ordered COUNTER, ADD_DATE, ADD_TIME start from the first row, and the last row
// whose FROM_WEIGHT < weight <= TO_WEIGHT gives its per-weight value and, when above 0, its
// minimum. A supplement shipment pays no minimum. Charge = minimum + weight x value; 0 without
// rows.
long double Calc_Shipping_Charge(std::string_view session_id, std::string_view sl_loc_id,
                                 std::string_view place, std::string_view company,
                                 long double weight, T_Logic supplement);

// Recalculates the shipment's row from its non-void invoices and returns: SHIP_TOTAL_WEIGHT and
// ACTUAL_WEIGHT signed by the document's sign, INVOICES_TOTAL of the invoices, RETURN_TOTAL of
// the returns, DEDUCT_TOTAL, SHIPMENT_AMOUNT = invoices - returns - deductions and the
// WEIGHT_PRICE of Calc_Weight_Price (shipments/shipment_charges.h). 0 and nothing written for an
// empty shipment id; a failing read of the documents writes nothing and is answered. The update's
// code.
int Update_Shipment_Totals(std::string_view session_id, std::string_view shipment_id);

// With '1' the shipment is paid (PAID_AMOUNT = SHIPMENT_AMOUNT, status "4"), with any other flag
// the payment is undone (PAID_AMOUNT 0, status "3"). The update's code.
int Set_Shipment_Paid(std::string_view session_id, std::string_view shipment_id, T_Logic paid);

}  // namespace qzv
