// Tests of the menu tree panel on the offscreen desktop: the nodes of a menu with hidden entries
// and separators, their numbers, Enter and double click running the entry, the attribute entry
// acting on leaves only; and (both databases) the attribute save writing one row per company and
// entry, updating the node's texts, and showing a failed save.
#include "shell/desktop/menu_tree_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "data/client_sessions.h"
#include "data/startup.h"
#include "platform/gui/application.h"
#include "platform/gui/keys.h"
#include "shell/desktop/menu_attribute_form.h"
#include "shell/desktop/popup_menus.h"
#include "tests/db/db_fixture.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/pre_form.h"
#include "ui/controls/typed_edits.h"

namespace qzv {
namespace {

// A menu of module "TS": FILES (ITEMS, a separator, a hidden entry, a half separator, REPORTS),
// a hidden VIEW with a son, and TOOLS with OPTIONS.
void Fill_Tree_Test_Menu(o_main_menu& menu) {
    // The save tests look for these two values in the stored row: MODULE_ID='TS' and
    // MAIN_MENU='1'. Change them here and those conditions must change too.
    menu.FId = "1";
    menu.FModule_Id = "TS";
    menu.Add_Menu_Item("FILES", "", 0, "", "", "Files", "ملفات");
    menu.Add_Menu_Item("ITEMS", "FILES", 0, "", "B_ITEMS", "Items", "أصناف");
    // A dash as caption marks a separator. SEP1 has it in both languages and HALF in the Arabic
    // caption alone, yet the tests expect both nodes to show the same line of dashes.
    menu.Add_Menu_Item("SEP1", "FILES", 0, "", "", "-", "-");
    menu.Add_Menu_Item("SECRET", "FILES", 0, "", "B_SECRET", "Secret", "سري")->set_Visible(false);
    menu.Add_Menu_Item("HALF", "FILES", 0, "", "", "Half", "-");
    menu.Add_Menu_Item("REPORTS", "FILES", 0, "", "B_REPORTS", "Reports", "تقارير");
    // Only VIEW itself is hidden. BIG keeps its own visibility, so its absence from the tree shows
    // that hiding a section takes its sons with it.
    menu.Add_Menu_Item("VIEW", "", 0, "", "", "View", "عرض")->set_Visible(false);
    menu.Add_Menu_Item("BIG", "VIEW", 0, "", "B_BIG", "Big", "كبير");
    menu.Add_Menu_Item("TOOLS", "", 0, "", "", "Tools", "أدوات");
    menu.Add_Menu_Item("OPTIONS", "TOOLS", 0, "", "B_OPTIONS", "Options", "خيارات");
}

// The nodes lead back to the entries of the menu passed in, so the menu must outlive the use of
// the panel. The fixtures hold it as a member while the panel is local to a test body. The load is
// checked with EXPECT because ASSERT can't be used in a function that returns a value.
plat::Owned<O_Panel_MenuTree> Make_Menu_Tree_Panel(o_main_menu& menu) {
    plat::Owned<O_Panel_MenuTree> panel{plat::Make<O_Panel_MenuTree>(nullptr)};
    panel->set_Language(LATIN);
    EXPECT_EQ(panel->Begin_Loading(&menu), 0);
    panel->Tree()->FullExpand();
    return panel;
}

// The popup entry "MENU_ATTRIBUTE" of the panel's tree.
o_popup_menu_item* Attribute_Entry(const O_Panel_MenuTree& panel) {
    // The cast gives null both when the tree has no popup and when the popup is of another type,
    // so callers check the result before using it.
    auto* popup = dynamic_cast<O_PopupMenu*>(panel.Tree()->PopupMenu());
    return popup != nullptr ? popup->Get_Menu_By_Name("MENU_ATTRIBUTE") : nullptr;
}

// A main window that counts the rebuilding of its speed bar.
class Speed_Bar_Count_Window : public o_preForm {
protected:
    using o_preForm::o_preForm;

public:
    // The base version is not called, so a rebuild does nothing but raise the counter. That lets a
    // test tell a click that reached the attribute form from one that was ignored.
    void InitSpeedBar() override { ++speed_bar_builds; }
    int speed_bar_builds = 0;
};

// Startup is declared first, so it is built before the menu and the window and destroyed after
// them.
class Menu_Tree_Panel : public ::testing::Test {
protected:
    void SetUp() override {
        Fill_Tree_Test_Menu(*menu);
        plat::Application::Instance()->set_MainForm(main_window.get());
    }
    // The window is destroyed with the fixture, after this method, so the application must let go
    // of it here.
    void TearDown() override { plat::Application::Instance()->set_MainForm(nullptr); }

    Startup startup_;
    plat::Owned<o_main_menu> menu{plat::Make<o_main_menu>(nullptr)};
    plat::Owned<Speed_Bar_Count_Window> main_window{plat::Make<Speed_Bar_Count_Window>(nullptr)};
};

TEST_F(Menu_Tree_Panel, VisibleEntriesBecomeNumberedNodes) {
    auto panel = Make_Menu_Tree_Panel(*menu);
    O_Panel_Menu_Tree* tree = panel->Tree();
    // Three entries have no father, but VIEW is hidden, so FILES and TOOLS are the only top nodes
    // and take the places 0 and 1.
    ASSERT_EQ(tree->ItemCount(), 2);
    O_TreeNode* files = tree->Get(0);
    O_TreeNode* tools = tree->Get(1);
    EXPECT_EQ(files->GetLText(0), "Files");
    EXPECT_EQ(files->GetAText(0), "ملفات");
    // A section's node has an empty FID, while the nodes below it carry their entry's id. The
    // entry behind a section is therefore reached through Node_Menu_Item and not through FID.
    EXPECT_EQ(files->FID, "");
    EXPECT_EQ(O_Custom_Panel_Menu_Tree::Node_Menu_Item(tools), menu->Get_Menu_Item("TOOLS"));

    const std::string dashes(70, '-');
    struct Son {
        const char* id;
        std::string atext, ltext, number;
    };
    // Numbers count the visible entries, separators included. SECRET stands between SEP1 and HALF
    // but takes no number, so HALF is 3 and REPORTS is 4.
    const std::vector<Son> sons = {{"ITEMS", "أصناف", "Items", "1"},
                                   {"SEP1", dashes, dashes, "2"},
                                   {"HALF", dashes, dashes, "3"},
                                   {"REPORTS", "تقارير", "Reports", "4"}};
    // This must be an ASSERT: with more nodes than expected, the loop would read past the end of
    // sons.
    ASSERT_EQ(files->Count(), static_cast<int>(sons.size()));
    for (int i = 0; i < files->Count(); ++i) {
        const Son& son = sons[static_cast<std::size_t>(i)];
        O_TreeNode* node = files->GetNode(i);
        EXPECT_EQ(node->FID, son.id);
        EXPECT_EQ(node->GetAText(0), son.atext) << son.id;
        EXPECT_EQ(node->GetLText(0), son.ltext) << son.id;
        EXPECT_EQ(tree->Node_Level_Text(node), son.number) << son.id;
        EXPECT_EQ(O_Custom_Panel_Menu_Tree::Node_Menu_Item(node), menu->Get_Menu_Item(son.id));
    }
    EXPECT_EQ(tree->Node_Level_Text(tools), "2");
    // Numbering starts again under each father and holds no prefix: OPTIONS is the first son of
    // the second node and shows 1, not 2.1.
    EXPECT_EQ(tree->Node_Level_Text(tools->GetNode(0)), "1");

    // Loading again rebuilds the nodes; a menu of hidden entries gives an empty tree.
    for (const char* id : {"FILES", "TOOLS"}) menu->Get_Menu_Item(id)->set_Visible(false);
    EXPECT_EQ(panel->Begin_Loading(nullptr), 0);
    EXPECT_EQ(tree->ItemCount(), 0);
}

TEST_F(Menu_Tree_Panel, DoubleClickAndEnterRunTheEntry) {
    auto panel = Make_Menu_Tree_Panel(*menu);
    O_Panel_Menu_Tree* tree = panel->Tree();
    std::vector<std::string> ran;
    for (const char* id : {"FILES", "ITEMS"}) {
        O_Menu_Item* entry = menu->Get_Menu_Item(id);
        // The entry is captured by value, so each handler records its own id. The list is captured
        // by reference and must be alive whenever an entry is run.
        entry->OnClick = [&ran, entry](plat::Component*) { ran.push_back(entry->Id()); };
    }
    tree->set_Current_Node(tree->Get(0)->GetNode(0));
    tree->DblClick();
    plat::Key_Code enter = plat::vk::enter;
    tree->KeyDown(enter, 0);
    plat::Key_Code down = plat::vk::down;
    tree->KeyDown(down, 0);
    // FILES has sons, yet Enter runs its own handler too. Running is not limited to leaves, unlike
    // the attribute entry.
    tree->set_Current_Node(tree->Get(0));
    tree->KeyDown(enter, 0);
    // The double click and the first Enter give ITEMS twice, the Down key adds nothing, and Enter
    // on the section gives FILES.
    EXPECT_EQ(ran, (std::vector<std::string>{"ITEMS", "ITEMS", "FILES"}));
}

TEST_F(Menu_Tree_Panel, AttributeEntryActsOnLeavesOnly) {
    auto panel = Make_Menu_Tree_Panel(*menu);
    O_Panel_Menu_Tree* tree = panel->Tree();
    o_popup_menu_item* entry = Attribute_Entry(*panel);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->acaption(), "مواصفات القائمة");
    EXPECT_EQ(entry->lcaption(), "Menu Property");

    // A section opens nothing.
    tree->set_Current_Node(tree->Get(0));
    {
        // Were the form to open here by mistake, the watch would cancel it, so the test would fail
        // on Seen instead of waiting in a modal form. The block ends this watch before the next
        // one is set up.
        test::Modal_Watch<TO_Menu_Attribute> watch(
            [](TO_Menu_Attribute& form) { form.Cancel_btnClick(&form); }, 300);
        entry->Click();
        EXPECT_FALSE(watch.Seen());
    }
    EXPECT_EQ(main_window->speed_bar_builds, 0);

    // A leaf opens the form with its captions; cancelling leaves the node as it was.
    O_TreeNode* items = tree->Get(0)->GetNode(0);
    tree->set_Current_Node(items);
    std::string shown;
    // The watch is set before the click because the form runs modally inside it. The caption is
    // read before it is overwritten, so shown holds what the form was opened with.
    test::Modal_Watch<TO_Menu_Attribute> watch([&shown](TO_Menu_Attribute& form) {
        shown = form.Menu_Caption->LText();
        // The edit gives the cancel something to discard. Without it, the checks that node and
        // entry still say Items would prove nothing.
        form.Menu_Caption->set_LText("Goods");
        form.Cancel_btnClick(&form);
    });
    entry->Click();
    EXPECT_TRUE(watch.Seen());
    EXPECT_EQ(shown, "Items");
    // The speed bar is rebuilt once even though the form was cancelled, so the rebuild does not
    // depend on a save.
    EXPECT_EQ(main_window->speed_bar_builds, 1);
    EXPECT_EQ(items->GetLText(0), "Items");
    EXPECT_EQ(menu->Get_Menu_Item("ITEMS")->LCaption(), "Items");
}

// ---- The attribute save (both databases)

class Menu_Attribute_Save : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A failed ASSERT in the base SetUp returns from that method only, so the failure has to
        // be checked before the session is used.
        if (HasFatalFailure()) return;
        ASSERT_EQ(open(seed().Admin_Password), 0) << opened_.Message;
        Fill_Tree_Test_Menu(*menu);
        menu->f_session_id = sid_;
        menu->F_Comp_Id = "001";
        Set_Message_Presenter(&shown);
    }
    void TearDown() override {
        // The recorder is a fixture member and goes away after this method, so it is taken out as
        // presenter first. The menu carries the session id and is released before the base tears
        // down.
        Set_Message_Presenter(nullptr);
        menu.reset();
        Db_Test::TearDown();
    }

    // The leaf ITEMS edited in its attribute form and saved; the form is closed if it stays.
    void save_items(O_Panel_MenuTree& panel, const char* acaption, const char* lcaption,
                    T_Logic in_bar) {
        O_Panel_Menu_Tree* tree = panel.Tree();
        tree->set_Current_Node(tree->Get(0)->GetNode(0));
        test::Modal_Watch<TO_Menu_Attribute> watch([&](TO_Menu_Attribute& form) {
            form.Menu_Caption->set_AText(acaption);
            form.Menu_Caption->set_LText(lcaption);
            form.InBar->set_AsLogic(in_bar);
            // A successful save closes the form by itself. After a failed one Saved is not
            // Logic_True and the form stays open, so it is cancelled; otherwise Menu_Attribute
            // would not return.
            form.Save_btn->Click_Button();
            if (form.Saved != Logic_True) form.Cancel_btnClick(&form);
        });
        tree->Menu_Attribute();
        EXPECT_TRUE(watch.Seen());
    }
    // The default condition is true for every row, which keeps the SQL valid after the AND when
    // the caller gives none.
    long long items_rows(const std::string& where = "1=1") {
        return count("S_MENU_TBL", "MENU_ID='ITEMS' AND " + where);
    }

    plat::Owned<o_main_menu> menu{plat::Make<o_main_menu>(nullptr)};
    test::Recorded_Messages shown;
};

TEST_P(Menu_Attribute_Save, OneRowPerCompanyAndEntryAndTheNodeTakesTheCaptions) {
    // The entry's row as the other menu writers store it (main menu: the module id), and the
    // row of another company.
    O_Flds row;
    menu->Get_Menu_Item("ITEMS")->Menu2Flds(row);
    ASSERT_EQ(Save_Menu_Row(sid_, "TS", "TS", row), 0);
    // Save_Menu_Row is given no company and takes it from the session, so the same fields make a
    // second row for 002. The session must be back on 001 before the form saves.
    Set_Session_Comp_Id(sid_, "002");
    ASSERT_EQ(Save_Menu_Row(sid_, "TS", "TS", row), 0);
    Set_Session_Comp_Id(sid_, "001");

    auto panel = Make_Menu_Tree_Panel(*menu);
    O_TreeNode* node = panel->Tree()->Get(0)->GetNode(0);
    save_items(*panel, "بضائع", "Goods", Logic_False);
    EXPECT_EQ(items_rows("COMP_ID='001' AND LCAPTION='Goods' AND IN_BAR='0'"), 1);
    save_items(*panel, "بضائع", "Wares", Logic_True);
    EXPECT_EQ(items_rows("COMP_ID='001'"), 1);
    // The seeding passed TS as main menu, but the row now holds 1, the menu's FId. With the count
    // of 1 above, this shows both saves rewrote the seeded row instead of adding one.
    EXPECT_EQ(items_rows("COMP_ID='001' AND LCAPTION='Wares' AND ACAPTION='بضائع' AND "
                         "IN_BAR='1' AND MODULE_ID='TS' AND MAIN_MENU='1'"),
              1);
    EXPECT_EQ(items_rows("COMP_ID='002' AND LCAPTION='Items'"), 1);
    EXPECT_EQ(node->GetLText(0), "Wares");
    EXPECT_EQ(node->GetAText(0), "بضائع");
    EXPECT_EQ(menu->Get_Menu_Item("ITEMS")->F_In_Bar, Logic_True);
    EXPECT_TRUE(shown.texts.empty());
}

TEST_P(Menu_Attribute_Save, AFailedSaveIsShownAndChangesNothing) {
    // Without its table the save must fail, while the tree still loads because its menu is built
    // in memory.
    outside_.execute("DROP TABLE " + phys("S_MENU_TBL"));
    auto panel = Make_Menu_Tree_Panel(*menu);
    save_items(*panel, "بضائع", "Goods", Logic_False);
    EXPECT_FALSE(shown.texts.empty());
    const O_Menu_Item* items = menu->Get_Menu_Item("ITEMS");
    EXPECT_EQ(items->LCaption(), "Items");
    // The entry starts with Logic_True and the failed save asked for Logic_False, so a value
    // changed too early would show here.
    EXPECT_EQ(items->F_In_Bar, Logic_True);
    EXPECT_EQ(panel->Tree()->Get(0)->GetNode(0)->GetLText(0), "Items");
}

INSTANTIATE_TEST_SUITE_P(Backends, Menu_Attribute_Save, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
