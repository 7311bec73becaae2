// The invoice's hand-over to its shipment form beyond the invoice number: the shipment place
// and company typed on a credit invoice, the stock issue vouchers of the programme reserve
// invoices of the sales order the invoice ships and the bonuses of the order's distributors.
#include <string>

#include "core/data_table.h"
#include "core/text_basics.h"
#include "data/transaction_writes.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/inv_open_lines.h"
#include "shipments/desktop/shipment_deduct_grids.h"
#include "ui/controls/data_control.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The shipment form's control of the id when shown, else the one of the second id when shown;
// none when neither is.
O_Control* Inv_Ship_Shown_Ctrl(o_preForm& shipment, const char* id, const char* second) {
    for (const char* name : {id, second})
        if (auto* control = dynamic_cast<O_Control*>(shipment.Find_Component(name));
            control != nullptr && control->Visible())
            return control;
    return nullptr;
}

// The column of that id of the first grid of the form that has one; none when absent.
O_Column* Inv_Ship_Grid_Column(const plat::Component& owner, std::string_view id) {
    for (plat::Component* c : owner.Components()) {
        if (auto* grid = dynamic_cast<O_Grid*>(c))
            if (O_Column* column = grid->get_column_by_id(id)) return column;
        if (O_Column* column = Inv_Ship_Grid_Column(*c, id)) return column;
    }
    return nullptr;
}

}  // namespace

void TD_E_ABS_INV::Copy_Shipment_Place(o_preForm& shipment) {
    const std::string type = Inv_Type();
    if (DS_Param("DS_SHIPMENT_PLACE_IN_INVOICE") != "1" || (type != "CR" && type != "RD")) return;
    const struct {
        const char *id, *second;
    } copies[] = {{"DS_SHIPMENT_PLACE", "DS_SHIPMENT_PLACE_2"},
                  {"DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP_2"}};
    for (const auto& copy : copies)
        if (O_Control* control = Inv_Ship_Shown_Ctrl(shipment, copy.id, copy.second)) {
            control->set_AsText(Ctrl_Text(copy.id));
            control->Force_DoValidate();
        }
}

T_Logic TD_E_ABS_INV::Fill_Order_Stock_Docs(o_preForm& shipment) {
    const std::string order = Ctrl_Text("SO_ID");
    if (Is_Return_Invoice(Inv_Type()) || Is_Empty_Text(order)) return Logic_False;
    const int result = Write_In_Session_Transaction(session_id(), [&] {
        if (const int error = Fill_Shipment_Stock_Docs(Inv_Ship_Grid_Column(shipment, "ST_DOC_ID"));
            error != 0)
            return error;
        // The bonuses of the order's distributors go to the shipment as its deductions.
        std::string offer_date;
        Get_Offer_Date(offer_date);
        return Pay_Bonus_For_Order(shipment, Ctrl_Text("DS_SHIPMENT"), order, Ctrl_Text("DOC_DATE"),
                                   offer_date);
    });
    return Bool_To_Logic(result == 0);
}

int TD_E_ABS_INV::Fill_Shipment_Stock_Docs(O_Column* column) {
    if (column == nullptr || column->Parent_Grid() == nullptr) return 0;
    O_Data_Table vouchers;
    if (const int issued = Issue_Reserve_Invoices(session_id(), Ctrl_Text("DS_SHIPMENT"),
                                                  Ctrl_Text("SO_ID"), vouchers, Inv_Type());
        issued != 0)
        return issued;
    O_Custom_Grid& grid = *column->Parent_Grid();
    O_Column* origin = grid.get_column_by_id("ORG_VOU");
    O_Column* distr = grid.get_column_by_id("ST_DISTR_ID");
    O_Column* weight = grid.get_column_by_id("STOCK_WEIGHT");
    for (int v = 0; v < vouchers.Rows_Count(); ++v) {
        const int row = grid.Get_New_Row();
        column->Set_AsText(row, vouchers.Get_Cell_AsText("ST_DOC_ID", v));
        column->force_Validate_Cell(row);
        if (origin != nullptr) origin->Set_AsText(row, vouchers.Get_Cell_AsText("ORG_VOU", v));
        if (distr != nullptr) {
            distr->Set_AsText(row, vouchers.Get_Cell_AsText("DISTR_ID", v));
            distr->force_Validate_Cell(row);
        }
        if (weight != nullptr) weight->Set_AsNum(row, vouchers.Get_Cell_AsNum("STOCK_WEIGHT", v));
    }
    return 0;
}

}  // namespace qzv
