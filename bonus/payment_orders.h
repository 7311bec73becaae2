// The payment order's rules: a distributor's month and bonus type ordered once, and the lines an
// order offers (the chosen month unpaid, and the earlier months still payable and unpaid).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

struct T_Payment_Order_Line {
    std::string Period_Date;  // first day of the month
    long double Month_Bonus = 0, Prev_Paid = 0, Bonus_Balance = 0, Paid_Amount = 0;
};

// 20046 when an order of the distributor, month (its first day) and bonus type exists already,
// for the order's month or any of the lines' months; else 0.
int Check_Payment_Order_Unordered(std::string_view session_id, std::string_view distr_id,
                                  std::string_view bonus_type,
                                  const std::vector<std::string>& months);
// The lines for the month at the document date, each paying its net bonus: the month itself
// when it has a bonus and no payment, then each earlier payable month (not held, within the late
// window of the document date, unpaid) not listed yet.
std::vector<T_Payment_Order_Line> Payment_Order_Lines(std::string_view session_id,
                                                      std::string_view distr_id,
                                                      std::string_view bonus_type,
                                                      std::string_view month,
                                                      std::string_view doc_date);

}  // namespace qzv
