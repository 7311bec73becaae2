// Tests of the shipment posting parameters on both databases: the eight keys with their
// dictionaries, the three levels, and the shared object loaded once until it is reloaded.
#include "shipments/ship_params.h"

#include <gtest/gtest.h>

#include "core/os_helpers.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv {
namespace {

// Checks how posting parameters are read from the parameter table and how long the shared object
// keeps them. Rows are stored before the first Get_DS_Ship_Params call of a test, since that call
// loads the values. Later changes to the table show after Reload_DS_Ship_Params.
class Ship_Params_Test : public test::DS_Db_Test {};

TEST_P(Ship_Params_Test, EightTextKeysReadFromTheThreeLevels) {
    ASSERT_EQ(DS_Ship_Param_Keys().size(), 8u);
    // One key is stored at each level: NO, ADMIN and the name of this computer. Each must be found
    // without naming its level.
    param("DS_SHIP_CASHBOX_GL_AC", "NO", "1101");
    param("DS_SHIP_CUSTODY_GL_AC", "ADMIN", "1202");
    param("DS_SHIP_JVR_TYPE", Get_Computer_Name(), "JV");
    TC_DS_Ship_Params& params = Get_DS_Ship_Params();
    EXPECT_EQ(params.Text("DS_SHIP_CASHBOX_GL_AC"), "1101");
    EXPECT_EQ(params.Text("DS_SHIP_CUSTODY_GL_AC"), "1202");
    EXPECT_EQ(params.Text("DS_SHIP_JVR_TYPE"), "JV");
    EXPECT_EQ(params.Text("DS_SHIP_REVENUE_EXTRA_GL_AC"), "");
    for (const T_Ship_Param_Key& key : DS_Ship_Param_Keys()) {
        const O_Abs_Property* prop = params.Param_By_Key(key.Key);
        ASSERT_NE(prop, nullptr) << key.Key;
        EXPECT_EQ(prop->Dict_Id(), key.Dict_Id) << key.Key;
        EXPECT_EQ(prop->Prop_Type(), PROPERTY_TEXT) << key.Key;
    }
}

TEST_P(Ship_Params_Test, SharedObjectKeepsItsValuesUntilReloaded) {
    param("DS_SHIP_CASHBOX_GL_AC", "NO", "1101");
    TC_DS_Ship_Params& params = Get_DS_Ship_Params();
    // Written straight to the physical table over a separate connection, so the shared object has
    // no part in the change.
    outside_.execute("UPDATE " + phys("S_PARAM_TBL") +
                     " SET PARAM_VAL='1999' WHERE PARAM_ID='DS_SHIP_CASHBOX_GL_AC'");
    // The same address shows that no second object was made; the old value 1101 shows that the
    // table was not read again.
    EXPECT_EQ(&Get_DS_Ship_Params(), &params);
    EXPECT_EQ(Get_DS_Ship_Params().Text("DS_SHIP_CASHBOX_GL_AC"), "1101");
    Reload_DS_Ship_Params();
    EXPECT_EQ(Get_DS_Ship_Params().Text("DS_SHIP_CASHBOX_GL_AC"), "1999");
}

INSTANTIATE_TEST_SUITE_P(Backends, Ship_Params_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
