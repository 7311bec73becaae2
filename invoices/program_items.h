// The programme items a distributor has received: the programme lines (GIFT_TYPE 8) of his
// non-void invoices dated within the programme window of a date, newest first, each with the
// programme and choice its prize row names and the programme's names.
#pragma once

#include <string_view>

namespace qzv {

class O_Data_Table;

// The distributor's programme lines in the window of programmes not held around the date:
// FLAG_TYPE, DOC_ID, DOC_DATE, QTY and ST_QTY (signed by the invoice: returns are negative),
// S_SERIAL, DS_PRIZE_ROW_ID, ITEM_ID, ITEM_ANAME, ITEM_LNAME, then DS_PROGRAM_OFFER,
// CHOICE_DESCR, DS_PROGRAM_OFFER_ANAME and DS_PROGRAM_OFFER_LNAME from the prize row; by
// DOC_DATE then ADD_DATE, newest first. No rows, and 0, when the date is in no window; else the
// read's result.
int Load_Program_Items(std::string_view session_id, std::string_view distr_id,
                       std::string_view date, O_Data_Table& rows);

}  // namespace qzv
