// The items additional data balances and profit: the conditions (captions, a duplicate refused,
// values bound), the fragments per level, and the figures of a row on both engines.
#include "reports/catalogue/sales_obj_balances.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sql_pieces.h"
#include "tests/reports/catalogue/sales_obj_fixture.h"

namespace qzv {
namespace {

// Follows an object report from its conditions to the figures of one row. Conditions are built,
// added to a list and turned into SQL with bound parameters; the same kind of list then supplies
// the row fields of the fragments. The first three tests compare texts and switches only. The
// database test seeds the documents before it runs, describes a report run and a row separately,
// and reads that row's figures on each engine.
TEST(Sales_Obj_Conditions, CaptionsDuplicateRefusedValuesBound) {
    std::vector<T_Obj_Condition> list;
    const T_Pair_Text colour{"اللون", "Colour"};
    ASSERT_TRUE(Add_Obj_Condition(list, Make_Obj_Condition("TBL_A3.COLOUR", colour, "A", "C")));
    EXPECT_EQ(list[0].Caption.A, "من رقم اللون >= A  إلى رقم اللون <= C");
    EXPECT_EQ(list[0].Caption.L, "From Colour ID >= A   To Colour ID <= C");
    // The column alone does not make a duplicate: A to C on the same column is refused, while A to
    // D on the next line is accepted.
    EXPECT_FALSE(Add_Obj_Condition(list, Make_Obj_Condition("TBL_A3.COLOUR", colour, "A", "C")));
    EXPECT_TRUE(Add_Obj_Condition(list, Make_Obj_Condition("TBL_A3.COLOUR", colour, "A", "D")));
    EXPECT_TRUE(Add_Obj_Condition(list, Make_Obj_Condition("TBL_A3.SIZE", colour, "x'", "y")));
    ASSERT_EQ(list.size(), 3u);

    // Each condition takes two parameters and the numbering runs on through the list, so the third
    // condition owns P5 and P6.
    const T_Sql_Fragment sql = Obj_Conditions_Sql(list);
    EXPECT_EQ(sql.sql,
              "(TBL_A3.COLOUR >= :P1) AND (TBL_A3.COLOUR <= :P2) And "
              "(TBL_A3.COLOUR >= :P3) AND (TBL_A3.COLOUR <= :P4) And "
              "(TBL_A3.SIZE >= :P5) AND (TBL_A3.SIZE <= :P6)");
    ASSERT_EQ(sql.params.count(), 6);
    // Index 4 is P5, the lower bound of the SIZE condition. The quote is kept as typed because the
    // value travels as a parameter and not inside the SQL text.
    EXPECT_EQ(sql.params.items()[4].text, "x'");
    EXPECT_TRUE(Obj_Conditions_Sql({}).sql.empty());
}

// The levels the report query holds add no table and no join; another level joins its table
// to its column in the sales statement, the customers with their flag; the rows' fields are the
// level's column or the conditions' fields, then the item with detail.
TEST(Sales_Obj_Fragments, PerLevelAndDetail) {
    // All cases receive these two conditions, but their columns reach the fields only where
    // additional is true.
    std::vector<T_Obj_Condition> conds;
    Add_Obj_Condition(conds, Make_Obj_Condition("TBL_A3.COLOUR", {}, "A", "C"));
    Add_Obj_Condition(conds, Make_Obj_Condition("TBL_A3.SIZE", {}, "1", "2"));
    const struct {
        // The fourth text is a condition of the level itself and goes into the filter ahead of the
        // code range, as TBL_BR.ACTIVE = 1 does. The optional sixth is the statement column to
        // join to; without it the join uses the level's own field name, on TBL_87 for BRANCH and
        // on TBL_AR for CC.
        T_Obj_Level level;
        bool additional;
        bool detailed;
        // The expected pieces are meant to be appended: the filter opens with a blank and And, the
        // table info with a comma.
        const char* filter;
        const char* join;
        const char* table;
        const char* fields;
    } cases[] = {
        {{"ST_GROUP", "TBL_A6", "IT_GRP_ID", "", "ST_GROUP_TBL"},
         false,
         false,
         " And TBL_A6.IT_GRP_ID >= :FROM_CODE And TBL_A6.IT_GRP_ID <= :TO_CODE",
         "",
         "",
         "TBL_A6.IT_GRP_ID"},
        {{"ST_ITEM", "TBL_A3", "ITEM_ID", "", "ST_ITEM_TBL"},
         true,
         true,
         " And TBL_A3.ITEM_ID >= :FROM_CODE And TBL_A3.ITEM_ID <= :TO_CODE",
         "",
         "",
         "TBL_A3.COLOUR,TBL_A3.SIZE,TBL_AR.ITEM_ID"},
        {{"BRANCH", "TBL_BR", "BRANCH_ID", "TBL_BR.ACTIVE = 1", "BRANCH_TBL"},
         false,
         true,
         " And TBL_BR.ACTIVE = 1 And TBL_BR.BRANCH_ID >= :FROM_CODE And TBL_BR.BRANCH_ID <= "
         ":TO_CODE",
         "And TBL_BR.BRANCH_ID = TBL_87.BRANCH_ID",
         ",&BRANCH_TBL TBL_BR",
         "TBL_BR.BRANCH_ID,TBL_AR.ITEM_ID"},
        {{"CC", "TBL_CC", "CC_ID", "", "CC_TBL"},
         false,
         false,
         " And TBL_CC.CC_ID >= :FROM_CODE And TBL_CC.CC_ID <= :TO_CODE",
         "And TBL_CC.CC_ID = TBL_AR.CC_ID",
         ",&CC_TBL TBL_CC",
         "TBL_CC.CC_ID"},
        // Stores are no table of the report query: their table joins the lines' store.
        {{"ST_STORE", "TBL_STSTORES", "STORE_ID", "", "ST_STORES_TBL"},
         false,
         false,
         " And TBL_STSTORES.STORE_ID >= :FROM_CODE And TBL_STSTORES.STORE_ID <= :TO_CODE",
         "And TBL_STSTORES.STORE_ID = TBL_AR.STORE_ID",
         ",&ST_STORES_TBL TBL_STSTORES",
         "TBL_STSTORES.STORE_ID"},
        // A distribution dictionary's column in the statement is its added column.
        {{"DS_ZONE", "TBL_DSZ", "ZONE_ID", "", "DS_ZONE_TBL", "TBL_87.DA_DS_ZONE"},
         false,
         false,
         " And TBL_DSZ.ZONE_ID >= :FROM_CODE And TBL_DSZ.ZONE_ID <= :TO_CODE",
         "And TBL_DSZ.ZONE_ID = TBL_87.DA_DS_ZONE",
         ",&DS_ZONE_TBL TBL_DSZ",
         "TBL_DSZ.ZONE_ID"},
        {{"AR_ACC", "TBL_84", "AR_AC_ID", "", "AR_AC_TBL"},
         false,
         false,
         " And TBL_84.AR_AC_ID >= :FROM_CODE And TBL_84.AR_AC_ID <= :TO_CODE",
         "And TBL_84.AR_AC_ID = TBL_87.AR_AC_ID And TBL_84.IS_CUST = \"1\"",
         ",&AR_AC_TBL TBL_84",
         "TBL_84.AR_AC_ID"},
    };
    for (const auto& c : cases) {
        const T_Obj_Fragments f =
            Sales_Obj_Fragments(c.level, "A'1", "Z", conds, c.additional, c.detailed);
        EXPECT_EQ(f.Filter.sql, c.filter) << c.level.Dict_Id;
        EXPECT_EQ(f.Filter_Join, c.join) << c.level.Dict_Id;
        EXPECT_EQ(f.Table_Info, c.table) << c.level.Dict_Id;
        EXPECT_EQ(f.Fields, c.fields) << c.level.Dict_Id;
        // Ends the test before the next line would dereference a null pointer.
        ASSERT_NE(f.Filter.params.Find("FROM_CODE"), nullptr);
        EXPECT_EQ(f.Filter.params.Find("FROM_CODE")->text, "A'1");
    }
    // Additional data without conditions and without detail leaves no fields.
    EXPECT_TRUE(Sales_Obj_Fragments(cases[0].level, "", "", {}, true, false).Fields.empty());
    // ST_ITEM gets the alias TBL_A3 whatever its second argument suggests, while ST_STORE gets
    // TBL_ followed by that argument.
    EXPECT_EQ(Sales_Obj_Level_Alias("ST_ITEM", "STITEM"), "TBL_A3");
    EXPECT_EQ(Sales_Obj_Level_Alias("ST_STORE", "STSTORES"), "TBL_STSTORES");
    EXPECT_EQ(Sales_Obj_Title({"الفرع", "Branch"}).A, "كشف  ملخص حركة الفرع");
    EXPECT_EQ(Sales_Obj_Title({"الفرع", "Branch"}).L, "Branch Trans. Summary Report");
}

// The run's switches, the code search filter, the advanced choices and the row's texts.
TEST(Sales_Obj_Rows, SwitchesChoicesAndTexts) {
    const struct {
        const char* level;
        bool additional, has_fields, detailed;
        bool want_additional, want_detailed;
    } switches[] = {
        {"ST_ITEM", true, false, true, false, false},  // no field: both off for items
        {"ST_ITEM", true, true, true, true, true},    {"ST_ITEM", false, true, true, false, false},
        {"BRANCH", false, false, true, false, true},  {"BRANCH", true, false, false, false, false},
    };
    // For items, detail holds only together with additional data that has fields, so the third
    // case loses it despite asking. BRANCH keeps its detail without additional data, but
    // additional data without fields is switched off there too.
    for (const auto& c : switches) {
        const T_Obj_Switches s =
            Sales_Obj_Switches(c.level, c.additional, c.has_fields, c.detailed);
        EXPECT_EQ(s.Use_Additional, c.want_additional) << c.level << c.additional << c.has_fields;
        EXPECT_EQ(s.Detailed, c.want_detailed) << c.level << c.additional << c.has_fields;
    }
    EXPECT_EQ(Sales_Obj_Code_Search_Filter("AR_ACC"), R"( DETAILED = "1"  And IS_CUST = "1")");
    EXPECT_EQ(Sales_Obj_Code_Search_Filter("BRANCH"), "");

    const std::vector<T_Obj_Distr_Dict> distr{{"DS_ZONE", "ZONE_ID", {"منطقة", "Zone"}}};
    const Text_Lines balance = Sales_Obj_Adv_Choices(orBalance, distr);
    // Ten choices come first and each distribution dictionary adds one after them, so the single
    // entry given here lands at index 10.
    ASSERT_EQ(balance.count(), 11);
    EXPECT_EQ(balance[5], "AR_ACC;TBL_87.AR_AC_ID;العميل;Customer");
    EXPECT_EQ(balance[10], "DS_ZONE;TBL_AR.ZONE_ID;منطقة;Zone");
    // The report decides the table prefix of a distribution entry: TBL_AR for the balance, TBL_87
    // for the profit.
    EXPECT_EQ(Sales_Obj_Adv_Choices(orProfit, distr)[10], "DS_ZONE;TBL_87.ZONE_ID;منطقة;Zone");

    const Text_Lines values{"RED", "XL"}, names{"Red", "Large"};
    // Detail takes precedence over additional data, and the level's code is used only when both
    // are off.
    EXPECT_EQ(Sales_Obj_Val_Text(true, true, "G1", "I14", values), "I14");
    EXPECT_EQ(Sales_Obj_Val_Text(true, false, "G1", "I14", values), " RED XL");
    EXPECT_EQ(Sales_Obj_Val_Text(false, false, "G1", "", {}), "G1");
    EXPECT_EQ(Sales_Obj_Description_Text(true, false, names, "Item 14"), "  Red  Large");
    EXPECT_EQ(Sales_Obj_Description_Text(true, true, names, "Item 14"), "Item 14");
    // Values and names are paired by position, RED with Red and XL with Large. The uneven blanks
    // are part of the expected text.
    EXPECT_EQ(Sales_Obj_Group_Caption(true, values, names, "Group", "G1", "First"),
              "  RED   Red  XL   Large");
    EXPECT_EQ(Sales_Obj_Group_Caption(false, values, names, "Group", "G1", "First"),
              "Group  :  G1  First");
}

class Sales_Obj_Balances_Db : public test::Sales_Obj_Test {
protected:
    void SetUp() override {
        Sales_Obj_Test::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the documents would be written to a world that is not ready.
        if (HasFatalFailure()) return;
        sales_obj_world();
    }
};

// Level: sales centres (1 and 40). Balances take the row's own code, profit the run's range
// narrowed to the row's code without detail; with detail the row's item; with additional data
// the row's values. A row code that tries to end its literal selects nothing.
TEST_P(Sales_Obj_Balances_Db, RowFiguresPerReport) {
    const auto run = [&](T_Obj_Report report, bool additional, bool detailed, const char* from,
                         const char* to) {
        T_Obj_Row_Run r;
        r.Report = report;
        r.Dict_Id = "SA_SA_LOC";
        r.Trans_Fld = "TBL_87.SL_LOC_ID";
        r.Use_Additional = additional;
        r.Detailed = detailed;
        // The row's values match these field names by position: G2 in a row stands for
        // TBL_A3.IT_GRP_ID.
        if (additional) r.Fld_Names.add("TBL_A3.IT_GRP_ID");
        r.From_Id = from;
        r.To_Id = to;
        r.From_Date = Day_0;
        r.To_Date = Day_3;
        return r;
    };
    // Several cases set the run's range against the row's code to show which one counts. The first
    // balance has the range 40 to 40 but the row code 1 and gives centre 1; the profit of I14 has
    // the row code 1 but the range 40 to 40 and gives centre 40.
    const struct {
        const char* what;
        T_Obj_Row_Run run;
        T_Obj_Row row;
        // For centre 1 the net is 90 × 2 from A1, less 10 returned by C1, plus 7 from A2, so 177.
        // The quantity is 2 - 1 + 3 + 1 = 5, where the debit note adds its 3 units but no net
        // sales, and the cost is 2 × 30 - 30 = 30. For centre 40 the rate of 0 makes the net 0,
        // while one pack of 2 at cost 5 still gives quantity 2 and cost 10.
        double net, qty, cost;
    } cases[] = {
        {"balance of centre 1",
         run(orBalance, false, false, "40", "40"),
         {"1", "", {}},
         177,
         5,
         30},
        {"profit narrowed to 40", run(orProfit, false, false, "1", "40"), {"40", "", {}}, 0, 2, 10},
        {"balance of I14 in 1", run(orBalance, false, true, "", ""), {"1", "I14", {}}, 170, 4, 30},
        {"profit of I14 in 40..40",
         run(orProfit, false, true, "40", "40"),
         {"1", "I14", {}},
         0,
         2,
         10},
        {"balance of group G2", run(orBalance, true, false, "", ""), {"", "", {"G2"}}, 7, 1, 0},
        {"profit of G1 in 1..1",
         run(orProfit, true, false, "1", "1"),
         {"", "", {"G1"}},
         170,
         4,
         30},
        {"forged row code",
         run(orBalance, false, false, "", ""),
         {"1' Or '1' = '1", "", {}},
         0,
         0,
         0},
        {"forged row code, double quotes",
         run(orProfit, false, false, "", ""),
         {"1\" Or \"1\" = \"1", "", {}},
         0,
         0,
         0},
        {"forged item",
         run(orBalance, false, true, "", ""),
         {"1", "I14\" Or \"1\" = \"1", {}},
         0,
         0,
         0},
    };
    for (const auto& c : cases) {
        // A new record for each case keeps earlier figures from leaking into the next one. A row
        // that matches no document still returns 0, with all three figures at zero.
        SA_Sales_Info info;
        ASSERT_EQ(Sales_Obj_Row_Figures(sid_, c.run, c.row, info), 0) << c.what;
        EXPECT_EQ(double(info.Net_Sales), c.net) << c.what;
        EXPECT_EQ(double(info.Quantity), c.qty) << c.what;
        EXPECT_EQ(double(info.Total_Cost), c.cost) << c.what;
        long double profit = 0;
        ASSERT_TRUE(Sales_Obj_Profit_Column_Value(info, "PROF", profit));
        // The profit may be negative: centre 40 gives 0 - 10 = -10.
        EXPECT_EQ(double(profit), c.net - c.cost) << c.what;
    }
    long double value = 0;
    // Columns other than the profit are left to another routine, which the false result tells the
    // caller.
    EXPECT_FALSE(Sales_Obj_Profit_Column_Value(SA_Sales_Info{}, "QTY", value));
}

// TEST_P runs nothing by itself; this makes one run per engine name, and both must meet the same
// expected figures.
INSTANTIATE_TEST_SUITE_P(Backends, Sales_Obj_Balances_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
