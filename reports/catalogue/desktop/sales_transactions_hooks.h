// The code of the sales transactions pair "Q_SA_TRANS" / "R_SA_TRANS": the "for" dictionary
// with its code range and grouping order, the level of its codes, the query texts of a run, and
// the report's groups, signed amounts and added tax.
#pragma once

#include <string>
#include <vector>

#include "reports/catalogue/desktop/for_order_lists.h"
#include "reports/catalogue/desktop/pair_hooks.h"

namespace qzv {

class T_Sales_Trans_Hooks : public T_Pair_Hooks {
public:
    T_Sales_Trans_Hooks();

    void Query_Start(TQ_Declared_Pair& form) override;
    void Before_Fire(TQ_Declared_Pair& form) override;
    void Report_Start(TR_Declared_Pair& form) override;
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override;
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override;

    T_For_Order_Lists& Lists() { return F_Lists; }

private:
    void For_Changed(const T_Order_Entry& chosen);
    // The query column of the order entry: the range's for the "for" dictionary.
    std::string Entry_Fld(const T_Order_Entry& entry) const;
    std::string Range_Fld() const;
    std::string Group_Key(int index) const;
    long double Row_Num(const char* name) const;

    T_For_Order_Lists F_Lists;
    TQ_Declared_Pair* F_Form = nullptr;
    int F_Levels = 1;  // the levels of the "for" dictionary's code format
    // The run's state on the report side.
    std::vector<T_Order_Entry> F_Order;
    std::string F_Id_Dict;
    int F_Level_No = 1;
    std::string F_Session;
    o_rep_table* F_Table = nullptr;
    long double F_Rate = 1;
    std::string F_Flag_Type;
};

void Register_Sales_Trans_Hooks();

}  // namespace qzv
