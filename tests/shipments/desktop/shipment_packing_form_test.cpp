// Offscreen tests of the packing document on both databases: lines pack their shipments when the
// document is saved, a line taken out and the deleted document unpack them.
#include "shipments/desktop/shipment_packing_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_settings.h"
#include "dictionary/data_modules.h"
#include "dictionary/module_registration.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "tests/shipments/shipment_process_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/data_control.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

// Takes one packing document through its life on a form without a visible desktop: a refused save,
// a good save, a reopening with one line removed, and a delete. The fixture registers the document
// dictionaries under module "SA" before a form with the same owner module is opened. The test
// types lines into the grid through the fixture and reads the outcome back from the shipment
// table, so the checks cover what was stored and not what the form shows.
class Packing_Documents : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

class Shipment_Packing_Form : public Shipment_Process_Test {
protected:
    void SetUp() override {
        Shipment_Process_Test::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // tested for here.
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        documents_ = plat::Make<Packing_Documents>(nullptr);
        documents_->Module_Id = "SA";
        Add_DS_Document_Dicts(*documents_);
        ASSERT_EQ(Register_Module_Data("SA", *documents_), 0);
        Set_DS_Dicts_Numbering(sid_);
    }
    void TearDown() override {
        // The form goes first, while the dictionaries it was opened with still exist.
        form_.reset();
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        // Still null when SetUp stopped early, since TearDown runs even then.
        if (documents_ != nullptr) documents_->Free();
        Shipment_Process_Test::TearDown();
    }
    TT_DS_Shipment_Add_Packing& open_form() {
        form_.reset(plat::Make<TT_DS_Shipment_Add_Packing>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Owner_Module_Id("SA");
        form_->set_Language(LATIN);
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form_->set_perm_item(right, Logic_True);
        form_->force_Start_Form();
        return *form_;
    }
    // Returns only the verdict on the shipment code; packages and weight are written even when the
    // code is refused.
    T_Logic line(int row, const char* shipment, const char* packages, const char* weight) {
        O_Grid& grid = *form_->SHIPMENT_GRID;
        while (grid.Row_Count() < row) grid.Add_Empty_Row();
        grid.Set_astext("DS_SHIPMENT_COL", row, shipment);
        const T_Logic ok = grid.get_column_by_id("DS_SHIPMENT_COL")->force_Validate_Cell(row);
        grid.Set_astext("NO_OF_PACKING", row, packages);
        grid.Set_astext("GUID_WEIGHT", row, weight);
        return ok;
    }
    // Status, packages and weight in one text: "2 3 4.5" is status 2 with 3 packages weighing 4.5.
    std::string packed(const std::string& id) {
        return column("DS_SHIPMENT_TBL", "SHIPMENT_STATUS", "DS_SHIPMENT='" + id + "'", "1") + " " +
               ship_nums(id, {"NO_OF_PACKING", "GUID_WEIGHT"});
    }

    plat::Owned<TT_DS_Shipment_Add_Packing> form_;
    Packing_Documents* documents_ = nullptr;
};

TEST_P(Shipment_Packing_Form, SavedLinesPackTheirShipments) {
    shipment("A", {{"SHIPMENT_STATUS", "1"}, {"VOID", "0"}});
    shipment("B", {{"SHIPMENT_STATUS", "6"}, {"VOID", "0"}});
    shipment("C", {{"SHIPMENT_STATUS", "3"}, {"VOID", "0"}});
    TT_DS_Shipment_Add_Packing& form = open_form();  // replaced when opened again
    EXPECT_NE(form.do_Save_Form_Data(), 0);          // no line
    // Status 3 is refused, while 1 and 6 are accepted below. A then overwrites row 1, so C is not
    // in the saved document.
    EXPECT_EQ(line(1, "C", "1", "1"), Logic_False);
    EXPECT_EQ(line(1, "A", "3", "4.5"), Logic_True);
    EXPECT_EQ(line(2, "B", "2", "7"), Logic_True);
    ASSERT_EQ(form.do_Save_Form_Data(), 0);
    EXPECT_EQ(packed("A") + "; " + packed("B"), "2 3 4.5; 2 2 7");
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_DETAIL_TBL", "TRANS_TYPE='ADD_PACK'"), 2);

    // B's line taken out of the document opened again: B back to "1"; then the deleted
    // document unpacks A.
    const std::string number = Trim_Text(form.Ctrl("DS_SHIPMENT_TRANS")->AsText());
    ASSERT_FALSE(number.empty());
    TT_DS_Shipment_Add_Packing& again = open_form();
    again.Ctrl("DS_SHIPMENT_TRANS")->set_AsText(number);
    ASSERT_EQ(again.Ctrl("DS_SHIPMENT_TRANS")->DoValidate(), Logic_True);
    ASSERT_EQ(again.RecExist(), Logic_True);
    // Deletion goes by row number, so row 2 must be shown to hold B first.
    ASSERT_EQ(again.SHIPMENT_GRID->Get_astext("DS_SHIPMENT_COL", 2), "B");
    again.SHIPMENT_GRID->Force_Delete_Row(2);
    ASSERT_EQ(again.do_Save_Form_Data(), 0);
    // B started at status 6 yet returns to 1: unpacking does not bring back the earlier status.
    EXPECT_EQ(packed("A") + "; " + packed("B"), "2 3 4.5; 1 0 0");
    ASSERT_EQ(again.Delete_Form_Data(), Logic_True);
    EXPECT_EQ(packed("A"), "1 0 0");
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_DETAIL_TBL", "TRANS_TYPE='ADD_PACK'"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Packing_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
