// Tests of the form-properties component: its fixed height, upper-cased ids, the owner form's
// caption in the component's language, and the root form it is placed on.
#include "ui/forms/form_properties.h"

#include <gtest/gtest.h>

#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/pre_form.h"

namespace qzv {
namespace {

using Form_Properties = test::Control_Fixture<o_preForm>;

TEST_F(Form_Properties, IdsAreUpperCasedAndTheHeightStays32) {
    auto* prop = add<O_DEFrmProp>(0, 0, 200, 80);
    EXPECT_EQ(prop->Height(), 32);
    EXPECT_FALSE(prop->Visible());
    EXPECT_TRUE(prop->release_On_Close());
    EXPECT_EQ(prop->Language(), LATIN);
    prop->set_Id("ds_item");
    prop->set_Dict_ID("ds_Item");
    EXPECT_EQ(prop->Id(), "DS_ITEM");
    EXPECT_EQ(prop->Dict_ID(), "DS_ITEM");
    EXPECT_EQ(prop->Use_Distr(), Logic_False);
}

TEST_F(Form_Properties, TheOwnerFormShowsTheCaptionOfTheLanguage) {
    auto* prop = add<O_PREFrmProp>();
    auto* control = add();
    prop->Caption().Assign("عنوان", "Title");
    EXPECT_EQ(form->Caption(), "Title");
    prop->set_Language(ARABIC);
    EXPECT_EQ(form->Caption(), "عنوان");
    EXPECT_EQ(control->Language(), ARABIC);
    form->set_Caption("kept");
    prop->set_Language(ARABIC);  // the same language does nothing
    EXPECT_EQ(form->Caption(), "kept");
}

TEST_F(Form_Properties, PlacedOnARootFormItBecomesItsPropertiesUntilFreed) {
    auto* prop = add<O_PREFrmProp>();
    EXPECT_EQ(form->Form_Prop(), prop);
    plat::Owned<plat::Form> plain{plat::Make<plat::Form>(nullptr)};
    auto* elsewhere = plat::Make<O_PREFrmProp>(plain.get());
    elsewhere->set_Parent(plain.get());  // a layer form keeps no properties component
    prop->Free();
    EXPECT_EQ(form->Form_Prop(), nullptr);
}

}  // namespace
}  // namespace qzv
