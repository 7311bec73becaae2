// The invoice enquiry form.
#include "invoices/desktop/inv_info_form.h"

#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// The stock grids' columns: issue lines and receipt lines alike.
const std::vector<T_Inv_Grid_Column>& Inv_Info_Stock_Columns() {
    // Built on the first call and then shared by both stock grids, so a change to a column here
    // shows in both. The second name is the source field: ST_GIFT_TYPE is filled from RATIO and
    // ST_DOC_ID from VOU_ID, so a renamed query field has to be changed here while the column id
    // can stay.
    static const std::vector<T_Inv_Grid_Column> columns = {
        {"ST_ITEM_ID", "ITEM_ID", 100, "الصنف", "Item"},
        {"ITEM_NAME", "ITEM_LNAME", 160, "اسم الصنف", "Item Name"},
        {"QTY_COL", "QTY", 70, "الكمية", "Qty"},
        {"COUNTER_COL", "COUNTER", 60, "م", "No."},
        {"ST_GIFT_TYPE", "RATIO", 70, "نوع الهدية", "Gift Type"},
        {"ST_DOC_ID", "VOU_ID", 110, "رقم السند", "St Doc Id"}};
    return columns;
}

}  // namespace

TP_DS_INV_INFO::TP_DS_INV_INFO(plat::Component* owner) : TInv_Process_Form(owner) {}

// Places the edits and grids empty; their contents come later from Invoice_Chosen.
// Place_Inv_Controls comes first because it returns the process properties that the start hook is
// attached to at the end.
void TP_DS_INV_INFO::Design() {
    O_PFrmProp* prop = Place_Inv_Controls("P_DS_INV_INFO", "FLAG_TYPE", 760, 760,
                                          "استعلام عن فاتورة", "Invoice Enquiry");
    DOC_DATE = Place_Shown("DOC_DATE", 10, 70, 240, "التاريخ", "Date");
    DISTR_ID = Place_Shown("DISTR_ID", 260, 70, 240, "رقم الموزع", "Distr ID");
    DISTR_NAME = Place_Shown("DISTR_NAME", 510, 70, 240, "اسم الموزع", "Distr Name");
    LOC_ID = Place_Shown("LOC_ID", 10, 100, 240, "منفذ البيع", "Service Centre");
    TOTAL_BP = Place_Shown("TOTAL_BP", 260, 100, 240, "النقاط", "Total BP");
    TOTAL_BV = Place_Shown("TOTAL_BV", 510, 100, 240, "القيمة التجارية", "Total BV");
    INV_WEIGHT = Place_Shown("INV_WEIGHT", 10, 130, 240, "الوزن", "Weight");
    NET_VAL = Place_Shown("NET_VAL", 260, 130, 240, "الصافي", "Net Value");
    // The four grids are stacked with gaps of 5: this one runs from 165 to 325, the next from 330
    // to 470, then 475 to 615 and 620 to 755, in a form 760 high. Making one taller means moving
    // those below it and enlarging the form.
    VOUCHER_GRID =
        Place_Rows_Grid("VOUCHER_GRID", 165, 160, "أصناف الفاتورة", "Inv Items",
                        {{"COUNTER", "", 50, "م", "No."},
                         {"ITEM_ID", "", 90, "الصنف", "Item"},
                         {"QTY", "", 60, "الكمية", "Qty"},
                         {"NET_PRICE", "NET_VALUE", 80, "السعر", "Net Price"},
                         {"TOTAL_PRICE", "NET_TOTAL", 80, "الإجمالي", "Total Price"},
                         {"GIFT_TYPE", "", 70, "نوع الهدية", "Gift Type"},
                         {"ST_QTY", "", 60, "كمية المخزن", "St Qty"},
                         {"ACT_ST_QTY", "", 90, "كمية السندات", "St Doc. Qty"},
                         {"ACT_ST_RET_QTY", "", 110, "كمية مرتجع السندات", "Ret. St Doc. Qty"}});
    // An invoice can have several returns and their lines share this grid, so RET_INV_ID shows
    // from DOC_ID which return a line belongs to.
    RET_VOUCHER_GRID =
        Place_Rows_Grid("RET_VOUCHER_GRID", 330, 140, "المرتجعات", "Ret Inv Items",
                        {{"RET_ITEM_ID", "ITEM_ID", 90, "الصنف", "Item"},
                         {"ITEM_NAME", "ITEM_LNAME", 150, "اسم الصنف", "Item Name"},
                         {"QTY", "", 60, "الكمية", "Qty"},
                         {"NET_PRICE", "NET_VALUE", 80, "السعر", "Net Price"},
                         {"TOTAL_PRICE", "NET_TOTAL", 80, "الإجمالي", "Total Price"},
                         {"COUNTER", "", 50, "م", "No."},
                         {"RET_GIFT_TYPE", "GIFT_TYPE", 70, "نوع الهدية", "Gift Type"},
                         {"ST_QTY", "", 60, "كمية المخزن", "St Qty"},
                         {"RET_INV_ID", "DOC_ID", 90, "رقم المرتجع", "Ret. Inv Id"}});
    ST_ITEMS_GRID = Place_Rows_Grid("ST_ITEMS_GRID", 475, 140, "الأصناف المخزنية", "ST Items",
                                    Inv_Info_Stock_Columns());
    RET_ST_ITEMS_GRID = Place_Rows_Grid("RET_ST_ITEMS_GRID", 620, 135, "مرتجع الأصناف المخزنية",
                                        "ST Ret. Item", Inv_Info_Stock_Columns());
    prop->OnStartForm = [this](plat::Component* sender) { O_PFrmProp1StartForm(sender); };
}

void TP_DS_INV_INFO::O_PFrmProp1StartForm(plat::Component*) {
    // Design attaches no OnDoIt hook, so the process button would have nothing of this form's to
    // run.
    Hide_Button("SYS_BTN_PROCESS");
    INV_TYPE->Clear_Data();
}

// One load fills F_Info, and the edits and all four grids are then drawn from it, so they show the
// same reading of the invoice. A failed load returns before the edits and grids are touched.
int TP_DS_INV_INFO::Invoice_Chosen() {
    if (const int result = Load_Inv_Info(session_id(), Inv_Type(), Inv_Id(), F_Info); result != 0)
        return result;
    Show_Fields(F_Info.Header, {{DOC_DATE, "DOC_DATE"},
                                {DISTR_ID, "DISTR_ID"},
                                {LOC_ID, "SL_LOC_ID"},
                                {TOTAL_BP, "TOTAL_BP"},
                                {TOTAL_BV, "TOTAL_BV"},
                                {INV_WEIGHT, "INV_WEIGHT"},
                                {NET_VAL, "INV_NET_AFTER_TAX"}});
    // Has to follow Show_Fields, as the name is looked up from the distributor number just put in
    // the edit.
    DISTR_NAME->set_AsText(Distr_Name(DISTR_ID->AsText()));
    // The form adds nothing up itself: the stock quantities in ACT_ST_QTY and ACT_ST_RET_QTY must
    // already be on the rows of F_Info.Items when they are shown.
    Show_Rows(*VOUCHER_GRID, F_Info.Items);
    Show_Rows(*RET_VOUCHER_GRID, F_Info.Returns);
    Show_Rows(*ST_ITEMS_GRID, F_Info.St_Issues);
    Show_Rows(*RET_ST_ITEMS_GRID, F_Info.Ret_St_Receipts);
    return 0;
}

// Empties only the display. F_Info keeps its contents until the next load, so it should not be
// taken as a sign that an invoice is on show.
void TP_DS_INV_INFO::Clear_Shown() {
    // The edits, like the grids below, are null until Design has placed them; the tests let a
    // clear come earlier than that.
    for (O_EDIT* edit :
         {DOC_DATE, DISTR_ID, DISTR_NAME, LOC_ID, TOTAL_BP, TOTAL_BV, INV_WEIGHT, NET_VAL})
        if (edit != nullptr) edit->set_AsText("");
    for (O_Grid* grid : {VOUCHER_GRID, RET_VOUCHER_GRID, ST_ITEMS_GRID, RET_ST_ITEMS_GRID})
        if (grid != nullptr) grid->Delete_Rows_data();
}

}  // namespace qzv
