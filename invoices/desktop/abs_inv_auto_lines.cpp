// The lines the invoice form adds by rule: the bag by the lines' BP, the default invoice items
// and the administration fee from the parameters, and the handling fee of a small sale.
#include <string>

#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/inv_offer_fill_rules.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

constexpr int Auto_Lines_Msg_Below_Handling_Limit = 20012;
constexpr std::string_view Auto_Lines_Default_Items = "DS_DEF_INV_ITEM_DETAIL";

// The rows of the parameters' default invoice items.
const O_Abs_Detail_Class* Auto_Lines_Default_Rows(TC_SA_Params& params) {
    return params.Detail_By_Id(Auto_Lines_Default_Items);
}

}  // namespace

// ---- Bag --------------------------------------------------------------------------------------

void TD_E_ABS_INV::Delete_Bag_Item() { Remove_Gift_Rows({ilkBag}); }

// The old bag goes first, so a second run does not stack bags and the old bag's own points stay
// out of the sum that decides the new count.
void TD_E_ABS_INV::Add_Bag_Item() {
    Delete_Bag_Item();
    const std::string bag = Trim_Text(DS_Param("DS_BAG_ITEM"));
    // Both exits come after the deletion, so an invoice that no longer qualifies ends up without a
    // bag line.
    if ((Inv_Type() == "CR" && DS_Param("DS_NO_BAG_WITH_SHIPMENT") == "1") || Is_Empty_Value(bag))
        return;
    long double line_bp = 0;
    // Grid rows count from 1. The points follow ST_QTY, not QTY: two pieces at 30 and one at 15
    // sum to 75, and a line with ST_QTY 0 adds nothing.
    for (int row = 1; row <= f_grid->Row_Count(); ++row)
        line_bp += Cell_Num("ST_QTY", row) * Cell_Num("ITEM_BP", row);
    const long long bags = Bag_Count(line_bp, Str_To_Num(DS_Param("DS_PAG_BP")));
    if (bags == 0) return;
    const int row = Add_Generated_Line(bag, ilkBag, "", bags);
    if (row > 0) Recalc_prices(row);
    Ensure_Empty_Last_Row();
}

// ---- Default items and the administration fee ------------------------------------------------

void TD_E_ABS_INV::Add_Default_Items(int kind) {
    if (IS_CHANGE_Inv == Logic_True || Is_Return_Invoice(Inv_Type())) return;
    // Kind 1 is the administration fee, which has to qualify first; other kinds are added without
    // that test. Below, the kind is compared as text with DS_INV_ITEM_TYPE of each parameter row.
    if (kind == 1 && !Needs_Admin_Item()) return;
    const O_Abs_Detail_Class* rows = Auto_Lines_Default_Rows(Get_DS_Params());
    if (rows == nullptr) return;
    // Taken once before the first line is added, so the run's new lines cannot change the price
    // between items.
    const long double price = Admin_Item_Price();
    const std::string kind_text = std::to_string(kind);
    for (int i = 0; i < rows->Rows_Count(); ++i) {
        const std::string item = Trim_Text(rows->Get_Col("ID")->Get_AsText(i));
        if (item.empty() ||
            Trim_Text(rows->Get_Col("DS_INV_ITEM_TYPE")->Get_AsText(i)) != kind_text)
            continue;
        const int row = f_grid->Get_New_Row();
        if (row <= 0) continue;
        O_Column* items = f_grid->get_column_by_id("ITEM_ID");
        items->Set_AsText(row, item);
        items->Validate_Cell(row);
        Remember_Item(item);
        items->assign_Old_Value_Cell(row);
        for (const char* id : {"QTY", "ST_QTY"}) {
            set_Cell_Num(id, row, rows->Get_Col("QTY")->Get_AsNum(i));
            f_grid->get_column_by_id(id)->assign_Old_Value_Cell(row);
        }
        // Remove_Admin_Rows finds the fee line by this mark together with its item id, so a fee
        // line without the mark would be left behind.
        set_Cell_Num("GIFT_TYPE", row, kind == 1 ? ilkAdmin_Fee : ilkDefault_Item);
        if (price > 0) set_Cell_Num("ITEM_PRICE", row, price);
        Adjust_Item_Prices(row);
        Paint_Row(row);
    }
    Ensure_Empty_Last_Row();
}

namespace {

T_Admin_Fee_Facts Auto_Lines_Admin_Facts(TD_E_ABS_INV& form, bool charged_today) {
    T_Admin_Fee_Facts facts;
    facts.Total_BP = Str_To_Num(form.Ctrl_Text("TOTAL_BP"));
    facts.Min_Amount = Str_To_Num(form.DS_Param("DS_MIN_ADMIN_INV_AMOUNT"));
    facts.Amount = Str_To_Num(form.DS_Param("DS_ADMIN_INV_AMOUNT"));
    facts.Min_BP = Str_To_Num(form.DS_Param("DS_MIN_ADMIN_INV_BP"));
    facts.Charged_Today = charged_today;
    return facts;
}

}  // namespace

long double TD_E_ABS_INV::Admin_Item_Price() {
    // Pricing passes false for today's charge and so spares the query that Needs_Admin_Item makes.
    return qzv::Admin_Item_Price(Auto_Lines_Admin_Facts(*this, false));
}

bool TD_E_ABS_INV::Needs_Admin_Item() {
    return qzv::Needs_Admin_Item(Auto_Lines_Admin_Facts(*this, Admin_Item_Charged_Today()));
}

bool TD_E_ABS_INV::Admin_Item_Charged_Today() {
    const O_Abs_Detail_Class* rows = Auto_Lines_Default_Rows(Get_DS_Params());
    if (rows == nullptr) return false;
    for (int i = 0; i < rows->Rows_Count(); ++i) {
        // The first parameter row of type 1 decides; without one the fee counts as not charged.
        if (Trim_Text(rows->Get_Col("DS_INV_ITEM_TYPE")->Get_AsText(i)) != "1") continue;
        return qzv::Admin_Item_Charged_Today(session_id(), rows->Get_Col("ID")->Get_AsText(i),
                                             Ctrl_Text("DOC_DATE"), Ctrl_Text("DISTR_ID"),
                                             Ctrl_Text("LOC_ID"));
    }
    return false;
}

void TD_E_ABS_INV::Remove_Admin_Rows() {
    if (Is_Return_Invoice(Inv_Type())) return;
    const O_Abs_Detail_Class* rows = Auto_Lines_Default_Rows(Get_DS_Params());
    if (rows == nullptr) return;
    for (int i = 0; i < rows->Rows_Count(); ++i) {
        if (Trim_Text(rows->Get_Col("DS_INV_ITEM_TYPE")->Get_AsText(i)) != "1") continue;
        const std::string item = Trim_Text(rows->Get_Col("ID")->Get_AsText(i));
        // From the bottom up, because deleting a row moves the ones below it. Both the mark and
        // the item must match, so the same item typed as a normal line stays.
        for (int row = f_grid->Row_Count(); row >= 1; --row)
            if (Gift_Type(row) == ilkAdmin_Fee &&
                Same_Text(Trim_Text(Cell_Text("ITEM_ID", row)), item))
                f_grid->Force_Delete_Row(row);
    }
}

// ---- Handling fee -----------------------------------------------------------------------------

void TD_E_ABS_INV::Add_Handling_Fee() {
    if (Is_Return_Invoice(Inv_Type())) return;
    const std::string item = Trim_Text(DS_Param("DS_HANDEL_FEES_ITEM"));
    // The negated comparison also ends the method at the limit itself: with a limit of 100, a
    // TAXED_NET of 99.5 goes on and 100 does not.
    if (Is_Empty_Value(item) ||
        !(Str_To_Num(Ctrl_Text("TAXED_NET")) < Str_To_Num(DS_Param("DS_HANDEL_LIMIT"))))
        return;
    // A line with the fee item, typed or generated, ends the method before the question, so a
    // repeated call does not add a second fee.
    for (int row = 1; row <= f_grid->Row_Count(); ++row)
        if (Same_Text(Trim_Text(Cell_Text("ITEM_ID", row)), item)) return;
    if (Ask_Error_Msg(Language(), Auto_Lines_Msg_Below_Handling_Limit) != Logic_True) return;
    // The line carries the plain sale mark, so the scan above recognises it by its item id and not
    // by its kind.
    Add_Generated_Line(item, ilkSale, "", 1);
    Ensure_Empty_Last_Row();
}

}  // namespace qzv
