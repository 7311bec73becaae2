// The internal code (ICODE) of a distributor: his sponsor's code followed by one group of five
// characters, the service centre (two base-36 characters) and his order among the sponsor's sons
// (three base-36 characters, more from 46656 on). A downline is every code that begins with the
// distributor's code: an index range on ICODE.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qzv {

// The longest code: the width of DS_DISTR_TBL's ICODE column, 500 levels.
inline constexpr std::size_t ICode_Max_Length = 2500;
// "The sponsor tree is deeper than the distributor's internal code can hold" (core messages).
inline constexpr int ICode_Too_Deep_Msg = -1304;

// 0 when the code fits its column; ICode_Too_Deep_Msg when it is longer: a code is never cut.
int Check_ICode_Length(std::string_view code);

// The parent code, then the group of the order and the service centre (a centre that is not a
// number counts as 0).
std::string Make_ICode(std::string_view parent_code, int order, std::string_view service_center);
// The group alone (Make_ICode's text after the parent code), appended to `code`.
void Append_ICode_Group(std::string& code, int order, std::string_view service_center);
// The two characters of the service centre in a group.
std::string ICode_Center_Part(std::string_view service_center);
// 5 × level.
int ICode_Length(int level);
// The first ICode_Length(level) characters (the whole code when it is shorter).
std::string ICode_Prefix(std::string_view code, int level);

// The condition selecting the codes that begin with `code` on the column (as "A.ICODE"): from
// the code to the code followed by a character above every code character, so that the
// database reads it as a range of the ICODE index.
std::string ICode_Downline_Condition(std::string_view column, std::string_view code);

}  // namespace qzv
