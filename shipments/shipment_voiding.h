// Voiding a shipment whose goods have all come back: its shipping charge is returned with a
// credit return of the charge invoice, the shipment becomes void with status "9", and a voiding
// document records it. Run with the void mark cleared, the process takes the charge return away
// again and recalculates the shipment.
#pragma once

#include <string>
#include <string_view>

#include "shipments/shipment_charges.h"

namespace qzv {

// The invoice is older than the days allowed for returns.
constexpr int DS_Msg_Return_Days_Over = 20025;

// The shipment as the voiding process reads it.
struct T_Voiding_Shipment {
    std::string Id, Status, Distr_Id, Loc_Id, Doc_Date, Charge_Inv_Id, Charge_Ret_Id;
    long double Invoices_Total = 0, Return_Total = 0;
    long double Charge_Net = 0;        // NET_VAL of the charge invoice
    long double Charge_After_Tax = 0;  // its INV_NET_AFTER_TAX
};

// Reads the shipment when it may be voided (status at most "2" or "6", VOID "0", not held) with
// its charge invoice's amounts: 0, or -1106 for any other number.
int Load_Voiding_Shipment(std::string_view session_id, std::string_view shipment_id,
                          T_Voiding_Shipment& shipment);
// Whether nothing but the charge is left invoiced: the whole parts of the invoices, less those of
// the returns and of the charge invoice after its tax, are at most 1 apart.
bool Shipment_Goods_Returned(const T_Voiding_Shipment& shipment);
// 20025 when `max_days` is above 0 and the void date lies more than that many days after the end
// of the month of the shipment's date; else 0.
int Check_Void_Date(std::string_view shipment_date, std::string_view void_date, int max_days);

// The process, in one session transaction. Voiding: the charge return of the charge invoice's
// NET_VAL dated the void date (none for a charge of 0 or without a fees item), then status
// "9"; undoing: the charge return deleted and the shipment's totals recalculated. Then a
// DS_SHIP_VOID document, and the shipment row's VOID, VOID_DATE, SHIPMENT_STATUS and
// SHIP_AMOUNT_RET_INV_ID, written only while the shipment still may be voided. The first error
// is answered and everything rolled back.
int Void_Shipment(std::string_view session_id, const T_Charge_Writer& writer,
                  T_Voiding_Shipment& shipment, bool void_it, std::string_view void_date);

}  // namespace qzv
