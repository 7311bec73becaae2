// The code of the sales voucher list "Q_SL_VOU_LIST" / "R_INV_LIST" on the voucher base form:
// the kind switch of the voucher edits, the delivery boxes, the ordering and WHERE fragments,
// and the report's chosen group, delivery-state filter and voucher values.
#pragma once

#include <string>

#include "reports/catalogue/desktop/sales_voucher_base_hooks.h"
#include "reports/catalogue/sales_voucher_list.h"

namespace qzv {

class T_Sales_Vou_List_Hooks : public T_Sales_Voucher_Base_Hooks {
public:
    void Query_Start(TQ_Declared_Pair& form) override;
    void Before_Fire(TQ_Declared_Pair& form) override;
    void Report_Start(TR_Declared_Pair& form) override;
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override;
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override;

protected:
    // The kind sets both voucher edits' dictionary and lookup condition and empties them; then
    // the base switch runs.
    void Selection_Option_Change_Value(TQ_Declared_Pair& form) override;

private:
    long double Row_Num(const char* name) const;

    // The run's state on the report side.
    std::string F_Session;
    bool F_Price_After_Tax = false;
    bool F_Include_Items = false;
    int F_Grouping = -1;
    T_Vou_Delivery_Filter F_Filter{false, false, false, false};
    T_SL_VOUCHER_STATUS F_Status = vsTOTAL_DELIVERY;
    long double F_Inv_Total = 0;
    long double F_Items_Total = 0;
    int F_Group_Count = 0;   // printed since the last group footer
    int F_Report_Count = 0;  // printed in the whole report
    o_rep_table* F_Table = nullptr;
};

void Register_Sales_Vou_List_Hooks();

}  // namespace qzv
