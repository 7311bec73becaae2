// The sales enquiries' base query form: report types, groupings and the ordering.
#include "reports/catalogue/sales_enquiry_base.h"

#include <algorithm>

#include "data/fiscal_periods.h"
#include "stock/sales_summary.h"

namespace qzv {

// Supplies the choices of the sales enquiries and the criteria built from them: report types,
// groupings by object sign, sortings, selections, levels and periods. A grouping's Value is an SQL
// column that flows into both the group fields and the order options, where it goes in front of
// the report's own key. An empty Value stands for no grouping, and the functions that take a
// grouping test for it. The only state kept between calls is the constant list of report types.
const std::vector<T_Sales_Report_Type>& Sales_Report_Types() {
    static const std::vector<T_Sales_Report_Type> types = {
        {"CUSTOMERS", {"  العملاء ", "  Customers"}, {"العميل", "Customer"}},
        {"CUSTOMERS_GROUPS",
         {"  مجموعات العملاء", "  Customers' Groups"},
         {"مجموعة العميل", "Customers Group"}},
        {"BRANCHES", {"  الفروع", "  Branches"}, {"الفرع", "Branche "}},
        {"SALES_AREAS", {"  مناطق البيع", "  Sales Areas"}, {"منطقة المبيعات", "Sales Area"}},
        {"SALES_LOCATIONS",
         {"  منافذ البيع", "  Sales Locations"},
         {"منفذ البيعّ", "Sales Location"}},
        {"SALES_MEN", {"  مندوبي المبيعات ", "  Salesmen"}, {"مندوب المبيعاتّ", "Salesman"}},
        {"COST_CENTERS", {"  مراكز التكلفة", "  Cost Centers"}, {"مركز التكلفة", "Cost Center"}},
        {"PROJECTS", {"  المشروعات", "  Projects"}, {"المشروع", "Project"}},
        {"ITEMS", {"  الأصناف ", "  Items "}, {"الصنفّ", "Item"}},
        {"ITEMS_GROUPS", {"  مجموعات الأصناف", "  Items Groups"}, {"مجموعة الصنفّ", "Item Group"}},
    };
    return types;
}

std::vector<T_Sales_Grouping> Sales_Groupings(int obj_sign) {
    // The entry with the empty Value comes first for every sign, so a sign without a case below
    // still offers one choice.
    std::vector<T_Sales_Grouping> groupings = {{{"بدون تجميع", "No Grouping"}, "", ""}};
    switch (obj_sign) {
        case osCUSTOMERS_SIGN:
            groupings.push_back({{"مجموعة العميل", "Customer Group"}, "INV.GROUP_ID", "AR_GROUP"});
            groupings.push_back({{"البائع", "Salesman"}, "INV.SM_ID", "AR_SALESMAN"});
            break;
        case osSALES_LOCATIONS_SIGN:
            groupings.push_back({{"الفرع", "Branche"}, "INV.BRANCH_ID", "BRANCH"});
            break;
        case osSALES_MEN_SIGN:
            groupings.push_back({{"منطقة البيع", "Sales Area"}, "INV.AREA_ID", "AR_SALESAREA"});
            break;
        case osITEMS_SIGN:
            groupings.push_back({{"مجموعة الصنف", "Item Group"}, "INV_IT.IT_GRP_ID", "ST_GROUP"});
            break;
        default:
            break;
    }
    return groupings;
}

std::vector<T_Sales_Grouping> Sales_Sortings() {
    return {{{"رقم المستند", "Document Id"}, "INV.DOC_ID", ""},
            {{"تاريخ المستند", "Document Date"}, "INV.DOC_DATE", ""}};
}

std::string Sales_Group_Flds(int obj_sign, std::string_view grouping_value) {
    const std::string key = Sales_Dimension_Qualified_Fld(obj_sign);
    // Without a key column the result is empty, whatever the grouping; without a grouping it is
    // the key alone.
    if (key.empty() || grouping_value.empty()) return key;
    return std::string(grouping_value) + "," + key;
}

T_Sales_Order Sales_Order_Options(int obj_sign, const T_Pair_Text& report_type,
                                  const T_Sales_Grouping& sorting,
                                  const T_Sales_Grouping& grouping) {
    T_Sales_Order order;
    order.Options = Sales_Dimension_Qualified_Fld(obj_sign) + "," + sorting.Value;
    order.Title = {report_type.A + " ثم " + sorting.Shown.A,
                   report_type.L + " then " + sorting.Shown.L};
    // Has to come last, because it prepends to the options and title set above.
    Sales_Order_Grouping_In_Front(order, grouping);
    return order;
}

void Sales_Order_Grouping_In_Front(T_Sales_Order& order, const T_Sales_Grouping& grouping) {
    // Adding INV.SM_ID to "INV.DOC_ID" gives "INV.SM_ID,INV.DOC_ID". A column already in the
    // options is not added again and keeps its place, but the title still gets the grouping's
    // caption in front.
    if (!grouping.Value.empty()) {
        if (order.Options.empty())
            order.Options = grouping.Value;
        else if (order.Options.find(grouping.Value) == std::string::npos)
            order.Options = grouping.Value + "," + order.Options;
        order.Title = {grouping.Shown.A + " ثم " + order.Title.A,
                       grouping.Shown.L + " then " + order.Title.L};
    }
}

// Each line gives a dictionary id and the column it filters, separated by ";"; the first line adds
// an Arabic and a Latin caption. The columns rely on the query using the aliases INV and INV_IT.
Text_Lines Sales_Selections_Data() {
    return {"AR_ACC;INV.AR_AC_ID;العميل;Customer",
            "AR_GROUP;INV.GROUP_ID",
            "BRANCH;INV.BRANCH_ID",
            "AR_SALESAREA;INV.AREA_ID",
            "SA_SA_LOC;INV.SL_LOC_ID",
            "AR_SALESMAN;INV.SM_ID",
            "CC;INV_IT.CC_ID",
            "PRJ;INV_IT.PRJ_ID",
            "ST_ITEM;INV_IT.ITEM_ID",
            "ST_GROUP;INV_IT.IT_GRP_ID"};
}

int Sales_Up_To_Level(int typed, int levels) {
    if (typed <= 0) return 1;
    // Caps the level at the number of levels but never goes below 1: 5 typed with 3 levels gives
    // 3, and 2 typed with 0 levels gives 1.
    return std::max(1, std::min(typed, levels));
}

int Sales_Period_Criteria(const o_periods_basic* periods, int from_period, T_Sales_Periods& out) {
    // Cleared before the check, so a refused call leaves no values of an earlier one behind.
    out = {};
    if (from_period <= 0) return 1203;
    // The range holds twelve periods with both ends included: from 1 it runs to 12, from 5 to 16.
    const int to_period = from_period + 11;
    out.From_Period = Format_Period_No(from_period);
    out.To_Period = Format_Period_No(to_period);
    // Without a periods object the call still succeeds, with the period numbers set and the dates
    // left at their defaults.
    if (periods != nullptr) {
        out.Start_Date = periods->Start_Date_Of_Period(from_period);
        out.End_Date = periods->End_Date_Of_Period(to_period);
    }
    return 0;
}

}  // namespace qzv
