// Offscreen tests of an item's own offer on the cash invoice form, on SQLite and MariaDB: a typed
// item brings its prize line with its links and quantities, a hand-typed prize quantity fails
// the save check, a category prize takes the item the operator picks, the store quantity of a
// prize is whole, an offer asking an invoice BP gives nothing below it unless an earlier invoice
// reached it, and a discount offer follows the other lines' BP.
#include <gtest/gtest.h>

#include <string>

#include "core/numbers.h"
#include "tests/invoices/desktop/abs_inv_form_fixture.h"

namespace qzv::test {
namespace {

class Item_Offers_Form_Test : public Abs_Inv_Form_Test {
protected:
    void SetUp() override {
        Abs_Inv_Form_Test::SetUp();
        if (HasFatalFailure()) return;
        add_item_dict();
        // A: 3 bought give one P, inside March; P and the category CAT's items C1, C2.
        for (const char* id : {"A", "P", "C1", "C2"}) {
            item(id, "0", "0", "0");
            stock(id, "20");
        }
        on_item("A",
                "VOLUM=10, PRICE=5, PRIZE_ITEM_ID='P', OFFER_ITEM_QTY=3, "
                "PRIZE_ITEM_QTY=1, OFFER_FROM_DATE='2026-03-01', "
                "OFFER_TO_DATE='2026-03-31'");
        on_item("C1", "DS_ITEM_CATEGORY='CAT'");
        on_item("C2", "DS_ITEM_CATEGORY='CAT'");
    }

    TD_E_ABS_INV& item_offers_open() {
        TD_E_ABS_INV& form = open();
        cell_col(form, "ITEM_ID").force_Load_From_Dict();
        ctrl(form, "DISTR_ID").set_AsText("D02");
        ctrl(form, "DOC_DATE").set_AsText("2026-03-14");
        return form;
    }
    static O_Column& cell_col(TD_E_ABS_INV& form, const char* id) {
        return *form.Items_Grid()->get_column_by_id(id);
    }
    // The text typed into the cell (a new row for ITEM_ID on row 0) and validated; the row.
    static int item_offers_type(TD_E_ABS_INV& form, const char* id, int row,
                                const std::string& text, T_Logic* ok = nullptr) {
        if (row == 0) row = form.Items_Grid()->Get_New_Row();
        form.Items_Grid()->set_Current_Row(row);
        cell_col(form, id).Set_AsText(row, text);
        const T_Logic valid = cell_col(form, id).Validate_Cell(row);
        if (ok != nullptr) *ok = valid;
        return row;
    }
    static double cell_num(TD_E_ABS_INV& form, const char* id, int row) {
        return static_cast<double>(cell_col(form, id).Get_AsNum(row));
    }
    static std::string cell_text(TD_E_ABS_INV& form, const char* id, int row) {
        return form.Cell_Text(id, row);
    }
};

// Buy 10 of A at 3 + 1: a line of 3 P, linked both ways; a hand-typed 4 fails the save check; a
// changed item takes its prize line with it.
TEST_P(Item_Offers_Form_Test, AGivenPrizeFollowsItsSourceLine) {
    TD_E_ABS_INV& form = item_offers_open();
    const int source = item_offers_type(form, "ITEM_ID", 0, "A");
    const int prize = form.Find_Prize1_Row("A");
    ASSERT_GT(prize, source);
    EXPECT_EQ(cell_text(form, "ITEM_ID", prize), "P");
    EXPECT_EQ(form.Gift_Type(prize), 3);
    EXPECT_EQ(cell_text(form, "OFFER_ITEM_ID", source), "P");
    EXPECT_EQ(cell_text(form, "OFFER_ITEM_ID", prize), "A");
    EXPECT_EQ(cell_text(form, "DS_PRIZE_ROW_ID", prize), "A");
    EXPECT_EQ(form.Find_Prize_Source_Row(prize), source);
    EXPECT_EQ(form.Find_Prize2_Row("A"), -1);

    item_offers_type(form, "ST_QTY", source, "10");
    EXPECT_EQ(cell_num(form, "QTY", prize), 3);
    EXPECT_EQ(cell_num(form, "ST_QTY", prize), 3);
    EXPECT_EQ(form.Check_Prize_Qtys(), 0);
    cell_col(form, "QTY").Set_AsNum(prize, 4);
    EXPECT_EQ(form.Check_Prize_Qtys(), 20023);
    ctrl(form, "FLAG_TYPE").set_AsText("RC");
    EXPECT_EQ(form.Check_Prize_Qtys(), 0);
    ctrl(form, "FLAG_TYPE").set_AsText("CA");

    // Another item on the source line removes the prize line.
    item_offers_type(form, "ITEM_ID", source, "C1");
    EXPECT_EQ(form.Find_Prize1_Row("A"), -1);
    for (int row = 1; row <= form.Items_Grid()->Row_Count(); ++row)
        EXPECT_NE(cell_text(form, "ITEM_ID", row), "P") << row;
}

// A second prize of category CAT at 5 + 3: the category's first item, linked by the category; a
// store quantity of 5 of 10 gives whole prize store quantities; the operator's pick keeps it.
TEST_P(Item_Offers_Form_Test, ACategoryPrizeAndWholeStoreQuantities) {
    on_item("A", "PRIZE2_DS_ITEM_CATEGORY='CAT', OFFER2_ITEM_QTY=5, PRIZE2_ITEM_QTY=3");
    TD_E_ABS_INV& form = item_offers_open();
    const int source = item_offers_type(form, "ITEM_ID", 0, "A");
    const int second = form.Find_Prize2_Row("A");
    ASSERT_GT(second, 0);
    EXPECT_EQ(cell_text(form, "ITEM_ID", second), "C1");
    EXPECT_EQ(form.Gift_Type(second), 6);
    EXPECT_EQ(cell_text(form, "OFFER_ITEM_ID2", source), "CAT");
    EXPECT_EQ(cell_text(form, "OFFER_ITEM_ID2", second), "A");
    EXPECT_EQ(form.Find_Prize_Source_Row(second), source);

    cell_col(form, "QTY").Set_AsNum(source, 10);
    cell_col(form, "ST_QTY").Set_AsNum(source, 5);
    form.Calc_Prize1_Qtys(source);
    form.Calc_Prize2_Qtys(source);
    const int first = form.Find_Prize1_Row("A");
    EXPECT_EQ(cell_num(form, "QTY", first), 3);
    EXPECT_EQ(cell_num(form, "ST_QTY", first), 1);  // 5 / 3 is one whole prize, not 1.67
    EXPECT_EQ(cell_num(form, "QTY", second), 6);
    EXPECT_EQ(cell_num(form, "ST_QTY", second), 3);

    // The operator picks C2 on the category line: kind, links and quantities stay.
    T_Logic ok = Logic_False;
    EXPECT_EQ(cell_col(form, "ITEM_ID").PreValidate_Cell(second), Logic_True);
    item_offers_type(form, "ITEM_ID", second, "C2", &ok);
    EXPECT_EQ(ok, Logic_True);
    EXPECT_EQ(cell_text(form, "ITEM_ID", second), "C2");
    EXPECT_EQ(form.Gift_Type(second), 6);
    EXPECT_EQ(cell_text(form, "DS_PRIZE_ROW_ID", second), "A");
    EXPECT_EQ(cell_num(form, "QTY", second), 6);
    EXPECT_EQ(form.Check_Prize_Qtys(), 0);
}

// An offer read from the item's offers asks 200 BP: an invoice of 100 BP gets prize quantity 0,
// unless an earlier sale of the window reached 200; below the threshold the refresh removes it.
TEST_P(Item_Offers_Form_Test, AnOfferBPThresholdAndAnEarlierInvoice) {
    on_item("A", "PRIZE_ITEM_ID='', OFFER_FROM_DATE=NULL, OFFER_TO_DATE=NULL");
    insert_row("DS_ITEM_OFFER_TBL", {{"ITEM_ID", "A"},
                                     {"PRIZE_ITEM_ID", "P"},
                                     {"OFFER_ITEM_QTY", "3"},
                                     {"PRIZE_ITEM_QTY", "1"},
                                     {"OFFER_INV_BP", "200"},
                                     {"FROM_DATE", "2026-03-01"},
                                     {"TO_DATE", "2026-03-31"}});
    TD_E_ABS_INV& form = item_offers_open();
    const int source = item_offers_type(form, "ITEM_ID", 0, "A");
    EXPECT_EQ(cell_num(form, "ITEM_OFFER_INV_BP", source), 200);
    EXPECT_EQ(cell_text(form, "ITEM_OFFER_FROM_DATE", source), "2026-03-01");
    item_offers_type(form, "ST_QTY", source, "10");
    const int prize = form.Find_Prize1_Row("A");
    ASSERT_GT(prize, 0);
    form.Calc_Prize1_Qtys(source);
    EXPECT_EQ(cell_num(form, "QTY", prize), 0);
    EXPECT_EQ(cell_num(form, "ST_QTY", prize), 0);
    EXPECT_EQ(form.Has_Offer_BP_Invoice(source), Logic_False);
    form.Refresh_Item_Prizes();
    EXPECT_EQ(form.Find_Prize1_Row("A"), -1);

    header("CA", "C77", {{"TOTAL_BP", "250"}, {"DOC_DATE", "2026-03-02"}});
    EXPECT_EQ(form.Has_Offer_BP_Invoice(source), Logic_True);
    form.Refresh_Item_Prizes();
    const int again = form.Find_Prize1_Row("A");
    ASSERT_GT(again, 0);
    EXPECT_EQ(cell_num(form, "QTY", again), 3);
}

// A 10 % discount offer from 100 BP of the other lines, open at its start.
TEST_P(Item_Offers_Form_Test, ADiscountOfferFollowsTheOtherLinesBP) {
    on_item("C1",
            "PRICE=20, VOLUM=4, PRIZE_TYPE='3', MAX_DISC=10, OFFER_INV_BP=100, "
            "OFFER_TO_DATE='2026-03-31'");
    TD_E_ABS_INV& form = item_offers_open();
    const int discounted = item_offers_type(form, "ITEM_ID", 0, "C1");
    item_offers_type(form, "ST_QTY", discounted, "1");
    const int other = item_offers_type(form, "ITEM_ID", 0, "A");
    EXPECT_TRUE(form.In_Item_Offer_Window(discounted));
    item_offers_type(form, "ST_QTY", other, "9");
    form.Apply_Discount_Offers();
    EXPECT_EQ(form.Discount_Offer_Base_BP(), 90);
    EXPECT_EQ(cell_num(form, "DISC_RATIO", discounted), 0);
    EXPECT_EQ(cell_num(form, "NET_PRICE", discounted), 20);
    item_offers_type(form, "ST_QTY", other, "10");
    form.Apply_Discount_Offers();
    EXPECT_EQ(cell_num(form, "DISC_RATIO", discounted), 10);
    EXPECT_EQ(cell_num(form, "NET_PRICE", discounted), 18);
}

// The discounted line's BP is the offer's once the invoice's BP reaches the offer's 100, and stays
// so as further quantities are typed: its BP follows the invoice's at each step.
TEST_P(Item_Offers_Form_Test, ADiscountedLinesBPFollowsTheInvoiceBP) {
    on_item("C1",
            "PRICE=20, VOLUM=50, PRIZE_TYPE='3', MAX_DISC=10, OFFER_INV_BP=100, "
            "OFFER_TO_DATE='2026-03-31'");
    TD_E_ABS_INV& form = item_offers_open();
    const int discounted = item_offers_type(form, "ITEM_ID", 0, "C1");
    item_offers_type(form, "ST_QTY", discounted, "1");
    const int other = item_offers_type(form, "ITEM_ID", 0, "A");
    item_offers_type(form, "ST_QTY", other, "10");
    EXPECT_EQ(Str_To_Num(form.Ctrl_Text("TOTAL_BP")), 150);
    form.Apply_Discount_Offers();
    EXPECT_EQ(cell_num(form, "DISC_RATIO", discounted), 10);
    EXPECT_EQ(cell_num(form, "ITEM_BP", discounted), 45);
    item_offers_type(form, "ST_QTY", other, "11");
    EXPECT_EQ(cell_num(form, "ITEM_BP", discounted), 45);
    EXPECT_EQ(cell_num(form, "TOTAL_ITEM_BP", discounted), 45);
    EXPECT_EQ(Str_To_Num(form.Ctrl_Text("TOTAL_BP")), 155);
    item_offers_type(form, "ST_QTY", discounted, "2");
    EXPECT_EQ(Str_To_Num(form.Ctrl_Text("TOTAL_BP")), 200);
}

INSTANTIATE_TEST_SUITE_P(Backends, Item_Offers_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
