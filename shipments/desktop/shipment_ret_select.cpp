// The returned-shipment picker.
#include "shipments/desktop/shipment_ret_select.h"

#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/desktop/money_set_forms.h"
#include "shipments/shipment_status_docs.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/data_control.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Lets the user tick returned shipments and leaves their numbers in selected_shipment_list for the
// caller. The fill button reads the receiver's shipments and adds the ones not yet in the grid;
// the process step then rebuilds the list from the ticked rows, and the picker closes after the
// commit. The caller sets for_branch before the fill, since it is passed to the read. The fill
// also empties the result list, so numbers gathered earlier do not outlast a new fill.
constexpr const char* Ret_Select_Form_Id = "DS_SHIPMENT_RET_SELECT";

// Only select_col can be edited. The fill writes the cells by column id, so a column added here
// stays empty until Fill_RET_BtnClick sets it as well.
constexpr T_Cash_Grid_Column Ret_Select_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "#", "#", CONTROL_IS_DISPLAYED_NON_STOP},
    {"DS_SHIPMENT", IS_EDIT_COLUMN, "", "البوليصة", "Shipment", CONTROL_IS_DISPLAYED_NON_STOP, 0,
     false, false, "DS_SHIPMENT"},
    {"SHIPMENT_DATE", IS_EDIT_COLUMN, "DOC_DATE", "التاريخ", "Date", CONTROL_IS_DISPLAYED_NON_STOP},
    {"DOC_DATE", IS_EDIT_COLUMN, "DOC_DATE", "تاريخ الإستلام", "Receive Date",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"DISTR_ID", IS_EDIT_COLUMN, "DISTR_ID", "رقم العضو", "Distr Id",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"NO_OF_PACKING", IS_NUM_EDIT, "NO_OF_PACKING", "عدد الكراتين", "No. Of Packing",
     CONTROL_IS_DISPLAYED_NON_STOP, 0, true},
    {"SHIPMENT_AMOUNT", IS_NUM_EDIT, "SHIPMENT_AMOUNT", "قيمة المســتند", "ORG. BALANCE",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true},
    {"select_col", IS_CHECK_COLUMN, "", "إختيار", "Choose", CONTROL_IS_EDITED},
};

}  // namespace

TDS_SHIPMENT_RET_SELECT::TDS_SHIPMENT_RET_SELECT(plat::Component* owner) : O_PForm(owner) {}

void TDS_SHIPMENT_RET_SELECT::Design() {
    Set_Dialog_Frame(this, Ret_Select_Form_Id, 760, 480, "البوالص المرتجعة", "Returned Shipments");
    O_PFrmProp* prop = Place_Process_Properties(this, Ret_Select_Form_Id);
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    // Closing is tied to the commit and not to the work step, so the picker stays open until the
    // process has got that far.
    prop->After_Commit = [this](plat::Component* sender) { O_PFrmProp1After_Commit(sender); };
    auto* receiver = plat::Make<O_EDIT>(this);
    Place_Captioned(receiver, this, "RECEIVER", 10, 44, 330, 130, "المستلم", "Receiver",
                    CONTROL_IS_EDITED);
    receiver->set_Dict_ID("DS_SHIPMENT_RECEIVER");
    receiver->set_Button_Visible(true);
    RECEIVER = receiver;
    Fill_RET_Btn = Place_Dialog_Button(this, "Fill_RET_Btn", 360, 44, "ملئ البيانات", "Fill Data");
    Fill_RET_Btn->set_OnClick([this](plat::Component* sender) { Fill_RET_BtnClick(sender); });
    Shipment_Grid = Place_Control<O_Grid>(this, "Shipment_Grid", 10, 80, 740, 360);
    Shipment_Grid->set_ID("Shipment_Grid");
    Add_Cash_Grid_Columns(*Shipment_Grid, Ret_Select_Columns);
    // The user cannot append rows by hand; they come from the fill.
    Shipment_Grid->set_Append(Logic_False);
    Place_Below_Process_Bar(*this);
}

// Adds to the grid without clearing it, so the shipments of several receivers can be gathered by
// changing RECEIVER and filling again, and ticks already made are kept. If the read fails, the
// grid stays as it was, but the result list has already been emptied.
void TDS_SHIPMENT_RET_SELECT::Fill_RET_BtnClick(plat::Component*) {
    selected_shipment_list.clear();
    std::vector<std::string> shipments;
    if (const int read = Read_Returned_Shipments(session_id(), Trim_Text(RECEIVER->AsText()),
                                                 for_branch, shipments);
        read != 0) {
        Show_Error_Msg(Language(), read);
        return;
    }
    for (const std::string& shipment : shipments) {
        bool listed = false;
        // Stops at the first match. New rows join the grid inside the outer loop, so a number that
        // occurs twice in the read is also listed once: with A listed and A, B, B read, only one B
        // is added.
        for (int row = 1; row <= Shipment_Grid->Row_Count() && !listed; ++row)
            listed = Trim_Text(Shipment_Grid->Get_astext("DS_SHIPMENT", row)) == shipment;
        if (listed) continue;
        O_Flds keys, ship;
        keys.Add_Text_Fld("DS_SHIPMENT", shipment);
        // The record is read before a row is taken, so a shipment that cannot be read is left out
        // without a message and leaves no blank row behind.
        if (Get_Sql_Rec(session_id(),
                        {"Select DOC_DATE, DISTR_ID, NO_OF_PACKING, SHIPMENT_AMOUNT",
                         "From &DS_SHIPMENT_TBL Where DS_SHIPMENT = :DS_SHIPMENT"},
                        &keys, ship) != 0)
            continue;
        const int row = Shipment_Grid->Get_New_Row();
        Shipment_Grid->Set_astext("DS_SHIPMENT", row, shipment);
        // Both date columns show the shipment's DOC_DATE.
        for (const char* date : {"SHIPMENT_DATE", "DOC_DATE"})
            Shipment_Grid->Set_astext(date, row, ship.AsDate("DOC_DATE"));
        Shipment_Grid->Set_astext("DISTR_ID", row, Trim_Text(ship.AsText("DISTR_ID")));
        for (const char* number : {"NO_OF_PACKING", "SHIPMENT_AMOUNT"})
            Shipment_Grid->Set_astext(number, row, ship.AsText(number));
    }
    // The totals are worked out once, after the last row is in, and cover the rows of earlier
    // fills too.
    for (const char* number : {"NO_OF_PACKING", "SHIPMENT_AMOUNT"})
        Shipment_Grid->get_column_by_id(number)->Calc_Total();
}

void TDS_SHIPMENT_RET_SELECT::O_PFrmProp1DoIt(plat::Component*) {
    // Started afresh so that running the process again does not list a shipment twice. With no row
    // ticked the list ends up empty, which the caller has to expect.
    selected_shipment_list.clear();
    for (int row = 1; row <= Shipment_Grid->Row_Count(); ++row)
        if (Shipment_Grid->Get_aslogic("select_col", row) == Logic_True)
            selected_shipment_list.push_back(
                Trim_Text(Shipment_Grid->Get_astext("DS_SHIPMENT", row)));
}

void TDS_SHIPMENT_RET_SELECT::O_PFrmProp1After_Commit(plat::Component*) { Close(); }

}  // namespace qzv
