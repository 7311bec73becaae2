// Tests of the registration of the direct-selling program's form classes.
#include "directsales/desktop/ds_form_classes.h"

#include <gtest/gtest.h>

#include "platform/gui/class_registry.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv::test {
namespace {

// The built forms are registered under their class names; calling again is harmless.
TEST(DS_Form_Classes, RegisterWhatIsBuiltAndMayRunTwice) {
    plat::Class_Registry& registry = plat::Class_Registry::Global();
    Register_DS_Forms();
    Register_DS_Ship_Forms();
    const auto registered = registry.Names();
    Register_DS_Forms();
    Register_DS_Ship_Forms();
    EXPECT_EQ(registry.Names(), registered);
    for (const char* name :
         {"TDS_DISTR_EXTRA_DATA", "TB_DS_DISTR_TYPE", "TB_DS_BONUS_UNIT", "TB_DS_BONUS_Grp",
          "TB_DS_Qual_Unit", "TB_DS_Qual_Grp", "TB_DS_PACKAGE_UNIT", "TB_AR_SALESAREA",
          "TB_DS_CARTON", "TB_DS_ITEM_CATEGORY", "TP_DS_CHANGE_DISTR", "TP_DS_REMOVE_PROGRAMS",
          "TP_DS_INV_INFO", "TP_DS_SHIP_DLV_POST2GL", "TT_DS_SHIPMENT_PAYMENT"}) {
        plat::Owned<plat::Component> form{registry.Create(name, nullptr)};
        EXPECT_NE(form.get(), nullptr) << name;
    }
}

}  // namespace
}  // namespace qzv::test
