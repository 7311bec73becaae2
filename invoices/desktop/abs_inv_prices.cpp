// The invoice form's line prices, BP and totals: every change of a line recomputes its net price,
// total, BP and BV, and the invoice's value, discount, tax, BP and BV totals; credit invoices
// keep their weights, and the activation and non-stock totals are kept for the save.
#include <array>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "dictionary/code_services.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/inv_line_prices.h"
#include "ui/controls/typed_edits.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

void TD_E_ABS_INV::Bind_Price_Events() {
    // A typed price, discount or total recomputes the line; a typed TOTAL_PRICE keeps its ok.
    for (const char* id : {"UNIT_PRICE", "DISC_RATIO", "ITEM_MAX_DISC", "ITEM_MAX_QTY",
                           "DISC_VALUE", "NET_PRICE", "TOTAL_PRICE"}) {
        const bool keeps_ok = std::string_view(id) == "TOTAL_PRICE";
        f_grid->get_column_by_id(id)->On_Valid = [this, keeps_ok](O_Column* column, int row,
                                                                  T_Logic& ok) {
            if (column->Is_Value_Changed(row) != Logic_True || F_Sort_Items == Logic_True) return;
            const T_Logic result = Recalc_prices(row);
            if (!keeps_ok) ok = result;
        };
    }
    if (auto* net = dynamic_cast<O_Control*>(Ctrl("NET_VAL")))
        net->set_OnChangeValue([this](plat::Component*) { Calc_Tax(); });
    // The totals a line's cell validation left for its end.
    f_grid->After_Cell_Validations = [this] {
        if (F_Totals_Pending) Calc_Totals();
    };
}

bool TD_E_ABS_INV::Free_Line(int row) {
    return Is_Free_Row(Gift_Type(row), Set_Component_Line(row));
}

bool TD_E_ABS_INV::Set_Component_Line(int row) {
    return Is_Set_Component_Row(Cell_Text("ITEMSET_ROW_COL", row), Cell_Text("ITEM_ID", row));
}

TD_E_ABS_INV::Line_Columns::Line_Columns(O_Grid& grid)
    : Item_Id(grid.get_column_by_id("ITEM_ID")),
      Gift_Type(grid.get_column_by_id("GIFT_TYPE")),
      Itemset_Row(grid.get_column_by_id("ITEMSET_ROW_COL")),
      Prize_Type(grid.get_column_by_id("ITEM_PRIZE_TYPE")),
      Qty(grid.get_column_by_id("QTY")),
      Unit_Price(grid.get_column_by_id("UNIT_PRICE")),
      Disc_Ratio(grid.get_column_by_id("DISC_RATIO")),
      Disc_Value(grid.get_column_by_id("DISC_VALUE")),
      Net_Price(grid.get_column_by_id("NET_PRICE")),
      Total_Price(grid.get_column_by_id("TOTAL_PRICE")),
      Item_BP(grid.get_column_by_id("ITEM_BP")),
      Item_BV(grid.get_column_by_id("ITEM_BV")),
      Org_Item_BP(grid.get_column_by_id("ORG_ITEM_BP")),
      Org_Item_BV(grid.get_column_by_id("ORG_ITEM_BV")),
      Item_Units(grid.get_column_by_id("ITEM_UNITS")),
      Offer_From(grid.get_column_by_id("ITEM_OFFER_FROM_DATE")),
      Offer_To(grid.get_column_by_id("ITEM_OFFER_TO_DATE")),
      Offer_Inv_BP(grid.get_column_by_id("ITEM_OFFER_INV_BP")),
      Total_Item_BP(grid.get_column_by_id("TOTAL_ITEM_BP")),
      Total_Item_BV(grid.get_column_by_id("TOTAL_ITEM_BV")),
      Total_Units(grid.get_column_by_id("TOTAL_UNITS")) {}

namespace {

// The line kind, free-line and set-component facts of a row, read through found columns.
int Line_Gift_Type(const TD_E_ABS_INV::Line_Columns& c, int row) {
    return static_cast<int>(c.Gift_Type->Get_AsNum(row));
}
// The offer's facts (its window, the invoice BP it asks, the item's own BP) count only for a sale
// line with a discount (Follows_Invoice_BP): the other lines are not read for them.
bool Discounted_Sale(int gift_type, long double disc_ratio) {
    return gift_type == 0 && disc_ratio > 0;
}
bool Line_Is_Set_Component(const TD_E_ABS_INV::Line_Columns& c, int row) {
    // A line of no set is no component, whatever its item.
    const std::string set_item = c.Itemset_Row->Get_AsText(row);
    return !Is_Empty_Text(set_item) && Is_Set_Component_Row(set_item, c.Item_Id->Get_AsText(row));
}

}  // namespace

T_Inv_Price_Facts TD_E_ABS_INV::Shared_Price_Facts() {
    T_Inv_Price_Facts facts;
    facts.Keep_Net_Price = IS_CHANGE_Inv != Logic_True && Is_Return_Invoice(Inv_Type());
    facts.Amount_Decimals = Local_Amount_Decimals();
    return facts;
}

void TD_E_ABS_INV::calc_row_prices(int row) {
    calc_row_prices(row, Line_Columns(*f_grid), Shared_Price_Facts());
}

void TD_E_ABS_INV::calc_row_prices(int row, const Line_Columns& c, T_Inv_Price_Facts facts) {
    T_Inv_Line_Price line;
    line.Qty = c.Qty->Get_AsNum(row);
    line.Unit_Price = c.Unit_Price->Get_AsNum(row);
    line.Disc_Ratio = c.Disc_Ratio->Get_AsNum(row);
    line.Disc_Value = c.Disc_Value->Get_AsNum(row);
    line.Net_Price = c.Net_Price->Get_AsNum(row);
    facts.Free_Line = Is_Free_Row(Line_Gift_Type(c, row), Line_Is_Set_Component(c, row));
    facts.Discount_Offer = Trim_Text(c.Prize_Type->Get_AsText(row)) == Discount_Offer_Type;
    Calc_Line_Price(line, facts);
    if (!facts.Keep_Net_Price) {
        c.Unit_Price->Set_AsNum(row, line.Unit_Price);
        c.Disc_Value->Set_AsNum(row, line.Disc_Value);
        c.Net_Price->Set_AsNum(row, line.Net_Price);
    }
    c.Total_Price->Set_AsNum(row, line.Total_Price);
}

T_Logic TD_E_ABS_INV::Recalc_prices(int row) {
    if (F_Sort_Items == Logic_True) return Logic_True;
    calc_row_prices(row);
    Calc_Row_BP(row);
    return Totals_After_Line();
}

T_Logic TD_E_ABS_INV::Totals_After_Line() {
    // A cell validation of the lines recalculates its line at each step and the invoice's
    // totals once, at its end: until then no step reads them. A line whose BP follows the
    // invoice's BP takes the totals at each step, as each step may move it.
    if (f_grid->In_Cell_Validation() && !F_Invoice_BP_Lines) {
        F_Totals_Pending = true;
        return Logic_True;
    }
    return Calc_Totals();
}

T_Logic TD_E_ABS_INV::Recalc_Typed_Item(int row) {
    if (F_Sort_Items == Logic_True) return Logic_True;
    const Line_Columns columns(*f_grid);
    const auto line_totals = [&columns, row] {
        return std::array{columns.Total_Price->Get_AsNum(row),
                          columns.Total_Item_BP->Get_AsNum(row),
                          columns.Total_Item_BV->Get_AsNum(row)};
    };
    const std::array before = line_totals();
    const bool followed = F_Invoice_BP_Lines;
    calc_row_prices(row, columns, Shared_Price_Facts());
    Calc_Row_BP(row);
    // The code counts only for a set component or a discount offer: a line whose value, BP and
    // BV stay leaves the invoice's totals as they are.
    if (line_totals() == before && !followed && !F_Invoice_BP_Lines) return Logic_True;
    return Totals_After_Line();
}

void TD_E_ABS_INV::Calc_Items_Totals() {
    if (F_Sort_Items == Logic_True || f_grid->Row_Count() < 1) return;
    // A line's prices do not depend on the other lines: every line's prices first, then the
    // totals (which take every line's BP again) once, not once per line.
    const Line_Columns columns(*f_grid);
    const T_Inv_Price_Facts facts = Shared_Price_Facts();
    for (int row = 1; row <= f_grid->Row_Count(); ++row) calc_row_prices(row, columns, facts);
    Calc_Totals();
}

void TD_E_ABS_INV::Adjust_Item_Prices(int row) {
    if (F_Sort_Items == Logic_True) return;
    set_Cell_Num("UNIT_PRICE", row, Cell_Num("ITEM_PRICE", row));
    Recalc_prices(row);
}

void TD_E_ABS_INV::Calc_Row_BP(int row) {
    if (F_Sort_Items == Logic_True) return;
    const Line_Columns columns(*f_grid);
    std::string offer_date;
    long double invoice_bp = 0;
    if (Discounted_Sale(Line_Gift_Type(columns, row), columns.Disc_Ratio->Get_AsNum(row))) {
        Get_Offer_Date(offer_date);
        invoice_bp = Str_To_Num(Ctrl_Text("TOTAL_BP"));
    }
    Calc_Row_BP(row, offer_date, invoice_bp, columns);
}

void TD_E_ABS_INV::Calc_Row_BP(int row, const std::string& offer_date, long double invoice_bp) {
    Calc_Row_BP(row, offer_date, invoice_bp, Line_Columns(*f_grid));
}

void TD_E_ABS_INV::Calc_Row_BP(int row, const std::string& offer_date, long double invoice_bp,
                               const Line_Columns& c) {
    if (F_Sort_Items == Logic_True) return;
    T_Inv_Line_BP line;
    line.Qty = c.Qty->Get_AsNum(row);
    line.Item_BP = c.Item_BP->Get_AsNum(row);
    line.Item_BV = c.Item_BV->Get_AsNum(row);
    line.Item_Units = c.Item_Units->Get_AsNum(row);
    T_Inv_BP_Facts facts;
    facts.Gift_Type = Line_Gift_Type(c, row);
    const bool set_component = Line_Is_Set_Component(c, row);
    facts.Free_Or_Component = Is_Free_Row(facts.Gift_Type, set_component) || set_component;
    facts.Disc_Ratio = c.Disc_Ratio->Get_AsNum(row);
    if (Discounted_Sale(facts.Gift_Type, facts.Disc_Ratio)) {
        facts.Discount_Offer = Trim_Text(c.Prize_Type->Get_AsText(row)) == Discount_Offer_Type;
        facts.Has_Item = !Is_Empty_Text(c.Item_Id->Get_AsText(row));
        facts.In_Offer_Window =
            In_Offer_Window(offer_date, c.Offer_From->Get_AsText(row), c.Offer_To->Get_AsText(row));
        facts.Invoice_BP = invoice_bp;
        facts.Offer_Inv_BP = c.Offer_Inv_BP->Get_AsNum(row);
        line.Org_Item_BP = c.Org_Item_BP->Get_AsNum(row);
        line.Org_Item_BV = c.Org_Item_BV->Get_AsNum(row);
    }
    if (Follows_Invoice_BP(facts)) F_Invoice_BP_Lines = true;
    Calc_Line_BP(line, facts);
    c.Item_BP->Set_AsNum(row, line.Item_BP);
    c.Item_BV->Set_AsNum(row, line.Item_BV);
    c.Total_Item_BP->Set_AsNum(row, line.Total_Item_BP);
    c.Total_Item_BV->Set_AsNum(row, line.Total_Item_BV);
    c.Total_Units->Set_AsNum(row, line.Total_Units);
}

void TD_E_ABS_INV::Calc_Grid_Totals() {
    if (F_Sort_Items == Logic_True) return;
    long double bp = 0, bv = 0;
    std::string offer_date;
    Get_Offer_Date(offer_date);
    const long double invoice_bp = Str_To_Num(Ctrl_Text("TOTAL_BP"));
    const Line_Columns columns(*f_grid);
    F_Invoice_BP_Lines = false;
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        Calc_Row_BP(row, offer_date, invoice_bp, columns);
        bp += columns.Total_Item_BP->Get_AsNum(row);
        bv += columns.Total_Item_BV->Get_AsNum(row);
    }
    Show_Total("TOTAL_BP", bp);
    Show_Total("TOTAL_BV", bv);
}

T_Logic TD_E_ABS_INV::Calc_Totals() {
    F_Totals_Pending = false;
    Calc_Grid_Totals();
    T_Inv_Totals totals;
    O_Column* total_price = f_grid->get_column_by_id("TOTAL_PRICE");
    for (int row = 1; row <= f_grid->Row_Count(); ++row)
        totals.Total_Val += total_price->Get_AsNum(row);
    totals.Gross_Disc_Ratio = Str_To_Num(Ctrl_Text("GROSS_DISC_RATIO"));
    Calc_Inv_Totals(totals, Ctrl("DISC_VAL")->Decimals(),
                    Str_To_Num(DS_Param("DS_INV_TAX_PERCENT")));
    Show_Total("TOTAL_VAL", totals.Total_Val);
    Show_Total("DISC_VAL", totals.Disc_Val);
    Show_Total("NET_VAL", totals.Net_Val);
    Calc_Tax();
    return Logic_True;
}

void TD_E_ABS_INV::Calc_Tax() {
    T_Inv_Totals totals;
    totals.Net_Val = Str_To_Num(Ctrl_Text("NET_VAL"));
    Calc_Inv_Tax(totals, Str_To_Num(DS_Param("DS_INV_TAX_PERCENT")));
    Show_Total("INV_ADD_TAX", totals.Inv_Add_Tax);
    Show_Total("TAXED_NET", totals.Taxed_Net);
}

void TD_E_ABS_INV::Show_Total(std::string_view id, long double value) {
    auto* control = dynamic_cast<O_Control*>(Ctrl(id));
    if (control == nullptr) return;
    const std::string text = Num_To_Str(value);
    // A number control that holds the value already keeps it: setting it again would change
    // nothing but fire its change events anew (its display, its dependent calculations).
    const O_Value* shown = control->asValue();
    if (shown != nullptr && shown->Data_Type() == IS_NUMBER &&
        shown->AsNum() == Text_To_Num(Remove_Commas(text)))
        return;
    control->set_AsText(text);
}

void TD_E_ABS_INV::Calc_Non_Stock_Total() {
    O_Column* item_type = f_grid->get_column_by_id("ITEM_TYPE");
    O_Column* total_price = f_grid->get_column_by_id("TOTAL_PRICE");
    long double total = 0;
    for (int row = 1; row <= f_grid->Row_Count(); ++row)
        if (static_cast<int>(item_type->Get_AsNum(row)) == 1) total += total_price->Get_AsNum(row);
    set_Ctrl_Text("NON_STOCK_TOTAL", Num_To_Str(total));
}

void TD_E_ABS_INV::Calc_Weights() {
    if (!Inv_Has_Weights(Inv_Type())) return;
    long double inv_weight = 0, actual_weight = 0;
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        inv_weight += Cell_Num("QTY", row) * Cell_Num("ITEM_WEIGHT", row);
        actual_weight += Cell_Num("ST_QTY", row) * Cell_Num("ITEM_WEIGHT", row);
    }
    set_Ctrl_Text("INV_WEIGHT", Num_To_Str(inv_weight));
    set_Ctrl_Text("ACTUAL_WEIGHT", Num_To_Str(actual_weight));
}

void TD_E_ABS_INV::Update_Weights() {
    if (Inv_Has_Weights(Inv_Type())) Calc_Weights();
}

void TD_E_ABS_INV::Calc_Activation_Amount() {
    O_Column* gift_type = f_grid->get_column_by_id("GIFT_TYPE");
    O_Column* qty = f_grid->get_column_by_id("QTY");
    O_Column* price = f_grid->get_column_by_id("ACTIVATION_ITEM_PRICE");
    long double amount = 0;
    for (int row = 1; row <= f_grid->Row_Count(); ++row)
        if (static_cast<int>(gift_type->Get_AsNum(row)) == ilkActivation)
            amount += qty->Get_AsNum(row) * price->Get_AsNum(row);
    set_Ctrl_Text("TOTAL_ACTIVATION_AMOUNT", Num_To_Str(amount));
}

long double TD_E_ABS_INV::Personal_And_Invoice_BP() {
    long double bp = Str_To_Num(Ctrl_Text("PERSONAL_BP"));
    std::string offer_date;
    Get_Offer_Date(offer_date);
    const long double invoice_bp = Str_To_Num(Ctrl_Text("TOTAL_BP"));
    const Line_Columns columns(*f_grid);
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        Calc_Row_BP(row, offer_date, invoice_bp, columns);
        bp += columns.Total_Item_BP->Get_AsNum(row);
    }
    return bp;
}

long double TD_E_ABS_INV::Cell_Num(std::string_view column, int row) {
    return f_grid->get_column_by_id(column)->Get_AsNum(row);
}

void TD_E_ABS_INV::set_Cell_Num(std::string_view column, int row, long double value) {
    f_grid->get_column_by_id(column)->Set_AsNum(row, value);
}

void TD_E_ABS_INV::set_Cell_Text(std::string_view column, int row, std::string_view text) {
    f_grid->get_column_by_id(column)->Set_AsText(row, text);
}

}  // namespace qzv
