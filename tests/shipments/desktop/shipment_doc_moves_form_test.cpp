// Offscreen tests of the form moving documents between shipments on both databases: an invoice of
// another open shipment typed on a new row moves with the process, and both shipments are
// re-priced; the shipment's own charge invoice cannot be marked for deletion.
#include "shipments/desktop/shipment_doc_moves_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_settings.h"
#include "shipments/shipment_totals.h"
#include "tests/shipments/shipment_process_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Shipment_Doc_Moves_Form : public Shipment_Process_Test {
protected:
    void SetUp() override {
        Shipment_Process_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
    }
    // A shipment with one invoice of the weight and a charge invoice at its price.
    void charged(const std::string& id, const std::string& inv, const char* weight) {
        shipment(id, {{"SHIPMENT_STATUS", "1"}, {"VOID", "0"}});
        inv_header("CR", inv, "D02", "2026-03-10",
                   {{"DS_SHIPMENT", id}, {"VOU_SIGN", "1"}, {"INV_WEIGHT", weight}});
        ASSERT_EQ(Update_Shipment_Totals(sid_, id), 0);
        T_Charge_Doc doc = doc_;
        doc.Shipment = id;
        std::string charge;
        ASSERT_EQ(Write_Charge_Invoice(sid_, writer_, doc, Str_To_Num(ship_num(id, "WEIGHT_PRICE")),
                                       charge),
                  0);
        outside_.execute("UPDATE " + phys("DS_SHIPMENT_TBL") + " SET SHIP_AMOUNT_INV_ID = '" +
                         charge + "' WHERE DS_SHIPMENT = '" + id + "'");
    }
    static T_Logic cell(O_Grid* grid, int row, const char* column, const std::string& text) {
        while (grid->Row_Count() < row) grid->Add_Empty_Row();
        O_Column* col = grid->get_column_by_id(column);
        col->Set_AsText(row, text);
        return col->force_Validate_Cell(row);
    }
};

TEST_P(Shipment_Doc_Moves_Form, AnInvoiceTypedMovesAndBothShipmentsAreRepriced) {
    price("C1", "P1", "1", "0000", "0", "0", "0", "10");
    charged("A", "IA1", "4.5");
    charged("B", "IB1", "1");
    plat::Owned<TP_DS_Shipment_Add_Remove> form{plat::Make<TP_DS_Shipment_Add_Remove>(nullptr)};
    form->set_release_On_Close(false);
    form->set_session_id(sid_);
    form->set_Owner_Module_Id("SA");
    form->set_Language(LATIN);
    form->Start_Form(form.get());
    form->DS_SHIPMENT->set_AsText("B");
    ASSERT_EQ(form->DS_SHIPMENT->DoValidate(), Logic_True);
    O_Grid* grid = form->INV_GRID;
    // Listed by number: the charge invoice (under the branch prefix) first, then IB1.
    const std::string charge = Trim_Text(form->SHIP_AMOUNT_INV_ID->AsText());
    ASSERT_EQ(grid->Get_astext("INV_DOC_ID", 1), charge);
    ASSERT_EQ(grid->Get_astext("INV_DOC_ID", 2), "IB1");
    EXPECT_EQ(cell(grid, 1, "INV_DEL_FLAG", "1"), Logic_False);
    grid->get_column_by_id("INV_DEL_FLAG")->Set_AsText(1, "");
    EXPECT_EQ(cell(grid, 3, "INV_DOC_ID", "IA1"), Logic_True);
    EXPECT_EQ(grid->Get_astext("INV_DS_SHIPMENT", 3), "A");
    EXPECT_EQ(Trim_Text(form->SHIP_TOTAL_WEIGHT->AsText()), "5.5");
    EXPECT_EQ(Trim_Text(form->WEIGHT_PRICE->AsText()), "60");
    form->Do_Process(nullptr);
    EXPECT_EQ(column("AR_INV_TBL", "DS_SHIPMENT", "DOC_ID='IA1'", "1"), "B");
    EXPECT_EQ(ship_nums("B", {"SHIP_TOTAL_WEIGHT", "WEIGHT_PRICE"}), "5.5 60");
    EXPECT_EQ(ship_nums("A", {"SHIP_TOTAL_WEIGHT", "WEIGHT_PRICE"}), "0 0");
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Doc_Moves_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
