// Offscreen tests of the shipment place change on both databases: Fill Data lists the open
// shipments within the bounds with the distributor's address for short notes and the place's
// name for empty area notes; a chosen row given a new place is written when the operator leaves
// it, an unchosen row takes no new place, and a row whose write fails keeps its place while the
// others are changed.
#include "shipments/desktop/shipment_place_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_settings.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "tests/shipments/shipment_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/date_controls.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Shipment_Place_Form : public Shipment_Test {
protected:
    void SetUp() override {
        Shipment_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        for (const char* zone : {"Z1", "Z2"})
            insert_row("DS_SHIPMENT_ZONE_TBL", {{"DS_SHIPMENT_ZONE", zone}});
        const char* places[][4] = {{"P1", "Z1", "ST1", "Beta"}, {"P2", "Z2", "ST2", "Alpha"}};
        for (const auto& p : places)
            insert_row("DS_SHIPMENT_PLACE_TBL", {{"DS_SHIPMENT_PLACE", p[0]},
                                                 {"DS_SHIPMENT_ZONE", p[1]},
                                                 {"DS_STATE", p[2]},
                                                 {"ANAME", p[3]},
                                                 {"LNAME", p[3]}});
        outside_.execute("UPDATE " + phys("DS_DISTR_TBL") +
                         " SET ADDRESS = 'Nile St 5' WHERE DISTR_ID = 'D02'");
        shipment("S1", {{"DS_SHIPMENT_ZONE", "Z1"}, {"ADDRESS_NOTES", "abcd"}});
        shipment(
            "S2",
            {{"DS_SHIPMENT_ZONE", "Z1"}, {"ADDRESS_NOTES", "Gate 12"}, {"AREA_NOTES", "North"}});
        shipment("S3", {{"DS_SHIPMENT_ZONE", "Z1"}, {"SHIPMENT_STATUS", "3"}});
    }
    void TearDown() override {
        form_.reset();
        DS_Master_Dicts_End();
        Shipment_Test::TearDown();
    }
    TP_DS_SHIPMENT_CHANGE_PLACE& open_form() {
        form_.reset(plat::Make<TP_DS_SHIPMENT_CHANGE_PLACE>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Language(LATIN);
        form_->force_Start_Form();
        form_->FROM_DATE->set_AsText("2026-03-01");
        form_->TO_DATE->set_AsText("2026-03-31");
        return *form_;
    }
    std::string cells(int row, std::initializer_list<const char*> columns) {
        std::string text;
        for (const char* c : columns)
            text += (text.empty() ? "" : "|") + Trim_Text(form_->SHIPMENT_GRID->Get_astext(c, row));
        return text;
    }
    void choose(int row, const char* place) {
        O_Grid& grid = *form_->SHIPMENT_GRID;
        grid.get_column_by_id("SELECT_COL")->Set_AsText(row, "1");
        grid.get_column_by_id("DS_SHIPMENT_PLACE_COL")->Set_AsText(row, place);
    }
    std::string place_of(const std::string& id) {
        return column("DS_SHIPMENT_TBL", "DS_SHIPMENT_PLACE", "DS_SHIPMENT='" + id + "'", "1") +
               "/" +
               column("DS_SHIPMENT_TBL", "DS_SHIPMENT_ZONE", "DS_SHIPMENT='" + id + "'", "1") +
               "/" + column("DS_SHIPMENT_TBL", "DS_STATE", "DS_SHIPMENT='" + id + "'", "1");
    }

    plat::Owned<TP_DS_SHIPMENT_CHANGE_PLACE> form_;
};

TEST_P(Shipment_Place_Form, ListedShipmentsAreSentToAnotherPlaceRowByRow) {
    TP_DS_SHIPMENT_CHANGE_PLACE& form = open_form();
    // Empty zone and place bounds take their tables' first and last codes.
    const T_Place_Change_Bounds bounds = form.Bounds();
    EXPECT_EQ(bounds.From_Zone + bounds.To_Zone + bounds.From_Place + bounds.To_Place, "Z1Z2P1P2");
    ASSERT_EQ(form.Fill_Shipments(), 0);
    EXPECT_EQ(cells(1, {"DS_SHIPMENT", "ADDRESS_NOTES", "AREA_NOTES", "DS_SHIPMENT_ZONE"}),
              "S1|Nile St 5|Beta|Z1");
    EXPECT_EQ(cells(2, {"DS_SHIPMENT", "ADDRESS_NOTES", "AREA_NOTES"}), "S2|Gate 12|North");
    EXPECT_EQ(cells(3, {"DS_SHIPMENT"}), "");

    // An unchosen row takes no new place and writes nothing.
    O_Column* place = form.SHIPMENT_GRID->get_column_by_id("DS_SHIPMENT_PLACE_COL");
    place->Set_AsText(2, "P2");
    EXPECT_EQ(place->Validate_Cell(2), Logic_False);
    EXPECT_EQ(form.Leave_Row(2), 0);
    EXPECT_EQ(place_of("S2"), "P1/Z1/");

    // A failing write keeps its row's place; the next row is still changed.
    const std::string table = phys("DS_SHIPMENT_TBL");
    if (GetParam() == "mariadb")
        outside_.execute("CREATE TRIGGER REFUSE_S1 BEFORE UPDATE ON " + table +
                         " FOR EACH ROW BEGIN IF NEW.DS_SHIPMENT = 'S1' THEN SIGNAL SQLSTATE "
                         "'45000' SET MESSAGE_TEXT = 'refused'; END IF; END");
    else
        outside_.execute("CREATE TRIGGER REFUSE_S1 BEFORE UPDATE ON " + table +
                         " WHEN NEW.DS_SHIPMENT = 'S1' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    choose(1, "P2");
    ASSERT_EQ(place->Validate_Cell(1), Logic_True);
    EXPECT_EQ(cells(1, {"DS_SHIPMENT_ZONE_COL", "DS_STATE_COL"}), "Z2|ST2");
    EXPECT_NE(form.Leave_Row(1), 0);
    EXPECT_EQ(cells(1, {"DS_SHIPMENT_PLACE", "DS_SHIPMENT_ZONE"}), "P1|Z1");
    choose(2, "P2");
    ASSERT_EQ(place->Validate_Cell(2), Logic_True);
    EXPECT_EQ(form.Leave_Row(2), 0);
    EXPECT_EQ(cells(2, {"DS_SHIPMENT_PLACE", "DS_SHIPMENT_ZONE"}), "P2|Z2");
    EXPECT_EQ(place_of("S1"), "P1/Z1/");
    EXPECT_EQ(place_of("S2"), "P2/Z2/ST2");
    outside_.execute("DROP TRIGGER REFUSE_S1");
    // A chosen row whose new place is its present one writes nothing.
    EXPECT_EQ(form.Leave_Row(2), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Place_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
