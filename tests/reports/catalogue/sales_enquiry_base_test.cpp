// The sales enquiries' base rules: the groupings each dimension offers, the grouping fields, the
// ORDER BY text and its title with and without a grouping, and the level clamp.
#include "reports/catalogue/sales_enquiry_base.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/fiscal_periods.h"
#include "stock/sales_summary.h"

namespace qzv {
namespace {

// Checks the sales enquiry rules against literal expected values, with no database behind them. A
// dimension sign selects the groupings, and a chosen grouping then shapes both the group fields
// and the sort text. Later cases take their inputs from the lists the rules return, so the order
// of those lists matters as much as their content. The last two tests cover number input: a level
// pulled into its range and a start period turned into a twelve-period span or refused.
TEST(Sales_Enquiry_Base, GroupingsPerDimension) {
    struct Case {
        int sign = 0;
        std::vector<std::string> values;
        std::vector<std::string> infos;
    };
    for (const Case& k : {
             // Values and infos run in parallel: INV.SM_ID in third place goes with AR_SALESMAN in
             // third place. The empty first pair is the choice of no grouping.
             Case{osCUSTOMERS_SIGN,
                  {"", "INV.GROUP_ID", "INV.SM_ID"},
                  {"", "AR_GROUP", "AR_SALESMAN"}},
             Case{osSALES_LOCATIONS_SIGN, {"", "INV.BRANCH_ID"}, {"", "BRANCH"}},
             Case{osSALES_MEN_SIGN, {"", "INV.AREA_ID"}, {"", "AR_SALESAREA"}},
             Case{osITEMS_SIGN, {"", "INV_IT.IT_GRP_ID"}, {"", "ST_GROUP"}},
             Case{osBRANCHES_SIGN, {""}, {""}},
             Case{osITEMS_GROUPS_SIGN, {""}, {""}},
             Case{osEMPTY_SIGN, {""}, {""}},
         }) {
        SCOPED_TRACE(k.sign);
        std::vector<std::string> values, infos;
        for (const T_Sales_Grouping& g : Sales_Groupings(k.sign)) {
            values.push_back(g.Value);
            infos.push_back(g.Group_Info);
        }
        EXPECT_EQ(values, k.values);
        EXPECT_EQ(infos, k.infos);
        EXPECT_EQ(Sales_Groupings(k.sign).front().Shown.L, "No Grouping");
    }
    // Stops the test here if the list is shorter, because the next lines read index 8.
    ASSERT_EQ(Sales_Report_Types().size(), 10u);
    EXPECT_EQ(Sales_Report_Types()[8].Value, "ITEMS");
    EXPECT_EQ(Sales_Dimension_No(Sales_Report_Types()[8].Value), osITEMS_SIGN);
}

TEST(Sales_Enquiry_Base, GroupFieldsAndOrderOptions) {
    EXPECT_EQ(Sales_Group_Flds(osCUSTOMERS_SIGN, ""), "INV.AR_AC_ID");
    EXPECT_EQ(Sales_Group_Flds(osCUSTOMERS_SIGN, "INV.GROUP_ID"), "INV.GROUP_ID,INV.AR_AC_ID");
    EXPECT_EQ(Sales_Group_Flds(osPROJECTS_SIGN, ""), "INV.PRJ_ID");
    // A sign without a field of its own gives an empty text even when a grouping is passed.
    EXPECT_EQ(Sales_Group_Flds(osEMPTY_SIGN, "INV.GROUP_ID"), "");

    const std::vector<T_Sales_Grouping> sortings = Sales_Sortings();
    const T_Sales_Grouping none = Sales_Groupings(osCUSTOMERS_SIGN)[0];
    // Index 1 is the INV.GROUP_ID entry, as the customers case of the first test fixes.
    const T_Sales_Grouping by_group = Sales_Groupings(osCUSTOMERS_SIGN)[1];
    const T_Pair_Text customers = Sales_Report_Types()[0].Shown;
    struct Case {
        const char* name = "";
        int sign = 0;
        T_Sales_Grouping sorting;
        T_Sales_Grouping grouping;
        const char* options = "";
        const char* title_l = "";
        const char* title_a = "";
    };
    // The title and the options follow different rules: in the held case the options stay as they
    // are, yet the title still gets the grouping in front.
    for (const Case& k : {
             Case{"by date", osCUSTOMERS_SIGN, sortings[1], none, "INV.AR_AC_ID,INV.DOC_DATE",
                  "  Customers then Document Date", "  العملاء  ثم تاريخ المستند"},
             Case{"grouped", osCUSTOMERS_SIGN, sortings[0], by_group,
                  "INV.GROUP_ID,INV.AR_AC_ID,INV.DOC_ID",
                  "Customer Group then   Customers then Document Id",
                  "مجموعة العميل ثم   العملاء  ثم رقم المستند"},
             // A grouping the options already hold is not put in front again.
             Case{"held", osCUSTOMERS_GROUPS_SIGN, sortings[0], by_group, "INV.GROUP_ID,INV.DOC_ID",
                  "Customer Group then   Customers then Document Id",
                  "مجموعة العميل ثم   العملاء  ثم رقم المستند"},
         }) {
        SCOPED_TRACE(k.name);
        const T_Sales_Order order = Sales_Order_Options(k.sign, customers, k.sorting, k.grouping);
        EXPECT_EQ(order.Options, k.options);
        EXPECT_EQ(order.Title.L, k.title_l);
        EXPECT_EQ(order.Title.A, k.title_a);
    }
}

TEST(Sales_Enquiry_Base, UpToLevelStaysWithinTheFormat) {
    // Each tuple is typed level, levels available, level taken. The lower bound of 1 wins over the
    // upper one: 5 of 0 levels gives 1, not 0.
    for (const auto& [typed, levels, taken] :
         {std::tuple{0, 3, 1}, {-2, 3, 1}, {2, 3, 2}, {3, 3, 3}, {7, 3, 3}, {2, 1, 1}, {5, 0, 1}})
        EXPECT_EQ(Sales_Up_To_Level(typed, levels), taken) << typed << " of " << levels;
}

// Twelve periods from the typed one, over a year's end; a number not above 0 is refused.
TEST(Sales_Enquiry_Base, PeriodCriteriaSpanTwelvePeriods) {
    o_periods_basic periods("SA", GREGORIAN, "001");
    periods.set_Year_Start("2026-01-01");
    periods.set_Periods_per_Year(12);
    T_Sales_Periods out;
    // Both ends count, so 3 + 12 - 1 = 14. With twelve periods a year, period 14 is the second of
    // the next year and ends on 2027-02-28.
    ASSERT_EQ(Sales_Period_Criteria(&periods, 3, out), 0);
    EXPECT_EQ(out.From_Period, "003");
    EXPECT_EQ(out.Start_Date, "2026-03-01");
    EXPECT_EQ(out.To_Period, "014");
    EXPECT_EQ(out.End_Date, "2027-02-28");
    ASSERT_EQ(Sales_Period_Criteria(&periods, 1, out), 0);
    EXPECT_EQ(out.To_Period, "012");
    EXPECT_EQ(out.End_Date, "2026-12-31");
    for (int refused : {0, -4}) {
        // The first refusal receives the record filled by the call for period 1, so the empty
        // From_Period shows that a refusal clears it.
        EXPECT_EQ(Sales_Period_Criteria(&periods, refused, out), 1203) << refused;
        EXPECT_EQ(out.From_Period, "");
    }
}

}  // namespace
}  // namespace qzv
