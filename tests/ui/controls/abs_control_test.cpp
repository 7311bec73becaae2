// Tests of the root control: language changes with the mirroring of the position and the
// reading direction, the cases that must not mirror, ids and names, and scaling.
#include "ui/controls/abs_control.h"

#include <gtest/gtest.h>

#include "tests/ui/controls/control_test_support.h"

namespace qzv {
namespace {

using Root_Control = test::Control_Fixture<>;

TEST_F(Root_Control, ALanguageChangeMirrorsThePositionBothWays) {
    auto* parent = place<plat::Panel>(form.get(), 0, 0, 400, 200);
    auto* c = place<test::Test_Control>(parent, 10, 20, 100, 24);
    int changes = 0;
    c->set_OnChange_Language([&](O_PreControl* sender) {
        EXPECT_EQ(sender, c);
        ++changes;
    });
    c->Hint().Assign("تلميح", "tip");
    const int mirrored = parent->ClientWidth() - 10 - 100;
    struct Step {
        T_Language language;
        int left, direction, old_direction, changes;
        plat::BiDi_Mode bidi;
    };
    const auto rtl = plat::BiDi_Mode::right_to_left, ltr = plat::BiDi_Mode::left_to_right;
    const Step steps[] = {
        {ARABIC, mirrored, 0, 1, 1, rtl},  // from no language: the designed left-to-right place
        {LATIN, 10, 1, 0, 2, ltr},         // and back
        {LATIN, 10, 1, 0, 2, ltr},         // the same language moves nothing
        {ARABIC, mirrored, 0, 1, 3, rtl},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.changes);
        c->set_Language(s.language);
        EXPECT_EQ(c->Language(), s.language);
        EXPECT_EQ(c->Left(), s.left);
        EXPECT_EQ(c->Direction(), s.direction);
        EXPECT_EQ(c->Old_Direction(), s.old_direction);
        EXPECT_EQ(changes, s.changes);
        EXPECT_EQ(c->BiDiMode(), s.bidi);
        EXPECT_EQ(c->right2left(), Bool_To_Logic(s.direction == 0));
        EXPECT_EQ(c->plat::Panel::Hint(), s.language == ARABIC ? "تلميح" : "tip");
    }
}

TEST_F(Root_Control, NoMirrorWithoutParentWhileReadingOrForASingleLanguageObject) {
    auto* parent = place<plat::Panel>(form.get(), 0, 0, 400, 200);

    auto* unparented = plat::Make<test::Test_Control>(form.get());
    unparented->SetBounds(10, 0, 100, 24);
    unparented->set_Language(ARABIC);
    EXPECT_EQ(unparented->Left(), 10);
    EXPECT_EQ(unparented->Language(), ARABIC);

    auto* reading = place<test::Test_Control>(parent, 10, 0, 100, 24);
    reading->Include_State(plat::component_state::reading);
    reading->set_Language(ARABIC);
    EXPECT_EQ(reading->Left(), 10);
    EXPECT_EQ(reading->Language(), ARABIC);

    auto* single = place<test::Test_Control>(parent, 10, 0, 100, 24);
    single->Lang()->set_Mode(English);
    const T_Language kept = single->Language();
    int changes = 0;
    single->set_OnChange_Language([&](O_PreControl*) { ++changes; });
    single->set_Language(kept == ARABIC ? LATIN : ARABIC);
    EXPECT_EQ(single->Language(), kept);
    EXPECT_EQ(single->Left(), 10);
    EXPECT_EQ(changes, 0);
}

TEST_F(Root_Control, LanguageOfANewControlAndOfOneWithoutLanguageObject) {
    auto* c = add();
    EXPECT_EQ(c->Language(), LANG_NONE);
    EXPECT_EQ(c->Lang()->Mode(), BILENGUAL);
    c->drop_language();
    EXPECT_EQ(c->Language(), LATIN);
    c->set_Language(ARABIC);  // nothing to change without a language object
    EXPECT_EQ(c->Language(), LATIN);
}

TEST_F(Root_Control, IdsAndNamesAreUpperCased) {
    auto* c = add();
    c->set_ID("item_code");
    EXPECT_EQ(c->ID(), "ITEM_CODE");
    EXPECT_EQ(c->Ctrl_Name(), "ITEM_CODE");  // the id while the name is blank
    c->set_Name("edItem");
    EXPECT_EQ(c->Name(), "EDITEM");
    EXPECT_EQ(c->Ctrl_Name(), "EDITEM");
}

TEST_F(Root_Control, ScalingRoundsHalvesToEvenAndScalesTheFontOnce) {
    auto* c = add(10, 20, 100, 40);
    const plat::Rect before = c->BoundsRect();
    const plat::Font font = c->Font_();
    c->ChangeScale(3, 3);
    EXPECT_EQ(c->BoundsRect(), before);
    EXPECT_EQ(c->Font_(), font);

    c->ChangeScale(5, 4);
    EXPECT_EQ(c->BoundsRect(), plat::Bounds_Rect(13, 25, 125, 50));  // the panel's scaling
    plat::Font scaled = font;  // the height is scaled, once: -11 x 1.25 = -13.75, so -14
    scaled.set_Height(Round_Half_Even(font.Height() * 1.25));
    EXPECT_EQ(c->Font_().Size, scaled.Size);

    // A panel scaling that leaves the width as it was: the bounds themselves are scaled, with
    // halves to the even integer (10 x 1.25 = 12.5 gives 12).
    auto* thin = add(10, 20, 0, 40);
    thin->ChangeScale(5, 4);
    EXPECT_EQ(thin->BoundsRect(), plat::Bounds_Rect(12, 25, 0, 50));

    auto* ratio = add(1, 3, 5, 7);
    ratio->ScaleToRatio(2.5);
    EXPECT_EQ(ratio->BoundsRect(), plat::Bounds_Rect(2, 8, 12, 18));
}

TEST_F(Root_Control, SessionAndModulesComeFromTheRootForms) {
    plat::Owned<test::Test_Root_Form> root{plat::Make<test::Test_Root_Form>(nullptr)};
    root->form_data().session_id = "S1";
    root->form_data().set_Module_Id("ST");
    root->form_data().owner_module_id = "DS";
    auto* c = plat::Make<test::Test_Control>(root.get());
    c->set_Parent(root.get());
    EXPECT_EQ(c->session_id(), "S1");
    EXPECT_EQ(c->Owner_Module_Id(), "DS");
    EXPECT_EQ(c->Module_Id(), "ST");  // the holding pre-form's module
    EXPECT_EQ(c->form_data(), &root->form_data());
    c->set_session_id_external("S2");
    EXPECT_EQ(c->session_id(), "S2");

    auto* plain = add();  // on a form that holds no form data
    EXPECT_EQ(plain->session_id(), "");
    EXPECT_EQ(plain->Owner_Module_Id(), "");
    EXPECT_EQ(plain->Module_Id(), "");
    EXPECT_EQ(plain->form_data(), nullptr);
}

}  // namespace
}  // namespace qzv
