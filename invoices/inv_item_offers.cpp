// The rules of an item's own offer on invoice lines.
#include "invoices/inv_item_offers.h"

#include <algorithm>
#include <cmath>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/sql_runners.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/inv_line_prices.h"
#include "invoices/inv_line_stock.h"

namespace qzv {

namespace {

// The order matters: Item_Prize picks by position, and Check_Item_Prize_Qtys recognises the first
// prize by the address of its entry.
constexpr T_Item_Prize Item_Prizes[] = {
    {ilkItem_Prize_1, ilkCategory_Prize_1, "OFFER_ITEM_ID", "ITEM_PRIZE_ITEM_ID",
     "ITEM_PRIZE_DS_ITEM_CATEGORY", "ITEM_OFFER_ITEM_QTY", "ITEM_PRIZE_ITEM_QTY"},
    {ilkItem_Prize_2, ilkCategory_Prize_2, "OFFER_ITEM_ID2", "ITEM_PRIZE_ITEM_ID2",
     "ITEM_PRIZE_DS_ITEM_CATEGORY2", "ITEM_OFFER_ITEM_QTY2", "ITEM_PRIZE_ITEM_QTY2"},
};

bool Is_Set_Offer_Line(const T_Item_Offer_Line& line) {
    return Is_Set_Offer_Row(line.Item_Type, line.Offer_Inv_BP);
}

}  // namespace

// Text comparison follows the calendar only when dates are written year first with fixed widths,
// as 20240131 is. An empty date fails against a set start, because it sorts before it.
bool In_Item_Offer_Window(std::string_view date, std::string_view from_date,
                          std::string_view to_date) {
    return (Is_Empty_Value(from_date) || from_date <= date) &&
           (Is_Empty_Value(to_date) || date <= to_date);
}

// Any number other than 2 gives the first prize. The reference points into the constant table, so
// it stays valid.
const T_Item_Prize& Item_Prize(int number) { return Item_Prizes[number == 2 ? 1 : 0]; }

// Kinds 3 and 5 lead to the first prize, 4 and 6 to the second. Other kinds give a null pointer,
// which the caller must test for.
const T_Item_Prize* Item_Prize_Of_Kind(int gift_type) {
    for (const T_Item_Prize& prize : Item_Prizes)
        if (gift_type == prize.Item_Kind || gift_type == prize.Category_Kind) return &prize;
    return nullptr;
}

// For quantity 7 and offer quantity 3, the quotient 2.33 counts as 2 times on a sale and 3 on a
// return. The test for 0 comes first to avoid the division.
long double Item_Prize_Times(long double qty, long double offer_qty, bool return_invoice) {
    if (offer_qty == 0) return 0;
    const long double times = qty / offer_qty;
    return return_invoice ? std::ceil(times) : std::trunc(times);
}

// A return of 7 with offer quantity 3 and prize quantity 2 gives 3 x 2 = 6; if Old_Qty is 4, the
// answer is 4.
long double Item_Prize_Qty(const T_Item_Prize_Qty_Facts& facts) {
    const long double qty =
        Item_Prize_Times(facts.Qty, facts.Offer_Qty, facts.Return_Invoice) * facts.Prize_Qty;
    return facts.Return_Invoice ? std::min(qty, facts.Old_Qty) : qty;
}

T_Item_Prize_Qtys Calc_Item_Prize_Qtys(const T_Item_Prize_Qty_Facts& facts) {
    T_Item_Prize_Qtys qtys;
    if (!facts.Allowed) return qtys;
    qtys.Qty = Item_Prize_Qty(facts);
    // When both source quantities are equal the finished invoiced quantity is reused, so on a
    // return it has already been held to Old_Qty before the Old_St_Qty limit is applied below.
    qtys.St_Qty = facts.St_Qty == facts.Qty
                      ? qtys.Qty
                      : Item_Prize_Times(facts.St_Qty, facts.Offer_Qty, facts.Return_Invoice) *
                            facts.Prize_Qty;
    if (facts.Return_Invoice) qtys.St_Qty = std::min(qtys.St_Qty, facts.Old_St_Qty);
    return qtys;
}

int Check_Item_Prize_Qtys(const std::vector<T_Item_Offer_Line>& lines, bool return_invoice) {
    // On a return the prize quantity may have been cut to its returnable maximum, so it need not
    // equal times x prize quantity.
    if (return_invoice) return 0;
    for (const T_Item_Offer_Line& prize_line : lines) {
        const T_Item_Prize* prize = Item_Prize_Of_Kind(prize_line.Gift_Type);
        if (prize == nullptr || Is_Empty_Text(prize_line.Item_Id)) continue;
        const std::string source_item = Trim_Text(prize_line.Prize_Row_Id);
        // The first sale line with the item is the source, even if the item is sold on several
        // lines. A prize line without a source item matches nothing, since lines with an empty
        // item are skipped, and is answered with 20023.
        const auto source =
            std::find_if(lines.begin(), lines.end(), [&](const T_Item_Offer_Line& line) {
                return line.Gift_Type == ilkSale && !Is_Empty_Text(line.Item_Id) &&
                       Same_Text(Trim_Text(line.Item_Id), source_item);
            });
        if (source == lines.end()) return Inv_Msg_Empty_Offer_Prizes;
        const bool first = prize == &Item_Prize(1);
        const long double times =
            Item_Prize_Times(source->Qty, first ? source->Offer_Qty : source->Offer_Qty2, false);
        // With source quantity 10, offer quantity 4 and prize quantity 2 the prize line must hold
        // 2 x 2 = 4; a 5 is refused. The comparison is exact, with no tolerance.
        if (prize_line.Qty != times * (first ? source->Prize_Qty : source->Prize_Qty2))
            return Inv_Msg_Empty_Offer_Prizes;
    }
    return 0;
}

long double Sum_BP_Without_Set_Offers(const std::vector<T_Item_Offer_Line>& lines) {
    long double bp = 0;
    for (const T_Item_Offer_Line& line : lines)
        if (!Is_Set_Offer_Line(line)) bp += line.Total_Item_BP;
    return bp;
}

// Each set line is compared with the same sum on its own; the demands are not added up. With 150
// BP on the other lines, sets asking 100 and 150 both pass, as equality is enough.
int Check_Set_Offer_BP(const std::vector<T_Item_Offer_Line>& lines) {
    const long double other_bp = Sum_BP_Without_Set_Offers(lines);
    for (const T_Item_Offer_Line& line : lines)
        if (Is_Set_Offer_Line(line) && line.Offer_Inv_BP > other_bp) return Inv_Msg_Set_Offer_BP;
    return 0;
}

// Lines with a discount offer are left out, so their own BP does not help to reach the invoice BP
// that such an offer asks for.
long double Discount_Offer_Base_BP(const std::vector<T_Item_Offer_Line>& lines) {
    long double bp = 0;
    for (const T_Item_Offer_Line& line : lines)
        if (!Is_Empty_Text(line.Item_Id) && line.Gift_Type == ilkSale &&
            Trim_Text(line.Prize_Type) != Discount_Offer_Type)
            bp += line.Total_Item_BP;
    return bp;
}

// Reaching the limit exactly is enough: base 200 against 200 with a maximum of 15 gives 15, and
// 199 gives 0.
long double Discount_Offer_Ratio(bool in_window, long double base_bp, long double offer_inv_bp,
                                 long double max_disc) {
    return in_window && base_bp >= offer_inv_bp ? max_disc : 0;
}

bool Has_Offer_BP_Invoice(std::string_view session_id, std::string_view distr_id,
                          long double offer_inv_bp, std::string_view from_date,
                          std::string_view to_date, std::string_view extra_condition) {
    // The brackets keep each Or inside its own condition. A null VOID needs its own test, because
    // in SQL a comparison with null is not true and such invoices would be lost.
    Text_Lines lines{"Select A.FLAG_TYPE,A.DOC_ID",
                     "From &AR_INV_TBL A",
                     "Where A.DISTR_ID = " + Sql_Text_Literal(distr_id),
                     "And A.TOTAL_BP >=" + Num_To_Str(offer_inv_bp),
                     "And A.DOC_DATE >=" + Sql_Text_Literal(from_date),
                     "And A.DOC_DATE <=" + Sql_Text_Literal(to_date),
                     "And ((A.FLAG_TYPE =" + Sql_Text_Literal("CA") +
                         ") OR (A.FLAG_TYPE =" + Sql_Text_Literal("CR") + "))",
                     "AND (A.VOID < " + Sql_Text_Literal("1") + " or A.VOID is NULL)"};
    // Goes into the statement as written, so it must be a complete condition on alias A without a
    // leading And.
    if (!extra_condition.empty()) lines.add("And " + std::string(extra_condition));
    O_Flds row;
    // Only the existence of a row counts. A failing read gives false, just as no matching invoice
    // does.
    return Get_Sql_Rec(session_id, lines, nullptr, row) == 0;
}

}  // namespace qzv
