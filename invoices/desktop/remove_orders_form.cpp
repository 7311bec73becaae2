// The removal of open sales orders.
#include "invoices/desktop/remove_orders_form.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "invoices/open_order_removal.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/date_controls.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The grid's order columns read from the order, with the order's field of each.
struct T_Order_Column {
    const char* Id;
    // Differs from Id where the grid uses its own name: Remarks shows LREMARKS and RESERVE_ID
    // shows QUOT_ID.
    const char* Field;
    const char* AName;
    const char* LName;
};
// Design creates the columns from this table and Fill_Order_Row fills them from it, so a new entry
// is both shown and filled. RESERVE_ID is also read by Remove_Orders under that id.
constexpr T_Order_Column Order_Columns[] = {
    {"DISTR_ID", "DISTR_ID", "العضو", "Distr."},
    {"DOC_DATE", "DOC_DATE", "التاريخ", "Date"},
    {"Remarks", "LREMARKS", "ملاحظات", "Remarks"},
    {"RESERVE_ID", "QUOT_ID", "إذن الحجز", "Reserve Voucher"},
};

O_Column* Add_Order_Column(O_Grid* grid, const char* id, const char* a_name, const char* l_name,
                           int size) {
    O_Column* col = grid->Add_column(id, IS_TEXT_EDIT);
    col->set_Saved(false);
    col->Caption().Assign(a_name, l_name);
    col->Disable_Org_Ctrl();  // shown only, from the start
    col->set_SizeInChar(size);
    return col;
}

}  // namespace

TP_DS_Remove_orders::TP_DS_Remove_orders(plat::Component* owner) : O_PForm(owner) {}

// The grid is the working list of the form and is filled in two ways: the Load button brings in
// the open orders of the date range, or an order number is typed on a row. Both ways go through
// Fill_Order_Row, and the process then works on whatever rows the grid holds.
void TP_DS_Remove_orders::Design() {
    set_Name("P_DS_Remove_orders");
    set_ClientWidth(720);
    set_Designed_ClientHeight(460);
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_Remove_orders");
    prop->OnDoIt = [this](plat::Component*) { Remove_Orders(); };
    // Removed orders should not stay listed after the process.
    prop->set_clear_after_process(Logic_True);

    O_Date_Combo1 = Place_Data_Control<O_Date_Combo>(this, "O_Date_Combo1", 40, 200, "", "");
    From_Date =
        Place_Data_Control<O_Date_Range_Edit>(this, "From_Date", 66, 120, "من تاريخ", "from Date");
    To_Date =
        Place_Data_Control<O_Date_Range_Edit>(this, "To_Date", 92, 120, "إلى تاريخ", "to Date");
    // The combo is tied to both date edits, so they must have been placed first.
    O_Date_Combo1->set_FromDateEdit(From_Date);
    O_Date_Combo1->set_ToDateEdit(To_Date);
    NEW_DISTR = Place_Data_Control<O_CHECKBOX>(this, "NEW_DISTR", 118, 200, "طلبيات العضويات",
                                               "Order for new distr");
    Load_Btn = Place_Control<o_button>(this, "Load_Btn", 240, 118, 90, 24);
    Load_Btn->Caption().Assign("تحميل", "Load");
    Load_Btn->set_OnClick([this](plat::Component*) { Load_Orders(); });

    orders_Grid = Place_Control<O_Grid>(this, "orders_Grid", 16, 150, 690, 290);
    orders_Grid->set_ID("orders_Grid");
    orders_Grid->set_grid_not_save();
    O_Column* order = orders_Grid->Add_column("ORDER_ID", IS_EDIT);
    order->set_Saved(false);
    order->set_Fld_Name("DOC_ID");
    order->Caption().Assign("الطلبية", "Order");
    order->set_SizeInChar(15);
    // The row's result becomes the cell's verdict, so a number that is not an open order is
    // refused.
    order->On_Valid = [this](O_Column*, int row, T_Logic& ok) { ok = Fill_Order_Row(row); };
    Add_Order_Column(orders_Grid, "DISTR_NAME", "الإسم", "Name", 25);
    for (const T_Order_Column& col : Order_Columns)
        Add_Order_Column(orders_Grid, col.Id, col.AName, col.LName, 15);
}

// Drops the pointer to a control that is being destroyed, so the form does not go on using it.
void TP_DS_Remove_orders::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == O_Date_Combo1) O_Date_Combo1 = nullptr;
    if (c == From_Date) From_Date = nullptr;
    if (c == To_Date) To_Date = nullptr;
    if (c == NEW_DISTR) NEW_DISTR = nullptr;
    if (c == Load_Btn) Load_Btn = nullptr;
    if (c == orders_Grid) orders_Grid = nullptr;
}

void TP_DS_Remove_orders::Load_Orders() {
    const std::vector<std::string> ids = Load_Open_Order_Ids(
        session_id(), From_Date->AsText(), To_Date->AsText(), NEW_DISTR->AsLogic() == Logic_True);
    // Loading replaces the list: rows typed or loaded before are discarded.
    orders_Grid->Init_Data();
    O_Column* order = orders_Grid->get_column_by_id("ORDER_ID");
    for (const std::string& id : ids) {
        // The cleared grid keeps one empty row: it takes the first order.
        const int last = orders_Grid->Row_Count();
        // With three orders, the first takes the empty row 1; that row is then filled, so the
        // second and third each add a row.
        const int row = last >= 1 && orders_Grid->Empty_Row(last) == Logic_True
                            ? last
                            : orders_Grid->Add_Empty_Row();
        order->Set_AsText(row, id);
        // Must follow the write above, because Fill_Order_Row reads the number back from the cell.
        Fill_Order_Row(row);
    }
}

// Three outcomes: an open order fills the row and is accepted, an empty number blanks the row and
// is accepted, and any other number blanks the row's details and is refused.
T_Logic TP_DS_Remove_orders::Fill_Order_Row(int row) {
    const std::string id = Trim_Text(orders_Grid->get_column_by_id("ORDER_ID")->Get_AsText(row));
    O_Flds order;
    // An empty number is settled first, so no read is made for it.
    const bool found = !id.empty() && Get_Open_Order(session_id(), id, order) == 0;
    for (const T_Order_Column& col : Order_Columns)
        orders_Grid->get_column_by_id(col.Id)->Set_AsText(row,
                                                          found ? order.get_text(col.Field) : "");
    O_Flds distr;
    // The name comes from the distributor's own table by the order's DISTR_ID. When no order was
    // found, the record stays empty and the writes below use that.
    if (found) {
        O_Flds keys;
        keys.Add_Text_Fld("DISTR_ID", order.get_text("DISTR_ID"));
        Get_First_Rec(session_id(), "DS_DISTR_TBL", "ANAME,LNAME", "", "DISTR_ID", distr, &keys);
    }
    O_Column* name = orders_Grid->get_column_by_id("DISTR_NAME");
    name->Set_AText(row, distr.get_text("ANAME"));
    name->Set_LText(row, distr.get_text("LNAME"));
    return Bool_To_Logic(found || id.empty());
}

// Blank rows are kept as empty texts, so lists taken from two columns have equal length and the
// same index means the same grid row.
std::vector<std::string> TP_DS_Remove_orders::Column_Texts(std::string_view col_id) const {
    std::vector<std::string> texts;
    O_Column* col = orders_Grid->get_column_by_id(col_id);
    for (int row = 1; row <= orders_Grid->Row_Count(); ++row)
        texts.push_back(Trim_Text(col->Get_AsText(row)));
    return texts;
}

void TP_DS_Remove_orders::Remove_Orders() {
    // A failed delete fails the process: its transaction rolls back.
    if (const int result =
            Remove_Open_Orders(session_id(), Column_Texts("ORDER_ID"), Column_Texts("RESERVE_ID"));
        result != 0)
        Set_Session_Error_No(session_id(), result);
}

}  // namespace qzv
