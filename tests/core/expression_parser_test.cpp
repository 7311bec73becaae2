// Tests of the expression parser: results of the operators and of precedence, the shape of the
// tree, texts that give no tree, operand lists, preset values and the value event, and a large
// remainder that must come back at once.
#include "core/expression_parser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace qzv {
namespace {

long double Value_Of(const std::string& text) {
    auto root = O_Parse_Exp::Parse_Exp_Text(text);
    EXPECT_NE(root, nullptr) << text;
    return root ? root->Calc_Exp_Value() : -1;
}

TEST(Expression_Parser, OperatorsAndPrecedence) {
    struct Case {
        const char* text;
        long double value;
    };
    for (const Case& c : {
             Case{"2 * 3 + 4", 10}, Case{"2 * (3 + 4)", 14}, Case{"2 + 3 * 4", 14},
             Case{"20 - 6 / 3 - 1", 17}, Case{"((2 + 3)) * (4 - 1)", 15},
             Case{"(2 * (3 + (4 - 1))) @ 5", 2}, Case{"10 / 0", 0}, Case{"9 / 2", 4.5L},
             Case{"7 @ 2", 3}, Case{"7 @ 0", 0}, Case{"0 @ 2", 0}, Case{"7 % 2", 1},
             Case{"7 % 0", 0}, Case{"5 $ 2", 0},
             Case{"1 $ 2 + 3", 3},  // low operators from the left: (1 $ 2) + 3
             Case{"1 2 + 3", 15},   // blanks are removed: 12 + 3
             Case{"4 # + 1", 5},    // characters outside the sets are dropped
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Value_Of(c.text), c.value);
    }
}

TEST(Expression_Parser, TighterOperatorsAreReducedFirstFromTheLeft) {
    auto root = O_Parse_Exp::Parse_Exp_Text("A + B * C - D");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Op, "-");
    EXPECT_EQ(root->Operand2, "D");
    ASSERT_NE(root->Exp1, nullptr);
    const O_Parse_Exp& sum = *root->Exp1;
    EXPECT_EQ(sum.Op, "+");
    EXPECT_EQ(sum.Operand1, "A");
    EXPECT_EQ(sum.Operand2, "");
    EXPECT_EQ(sum.Parent_Exp, root.get());
    ASSERT_NE(sum.Exp2, nullptr);
    EXPECT_EQ(sum.Exp2->Exp_Id, "_EXP_1");
    EXPECT_EQ(sum.Exp2->Operand1 + sum.Exp2->Op + sum.Exp2->Operand2, "B*C");
    EXPECT_EQ(sum.Exp_Id, "_EXP_2");
    EXPECT_EQ(root->Exp_Id, "_EXP_3");
}

TEST(Expression_Parser, TextsWithoutAWellFormedOperationGiveNoTree) {
    for (const char* text :
         {"",       "   ",     "A",        "(A)",         "((7))", "1.5 * 2", "A#B + C", "(A + B",
          "A + B)", ")A + B(", "(A + B))", "A +",         "+ A",   "- A + B", "A + * B", "()",
          "A + ()", "A (B)",   "(A) B",    "(A + B) (C)", "$",     "(((((",   ")))))"}) {
        EXPECT_EQ(O_Parse_Exp::Parse_Exp_Text(text), nullptr) << text;
    }
}

TEST(Expression_Parser, OperandsPresetsAndTheValueEvent) {
    auto root = O_Parse_Exp::Parse_Exp_Text("a + A * (Qty - 2) + 10");
    ASSERT_NE(root, nullptr);
    // Tree order: the root's own operands, then its left subtree, then its right subtree.
    EXPECT_EQ(root->Operand_List().text(), "10\r\nA\r\nQTY\r\n2\r\n");

    std::map<std::string, long double> values{{"A", 100}, {"QTY", 5}};
    int asked = 0;
    root->set_Exp_Value_Event([&](const std::string& name) {
        ++asked;
        return values.at(name);
    });
    EXPECT_EQ(root->Calc_Exp_Value(), 100 + 100 * 3 + 10);
    EXPECT_EQ(asked, 3);

    // Only the first occurrence (node, left, right) takes a preset; the other is still asked.
    EXPECT_EQ(root->Set_Operand_Value("a", 1), Logic_True);
    EXPECT_EQ(root->Set_Operand_Value("qty", 7), Logic_True);
    EXPECT_EQ(root->Set_Operand_Value("PRICE", 7), Logic_False);
    EXPECT_EQ(root->Set_Operand_Value("", 7), Logic_False);
    EXPECT_EQ(root->Calc_Exp_Value(), 1 + 100 * 5 + 10);

    // The "not set" value, and Init_Exp_Values, hand the operands back to the event.
    EXPECT_EQ(root->Set_Operand_Value("QTY", O_Parse_Exp::Not_Set), Logic_True);
    EXPECT_EQ(root->Calc_Exp_Value(), 1 + 100 * 3 + 10);
    root->Init_Exp_Values();
    EXPECT_EQ(root->Calc_Exp_Value(), 100 + 100 * 3 + 10);

    // Without an event a named operand counts 0.
    auto bare = O_Parse_Exp::Parse_Exp_Text("PRICE * 3 + 1");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->Calc_Exp_Value(), 1);
}

TEST(Expression_Parser, RemainderOfALargeValueByASmallOneComesAtOnce) {
    auto root = O_Parse_Exp::Parse_Exp_Text("L % R");
    ASSERT_NE(root, nullptr);
    struct Case {
        long double left, right, remainder;
    };
    for (const Case& c : {Case{1e12L, 0.001L, 0}, Case{1e15L, 7, 6}, Case{7.5L, 2, 1},
                          Case{10, 2.5L, 0}, Case{2, 7, 2}, Case{-7, 2, 0}, Case{7, -2, 0}}) {
        SCOPED_TRACE(static_cast<double>(c.left));
        root->Set_Operand_Value("L", c.left);
        root->Set_Operand_Value("R", c.right);
        EXPECT_EQ(root->Calc_Exp_Value(), c.remainder);
    }
}

}  // namespace
}  // namespace qzv
