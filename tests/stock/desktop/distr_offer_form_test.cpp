// Offscreen tests on SQLite and MariaDB of the distributor price offer, opened by its menu id:
// an item's price times the quantity gives the line's total to 3 decimals and the lines' totals
// the gross total; a changed quantity or item totals again; a service centre parameter naming no
// centre leaves its name empty and the offer is saved under the branch prefix with its lines.
#include "stock/desktop/distr_offer_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "directsales/kernel/ds_module_state.h"
#include "tests/stock/desktop/stock_forms_fixture.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Distr_Offer_Form_Test : public Stock_Forms_Test {
protected:
    void SetUp() override {
        Stock_Forms_Test::SetUp();
        if (HasFatalFailure()) return;
        DS_Branch_Prefix() = "01";
        Set_DS_Dicts_Numbering(sid_);
        item("I3", "0", "0", "0");
        for (const auto& [id, price] :
             {std::pair{"I14", "12.5"}, std::pair{"I105", "1.2346"}, std::pair{"I3", "4"}})
            outside_.execute("UPDATE " + phys("ST_ITEM_TBL") + " SET PRICE = " + price +
                             " WHERE ITEM_ID = '" + id + "'");
    }
    void TearDown() override {
        form_.reset();
        DS_Branch_Prefix().clear();
        Stock_Forms_Test::TearDown();
    }
    T_Logic type_item(int row, const char* item_id) {
        O_Grid& grid = *form_->ITEMS_GRID;
        while (grid.Row_Count() < row) grid.Add_Empty_Row();
        grid.Set_astext("ITEM_ID", row, item_id);
        return grid.get_column_by_id("ITEM_ID")->force_Validate_Cell(row);
    }
    void type_qty(int row, const char* qty) {
        form_->ITEMS_GRID->Set_astext("QTY", row, qty);
        form_->ITEMS_GRID->get_column_by_id("QTY")->force_Validate_Cell(row);
    }
    long double cell(const char* column, int row) {
        return Str_To_Num(Trim_Text(form_->ITEMS_GRID->Get_astext(column, row)));
    }

    plat::Owned<TT_DS_Distr_offer> form_;
};

TEST_P(Distr_Offer_Form_Test, LinesAndTheGrossTotal) {
    Get_SA_Params().Param_By_Key("SA_DEF_SL_LOC")->set_AsText("77");
    form_.reset(open_by_id<TT_DS_Distr_offer>("T_DS_DISTR_OFFER"));
    TT_DS_Distr_offer& form = *form_;
    EXPECT_EQ(form.Ctrl_Text("LOC_ID"), "77");
    EXPECT_EQ(form.Ctrl_Text("LOC_ID_NAME"), "");
    EXPECT_EQ(form.Properties()->Caption().LText(), "Sales Order");
    ASSERT_EQ(type_item(1, "I14"), Logic_True);
    type_qty(1, "3");
    EXPECT_EQ(cell("TOTAL_PRICE", 1), 37.5L);
    ASSERT_EQ(type_item(2, "I105"), Logic_True);
    type_qty(2, "3");
    // 1.2346 is kept as 1.235 (3 decimals): 3 x 1.235 = 3.705.
    EXPECT_EQ(Num_To_Str(cell("TOTAL_PRICE", 2)), "3.705");
    EXPECT_EQ(Num_To_Str(form.Ctrl("OFFER_TOTAL")->AsNum()), "41.205");
    type_qty(1, "2");
    EXPECT_EQ(Num_To_Str(form.Ctrl("OFFER_TOTAL")->AsNum()), "28.705");
    // Another item takes its own price.
    ASSERT_EQ(type_item(1, "I3"), Logic_True);
    EXPECT_EQ(cell("UNIT_PRICE", 1), 4);
    type_qty(1, "2");
    EXPECT_EQ(cell("TOTAL_PRICE", 1), 8);
    EXPECT_EQ(Num_To_Str(form.Ctrl("OFFER_TOTAL")->AsNum()), "11.705");

    ASSERT_EQ(form.do_Save_Form_Data(), 0)
        << ::testing::PrintToString(messages_.texts) << error_log_tail();
    const std::string number = Trim_Text(form.Ctrl("DS_DISTR_OFFER")->AsText());
    EXPECT_EQ(number.substr(0, 2), "01");
    EXPECT_EQ(number.size(), 12u);
    EXPECT_EQ(
        count("DS_DISTR_OFFER_TBL", "DS_DISTR_OFFER='" + number +
                                        "' AND ABS(OFFER_TOTAL-11.705)<0.0001 AND SL_LOC_ID='77'"),
        1);
    EXPECT_EQ(count("DS_DISTR_OFFER_ITEMS_TBL",
                    "DS_DISTR_OFFER='" + number + "' AND ITEM_ID='I3' AND TOTAL_PRICE=8"),
              1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Distr_Offer_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
