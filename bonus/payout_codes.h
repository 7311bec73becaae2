// Bonus payout codes: a one-time code of decimal digits per distributor and month, kept in LNAME
// of the distributor's monthly net-bonus row and asked for when the bonus is paid.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// The digits of a code: the length of the "DS_OTP" dictionary's format, 6 without one.
int Payout_Code_Length(std::string_view session_id);
// A new code of the length, from the system's random source.
std::string New_Payout_Code(int length);
// 0 when the distributor's net-bonus row of the period date holds exactly the code; else 20083
// ("Invalid OTP"), also for an empty code.
int Check_Distr_Payout_Code(std::string_view session_id, std::string_view distr_id,
                            std::string_view code, std::string_view period_date);
// New codes and new serials for every net-bonus row of the month of the date (earlier codes stop
// working); 0, or the code of the first failed update.
int Make_Payout_Codes(std::string_view session_id, std::string_view date);

}  // namespace qzv
