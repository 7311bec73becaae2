// Tests of the form's calculated controls: a change recomputes what depends on it in dependency
// order, each control once, and an operand that names nothing leaves the value as it was; number
// columns compute row by row; a field holding the missing-value mark asks the control; a loaded
// record refreshes every calculated control.
#include <gtest/gtest.h>

#include "core/expression_parser.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/data_entry_grid.h"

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

TEST_F(Form_Calculations, NumberColumnsComputeRowByRowAndStopAtAnOperandNamingNothing) {
    auto* grid = add<O_Custom_Grid>(10, 40, 300, 200);
    auto* qty = dynamic_cast<O_Num_Column*>(grid->Add_column("QTY", IS_NUM_EDIT));
    auto* total = dynamic_cast<O_Num_Column*>(grid->Add_column("TOTAL", IS_NUM_EDIT));
    ASSERT_NE(total, nullptr);
    number("PRICE", 5);
    while (grid->Row_Count() < 3) grid->Add_Empty_Row();
    for (int row = 1; row <= 3; ++row) qty->Set_AsNum(row, row);
    ASSERT_EQ(total->Cells_Count(), 3);
    total->set_Calculated(Logic_True);
    total->set_Calc_Exp("QTY*PRICE");
    form->Set_Ctrl_Parse_Exp(total);
    std::string affected;
    O_Form::Get_Ctrl_Affected_By_Calc_Ctrls("price", form->Calc_Ctrl_List(), affected);
    EXPECT_EQ(affected, "TOTAL");
    O_Form::Get_Ctrl_Affected_By_Calc_Ctrls("TOTAL", form->Calc_Ctrl_List(), affected);
    EXPECT_EQ(affected, "");

    // A change in a row computes that row; the refresh computes all of them.
    qty->Set_AsNum(2, 4);
    EXPECT_EQ(form->Calc_Exp_Ctrl(qty, 2), 0);
    const auto cells = [&] {
        std::string out;
        for (int row = 1; row <= 3; ++row)
            out += std::to_string(static_cast<int>(total->Get_AsNum(row))) + ";";
        return out;
    };
    EXPECT_EQ(cells(), "0;20;0;");
    EXPECT_EQ(form->Refresh_Calc_Ctrls(0), 0);
    EXPECT_EQ(cells(), "5;20;15;");

    // A misspelt operand: -1 at the first row, no cell written.
    total->set_Calc_Exp("QTY*PRYCE");
    total->Set_Parse_Exp();
    qty->Set_AsNum(1, 9);
    EXPECT_EQ(form->Calc_Main_Calc_Col(total, 0), -1);
    EXPECT_EQ(cells(), "5;20;15;");
}

TEST_F(Form_Calculations, AFieldHoldingTheMissingMarkAsksTheControl) {
    number("PRICE", 5);
    O_Flds extra;
    extra.Add_Num_Fld("PRICE", -999999);
    extra.Add_Num_Fld("RATE", 3);
    EXPECT_DOUBLE_EQ(static_cast<double>(form->Calc_num_exp_text("PRICE*RATE", &extra)), 15);
    extra.put_Num_Fld("PRICE", 7);
    EXPECT_DOUBLE_EQ(static_cast<double>(form->Calc_num_exp_text("PRICE*RATE", &extra)), 21);
    // The mark in a field that names no control is missing: -1.
    extra.put_Num_Fld("RATE", -999999);
    EXPECT_DOUBLE_EQ(static_cast<double>(form->Calc_num_exp_text("PRICE*RATE", &extra)), -1);
}

TEST_F(Form_Calculations, ALoadedRecordRefreshesTheCalculatedControls) {
    auto* qty = number("QTY", 1);
    qty->set_Fld_Name("QTY");
    number("PRICE", 5);
    auto* total = number("TOTAL", 0);
    total->set_Calculated(Logic_True);
    total->set_Calc_Exp("QTY*PRICE");
    // The form's adjustment registers every calculated number edit.
    form->Adjust_Main_Controls();
    EXPECT_GE(form->Ctrl_Affect_Calc_Ctrls("QTY"), 0);
    O_Flds row;
    row.Add_Num_Fld("QTY", 6);
    form->Copy_Flds2Form(row);
    EXPECT_DOUBLE_EQ(static_cast<double>(qty->AsNum()), 6);
    EXPECT_DOUBLE_EQ(static_cast<double>(total->AsNum()), 30);
}

}  // namespace
}  // namespace qzv
