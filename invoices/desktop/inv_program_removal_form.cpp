// The process form of the removal of programme and activation lines.
#include "invoices/desktop/inv_program_removal_form.h"

#include "core/basic_sessions.h"
#include "directsales/kernel/ds_codes.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/forms/dialog_controls.h"
#include "ui/grids/db_grid.h"

namespace qzv {

TP_DS_Remove_Programs::TP_DS_Remove_Programs(plat::Component* owner) : TInv_Process_Form(owner) {}

// The shared controls are placed first, since the handlers attached later read DOC_ID through
// Inv_Id.
void TP_DS_Remove_Programs::Design() {
    O_PFrmProp* prop = Place_Inv_Controls("P_DS_REMOVE_PROGRAMS", "INV_TYPE", 620, 600,
                                          "إلغاء البرامج من الفاتورة", "Remove Programs");
    PROGRAM_FOR = Place_Captioned(plat::Make<O_ComboBox>(this), this, "PROGRAM_FOR", 10, 70, 260,
                                  120, "نوع العرض", "Program For", CONTROL_IS_EDITED);
    PROGRAM_FOR->Add_item_row("1", "برامج", "Program");
    PROGRAM_FOR->Add_item_row("2", "تنشيط", "Activation");
    PROGRAM_FOR->Clear_Data();
    PROGRAM_FOR->set_OnChangeValue(
        [this](plat::Component* sender) { PROGRAM_FORChangeValue(sender); });
    VOU_DATE = Place_Shown("VOU_DATE", 290, 70, 260, "تاريخ المستند", "Voucher Date");
    DISTR_ID = Place_Shown("DISTR_ID", 10, 100, 260, "رقم الموزع", "Distr ID");
    DISTR_NAME = Place_Shown("DISTR_NAME", 290, 100, 260, "اسم الموزع", "Distr Name");
    STORE_ID = Place_Shown("STORE_ID", 10, 130, 260, "المخزن", "Store");
    SHIPMENT_STATUS =
        Place_Shown("SHIPMENT_STATUS", 290, 130, 260, "حالة الشحنة", "Shipment Status");
    ST_VOU_ID = Place_Shown("ST_VOU_ID", 10, 160, 260, "مستند المخزن", "Stock Voucher Id");
    // The empty field names make each column read the table column of the same name, so these ids
    // must match the columns of F_Removal.Items; a mismatch would show as an empty column, not as
    // an error.
    ITEMS_GRID = Place_Rows_Grid("ITEMS_GRID", 200, 220, "الأصناف", "Items",
                                 {{"COUNTER", "", 60, "م", "No."},
                                  {"ITEM_ID", "", 120, "الصنف", "Item"},
                                  {"QTY", "", 80, "الكمية", "Qty"},
                                  {"GIFT_TYPE", "", 80, "نوع الهدية", "Gift Type"}});
    ST_GRID = Place_Rows_Grid("ST_GRID", 430, 160, "المستندات المخزنية", "St. Vouchers",
                              {{"TRANS_TYPE", "", 160, "نوع المستند", "Trans type"},
                               {"VOU_ID", "", 160, "رقم السند", "ST DOC Id"}});
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    // Clearing hangs on the commit hook and not on the removal itself, so a removal that fails
    // leaves the invoice on the screen.
    prop->After_Commit = [this](plat::Component* sender) { O_PFrmProp1After_Commit(sender); };
}

int TP_DS_Remove_Programs::Invoice_Chosen() {
    // The button is switched on again first, because the invoice chosen before may have switched
    // it off below.
    PForm_ToolBar()->Status_Btn("SYS_BTN_PROCESS", Logic_True);
    if (const int result = Load_Program_Removal(session_id(), Inv_Type(), Inv_Id(),
                                                PROGRAM_FOR->AsText(), F_Removal);
        result != 0)
        return result;
    VOU_DATE->set_AsText(F_Removal.Vou_Date);
    DISTR_ID->set_AsText(F_Removal.Distr_Id);
    DISTR_NAME->set_AsText(Distr_Name(F_Removal.Distr_Id));
    STORE_ID->set_AsText(F_Removal.Store_Id);
    SHIPMENT_STATUS->set_AsText(Language() == ARABIC
                                    ? Shipment_Status_Arabic_Text(F_Removal.Shipment_Status)
                                    : Shipment_Status_English_Text(F_Removal.Shipment_Status));
    ST_VOU_ID->set_AsText(F_Removal.St_Vou_Id);
    // The grids show the same F_Removal that O_PFrmProp1DoIt later hands to Remove_Program_Lines,
    // so it must not be changed between display and processing.
    Show_Rows(*ITEMS_GRID, F_Removal.Items);
    Show_Rows(*ST_GRID, F_Removal.Vouchers);
    // An invoice that may not be processed is still accepted and shown: the result stays 0 and
    // only the button goes off.
    if (!Program_Removal_Allowed(F_Removal))
        PForm_ToolBar()->Status_Btn("SYS_BTN_PROCESS", Logic_False);
    return 0;
}

// The loaded data goes together with its display, so that no lines of an earlier invoice stay in
// F_Removal. Of that record only the id and the two tables are emptied; the next load fills it
// again.
void TP_DS_Remove_Programs::Clear_Shown() {
    F_Removal.Inv_Id.clear();
    F_Removal.Items.Clear();
    F_Removal.Vouchers.Clear();
    // The pointers are null until Design has placed the controls, and the base can call this
    // through INV_TYPEChangeValue, so each is tested before use.
    for (O_EDIT* edit : {VOU_DATE, STORE_ID, DISTR_ID, DISTR_NAME, SHIPMENT_STATUS, ST_VOU_ID})
        if (edit != nullptr) edit->set_AsText("");
    for (O_Grid* grid : {ITEMS_GRID, ST_GRID})
        if (grid != nullptr) grid->Delete_Rows_data();
}

// A change of kind needs other lines of the same invoice, so the id is validated again, which
// clears the display and reloads it. Without an id there is nothing to reload.
void TP_DS_Remove_Programs::PROGRAM_FORChangeValue(plat::Component*) {
    if (Inv_Id().empty()) return;
    T_Logic ok = Logic_True;
    DOC_IDValidate(DOC_ID, ok);
}

// The id is tested on the control, but the removal works from F_Removal as loaded by
// Invoice_Chosen. A nonzero result is put in the session as its error number; 0 leaves the session
// untouched.
void TP_DS_Remove_Programs::O_PFrmProp1DoIt(plat::Component*) {
    if (Inv_Id().empty()) return;
    const int result = Remove_Program_Lines(session_id(), F_Removal);
    if (result != 0) Set_Session_Error_No(session_id(), result);
}

void TP_DS_Remove_Programs::O_PFrmProp1After_Commit(plat::Component*) {
    Do_Clear_Form();
    // F_Removal is a plain member and not a control, so it is emptied here explicitly, along with
    // the two grids.
    Clear_Shown();
}

}  // namespace qzv
