// Offer slices, their list and loader.
#include "directsales/kernel/offer_slice.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "dictionary/detail_objects.h"

namespace qzv {

namespace {

// Models a ladder of cumulative BP steps and works out which items a distributor's BP earns beyond
// what earlier invoice lines used up. get_Distr_Offer_items asks Distr_Prev_Slice_BP for the BP
// consumed and the last item given, then walks the grid from the following row, wrapping at the
// end. Step BPs are differences between neighbouring rows, so the grid must stand in ascending
// OFFER_BP and the steps must be computed again when rows change. A load by key computes them; the
// list loader does not, so the walk computes them itself.
constexpr T_Offer_Prop Slice_Props[] = {
    {"DS_OFFER_SLICE", PROPERTY_ID}, {"ANAME", PROPERTY_TEXT},     {"LNAME", PROPERTY_TEXT},
    {"HELD", PROPERTY_LOGIC},        {"FROM_DATE", PROPERTY_DATE}, {"TO_DATE", PROPERTY_DATE},
    {"MAX_TIMES", PROPERTY_NUM},
};

// The header properties the list loader sets from a row.
constexpr std::string_view Slice_List_Props[] = {"DS_OFFER_SLICE", "FROM_DATE", "TO_DATE",
                                                 "ANAME",          "LNAME",     "MAX_TIMES"};

// The items table's row of the item, added when missing.
int Slice_Item_Row(O_Data_Table& items, const std::string& item_id) {
    const int found = items.Search_Single("ITEM_ID", item_id);
    if (found >= 0) return found;
    // Add_Empty_Row answers the new row count, so the added row's index is one less.
    const int row = items.Add_Empty_Row() - 1;
    items.Set_Cell_AsText("ITEM_ID", row, item_id);
    // Both sums start at 0 because the caller only adds to them.
    items.Set_Cell_AsNum("QTY", row, 0);
    items.Set_Cell_AsNum("STEP_BP", row, 0);
    return row;
}

}  // namespace

void TC_DS_OFFER_SLICE::Design() {
    Design_Offer_Header(*this, "DS_OFFER_SLICE", "DS_OFFER_SLICE_HEADER_TBL", Slice_Props);

    auto* rows = plat::Make<O_Detailed_Attributes>(this);
    rows->set_Name("items_Detailed");
    rows->Table_Info_name = "DS_OFFER_SLICE_TBL";
    Make_Detail_Column(this, rows, "ITEM_ID", PROPERTY_ID, "ITEM_ID")->set_Dict_Id("ST_ITEM");
    Make_Detail_Column(this, rows, "QTY", PROPERTY_NUM, "QTY")->set_Dict_Id("ST_QTY");
    rows->Counter_Col = Make_Detail_Column(this, rows, "COUNTER", PROPERTY_TEXT, "COUNTER");
    Make_Detail_Column(this, rows, "OFFER_BP", PROPERTY_NUM, "OFFER_BP");
    // STEP_BP follows from OFFER_BP, so it has no table column and is not saved; Calc_Step_BP
    // fills it.
    Make_Detail_Column(this, rows, "STEP_BP", PROPERTY_NUM, "")->Saved = Logic_False;
}

T_Logic TC_DS_OFFER_SLICE::Disk2Class_By_Key() {
    const T_Logic found = TMaster_Class::Disk2Class_By_Key();
    if (found == Logic_True) Calc_Step_BP();
    return found;
}

T_Logic TC_DS_OFFER_SLICE::Load_By_Date(std::string_view date) {
    Init_Data();
    // The header has no kind column: only the dates and HELD choose the offer.
    Text_Lines lines{"Select DS_OFFER_SLICE", "From &" + table_Info_name};
    Add_Offer_Date_Lines(lines, "Where", "", date);
    // A NULL HELD does not match here, whereas the condition used by Load_Offer_Slice_List accepts
    // it.
    lines.add("And HELD =" + Sql_Text_Literal("0"));
    // The descending order puts the latest start first, which is the row Load_First_Offer takes.
    lines.add("Order By FROM_DATE DESC");
    return Load_First_Offer(*this, lines, "DS_OFFER_SLICE");
}

// Cumulative OFFER_BP of 100, 250 and 450 give steps of 100, 150 and 200, which add up to the top
// of the ladder again.
void TC_DS_OFFER_SLICE::Calc_Step_BP() {
    O_Abs_Detail_Class& grid = items_Detailed();
    O_Detail_Property* offer_bp = grid.Get_Col("OFFER_BP");
    for (int row = 0; row < grid.Rows_Count(); ++row)
        grid.Get_Col("STEP_BP")->Set_AsNum(
            row, offer_bp->Get_AsNum(row) - (row > 0 ? offer_bp->Get_AsNum(row - 1) : 0));
}

long double TC_DS_OFFER_SLICE::min_offer_bp() const {
    const O_Abs_Detail_Class& grid = items_Detailed();
    long double least = 0;
    for (int row = 0; row < grid.Rows_Count(); ++row) {
        const long double bp = grid.Get_Col("OFFER_BP")->Get_AsNum(row);
        // The first row seeds the minimum; starting from 0 alone would hide every positive
        // OFFER_BP.
        if (row == 0 || bp < least) least = bp;
    }
    return least;
}

long double TC_DS_OFFER_SLICE::max_offer_bp() const {
    const O_Abs_Detail_Class& grid = items_Detailed();
    long double most = 0;
    for (int row = 0; row < grid.Rows_Count(); ++row)
        most = std::max(most, grid.Get_Col("OFFER_BP")->Get_AsNum(row));
    return most;
}

int TC_DS_OFFER_SLICE::offer_Times(long double bp) const {
    const long double ladder = max_offer_bp();
    // With a ladder of 450, a BP of 1000 covers it 2 times. The test for 0 prevents a division by
    // zero.
    return ladder == 0 ? 0 : static_cast<int>(bp / ladder);
}

int TC_DS_OFFER_SLICE::Distr_Prev_Slice_BP(std::string_view distr_id, long double& bp,
                                           std::string& last_item) {
    bp = 0;
    last_item.clear();
    // The records of this offer only: "SLC;<id>;", so that S1 does not read S10's lines.
    const std::string records = "SLC;" + ID_Prop->AsText() + ";";
    // DOC_ID is joined together with the document type, so a line meets only the header of its own
    // kind. The order makes the last row read the latest line, by invoice date and then by when
    // the line was added, and the ladder continues from that line's item.
    const Text_Lines lines{
        "select ITEMS.*",
        "From &SA_INVOICES_ITEMS_TBL ITEMS",
        "     ,&AR_INV_TBL HEAD",
        "where ITEMS.DOC_ID = HEAD.DOC_ID",
        "And ITEMS.DOC_TYPE = HEAD.FLAG_TYPE",
        "and HEAD.DISTR_ID =" + Sql_Text_Literal(distr_id),
        "and HEAD.DOC_DATE >=" + Sql_Text_Literal(Get_Prop("FROM_DATE")->AsText()),
        "and HEAD.DOC_DATE <=" + Sql_Text_Literal(Get_Prop("TO_DATE")->AsText()),
        "and ITEMS.DS_PRIZE_ROW_ID" + Sql_Like_Begins(records),
        "order by HEAD.DOC_DATE,ITEMS.ADD_DATE,ITEMS.ADD_TIME"};
    O_Data_Table rows;
    if (const int result = Sql_Lines_To_Data_Table(session_id(), lines, rows); result != 0)
        return result;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const Text_Lines parts = Split_By_Char(rows.Get_Cell_AsText("DS_PRIZE_ROW_ID", row), U';');
        // "SLC;S1;150" splits into "SLC", "S1" and "150", so the step BP is part 2; a record with
        // fewer parts is passed over.
        if (parts.count() < 3) continue;
        bp += Text_To_Num(parts[2]);
        last_item = rows.Get_Cell_AsText("ITEM_ID", row);
    }
    return 0;
}

int TC_DS_OFFER_SLICE::get_Distr_Offer_items(std::string_view distr_id, O_Data_Table& items,
                                             long double bp) {
    O_Abs_Detail_Class& grid = items_Detailed();
    const int rows = grid.Rows_Count();
    // Without rows the modulo in the walk would divide by zero. A BP below the lowest rung earns
    // nothing, so the invoice query is spared.
    if (rows == 0 || bp < min_offer_bp()) return 0;
    long double prev = 0;
    std::string last_item;
    if (const int result = Distr_Prev_Slice_BP(distr_id, prev, last_item); result != 0)
        return result;
    if (!(bp > prev)) return 0;
    const long double max_times = Get_Prop("MAX_TIMES")->AsNum();
    if (max_times > 0) {
        // With a ladder of 450 and MAX_TIMES 2, a previous BP of 900 has used both rounds and
        // nothing more is given. With a previous BP of 450, a BP of 1200 is cut to 900, leaving
        // 450 to climb.
        if (offer_Times(prev) >= max_times) return 0;
        bp = std::min(bp, max_offer_bp() * max_times);
    }
    // The caller may pass a table without columns or one already holding items, whose quantities
    // are then added to.
    if (items.Get_Col_Index("ITEM_ID") < 0) items.Add_text_Column("ITEM_ID");
    if (items.Get_Col_Index("QTY") < 0) items.Add_num_Column("QTY");
    if (items.Get_Col_Index("STEP_BP") < 0) items.Add_num_Column("STEP_BP");
    Calc_Step_BP();

    const O_Detail_Property* item = grid.Get_Col("ITEM_ID");
    // From -1 the walk starts at row 0, which is the case when no earlier line gave a prize.
    int row = Is_Empty_Text(last_item) ? -1 : item->Value_Index(last_item);
    long double left = bp - prev;
    // A ladder whose steps consume nothing over a full pass would never end: it stops there,
    // keeping what it gave.
    long double pass_start = left;
    // Take rungs of 100, 250 and 450, a previous BP of 100 that gave the first item, and a BP of
    // 300: 200 is left, the second row's step of 150 is given, 50 remains, and the third step of
    // 200 is not reached. Subtracting it anyway takes the remainder below 0 and ends the walk, so
    // no later, cheaper row is given out of order.
    for (int visited = 1; left > 0; ++visited) {
        row = (row + 1) % rows;
        const long double step = grid.Get_Col("STEP_BP")->Get_AsNum(row);
        if (left >= step) {
            const int entry = Slice_Item_Row(items, item->Get_AsText(row));
            items.add_Num("QTY", entry, grid.Get_Col("QTY")->Get_AsNum(row));
            items.add_Num("STEP_BP", entry, step);
        }
        left -= step;
        if (visited % rows == 0) {
            if (left >= pass_start) break;
            pass_start = left;
        }
    }
    return 0;
}

void Load_Offer_Slice_List(std::string_view session_id, std::string_view date,
                           C_DS_Offer_Slice_List& list) {
    // Emptied before the query, so a failed read leaves an empty list rather than the offers of
    // another date.
    list.Clear();
    Text_Lines lines{"Select A.*", ",B.ITEM_ID,B.QTY,B.OFFER_BP",
                     "From &DS_OFFER_SLICE_HEADER_TBL A", ",&DS_OFFER_SLICE_TBL B",
                     "Where A.DS_OFFER_SLICE=B.DS_OFFER_SLICE"};
    Add_Offer_Date_Lines(lines, "And", "A.", date);
    lines.add(Offer_Not_Held_Line("A."));
    // Ascending OFFER_BP within an offer is the row order the step differences rely on.
    lines.add("Order By A.DS_OFFER_SLICE,B.OFFER_BP");
    O_Data_Table rows;
    if (Sql_Lines_To_Data_Table(session_id, lines, rows) != 0) return;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const std::string id = rows.Get_Cell_AsText("DS_OFFER_SLICE", row);
        // The join repeats the header on each ladder row, so the offer is made at its first row
        // and later rows only extend its grid.
        TC_DS_OFFER_SLICE* offer = list.get_by_id(id);
        if (!offer) {
            offer = list.Add(New_Offer<TC_DS_OFFER_SLICE>(session_id));
            Set_Offer_Props_From_Row(*offer, Slice_List_Props, rows, row);
        }
        O_Abs_Detail_Class& grid = offer->items_Detailed();
        const int added = grid.Add_Empty_Row() - 1;
        grid.Get_Col("OFFER_BP")->Set_AsNum(added, rows.Get_Cell_AsNum("OFFER_BP", row));
        grid.Get_Col("ITEM_ID")->Set_AsText(added, rows.Get_Cell_AsText("ITEM_ID", row));
        grid.Get_Col("QTY")->Set_AsNum(added, rows.Get_Cell_AsNum("QTY", row));
    }
}

}  // namespace qzv
