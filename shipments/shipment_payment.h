// The rules of the shipment payment receipt: a courier brings back the money of the shipments he
// delivered. The receipt (an AR_INV_TBL row of FLAG_TYPE "PR" with its shipments in
// DS_SHIPMENT_PAYMENT_TBL, stored by its form) counts the money by denomination and card; saving
// it marks every listed shipment paid and writes its status document of kind
// "DS_SHIPMENT_PAYMENT" with the money row, which the ledger posting reads; deleting it undoes
// all of that.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"

namespace qzv {

// The receipt's messages.
constexpr int Payment_Msg_Less_Than_Amounts = 378;
constexpr int Payment_Msg_Above_Balance = 307;
constexpr int Payment_Msg_Other_Receiver = 20040;
constexpr int Payment_Msg_Wrong_Centre = 20020;
constexpr int Payment_Msg_Empty_Grid = -1188;

// The kind of the receipt's status document.
constexpr std::string_view Shipment_Payment_Kind = "DS_SHIPMENT_PAYMENT";

// The money counted: whole counts of each denomination and an amount paid by card.
struct T_Payment_Money {
    long double Visa_Amount = 0;
    int Pounds_200 = 0, Pounds_100 = 0, Pounds_50 = 0, Pounds_20 = 0, Pounds_10 = 0, Pounds_5 = 0,
        Pounds_1 = 0, Pounds_Half = 0, Pounds_Quarter = 0, Cents = 0;
};

// One shipment of the receipt: the amount paid for it and its open balance when it was listed.
struct T_Shipment_Payment_Row {
    std::string Shipment;
    long double Amount = 0, Curr_Bal = 0;
};

struct T_Shipment_Payment {
    std::string Doc_Id, Doc_Date, Receiver, DS_SM, AName, LName;
    T_Payment_Money Money;
    std::vector<T_Shipment_Payment_Row> Rows;
};

// The counted total (NET_VAL).
long double Payment_Money_Total(const T_Payment_Money& money);
// The counted total minus the rows' amounts (DIFFRENECE), in local-amount decimals.
long double Payment_Difference(const T_Shipment_Payment& receipt);

// The checks of a row: 20040 when the shipment belongs to another receiver; 307 when the amount
// (less what the row held when loaded) is above the open balance, compared in local decimals.
int Check_Payment_Row_Receiver(std::string_view shipment_receiver, std::string_view receiver);
int Check_Payment_Row_Amount(long double amount, long double old_amount, long double curr_bal);

// Before save: 378 when less money was counted than the rows' amounts, -1188 without rows, the
// posted document's refusal; else 0 with the period (three digits of module "SA") in `period_no`.
int Check_Shipment_Payment_Save(std::string_view session_id, const T_Shipment_Payment& receipt,
                                std::string& period_no, T_Language language);

// The shipments a receipt accepts, offers and pays are those of the payment row of the shipment
// moves (T_Ship_Move_Kind::Payment): delivered to the receipt's receiver, status "3", not void.

// After save, in the save's transaction: the payment move of the shipment moves (each listed
// shipment paid, those the receipt listed before and no longer lists unpaid, each checked under
// a lock first), and the status document and money row written again. The first failure's code,
// which fails the save.
int Save_Shipment_Payment_Docs(std::string_view session_id, const T_Shipment_Payment& receipt);
// After delete: refused for a receipt posted to the ledger; else the undo of the payment move for
// the listed shipments (each still paid) and the document and money rows deleted.
int Delete_Shipment_Payment_Docs(std::string_view session_id, const T_Shipment_Payment& receipt,
                                 T_Language language);

// The money row of a saved receipt; false when there is none.
bool Read_Payment_Money(std::string_view session_id, std::string_view doc_id,
                        T_Payment_Money& money);

}  // namespace qzv
