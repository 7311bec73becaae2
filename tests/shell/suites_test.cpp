// Tests of the suites of modules: modules added once from a ";" text, sub-modules, names kept,
// and the lookup of a module's suite.
#include "shell/suites.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"

namespace qzv {
namespace {

// Checks how the suite list takes in suites, modules and sub-modules, and which suite it names for
// a module. Suite_List() and Own_Module_Ids() outlive a single test, so SetUp keeps and empties
// the ids, and TearDown frees the suites and puts the ids back.
class Suites : public ::testing::Test {
protected:
    void SetUp() override {
        own_ids_ = Own_Module_Ids();
        Own_Module_Ids().clear();
    }
    void TearDown() override {
        Suite_List().Free_Suites();
        Own_Module_Ids() = own_ids_;
    }

    Text_Lines own_ids_;
};

TEST_F(Suites, AModulesTextAddsEachModuleOnce) {
    // Three parts give two modules: "ar" is stored as "AR" and the second GL is dropped.
    O_Suite* suite = Suite_List().Add_Suite_with_modules("FIN", "مالية", "Finance", "GL;ar;GL");
    ASSERT_EQ(suite->Modules_List.count(), 2);
    EXPECT_EQ(suite->Modules_List.Get_Item(0)->f_module_id, "GL");
    EXPECT_EQ(suite->Modules_List.Get_Item(1)->f_module_id, "AR");
    EXPECT_EQ(Own_Module_Ids().count(), 2);
    // The same id reuses the suite; lookups compare exactly.
    EXPECT_EQ(Suite_List().Add_Suite("FIN", "", ""), suite);
    EXPECT_EQ(suite->Suite_LName, "Finance");
    EXPECT_EQ(suite->Modules_List.Get_Suite_module_Index("ar"), -1);
    EXPECT_EQ(Suite_List().count(), 1);
}

TEST_F(Suites, SubModulesAndNamesAreAddedOnlyWhenGiven) {
    O_Suite_module_List modules;
    // A blank sub-module id adds nothing, not even the parent module DS.
    modules.Add_sub_Module("DS", " ", "أ", "A");
    EXPECT_EQ(modules.count(), 0);
    modules.Add_sub_Module("ds", "web", "ويب", "Web");
    ASSERT_EQ(modules.count(), 1);
    EXPECT_EQ(modules.Get_Item(0)->f_sub_module_list.Get_Item(0)->sub_module_id, "WEB");

    modules.Add_Suite_module("DS", "بيع", "Selling");
    // Blank names leave the stored ones in place, so a module can be added again without knowing
    // its names.
    modules.Add_Suite_module("DS", "", " ");
    EXPECT_EQ(modules.Get_Suite_module("DS")->lname, "Selling");
    EXPECT_EQ(modules.Get_Suite_module("DS")->AName, "بيع");
}

TEST_F(Suites, AModuleOfTwoSuitesBelongsToTheFirst) {
    Suite_List().Add_Suite_with_modules("A", "", "First", "GL");
    Suite_List().Add_Suite_with_modules("B", "", "Second", "AR;GL");
    // No suite NONE exists, so ST ends up in none and its lookup gives an empty id.
    Suite_List().Add_Module("NONE", "ST", "", "");
    EXPECT_EQ(Suite_List().Get_Suite_ID_By_Module("GL"), "A");
    EXPECT_EQ(Suite_List().Get_Suite_ID_By_Module("AR"), "B");
    EXPECT_EQ(Suite_List().Get_Suite_ID_By_Module("ST"), "");
}

}  // namespace
}  // namespace qzv
