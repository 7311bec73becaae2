// The code of the sales voucher printing "Q_SL_VOU_PRINT" / "R_INV_PRINT" on the voucher base
// form: the kind switch of the voucher edits, the kind and range conditions of the header query
// with the additional condition lines, and the report's separate pages, voucher type and net
// after tax.
#pragma once

#include "reports/catalogue/desktop/sales_voucher_base_hooks.h"

namespace qzv {

class O_Query;

class T_Sales_Vou_Print_Hooks : public T_Sales_Voucher_Base_Hooks {
public:
    void Query_Start(TQ_Declared_Pair& form) override;
    void Before_Fire(TQ_Declared_Pair& form) override;
    void Report_Start(TR_Declared_Pair& form) override;
    bool Item_Value(const O_Rep_Custom_Item& item, T_Language side, O_Value& value) override;

private:
    // The kind sets both voucher edits' dictionary and empties them; then the base switch runs.
    void Trans_Selection_Change_Value(TQ_Declared_Pair& form);

    // The report's driving query: one row per voucher.
    const O_Query* F_Header = nullptr;
};

void Register_Sales_Vou_Print_Hooks();

}  // namespace qzv
