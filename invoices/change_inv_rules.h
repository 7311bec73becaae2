// The rules of the invoice exchange document that need no form: the codes that follow the source
// invoice's type, the bag count of the new part, the source invoice's checks (a shipment's
// shipping-charge invoice, the quantities still returnable), the writing of one part of an
// exchange (an invoice with its stock voucher) and the undoing of a stored exchange, the source
// invoice's bookings, and the shipment's totals.
//
// An exchange writes two parts in one session transaction: the return part (RC or RD against the
// source invoice, with a sales-return receipt "SL_RC_SLI_I") and the new part (an invoice of the
// source type, with a sales issue "SL_IS_SLO_O").
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"

namespace qzv {

class O_Flds;

// Messages of the exchange.
constexpr int Change_Msg_Empty_Shipment = 20052;
constexpr int Change_Msg_Empty_Grid = -1188;
constexpr int Change_Msg_Negative_Total = 20030;
constexpr int Change_Msg_Shipping_Charge_Inv = 20033;
constexpr int Change_Msg_In_Use = -1160;
constexpr int Change_Msg_Return_Qty = -1176;

// The gift kind of the bag lines.
constexpr int Change_Bag_Gift_Type = 9;

// "AR_CREDIT_INV" for a CR source, else "AR_CASH_INV".
std::string_view Change_Org_Inv_Dict_Id(std::string_view org_type);
// "T_DS_CASH_SHIP" for a CA source, else "T_DS_SHIPMENT".
std::string_view Change_Shipment_Form_Id(std::string_view org_type);
// A line is a gift when its kind lies between 1 and 40.
bool Change_Is_Gift_Line(int gift_type);
// The bags of the new part: the stock BP (Σ ST_QTY x ITEM_BP) over the BP a bag stands for (10
// when 0), rounded up; 0 for no BP.
long long Change_Bag_Count(long double stock_bp, long double bp_per_bag);

// The source invoice's header as the exchange shows it (DOC_DATE, VE_DATE, DISTR_ID, STORE_ID,
// DS_SHIPMENT, DS_SHIPMENT_PLACE, DS_SHIPMENT_COMP, DISTR_REQUESTER) into the fields: 0, or -1225
// when no invoice of the type and number is there for the distributor (any when empty) of the
// service centre (any when empty) under the branch prefix.
int Read_Change_Org_Inv(std::string_view session_id, std::string_view org_type,
                        std::string_view org_id, std::string_view distr_id, O_Flds& row,
                        std::string_view loc_id = {});

// 0 for a CA source; for a CR source 20033 when a shipment names it as its shipping-charge
// invoice (SHIP_AMOUNT_INV_ID).
int Check_Not_Shipping_Charge_Inv(std::string_view session_id, std::string_view org_type,
                                  std::string_view org_id);
// The highest line discount ratio of the source invoice; 0 without lines.
long double Org_Inv_Disc_Ratio(std::string_view session_id, std::string_view org_type,
                               std::string_view org_id);

// A returned line as the quantity check reads it.
struct T_Change_Ret_Qty_Line {
    std::string Item_Id, Rel_Id;
    int Gift_Type = 0;
    long double Qty = 0;
};
// The line the check refused: its item, quantity and what was still returnable.
struct T_Change_Qty_Refusal {
    std::string Item_Id;
    long double Qty = 0, Returnable = 0;
};
// Every returned line with an item and outside an item set must stay within what the source
// invoice sold of the item and kind less what its returns took back: 0, or -1176 with the first
// line that does not.
int Check_Change_Return_Qty(std::string_view session_id, std::string_view org_type,
                            std::string_view org_id,
                            const std::vector<T_Change_Ret_Qty_Line>& lines,
                            T_Change_Qty_Refusal& refusal);
// The text shown before -1176: Arabic as the users know it; for Latin users an English one.
std::string Change_Return_Qty_Text(T_Language language, const T_Change_Qty_Refusal& refusal);

// One line of a part.
struct T_Change_Inv_Line {
    std::string Item_Id, Prize_Row_Id, Item_Type, Offer_Item_Id, Offer2_Item_Id, Rel_Id;
    int Gift_Type = 0;
    // The RATIO of its stock voucher line when not the gift type (a set's component: 20).
    int Stock_Ratio = -1;
    // False for a line whose store quantity is booked without a voucher line of its own.
    bool Voucher_Line = true;
    long double St_Qty = 0, Qty = 0, Item_Bp = 0, Item_Bv = 0, Cost = 0, Price = 0, Disc_Val = 0,
                Disc_Rat = 0, Net_Value = 0;
};

// One part of an exchange: the invoice and its stock voucher. Inv_Id and Voucher_Id name the
// stored ones (empty for new ones) and hold the numbers written after the save.
struct T_Change_Inv_Part {
    std::string Inv_Type, Inv_Id, Voucher_Id;
    std::string Store_Id, Distr_Id, Org_Inv_Id, Loc_Id, Branch_Id, Doc_Date, Offer_Calc_Date;
    std::string Shipment, Shipment_Comp, Shipment_Place, Distr_Requester;
    bool Void_Pay = false;
    long double Weight = 0, Actual_Weight = 0;
    // The new part takes its value and BP totals from its form's header instead of its lines.
    bool Header_Totals = false;
    long double Net_Val = 0, Total_Bp = 0, Total_Bv = 0;
    // DS_SHOW_TAX_IN_INVOICE: the added tax NET_VAL x the tax percent.
    bool Show_Tax = false;
    // A gift exchange's return part moves nothing into the store: no voucher is written.
    bool With_Voucher = true;
    std::vector<T_Change_Inv_Line> Lines;
};

// Writes the part inside the caller's transaction: the invoice (a stored one rewritten with the
// lines, HOLD_PAY "1") when it has lines, then the voucher of the lines with a store quantity
// (numbered "0001" on by the voucher's own save, its stored lines replaced). A stored invoice left
// without lines is deleted. 0 or the first failure; Inv_Id and Voucher_Id then hold the numbers
// (empty for what was not written).
int Save_Change_Inv_Part(std::string_view session_id, T_Change_Inv_Part& part);

// What a stored exchange wrote.
struct T_Change_Inv_Doc {
    std::string Org_Type, Org_Id, Ret_Inv_Id, New_Inv_Id, Ret_Voucher_Id, New_Voucher_Id;
};
// Deletes, each after the previous succeeded, the return invoice, the new invoice, the receipt
// and the issue voucher; then books on the source invoice its returned value less the deleted
// return's, and its delivered and returned quantities. 0 or the first failure.
int Delete_Change_Inv_Parts(std::string_view session_id, const T_Change_Inv_Doc& doc);
// HOLD_PAY "1" on the source invoice.
int Hold_Org_Inv_Pay(std::string_view session_id, std::string_view org_type,
                     std::string_view org_id);
// What the stored return invoice of the type counts on its source's RET_VAL, as a return form
// books it: its INV_NET_AFTER_TAX, 0 when it is void or not there.
long double Change_Ret_Inv_Value(std::string_view session_id, std::string_view ret_type,
                                 std::string_view ret_id);

// The shipment's totals recomputed by the shipment module's routine (shipments/shipment_totals.h);
// for an empty shipment nothing is done and 0 answered.
int Update_Change_Shipment_Totals(std::string_view session_id, std::string_view shipment_id);

}  // namespace qzv
