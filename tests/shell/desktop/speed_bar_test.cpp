// Tests of the speed bar on the offscreen desktop: how many buttons a width shows, scrolling by
// whole buttons in both writing directions, and the framed bar's fixed place and scroll buttons.
#include "shell/desktop/speed_bar.h"

#include <gtest/gtest.h>

#include <string>

#include "data/startup.h"
#include "shell/desktop/run_main_menus.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/screen_measures.h"

namespace qzv {
namespace {

// The bars are made with the form as owner, so the tests hold plain pointers to them and delete
// none.
class Speed_Bar : public ::testing::Test {
protected:
    // Entries "E0", "E1", ... of the menu.
    O_Menu_Item* entry(int i) {
        O_Menu_Item* item = menu->Create_Menu_Item();
        // Each entry has a different text in both captions, so a button's hint tells which entry
        // it stands for and in which language.
        item->set_Id("E" + std::to_string(i));
        item->set_ACaption("ع" + std::to_string(i));
        item->set_LCaption("L" + std::to_string(i));
        return item;
    }

    Startup startup_;
    plat::Owned<plat::Form> form{plat::Make<plat::Form>(nullptr)};
    plat::Owned<o_main_menu> menu{plat::Make<o_main_menu>(nullptr)};
};

// A button takes 26 pixels, and a rest above 24 holds one more. 128 is 4 * 26 + 24, so 4 fit; 129
// leaves 25 and shows a fifth; 130 is exactly 5 * 26.
TEST_F(Speed_Bar, AWidthShowsOneButtonPer26PixelsAndOneMoreAbove24Left) {
    struct Case {
        int width, shown;
    };
    const Case cases[] = {{128, 4}, {129, 5}, {130, 5}, {24, 0}, {25, 1}};
    auto* bar = plat::Make<T_SpeedBar>(form.get(), LATIN);
    bar->set_Parent(form.get());
    for (int i = 0; i < 10; ++i) bar->AddBtn(entry(i));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(Speed_Bar_Visible_Buttons(c.width), c.shown);
        bar->SetBounds(0, 0, c.width, 17);
        // Scrolling ends when the last button is in view: of 10 buttons with 4 shown, 6 can be
        // scrolled past.
        EXPECT_EQ(bar->MaxScroll(), 10 - c.shown);
    }
}

TEST_F(Speed_Bar, ScrollsByWholeButtonsUpToTheLastOne) {
    auto* bar = plat::Make<T_SpeedBar>(form.get(), LATIN);
    bar->set_Parent(form.get());
    bar->SetBounds(0, 0, 130, 17);
    for (int i = 0; i < 7; ++i) bar->AddBtn(entry(i));
    EXPECT_EQ(bar->Button(0)->Caption(), "..");
    EXPECT_EQ(bar->Button(1)->Hint(), "L1");
    // Five steps are asked for but only two are possible, as 7 buttons with 5 shown leave 2.
    for (int i = 0; i < 5; ++i) bar->IncScrolled();
    EXPECT_EQ(bar->Scrolled(), 2);
    // Two steps move the buttons by 2 * 26 = 52, so button 3 stands at 3 * 26 - 52 = 26.
    EXPECT_EQ(bar->Button(0)->Left(), -52);
    EXPECT_EQ(bar->Button(3)->Left(), 26);
    EXPECT_EQ(bar->Button(3)->Width(), 25);

    // Right to left the first button stands at the right edge and the rest go left.
    bar->set_Language(ARABIC);
    EXPECT_EQ(bar->Button(1)->Hint(), "ع1");
    // The same scroll mirrored: the first button ends 52 pixels beyond the right edge, at 130 + 52
    // - 25 = 157.
    EXPECT_EQ(bar->Button(0)->Left(), 130 + 52 - 25);
    EXPECT_EQ(bar->Button(1)->Left(), 130 + 52 - 25 - 26);
    // One step more than was scrolled, so the last one must stop at 0.
    for (int i = 0; i < 3; ++i) bar->DecScrolled();
    EXPECT_EQ(bar->Scrolled(), 0);
    EXPECT_EQ(bar->Button(0)->Left(), 105);
}

TEST_F(Speed_Bar, TheFramedBarTakesItsOwnPlaceAndEnablesItsScrollButtons) {
    form->SetBounds(0, 0, Screen_Width(), 200);
    auto* bar = plat::Make<O_SpeedBar>(form.get());
    bar->set_Parent(form.get());
    bar->set_Language(LATIN);
    // These bounds must have no effect, as the bar sets its own place and size.
    bar->SetBounds(0, 0, 50, 50);
    EXPECT_EQ(bar->Left(), 250);
    EXPECT_EQ(bar->Top(), 3);
    EXPECT_EQ(bar->Width(), Screen_Width() - 252);
    EXPECT_EQ(bar->Height(), 21);
    EXPECT_EQ(bar->Color(), plat::Color{9795356});
    EXPECT_EQ(bar->Left_Button()->Hint(), "Click Here To Scroll Left");
    EXPECT_EQ(bar->Right_Button()->Left(), bar->ClientRect().Right - 12 - 2);
    EXPECT_EQ(bar->Bar()->Width(), bar->ClientWidth() - 30);
    EXPECT_FALSE(bar->Left_Button()->Enabled());
    EXPECT_FALSE(bar->Right_Button()->Enabled());

    // The room depends on the screen width, so it is asked for rather than fixed. Two entries
    // above it allow exactly two scroll steps, after which the right button is disabled.
    const int room = Speed_Bar_Visible_Buttons(bar->Bar()->ClientWidth());
    for (int i = 0; i < room + 2; ++i) bar->AddBtn(entry(i));
    EXPECT_FALSE(bar->Left_Button()->Enabled());
    EXPECT_TRUE(bar->Right_Button()->Enabled());
    bar->Right_Button()->Click();
    bar->Right_Button()->Click();
    EXPECT_EQ(bar->Bar()->Scrolled(), 2);
    EXPECT_TRUE(bar->Left_Button()->Enabled());
    EXPECT_FALSE(bar->Right_Button()->Enabled());
    bar->Left_Button()->Click();
    EXPECT_EQ(bar->Bar()->Scrolled(), 1);

    bar->set_Language(ARABIC);
    EXPECT_EQ(bar->Left_Button()->Hint(), "أنقر هنا للتزحلق لليسار");
}

}  // namespace
}  // namespace qzv
