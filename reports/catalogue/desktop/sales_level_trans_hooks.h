// The code of the sales transactions pair by dimension and code level, "Q_SALES_TRANS" /
// "R_SL_TRANS", on the sales enquiries' base form: the kinds' selection and the GROUP BY list of
// a run, and the report's grouping by the code cut to the chosen level, with signed amounts.
#pragma once

#include <string>

#include "reports/catalogue/desktop/sales_enquiry_base_hooks.h"
#include "reports/catalogue/pair_declarations.h"

namespace qzv {

class O_Rep_Group;
class o_rep_table;

class T_Sl_Trans_Hooks : public T_Sales_Enquiry_Base_Hooks {
public:
    void Before_Fire(TQ_Declared_Pair& form) override;
    void Report_Start(TR_Declared_Pair& form) override;
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override;
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override;

protected:
    std::string Obj_Key() const;
    long double Row_Num(const char* name) const;

    // The run's state on the report side.
    std::string F_Session;
    int F_Obj_Level = 1;
    std::string F_Obj_Dict;
    std::string F_Obj_Group_Fld;
    std::string F_Main_Group_Fld;
    std::string F_Main_Dict;
    T_Pair_Text F_Main_Caption;
    o_rep_table* F_Table = nullptr;
};

// The item sales transactions "Q_SL_ITEMS_TRANS" / "R_ITEM_SL_TRANS": one row per invoice line,
// the code group always shown, quantities in other units on request.
class T_Item_Sl_Trans_Hooks : public T_Sl_Trans_Hooks {
public:
    void Report_Start(TR_Declared_Pair& form) override;
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override;

private:
    bool F_Use_Qty2 = false;
};

// Both pairs' hooks.
void Register_Sl_Trans_Hooks();

}  // namespace qzv
