// The invoice form by the keyboard alone, offscreen: the lines typed into the grid with Tab and
// Down, and the offers filled by the button's Alt key.
#include <gtest/gtest.h>

#include <string>

#include "platform/gui/keys.h"
#include "tests/invoices/desktop/abs_inv_lines_fixture.h"
#include "ui/grids/db_grid.h"

namespace qzv::test {
namespace {

class Inv_Keyboard_Test : public Abs_Inv_Lines_Test {
protected:
    static void pump() {
        test::Pump_Until([] { return false; }, 30);
    }
    static void key(plat::Key_Code k, plat::Shift_State shift = 0) {
        plat::Send_Key(k, shift);
        pump();
    }
    static void type(const std::string& text) {
        plat::Type_Text(text);
        pump();
    }
    static std::string current_col(TD_E_ABS_INV& form) {
        return form.Items_Grid()->Current_Col_Id();
    }
};

// Tab from the item goes to the store quantity (the invoiced quantity follows it unless "Change
// Qty" is ticked), Down opens the next line at its item.
TEST_P(Inv_Keyboard_Test, LinesTypedWithTabAndDownThenTheOffersByAltO) {
    TD_E_ABS_INV& form = open_lines();
    form.Show();
    pump();
    ctrl(form, "DISTR_ID").set_AsText("D02");
    O_Grid* grid = form.Items_Grid();
    grid->SetFocus();
    grid->set_Current_Row(1);
    grid->set_Current_Col_Id("ITEM_ID");
    pump();
    type("I14");
    key(plat::vk::tab);
    EXPECT_EQ(current_col(form), "ST_QTY");
    type("2");
    // Down opens the next line at its item, and the focus stays in the grid.
    key(plat::vk::down);
    EXPECT_EQ(grid->Current_Row(), 2);
    EXPECT_EQ(current_col(form), "ITEM_ID");
    EXPECT_NE(form.ActiveControl(), ctrl(form, "DOC_ID").edit_ctrl());
    EXPECT_EQ(num(form, "ST_QTY", 1), 2);
    type("I105");
    key(plat::vk::tab);
    type("1");
    key(plat::vk::tab);
    EXPECT_EQ(num(form, "ST_QTY", 2), 1);
    // Alt+O fills the offers, after which the lines may be saved.
    EXPECT_EQ(form.F_Change_Flag, Logic_True);
    key('O', plat::shift::alt);
    EXPECT_EQ(form.F_Change_Flag, Logic_False);
}

INSTANTIATE_TEST_SUITE_P(Backends, Inv_Keyboard_Test, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv::test
