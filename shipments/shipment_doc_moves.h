// Moving documents into an open shipment from other open shipments, or taking them out of it:
// credit invoices, their returns and sales stock issues. A moved document takes the shipment's
// number, company, place and distributor; every shipment touched has its weight, charge,
// charge invoice and totals worked out again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shipments/shipment_charges.h"

namespace qzv {

// The charge invoice of a shipment cannot be chosen, resp. marked for deletion.
constexpr int DS_Msg_Charge_Inv_Chosen = 20201;
constexpr int DS_Msg_Charge_Inv_Deleted = 20202;

// A document row of the process.
struct T_Moved_Doc {
    std::string Id;
    bool Stored = false;       // read with the shipment
    bool Delete_Mark = false;  // to be taken out
    long double Weight = 0;    // INV_WEIGHT of an invoice or return
    long double Guid_Weight = 0;
    std::string Present_Shipment;  // the shipment the document is in now
};
struct T_Doc_Moves {
    std::string Shipment;
    long double Guid_Weight = 0;  // the shipment's guide weight
    std::vector<T_Moved_Doc> Invoices, Returns, Stock;
};

// The row checks, each answering the document's present shipment. A credit invoice: 20038 when
// that shipment is not open (status below "2"), 20201 when the invoice is its charge invoice. A
// sales stock issue: 20038 likewise. A credit return: -1225 when it does not exist, 20037 when
// its shipment's status read as a whole number is 3 or more.
int Check_Moved_Invoice(std::string_view session_id, std::string_view inv_id,
                        std::string& present_shipment);
int Check_Moved_Stock(std::string_view session_id, std::string_view vou_id,
                      std::string& present_shipment);
int Check_Moved_Return(std::string_view session_id, std::string_view ret_id,
                       std::string& present_shipment);
// A delete mark on the shipment's own charge invoice: 20202.
int Check_Moved_Delete_Mark(std::string_view inv_id, std::string_view charge_inv_id);

// The shipment's total weight by the rows (invoices less returns without a delete mark) and its
// charge by Calc_Weight_Price.
long double Moved_Docs_Weight(const T_Doc_Moves& moves);
int Moved_Docs_Price(std::string_view session_id, const T_Doc_Moves& moves, T_Weight_Price& price);

// The process, in one session transaction: the charge invoice made or re-priced (unless the type
// has no charge or the price is 0), the header's weight, guide weight, price and charge invoice
// saved, the added documents moved in (each checked again), the marked ones taken out; then
// every shipment touched, this one first, gets its price, then its charge invoice, then its
// totals worked out again, and the stock lines of its charge invoice removed. The first error is
// answered and everything rolled back; -1106 for a shipment that is not open.
int Process_Doc_Moves(std::string_view session_id, const T_Charge_Writer& writer,
                      const T_Doc_Moves& moves);

}  // namespace qzv
