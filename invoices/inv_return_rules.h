// The rules of the return invoice forms and of the cash and credit leaves that need no form: the
// conditions that choose a return's source invoice, the allowed days, the checks of the chosen
// source, the returnable quantities a return loads from its source, the booking of a saved or
// deleted return on its source, the credit invoice's due date and shipment date, the credit
// return's shipment refusals and the cash invoice's bonus paid as goods.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// The messages of the return forms and leaves.
constexpr int Ret_Msg_Not_Found = -1106;
constexpr int Ret_Msg_Held = -1109;
constexpr int Ret_Msg_Days = 20025;
constexpr int Ret_Msg_Source_After = 1224;
constexpr int Ret_Msg_Date_Before = 1211;
constexpr int Ret_Msg_Has_Program = 20043;
constexpr int Ret_Msg_Item_Not_On_Source = 1212;
constexpr int Ret_Msg_Qty_Above = 1219;
constexpr int Ret_Msg_Qty_Error = 1135;
constexpr int Ret_Msg_Unchecked = 20024;
constexpr int Ret_Msg_Unmarked = 20031;
constexpr int Ret_Msg_No_Source = 410;
constexpr int Ret_Msg_Can_Not_Return = 20026;
constexpr int Ret_Msg_Other_Distr = 20021;
constexpr int Ret_Msg_Has_Bonus = 20064;
constexpr int Ret_Msg_Ship_Charge = 20033;
constexpr int Ret_Msg_Ship_Paid = 20036;
constexpr int Ret_Msg_Ship_Delivered = 20037;

// The source invoice's type of a return type: "CR" for "RD", "CA" otherwise.
std::string Ret_Source_Type(std::string_view ret_type);

// The search list's condition on the source invoices: module "SA", the distributor when one is
// given, HOLD_PAY "0", empty or null, and for a cash return (any type but "RD") the return's date.
std::string Ret_Source_Search_Condition(std::string_view ret_type, std::string_view distr_id,
                                        std::string_view ret_date);
// The validation's condition: the HOLD_PAY condition and, but for "RD", the return's date.
std::string Ret_Source_Valid_Condition(std::string_view ret_type, std::string_view ret_date);

// 20025 when (return date - source date) + 1 passes the allowed days (so 0 refuses every
// return); 0 otherwise.
int Ret_Days_Check(std::string_view ret_date, std::string_view src_date, int max_days);

// The source invoice's header as the return reads it.
struct T_Ret_Source {
    bool Found = false;
    bool Held = false;
    bool Hold_Pay = false;  // HOLD_PAY neither "0", empty nor null
    bool Void = false;
    std::string Doc_Date, Offer_Date, Distr_Id, Ar_Ac_Id;
    long double Disc_Ratio = 0, Disc_Val = 0, Total_BP = 0, Ret_Val = 0;
    long double Activation_Amount = 0, Activation_BP = 0, Programs_BP = 0;
    long double Bonus_Amount = 0;  // the bonus paid as goods with the invoice (ACC_CURR_RATE)
};
// Reads the header of the source invoice of the type; Found false when there is none.
T_Ret_Source Read_Ret_Source(std::string_view session_id, std::string_view src_type,
                             std::string_view src_id);
// -1106 not found, -1109 held, 1224 dated after the return; 0 otherwise.
int Ret_Source_Check(const T_Ret_Source& source, std::string_view ret_date);
// -1106 when the validation's filter leaves the source out (outside exchange mode): held for
// payment, or for a cash return dated on another day than the return.
int Ret_Source_Filter_Check(const T_Ret_Source& source, std::string_view ret_type,
                            std::string_view ret_date);
// 1211 when the return is dated before its source invoice; 0 otherwise.
int Ret_Date_Check(std::string_view ret_date, std::string_view src_date);

// One line of the source invoice as the return loads it.
struct T_Ret_Fill_Row {
    std::string Item;
    int Gift = 0;
    bool Stock_Item = true;   // ITEM_TYPE 0
    long double Qty = 0;      // the source line's quantity, then the returnable one
    long double St_Qty = 0;   // the same for the stock quantity
    long double Issued = 0;   // issued from stock on the source for the item and kind
    long double Ret_Qty = 0;  // already returned by earlier non-void returns
    long double Ret_St_Qty = 0;
    long double Old_Qty = 0, Old_St_Qty = 0;  // the returnable maxima
    bool Removed = false;
};
// The returnable quantities of the loaded lines: the issued quantity less the rows below of the
// same item and kind, at most QTY; the earlier returns subtracted; empty rows removed; without a
// sale row (kind 0) only the activation rows (kind 13) stay.
void Ret_Fill_Returnable(std::vector<T_Ret_Fill_Row>& rows, bool earlier_returns);

// Books a return on its source invoice after the return's save or delete: RET_VAL of the source
// changes by the value (a non-void return's TAXED_NET added on save, taken off on delete), then
// the source lines' delivered and returned quantities are recomputed. 0 or the first error.
int Book_Ret_On_Source(std::string_view session_id, std::string_view src_type,
                       std::string_view src_id, long double ret_val_change);

// The credit invoice's DUE_DATE: DOC_DATE plus DUE_DAYS days.
std::string Credit_Due_Date(std::string_view doc_date, int due_days);
// An invoice whose date plus 7 days is still before the shipment's date cannot take it.
bool Shipment_Too_Late(std::string_view inv_date, std::string_view shipment_date);
// The credit return's refusal of its own shipment: paid 20036, delivered 20037, else 0.
int Ret_Shipment_Msg(long double paid_amount, std::string_view delivery_date);
// True when the invoice is the shipping-charge invoice of a shipment.
bool Is_Shipping_Charge_Inv(std::string_view session_id, std::string_view inv_id);

// The bonus a cash invoice pays as goods: late bonus + month bonus when their sum is above 0, the
// invoice's amount after tax covers it, and the late bonus is above 0 within a positive late
// limit or else the month bonus above 0 within a positive month limit; 0 otherwise.
long double Bonus_As_Goods(long double late_bonus, long double month_bonus,
                           long double net_after_tax, long double max_late, long double max_month);

}  // namespace qzv
