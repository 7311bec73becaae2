// The code of the sales voucher enquiries' base query form "TEMPLET_QUERY_FORM": vouchers are
// chosen by a date range or by a range of voucher numbers, never both, and an empty voucher edit
// takes the first or last code of its dictionary.
#pragma once

#include "reports/catalogue/desktop/pair_hooks.h"

namespace qzv {

class O_Control;

class T_Sales_Voucher_Base_Hooks : public T_Pair_Hooks {
public:
    // Binds the selection switch and the voucher range checks, then runs the switch once so the
    // controls match the radio group's first state; the report picture's title is the form's.
    void Query_Start(TQ_Declared_Pair& form) override;

protected:
    // "Voucher No." makes the date controls display-only and clears both dates; "Date" makes the
    // voucher edits display-only and clears them. The report picture shows the labels of the
    // range in use. A derived form replaces it by overriding.
    virtual void Selection_Option_Change_Value(TQ_Declared_Pair& form);
    // The range checks of the two voucher edits: the code must exist; "1" only for result 0.
    virtual void From_Voucher_No_Validate(TQ_Declared_Pair& form, O_Control* sender, T_Logic& ok);
    virtual void To_Voucher_No_Validate(TQ_Declared_Pair& form, O_Control* sender, T_Logic& ok);

    // True when the selection radio is on "Voucher No.".
    static bool By_Voucher_No(const TQ_Declared_Pair& form);
};

// The base form's hooks.
void Register_Sales_Voucher_Base_Hooks();

}  // namespace qzv
