// Which stored net bonuses of a distributor can be paid at a date and how much: the late-payment
// window, the net bonus table of the payable periods (with what is held or paid already), the
// limits under which a small bonus is given in goods rather than in cash, and the month sums the
// payment forms show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"

namespace qzv {

// Where a payment is asked from: the payment forms themselves, a shipment or sales order, a cash
// invoice, or a showing only (held rows listed too).
enum t_ds_from_what : int { fw_from_none, fw_from_shipment, fw_from_inv, fw_for_show };

constexpr int DS_Msg_Bonus_Paid = 20046;
constexpr int DS_Msg_No_Month_Bonus = 20047;
constexpr int DS_Msg_Bonus_Held = 20048;
constexpr int DS_Msg_Pay_Date_Not_Allowed = 20049;
constexpr int DS_Msg_Bonus_Paid_Before = 20050;
constexpr int DS_Msg_Normal_Distr = 20059;

// Row colours of the net bonus table, in Windows order: held yellow, paid elsewhere grey.
constexpr int Held_Bonus_Row_Color = 65535;
constexpr int Paid_Bonus_Row_Color = 8421504;

// DS_START_LATE_BONUS_MONTHS (S), DS_LATE_BONUS_MONTHS (L), DS_DAY_NO_FOR_LATE_BONUS (D).
struct T_Late_Bonus_Rule {
    int Start_Months = 0;
    int Late_Months = 0;
    int Day_No = 0;
};
T_Late_Bonus_Rule Late_Bonus_Rule();

// 0 when a bonus of the period (first day of its month) and expiry date may be paid on the pay
// date, else 20049: a pay date not after the expiry always may; a titles bonus ("2") never after
// it; otherwise only inside a window from day D to the end of the month S + k months after the
// period start, k = 0 .. L - 1 (none when D <= 0).
int Late_Bonus_Window(const T_Late_Bonus_Rule& rule, std::string_view bonus_type,
                      std::string_view pay_date, std::string_view exp_date,
                      std::string_view period_start);
int Check_Late_Bonus_Window(std::string_view session_id, std::string_view bonus_type,
                            std::string_view pay_date, std::string_view exp_date,
                            std::string_view period_start);

// DS_MAX_BONUS_AS_ITEMS and DS_MAX_LATE_BONUS_AS_ITEMS.
struct T_Bonus_Goods_Limits {
    long double Max_Month = 0;
    long double Max_Late = 0;
};
T_Bonus_Goods_Limits Bonus_Goods_Limits();
// True when the bonus is small enough to be given in goods: never from a shipment, an invoice or
// a showing; else a late sum above 0 within its limit (above 0), failing that a month sum above 0
// within its limit.
bool Is_Bonus_For_Goods(t_ds_from_what mode, long double late_sum, long double month_sum,
                        const T_Bonus_Goods_Limits& limits);
bool Is_Bonus_For_Goods(t_ds_from_what mode, long double late_sum, long double month_sum);

// The questions asked before a bonus within the goods limit is paid in cash.
std::string Min_Month_Bonus_Question(T_Language language, long double amount);
std::string Min_Late_Bonus_Question(T_Language language, long double amount);

// One payable period of the net bonus table.
struct T_Net_Bonus_Row {
    std::string Distr_Id;
    std::string Period_Date;      // first day of the month
    long double Paid_Amount = 0;  // what can be paid now
    long double Held_Amount = 0;  // the amount of a held row, in a showing
    long double Bonus_Balance = 0;
    std::string Trans_Status;  // '1' held
    bool Bonus_For_This_Month = false;
    bool Active = true;
    bool Printed = true;
    bool Allowed = true;  // false when the whole bonus is to be given in goods
    int Row_Color = 0;    // 0: the grid's own
    long double Prev_Paid = 0;
    std::string Paid_ANotes, Paid_LNotes;
    std::string Paid_Service_Center, Paid_Service_Center_AName, Paid_Service_Center_LName;
    std::string Paid_Date;
    std::string ARemarks, LRemarks;
};

// The distributor's payable periods of the bonus type ("1" when empty) at the pay date, from the
// first day of the month L months back, oldest first: held rows only in a showing (their amount
// moved to Held_Amount); a period paid already is grey with the earlier payment's centre, date
// and card; monthly bonuses within the goods limit are marked not allowed. The reading's result.
int Build_Net_Bonus_Table(std::string_view session_id, std::string_view distr_id,
                          std::string_view bonus_type, std::vector<T_Net_Bonus_Row>& rows,
                          t_ds_from_what mode, std::string_view pay_date);
// The paid amounts of the allowed rows: this month's and the late ones.
void Sum_Allowed_Paid(const std::vector<T_Net_Bonus_Row>& rows, long double& month_sum,
                      long double& late_sum);
// Builds the table and answers the two sums.
int Get_Paid_Split(std::string_view session_id, std::string_view distr_id,
                   std::string_view bonus_type, long double& month_sum, long double& late_sum,
                   t_ds_from_what mode, std::string_view pay_date);

// A distributor's bonus of the periods between two dates and what was paid for them.
struct T_Distr_Paid_Bonus_Sums {
    long double Paid_Month_net_Bonus = 0;
    long double Month_TRANS_AMOUNT = 0;
    long double Month_BONUS_AMOUNT = 0;
    long double TAX_RET_AMOUNT = 0;
    // The last payment: its document (empty when none), centre, date, names and card.
    std::string Paid_Doc, Paid_Service_Center, Paid_Date, Paid_AName, Paid_LName, Paid_Id_Card;
};
T_Distr_Paid_Bonus_Sums Get_Distr_Paid_Bonus_Sums(std::string_view session_id,
                                                  std::string_view distr_id,
                                                  std::string_view bonus_type,
                                                  std::string_view from_date,
                                                  std::string_view to_date);

}  // namespace qzv
