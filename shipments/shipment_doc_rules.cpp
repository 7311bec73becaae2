// The shipment document's rules.
#include "shipments/shipment_doc_rules.h"

#include <unordered_set>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/error_log.h"
#include "data/sql_runners.h"
#include "directsales/kernel/ds_codes.h"
#include "shipments/shipment_reads.h"

namespace qzv {

// The first failed check answers, so a shipment that is not loaded gives -1106 even when its grids
// and number are empty as well.
int Check_Shipment_Before_Save(bool loaded, bool documents_empty, std::string_view shipment_id) {
    if (!loaded) return -1106;
    if (documents_empty) return -1235;
    if (Is_Empty_Value(shipment_id)) return DS_Msg_Empty_Shipment;
    return 0;
}

std::string Shipment_Save_Status(std::string_view prepare_status, std::string_view status) {
    // The preparation status is compared as trimmed text and the status as a number: "30" with "0"
    // gives "1", while "30" with "2" gives "2" back. A status is thus only lifted here, never
    // lowered.
    if (Trim_View(prepare_status) == "30" && Str_To_Num(std::string(status)) < 1) return "1";
    return std::string(status);
}

int Check_Shipment_After_Save(std::string_view session_id, std::string_view shipment_id,
                              const std::vector<std::string>& inv_ids) {
    // A refused prefix returns before Set_Invoices_Shipment, so this call points no invoice at a
    // number that fails the check.
    if (const int result = Check_Branch_Prefix(Trim_Text(shipment_id)); result != 0) return result;
    std::vector<std::string> listed;
    for (const std::string& id : inv_ids)
        if (!Is_Empty_Value(id)) listed.push_back(Trim_Text(id));
    return Set_Invoices_Shipment(session_id, listed, shipment_id);
}

int Check_Shipment_Delete(std::string_view session_id, std::string_view shipment_id) {
    // Without a number there is nothing to look documents up for, so the delete passes without a
    // read.
    if (Is_Empty_Value(shipment_id)) return 0;
    // Only the types CR and RD in the invoice table are counted; stock issues of the shipment do
    // not hold up the delete.
    const Text_Lines lines{"Select COUNT(*) AS N From &AR_INV_TBL",
                           "Where DS_SHIPMENT = " + Sql_Text_Literal(Trim_Text(shipment_id)) +
                               " And FLAG_TYPE In (" + Sql_Text_Literal("CR") + "," +
                               Sql_Text_Literal("RD") + ")"};
    O_Flds row;
    if (const int result = Get_Sql_Rec(session_id, lines, nullptr, row); result != 0) return result;
    return Str_To_Num(row.AsText("N")) > 0 ? DS_Msg_Shipment_Has_Docs : 0;
}

long double Shipment_Weight_Diff(std::string_view status, long double guid_weight,
                                 long double actual_weight, long double packages,
                                 long double packing_unit_weight) {
    // The status is tested before any weight is used, so weights already entered below status 2 do
    // not show as a difference.
    if (Str_To_Num(std::string(status)) < 2) return 0;
    // Example: scale 1050, actual 1000, 20 packages of 2 each: 1050 - 1000 - 40 = 10. A negative
    // result means the scale showed less than the goods and packing together.
    return guid_weight - actual_weight - packages * packing_unit_weight;
}

std::vector<int> Duplicate_Invoice_Rows(const std::vector<std::string>& inv_ids) {
    std::vector<int> rows;
    std::unordered_set<std::string> seen;
    // Going backwards keeps the last row of each number and lists the rows to drop from highest to
    // lowest, so a caller can remove them in that order without shifting those still to go.
    // Example: "A", "B", "A", "A" gives rows 2 and 0.
    for (int row = static_cast<int>(inv_ids.size()) - 1; row >= 0; --row) {
        const std::string id = Trim_Text(inv_ids[row]);
        if (id.empty()) continue;
        if (!seen.insert(id).second) rows.push_back(row);
    }
    return rows;
}

int Log_Duplicate_Invoice(std::string_view session_id, std::string_view shipment_id,
                          std::string_view inv_id) {
    return Write_Err_Log(session_id, "Shipment " + std::string(shipment_id) +
                                         " - remove from grid duplicated inv " +
                                         std::string(inv_id));
}

T_Shipment_Totals Shipment_Grid_Totals(const T_Shipment_Grid_Sums& sums) {
    T_Shipment_Totals totals;
    // Stock issues count in the actual weight only; the total weight below is made of invoices and
    // returns alone.
    totals.Actual_Weight = sums.Inv_Actual_Weight - sums.Ret_Actual_Weight + sums.Stock_Weight;
    totals.Total_Weight = sums.Inv_Weight - sums.Ret_Weight;
    totals.Invoices_Total = sums.Invoices;
    totals.Return_Total = sums.Returns;
    totals.Deduct_Total = sums.Deduct_Deserved + sums.Deduct_Calculated;
    // Uses the three totals set just above, so it must stay after them. Example: invoices 1000,
    // returns 100, deductions 30 and 20: 1000 - 100 - 50 = 850.
    totals.Shipment_Amount = totals.Invoices_Total - totals.Return_Total - totals.Deduct_Total;
    return totals;
}

int Update_Charge_Invoice(std::string_view session_id, const T_Charge_Writer& writer,
                          T_Charge_State& state, T_Charge_Grid_Step& grid_step) {
    // Set before the first return, so that an error or a call with nothing to do leaves the
    // caller's grid as it is.
    grid_step = T_Charge_Grid_Step::None;
    if (Is_Empty_Value(state.Distr_Id)) return 0;
    if (state.No_Charge) {
        if (Is_Empty_Value(state.Charge_Inv_Id)) return 0;
        if (const int result = Delete_Charge_Invoice(session_id, writer, state.Charge_Inv_Id);
            result != 0)
            return result;
        // Cleared only after the delete succeeded; on an error the state still names the invoice,
        // and a later call can try again.
        state.Charge_Inv_Id.clear();
        grid_step = T_Charge_Grid_Step::Remove_Row;
        return 0;
    }
    // Weight_Inv_Amount is compared but not refreshed here after a write. A caller that keeps the
    // state must bring it up to date, or the next call with the same price writes the invoice
    // again.
    if (state.Weight_Price == 0 || state.Weight_Price == state.Weight_Inv_Amount) return 0;
    const T_Charge_Doc doc{state.Distr_Id, "", state.Date, state.Shipment, state.Loc_Id, ""};
    const int result =
        Write_Charge_Invoice(session_id, writer, doc, state.Weight_Price, state.Charge_Inv_Id);
    // The row is put in the grid only when the write succeeded and there is a number to show for
    // it.
    if (result == 0 && !Is_Empty_Value(state.Charge_Inv_Id))
        grid_step = T_Charge_Grid_Step::Put_Row;
    return result;
}

}  // namespace qzv
