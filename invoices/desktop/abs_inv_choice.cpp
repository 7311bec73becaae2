// The invoice form's checks and choice around the filling of the offers: the shower and
// item-share rule that must hold before the offers are filled, and the programme choice in which
// the operator decides which programmes and invoice offers the distributor takes.
#include "core/numbers.h"
#include "data/message_boxes.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/desktop/choose_program_form.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/inv_shower_rules.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_data_helpers.h"

namespace qzv {

int TD_E_ABS_INV::Check_Invoice_Rules() {
    O_Data_Table lines;
    Copy_Grid_To_Data_Table(*Items_Grid(), lines);
    std::string date, inv_id;
    Get_Rule_Date(date);
    Get_Rule_Inv_Id(inv_id);
    const int result = Check_Inv_Rules(session_id(), Is_Return_Invoice(Inv_Type()), Inv_Type(),
                                       lines, date, inv_id);
    if (result != 0) Show_Error_Msg(Language(), result);
    return result;
}

void TD_E_ABS_INV::Run_Programme_Choice(TD_E_ABS_INV& form, C_DS_Offer_BP_List* offers,
                                        O_Data_Table& result) {
    T_Choice_Invoice invoice;
    invoice.Bp = Str_To_Num(form.Ctrl_Text("TOTAL_BP"));
    form.Get_Offer_Date(invoice.Date);
    invoice.Distr_Id = form.Ctrl_Text("DISTR_ID");
    invoice.Loc_Id = form.Ctrl_Text("LOC_ID");
    // The programme list is loaded for the offer date by the choice itself.
    Choose_Programs(form.session_id(), *form.F_DS_program_Offer_List, offers, result,
                    form.F_Internal_Process, invoice, form.Ctrl_Text("JOIN_DATE"), form.Language());
}

}  // namespace qzv
