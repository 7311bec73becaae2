// Cashier delivery: what each cashier (a user) of a day and service centre is accountable for,
// from the day's cash, credit and return invoices he entered, less what earlier deliveries of
// that day and centre took over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// The dictionary and transaction type of the delivery document.
inline constexpr const char* Cashier_Dlv_Type = "DS_CASHIER_DLV";

// A cashier's figures of the day.
struct T_Cashier_Amounts {
    std::string User_Id, AName, LName;
    // The invoices' net values and added taxes, signed, less PREV_INV_AMOUNT.
    long double Inv_Amount = 0;
    // The invoice and delivered amounts of earlier deliveries of the day and centre.
    long double Prev_Inv_Amount = 0, Prev_Amount = 0;
};

// The figures of every user with a non-void CA, CR, RC or RD invoice of the date and centre, in
// user order; with a user id only that user's. 0 or the query's error (the list then empty).
int Read_Cashier_Amounts(std::string_view session_id, std::string_view date,
                         std::string_view centre, std::string_view user_id,
                         std::vector<T_Cashier_Amounts>& cashiers);

}  // namespace qzv
