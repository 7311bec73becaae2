// The multi-invoice stock issue form.
#include "stock/desktop/stock_issue_multi_form.h"

#include <algorithm>
#include <map>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_locks.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/stock_queries.h"
#include "invoices/inv_open_lines.h"
#include "invoices/inv_save_rules.h"
#include "output/desktop/form_preprint.h"
#include "output/preprint_layouts.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "shipments/shipment_codes.h"
#include "stock/inv_item_quantities.h"
#include "stock/issue_rules.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using SM = T_Master_Ctrl;

// Issues the goods of several invoices of one member as a single document, stored as stock
// vouchers that share a TO_PRJ_ID. Fill_Invoices fills two linked grids: INV_GRID lists the
// invoices and ITEMS_GRID their open lines, tied by ITEM_INV_ID. A save checks quantities, writes
// the vouchers, puts their numbers back in the grids and checks balances again; after the commit
// the new numbers go to an open shipment form. Loading runs from the voucher numbers in INV_GRID
// to the item lines. Invoices locked by the fill stay locked until Release_Locks.
constexpr std::string_view Multi_Form_Type = "SL_IS_SLO_O";
constexpr int Multi_Empty_Grid = 1018;
constexpr int Multi_Above_Invoice = 1219;
constexpr int Multi_Not_Available = 1001;
constexpr int Multi_Shipment_Paid = 20036;
constexpr int Multi_Empty_Shipment = 20052;
// "The print layout of this form is not available yet".
constexpr int Multi_Layout_Missing = -1241;
constexpr std::string_view Multi_Layout = "STK_ISSUE_MULTI";

// Describes the master controls once, on the first call. TRANS_TYPE and TO_PRJ_ID form the key,
// the same pair by which the invoice grid finds its rows. Entries with Saved false are worked out
// or shown only; ACTUAL_STATUS is one, and its codes 3 and 4 later decide whether a loaded
// document may still be deleted.
const std::vector<T_Master_Field>& Multi_Issue_Fields() {
    static const std::vector<T_Master_Field> fields = {
        {.Id = "TRANS_TYPE",
         .Field = "TRANS_TYPE",
         .Kind = SM::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true,
         .Key_Order = 1},
        {.Id = "TO_PRJ_ID",
         .Field = "TO_PRJ_ID",
         .Kind = SM::Edit,
         .ACaption = "رقم السند",
         .LCaption = "Voucher No",
         .Dict_Id = "DS_STOCK_ISSUE_MULTI",
         .Key_Order = 2},
        {.Id = "VOU_DATE",
         .Field = "VOU_DATE",
         .Kind = SM::Date,
         .ACaption = "التاريخ",
         .LCaption = "Date",
         .Display = true},
        {.Id = "DISTR_ID",
         .Field = "CUS_VEN_ID",
         .Kind = SM::Edit,
         .ACaption = "رقم العضو",
         .LCaption = "Distr id.",
         .Dict_Id = "DS_DISTR"},
        {.Id = "LOC_ID",
         .Field = "",
         .Kind = SM::Edit,
         .ACaption = "مركز الخدمة",
         .LCaption = "Service Center",
         .Dict_Id = "SA_SA_LOC",
         .Saved = false,
         .Display = true},
        {.Id = "STORE_ID",
         .Field = "STORE_ID",
         .Kind = SM::Edit,
         .ACaption = "المخزن",
         .LCaption = "Store id",
         .Dict_Id = "ST_STORE",
         .Display = true},
        {.Id = "INV_TYPE",
         .Field = "TRNSF_TYPE",
         .Kind = SM::Combo,
         .ACaption = "نوع الفاتورة",
         .LCaption = "Invoice Type",
         .Items = {{"CA", "فاتورة نقدية", "Cash Invoice"},
                   {"CR", "فاتورة آجلة", "Credit Invoice"}}},
        {.Id = "DS_SHIPMENT",
         .Field = "DS_SHIPMENT",
         .Kind = SM::Edit,
         .ACaption = "رقم البوليصة",
         .LCaption = "Shipment",
         .Dict_Id = "DS_SHIPMENT"},
        {.Id = "REMARKS",
         .Field = "ADESCR",
         .Kind = SM::Edit,
         .ACaption = "ملاحظات",
         .LCaption = "Remarks",
         .Field_Latin = "LDESCR"},
        {.Id = "ACTUAL_STATUS",
         .Field = "",
         .Kind = SM::Combo,
         .ACaption = "الحالة",
         .LCaption = "Status",
         .Saved = false,
         .Display = true,
         .Items = {{"0", "", ""},
                   {"1", "تم حساب الخصم", "Calc Deduction"},
                   {"2", "تم عد الطرود", "Count the packages"},
                   {"3", "تم التسليم", "Deleived"},
                   {"4", "مسددة", "Paid"},
                   {"5", "مسددة جزئيا", "Partaily Paid"}}},
        {.Id = "BRANCH_ID",
         .Field = "BRANCH_ID",
         .Kind = SM::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "PERIOD_NO",
         .Field = "PERIOD_NO",
         .Kind = SM::Number,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "TOTAL_COST",
         .Field = "",
         .Kind = SM::Number,
         .ACaption = "",
         .LCaption = "",
         .Decimals = 3,
         .Saved = false,
         .Hidden = true},
    };
    return fields;
}

// One row describes one extra grid column. Hidden columns hold values the code needs, such as
// voucher numbers and shelf places; the others start as display-only.
struct Multi_Grid_Column {
    const char* Id;
    T_Control_Type Kind;
    const char* Field;  // empty: not read
    const char* ACaption;
    const char* LCaption;
    bool Hidden;
};

// Only the three columns with a field name are tied to the voucher header: invoice number, voucher
// number and weight. Date, shipment and status are filled by Show_Invoice_Row instead.
constexpr Multi_Grid_Column Multi_Invoice_Columns[] = {
    {"INV_DOC_ID", IS_EDIT, "ORG_VOU", "رقم الفاتورة", "Inv. Id", false},
    {"INV_DATE", IS_TEXT_COLUMN, "", "تاريخ الفاتورة", "Inv Date", false},
    {"INV_DS_SHIPMENT", IS_TEXT_COLUMN, "", "رقم البوليصة", "Shipment", false},
    {"INV_SHIPMENT_ACTUAL_STATUS", IS_TEXT_COLUMN, "", "حالة البوليصة", "Shipment Status", false},
    {"INV_SHIPMENT_STATUS", IS_TEXT_COLUMN, "", "", "", true},
    {"INV_STOCK_ISSUE_ID", IS_EDIT, "VOU_ID", "سند الصرف", "Stock Issue", true},
    {"INV_ST_DOC_WEIGHT", IS_NUM_EDIT, "LABOR", "", "", true},
};

// None of these has a field, so the code fills them itself. ITEM_INV_ID is the link to the invoice
// grid, and SHELF_NO and BIN_LOC exist for sorting.
constexpr Multi_Grid_Column Multi_Item_Columns[] = {
    {"ITEM_INV_ID", IS_TEXT_COLUMN, "", "رقم الفاتورة", "invoice Id", false},
    {"ITEM_STOCK_ISSUE_ID", IS_TEXT_COLUMN, "", "سند الصرف", "Stock Issue", true},
    {"SHELF_NO", IS_TEXT_COLUMN, "", "", "", true},
    {"BIN_LOC", IS_TEXT_COLUMN, "", "", "", true},
};

// Takes a half-open range: last points one past the final column. An empty Field leaves the column
// without a field name and unsaved. The mode is set both as original and as current, so a caller
// wanting another mode has to change both afterwards.
void Add_Multi_Columns(O_Grid& grid, const Multi_Grid_Column* first,
                       const Multi_Grid_Column* last) {
    for (const Multi_Grid_Column* c = first; c != last; ++c) {
        O_Column* column = grid.Add_column(c->Id, c->Kind);
        column->Caption().Assign(c->ACaption, c->LCaption);
        if (*c->Field != '\0') column->set_Fld_Name(c->Field);
        column->set_Saved(*c->Field != '\0');
        if (c->Kind == IS_NUM_EDIT) {
            column->set_Data_Type(IS_NUMBER);
            column->set_Decimals(3);
        }
        const T_Control_Mode mode =
            c->Hidden ? CONTROL_IS_ALWAYS_HIDDEN : CONTROL_IS_DISPLAYED_NON_STOP;
        column->set_Ctrl_Org_Mode(mode);
        column->Force_Mode(mode);
    }
}

o_button* Make_Multi_Button(TT_DS_Stock_issue_multi* form, const char* id, int left,
                            std::string_view a_caption, std::string_view l_caption) {
    auto* button = plat::Make<o_button>(form);
    button->set_Name(id);
    button->set_Parent(form);
    button->Caption().Assign(a_caption, l_caption);
    // The buttons share one row and a width of 150: a left edge of 10 ends at 160, so the next one
    // at 170 leaves a gap of 10.
    button->SetBounds(left, 330, 150, 26);
    return button;
}

// The item's shelf and bin into the line, for the store's picking order.
void Multi_Item_Place(std::string_view session_id, O_Grid& grid, int row) {
    O_Flds keys, item;
    // The item number is read from the row itself, so ID_COL has to be set before this is called.
    // If the item can't be read, the row's shelf and bin cells stay as they are.
    keys.Add_Text_Fld("ITEM_ID", Trim_Text(grid.Get_astext("ID_COL", row)));
    if (Get_Rec(session_id, "ST_ITEM_TBL", &keys, "SHELF_NO,BIN_LOC", "", item) != 0) return;
    grid.Set_astext("SHELF_NO", row, Trim_Text(item.get_text("SHELF_NO")));
    grid.Set_astext("BIN_LOC", row, Trim_Text(item.get_text("BIN_LOC")));
}

std::string Multi_Param(std::string_view key) { return Trim_Text(Get_SA_Params().Text(key)); }

// A type other than CR, an empty one included, gives the cash dictionary. The number column's
// search and the lock in Fill_Invoices both take the name from here, so they agree on it.
std::string Multi_Inv_Dict(std::string_view inv_type) {
    return inv_type == "CR" ? "AR_CREDIT_INV" : "AR_CASH_INV";
}

}  // namespace

TT_DS_Stock_issue_multi::TT_DS_Stock_issue_multi(plat::Component* owner)
    : TT_ST_Voucher_Form(owner, Multi_Form_Type, "T_DS_STOCK_ISSUE_MULTI", "DS_STOCK_ISSUE_MULTI") {
}

// The order matters: the base design creates the controls and ITEMS_GRID, the invoice grid and
// buttons come next, and only then can INV_TYPEChangeValue reach the invoice column and
// Bind_Events attach its handlers.
void TT_DS_Stock_issue_multi::Design() {
    Design_Voucher(Multi_Issue_Fields(), "سند صرف متعدد", "Multi Issue Doc");
    Ctrl("INV_TYPE")->Init_Value().set_AsText("CR");
    Ctrl("INV_TYPE")->Init_Data();
    // The item lines are the vouchers' lines, written by the save itself.
    ITEMS_GRID->set_Table_Info_Name("");
    Add_Multi_Columns(*ITEMS_GRID, std::begin(Multi_Item_Columns), std::end(Multi_Item_Columns));
    ITEMS_GRID->SetBounds(10, 490, 870, 140);
    SetBounds(0, 0, 900, 640);
    Design_Invoice_Grid();
    Fill_Btn = Make_Multi_Button(this, "Fill_Invoices", 10, "م&لئ الفواتير", "&Fill invoices");
    Shipment_form_Btn =
        Make_Multi_Button(this, "Shipment_form_Btn", 170, "&شاشة البوليصة", "Shipment Form");
    // Gives the invoice column its first dictionary, the credit one, since the type has just been
    // set to CR.
    INV_TYPEChangeValue();
    Bind_Events();
}

void TT_DS_Stock_issue_multi::Design_Invoice_Grid() {
    INV_GRID = plat::Make<O_Grid>(this);
    INV_GRID->set_Name("INV_GRID");
    INV_GRID->set_Parent(this);
    INV_GRID->set_ID("INV_GRID");
    INV_GRID->SetBounds(10, 360, 870, 110);
    Add_Multi_Columns(*INV_GRID, std::begin(Multi_Invoice_Columns),
                      std::end(Multi_Invoice_Columns));
    // Add_Multi_Columns made each visible column display-only; the invoice number is the one the
    // user may type, so both of its modes are set again.
    INV_GRID->get_column_by_id("INV_DOC_ID")->Force_Mode(CONTROL_IS_EDITED);
    INV_GRID->get_column_by_id("INV_DOC_ID")->set_Ctrl_Org_Mode(CONTROL_IS_EDITED);
    INV_GRID->set_Row_Key_Col_Id("INV_DOC_ID");
    INV_GRID->set_Table_Info_Name("ST_TRANS_HEADERS_TBL");
    // The grid's rows are the voucher headers of this document: those with the form's transaction
    // type and the TO_PRJ_ID now in the control. Several vouchers share that number, one row each.
    INV_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("TRANS_TYPE", Trans_Type());
        keys.Add_Text_Fld("TO_PRJ_ID", Ctrl_Text("TO_PRJ_ID"));
    };
}

// Ties the form, control, grid and button events to their handlers. The small rules are written
// here as lambdas, and the longer work is left to the named methods. It reads INV_GRID and both
// buttons, so they have to exist before the call.
void TT_DS_Stock_issue_multi::Bind_Events() {
    O_DEFrmProp* prop = Properties();
    prop->Before_Save = [this](T_Logic& result) { O_DEFrmProp1Before_Save(result); };
    prop->OnSave = [this](plat::Component*) { O_DEFrmProp1Save(); };
    prop->After_Save = [this](T_Logic& result) { O_DEFrmProp1After_Save(result); };
    prop->OnDelete = [this](plat::Component*) { O_DEFrmProp1Delete(); };
    prop->After_Commit = [this](plat::Component*) { O_DEFrmProp1After_Commit(); };
    // Clearing ends work on the current document, so its invoices are freed for others and its new
    // voucher numbers are forgotten; otherwise the shipment button could hand them over again.
    prop->OnClear = [this](plat::Component*) {
        Release_Locks();
        f_new_vouchers.clear();
    };
    prop->OnCloseForm = [this](plat::Component*) { Release_Locks(); };
    // The issue prints in the store's picking order; a missing layout is said, not passed over.
    prop->OnPrint = [this](plat::Component*) {
        // Sorting comes first because the layout prints from the form's grid as it stands.
        Sort_Items();
        if (Preprint_Layout_File(session_id(), Multi_Layout, Language()).empty())
            Show_Error_Msg(Language(), Multi_Layout_Missing);
        else
            Print_Preprinted_Layout(*this, Multi_Layout);
    };
    prop->OnStartForm = [this](plat::Component*) {
        Release_Locks();
        // A saved document is never changed.
        Hide_Button("SYS_BTN_MODIFY");
        if (Get_SA_Params().Logic("DS_NO_OP_ST_ISSUE") == Logic_True)
            for (const char* id : {"SYS_BTN_SAVE", "SYS_BTN_DELETE"})
                Set_Button_Status(id, Logic_False);
        // With neither shipment form open there is nothing for the button to hand vouchers to, so
        // it is hidden.
        if (Find_Open_Form_By_Id("T_DS_SHIPMENT") == nullptr &&
            Find_Open_Form_By_Id("T_DS_CASH_SHIP") == nullptr)
            Shipment_form_Btn->set_Visible(false);
    };
    Ctrl("TO_PRJ_ID")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        Valid_Key(sender, ok);
    });
    Ctrl("INV_TYPE")->set_OnChangeValue([this](plat::Component*) { INV_TYPEChangeValue(); });
    // The type only while no line is filled, the distributor only while no invoice is.
    Ctrl("INV_TYPE")->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
        // The lines were read for one invoice type, and the type is also part of the key by which
        // their invoices are checked, marked and written.
        if (!Item_Rows().empty()) ok = Logic_False;
    });
    Ctrl("DISTR_ID")->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
        // The listed invoices belong to the distributor they were searched or filled for, so
        // changing it would mix two members in one document.
        if (!Invoice_Rows().empty()) ok = Logic_False;
    });
    Ctrl("DS_SHIPMENT")->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
        // Only a credit issue takes a shipment number here, and the save then demands one.
        if (Ctrl_Text("INV_TYPE") != "CR") ok = Logic_False;
    });
    Ctrl("DS_SHIPMENT")->set_OnValidate([this](O_Control*, T_Logic&) { Show_Shipment_Status(); });
    INV_GRID->get_column_by_id("INV_DOC_ID")
        ->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
            // Limits the invoice search to the distributor on the form. The control is read when
            // the search runs, not when the event is bound.
            c->set_SQL_Where("A.DISTR_ID =" + Sql_Text_Literal(Ctrl_Text("DISTR_ID")));
        });
    ITEMS_GRID->get_column_by_id("QTY_COL")->On_Valid =
        [this](O_Column* column, int row, T_Logic& ok) { QTY_COL_Valid(column, row, ok); };
    // A saved document's rows stay; a deleted invoice row takes its item lines with it.
    for (O_Grid* grid : {ITEMS_GRID, INV_GRID})
        grid->On_Delete_Row = [this](int, O_Custom_Grid*, T_Logic& ok) {
            if (RecExist() == Logic_True) ok = Logic_False;
        };
    INV_GRID->Before_Delete_Row = [this](int row, O_Custom_Grid*, T_Logic&) {
        // The invoice number is read before the row goes, as it is the only link to the item
        // lines.
        const std::string invoice = Inv_Cell("INV_DOC_ID", row);
        // Goes from the last line up, because deleting a line moves those below it: with row 5
        // gone, rows 1 to 4 still have their numbers.
        for (int line = ITEMS_GRID->Row_Count(); line >= 1; --line)
            if (Cell("ITEM_INV_ID", line) == invoice) ITEMS_GRID->Force_Delete_Row(line);
    };
    // After a deletion the bag line may have to be added again. Only a positive row means there is
    // a line to tie, and it goes to the last listed invoice, as the save groups lines by invoice
    // number. With no invoice left it stays untied.
    auto bag_again = [this](O_Custom_Grid*) {
        if (const int row = Add_Bag_Line(); row > 0) {
            const std::vector<int> invoices = Invoice_Rows();
            if (!invoices.empty())
                ITEMS_GRID->Set_astext("ITEM_INV_ID", row, Inv_Cell("INV_DOC_ID", invoices.back()));
        }
    };
    ITEMS_GRID->After_Delete_Row = bag_again;
    INV_GRID->After_Delete_Row = bag_again;
    // Refuses loading item lines from a file.
    ITEMS_GRID->before_load_from_file = [](T_Logic& ok) { ok = Logic_False; };
    Fill_Btn->set_OnClick([this](plat::Component*) {
        // A saved document is not filled again, since the fill begins by emptying both grids.
        if (RecExist() != Logic_True) Fill_Invoices();
    });
    Shipment_form_Btn->set_OnClick([this](plat::Component*) { Hand_To_Shipment_Form(); });
}

std::string TT_DS_Stock_issue_multi::Inv_Cell(std::string_view column, int row) const {
    return Trim_Text(INV_GRID->Get_astext(column, row));
}

// Rows count from 1, and those without an invoice number are skipped, so a blank entry row is
// never marked, locked or written.
std::vector<int> TT_DS_Stock_issue_multi::Invoice_Rows() const {
    std::vector<int> rows;
    for (int row = 1; row <= INV_GRID->Row_Count(); ++row)
        if (!Inv_Cell("INV_DOC_ID", row).empty()) rows.push_back(row);
    return rows;
}

// Frees the locks taken under this form's id. The fill, the clear, the start and the close of the
// form all call it, so locks do not outlast the document they were taken for.
void TT_DS_Stock_issue_multi::Release_Locks() { Release_Form_Locks(session_id(), Id()); }

void TT_DS_Stock_issue_multi::INV_TYPEChangeValue() {
    INV_GRID->get_column_by_id("INV_DOC_ID")->set_Dict_ID(Multi_Inv_Dict(Ctrl_Text("INV_TYPE")));
}

// Fills the display cells of one invoice row from the invoice and then from its shipment.
// INV_DOC_ID must already be in the row. An unreadable invoice ends it at once; an invoice without
// a shipment still gets its date, and the status cells are left alone.
void TT_DS_Stock_issue_multi::Show_Invoice_Row(int row) {
    O_Flds keys, invoice;
    keys.Add_Text_Fld("FLAG_TYPE", Ctrl_Text("INV_TYPE"));
    keys.Add_Text_Fld("DOC_ID", Inv_Cell("INV_DOC_ID", row));
    if (Get_Rec(session_id(), "AR_INV_TBL", &keys, "DOC_DATE,DS_SHIPMENT", "", invoice) != 0)
        return;
    const std::string shipment = Trim_Text(invoice.get_text("DS_SHIPMENT"));
    // Only the first 10 characters are kept, which drops a time that follows the date.
    INV_GRID->Set_astext("INV_DATE", row, Trim_Text(invoice.get_text("DOC_DATE")).substr(0, 10));
    INV_GRID->Set_astext("INV_DS_SHIPMENT", row, shipment);
    O_Flds ship_keys, ship;
    ship_keys.Add_Text_Fld("DS_SHIPMENT", shipment);
    if (shipment.empty() || Get_Rec(session_id(), "DS_SHIPMENT_TBL", &ship_keys,
                                    "SHIPMENT_STATUS,SHIPMENT_AMOUNT,PAID_AMOUNT", "", ship) != 0)
        return;
    const std::string status = Trim_Text(ship.get_text("SHIPMENT_STATUS"));
    INV_GRID->Set_astext("INV_SHIPMENT_STATUS", row, status);
    INV_GRID->Set_astext("INV_SHIPMENT_ACTUAL_STATUS", row,
                         Shipment_Shown_Status(status, ship.get_num("SHIPMENT_AMOUNT"),
                                               ship.get_num("PAID_AMOUNT")));
}

// Works out the status from the shipment's stored status and its total and paid amounts. Without a
// readable shipment the status is emptied, so one from an earlier document can't linger and block
// this one in Valid_Key.
void TT_DS_Stock_issue_multi::Show_Shipment_Status() {
    const std::string shipment = Ctrl_Text("DS_SHIPMENT");
    O_Flds keys, row;
    keys.Add_Text_Fld("DS_SHIPMENT", shipment);
    if (shipment.empty() || Get_Rec(session_id(), "DS_SHIPMENT_TBL", &keys,
                                    "SHIPMENT_STATUS,SHIPMENT_AMOUNT,PAID_AMOUNT", "", row) != 0) {
        Ctrl("ACTUAL_STATUS")->set_AsText("");
        return;
    }
    Ctrl("ACTUAL_STATUS")
        ->set_AsText(Shipment_Shown_Status(Trim_Text(row.get_text("SHIPMENT_STATUS")),
                                           row.get_num("SHIPMENT_AMOUNT"),
                                           row.get_num("PAID_AMOUNT")));
}

// What may still be issued of an item: the store's balance, less reserved quantities when
// DS_SHOW_ORDER_IN_INVOICE is on, but never below 0. A balance of 10 with 4 reserved gives 6; with
// 12 reserved it gives 0, not -2.
long double TT_DS_Stock_issue_multi::Free_Balance(std::string_view item) {
    const std::string store = Ctrl_Text("STORE_ID");
    long double qty = Get_Item_Stock_Balance(session_id(), store, item);
    if (Get_SA_Params().Logic("DS_SHOW_ORDER_IN_INVOICE") == Logic_True)
        qty -= Get_Item_Reserved_Qty(session_id(), Ctrl_Text("DISTR_ID"), store, item);
    return std::max<long double>(qty, 0);
}

// Puts into rest the open invoice lines that the store can serve. It builds a second table with
// one free balance per item, and Drop_Unavailable_Items then reduces rest by it. A failed read
// returns its error before any balance is looked up.
int TT_DS_Stock_issue_multi::Build_Issue_Rest_Table(O_Data_Table& rest) {
    if (const int error = Get_Open_Inv_Rest(session_id(), "", Ctrl_Text("DISTR_ID"), rest, "", "",
                                            Multi_Param("DS_BAG_ITEM"), Ctrl_Text("INV_TYPE"),
                                            Ctrl_Text("LOC_ID"));
        error != 0)
        return error;
    O_Data_Table balances;
    balances.Add_text_Column("ITEM_ID");
    balances.Add_num_Column("BALANCE_QTY");
    std::map<std::string, bool, std::less<>> seen;
    for (int i = 0; i < rest.Rows_Count(); ++i) {
        const std::string item = Trim_Text(rest.Get_Cell_AsText("ITEM_ID", i));
        // An item on three invoices gets a single balance row; a repeat would count the same stock
        // again and cost another balance lookup.
        if (!seen.emplace(item, true).second) continue;
        // Add_Empty_Row's result is one more than the zero-based index the cell setters take.
        const int row = balances.Add_Empty_Row() - 1;
        balances.Set_Cell_AsText("ITEM_ID", row, item);
        balances.Set_Cell_AsNum("BALANCE_QTY", row, Free_Balance(item));
    }
    Drop_Unavailable_Items(rest, balances);
    return 0;
}

// Rebuilds both grids from the open lines. Each line goes into ITEMS_GRID, and the first line of
// an invoice also locks that invoice and lists it in INV_GRID. An error is shown, returned, and
// leaves both grids initialised. When nothing is open the result is still 0.
int TT_DS_Stock_issue_multi::Fill_Invoices() {
    // Locks of the previous fill are dropped first, since the new fill may bring other invoices.
    Release_Locks();
    ITEMS_GRID->Init_Data();
    INV_GRID->Init_Data();
    O_Data_Table rest;
    if (const int error = Build_Issue_Rest_Table(rest); error != 0) {
        Show_Error_Msg(Language(), error);
        return error;
    }
    const std::string dict = Multi_Inv_Dict(Ctrl_Text("INV_TYPE"));
    for (int i = 0; i < rest.Rows_Count(); ++i) {
        const std::string invoice = Trim_Text(rest.Get_Cell_AsText("DOC_ID", i));
        int row = ITEMS_GRID->Row_Count();
        // A blank last row is reused; otherwise a new one is added, so no empty line is left
        // between items.
        if (row == 0 || !Cell("ID_COL", row).empty()) row = ITEMS_GRID->Get_New_Row();
        ITEMS_GRID->Set_astext("ID_COL", row, Trim_Text(rest.Get_Cell_AsText("ITEM_ID", i)));
        // The item is validated before the other cells are set, so the invoice, gift type and open
        // quantity are the last values written to the row.
        ITEMS_GRID->get_column_by_id("ID_COL")->force_Validate_Cell(row);
        ITEMS_GRID->Set_astext("ITEM_INV_ID", row, invoice);
        Multi_Item_Place(session_id(), *ITEMS_GRID, row);
        ITEMS_GRID->Set_astext("GIFT_TYPE", row, Trim_Text(rest.Get_Cell_AsText("GIFT_TYPE", i)));
        ITEMS_GRID->Set_astext("QTY_COL", row, Num_To_Str(rest.Get_Cell_AsNum("REST_QTY", i)));
        bool listed = false;
        for (int inv_row : Invoice_Rows())
            listed = listed || Inv_Cell("INV_DOC_ID", inv_row) == invoice;
        // Further lines of an invoice already listed need no second lock or row: five lines from
        // two invoices give five item rows, two locks and two invoice rows.
        if (listed) continue;
        // An invoice another program holds stops the fill.
        if (const int error = Lock_Dict_Val(session_id(), "SA", dict, invoice, Id()); error != 0) {
            Show_Error_Msg(Language(), error);
            ITEMS_GRID->Init_Data();
            INV_GRID->Init_Data();
            return error;
        }
        int inv_row = INV_GRID->Row_Count();
        if (inv_row == 0 || !Inv_Cell("INV_DOC_ID", inv_row).empty())
            inv_row = INV_GRID->Get_New_Row();
        INV_GRID->Set_astext("INV_DOC_ID", inv_row, invoice);
        Show_Invoice_Row(inv_row);
    }
    // The bag line comes last, when the goods are all in the grid, and is tied to the last invoice
    // so that it goes on that invoice's voucher.
    if (const int row = Add_Bag_Line(); row > 0) {
        const std::vector<int> invoices = Invoice_Rows();
        if (!invoices.empty())
            ITEMS_GRID->Set_astext("ITEM_INV_ID", row, Inv_Cell("INV_DOC_ID", invoices.back()));
    }
    return 0;
}

// Refuses a quantity above the store's balance: with 4 in stock, 5 is refused and 4 passes. It
// compares with the plain balance, not with Free_Balance, so reserved quantities are not taken off
// here.
void TT_DS_Stock_issue_multi::QTY_COL_Valid(O_Column* column, int row, T_Logic& ok) {
    if (Get_Item_Stock_Balance(session_id(), Ctrl_Text("STORE_ID"), Cell("ID_COL", row)) <
        column->Get_AsNum(row))
        ok = Logic_False;
}

// Copies the master controls into the record that the write and delete calls take. A save must
// have generated the number before this is called, or Doc_Id would be empty. The single remark
// serves as both the Arabic and the Latin description.
T_Multi_Issue_Doc TT_DS_Stock_issue_multi::Document() const {
    T_Multi_Issue_Doc doc;
    doc.Doc_Id = Ctrl_Text("TO_PRJ_ID");
    doc.Inv_Type = Ctrl_Text("INV_TYPE");
    doc.Distr_Id = Ctrl_Text("DISTR_ID");
    doc.Store_Id = Ctrl_Text("STORE_ID");
    doc.Branch_Id = Ctrl_Text("BRANCH_ID");
    doc.Shipment = Ctrl_Text("DS_SHIPMENT");
    doc.Date = Ctrl("VOU_DATE")->AsDate();
    doc.ADescr = doc.LDescr = Ctrl_Text("REMARKS");
    return doc;
}

// Gives the filled item rows in the order of Item_Rows; the save counts on that order to put
// voucher numbers back by position. Voucher_Id is blank on a new document and holds the line's
// voucher on a loaded one.
std::vector<T_Multi_Issue_Line> TT_DS_Stock_issue_multi::Lines() const {
    std::vector<T_Multi_Issue_Line> lines;
    for (int row : Item_Rows())
        lines.push_back({.Inv_Id = Cell("ITEM_INV_ID", row),
                         .Item_Id = Cell("ID_COL", row),
                         .Qty = Cell_Num("QTY_COL", row),
                         .Gift_Type = static_cast<int>(Cell_Num("GIFT_TYPE", row)),
                         .Unit_Cost = Cell_Num("UNIT_COST_COL", row),
                         .Item_Weight = Cell_Num("ITEM_WEIGHT", row),
                         .Voucher_Id = Cell("ITEM_STOCK_ISSUE_ID", row)});
    return lines;
}

void TT_DS_Stock_issue_multi::O_DEFrmProp1Before_Save(T_Logic& result) {
    // No line may pass what its invoice still owes now.
    O_Data_Table rest;
    // The open quantities are read again rather than taken from the fill, because other issues may
    // have been saved since and the user may have changed the lines.
    int error =
        Get_Open_Inv_Rest(session_id(), "", Ctrl_Text("DISTR_ID"), rest, "", "",
                          Multi_Param("DS_BAG_ITEM"), Ctrl_Text("INV_TYPE"), Ctrl_Text("LOC_ID"));
    const std::string bag = Multi_Param("DS_BAG_ITEM");
    for (int row : Item_Rows()) {
        if (error != 0) break;
        // The bag is packing added by the form and not a line of the invoice, so it has no open
        // quantity to compare with.
        if (!bag.empty() && Same_Text(Cell("ID_COL", row), bag)) continue;
        // Stays -1 when the invoice has no open line for this item and gift type, so a line with
        // quantity 0 or more is refused. With 5 still open, 5 passes and 6 gives error 1219.
        long double owed = -1;
        for (int i = 0; i < rest.Rows_Count(); ++i)
            if (Trim_Text(rest.Get_Cell_AsText("DOC_ID", i)) == Cell("ITEM_INV_ID", row) &&
                Same_Text(Trim_Text(rest.Get_Cell_AsText("ITEM_ID", i)), Cell("ID_COL", row)) &&
                rest.Get_Cell_AsNum("GIFT_TYPE", i) == Cell_Num("GIFT_TYPE", row))
                owed = rest.Get_Cell_AsNum("REST_QTY", i);
        if (owed < Cell_Num("QTY_COL", row)) error = Multi_Above_Invoice;
    }
    if (error != 0) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
    }
}

// Replaces the form's own save. One error variable runs through the steps, and each step is
// skipped once it is nonzero: check, costs, marking the invoices, number, vouchers. The outcome is
// handed to the form at the end through set_Op_error, also when it is 0.
void TT_DS_Stock_issue_multi::O_DEFrmProp1Save() {
    int error = 0;
    if (Item_Rows().empty())
        error = Multi_Empty_Grid;
    else if (Ctrl_Text("INV_TYPE") == "CR" && Ctrl_Text("DS_SHIPMENT").empty())
        error = Multi_Empty_Shipment;
    // The form's error display shows the refusal.
    if (error == 0) Update_Items_Cost();
    // The invoices are handed to the store.
    for (int row : Invoice_Rows()) {
        if (error != 0) break;
        const Text_Lines mark{"update &AR_INV_TBL set REC_OWNER = 'O'",
                              "where FLAG_TYPE = " + Sql_Text_Literal(Ctrl_Text("INV_TYPE")),
                              "and DOC_ID = " + Sql_Text_Literal(Inv_Cell("INV_DOC_ID", row))};
        error = Exec_Sql_Lines(session_id(), mark, nullptr);
    }
    // The number has to be in the control before Document reads it. Coming after the checks, it is
    // not used up by an empty document or a missing shipment.
    if (error == 0) error = Gen_Auto_Number_Into(Ctrl("TO_PRJ_ID"));
    // Taken after the costs are updated, so the lines carry the new unit costs.
    std::vector<T_Multi_Issue_Line> lines = Lines();
    if (error == 0) {
        std::vector<std::string> invoices;
        for (int row : Invoice_Rows()) invoices.push_back(Inv_Cell("INV_DOC_ID", row));
        // Receives the lines by a changeable variable and leaves each line's voucher number in it,
        // which the code below copies to the grids.
        error = Write_Multi_Issue_Vouchers(session_id(), Document(), invoices, lines);
    }
    // Emptied on failure as well, so a failed save leaves no numbers from an earlier one to be
    // handed on.
    f_new_vouchers.clear();
    if (error == 0) {
        const std::vector<int> rows = Item_Rows();
        // The rows and the lines both come from Item_Rows with no row added or removed between, so
        // position i means the same line in both.
        for (size_t i = 0; i < rows.size() && i < lines.size(); ++i)
            ITEMS_GRID->Set_astext("ITEM_STOCK_ISSUE_ID", rows[i], lines[i].Voucher_Id);
        for (int row : Invoice_Rows()) {
            // Adds quantity times unit weight over the invoice's lines: 2 pieces of 1.5 and 3 of
            // 0.5 give 4.5. An invoice with no lines keeps weight 0 and an empty voucher, and is
            // left out of f_new_vouchers.
            long double weight = 0;
            std::string voucher;
            for (const T_Multi_Issue_Line& line : lines)
                if (line.Inv_Id == Inv_Cell("INV_DOC_ID", row)) {
                    voucher = line.Voucher_Id;
                    weight += line.Qty * line.Item_Weight;
                }
            INV_GRID->Set_astext("INV_STOCK_ISSUE_ID", row, voucher);
            INV_GRID->Set_astext("INV_ST_DOC_WEIGHT", row, Num_To_Str(weight));
            if (!voucher.empty()) f_new_vouchers.push_back(voucher);
        }
    }
    set_Op_error(error);
}

// Last check on the written document: first the number's branch prefix, then the balances that the
// new vouchers have already lowered. The first failure shows its message and sets result to false.
void TT_DS_Stock_issue_multi::O_DEFrmProp1After_Save(T_Logic& result) {
    if (const int error = Check_Branch_Prefix(Ctrl_Text("TO_PRJ_ID")); error != 0) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
        return;
    }
    // Written, the vouchers may not take an invoice or the store below nothing.
    const std::string bag = Multi_Param("DS_BAG_ITEM"), store = Ctrl_Text("STORE_ID");
    for (int row : Item_Rows()) {
        const std::string item = Cell("ID_COL", row);
        if (!bag.empty() && Same_Text(item, bag)) continue;
        T_Sa_Sales_Qty_Rec balance;
        // Each line starts from a freshly initialised record, so figures of the line before cannot
        // carry over.
        Init_Inv_Item_Balance_Rec(balance);
        Get_Inv_Item_Balance(session_id(), Ctrl_Text("INV_TYPE"), Cell("ITEM_INV_ID", row), balance,
                             static_cast<int>(Cell_Num("GIFT_TYPE", row)), item);
        // Exactly 0 is allowed, meaning the invoice is fully issued or the store is empty; only a
        // figure below 0 on either side is refused.
        if (balance.Rest_St_Qty < 0 || Get_Item_Stock_Balance(session_id(), store, item) < 0) {
            Show_Error_Msg(Language(), Multi_Not_Available);
            result = Logic_False;
            return;
        }
    }
}

// Rebuilds the item lines of a saved document from the vouchers listed in INV_GRID, so that grid
// has to be loaded first. Nothing is shown here; an error goes back to the caller.
int TT_DS_Stock_issue_multi::Load_Items() {
    ITEMS_GRID->Init_Data();
    std::string which;
    for (int row : Invoice_Rows())
        if (const std::string voucher = Inv_Cell("INV_STOCK_ISSUE_ID", row); !voucher.empty())
            which += (which.empty() ? "" : " OR ") + std::string("(A.VOU_ID = ") +
                     Sql_Text_Literal(voucher) + ")";
    // Without a voucher number the brackets in the query would be empty and the statement invalid,
    // so an empty grid is the answer.
    if (which.empty()) return 0;
    // The header is joined for ORG_VOU, the invoice number the detail rows lack. The OR terms
    // stand in brackets because AND binds tighter: without them, the join and type conditions
    // would hold only for the first voucher.
    const Text_Lines read{"select A.*",
                          "       ,B.ORG_VOU",
                          " from &ST_Trans_Details_Tbl A",
                          " , &ST_Trans_Headers_Tbl B",
                          " where A.TRANS_TYPE = B.TRANS_TYPE",
                          " and A.VOU_ID =B.VOU_ID",
                          " and A.TRANS_TYPE = " + Sql_Text_Literal(Multi_Form_Type),
                          " and (" + which + ")",
                          "order by A.VOU_ID,A.COUNTER"};
    O_Data_Table lines;
    if (const int error = Sql_Lines_To_Data_Table(session_id(), read, lines); error != 0)
        return error;
    for (int i = 0; i < lines.Rows_Count(); ++i) {
        const int row =
            ITEMS_GRID->Row_Count() == 0 || !Cell("ID_COL", ITEMS_GRID->Row_Count()).empty()
                ? ITEMS_GRID->Get_New_Row()
                : ITEMS_GRID->Row_Count();
        ITEMS_GRID->Set_astext("ID_COL", row, Trim_Text(lines.Get_Cell_AsText("ITEM_ID", i)));
        ITEMS_GRID->get_column_by_id("ID_COL")->force_Validate_Cell(row);
        ITEMS_GRID->Set_astext("ITEM_INV_ID", row, Trim_Text(lines.Get_Cell_AsText("ORG_VOU", i)));
        Multi_Item_Place(session_id(), *ITEMS_GRID, row);
        // The voucher line keeps the gift type in RATIO, so it is read back from that field.
        ITEMS_GRID->Set_astext("GIFT_TYPE", row, Trim_Text(lines.Get_Cell_AsText("RATIO", i)));
        ITEMS_GRID->Set_astext("QTY_COL", row, Num_To_Str(lines.Get_Cell_AsNum("QTY", i)));
        ITEMS_GRID->Set_astext("ITEM_STOCK_ISSUE_ID", row,
                               Trim_Text(lines.Get_Cell_AsText("VOU_ID", i)));
    }
    return 0;
}

void TT_DS_Stock_issue_multi::Valid_Key(O_Control* sender, T_Logic& ok) {
    // A new document has no number until its save: the empty number is no document, though the
    // sales vouchers of the invoices and of single issues carry none.
    if (Ctrl_Text("TO_PRJ_ID").empty()) {
        if (RecExist() == Logic_True) Clear_Form();
        return;
    }
    // An unchanged number has its document on screen already; loading again would only repeat the
    // work.
    if (sender->Is_Value_Changed() != Logic_True) return;
    if (const int error = Valid_Id(sender); error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    // Past this point the number belongs to a saved document, so the rest of the screen is brought
    // into line with it: dictionary, shipment status, invoice details and then the item lines.
    if (RecExist() != Logic_True) return;
    INV_TYPEChangeValue();
    Show_Shipment_Status();
    for (int row : Invoice_Rows()) Show_Invoice_Row(row);
    if (const int error = Load_Items(); error != 0) Show_Error_Msg(Language(), error);
    Set_Button_Status("SYS_BTN_MODIFY", Logic_False);
    const std::string shown = Ctrl_Text("ACTUAL_STATUS");
    // Delivered and paid shipments close the document, and the delete button goes off as well. A
    // partly paid one, status 5, keeps it. The status must have been worked out by
    // Show_Shipment_Status above.
    if (shown == "3" || shown == "4") {
        for (const char* id : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"})
            Set_Button_Status(id, Logic_False);
        Show_Error_Msg(Language(), Multi_Shipment_Paid);
    }
}

// Passes the voucher numbers that Load_Items put on the lines, so the document has to be loaded
// before it is deleted. The form gets the outcome through set_Op_error.
void TT_DS_Stock_issue_multi::O_DEFrmProp1Delete() {
    const int error = Delete_Multi_Issue_Vouchers(session_id(), Document(), Lines());
    if (error != 0) Show_Error_Msg(Language(), error);
    set_Op_error(error);
}

// Adds the vouchers of the last save to the shipment form that fits the invoice type, saves that
// form and brings it forward. If it is not open, nothing happens. A number already in its grid is
// not added twice.
void TT_DS_Stock_issue_multi::Hand_To_Shipment_Form() {
    o_preForm* shipment =
        Find_Open_Form_By_Id(Ctrl_Text("INV_TYPE") == "CA" ? "T_DS_CASH_SHIP" : "T_DS_SHIPMENT");
    if (shipment == nullptr) return;
    {
        // The block ends the life of Quiet_Messages before the form is shown, so it covers only
        // the additions and the save.
        Quiet_Messages quiet;
        if (O_Column* column = Form_Grid_Column(*shipment, "ST_DOC_GRID", "ST_DOC_ID"))
            for (const std::string& voucher : f_new_vouchers)
                Add_Column_Text_Once(*column, voucher);
        // Only an O_Form has a save to call; another kind of form just keeps the added numbers.
        if (auto* form = dynamic_cast<O_Form*>(shipment)) form->do_Save_Form_Data();
    }
    shipment->Show();
}

// Runs once the database work is final. A deletion only clears the other open stock forms; a save
// may hand its vouchers over, print, and then clear them.
void TT_DS_Stock_issue_multi::O_DEFrmProp1After_Commit() {
    if (Running_State(foDelete) == Logic_True) {
        Clear_Open_Stock_Forms(Id());
        return;
    }
    if (!f_new_vouchers.empty() &&
        Find_Open_Form_By_Id(Ctrl_Text("INV_TYPE") == "CA" ? "T_DS_CASH_SHIP" : "T_DS_SHIPMENT")) {
        // The handover shows the shipment form, and this form then hides so that the user carries
        // on there.
        Hand_To_Shipment_Form();
        set_Visible(false);
    }
    // Printing here is for issues without a shipment number, sorted first into picking order.
    if (Ctrl_Text("DS_SHIPMENT").empty()) {
        Sort_Items();
        auto gen_param = [](std::string_view key) {
            // A parameter that does not exist reads as empty text, which counts as not set in the
            // comparisons below.
            const O_Abs_Property* param = Get_SA_Gen_Params().Param_By_Key(key);
            return param != nullptr ? Trim_Text(param->AsText()) : std::string();
        };
        auto user_param = [](std::string_view key) {
            const O_Abs_Property* param = Get_SA_User_Params().Param_By_Key(key);
            return param != nullptr ? Trim_Text(param->AsText()) : std::string();
        };
        plat::Printer& printer = Program_Printer();
        // The printer object is the program's own and is switched below, so its name is remembered
        // and put back at the end; otherwise later prints would go to the wrong printer.
        const std::string kept = printer.PrinterName();
        const std::vector<std::string> printers = plat::Printer::Printers();
        const bool cash = Ctrl_Text("INV_TYPE") == "CA";
        // The printer is chosen before the condition is tested. The copy prints only if
        // SA_PRINT_INV is 1 and a printer was found, so a missing printer skips it.
        if (const std::string chosen = Choose_Inv_Printer(
                printers, user_param(cash ? "SA_INV_PRINTER" : "SA_CR_INV_PRINTER"), false);
            gen_param("SA_PRINT_INV") == "1" && !chosen.empty()) {
            printer.set_PrinterName(chosen);
            Print_Form_Preprinted_Default(*this);
        }
        if (const std::string chosen =
                Choose_Inv_Printer(printers, user_param("SA_STK_PRINTER"), false);
            gen_param("SA_PRINT_STK") == "1" && !chosen.empty()) {
            printer.set_PrinterName(chosen);
            Print_Form_Preprinted_Default(*this);
        }
        printer.set_PrinterName(kept);
    }
    Clear_Open_Stock_Forms(Id());
}

// Orders the lines by shelf and then by bin, so the picker passes each shelf once.
// Multi_Item_Place must have filled both columns.
void TT_DS_Stock_issue_multi::Sort_Items() {
    Sort_Grid_By_Columns(*ITEMS_GRID, "SHELF_NO", "BIN_LOC");
}

}  // namespace qzv
