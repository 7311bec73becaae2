// The parking of codes before a job rewrites many of them: under the unique ICODE key a row
// cannot take the code another row still holds, so the rows whose stored code another row is
// about to take first get a parking code of their own; then every row can be written in any
// order (one statement over many rows included) within the job's transaction.
#pragma once

#include <string_view>
#include <vector>

namespace qzv {

// One row a job is about to rewrite: its id, its stored code and its new one.
struct T_ICode_Change {
    std::string_view Distr_Id;
    std::string_view Stored;
    std::string_view Code;
};

// Gives each row of the changes whose stored code is the new code of another of them the
// parking code "~" and its number among them (above every code, and in no downline's range).
// 0, or the first failing write's code.
int Park_Taken_ICodes(std::string_view session_id, const std::vector<T_ICode_Change>& changes);

}  // namespace qzv
