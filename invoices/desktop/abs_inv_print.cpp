// The invoice form after a committed save: a credit invoice handed to its open shipment form,
// the printing by the preprinted layouts on the printers of the parameters, the line of a new
// cash invoice in the invoices' log, and the other stock forms cleared.
#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/unique_ids.h"
#include "data/error_log.h"
#include "data/message_boxes.h"
#include "data/sql_runners.h"
#include "data/text_files.h"
#include "directsales/desktop/ds_form_services.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/inv_save_rules.h"
#include "output/desktop/form_preprint.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "ui/controls/data_control.h"
#include "ui/controls/open_forms.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

// The invoice is already committed here, so a failure can be shown or logged but cannot refuse the
// save. Both ways out clear F_In_Save, which Before_Save set.
void TD_E_ABS_INV::O_DEFrmProp1After_Commit(plat::Component* sender) {
    (void)sender;
    const std::string type = Inv_Type(), doc_id = Ctrl_Text("DOC_ID");
    const bool is_new = RecExist() != Logic_True;
    // In the multi-invoice process a new invoice only joins the process's list.
    if (f_cash_inv_id_col != nullptr && (type == "CA" || type == "RC")) {
        // The process's list may hold this invoice from an earlier save. One that is listed
        // already goes on to the steps below, where Print_Invoice still declines it because the
        // list column is set.
        bool listed = false;
        for (int row = 1; row <= f_cash_inv_id_col->Parent_Grid()->Row_Count(); ++row)
            listed = listed || Trim_Text(f_cash_inv_id_col->Get_AsText(row)) == doc_id;
        if (!listed) {
            Add_Column_Text_Once(*f_cash_inv_id_col, doc_id);
            F_In_Save = Logic_False;
            return;
        }
    }
    // F_No_error_Flag carries the verdict of After_Save; the session's own error number must be
    // clear as well before anything is handed over or printed.
    if (F_No_error_Flag == Logic_True && Get_Session_Error_No(session_id()) == 0) {
        // Both save checks refuse a credit invoice without a shipment. Should one still get this
        // far, it is too late to refuse it, so the user is told and the error log gets a line.
        if (F_In_Save == Logic_True && Is_credit_Invoice(type)) {
            if (!Is_Empty_Text(Ctrl_Text("DS_SHIPMENT"))) {
                Add_To_Shipment();
            } else {
                Show_Info_Msg(Language(), "رقم البوليصة غير موجود", "shipment no is not exist");
                Append_Err_Log_Line(session_id(), "CR Inv " + doc_id +
                                                      " is not added to shipment - shipment no "
                                                      "is empty");
            }
        }
        // A cash invoice or return made for the open cash shipment form joins its grid.
        if (F_In_Save == Logic_True && !Is_credit_Invoice(type) &&
            !Is_Empty_Text(Ctrl_Text("DS_SHIPMENT")) && Shipment_Form() != nullptr)
            Add_To_Shipment();
        // Printing is tried for new and changed invoices alike; the log line and the clearing of
        // the other stock forms are for new ones. The result is used for the log and does not
        // affect the save.
        const T_Logic printed = Print_Invoice();
        if (is_new) {
            Log_Invoice(printed);
            Clear_Open_Stock_Forms(Id());
            if (f_new_distr_inv_is_updated)
                Show_Info_Msg(Language(), "قيمة إشتراك العضوية مجانا", "New Distr fess is free");
        }
    }
    F_In_Save = Logic_False;
}

// ---- Printing ---------------------------------------------------------------------------------

T_Logic TD_E_ABS_INV::Print_Invoice() {
    if (f_cash_inv_id_col != nullptr) return Logic_False;
    // An invoice that belongs to a shipment is not printed from here unless force_print asks for
    // it.
    if (!Is_Empty_Text(Ctrl_Text("DS_SHIPMENT")) && !force_print) return Logic_False;
    const std::string type = Inv_Type();
    O_Flds stored;
    const Text_Lines read{"select DOC_ID from &AR_INV_TBL",
                          "where FLAG_TYPE = " + Sql_Text_Literal(type),
                          "and DOC_ID = " + Sql_Text_Literal(Ctrl_Text("DOC_ID")),
                          "and DISTR_ID = " + Sql_Text_Literal(Ctrl_Text("DISTR_ID"))};
    // The invoice is looked up again by type, number and distributor, so a form whose values match
    // no stored record prints nothing.
    if (Get_Sql_Rec(session_id(), read, nullptr, stored) != 0) return Logic_False;
    if (type == "RD") return Logic_False;
    const bool print_invoice = DS_Param("SA_PRINT_INV") == "1";
    const bool print_stock = DS_Param("SA_PRINT_STK") == "1";
    // Nothing to print: the printers are not looked up.
    if (!print_invoice && !print_stock) return Logic_False;
    plat::Printer& printer = Program_Printer();
    // The program's printer is shared, so its name is kept here and put back at the end. A return
    // added between the two would leave later printing on the invoice or stock printer.
    const std::string kept = printer.PrinterName();
    const std::vector<std::string> printers = plat::Printer::Printers();
    T_Logic printed = Logic_False;
    if (print_invoice) {
        const bool credit = type == "CR";
        const std::string chosen = Choose_Inv_Printer(
            printers, DS_Param(credit ? "SA_CR_INV_PRINTER" : "SA_INV_PRINTER"), credit);
        // An empty name means no printer was chosen: this layout is skipped, and the stock layout
        // may still print.
        if (!chosen.empty()) {
            printer.set_PrinterName(chosen);
            if (Print_Form_Preprinted_Default(*this) == Logic_True) printed = Logic_True;
        }
    }
    const std::string stock_printer =
        Choose_Inv_Printer(printers, DS_Param("SA_STK_PRINTER"), false);
    if (print_stock && !stock_printer.empty()) {
        // The stock layout lists the lines by shelf and bin. The invoice layout is printed before
        // this, while the lines are still in their own order, and the grid stays sorted
        // afterwards.
        Sort_Items();
        printer.set_PrinterName(stock_printer);
        if (Print_Preprinted_Layout(*this, Inv_Stock_Layout(type)) == Logic_True)
            printed = Logic_True;
    }
    printer.set_PrinterName(kept);
    return printed;
}

void TD_E_ABS_INV::Sort_Items() {
    // While the flag is set, Recalc_prices, Calc_Row_BP and Calc_Grid_Totals return at once, so
    // moving rows does not recalculate half-moved lines. It must be cleared after the sort, or
    // typed prices would stop updating the totals.
    F_Sort_Items = Logic_True;
    Sort_Grid_By_Columns(*f_grid, "SHELF_NO", "BIN_LOC");
    F_Sort_Items = Logic_False;
}

// Only "CA" invoices are logged, printed or not; the line itself records which.
void TD_E_ABS_INV::Log_Invoice(T_Logic printed) {
    if (Inv_Type() != "CA") return;
    T_Inv_Log_Facts facts;
    facts.Printed = printed == Logic_True;
    facts.Doc_Id = Ctrl_Text("DOC_ID");
    facts.Doc_Date = Ctrl_Text("DOC_DATE");
    facts.Distr_Id = Ctrl_Text("DISTR_ID");
    facts.Taxed_Net = Ctrl_Text("TAXED_NET");
    facts.User_Id = Get_Session_User_Id(session_id());
    facts.Today = Today_Date_Text();
    facts.Time = Time_To_Text(Now_Date_Time());
    Append_Text_Line(
        Add_Back_Slash(Get_Session_Path(session_id())) + std::string(Inv_Log_File_Name),
        Inv_Log_Line(facts));
}

// ---- The shipment form ------------------------------------------------------------------------

o_preForm* TD_E_ABS_INV::Shipment_Form() {
    // A form once found is kept for later calls. A search that finds none is repeated next time,
    // so a shipment form opened later is still picked up.
    if (f_shipment_form != nullptr) return f_shipment_form;
    f_shipment_form =
        Find_Open_Form_By_Id(Is_credit_Invoice(Inv_Type()) ? "T_DS_SHIPMENT" : "T_DS_CASH_SHIP");
    return f_shipment_form;
}

// Hands the invoice over in a fixed order: its number and distributor, the shipment place, the
// stock documents, then the save of the shipment form, which must come last to store what the
// earlier steps filled in. Returns false if there is no shipment number or no open form, otherwise
// the result of filling the stock documents.
T_Logic TD_E_ABS_INV::Add_To_Shipment() {
    o_preForm* shipment = Shipment_Form();
    if (Is_Empty_Text(Ctrl_Text("DS_SHIPMENT")) || shipment == nullptr) return Logic_False;
    const bool is_return = Is_Return_Invoice(Inv_Type());
    {
        // Messages are held back for this block alone; the steps after it may show theirs.
        Quiet_Messages quiet;
        if (O_Column* column =
                Shipment_Handover_Column(*shipment, is_return ? "RET_INV_ID" : "INV_DOC_ID"))
            Add_Column_Text_Once(*column, Ctrl_Text("DOC_ID"));
        // The shipment takes the invoice's distributor only while it has none, so a later invoice
        // does not replace the one already there.
        if (auto* distr = dynamic_cast<O_Control*>(shipment->Find_Component("DISTR_ID"));
            distr != nullptr && distr->Empty_Data() == Logic_True) {
            distr->set_AsText(Ctrl_Text("DISTR_ID"));
            distr->DoValidate();
        }
    }
    Copy_Shipment_Place(*shipment);
    const T_Logic docs = Fill_Order_Stock_Docs(*shipment);
    Save_Shipment_Form();
    set_Visible(false);
    return docs;
}

void TD_E_ABS_INV::Save_Shipment_Form() {
    auto* shipment = dynamic_cast<O_Form*>(Shipment_Form());
    if (shipment == nullptr) return;
    {
        Quiet_Messages quiet;
        shipment->do_Save_Form_Data();
    }
    // In an internal process the shipment form is saved without being brought up on the screen.
    if (F_Internal_Process != Logic_True) shipment->set_Visible(true);
}

}  // namespace qzv
