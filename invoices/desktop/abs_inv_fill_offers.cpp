// The invoice form's invoice-wide offers: the offer lists loaded for the offer date, the filling
// of the offers (every generated line removed and computed again, in a fixed order, with the
// timers stopped and the flags set until the end), the prize lines of BP offers, slices,
// programme offers, offers for items and chosen programmes, and their removal.
#include <algorithm>
#include <string>
#include <vector>

#include "core/data_table.h"
#include "core/dates.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/scoped_setting.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/kernel/offer_bp.h"
#include "directsales/kernel/offer_for_item.h"
#include "directsales/kernel/offer_slice.h"
#include "directsales/kernel/period_bp.h"
#include "directsales/kernel/program_offer.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/stock_queries.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/desktop/program_items_dialogs.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/inv_offer_fill_rules.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/timers.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The one answer of Check_Set_Offer_BP that stops the filling; other answers let it go on.
constexpr int Fill_Offers_Msg_Set_Offer_BP = 20079;

// The timers stopped for the life of the object.
struct Fill_Offers_Stopped_Timers {
    // Use it as a local variable: the timers resume when it leaves its block, also on an early
    // return or an exception. It cannot be copied, because the destructor of a copy would resume
    // them a second time.
    Fill_Offers_Stopped_Timers() { Stop_All_Timers(); }
    ~Fill_Offers_Stopped_Timers() { Resume_All_Timers(); }
    Fill_Offers_Stopped_Timers(const Fill_Offers_Stopped_Timers&) = delete;
    Fill_Offers_Stopped_Timers& operator=(const Fill_Offers_Stopped_Timers&) = delete;
};

// The offer's kind code and a header number or text.
std::string Fill_Offer_Kind(const TC_DS_OFFER_BP& offer) {
    return Trim_Text(offer.Get_Prop("FOR_PROGRAMS")->AsText());
}
long double Fill_Offer_Num(const TMaster_Class& offer, std::string_view prop) {
    return offer.Get_Prop(prop)->AsNum();
}
std::string Fill_Offer_Text(const TMaster_Class& offer, std::string_view prop) {
    return offer.Get_Prop(prop)->AsText();
}
// The offer's window holds the date.
bool Fill_Offer_In_Window(const TMaster_Class& offer, std::string_view date) {
    // The dates are compared as text with both ends included, which gives the right order only for
    // a form that sorts by date, with the year first. An empty date lies before any filled
    // FROM_DATE, so it is outside the window.
    return Fill_Offer_Text(offer, "FROM_DATE") <= date && date <= Fill_Offer_Text(offer, "TO_DATE");
}

// The collected prizes as lines of the kind; a catalogue or inactive-member line may be
// delivered later, and a catalogue line left without a store quantity goes at once.
void Fill_Add_Collected_Prizes(TD_E_ABS_INV& form, const std::vector<T_Offer_Prize>& prizes,
                               int gift_type, bool can_deliver) {
    for (const T_Offer_Prize& prize : prizes) {
        const int row = form.Add_Generated_Line(prize.Item, gift_type, prize.Offer_Id, prize.Qty);
        // A row of 0 or less means that the grid gave no line, so there is nothing to mark.
        if (row <= 0 || !can_deliver) continue;
        form.set_Cell_Text("CAN_DLV", row, "1");
        // The quantity is read back from the grid because Add_Generated_Line has validated the
        // cell, and it may no longer be what the prize asked for. The new row's number is still
        // valid here, as nothing has been added or deleted since.
        if (gift_type == ilkCatalogue && form.Cell_Num("ST_QTY", row) == 0)
            form.Items_Grid()->Force_Delete_Row(row);
    }
    form.Ensure_Empty_Last_Row();
}

}  // namespace

void TD_E_ABS_INV::Bind_Offer_Fill_Events() {
    // Only Offer_BP_Btn runs the whole filling. Offer_for_item_Btn computes the bonuses of the
    // offers for items alone, and the two removal buttons ask for confirmation before they delete.
    Button("Offer_BP_Btn")->set_OnClick([this](plat::Component* s) { Offer_BP_BtnClick(s); });
    Button("Offer_for_item_Btn")->set_OnClick([this](plat::Component* s) {
        Offer_for_item_BtnClick(s);
    });
    Button("Remove_Program_Items_Btn")->set_OnClick([this](plat::Component* s) {
        Remove_Program_Items_BtnClick(s);
    });
    Button("Remove_ACtivation_Items_Btn")->set_OnClick([this](plat::Component* s) {
        Remove_ACtivation_Items_BtnClick(s);
    });
    Button("SHOW_PROGRAM_BTN")->set_OnClick([this](plat::Component* s) {
        SHOW_PROGRAM_BTNClick(s);
    });
    Button("Change_Program_Btn")->set_OnClick([this](plat::Component* s) {
        Change_Program_BtnClick(s);
    });
}

// ---- Filling ----------------------------------------------------------------------------------

void TD_E_ABS_INV::Offer_BP_BtnClick(plat::Component*) {
    // The checks come before the first change to the grid, so a refused filling leaves the invoice
    // as it was. Check_Invoice_Rules is not run when the minimum BP check has already failed.
    if (Valid_current_Control() != Logic_True) return;
    if (Check_Items_Min_BP() != 0 || Check_Invoice_Rules() != 0) return;
    if (Check_Set_Offer_BP() == Fill_Offers_Msg_Set_Offer_BP) return;
    // The timers and flags come back however the filling ends.
    Fill_Offers_Stopped_Timers timers;
    // These objects are destroyed in reverse order, so both settings have their former values back
    // before the timers resume.
    Scoped_Setting<T_Logic> in_calc(F_In_Calc_Offer, Logic_True);
    // The setting is given its own value here, which changes nothing yet and only stores it for
    // the end. It becomes 3 further down, after the default items and the item prizes have been
    // handled under the normal setting.
    Scoped_Setting<int> no_duplicates(F_Dont_Chek_Duplication, F_Dont_Chek_Duplication);
    Calc_Items_Totals();
    // The lines of an earlier filling must go before anything is computed; otherwise a second
    // press would add its prizes to those of the first.
    Remove_Offer_Rows();
    Remove_Admin_Rows();
    Add_Default_Items(1);
    Refresh_Item_Prizes();
    F_Dont_Chek_Duplication = 3;
    Calc_Offers();
    {
        Quiet_Messages quiet;
        Ensure_Empty_Last_Row();
        // The last row is the empty entry line just ensured, so the loop starts above it. It runs
        // upwards because deleting a row shifts the ones below it, and a forward loop would skip
        // some.
        for (int row = f_grid->Row_Count() - 1; row >= 1; --row)
            if (Is_Empty_Text(Cell_Text("ITEM_ID", row))) f_grid->Force_Delete_Row(row);
    }
    Update_Weights();
    // Cleared last, because adding and deleting lines may raise it. From here on the offers match
    // the lines.
    F_Change_Flag = Logic_False;
}

void TD_E_ABS_INV::Load_Offers() {
    Set_OFFER_CALC_DATE();
    std::string date;
    Get_Offer_Date(date);
    // The lists are kept for one offer date, so repeated fillings on the same date do not read
    // them again. Start_Inv_Form forgets the date to force a new reading.
    if (date == F_Last_Offer_Load_date) return;
    // This list must exist already, since it is filled without a test; the other three are created
    // below on first use.
    Load_Offer_For_Item_List(session_id(), date, *F_DS_Offer_for_item_list);
    F_Last_Offer_Load_date = date;
    // A null list therefore means that it was never loaded. The methods that add lines from these
    // three lists test for that before they use them.
    if (!F_DS_Offer_BP_List) F_DS_Offer_BP_List = std::make_unique<C_DS_Offer_BP_List>();
    if (!F_DS_Offer_Slice_List) F_DS_Offer_Slice_List = std::make_unique<C_DS_Offer_Slice_List>();
    if (!F_DS_Offer_Program_List) F_DS_Offer_Program_List = std::make_unique<C_DS_Offer_BP_List>();
    Load_Offer_BP_Prize_List(session_id(), date, *F_DS_Offer_BP_List);
    Load_Offer_Slice_List(session_id(), date, *F_DS_Offer_Slice_List);
    // For such a distributor the programme list is emptied but still exists, so it offers no
    // programmes.
    if (!Get_DS_Params().is_porla_distr(Ctrl_Text("DISTR_ID")))
        Load_Offer_BP_List(session_id(), date, *F_DS_Offer_Program_List);
    else
        F_DS_Offer_Program_List->Clear();
}

void TD_E_ABS_INV::Calc_Offers() {
    // Returns and exchanges read no lists. The steps below then use what is already there, or stop
    // at their test for a null list.
    if (!Is_Return_Invoice(Inv_Type()) && IS_CHANGE_Inv != Logic_True) Load_Offers();
    Apply_Discount_Offers();
    Add_BP_Offers();
    Add_Slice_Offers();
    Add_Programme_Rows(4);
    Add_Item_Offer_Bonuses();
    // This step sets TOTAL_PROGRAMS_BP anew, so its figure replaces the one written by
    // Add_Programme_Rows above.
    Add_Chosen_Programmes();
    Add_Activation_Rows();
    Add_Inactive_Programme_Rows();
    Add_Selected_Items_Programme_Rows();
    Add_Bag_Item();
}

int TD_E_ABS_INV::Add_Generated_Line(std::string_view item, int gift_type,
                                     std::string_view prize_row_id, long double qty) {
    // A row of 0 or less goes back to the caller unchanged, so callers that write to the line must
    // test it first.
    const int row = f_grid->Get_New_Row();
    if (row <= 0) return row;
    {
        // The setting covers only the validation of the item, since a prize may repeat an item
        // that is already on the invoice. The former value is back before the kind and the
        // quantity are handled.
        Scoped_Setting<int> no_duplicates(F_Dont_Chek_Duplication, 3);
        set_Cell_Text("ITEM_ID", row, Trim_Text(item));
        f_grid->get_column_by_id("ITEM_ID")->Validate_Cell(row);
    }
    Remember_Item(item);
    // The kind is set and validated before the quantity, so the validation of ST_QTY already finds
    // a gift line and not a sale.
    set_Cell_Num("GIFT_TYPE", row, gift_type);
    f_grid->get_column_by_id("GIFT_TYPE")->Validate_Cell(row);
    set_Cell_Text("DS_PRIZE_ROW_ID", row, prize_row_id);
    // Both quantity cells get the same number first, then ST_QTY is validated. That step may
    // change the result, so callers should read the cell again and not rely on qty.
    set_Cell_Num("ST_QTY", row, qty);
    set_Cell_Num("QTY", row, qty);
    f_grid->get_column_by_id("ST_QTY")->Validate_Cell(row);
    Paint_Row(row);
    return row;
}

int TD_E_ABS_INV::Inv_Offer_Count() {
    auto* combo = dynamic_cast<O_PreComboBox*>(Ctrl("INV_OFFER"));
    // A control of another class counts as 0 entries, so the tests for more than 2 simply fail.
    return combo == nullptr ? 0 : combo->Items_Count();
}

// ---- BP offers and slices ---------------------------------------------------------------------

void TD_E_ABS_INV::Add_BP_Offers() {
    if (!F_DS_Offer_BP_List) return;
    std::string date;
    Get_Offer_Date(date);
    // The offers that do not apply to every invoice work on the whole month of the offer date, not
    // on this invoice alone.
    const std::string month_start = Month_Start_Date(date), month_end = Month_End_Date(date);
    const std::string distr = Ctrl_Text("DISTR_ID");
    const long double invoice_bp = Str_To_Num(Ctrl_Text("TOTAL_BP"));
    // A modified invoice counts by its BP and lines now, not again by its stored row.
    const std::string others = Other_Invoices_Condition("A");
    // The month's BP is restricted to the invoice's own centre, and the condition on other
    // invoices is joined only when there is one, as an empty one would leave a dangling And.
    std::string month_condition = "A.SL_LOC_ID=" + Sql_Text_Literal(Ctrl_Text("LOC_ID"));
    if (!others.empty()) month_condition += " And " + others;
    long double rest =
        invoice_bp + Get_Distr_Net_BP(session_id(), distr, month_start, month_end, month_condition);
    // The offer combo's "none" is the empty code as its dictionary pads it.
    std::string chosen_offer = Trim_Text(Ctrl_Text("INV_OFFER"));
    if (chosen_offer == Trim_Text(Ctrl("INV_OFFER")->Format().Adjust_Format_Text("")))
        chosen_offer.clear();
    const bool classify = Get_DS_Params().Text("DS_USE_ITEM_CLASSIFY") == "1";
    // The order of the list matters: each offer that is not for all invoices takes its BP out of
    // rest, and the following ones see what is left.
    for (int i = 0; i < F_DS_Offer_BP_List->Count(); ++i) {
        TC_DS_OFFER_BP& offer = *F_DS_Offer_BP_List->Get_Item(i);
        const std::string id = offer.ID_Prop->AsText();
        const bool for_all = offer.Get_Prop("FOR_ALL_INV")->Asboolean();
        const std::string kind = Fill_Offer_Kind(offer);
        // The BP that counts depends on the offer: the invoice's own for an offer for all
        // invoices, the matching sale lines for kind 6 with classification on, and otherwise what
        // is left of the month.
        long double bp = rest;
        if (for_all && kind == "0") {
            // Several offers are chosen in the programme choice; a chosen one applies alone.
            if (Inv_Offer_Count() > 2 || (!chosen_offer.empty() && chosen_offer != id)) continue;
            bp = invoice_bp;
        } else if (for_all) {
            bp = invoice_bp;
        } else if (kind == "6" && classify) {
            // Only sale lines with an item count here, so prizes already added by earlier offers
            // cannot help to earn this one.
            bp = 0;
            for (int row = 1; row <= f_grid->Row_Count(); ++row)
                if (!Is_Empty_Text(Cell_Text("ITEM_ID", row)) && Gift_Type(row) == ilkSale &&
                    offer.item_classify_is_match(
                        Cell_Text("DS_ITEM_CLASSIFY1", row), Cell_Text("DS_ITEM_CLASSIFY2", row),
                        Cell_Text("DS_ITEM_CLASSIFY3", row), Cell_Text("DS_ITEM_CLASSIFY4", row)))
                    bp += Cell_Num("TOTAL_ITEM_BP", row);
        }
        const int times = offer.offer_Times(bp);
        if (times < 1) continue;
        // With 320 left and an offer of 150 BP earned twice, 300 is used up and 20 remains for the
        // next offers. An offer for all invoices uses up nothing.
        if (!for_all) rest -= Fill_Offer_Num(offer, "OFFER_BP") * times;
        const O_Abs_Detail_Class& prizes = offer.items_Detailed();
        for (int row = 0; row < prizes.Rows_Count(); ++row) {
            const std::string item = Trim_Text(prizes.Get_Col("ITEM_ID")->Get_AsText(row));
            if (item.empty()) continue;
            // A month offer is worked out again on every invoice of the month, so what the
            // distributor already received of the item is subtracted. Offers for all invoices
            // start from zero each time.
            const long double got = for_all
                                        ? 0
                                        : Get_Distr_Item_Qty(session_id(), distr, item, ilkBP_Offer,
                                                             month_start, month_end, others);
            // Earned twice with a prize quantity of 1, and 1 already received, the line gets 2 * 1
            // - 1 = 1. A result of 0 or less adds no line.
            const long double qty = times * prizes.Get_Col("QTY")->Get_AsNum(row) - got;
            if (qty > 0) Add_Generated_Line(item, ilkBP_Offer, id, qty);
        }
    }
    Ensure_Empty_Last_Row();
}

void TD_E_ABS_INV::Add_Slice_Offers() {
    if (!F_DS_Offer_BP_List || !F_DS_Offer_Slice_List) return;
    const long double invoice_bp = Str_To_Num(Ctrl_Text("TOTAL_BP"));
    const std::string distr = Ctrl_Text("DISTR_ID");
    for (int i = 0; i < F_DS_Offer_Slice_List->Count(); ++i) {
        TC_DS_OFFER_SLICE& slice = *F_DS_Offer_Slice_List->Get_Item(i);
        // Each slice has its own period, so the BP is fetched per slice and not once for the
        // month. This invoice is added separately from the form, as it may not be stored yet.
        const long double period_bp =
            Get_Distr_Net_BP(session_id(), distr, Fill_Offer_Text(slice, "FROM_DATE"),
                             Fill_Offer_Text(slice, "TO_DATE"), Other_Invoices_Condition("A"));
        O_Data_Table items;
        // A result other than 0 passes over this slice only; the next ones are still tried.
        if (slice.get_Distr_Offer_items(distr, items, invoice_bp + period_bp) != 0) continue;
        for (int row = 0; row < items.Rows_Count(); ++row) {
            const std::string item = Trim_Text(items.Get_Cell_AsText("ITEM_ID", row));
            if (item.empty()) continue;
            // The prize id joins the slice with the BP step reached, so lines of different steps
            // can be told apart.
            Add_Generated_Line(
                item, ilkSlice,
                Slice_Prize_Row_Id(slice.ID_Prop->AsText(), items.Get_Cell_AsText("STEP_BP", row)),
                items.Get_Cell_AsNum("QTY", row));
        }
    }
    Ensure_Empty_Last_Row();
}

// ---- Programme offers -------------------------------------------------------------------------

void TD_E_ABS_INV::Add_Programme_Rows(int kind) {
    // The total is cleared before the early return, so a distributor without programmes does not
    // keep the figure of the previous one.
    set_Ctrl_Text("TOTAL_PROGRAMS_BP", "0");
    const std::string distr = Ctrl_Text("DISTR_ID");
    if (Get_DS_Params().is_porla_distr(distr) || !F_DS_Offer_Program_List) return;
    // A stored invoice has its BP in the distributor's figures already, so only the difference
    // counts. Loaded with 300 and now at 500, it adds 200; a new invoice of 500 adds 500. The
    // casts cut off fractions.
    const long long loaded_bp = RecExist() == Logic_True
                                    ? static_cast<long long>(Ctrl("TOTAL_BP")->Old_Value().AsNum())
                                    : 0;
    const long long added_bp =
        static_cast<long long>(Str_To_Num(Ctrl_Text("TOTAL_BP"))) - loaded_bp;
    const std::string join_date = Ctrl_Text("JOIN_DATE");
    const bool no_bp =
        Str_To_Num(Ctrl_Text("PERSONAL_BP")) == 0 && Str_To_Num(Ctrl_Text("TOTAL_BP")) == 0;
    long double programs_bp = 0;
    std::vector<T_Offer_Prize> prizes;
    for (int i = 0; i < F_DS_Offer_Program_List->Count(); ++i) {
        TC_DS_OFFER_BP& offer = *F_DS_Offer_Program_List->Get_Item(i);
        if (Offer_BP_Kind(offer) != kind) continue;
        int times = offer.Distr_Deserve_Program_Offer_Times(distr, added_bp);
        // A distributor who joined within the offer and has no BP gets it once.
        if (Fill_Offer_In_Window(offer, join_date) && no_bp)
            times = offer.Distr_Program_Offer_Times(distr, '1') == 0 ? 1 : 0;
        if (times <= 0) continue;
        // The number of times serves here only as a yes or no: the BP and the item quantities are
        // taken once per offer.
        programs_bp += Fill_Offer_Num(offer, "OFFER_BP");
        const auto items = offer.Get_Offer_Items();
        for (int j = 0; j < items->count(); ++j)
            Collect_Offer_Prize(prizes, items->Get_Item(j)->Item_Id, items->Get_Item(j)->Qty,
                                offer.ID_Prop->AsText());
    }
    set_Ctrl_Text("TOTAL_PROGRAMS_BP", Num_To_Str(programs_bp));
    // The kind of the lines follows from the programme kind through Offer_BP_Gift_Type, so another
    // kind can use this method without a change here. Only kind 4 marks its lines as deliverable
    // later.
    const int gift_type = Str_To_Int(Offer_BP_Gift_Type(std::to_string(kind)));
    Fill_Add_Collected_Prizes(*this, prizes, gift_type, kind == 4);
}

void TD_E_ABS_INV::Add_Chosen_Programmes() {
    // As in Add_Programme_Rows, the total is cleared before any return, so leaving without a
    // choice gives 0.
    set_Ctrl_Text("TOTAL_PROGRAMS_BP", "0");
    if (Get_DS_Params().is_porla_distr(Ctrl_Text("DISTR_ID"))) return;
    // The choice needs a user, so an internal process skips it, and so does a program that has not
    // set the hook.
    if (F_Internal_Process == Logic_True || !Choose_Programs_Hook) return;
    O_Data_Table result;
    // The BP offers are handed over only under the same test by which Add_BP_Offers passes over
    // the kind 0 offers for all invoices. The two tests must stay alike, or such an offer would be
    // given twice or not at all.
    Choose_Programs_Hook(*this, Inv_Offer_Count() > 2 ? F_DS_Offer_BP_List.get() : nullptr, result);
    long double programs_bp = 0;
    Text_Lines counted;
    for (int row = 0; row < result.Rows_Count(); ++row) {
        const std::string item = Trim_Text(result.Get_Cell_AsText("ITEM_ID", row));
        if (item.empty()) continue;
        const std::string type = result.Get_Cell_AsText("OFFER_TYPE", row);
        const std::string prog_id = result.Get_Cell_AsText("PROG_ID", row);
        const std::string choice = result.Get_Cell_AsText("ITEM_CHOICE", row);
        T_Chosen_Line line;
        // A row that cannot be turned into a line is dropped here, before it can add to the
        // programme BP.
        if (!Chosen_Programme_Line(type, prog_id, choice, line)) continue;
        const long double times = result.Get_Cell_AsNum("TIMES", row);
        Add_Generated_Line(item, line.Gift_Type, line.Prize_Row_Id,
                           result.Get_Cell_AsNum("QTY", row) * times);
        // A programme choice counts once; a new-distributor programme not at all.
        const std::string key = Upper_Text(prog_id + ";" + choice);
        // One choice may bring several item rows. Each gives a line, but the BP counts at the
        // first: a choice of 3 rows with 100 BP taken twice adds 200, not 600. The key is in upper
        // case, so different spelling in capitals does not count as a new choice.
        if (type != "TYPE_1" || counted.index_of(key) >= 0) continue;
        counted.add(key);
        if (Trim_Text(result.Get_Cell_AsText("PROG_KIND", row)) != "C2")
            programs_bp += result.Get_Cell_AsNum("BP", row) * times;
    }
    set_Ctrl_Text("TOTAL_PROGRAMS_BP", Num_To_Str(programs_bp));
    const int current = f_grid->Current_Row();
    // When the cursor stands on a line that is not active and the last row is filled, a new empty
    // row is added and the cursor moves there. Otherwise the grid stays as it is.
    if (current >= 1 && f_grid->Get_Active_Row(current) != Logic_True &&
        f_grid->Empty_Row(f_grid->Row_Count()) != Logic_True) {
        f_grid->Add_Empty_Row();
        f_grid->set_Current_Row(f_grid->Row_Count());
    }
}

void TD_E_ABS_INV::Add_Activation_Rows() {
    if (Get_DS_Params().is_porla_distr(Ctrl_Text("DISTR_ID")) || !F_DS_Offer_Program_List ||
        DS_Param("DS_ACTIVATION_PROG_CHOOSE_ITEM") == "1")
        return;
    std::string date;
    Get_Offer_Date(date);
    long double activation_bp = 0;
    std::vector<T_Offer_Prize> prizes;
    for (int i = 0; i < F_DS_Offer_Program_List->Count(); ++i) {
        TC_DS_OFFER_BP& offer = *F_DS_Offer_Program_List->Get_Item(i);
        if (Offer_BP_Kind(offer) != 2) continue;
        const int times = offer.get_activation_offer_times(
            Ctrl_Text("LOC_ID"), Ctrl_Text("DISTR_ID"), Str_To_Num(Ctrl_Text("TOTAL_BP")), date,
            Ctrl_Text("DOC_ID"), "");
        if (times <= 0) continue;
        // Here the number of times multiplies both the BP and the items: an offer of 100 BP earned
        // 3 times adds 300, and an item quantity of 1 becomes 3.
        activation_bp += Fill_Offer_Num(offer, "OFFER_BP") * times;
        const auto items = offer.Get_Offer_Items();
        for (int j = 0; j < items->count(); ++j)
            Collect_Offer_Prize(prizes, items->Get_Item(j)->Item_Id,
                                items->Get_Item(j)->Qty * times, offer.ID_Prop->AsText());
    }
    set_Ctrl_Text("TOTAL_ACTIVATION_BP", Num_To_Str(activation_bp));
    Fill_Add_Collected_Prizes(*this, prizes, ilkActivation, false);
    // The amount is calculated after the activation lines are in the grid, since Remove_Offer_Rows
    // likewise calls it right after taking them out.
    Calc_Activation_Amount();
}

void TD_E_ABS_INV::Add_Inactive_Programme_Rows() {
    const std::string distr = Ctrl_Text("DISTR_ID");
    const std::string from = DS_Param("DS_INACTIVE_PROGRAM_FROM_DATE");
    const std::string to = DS_Param("DS_INACTIVE_PROGRAM_TO_DATE");
    // Both dates must be set; with one of them missing there is no period of inactivity to judge,
    // and nothing is given.
    if (Get_DS_Params().is_porla_distr(distr) || Is_Empty_Value(from) || Is_Empty_Value(to) ||
        !F_DS_Offer_Program_List)
        return;
    // Active before the first date, inactive from it to the second.
    if (Distr_Has_BP_Invoice(session_id(), distr, "", Add_Days_To_Date(from, -1)) != '1' ||
        Distr_Has_BP_Invoice(session_id(), distr, from, to) == '1')
        return;
    std::string date;
    Get_Offer_Date(date);
    const long double invoice_bp = Str_To_Num(Ctrl_Text("TOTAL_BP"));
    std::vector<T_Offer_Prize> prizes;
    for (int i = 0; i < F_DS_Offer_Program_List->Count(); ++i) {
        TC_DS_OFFER_BP& offer = *F_DS_Offer_Program_List->Get_Item(i);
        // The offer must be of kind 5, hold the offer date and be reached by this invoice alone. A
        // distributor for whom Has_Gift14_In_Period answers yes within the offer's window gets
        // nothing more from it.
        if (Offer_BP_Kind(offer) != 5 || !Fill_Offer_In_Window(offer, date) ||
            invoice_bp < Fill_Offer_Num(offer, "OFFER_BP") ||
            Has_Gift14_In_Period(session_id(), distr, Fill_Offer_Text(offer, "FROM_DATE"),
                                 Fill_Offer_Text(offer, "TO_DATE")))
            continue;
        const auto items = offer.Get_Offer_Items();
        // The quantities are taken once, so an invoice with double the required BP gets the same
        // prizes as one that just reaches it.
        for (int j = 0; j < items->count(); ++j)
            Collect_Offer_Prize(prizes, items->Get_Item(j)->Item_Id, items->Get_Item(j)->Qty,
                                offer.ID_Prop->AsText());
    }
    Fill_Add_Collected_Prizes(*this, prizes, ilkInactive_Distr, true);
}

void TD_E_ABS_INV::Add_Selected_Items_Programme_Rows() {
    if (Get_DS_Params().is_porla_distr(Ctrl_Text("DISTR_ID")) || !F_DS_Offer_Program_List) return;
    std::string date;
    Get_Offer_Date(date);
    // Prizes are collected first and added after the loop. Lines added in between would be read by
    // the next offer's pass over the grid.
    std::vector<T_Offer_Prize> prizes;
    for (int i = 0; i < F_DS_Offer_Program_List->Count(); ++i) {
        TC_DS_OFFER_BP& offer = *F_DS_Offer_Program_List->Get_Item(i);
        if (Offer_BP_Kind(offer) != 3 || !Fill_Offer_In_Window(offer, date)) continue;
        const Text_Lines& selected = offer.f_selected_item_list();
        long long bp = 0;
        for (int row = 1; row <= f_grid->Row_Count(); ++row) {
            // The BP of a line is cut to a whole number before it is added, so 99.9 counts as 99.
            // Lines without positive BP are left out.
            const long long line_bp = static_cast<long long>(Cell_Num("TOTAL_ITEM_BP", row));
            if (line_bp <= 0) continue;
            const std::string item = Trim_Text(Cell_Text("ITEM_ID", row));
            for (int s = 0; s < selected.count(); ++s)
                if (Upper_Text(selected[s]).find(Upper_Text(item)) != std::string::npos) {
                    bp += line_bp;
                    break;
                }
        }
        const long double offer_bp = Fill_Offer_Num(offer, "OFFER_BP");
        // The test for an offer BP of 0 or less also protects the division below.
        if (offer_bp <= 0 || bp < offer_bp) continue;
        // Whole times only: 350 BP against an offer of 100 gives 3, and the remaining 50 is lost
        // for this offer.
        const long long times = static_cast<long long>(bp / offer_bp);
        const auto items = offer.Get_Offer_Items();
        for (int j = 0; j < items->count(); ++j)
            Collect_Offer_Prize(prizes, items->Get_Item(j)->Item_Id,
                                items->Get_Item(j)->Qty * times, offer.ID_Prop->AsText());
    }
    Fill_Add_Collected_Prizes(*this, prizes, ilkSelected_Items, false);
}

// ---- Offers for items -------------------------------------------------------------------------

void TD_E_ABS_INV::Add_Item_Offer_Bonuses() {
    // The sale lines are copied before any bonus is added, so a bonus line never helps to earn
    // another offer in the same pass.
    O_Data_Table items;
    items.Add_text_Column("ITEM_ID");
    items.Add_num_Column("QTY");
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        if (Is_Empty_Text(Cell_Text("ITEM_ID", row)) || Gift_Type(row) != ilkSale) continue;
        // Add_Empty_Row answers with a number counted from 1, while the cells of the table are
        // counted from 0.
        const int added = items.Add_Empty_Row() - 1;
        items.Set_Cell_AsText("ITEM_ID", added, Trim_Text(Cell_Text("ITEM_ID", row)));
        items.Set_Cell_AsNum("QTY", added, Cell_Num("QTY", row));
    }
    Scoped_Setting<int> no_duplicates(F_Dont_Chek_Duplication, 3);
    for (int i = 0; i < F_DS_Offer_for_item_list->Count(); ++i) {
        TC_DS_OFFER_FOR_ITEM& offer = *F_DS_Offer_for_item_list->Get_Item(i);
        const int times = offer.items_matched_times(items);
        if (times <= 0) continue;
        const bool choice = offer.Get_Prop("CHOOSEN")->Asboolean();
        const O_Abs_Detail_Class& bonus = offer.bonus_Detailed();
        // The number of times is spread over the bonus rows, depending on whether the offer leaves
        // a choice. The result is read by bonus row, so it needs an entry for each.
        const std::vector<int> counts = Offer_Bonus_Counts(times, bonus.Rows_Count(), choice);
        const std::string id = offer.ID_Prop->AsText();
        for (int b = 0; b < bonus.Rows_Count(); ++b) {
            const std::string item = Trim_Text(bonus.Get_Col("BONUS_ITEM_ID")->Get_AsText(b));
            if (item.empty()) continue;
            // The first row without a share ends the offer, while a row without an item is merely
            // passed over.
            if (counts[b] <= 0) break;
            // A bonus quantity below 1 is taken as 1, so a row with 0 and a count of 2 still gives
            // 2.
            const long double qty =
                std::max<long double>(1, bonus.Get_Col("BONUS_QTY")->Get_AsNum(b)) * counts[b];
            // An existing bonus line of the same item is looked for first, with the swap kind
            // before the plain one, and taken over instead of adding a second line. The inner loop
            // stops at the first hit because row is no longer negative.
            int row = -1;
            for (int kind : {ilkOffer_Bonus_Swap, ilkOffer_Bonus})
                for (int r = 1; r <= f_grid->Row_Count() && row < 0; ++r)
                    if (Gift_Type(r) == kind && Same_Text(Trim_Text(Cell_Text("ITEM_ID", r)), item))
                        row = r;
            if (row < 0) {
                row = Add_Generated_Line(item, choice ? ilkOffer_Bonus_Swap : ilkOffer_Bonus, id,
                                         qty);
            } else {
                // The kind is validated before the quantity, the same order as in
                // Add_Generated_Line.
                set_Cell_Num("GIFT_TYPE", row, choice ? ilkOffer_Bonus_Swap : ilkOffer_Bonus);
                f_grid->get_column_by_id("GIFT_TYPE")->Validate_Cell(row);
                set_Cell_Num("ST_QTY", row, qty);
                set_Cell_Num("QTY", row, qty);
                f_grid->get_column_by_id("ST_QTY")->Validate_Cell(row);
                set_Cell_Text("DS_PRIZE_ROW_ID", row, id);
            }
            // Where the user may choose, the line's item search is limited to the bonus items of
            // this offer. The test on row covers a line that the grid refused.
            if (row > 0 && choice)
                set_Cell_Text("SEARCH_FILTER", row, offer.bonus_items_as_filter(""));
        }
    }
    Ensure_Empty_Last_Row();
}

// ---- Removal ----------------------------------------------------------------------------------

void TD_E_ABS_INV::Remove_Gift_Rows(const std::vector<int>& kinds) {
    // With an empty last row ensured, the loop can start one above it and leave the entry line
    // alone. It runs upwards so that deletions do not shift rows still to be visited.
    Ensure_Empty_Last_Row();
    for (int row = f_grid->Row_Count() - 1; row >= 1; --row) {
        if (std::find(kinds.begin(), kinds.end(), Gift_Type(row)) == kinds.end()) continue;
        // A line without an item but with a quantity is kept, even when its kind is in the list.
        if (Is_Empty_Text(Cell_Text("ITEM_ID", row)) && Cell_Num("QTY", row) != 0) continue;
        f_grid->Force_Delete_Row(row);
    }
}

void TD_E_ABS_INV::Remove_Offer_Rows(std::string_view item) {
    Remove_Gift_Rows(
        {ilkBP_Offer, ilkSlice, ilkInactive_Distr, ilkOffer_Bonus, ilkOffer_Bonus_Swap});
    // The activation lines go in a step of their own, so the amount can be calculated anew right
    // after them.
    Remove_Gift_Rows({ilkActivation});
    Calc_Activation_Amount();
    Remove_Gift_Rows({ilkSelected_Items, ilkCatalogue});
    Delete_Bag_Item();
    Remove_Orphan_Rows();
    int target = -1;
    // The search runs from the bottom, so the target is the last sale line, or the last one of the
    // given item. It comes after the deletions, because row numbers from before them would no
    // longer fit.
    for (int row = f_grid->Row_Count(); row >= 1 && target < 0; --row) {
        if (Gift_Type(row) != ilkSale || Is_Empty_Text(Cell_Text("ITEM_ID", row))) continue;
        if (item.empty() || Same_Text(Trim_Text(Cell_Text("ITEM_ID", row)), Trim_Text(item)))
            target = row;
    }
    const int current = f_grid->Current_Row();
    const bool on_generated =
        current >= 1 && current <= f_grid->Row_Count() && Is_Gift_Row(Gift_Type(current));
    // The cursor is moved when the caller named an item or when it stands on a generated line; a
    // user who is on a sale line keeps the place.
    if (target > 0 && (!item.empty() || on_generated)) f_grid->set_Current_Row(target);
}

void TD_E_ABS_INV::Cursor_After_Removal(int former_row) {
    // With the cursor on row 8 and 5 rows left, it goes to row 5. If the grid still reaches the
    // former row, the cursor is not touched.
    if (f_grid->Row_Count() >= former_row) return;
    f_grid->set_Current_Row(f_grid->Row_Count());
    f_grid->set_Current_Col_Id("ITEM_ID");
}

void TD_E_ABS_INV::Remove_Programme_Rows() {
    const int former = f_grid->Current_Row();
    set_Ctrl_Text("TOTAL_PROGRAMS_BP", "0");
    // Lines of this kind whose prize id begins with SLC are left in place; the others are deleted,
    // from the bottom up so that no row is skipped.
    for (int row = f_grid->Row_Count(); row >= 1; --row)
        if (Gift_Type(row) == ilkSlice && !Cell_Text("DS_PRIZE_ROW_ID", row).starts_with("SLC"))
            f_grid->Force_Delete_Row(row);
    Cursor_After_Removal(former);
}

void TD_E_ABS_INV::Remove_Activation_Rows() {
    const int former = f_grid->Current_Row();
    set_Ctrl_Text("TOTAL_ACTIVATION_BP", "0");
    set_Ctrl_Text("TOTAL_ACTIVATION_AMOUNT", "0");
    for (int row = f_grid->Row_Count(); row >= 1; --row)
        if (Gift_Type(row) == ilkActivation) f_grid->Force_Delete_Row(row);
    Cursor_After_Removal(former);
    // The totals come last, when the lines are gone and both activation figures are 0.
    Calc_Totals();
}

// ---- Buttons ----------------------------------------------------------------------------------

void TD_E_ABS_INV::Offer_for_item_BtnClick(plat::Component*) {
    if (Is_Return_Invoice(Inv_Type()) || Valid_current_Control() != Logic_True) return;
    std::string date;
    Get_Offer_Date(date);
    // The list is read directly, without the date test of Load_Offers, because this button also
    // serves the exchange mode, where Calc_Offers loads nothing. F_Last_Offer_Load_date is left
    // unchanged.
    Load_Offer_For_Item_List(session_id(), date, *F_DS_Offer_for_item_list);
    {
        Scoped_Setting<T_Logic> in_calc(F_In_Calc_Offer, Logic_True);
        Scoped_Setting<int> no_duplicates(F_Dont_Chek_Duplication, 3);
        // Only the two bonus kinds are removed and computed again; the lines of the other offers
        // stay as they are.
        Remove_Gift_Rows({ilkOffer_Bonus, ilkOffer_Bonus_Swap});
        Add_Item_Offer_Bonuses();
    }
    // Cleared after the block, when both settings are back and the bonus lines are complete.
    F_Change_Flag = Logic_False;
}

void TD_E_ABS_INV::Remove_Program_Items_BtnClick(plat::Component*) {
    if (Ask_Confirm_Msg(Language(), "هل أنت متأكد", "Are you sure") == Logic_True)
        Remove_Programme_Rows();
}

void TD_E_ABS_INV::Remove_ACtivation_Items_BtnClick(plat::Component*) {
    if (Ask_Confirm_Msg(Language(), "هل أنت متأكد", "Are you sure") == Logic_True)
        Remove_Activation_Rows();
}

void TD_E_ABS_INV::SHOW_PROGRAM_BTNClick(plat::Component*) {
    Show_Program_Items(session_id(), Ctrl_Text("DISTR_ID"), Ctrl_Text("DOC_DATE"), Language());
}

void TD_E_ABS_INV::Change_Program_BtnClick(plat::Component*) {
    if (Get_DS_Params().is_porla_distr(Ctrl_Text("DISTR_ID"))) return;
    if (!F_DS_Offer_Program_List) Load_Offers();
    // Load_Offers returns early when the date is unchanged and may then leave the list null. An
    // empty list is made in that case, so the call below always gets a real one.
    if (!F_DS_Offer_Program_List) F_DS_Offer_Program_List = std::make_unique<C_DS_Offer_BP_List>();
    Change_Program_Items(session_id(), Ctrl_Text("STORE_ID"), f_grid, F_DS_Offer_Program_List.get(),
                         Language());
}

}  // namespace qzv
