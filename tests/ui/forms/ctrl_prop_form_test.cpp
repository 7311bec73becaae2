// Tests of the control-properties form: opened modally for a control on a form, knowing the
// control and its form's name, titled in both languages; nothing for a control on no form.
#include "ui/forms/ctrl_prop_form.h"

#include <gtest/gtest.h>

#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/modal_run_support.h"

namespace qzv {
namespace {

using Ctrl_Prop_Form = test::Control_Fixture<plat::Form>;

TEST_F(Ctrl_Prop_Form, OpensForAControlOnAForm) {
    form->set_Name("Items_Form");
    auto* control = add();
    control->set_Language(LATIN);
    control->Caption().Assign("الصنف", "Item");
    std::string form_name, caption, arabic;
    O_CustomControl* inspected = nullptr;
    {
        test::Modal_Watch<To_ctrl_prop_form> watch([&](To_ctrl_prop_form& f) {
            inspected = f.f_ctrl();
            form_name = f.f_form_name();
            caption = f.Caption();
            arabic = f.Title().AText();
            f.Close();
        });
        Show_Ctrl_Prop_Form(*control);
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(inspected, control);
    EXPECT_EQ(form_name, "Items_Form");
    EXPECT_EQ(caption, "Ctrl Properties  Item");
    EXPECT_EQ(arabic, "مواصفات الحقل الصنف");

    plat::Owned<test::Test_Control> loose{plat::Make<test::Test_Control>(nullptr)};
    Show_Ctrl_Prop_Form(*loose);  // on no form: nothing opens (a modal form would wait here)
}

}  // namespace
}  // namespace qzv
