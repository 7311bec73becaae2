// The bonus, deduction and payment queries. Values reach SQL as literals of the system's notation
// (bound at preparation); the extra condition is SQL the calling program wrote. A failed query is
// logged by the query layer and its sum reads as 0.
#include "bonus/bonus_queries.h"

#include <memory>
#include <string>

#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "directsales/kernel/ds_module_state.h"

namespace qzv {

namespace {

// The first row of the lines into the fields; false when the query gave none.
bool Read_Bonus_Sums(std::string_view session_id, const Text_Lines& lines, O_Flds& sums) {
    // Zero is the code for a row that was read; any other code counts as no row.
    return Get_Sql_Rec(session_id, lines, nullptr, sums) == 0;
}

// For queries with a single sum. A failed read and a sum of nothing both come back as 0, so
// callers cannot tell them apart by the result.
long double Read_Bonus_Sum(std::string_view session_id, const Text_Lines& lines,
                           std::string_view column) {
    O_Flds sums;
    return Read_Bonus_Sums(session_id, lines, sums) ? sums.get_num(column) : 0;
}

}  // namespace

long double Sum_Distr_Deductions(std::string_view session_id, std::string_view distr_id,
                                 std::string_view from_date, std::string_view extra_condition,
                                 std::string_view to_date) {
    // The values go in as quoted literals, and BETWEEN takes in both end dates. The A alias is
    // part of the contract with callers, since their extra condition is joined to this same
    // statement.
    Text_Lines lines{" Select SUM(A.NET_VAL) As TOTAL_DEDUCT", " From &DS_DISTR_BONUS_DEDUCT_TBL A",
                     " Where A.DISTR_ID = " + Sql_Text_Literal(distr_id),
                     " And (A.FROM_DATE BETWEEN  " + Sql_Text_Literal(from_date) + " and " +
                         Sql_Text_Literal(to_date) + ")"};
    // The condition is appended as it stands, without quoting or brackets. A blank one is left
    // out, since a bare "And" would break the statement.
    if (!Is_Empty_Text(extra_condition)) lines.add(" And " + std::string(extra_condition));
    return Read_Bonus_Sum(session_id, lines, "TOTAL_DEDUCT");
}

int Set_Distr_Month_Deductions(std::string_view session_id, std::string_view distr_id,
                               std::string_view period_no, std::string_view from_date,
                               std::string_view to_date) {
    // The total is worked out afresh from the deduction rows and stored whole, not added to the
    // old figure, so repeating the call does not count a deduction twice.
    const long double deductions =
        Sum_Distr_Deductions(session_id, distr_id, from_date, "", to_date);
    // Distributor and period together pick the monthly row; with either key gone the update would
    // reach other rows as well.
    O_Flds keys;
    keys.Add_Text_Fld("DISTR_ID", distr_id);
    keys.Add_Text_Fld("PERIOD_NO", period_no);
    const std::unique_ptr<O_Fld> value = O_Fld::Create_Num("DEDUCTIONS", deductions);
    return Update_Table_Fld_Op(session_id, usReplace, "DS_MONTH_CALC_DISTR_TBL", *value, &keys);
}

long double Get_Distr_Paid_Bonus(std::string_view session_id, std::string_view distr_id,
                                 std::string_view bonus_type, std::string_view from_date,
                                 std::string_view to_date, O_Flds* paid) {
    // There is no GROUP BY, so all the payments fold into one row and the descriptive columns must
    // be aggregated along with the sum; MAX does that.
    Text_Lines lines{" Select SUM(A.PAID_AMOUNT) As TOTAL_PAID",
                     " ,MAX(A.DS_PAY_FOR_DISTR) As DS_PAY_FOR_DISTR",
                     " ,MAX(A.SL_LOC_ID) As SL_LOC_ID",
                     " ,MAX(A.DOC_DATE) As DOC_DATE",
                     " ,MAX(A.ANAME) As ANAME",
                     " ,MAX(A.LNAME) As LNAME",
                     " ,MAX(A.ID_CARD) As ID_CARD",
                     " From &DS_PAY_FOR_DISTR_TBL A",
                     " Where A.DISTR_ID = " + Sql_Text_Literal(distr_id)};
    if (!Is_Empty_Text(bonus_type)) lines.add(" and A.BONUS_TYPE= " + Sql_Text_Literal(bonus_type));
    lines.add(" And A.PERIOD_DATE >= " + Sql_Text_Literal(from_date));
    lines.add(" And A.PERIOD_DATE <= " + Sql_Text_Literal(to_date));
    O_Flds row;
    // A failed read returns before the caller's fields are touched.
    if (!Read_Bonus_Sums(session_id, lines, row)) return 0;
    // The whole row is handed over, so TOTAL_PAID is among the fields offered to the caller, next
    // to the payment details.
    if (paid != nullptr) paid->Add_Flds(row);
    return row.get_num("TOTAL_PAID");
}

void Get_Distr_Net_Bonus_Totals(std::string_view session_id, std::string_view distr_id,
                                std::string_view bonus_type, T_DS_Net_Bonus_Totals& totals,
                                std::string_view from_date, std::string_view to_date) {
    // Cleared ahead of the query, so a failed read leaves no figures from an earlier call in the
    // totals.
    Clear_Net_Bonus_Totals(totals);
    // The mode is read once and decides both whether the returned tax is selected and whether it
    // is read back. The two tests must agree, as the column exists in the row only when it was
    // selected.
    const bool self_contractor = DS_Self_Contractor() == Logic_True;
    Text_Lines lines{" Select SUM(A.TRANS_AMOUNT) As TOTAL_TRANS_AMOUNT",
                     "        ,SUM(A.BONUS_AMOUNT) As TOTAL_BONUS_AMOUNT"};
    if (self_contractor) lines.add(" ,SUM(A.TAX_RET_AMOUNT) As TOTAL_TAX_RET_AMOUNT");
    lines.add(" From &DS_MONTH_DISTR_NET_BONUS_TBL A");
    lines.add(" Where A.PERIOD_DATE >= " + Sql_Text_Literal(from_date));
    lines.add(" and A.PERIOD_DATE <= " + Sql_Text_Literal(to_date));
    lines.add(" and A.DISTR_ID= " + Sql_Text_Literal(distr_id));
    // A blank type leaves the filter out, and the sums then run over all bonus types.
    if (!Is_Empty_Text(bonus_type)) lines.add(" and A.BONUS_TYPE =" + Sql_Text_Literal(bonus_type));
    O_Flds row;
    if (!Read_Bonus_Sums(session_id, lines, row)) return;
    totals.Trans_Amount = row.get_num("TOTAL_TRANS_AMOUNT");
    totals.Bonus_Amount = row.get_num("TOTAL_BONUS_AMOUNT");
    if (self_contractor) totals.Tax_Ret_Amount = row.get_num("TOTAL_TAX_RET_AMOUNT");
}

long double Get_Period_PD_Bonus_Total(std::string_view session_id, std::string_view period_no) {
    // No distributor is named, so the sum runs over everyone's result for the period. The period
    // is compared as text: "7" would not match a row stored as "007".
    const Text_Lines lines{" Select SUM(A.PD_BONUS_ACTUAL) As TOTAL_BONUS",
                           " From &DS_MONTH_CALC_DISTR_TBL A", " Where ",
                           " A.PERIOD_NO = " + Sql_Text_Literal(period_no)};
    return Read_Bonus_Sum(session_id, lines, "TOTAL_BONUS");
}

}  // namespace qzv
