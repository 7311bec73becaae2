// The deduction document's rules.
#include "bonus/bonus_deductions.h"

#include "bonus/bonus_queries.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"

namespace qzv {

long double Prev_Distr_Deductions(std::string_view session_id, std::string_view distr_id,
                                  std::string_view from_date, std::string_view to_date,
                                  std::string_view own_doc) {
    // In SQL a null compared with <> is not true, so without the second test lines that have no
    // document number would be left out of the sum. The parentheses keep the Or from loosening
    // conditions joined to it by And.
    const std::string other_docs = Is_Empty_Text(own_doc)
                                       ? std::string()
                                       : "(A.DS_DISTR_DEDUCTION <> " + Sql_Text_Literal(own_doc) +
                                             " Or A.DS_DISTR_DEDUCTION Is Null)";
    return Sum_Distr_Deductions(session_id, distr_id, from_date, other_docs, to_date);
}

int Set_Deduction_Month_Results(std::string_view session_id, const std::vector<std::string>& distrs,
                                std::string_view period_no, std::string_view from_date,
                                std::string_view to_date) {
    for (const std::string& distr : distrs) {
        // A line with no distributor is passed over and is not a failure. A distributor on two
        // lines is simply handled twice.
        if (Is_Empty_Text(distr)) continue;
        // Stops at the first failure, so distributors after it are not processed.
        if (const int result =
                Set_Distr_Month_Deductions(session_id, distr, period_no, from_date, to_date);
            result != 0)
            return result;
    }
    return 0;
}

}  // namespace qzv
