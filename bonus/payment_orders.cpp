// The payment order's rules. Values reach SQL as literals of the system's notation.
#include "bonus/payment_orders.h"

#include <algorithm>

#include "bonus/bonus_payables.h"
#include "core/dates.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/sql_runners.h"

namespace qzv {

int Check_Payment_Order_Unordered(std::string_view session_id, std::string_view distr_id,
                                  std::string_view bonus_type,
                                  const std::vector<std::string>& months) {
    // Runs one count per month and stops at the first that has an order. Blank months are skipped,
    // so an empty or all-blank list answers 0.
    for (const std::string& month : months) {
        if (Is_Empty_Text(month)) continue;
        const Text_Lines lines{"select COUNT(*) as ORDERS from &DS_PAYMENT_ORDER_TBL A",
                               "where A.DISTR_ID = " + Sql_Text_Literal(distr_id),
                               "  and A.PERIOD_DATE = " + Sql_Text_Literal(Month_Start_Date(month)),
                               "  and A.BONUS_TYPE = " + Sql_Text_Literal(bonus_type)};
        if (Get_Sql_Int(session_id, lines, "ORDERS") > 0) return DS_Msg_Bonus_Paid;
    }
    return 0;
}

std::vector<T_Payment_Order_Line> Payment_Order_Lines(std::string_view session_id,
                                                      std::string_view distr_id,
                                                      std::string_view bonus_type,
                                                      std::string_view month,
                                                      std::string_view doc_date) {
    std::vector<T_Payment_Order_Line> lines;
    const std::string first = Month_Start_Date(month);
    const T_Distr_Paid_Bonus_Sums sums =
        Get_Distr_Paid_Bonus_Sums(session_id, distr_id, bonus_type, first, Month_End_Date(month));
    // The net bonus is what is paid: the bonus before deductions would pay them too.
    if (sums.Month_TRANS_AMOUNT != 0 && sums.Paid_Month_net_Bonus == 0)
        lines.push_back(
            {first, sums.Month_TRANS_AMOUNT, 0, sums.Month_TRANS_AMOUNT, sums.Month_TRANS_AMOUNT});
    std::vector<T_Net_Bonus_Row> rows;
    // The document date is passed on so that the table is built as of that day rather than today.
    Build_Net_Bonus_Table(session_id, distr_id, bonus_type, rows, fw_for_show, doc_date);
    for (const T_Net_Bonus_Row& row : rows) {
        // Held or paid rows pay nothing; the chosen month is listed once.
        if (row.Trans_Status == "1" || row.Row_Color == Paid_Bonus_Row_Color) continue;
        // Months are compared as text, so both sources must write the date in the same form. Lines
        // added by this loop are searched too, which keeps a month that comes twice in the table
        // to one line.
        const bool listed = std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
            return line.Period_Date == row.Period_Date;
        });
        if (listed) continue;
        // The row's open balance serves as bonus, balance and proposed amount alike, with 0 as
        // paid before.
        lines.push_back(
            {row.Period_Date, row.Bonus_Balance, 0, row.Bonus_Balance, row.Bonus_Balance});
    }
    return lines;
}

}  // namespace qzv
