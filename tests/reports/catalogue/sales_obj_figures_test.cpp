// The sales figures by object and by entity on both engines: the three routines side by side on
// one set of documents (the summary's ratio and rate, the SQL rate and discount ratio, the
// entities' ratio 0 for a header total of 0, a kind outside the four), their narrowing
// conditions with bound values, and the entity list.
#include "reports/catalogue/sales_obj_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sql_pieces.h"
#include "tests/reports/catalogue/sales_obj_fixture.h"

namespace qzv {
namespace {

using Figures = std::vector<double>;

// Gross, total and net of cash, credit and cash returns, cash cost, quantity, free quantity,
// net sales and total cost.
Figures figures(const SA_Sales_Info& f) {
    return {double(f.Gross_Cash),      double(f.Total_Cash),     double(f.Net_Cash),
            double(f.Gross_Credit),    double(f.Total_Credit),   double(f.Net_Credit),
            double(f.Gross_Ret_Cash),  double(f.Total_Ret_Cash), double(f.Net_Ret_Cash),
            double(f.Cash_Sales_Cost), double(f.Quantity),       double(f.Free_Quantity),
            double(f.Net_Sales),       double(f.Total_Cost)};
}

TEST(Sales_Entities, AddedOnceClearedInPlaceAndLookedUpExactly) {
    C_SA_Sales_Entities list;
    list.Add_Empty_Entity("1");
    list.Add_Empty_Entity("40");
    list.Add_Empty_Entity("1");
    ASSERT_EQ(list.count(), 2);
    C_SA_Sales_Entity_Info* first = list.Get_Item(0);
    first->Sales_Data.Net_Cash = 5;
    EXPECT_EQ(list.Get_Entity("1"), first);
    EXPECT_EQ(list.Get_Entity("1 "), nullptr);

    SA_Sales_Info out;
    out.Net_Cash = 9;
    list.Get_Entity_Info("7", out);
    EXPECT_EQ(out.Net_Cash, 9);
    list.Get_Entity_Info("1", out);
    EXPECT_EQ(out.Net_Cash, 5);

    list.Clear_Values();
    EXPECT_EQ(list.Get_Item(0), first);
    EXPECT_EQ(first->Sales_Data.Net_Cash, 0);
    EXPECT_EQ(list.Get_Item(1)->Entity_Id, "40");
    list.Clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(Show_Free_Qty(), Logic_False);
}

// The figure columns of one record; the average discount has no value without sales.
TEST(Sales_Figure_Columns, ValuesOfTheRecord) {
    SA_Sales_Info info;
    info.Total_Sales = 200;
    info.Net_Sales = 150;
    info.Quantity = 7;
    info.Cash_Quantity = 3;
    info.Cash_Free_Quantity = 1;
    info.Cash_Ret_Quantity = 2;
    info.Cash_Ret_Free_Quantity = 5;
    info.Credit_Ret_Quantity = 4;
    info.Credit_Ret_Free_Quantity = 1;
    const struct {
        const char* column;
        bool has_value;
        double value;
    } cases[] = {
        {"QTY", true, 7},          {"TOTAL_SL_VALUE", true, 200},  {"TOTAL_DIS_VALUE", true, 50},
        {"AVARAGE_DIS", true, 25}, {"NET_TOTAL_VALUE", true, 150}, {"CASH_QTY", true, 4},
        {"RET_CASH_QTY", true, 2}, {"RET_CREDIT_QTY", true, 5},    {"OBJ_VAL", false, 0},
    };
    for (const auto& c : cases) {
        long double value = 0;
        EXPECT_EQ(Sales_Figure_Column_Value(info, c.column, value), c.has_value) << c.column;
        EXPECT_EQ(double(value), c.value) << c.column;
    }
    long double untouched = -1;
    EXPECT_FALSE(Sales_Figure_Column_Value(SA_Sales_Info{}, "AVARAGE_DIS", untouched));
    EXPECT_EQ(untouched, -1);
}

class Sales_Obj_Figures_Db : public test::Sales_Obj_Test {
protected:
    void SetUp() override {
        Sales_Obj_Test::SetUp();
        if (HasFatalFailure()) return;
        sales_obj_world();
    }
    SA_Sales_Info obj_sales(const char* value, const std::string& dimension = "",
                            const Text_Lines& extra = {}) {
        SA_Sales_Info info;
        EXPECT_EQ(Calc_Obj_Sales_Info(sid_, "IT_GRP_ID", value, Day_0, Day_3, dimension, extra, 0,
                                      '0', '0', info),
                  0);
        return info;
    }
    SA_Sales_Info obj_trans(const char* lower, const char* upper, const Text_Lines& extra = {},
                            const char* group = "G1") {
        SA_Sales_Info info;
        EXPECT_EQ(Calc_Obj_Trans_Info(sid_, "SA_SA_LOC", lower, upper, "TBL_87.SL_LOC_ID",
                                      Text_Lines{"TBL_A3.IT_GRP_ID"}, Text_Lines{group}, Day_0,
                                      Day_3, extra, info),
                  0);
        return info;
    }
};

// The documents of group G1. The summary: ratio net ÷ total (1 for a total of 0), rate 1 for 0,
// totals without the rate, the debit note not counted. The transactions: every amount by the
// rate in SQL (rate 0 gives 0), net less the discount ratio, the free quantity, the debit note's
// quantity by its sign. The entities: ratio 0 for a total of 0, one record per centre.
TEST_P(Sales_Obj_Figures_Db, ThreeRoutinesSideBySide) {
    C_SA_Sales_Entities entities;
    entities.Dict_Id = "SA_SA_LOC";
    entities.Add_Empty_Entity("1");
    entities.Add_Empty_Entity("40");
    ASSERT_EQ(Calc_Entities_Sales_Info(sid_, Text_Lines{"TBL_A3.IT_GRP_ID"}, Text_Lines{"G1"},
                                       Day_0, Day_3, {}, entities),
              0);
    SA_Sales_Info centre_1, centre_40;
    entities.Get_Entity_Info("1", centre_1);
    entities.Get_Entity_Info("40", centre_40);

    const struct {
        const char* routine;
        SA_Sales_Info info;
        Figures expected;
    } cases[] = {
        {"summary", obj_sales("G1"), {200, 100, 180, 20, 20, 20, 10, 10, 10, 60, 3, 0, 190, 40}},
        {"transactions",
         obj_trans("", ""),
         {200, 200, 180, 0, 0, 0, 10, 10, 10, 60, 6, 1, 170, 40}},
        {"entity 1", centre_1, {200, 100, 180, 0, 0, 0, 10, 10, 10, 60, 1, 1, 170, 30}},
        {"entity 40", centre_40, {0, 0, 0, 20, 20, 0, 0, 0, 0, 0, 2, 0, 0, 10}},
    };
    for (const auto& c : cases) EXPECT_EQ(figures(c.info), c.expected) << c.routine;
}

// The narrowing of each routine: a dimension condition and a selection of several lines in the
// summary, an object range (equal bounds: that object) and extra whole conditions in the
// transactions, an entity not asked for; a value that tries to end its literal selects nothing.
TEST_P(Sales_Obj_Figures_Db, ConditionsNarrowTheFigures) {
    const std::string centre_1 = "INV.SL_LOC_ID = " + Sql_Text_Literal("1");
    const Text_Lines selection{"INV.DOC_ID <> " + Sql_Text_Literal("C1"),
                               " And INV.DOC_ID <> " + Sql_Text_Literal("B1")};
    const Text_Lines not_c1{"TBL_87.DOC_ID <> " + Sql_Text_Literal("C1")};
    const struct {
        const char* what;
        SA_Sales_Info info;
        double net_sales;
        double quantity;
    } cases[] = {
        {"summary of G2", obj_sales("G2"), 7, 1},
        {"summary of centre 1", obj_sales("G1", centre_1), 170, 1},
        {"summary with a selection", obj_sales("G1", "", selection), 180, 2},
        {"summary of a forged value", obj_sales("G1\" Or \"1\" = \"1"), 0, 0},
        {"transactions of centre 1", obj_trans("1", "1"), 170, 4},
        {"transactions from centre 2", obj_trans("2", ""), 0, 2},
        {"transactions up to centre 1", obj_trans("", "1", not_c1), 180, 5},
        {"transactions of a forged group", obj_trans("", "", {}, "G1' Or '1' = '1"), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(double(c.info.Net_Sales), c.net_sales) << c.what;
        EXPECT_EQ(double(c.info.Quantity), c.quantity) << c.what;
    }

    C_SA_Sales_Entities only_40;
    only_40.Dict_Id = "SA_SA_LOC";
    only_40.Add_Empty_Entity("40");
    ASSERT_EQ(Calc_Entities_Sales_Info(sid_, {}, {}, Day_0, Day_3, {}, only_40), 0);
    EXPECT_EQ(figures(only_40.Get_Item(0)->Sales_Data),
              (Figures{0, 0, 0, 20, 20, 0, 0, 0, 0, 0, 2, 0, 0, 10}));
    only_40.Dict_Id = "NO_SUCH_DICT";
    EXPECT_EQ(Calc_Entities_Sales_Info(sid_, {}, {}, Day_0, Day_3, {}, only_40), -1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Obj_Figures_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
