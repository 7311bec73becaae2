// Tests of reading a module's menu file into menu components.
#include "shell/menu_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/startup.h"
#include "shell/menu_components.h"

namespace qzv {
namespace {

// Reads a JSON menu file into menu components and checks the resulting trees, then tries faulty
// texts and a missing file. TS_Module reads the file during its design and keeps the outcome in
// result, which the first test checks before it looks up a menu. That test then walks from the
// root item down by position, so it depends on the order of the entries in ts_menus.json. The
// second test reads into a bare component and expects it to stay empty.
std::string Test_Menu_File() {
    return (std::filesystem::path(__FILE__).parent_path() / "menus" / "ts_menus.json").string();
}

// A module whose data module reads its menus from the test menu file.
class TS_Module : public TDLLModule {
protected:
    explicit TS_Module(plat::Component* owner) : TDLLModule(owner) {}
    void Design() override {
        // A menu whose module is blank in the file gets this id, so it is set before the read:
        // menu "1" ends up with "TS".
        Module_Id = "TS";
        result = Read_Menu_File(*this, Test_Menu_File());
    }

public:
    Menu_File_Result result;
};

TEST(MenuFiles, ReadsTheTreesWithEveryProperty) {
    Startup startup;
    const plat::Owned<TS_Module> module(plat::Make<TS_Module>(nullptr));
    ASSERT_EQ(module->result.Code, 0) << module->result.Message;

    auto* main = dynamic_cast<O_QZVMenu*>(module->Get_Menu_By_id("1", ""));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Name(), "MNU_TS");
    EXPECT_EQ(main->Module_Id, "TS");  // blank: the data module's
    EXPECT_FALSE(main->AutoMerge);
    O_QZVMenuItem* root = main->Items();
    ASSERT_EQ(root->Count(), 4);
    O_QZVMenuItem* files = root->GetItem(0);
    EXPECT_EQ(files->ACaption, "ملفات");
    EXPECT_EQ(files->Access_Type, SECURITY_ACCESS);
    ASSERT_EQ(files->Count(), 3);

    const O_QZVMenuItem& items = *files->GetItem(0);
    EXPECT_EQ(items.Id, "TS_ITEMS");
    EXPECT_EQ(items.Form_id, "B_TS_ITEMS");
    EXPECT_EQ(items.Access_Type, READ_WRITE_ACCESS);
    EXPECT_EQ(items.Group_Id, "BASIC");
    EXPECT_EQ(items.InBar, Logic_True);
    EXPECT_EQ(items.HasIcon, Logic_True);
    EXPECT_EQ(items.HelpContext, 12);
    EXPECT_EQ(items.ShortCut, 16496);
    EXPECT_EQ(items.Dict_Id, "TS_ITEM");
    EXPECT_EQ(items.Form_Param, "TYPE;A");
    EXPECT_EQ(items.Caption_id, "CAP_ITEMS");
    EXPECT_EQ(items.Hint, "Items file");
    EXPECT_EQ(files->GetItem(1)->Break, mbBarBreak);
    EXPECT_FALSE(files->GetItem(2)->Enabled);
    EXPECT_TRUE(files->GetItem(1)->Enabled);

    // An invisible entry keeps its subtree in the design.
    O_QZVMenuItem* old = root->GetItem(1);
    EXPECT_FALSE(old->Visible);
    ASSERT_EQ(old->Count(), 1);
    EXPECT_EQ(old->GetItem(0)->Access_Type, REPORT_ACCESS);
    EXPECT_TRUE(old->GetItem(0)->Visible);

    // Of two checked radio items of a group, the later stays checked; another group's stays.
    O_QZVMenuItem* view = root->GetItem(2);
    EXPECT_FALSE(view->GetItem(0)->Checked());
    EXPECT_TRUE(view->GetItem(1)->Checked());
    EXPECT_TRUE(view->GetItem(2)->Checked());
    EXPECT_EQ(view->GetItem(2)->GroupIndex(), 2);
    EXPECT_EQ(root->GetItem(3)->Access_Type, NO_ACCESS);
    EXPECT_TRUE(root->GetItem(3)->Default);

    // Both menus have the id "1" and the second argument tells them apart: blank gave the one with
    // AutoMerge off, "TS_WEB" gives the one with it on.
    auto* web = dynamic_cast<O_QZVMenu*>(module->Get_Menu_By_id("1", "TS_WEB"));
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(web->AutoMerge);
    EXPECT_EQ(web->Items()->GetItem(0)->Id, "TS_WEB_ORDERS");
    // Looked up by component name. This menu has a module of its own, so "GL" stays and the data
    // module's "TS" is not used.
    auto* second = dynamic_cast<O_QZVMenu*>(module->Find_Component("MNU_TS_2"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Module_Id, "GL");
    EXPECT_EQ(second->Items()->Count(), 0);
}

TEST(MenuFiles, AFaultyFileKeepsNoMenu) {
    const plat::Owned<plat::Component> data_module(plat::Make<plat::Component>(nullptr));
    // The second text has a good first menu and a bad access type in the next one, so it shows
    // that a good menu is not kept when a later one fails. The third has its bad value two item
    // levels down.
    const char* const faulty[] = {
        "",
        R"({"menus": [{"Id": "1"}, {"Id": "2", "Items": [{"Access_Type": "WRITE"}]}]})",
        "{\"menus\": [{\"Id\": \"1\", \"Items\": [{\"Items\": [{\"Visible\": \"no\"}]}]}]}",
        "{\"menu\": []}",
    };
    for (const char* text : faulty) {
        SCOPED_TRACE(text);
        const Menu_File_Result result = Read_Menu_Text(*data_module, text);
        EXPECT_EQ(result.Code, -1);
        EXPECT_FALSE(result.Message.empty());
        // The cases share one data module, so a menu left by one would fail the later ones too.
        EXPECT_EQ(data_module->ComponentCount(), 0);
    }
    const Menu_File_Result missing = Read_Menu_File(*data_module, "/nonexistent/menus.json");
    EXPECT_EQ(missing.Code, -1);
    EXPECT_NE(missing.Message.find("/nonexistent/menus.json"), std::string::npos);
}

}  // namespace
}  // namespace qzv
