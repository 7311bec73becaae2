// Tests of the designed menu component and its design items.
#include "shell/menu_components.h"

#include <gtest/gtest.h>

namespace qzv {
namespace {

TEST(MenuComponents, BlankModuleIsTheDataModules) {
    const plat::Owned<plat::Component> data_module(plat::Make<plat::Component>(nullptr));
    auto* menu = plat::Make<O_QZVMenu_basic>(data_module.get());
    EXPECT_EQ(menu->Id, "1");
    menu->set_Name("MNU_ITEMS");
    menu->Id = "ST_ITEMS";
    EXPECT_EQ(menu->Module_Id_Or("ST"), "ST");
    menu->Module_Id = "SA";
    EXPECT_EQ(menu->Module_Id_Or("ST"), "SA");
    EXPECT_EQ(data_module->Find_Component("mnu_items"), menu);
}

// A design item of the id; the tree it joins frees it.
O_QZVMenuItem* Design_Item(std::string_view id) {
    auto* item = plat::Make<O_QZVMenuItem>(nullptr);
    item->Id = id;
    return item;
}

void Expect_Menu_Error(const std::function<void()>& call, const char* text) {
    try {
        call();
        ADD_FAILURE() << "no error, expected " << text;
    } catch (const Menu_Design_Error& e) {
        EXPECT_STREQ(e.what(), text);
    }
}

TEST(MenuComponents, DesignItemListOperations) {
    const plat::Owned<O_QZVMenu> menu(plat::Make<O_QZVMenu>(nullptr));
    O_QZVMenuItem* root = menu->Items();
    EXPECT_EQ(root->Menu(), menu.get());
    EXPECT_EQ(root->Id, "");
    O_QZVMenuItem* files = Design_Item("FILES");
    EXPECT_EQ(files->Enabled, true);
    EXPECT_EQ(files->Visible, true);
    EXPECT_EQ(files->Access_Type, ALL_ACCESS);
    EXPECT_EQ(files->Break, mbNone);
    Expect_Menu_Error([&] { files->GetItem(0); }, "Index Error");  // no list yet
    EXPECT_EQ(files->IndexOf(root), -1);
    EXPECT_EQ(files->Swap(0, 1), 0);

    root->Add(files);
    Expect_Menu_Error([&] { root->Add(files); }, "Error ReInserted");
    O_QZVMenuItem* a = Design_Item("A");
    O_QZVMenuItem* b = Design_Item("B");
    files->Add(b);
    files->Insert(0, a);
    EXPECT_EQ(files->IndexOf(b), 1);
    EXPECT_EQ(a->GetParentComponent(), files);
    EXPECT_EQ(files->GetParentComponent(), menu.get());  // a top entry's parent is the menu

    EXPECT_EQ(files->Swap(1, 1), 0);
    EXPECT_EQ(files->Swap(0, 2), 0);
    EXPECT_EQ(files->Swap(0, 1), 1);
    EXPECT_EQ(files->GetItem(0), b);

    Expect_Menu_Error([&] { files->Delete(-1); }, "Index Error");
    Expect_Menu_Error([&] { files->Delete(2); }, "Index Error");
    Expect_Menu_Error([&] { root->Remove(a); }, "Menu ITem Not Found");

    // Moving under the menu joins the root; under an item, that item.
    a->SetParentComponent(menu.get());
    EXPECT_EQ(root->Count(), 2);
    EXPECT_EQ(a->Parent(), root);
    b->SetParentComponent(a);
    EXPECT_EQ(files->Count(), 0);
    EXPECT_EQ(a->GetItem(0), b);

    // A freed item leaves its parent; the rest goes with the menu.
    a->Free();
    EXPECT_EQ(root->Count(), 1);
    files->set_Name("MNU_FILES");
    menu->set_Name("MNU_MAIN");
    EXPECT_EQ(files->Name(), "");
}

TEST(MenuComponents, CheckingARadioItemUnchecksItsGroupMates) {
    const plat::Owned<O_QZVMenu> menu(plat::Make<O_QZVMenu>(nullptr));
    O_QZVMenuItem* view = Design_Item("VIEW");
    menu->Items()->Add(view);
    O_QZVMenuItem* other = Design_Item("OTHER");
    menu->Items()->Add(other);
    auto radio = [](O_QZVMenuItem* parent, std::string_view id, std::uint8_t group) {
        O_QZVMenuItem* item = Design_Item(id);
        parent->Add(item);
        item->set_GroupIndex(group);
        item->set_RadioItem(true);
        item->set_Checked(true);
        return item;
    };
    O_QZVMenuItem* big = radio(view, "BIG", 1);
    O_QZVMenuItem* list = radio(view, "LIST", 2);
    O_QZVMenuItem* elsewhere = radio(other, "ELSEWHERE", 1);
    O_QZVMenuItem* plain = Design_Item("PLAIN");
    view->Add(plain);
    plain->set_GroupIndex(1);
    plain->set_Checked(true);  // not a radio item: unchecks nothing, is not unchecked
    EXPECT_TRUE(big->Checked());

    O_QZVMenuItem* small = radio(view, "SMALL", 1);
    EXPECT_TRUE(small->Checked());
    EXPECT_FALSE(big->Checked());
    EXPECT_TRUE(list->Checked());
    EXPECT_TRUE(elsewhere->Checked());
    EXPECT_TRUE(plain->Checked());

    // Turning a checked item into a radio item does the same.
    big->set_Checked(true);
    EXPECT_FALSE(small->Checked());
    small->set_RadioItem(false);
    small->set_Checked(true);
    small->set_RadioItem(true);
    EXPECT_FALSE(big->Checked());
}

}  // namespace
}  // namespace qzv
