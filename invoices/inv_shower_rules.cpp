// The shower and item-share rule.
#include "invoices/inv_shower_rules.h"

#include <string>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_search.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "directsales/kernel/sa_params.h"
#include "stock/inv_item_quantities.h"

namespace qzv {

namespace {

// Checks that shower items, and single items with a limit of their own, do not take too large a
// share of an invoice's BP. Form grids and saved lines are first brought into rule tables of the
// same columns, one for the invoice and one for what is returned from it. Calc_Shower_Data then
// works out the totals and marks rows in REJECTED, and Check_Shower_Ratio turns these into
// messages and a result. Check_Inv_Rules and Check_Change_Rules choose the tables for a sale, a
// return or an exchange, and stop early when a read fails.
long double Item_Total_BP(const O_Data_Table& table, std::string_view item_id) {
    long double total = 0;
    for (int row = 0; row < table.Rows_Count(); ++row)
        if (table.Get_Cell_AsText("ITEM_ID", row) == item_id)
            total += table.Get_Cell_AsNum("TOTAL_BP", row);
    return total;
}

long double Table_Total_BP(const O_Data_Table& table) {
    long double total = 0;
    for (int row = 0; row < table.Rows_Count(); ++row)
        total += table.Get_Cell_AsNum("TOTAL_BP", row);
    return total;
}

bool Is_Shower_Row(const O_Data_Table& table, int row) {
    return Trim_Text(table.Get_Cell_AsText("IS_SHOWER", row)) == "1";
}

// The grid row's cells of the rule columns it has into the table's row.
void Copy_Grid_Row(const O_Data_Table& grid, int grid_row, O_Data_Table& table, int row) {
    table.Set_Cell_AsText("ITEM_ID", row, grid.Get_Cell_AsText("ITEM_ID", grid_row));
    // The total needs both columns: a quantity of 3 at 20 BP gives 60. When the grid lacks either,
    // the cell stays as the new row made it.
    if (grid.Get_Col_Index("QTY") >= 0 && grid.Get_Col_Index("ITEM_BP") >= 0)
        table.Set_Cell_AsNum(
            "TOTAL_BP", row,
            grid.Get_Cell_AsNum("QTY", grid_row) * grid.Get_Cell_AsNum("ITEM_BP", grid_row));
    for (std::string_view col : {"IS_SHOWER", "ITEM_RATIO_IN_INV"})
        if (grid.Get_Col_Index(col) >= 0)
            table.Set_Cell_AsText(col, row, grid.Get_Cell_AsText(col, grid_row));
}

// The saved lines of the invoices HEAD meeting the condition, as a rule table.
int Saved_Rule_Lines(std::string_view session_id, const Text_Lines& head_condition,
                     O_Data_Table& table) {
    // The aliases are the rule table's column names, which the later steps look up. The shower
    // mark and the limit come from the item's own record, so a change there also affects the check
    // of invoices saved before it.
    Text_Lines lines{"select A.ITEM_ID,(A.ITEM_BP*A.QTY) as TOTAL_BP,ST_ITEM.IS_FIXED as IS_SHOWER",
                     ",ST_ITEM.MIN_PROFIT as ITEM_RATIO_IN_INV",
                     "from &SA_INVOICES_ITEMS_TBL A",
                     ",&AR_INV_TBL HEAD",
                     ",&ST_ITEM_TBL ST_ITEM",
                     "where A.DOC_TYPE = HEAD.FLAG_TYPE",
                     "and A.DOC_ID = HEAD.DOC_ID",
                     "and ST_ITEM.ITEM_ID = A.ITEM_ID"};
    // The conditions are appended to an existing where clause, so each must begin with "and".
    for (int i = 0; i < head_condition.count(); ++i) lines.add(head_condition[i]);
    lines.add("order by A.ITEM_ID");
    table.Clear();
    const int result = Sql_Lines_To_Data_Table(session_id, lines, table);
    // The query does not deliver this column, yet Calc_Shower_Data writes to it, so it is added
    // after the load.
    table.Add_logic_Column("REJECTED");
    return result;
}

// The row of the second rule table appended to the first.
void Append_Rule_Row(O_Data_Table& table, const O_Data_Table& more, int from) {
    // The call's result less one is used as the new row's index.
    const int row = table.Add_Empty_Row() - 1;
    for (std::string_view col : {"ITEM_ID", "TOTAL_BP", "IS_SHOWER", "ITEM_RATIO_IN_INV"})
        table.Set_Cell_AsText(col, row, more.Get_Cell_AsText(col, from));
}

void Append_Rule_Rows(O_Data_Table& table, const O_Data_Table& more) {
    for (int from = 0; from < more.Rows_Count(); ++from) Append_Rule_Row(table, more, from);
}

// The invoice type a return of the type returns ("CA" for "RC", "CR" for "RD").
std::string_view Source_Inv_Type(std::string_view inv_type) {
    if (inv_type == "RC") return "CA";
    if (inv_type == "RD") return "CR";
    return inv_type;
}

// The returned table R: the grid's marked rows and the saved lines of the invoice's returns.
int Returned_Rule_Table(std::string_view session_id, std::string_view inv_type,
                        std::string_view inv_id, const O_Data_Table& grid, O_Data_Table& returned) {
    // The grid must go first, because filling a rule table from a grid clears it. The earlier
    // returns are appended after that; in the reverse order they would be lost.
    Grid_To_Rule_Table(true, grid, returned);
    O_Data_Table earlier;
    const int result = Inv_Returns_Rule_Lines(session_id, inv_type, inv_id, earlier);
    Append_Rule_Rows(returned, earlier);
    return result;
}

}  // namespace

void Make_Rule_Table(O_Data_Table& table) {
    table.Clear();
    table.Add_text_Column("ITEM_ID");
    table.Add_num_Column("TOTAL_BP");
    table.Add_logic_Column("IS_SHOWER");
    table.Add_num_Column("ITEM_RATIO_IN_INV");
    table.Add_logic_Column("REJECTED");
}

// The table is always rebuilt, so rows it held before are gone. With `return_rows`, a grid without
// a RETURN_ROW column yields no rows, and a grid without ITEM_ID yields an empty table that still
// has its columns.
void Grid_To_Rule_Table(bool return_rows, const O_Data_Table& grid, O_Data_Table& table) {
    Make_Rule_Table(table);
    if (grid.Get_Col_Index("ITEM_ID") < 0) return;
    const bool marked = grid.Get_Col_Index("RETURN_ROW") >= 0;
    for (int grid_row = 0; grid_row < grid.Rows_Count(); ++grid_row) {
        if (return_rows && (!marked || grid.Get_Cell_AsLogic("RETURN_ROW", grid_row) != Logic_True))
            continue;
        Copy_Grid_Row(grid, grid_row, table, table.Add_Empty_Row() - 1);
    }
}

// Merges by item instead of appending blindly. An invoice with A at 100, given new lines A 30 and
// B 20, ends with A 130 and B 20. A matched row keeps its own shower mark and limit, and a second
// new line of B would be added to the row just appended.
void Add_Grid_To_Rule_Table(const O_Data_Table& grid, O_Data_Table& table) {
    O_Data_Table lines;
    Grid_To_Rule_Table(false, grid, lines);
    for (int from = 0; from < lines.Rows_Count(); ++from) {
        const std::string item_id = lines.Get_Cell_AsText("ITEM_ID", from);
        const long double bp = lines.Get_Cell_AsNum("TOTAL_BP", from);
        const int row = table.Search_Single("ITEM_ID", item_id);
        if (row >= 0) {
            table.Set_Cell_AsNum("TOTAL_BP", row, table.Get_Cell_AsNum("TOTAL_BP", row) + bp);
            continue;
        }
        Append_Rule_Row(table, lines, from);
    }
}

// Example: the invoice has A at 300 with limit 40 and shower item B at 700, and 300 of B is
// returned. The net is 700, so A's share is 300 * 100 / 700 = 42.9 and A is rejected. The shower
// BP is 700 - 300 = 400, which gives a ratio of 57.
void Calc_Shower_Data(O_Data_Table& invoice, const O_Data_Table& returned, O_Flds& result) {
    long double total = Table_Total_BP(invoice);
    const long double returned_total = Table_Total_BP(returned);
    const long double min_inv_bp = Get_SA_Params().Num("DS_MIN_INV_BP_FOR_ITEM_RATIO");
    long double shower = 0;
    for (int row = 0; row < invoice.Rows_Count(); ++row) {
        const long double limit = invoice.Get_Cell_AsNum("ITEM_RATIO_IN_INV", row);
        // The minimum is compared with the invoice's BP before returns, so `total` must not be
        // reduced until this loop is over. A limit of 0 leaves the item unchecked.
        if (total >= min_inv_bp && limit > 0) {
            const std::string item_id = invoice.Get_Cell_AsText("ITEM_ID", row);
            // Summed over all rows of the item, so that splitting it over several lines does not
            // lower its share. Every one of those rows with a limit it exceeds is marked.
            const long double item_bp =
                Item_Total_BP(invoice, item_id) - Item_Total_BP(returned, item_id);
            const long double net = total - returned_total;
            const long double share = net == 0 ? 0 : item_bp * 100 / net;
            // An item returned in full has no BP left and is not rejected, whatever the sign of
            // the net.
            if (item_bp > 0 && share > limit) invoice.Set_Cell_AsLogic("REJECTED", row, Logic_True);
        }
        if (Is_Shower_Row(invoice, row)) shower += invoice.Get_Cell_AsNum("TOTAL_BP", row);
    }
    for (int row = 0; row < returned.Rows_Count(); ++row) {
        const long double bp = returned.Get_Cell_AsNum("TOTAL_BP", row);
        total -= bp;
        if (Is_Shower_Row(returned, row)) shower -= bp;
    }
    result.Add_Num_Fld("TOTAL_BP", total)->set_AsNum(total);
    result.Add_Num_Fld("SHOWER_TOTAL_BP", shower)->set_AsNum(shower);
    // The ratio is rounded to a whole number before it is compared: against a limit of 30, 30.4
    // becomes 30 and passes, while 30.6 becomes 31 and does not. A net of zero gives 0 instead of
    // a division by zero.
    const long double ratio = total == 0 ? 0 : Round_Num(0, shower * 100 / total);
    result.Add_Num_Fld("SHOWER_RATIO", ratio)->set_AsNum(ratio);
}

// The two checks are independent, so both messages can appear in one call. The item's result then
// replaces the shower's, and only the first rejected row is reported. The invoice table is changed
// on the way, as its REJECTED cells are set.
int Check_Shower_Ratio(O_Data_Table& invoice, const O_Data_Table& returned,
                       long double shower_ratio, long double min_bp) {
    O_Flds data;
    Calc_Shower_Data(invoice, returned, data);
    int result = 0;
    const long double ratio = data.get_num("SHOWER_RATIO");
    // Both comparisons are strict: a net BP equal to the minimum, or a ratio equal to the limit,
    // passes.
    if (data.get_num("TOTAL_BP") > min_bp && ratio > shower_ratio) {
        const std::string text = Num_To_Str(ratio);
        Show_Info_Msg(Get_Lang1(), "نسبة الشاور : " + text + " %",
                      "Shower Percent = " + text + " %");
        result = DS_Msg_Shower_Percent;
    }
    for (int row = 0; row < invoice.Rows_Count(); ++row) {
        if (invoice.Get_Cell_AsLogic("REJECTED", row) != Logic_True) continue;
        const std::string item_id = invoice.Get_Cell_AsText("ITEM_ID", row);
        const std::string limit = Num_To_Str(invoice.Get_Cell_AsNum("ITEM_RATIO_IN_INV", row));
        Show_Info_Msg(Get_Lang1(), "نسبة الصنف [" + item_id + "]  يجب الا تتعدى  " + limit + " %",
                      "Item Percent [" + item_id + "] must not exceed  " + limit + " %");
        return DS_Msg_Item_Ratio_Exceeded;
    }
    return result;
}

int Inv_Rule_Lines(std::string_view session_id, std::string_view inv_type, std::string_view inv_id,
                   O_Data_Table& table) {
    return Saved_Rule_Lines(session_id,
                            {"and HEAD.DOC_ID =" + Sql_Text_Literal(inv_id),
                             "and HEAD.FLAG_TYPE =" + Sql_Text_Literal(inv_type)},
                            table);
}

// The type is that of the invoice returned from, not of the return; it is turned into the return's
// type here. The returns are found by their ORG_INV_ID.
int Inv_Returns_Rule_Lines(std::string_view session_id, std::string_view inv_type,
                           std::string_view inv_id, O_Data_Table& table) {
    return Saved_Rule_Lines(session_id,
                            {"and HEAD.ORG_INV_ID =" + Sql_Text_Literal(inv_id),
                             "and HEAD.FLAG_TYPE =" + Sql_Text_Literal(Inv_Return_Type(inv_type))},
                            table);
}

int Check_Inv_Rules(std::string_view session_id, bool return_form, std::string_view inv_type,
                    const O_Data_Table& grid, std::string_view rule_date,
                    std::string_view rule_inv_id) {
    long double ratio = 0, min_bp = 0;
    Get_SA_Params().get_shower_data(rule_date, ratio, min_bp);
    // A zero in either value switches the whole rule off for that date, the limits of single items
    // included.
    if (ratio == 0 || min_bp == 0) return 0;
    O_Data_Table invoice, returned;
    if (!return_form) {
        // On a sale the grid is the invoice and nothing is returned, but the second table still
        // needs its columns to be read like the first.
        Grid_To_Rule_Table(false, grid, invoice);
        Make_Rule_Table(returned);
        return Check_Shower_Ratio(invoice, returned, ratio, min_bp);
    }
    // On a return form the type is the return's own. It is translated first because both reads
    // below expect the type of the invoice returned from.
    const std::string_view source_type = Source_Inv_Type(inv_type);
    if (const int result =
            Returned_Rule_Table(session_id, source_type, rule_inv_id, grid, returned);
        result != 0)
        return result;
    // The invoice side comes from the saved lines, and the grid counts only through its marked
    // rows. What is judged is the invoice as it would stand after this return and the earlier
    // ones.
    if (const int result = Inv_Rule_Lines(session_id, source_type, rule_inv_id, invoice);
        result != 0)
        return result;
    return Check_Shower_Ratio(invoice, returned, ratio, min_bp);
}

// Here the type is passed on untranslated, so it must already be that of the original invoice.
// With 500 BP saved, 100 returned and 150 newly taken, the rule judges 500 + 150 - 100 = 550.
int Check_Change_Rules(std::string_view session_id, std::string_view inv_type,
                       std::string_view inv_id, const O_Data_Table& returned_grid,
                       const O_Data_Table& new_grid, std::string_view date) {
    long double ratio = 0, min_bp = 0;
    Get_SA_Params().get_shower_data(date, ratio, min_bp);
    if (ratio == 0 || min_bp == 0) return 0;
    O_Data_Table invoice, returned;
    if (const int result =
            Returned_Rule_Table(session_id, inv_type, inv_id, returned_grid, returned);
        result != 0)
        return result;
    if (const int result = Inv_Rule_Lines(session_id, inv_type, inv_id, invoice); result != 0)
        return result;
    // Must follow the read of the saved lines, which clears the table before filling it.
    Add_Grid_To_Rule_Table(new_grid, invoice);
    return Check_Shower_Ratio(invoice, returned, ratio, min_bp);
}

}  // namespace qzv
