// Tests of the internal code routines.
#include "directsales/kernel/icode.h"

#include <gtest/gtest.h>

#include <string>

namespace qzv {
namespace {

TEST(ICode, GroupsAreTheCentreAndTheOrderInBase36) {
    struct Case {
        const char* parent;
        int order;
        const char* centre;
        const char* code;
    };
    const Case cases[] = {
        {"", 1, "1", "01001"},
        {"", 35, "", "0000Z"},
        {"", 36, "40", "14010"},      // 40 is "14", 36 is "010"
        {"", 1, "1296", "10001"},     // "100" cut to two characters
        {"", 1, "A1", "00001"},       // not a number
        {"", 46656, "12", "0C1000"},  // the order in full: six characters
        {"0C001", 1, "12", "0C0010C001"},
        {"01001", 2, " 7 ", "0100107002"},
        {"", 46655, "1295", "ZZZZZ"},  // the largest written without the general way
        {"", 0, "0", "00000"},
        {"", -37, "1", "01011"},  // the order's size
    };
    for (const Case& c : cases)
        EXPECT_EQ(Make_ICode(c.parent, c.order, c.centre), c.code)
            << c.parent << " " << c.order << " " << c.centre;
}

TEST(ICode, APrefixIsFiveCharactersALevel) {
    EXPECT_EQ(ICode_Length(3), 15);
    EXPECT_EQ(ICode_Prefix("0100101002", 1), "01001");
    EXPECT_EQ(ICode_Prefix("0100101002", 2), "0100101002");
    EXPECT_EQ(ICode_Prefix("0100101002", 3), "0100101002");  // shorter: whole
    EXPECT_EQ(ICode_Prefix("0100101002", 0), "");
    // A code read from an old table may hold Arabic letters: they count one character each.
    EXPECT_EQ(ICode_Prefix("عبدجهو01002", 1), "عبدجه");
    const std::string full = std::string(ICode_Max_Length - 5, 'A') + "عبدجه";
    EXPECT_EQ(Check_ICode_Length(full), 0);
    EXPECT_EQ(Check_ICode_Length(full + "A"), ICode_Too_Deep_Msg);
}

TEST(ICode, ADownlineIsARangeNotALike) {
    EXPECT_EQ(ICode_Downline_Condition("A.ICODE", "01001"),
              R"(A.ICODE >= "01001" And A.ICODE < "01001[")");
}

}  // namespace
}  // namespace qzv
