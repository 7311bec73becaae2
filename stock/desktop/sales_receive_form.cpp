// The return sales receipt.
#include "stock/desktop/sales_receive_form.h"

#include <string>
#include <vector>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/kernel/sa_params.h"
#include "stock/voucher_doc_updates.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using SR = T_Master_Ctrl;

// Takes a return invoice from choice through grid fill to save. DOC_ID's validation reads the
// invoice's lines into ITEMS_GRID, and the save and delete handlers walk those same rows to shift
// the invoice's delivered quantities down or up. The grid is the shared state, so INV_TYPE and
// DOC_ID are held fixed while it has lines. Design has to create the controls before Bind_Events
// attaches handlers to them. A handler refuses a step by setting the T_Logic argument it is given
// to Logic_False.
constexpr int Receive_Empty_Grid = 1018;
constexpr int Receive_Inv_Has_Voucher = 20013;

// Adds the invoice type and number to what Stock_Voucher_Fields supplies. The static list is built
// on the first call and shared by later ones. The codes RC and RD are also compared with FLAG_TYPE
// when the invoice is read, so they have to match the stored codes.
const std::vector<T_Master_Field>& Sales_Receive_Fields() {
    static const std::vector<T_Master_Field> fields = Stock_Voucher_Fields(
        "ST_IN_SAL_VOU_ID", {{.Id = "INV_TYPE",
                              .Field = "TRNSF_TYPE",
                              .Kind = SR::Combo,
                              .ACaption = "نوع الفاتورة",
                              .LCaption = "Invoice Type",
                              .Items = {{"RC", "مرتجع فاتورة نقدية", "Ret. Cash Invoice"},
                                        {"RD", "مرتجع فاتورة آجلة", "Ret. Credit Invoice"}}},
                             {.Id = "DOC_ID",
                              .Field = "ORG_VOU",
                              .Kind = SR::Edit,
                              .ACaption = "رقم الفاتورة",
                              .LCaption = "Invoice No."}});
    return fields;
}

// Shared by two cases: the DS_NO_OP_ST_ISSUE parameter is on when the form starts, or a loaded
// voucher carries NO_MODIFY.
void Receive_Entry_Off(O_DEForm& form) {
    for (const char* id : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"})
        form.Set_Button_Status(id, Logic_False);
}

}  // namespace

TT_DS_Sales_RECEIVE::TT_DS_Sales_RECEIVE(plat::Component* owner)
    : TT_ST_Voucher_Form(owner, "SL_RC_SLI_I", "T_DS_SALES_RECEIVE", "ST_IN_SAL_VOU_ID") {}

void TT_DS_Sales_RECEIVE::Design() {
    Design_Voucher(Sales_Receive_Fields(), "سند مرتجع مبيعات", "Ret. Sales Receive");
    // RC is the starting type and the dictionary given to DOC_ID below is the cash one; the two
    // have to be changed together.
    Ctrl("INV_TYPE")->Init_Value().set_AsText("RC");
    Ctrl("INV_TYPE")->Init_Data();
    Ctrl("DOC_ID")->set_Dict_ID("AR_RET_CASH");
    // The lines come from the return invoice only.
    for (const char* id : {"ID_COL", "QTY_COL"}) {
        O_Column* column = ITEMS_GRID->get_column_by_id(id);
        column->set_Ctrl_Org_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
        column->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    }
    Bind_Events();
}

void TT_DS_Sales_RECEIVE::Bind_Events() {
    O_DEFrmProp* prop = Properties();
    prop->Before_Save = [this](T_Logic& result) { O_DEFrmProp1Before_Save(result); };
    prop->After_Save = [this](T_Logic& result) { O_DEFrmProp1After_Save(result); };
    prop->After_Delete = [this](T_Logic& result) { O_DEFrmProp1After_Delete(result); };
    prop->OnStartForm = [this](plat::Component*) {
        if (Get_SA_Params().Logic("DS_NO_OP_ST_ISSUE") == Logic_True) Receive_Entry_Off(*this);
    };
    Ctrl("VOU_ID")->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { Valid_Key(sender, ok); });
    Ctrl("INV_TYPE")->set_OnChangeValue([this](plat::Component*) { INV_TYPEChangeValue(); });
    // The invoice is chosen only while the grid is empty.
    auto grid_empty = [this](O_Control*, T_Logic& ok) {
        // Changing the type or number under filled lines would make the save adjust another
        // invoice than the one the lines came from.
        if (!Item_Rows().empty()) ok = Logic_False;
    };
    Ctrl("INV_TYPE")->set_OnPreValidate(grid_empty);
    Ctrl("DOC_ID")->set_OnPreValidate(grid_empty);
    Ctrl("DOC_ID")->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DOC_IDValidate(sender, ok); });
}

// A type other than RD, an empty one included, gets the cash dictionary.
void TT_DS_Sales_RECEIVE::INV_TYPEChangeValue() {
    Ctrl("DOC_ID")->set_Dict_ID(Ctrl_Text("INV_TYPE") == "RD" ? "AR_RET_CREDIT" : "AR_RET_CASH");
}

// The load comes first because RecExist and NO_MODIFY are read from its outcome; a refused key or
// a new number leaves the buttons as they are.
void TT_DS_Sales_RECEIVE::Valid_Key(O_Control* sender, T_Logic& ok) {
    Load_Voucher_Of_Key(sender, ok);
    if (ok == Logic_True && RecExist() == Logic_True && Ctrl("NO_MODIFY")->AsLogic() == Logic_True)
        Receive_Entry_Off(*this);
}

// Fills only for a new receipt whose number is non-empty and changed, so a saved voucher keeps its
// own lines.
void TT_DS_Sales_RECEIVE::DOC_IDValidate(O_Control* sender, T_Logic& ok) {
    const std::string inv_id = Ctrl_Text("DOC_ID");
    if (inv_id.empty() || RecExist() == Logic_True || sender->Is_Value_Changed() != Logic_True)
        return;
    int error = Inv_Has_Stock_Voucher(session_id(), Ctrl_Text("INV_TYPE"), inv_id);
    // Result 1 is turned into message 20013; other nonzero results are shown as they come, and 0
    // goes on to the fill.
    if (error == 1) error = Receive_Inv_Has_Voucher;
    if (error != 0) {
        // Lines of an invoice named earlier must not stay under the refused number.
        ITEMS_GRID->Clear_Data();
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    if (Fill_From_Invoice() != 0) ok = Logic_False;
}

// Reads the invoice header and its lines in one join and copies them in COUNTER order. When no
// line matches, the result is still 0, the grid is empty, and Before_Save refuses the receipt.
int TT_DS_Sales_RECEIVE::Fill_From_Invoice() {
    ITEMS_GRID->Clear_Data();
    const Text_Lines read{"Select B.*,A.DISTR_ID,A.AREMARKS,A.LREMARKS",
                          "From &AR_INV_TBL A",
                          "     ,&SA_Invoices_Items_Tbl B",
                          "     ,&ST_Item_Tbl C",
                          "Where A.DOC_ID = " + Sql_Text_Literal(Ctrl_Text("DOC_ID")),
                          "And A.FLAG_TYPE = " + Sql_Text_Literal(Ctrl_Text("INV_TYPE")),
                          "And  A.DOC_ID = B.DOC_ID",
                          "And  A.FLAG_TYPE = B.DOC_TYPE",
                          "And  B.ITEM_ID = C.ITEM_ID",
                          "And  C.ITEM_TYPE = " + Sql_Text_Literal("0"),
                          "Order By B.COUNTER"};
    O_Data_Table lines;
    if (const int error = Sql_Lines_To_Data_Table(session_id(), read, lines); error != 0) {
        Show_Error_Msg(Language(), error);
        return error;
    }
    O_Column* item_col = ITEMS_GRID->get_column_by_id("ID_COL");
    for (int i = 0; i < lines.Rows_Count(); ++i) {
        // The joined header columns repeat on each row, so the first row is enough for distributor
        // and remarks.
        if (i == 0) {
            Ctrl("DISTR_ID")->set_AsText(Trim_Text(lines.Get_Cell_AsText("DISTR_ID", i)));
            Ctrl("REMARKS")->set_AsText(Trim_Text(
                lines.Get_Cell_AsText(Language() == ARABIC ? "AREMARKS" : "LREMARKS", i)));
        }
        int row = ITEMS_GRID->Row_Count();
        // A blank last row is used before a new one is added: the first item takes blank row 1,
        // the second finds it filled and gets row 2.
        if (row == 0 || !Cell("ID_COL", row).empty()) row = ITEMS_GRID->Get_New_Row();
        ITEMS_GRID->Set_astext("ID_COL", row, Trim_Text(lines.Get_Cell_AsText("ITEM_ID", i)));
        // The item is validated before its quantity and gift type are set. One rejected item
        // empties the whole grid, so a partly filled return can't be saved.
        if (item_col->force_Validate_Cell(row) != Logic_True) {
            ITEMS_GRID->Clear_Data();
            return -1225;  // shown by the item's validation
        }
        ITEMS_GRID->Set_astext("QTY_COL", row, Num_To_Str(lines.Get_Cell_AsNum("QTY", i)));
        ITEMS_GRID->Set_astext("GIFT_TYPE", row, Trim_Text(lines.Get_Cell_AsText("GIFT_TYPE", i)));
    }
    return 0;
}

// The refusal returns before Update_Items_Cost, so costs are worked out only for a receipt that
// has lines.
void TT_DS_Sales_RECEIVE::O_DEFrmProp1Before_Save(T_Logic& result) {
    if (Item_Rows().empty()) {
        Show_Error_Msg(Language(), Receive_Empty_Grid);
        result = Logic_False;
        return;
    }
    Update_Items_Cost();
}

// Passes sign times the row's quantity for its item and gift type: a quantity of 3 goes out as -3
// on save and 3 on delete. The first error ends the loop, when earlier rows have already been
// passed on, so the false result must reach the form.
T_Logic TT_DS_Sales_RECEIVE::Update_Return_Lines(int sign) {
    for (int row : Item_Rows())
        if (const int error = Add_Ret_Inv_Line_Dlv_Qty(
                session_id(), Ctrl_Text("INV_TYPE"), Ctrl_Text("DOC_ID"), Cell("ID_COL", row),
                Cell("GIFT_TYPE", row), sign * Cell_Num("QTY_COL", row));
            error != 0) {
            Show_Error_Msg(Language(), error);
            return Logic_False;
        }
    return Logic_True;
}

void TT_DS_Sales_RECEIVE::O_DEFrmProp1After_Save(T_Logic& result) {
    result = Update_Return_Lines(-1);
}

// Relies on the grid still holding the deleted receipt's rows, as these give the quantities to put
// back.
void TT_DS_Sales_RECEIVE::O_DEFrmProp1After_Delete(T_Logic& result) {
    result = Update_Return_Lines(1);
}

}  // namespace qzv
