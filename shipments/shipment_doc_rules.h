// The rules of the shipment document that write or refuse, callable without its form: the checks
// before and after its save, the status that saving at preparation "30" lifts, the weight
// difference, the charge invoice kept in step with the charge, and the refusal to delete a
// shipment that still carries documents.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shipments/shipment_charges.h"

namespace qzv {

// The shipment still carries invoices or returns.
constexpr int DS_Msg_Shipment_Has_Docs = 20203;
// The shipment's number is empty.
constexpr int DS_Msg_Empty_Shipment = 20052;

// Before the save: -1106 for a shipment not loaded, -1235 when its three document grids are
// empty, 20052 for an empty number; else 0.
int Check_Shipment_Before_Save(bool loaded, bool documents_empty, std::string_view shipment_id);
// The status saved: at preparation "30" a status below 1 becomes "1"; otherwise unchanged.
std::string Shipment_Save_Status(std::string_view prepare_status, std::string_view status);
// After the save: the number must carry the branch prefix (Check_Branch_Prefix), then the
// listed credit invoices take the shipment (Set_Invoices_Shipment, blank ids left out).
int Check_Shipment_After_Save(std::string_view session_id, std::string_view shipment_id,
                              const std::vector<std::string>& inv_ids);
// Before the delete: 20203 while any invoice or return names the shipment (they leave through
// adding and removing documents, so that none is left counting for nothing); the read's error.
int Check_Shipment_Delete(std::string_view session_id, std::string_view shipment_id);

// 0 below status 2; else the scale weight less the actual weight and the packages' weight.
long double Shipment_Weight_Diff(std::string_view status, long double guid_weight,
                                 long double actual_weight, long double packages,
                                 long double packing_unit_weight);

// The rows of the invoice list to drop: scanning from the last row to the first, every row whose
// (trimmed, not blank) number was seen on a later row; in that order.
std::vector<int> Duplicate_Invoice_Rows(const std::vector<std::string>& inv_ids);
// The error log's line for a dropped row: "Shipment <n> - remove from grid duplicated inv <inv>".
int Log_Duplicate_Invoice(std::string_view session_id, std::string_view shipment_id,
                          std::string_view inv_id);

// The sums of the shipment form's grids and the totals made of them.
struct T_Shipment_Grid_Sums {
    long double Inv_Actual_Weight = 0, Ret_Actual_Weight = 0, Stock_Weight = 0;
    long double Inv_Weight = 0, Ret_Weight = 0;
    long double Invoices = 0, Returns = 0, Deduct_Deserved = 0, Deduct_Calculated = 0;
};
struct T_Shipment_Totals {
    long double Actual_Weight = 0, Total_Weight = 0, Invoices_Total = 0, Return_Total = 0,
                Deduct_Total = 0, Shipment_Amount = 0;
};
// ACTUAL_WEIGHT = invoices' actual weight - returns' (the positive ones of rows with an id) +
// the vouchers' weight; SHIP_TOTAL_WEIGHT = invoices' weight - returns'; DEDUCT_TOTAL = both
// deductions; SHIPMENT_AMOUNT = invoices - returns - deductions.
T_Shipment_Totals Shipment_Grid_Totals(const T_Shipment_Grid_Sums& sums);

// The shipment form's charge invoice state.
struct T_Charge_State {
    std::string Distr_Id, Date, Shipment, Loc_Id;
    bool No_Charge = false;
    std::string Charge_Inv_Id{};        // SHIP_AMOUNT_INV_ID
    long double Weight_Price = 0;       // WEIGHT_PRICE
    long double Weight_Inv_Amount = 0;  // the charge invoice's value after tax as shown
};
// What the form does to its invoice grid after Update_Charge_Invoice.
enum class T_Charge_Grid_Step { None, Remove_Row, Put_Row };
// Keeps the charge invoice in step with the charge: nothing without a distributor; a no-charge
// type deletes the invoice and clears its number (the grid drops its row); no write when the
// charge is 0 (an existing invoice stays) or equals the invoice's value after tax; else the
// invoice is written and its number kept (the grid puts it in a row). 0 or the error.
int Update_Charge_Invoice(std::string_view session_id, const T_Charge_Writer& writer,
                          T_Charge_State& state, T_Charge_Grid_Step& grid_step);

}  // namespace qzv
