// The sales issue voucher form.
#include "stock/desktop/sales_issue_form.h"

#include <algorithm>
#include <vector>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/stock_queries.h"
#include "invoices/inv_offer_fill_rules.h"
#include "invoices/inv_save_rules.h"
#include "output/desktop/form_preprint.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "shipments/shipment_codes.h"
#include "shipments/shipment_reads.h"
#include "stock/desktop/form_printers_form.h"
#include "stock/inv_item_quantities.h"
#include "stock/issue_rules.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/controls/open_forms.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using SI = T_Master_Ctrl;

// The TRANS_TYPE of these vouchers. The constructor hands it to the base form and
// Get_Invoice_Click uses it to total what was already issued, so the two must agree.
constexpr std::string_view Sales_Issue_Type = "SL_IS_SLO_O";
// Message numbers for Show_Error_Msg. 1219 comes from the check before saving and 1001 from the
// one after it. 20078 refuses a deletion, and 20036 tells why a loaded voucher is locked.
constexpr int Issue_Empty_Grid = 1018;
constexpr int Issue_Above_Invoice = 1219;
constexpr int Issue_Not_Available = 1001;
constexpr int Issue_Reserved_Items = 20078;
constexpr int Issue_Shipment_Paid = 20036;
constexpr int Issue_Empty_Shipment = 20052;

// The codes ACTUAL_STATUS can show. "0" has blank captions, so it shows no text. Valid_Key tests
// for "3" and "4" and locks the voucher on either, so a change of codes here must be made there
// too.
const std::vector<T_Master_Combo_Item>& Issue_Status_Items() {
    static const std::vector<T_Master_Combo_Item> items = {
        {"0", "", ""},
        {"1", "تم حساب الخصم", "Calc Deduction"},
        {"2", "تم عد الطرود", "Count the packages"},
        {"3", "تم التسليم", "Deleived"},
        {"4", "مسددة", "Paid"},
        {"5", "مسددة جزئيا", "Partaily Paid"}};
    return items;
}

// Several fields are kept in columns of another name: the invoice number in ORG_VOU, its type in
// TRNSF_TYPE, the distributor in CUS_VEN_ID and the weight in LABOR. Get_Invoice_Click names
// ORG_VOU and TRNSF_TYPE directly in its SQL, so a change here must be made there too. Fields with
// an empty column and Saved false are not stored with the voucher; those that show the invoice or
// the shipment are filled again on loading.
const std::vector<T_Master_Field>& Sales_Issue_Fields() {
    static const std::vector<T_Master_Field> fields = {
        {.Id = "TRANS_TYPE",
         .Field = "TRANS_TYPE",
         .Kind = SI::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true,
         .Key_Order = 1},
        {.Id = "VOU_ID",
         .Field = "VOU_ID",
         .Kind = SI::Edit,
         .ACaption = "رقم السند",
         .LCaption = "Voucher No",
         .Dict_Id = "ST_OUT_SAL_VOU_ID",
         .Key_Order = 2},
        {.Id = "STORE_ID",
         .Field = "STORE_ID",
         .Kind = SI::Edit,
         .ACaption = "المخزن",
         .LCaption = "Store",
         .Dict_Id = "ST_STORE",
         .Display = true},
        {.Id = "VOU_DATE",
         .Field = "VOU_DATE",
         .Kind = SI::Date,
         .ACaption = "تاريخ السند",
         .LCaption = "Voucher Date",
         .Display = true},
        {.Id = "REMARKS",
         .Field = "ADESCR",
         .Kind = SI::Edit,
         .ACaption = "بيان السند",
         .LCaption = "Voucher Descr.",
         .Field_Latin = "LDESCR"},
        {.Id = "INV_TYPE",
         .Field = "TRNSF_TYPE",
         .Kind = SI::Combo,
         .ACaption = "نوع الفاتورة",
         .LCaption = "Invoice Type",
         .Items = {{"CA", "فاتورة نقدية", "Cash Invoice"},
                   {"CR", "فاتورة آجلة", "Credit Invoice"}}},
        {.Id = "DOC_ID",
         .Field = "ORG_VOU",
         .Kind = SI::Edit,
         .ACaption = "رقم الفاتورة",
         .LCaption = "Invoice No."},
        {.Id = "DISTR_ID",
         .Field = "CUS_VEN_ID",
         .Kind = SI::Edit,
         .ACaption = "رقم العضو",
         .LCaption = "Distr ID",
         .Dict_Id = "DS_DISTR"},
        {.Id = "DS_SHIPMENT",
         .Field = "DS_SHIPMENT",
         .Kind = SI::Edit,
         .ACaption = "رقم البوليصة",
         .LCaption = "Shipment",
         .Dict_Id = "DS_SHIPMENT",
         .Display = true},
        {.Id = "INV_DATE",
         .Field = "",
         .Kind = SI::Edit,
         .ACaption = "تاريخ الفاتورة",
         .LCaption = "Inv. Date",
         .Saved = false,
         .Display = true},
        {.Id = "INVOICE_NOTES",
         .Field = "",
         .Kind = SI::Edit,
         .ACaption = "ملاحظات الفاتورة",
         .LCaption = "Invoice Notes",
         .Saved = false,
         .Display = true},
        {.Id = "ACTUAL_STATUS",
         .Field = "",
         .Kind = SI::Combo,
         .ACaption = "الحالة",
         .LCaption = "Status",
         .Saved = false,
         .Display = true,
         .Items = Issue_Status_Items()},
        {.Id = "SHIPMENT_STATUS",
         .Field = "",
         .Kind = SI::Edit,
         .ACaption = "",
         .LCaption = "",
         .Saved = false,
         .Hidden = true},
        {.Id = "SHIPMENT_AMOUNT",
         .Field = "",
         .Kind = SI::Number,
         .ACaption = "",
         .LCaption = "",
         .Decimals = 3,
         .Saved = false,
         .Hidden = true},
        {.Id = "PAID_AMOUNT",
         .Field = "",
         .Kind = SI::Number,
         .ACaption = "",
         .LCaption = "",
         .Decimals = 3,
         .Saved = false,
         .Hidden = true},
        {.Id = "LOC_ID",
         .Field = "",
         .Kind = SI::Edit,
         .ACaption = "",
         .LCaption = "",
         .Dict_Id = "SA_SA_LOC",
         .Saved = false,
         .Hidden = true},
        {.Id = "BRANCH_ID",
         .Field = "BRANCH_ID",
         .Kind = SI::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "PERIOD_NO",
         .Field = "PERIOD_NO",
         .Kind = SI::Number,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "TOTAL_COST",
         .Field = "TOTAL_COST",
         .Kind = SI::Number,
         .ACaption = "",
         .LCaption = "",
         .Decimals = 3,
         .Hidden = true},
        {.Id = "NO_MODIFY",
         .Field = "NO_MODIFY",
         .Kind = SI::Check,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "POSTED",
         .Field = "POSTED",
         .Kind = SI::Check,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "VOU_WEIGHT",
         .Field = "LABOR",
         .Kind = SI::Number,
         .ACaption = "",
         .LCaption = "",
         .Decimals = 3,
         .Hidden = true},
        {.Id = "DOC_WEIGHT",
         .Field = "OTHER",
         .Kind = SI::Number,
         .ACaption = "",
         .LCaption = "Doc. Weight",
         .Decimals = 3,
         .Hidden = true},
    };
    return fields;
}

// The form is both owner and parent of the button: as owner it frees it, as parent it shows it.
o_button* Make_Issue_Button(TT_DS_Sales_Issue* form, const char* id, int left,
                            std::string_view a_caption, std::string_view l_caption) {
    auto* button = plat::Make<o_button>(form);
    button->set_Name(id);
    button->set_Parent(form);
    button->Caption().Assign(a_caption, l_caption);
    button->SetBounds(left, 330, 150, 26);
    return button;
}

}  // namespace

TT_DS_Sales_Issue::TT_DS_Sales_Issue(plat::Component* owner)
    : TT_ST_Voucher_Form(owner, Sales_Issue_Type, "T_DS_SALES_ISSUE", "ST_OUT_SAL_VOU_ID") {}

void TT_DS_Sales_Issue::Design() {
    Design_Voucher(Sales_Issue_Fields(), "سند صرف مبيعات", "Sales Issue");
    // Cash is set as the initial value and then applied, so that a later Init_Data, as in
    // Get_Invoice_Click, returns to it. The dictionary of DOC_ID has to match, so it starts with
    // the cash invoices.
    Ctrl("INV_TYPE")->Init_Value().set_AsText("CA");
    Ctrl("INV_TYPE")->Init_Data();
    Ctrl("DOC_ID")->set_Dict_ID("AR_CASH_INV");
    Get_Invoice_Btn = Make_Issue_Button(this, "O_UserBtn1", 10, "م&لئ الفاتورة", "&Get Invoice");
    Printer_Btn = Make_Issue_Button(this, "Printer_Btn", 170, "تعريف الطابعات", "Define Printers");
    Shipment_form_Btn =
        Make_Issue_Button(this, "Shipment_form_Btn", 330, "&شاشة البوليصة", "Shipment Form");
    Bind_Events();
}

// Called last in Design, since it looks the controls up by id and uses the three buttons. In the
// handlers below, setting ok or result to Logic_False refuses the step.
void TT_DS_Sales_Issue::Bind_Events() {
    O_DEFrmProp* prop = Properties();
    prop->Before_Save = [this](T_Logic& result) { O_DEFrmProp1Before_Save(result); };
    prop->After_Save = [this](T_Logic& result) { O_DEFrmProp1After_Save(result); };
    prop->Before_Delete = [this](T_Logic& result) { O_DEFrmProp1Before_Delete(result); };
    prop->After_Delete = [this](T_Logic& result) { O_DEFrmProp1After_Delete(result); };
    prop->After_Commit = [this](plat::Component*) { O_DEFrmProp1After_Commit(); };
    // f_doc_list remembers the invoices that Get_Invoice_Click has already proposed; a cleared
    // form starts that round again.
    prop->OnClear = [this](plat::Component*) { f_doc_list.clear(); };
    prop->OnStartForm = [this](plat::Component*) {
        // Opened beside a shipment form, the form issues that shipment's credit invoices.
        if (o_preForm* shipment = Find_Open_Form_By_Id("T_DS_SHIPMENT")) {
            Ctrl("INV_TYPE")->set_AsText("CR");
            // Called by hand after the type is set from code, as Get_Invoice_Click does too, so
            // that DOC_ID looks its numbers up among the credit invoices.
            INV_TYPEChangeValue();
            Ctrl("INV_TYPE")->set_Enabled(false);
            // If the shipment form has no such component, or it is no O_Control, the cast gives
            // null and the shipment number is left alone.
            if (auto* number = dynamic_cast<O_Control*>(shipment->Find_Component("DS_SHIPMENT")))
                Ctrl("DS_SHIPMENT")->set_AsText(number->AsText());
        } else {
            Shipment_form_Btn->set_Visible(false);
        }
        // This parameter turns the form into a viewer: vouchers can be loaded, but not saved,
        // modified or deleted.
        if (Get_SA_Params().Logic("DS_NO_OP_ST_ISSUE") == Logic_True) {
            for (const char* id : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"})
                Set_Button_Status(id, Logic_False);
        }
    };
    // The vouchers the invoices wrote themselves are never offered.
    const std::string not_invoice_made = "(NO_MODIFY < '1' or NO_MODIFY is null)";
    O_Control* number = Ctrl("VOU_ID");
    // This filter is for a typed number; the search list below has its own, written with the alias
    // A of its query. Null is tested apart because a null is not less than '1' in SQL, and
    // unmarked vouchers would be lost.
    number->set_Valid_Filter(not_invoice_made);
    number->set_OnValidate([this](O_Control* sender, T_Logic& ok) { Valid_Key(sender, ok); });
    number->set_Search_Query_Filter_Event([not_invoice_made](O_CustomControl* c, O_Flds&) {
        c->set_SQL_Where("(A.NO_MODIFY < '1' or A.NO_MODIFY is null)");
    });
    Ctrl("INV_TYPE")->set_OnChangeValue([this](plat::Component*) { INV_TYPEChangeValue(); });
    // The invoice is chosen only while the grid is empty, the distributor only before it.
    auto grid_empty = [this](O_Control*, T_Logic& ok) {
        if (!Item_Rows().empty()) ok = Logic_False;
    };
    // The lines belong to the chosen invoice, so changing its type or number under them would
    // leave the lines of one invoice under the number of another.
    Ctrl("INV_TYPE")->set_OnPreValidate(grid_empty);
    Ctrl("DOC_ID")->set_OnPreValidate(grid_empty);
    // Once an invoice is named, DOC_IDValidate takes the distributor from it, so he can no longer
    // be typed over.
    Ctrl("DISTR_ID")->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
        if (!Item_Rows().empty() || !Ctrl_Text("DOC_ID").empty()) ok = Logic_False;
    });
    Ctrl("DOC_ID")->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DOC_IDValidate(sender, ok); });
    // The search list holds only the invoices of the distributor entered, or those of everyone
    // while that field is empty.
    Ctrl("DOC_ID")->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        if (const std::string distr = Ctrl_Text("DISTR_ID"); !distr.empty())
            c->set_SQL_Where("A.DISTR_ID =" + Sql_Text_Literal(distr));
    });
    // Only refreshes the status shown; this handler never refuses the shipment.
    Ctrl("DS_SHIPMENT")->set_OnValidate([this](O_Control*, T_Logic&) { Show_Shipment_Status(); });
    ITEMS_GRID->get_column_by_id("QTY_COL")->On_Valid =
        [this](O_Column* column, int row, T_Logic& ok) { QTY_COL_Valid(column, row, ok); };
    // The lines of a saved voucher stay; a grid is not loaded from a file.
    ITEMS_GRID->On_Delete_Row = [this](int, O_Custom_Grid*, T_Logic& ok) {
        if (RecExist() == Logic_True) ok = Logic_False;
    };
    ITEMS_GRID->before_load_from_file = [](T_Logic& ok) { ok = Logic_False; };
    Get_Invoice_Btn->set_OnClick([this](plat::Component*) { Get_Invoice_Click(); });
    Printer_Btn->set_OnClick([this](plat::Component*) {
        Open_Form_Printers(*this, Name(), "SA_STK_PRINTER", "طابعة سندات المخزن");
    });
    // The shipment form is looked up at each click and no pointer to it is kept, as it may have
    // been closed in the meantime; then nothing happens.
    Shipment_form_Btn->set_OnClick([](plat::Component*) {
        if (o_preForm* shipment = Find_Open_Form_By_Id("T_DS_SHIPMENT")) shipment->Show();
    });
}

std::string TT_DS_Sales_Issue::Param(std::string_view key) const {
    return Trim_Text(Get_SA_Params().Text(key));
}

// Keeps the dictionary of DOC_ID in step with the invoice type; a type other than "CR" is treated
// as cash. Code that sets INV_TYPE itself calls this before it puts in a number.
void TT_DS_Sales_Issue::INV_TYPEChangeValue() {
    const bool credit = Ctrl_Text("INV_TYPE") == "CR";
    Ctrl("DOC_ID")->set_Dict_ID(credit ? "AR_CREDIT_INV" : "AR_CASH_INV");
}

void TT_DS_Sales_Issue::Show_Shipment_Status() {
    const std::string shipment = Ctrl_Text("DS_SHIPMENT");
    O_Flds keys, row;
    keys.Add_Text_Fld("DS_SHIPMENT", shipment);
    // The empty number is tested first, so no read is made for it. With no shipment, or one that
    // cannot be read, both statuses are blanked, and Valid_Key then finds neither "3" nor "4" to
    // lock the voucher.
    if (shipment.empty() || Get_Rec(session_id(), "DS_SHIPMENT_TBL", &keys,
                                    "SHIPMENT_STATUS,SHIPMENT_AMOUNT,PAID_AMOUNT", "", row) != 0) {
        for (const char* id : {"SHIPMENT_STATUS", "ACTUAL_STATUS"}) Ctrl(id)->set_AsText("");
        return;
    }
    Ctrl("SHIPMENT_STATUS")->set_AsText(Trim_Text(row.get_text("SHIPMENT_STATUS")));
    Ctrl("SHIPMENT_AMOUNT")->set_AsNum(row.get_num("SHIPMENT_AMOUNT"));
    Ctrl("PAID_AMOUNT")->set_AsNum(row.get_num("PAID_AMOUNT"));
    // The status shown is worked out from the stored one together with the shipment's amount and
    // the amount paid, so it can differ from SHIPMENT_STATUS.
    Ctrl("ACTUAL_STATUS")
        ->set_AsText(Shipment_Shown_Status(Trim_Text(row.get_text("SHIPMENT_STATUS")),
                                           row.get_num("SHIPMENT_AMOUNT"),
                                           row.get_num("PAID_AMOUNT")));
}

void TT_DS_Sales_Issue::Valid_Key(O_Control* sender, T_Logic& ok) {
    // A number that has not changed is not loaded again, which would overwrite what was entered
    // since. An empty number goes on even when unchanged, so that Valid_Id still deals with it.
    if (sender->Is_Value_Changed() != Logic_True && !Ctrl_Text("VOU_ID").empty()) return;
    if (const int error = Valid_Id(sender); error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    if (RecExist() == Logic_True) {
        // INV_DATE is not stored with the voucher, so it is read from the invoice. This must come
        // before Reserve_Rule_Applies, which compares that date.
        O_Flds keys, invoice;
        keys.Add_Text_Fld("FLAG_TYPE", Ctrl_Text("INV_TYPE"));
        keys.Add_Text_Fld("DOC_ID", Ctrl_Text("DOC_ID"));
        if (Get_Rec(session_id(), "AR_INV_TBL", &keys, "DOC_DATE", "", invoice) == 0)
            Ctrl("INV_DATE")->set_AsText(Trim_Text(invoice.get_text("DOC_DATE")).substr(0, 10));
        // A saved issue is never changed, only deleted.
        Set_Button_Status("SYS_BTN_MODIFY", Logic_False);
        // Deletion is turned off while the reserve rule holds, or when the voucher names a
        // shipment that is no longer open. A voucher without a shipment skips the second test.
        if (Reserve_Rule_Applies() ||
            (!Ctrl_Text("DS_SHIPMENT").empty() &&
             !Is_Shipment_Open_By_Id(session_id(), Ctrl_Text("DS_SHIPMENT"))))
            Set_Button_Status("SYS_BTN_DELETE", Logic_False);
        Show_Shipment_Status();
        // Read after Show_Shipment_Status has refreshed it. Delivered ("3") and paid ("4") lock
        // the voucher completely and say so; partly paid ("5") does not.
        const std::string shown = Ctrl_Text("ACTUAL_STATUS");
        if (shown == "3" || shown == "4") {
            for (const char* id : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"})
                Set_Button_Status(id, Logic_False);
            Show_Error_Msg(Language(), Issue_Shipment_Paid);
        }
    }
    // Stands outside the test for an existing record, so the mark alone is enough to turn the
    // three buttons off.
    if (Ctrl("NO_MODIFY")->AsLogic() == Logic_True)
        for (const char* id : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"})
            Set_Button_Status(id, Logic_False);
}

// True when an issue may not be deleted because of its invoice's date. It needs the parameter
// DS_NO_INV_IF_RSRV and a distributor for whom is_porla_distr is false. The dates are compared as
// text, which works because the year comes first: with a limit of 2024-03-31 an invoice of
// 2024-03-31 falls under the rule and one of 2024-04-01 does not. An empty limit comes before
// every dated invoice, so the rule is then off for them.
bool TT_DS_Sales_Issue::Reserve_Rule_Applies() {
    const TC_SA_Params& params = Get_SA_Params();
    if (params.is_porla_distr(Ctrl_Text("DISTR_ID")) ||
        params.Logic("DS_NO_INV_IF_RSRV") != Logic_True)
        return false;
    return Trim_Text(params.Text("DS_NO_INV_RSRV_TO_DATE")) >= Ctrl_Text("INV_DATE");
}

void TT_DS_Sales_Issue::DOC_IDValidate(O_Control* sender, T_Logic& ok) {
    // Without a change nothing is done, since going on would clear the grid and fill it again over
    // the quantities the user has adjusted.
    if (sender->Is_Value_Changed() != Logic_True) return;
    const std::string inv_id = Ctrl_Text("DOC_ID");
    if (inv_id.empty()) return;
    O_Flds keys, invoice;
    // An invoice is found by its type and number together, so INV_TYPE must be right before the
    // number is validated.
    keys.Add_Text_Fld("FLAG_TYPE", Ctrl_Text("INV_TYPE"));
    keys.Add_Text_Fld("DOC_ID", inv_id);
    if (Get_Rec(session_id(), "AR_INV_TBL", &keys,
                "DISTR_ID,DOC_DATE,DS_SHIPMENT,SL_LOC_ID,AREMARKS,LREMARKS", "", invoice) != 0) {
        Show_Error_Msg(Language(), -1106);
        ok = Logic_False;
        return;
    }
    Ctrl("DISTR_ID")->set_AsText(Trim_Text(invoice.get_text("DISTR_ID")));
    Ctrl("INV_DATE")->set_AsText(Trim_Text(invoice.get_text("DOC_DATE")).substr(0, 10));
    Ctrl("DS_SHIPMENT")->set_AsText(Trim_Text(invoice.get_text("DS_SHIPMENT")));
    // An invoice without a location leaves LOC_ID as it was.
    if (const std::string loc = Trim_Text(invoice.get_text("SL_LOC_ID")); !loc.empty())
        Ctrl("LOC_ID")->set_AsText(loc);
    const std::string remarks =
        Trim_Text(invoice.get_text(Language() == ARABIC ? "AREMARKS" : "LREMARKS"));
    // The remarks go to two places: REMARKS is stored with the voucher and can be edited, while
    // INVOICE_NOTES only shows what the invoice says.
    Ctrl("REMARKS")->set_AsText(remarks);
    Ctrl("INVOICE_NOTES")->set_AsText(remarks);
    // Comes after the fields above are set. It reads the invoice type and number and the store
    // from the controls, and replaces the lines in the grid.
    Fill_Lines(true);
    Show_Shipment_Status();
}

// Gives what the invoice still has to receive of one item and gift type. The error of the read is
// the return value and the quantity comes back through rest; the record is initialised first,
// because rest is taken from it whether or not the read succeeded.
int TT_DS_Sales_Issue::Invoice_Item_Rest(std::string_view item, int gift, long double& rest) {
    T_Sa_Sales_Qty_Rec balance;
    Init_Inv_Item_Balance_Rec(balance);
    const int read = Get_Inv_Item_Balance(session_id(), Ctrl_Text("INV_TYPE"), Ctrl_Text("DOC_ID"),
                                          balance, gift, item);
    rest = balance.Rest_St_Qty;
    return read;
}

// Goes through the invoice's items in one of two ways. With fill_mode it clears the grid and
// writes a line for each item that can be issued. Without it the grid is left alone and its lines
// are measured against the same ceiling, giving 1219 for the first one above it. Sharing the
// ceiling means that a proposed line passes the later check unless the invoice or the stock has
// changed in between. A saved voucher gives 0 and is not touched.
int TT_DS_Sales_Issue::Fill_Lines(bool fill_mode) {
    if (RecExist() == Logic_True) return 0;
    if (fill_mode) ITEMS_GRID->Clear_Data();
    // One row for each item and gift type, so an item both sold and given on the same invoice
    // makes two rows, and later two lines. Items whose ITEM_TYPE is not '0' are left out.
    const Text_Lines read{"Select INV_IT.ITEM_ID, INV_IT.GIFT_TYPE, SUM(INV_IT.QTY) As SUM_QTY",
                          "From &SA_Invoices_Items_Tbl INV_IT",
                          "     ,&ST_Item_Tbl ST_ITEM",
                          "where INV_IT.DOC_ID=" + Sql_Text_Literal(Ctrl_Text("DOC_ID")),
                          "And INV_IT.DOC_TYPE = " + Sql_Text_Literal(Ctrl_Text("INV_TYPE")),
                          "And INV_IT.ITEM_ID = ST_ITEM.ITEM_ID",
                          "And ST_ITEM.ITEM_TYPE = '0'",
                          "GROUP BY INV_IT.ITEM_ID,INV_IT.GIFT_TYPE",
                          "Order BY INV_IT.ITEM_ID"};
    O_Data_Table lines;
    if (const int error = Sql_Lines_To_Data_Table(session_id(), read, lines); error != 0)
        return error;
    const std::string bag = Param("DS_BAG_ITEM");
    const std::string store = Ctrl_Text("STORE_ID");
    for (int i = 0; i < lines.Rows_Count(); ++i) {
        const std::string item = Trim_Text(lines.Get_Cell_AsText("ITEM_ID", i));
        // The bag item is not issued against the invoice; Add_Bag_Line deals with it after a fill.
        if (!bag.empty() && Same_Text(item, bag)) continue;
        const std::string gift = Trim_Text(lines.Get_Cell_AsText("GIFT_TYPE", i));
        long double rest = 0;
        Invoice_Item_Rest(item, static_cast<int>(Str_To_Num(gift)), rest);
        // The ceiling for the line, worked out from what the invoice still has to receive and what
        // the store holds now.
        const long double fill =
            Issue_Fill_Qty(rest, Get_Item_Stock_Balance(session_id(), store, item));
        if (fill_mode) {
            // Nothing to issue means no line, so an item already issued in full does not appear
            // with a zero.
            if (fill <= 0) continue;
            // The last row is used if it has no item yet, and a new one is added otherwise. With
            // two rows of which the second is blank, row 2 is filled.
            int row = ITEMS_GRID->Row_Count();
            if (row == 0 || !Cell("ID_COL", row).empty()) row = ITEMS_GRID->Get_New_Row();
            ITEMS_GRID->Set_astext("ID_COL", row, item);
            // The item is set by code, so its validation is started by hand, ahead of the quantity
            // and gift type so that these are the last values written.
            ITEMS_GRID->get_column_by_id("ID_COL")->force_Validate_Cell(row);
            ITEMS_GRID->Set_astext("QTY_COL", row, Num_To_Str(fill));
            ITEMS_GRID->Set_astext("GIFT_TYPE", row, gift);
            continue;
        }
        // A line is matched by item and gift type together, the gift type as a number so that its
        // spelling does not matter. With a ceiling of 4 a line of 5 gives 1219 and a line of 4
        // passes.
        for (int row : Item_Rows())
            if (Same_Text(Cell("ID_COL", row), item) &&
                Str_To_Num(Cell("GIFT_TYPE", row)) == Str_To_Num(gift) &&
                Cell_Num("QTY_COL", row) > fill)
                return Issue_Above_Invoice;
    }
    if (fill_mode) Add_Bag_Line();
    return 0;
}

long double TT_DS_Sales_Issue::Get_Item_Qty(int row) { return Issue_Item_Qty(row); }

// Refuses only what is above the limit: with 3 left, 3 passes and 4 does not. No message is shown
// here.
void TT_DS_Sales_Issue::QTY_COL_Valid(O_Column* column, int row, T_Logic& ok) {
    if (Get_Item_Qty(row) < column->Get_AsNum(row)) ok = Logic_False;
}

void TT_DS_Sales_Issue::O_DEFrmProp1Before_Save(T_Logic& result) {
    if (Item_Rows().empty()) {
        Show_Error_Msg(Language(), Issue_Empty_Grid);
        result = Logic_False;
        return;
    }
    // A credit invoice's voucher names its shipment.
    if (Ctrl_Text("INV_TYPE") == "CR" && Ctrl_Text("DS_SHIPMENT").empty()) {
        Show_Error_Msg(Language(), Issue_Empty_Shipment);
        result = Logic_False;
        return;
    }
    // Repeats the comparison made for the fill, now with fresh figures, since others may have
    // issued the same invoice or emptied the store meanwhile. It changes nothing in the grid.
    if (const int error = Fill_Lines(false); error != 0) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
        return;
    }
    // Done after the last check and before the record is written, so that a refused voucher is not
    // costed and an accepted one is stored with its cost and weight.
    Update_Items_Cost();
    Ctrl("VOU_WEIGHT")->set_AsNum(Lines_Weight());
}

void TT_DS_Sales_Issue::O_DEFrmProp1After_Save(T_Logic& result) {
    result = Check_Number_Prefix();
    if (result != Logic_True) return;
    const std::string bag = Param("DS_BAG_ITEM"), store = Ctrl_Text("STORE_ID");
    // The lines are stored by now and count in both figures, so neither may be below zero. An
    // invoice of 5 with 5 issued leaves 0 and passes; with 6 issued it leaves -1 and the save is
    // refused with 1001. The bag item is not on this account and is skipped.
    for (int row : Item_Rows()) {
        const std::string item = Cell("ID_COL", row);
        if (!bag.empty() && Same_Text(item, bag)) continue;
        long double rest = 0;
        Invoice_Item_Rest(item, static_cast<int>(Cell_Num("GIFT_TYPE", row)), rest);
        if (rest < 0 || Get_Item_Stock_Balance(session_id(), store, item) < 0) {
            Show_Error_Msg(Language(), Issue_Not_Available);
            result = Logic_False;
            return;
        }
    }
    // The invoice is handed to the store.
    const Text_Lines mark{"update &AR_INV_TBL set REC_OWNER = 'O'",
                          "where FLAG_TYPE = " + Sql_Text_Literal(Ctrl_Text("INV_TYPE")),
                          "and DOC_ID = " + Sql_Text_Literal(Ctrl_Text("DOC_ID"))};
    // The delivered quantities of the invoice are brought up to date only when the mark was
    // written. An error in either step refuses the save.
    int error = Exec_Sql_Lines(session_id(), mark, nullptr);
    if (error == 0)
        error = Update_Inv_Dlv_Qty(session_id(), Ctrl_Text("INV_TYPE"), Ctrl_Text("DOC_ID"));
    if (error != 0) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
    }
}

void TT_DS_Sales_Issue::O_DEFrmProp1Before_Delete(T_Logic& result) {
    // Valid_Key turns the delete button off by the same rule when a voucher is loaded. Testing it
    // again here keeps the rule however the deletion was started.
    if (Reserve_Rule_Applies()) {
        Show_Error_Msg(Language(), Issue_Reserved_Items);
        result = Logic_False;
    }
}

void TT_DS_Sales_Issue::O_DEFrmProp1After_Delete(T_Logic& result) {
    // The deleted lines are logged first, and the invoice's delivered quantities are updated only
    // if that worked. Both steps take the invoice from the controls, which must still hold it.
    int error = Log_Deleted_Lines(Ctrl_Text("INV_TYPE"), Ctrl_Text("DOC_ID"));
    if (error == 0)
        error = Update_Inv_Dlv_Qty(session_id(), Ctrl_Text("INV_TYPE"), Ctrl_Text("DOC_ID"));
    if (error != 0) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
    }
}

void TT_DS_Sales_Issue::O_DEFrmProp1After_Commit() {
    // Only a voucher that was new goes on. It is printed after the commit, so no paper exists for
    // a voucher that was not stored, and the printing comes before the open stock forms are
    // cleared.
    if (RecExist() == Logic_True) return;
    Print_Stock_Issue();
    Clear_Open_Stock_Forms(Id());
}

// Each click proposes the distributor's next invoice that still has something to issue, newest
// first. Invoices already proposed are kept in f_doc_list and passed over. When none is left, the
// list and the two invoice fields go back to their start, so a further click begins again with the
// newest.
void TT_DS_Sales_Issue::Get_Invoice_Click() {
    // Gives one row for each item of an invoice, so an invoice can come up several times. The
    // inner select totals what sales issue vouchers already hold of that item for that invoice,
    // matching ORG_VOU and TRNSF_TYPE to its number and type.
    const Text_Lines read{
        "SELECT A.DOC_DATE,A.DOC_ID,A.FLAG_TYPE,B.ITEM_ID,SUM(B.ST_QTY) As ST_QTY,SUM(B.QTY) As "
        "QTY",
        ",( Select SUM(ST_IT.QTY) From &ST_Trans_Details_Tbl ST_IT, &ST_Trans_Headers_Tbl ST_H",
        "   Where ST_IT.TRANS_TYPE = ST_H.TRANS_TYPE And ST_IT.VOU_ID = ST_H.VOU_ID",
        "   And ST_H.TRANS_TYPE = " + Sql_Text_Literal(Sales_Issue_Type),
        "   And ST_H.ORG_VOU = A.DOC_ID And ST_H.TRNSF_TYPE = A.FLAG_TYPE",
        "   And ST_IT.ITEM_ID = B.ITEM_ID ) As ST_STOCK_QTY",
        "FROM &AR_INV_TBL A, &SA_Invoices_Items_Tbl B, &ST_Item_Tbl C",
        "WHERE A.DOC_ID = B.DOC_ID AND A.FLAG_TYPE = B.DOC_TYPE AND B.ITEM_ID = C.ITEM_ID",
        "   AND " + Inv_Not_Void_Condition("A"),
        "   AND C.ITEM_TYPE = '0'",
        "   AND A.DISTR_ID =" + Sql_Text_Literal(Ctrl_Text("DISTR_ID")),
        "   AND A.VOU_SIGN > 0",
        "   And B.ST_QTY < B.QTY",
        "GROUP BY A.DOC_DATE,A.DOC_ID,A.FLAG_TYPE,B.ITEM_ID",
        "ORDER BY A.DOC_DATE Desc"};
    O_Data_Table rows;
    Sql_Lines_To_Data_Table(session_id(), read, rows);
    for (int i = 0; i < rows.Rows_Count(); ++i) {
        // Measures the invoice against the vouchers themselves: with 10 invoiced and 10 on
        // vouchers the row is passed over, with 7 on vouchers 3 are left and the invoice is
        // proposed.
        if (rows.Get_Cell_AsNum("QTY", i) - rows.Get_Cell_AsNum("ST_STOCK_QTY", i) <= 0) continue;
        const std::string type = Trim_Text(rows.Get_Cell_AsText("FLAG_TYPE", i));
        const std::string id = Trim_Text(rows.Get_Cell_AsText("DOC_ID", i));
        // Type and number make the key together, so "CA;15" and "CR;15" count as two invoices. The
        // same test skips the other item rows of an invoice already proposed.
        if (f_doc_list.index_of(type + ";" + id) >= 0) continue;
        f_doc_list.add(type + ";" + id);
        // The type and its dictionary are set before the number, so that the number is looked up
        // among invoices of the right kind.
        Ctrl("INV_TYPE")->set_AsText(type);
        INV_TYPEChangeValue();
        Ctrl("DOC_ID")->set_AsText(id);
        return;
    }
    f_doc_list.clear();
    Ctrl("DOC_ID")->Init_Data();
    Ctrl("INV_TYPE")->Init_Data();
    INV_TYPEChangeValue();
}

}  // namespace qzv
