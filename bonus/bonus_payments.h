// Bonus payment documents: the rows a payment writes into DS_PAY_FOR_DISTR_TBL, the checks
// before them (a period paid once, the payout codes), their logs and the check of what was
// stored; the payout right; and the payments made out of a shipment, a sales order or a cash
// invoice, one document per distributor, through the payment driver the desktop installs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bonus/bonus_payables.h"

namespace qzv {

// The two payment forms: by month for one distributor (DETAILED "L") and the list of one month
// for many distributors (DETAILED "N").
enum class T_Bonus_Payment_Kind { By_Month, List };

struct T_Bonus_Payment_Line {
    std::string Distr_Id;
    std::string Period_Date;  // first day of the paid month
    long double Paid_Amount = 0;
    long double Prev_Paid = 0;
    long double Month_Bonus = 0;
    long double Tax_Ret_Amount = 0;
    std::string Remarks;    // ANAME
    std::string Remarks_L;  // LNAME: the Latin description (no payout code is stored)
    std::string Id_Card;    // the list's own card per line
    std::string Code;       // the payout code typed for the line (checked, never stored)
    bool Active = true;
};

struct T_Bonus_Payment {
    T_Bonus_Payment_Kind Kind = T_Bonus_Payment_Kind::By_Month;
    std::string Id;  // numbered at the save when empty
    std::string Doc_Date, Loc_Id, Bonus_Type = "1", Id_Card, Shipment, Pay_Type;
    bool From_Shipment = false;  // SENT "S"
    bool Driven = false;         // opened by another form: REC_OWNER "O"
    std::vector<T_Bonus_Payment_Line> Lines;
};

// Drops the lines whose amount is 0.
void Remove_Zero_Payment_Lines(T_Bonus_Payment& payment);
// 20046 when a line's distributor, month and bonus type is paid already (the line's index in
// `line`), else 0.
int Check_Payment_Lines_Unpaid(std::string_view session_id, const T_Bonus_Payment& payment,
                               int* line = nullptr);
// With DS_USE_OTP '1': every active line with an amount must carry the distributor's payout code
// of its month; the first that does not answers 20083 (its index in `line`). Else 0.
int Check_Payment_Line_Codes(std::string_view session_id, const T_Bonus_Payment& payment,
                             int* line = nullptr);
// The document's number from the DS_PAY_FOR_DISTR numbering at its date; empty when none.
std::string New_Bonus_Payment_Id(std::string_view session_id, std::string_view doc_date);
// Inserts the lines' rows (standard columns, module "SA"); a row refused by the unique key of a
// paid month answers 20046.
int Insert_Bonus_Payment_Rows(std::string_view session_id, const T_Bonus_Payment& payment);
// The whole save: zero lines dropped (an empty payment answers Empty_Bonus_Payment and writes
// nothing), the codes checked, the number drawn when empty, then in one session transaction the
// paid check again and the rows; the log appended; after the commit the stored rows compared with
// the lines (Check_Saved_Bonus_Payment). `line` takes the index of a refused line.
constexpr int Empty_Bonus_Payment = 1;
int Save_Bonus_Payment(std::string_view session_id, T_Bonus_Payment& payment, int* line = nullptr);
// The payment log of the kind (Pay_late2Distr.log, PAY2DISTR.log) in the session's folder.
void Log_Bonus_Payment(std::string_view session_id, const T_Bonus_Payment& payment);
// True when the stored rows of the document match the lines (by month: the distributor's sum at
// 2 decimals; list: one row per line with its distributor and amount); otherwise a line goes to
// the error file of the kind (Pay_late2distr_err.err, Pay2distr_err.err).
bool Check_Saved_Bonus_Payment(std::string_view session_id, const T_Bonus_Payment& payment);
std::string Saved_Payment_Error_Text(T_Language language);
long double Payment_Total(const T_Bonus_Payment& payment);

// A payment document may be deleted only in the month of its date.
bool Payment_In_Current_Month(std::string_view doc_date);

// Whether the session's user holds the add right of the monthly payment form's menu entry.
bool User_May_Pay_Bonus(std::string_view session_id);

// What pays one distributor out of another document: the monthly payment, filled from the net
// bonus table and saved. The desktop installs the payment form; without it the payment is made
// the same way without a form. Answers the document made (no id when none).
struct T_Bonus_Payment_Request {
    std::string Distr_Id, Bonus_Type, Pay_Date, Shipment, Id_Card, AName, LName;
    t_ds_from_what Mode = fw_from_none;
    std::vector<T_Net_Bonus_Row> Rows;
};
struct T_Bonus_Payment_Result {
    std::string Id;
    long double Amount = 0;
};
using T_Bonus_Payment_Driver = std::function<T_Bonus_Payment_Result(
    std::string_view session_id, const T_Bonus_Payment_Request& request)>;
T_Bonus_Payment_Driver Set_Bonus_Payment_Driver(T_Bonus_Payment_Driver driver);
// The payment without a form.
T_Bonus_Payment_Result Pay_Bonus_Request(std::string_view session_id,
                                         const T_Bonus_Payment_Request& request);

// One paid distributor of Pay_Bonus_From_Doc.
struct T_Bonus_Paid_Row {
    std::string Shipment, Distr_Id, Pay_Id;
    long double Amount = 0;
};
// The source document's key: its dictionary's names and its number.
struct T_Bonus_Source_Doc {
    std::string Dict_AName, Dict_LName, Key;
};
// Pays each listed distributor his bonus payable at `table_date` (the pay date when empty) in a
// document of the pay date, one document each; a distributor whose payment fails is skipped.
// Nothing without the payout right. Always 0.
int Pay_Bonus_From_Doc(std::string_view session_id, const T_Bonus_Source_Doc& source,
                       std::string_view shipment, std::string_view order,
                       std::vector<T_Bonus_Paid_Row>& paid, t_ds_from_what mode,
                       std::string_view bonus_type, std::string_view pay_date,
                       const std::vector<std::string>& distributors,
                       std::string_view table_date = {});
// The distributors a sales order lists in DS_ORDER_DISTR_TBL (none for an empty order).
std::vector<std::string> Order_Bonus_Distributors(std::string_view session_id,
                                                  std::string_view order);
// The cash invoice's payment: type "1", mode fw_from_inv, one distributor.
T_Bonus_Payment_Result Pay_Bonus_For_Cash_Inv(std::string_view session_id,
                                              const T_Bonus_Source_Doc& source,
                                              std::string_view shipment, std::string_view distr_id,
                                              std::string_view pay_date);
// Sets the routines a cash invoice asks for its bonus paid as goods (bonus/bonus_as_items.h).
void Install_Bonus_Payout_Routines();

}  // namespace qzv
