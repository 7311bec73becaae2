/*
 * Compiles four name lists into string constants and hands one out by level number, so an edit to
 * a list takes effect only after a rebuild.
 */
#include "db/item_classify_names.h"

namespace qzv {

namespace {

// The included text becomes the initializer itself, so it must form a constant expression, such as
// adjacent string literals.
constexpr std::string_view Item_Classify_Level1 =
#include "db/item_classify_level1.inc"
    ;
constexpr std::string_view Item_Classify_Level2 =
#include "db/item_classify_level2.inc"
    ;
constexpr std::string_view Item_Classify_Level3 =
#include "db/item_classify_level3.inc"
    ;
constexpr std::string_view Item_Classify_Level4 =
#include "db/item_classify_level4.inc"
    ;

}  // namespace

std::string_view Item_Classify_Names_Text(int level) {
    switch (level) {
        case 1:
            return Item_Classify_Level1;
        case 2:
            return Item_Classify_Level2;
        case 3:
            return Item_Classify_Level3;
        case 4:
            return Item_Classify_Level4;
        default:
            return {};
    }
}

}  // namespace qzv
