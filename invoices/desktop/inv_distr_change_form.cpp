// The process form of the change of an invoice's distributor.
#include "invoices/desktop/inv_distr_change_form.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "invoices/inv_distr_change.h"
#include "invoices/inv_key_rows.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/dialog_controls.h"

namespace qzv {

// Shows an invoice and moves it to another distributor. Invoice_Chosen fills the displayed edits
// from the invoice's header; the user then enters NEW_DISTR_ID, whose validation shows the name
// beside it. The process step hands the invoice's type and number and the new distributor to
// Change_Inv_Distr, and the commit hook empties the form for the next invoice.
TP_DS_CHANGE_DISTR::TP_DS_CHANGE_DISTR(plat::Component* owner) : TInv_Process_Form(owner) {}

void TP_DS_CHANGE_DISTR::Design() {
    O_PFrmProp* prop = Place_Inv_Controls("P_DS_CHANGE_DISTR", "INV_TYPE", 580, 320,
                                          "تغيير موزع الفاتورة", "Change Invoice Distributor");
    DOC_DATE = Place_Shown("DOC_DATE", 10, 70, 260, "التاريخ", "Date");
    STOCK_VOUCHER_ID =
        Place_Shown("STOCK_VOUCHER_ID", 290, 70, 260, "مستند المخزن", "Stock Voucher Id");
    REMARKS = Place_Shown("REMARKS", 10, 100, 550, "البيان", "Description");
    DISTR_ID = Place_Shown("DISTR_ID", 10, 130, 260, "رقم الموزع", "Distr ID");
    DISTR_NAME = Place_Shown("DISTR_NAME", 290, 130, 260, "اسم الموزع", "Distr Name");
    DS_SHIPMENT = Place_Shown("DS_SHIPMENT", 10, 160, 260, "الشحنة", "Shipment");
    LOC_ID = Place_Shown("LOC_ID", 290, 160, 260, "منفذ البيع", "Service Centre");
    TOTAL_BP = Place_Shown("TOTAL_BP", 10, 190, 260, "النقاط", "Total BP");
    TOTAL_BV = Place_Shown("TOTAL_BV", 290, 190, 260, "القيمة التجارية", "Total BV");
    NET_VAL = Place_Shown("NET_VAL", 10, 220, 260, "الصافي", "Net Value");
    // The one edit that Design itself places for input; those placed through Place_Shown get their
    // values from code.
    NEW_DISTR_ID = Place_Captioned(plat::Make<O_EDIT>(this), this, "NEW_DISTR_ID", 10, 270, 260,
                                   120, "رقم الموزع الجديد", "New Distr ID", CONTROL_IS_EDITED);
    NEW_DISTR_ID->set_Dict_ID("DS_DISTR");
    NEW_DISTR_ID->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { NEW_DISTR_IDValidate(sender, ok); });
    NEW_DISTR_NAME =
        Place_Shown("NEW_DISTR_NAME", 290, 270, 260, "اسم الموزع الجديد", "New Distr Name");
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    prop->After_Commit = [this](plat::Component* sender) { O_PFrmProp1After_Commit(sender); };
}

int TP_DS_CHANGE_DISTR::Invoice_Chosen() {
    O_Flds header;
    // A failed read returns before an edit is touched, and its code goes back to the caller.
    if (const int result = Get_Inv_Header(session_id(), Inv_Type(), Inv_Id(), header); result != 0)
        return result;
    // The description has one field per language, so the field name is picked by the session's
    // language at the moment of showing.
    Show_Fields(header, {{DOC_DATE, "DOC_DATE"},
                         {REMARKS, Language() == ARABIC ? "AREMARKS" : "LREMARKS"},
                         {DISTR_ID, "DISTR_ID"},
                         {DS_SHIPMENT, "DS_SHIPMENT"},
                         {LOC_ID, "SL_LOC_ID"},
                         {TOTAL_BP, "TOTAL_BP"},
                         {TOTAL_BV, "TOTAL_BV"},
                         {NET_VAL, "INV_NET_AFTER_TAX"}});
    // The name is looked up from the DISTR_ID edit, so this has to follow Show_Fields; before it
    // the edit would still hold the previous invoice's distributor.
    DISTR_NAME->set_AsText(Distr_Name(DISTR_ID->AsText()));
    STOCK_VOUCHER_ID->set_AsText(Show_Inv_St_Vou(session_id(), Inv_Type(), Inv_Id()));
    return 0;
}

void TP_DS_CHANGE_DISTR::Clear_Shown() {
    // The null test lets this be called before Design has assigned the edits. NEW_DISTR_ID and
    // NEW_DISTR_NAME are not in the list, so clearing the shown invoice keeps the new distributor
    // already entered.
    for (O_EDIT* edit : {DOC_DATE, REMARKS, DISTR_ID, DISTR_NAME, DS_SHIPMENT, LOC_ID, TOTAL_BP,
                         TOTAL_BV, NET_VAL, STOCK_VOUCHER_ID})
        if (edit != nullptr) edit->set_AsText("");
}

// Only shows the name. The ok flag is left as it came, so this handler does not refuse an entry; a
// failure of the move itself is reported by the process step.
void TP_DS_CHANGE_DISTR::NEW_DISTR_IDValidate(O_Control*, T_Logic&) {
    NEW_DISTR_NAME->set_AsText(Distr_Name(NEW_DISTR_ID->AsText()));
}

void TP_DS_CHANGE_DISTR::O_PFrmProp1DoIt(plat::Component*) {
    const int result = Change_Inv_Distr(session_id(), Inv_Type(), Inv_Id(), NEW_DISTR_ID->AsText());
    // The hook returns nothing, so a failure is passed on as the session's error number; on 0 the
    // session's error is left alone.
    if (result != 0) Set_Session_Error_No(session_id(), result);
}

void TP_DS_CHANGE_DISTR::O_PFrmProp1After_Commit(plat::Component*) {
    Do_Clear_Form();
    Clear_Shown();
    // Blanked separately because Clear_Shown leaves the new distributor's name in place.
    NEW_DISTR_NAME->set_AsText("");
}

}  // namespace qzv
