// Sponsor change requests: the bonus check that refuses new requests after a month with bonus
// paid out, and the process that carries out the open requests (moving each distributor with his
// downline under his new sponsor and marking the request done).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// "Invalid Data in The Current Field .......!": a request refused.
constexpr int DS_Msg_Request_Refused = -1108;
// The request's STATUS: new, and done once its distributor was moved.
inline constexpr std::string_view Sponsor_Request_New = "10";
inline constexpr std::string_view Sponsor_Request_Done = "20";

// 0, or DS_Msg_Request_Refused when the PD_BONUS_ACTUAL of every distributor in the period of
// the month before `today` adds up to 21 or more. A month in no fiscal period of module "SA"
// sums nothing.
int Check_Request_Bonus_Sum(std::string_view session_id, std::string_view today);

// One row of the process: the distributor, his present and his new sponsor, the request (empty
// for a row typed by hand) and the distributor's names for the caption.
struct T_Sponsor_Request_Row {
    std::string distr_id, sponsor_id, new_sponsor_id, request_id, a_name, l_name;
};

// For each row in order: rows without a distributor or a new sponsor and rows whose sponsor does
// not change are skipped; otherwise the distributor is moved (Change_Sponsor) and, when that
// succeeded, his request gets STATUS "20". All in one session transaction (the caller's when one
// is open). 0, or the first failing move's or write's code (nothing written then).
int Change_Requested_Sponsors(std::string_view session_id,
                              const std::vector<T_Sponsor_Request_Row>& rows);

// What the request forms show of a distributor: his current row.
struct T_Request_Distr {
    std::string id, sponsor_id, icode, a_name, l_name;
    int level = 0;
};

// The distributor's current row: 0, -1225 when he has none, or the read's code.
int Read_Request_Distr(std::string_view session_id, std::string_view id, T_Request_Distr& distr);

// 0, or DS_Msg_Sponsor_In_Same_Tree when the new sponsor is the distributor or stands in his
// downline, on their current codes (a missing row refuses nothing here: the move refuses it).
int Check_Requested_Sponsor(std::string_view session_id, std::string_view distr_id,
                            std::string_view new_sponsor_id);

// The open requests (STATUS "10", not void) in id order, each with its distributor's current
// sponsor and names: 0 or the query's code.
int Load_Open_Sponsor_Requests(std::string_view session_id,
                               std::vector<T_Sponsor_Request_Row>& rows);

}  // namespace qzv
