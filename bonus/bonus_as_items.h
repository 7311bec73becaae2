// A distributor's bonus paid as goods with a cash invoice: the bonus payable to him at a date
// (the late bonus of earlier months and the bonus of the date's month), the payment document
// made for it, and the names the invoice writes on that document after its save. The bonus
// payouts that compute the payable bonus and make the document set the two routines; until
// they do, nothing is payable and no document is made.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qzv {

struct T_Bonus_As_Items {
    long double Late = 0;   // bonus of earlier months
    long double Month = 0;  // bonus of the date's month
};
// A payment document made: its id (empty when none was made) and its amount.
struct T_Bonus_Payment_Doc {
    std::string Id;
    long double Amount = 0;
};

struct T_Bonus_Payout_Routines {
    std::function<T_Bonus_As_Items(std::string_view session_id, std::string_view distr_id,
                                   std::string_view date)>
        Payable;
    std::function<T_Bonus_Payment_Doc(std::string_view session_id, std::string_view distr_id,
                                      std::string_view date)>
        Make_Payment_Doc;
};
// Sets the routines (empty ones clear them); those set before are answered.
T_Bonus_Payout_Routines Set_Bonus_Payout_Routines(T_Bonus_Payout_Routines routines);

// The distributor's bonus payable at the date; zeros without a routine.
T_Bonus_As_Items Get_Distr_Bonus_As_Items(std::string_view session_id, std::string_view distr_id,
                                          std::string_view date);
// The payment document for that bonus; no id without a routine.
T_Bonus_Payment_Doc Make_Bonus_Payment_Doc(std::string_view session_id, std::string_view distr_id,
                                           std::string_view date);

// The payment document's names after the invoice that paid it was saved: ID_CARD the invoice
// numbering's caption in the user's language, two blanks and the invoice number; ANAME
// "سداد من  " and LNAME "Payment from  " before the Arabic and English caption, two blanks and
// the number. The update's code.
int Name_Bonus_Payment_Doc(std::string_view session_id, std::string_view pay_id,
                           std::string_view a_caption, std::string_view l_caption, bool arabic_user,
                           std::string_view inv_id);

}  // namespace qzv
