// Queries over a distributor's monthly bonus results, deductions, payments and net bonus rows,
// for the deduction document, the bonus payment forms and the sponsor-change request; and the one
// write among them, the period's deductions copied into the distributor's monthly result row.
#pragma once

#include <string_view>

#include "directsales/kernel/sales_summaries.h"

namespace qzv {

class O_Flds;

// The sum of NET_VAL of the distributor's deductions whose FROM_DATE lies between the two dates
// (both included), under the extra condition when it is not blank; 0 when there is none.
long double Sum_Distr_Deductions(std::string_view session_id, std::string_view distr_id,
                                 std::string_view from_date, std::string_view extra_condition,
                                 std::string_view to_date);
// Writes the deductions between the dates into DEDUCTIONS of the distributor's monthly result row
// of the period (0 when none is left); the update's code.
int Set_Distr_Month_Deductions(std::string_view session_id, std::string_view distr_id,
                               std::string_view period_no, std::string_view from_date,
                               std::string_view to_date);
// The amount paid to the distributor for the periods between the dates, of the bonus type (every
// type when blank). The last payment's document, service centre, date, names and id card are
// added to the fields when given (names there keep their values).
long double Get_Distr_Paid_Bonus(std::string_view session_id, std::string_view distr_id,
                                 std::string_view bonus_type, std::string_view from_date,
                                 std::string_view to_date, O_Flds* paid);
// Clears the totals, then sums the distributor's net bonus rows of the periods between the dates
// (of the bonus type when not blank): the transferred and the bonus amount, and the returned tax
// in self-contractor mode only.
void Get_Distr_Net_Bonus_Totals(std::string_view session_id, std::string_view distr_id,
                                std::string_view bonus_type, T_DS_Net_Bonus_Totals& totals,
                                std::string_view from_date, std::string_view to_date);
// The sum of PD_BONUS_ACTUAL over the monthly results of the period (three-digit text).
long double Get_Period_PD_Bonus_Total(std::string_view session_id, std::string_view period_no);

}  // namespace qzv
