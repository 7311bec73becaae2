// Tests of the bilingual popup menu on the offscreen desktop: accelerator numbering and captions
// in each language, items found and overwritten by name, item modes, and the items for
// administrators and the secured items.
#include "shell/desktop/popup_menus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/system_params.h"
#include "data/users_groups.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv {
namespace {

// Builds an O_PopupMenu for each test and checks what its items show after being added, renamed,
// hidden, recaptioned or given a mode. Captions combine an accelerator with the text of the menu's
// language, so most checks compare whole captions and thereby cover numbering and language
// together. Items are looked up by name across all levels, which is why tests that reuse a name
// clear the menu first. The current user is shared state that decides the administrator items, and
// it is put back after each test.
class Popup_Menus : public ::testing::Test {
protected:
    void TearDown() override {
        O_User& user = Current_User();
        user.F_Local_User_Type = utNORMAL_USER;
        user.F_Security_Groups.clear_data();
    }

    // Reads one level only, in item order, and includes hidden items and separators.
    std::vector<std::string> captions(const plat::Menu_Item& parent) const {
        std::vector<std::string> out;
        for (int i = 0; i < parent.Count(); ++i) out.push_back(parent.Items(i)->Caption());
        return out;
    }

    plat::Owned<O_PopupMenu> menu{plat::Make<O_PopupMenu>(nullptr)};
};

// The separator takes a position but no number: B is at index 2 and still gets accelerator 2. With
// no language set, the Latin captions are used.
TEST_F(Popup_Menus, ItemsAreNumberedPastSeparatorsInTheMenusLanguage) {
    EXPECT_EQ(menu->Language(), LANG_NONE);
    EXPECT_FALSE(menu->Right_To_Left());
    menu->Add_Menu("A", "أ", "Alpha", nullptr);
    menu->Add_Separator("LINE");
    o_popup_menu_item* b = menu->Add_Menu("B", "ب", "Beta", nullptr);
    EXPECT_EQ(captions(menu->Items()), (std::vector<std::string>{"&1 Alpha", "-", "&2 Beta"}));
    EXPECT_TRUE(menu->Items().Items(1)->Is_Line());
    EXPECT_EQ(menu->get_item(1)->is_separator(), Logic_True);

    // The right-to-left checks hold only if Arabic has direction 0, so the test stops here when it
    // has not.
    ASSERT_EQ(Get_Lang_Direction(ARABIC), 0);
    menu->set_Language(ARABIC);
    EXPECT_TRUE(menu->Right_To_Left());
    EXPECT_EQ(captions(menu->Items()), (std::vector<std::string>{"&1 أ", "-", "&2 ب"}));
    menu->set_Language(LATIN);
    EXPECT_FALSE(menu->Right_To_Left());
    EXPECT_EQ(b->Caption(), "&2 Beta");
    // A new text rebuilds the caption at once and keeps the item's number.
    b->set_lcaption("Bravo");
    EXPECT_EQ(b->Caption(), "&2 Bravo");
}

TEST_F(Popup_Menus, SubItemsAreNumberedTwoLevelsDown) {
    o_popup_menu_item* top = menu->Add_Menu("TOP", "ع", "Top", nullptr);
    o_popup_menu_item* sub1 = menu->Add_son_Menu(top, "SUB1", "ف1", "Sub 1", nullptr);
    menu->Add_son_Menu(top, "SUB2", "ف2", "Sub 2", nullptr);
    menu->Add_son_Menu(sub1, "DEEP", "ع", "Deep", nullptr);
    EXPECT_EQ(captions(*top), (std::vector<std::string>{"&1 Sub 1", "&2 Sub 2"}));
    // Numbering stops below the second level of sub-items' parents: this item has order -1, and
    // the character one before '0' is '/'.
    EXPECT_EQ(captions(*sub1), (std::vector<std::string>{"&/ Deep"}));
    EXPECT_EQ(sub1->get_item(0)->order(), -1);

    // TOP already holds number 1, so the loop starts at 2. Single digits run out after 9, and
    // letters follow: the tenth item gets A and the eleventh B.
    for (int i = 2; i <= 11; ++i)
        menu->Add_Menu("M" + std::to_string(i), "م", "M" + std::to_string(i), nullptr);
    EXPECT_EQ(menu->get_item(8)->Caption(), "&9 M9");
    EXPECT_EQ(menu->get_item(9)->Caption(), "&A M10");
    EXPECT_EQ(menu->get_item(10)->Caption(), "&B M11");
}

TEST_F(Popup_Menus, AHiddenItemKeepsItsNumberAndTheOthersCloseUp) {
    o_popup_menu_item* a = menu->Add_Menu("A", "أ", "A", nullptr);
    menu->Add_Menu("B", "ب", "B", nullptr);
    // Hiding A moves B from 2 to 1, and C, added afterwards, gets 2. A keeps its old "&1", so two
    // captions share it, but only B's item is visible.
    a->set_menu_visible(false);
    menu->Add_Menu("C", "ج", "C", nullptr);
    EXPECT_FALSE(a->Visible());
    EXPECT_EQ(captions(menu->Items()), (std::vector<std::string>{"&1 A", "&1 B", "&2 C"}));
}

TEST_F(Popup_Menus, ANameFoundAnywhereIsOverwrittenNotAddedAgain) {
    int first = 0, second = 0;
    // Taken before any item exists, so the comparison after Clear_Menus shows that the items were
    // destroyed and not just unlinked.
    const int empty_menu_components = menu->ComponentCount();
    o_popup_menu_item* top = menu->Add_Menu("Top", "ع", "Top", nullptr);
    o_popup_menu_item* sub =
        menu->Add_son_Menu(top, "Export", "ت", "Export", [&](auto*) { ++first; });
    const int components = menu->ComponentCount();

    EXPECT_EQ(menu->Get_Menu_By_Name("EXPORT"), sub);
    EXPECT_EQ(menu->Get_Menu_By_Name("top"), top);
    EXPECT_EQ(menu->Get_Menu_By_Name("missing"), nullptr);

    // Although this asks for a top-level item, the name matches the sub-item regardless of case.
    // That item is returned, stays under Top with number 1, and takes the new captions and
    // handler.
    EXPECT_EQ(menu->Add_Menu("export", "تصدير", "Export All", [&](auto*) { ++second; }), sub);
    EXPECT_EQ(menu->ComponentCount(), components);
    EXPECT_EQ(sub->Parent_Item(), top);
    EXPECT_EQ(sub->acaption(), "تصدير");
    EXPECT_EQ(sub->Caption(), "&1 Export All");
    sub->Click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // After this call the pointers top and sub must no longer be used.
    menu->Clear_Menus();
    EXPECT_EQ(menu->Items().Count(), 0);
    EXPECT_EQ(menu->ComponentCount(), empty_menu_components);
    EXPECT_EQ(menu->Get_Menu_By_Name("Export"), nullptr);
}

TEST_F(Popup_Menus, ModesShowAndEnableTheItem) {
    struct Case {
        T_Control_Mode mode;
        bool visible, enabled, menu_visible, menu_enable;
    };
    // Visible and Enabled are the item's own state, while menu_visible and menu_enable are the
    // menu's settings. They differ for the hidden modes, where Enabled stays true although
    // menu_enable is false.
    const Case cases[] = {
        {CONTROL_IS_EDITED, true, true, true, true},
        {CONTROL_IS_DISPLAYED, true, true, true, true},
        {CONTROL_IS_DISPLAYED_NON_STOP, true, false, true, false},
        {CONTROL_IS_HIDDEN, false, true, false, false},
        {CONTROL_IS_ALWAYS_HIDDEN, false, true, false, false},
        {CONTROL_IS_ALWAYS_DISPLAYED, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Without clearing, Add_Menu would return the item of the previous case, and an "always"
        // mode could not be replaced.
        menu->Clear_Menus();
        o_popup_menu_item* item = menu->Add_Menu("ITEM", "ع", "Item", nullptr);
        item->set_mode(c.mode);
        EXPECT_EQ(item->Visible(), c.visible);
        EXPECT_EQ(item->Enabled(), c.enabled);
        EXPECT_EQ(item->menu_visible(), c.menu_visible);
        EXPECT_EQ(item->menu_enable(), c.menu_enable);
    }

    // This is the item left by the last case, so CONTROL_IS_ALWAYS_DISPLAYED has to remain the
    // final row of the table.
    o_popup_menu_item* item = menu->Get_Menu_By_Name("ITEM");
    item->set_mode(CONTROL_IS_EDITED);  // an "always" mode cannot be left
    EXPECT_EQ(item->mode(), CONTROL_IS_ALWAYS_DISPLAYED);

    o_popup_menu_item* hidden = menu->Add_Menu("HIDDEN", "ع", "Hidden", nullptr);
    hidden->set_mode(CONTROL_IS_ALWAYS_HIDDEN);
    // Asking for visibility directly does not override the mode either.
    hidden->set_menu_visible(true);
    hidden->set_menu_enable(true);
    EXPECT_FALSE(hidden->Visible());
    EXPECT_EQ(hidden->mode(), CONTROL_IS_ALWAYS_HIDDEN);

    o_popup_menu_item* off = menu->Add_Menu("OFF", "ع", "Off", nullptr);
    off->set_menu_enable(false);
    EXPECT_TRUE(off->Visible());
    EXPECT_FALSE(off->Enabled());
    EXPECT_EQ(off->is_allowed(), Logic_True);  // the made mode still allows it
}

TEST_F(Popup_Menus, AdministratorItemsAreUsableOnlyByAdministrators) {
    O_User& user = Current_User();
    struct Case {
        const char* name;
        T_User_Type own_type;
        T_User_Type group_type;  // utNORMAL_USER: no group
        bool usable;
    };
    const Case cases[] = {
        {"normal user", utNORMAL_USER, utNORMAL_USER, false},
        {"administrator", utADMIN_USER, utNORMAL_USER, true},
        {"company super user", utCOMPANY_SUPER_USER, utNORMAL_USER, true},
        {"member of an administrators' group", utNORMAL_USER, utADMIN_USER, true},
    };
    // The user's type and groups are set before the item is made, because Add_Menu_for_admin gives
    // the item its starting mode from them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user.F_Local_User_Type = c.own_type;
        user.F_Security_Groups.clear_data();
        if (c.group_type != utNORMAL_USER) {
            auto group = std::make_unique<O_Group>();
            group->SetId("ADMINS");
            group->F_Local_User_Type = c.group_type;
            ASSERT_TRUE(user.F_Security_Groups.Add(group));
        }
        // The name repeats in each case; clearing forces a new item instead of the one made for
        // the previous user.
        menu->Clear_Menus();
        o_popup_menu_item* item = menu->Add_Menu_for_admin("SECURITY", "س", "Security", nullptr);
        EXPECT_TRUE(item->Visible());
        EXPECT_EQ(item->Enabled(), c.usable);
        EXPECT_EQ(item->is_allowed(), Bool_To_Logic(c.usable));
        // An ordinary user still sees the item, but disabled: it starts in
        // CONTROL_IS_DISPLAYED_NON_STOP, the mode that shows without enabling.
        EXPECT_EQ(item->org_mode(), c.usable ? CONTROL_IS_EDITED : CONTROL_IS_DISPLAYED_NON_STOP);
    }
}

TEST_F(Popup_Menus, SecuredItemsCarryTheSecurityTag) {
    o_popup_menu_item* plain = menu->Add_Menu("PLAIN", "ع", "Plain", nullptr);
    o_popup_menu_item* secured = menu->Add_Menu_Secured("DELETE_ROW", "ح", "Delete", nullptr);
    EXPECT_EQ(plain->Tag(), 0);
    EXPECT_EQ(secured->Tag(), Secured_Menu_Tag);
    // The literal pins the tag's value, so changing the constant fails here. The tag alone
    // restricts nothing: the secured item is still enabled and allowed.
    EXPECT_EQ(Secured_Menu_Tag, 10);
    EXPECT_TRUE(secured->Enabled());
    EXPECT_EQ(secured->is_allowed(), Logic_True);
}

}  // namespace
}  // namespace qzv
