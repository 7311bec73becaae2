// The issue for another branch.
#include "stock/desktop/branch_issue_form.h"

#include <string>
#include <vector>

#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/stock_queries.h"
#include "stock/branch_voucher.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using BI = T_Master_Ctrl;

// Issues goods from this branch's store against an invoice of another branch and keeps the voucher
// apart by a mark in its SENT field. Design builds the controls from the field list, sets the
// starting values and hangs the handlers last. Naming an invoice fills the distributor and the
// display fields, and each quantity is held against the store's balance when entered and again
// before the save. The save then stamps mark, costs and weight, has its number checked and prints
// after the commit. The controls themselves are the shared state: the handlers read type, number,
// store and distributor from them each time.
constexpr int Branch_Issue_Empty_Grid = 1018;
constexpr int Branch_Issue_Not_Available = 1001;
constexpr int Branch_Issue_Other_Distr = 20021;

// The fields this form adds to those of a stock voucher, built once on the first call and shared
// afterwards. An entry with an empty Field and Saved off has no column behind it and is filled
// from the invoice or the distributor. Some columns hold something other than their names say: the
// invoice type goes into TRNSF_TYPE, the invoice number into ORG_VOU and the voucher's weight into
// LABOR.
const std::vector<T_Master_Field>& Branch_Issue_Fields() {
    static const std::vector<T_Master_Field> fields = Stock_Voucher_Fields(
        "ST_OUT_ST_VOU_ID", {{.Id = "INV_TYPE",
                              .Field = "TRNSF_TYPE",
                              .Kind = BI::Combo,
                              .ACaption = "نوع الفاتورة",
                              .LCaption = "Invoice Type",
                              .Items = {{"CA", "فاتورة نقدية", "Cash Invoice"},
                                        {"CR", "فاتورة آجلة", "Credit Invoice"}}},
                             {.Id = "DOC_ID",
                              .Field = "ORG_VOU",
                              .Kind = BI::Edit,
                              .ACaption = "رقم الفاتورة",
                              .LCaption = "Invoice No."},
                             {.Id = "INV_BRANCH_ID",
                              .Field = "",
                              .Kind = BI::Edit,
                              .ACaption = "فرع الفاتورة",
                              .LCaption = "Inv Branch",
                              .Saved = false,
                              .Display = true},
                             {.Id = "INVOICE_NOTES",
                              .Field = "",
                              .Kind = BI::Edit,
                              .ACaption = "ملاحظات الفاتورة",
                              .LCaption = "Invoice Notes",
                              .Saved = false,
                              .Display = true},
                             {.Id = "DS_SHIPMENT",
                              .Field = "",
                              .Kind = BI::Edit,
                              .ACaption = "رقم البوليصة",
                              .LCaption = "Shipment",
                              .Saved = false,
                              .Display = true},
                             {.Id = "DS_SHIPMENT_COMP",
                              .Field = "",
                              .Kind = BI::Edit,
                              .ACaption = "شركة الشحن",
                              .LCaption = "Shipment Company",
                              .Saved = false,
                              .Display = true},
                             {.Id = "DS_SHIPMENT_PLACE",
                              .Field = "",
                              .Kind = BI::Edit,
                              .ACaption = "مكان الشحن",
                              .LCaption = "Shipment Place",
                              .Saved = false,
                              .Display = true},
                             {.Id = "DISTR_REQUESTER",
                              .Field = "",
                              .Kind = BI::Edit,
                              .ACaption = "رقم الطالب",
                              .LCaption = "Requester",
                              .Saved = false,
                              .Display = true},
                             {.Id = "DISTR_NOTES",
                              .Field = "",
                              .Kind = BI::Edit,
                              .ACaption = "ملاحظات العضو",
                              .LCaption = "Distr. Notes",
                              .Saved = false,
                              .Display = true},
                             {.Id = "SENT_CTRL",
                              .Field = "SENT",
                              .Kind = BI::Edit,
                              .ACaption = "",
                              .LCaption = "Mark (SENT)",
                              .Hidden = true},
                             {.Id = "VOU_WEIGHT",
                              .Field = "LABOR",
                              .Kind = BI::Number,
                              .ACaption = "",
                              .LCaption = "",
                              .Decimals = 3,
                              .Hidden = true},
                             {.Id = "DOC_WEIGHT",
                              .Field = "OTHER",
                              .Kind = BI::Number,
                              .ACaption = "",
                              .LCaption = "",
                              .Decimals = 3,
                              .Hidden = true}});
    return fields;
}

}  // namespace

TT_DS_ST_Issue_Other_branch::TT_DS_ST_Issue_Other_branch(plat::Component* owner)
    : TT_ST_Voucher_Form(owner, "ST_IS_STO_O", "T_DS_ST_ISSUE_OTHER_BRANCH", "ST_OUT_ST_VOU_ID") {}

void TT_DS_ST_Issue_Other_branch::Design() {
    Design_Voucher(Branch_Issue_Fields(), "صرف فك الحجز لفرع آخر", "Issue for other branch");
    // Each starting value is stored first and then put into its control by Init_Data, so the order
    // inside the loop matters.
    for (const auto& [id, value] : {std::pair{"INV_TYPE", "CA"}, {"SENT_CTRL", "B"}}) {
        Ctrl(id)->Init_Value().set_AsText(value);
        Ctrl(id)->Init_Data();
    }
    // Set by hand to match the starting type "CA", because the handler that makes the dictionary
    // follow the type is hung only by Bind_Events below.
    Ctrl("DOC_ID")->set_Dict_ID("AR_CASH_INV");
    Bind_Events();
}

void TT_DS_ST_Issue_Other_branch::Bind_Events() {
    O_DEFrmProp* prop = Properties();
    prop->Before_Save = [this](T_Logic& result) { O_DEFrmProp1Before_Save(result); };
    prop->After_Save = [this](T_Logic& result) { O_DEFrmProp1After_Save(result); };
    prop->After_Delete = [this](T_Logic& result) { O_DEFrmProp1After_Delete(result); };
    // Prints only when RecExist does not report an existing record, so a commit over a loaded
    // voucher brings no new print.
    prop->After_Commit = [this](plat::Component*) {
        if (RecExist() != Logic_True) Print_Stock_Issue();
    };
    Limit_To_Branch_Vouchers();
    // The voucher is loaded first, since the invoice is then looked up by the type, number and
    // distributor that the load puts into the controls. A refused key or a new number shows no
    // invoice data.
    Ctrl("VOU_ID")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        Load_Voucher_Of_Key(sender, ok);
        if (ok == Logic_True && RecExist() == Logic_True) Show_Invoice_Data();
    });
    // The type is changed only while no invoice is named.
    Ctrl("INV_TYPE")->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
        // Type and number together are the key of the invoice, so another type under the same
        // number would point to a different invoice than the one checked.
        if (!Ctrl_Text("DOC_ID").empty()) ok = Logic_False;
    });
    Ctrl("INV_TYPE")->set_OnChangeValue([this](plat::Component*) { INV_TYPEChangeValue(); });
    Ctrl("DOC_ID")->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DOC_IDValidate(sender, ok); });
    ITEMS_GRID->get_column_by_id("QTY_COL")->On_Valid =
        [this](O_Column* column, int row, T_Logic& ok) { QTY_COL_Valid(column, row, ok); };
    Keep_Saved_Lines();
}

void TT_DS_ST_Issue_Other_branch::Add_Line_Flds(O_Flds& flds) {
    flds.Add_Text_Fld("SENT", Branch_Voucher_Mark);
}

void TT_DS_ST_Issue_Other_branch::INV_TYPEChangeValue() {
    // Only "CR" selects the credit invoices; anything else, an empty type included, falls to the
    // cash invoices.
    Ctrl("DOC_ID")->set_Dict_ID(Ctrl_Text("INV_TYPE") == "CR" ? "AR_CREDIT_INV" : "AR_CASH_INV");
}

// Checks the invoice in three steps: it must be found, its distributor must agree with the
// voucher's, and only then are its details shown. An empty number, or the parameter switched off,
// leaves the answer as it came and reads nothing.
void TT_DS_ST_Issue_Other_branch::DOC_IDValidate(O_Control*, T_Logic& ok) {
    const std::string inv_id = Ctrl_Text("DOC_ID");
    if (inv_id.empty() || Get_SA_Params().Logic("DS_INV_IN_ISSUE_OTHER_BR") != Logic_True) return;
    O_Flds invoice;
    if (const int error = Read_Invoice(invoice); error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    const std::string distr = Trim_Text(invoice.get_text("DISTR_ID"));
    // The invoice's distributor is validated like a typed one, and its refusal refuses the invoice
    // too. This has to come before Show_Invoice_Data, which looks up the notes by the distributor
    // control.
    if (Ctrl_Text("DISTR_ID").empty()) {
        Ctrl("DISTR_ID")->set_AsText(distr);
        if (Ctrl("DISTR_ID")->DoValidate() != Logic_True) {
            ok = Logic_False;
            return;
        }
    } else if (!Same_Text(Ctrl_Text("DISTR_ID"), distr)) {
        // A distributor already entered is never overwritten: with 100 on the voucher and 200 on
        // the invoice, the number is refused and 100 stays.
        Show_Error_Msg(Language(), Branch_Issue_Other_Distr);
        ok = Logic_False;
        return;
    }
    Show_Invoice_Data(invoice);
}

// The same number may stand under both types, so both go into the key. The column list must name
// every column Show_Invoice_Data takes from the record; a field added there has to be added here
// as well.
int TT_DS_ST_Issue_Other_branch::Read_Invoice(O_Flds& invoice) {
    O_Flds keys;
    keys.Add_Text_Fld("FLAG_TYPE", Ctrl_Text("INV_TYPE"));
    keys.Add_Text_Fld("DOC_ID", Ctrl_Text("DOC_ID"));
    return Get_Rec(session_id(), "AR_INV_TBL", &keys,
                   "DISTR_ID,SL_LOC_ID,DS_SHIPMENT,DS_SHIPMENT_COMP,DS_SHIPMENT_PLACE,"
                   "DISTR_REQUESTER,AREMARKS,LREMARKS",
                   "", invoice);
}

void TT_DS_ST_Issue_Other_branch::Show_Invoice_Data(const O_Flds& invoice) {
    const bool arabic = Language() == ARABIC;
    // These four controls bear the names of their invoice columns, so one text serves as control
    // id and column name.
    for (const char* id :
         {"DS_SHIPMENT", "DS_SHIPMENT_COMP", "DS_SHIPMENT_PLACE", "DISTR_REQUESTER"})
        Ctrl(id)->set_AsText(Trim_Text(invoice.get_text(id)));
    Ctrl("INV_BRANCH_ID")->set_AsText(Trim_Text(invoice.get_text("SL_LOC_ID")));
    Ctrl("INVOICE_NOTES")
        ->set_AsText(Trim_Text(invoice.get_text(arabic ? "AREMARKS" : "LREMARKS")));
    O_Flds keys, distr;
    keys.Add_Text_Fld("DISTR_ID", Ctrl_Text("DISTR_ID"));
    const bool found = Get_Rec(session_id(), "DS_DISTR_TBL", &keys, "NOTES", "", distr) == 0;
    // A distributor that cannot be read empties the notes, so those of the one shown before do not
    // remain.
    Ctrl("DISTR_NOTES")->set_AsText(found ? Trim_Text(distr.get_text("NOTES")) : std::string());
}

void TT_DS_ST_Issue_Other_branch::Show_Invoice_Data() {
    // A loaded voucher shows what its invoice and distributor say; they are only shown.
    const T_Logic changed = DataChanged();
    // Unlike the check of a typed number, this does not ask the parameter and refuses nothing: a
    // voucher whose invoice cannot be read still opens, just without these details.
    O_Flds invoice;
    if (!Ctrl_Text("DOC_ID").empty() && Read_Invoice(invoice) == 0) Show_Invoice_Data(invoice);
    // Puts back the state taken before the fields were filled, so that merely opening a voucher
    // does not count as a change by the user.
    set_DataChanged(changed);
}

// The balance is asked anew on each call for the store now in STORE_ID, so the answer follows a
// change of the store.
long double TT_DS_ST_Issue_Other_branch::Get_Item_Qty(int row) {
    return Get_Item_Stock_Balance(session_id(), Ctrl_Text("STORE_ID"), Cell("ID_COL", row));
}

void TT_DS_ST_Issue_Other_branch::QTY_COL_Valid(O_Column* column, int row, T_Logic& ok) {
    // Taking the whole balance is allowed: with 5 in the store a quantity of 5 passes and 6 is
    // refused.
    if (Get_Item_Qty(row) < column->Get_AsNum(row)) {
        Show_Error_Msg(Language(), Branch_Issue_Not_Available);
        ok = Logic_False;
    }
}

void TT_DS_ST_Issue_Other_branch::O_DEFrmProp1Before_Save(T_Logic& result) {
    if (Item_Rows().empty()) {
        Show_Error_Msg(Language(), Branch_Issue_Empty_Grid);
        result = Logic_False;
        return;
    }
    // The lines are checked again because the store or its balance may have changed since a
    // quantity was entered. The first line above the balance stops the save, before the mark,
    // costs or weight are touched.
    for (int row : Item_Rows())
        if (Get_Item_Qty(row) < Cell_Num("QTY_COL", row)) {
            Show_Error_Msg(Language(), Branch_Issue_Not_Available);
            result = Logic_False;
            return;
        }
    Ctrl("SENT_CTRL")->set_AsText(Branch_Voucher_Mark);
    Update_Items_Cost();
    // The weight is taken from the lines as they stand now, so it must be set here, after the last
    // change to them and before the record is written.
    Ctrl("VOU_WEIGHT")->set_AsNum(Lines_Weight());
}

void TT_DS_ST_Issue_Other_branch::O_DEFrmProp1After_Save(T_Logic& result) {
    // The answer of the prefix check replaces whatever the result held, so a wrong prefix fails
    // the save.
    result = Check_Number_Prefix();
}

void TT_DS_ST_Issue_Other_branch::O_DEFrmProp1After_Delete(T_Logic& result) {
    // The lines are logged with the type and number of the invoice they were issued for. If the
    // log cannot be written the error is shown and the delete is answered with a refusal.
    if (const int error = Log_Deleted_Lines(Ctrl_Text("INV_TYPE"), Ctrl_Text("DOC_ID"));
        error != 0) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
    }
}

}  // namespace qzv
