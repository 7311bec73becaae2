// Tests of the form's calculated controls: a change recomputes what depends on it in dependency
// order, each control once, and an operand that names nothing leaves the value as it was.
#include <gtest/gtest.h>

#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/expression_parser.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

// A number edit that counts the values written into it.
class Counted_Num_Edit : public O_Num_EDIT {
protected:
    using O_Num_EDIT::O_Num_EDIT;

public:
    void set_AsNum(long double number) override {
        ++writes;
        O_Num_EDIT::set_AsNum(number);
    }
    int writes = 0;
};

struct Form_Calculations : test::Control_Fixture<O_Form> {
    Counted_Num_Edit* number(const char* id, long double value) {
        auto* edit = add<Counted_Num_Edit>();
        edit->set_ID(id);
        edit->set_AsNum(value);
        edit->writes = 0;
        return edit;
    }
    Counted_Num_Edit* calculated(const char* id, const char* exp, long double value = 0) {
        Counted_Num_Edit* edit = number(id, value);
        edit->set_Calculated(Logic_True);
        edit->set_Calc_Exp(exp);
        edit->Set_Parse_Exp();
        form->Add_Calc_Operand_List(id, edit->Parse_Exp()->Operand_List());
        return edit;
    }
};

TEST_F(Form_Calculations, AChainIsRecomputedInOrderEachControlOnce) {
    auto* total = calculated("TOTAL", "SUB+10");
    auto* sub = calculated("SUB", "QTY*PRICE");
    auto* qty = number("QTY", 3);
    number("PRICE", 5);
    EXPECT_EQ(form->Refresh_Calc_Ctrls(0), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(total->AsNum()), 25);  // computed before SUB: stale
    EXPECT_DOUBLE_EQ(static_cast<double>(sub->AsNum()), 15);
    qty->set_AsNum(4);
    total->writes = sub->writes = 0;
    EXPECT_EQ(form->Calc_Exp_Ctrl(qty, 0), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(sub->AsNum()), 20);
    EXPECT_DOUBLE_EQ(static_cast<double>(total->AsNum()), 30);
    EXPECT_EQ(sub->writes, 1);
    EXPECT_EQ(total->writes, 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(form->Calc_num_exp_text("TOTAL-QTY*2", nullptr)), 22);
}

TEST_F(Form_Calculations, TwoControlsNamingEachOtherAreEachComputedOnce) {
    auto* a = calculated("A", "B+1");
    auto* b = calculated("B", "A+1");
    EXPECT_EQ(form->Calc_Exp_Ctrl(a, 0), 0);
    EXPECT_EQ(b->writes, 1);
    EXPECT_EQ(a->writes, 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(b->AsNum()), 1);  // A was 0
    EXPECT_DOUBLE_EQ(static_cast<double>(a->AsNum()), 2);
}

TEST_F(Form_Calculations, AMisspeltOperandLeavesTheValue) {
    auto* total = calculated("TOTAL", "SUB+TAXX", 7);
    auto* sub = number("SUB", 3);
    EXPECT_EQ(form->Calc_Main_Calc_Ctrl(total), -1);
    EXPECT_EQ(form->Calc_Exp_Ctrl(sub, 0), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(total->AsNum()), 7);
    EXPECT_EQ(total->writes, 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(form->Calc_num_exp_text("SUB+TAXX", nullptr)), -1);
}

}  // namespace
}  // namespace qzv
