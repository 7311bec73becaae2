// Offscreen tests of the shipment renumbering form on both databases: the present and new numbers
// checked in the grid, and the process moving the shipment and its invoices to the new number.
#include "shipments/desktop/shipment_renumber_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_settings.h"
#include "tests/shipments/shipment_process_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

// Drives the renumbering forms without a user: text is typed into grid cells, each column's own
// check answers, and Do_Process writes the result, which is read back from the tables. SetUp adds
// the desktop environment to the base fixture. Shipments and invoices are inserted before anything
// is typed, because the checks depend on them. One test moves a shipment to a new number, the
// other sets a reference and leaves the number alone.
class Shipment_Renumber_Form : public Shipment_Process_Test {
protected:
    void SetUp() override {
        Shipment_Process_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
    }
    // The cell typed on the row and validated.
    static T_Logic type_cell(TP_DS_Shipment_Change& form, int row, const char* column,
                             const std::string& text) {
        // Rows count from 1, so row 1 adds a row to an empty grid, and a second call for row 1
        // types over the same cell.
        O_Grid* grid = form.GRID;
        while (grid->Row_Count() < row) grid->Add_Empty_Row();
        O_Column* col = grid->get_column_by_id(column);
        col->Set_AsText(row, text);
        return col->force_Validate_Cell(row);
    }
};

TEST_P(Shipment_Renumber_Form, TypedNumbersAreCheckedAndTheProcessRenumbers) {
    shipment("B1000", {{"SHIPMENT_STATUS", "1"}, {"VOID", "0"}, {"SHIPMENT_AMOUNT", "75"}});
    shipment("B2000", {{"SHIPMENT_STATUS", "6"}, {"VOID", "0"}});
    inv_header("CR", "I1", "D02", "2026-03-10", {{"DS_SHIPMENT", "B1000"}});
    plat::Owned<TP_DS_Shipment_Change> form{plat::Make<TP_DS_Shipment_Change>(nullptr)};
    // The Owned pointer holds the form, so closing it must not release it as well.
    form->set_release_On_Close(false);
    form->set_session_id(sid_);
    form->set_Owner_Module_Id("SA");
    form->set_Language(LATIN);
    form->Start_Form(form.get());

    // B2000 at status 6 is refused, while B1000 at status 1 passes and brings its distributor into
    // the row.
    EXPECT_EQ(type_cell(*form, 1, "DS_SHIPMENT_COL", "B2000"), Logic_False);
    EXPECT_EQ(type_cell(*form, 1, "DS_SHIPMENT_COL", "B1000"), Logic_True);
    EXPECT_EQ(form->GRID->get_column_by_id("SHIPMENT_DISTR_ID")->Get_AsText(1), "D02");
    // A new number must be free: B2000 belongs to a stored shipment, B1001 to none.
    EXPECT_EQ(type_cell(*form, 1, "NEW_DS_SHIPMENT_COL", "B2000"), Logic_False);
    EXPECT_EQ(type_cell(*form, 1, "NEW_DS_SHIPMENT_COL", "B1001"), Logic_True);
    form->Do_Process(nullptr);
    // The condition 1=1 takes in the whole table, so this also shows that B1000 is gone and B2000
    // kept its number.
    EXPECT_EQ(column("DS_SHIPMENT_TBL", "DS_SHIPMENT", "1=1", "DS_SHIPMENT"), "B1001 B2000");
    EXPECT_EQ(column("AR_INV_TBL", "DS_SHIPMENT", "DOC_ID='I1'", "1"), "B1001");
}

TEST_P(Shipment_Renumber_Form, TheReferenceFormSetsTheTypedReferences) {
    shipment("S1", {{"VOID", "0"}});
    shipment("SV", {{"VOID", "1"}});
    plat::Owned<TP_DS_Shipment_REF_NO_Change> form{
        plat::Make<TP_DS_Shipment_REF_NO_Change>(nullptr)};
    form->set_release_On_Close(false);
    form->set_session_id(sid_);
    form->set_Owner_Module_Id("SA");
    form->set_Language(LATIN);
    form->Start_Form(form.get());
    O_Grid* grid = form->Grid;
    grid->Add_Empty_Row();
    O_Column* shipment_col = grid->get_column_by_id("DS_SHIPMENT_COL");
    shipment_col->Set_AsText(1, "SV");
    // SV is void and is refused; S1 then replaces it on the same row.
    EXPECT_EQ(shipment_col->force_Validate_Cell(1), Logic_False);
    shipment_col->Set_AsText(1, "S1");
    EXPECT_EQ(shipment_col->force_Validate_Cell(1), Logic_True);
    grid->get_column_by_id("REF_NO")->Set_AsText(1, "R-77");
    form->Do_Process(nullptr);
    EXPECT_EQ(column("DS_SHIPMENT_TBL", "REF_NO", "DS_SHIPMENT='S1'", "1"), "R-77");
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Renumber_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
