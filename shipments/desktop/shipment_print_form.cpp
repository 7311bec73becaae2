// The shipment print form.
#include "shipments/desktop/shipment_print_form.h"

#include <vector>

#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/desktop/money_set_forms.h"
#include "directsales/kernel/ds_messages.h"
#include "invoices/desktop/abs_inv_form.h"
#include "output/desktop/form_preprint.h"
#include "shipments/desktop/ship_hidden_forms.h"
#include "shipments/desktop/ship_items_grid.h"
#include "shipments/desktop/shipment_deduct_grids.h"
#include "shipments/shipment_reads.h"
#include "stock/desktop/stock_issue_multi_form.h"
#include "ui/controls/data_control.h"
#include "ui/controls/page_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

// Turns the shipment document form into a viewer that prints one loaded shipment with its
// documents. The status in f_status limits which numbers can be chosen, and loading a number fills
// the grids. The print command runs Print_Shipment, which marks the shipment, collects the
// document numbers from the grids with Print_Docs, has them ordered into steps and prints these
// one by one. Shipment layouts print from this form, the other steps from four hidden document
// forms that are created once and loaded anew for each document.
TT_DS_Shipment_print::TT_DS_Shipment_print(plat::Component* owner) : TT_DS_Abs_Shipment(owner) {}

TT_DS_Shipment_print::~TT_DS_Shipment_print() = default;

void TT_DS_Shipment_print::Design() {
    // Comes first, because the code below uses the grids, pages and controls of the base form.
    TT_DS_Abs_Shipment::Design();
    set_Name("T_DS_SHIPMENT_PRINT");
    O_DEFrmProp* prop = Properties();
    prop->set_Id("T_DS_SHIPMENT_PRINT");
    prop->Caption().Assign("طباعة البوليصة", "Shipment print");
    Make_Viewer();
    Add_Items_Page();
    // The multi-invoice issue document a voucher belongs to, empty for a plain sales issue.
    O_Column* multi = ST_DOC_GRID->Add_column("ST_MULTI_ISSUE_ID", IS_EDIT_COLUMN);
    // The same field is the key by which Print_Doc loads the multi-invoice issue form. The column
    // is only read here, so it is not saved.
    multi->set_Fld_Name("TO_PRJ_ID");
    multi->set_Saved(false);
    multi->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);

    // The base handler is copied before it is replaced and runs first. Hiding all buttons and then
    // showing six leaves the viewer without commands that change the document.
    const auto base_start = prop->OnStartForm;
    prop->OnStartForm = [this, base_start](plat::Component* sender) {
        if (base_start) base_start(sender);
        Hide_All_Buttons();
        for (const char* id : {"SYS_BTN_CLEAR_FORM", "SYS_BTN_FIRST", "SYS_BTN_NEXT",
                               "SYS_BTN_PREV", "SYS_BTN_LAST", "SYS_BTN_PRINT"})
            Show_Button(id);
        Make_Doc_Forms();
    };
    prop->before_Print_event = [this](T_Logic& ok) {
        printing_error = 0;
        ok = Logic_True;
    };
    prop->OnPrint = [this](plat::Component*) { set_Op_error(Print_Shipment()); };
    prop->after_Print_event = [this](plat::Component*) { Clear_Form(); };
}

void TT_DS_Shipment_print::Make_Viewer() {
    O_Control* status = Ctrl("SHIPMENT_STATUS");
    status->Force_Mode(CONTROL_IS_EDITED);
    status->set_Enabled(true);
    status->set_OnInitData([this](O_Control* c) { c->set_AsText(f_status); });
    // Runs after the initial value handler is set, so the control shows the default status "1" at
    // once, and before the change handler is attached.
    status->Init_Data();
    // A changed status empties the number: the shipment shown is always of the chosen status.
    status->set_OnChangeValue([this](plat::Component*) {
        // Set_Status stores f_status before it writes the control, so a change event raised by
        // that write finds both equal and goes no further. An emptied status is ignored and the
        // former one stays in force.
        const std::string chosen = Ctrl_Text("SHIPMENT_STATUS");
        if (!chosen.empty() && chosen != f_status) Set_Status(chosen);
    });
    for (const char* id : {"REMARKS", "ADDRESS_NOTES", "PHONE_NOTES", Place_Id(), Company_Id(),
                           "DISTR_ID", "GUID_WEIGHT", "OLD_DS_SHIPMENT", "DS_SHIPMENT_TYPE",
                           "REQUESTER_PHONE", "PREPARE_STATUS"})
        Ctrl(id)->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    for (const char* id : {"ADDRESS", "TELEPHONE"}) Ctrl(id)->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);

    O_Control* number = Ctrl("DS_SHIPMENT");
    // The list offers the prepared shipments of the status not printed yet; the validation
    // takes any shipment of the status, so that a printed one can be printed again.
    number->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        // The Is Null branches are needed because in SQL a comparison with null is not true: a
        // shipment whose DETAILED was never filled would otherwise be missing from the list. The
        // status is read each time the event runs, so the list follows Set_Status.
        c->set_SQL_Where("A.SHIPMENT_STATUS = " + Sql_Text_Literal(f_status) +
                         " And A.PREPARE_STATUS = " + Sql_Text_Literal("30") +
                         " And (A.DETAILED <> " + Sql_Text_Literal("P") +
                         " Or A.DETAILED Is Null)" + " And (A.VOID < " + Sql_Text_Literal("1") +
                         " Or A.VOID Is Null)" + " And (A.HELD < " + Sql_Text_Literal("1") +
                         " Or A.HELD Is Null)");
    });
    number->set_valid_Filter_Event([this](O_CustomControl* c) {
        c->set_Valid_Filter("SHIPMENT_STATUS = " + Sql_Text_Literal(f_status));
    });
    number->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        // The inherited validation does the loading. A number it accepts without a shipment being
        // loaded is refused with -1106, while an empty number passes, which Set_Status relies on
        // when it clears the field.
        DS_SHIPMENT_Validate(sender, ok);
        if (ok != Logic_True || Ctrl_Text("DS_SHIPMENT").empty() || Shipment_Loaded()) return;
        Show_Error_Msg(Language(), -1106);
        ok = Logic_False;
    });
}

void TT_DS_Shipment_print::Add_Items_Page() {
    auto* pages = dynamic_cast<O_PageControl*>(Find_Component("SHIP_DOC_PAGES"));
    auto* sheet = plat::Make<plat::Tab_Sheet>(pages);
    sheet->set_PageControl(pages);
    sheet->set_Caption("Items");
    // The captions are taken as lists, extended by one and set back, so the new entry stands last
    // in both languages, like the new sheet.
    std::vector<std::string> arabic = pages->DualCaptions(), latin = pages->LatinCaptions();
    arabic.push_back("الأصناف");
    latin.push_back("Items");
    pages->set_DualCaptions(arabic);
    pages->set_LatinCaptions(latin);
    ITEMS_GRID = plat::Make<O_Grid>(this);
    ITEMS_GRID->set_Name("ITEMS_GRID");
    ITEMS_GRID->set_ID("ITEMS_GRID");
    ITEMS_GRID->set_Parent(sheet);
    ITEMS_GRID->SetBounds(2, 2, pages->Width() - 12, RET_INV_GRID->Height());
    Add_Ship_Items_Columns(*ITEMS_GRID);
}

void TT_DS_Shipment_print::Set_Status(const std::string& status) {
    f_status = Trim_Text(status);
    // Written only when different, as the call may come from the control's own change event or
    // from other code.
    if (Ctrl_Text("SHIPMENT_STATUS") != f_status) Ctrl("SHIPMENT_STATUS")->set_AsText(f_status);
    O_Control* number = Ctrl("DS_SHIPMENT");
    number->set_AsText("");
    number->DoValidate();
}

void TT_DS_Shipment_print::Load_Shipment() {
    Relink_Ship_Deduct_Grids(*this);
    Remove_Duplicate_Invoices();
    T_Logic distr_ok = Logic_True;
    // The validation gets a flag of its own, so a refused distributor does not stop the load.
    DISTR_ID_Validate(Ctrl("DISTR_ID"), distr_ok);
    Fill_Ship_Items_Grid(session_id(), *ITEMS_GRID, Ctrl_Text("DS_SHIPMENT"), Logic_False,
                         Language());
}

// Rows count from 1 and nothing is dropped or merged here. Vouchers V1 without a multi-invoice
// document and V2 and V3 of document M7 give {V1, ""}, {V2, M7} and {V3, M7}; the second value
// lets the steps tell plain issues from multi-invoice ones.
T_Ship_Print_Docs TT_DS_Shipment_print::Print_Docs() const {
    T_Ship_Print_Docs docs;
    for (int row = 1; row <= INV_GRID->Row_Count(); ++row)
        docs.Invoices.push_back(Trim_Text(INV_GRID->Get_astext("INV_DOC_ID", row)));
    for (int row = 1; row <= ST_DOC_GRID->Row_Count(); ++row)
        docs.Vouchers.push_back({Trim_Text(ST_DOC_GRID->Get_astext("ST_DOC_ID", row)),
                                 Trim_Text(ST_DOC_GRID->Get_astext("ST_MULTI_ISSUE_ID", row))});
    for (int row = 1; row <= RET_INV_GRID->Row_Count(); ++row)
        docs.Returns.push_back(Trim_Text(RET_INV_GRID->Get_astext("RET_INV_ID", row)));
    return docs;
}

int TT_DS_Shipment_print::mark_as_printed() {
    return Mark_Shipment_Printed(session_id(), Ctrl_Text("DS_SHIPMENT"));
}

// Status and number are locked along with the button, because changing either would replace the
// shipment whose papers are being printed.
void TT_DS_Shipment_print::Enable_Print_Controls(bool on) {
    Set_Button_Status("SYS_BTN_PRINT", Bool_To_Logic(on));
    Ctrl("SHIPMENT_STATUS")->set_Enabled(on);
    Ctrl("DS_SHIPMENT")->set_Enabled(on);
}

int TT_DS_Shipment_print::Print_Shipment() {
    Enable_Print_Controls(false);
    if (const int error = mark_as_printed(); error != 0) {
        Show_Error_Msg(Language(), error);
        Show_Error_Msg(Language(), Msg_Shipment_Not_Marked_Printed);
        printing_error = error;
        return error;
    }
    // The steps are fixed before the first paper prints, so the loop no longer depends on the
    // grids. The forms are requested again for callers that print without the start event; if they
    // exist, nothing happens.
    const std::vector<T_Ship_Print_Step> steps = Shipment_Print_Steps(Print_Docs());
    Make_Doc_Forms();
    for (const T_Ship_Print_Step& step : steps) {
        if (step.Kind == T_Ship_Print_Kind::Shipment_Layout) {
            Print_Preprinted_Layout(*this, step.Id);
            continue;
        }
        // A document that cannot be loaded is passed over without a word.
        Quiet_Messages quiet;
        // The silence covers this one step, as the object ends with each pass of the loop.
        // Shipment layouts are printed above it and keep their messages.
        Print_Doc(step);
    }
    Enable_Print_Controls(true);
    // Success means that the shipment was marked and the steps were run; a document passed over
    // does not change the result.
    printing_error = 0;
    return 0;
}

void TT_DS_Shipment_print::Make_Doc_Forms() {
    // The first form stands for all four. The others may still be null, which is why Print_Doc
    // tests each before use.
    if (f_cr_inv) return;
    f_cr_inv = Make_Hidden_Doc_Form("TD_E_CR_INV", session_id(), Language());
    f_ret_cr_inv = Make_Hidden_Doc_Form("TD_E_RT_INV", session_id(), Language());
    f_st_issue = Make_Hidden_Doc_Form("TT_DS_SALES_ISSUE", session_id(), Language());
    f_st_issue_multi = Make_Hidden_Doc_Form("TT_DS_STOCK_ISSUE_MULTI", session_id(), Language());
}

void TT_DS_Shipment_print::Print_Doc(const T_Ship_Print_Step& step) {
    using K = T_Ship_Print_Kind;
    switch (step.Kind) {
        case K::Credit_Invoice:
        case K::Credit_Return: {
            // Invoices and returns share one path: both load by DOC_ID and have their items sorted
            // before printing, and differ only in form and layout.
            const bool invoice = step.Kind == K::Credit_Invoice;
            O_Form* form = invoice ? f_cr_inv.get() : f_ret_cr_inv.get();
            if (form == nullptr || !Load_Hidden_Doc(*form, "DOC_ID", step.Id)) return;
            if (auto* doc = dynamic_cast<TD_E_ABS_INV*>(form)) doc->Sort_Items();
            Print_Preprinted_Layout(*form,
                                    invoice ? Ship_Print_Invoice_Layout : Ship_Print_Return_Layout);
            return;
        }
        case K::Sales_Issue:
            if (f_st_issue && Load_Hidden_Doc(*f_st_issue, "VOU_ID", step.Id))
                Print_Form_Preprinted_Default(*f_st_issue);
            return;
        case K::Multi_Issue:
            // The id is the document number collected from ST_MULTI_ISSUE_ID, not a voucher
            // number, hence the key TO_PRJ_ID instead of VOU_ID.
            if (!f_st_issue_multi || !Load_Hidden_Doc(*f_st_issue_multi, "TO_PRJ_ID", step.Id))
                return;
            if (auto* multi = dynamic_cast<TT_DS_Stock_issue_multi*>(f_st_issue_multi.get()))
                multi->Sort_Items();
            Print_Form_Preprinted_Default(*f_st_issue_multi);
            return;
        // Print_Shipment handles this kind before calling here; the case keeps the switch
        // complete.
        case K::Shipment_Layout:
            Print_Preprinted_Layout(*this, step.Id);
            return;
    }
}

}  // namespace qzv
