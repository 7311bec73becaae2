// The item-group sales summary's conditions and figures.
#include "reports/catalogue/item_group_sales.h"

#include <string>
#include <utility>

#include "core/text_basics.h"
#include "stock/sales_summary.h"

namespace qzv {

// Prepares the condition that selects a group's sales and turns the resulting summary into report
// figures. The condition text names its values as fields, so it works only together with the
// `values` filled in the same call. Column_Value then hands the figures out by column id, and the
// report's margin is worked out separately from totals.
Text_Lines Item_Group_Condition(std::string_view group_id, std::string_view from_store,
                                std::string_view to_store, O_Flds& values) {
    values.Add_Text_Fld("GRP_ID", Trim_Text(group_id));
    std::string line = "INV_IT.IT_GRP_ID = :GRP_ID";
    // The line names both store fields, so both are added even when one code is empty. With
    // neither code, `values` gets GRP_ID only.
    if (!Trim_Text(from_store).empty() || !Trim_Text(to_store).empty()) {
        values.Add_Text_Fld("FROM_STORE", Trim_Text(from_store));
        values.Add_Text_Fld("TO_STORE", Trim_Text(to_store));
        line += " AND (INV_IT.STORE_ID >= :FROM_STORE And INV_IT.STORE_ID <= :TO_STORE)";
    }
    return Text_Lines{line};
}

// Gross 1000, net 900 and cost 600 give a discount of 100 (10 percent), a profit of 300 and a
// margin of 50.
T_Item_Group_Figures Item_Group_Figures(const SA_Sales_Info& info) {
    T_Item_Group_Figures f;
    f.Tot_Sales = info.Gross_Sales;
    f.Net_Sales = info.Net_Sales;
    f.Disc_Val = info.Gross_Sales - info.Net_Sales;
    // When net exceeds gross, Disc_Val stays negative but the ratio is 0.
    f.Disc_Ratio =
        f.Disc_Val > 0 && info.Gross_Sales != 0 ? f.Disc_Val / info.Gross_Sales * 100 : 0;
    f.Total_Cost = info.Total_Cost;
    f.Profit = info.Net_Sales - info.Total_Cost;
    // The margin is taken over the cost, not over the sales.
    f.Profit_Margin = info.Total_Cost != 0 ? f.Profit / info.Total_Cost * 100 : 0;
    return f;
}

bool T_Item_Group_Figures::Column_Value(std::string_view column_id, long double& value) const {
    const std::string id = Upper_Text(Trim_Text(column_id));
    // The first pair spells out its type so that the list's element type can be deduced; the bare
    // braces after it convert to that type.
    for (const auto& [name, figure] : {std::pair<const char*, long double T_Item_Group_Figures::*>{
                                           "TOT_SALES", &T_Item_Group_Figures::Tot_Sales},
                                       {"DISC_VAL", &T_Item_Group_Figures::Disc_Val},
                                       {"DISC_RATIO", &T_Item_Group_Figures::Disc_Ratio},
                                       {"NET_SALES", &T_Item_Group_Figures::Net_Sales},
                                       {"TOTAL_COST", &T_Item_Group_Figures::Total_Cost},
                                       {"PROFIT_COL", &T_Item_Group_Figures::Profit},
                                       {"PROFIT_MARGIN", &T_Item_Group_Figures::Profit_Margin}})
        if (id == name) {
            value = this->*figure;
            return true;
        }
    return false;
}

// Taken from the totals, since row margins cannot be added up: net 1500 and cost 1200 give 25.
bool Item_Group_Margin_Total(long double net_total, long double cost_total, long double& margin) {
    if (cost_total <= 0) return false;
    margin = (net_total - cost_total) / cost_total * 100;
    return true;
}

}  // namespace qzv
