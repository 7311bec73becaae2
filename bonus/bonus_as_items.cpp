/*
 * Keeps one program-wide pair of payout routines and passes two requests on to it: what bonus is
 * payable, and make its payment document. A request made before the pair is set gets default
 * values, not an error. Naming the document does not use the pair: it runs one SQL update itself
 * and needs the id of a document that exists already.
 */
#include "bonus/bonus_as_items.h"

#include <utility>

#include "core/sql_pieces.h"
#include "core/text_search.h"
#include "data/sql_runners.h"

namespace qzv {

namespace {

T_Bonus_Payout_Routines& Bonus_Payout_Routines() {
    static T_Bonus_Payout_Routines routines;
    return routines;
}

}  // namespace

T_Bonus_Payout_Routines Set_Bonus_Payout_Routines(T_Bonus_Payout_Routines routines) {
    // The old pair is moved out, so a caller can keep it and set it back later.
    return std::exchange(Bonus_Payout_Routines(), std::move(routines));
}

T_Bonus_As_Items Get_Distr_Bonus_As_Items(std::string_view session_id, std::string_view distr_id,
                                          std::string_view date) {
    const auto& payable = Bonus_Payout_Routines().Payable;
    // Calling an empty std::function throws, so it is tested first.
    return payable ? payable(session_id, distr_id, date) : T_Bonus_As_Items{};
}

T_Bonus_Payment_Doc Make_Bonus_Payment_Doc(std::string_view session_id, std::string_view distr_id,
                                           std::string_view date) {
    const auto& make = Bonus_Payout_Routines().Make_Payment_Doc;
    return make ? make(session_id, distr_id, date) : T_Bonus_Payment_Doc{};
}

int Name_Bonus_Payment_Doc(std::string_view session_id, std::string_view pay_id,
                           std::string_view a_caption, std::string_view l_caption, bool arabic_user,
                           std::string_view inv_id) {
    const std::string number = "  " + std::string(inv_id);
    // For caption "Invoice" and number 125 this is "Invoice  125"; only this text follows the
    // user's language, the two names below are written in both.
    const std::string id_card = std::string(arabic_user ? a_caption : l_caption) + number;
    const std::string a_name = "سداد من  " + std::string(a_caption) + number;
    const std::string l_name = "Payment from  " + std::string(l_caption) + number;
    return Exec_Sql_Lines(session_id,
                          Text_Lines{"Update &DS_PAY_FOR_DISTR_TBL",
                                     "Set ID_CARD = " + Sql_Text_Literal(id_card) +
                                         ", ANAME = " + Sql_Text_Literal(a_name) +
                                         ", LNAME = " + Sql_Text_Literal(l_name),
                                     "Where DS_PAY_FOR_DISTR = " + Sql_Text_Literal(pay_id)},
                          nullptr);
}

}  // namespace qzv
