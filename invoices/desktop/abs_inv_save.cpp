// The invoice form's save and delete: the checks before the header and lines are written, the
// checks and writes after them in the same transaction (the stock voucher, the sales order, the
// delivered quantities, the distributor's hold and extra status), and the undoing on delete.
#include <algorithm>
#include <string>
#include <unordered_set>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/kernel/distr_extra_data.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/ds_module_state.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/inv_rule_services.h"
#include "invoices/inv_save_rules.h"
#include "stock/inv_item_quantities.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The numbers given to Show_Error_Msg. The checks return them as their result, with 0 meaning no
// error, so none of them may be 0.
constexpr int Inv_Save_Msg_Empty_Shipment = 20052;
constexpr int Inv_Save_Msg_Held_Distr = 20061;
constexpr int Inv_Save_Msg_Empty_Grid = -1188;
constexpr int Inv_Save_Msg_Offers_Not_Recalculated = 20024;
constexpr int Inv_Save_Msg_Not_Validated = -1106;
constexpr int Inv_Save_Msg_St_Qty_Over_Qty = 20042;
constexpr int Inv_Save_Msg_Incorrect_Total = 20032;

// Amounts agree when equal at three decimals.
bool Inv_Save_Same_Amount(long double a, long double b) {
    // Both sides are rounded before they are compared, which is not the same as a tolerance:
    // 10.0001 and 10.0004 agree as 10.000, while 10.0004 and 10.0006 differ as 10.000 and 10.001.
    return Round_Num(3, a) == Round_Num(3, b);
}

}  // namespace

// F_In_Save spans these events: Before_Save sets it, and a refusal there, the commit or the
// rollback clears it. After_Commit relies on it to tell whether the invoice should join a
// shipment.
void TD_E_ABS_INV::Bind_Save_Events() {
    f_prop->Before_Save = [this](T_Logic& result) { O_DEFrmProp1Before_Save(result); };
    f_prop->After_Save = [this](T_Logic& result) { O_DEFrmProp1After_Save(result); };
    f_prop->Before_Delete = [this](T_Logic& result) { O_DEFrmProp1Before_Delete(result); };
    f_prop->After_Delete = [this](T_Logic& result) { O_DEFrmProp1After_Delete(result); };
    f_prop->After_Commit = [this](plat::Component* sender) { O_DEFrmProp1After_Commit(sender); };
    f_prop->After_Rollback = [this](plat::Component*) { F_In_Save = Logic_False; };
}

bool TD_E_ABS_INV::Has_Fees_Item() {
    const std::string fees_item = Trim_Upper_Text(DS_Param("DS_NEW_DISTR_FEES_ITEM"));
    // Without a fees item in the parameters the answer is no. Going on with an empty name would
    // match any blank line of the grid.
    if (fees_item.empty()) return false;
    O_Column* item = f_grid->get_column_by_id("ITEM_ID");
    for (int row = 1; row <= f_grid->Row_Count(); ++row)
        if (Trim_Upper_Text(item->Get_AsText(row)) == fees_item) return true;
    return false;
}

// ---- Before save ------------------------------------------------------------------------------

void TD_E_ABS_INV::O_DEFrmProp1Before_Save(T_Logic& result) {
    // The checks run one after another while result is still true, so the first refusal ends them
    // and the user sees one message. The values are completed further down, once all checks have
    // passed.
    F_In_Save = Logic_True;
    result = Logic_True;
    const bool is_new = RecExist() != Logic_True;
    if (Is_credit_Invoice(Inv_Type()) && Is_Empty_Text(Ctrl_Text("DS_SHIPMENT"))) {
        Show_Error_Msg(Language(), Inv_Save_Msg_Empty_Shipment);
        result = Logic_False;
    }
    if (result == Logic_True) {
        // After_Commit announces free fees by this flag, so it is cleared here lest an earlier
        // save's news be shown again.
        f_new_distr_inv_is_updated = false;
        result = Check_Distr_Hold();
    }
    if (result == Logic_True) {
        // Write_Stock_Voucher adds the keys of the voucher to both lists; without this, keys from
        // an earlier save would stay among them.
        F_A9_S_Serial_List.clear();
        F_AA_S_Serial_List.clear();
        if (f_grid->Empty_Data() == Logic_True) {
            Show_Error_Msg(Language(), Inv_Save_Msg_Empty_Grid);
            result = Logic_False;
        }
    }
    if (result == Logic_True && F_Change_Flag == Logic_True) {
        Show_Error_Msg(Language(), Inv_Save_Msg_Offers_Not_Recalculated);
        result = Logic_False;
    }
    if (result == Logic_True) result = Check_Items_Validated();
    if (result == Logic_True && is_new) result = Check_Stock_Qty_Lines();
    if (result == Logic_True && is_new) {
        if (const int msg = Check_Prize_Qtys(); msg != 0) {
            Show_Error_Msg(Language(), msg);
            result = Logic_False;
        }
    }
    if (result == Logic_True) {
        // The order matters. The handling fee comes before the totals so that they include it.
        // Once the zero rows are removed, Calc_Items_Totals prices the remaining lines and takes
        // the totals again. The free fees come last because they read the final TOTAL_BP.
        Set_Period_No();
        Add_Handling_Fee();
        Calc_Grid_Totals();
        Calc_Non_Stock_Total();
        if (!Is_Return_Invoice(Inv_Type())) Set_OFFER_CALC_DATE();
        Update_Weights();
        Remove_Zero_Rows();
        Calc_Items_Totals();
        Calc_Activation_Amount();
        Apply_New_Distr_Free_Fees();
    }
    // The verdict is kept for the later events, and a refused save is no longer counted as being
    // in progress.
    F_No_error_Flag = result;
    if (result != Logic_True) F_In_Save = Logic_False;
}

T_Logic TD_E_ABS_INV::Check_Distr_Hold() {
    // An invoice that carries the fees item passes even for a held distributor, since saving it is
    // what lifts the hold, in Release_Distr_Hold. The hold is not even read then.
    if (Has_Fees_Item() || !Distr_Is_Held(session_id(), Ctrl_Text("DISTR_ID"))) return Logic_True;
    Show_Error_Msg(Language(), Inv_Save_Msg_Held_Distr);
    return Logic_False;
}

T_Logic TD_E_ABS_INV::Check_Items_Validated() {
    // Stored invoices and returns are not checked against the list of validated items.
    if (RecExist() == Logic_True || Is_Return_Invoice(Inv_Type())) return Logic_True;
    O_Column* items = f_grid->get_column_by_id("ITEM_ID");
    // The validated items, upper-cased as they are listed, looked up at once.
    std::unordered_set<std::string> validated;
    for (int i = 0; i < F_Inv_Items_List.count(); ++i)
        validated.insert(Upper_Text(F_Inv_Items_List[i]));
    // Trimming the cell must not run the item's validation again.
    auto kept = items->OnCellChange;
    // The handler is taken off for the loop and put back after it. A refusal therefore leaves the
    // loop with break: a return there would leave the column without its handler.
    items->OnCellChange = nullptr;
    T_Logic result = Logic_True;
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        const std::string text = items->Get_AsText(row);
        const std::string item = Trim_Text(text);
        if (item.empty()) continue;
        // The cell is written only when trimming changes it: " A12" becomes "A12", while "A12" is
        // left alone.
        if (item != text) items->Set_AsText(row, item);
        if (!validated.contains(Upper_Text(item))) {
            Show_Error_Msg(Language(), Inv_Save_Msg_Not_Validated);
            result = Logic_False;
            break;
        }
    }
    items->OnCellChange = std::move(kept);
    return result;
}

T_Logic TD_E_ABS_INV::Check_Stock_Qty_Lines() {
    if (Is_Return_Invoice(Inv_Type())) return Logic_True;
    // The columns found once for all the rows.
    O_Column* item = f_grid->get_column_by_id("ITEM_ID");
    O_Column* gift_type = f_grid->get_column_by_id("GIFT_TYPE");
    O_Column* st_qty_column = f_grid->get_column_by_id("ST_QTY");
    O_Column* qty = f_grid->get_column_by_id("QTY");
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        if (Is_Empty_Text(item->Get_AsText(row))) continue;
        // A line without a gift type becomes type 0, the value the price and BP rules treat as an
        // ordinary sale line.
        if (Is_Empty_Text(gift_type->Get_AsText(row))) gift_type->Set_AsNum(row, 0);
        const long double st_qty = st_qty_column->Get_AsNum(row);
        // With QTY 5, an ST_QTY of 6 is refused, while 5 or 0 passes. The first such line ends the
        // check.
        if (st_qty > 0 && qty->Get_AsNum(row) < st_qty) {
            // The message names the line by its COUNTER value, which need not equal the grid row.
            const std::string counter = Cell_Text("COUNTER", row);
            Show_Error_Msg_Ext(Language(), Inv_Save_Msg_St_Qty_Over_Qty,
                               " - السطر رقم : " + counter, " - line no : " + counter, Logic_True);
            return Logic_False;
        }
    }
    return Logic_True;
}

void TD_E_ABS_INV::Apply_New_Distr_Free_Fees() {
    // Free fees are considered for a sale to a distributor whose PERSONAL_BP is still 0; an empty
    // field is read as a number here too.
    if (Is_Return_Invoice(Inv_Type()) || Str_To_Num(Ctrl_Text("PERSONAL_BP")) != 0) return;
    std::string date = Ctrl_Text("DOC_DATE");
    // An invoice taken from an order is judged by the order's date. F_Order_Date is filled when
    // SO_ID is validated, so if it is empty DOC_DATE is used instead.
    if (!Is_Empty_Text(Ctrl_Text("SO_ID")) && !F_Order_Date.empty()) date = F_Order_Date;
    // The two dates are compared as trimmed text, not as dates, so they match only when written in
    // the same form.
    if (Trim_Text(Ctrl_Text("JOIN_DATE")) != Trim_Text(date)) return;
    bool done = false;
    // TOTAL_BP is passed as a whole number with its fraction cut off: 149.9 goes over as 149. The
    // flag done tells whether the fees were made free, and After_Commit shows that to the user.
    Make_New_Distr_Fees_Free(session_id(), Ctrl_Text("DISTR_ID"), Ctrl_Text("DOC_DATE"), done,
                             static_cast<long long>(Str_To_Num(Ctrl_Text("TOTAL_BP"))));
    f_new_distr_inv_is_updated = done;
}

// ---- After save -------------------------------------------------------------------------------

void TD_E_ABS_INV::O_DEFrmProp1After_Save(T_Logic& result) {
    // Header and lines are already written in the open transaction, so a false result here refuses
    // them together with the writes made below. The checks come before the voucher and the order,
    // so a wrong total stops the save before either is touched.
    result = Logic_True;
    const bool is_new = RecExist() != Logic_True;
    const bool sale = !Is_Return_Invoice(Inv_Type());
    // Takes the number a check or write returned: 0 changes nothing, anything else is shown and
    // turns result false. Nothing here turns it back to true, so the steps that test it are
    // skipped from then on.
    auto refuse = [&](int error) {
        if (error == 0) return;
        Show_Error_Msg(Language(), error);
        result = Logic_False;
    };
    if (Is_credit_Invoice(Inv_Type()) && Is_Empty_Text(Ctrl_Text("DS_SHIPMENT")))
        refuse(Inv_Save_Msg_Empty_Shipment);
    if (result == Logic_True) refuse(Check_Branch_Prefix(Ctrl_Text("DOC_ID")));
    // The shown tax must add up: a NET_VAL of 100 with an INV_ADD_TAX of 14 needs a TAXED_NET of
    // 114.
    if (result == Logic_True && !Inv_Save_Same_Amount(Str_To_Num(Ctrl_Text("NET_VAL")) +
                                                          Str_To_Num(Ctrl_Text("INV_ADD_TAX")),
                                                      Str_To_Num(Ctrl_Text("TAXED_NET"))))
        refuse(Inv_Save_Msg_Incorrect_Total);
    if (result == Logic_True) refuse(Check_Net_Total());
    // The stock check lists its short lines itself.
    if (result == Logic_True && is_new && Check_Stock_Availability() != 0) result = Logic_False;
    // Complements the check on the form's own figures: the stored lines of this invoice are held
    // against the sum of the grid.
    if (result == Logic_True) refuse(Check_Saved_Totals());
    // The voucher is written on every save, as a changed invoice may have changed lines. The order
    // and the delivered quantities below are handled once, when the invoice is new.
    if (result == Logic_True) refuse(Write_Stock_Voucher());
    if (result == Logic_True && is_new) refuse(Close_Sales_Order("S"));
    if (result == Logic_True && is_new && sale)
        refuse(Update_Inv_Dlv_Qty(session_id(), Inv_Type(), Ctrl_Text("DOC_ID")));
    if (result == Logic_True && DS_Self_Contractor() == Logic_True) {
        O_Flds extra;
        // Only a distributor whose extra status is "REG" is made active. If the extra data cannot
        // be read the status is left alone and the save goes on.
        if (Get_Distr_Extra_Flds(session_id(), Ctrl_Text("DISTR_ID"), extra) == 0 &&
            Trim_Text(extra.AsText("DISTR_EXTRA_STATUS")) == "REG")
            refuse(Set_Distr_Extra_Active(session_id(), Ctrl_Text("DISTR_ID")));
    }
    Release_Distr_Hold();
    F_No_error_Flag = result;
}

// Summed from the rows at each call rather than read from a total control, so the checks that use
// it do not depend on whether the shown totals are up to date.
long double TD_E_ABS_INV::Total_Price_Footer() {
    O_Column* total_price = f_grid->get_column_by_id("TOTAL_PRICE");
    long double footer = 0;
    for (int row = 1; row <= f_grid->Row_Count(); ++row) footer += total_price->Get_AsNum(row);
    return footer;
}

int TD_E_ABS_INV::Check_Net_Total() {
    return Inv_Save_Same_Amount(Total_Price_Footer(), Str_To_Num(Ctrl_Text("NET_VAL")))
               ? 0
               : Inv_Save_Msg_Incorrect_Total;
}

int TD_E_ABS_INV::Check_Saved_Totals() {
    return Check_Inv_Detail_Total(session_id(), Inv_Type(), Ctrl_Text("DOC_ID"),
                                  Total_Price_Footer());
}

void TD_E_ABS_INV::Release_Distr_Hold() {
    // The qzv:: is needed: inside the class the plain name finds this method, which takes no
    // arguments and hides the function of the same name.
    if (Has_Fees_Item()) qzv::Release_Distr_Hold(session_id(), Ctrl_Text("DISTR_ID"));
}

// ---- The stock voucher ------------------------------------------------------------------------

int TD_E_ABS_INV::Write_Stock_Voucher() {
    T_Inv_Voucher voucher;
    voucher.Inv_Type = Inv_Type();
    voucher.Doc_Id = Ctrl_Text("DOC_ID");
    voucher.Doc_Date = Ctrl_Text("DOC_DATE");
    voucher.Store_Id = Ctrl_Text("STORE_ID");
    voucher.Distr_Id = Ctrl_Text("DISTR_ID");
    // The voucher number the form already holds, empty if it has none; after a successful write
    // the number comes back in the same field.
    voucher.Voucher_Id = Trim_Text(Ctrl_Text("STOCK_VOUCHER_ID"));
    // The columns found once for all the rows.
    O_Column* item = f_grid->get_column_by_id("ITEM_ID");
    O_Column* pack_units = f_grid->get_column_by_id("P_UNITS_COL");
    O_Column* st_qty = f_grid->get_column_by_id("ST_QTY");
    O_Column* cost = f_grid->get_column_by_id("ITEM_COST");
    O_Column* weight = f_grid->get_column_by_id("ITEM_WEIGHT");
    O_Column* item_type = f_grid->get_column_by_id("ITEM_TYPE");
    O_Column* gift_type = f_grid->get_column_by_id("GIFT_TYPE");
    // A negative row count turned into an unsigned size would ask for an enormous reserve, hence
    // the floor of 0.
    voucher.Lines.reserve(static_cast<std::size_t>(std::max(f_grid->Row_Count(), 0)));
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        T_Inv_Voucher_Line line;
        line.Item_Id = item->Get_AsText(row);
        line.Gift_Type = static_cast<int>(gift_type->Get_AsNum(row));
        line.Pack_Units = pack_units->Get_AsNum(row);
        line.St_Qty = st_qty->Get_AsNum(row);
        line.Item_Cost = cost->Get_AsNum(row);
        line.Item_Weight = weight->Get_AsNum(row);
        // ITEM_TYPE 1 marks a non-stock line, the same test Calc_Non_Stock_Total uses. Such lines
        // are still passed on, marked, and not dropped here.
        line.Non_Stock = static_cast<int>(item_type->Get_AsNum(row)) == 1;
        voucher.Lines.push_back(std::move(line));
    }
    const int result = Write_Inv_Stock_Voucher(session_id(), voucher);
    // Success without a record key leaves STOCK_VOUCHER_ID and the key lists as they are.
    if (result != 0 || voucher.Record_Key.empty()) return result;
    // Put back on the form because the delete finds the voucher by this number.
    set_Ctrl_Text("STOCK_VOUCHER_ID", voucher.Voucher_Id);
    F_A9_S_Serial_List.add(voucher.Record_Key);
    for (int i = 0; i < voucher.Line_Keys.count(); ++i)
        F_AA_S_Serial_List.add(voucher.Line_Keys[i]);
    return 0;
}

int TD_E_ABS_INV::Delete_Invoice_Stock_Voucher() {
    return Delete_Inv_Voucher_By_Id(session_id(), Inv_Type(),
                                    Trim_Text(Ctrl_Text("STOCK_VOUCHER_ID")));
}

// ---- Delete -----------------------------------------------------------------------------------

void TD_E_ABS_INV::O_DEFrmProp1Before_Delete(T_Logic& result) {
    // A sales order that cannot be reopened refuses the delete.
    const int reopened = Close_Sales_Order("D");
    // The order is reopened before the invoice is deleted, and a failure here stops the delete
    // with its message.
    if (reopened != 0) Show_Error_Msg(Language(), reopened);
    result = Bool_To_Logic(reopened == 0);
}

void TD_E_ABS_INV::O_DEFrmProp1After_Delete(T_Logic& result) {
    result = Logic_True;
    // Without a stored record there is no voucher to remove, and the delete counts as successful.
    if (RecExist() != Logic_True) return;
    const int deleted = Delete_Invoice_Stock_Voucher();
    if (deleted != 0) Show_Error_Msg(Language(), deleted);
    // A voucher that cannot be deleted refuses the delete, so the invoice does not go while its
    // stock movement stays.
    result = Bool_To_Logic(deleted == 0);
}

}  // namespace qzv
