// The sales voucher printing pair.
#include "reports/catalogue/desktop/sales_voucher_print_hooks.h"

#include <memory>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "data/query.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/sales_enquiry_base_hooks.h"
#include "reports/catalogue/sales_enquiry_base.h"
#include "reports/catalogue/sales_voucher_list.h"
#include "reports/catalogue/sales_voucher_print.h"
#include "reports/engine/report.h"
#include "reports/engine/report_items.h"
#include "stock/sales_summary.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// Connects the voucher printing form to its report: the criteria become SQL fragments before a
// run, and the report side then computes two printed values from the header query's current row.
// Query_Start wires the kind switch and the additional conditions, and Before_Fire builds the
// fragments from whatever the form holds at that moment. Report_Start has to run before
// Item_Value, which reads through the query pointer stored there. The kind index is the
// TRANS_SELECTION text read as a number, and it serves both the voucher edits' dictionary and the
// kind condition, so the two stay in step.
int print_kind_index(const TQ_Declared_Pair& form) {
    return Text_To_Int(form.Criteria_Text("TRANS_SELECTION"));
}

}  // namespace

void T_Sales_Vou_Print_Hooks::Query_Start(TQ_Declared_Pair& form) {
    if (O_Control* kinds = form.Criteria("TRANS_SELECTION"))
        kinds->set_OnChangeValue(
            [this, &form](plat::Component*) { Trans_Selection_Change_Value(form); });
    // The chosen conditions become the form's additional lines; a run moves them into SELECTION.
    Bind_Adv_Selection(form, [] { return Sales_Selections_Data(); });
    T_Sales_Voucher_Base_Hooks::Query_Start(form);
}

void T_Sales_Vou_Print_Hooks::Trans_Selection_Change_Value(TQ_Declared_Pair& form) {
    const T_Vou_Kind& kind = Vou_List_Kind(print_kind_index(form));
    for (const char* id : {"FROM_VOUCHER_NO", "TO_VOUCHER_NO"})
        if (O_Control* c = form.Criteria(id)) {
            // Both edits are emptied together with the switch, so a number picked under the former
            // kind cannot remain as a bound under the new one.
            c->set_Dict_ID(kind.Dict_Id);
            c->set_AsText("");
        }
    Selection_Option_Change_Value(form);
}

void T_Sales_Vou_Print_Hooks::Before_Fire(TQ_Declared_Pair& form) {
    form.Set_Fragment("TRANSACIONS_SELECTION",
                      {Vou_Print_Trans_Selection(print_kind_index(form)), {}});
    const bool by_voucher = By_Voucher_No(form);
    // The flag tells the builder whether the two bounds are voucher numbers or dates, so it must
    // come from the same By_Voucher_No result that picks the criteria.
    form.Set_Fragment(
        "SELECTION",
        Vou_Print_Selection(
            by_voucher, form.Criteria_Text(by_voucher ? "FROM_VOUCHER_NO" : "FROM_DATE"),
            form.Criteria_Text(by_voucher ? "TO_VOUCHER_NO" : "TO_DATE"), form.Extra_Where()));
}

void T_Sales_Vou_Print_Hooks::Report_Start(TR_Declared_Pair& form) {
    F_Header = form.Form_Report()->Query;
    // The additional lines stand in SELECTION: the engine adds none to the queries.
    form.set_Extra_Where(Text_Lines());
    if (const TQ_Declared_Pair* q = form.Query_Form())
        if (q->Criteria("SEPARATE_PAGES_FLAG") != nullptr)
            form.Form_Report()->Separate_Pages =
                Bool_To_Logic(Trim_Text(q->Criteria_Text("SEPARATE_PAGES_FLAG")) == "1");
}

bool T_Sales_Vou_Print_Hooks::Item_Value(const O_Rep_Custom_Item& item, T_Language side,
                                         O_Value& value) {
    // Before Report_Start has stored the query there is no row to read, so the item is reported as
    // not handled and the value stays untouched.
    if (F_Header == nullptr) return false;
    if (Same_Text(item.Id(), "INV_TYPE")) {
        const std::string flag = Trim_Text(F_Header->AsText("FLAG_TYPE"));
        value.set_AsText(side == ARABIC ? Inv_Type_Arabic_Text(flag) : Inv_Type_English_Text(flag));
        return true;
    }
    if (Same_Text(item.Id(), "INV_NET_AFTER_TAX")) {
        value.set_AsNum(Vou_Print_Net_After_Tax(F_Header->AsNum("INV_NET_AFTER_TAX"),
                                                F_Header->AsNum("NET_VAL")));
        return true;
    }
    return false;
}

void Register_Sales_Vou_Print_Hooks() {
    Register_Pair_Hooks("Q_SL_VOU_PRINT",
                        [] { return std::make_unique<T_Sales_Vou_Print_Hooks>(); });
}

}  // namespace qzv
