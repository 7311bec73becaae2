// Offscreen tests of the shipment items review form on both databases: a shipment of 3 units of
// I14 and 2 of I105 is scanned; a fourth I14 is refused; a review with I105 unscanned lists it as
// missing and records nothing; F12 sets the next scan's count; the complete review raises the
// shipment's review count with its document and clears the form.
#include "shipments/desktop/items_review_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "platform/gui/keys.h"
#include "tests/shell/password_test_support.h"
#include "tests/shipments/shipment_process_fixture.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/grids/db_grid.h"

namespace qzv::test {
namespace {

class Items_Review_Form : public Shipment_Process_Test {
protected:
    void SetUp() override {
        Shipment_Process_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        Add_Ship_Trans_Kind_Dict("DS_SHIP_ITEM_REV");
        Set_Message_Presenter(&messages_);
        shipment("SH1", {{"SENT", "0"}});
        inv_header("CR", "51", "D02", "2026-03-10",
                   {{"DS_SHIPMENT", "SH1"}, {"VOU_SIGN", "1"}, {"VOID", "0"}});
        inv_line("CR", "51", "0001", "I14", {{"QTY", "3"}, {"ST_QTY", "3"}});
        inv_line("CR", "51", "0002", "I105", {{"QTY", "2"}, {"ST_QTY", "2"}});
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                         " SET BAR_CODE_ID = '111' WHERE ITEM_ID = 'I14'");
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                         " SET BAR_CODE_ID = '222' WHERE ITEM_ID = 'I105'");
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        Shipment_Process_Test::TearDown();
    }
    static void scan(TP_DS_SHIPMENT_Items_Review& form, const char* barcode) {
        form.ITEM_BARCODE->set_AsText(barcode);
        form.ITEM_BARCODE->DoValidate();
    }
    static long double counted(TP_DS_SHIPMENT_Items_Review& form, const char* item) {
        for (const T_Review_Item& line : form.Items())
            if (line.Item_Id == item) return line.Counted;
        return -1;
    }
    Recorded_Messages messages_;
};

TEST_P(Items_Review_Form, ScansCountTheItemsAndACompleteReviewIsRecorded) {
    plat::Owned<TP_DS_SHIPMENT_Items_Review> form =
        Make_Session_Dialog<TP_DS_SHIPMENT_Items_Review>(sid_);
    form->set_Language(LATIN);
    form->Start_Form(form.get());
    form->DS_SHIPMENT->set_AsText("SH1");
    form->DS_SHIPMENT->DoValidate();
    ASSERT_EQ(form->ITEMS_GRID->Row_Count(), 2);

    for (int i = 0; i < 3; ++i) scan(*form, "111");
    EXPECT_EQ(counted(*form, "I14"), 3);
    messages_.texts.clear();
    scan(*form, "111");  // a fourth
    EXPECT_EQ(counted(*form, "I14"), 3);
    EXPECT_TRUE(messages_.last_holds("1116"));
    scan(*form, "999");
    EXPECT_TRUE(messages_.last_holds("1225"));

    // I105 never scanned: listed as missing with its whole quantity; nothing recorded.
    std::string listed;
    form->Show_Msg_Form = [&listed](TDS_Shipment_items_Msg& msg) {
        for (int row = 1; row <= msg.ITEMS_GRID->Row_Count(); ++row)
            listed += Trim_Text(msg.ITEMS_GRID->Get_astext("ITEM_ID", row)) + " " +
                      Trim_Text(msg.ITEMS_GRID->Get_astext("QTY_COL", row)) + ";";
    };
    form->Do_Process(nullptr);
    EXPECT_EQ(listed, "I105 2;");
    EXPECT_EQ(form->ok_review, Logic_False);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "DS_SHIPMENT='SH1' AND SENT='1'"), 0);

    // F12 sets the next scan's count.
    form->Ask_Count = [](long double& count) {
        count = 2;
        return true;
    };
    plat::Key_Code key = plat::vk::F(12);
    form->KeysHandling(form.get(), key, {});
    scan(*form, "222");
    EXPECT_EQ(counted(*form, "I105"), 2);
    EXPECT_EQ(form->ITEM_COUNT->AsNum(), 1);

    form->Do_Process(nullptr);
    EXPECT_EQ(form->ok_review, Logic_True);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "DS_SHIPMENT='SH1' AND SENT='1'"), 1);
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_DETAIL_TBL",
                    "TRANS_TYPE='DS_SHIP_ITEM_REV' AND DS_SHIPMENT='SH1'"),
              1);
    // Cleared for the next shipment.
    EXPECT_TRUE(form->Items().empty());
    EXPECT_TRUE(Trim_Text(form->DS_SHIPMENT->AsText()).empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, Items_Review_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
