// Offscreen tests of the invoice form's lines on SQLite and MariaDB: an item typed on a line gets
// its price, BP, BV and the totals follow, a discount and a removed line update them, the store
// quantity against the stock (short, may be delivered later, reservations, a return), a typed
// item twice, a quantity without an item, item sets in the middle and at the end with a short
// component, the minimum BP per unit, and the colour of a line's kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_basics.h"
#include "directsales/kernel/sa_params.h"
#include "tests/invoices/desktop/abs_inv_lines_fixture.h"

namespace qzv::test {
namespace {

// Typed items show their names and get their price, BP and BV; the totals follow a discount
// and a removed line.
TEST_P(Abs_Inv_Lines_Test, TypedItemsArePricedAndTheTotalsFollow) {
    param("DS_INV_TAX_PERCENT", "NO", "10");
    on_item("I14", "ANAME='صنف I14'");
    auto distrs = New_Dict();
    distrs->set_Name("DS_DISTR");
    distrs->set_master_Table_Info_Name("DS_DISTR_TBL");
    distrs->set_Fld_Names_Arab("DISTR_ID");
    distrs->set_Fld_Names_Latin("DISTR_ID");
    distrs->F_Name_AFld_Name = "ANAME";
    distrs->F_Name_LFld_Name = "LNAME";
    Get_Module_Dict_List().Add(distrs.release());
    TD_E_ABS_INV& form = open_lines();
    // The distributor's and the item's names are shown as they are validated.
    ctrl(form, "DISTR_ID").set_AsText("D02");
    EXPECT_EQ(ctrl(form, "DISTR_ID").DoValidate(), Logic_True);
    EXPECT_NE(ctrl(form, "DISTR_NAME").AsText().find("D02"), std::string::npos);
    const int first = type_item(form, 0, "I14");
    EXPECT_EQ(col(form, "ITEM_NAME").Get_AText(first), "صنف I14");
    EXPECT_EQ(col(form, "ITEM_NAME").Get_LText(first), "Item I14");
    EXPECT_EQ(num(form, "UNIT_PRICE", first), 37);
    EXPECT_EQ(num(form, "ITEM_BP", first), 25);
    EXPECT_EQ(num(form, "ITEM_BV", first), 7.5);
    EXPECT_EQ(type_cell(form, "ST_QTY", first, "2"), Logic_True);
    EXPECT_EQ(num(form, "QTY", first), 2);
    EXPECT_EQ(num(form, "TOTAL_PRICE", first), 74);
    const int second = type_item(form, 0, "I105");
    EXPECT_EQ(type_cell(form, "ST_QTY", second, "2"), Logic_True);
    EXPECT_EQ(header(form, "TOTAL_VAL"), 94);
    EXPECT_EQ(header(form, "NET_VAL"), 94);
    EXPECT_NEAR(header(form, "INV_ADD_TAX"), 9.4, 1e-9);
    EXPECT_EQ(header(form, "TOTAL_BP"), 60);
    EXPECT_EQ(header(form, "TOTAL_BV"), 19);
    EXPECT_EQ(form.F_Change_Flag, Logic_True);

    // 10 % off 37: 3.7 off, 33.3 net, the typed net price replaced.
    EXPECT_EQ(type_cell(form, "DISC_RATIO", first, "10"), Logic_True);
    EXPECT_NEAR(num(form, "DISC_VALUE", first), 3.7, 1e-9);
    EXPECT_NEAR(num(form, "NET_PRICE", first), 33.3, 1e-9);
    type_cell(form, "NET_PRICE", first, "1");
    EXPECT_NEAR(num(form, "NET_PRICE", first), 33.3, 1e-9);
    EXPECT_NEAR(header(form, "TOTAL_VAL"), 86.6, 1e-9);

    // A line removed takes its value and BP from the totals.
    form.Items_Grid()->Delete_Row(second);
    EXPECT_NEAR(header(form, "TOTAL_VAL"), 66.6, 1e-9);
    EXPECT_EQ(header(form, "TOTAL_BP"), 50);
}

// After each change of the lines (items typed, store quantities, a discount, an item replaced, a
// line removed) the totals are those of the lines as they stand: the sums of the lines, and a
// pass over the lines again changes none of them.
TEST_P(Abs_Inv_Lines_Test, TheTotalsAreThoseOfTheLinesAfterEachChange) {
    param("DS_INV_TAX_PERCENT", "NO", "10");
    TD_E_ABS_INV& form = open_lines();
    ctrl(form, "DISTR_ID").set_AsText("D02");
    O_Grid& grid = *form.Items_Grid();
    const auto shown = [&form] {
        std::vector<std::string> texts;
        for (const char* id : {"TOTAL_BP", "TOTAL_BV", "TOTAL_VAL", "DISC_VAL", "NET_VAL",
                               "INV_ADD_TAX", "TAXED_NET", "INV_NET_AMOUNT"})
            texts.push_back(form.Ctrl_Text(id));
        return texts;
    };
    const auto expect_totals = [&](const char* step, double value, double bp) {
        SCOPED_TRACE(step);
        EXPECT_NEAR(header(form, "TOTAL_VAL"), value, 1e-9);
        EXPECT_NEAR(header(form, "TAXED_NET"), value * 1.1, 1e-9);
        EXPECT_EQ(header(form, "TOTAL_BP"), bp);
        double lines_value = 0, lines_bp = 0, lines_bv = 0;
        for (int row = 1; row <= grid.Row_Count(); ++row) {
            lines_value += num(form, "TOTAL_PRICE", row);
            lines_bp += num(form, "QTY", row) * num(form, "ITEM_BP", row);
            lines_bv += num(form, "QTY", row) * num(form, "ITEM_BV", row);
        }
        EXPECT_NEAR(lines_value, value, 1e-9);
        EXPECT_EQ(lines_bp, bp);
        EXPECT_NEAR(header(form, "TOTAL_BV"), lines_bv, 1e-9);
        const std::vector<std::string> before = shown();
        form.Calc_Totals();
        EXPECT_EQ(shown(), before);
    };
    const int first = type_item(form, 0, "I14");
    expect_totals("an item typed", 0, 0);
    type_cell(form, "ST_QTY", first, "2");
    expect_totals("its store quantity", 74, 50);
    const int second = type_item(form, 0, "I105");
    type_cell(form, "ST_QTY", second, "1");
    expect_totals("a second line", 84, 55);
    type_cell(form, "ST_QTY", first, "3");
    expect_totals("a store quantity changed", 121, 80);
    type_cell(form, "DISC_RATIO", first, "10");
    expect_totals("a discount", 109.9, 80);
    type_item(form, second, "I14");
    EXPECT_TRUE(messages_.last_holds("Duplicated"));
    expect_totals("an item refused on the second line", 99.9, 75);
    type_item(form, second, "I105");
    type_cell(form, "ST_QTY", second, "2");
    expect_totals("the second line typed again", 119.9, 85);
    grid.Delete_Row(first);
    expect_totals("the first line removed", 20, 10);
}

// Store quantities against the stock: an ordinary item short refuses with 1001, one that may be
// delivered later goes out short, a return and another distributor's reservation.
TEST_P(Abs_Inv_Lines_Test, StoreQuantityAgainstTheStock) {
    TD_E_ABS_INV& form = open_lines();
    ctrl(form, "DISTR_ID").set_AsText("D02");
    const int short_row = type_item(form, 0, "I105");
    EXPECT_EQ(type_cell(form, "ST_QTY", short_row, "3"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Not Available"));
    EXPECT_EQ(num(form, "QTY", short_row), 0);

    // The invoice's lines of the item count together.
    EXPECT_EQ(type_cell(form, "ST_QTY", short_row, "2"), Logic_True);
    EXPECT_EQ(form.Item_Stock_Qty_In_Invoice("I105"), 2);

    on_item("I14", "CAN_DLV='1'");
    const int later = type_item(form, 0, "I14");
    EXPECT_EQ(type_cell(form, "ST_QTY", later, "12"), Logic_True);
    EXPECT_EQ(num(form, "QTY", later), 12);
    EXPECT_EQ(num(form, "ST_QTY", later), 0);
    EXPECT_EQ(num(form, "REST_QTY", later), 12);
    EXPECT_EQ(col(form, "EDIT_INV_QTY").Get_AsText(later), "1");

    // Another distributor's reservation is not available with the orders shown; never below 0.
    insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "ST_RS_RSO_O"},
                                        {"VOU_ID", "R1"},
                                        {"STORE_ID", Store_Id},
                                        {"V_DISTR_ID", "D03"}});
    insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "ST_RS_RSO_O"},
                                        {"VOU_ID", "R1"},
                                        {"STORE_ID", Store_Id},
                                        {"ITEM_ID", "I14"},
                                        {"QTY", "15"},
                                        {"VOU_SIGN", "0"}});
    EXPECT_EQ(form.Get_Stock_Qty("I14"), 10);
    form.Get_DS_Params().Param("DS_SHOW_ORDER_IN_INVOICE")->set_AsText("1");
    EXPECT_EQ(form.Get_Stock_Qty("I14"), 0);

    // A return never checks stock.
    ctrl(form, "FLAG_TYPE").set_AsText("RC");
    col(form, "ST_QTY").Set_AsText(short_row, "50");
    EXPECT_EQ(form.Check_Row_Stock(short_row), 0);
}

// The check after the save adds the store quantities of every line of an item against the
// stock, and lists each line of a short item.
TEST_P(Abs_Inv_Lines_Test, AvailabilityAddsTheLinesOfAnItem) {
    TD_E_ABS_INV& form = open_lines();
    ctrl(form, "DISTR_ID").set_AsText("D02");
    const int first = type_item(form, 0, "I105");
    EXPECT_EQ(type_cell(form, "ST_QTY", first, "1"), Logic_True);
    const int second = type_item(form, 0, "I14");
    EXPECT_EQ(type_cell(form, "ST_QTY", second, "1"), Logic_True);
    Text_Lines listed;
    form.Show_Lines_List = [&](std::string_view, std::string_view, const Text_Lines& lines) {
        listed = lines;
    };
    EXPECT_EQ(form.Check_Stock_Availability(), 0);
    col(form, "ITEM_ID").Set_AsText(second, "I105");
    EXPECT_EQ(form.Check_Stock_Availability(), 0);  // 2 of 2
    col(form, "ST_QTY").Set_AsText(second, "2");
    EXPECT_EQ(form.Check_Stock_Availability(), 1001);
    EXPECT_EQ(listed.count(), 2);
}

// A quantity without an item, the same item twice, and the same item as a gift.
TEST_P(Abs_Inv_Lines_Test, EmptyItemsAndDuplicates) {
    TD_E_ABS_INV& form = open_lines();
    const int first = type_item(form, 0, "I14");
    type_cell(form, "ST_QTY", first, "1");
    const int second = type_item(form, 0, "I14");
    EXPECT_TRUE(messages_.last_holds("Duplicated"));
    EXPECT_TRUE(Is_Empty_Text(col(form, "ITEM_ID").Get_AsText(second)));
    EXPECT_EQ(form.Items_Grid()->Current_Row(), first);

    // The same item as a gift line is no duplicate.
    col(form, "ITEM_ID").Set_AsText(second, "I14");
    col(form, "GIFT_TYPE").Set_AsNum(second, 2);
    EXPECT_EQ(form.Find_Duplicate_Row(second), -1);
    col(form, "GIFT_TYPE").Set_AsNum(second, 0);
    EXPECT_EQ(form.Find_Duplicate_Row(second), first);

    // A quantity without an item.
    const int empty = form.Items_Grid()->Get_New_Row();
    col(form, "QTY").Set_AsNum(empty, 3);
    col(form, "ITEM_ID").Set_AsText(empty, "");
    EXPECT_EQ(form.Items_Grid()->get_column_by_id("ITEM_ID")->Validate_Cell(empty), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Item Id Cannot Be Empty"));
    T_Logic ok = Logic_True;
    form.Items_Grid()->Before_Delete_Row(empty, form.Items_Grid(), ok);
    EXPECT_EQ(ok, Logic_False);
}

// A set at the last row appends its components; in the middle it inserts them below itself;
// a short component gets no store quantity and refuses unless ST_Z_QTY.
TEST_P(Abs_Inv_Lines_Test, ItemSetsExpandBelowThemselves) {
    item_set();
    TD_E_ABS_INV& form = open_lines();
    const int set_row = type_item(form, 0, "SET");
    ASSERT_GE(form.Items_Grid()->Row_Count(), 3);
    EXPECT_EQ(col(form, "ITEM_ID").Get_AsText(2), "I105");
    EXPECT_EQ(col(form, "ITEM_ID").Get_AsText(3), "I14");
    for (int row : {2, 3}) {
        EXPECT_EQ(form.Gift_Type(row), 20) << row;
        EXPECT_EQ(col(form, "ITEMSET_ROW_COL").Get_AsText(row), "SET") << row;
        EXPECT_EQ(num(form, "UNIT_PRICE", row), 0) << row;
        EXPECT_EQ(num(form, "ITEM_BP", row), 0) << row;
    }

    // Two sets need four I14 and two I105: only I105 is short, its component line gets 0.
    col(form, "ST_QTY").Set_AsNum(set_row, 3);
    col(form, "QTY").Set_AsNum(set_row, 3);
    EXPECT_EQ(form.Check_Row_Stock(set_row), 1001);
    EXPECT_EQ(num(form, "ST_QTY", 2), 0);
    EXPECT_EQ(num(form, "ST_QTY", 3), 6);
    form.Get_DS_Params().Param("ST_Z_QTY")->set_AsText("1");
    EXPECT_EQ(form.Check_Row_Stock(set_row), 0);

    // Typed over a line in the middle: the components come right below it.
    TD_E_ABS_INV& other = open_lines();
    const int top = type_item(other, 0, "INS");
    type_item(other, 0, "I105");
    type_item(other, top, "SET");
    EXPECT_EQ(col(other, "ITEM_ID").Get_AsText(1), "SET");
    EXPECT_EQ(col(other, "ITEMSET_ROW_COL").Get_AsText(2), "SET");
    EXPECT_EQ(col(other, "ITEMSET_ROW_COL").Get_AsText(3), "SET");
    EXPECT_EQ(col(other, "ITEM_ID").Get_AsText(4), "I105");
    EXPECT_EQ(other.Gift_Type(4), 0);
}

// UNIT_MIN_BP 50 on two units needs 100 BP of other sale lines; the list names the item.
TEST_P(Abs_Inv_Lines_Test, MinimumBPPerUnitAndLineColours) {
    item("IMB", "0", "0", "0");
    on_item("IMB", "ROUND_TO=50");
    TD_E_ABS_INV& form = open_lines();
    Text_Lines shown;
    std::string title;
    form.Show_Lines_List = [&](std::string_view, std::string_view l_title,
                               const Text_Lines& lines) {
        title = l_title;
        shown = lines;
    };
    const int row = type_item(form, 0, "IMB");
    col(form, "QTY").Set_AsNum(row, 2);
    EXPECT_EQ(form.Check_Row_Min_BP(row), 20075);
    EXPECT_EQ(form.Check_Items_Min_BP(), 20075);
    EXPECT_EQ(title, "Items have no min BP");
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown[0], "IMB -- 50");
    const int points = type_item(form, 0, "I14");
    col(form, "QTY").Set_AsNum(points, 4);
    EXPECT_EQ(form.Check_Row_Min_BP(row), 0);
    EXPECT_EQ(form.Check_Items_Min_BP(), 0);

    // A line's kind paints its number and decides whether it can be entered.
    O_Column& counter = col(form, "COUNTER");
    col(form, "GIFT_TYPE").Set_AsNum(points, 7);
    form.Paint_Row(points);
    EXPECT_EQ(counter.Get_Cell_Info(points)->FColor, 0x8000);
    EXPECT_EQ(form.Items_Grid()->Get_Active_Row(points), Logic_False);
    col(form, "GIFT_TYPE").Set_AsNum(points, 5);
    form.Paint_Row(points);
    EXPECT_EQ(counter.Get_Cell_Info(points)->FColor, 0xFFFF);
    EXPECT_EQ(form.Items_Grid()->Get_Active_Row(points), Logic_True);
}

INSTANTIATE_TEST_SUITE_P(Backends, Abs_Inv_Lines_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
