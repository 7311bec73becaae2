// The net bonus rows of a month as the net bonus forms and the payment list read and change
// them: one distributor's row of a month and type, his latest row, holding or releasing the rows
// of listed distributors, and the checks and amounts of a payment list line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bonus/bonus_payables.h"

namespace qzv {

class O_Flds;

// The distributor's net bonus row with PERIOD_DATE between the dates (one date: that day) and of
// the bonus type into `row`; 0, -1225 when there is none, or the reading's error.
int Read_Month_Net_Bonus_Row(std::string_view session_id, std::string_view distr_id,
                             std::string_view bonus_type, std::string_view from_date,
                             std::string_view to_date, O_Flds& row);
// His latest row (of that month when the date is not empty, of the bonus type when given; the
// lower type first among rows of one month); 0, -1225 or the error.
int Read_Latest_Net_Bonus_Row(std::string_view session_id, std::string_view distr_id,
                              std::string_view period_date, O_Flds& row,
                              std::string_view bonus_type = {});
// One update: TRANS_STATUS '1' (held) or '0' in the rows of the listed distributors of the month
// and bonus type. Blank ids are left out; nothing without one. The update's result.
int Set_Net_Bonus_Rows_Status(std::string_view session_id, const std::vector<std::string>& distrs,
                              std::string_view period_date, std::string_view bonus_type, bool held);

// A payment list line: the month's net bonus, what was paid before and the balance.
struct T_Payment_List_Line {
    long double Net = 0, Paid_Before = 0, Tax_Ret = 0, Balance = 0;
    std::string Hold_Note;  // the held row's note (its ANAME)
    T_Distr_Paid_Bonus_Sums Sums;
};
// 0, or 20047 without a row of the month, 20048 for a held row (its note given), 20049 for a
// document date after the row's expiry outside the late windows counted from the month start;
// the line's figures filled.
int Check_Payment_List_Line(std::string_view session_id, std::string_view distr_id,
                            std::string_view bonus_type, std::string_view from_date,
                            std::string_view to_date, std::string_view doc_date,
                            T_Payment_List_Line& line);
// The amount typed on a line: 20046 when paid before already exceeds net + tax return, 20050
// when the amount exceeds net - (paid before + tax return); else 0.
int Check_Payment_List_Amount(const T_Payment_List_Line& line, long double amount);

}  // namespace qzv
