// Tests of the code-selection panel's filter text: blank codes skipped, the connectives, and a
// code holding a quote kept as one value.
#include "ui/controls/select_list_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qzv {
namespace {

TEST(Codes_Filter, JoinsTheCodesAndPrefixesTheConnective) {
    const std::vector<std::string> codes = {"A1", "", "  ", "B2"};
    const std::string body = "((A.ITEM_ID= \"A1\") OR (A.ITEM_ID= \"B2\"))";
    struct Case {
        T_boolean_op op;
        std::string expected;
    } cases[] = {
        {boNone, body},
        {boAnd, "and" + body},
        {boOr, "or" + body},
        {boNot, "Not" + body},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Codes_Filter_Text(codes, "A.", "ITEM_ID", c.op), c.expected) << c.op;
        EXPECT_EQ(Codes_Filter_Text({"", " "}, "A.", "ITEM_ID", c.op), "") << c.op;
    }
    EXPECT_EQ(Codes_Filter_Text({"7"}, "", "BRANCH", boNone), "((BRANCH= \"7\"))");
}

TEST(Codes_Filter, AQuoteInACodeStaysInsideItsLiteral) {
    EXPECT_EQ(Codes_Filter_Text({"X\") OR (1=1"}, "A.", "CODE", boAnd),
              "and((A.CODE= \"X\"\") OR (1=1\"))");
}

}  // namespace
}  // namespace qzv
