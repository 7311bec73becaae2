// The programme choices of a distributor: which programme purchases he may make on a date, how
// many times each, and which items a picked choice puts on the invoice. The operations are
// members of TC_DS_PROGRAM_OFFER and C_DS_Program_Offer_List (program_offer.h); here the
// layouts of the tables they fill.
#pragma once

#include <string_view>

namespace qzv {

class O_Data_Table;

// The OFFER_TYPE of the programme choices and their items.
inline constexpr std::string_view Program_Choice_Offer_Type = "TYPE_1";

// Each gives the table the columns it lacks, in the order listed:
// PROG_ID, ANAME, LNAME, CHOICE, BP, PROG_PREV_BP, TOTAL_DISTR_BP, REST_DISTR_BP, TIMES,
// AVAILABLE_DISTR_BP, MAX_TIMES, OFFER_TYPE: one choice the distributor may take.
void Init_Program_Choice_Table(O_Data_Table& table);
// PROG_ID, CHOICE (month code), ITEM_CHOICE, PROG_DATE, TIMES, BP, MAX_TIMES: a choice taken.
void Init_Program_Prev_Times_Table(O_Data_Table& table);
// PROG_ID, ANAME, LNAME, CHOICE, ITEM_CHOICE, BP, PROG_PREV_BP, TOTAL_DISTR_BP, REST_DISTR_BP,
// TIMES, MAX_TIMES: a choice the total reaches.
void Init_Program_Available_Table(O_Data_Table& table);
// CHOICE, PROG_KIND, PROG_ID, ITEM_CHOICE, BP, ITEM_ID, QTY, TIMES, OFFER_TYPE: an item of a
// picked choice.
void Init_Program_Choice_Items_Table(O_Data_Table& table);

}  // namespace qzv
