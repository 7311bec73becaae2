// The users summary and the monthly and daily sales summaries' code: the users summary's kinds
// of invoice and service-centre range, its cash or credit columns and the users without amounts
// left out; the sales summaries' opening and running totals, month captions and averages.
#pragma once

namespace qzv {

void Register_User_Sales_Summaries_Hooks();

}  // namespace qzv
