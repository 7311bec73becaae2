// Tests of the designed menu component.
#include "shell/menu_components.h"

#include <gtest/gtest.h>

namespace qzv {
namespace {

TEST(MenuComponents, BlankModuleIsTheDataModules) {
    const plat::Owned<plat::Component> data_module(plat::Make<plat::Component>(nullptr));
    auto* menu = plat::Make<O_QZVMenu_basic>(data_module.get());
    menu->set_Name("MNU_ITEMS");
    menu->Id = "ST_ITEMS";
    EXPECT_EQ(menu->Module_Id_Or("ST"), "ST");
    menu->Module_Id = "SA";
    EXPECT_EQ(menu->Module_Id_Or("ST"), "SA");
    EXPECT_EQ(data_module->Find_Component("mnu_items"), menu);
}

}  // namespace
}  // namespace qzv
