// Tests of the sales issue and sales order rules that need no form: the proposed issue
// quantity, the bag line's presence and size, the items a multi-invoice issue drops, the order's
// availability and prize quantities, and its line and order arithmetic.
#include "stock/issue_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data_table.h"
#include "core/numbers.h"
#include "invoices/inv_offer_fill_rules.h"
#include "stock/form_printer_rules.h"

namespace qzv {
namespace {

TEST(Issue_Rules, TheFillTheBagAndTheItemsAMultiIssueServes) {
    const struct {
        long double rest, balance, fill;
    } fills[] = {{10, 6, 6}, {4, 6, 4}, {10, 0, 0}, {0, 6, 0}, {3, -2, 0}};
    for (const auto& f : fills)
        EXPECT_EQ(Issue_Fill_Qty(f.rest, f.balance), f.fill) << static_cast<double>(f.rest);

    EXPECT_TRUE(Issue_Takes_Bag("BAG", "CA", Logic_True));
    EXPECT_TRUE(Issue_Takes_Bag("BAG", "CR", Logic_False));
    EXPECT_FALSE(Issue_Takes_Bag("BAG", "CR", Logic_True));
    EXPECT_FALSE(Issue_Takes_Bag(" ", "CA", Logic_False));
    // 3 of BP 4 and 1 of BP 5 with no bag size set: 17 / 10 gives 2 bags.
    EXPECT_EQ(Bag_Count(3 * 4 + 1 * 5, 0), 2);

    // Two invoices owe 4 and 3 of I14 and one 2 of I105: with 6 of I14 in the store I14 is
    // dropped entirely, with 7 both its rows stay; I105 without a balance row is dropped.
    auto rest_table = [](O_Data_Table& rest) {
        rest.Clear();
        rest.Add_text_Column("ITEM_ID");
        rest.Add_num_Column("REST_QTY");
        const struct {
            const char* item;
            long double qty;
        } rows[] = {{"I14", 4}, {"I105", 2}, {"I14", 3}};
        for (const auto& r : rows) {
            const int row = rest.Add_Empty_Row() - 1;
            rest.Set_Cell_AsText("ITEM_ID", row, r.item);
            rest.Set_Cell_AsNum("REST_QTY", row, r.qty);
        }
    };
    auto items = [](const O_Data_Table& rest) {
        std::string text;
        for (int row = 0; row < rest.Rows_Count(); ++row)
            text += rest.Get_Cell_AsText("ITEM_ID", row) + " " +
                    Num_To_Text(rest.Get_Cell_AsNum("REST_QTY", row)) + ";";
        return text;
    };
    for (const auto& [held, left] :
         {std::pair<long double, const char*>{6, ""}, {7, "I14 4;I14 3;"}}) {
        O_Data_Table rest, balances;
        rest_table(rest);
        balances.Add_text_Column("ITEM_ID");
        balances.Add_num_Column("BALANCE_QTY");
        balances.Add_Empty_Row();
        balances.Set_Cell_AsText("ITEM_ID", 0, "I14");
        balances.Set_Cell_AsNum("BALANCE_QTY", 0, held);
        Drop_Unavailable_Items(rest, balances);
        EXPECT_EQ(items(rest), left) << static_cast<double>(held);
    }
}

TEST(Order_Rules, AvailabilityPrizesAndArithmetic) {
    // 12 in the store with 5 reserved for others leave 7; more reserved than held leaves 0.
    EXPECT_EQ(Order_Available_Qty(12, 5), 7);
    EXPECT_EQ(Order_Available_Qty(3, 5), 0);
    // One free for three ordered; an offer without an offered quantity gives nothing.
    const struct {
        long double qty, offer, prize, expected;
    } prizes[] = {{7, 3, 1, 2}, {9, 3, 1, 3}, {2, 3, 1, 0}, {9, 0, 1, 0}, {10, 4, 3, 6}};
    for (const auto& p : prizes)
        EXPECT_EQ(Order_Prize_Qty(p.qty, p.offer, p.prize), p.expected)
            << static_cast<double>(p.qty);

    // 3 at 12.5 with a discount of 7.5 (20%); then 20% entered on 4; then a value of 1.
    T_Order_Line_Amounts line{.Qty = 3, .Unit_Price = 12.5, .Disc_Val = 7.5};
    Order_Line_Qty_Changed(line);
    EXPECT_EQ(line.Tot_Price, 37.5L);
    EXPECT_EQ(line.Disc_Ratio, 20);
    EXPECT_EQ(line.Net_Price, 30);
    line.Qty = 4;
    Order_Line_Qty_Changed(line);
    EXPECT_EQ(line.Tot_Price, 50);
    EXPECT_EQ(line.Disc_Ratio, 15);  // the ratio follows the discount value
    EXPECT_EQ(line.Disc_Val, 7.5L);
    line.Disc_Ratio = 20;
    Order_Line_Ratio_Changed(line);
    EXPECT_EQ(line.Disc_Val, 10);
    EXPECT_EQ(line.Net_Price, 40);
    line.Disc_Val = 1;
    Order_Line_Value_Changed(line);
    EXPECT_EQ(line.Disc_Ratio, 2);
    EXPECT_EQ(line.Net_Price, 49);
    // A third of a unit rounds to 3 decimals.
    T_Order_Line_Amounts third{.Qty = 1, .Unit_Price = 1, .Disc_Val = 0.3333333L, .Tot_Price = 1};
    Order_Line_Value_Changed(third);
    EXPECT_EQ(Num_To_Text(third.Disc_Ratio), "33.333");

    T_Order_Totals totals{.Disc_Val = 10};
    Order_Totals_Recompute(totals, 200);
    EXPECT_EQ(totals.Disc_Ratio, 5);
    EXPECT_EQ(totals.Net, 190);
    Order_Totals_Recompute(totals, 100);  // the ratio stands, the value follows it
    EXPECT_EQ(totals.Disc_Val, 5);
    EXPECT_EQ(totals.Net, 95);
    totals.Disc_Val = 25;
    Order_Totals_Value_Entered(totals);
    EXPECT_EQ(totals.Disc_Ratio, 25);
    EXPECT_EQ(totals.Net, 75);
    Order_Totals_Recompute(totals, 0);
    EXPECT_EQ(totals.Disc_Ratio, 0);
    EXPECT_EQ(totals.Disc_Val, 0);
    EXPECT_EQ(totals.Net, 0);
}

// The user the printing settings are kept under.
TEST(Form_Printer_Rules, TheKeyUser) {
    const struct {
        bool admin, by_machine;
        const char *typed, *expected;
    } cases[] = {{true, false, "U7", "U7"},
                 {true, false, "  ", "NO"},
                 {false, true, "U7", "PC-12"},
                 {false, false, "U7", "U3"},
                 {true, true, "", "NO"}};
    for (const auto& c : cases)
        EXPECT_EQ(Form_Printers_Key_User(c.admin, c.by_machine, c.typed, "PC-12", "U3"), c.expected)
            << c.admin << c.by_machine << c.typed;
}

}  // namespace
}  // namespace qzv
