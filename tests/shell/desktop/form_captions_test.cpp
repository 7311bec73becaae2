// The registered forms show their captions whole in both languages: no caption label, check box or
// radio option of their shown controls is narrower or lower than its text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/startup.h"
#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/buttons.h"
#include "platform/gui/class_registry.h"
#include "platform/gui/form.h"
#include "shell/desktop/form_classes.h"
#include "tests/ui/controls/caption_fit_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/root_form.h"

namespace qzv::test {
namespace {

// The registry is left as the test found it.
void Unregister_All_But(const std::vector<std::string>& before) {
    plat::Class_Registry& registry = plat::Class_Registry::Global();
    for (const std::string& name : registry.Names())
        if (std::find(before.begin(), before.end(), name) == before.end())
            registry.Unregister(name);
}

TEST(Form_Captions, TheUsersAndGroupsFormsShowTheirCaptionsWholeInBothLanguages) {
    Startup startup;
    // The check sees a radio option pressed below its text's height.
    {
        plat::Owned<plat::Form> form{plat::Make<plat::Form>(nullptr)};
        auto* group = plat::Make<plat::Radio_Group>(form.get());
        group->set_Parent(form.get());
        group->set_Items({"عربى", "لاتينى", "Latin"});
        group->SetBounds(0, 0, 120, 30);
        EXPECT_EQ(Clipped_Captions(*form).size(), 3u);
    }
    plat::Class_Registry& registry = plat::Class_Registry::Global();
    const std::vector<std::string> before = registry.Names();
    Register_Sys_Forms();
    for (const char* name : {"TSecurity_Form", "TGroup_Security_Form"}) {
        plat::Owned<plat::Component> made{registry.Create(name, nullptr)};
        auto* form = dynamic_cast<U_Abs_form*>(made.get());
        ASSERT_NE(form, nullptr) << name;
        for (T_Language language : {LATIN, ARABIC}) {
            form->Set_Lang(language);
            for (const std::string& clipped : Clipped_Captions(*form))
                ADD_FAILURE() << name << (language == LATIN ? " Latin: " : " Arabic: ") << clipped;
        }
    }
    Unregister_All_But(before);
}

// Every form the system and the direct-selling program register, as made from its class name.
TEST(Form_Captions, EveryRegisteredFormShowsItsCaptionsWholeInBothLanguages) {
    Startup startup;
    plat::Class_Registry& registry = plat::Class_Registry::Global();
    const std::vector<std::string> before = registry.Names();
    Register_Sys_Forms();
    Register_DS_Forms();
    Register_DS_Ship_Forms();
    int walked = 0;
    for (const std::string& name : registry.Names()) {
        if (std::find(before.begin(), before.end(), name) != before.end()) continue;
        plat::Owned<plat::Component> made{registry.Create(name, nullptr)};
        auto* form = dynamic_cast<U_Abs_form*>(made.get());
        if (form == nullptr) continue;
        ++walked;
        for (T_Language language : {LATIN, ARABIC}) {
            form->Set_Lang(language);
            for (const std::string& clipped : Clipped_Captions(*form))
                ADD_FAILURE() << name << (language == LATIN ? " Latin: " : " Arabic: ") << clipped;
        }
    }
    EXPECT_GT(walked, 100);
    Unregister_All_But(before);
}

}  // namespace
}  // namespace qzv::test
