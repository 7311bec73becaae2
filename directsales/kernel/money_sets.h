// Money sets: the banknote and coin denominations a cashier counts when he hands over his cash.
// A set's code is its position 1..n in the definition list; the list is rewritten whole when it
// is reordered. A held set is not offered for counting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// A row of DS_MONEY_SET_TBL.
struct T_Money_Set {
    std::string Code;
    std::string AName, LName;
    long double Set_Amount = 0;
    bool Held = false;
};

// The money sets in the order of their positions; with `offered_only` the held ones left out.
// 0 or the query's error (the list then empty).
int Read_Money_Sets(std::string_view session_id, bool offered_only, std::vector<T_Money_Set>& sets);
// Every row of DS_MONEY_SET_TBL deleted, then the sets inserted in order, each with its position
// 1..n as its code: 0 or the first failing step's code.
int Replace_Money_Sets(std::string_view session_id, const std::vector<T_Money_Set>& sets);

}  // namespace qzv
