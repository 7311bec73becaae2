// Offscreen test of the sales-order report opened from the shipment form: the registered
// sales-order enquiry shown with the session and the language.
#include "shipments/desktop/sales_order_report.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "tests/shipments/shipment_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/form_ids.h"

namespace qzv::test {
namespace {

// Opens the sales-order enquiry through Show_Sales_Order_Trans and then finds it among the open
// forms by its id to check what it was given. SetUp starts the master dictionaries and registers
// the forms before the test asks for one; TearDown empties the dictionary lists before ending
// those dictionaries and closing the database fixture.
class Sales_Order_Report : public Shipment_Test {
protected:
    void SetUp() override {
        Shipment_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        Register_DS_Forms();
    }
    void TearDown() override {
        Get_Module_Dict_List().clear_data();
        Clear_Dict_On_Disk_Ids();
        DS_Master_Dicts_End();
        Shipment_Test::TearDown();
    }
};

TEST_P(Sales_Order_Report, ShowsTheEnquiryWithSessionAndLanguage) {
    ASSERT_TRUE(Show_Sales_Order_Trans(sid_, ARABIC));
    o_preForm* shown = Find_Open_PreForm("Q_DS_SALES_ORDER_TRANS");
    // Fatal, because the lines below use the pointer; the later checks are not, so the form is
    // still freed when one fails.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->session_id(), sid_);
    EXPECT_EQ(shown->Language(), ARABIC);
    // The form stays open after the call, so the test frees it before TearDown takes the
    // dictionaries away.
    shown->Free();
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Order_Report, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv::test
