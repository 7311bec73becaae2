// A shipment's totals, weights and shipping charge.
#include "shipments/shipment_totals.h"

#include <cmath>
#include <string>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "directsales/kernel/sa_params.h"
#include "shipments/shipment_charges.h"
#include "shipments/shipment_lookups.h"
#include "stock/inv_item_quantities.h"

namespace qzv {

namespace {

// The column is joined in as it stands and may carry an alias, as in "SA_HEAD.DS_SHIPMENT", so it
// must come from the code. Only the shipment is trimmed and quoted.
std::string Shipment_Is(std::string_view column, std::string_view shipment_id) {
    return std::string(column) + " = " + Sql_Text_Literal(Trim_Text(shipment_id));
}

}  // namespace

// The totals written by this file's update methods pass through here. An empty shipment answers 0
// without touching the table, so success does not by itself mean that a row was written.
int Update_Shipment_Fields(std::string_view session_id, std::string_view shipment_id,
                           O_Flds& fields) {
    if (Is_Empty_Value(shipment_id)) return 0;
    O_Flds keys;
    keys.Add_Text_Fld("DS_SHIPMENT", Trim_Text(shipment_id));
    return Update_Recs_Audit(session_id, "DS_SHIPMENT_TBL", &keys, 0, nullptr, fields, "");
}

// Both sums are set to 0 before the read, so they hold 0 after a failure too.
int Get_Shipment_Deductions(std::string_view session_id, std::string_view shipment_id,
                            long double& deserved, long double& calculated) {
    deserved = 0;
    calculated = 0;
    // One row per kind; the kind's letter tells which sum a row adds to.
    const Text_Lines lines{
        "Select " + Sql_Text_Literal("P") + " AS DEDUCT_KIND, SUM(PAID_AMOUNT) AS DEDUCT_SUM",
        "From &DS_PAY_FOR_DISTR_TBL Where " + Shipment_Is("DS_SHIPMENT", shipment_id), "union",
        "Select " + Sql_Text_Literal("D") + " AS DEDUCT_KIND, SUM(NET_VAL) AS DEDUCT_SUM",
        "From &DS_DISTR_BONUS_DEDUCT_TBL Where " + Shipment_Is("DS_SHIPMENT", shipment_id)};
    O_Data_Table rows;
    if (const int result = Sql_Lines_To_Data_Table(session_id, lines, rows); result != 0)
        return result;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const long double sum = rows.Get_Cell_AsNum("DEDUCT_SUM", row);
        (Trim_Text(rows.Get_Cell_AsText("DEDUCT_KIND", row)) == "P" ? deserved : calculated) += sum;
    }
    return 0;
}

// A failed read answers 0, the same as a shipment without deductions. Call Get_Shipment_Deductions
// where the two must be told apart.
long double Get_Shipment_Deduct_Total(std::string_view session_id, std::string_view shipment_id) {
    long double deserved = 0, calculated = 0;
    if (Get_Shipment_Deductions(session_id, shipment_id, deserved, calculated) != 0) return 0;
    return deserved + calculated;
}

// With `shipment_fields` given, the invoice and return totals are taken from it rather than from
// the stored row, and both results are put back into it. With null they are read from the
// shipment's row, and a failed read ends the method before anything is written.
int Update_Shipment_Deduct_Total(std::string_view session_id, std::string_view shipment_id,
                                 O_Flds* shipment_fields) {
    O_Flds read;
    O_Flds* row = shipment_fields;
    if (row == nullptr) {
        const Text_Lines lines{"Select INVOICES_TOTAL, RETURN_TOTAL From &DS_SHIPMENT_TBL",
                               "Where " + Shipment_Is("DS_SHIPMENT", shipment_id)};
        if (const int result = Get_Sql_Rec(session_id, lines, nullptr, read); result != 0)
            return result;
        row = &read;
    }
    const long double deduct = Get_Shipment_Deduct_Total(session_id, shipment_id);
    // Invoices of 1000, returns of 150 and deductions of 50 leave an amount of 800.
    // Update_Shipment_Totals uses the same formula, so change both together.
    const long double amount = Str_To_Num(row->AsText("INVOICES_TOTAL")) -
                               Str_To_Num(row->AsText("RETURN_TOTAL")) - deduct;
    O_Flds set;
    set.Add_Num_Fld("DEDUCT_TOTAL", deduct);
    set.Add_Num_Fld("SHIPMENT_AMOUNT", amount);
    const int result = Update_Shipment_Fields(session_id, shipment_id, set);
    // The caller's fields get the new values whatever the update answered; the returned code tells
    // whether the row has them too.
    if (shipment_fields != nullptr) {
        shipment_fields->Add_Num_Fld("DEDUCT_TOTAL", deduct);
        shipment_fields->Add_Num_Fld("SHIPMENT_AMOUNT", amount);
    }
    return result;
}

// The charge is the minimum plus weight times value: the minimum is added, it is not a lower
// limit. A weight of 2.3 counts as 3; in a band with value 4 and minimum 10 that gives 10 + 3 * 4
// = 22, or 12 for a supplement. When the price read fails or finds no row, both figures stay 0 and
// so does the charge.
long double Calc_Shipping_Charge(std::string_view session_id, std::string_view sl_loc_id,
                                 std::string_view place, std::string_view company,
                                 long double weight, T_Logic supplement) {
    // A started unit is charged whole, and the least weight is 1: 2.3 becomes 3, and 0 becomes 1.
    if (Frac_Num(weight) > 0) weight = std::trunc(weight) + 1;
    if (weight < 1) weight = 1;
    Text_Lines lines{"Select * From &DS_SHIPMENT_PRICES_TBL",
                     "Where DS_SHIPMENT_PLACE = " + Sql_Text_Literal(Trim_Text(place)),
                     "  And DS_SHIPMENT_COMP = " + Sql_Text_Literal(Trim_Text(company))};
    // The branch narrows the prices only when this parameter is on; otherwise `sl_loc_id` has no
    // effect on the result.
    if (Get_SA_Params().Logic("DS_SHIP_PRICE_FOR_BRANCH") == Logic_True)
        lines.add("  And SL_LOC_ID = " + Sql_Text_Literal(Trim_Text(sl_loc_id)));
    // The order decides the price: the first row supplies the fallback figures, and the search
    // below starts from the last row.
    lines.add("Order By COUNTER, ADD_DATE, ADD_TIME");
    O_Data_Table rows;
    long double minimum = 0, value = 0;
    if (Sql_Lines_To_Data_Table(session_id, lines, rows) == 0 && rows.Rows_Count() > 0) {
        // The first row's figures stand when no band holds the weight.
        minimum = rows.Get_Cell_AsNum("MIN_CHARGE", 0);
        value = rows.Get_Cell_AsNum("SHIPMENT_VALUE", 0);
        // Going backwards makes the later row win where bands overlap. The lower bound is excluded
        // and the upper one included, so with bands 0 to 5 and 5 to 10 a weight of 5 belongs to
        // the first.
        for (int row = rows.Rows_Count() - 1; row >= 0; --row) {
            if (!(rows.Get_Cell_AsNum("FROM_WEIGHT", row) < weight &&
                  weight <= rows.Get_Cell_AsNum("TO_WEIGHT", row)))
                continue;
            value = rows.Get_Cell_AsNum("SHIPMENT_VALUE", row);
            // A band without a minimum of its own keeps the one taken from the first row.
            if (const long double band_min = rows.Get_Cell_AsNum("MIN_CHARGE", row); band_min > 0)
                minimum = band_min;
            break;
        }
    }
    if (supplement == Logic_True) minimum = 0;
    return minimum + weight * value;
}

// Works the totals out anew from the shipment's non-void invoices instead of adjusting the stored
// ones, so it can be repeated. Without such invoices the loop adds nothing, and zero invoice,
// return and weight totals replace the old ones. A failing read that is answered here returns
// before the update, leaving the row as it was.
int Update_Shipment_Totals(std::string_view session_id, std::string_view shipment_id) {
    if (Is_Empty_Text(shipment_id)) return 0;
    const Text_Lines lines{
        "Select SA_HEAD.VOU_SIGN, SUM(SA_HEAD.INV_NET_AFTER_TAX) AS SUM_TOTAL_INVOICES,",
        "       SUM(SA_HEAD.INV_WEIGHT) AS SUM_WEIGHT, SUM(SA_HEAD.INST_AMOUNT) AS "
        "SUM_ACTUAL_WEIGHT",
        "From &AR_INV_TBL SA_HEAD",
        "Where " + Shipment_Is("SA_HEAD.DS_SHIPMENT", shipment_id) + " And " +
            Inv_Not_Void_Condition("SA_HEAD"),
        "Group By SA_HEAD.VOU_SIGN Order By SA_HEAD.VOU_SIGN"};
    O_Data_Table groups;
    if (const int result = Sql_Lines_To_Data_Table(session_id, lines, groups); result != 0)
        return result;
    long double weight = 0, actual_weight = 0, invoices = 0, returns = 0;
    // With sign 1 holding 1000 and weight 12, and sign -1 holding 200 and weight 2, the weight
    // comes to 10, invoices to 1000 and returns to 200. Returns stay positive because the amount
    // below subtracts them.
    for (int row = 0; row < groups.Rows_Count(); ++row) {
        const long double sign = groups.Get_Cell_AsNum("VOU_SIGN", row);
        weight += groups.Get_Cell_AsNum("SUM_WEIGHT", row) * sign;
        actual_weight += groups.Get_Cell_AsNum("SUM_ACTUAL_WEIGHT", row) * sign;
        // A return's value counts as it is: its sign says only where it goes.
        (sign > 0 ? invoices : returns) += groups.Get_Cell_AsNum("SUM_TOTAL_INVOICES", row);
    }
    // The charge as the shipment form works it out: its type, weight and points discount.
    // A shipment without its row charges nothing (the update below then writes nothing).
    T_Weight_Price_Input input;
    // The weight just summed is handed over because the row's SHIP_TOTAL_WEIGHT is not rewritten
    // until the end.
    if (const int result = Read_Weight_Price_Input(session_id, shipment_id, weight, input);
        result != 0 && result != -1225)
        return result;
    O_Data_Table fee_slices;
    if (const int result = Load_Ship_Fees_Disc(session_id, fee_slices); result != 0) return result;
    const long double deduct = Get_Shipment_Deduct_Total(session_id, shipment_id);
    // All the figures go out in one update, so the stored amount agrees with the totals it was
    // worked out from.
    O_Flds set;
    set.Add_Num_Fld("SHIP_TOTAL_WEIGHT", weight);
    set.Add_Num_Fld("ACTUAL_WEIGHT", actual_weight);
    set.Add_Num_Fld("WEIGHT_PRICE", Calc_Weight_Price(session_id, input, fee_slices).Price);
    set.Add_Num_Fld("INVOICES_TOTAL", invoices);
    set.Add_Num_Fld("RETURN_TOTAL", returns);
    set.Add_Num_Fld("DEDUCT_TOTAL", deduct);
    set.Add_Num_Fld("SHIPMENT_AMOUNT", invoices - returns - deduct);
    return Update_Shipment_Fields(session_id, shipment_id, set);
}

// The paid amount is copied inside the database from the row's SHIPMENT_AMOUNT, so the totals must
// be up to date before this runs. Taking the payment back sets 0 and status "3". The row's present
// status is not tested here, so the caller decides whether the change is allowed.
int Set_Shipment_Paid(std::string_view session_id, std::string_view shipment_id, T_Logic paid) {
    const bool is_paid = paid == Logic_True;
    const Text_Lines lines{"Update &DS_SHIPMENT_TBL",
                           std::string("Set PAID_AMOUNT = ") + (is_paid ? "SHIPMENT_AMOUNT" : "0") +
                               ", SHIPMENT_STATUS = " + Sql_Text_Literal(is_paid ? "4" : "3"),
                           "Where " + Shipment_Is("DS_SHIPMENT", shipment_id)};
    return Exec_Sql_Lines(session_id, lines, nullptr);
}

}  // namespace qzv
