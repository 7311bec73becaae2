// Tests of the registration of the system's and the direct-selling program's form classes.
#include "shell/desktop/form_classes.h"

#include <gtest/gtest.h>

#include "data/startup.h"
#include "shell/desktop/splash_about.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/form_ids.h"

namespace qzv::test {
namespace {

TEST(Form_Classes, SystemFormsAreFoundByFormIdIgnoringCaseAndRegisteringTwiceIsHarmless) {
    Startup startup;
    plat::Class_Registry& registry = plat::Class_Registry::Global();
    const std::size_t before = registry.Names().size();
    Register_Sys_Forms();
    const std::size_t registered = registry.Names().size();
    EXPECT_EQ(registered, before + 4);
    Register_Sys_Forms();
    EXPECT_EQ(registry.Names().size(), registered);
    for (const char* name :
         {"tchange_password_form", "TCHANGE_LOC_PASSWORD_FORM", "TExtra_Def_Form", "TAbout_Form"})
        EXPECT_TRUE(registry.Is_Registered(name)) << name;

    // A form id opens its class "T" + id.
    plat::Owned<plat::Form> about{Create_Form_By_Id("about_form")};
    EXPECT_NE(dynamic_cast<TABOUT_FORM*>(about.get()), nullptr);
    for (const char* name :
         {"TCHANGE_Password_Form", "TCHANGE_Loc_Password_Form", "TExtra_Def_Form", "TABOUT_FORM"})
        registry.Unregister(name);
}

}  // namespace
}  // namespace qzv::test
