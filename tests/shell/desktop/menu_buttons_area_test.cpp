// Tests of the menu buttons area on the offscreen desktop: the layout values chosen by the
// number of buttons and the grid they give, the Tools menu kept out, and the click handlers
// that hiding takes away and showing gives back.
#include "shell/desktop/menu_buttons_area.h"

#include <gtest/gtest.h>

#include <string>

#include "data/startup.h"
#include "shell/desktop/run_main_menus.h"
#include "tests/shell/desktop/menu_entry_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/buttons.h"

namespace qzv {
namespace {

// Checks how a loaded menu turns into a grid of buttons on a parent form. Most tests fill the
// menu, load it into the areas object and read back the buttons, orders and counts; one calls the
// layout choice directly. The chosen columns, gap and height sit in one layout object that
// outlives a test, so SetUp zeroes it, and it sets the parent and language before any load.
// Members are destroyed in reverse order of declaration, so the areas normally go before the menu
// and the parent.
class Menu_Buttons_Area : public ::testing::Test {
protected:
    void SetUp() override {
        parent->SetBounds(0, 0, 600, 500);
        // The expected button widths and row heights are worked out from this 600 x 500 client
        // area, so changing it breaks the numbers in the tests.
        parent->set_ClientWidth(600);
        parent->set_ClientHeight(500);
        areas->set_parent_ctrl(parent.get());
        areas->set_language(LATIN);
        Menu_Area_Layout() = T_Menu_Area_Layout{};
    }

    O_Menu_Item* add(std::string_view id, std::string_view father) {
        return test::Add_Menu_Entry(*menu, id, father);
    }

    // A top-level menu holding that many leaf entries.
    void add_top(const std::string& id, int leaves) {
        add(id, "");
        // Leaf ids count from 0: add_top("A", 2) makes A, A_0 and A_1. With 0 leaves only the top
        // entry is added.
        for (int i = 0; i < leaves; ++i) add(id + "_" + std::to_string(i), id);
    }

    Startup startup_;
    plat::Owned<plat::Form> parent{plat::Make<plat::Form>(nullptr)};
    plat::Owned<o_main_menu> menu{plat::Make<o_main_menu>(nullptr)};
    plat::Owned<O_Menus_Areas> areas{plat::Make<O_Menus_Areas>(nullptr)};
};

TEST_F(Menu_Buttons_Area, BandsAndGridByTheNumberOfButtons) {
    struct Case {
        // 20 and 21 stand on either side of the step from the fixed height 50 to a computed one,
        // 59 and 60 on either side of the change in columns and gap. Division drops the remainder:
        // 86 buttons give 400 / 12 = 33.
        int buttons;
        int columns, gap, height;
    };
    // Two top menus split the buttons; the height above 20 buttons fills the parent:
    // (500 - 2 x G - 80) / (rows of the first menu + rows of the second).
    const Case cases[] = {
        {20, 6, 20, 50},
        {21, 6, 20, (500 - 40 - 80) / (2 + 2)},
        {59, 6, 20, (500 - 40 - 80) / (5 + 5)},
        {60, 7, 10, (500 - 20 - 80) / (5 + 5)},
        {86, 8, 10, (500 - 20 - 80) / (6 + 6)},
        {101, 8, 10, (500 - 20 - 80) / (7 + 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        menu->clear_menu();
        // The first menu takes the odd button: 21 splits into 11 and 10, which is 2 rows each at 6
        // columns.
        const int first = (c.buttons + 1) / 2;
        add_top("A", first);
        add_top("B", c.buttons - first);
        areas->Load_From_Menu(*menu);
        // Holds on later passes only because a load replaces the buttons of the one before.
        ASSERT_EQ(areas->count(), c.buttons);
        const T_Menu_Area_Layout& layout = Menu_Area_Layout();
        EXPECT_EQ(layout.C, c.columns);
        EXPECT_EQ(layout.G, c.gap);
        EXPECT_EQ(layout.H, c.height);

        // Row by row, block by block, from the base line 30 - H - G.
        const int W = 600 / c.columns, H = layout.H, G = layout.G;
        for (int i = 0; i < areas->count(); ++i) {
            const O_Menu_Item_Area* area = areas->Get_Item(i);
            const int in_block = area->Main_Order() == 0 ? i : i - first;
            // With 21 buttons H is 95, so the second menu starts at 30 + 20 + 2 x 95 = 240 and its
            // first button has Top 245.
            const int d = 30 +
                          area->Main_Order() * (G + H * ((first + c.columns - 1) / c.columns)) +
                          (in_block / c.columns) * H;
            const o_button* button = area->Btn();
            ASSERT_EQ(button->Left(), (in_block % c.columns) * W + 6) << i;
            ASSERT_EQ(button->Top(), d + 5) << i;
            ASSERT_EQ(button->Width(), W - 12);
            ASSERT_EQ(button->Height(), H - 10);
            const plat::Bevel_Frame* frame = area->Frame();
            ASSERT_EQ(frame->Left(), button->Left() - 4);
            ASSERT_EQ(frame->Top(), button->Top() - 4);
            ASSERT_EQ(frame->Width(), button->Width() + 6);
            ASSERT_EQ(frame->Height(), button->Height() + 6);
        }
        EXPECT_EQ(areas->Area().Top, 30);
        // Top - 5 is the start of the last row, so the area ends one full row height below it: 335
        // + 95 = 430 for 21 buttons.
        EXPECT_EQ(areas->Area().Bottom, areas->Get_Item(areas->count() - 1)->Btn()->Top() - 5 + H);
        EXPECT_EQ(areas->Area().Right, 600);
    }
}

TEST_F(Menu_Buttons_Area, ALoadBeyondTheTableTakesItsLastBand) {
    O_IntegerList counts;
    counts.Add(3001);
    Choose_Menu_Area_Layout(3001, counts, 500);
    const T_Menu_Area_Layout& layout = Menu_Area_Layout();
    EXPECT_EQ(layout.C, 8);
    EXPECT_EQ(layout.G, 10);
    // The single menu counts one gap and 376 rows, leaving 410 / 376 = 1.
    EXPECT_EQ(layout.H, (500 - 10 - 80) / ((3001 + 7) / 8));
    // Even as the first load, when the values are still 0.
    Menu_Area_Layout() = T_Menu_Area_Layout{};
    // The rows still come from the 3001 in the list, not from the total of 5000: 3910 / 376 = 10.
    // The reference taken above sees the new values.
    Choose_Menu_Area_Layout(5000, counts, 4000);
    EXPECT_EQ(layout.C, 8);
    EXPECT_EQ(layout.H, (4000 - 10 - 80) / ((3001 + 7) / 8));
}

TEST_F(Menu_Buttons_Area, ToolsAndEmptyMenusGiveNoButtonsButKeepTheirPlaceInTheCounts) {
    add_top("A", 2);
    add_top("_TOOLS_DEF", 3);
    add_top("EMPTY", 0);
    add_top("B", 1);
    add("B_SEP", "B")->set_ACaption("-");
    add("B_HIDDEN", "B")->set_Visible(false);
    // A section's leaves count for its top menu.
    add("B_SECTION", "B");
    add("B_SECTION_1", "B_SECTION");
    areas->Load_From_Menu(*menu);
    // Two leaves of A, then B_0 and B_SECTION_1; the separator, the hidden entry and the section
    // itself get no button.
    ASSERT_EQ(areas->count(), 4);
    const O_IntegerList& counts = areas->Order_Count_List();
    ASSERT_EQ(counts.count(), 4);
    EXPECT_EQ(counts.get_int(0), 2);
    EXPECT_EQ(counts.get_int(1), 0);
    EXPECT_EQ(counts.get_int(2), 0);
    EXPECT_EQ(counts.get_int(3), 2);
    EXPECT_EQ(areas->Get_Item(0)->Order(), "00_0001");
    // The first part is the top menu's place from 0, with the two buttonless menus counted, and
    // the second numbers its buttons from 1.
    EXPECT_EQ(areas->Get_Item(2)->Order(), "03_0001");
    EXPECT_EQ(areas->Get_Item(3)->Order(), "03_0002");
    EXPECT_EQ(areas->Get_Item(3)->Menu_Item()->Id(), "B_SECTION_1");
    EXPECT_EQ(areas->Get_Item(3)->Btn()->ID(), "B_SECTION_1");
}

TEST_F(Menu_Buttons_Area, HiddenButtonsLoseTheirClicksAndShownOnesClickAsTheirEntry) {
    add_top("A", 1);
    int clicks = 0;
    menu->Get_Menu_Item("A_0")->OnClick = [&clicks](plat::Component*) { ++clicks; };
    areas->Load_From_Menu(*menu);
    o_button* button = areas->Get_Item(0)->Btn();
    // A load alone leaves the area hidden, so the handler is absent until the area is shown.
    EXPECT_FALSE(areas->Visible());
    EXPECT_FALSE(button->Visible());
    EXPECT_FALSE(button->Hosted_OnClick());

    areas->set_Visible(true);
    EXPECT_TRUE(button->Visible());
    EXPECT_TRUE(areas->Get_Item(0)->Frame()->Visible());
    ASSERT_TRUE(button->Hosted_OnClick());
    button->Hosted_OnClick()(button);
    EXPECT_EQ(clicks, 1);

    areas->set_Visible(false);
    EXPECT_FALSE(button->Hosted_OnClick());
}

TEST_F(Menu_Buttons_Area, ButtonsAreFlatUnlessStyled) {
    add_top("A", 2);
    areas->Load_From_Menu(*menu);
    EXPECT_TRUE(areas->Get_Item(0)->Btn()->Flat());
    // Restyles the buttons already made, and the load below shows that the setting also reaches
    // those of a later load.
    areas->set_use_style(Logic_True);
    EXPECT_FALSE(areas->Get_Item(0)->Btn()->Flat());
    EXPECT_FALSE(areas->Get_Item(1)->Btn()->Flat());
    areas->Load_From_Menu(*menu);
    EXPECT_FALSE(areas->Get_Item(0)->Btn()->Flat());
}

TEST_F(Menu_Buttons_Area, AParentFreedFirstTakesTheButtonsWithIt) {
    add_top("FILES", 3);
    areas->Load_From_Menu(*menu);
    ASSERT_EQ(areas->count(), 3);
    // The window holding the buttons goes before the area: the area frees nothing twice.
    parent.reset();
    // Nothing is asserted afterwards: a second free would show as a crash or a memory checker
    // report.
    areas.reset();
}

}  // namespace
}  // namespace qzv
