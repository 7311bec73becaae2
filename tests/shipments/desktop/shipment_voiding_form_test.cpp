// Offscreen tests of the shipment voiding form on both databases: a shipment whose goods are all
// returned is voided with its charge returned, one with goods still invoiced keeps the process
// button off, and a number that may not be voided is refused.
#include "shipments/desktop/shipment_voiding_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/dates.h"
#include "core/main_settings.h"
#include "tests/shipments/shipment_process_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/tool_bars.h"

namespace qzv::test {
namespace {

// Takes three shipments through the voiding form and reads the outcome from the tables. open_form
// gives a started form that the test owns, and enter sets a control's text and returns the answer
// of its validation. Two gates are told apart: the number may be refused outright, or accepted
// with the process button left off. The shipments are stored before the form is opened, and the
// void box is ticked before Do_Process.
class Shipment_Voiding_Form : public Shipment_Process_Test {
protected:
    void SetUp() override {
        Shipment_Process_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
    }
    plat::Owned<TP_DS_Shipment_Voiding> open_form() {
        plat::Owned<TP_DS_Shipment_Voiding> form{plat::Make<TP_DS_Shipment_Voiding>(nullptr)};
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
};

TEST_P(Shipment_Voiding_Form, AReturnedShipmentIsVoided) {
    std::string charge;
    // The charge invoice comes first because its number, returned in charge, is stored on SH1;
    // without it the rest of the test has no meaning.
    ASSERT_EQ(Write_Charge_Invoice(sid_, writer_, doc_, 50, charge), 0);
    // Invoiced less returned leaves 1257 - 1200 = 57 here, and SH1 names a charge invoice. SH2
    // leaves 1300 - 1200 = 100 and names none, so its goods count as still invoiced.
    shipment("SH1", {{"SHIPMENT_STATUS", "2"},
                     {"VOID", "0"},
                     {"SHIP_AMOUNT_INV_ID", charge},
                     {"INVOICES_TOTAL", "1257"},
                     {"RETURN_TOTAL", "1200"},
                     {"DOC_DATE", Today_Date_Text()}});
    shipment("SH2", {{"SHIPMENT_STATUS", "2"},
                     {"VOID", "0"},
                     {"INVOICES_TOTAL", "1300"},
                     {"RETURN_TOTAL", "1200"},
                     {"DOC_DATE", Today_Date_Text()}});
    shipment("SH3", {{"SHIPMENT_STATUS", "3"}, {"VOID", "0"}});
    plat::Owned<TP_DS_Shipment_Voiding> form = open_form();
    EXPECT_EQ(enter(form->DS_SHIPMENT, "SH3"), Logic_False);
    EXPECT_EQ(enter(form->DS_SHIPMENT, "SH2"), Logic_True);
    // SH2 passed its validation, so the open amount shows in the button alone and not in a
    // refusal.
    EXPECT_FALSE(form->PForm_ToolBar()->btn_enable("SYS_BTN_PROCESS"));
    ASSERT_EQ(enter(form->DS_SHIPMENT, "SH1"), Logic_True);
    EXPECT_TRUE(form->PForm_ToolBar()->btn_enable("SYS_BTN_PROCESS"));
    form->VOID->set_Checked(true);
    form->Do_Process(nullptr);
    // Status and void mark are joined into one text, so "9 1" means status 9 with VOID set.
    EXPECT_EQ(column("DS_SHIPMENT_TBL", "SHIPMENT_STATUS", "DS_SHIPMENT='SH1'", "1") + " " +
                  column("DS_SHIPMENT_TBL", "VOID", "DS_SHIPMENT='SH1'", "1"),
              "9 1");
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='RD' AND DS_SHIPMENT='SH1'"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Voiding_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
