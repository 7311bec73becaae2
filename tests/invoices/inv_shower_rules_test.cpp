// Tests of the shower and item-share rule: worked figures on rule tables, then the invoice,
// return and exchange rules over saved lines on both engines.
#include "invoices/inv_shower_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/field_records.h"
#include "core/system_params.h"
#include "tests/invoices/inv_rules_fixture.h"

namespace qzv {
namespace {

// One grid line: item, quantity, BP, shower mark, share limit, return mark.
struct Shower_Grid_Line {
    const char* item;
    long double qty, bp;
    const char* shower;
    long double limit = 0;
    const char* returned = "0";
};

void shower_grid(O_Data_Table& grid, const std::vector<Shower_Grid_Line>& lines) {
    grid.Clear();
    for (const char* col : {"ITEM_ID", "IS_SHOWER", "RETURN_ROW"}) grid.Add_text_Column(col);
    for (const char* col : {"QTY", "ITEM_BP", "ITEM_RATIO_IN_INV"}) grid.Add_num_Column(col);
    for (const Shower_Grid_Line& line : lines) {
        const int row = grid.Add_Empty_Row() - 1;
        grid.Set_Cell_AsText("ITEM_ID", row, line.item);
        grid.Set_Cell_AsNum("QTY", row, line.qty);
        grid.Set_Cell_AsNum("ITEM_BP", row, line.bp);
        grid.Set_Cell_AsText("IS_SHOWER", row, line.shower);
        grid.Set_Cell_AsNum("ITEM_RATIO_IN_INV", row, line.limit);
        grid.Set_Cell_AsText("RETURN_ROW", row, line.returned);
    }
}

class Inv_Shower_Rules_Db : public test::Inv_Rules_Test {
protected:
    // The box texts in the first system language.
    static std::string shown(const std::string& arabic, const std::string& latin) {
        return Get_Lang1() == ARABIC ? arabic : latin;
    }
};

TEST_P(Inv_Shower_Rules_Db, TheShowerShareAndTheItemShareAreChecked) {
    O_Data_Table grid, invoice, none;
    Make_Rule_Table(none);
    // 1,000 BP of which shower items make 350: ratio 35.
    shower_grid(grid, {{"SH1", 2, 100, "1"}, {"SH2", 1, 150, "1"}, {"N1", 13, 50, "0"}});
    Grid_To_Rule_Table(false, grid, invoice);
    O_Flds data;
    Calc_Shower_Data(invoice, none, data);
    EXPECT_EQ(data.get_num("TOTAL_BP"), 1000);
    EXPECT_EQ(data.get_num("SHOWER_TOTAL_BP"), 350);
    EXPECT_EQ(data.get_num("SHOWER_RATIO"), 35);

    struct Case {
        long double ratio, min_bp;
        int result;
    };
    for (const Case& c : {Case{30, 500, 20076}, Case{30, 1000, 0}, Case{35, 500, 0}}) {
        boxes_.texts.clear();
        Grid_To_Rule_Table(false, grid, invoice);
        EXPECT_EQ(Check_Shower_Ratio(invoice, none, c.ratio, c.min_bp), c.result)
            << static_cast<double>(c.ratio) << "/" << static_cast<double>(c.min_bp);
        EXPECT_EQ(boxes_.texts, c.result == 0
                                    ? std::vector<std::string>{}
                                    : std::vector<std::string>{
                                          shown("نسبة الشاور : 35 %", "Shower Percent = 35 %")});
    }

    // An item limited to 40 % that makes 450 of 1,000 BP; 20082 wins over 20076.
    set_param("DS_MIN_INV_BP_FOR_ITEM_RATIO", "500");
    shower_grid(grid, {{"L1", 9, 50, "0", 40}, {"SH1", 2, 100, "1"}, {"N1", 7, 50, "0", 60}});
    Grid_To_Rule_Table(false, grid, invoice);
    boxes_.texts.clear();
    EXPECT_EQ(Check_Shower_Ratio(invoice, none, 10, 500), 20082);
    ASSERT_EQ(boxes_.texts.size(), 2U);
    EXPECT_EQ(boxes_.texts[1], shown("نسبة الصنف [L1]  يجب الا تتعدى  40 %",
                                     "Item Percent [L1] must not exceed  40 %"));
    EXPECT_EQ(invoice.Get_Cell_AsLogic("REJECTED", 0), Logic_True);
    EXPECT_EQ(invoice.Get_Cell_AsLogic("REJECTED", 2), Logic_False);
    // Below DS_MIN_INV_BP_FOR_ITEM_RATIO the share is not checked.
    set_param("DS_MIN_INV_BP_FOR_ITEM_RATIO", "1001");
    Grid_To_Rule_Table(false, grid, invoice);
    EXPECT_EQ(Check_Shower_Ratio(invoice, none, 50, 500), 0);
}

TEST_P(Inv_Shower_Rules_Db, AReturnIsCheckedOnWhatStaysWithTheDistributor) {
    shower_row("2026-01-01", 30, 500);
    rule_item("SH", "1", "0");
    rule_item("NS", "0", "0");
    rule_item("OT", "0", "0");
    // The source invoice: 300 shower and 800 other BP (27 %).
    inv_header("CA", "1", "D02", "2026-03-01");
    inv_line("CA", "1", "0001", "SH", {{"QTY", "3"}, {"ITEM_BP", "100"}});
    inv_line("CA", "1", "0002", "NS", {{"QTY", "6"}, {"ITEM_BP", "100"}});
    inv_line("CA", "1", "0003", "OT", {{"QTY", "2"}, {"ITEM_BP", "100"}});
    O_Data_Table grid;
    shower_grid(grid, {{"SH", 3, 100, "1"}, {"NS", 6, 100, "0"}, {"OT", 2, 100, "0"}});
    EXPECT_EQ(Check_Inv_Rules(sid_, false, "CA", grid, "2026-03-14", ""), 0);

    // Returning 100 of the other items keeps 30 %; an earlier return of 200 more pushes it over.
    shower_grid(grid, {{"SH", 3, 100, "1", 0, "0"}, {"NS", 1, 100, "0", 0, "1"}});
    EXPECT_EQ(Check_Inv_Rules(sid_, true, "RC", grid, "2026-03-14", "1"), 0);
    inv_header("RC", "R1", "D02", "2026-03-05", {{"ORG_INV_ID", "1"}});
    inv_line("RC", "R1", "0001", "OT", {{"QTY", "2"}, {"ITEM_BP", "100"}});
    boxes_.texts.clear();
    EXPECT_EQ(Check_Inv_Rules(sid_, true, "RC", grid, "2026-03-14", "1"), 20076);
    ASSERT_EQ(boxes_.texts.size(), 1U);
    EXPECT_EQ(boxes_.texts[0], shown("نسبة الشاور : 38 %", "Shower Percent = 38 %"));
    // Without a shower row valid at the date the rule holds.
    EXPECT_EQ(Check_Inv_Rules(sid_, true, "RC", grid, "2025-12-31", "1"), 0);

    // An exchange: the new lines add to the items they name (SH) or come as new ones.
    O_Data_Table none, added;
    Make_Rule_Table(none);
    shower_grid(added, {{"SH", 1, 100, "1"}});
    EXPECT_EQ(Check_Change_Rules(sid_, "CA", "1", none, added, "2026-03-14"), 20076);
    shower_grid(added, {{"NEW", 4, 100, "0"}});
    EXPECT_EQ(Check_Change_Rules(sid_, "CA", "1", none, added, "2026-03-14"), 0);
    O_Data_Table rules;
    ASSERT_EQ(Inv_Rule_Lines(sid_, "CA", "1", rules), 0);
    Add_Grid_To_Rule_Table(added, rules);
    ASSERT_EQ(rules.Rows_Count(), 4);
    EXPECT_EQ(rules.Get_Cell_AsText("ITEM_ID", 3), "NEW");
    EXPECT_EQ(rules.Get_Cell_AsNum("TOTAL_BP", 3), 400);
}

INSTANTIATE_TEST_SUITE_P(Backends, Inv_Shower_Rules_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
