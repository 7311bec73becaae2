// Offscreen test of the sales-order report opened from the shipment form: nothing while no form
// class is registered under its id; then the registered form shown with the session and the
// language.
#include "shipments/desktop/sales_order_report.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "shell/desktop/form_classes.h"
#include "tests/shipments/shipment_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/process_form.h"

namespace qzv::test {
namespace {

class TQ_Sales_Order_Trans_Stand_In : public O_PForm {
protected:
    using O_PForm::O_PForm;

public:
    void Design() override {
        Set_Dialog_Frame(this, "Q_DS_SALES_ORDER_TRANS", 300, 200, "أوامر البيع", "Sales Orders");
        Place_Process_Properties(this, "Q_DS_SALES_ORDER_TRANS");
    }
};

class Sales_Order_Report : public Shipment_Test {};

TEST_P(Sales_Order_Report, ShownOnlyWhenRegistered) {
    Main_Data().env_type = etdesktop;
    EXPECT_FALSE(Show_Sales_Order_Trans(sid_, LATIN));
    static const T_Form_Class stand_in[] = {
        Form_Class<TQ_Sales_Order_Trans_Stand_In>("TQ_DS_SALES_ORDER_TRANS")};
    Register_Form_Classes(stand_in);
    ASSERT_TRUE(Show_Sales_Order_Trans(sid_, ARABIC));
    o_preForm* shown = Find_Open_PreForm("Q_DS_SALES_ORDER_TRANS");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->session_id(), sid_);
    EXPECT_EQ(shown->Language(), ARABIC);
    shown->Free();
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Order_Report, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv::test
