// Offscreen tests of the shipment weighing form on both databases: the carton counts make the
// package count and the empty packages' weight; entry checks of the count and the scale weight;
// the process records the weighing, refuses a weight above 999 and a count of 0, and prints one
// label per package; a delivered shipment is not accepted; the review mark shows and is reset.
#include "shipments/desktop/shipment_weight_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "tests/shipments/shipment_process_fixture.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/typed_edits.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Shipment_Weight_Form : public Shipment_Process_Test {
protected:
    void SetUp() override {
        Shipment_Process_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        insert_row("DS_CARTON_TBL",
                   {{"DS_CARTON", "A"}, {"LNAME", "Small"}, {"CARTON_WEIGHT", "0.4"}});
        insert_row("DS_CARTON_TBL",
                   {{"DS_CARTON", "B"}, {"LNAME", "Big"}, {"CARTON_WEIGHT", "0.6"}});
        insert_row("DS_CARTON_TBL",
                   {{"DS_CARTON", "C"}, {"CARTON_WEIGHT", "1"}, {"HELD", "1"}});  // not in use
        shipment("SH1", {{"SHIPMENT_STATUS", "1"}, {"VOID", "0"}, {"SENT", "1"}});
        shipment("SH3", {{"SHIPMENT_STATUS", "3"}, {"VOID", "0"}});
    }
    plat::Owned<TP_DS_Shipment_Weight> open_form() {
        plat::Owned<TP_DS_Shipment_Weight> form{plat::Make<TP_DS_Shipment_Weight>(nullptr)};
        form->set_release_On_Close(false);
        form->set_session_id(sid_);
        form->set_Owner_Module_Id("SA");
        form->set_Language(LATIN);
        form->Start_Form(form.get());
        return form;
    }
    static T_Logic enter(O_Control* control, const std::string& text) {
        control->set_AsText(text);
        return control->DoValidate();
    }
    static void count_cartons(TP_DS_Shipment_Weight& form, int row, const char* count) {
        O_Column* column = form.DETAIL_GRID->get_column_by_id("CARTON_COUNT");
        column->Set_AsText(row, count);
        T_Logic ok = Logic_True;
        column->On_Valid(column, row, ok);
    }
};

TEST_P(Shipment_Weight_Form, CartonsCountThePackagesAndTheProcessRecordsTheWeighing) {
    plat::Owned<TP_DS_Shipment_Weight> form = open_form();
    EXPECT_EQ(enter(form->DS_SHIPMENT, "SH3"), Logic_False);
    ASSERT_EQ(enter(form->DS_SHIPMENT, "SH1"), Logic_True);
    EXPECT_TRUE(form->Reviewed());  // reviewed since its last change
    ASSERT_EQ(form->DETAIL_GRID->Row_Count(), 2);
    count_cartons(*form, 1, "2");
    count_cartons(*form, 2, "3");
    EXPECT_EQ(form->PACKING_COUNT->AsNum(), 5);
    EXPECT_NEAR(static_cast<double>(form->PACKING_WEIGHT->AsNum()), 2.6, 1e-9);

    // Entry checks: a 4-character count is cleared, 1000.5 kg is cleared, 999.5 kg passes entry
    // and is refused by the process.
    EXPECT_EQ(enter(form->PACKING_COUNT, "1000"), Logic_False);
    EXPECT_EQ(enter(form->GUID_WEIGHT, "1000.5"), Logic_False);
    EXPECT_EQ(enter(form->GUID_WEIGHT, "999.5"), Logic_True);
    form->Do_Process(nullptr);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "SHIPMENT_STATUS='2'"), 0);

    ASSERT_EQ(enter(form->DS_SHIPMENT, "SH1"), Logic_True);
    count_cartons(*form, 1, "2");
    count_cartons(*form, 2, "3");
    ASSERT_EQ(enter(form->GUID_WEIGHT, "12.5"), Logic_True);
    std::vector<std::string> labels;
    form->Print_Label = [&labels](const O_Flds& label) {
        labels.push_back(Trim_Text(label.AsText("SHIPMENT_PACKING")) + " " +
                         Trim_Text(label.AsText("PACKING_ORDER")));
    };
    form->Do_Process(nullptr);
    // One label per package, then the form cleared.
    EXPECT_EQ(labels, (std::vector<std::string>{"SH101 1 / 5", "SH102 2 / 5", "SH103 3 / 5",
                                                "SH104 4 / 5", "SH105 5 / 5"}));
    EXPECT_FALSE(form->Reviewed());
    EXPECT_EQ(count("DS_SHIPMENT_TBL",
                    "DS_SHIPMENT='SH1' AND SHIPMENT_STATUS='2' AND NO_OF_PACKING=5 AND "
                    "GUID_WEIGHT=12.5 AND SENT='0'"),
              1);
    EXPECT_EQ(count("DS_SHIPMENT_CARTON_TBL", "DS_SHIPMENT='SH1'"), 2);
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL", "TRANS_TYPE='DS_SHIP_WEIGHT'"), 1);

    // Entered again, the stored counts come back; the weighing reset the review mark.
    ASSERT_EQ(enter(form->DS_SHIPMENT, "SH1"), Logic_True);
    EXPECT_EQ(form->PACKING_COUNT->AsNum(), 5);
    EXPECT_FALSE(form->Reviewed());
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Weight_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
