// The entitlements of a distributor to the BP offers.
#include "directsales/kernel/offer_bp_entitlements.h"

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/data_table.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "dictionary/detail_objects.h"
#include "directsales/kernel/offer_bp.h"
#include "directsales/kernel/period_bp.h"
#include "stock/inv_item_quantities.h"

namespace qzv {

namespace {

// "And B.GIFT_TYPE =<line kind>" of the offer's kind; nothing for a kind whose lines are not
// told apart.
void Add_Entitlement_Gift_Type_Line(const TC_DS_OFFER_BP& offer, Text_Lines& lines) {
    // The kind number goes back to text because Offer_BP_Gift_Type looks kinds up by their code. A
    // non-empty answer that no line carries still adds its condition, so the query then finds no
    // rows rather than every row.
    const std::string_view gift_type = Offer_BP_Gift_Type(std::to_string(Offer_BP_Kind(offer)));
    if (!gift_type.empty()) lines.add("And B.GIFT_TYPE =" + Sql_Text_Literal(gift_type));
}

// The BP a step holds, the step taken as an integer: 0 for a step that is 0 as an integer.
int Entitlement_Times_In(long double bp, long double step) {
    // The cast drops the step's fraction, and the test after it prevents a division by zero. With
    // bp 120 and step 50.9 the division is 120 / 50, giving 2; a step of 0.5 becomes 0 and gives
    // 0. A negative bp gives negative times.
    const long long whole_step = static_cast<long long>(step);
    return whole_step == 0 ? 0 : static_cast<int>(bp / whole_step);
}

// The BP of a line of the offer: its times x OFFER_BP, truncated; 0 without the offer.
int Offer_Line_BP(const TC_DS_OFFER_BP* offer, std::string_view item_id, long double quantity) {
    if (!offer) return 0;
    // Truncation happens twice: the times are whole before they are multiplied, then the product
    // loses its fraction. With a prize quantity of 2, a quantity of 3 and OFFER_BP 100.5, the line
    // holds 1 time and counts 100.
    return static_cast<int>(offer->Program_Offer_Times(item_id, quantity) *
                            offer->Get_Prop("OFFER_BP")->AsNum());
}

// The offer of the id loaded; none when it does not exist.
std::unique_ptr<TC_DS_OFFER_BP> Loaded_Entitlement_Offer(std::string_view session_id,
                                                         std::string_view offer_id) {
    auto offer = New_Offer<TC_DS_OFFER_BP>(session_id);
    offer->ID_Prop->set_AsText(offer_id);
    // The full load is needed because Program_Offer_Times searches the prize rows, not just the
    // header. A failed load becomes nullptr, which Offer_Line_BP counts as 0 BP.
    if (offer->Disk2Class_By_Key() != Logic_True) return nullptr;
    return offer;
}

}  // namespace

// The text ends inside the Where clause, so callers first append further "And" conditions and then
// their Group By. Their select lists and conditions rely on the aliases A and B set here.
void Add_Distr_Invoice_Lines_Join(Text_Lines& lines, std::string_view distr_id,
                                  std::string_view from_date, std::string_view to_date,
                                  std::string_view extra_table) {
    lines.add("From &AR_INV_TBL A");
    lines.add("     ,&SA_Invoices_Items_Tbl B");
    // The extra table must bring its own leading comma and alias. The caller also has to add the
    // condition that ties it to the lines, as Get_Distr_Program_Times does for C; without it every
    // line would pair with every row of that table.
    if (!extra_table.empty()) lines.add("     " + std::string(extra_table));
    lines.add("Where A.FLAG_TYPE = B.DOC_TYPE");
    lines.add("And A.DOC_ID = B.DOC_ID");
    lines.add("AND " + Inv_Not_Void_Condition("A"));
    lines.add("And A.DISTR_ID =" + Sql_Text_Literal(distr_id));
    lines.add("And A.DOC_DATE >=" + Sql_Text_Literal(from_date));
    lines.add("And A.DOC_DATE <=" + Sql_Text_Literal(to_date));
}

int Prize_Row_Offer_BP(std::string_view session_id, std::string_view offer_id,
                       std::string_view item_id, long double quantity) {
    // The temporary owner lives until the end of this statement, so the raw pointer stays valid
    // throughout the Offer_Line_BP call.
    return Offer_Line_BP(Loaded_Entitlement_Offer(session_id, offer_id).get(), item_id, quantity);
}

char Other_Offer_BP_Valid(std::string_view session_id, std::string_view offer_id,
                          std::string_view date) {
    const Text_Lines lines{"Select DS_OFFER_BP", "From &DS_OFFER_BP_TBL",
                           "Where DS_OFFER_BP <> " + Sql_Text_Literal(offer_id),
                           " And FROM_DATE <=" + Sql_Text_Literal(date),
                           " And TO_DATE >=" + Sql_Text_Literal(date)};
    O_Data_Table rows;
    Sql_Lines_To_Data_Table(session_id, lines, rows);
    return rows.Rows_Count() > 0 ? '1' : '0';
}

// Negative quantities keep their sign, so net returns give negative times: with a prize quantity
// of 3, a quantity of 7 gives 2 and -7 gives -2.
int TC_DS_OFFER_BP::Program_Offer_Times(std::string_view item_id, long double quantity) const {
    const O_Abs_Detail_Class& grid = items_Detailed();
    const int row = grid.Get_Col("ITEM_ID")->Value_Index(item_id);
    if (row < 0) return 0;
    const long double prize_qty = grid.Get_Col("QTY")->Get_AsNum(row);
    if (prize_qty <= 0) return 0;
    return static_cast<int>(std::trunc(quantity / prize_qty));
}

int TC_DS_OFFER_BP::Get_Distr_Program_Times(std::string_view distr_id, std::string_view from_date,
                                            std::string_view to_date) const {
    Text_Lines lines{"Select B.ITEM_ID,SUM(B.QTY*A.VOU_SIGN) As SUM_QTY",
                     ",MAX(C.OFFER_BP) As OFFER_BP", ",MAX(C.DS_OFFER_BP) As DS_OFFER_BP"};
    Add_Distr_Invoice_Lines_Join(lines, distr_id, from_date, to_date, ",&DS_OFFER_BP_TBL C");
    lines.add("And B.DS_PRIZE_ROW_ID = C.DS_OFFER_BP");
    lines.add("And B.DS_PRIZE_ROW_ID = " + Sql_Text_Literal(ID_Prop->AsText()));
    Add_Entitlement_Gift_Type_Line(*this, lines);
    lines.add("Group By B.ITEM_ID");
    // An item whose sales and returns cancel out, such as 2 given and 2 returned, must not come
    // first, since only row 0 is valued below.
    lines.add("Having Sum(B.QTY*A.VOU_SIGN) <> 0");
    // The first item decides: by id, so the answer repeats.
    lines.add("Order By B.ITEM_ID");
    O_Data_Table rows;
    Sql_Lines_To_Data_Table(session_id(), lines, rows);
    if (rows.Rows_Count() == 0) return 0;
    return Program_Offer_Times(rows.Get_Cell_AsText("ITEM_ID", 0),
                               rows.Get_Cell_AsNum("SUM_QTY", 0));
}

long double TC_DS_OFFER_BP::Distr_Used_Offer_BP(std::string_view distr_id,
                                                std::string_view from_date,
                                                std::string_view to_date) const {
    Text_Lines lines{"Select A.FLAG_TYPE,A.DOC_ID,MAX(A.VOU_SIGN) As INV_SIGN",
                     ",MAX(B.DS_PRIZE_ROW_ID) As PROGRAM_ID",
                     ",MAX(B.ITEM_ID) As ITEM_ID,MAX(B.QTY) As QTY"};
    Add_Distr_Invoice_Lines_Join(lines, distr_id, from_date, to_date);
    // No condition on DS_PRIZE_ROW_ID follows: lines of other offers of the same kind count too,
    // because they drew on the same BP.
    Add_Entitlement_Gift_Type_Line(*this, lines);
    lines.add("Group By A.FLAG_TYPE,A.DOC_ID");
    O_Data_Table rows;
    Sql_Lines_To_Data_Table(session_id(), lines, rows);
    // One invoice row each, mostly of the same few offers: each offer is read once.
    std::map<std::string, std::unique_ptr<TC_DS_OFFER_BP>, std::less<>> offers;
    long double used = 0;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const std::string id = rows.Get_Cell_AsText("PROGRAM_ID", row);
        // A failed load is stored as a null entry, so a missing offer is also tried only once and
        // adds 0.
        auto found = offers.find(id);
        if (found == offers.end())
            found = offers.emplace(id, Loaded_Entitlement_Offer(session_id(), id)).first;
        // QTY is an unsigned maximum, so the direction comes from the invoice sign here. A line
        // worth 200 BP on an invoice of sign 1 and the same line on one of sign -1 leave 0 used.
        used += rows.Get_Cell_AsNum("INV_SIGN", row) *
                Offer_Line_BP(found->second.get(), rows.Get_Cell_AsText("ITEM_ID", row),
                              rows.Get_Cell_AsNum("QTY", row));
    }
    return used;
}

int TC_DS_OFFER_BP::Distr_Month_Program_Offer_Times(std::string_view distr_id,
                                                    long double add_bp) const {
    const long double step = Get_Prop("OFFER_BP")->AsNum();
    if (step == 0) return 0;
    const long double bp = Get_Distr_Net_BP(session_id(), distr_id, get_prop_astext("FROM_DATE"),
                                            get_prop_astext("TO_DATE"), "") +
                           add_bp;
    // The step keeps its fraction here, unlike in Entitlement_Times_In. A net BP of 250 with
    // add_bp 60 and a step of 100 gives 3; a total of 0 or below gives 0, not negative times.
    return bp <= 0 ? 0 : static_cast<int>(bp / step);
}

int TC_DS_OFFER_BP::Distr_Rest_Offer_Times(std::string_view distr_id, long double add_bp) const {
    const long double step = Get_Prop("OFFER_BP")->AsNum();
    if (step == 0) return 0;
    const std::string from = get_prop_astext("FROM_DATE");
    const std::string to = get_prop_astext("TO_DATE");
    // With a net BP of 500, add_bp 100 and 400 already used, 200 is left, which is 2 times a step
    // of 100. Both reads must cover the same period, or BP would be set against lines from other
    // days.
    const long double rest = Get_Distr_Net_BP(session_id(), distr_id, from, to, "") + add_bp -
                             Distr_Used_Offer_BP(distr_id, from, to);
    return rest <= 0 ? 0 : static_cast<int>(rest / step);
}

long double TC_DS_OFFER_BP::Program_Offer_ST_Qty(std::string_view distr_id,
                                                 std::string_view item_id) const {
    if (Get_Prop("OFFER_BP")->AsNum() == 0) return 0;
    Text_Lines lines{"Select Sum(B.QTY*A.VOU_SIGN) as SUM_QTY"};
    Add_Distr_Invoice_Lines_Join(lines, distr_id, get_prop_astext("FROM_DATE"),
                                 get_prop_astext("TO_DATE"));
    Add_Entitlement_Gift_Type_Line(*this, lines);
    // The item is the only narrowing beyond the kind, so the sum includes lines that other offers
    // of the kind produced.
    lines.add("And B.ITEM_ID = " + Sql_Text_Literal(item_id));
    return Get_Sql_Num(session_id(), lines, "SUM_QTY");
}

// With this_offer_only other than '1', lines of every offer of the kind are read, yet each is
// valued by this offer's prize quantities. An item without a prize row here adds 0 times.
int TC_DS_OFFER_BP::Distr_Program_Offer_Times(std::string_view distr_id,
                                              char this_offer_only) const {
    if (Get_Prop("OFFER_BP")->AsNum() == 0) return 0;
    Text_Lines lines{"Select B.ITEM_ID,Sum(B.QTY*A.VOU_SIGN) as SUM_QTY"};
    Add_Distr_Invoice_Lines_Join(lines, distr_id, get_prop_astext("FROM_DATE"),
                                 get_prop_astext("TO_DATE"));
    Add_Entitlement_Gift_Type_Line(*this, lines);
    if (this_offer_only == '1')
        lines.add("And B.DS_PRIZE_ROW_ID =" + Sql_Text_Literal(ID_Prop->AsText()));
    lines.add("Group By B.ITEM_ID");
    lines.add("Having Sum(B.QTY*A.VOU_SIGN) <> 0");
    // The category rule depends on the order of the items: by id, so the answer repeats.
    lines.add("Order By B.ITEM_ID");
    O_Data_Table rows;
    Sql_Lines_To_Data_Table(session_id(), lines, rows);
    const bool by_category = Get_Prop("IS_CATEGORY")->AsLogic() == Logic_True;
    // Categories are stored in upper case, so spellings that differ only in case count as one.
    // insert reports false for a category already present, which selects the adding branch. For
    // example, two items of category X with 2 and 1 times give 3, and a following item of category
    // Y with 2 times leaves 3.
    std::set<std::string> categories_met;
    int total = 0;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const std::string item = rows.Get_Cell_AsText("ITEM_ID", row);
        const int times = Program_Offer_Times(item, rows.Get_Cell_AsNum("SUM_QTY", row));
        // The items of one category add up; the categories give the largest of them.
        if (by_category && !categories_met.insert(Upper_Text(Get_Category_By_Item(item))).second)
            total += times;
        else
            total = std::max(total, times);
    }
    return total;
}

long double TC_DS_OFFER_BP::Distr_Program_Offer_prev_Times_bp(std::string_view distr_id,
                                                              char this_offer_only) const {
    return Get_Prop("OFFER_BP")->AsNum() * Distr_Program_Offer_Times(distr_id, this_offer_only);
}

int TC_DS_OFFER_BP::Prev_Month_Offer_Times(std::string_view distr_id, int& prev_times,
                                           char& has_prev) const {
    // Both outputs are set before the early return, so a caller may read them without looking at
    // the result. Distr_Deserve_Program_Offer_Times does so and tests has_prev alone.
    has_prev = '0';
    prev_times = 0;
    const std::unique_ptr<TC_DS_OFFER_BP> prev = Load_Prev_Month_Offer();
    if (!prev) return -1;
    has_prev = '1';
    prev_times = prev->Distr_Program_Offer_Times(distr_id, '0');
    return 0;
}

int TC_DS_OFFER_BP::Distr_Deserve_Program_Offer_Times(std::string_view distr_id,
                                                      long double add_bp) const {
    int prev_times = 0;
    char has_prev = '0';
    Prev_Month_Offer_Times(distr_id, prev_times, has_prev);
    if (has_prev == '1') {
        // The previous month's offer gates this one: no more times than it was taken.
        if (prev_times == 0) return 0;
        // Taken times are counted over this offer's own period for all offers of its kind. If the
        // previous offer was taken 5 times and 2 are taken now, 3 remain; a rest BP worth 4 times
        // is then cut to 3.
        const int taken = Distr_Program_Offer_Times(distr_id, '0');
        if (taken >= prev_times) return 0;
        return std::min(Distr_Rest_Offer_Times(distr_id, add_bp), prev_times - taken);
    }
    const std::string from = get_prop_astext("FROM_DATE");
    const std::string to = get_prop_astext("TO_DATE");
    const long double step = Get_Prop("OFFER_BP")->AsNum();
    const long double bp = Get_Distr_Net_BP(session_id(), distr_id, from, to, "") + add_bp;
    if (Offer_BP_Kind(*this) == 4) {
        // A catalogue is given at most once in its period.
        const int times = std::min(Entitlement_Times_In(bp, step), 1);
        // Any net grant other than 0 closes the catalogue for the period. The cap of 1 works only
        // upwards, so negative BP still passes through as negative times.
        return Get_Distr_Program_Times(distr_id, from, to) == 0 ? times : 0;
    }
    // The check uses the offer's first day, not the invoice date. On its own, an offer with BP 250
    // and a step of 100 earns 2 times; with 3 already given the answer is -1.
    if (Other_Offer_BP_Valid(session_id(), ID_Prop->AsText(), from) == '0')
        return Entitlement_Times_In(bp, step) - Get_Distr_Program_Times(distr_id, from, to);
    // Another offer shares the BP: only what the offer lines did not consume counts.
    const long double rest = bp - Distr_Used_Offer_BP(distr_id, from, to);
    // The step test comes before the division and so also guards against a step of 0.
    return rest > 0 && step > 0 ? static_cast<int>(rest / step) : 0;
}

int TC_DS_OFFER_BP::get_activation_offer_times(std::string_view location, std::string_view distr_id,
                                               long double bp, std::string_view inv_date,
                                               std::string_view inv_id,
                                               std::string_view /*inv_type*/) const {
    const std::string from = get_prop_astext("FROM_DATE");
    const std::string to = get_prop_astext("TO_DATE");
    // The dates are compared as text, so all three must be written in the same form, one whose
    // text order is also date order.
    if (inv_date < from || inv_date > to) return 0;
    long double x = bp;
    long double used = 0;
    // With FOR_ALL_INV set, x stays the invoice's own BP and used stays 0, so earlier grants
    // reduce neither the BP nor the MAX_BP allowance.
    if (Get_Prop("FOR_ALL_INV")->AsLogic() != Logic_True) {
        x += Get_Distr_Activation_BP(session_id(), location, distr_id, inv_id, from, to);
        used = Distr_Program_Offer_prev_Times_bp(distr_id, '1');
    }
    x -= used;
    const long double max_bp = Get_Prop("MAX_BP")->AsNum();
    if (max_bp > 0) {
        if (used >= max_bp) return 0;
        // Take bp 300, other invoices 500, 200 used and MAX_BP 700: x is 600 after the
        // subtraction, the allowance left is 500, and a step of 100 gives 5 times.
        x = std::min(x, max_bp - used);
    }
    const long double step = Get_Prop("OFFER_BP")->AsNum();
    // The comparison uses the unrounded step, while the division drops its fraction. With a step
    // of 100.5, an x of 100.2 gives 0 although 100.2 / 100 would give 1.
    return x >= step ? Entitlement_Times_In(x, step) : 0;
}

}  // namespace qzv
