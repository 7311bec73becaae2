// The exchange form after the commit of a new exchange: its layouts printed on the printers of
// the parameters, and its two invoices posted into the open shipment form; the shipment form
// button.
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "directsales/desktop/ds_form_services.h"
#include "invoices/change_inv_rules.h"
#include "invoices/desktop/change_inv_form.h"
#include "invoices/inv_save_rules.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "ui/controls/data_control.h"
#include "ui/forms/data_entry_form.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

// The INV and STK layouts are two independent groups: each has its own switch and printer
// parameter, and an empty answer from Choose_Inv_Printer skips that group alone.
void TT_DS_CHANGE_INV::Print_Change_Doc() {
    plat::Printer& printer = Program_Printer();
    // The printer object belongs to the whole program, so its name is kept here and put back at
    // the end; otherwise later printing would go to the last printer chosen.
    const std::string kept = printer.PrinterName();
    const std::vector<std::string> printers = plat::Printer::Printers();
    if (DS_Param("SA_PRINT_INV") == "1") {
        if (const std::string chosen =
                Choose_Inv_Printer(printers, DS_Param("SA_INV_PRINTER"), false);
            !chosen.empty()) {
            printer.set_PrinterName(chosen);
            Print_Layout("CHANGE_Inv_Ret_INV");
            Print_Layout("CHANGE_NEW_INV");
        }
    }
    if (DS_Param("SA_PRINT_STK") == "1") {
        if (const std::string chosen =
                Choose_Inv_Printer(printers, DS_Param("SA_STK_PRINTER"), false);
            !chosen.empty()) {
            // The sort comes after the INV layouts, so only the STK group prints from the newly
            // ordered grids. They stay in that order afterwards.
            for (O_Grid* grid : {St_Ret_Grid(), St_New_Grid()})
                Sort_Grid_By_Columns(*grid, "SHELF_NO", "BIN_LOC");
            printer.set_PrinterName(chosen);
            Print_Layout("CHANGE_Inv_Ret_STK");
            Print_Layout("CHANGE_NEW_STK");
        }
    }
    printer.set_PrinterName(kept);
}

// Runs after the commit, when the controls hold the stored numbers. Without a shipment, or with
// its form not open, nothing is posted and this form stays visible.
void TT_DS_CHANGE_INV::Post_To_Shipment_Form() {
    if (Ctrl_Text("DS_SHIPMENT").empty()) return;
    auto* shipment =
        dynamic_cast<O_Form*>(Find_Open_Form_By_Id(Change_Shipment_Form_Id(Org_Type())));
    if (shipment == nullptr) return;
    {
        // The messages come back whatever the shipment form's save does, an exception included.
        const Quiet_Messages quiet;
        // Each pair is a column of the shipment form and the control of this form that feeds it.
        // With NEW_INV_ID 501 and INV_RET_INV_ID empty, 501 goes to INV_DOC_ID and RET_INV_ID is
        // left alone.
        for (const auto& [column_id, control] :
             {std::pair{"INV_DOC_ID", "NEW_INV_ID"}, std::pair{"RET_INV_ID", "INV_RET_INV_ID"}})
            if (O_Column* column = Shipment_Handover_Column(*shipment, column_id);
                column != nullptr && !Ctrl_Text(control).empty())
                Add_Column_Text_Once(*column, Ctrl_Text(control));
        shipment->do_Save_Form_Data();
    }
    shipment->set_Visible(true);
    set_Visible(false);
}

void TT_DS_CHANGE_INV::Shipment_form_BtnClick() {
    if (auto* shipment =
            dynamic_cast<O_Form*>(Find_Open_Form_By_Id(Change_Shipment_Form_Id(Org_Type()))))
        shipment->set_Visible(true);
}

}  // namespace qzv
