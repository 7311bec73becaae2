// The shipping charge of a shipment and its invoice. The charge (WEIGHT_PRICE) comes from one
// routine for every writer: nothing for a type without shipping charge, the type's fixed
// amount, else the price of the weight, less the points discount of the distributor's invoices.
// It is billed as a credit invoice of one line of the fees item (SHIP_AMOUNT_INV_ID), and a
// voided shipment returns it with a credit return (SHIP_AMOUNT_RET_INV_ID). None of these
// routines opens a transaction of its own beyond the invoice object's save.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

namespace plat {
class Component;
}

class O_Data_Table;

// What the charge of a shipment depends on.
struct T_Weight_Price_Input {
    bool No_Charge = false;        // the type's NO_SHIPPING_CHARGE
    long double Fixed_Amount = 0;  // the type's SHIPPING_AMOUNT
    T_Logic Supplement = Logic_False;
    long double Weight = 0;  // SHIP_TOTAL_WEIGHT
    std::string Loc_Id, Place, Company;
    long double Total_BP = 0;  // the points of the shipment's invoices
};
struct T_Weight_Price {
    long double Price = 0, Disc_Ratio = 0, Disc_Amount = 0;
};

// No charge for a no-charge type; the type's fixed amount when above 0; else, for a weight above
// 0, Calc_Shipping_Charge. A charge above 0 is lowered by the ratio of the fee discount slices
// (Get_Ship_Fees_Disc_Ratio of the points).
T_Weight_Price Calc_Weight_Price(std::string_view session_id, const T_Weight_Price_Input& input,
                                 const O_Data_Table& fee_slices);

// The shipment's charge input from its row, its type and the points of its non-void credit
// invoices, with the given weight. The read's code.
int Read_Weight_Price_Input(std::string_view session_id, std::string_view shipment_id,
                            long double weight, T_Weight_Price_Input& input);

// The document that writes a charge invoice (the shipment form or a process): it owns the
// invoice, with its key and operation as the owner data.
struct T_Charge_Writer {
    plat::Component* Owner = nullptr;
    std::string Key;
    T_Form_Operation Op = foNone;
};
// The values of a charge invoice or return.
struct T_Charge_Doc {
    std::string Distr_Id, Store_Id, Date, Shipment, Loc_Id, Branch_Id;
};

// The added tax of a charge: amount x DS_SHIP_INV_TAX_PERCENT / 100, rounded as a local amount.
long double Charge_Invoice_Tax(long double amount);

// Makes, re-prices or deletes the charge invoice `inv_id` of `amount`: nothing for an amount of
// 0 without an invoice, or without a distributor; without a fees item (DS_SHIPMENT_FEES_ITEM)
// the id is cleared and an existing invoice left as it is; an invoice whose NET_VAL already is
// the amount is not written; an amount of 0 deletes the invoice and clears the id; otherwise
// the invoice's lines and stock voucher go and one line of the amount is written. On success
// `inv_id` holds the invoice's number. 0 or the first error.
int Write_Charge_Invoice(std::string_view session_id, const T_Charge_Writer& writer,
                         const T_Charge_Doc& doc, long double amount, std::string& inv_id);
// Re-prices the shipment's existing charge invoice from the row's WEIGHT_PRICE (its last line
// overwritten, a price of 0 kept as an invoice of 0). 0 when the shipment, its invoice or the
// fees item is missing; else the save's code.
int Reprice_Charge_Invoice(std::string_view session_id, const T_Charge_Writer& writer,
                           std::string_view shipment_id);
// The credit return of the charge invoice, of `amount`, without tax: nothing for an amount of 0
// or without a fees item. On success `ret_id` holds the return's number.
int Write_Charge_Return(std::string_view session_id, const T_Charge_Writer& writer,
                        const T_Charge_Doc& doc, std::string_view charge_inv_id, long double amount,
                        std::string& ret_id);
// Delete the charge return ("RD"), resp. invoice ("CR"), when it exists; 0 when it does not.
int Delete_Charge_Return(std::string_view session_id, const T_Charge_Writer& writer,
                         std::string_view ret_id);
int Delete_Charge_Invoice(std::string_view session_id, const T_Charge_Writer& writer,
                          std::string_view inv_id);

// Deletes the lines of the stock voucher written for the charge invoice (ORG_VOU the invoice,
// TRNSF_TYPE the flag type) and logs it; the voucher's header stays. 0 when there is none.
int Remove_Charge_Invoice_Stock_Items(std::string_view session_id, std::string_view shipment_id,
                                      std::string_view flag_type, std::string_view inv_id);
// The same for the shipment's charge invoice; 0 without the shipment.
int Remove_Shipment_Charge_Stock_Items(std::string_view session_id, std::string_view shipment_id);

}  // namespace qzv
