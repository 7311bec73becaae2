// The built-in names of the four item classification levels, kept as data files beside this unit
// (db/item_classify_level1.inc .. level4.inc) and compiled into the program: one name a line in
// list order; a line of level 1 holds the Arabic and the Latin name apart by "|", a line of the
// other levels one name for both.
#pragma once

#include <string_view>

namespace qzv {

// The list text of level 1 to 4; empty for any other level.
std::string_view Item_Classify_Names_Text(int level);

}  // namespace qzv
