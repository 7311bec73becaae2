// The item classification seed: fills the four classification lists of DS_ITEM_CLASSIFY_TBL
// (ITEM_CLASSIFY_TYPE "1" to "4") from the built-in name lists (db/item_classify_names.h), for a
// company that starts classifying its items.
#pragma once

#include <memory>
#include <string_view>

namespace qzv {

class O_Data_Table;

// The built-in list of a level as a table of the text columns DS_ITEM_CLASSIFY (the codes "001"
// upward in list order), ANAME and LNAME (names trimmed).
std::unique_ptr<O_Data_Table> Item_Classify_List(int level);

// Levels 1 to 4 in order, each only while the previous ended 0: a level that already has a row
// is skipped; else its rows are inserted one by one (ID_LEVEL 1, DETAILED '1', HELD '0', the
// standard columns, module "SA"). 0, or the code of the first failed insert, which ends the
// seed; the rows written before it stay.
int Seed_Item_Classifications(std::string_view session_id);

}  // namespace qzv
