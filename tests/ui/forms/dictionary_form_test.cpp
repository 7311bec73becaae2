// Tests of what the dictionary-driven form answers its controls: the form that holds a control,
// the key controls, the current control's validation, the checks that need no table, and the
// links of the calculated controls.
#include "ui/forms/dictionary_form.h"

#include <gtest/gtest.h>

#include "core/field_records.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/forms/judged_control.h"

namespace qzv {
namespace {

using Dictionary_Form = test::Control_Fixture<O_Form>;

TEST_F(Dictionary_Form, TheFormThatHoldsAControl) {
    auto* panel = place<plat::Panel>(form.get(), 0, 0, 200, 100);
    auto* c = place<test::Test_Control>(panel, 0, 0, 100, 24);
    EXPECT_EQ(Get_Control_O_Form(c), form.get());
    plat::Owned<plat::Form> plain{plat::Make<plat::Form>(nullptr)};
    auto* elsewhere = plat::Make<test::Test_Control>(plain.get());
    elsewhere->set_Parent(plain.get());
    EXPECT_EQ(Get_Control_O_Form(elsewhere), nullptr);
    show();
    EXPECT_EQ(Get_Control_O_Form(nullptr), form.get());  // the active form
}

TEST_F(Dictionary_Form, TheMainKeyControlIsTheLastByKeyOrder) {
    auto* plain = add();
    auto* second = add();
    auto* first = add();
    EXPECT_EQ(form->Key_Control(), nullptr);
    form->set_Dict_ID("ITEMS");
    plain->set_Dict_ID("items");
    EXPECT_EQ(form->Key_Control(), plain);  // bound to the form's dictionary
    second->set_Tbl_Key_Order(2);
    first->set_Tbl_Key_Order(1);
    EXPECT_EQ(form->Key_Control(), second);
    EXPECT_EQ(form->Is_Key_Control(second), Logic_True);
    EXPECT_EQ(form->Is_Key_Control(first), Logic_False);
    EXPECT_EQ(second->is_Form_Key(), Logic_True);
    EXPECT_EQ(O_Form::Is_Control_Key(first), Logic_True);
    EXPECT_EQ(O_Form::Is_Control_Key(plain), Logic_False);
}

// The list is kept between calls: it must follow controls made, freed and moved elsewhere.
TEST_F(Dictionary_Form, TheControlListFollowsTheComponentTree) {
    auto* panel = place<plat::Panel>(form.get(), 0, 0, 200, 100);
    auto* first = place<test::Test_Control>(panel, 0, 0, 100, 24);
    EXPECT_EQ(form->Dictionary_Controls(), (std::vector<O_CustomControl*>{first}));
    auto* second = add();
    EXPECT_EQ(form->Dictionary_Controls(), (std::vector<O_CustomControl*>{first, second}));
    plat::Owned<plat::Form> elsewhere{plat::Make<plat::Form>(nullptr)};
    first->set_Owner(elsewhere.get());
    EXPECT_EQ(form->Dictionary_Controls(), (std::vector<O_CustomControl*>{second}));
    first->set_Owner(panel);
    second->Free();
    EXPECT_EQ(form->Dictionary_Controls(), (std::vector<O_CustomControl*>{first}));
    panel->Free();
    EXPECT_TRUE(form->Dictionary_Controls().empty());
    EXPECT_EQ(form->Key_Control(), nullptr);
}

TEST_F(Dictionary_Form, TheCurrentControlIsValidatedWhenItsValueChanged) {
    EXPECT_EQ(form->Valid_current_Control(), Logic_True);  // nothing has the focus
    auto* c = add<test::Judged_Control>();
    show();
    c->SetFocus();
    ASSERT_TRUE(test::Pump_Until([&] { return c->Focused(); }, 500));
    EXPECT_EQ(form->Valid_current_Control(), Logic_True);  // unchanged: not asked
    EXPECT_EQ(c->validations, 0);
    c->set_AsText("X");
    EXPECT_EQ(form->Valid_current_Control(), Logic_False);
    EXPECT_EQ(c->validations, 1);
    EXPECT_EQ(form->force_Valid_current_Control(), Logic_False);
    EXPECT_EQ(c->validations, 2);
}

TEST_F(Dictionary_Form, ChecksThatNeedNoTable) {
    auto* c = add();
    O_Flds row;
    EXPECT_EQ(form->Valid_Foreign_Id(c, Logic_False, &row), 0);  // empty and not required
    EXPECT_EQ(form->Valid_first_Id(c, Logic_True), 0);           // no dictionary
    EXPECT_EQ(form->Valid_last_Id(c, Logic_True), 0);
    int filters = 0;
    c->set_valid_Filter_Event([&](O_CustomControl* sender) {
        EXPECT_EQ(sender, c);
        ++filters;
    });
    form->set_RecExist(Logic_True);
    EXPECT_EQ(form->Valid_Id(c), 0);  // an empty key that is not numbered: nothing looked up
    EXPECT_EQ(filters, 1);
    EXPECT_EQ(form->RecExist(), Logic_True);
    c->set_AsText("A1");
    EXPECT_EQ(form->Valid_Foreign_Id(c, Logic_False, &row), -1173);  // no table to look in
}

TEST_F(Dictionary_Form, LinksOfCalculatedControls) {
    form->Add_Calc_Operand_List("total", Text_Lines{"sub", "tax"});
    form->Add_Calc_Operand_List("sub", Text_Lines{"qty", "price"});
    form->Add_Calc_Operand_List("sub", Text_Lines{"qty"});  // each link once
    EXPECT_EQ(form->Main_Calc_Ctrl_List().text(), Text_Lines({"TOTAL", "SUB"}).text());
    EXPECT_EQ(form->Calc_Ctrl_List().count(), 4);
    struct Case {
        const char* id;
        int index;
    };
    // Containment of ";" + id: QTY2 would be found for QTY, as the form's search finds it.
    for (const Case& k :
         {Case{"sub", 0}, Case{"QTY", 2}, Case{"Price", 3}, Case{"TOTAL", -1}, Case{"TA", 1}}) {
        SCOPED_TRACE(k.id);
        EXPECT_EQ(form->Ctrl_Affect_Calc_Ctrls(k.id), k.index);
    }
    auto* qty = add();
    qty->set_ID("QTY");
    EXPECT_EQ(form->Calc_Exp_Ctrl(qty, 0), -1);  // SUB is no control of the form: stop
    add()->set_ID("SUB");
    add()->set_ID("TOTAL");
    EXPECT_EQ(form->Calc_Exp_Ctrl(qty, 0), 0);  // SUB, then TOTAL that depends on it
}

}  // namespace
}  // namespace qzv
