// The item-group sales summary: the condition that selects a group's sales (and a store range),
// and the group's figures from its sales summary.
#pragma once

#include <string_view>

#include "core/field_records.h"
#include "core/text_search.h"

namespace qzv {

struct SA_Sales_Info;

// The condition lines of one group, the group and the store codes bound as the fields GRP_ID,
// FROM_STORE and TO_STORE of `values`: the stores only when either code is given.
Text_Lines Item_Group_Condition(std::string_view group_id, std::string_view from_store,
                                std::string_view to_store, O_Flds& values);

struct T_Item_Group_Figures {
    long double Tot_Sales = 0;
    long double Disc_Val = 0;
    long double Disc_Ratio = 0;
    long double Net_Sales = 0;
    long double Total_Cost = 0;
    long double Profit = 0;
    long double Profit_Margin = 0;

    // The value of a report column by its id; false for an id that is no figure.
    bool Column_Value(std::string_view column_id, long double& value) const;
};

// The figures of a summary: the discount ratio 0 unless the discount is above 0 and the gross
// sales are not 0; the margin 0 for a cost of 0.
T_Item_Group_Figures Item_Group_Figures(const SA_Sales_Info& info);

// The report's margin from its totals; false (nothing written) unless the cost total is above 0.
bool Item_Group_Margin_Total(long double net_total, long double cost_total, long double& margin);

}  // namespace qzv
