// The shipment enquiry and its print dialog.
#include "shipments/desktop/shipment_info_form.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/params_table.h"
#include "data/sql_runners.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/desktop/money_set_forms.h"
#include "output/desktop/form_preprint.h"
#include "platform/gui/colors.h"
#include "platform/gui/page_control.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "shipments/desktop/shipment_fillers.h"
#include "shipments/shipment_codes.h"
#include "shipments/shipment_doc_rules.h"
#include "shipments/shipment_info.h"
#include "shipments/shipment_lookups.h"
#include "shipments/shipment_reads.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/page_control.h"
#include "ui/forms/dialog_controls.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using IK = T_Master_Ctrl;

// A control of the enquiry: the master field and its column of the header (0 to 3).
struct T_Info_Field {
    T_Master_Field Field;
    // Indexes both Info_Col_Left and the running tops in Add_Controls, so a value outside 0 to 3
    // would read past those arrays.
    int Column;
};

// Builds an entry that is shown and not saved. DS_SHIPMENT_Validate fills such a control from the
// column named in field, or from latin when the language is not Arabic and latin is given: REMARKS
// reads ANAME in Arabic and LNAME otherwise. An empty field keeps the control out of that filling.
T_Info_Field Info_Shown(const char* id, const char* field, IK kind, const char* a, const char* l,
                        int column, int decimals = 0, const char* latin = "") {
    return {T_Master_Field{.Id = id,
                           .Field = field,
                           .Kind = kind,
                           .ACaption = a,
                           .LCaption = l,
                           .Decimals = decimals,
                           .Saved = false,
                           .Display = true,
                           .Field_Latin = latin},
            column};
}

// The list drives three things: which controls are made, their order from top to bottom within a
// column, and what is copied from a read shipment. The entries written out in full are not marked
// Display, so they stay open to typing and are passed over when a shipment is shown. The ids are
// the keys of f_ctrls and have to be unique.
const std::vector<T_Info_Field>& Info_Fields() {
    static const std::vector<T_Info_Field> fields = {
        {{.Id = "SEARCH_DISTR_ID",
          .Field = "",
          .Kind = IK::Edit,
          .ACaption = "رقم موزع البحث",
          .LCaption = "Search Distr id.",
          .Dict_Id = "DS_DISTR",
          .Saved = false},
         0},
        Info_Shown("SEARCH_DISTR_ID_NAME", "", IK::Edit, "إسم العضو", "Distr Name", 0),
        {{.Id = "SEARCH_DATE",
          .Field = "",
          .Kind = IK::Date,
          .ACaption = "تاريخ البحث",
          .LCaption = "Search Date",
          .Saved = false},
         0},
        {{.Id = "SEARCH_STATUS",
          .Field = "",
          .Kind = IK::Combo,
          .ACaption = "حالة البحث",
          .LCaption = "Search Status",
          .Saved = false},
         0},
        {{.Id = "DS_SHIPMENT",
          .Field = "DS_SHIPMENT",
          .Kind = IK::Edit,
          .ACaption = "رقم البوليصة",
          .LCaption = "Shipment No",
          .Dict_Id = "DS_SHIPMENT",
          .Saved = false},
         0},
        Info_Shown("DOC_DATE", "DOC_DATE", IK::Date, "التاريخ", "Date", 0),
        Info_Shown("DISTR_ID", "DISTR_ID", IK::Edit, "رقم العضو", "Distr Id", 0),
        Info_Shown("DISTR_NAME_DISPLAY", "DISTR_NAME_DISPLAY", IK::Edit, "اسم العضو", "Distr Name",
                   0),
        Info_Shown("SHIPMENT_STATUS", "SHIPMENT_STATUS", IK::Combo, "الحالة", "Status", 0),
        Info_Shown("PREPARE_STATUS", "PREPARE_STATUS", IK::Combo, "حالة التحضير", "Prepare Status",
                   0),
        Info_Shown("OLD_DS_SHIPMENT", "REF_NO", IK::Edit, "الرقم المرجعي", "Ref No", 0),
        Info_Shown("DS_SHIPMENT_TYPE", "DS_SHIPMENT_TYPE", IK::Edit, "نوع الشحن", "Shipment Type",
                   0),
        Info_Shown("REQUESTER_PHONE", "REQUESTER_PHONE", IK::Edit, "تليفون الطالب",
                   "Requester Phone", 0),
        Info_Shown("VOID", "VOID", IK::Check, "ملغاة", "Void", 0),
        Info_Shown("SHIPPING_AMOUNT", "SHIPPING_AMOUNT", IK::Number, "مبلغ الشحن",
                   "Shipping Amount", 1, 2),
        Info_Shown("WEIGHT_PRICE", "WEIGHT_PRICE", IK::Number, "مصاريف الشحن", "Shipping Charge", 1,
                   2),
        Info_Shown("SHIPMENT_AMOUNT", "SHIPMENT_AMOUNT", IK::Number, "قيمة البوليصة",
                   "Shipment Amount", 1, 2),
        Info_Shown("INVOICES_TOTAL", "INVOICES_TOTAL", IK::Number, "إجمالي الفواتير",
                   "Invoices Total", 1, 2),
        Info_Shown("RETURN_TOTAL", "RETURN_TOTAL", IK::Number, "إجمالي المرتجعات", "Return Total",
                   1, 2),
        Info_Shown("DEDUCT_TOTAL", "DEDUCT_TOTAL", IK::Number, "الخصومات", "Deduct Total", 1, 2),
        Info_Shown("PAID_AMOUNT", "PAID_AMOUNT", IK::Number, "المسدد", "Paid Amount", 1, 2),
        Info_Shown("SHIP_AMOUNT_INV_ID", "SHIP_AMOUNT_INV_ID", IK::Edit, "فاتورة الشحن",
                   "Charge Invoice", 1),
        Info_Shown("SHIP_AMOUNT_RET_INV_ID", "SHIP_AMOUNT_RET_INV_ID", IK::Edit, "مرتجع الشحن",
                   "Charge Return", 1),
        Info_Shown("WEIGHT_INV_AMOUNT", "WEIGHT_INV_AMOUNT", IK::Number, "قيمة فاتورة الشحن",
                   "Charge Inv. Amount", 1, 2),
        Info_Shown("PERSONAL_BP", "", IK::Number, "نقاط العضو", "Personal BP", 1),
        Info_Shown("TOTAL_DISTR_BP", "", IK::Number, "نقاط المجموعة", "Group BP", 1),
        Info_Shown("PAY_DATE", "", IK::Date, "تاريخ السداد", "Pay Date", 1),
        Info_Shown("REMARKS", "ANAME", IK::Edit, "ملاحظات", "Remarks", 1, 0, "LNAME"),
        Info_Shown("SHIP_TOTAL_WEIGHT", "SHIP_TOTAL_WEIGHT", IK::Number, "الوزن", "Total Weight", 2,
                   3),
        Info_Shown("ACTUAL_WEIGHT", "ACTUAL_WEIGHT", IK::Number, "الوزن الفعلي", "Actual Weight", 2,
                   3),
        Info_Shown("GUID_WEIGHT", "GUID_WEIGHT", IK::Number, "وزن الميزان", "Balance Weight", 2, 3),
        Info_Shown("NO_OF_PACKING", "NO_OF_PACKING", IK::Number, "عدد الطرود", "No. Of Packing", 2),
        Info_Shown("WEIGHT_DIFF", "", IK::Number, "فرق الوزن", "Weight Difference", 2, 3),
        Info_Shown("STORE_ID", "STORE_ID", IK::Edit, "المخزن", "Store", 2),
        Info_Shown("DLV_DATE", "DLV_DATE", IK::Date, "تاريخ التسليم", "Dlv Date", 2),
        Info_Shown("DLV_REMARKS", "DLV_AREMARKS", IK::Edit, "ملاحظات التسليم", "Dlv Remarks", 2, 0,
                   "DLV_LREMARKS"),
        Info_Shown("RECEIVER", "RECEIVER", IK::Edit, "المندوب", "Receiver", 2),
        Info_Shown("RECEIVER_NAME", "RECEIVER_NAME", IK::Edit, "اسم المندوب", "Receiver Name", 2),
        Info_Shown("DS_SM", "DS_SM", IK::Edit, "مندوب المبيعات", "Sales Man", 2),
        Info_Shown("DS_SM_NAME", "DS_SM_NAME", IK::Edit, "اسم مندوب المبيعات", "Sales Man Name", 2),
        Info_Shown("BR_RECEIVER", "BR_RECEIVER", IK::Edit, "مندوب الفرع", "Branch Receiver", 2),
        Info_Shown("BR_DLV_REMARKS", "BR_DLV_AREMARKS", IK::Edit, "ملاحظات الفرع", "Branch Remarks",
                   2),
        Info_Shown("AREA_NOTES", "AREA_NOTES", IK::Edit, "المنطقة الفرعية", "Area Notes", 3),
        Info_Shown("ADDRESS_NOTES", "ADDRESS_NOTES", IK::Edit, "العنوان", "Address Notes", 3),
        Info_Shown("PHONE_NOTES", "PHONE_NOTES", IK::Edit, "التليفون", "Phone Notes", 3),
        Info_Shown("LOC_ID", "SL_LOC_ID", IK::Edit, "مركز الخدمة", "Service Center", 3),
        Info_Shown("LOC_NAME_DISPLAY", "LOC_NAME_DISPLAY", IK::Edit, "اسم المركز", "Center Name",
                   3),
        Info_Shown("DS_SHIPMENT_ZONE", "DS_SHIPMENT_ZONE", IK::Edit, "المنطقة", "Zone", 3),
        Info_Shown("DS_SHIPMENT_ZONE_NAME", "DS_SHIPMENT_ZONE_NAME", IK::Edit, "اسم المنطقة",
                   "Zone Name", 3),
        Info_Shown("DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP", IK::Edit, "شركة الشحن", "Shipment Comp.",
                   3),
        Info_Shown("DS_SHIPMENT_COMP_NAME", "DS_SHIPMENT_COMP_NAME", IK::Edit, "اسم الشركة",
                   "Comp. Name", 3),
        Info_Shown("DS_SHIPMENT_PLACE", "DS_SHIPMENT_PLACE", IK::Edit, "مكان الشحن",
                   "Shipment Place", 3),
        Info_Shown("DS_SHIPMENT_PLACE_NAME", "DS_SHIPMENT_PLACE_NAME", IK::Edit, "اسم المكان",
                   "Place Name", 3),
        Info_Shown("DS_STATE", "DS_STATE", IK::Edit, "المحافظة", "State", 3),
        Info_Shown("DS_STATE_NAME", "DS_STATE_NAME", IK::Edit, "اسم المحافظة", "State Name", 3),
    };
    // The list is static, so it is built at the first call and the returned reference stays valid
    // for later ones.
    return fields;
}

// The columns start 318 apart and a control is cut to 310, which leaves a gap of 8 between
// neighbours. These lefts are added to the left the control already has.
constexpr int Info_Col_Left[] = {0, 318, 636, 954};
constexpr int Info_Col_Width = 310;
constexpr int Info_Row_Height = 24;

// Columns with an empty field name get nothing from the table: Show_Shipment writes INV_DISTR_NAME
// and INV_WEIGHT after the rows are retrieved. It finds the columns by these ids, so an id renamed
// here must be renamed there. The hidden INV_ACTUAL_WEIGHT is handed to the weight filling
// together with INV_WEIGHT.
constexpr T_Cash_Grid_Column Info_Inv_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"INV_DOC_ID", IS_EDIT_COLUMN, "DOC_ID", "الفاتورة", "Invoice", CONTROL_IS_DISPLAYED_NON_STOP},
    {"INV_DISTR_ID", IS_EDIT_COLUMN, "DISTR_ID", "العضو", "Distr", CONTROL_IS_DISPLAYED_NON_STOP},
    {"INV_DISTR_NAME", IS_EDIT_COLUMN, "", "اسم العضو", "Distr Name",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"TOTAL_INVOICE", IS_NUM_EDIT, "INV_NET_AFTER_TAX", "القيمة", "Amount",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true},
    {"INV_TOTAL_BP", IS_NUM_EDIT, "TOTAL_BP", "النقاط", "BP", CONTROL_IS_DISPLAYED_NON_STOP, 2},
    {"INV_WEIGHT", IS_NUM_EDIT, "", "الوزن", "Weight", CONTROL_IS_DISPLAYED_NON_STOP, 3},
    {"INV_ACTUAL_WEIGHT", IS_NUM_EDIT, "INST_AMOUNT", "", "", CONTROL_IS_ALWAYS_HIDDEN, 3},
};
// The weight comes straight from the LABOR field here, so this grid has no weight filling in
// Show_Shipment. ST_DISTR_ID is hidden but needed, as the distributor names are filled from it.
constexpr T_Cash_Grid_Column Info_Stock_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"ST_DOC_ID", IS_EDIT_COLUMN, "VOU_ID", "سند الصرف", "Issue Voucher",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"STOCK_WEIGHT", IS_NUM_EDIT, "LABOR", "الوزن", "Weight", CONTROL_IS_DISPLAYED_NON_STOP, 3},
    {"ORG_VOU", IS_EDIT_COLUMN, "ORG_VOU", "رقم الفاتورة", "Invoice No",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"ST_DISTR_ID", IS_EDIT_COLUMN, "CUS_VEN_ID", "", "", CONTROL_IS_ALWAYS_HIDDEN},
    {"ST_DISTR_NAME", IS_EDIT_COLUMN, "", "اسم العضو", "Distr Name", CONTROL_IS_DISPLAYED_NON_STOP},
    // The multi-issue document a voucher was written by.
    {"ST_MULTI_ISSUE_ID", IS_EDIT_COLUMN, "TO_PRJ_ID", "", "", CONTROL_IS_ALWAYS_HIDDEN},
};
// The counterpart of the invoice columns for returns: the name and the weight are again filled
// after retrieval, from RET_DISTR_ID and with the hidden RET_INV_ACTUAL_WEIGHT.
constexpr T_Cash_Grid_Column Info_Ret_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"RET_INV_ID", IS_EDIT_COLUMN, "DOC_ID", "المرتجع", "Return", CONTROL_IS_DISPLAYED_NON_STOP},
    {"RET_INV_NET_VAL", IS_NUM_EDIT, "INV_NET_AFTER_TAX", "القيمة", "Amount",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true},
    {"RET_DISTR_ID", IS_EDIT_COLUMN, "DISTR_ID", "العضو", "Distr", CONTROL_IS_DISPLAYED_NON_STOP},
    {"RET_DISTR_NAME", IS_EDIT_COLUMN, "", "اسم العضو", "Distr Name",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"RET_INV_WEIGHT", IS_NUM_EDIT, "", "الوزن", "Weight", CONTROL_IS_DISPLAYED_NON_STOP, 3},
    {"RET_INV_ACTUAL_WEIGHT", IS_NUM_EDIT, "INST_AMOUNT", "", "", CONTROL_IS_ALWAYS_HIDDEN, 3},
};
// No column names a field, because the rows are not retrieved by the grid. Fill_Items writes them
// cell by cell under these ids.
constexpr T_Cash_Grid_Column Info_Item_Columns[] = {
    {"COUNTER_COL", IS_COUNTER_COLUMN, "", "م.", "Ser.", CONTROL_IS_DISPLAYED_NON_STOP},
    {"ITEM_NAME", IS_EDIT_COLUMN, "", "الصنف", "Item", CONTROL_IS_DISPLAYED_NON_STOP},
    {"QTY_COL", IS_NUM_EDIT, "", "الكمية المسلمة", "Dlv. Qty", CONTROL_IS_DISPLAYED_NON_STOP, 2},
    {"ITEM_ID", IS_EDIT_COLUMN, "", "رقم الصنف", "Item Id", CONTROL_IS_DISPLAYED_NON_STOP},
    {"SHELF_NO", IS_EDIT_COLUMN, "", "الرف", "Shelf", CONTROL_IS_DISPLAYED_NON_STOP},
    {"BIN_LOC", IS_EDIT_COLUMN, "", "الموقع", "Bin", CONTROL_IS_DISPLAYED_NON_STOP},
    {"INV_QTY_COL", IS_NUM_EDIT, "", "كمية الفواتير", "Inv.  Qty", CONTROL_IS_DISPLAYED_NON_STOP,
     2},
};

// A grid of the enquiry: shown only, on its page.
O_Grid* Info_Grid(O_Form& form, plat::WinControl* page, const char* id,
                  std::span<const T_Cash_Grid_Column> columns, int left, int width, int height) {
    // The form is the owner and the page only the parent, so the grid is held as a component of
    // the form while it is drawn on its page.
    auto* grid = plat::Make<O_Grid>(&form);
    grid->set_Name(id);
    grid->set_Parent(page);
    grid->set_ID(id);
    grid->SetBounds(left, 2, width, height);
    Add_Cash_Grid_Columns(*grid, columns);
    // Inserting, deleting and appending are all switched off, so the rows are those that
    // Show_Shipment and Fill_Items bring in.
    grid->Set_Insert_Row(Logic_False);
    grid->Set_Delete_Row(Logic_False);
    grid->set_Append(Logic_False);
    return grid;
}

// Adds the codes with their Arabic and Latin texts. With first_five_only a code passes only when
// it is a single digit from 0 to 4: "3" is added, while "5" fails on the digit and "10" on its
// length. A control that is null or not a combo box is left alone.
void Add_Info_Combo_Items(O_Control* control, std::span<const T_Shipment_Code_Text> codes,
                          bool first_five_only) {
    auto* combo = dynamic_cast<O_ComboBox*>(control);
    if (combo == nullptr) return;
    for (const T_Shipment_Code_Text& code : codes)
        if (!first_five_only ||
            (code.Code.size() == 1 && code.Code[0] >= '0' && code.Code[0] <= '4'))
            combo->Add_Item(std::string(code.Code), std::string(code.Code), std::string(code.AText),
                            std::string(code.LText));
}

// Serves both as the id of the dialog's combo box and as the name under which the choice is
// stored, so changing it would also lose sight of the printers kept so far.
constexpr const char* Items_Printer_Param = "DS_ITEMS_PRINTER";
// The layout name Short_Printing hands to Print_Layout for the item list. The short sheet uses an
// empty name instead, which stands for the form's own layout.
constexpr const char* Items_Layout = "DS_SHIPMENT_INFO_ITEMS";

}  // namespace

// ---- The print dialog ---------------------------------------------------------------------------

TP_DS_SHIPMENT_CHOOSE_PRINT::TP_DS_SHIPMENT_CHOOSE_PRINT(plat::Component* owner) : O_PForm(owner) {}

// Creates the four controls and gives them their starting values. Filling the printer list waits
// for the start event, because reading the kept printer needs the session, and Short_Printing sets
// that only after the dialog has been made.
void TP_DS_SHIPMENT_CHOOSE_PRINT::Design() {
    Set_Dialog_Frame(this, "P_DS_SHIPMENT_CHOOSE_PRINT", 460, 230, "طباعة البوليصة",
                     "Shipment Printing");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_SHIPMENT_CHOOSE_PRINT");
    const T_Master_Field fields[] = {
        {.Id = "PRINT_SHORT",
         .Field = "",
         .Kind = IK::Check,
         .ACaption = "طباعة البوليصة مختصرة",
         .LCaption = "Print Short Shipment",
         .Saved = false},
        {.Id = "PRINT_ITEMS",
         .Field = "",
         .Kind = IK::Check,
         .ACaption = "طباعة أصناف البوليصة",
         .LCaption = "Print Shipment Items",
         .Saved = false},
        {.Id = "PRINTING_TIMES",
         .Field = "",
         .Kind = IK::Number,
         .ACaption = "عدد مرات الطباعة",
         .LCaption = "Printing times",
         .Saved = false},
        {.Id = Items_Printer_Param,
         .Field = "",
         .Kind = IK::Combo,
         .ACaption = "طابعة الأصناف",
         .LCaption = "Items Printer",
         .Saved = false},
    };
    // The controls are stacked 30 apart, at tops 44, 74, 104 and 134 in the order of the array.
    int top = 44;
    for (const T_Master_Field& field : fields) {
        f_ctrls.emplace(field.Id, Make_Master_Field_Ctrl(*this, this, field, top));
        top += 30;
    }
    // Both boxes checked and one copy, also after a clear.
    for (const char* id : {"PRINT_SHORT", "PRINT_ITEMS", "PRINTING_TIMES"}) {
        // The handler has to be in place before Init_Data runs, as that call is what applies it
        // the first time. The text "1" does for both kinds: Print_Short and Print_Items compare
        // with it, and Printing_Times reads it as a number.
        Ctrl(id)->set_OnInitData([](O_Control* c) { c->set_AsText("1"); });
        Ctrl(id)->Init_Data();
    }
    prop->OnStartForm = [this](plat::Component*) {
        Fill_Printers();
        // There is nothing to process or clear in this dialog: Short_Printing reads the answers
        // from the controls once it is closed.
        if (O_PForm_ToolBar* bar = PForm_ToolBar()) {
            bar->Hide_Button("SYS_BTN_PROCESS");
            bar->Hide_Button("SYS_BTN_CLEAR_FORM");
        }
    };
}

// Gives null for an id that was not made in Design. The readers below use the result without a
// check, so the ids they ask for must stay in Design's array.
O_Control* TP_DS_SHIPMENT_CHOOSE_PRINT::Ctrl(std::string_view id) const {
    const auto found = f_ctrls.find(id);
    return found != f_ctrls.end() ? found->second : nullptr;
}

// Rebuilds the list from the printers installed now, then selects the kept one. The list is
// cleared first so that a second start does not show each printer twice.
void TP_DS_SHIPMENT_CHOOSE_PRINT::Fill_Printers() {
    auto* combo = dynamic_cast<O_ComboBox*>(Ctrl(Items_Printer_Param));
    if (combo == nullptr) return;
    combo->clear_Lists();
    for (const std::string& printer : plat::Printer::Printers())
        combo->Add_Item(printer, printer, printer, printer);
    // Emptied before the read, whose result is not looked at, so that a name from an earlier start
    // cannot stay behind when nothing is read.
    f_items_printer.clear();
    Get_Kept_Param_Text(session_id(), Items_Printer_Param, f_items_printer);
    f_items_printer = Trim_Text(f_items_printer);
    // Nothing kept: no printer is shown chosen, as none is (the item list then goes to the
    // current printer).
    if (!f_items_printer.empty())
        combo->set_AsText(f_items_printer);
    else
        combo->set_Selected_Item(-1);
}

// Compares the combo box with the name loaded by Fill_Printers and writes only when they differ.
// The remembered name moves on only after a save that returns 0, so after a failed save the next
// call still sees a difference and tries again.
void TP_DS_SHIPMENT_CHOOSE_PRINT::Keep_Printer() {
    const std::string chosen = Items_Printer();
    if (chosen == f_items_printer) return;
    if (Save_Param_Value_2(session_id(), "SA", Get_Session_Comp_Id(session_id()), chosen,
                           Items_Printer_Param, "NO") == 0)
        f_items_printer = chosen;
}

bool TP_DS_SHIPMENT_CHOOSE_PRINT::Print_Short() const {
    return Trim_Text(Ctrl("PRINT_SHORT")->AsText()) == "1";
}

bool TP_DS_SHIPMENT_CHOOSE_PRINT::Print_Items() const {
    return Trim_Text(Ctrl("PRINT_ITEMS")->AsText()) == "1";
}

// The cast cuts off a fraction, so 2.9 gives 2 copies.
int TP_DS_SHIPMENT_CHOOSE_PRINT::Printing_Times() const {
    return static_cast<int>(Str_To_Num(Trim_Text(Ctrl("PRINTING_TIMES")->AsText())));
}

std::string TP_DS_SHIPMENT_CHOOSE_PRINT::Items_Printer() const {
    return Trim_Text(Ctrl(Items_Printer_Param)->AsText());
}

// ---- The enquiry --------------------------------------------------------------------------------

TP_DS_SHIPMENT_INFO::TP_DS_SHIPMENT_INFO(plat::Component* owner) : O_PForm(owner) {}

// Sets up the start event, the controls, the pages and the two replaceable steps of printing.
// Short_Printing goes through Print_Layout and Run_Print_Dialog, so replacing either changes what
// it does without touching its logic.
void TP_DS_SHIPMENT_INFO::Design() {
    Set_Dialog_Frame(this, "P_DS_SHIPMENT_INFO", 1290, 650, "الإستعلام عن بوليصة",
                     "Shipment info.");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_SHIPMENT_INFO");
    prop->set_Dict_ID("DS_SHIPMENT");
    prop->set_clear_after_process(Logic_True);
    // The unit weight and the colour come before the toolbar is asked for, because a form without
    // a toolbar leaves the handler early and Show_Shipment still needs the weight.
    prop->OnStartForm = [this](plat::Component*) {
        f_packing_unit_weight = Get_Packing_Weight();
        set_Color(plat::color::cream);
        O_PForm_ToolBar* bar = PForm_ToolBar();
        if (bar == nullptr) return;
        bar->Hide_Button("SYS_BTN_PROCESS");
        // The shipments are walked in number order by the framework's moves, each shown as a
        // typed number is. (Inserting the print button at the first place lays the bar out.)
        if (bar->Button("SYS_BTN_FIRST") == nullptr) bar->Add_Navigation_Buttons();
        Assign_Navigation_Events();
        set_Default_Events(Logic_True);
        // The button is added only if it is not there yet, so starting the form again does not
        // give a second one.
        if (bar->Button("SHORT_PRINT_BTN") == nullptr)
            bar->Insert_Btn("SHORT_PRINT_BTN", "طباعة مختصرة", "Short Printing", "PRINT_BUTTON",
                            "CTRL+F4", 0, [this](plat::Component*) { Short_Printing(); });
        bar->adjust_panel();
    };
    Add_Controls();
    Add_Pages();
    Print_Layout = [this](std::string_view layout, int copies, std::string_view printer_name) {
        // A named printer is chosen for this print only; the printer of before is chosen again.
        plat::Printer& printer = Program_Printer();
        // A copy of the name, taken before the printer is changed, so that there is something to
        // go back to at the end.
        const std::string kept = printer.PrinterName();
        if (!printer_name.empty()) printer.set_PrinterName(std::string(printer_name));
        // An empty layout name prints the form's own layout; any other name picks that layout for
        // the same form. Either way the form itself is passed on as what is to be printed.
        if (layout.empty())
            Print_Form_Preprinted_Copies(*this, copies);
        else
            Print_Preprinted_Layout_Copies(*this, layout, copies);
        printer.set_PrinterName(kept);
    };
    // ShowModal returns when the dialog is closed, and only then does Short_Printing read the
    // answers. A replacement has to leave its answers in the dialog's controls in the same way.
    Run_Print_Dialog = [](TP_DS_SHIPMENT_CHOOSE_PRINT& dialog) { dialog.ShowModal(); };
}

void TP_DS_SHIPMENT_INFO::Add_Controls() {
    // The next free top of each of the four columns. They advance separately, so adding a field to
    // one column does not move the others.
    int rows[4] = {40, 40, 40, 40};
    for (const T_Info_Field& entry : Info_Fields()) {
        const T_Master_Field& field = entry.Field;
        O_Control* control = Make_Master_Field_Ctrl(*this, this, field, rows[entry.Column]);
        // The control is made at its usual place and then shifted right to its column. The width
        // is only ever reduced: one of 400 becomes 310, while one of 200 stays as it is.
        control->SetBounds(control->Left() + Info_Col_Left[entry.Column], control->Top(),
                           std::min(control->Width(), Info_Col_Width), control->Height());
        if (field.Display) control->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
        // A shown combo box is disabled on top of its display mode, so its list cannot be used to
        // pick another status.
        if (field.Display && field.Kind == IK::Combo) control->set_Enabled(false);
        f_ctrls.emplace(field.Id, control);
        rows[entry.Column] += Info_Row_Height;
    }
    // The shown status offers only the codes 0 to 4, while the search status below takes the whole
    // list.
    Add_Info_Combo_Items(Ctrl("SHIPMENT_STATUS"), Shipment_Status_List(), true);
    Add_Info_Combo_Items(Ctrl("PREPARE_STATUS"), Shipment_Prepare_List(), false);
    if (auto* search = dynamic_cast<O_ComboBox*>(Ctrl("SEARCH_STATUS"))) {
        // The blank entry comes first and lets the user take a chosen status back, after which
        // Search_Where passes an empty status.
        search->Add_Item("", "", "", "");
        Add_Info_Combo_Items(search, Shipment_Status_List(), false);
    }
    // Only shows the name that goes with the number. The name starts empty and the verdict is left
    // untouched, so a number without a name is not refused here.
    Ctrl("SEARCH_DISTR_ID")->set_OnValidate([this](O_Control*, T_Logic&) {
        std::string name;
        Read_Distr_Name(session_id(), Language(), Ctrl_Text("SEARCH_DISTR_ID"), name);
        Ctrl("SEARCH_DISTR_ID_NAME")->set_AsText(name);
    });
    O_Control* number = Ctrl("DS_SHIPMENT");
    number->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DS_SHIPMENT_Validate(sender, ok); });
    // The condition is built when the pick list asks for it, not now, so it follows whatever the
    // search controls hold at that moment.
    number->set_Search_Query_Filter_Event(
        [this](O_CustomControl* c, O_Flds&) { c->set_SQL_Where(Search_Where()); });
}

// Creates the three pages and their four grids, then ties the three document grids to their
// tables. The item grid is left out of that, since Fill_Items fills it from a separate read.
void TP_DS_SHIPMENT_INFO::Add_Pages() {
    // With a row height of 24 the pages start at 44 + 15 * 24 = 404. The longest header columns
    // have 14 controls, the last at 40 + 13 * 24 = 352, so one more row fits; a sixteenth would
    // start at 400 and run into the pages.
    const int top = 44 + 15 * Info_Row_Height, bottom = 600;
    auto* pages = plat::Make<O_PageControl>(this);
    pages->set_Name("SHIP_INFO_PAGES");
    pages->set_Parent(this);
    pages->SetBounds(4, top, 1270, bottom - top);
    // Both caption lists follow the order of the sheets, and the grids below pick their sheet by
    // the same position. Moving an entry means moving it in both lists and adjusting the indexes.
    const std::vector<std::string> arabic{"المستندات المشحونة", "بيانات أخرى", "الأصناف"};
    const std::vector<std::string> latin{"Shipped Documents", "Deduction Data", "Items"};
    std::vector<plat::Tab_Sheet*> sheets;
    for (const std::string& caption : latin) {
        auto* sheet = plat::Make<plat::Tab_Sheet>(pages);
        sheet->set_PageControl(pages);
        sheet->set_Caption(caption);
        sheets.push_back(sheet);
    }
    pages->set_DualCaptions(arabic);
    pages->set_LatinCaptions(latin);
    // The 34 is taken off for what surrounds a grid on its page: 600 - 404 - 34 leaves 162.
    const int height = bottom - top - 34;
    // Invoices and vouchers share the first page side by side: the first grid ends at 2 + 760 =
    // 762, the second runs from 768 to 1258, within the page control's width of 1270.
    INV_GRID = Info_Grid(*this, sheets[0], "INV_GRID", Info_Inv_Columns, 2, 760, height);
    ST_DOC_GRID = Info_Grid(*this, sheets[0], "ST_DOC_GRID", Info_Stock_Columns, 768, 490, height);
    RET_INV_GRID = Info_Grid(*this, sheets[1], "RET_INV_GRID", Info_Ret_Columns, 2, 760, height);
    ITEMS_GRID = Info_Grid(*this, sheets[2], "ITEMS_GRID", Info_Item_Columns, 2, 1256, height);
    const std::pair<O_Grid*, const char*> names[] = {{INV_GRID, "INV_DISTR_NAME"},
                                                     {RET_INV_GRID, "RET_DISTR_NAME"},
                                                     {ST_DOC_GRID, "ST_DISTR_NAME"}};
    for (const auto& [grid, column] : names) grid->get_column_by_id(column)->set_Col_Width(180);
    // Invoices and returns live in the same table and are told apart only by FLAG_TYPE, CR against
    // RD. Without the kind in the key both grids would show the same rows.
    const struct {
        O_Grid* Grid;
        const char* Table;
        const char* Kind_Field;
        const char* Kind;
    } links[] = {{INV_GRID, "AR_INV_TBL", "FLAG_TYPE", "CR"},
                 {RET_INV_GRID, "AR_INV_TBL", "FLAG_TYPE", "RD"},
                 {ST_DOC_GRID, "ST_TRANS_HEADERS_TBL", "TRANS_TYPE", "SL_IS_SLO_O"}};
    for (const auto& link : links) {
        link.Grid->set_Table_Info_Name(link.Table);
        // The link is captured by copy because the loop and its array are gone by the time the
        // event runs. The shipment number, in contrast, is read from its control at each run, so
        // the same handler serves every shipment shown.
        link.Grid->Key_Flds_Event = [this, link](O_Flds& keys) {
            keys.Add_Text_Fld(link.Kind_Field, link.Kind);
            const std::string shipment = Ctrl_Text("DS_SHIPMENT");
            // With no number entered the key holds "XXX" rather than blank text.
            keys.Add_Text_Fld("DS_SHIPMENT", shipment.empty() ? "XXX" : shipment);
        };
        // These handlers write nothing, and must stay so for the enquiry to leave the documents
        // unchanged.
        link.Grid->On_Save = [](O_Custom_Grid*, T_Logic&) {};
        link.Grid->On_Delete = [](O_Custom_Grid*, T_Logic&) {};
    }
}

O_Control* TP_DS_SHIPMENT_INFO::Ctrl(std::string_view id) const {
    const auto found = f_ctrls.find(id);
    return found != f_ctrls.end() ? found->second : nullptr;
}

// An unknown id and an empty control both give an empty string, so callers cannot tell the two
// apart, and a misspelt id shows up only as a missing value.
std::string TP_DS_SHIPMENT_INFO::Ctrl_Text(std::string_view id) const {
    O_Control* control = Ctrl(id);
    if (control == nullptr || control->Empty_Data() == Logic_True) return std::string();
    return Trim_Text(control->AsText());
}

// Number and status go in as trimmed text, empty when not filled in, and the date as the control
// holds it. The distributor's name is not part of the condition.
std::string TP_DS_SHIPMENT_INFO::Search_Where() const {
    return Shipment_Info_Search_Where(Ctrl_Text("SEARCH_DISTR_ID"), Ctrl("SEARCH_DATE")->AsDate(),
                                      Ctrl_Text("SEARCH_STATUS"));
}

// Reads the whole shipment into a local record before touching any control. An error therefore
// shows its message, refuses the number and leaves the previous shipment's values standing. An
// empty number is accepted and changes nothing.
void TP_DS_SHIPMENT_INFO::DS_SHIPMENT_Validate(O_Control* sender, T_Logic& ok) {
    const std::string shipment = Trim_Text(sender->AsText());
    if (shipment.empty()) return;
    O_Flds info;
    if (const int error = Read_Shipment_Info(session_id(), shipment, Language(), info);
        error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    for (const T_Info_Field& entry : Info_Fields()) {
        const T_Master_Field& field = entry.Field;
        // Passes over the search controls and the number itself, which are not display controls,
        // and those without a source column, such as WEIGHT_DIFF, which Show_Shipment works out.
        if (!field.Display || *field.Field == '\0') continue;
        O_Control* control = Ctrl(field.Id);
        const char* source =
            Language() != ARABIC && *field.Field_Latin != '\0' ? field.Field_Latin : field.Field;
        // The value is taken in the form its control expects: dates through AsDate, numbers as
        // numbers, and the rest as trimmed text, which for combo boxes and check boxes is the
        // stored code.
        if (field.Kind == IK::Date)
            control->set_AsText(info.AsDate(source));
        else if (field.Kind == IK::Number)
            control->set_AsNum(info.Name_AsNum(source));
        else
            control->set_AsText(Trim_Text(info.AsText(source)));
    }
    // Has to come after the loop, because the weight difference is worked out from the header
    // controls that were just filled.
    Show_Shipment(shipment);
}

// Brings the pages in line with the header, and finishes with the weight difference. It relies on
// the DS_SHIPMENT control holding the same number as the parameter: the grids take their key from
// the control, the weights and items from the parameter.
void TP_DS_SHIPMENT_INFO::Show_Shipment(const std::string& shipment) {
    // Retrieval comes first, since the names and weights below are filled in for the rows it
    // brings.
    for (O_Grid* grid : {INV_GRID, RET_INV_GRID, ST_DOC_GRID}) grid->Retrieve_Grid();
    Fill_Grid_Distr_Names(session_id(), Language(), *INV_GRID, "INV_DISTR_ID", "INV_DISTR_NAME");
    Fill_Grid_Distr_Names(session_id(), Language(), *RET_INV_GRID, "RET_DISTR_ID",
                          "RET_DISTR_NAME");
    Fill_Grid_Distr_Names(session_id(), Language(), *ST_DOC_GRID, "ST_DISTR_ID", "ST_DISTR_NAME");
    // The kind passed here must match the one the grid was retrieved with, CR for invoices and RD
    // for returns.
    Fill_Grid_Doc_Weights(
        session_id(), shipment, "CR", *INV_GRID->get_column_by_id("INV_ACTUAL_WEIGHT"),
        *INV_GRID->get_column_by_id("INV_WEIGHT"), *INV_GRID->get_column_by_id("INV_DOC_ID"));
    Fill_Grid_Doc_Weights(session_id(), shipment, "RD",
                          *RET_INV_GRID->get_column_by_id("RET_INV_ACTUAL_WEIGHT"),
                          *RET_INV_GRID->get_column_by_id("RET_INV_WEIGHT"),
                          *RET_INV_GRID->get_column_by_id("RET_INV_ID"));
    Fill_Items(shipment);
    // Works on the header controls' text, not on the record read, together with the unit weight
    // loaded at the start of the form. The status is passed too, so the result may depend on it as
    // well as on the weights.
    Ctrl("WEIGHT_DIFF")
        ->set_AsNum(
            Shipment_Weight_Diff(Ctrl_Text("SHIPMENT_STATUS"), Str_To_Num(Ctrl_Text("GUID_WEIGHT")),
                                 Str_To_Num(Ctrl_Text("ACTUAL_WEIGHT")),
                                 Str_To_Num(Ctrl_Text("NO_OF_PACKING")), f_packing_unit_weight));
}

// The old rows go before the read, so when the read fails the page is empty instead of showing
// another shipment's items.
void TP_DS_SHIPMENT_INFO::Fill_Items(const std::string& shipment) {
    ITEMS_GRID->Delete_Rows_data();
    O_Data_Table items;
    if (Get_Shipment_All_Items(session_id(), shipment, Logic_False, items, Logic_True) != 0) return;
    for (int i = 0; i < items.Rows_Count(); ++i) {
        // Table rows are counted from 0 by i, while the grid row is whatever Add_Empty_Row
        // returns. The cells must be written with the latter.
        const int row = ITEMS_GRID->Add_Empty_Row();
        ITEMS_GRID->Set_astext(
            "ITEM_NAME", row,
            Trim_Text(items.Get_Cell_AsText(Language() == ARABIC ? "aname" : "LNAME", i)));
        ITEMS_GRID->Set_astext("QTY_COL", row, Num_To_Str(items.Get_Cell_AsNum("QTY", i)));
        ITEMS_GRID->Set_astext("INV_QTY_COL", row, Num_To_Str(items.Get_Cell_AsNum("INV_QTY", i)));
        // These three have the same name in the table and in the grid, so one id serves for both.
        for (const char* id : {"ITEM_ID", "SHELF_NO", "BIN_LOC"})
            ITEMS_GRID->Set_astext(id, row, Trim_Text(items.Get_Cell_AsText(id, i)));
    }
}

// Runs the dialog, keeps its printer and then prints up to two things, the short sheet first. With
// both boxes unchecked nothing is printed, but a changed printer is still kept.
void TP_DS_SHIPMENT_INFO::Short_Printing() {
    // Made without an owner, so the Owned holder is what frees it at the end of this method. The
    // answers must be read before then.
    plat::Owned<TP_DS_SHIPMENT_CHOOSE_PRINT> dialog(
        plat::Make<TP_DS_SHIPMENT_CHOOSE_PRINT>(nullptr));
    // Session and language go in before the forced start, because the start event reads the kept
    // printer through the dialog's session.
    dialog->set_session_id(session_id());
    dialog->set_Language(Language());
    dialog->force_Start_Form();
    Run_Print_Dialog(*dialog);
    dialog->Keep_Printer();
    const int copies = dialog->Printing_Times();
    // The chosen printer is meant for the item list only, so the short sheet is given an empty
    // name and goes to the current printer.
    if (dialog->Print_Short()) Print_Layout("", copies, "");
    if (dialog->Print_Items()) {
        // A kept printer that is no longer installed leaves the current one.
        const std::vector<std::string> installed = plat::Printer::Printers();
        const std::string printer = dialog->Items_Printer();
        // An empty choice is not among the installed names either, so it also ends as an empty
        // name, for which Print_Layout changes no printer.
        const bool known =
            std::find(installed.begin(), installed.end(), printer) != installed.end();
        Print_Layout(Items_Layout, copies, known ? printer : std::string());
    }
}

}  // namespace qzv
