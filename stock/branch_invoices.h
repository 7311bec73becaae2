// The branch daily invoices: one invoice per service centre and day summing up the centre's
// sales documents of the day, one line per item with the day's net quantity and value (returns
// subtracted). A run rebuilds the invoices of a date range from the stored documents; nothing
// else reads them, and they post nothing and move no stock.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// The numbering dictionary and FLAG_TYPE of the branch invoices.
inline constexpr std::string_view Branch_Inv_Flag = "DS_BRANCH_INV";

// What a generation run wrote: its first and last numbers and the invoices' count.
struct T_Branch_Inv_Run {
    std::string First_Inv_Id;
    std::string Last_Inv_Id;  // empty when none was written
    int Inv_Count = 0;
};

// Deletes the branch invoices dated from..to (both included), then writes one invoice per
// service centre and day of the non-void sales documents of the range, each line an item whose
// net quantity and net value are both above 0 (PRICE the value over the quantity to 3
// decimals), numbered consecutively from the dictionary's next number. The caller holds the
// transaction: any failing step answers its error and the run is to be rolled back whole; -1
// without the numbering dictionary. `run` is replaced, also when nothing was written.
int Generate_Branch_Invoices(std::string_view session_id, std::string_view from_date,
                             std::string_view to_date, T_Branch_Inv_Run& run);

// The numbers of the branch invoices dated from..to of the service centres from_loc..to_loc
// (text order, both ends included; empty codes the first and the last centre), in number order.
// 0 or the read's error.
int Read_Branch_Inv_Ids(std::string_view session_id, std::string_view from_date,
                        std::string_view to_date, std::string_view from_loc,
                        std::string_view to_loc, std::vector<std::string>& ids);

// The text of the result box: Arabic, or English for a Latin user.
std::string Branch_Inv_Run_Text(const T_Branch_Inv_Run& run, bool arabic);

}  // namespace qzv
