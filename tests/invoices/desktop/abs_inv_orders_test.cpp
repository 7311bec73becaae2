// Offscreen tests, on both engines, of a sales order taken into the cash invoice form: the
// header and the sale lines ("IS_ORDER") taken from the order typed in SO_ID, a closed order
// refused, a bulk order refused on an order shipment, and the order closed and reopened by the
// form; and of the programme item dialogs: the programme items listed newest first, and the swap
// of a programme line within the store's balance.
#include <gtest/gtest.h>

#include <string>

#include "core/data_table.h"
#include "directsales/kernel/offer_bp.h"
#include "invoices/desktop/program_items_dialogs.h"
#include "tests/invoices/desktop/abs_inv_form_fixture.h"

namespace qzv::test {
namespace {

// The orders and their stock transfer are rows written straight into the database, so each test
// starts from the same two orders: SO1, open and with a bulk reference, and SO2, closed. The form
// under test reads them as it would any stored order, and order_state reads the result back
// without going through the form. Program_Dialogs_Test builds on this set-up as well.
class Inv_Orders_Form_Test : public Abs_Inv_Form_Test {
protected:
    void SetUp() override {
        Abs_Inv_Form_Test::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // rows below would be written to a database that may not be ready.
        if (HasFatalFailure()) return;
        // The order and item dictionaries are registered before any form is opened, since
        // open_orders loads them through the form's own controls. Each is keyed by its table's
        // number column, DOC_ID or ITEM_ID.
        for (const auto& [id, table, key] :
             {std::tuple{"SA_SA_ORDER", "SA_SALES_ORDER_HEADER_TBL", "DOC_ID"},
              std::tuple{"ST_ITEM", "ST_ITEM_TBL", "ITEM_ID"}}) {
            auto dict = New_Dict();
            dict->set_Name(id);
            dict->set_Fld_Names_Arab(key);
            dict->set_master_Table_Info_Name(table);
            // release() ends the local ownership, so the module list is handed a plain pointer
            // that this loop no longer frees.
            Get_Module_Dict_List().Add(dict.release());
        }
        param("DS_SHOW_ORDER_IN_INVOICE", "NO", "1");
        param("DS_USE_ORDER_DATE_WITH_PROGRAMS", "NO", "1");
        // SO1 has a sale line of 4 I14 (gift type 0) and a gift line of 1 I105 (gift type 7), so a
        // test can tell which of the two reaches the invoice.
        orders_order("SO1", "0", "BULK7-0001");
        orders_line("SO1", "1", "I14", "0", "4");
        orders_line("SO1", "2", "I105", "7", "1");
        orders_order("SO2", "1", "");
        // Both orders name RSO1 in QUOT_ID. The closing test expects the details table to be empty
        // afterwards, so a further detail row seeded here would break it unless closing the order
        // removed it too.
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "ST_RS_RSO_O"}, {"VOU_ID", "RSO1"}});
        insert_row("ST_TRANS_DETAILS_TBL",
                   {{"TRANS_TYPE", "ST_RS_RSO_O"}, {"VOU_ID", "RSO1"}, {"ITEM_ID", "I14"}});
    }
    // The bulk reference goes into ADELIVERY. LDELIVERY is left unset because closing the order
    // writes the invoice number there.
    void orders_order(const std::string& id, const std::string& closed, const std::string& ref) {
        insert_row("SA_SALES_ORDER_HEADER_TBL", {{"DOC_ID", id},
                                                 {"DOC_DATE", "2026-03-02"},
                                                 {"SL_LOC_ID", "1"},
                                                 {"CLOSEDFLAG", closed},
                                                 {"DISTR_ID", "D02"},
                                                 {"QUOT_ID", "RSO1"},
                                                 {"ADELIVERY", ref},
                                                 {"AREMARKS", "طلب"},
                                                 {"LREMARKS", "Order " + id},
                                                 {"DS_SHIPMENT_PLACE", "PL1"}});
    }
    // Price, BP and BV are the same on every line, so only the item, the gift type and the
    // quantity tell two lines apart.
    void orders_line(const std::string& id, const std::string& counter, const std::string& item,
                     const std::string& gift, const std::string& qty) {
        insert_row("SA_SALES_ORDER_TRANS_TBL", {{"DOC_ID", id},
                                                {"COUNTER", counter},
                                                {"ITEM_ID", item},
                                                {"GIFT_TYPE", gift},
                                                {"QTY_REQ", qty},
                                                {"UNIT_PRICE", "30"},
                                                {"ITEM_BP", "20"},
                                                {"ITEM_BV", "6"}});
    }
    TD_E_ABS_INV& open_orders() {
        TD_E_ABS_INV& form = open();
        form.Items_Grid()->get_column_by_id("ITEM_ID")->force_Load_From_Dict();
        ctrl(form, "SO_ID").force_Load_From_Dict();
        return form;
    }
    // Setting the text alone takes nothing from the order; the validation does that, and its
    // result tells whether the order was accepted.
    static T_Logic type_order(TD_E_ABS_INV& form, const char* id) {
        ctrl(form, "SO_ID").set_AsText(id);
        return ctrl(form, "SO_ID").DoValidate();
    }
    static std::string cell(TD_E_ABS_INV& form, const char* col, int row) {
        return form.Items_Grid()->get_column_by_id(col)->Get_AsText(row);
    }
    // Gives the closed flag, LDELIVERY and QUOT_ID joined by bars: "1|INV9|" is an order closed by
    // invoice INV9 with its QUOT_ID emptied.
    std::string order_state(const std::string& id) {
        auto r =
            outside_.open_query("SELECT CLOSEDFLAG, LDELIVERY, QUOT_ID FROM " +
                                phys("SA_SALES_ORDER_HEADER_TBL") + " WHERE DOC_ID='" + id + "'");
        return r->value("CLOSEDFLAG").as_text() + "|" + r->value("LDELIVERY").as_text() + "|" +
               r->value("QUOT_ID").as_text();
    }
};

TEST_P(Inv_Orders_Form_Test, TheOrderGivesTheHeaderAndItsSaleLines) {
    TD_E_ABS_INV& form = open_orders();
    ASSERT_EQ(type_order(form, "SO1"), Logic_True)
        << (messages_.texts.empty() ? "" : messages_.texts.back());
    EXPECT_EQ(form.Ctrl_Text("DISTR_ID"), "D02");
    EXPECT_EQ(form.Ctrl_Text("DS_SHIPMENT_PLACE"), "PL1");
    EXPECT_EQ(form.F_Order_Date, "2026-03-02");
    // rfind from position 0 compares only the start of the label, so more text may follow the
    // date.
    EXPECT_EQ(form.footer_panel_label2_ltext().rfind("Order Date = 2026-03-02", 0), 0u);
    // The order's gift stays behind; its sale line is marked as the order's.
    int lines = 0;
    // Rows are counted by their item because the grid can also hold an empty row.
    for (int row = 1; row <= form.Items_Grid()->Row_Count(); ++row)
        if (!cell(form, "ITEM_ID", row).empty()) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(cell(form, "ITEM_ID", 1), "I14");
    EXPECT_EQ(cell(form, "SEARCH_FILTER", 1), "IS_ORDER");
    // The order line's QTY_REQ of 4 fills both the invoice quantity and the store quantity.
    EXPECT_EQ(form.Items_Grid()->get_column_by_id("QTY")->Get_AsNum(1), 4);
    EXPECT_EQ(form.Items_Grid()->get_column_by_id("ST_QTY")->Get_AsNum(1), 4);
    EXPECT_EQ(form.Items_Grid()->get_column_by_id("UNIT_PRICE")->Get_AsNum(1), 30);
    // The distributor stays the order's.
    EXPECT_EQ(form.Can_Change_Distr(), Logic_False);
}

TEST_P(Inv_Orders_Form_Test, ClosedAndBulkOrdersAreRefused) {
    TD_E_ABS_INV& form = open_orders();
    EXPECT_EQ(type_order(form, "SO2"), Logic_False);
    // Cleared so that the check for "bulk" can only be met by the message of the next refusal, not
    // by one left from SO2.
    messages_.texts.clear();
    // On an order shipment without a bulk stamp a bulk order is refused with its message.
    form.set_extra_value("SHIPMENT_CATEGORY", "O");
    EXPECT_EQ(type_order(form, "SO1"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("bulk"));
    // With a stamp only orders of that stamp are taken.
    form.set_extra_value("MAX_ORDER", "5");
    // SO1's reference is "BULK7-0001", so the stamp matches its first part and the order just
    // refused is now taken.
    form.set_extra_value("ORDER_STAMP", "BULK7");
    EXPECT_EQ(type_order(form, "SO1"), Logic_True);
}

TEST_P(Inv_Orders_Form_Test, SavingClosesTheOrderAndDeletingReopensIt) {
    TD_E_ABS_INV& form = open_orders();
    ASSERT_EQ(type_order(form, "SO1"), Logic_True);
    // The invoice itself is not saved here. Its number is set by hand because closing the order
    // records it there.
    form.set_Ctrl_Text("DOC_ID", "INV9");
    ASSERT_EQ(form.Close_Sales_Order("S"), 0);
    // Closing also cuts the link to the transfer: QUOT_ID goes from RSO1 to empty, and the
    // transfer's detail row is gone.
    EXPECT_EQ(order_state("SO1"), "1|INV9|");
    EXPECT_EQ(outside_.open_query("SELECT COUNT(*) AS N FROM " + phys("ST_TRANS_DETAILS_TBL"))
                  ->value("N")
                  .as_text(),
              "0");
    ASSERT_EQ(form.Close_Sales_Order("D"), 0);
    // Reopening clears the flag and the invoice number, but QUOT_ID stays empty: the link to RSO1
    // is not restored.
    EXPECT_EQ(order_state("SO1"), "0||");
}

// ---- Programme item dialogs --------------------------------------------------------------------

class Program_Dialogs_Test : public Inv_Orders_Form_Test {
protected:
    void SetUp() override {
        Inv_Orders_Form_Test::SetUp();
        if (HasFatalFailure()) return;
        // The programme runs from March to the end of April and has only a Latin name, which the
        // test of the names in both languages relies on.
        insert_row("DS_PROGRAM_OFFER_TBL", {{"DS_PROGRAM_OFFER", "P1"},
                                            {"HELD", "0"},
                                            {"PROGRAM_FROM_DATE", "2026-03-01"},
                                            {"PROGRAM_TO_DATE", "2026-04-30"},
                                            {"LNAME", "Spring"}});
        // The older invoice is inserted first, so a list with the newest first cannot come from
        // insertion order alone.
        header("CA", "A1", {{"DOC_DATE", "2026-03-03"}, {"VOU_SIGN", "1"}});
        // The last value joins the programme and the choice: the dialog shows "P1-C1211" as
        // programme P1 and choice C1211.
        line("CA", "A1", "0001", "I14", "8", "P1-C1111");
        header("CA", "A2", {{"DOC_DATE", "2026-03-10"}, {"VOU_SIGN", "1"}});
        line("CA", "A2", "0001", "I105", "8", "P1-C1211");
    }
};

TEST_P(Program_Dialogs_Test, TheProgrammeItemsNewestFirst) {
    on_item("I105", "ANAME='صنف ١٠٥', LNAME='Item 105'");
    plat::Owned<TA_DS_Show_Program_Items> dialog{plat::Make<TA_DS_Show_Program_Items>(nullptr)};
    // The owning pointer frees the dialog, so closing must not release it as well.
    dialog->set_release_On_Close(false);
    dialog->set_session_id(sid_);
    dialog->set_Language(LATIN);
    // The distributor and the date choose what is listed, so they are set before Fill.
    dialog->F_Distr_Id = "D02";
    dialog->F_Doc_Date = "2026-03-14";
    dialog->Start_Form(dialog.get());
    ASSERT_EQ(dialog->Fill(), 0);
    O_Grid* grid = dialog->BALANCE_GRID;
    ASSERT_GE(grid->Row_Count(), 2);
    EXPECT_EQ(grid->get_column_by_id("INVOICE_ID")->Get_AsText(1), "A2");
    EXPECT_EQ(grid->get_column_by_id("INVOICE_ID")->Get_AsText(2), "A1");
    EXPECT_EQ(grid->get_column_by_id("DS_PROGRAM_OFFER")->Get_AsText(1), "P1");
    EXPECT_EQ(grid->get_column_by_id("CHOICE_DESCR")->Get_AsText(1), "C1211");
    EXPECT_EQ(grid->get_column_by_id("DS_PROGRAM_OFFER_NAME")->Get_LText(1), "Spring");
    // Each language shows its own item name, and a programme without an Arabic name its other.
    O_Column* item_name = grid->get_column_by_id("ITEM_NAME");
    EXPECT_EQ(item_name->Get_AText(1), "صنف ١٠٥");
    EXPECT_EQ(item_name->Get_LText(1), "Item 105");
    EXPECT_EQ(grid->get_column_by_id("DS_PROGRAM_OFFER_NAME")->Get_AText(1), "Spring");
    // Outside every programme window nothing is listed.
    dialog->F_Doc_Date = "2026-06-01";
    // 1 June is past the programme's end on 30 April. Filling the same dialog again still
    // succeeds, and the blank first row shows that the earlier rows do not linger.
    ASSERT_EQ(dialog->Fill(), 0);
    EXPECT_EQ(grid->get_column_by_id("INVOICE_ID")->Get_AsText(1), "");
}

// A programme line of 5 swapped for an item with a balance of 2 keeps 2 in store quantity; a
// row left on its own item and an item of another category change nothing.
TEST_P(Program_Dialogs_Test, TheSwapStaysInTheCategoryAndTheStoresBalance) {
    for (const char* id : {"K1", "K2", "K3"})
        insert_row("ST_ITEM_TBL", {{"ITEM_ID", id},
                                   {"DS_ITEM_CATEGORY", "K"},
                                   {"ANAME", std::string("صنف ") + id},
                                   {"LNAME", std::string("Item ") + id}});
    insert_row("DS_OFFER_BP_TBL", {{"DS_OFFER_BP", "OP"},
                                   {"FOR_PROGRAMS", "2"},
                                   {"FROM_DATE", "2026-03-01"},
                                   {"TO_DATE", "2026-03-31"},
                                   {"OFFER_BP", "100"},
                                   {"HELD", "0"},
                                   {"IS_CATEGORY", "1"}});
    insert_row(
        "DS_OFFER_BP_PRIZE_TBL",
        {{"DS_OFFER_BP", "OP"}, {"COUNTER", "0001"}, {"DS_ITEM_CATEGORY", "K"}, {"QTY", "1"}});
    // This receipt of 2 with sign 1 gives K2 its balance of 2 in the store, below the line's 5.
    insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "ST_RC_STI_I"},
                                        {"VOU_ID", "VK2"},
                                        {"STORE_ID", Store_Id},
                                        {"ITEM_ID", "K2"},
                                        {"QTY", "2"},
                                        {"VOU_SIGN", "1"}});
    C_DS_Offer_BP_List offers;
    // 14 March lies inside the offer's window of 1 to 31 March, so OP is loaded.
    Load_Offer_BP_List(sid_, "2026-03-14", offers);
    ASSERT_EQ(offers.Count(), 1);

    TD_E_ABS_INV& form = open_orders();
    O_Grid* lines = form.Items_Grid();
    // Lines as loaded: their items are no entries left to validate.
    for (const char* item : {"K1", "K3", "I14"}) {
        const int row = lines->Get_New_Row();
        lines->get_column_by_id("ITEM_ID")->Set_AsText(row, item);
        lines->get_column_by_id("ITEM_ID")->assign_Old_Value_Cell(row);
    }
    for (int row = 1; row <= 3; ++row) {
        // Rows 1 and 2 become programme lines with gift type 8 and row 3 stays a sale line, so the
        // dialog lists two rows, K1 and K3.
        lines->get_column_by_id("GIFT_TYPE")->Set_AsNum(row, row < 3 ? 8 : 0);
        lines->get_column_by_id("QTY")->Set_AsNum(row, 5);
        lines->get_column_by_id("ST_QTY")->Set_AsNum(row, 5);
    }
    plat::Owned<TA_DS_Change_Program_Items> dialog{plat::Make<TA_DS_Change_Program_Items>(nullptr)};
    dialog->set_release_On_Close(false);
    dialog->set_session_id(sid_);
    dialog->set_Language(LATIN);
    dialog->Store_Id = Store_Id;
    // The dialog works on the invoice form's own grid, so a confirmed swap shows directly in the
    // lines.
    dialog->Invoice_Grid = lines;
    // The dialog keeps only the address of the list. The list is declared before the dialog and so
    // outlives it.
    dialog->Offer_Program_List = &offers;
    dialog->Start_Form(dialog.get());
    dialog->Fill();
    O_Grid* rows = dialog->ITEMS_OFFER_GRID;
    O_Column* other = rows->get_column_by_id("OTHER_ITEM");
    other->force_Load_From_Dict();
    ASSERT_EQ(rows->Row_Count(), 2);
    EXPECT_EQ(rows->get_column_by_id("ITEM_ID")->Get_AsText(1), "K1");
    EXPECT_EQ(rows->get_column_by_id("DS_ITEM_CATEGORY")->Get_AsText(2), "K");
    // The other item starts as the line's own, so an untouched row means no swap.
    EXPECT_EQ(other->Get_AsText(2), "K3");

    other->Set_AsText(1, "I14");
    EXPECT_EQ(other->Validate_Cell(1), Logic_False);
    other->Set_AsText(1, "K2");
    EXPECT_EQ(other->Validate_Cell(1), Logic_True);
    EXPECT_EQ(rows->get_column_by_id("OTHER_ITEM_NAME")->Get_LText(1), "Item K2");
    EXPECT_EQ(rows->get_column_by_id("OTHER_ITEM_NAME")->Get_AText(1), "صنف K2");
    // Confirms the dialog without a button. Row 1 goes from K1 to K2: its store quantity drops
    // from 5 to the balance of 2, while its invoice quantity stays 5.
    dialog->O_PFrmProp1DoIt(nullptr);
    EXPECT_EQ(lines->get_column_by_id("ITEM_ID")->Get_AsText(1), "K2");
    EXPECT_EQ(lines->get_column_by_id("ITEM_NAME")->Get_AText(1), "صنف K2");
    EXPECT_EQ(lines->get_column_by_id("ST_QTY")->Get_AsNum(1), 2);
    EXPECT_EQ(lines->get_column_by_id("QTY")->Get_AsNum(1), 5);
    // The old value moves along with the item, so the swapped cell does not look like a fresh
    // entry still to be validated.
    EXPECT_EQ(lines->get_column_by_id("ITEM_ID")->Get_Old_Value_astext(1), "K2");
    EXPECT_EQ(lines->get_column_by_id("ITEM_ID")->Get_AsText(2), "K3");
    // K3 was given no stock here, yet its row keeps 5: the balance limits only a line whose item
    // changes.
    EXPECT_EQ(lines->get_column_by_id("ST_QTY")->Get_AsNum(2), 5);
}

INSTANTIATE_TEST_SUITE_P(Backends, Inv_Orders_Form_Test, ::testing::Values("sqlite", "mariadb"));
// The derived fixture needs its own instantiation. Tests belong to the fixture they name, so those
// of Inv_Orders_Form_Test do not run again here.
INSTANTIATE_TEST_SUITE_P(Backends, Program_Dialogs_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
