// The invoice form's side of a sales order taken into the invoice: the orders SO_ID offers and
// accepts, the header and lines taken from the chosen order, and the order closed when the
// invoice is saved and reopened when it is deleted.
#include <vector>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/sales_order_link.h"
#include "ui/controls/data_control.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

// Both filters are built at the moment the control asks, from the form's values as they then
// stand, so a changed distributor or invoice type counts without binding again.
void TD_E_ABS_INV::Bind_Order_Events() {
    O_CustomControl* order = Ctrl("SO_ID");
    order->set_Search_Query_Filter_Event([this](O_CustomControl* sender, O_Flds&) {
        sender->set_SQL_Where(Sales_Order_Search_Where(Order_Filter_Facts()));
    });
    order->set_valid_Filter_Event([this](O_CustomControl* sender) {
        sender->set_Valid_Filter(Sales_Order_Valid_Filter(Order_Filter_Facts()));
    });
    dynamic_cast<O_Control*>(order)->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { SO_ID_Validate(sender, ok); });
}

// The search, the valid filter and the refusal check all take their facts from here, so the three
// judge an order by the same values. A new condition belongs here, not in one of them.
T_Order_Filter_Facts TD_E_ABS_INV::Order_Filter_Facts() {
    T_Order_Filter_Facts facts;
    facts.Loc_Id = Ctrl_Text("LOC_ID");
    facts.Inv_Type = Inv_Type();
    facts.Distr_Id = Trim_Text(Ctrl_Text("DISTR_ID"));
    facts.Shipment_Category = get_extra_value("SHIPMENT_CATEGORY");
    facts.Max_Order = get_extra_asnum("MAX_ORDER");
    facts.Order_Stamp = get_extra_value("ORDER_STAMP");
    facts.Per_Inv_Type = DS_Param("DS_SO_CASH_CREDIT") == "1";
    return facts;
}

void TD_E_ABS_INV::SO_ID_Validate(O_Control* sender, T_Logic& ok) {
    O_Flds order;
    if (Valid_Foreign_Id(sender, Logic_False, &order) != 0) {
        ok = Logic_False;
        return;
    }
    // The check passed but brought no order fields, so there is nothing to copy: the header and
    // lines stay, and ok keeps the value it came with.
    if (order.count() == 0) return;
    const T_Order_Refusal refusal =
        Order_Refusal(Order_Filter_Facts(), Trim_Text(order.get_text("ADELIVERY")));
    if (refusal != T_Order_Refusal::None) {
        Show_Info_Msg(Language(), Order_Refusal_AText(refusal), Order_Refusal_LText(refusal));
        ok = Logic_False;
        return;
    }
    // Kept for the save: Apply_New_Distr_Free_Fees compares this date, not DOC_DATE, with
    // JOIN_DATE when the invoice has an order.
    F_Order_Date = order.get_text("DOC_DATE");
    Fill_Distr_Header(order);
    Fill_Grid_From_Order();
    // The distributor-hold check comes with the saving work.
    if (DS_Param("DS_USE_ORDER_DATE_WITH_PROGRAMS") == "1")
        set_footer_panel_label2_text("تاريخ امر البيع = " + F_Order_Date,
                                     "Order Date = " + F_Order_Date);
}

void TD_E_ABS_INV::Fill_Distr_Header(O_Flds& fields) {
    auto* distr = dynamic_cast<O_Control*>(Ctrl("DISTR_ID"));
    distr->set_AsText(fields.get_text("DISTR_ID"));
    T_Logic valid = Logic_True;
    Distr_Id_Validate(distr, valid);
    auto* remarks = dynamic_cast<O_Control*>(Ctrl("REMARKS"));
    remarks->set_AText(fields.get_text("AREMARKS"));
    remarks->set_LText(fields.get_text("LREMARKS"));
    // An empty value in the order does not wipe what the form already holds.
    for (const char* id : {"DS_SHIPMENT_PLACE", "DS_SHIPMENT_COMP"})
        if (!Is_Empty_Text(fields.get_text(id))) set_Ctrl_Text(id, fields.get_text(id));
}

int TD_E_ABS_INV::Fill_Grid_From_Order() {
    f_grid->Init_Data();
    std::vector<T_Order_Line> lines;
    if (Load_Order_Invoice_Lines(session_id(), Trim_Text(Ctrl_Text("SO_ID")), Inv_Type(),
                                 DS_Param("DS_SO_CASH_CREDIT") == "1", lines) == 0)
        for (const T_Order_Line& line : lines) {
            const int row = f_grid->Get_New_Row();
            f_grid->set_Current_Row(row);
            O_Column* item = f_grid->get_column_by_id("ITEM_ID");
            // The item goes first because its validation starts the line afresh: quantities,
            // prices or BP written before it would be lost.
            item->Set_AsText(row, line.Item_Id);
            item->Validate_Cell(row);
            O_Column* st_qty = f_grid->get_column_by_id("ST_QTY");
            // The order's quantity fills both ST_QTY and QTY, so an order line of 3 starts with 3
            // in each and passes the save's check that ST_QTY is not above QTY.
            st_qty->Set_AsNum(row, line.Qty);
            st_qty->Validate_Cell(row);
            set_Cell_Num("QTY", row, line.Qty);
            set_Cell_Num("UNIT_PRICE", row, line.Unit_Price);
            set_Cell_Num("ITEM_BP", row, line.Item_BP);
            set_Cell_Num("ITEM_BV", row, line.Item_BV);
            set_Cell_Text("SEARCH_FILTER", row, Order_Row_Filter);
            Recalc_prices(row);
        }
    // Runs even when the order could not be read or has no lines, so TOTAL_BP and TOTAL_BV match
    // the rows now in the grid.
    Calc_Grid_Totals();
    return 0;
}

// "S" closes the order and any other kind reopens it; the delete passes "D". The result is 0 or
// the number of the message for the caller to show.
int TD_E_ABS_INV::Close_Sales_Order(std::string_view kind) {
    return Close_Sales_Order_Rows(session_id(), Trim_Text(Ctrl_Text("SO_ID")), kind == "S",
                                  Ctrl_Text("DOC_ID"));
}

}  // namespace qzv
