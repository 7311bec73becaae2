// The hooks of the enquiries that close a month of shipments (returns and shipment payments of
// earlier months, the weighing log), and the check-box grouping they share with other pairs.
#pragma once

#include <string>
#include <vector>

#include "reports/catalogue/desktop/pair_hooks.h"

namespace qzv {

// A pair whose check box groups its rows: the rows are ordered by one of two orders, and, when
// the box is checked, the group is shown with the columns its header stands for hidden. Both
// are set on every run, as the report form may stay open between runs.
struct T_Check_Grouping {
    std::string Check_Id;
    // The fragment control taking the order.
    std::string Order_Id;
    std::string Order;
    std::string Grouped_Order;
    std::string Group_Id;
    std::vector<std::string> Group_Columns;
};

class T_Check_Grouped_Hooks : public T_Pair_Hooks {
public:
    explicit T_Check_Grouped_Hooks(T_Check_Grouping grouping);

    void Before_Fire(TQ_Declared_Pair& form) override;
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override;

private:
    bool Grouped(const TQ_Declared_Pair& form) const;
    T_Check_Grouping F_Grouping;
};

void Register_Month_Close_Hooks();

}  // namespace qzv
