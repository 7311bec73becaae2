// The quantity and stock rules of an invoice line.
#include "invoices/inv_line_stock.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "core/data_table.h"
#include "core/sql_pieces.h"
#include "data/record_reads.h"
#include "directsales/kernel/stock_queries.h"
#include "invoices/inv_tax_rows.h"

namespace qzv {

// With 5 ordered and 3 taken from the store 2 remain; with 3 ordered and 5 taken the difference of
// -2 is raised to 0.
long double Inv_Rest_Qty(long double qty, long double st_qty) {
    return std::max<long double>(qty - st_qty, 0);
}

// Only the branch that subtracts reservations is held at 0: a balance of 10 with 12 reserved gives
// 0, while without `less_reserved` the balance goes back exactly as read, negative or not.
long double Inv_Available_Qty(std::string_view session_id, std::string_view store_id,
                              std::string_view item_id, std::string_view distr_id,
                              bool less_reserved) {
    long double qty = Get_Item_Stock_Balance(session_id, store_id, item_id);
    if (!less_reserved) return qty;
    qty -= Get_Item_Reserved_Qty(session_id, distr_id, store_id, item_id);
    return std::max<long double>(qty, 0);
}

std::unordered_map<std::string, long double> Inv_Own_Issued_Qtys(std::string_view session_id,
                                                                 std::string_view inv_type,
                                                                 std::string_view inv_id,
                                                                 std::string_view store_id) {
    std::unordered_map<std::string, long double> issued;
    O_Flds voucher;
    // Any nonzero result of the voucher read ends here with an empty map, so a caller looking up
    // an item finds no entry and has nothing to give back.
    if (Read_Inv_Stock_Voucher(session_id, inv_type, inv_id, voucher) != 0) return issued;
    Text_Lines lines{"Select A.ITEM_ID, Sum(A.QTY * A.VOU_SIGN) As ITEM_QTY",
                     "From &ST_Trans_Details_Tbl A",
                     "Where A.TRANS_TYPE = " + Sql_Text_Literal(voucher.get_text("TRANS_TYPE")),
                     "And A.VOU_ID = " + Sql_Text_Literal(voucher.get_text("VOU_ID"))};
    if (!store_id.empty()) lines.add("And A.STORE_ID = " + Sql_Text_Literal(store_id));
    // The database groups by ITEM_ID as stored, while the map key is trimmed and upper-cased. Ids
    // that become equal that way therefore add up in one entry, which starts at 0 when first
    // touched: signed sums of -4 and -1 give 5.
    lines.add("Group By A.ITEM_ID");
    O_Data_Table rows;
    Sql_Lines_To_Data_Table(session_id, lines, rows);
    // An issue line is signed -1: what it took is the negated signed sum.
    for (int row = 0; row < rows.Rows_Count(); ++row)
        issued[Trim_Upper_Text(rows.Get_Cell_AsText("ITEM_ID", row))] -=
            rows.Get_Cell_AsNum("ITEM_QTY", row);
    return issued;
}

std::unordered_map<std::string, long double> Inv_Available_Qtys(std::string_view session_id,
                                                                std::string_view store_id,
                                                                const Text_Lines& item_ids,
                                                                std::string_view distr_id,
                                                                bool less_reserved) {
    Text_Lines distinct;
    // Holds views into the texts of `item_ids`, not copies, so that list must not change while the
    // loop runs. The comparison is exact: two spellings of one item stay two entries, each with
    // its own answer under its own key.
    std::unordered_set<std::string_view> listed;
    for (const Text_Line& line : item_ids)
        if (listed.insert(line.text).second) distinct.add(line.text);
    std::unordered_map<std::string, long double> read;
    // If an item came back twice, emplace would keep the first balance and ignore the later one.
    for (auto& [item, qty] : Get_Items_Balances(session_id, store_id, distinct))
        read.emplace(std::move(item), qty);
    std::unordered_map<std::string, long double> available;
    for (const Text_Line& line : distinct) {
        const std::string& item = line.text;
        const auto found = read.find(item);
        // The one statement compares as the database does; an item it did not match exactly
        // is read alone, as a single line would be.
        if (found == read.end()) {
            available[item] =
                Inv_Available_Qty(session_id, store_id, item, distr_id, less_reserved);
            continue;
        }
        // Must follow the same rule as Inv_Available_Qty, which answers the items missing from
        // `read`. If the two drifted apart, an item's availability would depend on which read
        // happened to find it.
        long double qty = found->second;
        if (less_reserved) {
            qty -= Get_Item_Reserved_Qty(session_id, distr_id, store_id, item);
            qty = std::max<long double>(qty, 0);
        }
        available[item] = qty;
    }
    return available;
}

// The sum over the invoice is compared, not the line alone: lines of 3 and 4 with 5 available both
// get 1001, since 7 is more than 5, although each would fit by itself. Asking for exactly what is
// available passes.
int Inv_Row_Stock_Error(bool check_applies, bool return_invoice, long double st_qty,
                        long double invoice_st_qty, long double available) {
    // A line that takes nothing from the store is never short, even when the other lines of its
    // item are.
    if (!check_applies || return_invoice || st_qty <= 0) return 0;
    return available < invoice_st_qty ? Inv_Msg_Stock_Short : 0;
}

// One reason is enough. The activation kind 11 is the same number Chosen_Programme_Line gives an
// "ACTIVATION" row, so the two must change together.
bool Inv_Can_Go_Out_Short(bool can_dlv, bool item_set, int gift_type, bool free_line) {
    constexpr int activation_line = 11;
    return can_dlv || item_set || gift_type == activation_line || free_line;
}

// With a maximum of 10, a line of 3 passes when the period already holds 7, because reaching the
// maximum is allowed, and fails when it holds 8.
int Inv_Check_Max_Qty(std::string_view session_id, const T_Inv_Max_Qty_Facts& facts) {
    if (facts.Firm_Distr) return 0;
    long double qty = facts.Qty;
    // Both dates are needed; with either one empty only the line's own quantity is measured.
    if (facts.In_Period && !facts.Set_Offer && !facts.From_Date.empty() && !facts.To_Date.empty())
        qty += Get_Distr_Item_Qty(session_id, facts.Distr_Id, facts.Item_Id, -1, facts.From_Date,
                                  facts.To_Date, facts.Other_Invoices);
    // Here 0 stands for no maximum, as the last test shows. A negative item maximum is raised to 0
    // and so sets no limit either, and the same holds if the store read leaves this value
    // untouched.
    long double max_qty = 0;
    if (facts.From_Item_Def)
        max_qty = std::max<long double>(facts.Item_Max_Qty, 0);
    else
        Get_Store_Item_Max_Qty(session_id, facts.Store_Id, facts.Item_Id, max_qty);
    return max_qty > 0 && qty > max_qty ? Inv_Msg_Max_Qty : 0;
}

// The quotient is not rounded: at 50 BP per unit and 120 BP on the other lines it is 2.4, so 2
// units pass and 3 give 20075. The test for 0 also keeps the division from running on a zero
// divisor, and lines with a nonzero gift type are exempt.
int Inv_Row_Min_BP_Error(long double unit_min_bp, int gift_type, long double qty,
                         long double other_bp) {
    if (unit_min_bp == 0 || gift_type != 0) return 0;
    return qty > other_bp / unit_min_bp ? Inv_Msg_Min_BP : 0;
}

int Inv_Read_Item_Set(std::string_view session_id, std::string_view set_item,
                      std::vector<T_Inv_Set_Component>& components) {
    // Cleared before the read, so a caller reusing its vector never sees the components of an
    // earlier set, even when the answer is Inv_Msg_No_Set.
    components.clear();
    O_Data_Table rows;
    Select_To_Data_Table(session_id, "ST_ITEM_SET_TBL", "REL_IT_ID, ITEM_QTY, PACK_UNITS", rows,
                         "ITEM_ID=" + Sql_Text_Literal(set_item), "REL_IT_ID");
    if (rows.Rows_Count() == 0) return Inv_Msg_No_Set;
    for (int row = 0; row < rows.Rows_Count(); ++row)
        components.push_back({rows.Get_Cell_AsText("REL_IT_ID", row),
                              rows.Get_Cell_AsNum("ITEM_QTY", row),
                              rows.Get_Cell_AsNum("PACK_UNITS", row)});
    return 0;
}

}  // namespace qzv
