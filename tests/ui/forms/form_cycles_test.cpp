// Tests of the save and delete cycles of a form whose current control does not validate: neither
// starts its transaction, and the delete does not report the record deleted.
#include <gtest/gtest.h>

#include "tests/ui/controls/control_test_support.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

// A control whose changed value never validates.
class Refusing_Control : public test::Test_Control {
protected:
    using test::Test_Control::Test_Control;

public:
    T_Logic DoValidate() override {
        ++asked;
        return Logic_False;
    }
    int asked = 0;
};

struct Form_Cycles : test::Control_Fixture<O_Form> {};

TEST_F(Form_Cycles, ACurrentControlThatDoesNotValidateStopsTheSaveAndTheDelete) {
    auto* c = add<Refusing_Control>();
    show();
    c->SetFocus();
    ASSERT_TRUE(test::Pump_Until([&] { return c->Focused(); }, 500));
    c->set_AsText("X");
    int transactions = 0;
    form->before_db_trans = [&](plat::Component*) { ++transactions; };
    form->set_RecExist(Logic_True);

    EXPECT_EQ(form->Delete_Form_Data(), Logic_False);
    EXPECT_EQ(form->do_Save_Form_Data(), -2);
    EXPECT_EQ(c->asked, 2);
    EXPECT_EQ(transactions, 0);
    EXPECT_EQ(form->Running_State(foDelete), Logic_False);
    EXPECT_EQ(form->Running_State(foSave), Logic_False);
}

}  // namespace
}  // namespace qzv
