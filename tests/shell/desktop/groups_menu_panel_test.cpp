// Tests of the icon menu groups side bar (both databases): groups read from the user's and the
// "NO" rows, the icons' pictures, the stacks after opening each group with its timed slide, and
// the scroll buttons of a group with more icons than fit.
#include "shell/desktop/groups_menu_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/timer.h"
#include "shell/desktop/run_main_menus.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/labels_and_frames.h"
#include "ui/controls/pictures.h"

namespace qzv::test {
namespace {

// The fixture wires a panel to a menu by hand. A test adds entries with entry() and rows with
// group_row(), then calls Fire_Panel(), which reads the rows; rows inserted later show only after
// another Fire_Panel().
class Groups_Menu_Panel : public Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(open(seed().Admin_Password), 0) << opened_.Message;
        menu->FId = "1";
        menu->FModule_Id = "TS";
        menu->F_Comp_Id = "001";
        panel->set_session_id_external(sid_);
        panel->set_Module_Id("TS");
        panel->set_Comp_Id("001");
        // The user whose rows are read together with those of "NO"; it is set here, apart from the
        // login above.
        panel->set_User_Id("U1");
        panel->set_Main_Menu(menu.get());
        panel->set_Language(LATIN);
    }
    void TearDown() override {
        // The panel was given a plain pointer to the menu, so it goes first. The order of the two
        // fields below gives the same sequence if they are destroyed without TearDown.
        panel.reset();
        menu.reset();
        Db_Test::TearDown();
    }

    // The texts are made from the id, as in "SEARCH L" and "SEARCH A", so a test can tell from a
    // label which entry it shows.
    O_Menu_Item* entry(std::string_view id, std::string_view father = "") {
        return menu->Add_Menu_Item(id, father, 0, "", "", std::string(id) + " L",
                                   std::string(id) + " A");
    }

    void group_row(std::string_view user, std::string_view group, std::string_view menu_id,
                   std::string_view lname = "", std::string_view comp = "001") {
        // The Arabic title is the Latin one with one letter in front, so the two stay tied
        // together yet can be told apart.
        insert_row("S_MENU_GROUP_TBL", {{"MODULE_ID", "TS"},
                                        {"COMP_ID", std::string(comp)},
                                        {"USER_NO", std::string(user)},
                                        {"GROUP_ID", std::string(group)},
                                        {"MENU_ID", std::string(menu_id)},
                                        {"ANAME", "ع" + std::string(lname)},
                                        {"LNAME", std::string(lname)}});
    }

    static std::vector<std::string> icon_ids(const O_Icons_Menu_Group* group) {
        std::vector<std::string> ids;
        for (int i = 0; i < group->Items_Count(); ++i) ids.push_back(group->Get_Item_Id(i));
        return ids;
    }

    // Takes the bitmap by value, so saving works on the parameter and glyphs reached through const
    // icons can be passed. Pictures are then compared as bytes.
    static std::string bytes_of(plat::Bitmap bitmap) {
        std::string bytes;
        bitmap.Save_To_Bytes(bytes);
        return bytes;
    }
    static std::string resource_bytes(const char* name) {
        plat::Bitmap bitmap;
        EXPECT_EQ(Load_Bitmap_Resource(name, bitmap), Logic_True) << name;
        return bytes_of(bitmap);
    }

    // Three groups of one icon each, read from the rows of the user.
    void three_groups() {
        for (const char* id : {"A1", "B1", "C1"}) {
            entry(id);
            // The first letter of the entry names the group: A1, B1 and C1 give GA, GB and GC.
            group_row("U1", std::string("G") + id[0], id, id);
        }
        panel->Fire_Panel();
        ASSERT_EQ(panel->Groups_Count(), 3);
    }

    plat::Owned<o_main_menu> menu{plat::Make<o_main_menu>(nullptr)};
    plat::Owned<O_Groups_Menu_Panel> panel{plat::Make<O_Groups_Menu_Panel>(nullptr)};
};

TEST_P(Groups_Menu_Panel, UserAndEveryoneRowsMergeIntoGroupsWithTheirPictures) {
    plat::Bitmap red(16, 16);
    red.Canvas_().brush.Color_ = plat::color::red;
    red.Canvas_().Fill_Rect(plat::Rect{0, 0, 16, 16});
    entry("FILES");
    entry("CALENDAR");
    entry("SEARCH", "FILES")->set_Picture(red);  // its own resource comes first
    entry("CHILD", "CALENDAR");                  // the father's resource
    entry("PICTURED", "CALENDAR")->set_Picture(red);
    entry("ORPHAN", "FILES");  // a father without a resource: the logo
    entry("LONELY");           // no father: the logo
    int clicks = 0;
    // Stands in for the action of the entry, to show that the icon's button runs the OnClick of
    // its menu entry.
    menu->Get_Menu_Item("SEARCH")->OnClick = [&](plat::Component*) { ++clicks; };

    // "NO" sorts before "U1": G1 and G3 are made by the rows of everyone, G2 by the user's.
    group_row("U1", "G1", "SEARCH", "User title");
    group_row("U1", "G1", "MISSING", "User title");  // no such entry: no icon
    group_row("U1", "G2", "PICTURED", "Second");
    group_row("U1", "G3", "LONELY", "Third");
    group_row("NO", "G1", "CHILD", "Everyone");
    group_row("NO", "G3", "ORPHAN", "Third");
    group_row("U2", "G1", "FILES", "Other user");
    group_row("U1", "G4", "FILES", "Other company", "002");

    panel->Fire_Panel();
    // Brings the groups to their final places at once, without waiting for timer ticks.
    panel->Finish_Slides();
    // Four group ids were inserted for U1, but G4 belongs to company 002 and is left out, as is
    // the row of U2.
    ASSERT_EQ(panel->Groups_Count(), 3);
    const O_Icons_Menu_Group* g1 = panel->Get_Group(0);
    EXPECT_EQ(g1->Id(), "G1");
    // G3 comes before G2 because groups stand in the order their first row is read: the rows of
    // "NO" make G1 and G3, then those of U1 add G2.
    EXPECT_EQ(panel->Get_Group(1)->Id(), "G3");
    EXPECT_EQ(panel->Get_Group(2)->Id(), "G2");
    // The first row read gives the title, so "User title" from the later rows of G1 is not used.
    EXPECT_EQ(g1->Group_Btn()->Caption().LText(), "Everyone");
    EXPECT_EQ(g1->Group_Btn()->Caption().AText(), "عEveryone");
    // The icon from the "NO" row comes first, and MISSING, which has no menu entry, leaves no gap.
    EXPECT_EQ(icon_ids(g1), (std::vector<std::string>{"CHILD", "SEARCH"}));
    EXPECT_EQ(icon_ids(panel->Get_Group(1)), (std::vector<std::string>{"ORPHAN", "LONELY"}));
    EXPECT_EQ(icon_ids(panel->Get_Group(2)), (std::vector<std::string>{"PICTURED"}));
    EXPECT_EQ(g1->Item_Index("SEARCH"), 1);
    EXPECT_EQ(g1->Item_Index("MISSING"), -1);

    const O_Icon_Menu_Item* search = g1->Get_Item(1);
    EXPECT_EQ(search->Label()->Caption().LText(), "SEARCH L");
    EXPECT_EQ(search->Btn()->Width(), 35);
    EXPECT_EQ(search->Btn()->Height(), 35);
    EXPECT_EQ(search->Label()->Height(), 40);
    // The button is centred: half of the width left over beside its 35 pixels.
    EXPECT_EQ(search->Btn()->Left(), (panel->ClientWidth() - 35) / 2);
    // Below the title: 20 + 5, then 35 + 40 + 15 further down.
    EXPECT_EQ(g1->Get_Item(0)->Item_Top(), 25);
    // One icon takes 35 for the button, 40 for the label and 15 of space, 90 in all, so the second
    // starts at 115 and its label at 150.
    EXPECT_EQ(search->Item_Top(), 25 + 90);
    EXPECT_EQ(search->Label()->Top(), 25 + 90 + 35);
    search->Btn()->Click();
    EXPECT_EQ(clicks, 1);

    struct Picture_Case {
        const O_Icon_Menu_Item* icon;
        std::string expected;
    };
    const Picture_Case pictures[] = {
        {search, resource_bytes("SEARCH")},
        {g1->Get_Item(0), resource_bytes("CALENDAR")},
        {panel->Get_Group(2)->Get_Item(0), bytes_of(red)},
        {panel->Get_Group(1)->Get_Item(0), resource_bytes("ZELVANES_LOGO")},
        {panel->Get_Group(1)->Get_Item(1), resource_bytes("ZELVANES_LOGO")},
    };
    // If these resources were the same picture, the checks below could pass with the wrong one
    // chosen.
    EXPECT_NE(pictures[0].expected, pictures[1].expected);
    EXPECT_NE(pictures[1].expected, pictures[3].expected);
    for (const Picture_Case& c : pictures) {
        SCOPED_TRACE(c.icon->Id());
        // Without this, a resource that failed to load would match a button without a picture.
        ASSERT_FALSE(c.expected.empty());
        EXPECT_EQ(bytes_of(c.icon->Btn()->Glyph()), c.expected);
    }

    // Loading again replaces the groups; a module without rows leaves the side bar empty.
    panel->Fire_Panel();
    // Still three, not six: the old groups are dropped before the rows are read again.
    EXPECT_EQ(panel->Groups_Count(), 3);
    panel->set_Module_Id("XX");
    panel->Fire_Panel();
    EXPECT_EQ(panel->Groups_Count(), 0);
    EXPECT_EQ(panel->Active_Group_Index(), -1);
    EXPECT_FALSE(panel->Up_Btn()->Visible());
    EXPECT_FALSE(panel->Down_Btn()->Visible());
}

TEST_P(Groups_Menu_Panel, OpeningEachGroupSlidesTheOthersBetweenTheStacks) {
    // High enough that one 500 pixel step does not finish the slide, so the state halfway can be
    // checked.
    panel->SetBounds(0, 0, 180, 1200);
    three_groups();
    const int ch = panel->ClientHeight();
    // At start every group but the first slides down, one step of 500 pixels per tick.
    ASSERT_TRUE(panel->Sliding());
    // The slide starts from the upper stack, where the third title lies below two titles of 20
    // pixels each.
    EXPECT_EQ(panel->Get_Group(2)->Top(), 40);
    panel->Slide_Timer()->Do_Timer();
    EXPECT_EQ(panel->Get_Group(2)->Top(), 540);
    // The location already names the goal while the group is still on its way there.
    EXPECT_EQ(panel->Get_Group(2)->Group_Location(), glDown);
    panel->Finish_Slides();
    EXPECT_FALSE(panel->Slide_Timer()->Enabled());
    // The height left beside three titles of 20 pixels; it is also how far a group moves between
    // the stacks, as in 40 + (ch - 60) = ch - 20.
    EXPECT_EQ(panel->Offset(), ch - 60);

    struct Step {
        int open;  // -1: the state at start
        int tops[3];
        T_Icon_Menu_Group_Location locations[3];
    };
    // Groups up to the open one stack from the top at 0, 20 and 40, the later ones from the
    // bottom. With group 1 open the tops are 0, 20 and ch - 20. The sequence opens groups in both
    // directions and moves two at once.
    const Step steps[] = {
        {-1, {0, ch - 40, ch - 20}, {glUp, glDown, glDown}},
        {2, {0, 20, 40}, {glUp, glUp, glUp}},
        {1, {0, 20, ch - 20}, {glUp, glUp, glDown}},
        {0, {0, ch - 40, ch - 20}, {glUp, glDown, glDown}},
        {2, {0, 20, 40}, {glUp, glUp, glUp}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.open);
        if (step.open >= 0) {
            panel->Get_Group(step.open)->Group_Btn()->Click_Button();
            panel->Finish_Slides();
        }
        // The state at start has the first group open without a click.
        const int open = step.open < 0 ? 0 : step.open;
        EXPECT_EQ(panel->Active_Group_Index(), open);
        EXPECT_EQ(panel->Active_Group_Id(), panel->Get_Group(open)->Id());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(panel->Get_Group(i)->Top(), step.tops[i]) << i;
            EXPECT_EQ(panel->Get_Group(i)->Group_Location(), step.locations[i]) << i;
        }
        // The open group reaches the lower stack.
        const O_Icons_Menu_Group* opened = panel->Get_Group(open);
        EXPECT_EQ(opened->Height(), opened->Down_Top() + 20 - opened->Up_Top());
    }
    // Opening the open group or one out of range changes nothing.
    panel->set_Active_Group_Index(5);
    panel->set_Active_Group_Id("GC");
    EXPECT_FALSE(panel->Sliding());
    EXPECT_EQ(panel->Active_Group_Index(), 2);
    panel->set_Active_Group_Id("GA");
    panel->Finish_Slides();
    EXPECT_EQ(panel->Get_Group(2)->Top(), ch - 20);
}

TEST_P(Groups_Menu_Panel, AnOverfullGroupScrollsItsIconsByTheButtons) {
    // Eight icons of 90 pixels need 720, more than this height, so the group has to scroll.
    panel->SetBounds(0, 0, 180, 450);
    for (int i = 0; i < 8; ++i) {
        const std::string id = "E" + std::to_string(i);
        entry(id);
        // Rows of "NO" alone are enough to give U1 a group.
        group_row("NO", "ONLY", id, "Only");
    }
    panel->Fire_Panel();
    ASSERT_EQ(panel->Groups_Count(), 1);
    EXPECT_FALSE(panel->Sliding());  // one group: opened at once, nothing slides
    O_Icons_Menu_Group* group = panel->Get_Group(0);
    EXPECT_EQ(panel->Active_Group(), group);
    EXPECT_EQ(group->Height(), panel->ClientHeight());

    O_CustomSpeedBtn* up = panel->Up_Btn();
    O_CustomSpeedBtn* down = panel->Down_Btn();
    EXPECT_FALSE(up->Visible());
    ASSERT_TRUE(down->Visible());
    // The panel has one pair of scroll buttons and moves it onto the open group.
    EXPECT_EQ(down->Parent(), group);
    EXPECT_EQ(down->Left(), 15);
    EXPECT_EQ(down->Width(), 15);
    // The button's 15 pixels and a margin of 5 lie between its top and the bottom of the group.
    EXPECT_EQ(down->Top(), group->Height() - 15 - 5);

    down->Click();
    EXPECT_EQ(group->First_Visible_Item(), 1);
    // An icon scrolled away is parked far above the visible area, and the next one takes its place
    // at 25.
    EXPECT_EQ(group->Get_Item(0)->Item_Top(), -500);
    EXPECT_EQ(group->Get_Item(1)->Item_Top(), 25);
    EXPECT_EQ(group->Get_Item(2)->Item_Top(), 25 + 90);
    ASSERT_TRUE(up->Visible());
    EXPECT_EQ(up->Parent(), group);
    EXPECT_EQ(up->Top(), 25);

    // Down to the last icon: the rest fits, the down button goes; it cannot pass the last one.
    for (int i = 0; i < 10; ++i) panel->Down_BtnClick();
    EXPECT_EQ(group->First_Visible_Item(), 7);
    EXPECT_FALSE(down->Visible());
    up->Click();
    EXPECT_EQ(group->First_Visible_Item(), 6);
    for (int i = 0; i < 10; ++i) panel->Up_BtnClick();
    EXPECT_EQ(group->First_Visible_Item(), 0);
    EXPECT_FALSE(up->Visible());
    EXPECT_TRUE(down->Visible());

    // The scroll buttons outlive the group they sat on.
    panel->Clear_Groups();
    // The button goes back to the panel before its group is destroyed; left on the group, it could
    // go with it and this pointer would dangle.
    EXPECT_EQ(down->Parent(), panel.get());
    EXPECT_EQ(panel->Groups_Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Groups_Menu_Panel, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
