// The sales voucher base form: the date / voucher number switch and the voucher range checks.
#include "reports/catalogue/desktop/sales_voucher_base_hooks.h"

#include <memory>

#include "core/text_basics.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/report_picture.h"
#include "ui/controls/data_control.h"

namespace qzv {

// Lets vouchers be picked by date or by number and keeps the form consistent with that choice.
// Query_Start binds the radio group and the two voucher edits, then applies the switch once by
// hand. Each later change of the radio group goes through the same switch, which sets control
// modes, empties the idle range and swaps the picture's labels. The handlers reach virtual
// methods, so a derived form's override runs even though the binding is done here.
void T_Sales_Voucher_Base_Hooks::Query_Start(TQ_Declared_Pair& form) {
    // The handlers hold this and the form by reference, so both must outlive the controls' use of
    // them.
    if (O_Control* radio = form.Criteria("SELECTION_OPTION"))
        radio->set_OnChangeValue(
            [this, &form](plat::Component*) { Selection_Option_Change_Value(form); });
    if (O_Control* from = form.Criteria("FROM_VOUCHER_NO"))
        from->set_OnValidate([this, &form](O_Control* sender, T_Logic& ok) {
            From_Voucher_No_Validate(form, sender, ok);
        });
    if (O_Control* to = form.Criteria("TO_VOUCHER_NO"))
        to->set_OnValidate([this, &form](O_Control* sender, T_Logic& ok) {
            To_Voucher_No_Validate(form, sender, ok);
        });
    Selection_Option_Change_Value(form);
    Set_Picture_Label(form, "Rep_Title_In_Rep_Image", form.Pair().Query.Caption);
}

// Any text other than "1" after trimming, an empty one included, counts as choice by date.
bool T_Sales_Voucher_Base_Hooks::By_Voucher_No(const TQ_Declared_Pair& form) {
    return Trim_Text(form.Criteria_Text("SELECTION_OPTION")) == "1";
}

// Safe to repeat: modes and labels are set outright in both directions rather than toggled.
// Controls the form lacks are skipped.
void T_Sales_Voucher_Base_Hooks::Selection_Option_Change_Value(TQ_Declared_Pair& form) {
    const bool by_voucher = By_Voucher_No(form);
    for (const char* id : {"REPORT_DATE", "FROM_DATE", "TO_DATE"})
        if (O_Control* c = form.Criteria(id))
            c->Put_Mode(by_voucher ? CONTROL_IS_DISPLAYED_NON_STOP : CONTROL_IS_EDITED);
    for (const char* id : {"FROM_VOUCHER_NO", "TO_VOUCHER_NO"})
        if (O_Control* c = form.Criteria(id))
            c->Put_Mode(by_voucher ? CONTROL_IS_EDITED : CONTROL_IS_DISPLAYED_NON_STOP);
    // The range not in use is emptied, so the two are never both filled.
    static constexpr const char* dates[] = {"FROM_DATE", "TO_DATE"};
    static constexpr const char* vouchers[] = {"FROM_VOUCHER_NO", "TO_VOUCHER_NO"};
    // Picks the range to empty, not the one to keep: with by_voucher true, FROM_DATE and TO_DATE
    // become "".
    for (const char* id : by_voucher ? dates : vouchers)
        if (O_Control* c = form.Criteria(id)) c->set_AsText("");
    // The report picture names the range in use.
    for (const char* id : {"From_Date_In_Rep_Image", "To_Date_In_Rep_Image"})
        Show_Picture_Label(form, id, !by_voucher);
    for (const char* id : {"From_Object_In_Rep_Image", "To_Object_In_Rep_Image"})
        Show_Picture_Label(form, id, by_voucher);
}

void T_Sales_Voucher_Base_Hooks::From_Voucher_No_Validate(TQ_Declared_Pair& form, O_Control* sender,
                                                          T_Logic& ok) {
    // The edit's check runs first and its result code goes through Execute_Error, whose answer
    // decides whether the entry is accepted.
    ok = form.Execute_Error(form.Valid_first_Id(sender, Logic_True));
}

void T_Sales_Voucher_Base_Hooks::To_Voucher_No_Validate(TQ_Declared_Pair& form, O_Control* sender,
                                                        T_Logic& ok) {
    // Differs from the lower bound in using the last code of the dictionary.
    ok = form.Execute_Error(form.Valid_last_Id(sender, Logic_True));
}

// Registers under the base form's own name; a derived pair registers its class under its own query
// name.
void Register_Sales_Voucher_Base_Hooks() {
    Register_Pair_Hooks("TEMPLET_QUERY_FORM",
                        [] { return std::make_unique<T_Sales_Voucher_Base_Hooks>(); });
}

}  // namespace qzv
