// Tests of the level and detailed controls of the dictionary-driven form: the detailed control
// after the code changes, and the level and detailed values a save puts in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dictionary/dictionary_entries.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

// A form that counts the shows and hides of its detailed codes' controls.
class Levels_Form : public O_Form {
protected:
    using O_Form::O_Form;

public:
    void Init_Extra_Info_Mode() override { ++shown; }
    void Set_Extra_Info_Mode() override { ++hidden; }
    int shown = 0;
    int hidden = 0;
};

struct Form_Code_Levels : test::Control_Fixture<Levels_Form> {
    void SetUp() override {
        O_Format& format = dict->Format();
        format.Levels().Put(1, 2);
        format.Levels().Put(2, 3);
        format.Levels().Put(3, 4);
        format.set_Separator("-");
        format.set_Pad_Zero(Logic_True);
        code = add();
        code->set_Name("CODE");
        code->set_Tbl_Key_Order(1);
        code->bind(dict.get());
        detailed = add();
        detailed->set_Name("DETAILED");
        detailed->set_Data_Type(IS_LOGIC);
    }
    std::unique_ptr<O_Dict> dict = New_Dict("T_ACC");
    test::Test_Control* code = nullptr;
    test::Test_Control* detailed = nullptr;
};

TEST_F(Form_Code_Levels, TheDetailedControlFollowsTheCodesLevel) {
    const struct Case {
        const char* name;
        const char* code;
        T_Logic exists, has_trans;
        T_Logic value;
        T_Control_Mode mode;
        T_Logic after;
        int shown, hidden;
    } cases[] = {
        {"deepest level", "01-002-0003", Logic_True, Logic_False, Logic_False,
         CONTROL_IS_DISPLAYED_NON_STOP, Logic_True, 1, 0},
        {"summary of a new record", "01-002-0000", Logic_False, Logic_False, Logic_False,
         CONTROL_IS_EDITED, Logic_False, 0, 0},
        {"stored detailed summary with transactions", "01-002-0000", Logic_True, Logic_True,
         Logic_True, CONTROL_IS_DISPLAYED_NON_STOP, Logic_True, 1, 0},
        {"stored summary", "01-000-0000", Logic_True, Logic_False, Logic_False, CONTROL_IS_EDITED,
         Logic_False, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->shown = form->hidden = 0;
        detailed->set_Ctrl_Org_Mode(CONTROL_IS_EDITED);
        detailed->set_mode(CONTROL_IS_DISPLAYED);
        detailed->set_AsLogic(c.value);
        code->set_AsText(c.code);
        form->set_RecExist(c.exists);
        form->Set_Has_Transaction(c.has_trans);
        EXPECT_EQ(form->Set_Detailed(code, detailed), 0);
        EXPECT_EQ(detailed->Ctrl_Mode(), c.mode);
        EXPECT_EQ(detailed->AsLogic(), c.after);
        EXPECT_EQ(form->shown, c.shown);
        EXPECT_EQ(form->hidden, c.hidden);
    }
}

// The codes of a one-level dictionary are all of level 1 and detailed; a levelled key leaves
// the detailed flag to the operator.
TEST_F(Form_Code_Levels, TheSaveFillsTheLevelAndDetailedControls) {
    test::Test_Control* level = add();
    level->set_Name("LEVEL");
    level->set_Data_Type(IS_NUMBER);
    form->set_level_ctrl_id("level");
    form->set_detailed_ctrl_id("DETAILED");
    detailed->set_AsLogic(Logic_False);
    EXPECT_EQ(form->Check_Before_Save(), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(level->AsNum()), 1);
    EXPECT_EQ(detailed->AsLogic(), Logic_False);
    dict->Format().Levels().set_Count(1);
    EXPECT_EQ(form->Check_Before_Save(), 0);
    EXPECT_EQ(detailed->AsLogic(), Logic_True);
}

}  // namespace
}  // namespace qzv
