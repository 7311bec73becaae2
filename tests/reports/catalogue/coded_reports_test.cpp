// The rules of the reports shaped by code: the cross table of two value fields, the stored
// procedure's name check and call forms, and the item groups' figures and margin total.
#include <gtest/gtest.h>

#include <string>

#include "core/data_table.h"
#include "reports/catalogue/cross_table.h"
#include "reports/catalogue/distr_activity.h"
#include "reports/catalogue/item_group_sales.h"
#include "reports/catalogue/money_sets_summary.h"
#include "stock/sales_summary.h"
#include "tests/reports/catalogue/coded_reports_fixture.h"

namespace qzv {
namespace {

using Cross_Table_Test = test::Coded_Reports_Test;

// Two value fields: the columns "set_1", "set_2" per money set and SUM_1, SUM_2; the cashier
// counted over two deliveries has one row.
TEST_P(Cross_Table_Test, TwoValueFieldsPerColumnValue) {
    money_sets_world();
    // A fatal assertion inside the world builder only leaves that helper, so the test must stop
    // itself here rather than query half-filled tables.
    if (HasFatalFailure()) return;
    O_Flds values;
    values.Add_Date_Fld("FROM_DATE", Day_1);
    values.Add_Date_Fld("TO_DATE", Day_2);
    values.Add_Text_Fld("SL_LOC_ID", "1");
    O_Data_Table table;
    ASSERT_EQ(Fill_Cross_Table(sid_, "USER_NO", "DS_MONEY_SET", table, Money_Sets_Summary_SQL(), {},
                               {"MONEY_SET_COUNT", "MONEY_SET_AMOUNT"}, "MONEY_SET_ANAME",
                               "MONEY_SET_LNAME", "USER_ANAME", "USER_LNAME", &values),
              0);
    std::string ids;
    for (const auto& column : table.Columns()) ids += column->F_Id + " ";
    // Suffix _1 belongs to the first value field, the count, and _2 to the second, the amount.
    // Each SUM_n stands right after the first money set's column for its field, so the totals are
    // not the last columns.
    EXPECT_EQ(ids, "USER_NO USER_ANAME USER_LNAME M100_1 SUM_1 M100_2 SUM_2 M50_1 M50_2 ");
    ASSERT_EQ(table.Rows_Count(), 2);
    EXPECT_EQ(table.Get_Cell_AsText("USER_NO", 0), "U1");
    // Three notes of 100 give U1 the count 3 and the amount 300; a money set the cashier never
    // counted reads 0.
    EXPECT_EQ(table.Get_Cell_AsNum("M100_1", 0), 3);
    EXPECT_EQ(table.Get_Cell_AsNum("M100_2", 0), 300);
    EXPECT_EQ(table.Get_Cell_AsNum("M50_1", 0), 0);
    EXPECT_EQ(table.Get_Cell_AsNum("SUM_2", 1), 50);
    EXPECT_EQ(table.Get_Cell_AsText("USER_LNAME", 1), "Cashier U2");
    const O_Data_Column* sum = table.Column("SUM_1");
    EXPECT_EQ(sum->f_dict_id, "SUM");
    EXPECT_EQ(sum->F_Caption.LText(), "Total");
    // Both columns of a money set carry its plain name as caption and the column field as
    // dictionary, whereas a total has the dictionary id SUM.
    EXPECT_EQ(table.Column("M50_2")->F_Caption.LText(), "Set M50");
    EXPECT_EQ(table.Column("M50_2")->f_dict_id, "DS_MONEY_SET");

    // No row key or column field: nothing read.
    O_Data_Table none;
    EXPECT_EQ(Fill_Cross_Table(sid_, "", "DS_MONEY_SET", none, Money_Sets_Summary_SQL(), {},
                               {"MONEY_SET_COUNT"}, "", "", "", "", &values),
              0);
    // The call above still returns 0, so the return value alone does not tell an empty request
    // from a filled table.
    EXPECT_EQ(none.Columns_Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Cross_Table_Test, ::testing::Values("sqlite", "mariadb"));

TEST(Distr_Activity, ProcedureNameAndCallForms) {
    // The name becomes part of the statement's text and cannot be bound, so it must be a plain
    // identifier with at most one qualifier before a dot.
    for (const auto& [name, ok] : {std::pair<const char*, bool>{"POSTARGETR", true},
                                   {"dbo.Post_1", true},
                                   {"", false},
                                   {"X Y", false},
                                   {"X;DROP", false},
                                   {"a.b.c", false},
                                   {".x", false},
                                   {"x'", false}})
        EXPECT_EQ(Is_Procedure_Name(name), ok) << name;

    const std::vector<T_Procedure_Arg> args{{"ITEM_ID", IS_TEXT, "I'1"},
                                            {"TO_DATE", IS_DATE, "2026-03-10"}};
    T_Sql_Text call;
    ASSERT_EQ(Procedure_Call_Sql("MYSQL", "P1", args, call), pceNone);
    // This form passes the arguments by position, so their order in the vector must match the
    // procedure's parameters; the MSSQL form pairs them by name.
    EXPECT_EQ(call.sql[0], "CALL P1(:ITEM_ID, :TO_DATE)");
    EXPECT_EQ(call.params.items()[0].text, "I'1");
    ASSERT_EQ(Procedure_Call_Sql("MSSQL", "dbo.P1", args, call), pceNone);
    EXPECT_EQ(call.sql[0], "EXEC dbo.P1 @ITEM_ID = :ITEM_ID, @TO_DATE = :TO_DATE");
    // The same call object is filled again: two parameters, not four, show that the earlier ones
    // were replaced.
    EXPECT_EQ(call.params.count(), 2);
    EXPECT_EQ(Procedure_Call_Sql("SQLITE", "P1", args, call), pceNoProcedures);
    EXPECT_EQ(Procedure_Call_Sql("MSSQL", "P1; DROP", args, call), pceBadName);
    // The object held the MSSQL statement before the two refusals; emptied, it leaves no old call
    // to run.
    EXPECT_TRUE(call.sql.empty());
}

TEST(Item_Group_Sales, FiguresAndMarginTotal) {
    SA_Sales_Info info;
    info.Gross_Sales = 200;
    info.Net_Sales = 150;
    info.Total_Cost = 100;
    // Discount 200 - 150 = 50, which is 25% of gross; profit 150 - 100 = 50, which is 50% of cost,
    // not of net sales.
    T_Item_Group_Figures f = Item_Group_Figures(info);
    EXPECT_EQ(f.Disc_Val, 50);
    EXPECT_EQ(f.Disc_Ratio, 25);
    EXPECT_EQ(f.Profit, 50);
    EXPECT_EQ(f.Profit_Margin, 50);
    // No discount, no cost: ratio and margin 0.
    info = {};
    info.Gross_Sales = info.Net_Sales = 80;
    f = Item_Group_Figures(info);
    EXPECT_EQ(f.Disc_Ratio, 0);
    EXPECT_EQ(f.Profit_Margin, 0);
    // The -1 shows that a zero cost returns false and leaves the output untouched.
    long double margin = -1;
    EXPECT_FALSE(Item_Group_Margin_Total(80, 0, margin));
    EXPECT_EQ(margin, -1);
    EXPECT_TRUE(Item_Group_Margin_Total(150, 100, margin));
    EXPECT_EQ(margin, 50);

    O_Flds values;
    // The quote in the group code stays out of the text because the code is bound as GRP_ID;
    // without stores no store condition is added.
    EXPECT_EQ(Item_Group_Condition("G'1", "", "", values)[0], "INV_IT.IT_GRP_ID = :GRP_ID");
    // One store given is enough for both bounds to be written.
    EXPECT_EQ(Item_Group_Condition("G1", "S1", "", values)[0],
              "INV_IT.IT_GRP_ID = :GRP_ID AND (INV_IT.STORE_ID >= :FROM_STORE And "
              "INV_IT.STORE_ID <= :TO_STORE)");
}

}  // namespace
}  // namespace qzv
