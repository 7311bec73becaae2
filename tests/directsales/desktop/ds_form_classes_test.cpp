// Tests of the registration of the direct-selling program's form classes.
#include "directsales/desktop/ds_form_classes.h"

#include <gtest/gtest.h>

#include "platform/gui/class_registry.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv::test {
namespace {

// No form of the direct-selling subsystems is built yet: the calls register nothing, and
// calling them again is harmless.
TEST(DS_Form_Classes, RegisterWhatIsBuiltAndMayRunTwice) {
    plat::Class_Registry& registry = plat::Class_Registry::Global();
    const auto before = registry.Names();
    for (int run = 0; run < 2; ++run) {
        Register_DS_Forms();
        Register_DS_Ship_Forms();
    }
    EXPECT_EQ(registry.Names(), before);
}

}  // namespace
}  // namespace qzv::test
