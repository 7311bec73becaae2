// Tests of the registration of the system's and the direct-selling program's form classes.
#include "shell/desktop/form_classes.h"

#include <gtest/gtest.h>

#include "data/startup.h"
#include "shell/desktop/dict_data_security_form.h"
#include "shell/desktop/groups_form.h"
#include "shell/desktop/splash_about.h"
#include "shell/desktop/user_search_forms.h"
#include "shell/desktop/users_forms.h"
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
    EXPECT_EQ(registered, before + 11);
    Register_Sys_Forms();
    EXPECT_EQ(registry.Names().size(), registered);
    for (const char* name :
         {"tchange_password_form", "TCHANGE_LOC_PASSWORD_FORM", "TExtra_Def_Form", "TAbout_Form"})
        EXPECT_TRUE(registry.Is_Registered(name)) << name;

    // A form id opens its class "T" + id.
    plat::Owned<plat::Form> about{Create_Form_By_Id("about_form")};
    EXPECT_NE(dynamic_cast<TABOUT_FORM*>(about.get()), nullptr);
    // The Tools menu's users and groups forms and the searches of their ids.
    plat::Owned<plat::Form> users{Create_Form_By_Id("SECURITY_FORM")};
    EXPECT_NE(dynamic_cast<TSecurity_Form*>(users.get()), nullptr);
    plat::Owned<plat::Form> groups{Create_Form_By_Id("GROUP_SECURITY_FORM")};
    EXPECT_NE(dynamic_cast<TGroup_Security_Form*>(groups.get()), nullptr);
    plat::Owned<plat::Form> admins{Create_Form_By_Id("O_USER_SIMPLE")};
    EXPECT_NE(dynamic_cast<TO_user_simple*>(admins.get()), nullptr);
    plat::Owned<plat::Form> search{Create_Form_By_Id("SEARCH_USER")};
    EXPECT_NE(dynamic_cast<TSEARCH_USER*>(search.get()), nullptr);
    plat::Owned<plat::Form> companies{Create_Form_By_Id("_S_COMP")};
    EXPECT_NE(dynamic_cast<T_S_COMP*>(companies.get()), nullptr);
    // The Tools menu's dictionary data security.
    plat::Owned<plat::Form> data_security{Create_Form_By_Id("Dict_Data_Security_Form")};
    EXPECT_NE(dynamic_cast<TDict_Data_Security_Form*>(data_security.get()), nullptr);
    for (const char* name :
         {"TCHANGE_Password_Form", "TCHANGE_Loc_Password_Form", "TExtra_Def_Form", "TABOUT_FORM",
          "TSecurity_Form", "TO_user_simple", "TGroup_Security_Form", "TSEARCH_USER", "T_S_COMP",
          "TDict_Data_Security_Form", "TDict_Data_User_Security_Form"})
        registry.Unregister(name);
}

}  // namespace
}  // namespace qzv::test
