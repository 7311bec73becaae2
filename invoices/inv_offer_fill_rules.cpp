/*
 * Computes the counts, prices, line kinds and prize entries used when offers and automatic lines
 * are added to an invoice. The functions share no state: the caller passes in the facts and stores
 * the results. Two of them read the database, both through one join of invoice lines with non-void
 * headers. The answer of Admin_Item_Charged_Today fits the Charged_Today fact, which
 * Needs_Admin_Item tests before anything else; Admin_Item_Price then supplies the amount.
 * Collect_Offer_Prize builds its list over repeated calls on the same vector.
 */
#include "invoices/inv_offer_fill_rules.h"

#include <algorithm>
#include <cmath>

#include "core/data_table.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/record_reads.h"

namespace qzv {

// At 10 BP per bag, 20 BP ask for 2 bags and 21 BP for 3.
long long Bag_Count(long double line_bp, long double bp_per_bag) {
    if (bp_per_bag == 0) bp_per_bag = 10;
    return static_cast<long long>(std::ceil(line_bp / bp_per_bag));
}

std::vector<int> Offer_Bonus_Counts(int times, int rows, bool choice) {
    std::vector<int> counts(static_cast<size_t>(std::max(rows, 0)), 0);
    int rest = times;
    for (int row = 0; row < rows; ++row) {
        if (!choice) {
            counts[row] = times;
            continue;
        }
        if (rest <= 0) break;
        const bool last = row == rows - 1;
        // The integer division leaves its remainder to the last row: 7 matches over 3 rows give 2,
        // 2 and 3. With more rows than matches the lower bound of 1 applies, so 2 matches over 4
        // rows give 1, 1, 0 and 0, the loop stopping once nothing is left.
        const int count = last || times < 2 || rows < 2 ? rest : std::max(1, times / rows);
        counts[row] = count;
        rest -= count;
    }
    return counts;
}

// The comparison is strict: a total equal to Min_BP still costs Min_Amount.
long double Admin_Item_Price(const T_Admin_Fee_Facts& facts) {
    return facts.Total_BP > facts.Min_BP ? facts.Amount : facts.Min_Amount;
}

bool Needs_Admin_Item(const T_Admin_Fee_Facts& facts) {
    if (facts.Charged_Today) return false;
    if (facts.Min_Amount > 0) return true;
    if (facts.Min_BP <= 0) return false;
    return facts.Total_BP > facts.Min_BP;
}

namespace {

// The join of the lines (A) with their non-void invoice headers (B).
void Add_Offer_Fill_Lines_Join(Text_Lines& lines) {
    lines.add("from &SA_INVOICES_ITEMS_TBL A");
    lines.add("  ,&AR_INV_TBL B");
    lines.add("where A.DOC_TYPE=B.FLAG_TYPE");
    lines.add("and A.DOC_ID = B.DOC_ID");
    // The NULL test is needed because comparing NULL with '1' is not true in SQL, and such headers
    // would otherwise drop out.
    lines.add("AND (B.VOID < '1' or B.VOID is NULL)");
}

}  // namespace

bool Admin_Item_Charged_Today(std::string_view session_id, std::string_view item_id,
                              std::string_view date, std::string_view distr_id,
                              std::string_view location) {
    // Quantities are summed with their voucher sign, so a fee line of 1 signed +1 and another
    // signed -1 cancel to 0 and the fee counts as not charged.
    Text_Lines lines{"select SUM(A.QTY*B.VOU_SIGN) as SUM_QTY"};
    Add_Offer_Fill_Lines_Join(lines);
    lines.add("and A.ITEM_ID = " + Sql_Text_Literal(item_id));
    lines.add("and A.GIFT_TYPE= " + Sql_Text_Literal("49"));
    lines.add("and B.DOC_DATE =" + Sql_Text_Literal(date));
    lines.add("and B.DISTR_ID=" + Sql_Text_Literal(distr_id));
    lines.add("and B.SL_LOC_ID=" + Sql_Text_Literal(location));
    lines.add("HAVING SUM(A.QTY*B.VOU_SIGN) > 0");
    O_Data_Table rows;
    if (Sql_Lines_To_Data_Table(session_id, lines, rows) != 0 || rows.Rows_Count() == 0)
        return false;
    return rows.Get_Cell_AsNum("SUM_QTY", 0) > 0;
}

bool Has_Gift14_In_Period(std::string_view session_id, std::string_view distr_id,
                          std::string_view from_date, std::string_view to_date) {
    Text_Lines lines{"select A.DOC_ID"};
    Add_Offer_Fill_Lines_Join(lines);
    lines.add("and B.DISTR_ID = " + Sql_Text_Literal(distr_id));
    lines.add("and B.DOC_DATE >=" + Sql_Text_Literal(from_date));
    lines.add("and B.DOC_DATE <=" + Sql_Text_Literal(to_date));
    lines.add("and A.GIFT_TYPE=" + Sql_Text_Literal("14"));
    O_Data_Table rows;
    return Sql_Lines_To_Data_Table(session_id, lines, rows) == 0 && rows.Rows_Count() > 0;
}

bool Chosen_Programme_Line(std::string_view offer_type, std::string_view prog_id,
                           std::string_view item_choice, T_Chosen_Line& line) {
    if (offer_type == "TYPE_1") {
        line = {8, std::string(prog_id) + "-" + std::string(item_choice)};
    } else if (offer_type == "TYPE_2") {
        line = {7, std::string(prog_id)};
    } else if (offer_type == "ACTIVATION") {
        line = {11, std::string(prog_id)};
    } else {
        // `line` keeps whatever it held before, so it may be used only after a true result.
        return false;
    }
    return true;
}

std::string Slice_Prize_Row_Id(std::string_view slice_id, std::string_view step_bp) {
    return "SLC;" + std::string(slice_id) + ";" + std::string(step_bp);
}

// Collecting 2 of "A1 " from one offer and then 3 of "a1" from another leaves a single entry:
// "A1", 5, with the first offer's id.
void Collect_Offer_Prize(std::vector<T_Offer_Prize>& prizes, std::string_view item, long double qty,
                         std::string_view offer_id) {
    const std::string trimmed = Trim_Text(item);
    if (trimmed.empty()) return;
    for (T_Offer_Prize& prize : prizes)
        if (Same_Text(prize.Item, trimmed)) {
            prize.Qty += qty;
            return;
        }
    prizes.push_back({trimmed, qty, std::string(offer_id)});
}

}  // namespace qzv
