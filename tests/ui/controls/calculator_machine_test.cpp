// Tests of the calculator's keys without a window: chains left to right, percent and division
// by zero, the normalised number, the point after an operator, clearing, the sign, and the
// keys that close it with and without a result.
#include "ui/controls/calculator_machine.h"

#include <gtest/gtest.h>

#include <string>

namespace qzv {
namespace {

// Types the keys one by one; answers the outcome of the last.
Calculator_Machine::Outcome type(Calculator_Machine& m, const std::string& keys) {
    Calculator_Machine::Outcome last = Calculator_Machine::Outcome::stay;
    for (char c : keys) last = m.Key(static_cast<unsigned char>(c));
    return last;
}

TEST(Calculator_Machine, KeySequencesShowTheirNumber) {
    struct Case {
        const char* keys;
        const char* shown;
        const char* op;
    };
    const Case cases[] = {
        {"12+3*2=", "30", ""},                       // left to right, no precedence
        {"2+3*4-6/2=", "7", ""},                     // ((2 + 3) x 4 - 6) / 2
        {"9-4=", "5", ""},       {"5/0=", "0", ""},  // division by zero gives 0
        {"5%0=", "0", ""},       {"1/3=", "0.333333333333333", ""},
        {"12+3*", "15", "*"},  // each operator evaluates the pending one
        {"7=8", "78", ""},     // a digit after '=' is appended to the result
        {"00", "0", ""},         {"007", "7", ""},
        {".", "0.", ""},         {"1.2.3", "1.23", ""},  // a second point is ignored
        {"1.5+.", "1.5", "+"},  // the point after an operator waits for a digit
        {"1.5+.2=", "3.5", ""},  {"3+.5=", "3.5", ""},  // a number without a point takes it as "0."
        {"5_", "-5", ""},        {"5__", "5", ""},
        {"_", "0", ""},     // zero stays "0"
        {"5_\b", "0", ""},  // a lone minus is dropped
        {"12\b", "1", ""},       {"1\b\b", "0", ""},
        {"12+3C", "0", ""},  // clear drops the pending operator
        {"12c", "12", ""},   // only the capital clears
        {"12x", "12", ""},   // other characters do nothing
    };
    for (const Case& c : cases) {
        Calculator_Machine m;
        type(m, c.keys);
        EXPECT_EQ(m.Number(), c.shown) << c.keys;
        EXPECT_EQ(m.LCD_Text(), std::string(" ") + c.shown + " ") << c.keys;
        EXPECT_EQ(m.Operator_Text(), c.op) << c.keys;
    }
}

TEST(Calculator_Machine, EnterConfirmsTheResultAndEscLeavesItUnconfirmed) {
    struct Case {
        const char* keys;
        Calculator_Machine::Outcome outcome;
        T_Logic ok;
        long double result;
    };
    const Case cases[] = {
        {"50%200\r", Calculator_Machine::Outcome::close, Logic_True, 25},
        {"12+3\r", Calculator_Machine::Outcome::close, Logic_True, 15},
        {"7\r", Calculator_Machine::Outcome::close, Logic_True, 7},
        {"12+3\x1b", Calculator_Machine::Outcome::close, Logic_False, 12},
        {"12+3", Calculator_Machine::Outcome::stay, Logic_False, 12},
    };
    for (const Case& c : cases) {
        Calculator_Machine m;
        EXPECT_EQ(type(m, c.keys), c.outcome) << c.keys;
        EXPECT_EQ(m.Ok_Result(), c.ok) << c.keys;
        EXPECT_EQ(m.Result(), c.result) << c.keys;
    }
}

TEST(Calculator_Machine, ClearKeepsTheResult) {
    Calculator_Machine m;
    type(m, "8+2=C");
    EXPECT_EQ(m.Number(), "0");
    EXPECT_EQ(m.Result(), 10);
    EXPECT_FALSE(m.Operator_Active());
}

}  // namespace
}  // namespace qzv
