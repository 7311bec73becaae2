// Tests of the focus protocol offscreen, through the layer's focus moves: a refused exit keeps the
// focus, a refused entry passes it on in the direction of the last move, a cycle in which every
// control refuses lets go of the form's focus, and the form's own work validates nothing.
#include <gtest/gtest.h>

#include "tests/ui/controls/recording_form_support.h"
#include "ui/controls/form_data.h"

namespace qzv {
namespace {

struct Control_Focus : test::Control_Fixture<test::Recording_Form> {
    test::Checked_Control *a = nullptr, *b = nullptr, *c = nullptr;
    void SetUp() override {
        a = add<test::Checked_Control>(10, 10);
        b = add<test::Checked_Control>(10, 40);
        c = add<test::Checked_Control>(10, 70);
        Last_Focus_Direction() = 1;
        show();
    }
    void TearDown() override { Last_Focus_Direction() = 1; }
    // Moves the focus as a click would and lets the posted work of the move run.
    void focus(plat::WinControl* target) {
        target->SetFocus();
        test::Pump_Until([] { return false; }, 50);
    }
};

TEST_F(Control_Focus, ARefusedExitKeepsTheFocus) {
    focus(a);
    ASSERT_EQ(form->ActiveControl(), a);
    EXPECT_EQ(a->Enter_Flag(), cmsEnter);
    a->set_AsText("bad");
    focus(b);
    EXPECT_EQ(form->ActiveControl(), a);
    EXPECT_EQ(a->Exit_Flag(), cmsFailExit);
    EXPECT_EQ(b->Enter_Flag(), cmsNone);

    // While the exit failed, entering again asks nothing and keeps the old value.
    const int asked = a->prevalidations;
    a->DoEnter();
    EXPECT_EQ(a->prevalidations, asked);
    EXPECT_EQ(a->Old_Value().AsText(), "");

    a->set_AsText("good");
    focus(b);
    EXPECT_EQ(form->ActiveControl(), b);
    EXPECT_EQ(a->Exit_Flag(), cmsExit);
    EXPECT_EQ(b->Enter_Flag(), cmsEnter);
}

TEST_F(Control_Focus, ARefusedEntryMovesOnInTheLastDirection) {
    b->refuse_entry = true;
    focus(a);
    focus(b);
    EXPECT_EQ(form->ActiveControl(), c);
    EXPECT_EQ(b->Enter_Flag(), cmsFailEnter);
    EXPECT_EQ(c->Enter_Flag(), cmsEnter);
    EXPECT_EQ(form->form_data().controled_not_entered, nullptr);  // forgotten once c took it

    Last_Focus_Direction() = 0;
    focus(b);
    EXPECT_EQ(form->ActiveControl(), a);
}

TEST_F(Control_Focus, EveryControlRefusingDropsTheFormsFocus) {
    for (auto* control : {a, b, c}) control->refuse_entry = true;
    focus(b);
    EXPECT_EQ(form->ActiveControl(), nullptr);
    EXPECT_EQ(form->form_data().controled_not_entered, nullptr);
    // Only the control the form entered when it showed was validated, on leaving it; the
    // focus dropped at the end asks nothing.
    EXPECT_EQ(a->validations, 1);
    EXPECT_EQ(b->validations + c->validations, 0);
    EXPECT_FALSE(form->form_data().form_state.Has(foFocus));
}

TEST_F(Control_Focus, NothingValidatesWhileTheFormWorks) {
    for (T_Form_Operation operation : {foClear, foClose, foHidden, foFocus}) {
        SCOPED_TRACE(operation);
        focus(a);
        a->set_AsText("bad");
        form->form_data().form_state.Include(operation);
        focus(b);
        form->form_data().form_state.Exclude(operation);
        EXPECT_EQ(form->ActiveControl(), b);
        EXPECT_EQ(a->Exit_Flag(), cmsExit);
        EXPECT_EQ(a->validations, 0);
        a->set_AsText("");
        focus(c);
        c->set_AsText("");
    }
}

TEST_F(Control_Focus, AControlOfARecordWithTransactionsIsPassedOver) {
    b->set_Disable_On_Has_Trans(Logic_True);
    form->set_RecExist(Logic_True);
    form->Set_Has_Transaction(Logic_True);
    focus(a);
    focus(b);
    EXPECT_EQ(form->ActiveControl(), c);
    EXPECT_EQ(b->prevalidations, 0);
}

}  // namespace
}  // namespace qzv
