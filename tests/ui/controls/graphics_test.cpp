// Tests of the drawn controls' root: the language that mirrors the control on its parent and
// turns its hint, the cases that place nothing, and scaling.
#include "ui/controls/graphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/system_params.h"
#include "tests/ui/controls/control_test_support.h"

namespace qzv {
namespace {

// Gives the tests a way to set the line width and the caption location by writing the inherited
// fields directly. The inherited constructors keep the access they have in O_Graphics, whatever
// section the using line stands in.
class Test_Graphics : public O_Graphics {
protected:
    using O_Graphics::O_Graphics;

public:
    void set_line(int width, T_Frame_Location location) {
        F_Line_Width = width;
        F_Caption_Location = location;
    }
};

using Drawn_Control = test::Control_Fixture<>;

// The mirrored left edge is the parent's width less the control's left and width: 300 - 10 - 50 =
// 240. Switching back restores 10.
TEST_F(Drawn_Control, ALanguageSwitchMirrorsTheControlAndBack) {
    auto* parent = place<plat::Panel>(form.get(), 0, 0, 300, 100);
    parent->set_BevelOuter(plat::Bevel::none);
    auto* c = place<Test_Graphics>(parent, 10, 5, 50, 20);
    ASSERT_EQ(c->Language(), Get_Lang2());
    c->Hint().Assign("تلميح", "tip");
    int changes = 0;
    c->set_OnChange_Language([&](O_Graphics* sender) {
        EXPECT_EQ(sender, c);
        ++changes;
    });
    struct Step {
        T_Language language;
        int left, changes;
        const char* hint;
    };
    // The steps run on one control and the change count adds up. A wrongly repeated mirroring in
    // the second step would show at once, since 300 - 240 - 50 leads back to 10.
    const Step steps[] = {
        {Get_Lang1(), 240, 1, "تلميح"},
        {Get_Lang1(), 240, 1, "تلميح"},  // the same language places nothing
        {Get_Lang2(), 10, 2, "tip"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.changes);
        c->set_Language(s.language);
        EXPECT_EQ(c->Left(), s.left);
        EXPECT_EQ(changes, s.changes);
        // The qualified call reads the plain hint of the base control, which has to follow the
        // language; the control's own Hint() holds both texts.
        EXPECT_EQ(c->plat::Control::Hint(), s.hint);
    }
}

TEST_F(Drawn_Control, WithoutParentTheLanguageChangesButNothingMoves) {
    // The form is only the owner here. No parent is set until later, so there is no width to
    // mirror within.
    auto* c = plat::Make<Test_Graphics>(form.get());
    c->SetBounds(10, 0, 50, 20);
    int changes = 0;
    c->set_OnChange_Language([&](O_Graphics*) { ++changes; });
    c->set_Language(Get_Lang1());
    EXPECT_EQ(c->Language(), Get_Lang1());
    EXPECT_EQ(c->Left(), 10);
    EXPECT_EQ(changes, 0);  // the language event needs a parent
    // Placed later, the next language write mirrors it for the direction it now has.
    auto* parent = place<plat::Panel>(form.get(), 0, 0, 300, 100);
    parent->set_BevelOuter(plat::Bevel::none);
    c->set_Parent(parent);
    // This language is already set, yet the write must still place the control, because the
    // earlier one had no parent to place it on: 300 - 10 - 50 = 240.
    c->set_Language(Get_Lang1());
    EXPECT_EQ(c->Left(), 240);
}

TEST_F(Drawn_Control, NewControlsAreTransparentAndRefuseNegativeSpacings) {
    auto* c = add<Test_Graphics>();
    EXPECT_TRUE(c->Transparent());
    c->set_Spacing_Ver(3);
    // A refused value leaves the earlier one standing, so 3 stays here and the horizontal spacing
    // keeps its initial 0.
    c->set_Spacing_Ver(-1);
    c->set_Spacing_Hor(-2);
    EXPECT_EQ(c->Spacing_Ver(), 3);
    EXPECT_EQ(c->Spacing_Hor(), 0);
}

TEST_F(Drawn_Control, CaptionPositionByAlignmentsDirectionAndLocation) {
    // 200 x 60; margins left 3, right 4, top 2, bottom 6; line 1; spacings 2; a caption 40
    // wide in a 13-pixel font.
    struct Case {
        const char* name;
        T_Hor_Alignment hor;
        T_Ver_Alignment ver;
        T_Frame_Location location;
        bool right_to_left;
        int x, y;
    };
    // Right to left swaps the results of left and right, 11 and 147, while the margins stay on
    // their physical sides. The centred 79 lies midway between those two, not at the plain (200 -
    // 40) / 2 = 80, because the side margins differ. On the line at the bottom, the caption ends
    // at 46 + 13 = 59, one line width above the edge.
    const Case cases[] = {
        {"left, top, inside", haLeft, vaTop, flInside, false, 11, 6},
        {"left, right to left", haLeft, vaTop, flInside, true, 147, 6},
        {"right", haRight, vaTop, flInside, false, 147, 6},
        {"right, right to left", haRight, vaTop, flInside, true, 11, 6},
        {"centre, bottom, inside", haCenter, vaBottom, flInside, false, 79, 37},
        {"centre, centre", haCenter, vaCenter, flInside, true, 79, 24},
        {"top, outside", haLeft, vaTop, flOutside, false, 11, 0},
        {"bottom, on the line", haLeft, vaBottom, flOnline, false, 11, 46},
        {"centre, outside", haLeft, vaCenter, flOutside, false, 11, 24},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* c = add<Test_Graphics>(0, 0, 200, 60);
        c->set_Left_Margin(3);
        c->set_Right_Margin(4);
        c->set_Top_Margin(2);
        c->set_Bottom_Margin(6);
        c->set_Spacing_Hor(2);
        c->set_Spacing_Ver(2);
        c->set_line(1, k.location);
        c->set_Align_Horizontal(k.hor);
        c->set_Align_Virtical(k.ver);
        if (k.right_to_left) c->set_Language(Get_Lang1());
        EXPECT_EQ(c->Caption_Origin(40, 13), (plat::Point{k.x, k.y}));
        c->Free();
    }
}

TEST(Drawn_Control_On_Root_Form, AClickAlsoClicksTheOwningRootForm) {
    // The root form has no owner, so the Owned handle frees it.
    plat::Owned<test::Test_Root_Form> root{plat::Make<test::Test_Root_Form>(nullptr)};
    root->form_data().session_id = "G1";
    auto* c = plat::Make<Test_Graphics>(root.get());
    c->set_Parent(root.get());
    std::vector<std::string> clicks;
    c->OnClick = [&](plat::Component*) { clicks.push_back("control"); };
    root->OnClick = [&](plat::Component*) { clicks.push_back("form"); };
    c->Click();
    EXPECT_EQ(clicks, (std::vector<std::string>{"control", "form"}));
    // The control was never given a session id of its own; it answers with the one of the root
    // form.
    EXPECT_EQ(c->session_id(), "G1");
}

TEST_F(Drawn_Control, ScalingRoundsHalvesToEven) {
    auto* c = add<Test_Graphics>(10, 20, 50, 30);
    c->ChangeScale(4, 4);
    EXPECT_EQ(c->BoundsRect(), plat::Bounds_Rect(10, 20, 50, 30));
    // Both halves that round down and the one that rounds up end on an even number: 12.5 gives 12,
    // 62.5 gives 62 and 37.5 gives 38. Rounding halves up would give 13 and 63. The 4/4 call
    // before it changed nothing, so these products start from the original bounds.
    c->ChangeScale(5, 4);  // 12.5, 25, 62.5, 37.5
    EXPECT_EQ(c->BoundsRect(), plat::Bounds_Rect(12, 25, 62, 38));
}

}  // namespace
}  // namespace qzv
