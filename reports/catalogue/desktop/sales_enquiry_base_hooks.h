// The code of the sales enquiries' base query form "Q_SALES_ABS": the report type (a sales
// dimension) fills the groupings and sets the level edit from its dictionary's code format; the
// grouping sets the group dictionary and fields; a run writes the ORDER BY text and its title.
#pragma once

#include <functional>
#include <string>

#include "core/text_search.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/pair_declarations.h"

namespace qzv {

class T_Sales_Enquiry_Base_Hooks : public T_Pair_Hooks {
public:
    // Fills the report types and sortings with their first entries chosen, so that a run never
    // reads an empty choice, and binds the combos' and the level's events.
    void Query_Start(TQ_Declared_Pair& form) override;
    // Prepare_Order_Options.
    void Before_Fire(TQ_Declared_Pair& form) override;

    // The chosen dimension (an Object_Sign value; 0 for none).
    int Obj_Sign() const { return F_Obj_Sign; }

protected:
    virtual void Report_Type_Change_Value(TQ_Declared_Pair& form);
    virtual void Grouping_Options_Change_Value(TQ_Declared_Pair& form);
    virtual void Sorting_Selection_Change_Value(TQ_Declared_Pair& form);
    virtual void Prepare_Order_Options(TQ_Declared_Pair& form);
    // The report picture for the chosen dimension's picture caption: a multi-level dimension's
    // group row over the data rows, naming the caption and the empty code.
    virtual void Adjust_Report_Shape_Captions(TQ_Declared_Pair& form, const T_Pair_Text& caption);
    // The four period criteria from a period number; 1203 for one not above 0.
    int Set_Periods(TQ_Declared_Pair& form, int from_period);
    // GROUP_FLDS from the dimension and the chosen grouping; written only when not empty.
    void Set_Group_Flds(TQ_Declared_Pair& form);

    int F_Obj_Sign = 0;
    std::string F_Dict_Id = "AR_ACC";
    int F_Levels = 1;
    // The display pattern of the dimension dictionary's code format (an empty code).
    std::string F_Obj_Empty_Code;
};

// Binds the form's Adv_Selection button: the report selection dialog over the fields of
// specs() and the list WHERE_LIST; its conditions replace the form's extra WHERE lines, and a
// cancelled choice leaves none (and an empty list).
void Bind_Adv_Selection(TQ_Declared_Pair& form, std::function<Text_Lines()> specs);

// The base form's hooks.
void Register_Sales_Enquiry_Base_Hooks();

}  // namespace qzv
