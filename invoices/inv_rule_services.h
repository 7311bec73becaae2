// The invoice rules that need the database: the check that an invoice's saved lines add up to its
// total, the distributor's package invoice of a period, the window of dates the programme offers
// run in, and the free registration fee of a new distributor (his fees invoice zeroed when his
// first qualifying sale falls in the free period).
#pragma once

#include <string>
#include <string_view>

namespace qzv {

class O_Flds;

// 0 when the invoice's lines came back and their NET_TOTAL sum, the expected total and the
// header's TOTAL_VAL agree (compared rounded to the amount decimals); 20032 otherwise, also for
// an invoice without lines.
int Check_Inv_Detail_Total(std::string_view session_id, std::string_view inv_type,
                           std::string_view inv_id, long double expected_total);
// The distributor's latest invoice (by DOC_DATE, then ADD_TIME) carrying a package within the
// "SA" period of the date: 0 with its row in `invoice`, or the read's result (-1225 none).
int Get_Last_Package_Invoice(std::string_view session_id, std::string_view distr_id,
                             std::string_view date, O_Flds& invoice);
// The earliest start of the programme offers not held that started by the date, and the latest
// end of those that end on or after it; empty when the read fails.
std::string Get_Programs_Min_From_Date(std::string_view session_id, std::string_view date);
std::string Get_Programs_Max_To_Date(std::string_view session_id, std::string_view date);

// True when the distributor has no line of an item other than the fees item
// (DS_NEW_DISTR_FEES_ITEM) on an invoice of positive net value (and the count could be read).
bool Distr_Has_No_Paid_Invoice(std::string_view session_id, std::string_view distr_id);
// The distributor's latest invoice of positive net value holding the fees item: its DOC_ID,
// FLAG_TYPE and DOC_DATE in `invoice` and 0; -1225 when there is none.
int Get_Distr_Fees_Invoice(std::string_view session_id, std::string_view distr_id, O_Flds& invoice);
// The free-fees rule of a sale of a distributor without personal BP: with DS_NEW_DISTR_FREE_USE,
// an invoice date in the free window, a BP of at least DS_NEW_DISTR_FREE_BP and a fees item, a
// distributor without another paid purchase has his fees invoice made free. `done` tells
// whether it was; the result is the last step's.
int Make_New_Distr_Fees_Free(std::string_view session_id, std::string_view distr_id,
                             std::string_view inv_date, bool& done, long long inv_bp);
// Makes the fees invoice free in chained steps, each only after the previous one succeeded: the
// header's amounts 0 with the remarks saying so, the fees item's line 0, the distributor's
// REG_FEES and PAID_FEES 0; `done` once all three succeeded. 0 at once for an empty value.
int Make_Fees_Invoice_Free(std::string_view session_id, std::string_view distr_id,
                           std::string_view inv_type, bool& done, std::string_view inv_id);

}  // namespace qzv
