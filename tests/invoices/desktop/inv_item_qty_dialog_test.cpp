// Offscreen tests of the invoice item quantity dialog on SQLite and MariaDB, over the cash
// invoice form's line grid: the popup entry that opens it, the item list of the ordinary lines,
// the line it is opened on, an item only on prize lines refused, an invalid quantity restored when
// the dialog closes, and a return line's lower stock quantity taken with its quantity and the row
// marked for return.
#include "invoices/desktop/inv_item_qty_dialog.h"

#include <gtest/gtest.h>

#include "shell/desktop/popup_menus.h"
#include "tests/invoices/desktop/abs_inv_form_fixture.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/typed_edits.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Inv_Item_Qty_Dialog_Test : public Abs_Inv_Form_Test {
protected:
    void SetUp() override {
        Abs_Inv_Form_Test::SetUp();
        if (HasFatalFailure()) return;
        // I14 in stock, so its store quantities pass the line's stock check.
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "ST_RC_STI_I"},
                                            {"VOU_ID", "VI14"},
                                            {"STORE_ID", Store_Id},
                                            {"ITEM_ID", "I14"},
                                            {"QTY", "10"},
                                            {"VOU_SIGN", "1"}});
    }
    // A line put on the form's grid as loaded: item, quantities, kind and reservation mark.
    static void grid_line(O_Grid& grid, const char* item, double qty, double st_qty,
                          const char* gift, const char* can_dlv) {
        const int row = grid.Get_New_Row();
        grid.get_column_by_id("ITEM_ID")->Set_AsText(row, item);
        grid.get_column_by_id("ITEM_ID")->assign_Old_Value_Cell(row);
        grid.get_column_by_id("QTY")->Set_AsNum(row, qty);
        grid.get_column_by_id("ST_QTY")->Set_AsNum(row, st_qty);
        grid.get_column_by_id("GIFT_TYPE")->Set_AsText(row, gift);
        grid.get_column_by_id("CAN_DLV")->Set_AsText(row, can_dlv);
    }
    plat::Owned<TUPDATE_INV_ITEM> dialog(O_Grid& grid) {
        plat::Owned<TUPDATE_INV_ITEM> made{plat::Make<TUPDATE_INV_ITEM>(nullptr)};
        made->set_release_On_Close(false);
        made->set_session_id(sid_);
        made->Voucher_Grid = &grid;
        made->FormShow(made.get());
        return made;
    }
    static double qty(O_Grid& grid, const char* col, int row) {
        return static_cast<double>(grid.get_column_by_id(col)->Get_AsNum(row));
    }
};

TEST_P(Inv_Item_Qty_Dialog_Test, QuantitiesOfAnOrdinaryLine) {
    TD_E_ABS_INV& form = open();
    O_Grid& grid = *form.Items_Grid();
    ASSERT_NE(grid.Grid_Popup_Menu()->Get_Menu_By_Name("_GRID_UPDATE_INV_ITEM"), nullptr);
    grid.Init_Data();
    {
        auto none = dialog(grid);
        EXPECT_EQ(none->Item_Filter(), "(A.ITEM_ID = \"00000000000000000000\")");
    }
    grid_line(grid, "I105", 1, 1, "7", "0");
    grid_line(grid, "I14", 2, 2, "0", "1");
    const int line = grid.Row_Count();

    auto dlg = dialog(grid);
    EXPECT_EQ(dlg->Item_Filter(), "(A.ITEM_ID = \"I14\")");
    // An item only on a prize line.
    dlg->ITEM_ID->set_AsText("I105");
    EXPECT_EQ(dlg->ITEM_IDValidate(), -1106);
    EXPECT_FALSE(dlg->Valid_Data());

    dlg->ITEM_ID->set_AsText("I14");
    ASSERT_EQ(dlg->ITEM_IDValidate(), 0);
    EXPECT_EQ(dlg->Grid_Row_No(), line);
    EXPECT_TRUE(dlg->NEW_QTY_Editable());
    EXPECT_EQ(dlg->OLD_QTY->AsNum(), 2);
    // A quantity below the stock quantity, then closing: both quantities back.
    dlg->NEW_QTY->set_AsNum(1);
    EXPECT_EQ(dlg->NEW_QTYValidate(), 1135);
    // The quantities put back count as a change of the sale line: the offer's prize line goes.
    dlg->FormClose(dlg.get());
    ASSERT_EQ(Trim_Text(grid.Get_astext("ITEM_ID", 1)), "I14");
    EXPECT_EQ(qty(grid, "QTY", 1), 2);
    EXPECT_EQ(qty(grid, "ST_QTY", 1), 2);
}

// Opened from a grid line: an ordinary line's item is chosen with its name and quantities, a
// prize line chooses nothing; the new quantities are captioned apart from the old ones; closing
// without a change leaves the line as it was.
TEST_P(Inv_Item_Qty_Dialog_Test, StartsOnTheItemOfTheLine) {
    TD_E_ABS_INV& form = open();
    O_Grid& grid = *form.Items_Grid();
    grid.Init_Data();
    grid_line(grid, "I105", 1, 1, "7", "0");
    grid_line(grid, "I14", 2, 2, "0", "1");
    const int line = grid.Row_Count();
    grid.get_column_by_id("ITEM_NAME")->Set_LText(line, "Item I14");

    plat::Owned<TUPDATE_INV_ITEM> dlg{plat::Make<TUPDATE_INV_ITEM>(nullptr)};
    dlg->set_release_On_Close(false);
    dlg->set_session_id(sid_);
    dlg->set_Language(LATIN);
    dlg->Voucher_Grid = &grid;
    EXPECT_NE(dlg->NEW_QTY->Caption().LText(), dlg->OLD_QTY->Caption().LText());
    EXPECT_NE(dlg->NEW_ST_QTY->Caption().LText(), dlg->OLD_ST_QTY->Caption().LText());
    dlg->Start_With_Row(1);  // a prize line
    EXPECT_EQ(dlg->ITEM_ID->AsText(), "");
    EXPECT_TRUE(messages_.texts.empty());
    dlg->Start_With_Row(line);
    EXPECT_EQ(dlg->ITEM_ID->AsText(), "I14");
    EXPECT_EQ(dlg->Grid_Row_No(), line);
    EXPECT_EQ(dlg->ITEM_Name->AsText(), "Item I14");
    EXPECT_EQ(dlg->OLD_ST_QTY->AsNum(), 2);
    EXPECT_EQ(dlg->NEW_QTY->AsNum(), 2);
    dlg->FormShow(dlg.get());
    EXPECT_FALSE(dlg->Valid_Data());
    // Putting the quantities back removes the prize line above: the dialog follows its line.
    dlg->FormClose(dlg.get());
    ASSERT_EQ(Trim_Text(grid.Get_astext("ITEM_ID", 1)), "I14");
    EXPECT_EQ(qty(grid, "QTY", 1), 2);
    EXPECT_EQ(qty(grid, "ST_QTY", 1), 2);
    EXPECT_EQ(dlg->Grid_Row_No(), 1);
}

// A lower stock quantity on a line of a cash return: the line's quantity follows, and closing with
// valid data marks the row for return.
TEST_P(Inv_Item_Qty_Dialog_Test, LoweringTheStockQuantityOfAReturnLine) {
    Register_DS_Forms();
    auto* made = plat::Class_Registry::Global().Create("TD_E_RC_INV", nullptr);
    forms_.emplace_back(made);
    auto* form = dynamic_cast<TD_E_ABS_INV*>(made);
    ASSERT_NE(form, nullptr);
    form->set_session_id(sid_);
    for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
        form->set_perm_item(right, Logic_True);
    form->force_Start_Form();
    O_Grid& grid = *form->Items_Grid();
    grid.Init_Data();
    grid_line(grid, "I14", 2, 2, "0", "1");
    const int line = grid.Row_Count();
    for (const char* old : {"OLD_QTY", "OLD_ST_QTY"})
        grid.get_column_by_id(old)->Set_AsNum(line, 2);
    grid.get_column_by_id("RETURN_ROW")->Set_AsText(line, "0");

    auto dlg = dialog(grid);
    dlg->ITEM_ID->set_AsText("I14");
    ASSERT_EQ(dlg->ITEM_IDValidate(), 0);
    dlg->NEW_ST_QTY->set_AsNum(1);
    EXPECT_EQ(dlg->NEW_ST_QTYValidate(), 0)
        << (messages_.texts.empty() ? ""
                                    : messages_.texts.front() + " | " + messages_.texts.back());
    EXPECT_EQ(dlg->NEW_QTY->AsNum(), 1);
    EXPECT_EQ(qty(grid, "ST_QTY", line), 1);
    EXPECT_EQ(qty(grid, "QTY", line), 1);
    dlg->FormClose(dlg.get());
    EXPECT_EQ(qty(grid, "ST_QTY", line), 1);
    EXPECT_EQ(qty(grid, "QTY", line), 1);
    EXPECT_EQ(grid.Get_astext("RETURN_ROW", line), "1");
}

INSTANTIATE_TEST_SUITE_P(Backends, Inv_Item_Qty_Dialog_Test,
                         ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
