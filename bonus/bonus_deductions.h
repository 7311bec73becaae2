// The deduction document's rules: a distributor's deductions of the month in other documents,
// and each line's distributor's month total written into his month result after the document
// is saved or deleted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// His deductions with FROM_DATE between the dates, leaving out the document's own lines when it
// is given (a document read from the database).
long double Prev_Distr_Deductions(std::string_view session_id, std::string_view distr_id,
                                  std::string_view from_date, std::string_view to_date,
                                  std::string_view own_doc);
// Set_Distr_Month_Deductions for every distributor in order; the first failure is answered.
int Set_Deduction_Month_Results(std::string_view session_id, const std::vector<std::string>& distrs,
                                std::string_view period_no, std::string_view from_date,
                                std::string_view to_date);

}  // namespace qzv
