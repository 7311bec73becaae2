// Moving a distributor with his whole downline under another sponsor, and renumbering the
// childless distributors of one level. Both read and write in one session transaction (the
// caller's when one is open), the rows under whose sponsors they give orders locked from their
// reading on: every row or none.
#pragma once

#include <string_view>

namespace qzv {

// "Sponsor is in the same tree".
constexpr int DS_Msg_Sponsor_In_Same_Tree = 20019;

// 0, or DS_Msg_Sponsor_In_Same_Tree when the new sponsor's code begins with the distributor's
// code (the distributor himself, or anyone of his downline, whatever their levels).
int Check_Sponsor_Not_In_Downline(std::string_view distr_icode, std::string_view new_sponsor_icode);

// Moves the distributor under the new sponsor: he takes the order after the largest among the
// new sponsor's sons (his own counted when the sponsor does not change), the sons below him are
// numbered 1, 2 ... under each sponsor in their old (level, code) order, and the levels and codes
// of the subtree are recomputed from the new sponsor's. Writes SPONSOR_ID, ICODE, DISTR_LEVEL and
// DISTR_ORDER of the moved subtree only. Answers 0, -1225 when either row is missing,
// DS_Msg_Sponsor_In_Same_Tree for a new sponsor inside the moved subtree, ICode_Too_Deep_Msg
// when a code of the moved subtree would not fit its column, or the first failing write's code
// (nothing written then).
int Change_Sponsor(std::string_view session_id, std::string_view distr_id,
                   std::string_view new_sponsor_id);

// Renumbers the distributors of the level that have no sons: under each sponsor, in DISTR_ID
// order, they take the orders 1, 2 ... that no son with sons of his own holds, and their codes
// follow. Answers 0, or the read's or the first failing write's code (nothing written then).
int Build_Level_ICode(std::string_view session_id, int level);

}  // namespace qzv
