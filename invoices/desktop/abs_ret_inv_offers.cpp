// The return form's offer check: what stays with the distributor after the return must still earn
// the whole-invoice prizes he keeps, cover his programmes, his invoice offers and his
// selected-items offers; and the exchange check of a row marked in exchange mode.
#include <cmath>
#include <memory>
#include <string>

#include "core/data_table.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/kernel/offer_bp.h"
#include "directsales/kernel/offer_for_item.h"
#include "directsales/kernel/period_bp.h"
#include "directsales/kernel/program_offer.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/stock_queries.h"
#include "invoices/desktop/abs_ret_inv_form.h"
#include "invoices/inv_line_kinds.h"
#include "stock/inv_item_quantities.h"
#include "ui/controls/buttons.h"
#include "ui/controls/custom_control.h"
#include "ui/grids/db_grid.h"

namespace qzv {

void TD_E_Abs_Ret_Inv::Bind_Ret_Offer_Events() {
    Button("Offer_BP_Btn")->set_OnClick([this](plat::Component*) { Ret_Offer_BP_BtnClick(); });
}

// The BP this return held when it was loaded, or 0 for a new one. Callers take it off so that the
// stored version of an edited return is not counted beside the figures on the form.
long double TD_E_Abs_Ret_Inv::Ret_Loaded_BP() {
    return RecExist() == Logic_True ? Ctrl("TOTAL_BP")->Old_Value().AsNum() : 0;
}

// Shows the message of the failed check and hands back its code, so a caller reports and refuses
// in one return statement. The callers pass the BP at hand, the BP it is weighed against and the
// difference, in that order.
int TD_E_Abs_Ret_Inv::Ret_Offers_BP_Error(T_Ret_Offer_Check check, long double first,
                                          long double second, long double third) {
    const T_Ret_Offer_Msg msg = Ret_Offer_Msg(check, first, second, third);
    Show_Error_Msg_Text(Language(), Ret_Msg_Offers_BP, msg.AText, msg.LText);
    return Ret_Msg_Offers_BP;
}

// Runs the checks in order and stops at the first refusal. In exchange mode the offer steps are
// passed over, but the unmarked rows still go and the grid is still closed.
void TD_E_Abs_Ret_Inv::Ret_Offer_BP_BtnClick() {
    O_Grid* grid = Items_Grid();
    auto fail = [this] { Set_Data_Entry_Buttons(Logic_False); };
    if (Check_Items_Min_BP() != 0) return fail();
    for (int row = 1; row <= grid->Row_Count(); ++row)
        if (Is_Set_Offer_Row(static_cast<int>(Cell_Num("ITEM_TYPE", row)),
                             Cell_Num("ITEM_OFFER_INV_BP", row))) {
            Show_Error_Msg(Language(), Ret_Msg_Set_Offer);
            return fail();
        }
    if (IS_CHANGE_Inv != Logic_True) {
        // The order matters: prizes are settled from the loaded offers, the totals then take in
        // the changed prize marks, and the three checks read TOTAL_BP from the form after that.
        Load_Offers();
        Ret_BP_Offer_Prizes();
        Calc_Totals();
        if (Ret_Programs_Check() != 0 || Ret_Inv_Offers_Check() != 0 ||
            Ret_Item_Offers_Check() != 0)
            return fail();
        Set_Data_Entry_Buttons(Logic_True);
        Ret_Mark_Item_Offer_Prizes();
        Calc_Totals();
    }
    // Comes last because the prize and bonus steps above look for their rows among the unmarked
    // ones too. Clearing the flag lets Ret_Before_Save accept the lines, and the closed grid keeps
    // them as checked until the form is cleared.
    Remove_Unmarked_Rows();
    F_Change_Flag = Logic_False;
    grid->set_Enabled(false);
}

// Compares how many times the source earned each whole-invoice offer with how many times the
// staying BP still earns it, then writes the mark and the returned quantities on the matching
// prize rows.
void TD_E_Abs_Ret_Inv::Ret_BP_Offer_Prizes() {
    if (!F_DS_Offer_BP_List) return;
    const std::string org_id = Ctrl_Text("ORG_INV_ID");
    // The BP that stays on the source: less the earlier returns and this one.
    const long double earlier = Get_Ret_Inv_BP(session_id(), Inv_Type(), org_id) - Ret_Loaded_BP();
    // The fraction is cut off. With a source of 1000, 300 read as returned of which 100 is this
    // return's loaded BP, and 150.5 on the form, earlier is 200 and staying is 649.5, cut to 649.
    const long double staying =
        std::trunc(Org_Inv_Class.Total_BP - earlier - Str_To_Num(Ctrl_Text("TOTAL_BP")));
    for (int i = 0; i < F_DS_Offer_BP_List->Count(); ++i) {
        const TC_DS_OFFER_BP& offer = *F_DS_Offer_BP_List->Get_Item(i);
        // Other offers are left to Ret_Inv_Offers_Check, which skips the ones handled here.
        if (!offer.Get_Prop("FOR_ALL_INV")->Asboolean()) continue;
        const int n = offer.offer_Times(Org_Inv_Class.Total_BP), m = offer.offer_Times(staying);
        const O_Abs_Detail_Class& prizes = offer.items_Detailed();
        for (int p = 0; p < prizes.Rows_Count(); ++p) {
            const std::string item = Trim_Text(prizes.Get_Col("ITEM_ID")->Get_AsText(p));
            for (int row = 1; row <= Items_Grid()->Row_Count(); ++row) {
                if (Gift_Type(row) != ilkBP_Offer || Trim_Text(Cell_Text("ITEM_ID", row)) != item)
                    continue;
                // The OLD_ quantities go in, not the current ones, because the lines below
                // overwrite QTY and ST_QTY and a second press must start from the same figures.
                const T_Ret_Prize_Return back =
                    Ret_BP_Offer_Prize(n, m, prizes.Get_Col("QTY")->Get_AsNum(p),
                                       Cell_Num("OLD_QTY", row), Cell_Num("OLD_ST_QTY", row));
                set_Cell_Text("RETURN_ROW", row, back.Returned ? "1" : "0");
                set_Cell_Num("QTY", row, back.Qty);
                set_Cell_Num("ST_QTY", row, back.St_Qty);
            }
        }
    }
}

int TD_E_Abs_Ret_Inv::Ret_Programs_Check() {
    const std::string distr = Ctrl_Text("DISTR_ID");
    const long double bp = Str_To_Num(Ctrl_Text("TOTAL_BP"));
    if (bp == 0 || Get_DS_Params().is_porla_distr(distr)) return 0;
    const std::string date = Ctrl_Text("DOC_DATE");
    Load_Program_Offer_List(session_id(), date, *F_DS_program_Offer_List);
    const long double programs =
        F_DS_program_Offer_List->get_distr_prev_programs_bp(session_id(), distr, date);
    if (programs == 0) return 0;
    // The month of the return, or of the source when it lies in another month.
    const std::string month = Month_Start_Date(Org_Inv_Class.Doc_Date) != Month_Start_Date(date) &&
                                      !Org_Inv_Class.Doc_Date.empty()
                                  ? Org_Inv_Class.Doc_Date
                                  : date;
    const long double month_bp =
        Get_Distr_Net_BP(session_id(), distr, Month_Start_Date(month), Month_End_Date(month), "");
    // Only the change against the loaded return is passed: one loaded with 80 BP and now at 100
    // passes 20, while a new one passes the full 100.
    if (!Ret_Programs_Exceeded(month_bp, programs, bp - Ret_Loaded_BP())) return 0;
    return Ret_Offers_BP_Error(T_Ret_Offer_Check::Programs, month_bp, programs,
                               month_bp - programs);
}

// Weighs each offer that is not for the whole invoice against the BP left in the return's month at
// this location once the return is taken off. The offers are tested one by one against the same
// figure, not added together.
int TD_E_Abs_Ret_Inv::Ret_Inv_Offers_Check() {
    const std::string distr = Ctrl_Text("DISTR_ID");
    const long double bp = Str_To_Num(Ctrl_Text("TOTAL_BP"));
    if (bp == 0 || Get_DS_Params().is_porla_distr(distr) || !F_DS_Offer_BP_List) return 0;
    const std::string date = Ctrl_Text("DOC_DATE");
    const long double left =
        Get_Distr_Net_BP(session_id(), distr, Month_Start_Date(date), Month_End_Date(date),
                         "A.SL_LOC_ID=" + Sql_Text_Literal(Ctrl_Text("LOC_ID"))) -
        bp;
    for (int i = 0; i < F_DS_Offer_BP_List->Count(); ++i) {
        const TC_DS_OFFER_BP& offer = *F_DS_Offer_BP_List->Get_Item(i);
        if (offer.Get_Prop("FOR_ALL_INV")->Asboolean()) continue;
        const std::string id = offer.ID_Prop->AsText();
        int times = offer.Get_Distr_Program_Times(distr, offer.Get_Prop("FROM_DATE")->AsText(),
                                                  offer.Get_Prop("TO_DATE")->AsText());
        // The offer's own prize row in this return goes back with it.
        for (int row = 1; row <= Items_Grid()->Row_Count(); ++row)
            if (Gift_Type(row) == ilkBP_Offer && Row_Marked(row) &&
                Trim_Text(Cell_Text("DS_PRIZE_ROW_ID", row)) == id)
                times -= offer.Program_Offer_Times(Trim_Text(Cell_Text("ITEM_ID", row)),
                                                   Cell_Num("QTY", row));
        // With an OFFER_BP of 200, three times taken and one going back, 400 must be covered; with
        // 350 left, -50 goes to Ret_Inv_Offer_Fails. An offer whose prizes all go back comes to 0
        // and is not tested.
        const long double offers_bp = offer.Get_Prop("OFFER_BP")->AsNum() * times;
        if (offers_bp > 0 && Ret_Inv_Offer_Fails(left - offers_bp))
            return Ret_Offers_BP_Error(T_Ret_Offer_Check::Inv_Offers, left, offers_bp,
                                       left - offers_bp);
    }
    return 0;
}

// Limits the returned BP of an offer's selected items to what its prize row stands for. With an
// OFFER_BP of 100 and a prize row worth two times, the limit is 200, so 200 passes and 250 is
// refused.
int TD_E_Abs_Ret_Inv::Ret_Item_Offers_Check() {
    const std::string distr = Ctrl_Text("DISTR_ID");
    if (Str_To_Num(Ctrl_Text("TOTAL_BP")) == 0 || Get_DS_Params().is_porla_distr(distr)) return 0;
    O_Grid* grid = Items_Grid();
    // Each selected-items offer whose prize row is in the grid, read by its id.
    for (int prize = 1; prize <= grid->Row_Count(); ++prize) {
        if (Gift_Type(prize) != ilkSelected_Items) continue;
        auto offer = New_Offer<TC_DS_OFFER_BP>(session_id());
        offer->ID_Prop->set_AsText(Trim_Text(Cell_Text("DS_PRIZE_ROW_ID", prize)));
        if (offer->Disk2Class_By_Key() != Logic_True || Offer_BP_Kind(*offer) != 3) continue;
        const int times = offer->Program_Offer_Times(Trim_Text(Cell_Text("ITEM_ID", prize)),
                                                     Cell_Num("QTY", prize));
        // With no times the limit would be 0 and any returned BP of these items would be refused.
        if (times <= 0) continue;
        // The returned BP of the offer's selected items.
        const Text_Lines& selected = offer->f_selected_item_list();
        long double selected_bp = 0;
        for (int row = 1; row <= grid->Row_Count(); ++row)
            if (Row_Marked(row) && selected.index_of(Trim_Text(Cell_Text("ITEM_ID", row))) >= 0)
                selected_bp += Cell_Num("TOTAL_ITEM_BP", row);
        const long double offers_bp = offer->Get_Prop("OFFER_BP")->AsNum() * times;
        if (selected_bp > offers_bp)
            return Ret_Offers_BP_Error(T_Ret_Offer_Check::Item_Offers, selected_bp, offers_bp,
                                       selected_bp - offers_bp);
    }
    return 0;
}

// Collects the marked sale rows with their quantities, asks the item offers which bonus items
// those bring, and marks the bonus rows that match by kind and item.
void TD_E_Abs_Ret_Inv::Ret_Mark_Item_Offer_Prizes() {
    O_Grid* grid = Items_Grid();
    O_Data_Table items;
    items.Add_text_Column("ITEM_ID");
    items.Add_num_Column("QTY");
    for (int row = 1; row <= grid->Row_Count(); ++row) {
        const int kind = Gift_Type(row);
        if (kind == ilkOffer_Bonus || kind == ilkOffer_Bonus_Swap) {
            // Old bonus marks are cleared first, so only bonuses of the sales going back now end
            // up marked, and none when no sale is marked.
            set_Cell_Text("RETURN_ROW", row, "0");
            continue;
        }
        if (kind != ilkSale || !Row_Marked(row)) continue;
        // The result is one above the row index that the cell setters take.
        const int added = items.Add_Empty_Row() - 1;
        items.Set_Cell_AsText("ITEM_ID", added, Trim_Text(Cell_Text("ITEM_ID", row)));
        items.Set_Cell_AsNum("QTY", added, Cell_Num("QTY", row));
    }
    if (items.Rows_Count() == 0 || !F_DS_Offer_for_item_list) return;
    O_Data_Table bonus;
    F_DS_Offer_for_item_list->Get_Bonus_Items(items, bonus);
    for (int b = 0; b < bonus.Rows_Count(); ++b) {
        const std::string item = Trim_Text(bonus.Get_Cell_AsText("ITEM_ID", b));
        const int kind =
            static_cast<int>(bonus.Get_Cell_AsNum("GIFT_TYPE", b)) == ilkOffer_Bonus_Swap
                ? ilkOffer_Bonus_Swap
                : ilkOffer_Bonus;
        for (int row = 1; row <= grid->Row_Count(); ++row)
            if (Gift_Type(row) == kind && Trim_Text(Cell_Text("ITEM_ID", row)) == item)
                set_Cell_Text("RETURN_ROW", row, "1");
    }
}

int TD_E_Abs_Ret_Inv::Ret_Change_Check(int row) {
    const std::string no_inv_if_rsrv = DS_Param("DS_NO_INV_IF_RSRV");
    const int max_days = static_cast<int>(Str_To_Num(DS_Param("DS_MAX_DAYS_FOR_CHANGE")));
    // Asked first so that no balance is read when the settings call for no check.
    if (!Ret_Change_Check_Needed(no_inv_if_rsrv, max_days)) return 0;
    const std::string item = Trim_Text(Cell_Text("ITEM_ID", row));
    T_Sa_Sales_Qty_Rec balance;
    Get_Inv_Item_Balance(session_id(), F_Org_Inv_Flag_Type, Ctrl_Text("ORG_INV_ID"), balance,
                         Gift_Type(row), Cell_Text("BATCH_COL", row), item);
    // The store is asked only when the balance has a positive Rest_St_Qty; otherwise 0 is passed
    // on.
    const long double in_store =
        balance.Rest_St_Qty > 0 ? Get_Item_Stock_Balance(session_id(), Ctrl_Text("STORE_ID"), item)
                                : 0;
    const int error = Ret_Change_Row_Check(no_inv_if_rsrv, max_days, balance.Rest_St_Qty, in_store,
                                           Org_Inv_Class.Doc_Date, f_change_inv_date);
    if (error != 0) Show_Error_Msg(Language(), error);
    return error;
}

}  // namespace qzv
