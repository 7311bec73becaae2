// A setting changed for a while is put back when its guard goes, in reverse order for nested
// guards, and when an exception passes through.
#include "core/scoped_setting.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/main_settings.h"

namespace qzv {
namespace {

TEST(ScopedSetting, RestoresWhenAnExceptionPasses) {
    T_Logic& code_page = Main_Data().Code_Page_127;
    code_page = Logic_False;
    EXPECT_THROW(
        {
            const Scoped_Setting other_variant(code_page, Logic_True);
            EXPECT_EQ(code_page, Logic_True);
            throw std::runtime_error("record unreadable");
        },
        std::runtime_error);
    EXPECT_EQ(code_page, Logic_False);
}

TEST(ScopedSetting, NestedGuardsRestoreInReverseOrder) {
    std::string setting = "start";
    {
        const Scoped_Setting outer(setting, std::string("outer"));
        {
            const Scoped_Setting inner(setting, std::string("inner"));
            EXPECT_EQ(setting, "inner");
        }
        EXPECT_EQ(setting, "outer");
    }
    EXPECT_EQ(setting, "start");
}

}  // namespace
}  // namespace qzv
