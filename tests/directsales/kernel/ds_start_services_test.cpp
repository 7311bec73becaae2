// Tests of what the direct-selling application's start reads from the database: the parameter
// switches and the open shift, over a new system database.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/touch_entry_data.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv {
namespace {

class DS_Start_Services : public test::DS_Db_Test {
protected:
    void shift(const char* id, const char* date, const char* status) {
        insert_row("DS_SHIFT_TBL",
                   {{"SHIFT_ID", id}, {"LAST_OPEN_DATE", date}, {"SHIFT_STATUS", status}});
    }
};

TEST_P(DS_Start_Services, SwitchesAreOffUntilAParameterRowTurnsThemOn) {
    TC_SA_Params& params = Get_SA_Params();
    EXPECT_EQ(params.DS_GENERATE_TAX_INV(), Logic_False);
    EXPECT_EQ(params.DS_CHANGE_PASSWORD(), Logic_False);
    EXPECT_EQ(params.DS_USE_SELF_CONTRACTOR(), Logic_False);
    EXPECT_EQ(Get_Basic_Session(sid_)->session_param().get_param_text("DS_CHANGE_PASSWORD"), "0");

    // The all-users row and the user's own row; the shared object loads again for the session.
    param("DS_GENERATE_TAX_INV", "NO", "1");
    param("DS_USE_SELF_CONTRACTOR", "ADMIN", "1");
    param("DS_CHANGE_PASSWORD", "OTHER", "1");
    Load_DS_Params_And_Srv_Center(sid_);
    EXPECT_EQ(&Get_SA_Params(), &params);
    EXPECT_EQ(params.DS_GENERATE_TAX_INV(), Logic_False);  // the load turns it off, stored or not
    EXPECT_EQ(params.DS_USE_SELF_CONTRACTOR(), Logic_True);
    EXPECT_EQ(params.DS_CHANGE_PASSWORD(), Logic_False);  // another user's row
}

TEST_P(DS_Start_Services, OpenShiftIsTheLatestOpenOneElse20011) {
    std::string id = "old", date = "old";
    EXPECT_EQ(Get_Open_Shift(sid_, "ADMIN", id, date), 20011);  // no row
    EXPECT_EQ(id, "");
    EXPECT_EQ(date, "");

    // Two shifts left open: the one opened last, whoever asks.
    shift("S1", "2026-03-01", "1");
    shift("S2", "2026-03-05", "1");
    shift("S3", "2026-03-09", "0");  // closed
    EXPECT_EQ(Get_Open_Shift(sid_, "OTHER", id, date), 0);
    EXPECT_EQ(id, "S2");
    EXPECT_EQ(date, "2026-03-05");
}

INSTANTIATE_TEST_SUITE_P(Backends, DS_Start_Services, ::testing::Values("sqlite", "mariadb"));

TEST(DS_Touch_Data, SelectedItemsHaveTheirColumns) {
    C_DS_Main_touch_Data& data = DS_Main_touch_Data();
    EXPECT_EQ(&DS_Main_touch_Data(), &data);
    EXPECT_EQ(data.entry_by_btn, 0);
    const std::pair<const char*, T_Data_Type> columns[] = {
        {"ITEM_ID", IS_TEXT}, {"ANAME", IS_TEXT}, {"LNAME", IS_TEXT},       {"BP", IS_NUMBER},
        {"PRICE", IS_NUMBER}, {"QTY", IS_NUMBER}, {"GIFT_TYPE", IS_NUMBER}, {"PAGE_NO", IS_NUMBER}};
    for (const auto& [col, type] : columns) {
        const O_Data_Column* column = data.Selected_Items.Column(col);
        ASSERT_NE(column, nullptr) << col;
        EXPECT_EQ(column->F_Data_Type, type) << col;
    }
    DS_Main_touch_Data_End();
}

}  // namespace
}  // namespace qzv
