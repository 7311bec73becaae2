// BP offers, their lists and loaders.
#include "directsales/kernel/offer_bp.h"

#include <map>
#include <set>

#include "core/data_table.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "dictionary/detail_objects.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/stock_queries.h"

namespace qzv {

namespace {

// The header properties of an offer with their kinds. The rest of the code fetches them by these
// names through Get_Prop, so a renamed entry must be changed at each of those calls too.
constexpr T_Offer_Prop Offer_BP_Props[] = {
    {"DS_OFFER_BP", PROPERTY_ID},    {"ANAME", PROPERTY_TEXT},
    {"LNAME", PROPERTY_TEXT},        {"HELD", PROPERTY_LOGIC},
    {"TO_DATE", PROPERTY_DATE},      {"OFFER_BP", PROPERTY_NUM},
    {"FROM_DATE", PROPERTY_DATE},    {"FOR_EXIST_QTY", PROPERTY_LOGIC},
    {"FOR_PROGRAMS", PROPERTY_ID},   {"PREV_MONTH_DS_OFFER_BP", PROPERTY_ID},
    {"FOR_ALL_INV", PROPERTY_LOGIC}, {"IS_CATEGORY", PROPERTY_LOGIC},
    {"MAX_BP", PROPERTY_NUM},        {"SELECTED_ITEMS_MARK", PROPERTY_NUM},
};

// The header properties a prize-list row sets; the others keep their defaults.
constexpr std::string_view Prize_List_Props[] = {"DS_OFFER_BP", "ANAME",        "LNAME",
                                                 "FROM_DATE",   "TO_DATE",      "OFFER_BP",
                                                 "FOR_ALL_INV", "FOR_PROGRAMS", "FOR_EXIST_QTY"};

// Only an explicit Logic_True switches item classification on; any other value of the parameter
// counts as off.
bool Use_Item_Classify() { return Get_SA_Params().Logic("DS_USE_ITEM_CLASSIFY") == Logic_True; }

// A new prize row of the item, category and quantity; its row number.
int Add_Prize_Row(O_Abs_Detail_Class& grid, std::string_view item_id, std::string_view category,
                  long double qty) {
    // Add_Empty_Row's result is used as the new row count, so the row just added has the index one
    // below it.
    const int row = grid.Add_Empty_Row() - 1;
    grid.Get_Col("ITEM_ID")->Set_AsText(row, item_id);
    grid.Get_Col("DS_ITEM_CATEGORY")->Set_AsText(row, category);
    grid.Get_Col("QTY")->Set_AsNum(row, qty);
    return row;
}

}  // namespace

// The code is what FOR_PROGRAMS holds, and the last text is the gift type returned by
// Offer_BP_Gift_Type. The list is built once, on first use, and shared by all callers.
const std::vector<T_Offer_BP_Kind>& Offer_BP_Kinds() {
    static const std::vector<T_Offer_BP_Kind> kinds = {
        {"0", "Offer", "عرض", "7"},
        {"1", "Program", "برنامج", "NOT_USED"},
        {"2", "Activation", "تنشيط", "11"},
        {"3", "Selected Items", "أصناف مختارة", ""},
        {"4", "Catalog", "كتلوج", "13"},
        {"5", "inactive (New Distr)old", "عضو غير نشط(جديد سابقا)", "14"},
        {"6", "Items Classify Offer", "هدايا تبويب الأصناف", ""},
    };
    return kinds;
}

// Gives FOR_PROGRAMS as a number, so callers compare with 3 or 6 where the kinds list has "3" or
// "6".
int Offer_BP_Kind(const TC_DS_OFFER_BP& offer) {
    return Num_To_Int(offer.Get_Prop("FOR_PROGRAMS")->AsNum());
}

// An empty result has two meanings: the code is not in the list, or its kind has no gift type, as
// with "3" and "6". The view points into the static list and so outlives the call.
std::string_view Offer_BP_Gift_Type(std::string_view kind) {
    for (const T_Offer_BP_Kind& k : Offer_BP_Kinds())
        if (k.Code == kind) return k.Gift_Type;
    return {};
}

void TC_DS_OFFER_BP::Design() {
    Design_Offer_Header(*this, "DS_OFFER_BP", "DS_OFFER_BP_TBL", Offer_BP_Props);
    // The previous month's offer is itself a row of this table, so the property uses the
    // dictionary entry of the offers.
    Get_Prop("PREV_MONTH_DS_OFFER_BP")->set_Dict_Id("DS_OFFER_BP");

    auto* prizes = plat::Make<O_Detailed_Attributes>(this);
    prizes->set_Name("items_Detailed");
    prizes->Table_Info_name = "DS_OFFER_BP_PRIZE_TBL";
    Make_Detail_Column(this, prizes, "ITEM_ID", PROPERTY_ID, "ITEM_ID")->set_Dict_Id("ST_ITEM");
    Make_Detail_Column(this, prizes, "QTY", PROPERTY_NUM, "QTY")->set_Dict_Id("ST_QTY");
    prizes->Counter_Col = Make_Detail_Column(this, prizes, "COUNTER", PROPERTY_TEXT, "COUNTER");
    Make_Detail_Column(this, prizes, "DS_ITEM_CATEGORY", PROPERTY_ID, "DS_ITEM_CATEGORY")
        ->set_Dict_Id("DS_ITEM_CATEGORY");

    auto* classify = plat::Make<O_Detailed_Attributes>(this);
    classify->set_Name("item_classify_details");
    classify->Table_Info_name = "DS_OFFER_BP_ITEM_CLASSIFY_TBL";
    classify->Counter_Col =
        Make_Detail_Column(this, classify, "ITEM_CLASSIFY_COUNTER", PROPERTY_TEXT, "COUNTER");
    // The column names must keep the pattern of a common stem and the digits 1 to 4, because
    // item_classify_is_match builds them from the level number.
    for (std::string_view level :
         {"DS_ITEM_CLASSIFY1", "DS_ITEM_CLASSIFY2", "DS_ITEM_CLASSIFY3", "DS_ITEM_CLASSIFY4"})
        Make_Detail_Column(this, classify, level, PROPERTY_ID, level)->set_Dict_Id(level);
}

// Cuts the classification grid off from its table. The table name and dictionary id are held both
// by the grid and by its attribute object, so both are cleared, and the columns are marked as not
// saved. Disk2Class_By_Key calls this when classification is switched off.
void TC_DS_OFFER_BP::Detach_Classify_Grid() {
    O_Abs_Detail_Class& grid = item_classify_details();
    grid.set_Table_Info(nullptr);
    grid.table_Info_name.clear();
    grid.Dict_Id.clear();
    if (grid.Detail_Attr) {
        grid.Detail_Attr->set_Table_Info(nullptr);
        grid.Detail_Attr->Table_Info_name.clear();
        grid.Detail_Attr->Dict_Id.clear();
    }
    for (int i = 0; i < grid.Prop_Count(); ++i) grid.Get_Col_At(i)->Saved = Logic_False;
}

// The order matters. The classification grid is detached before the base class loads the offer,
// and the selected items are cleared first so that a failed load leaves none from the offer
// before. What follows depends on the loaded header: kind 3 takes its items from the item master,
// and other kinds expand their categories if IS_CATEGORY is set.
T_Logic TC_DS_OFFER_BP::Disk2Class_By_Key() {
    if (!Use_Item_Classify()) Detach_Classify_Grid();
    F_Selected_Items.clear();
    const T_Logic found = TMaster_Class::Disk2Class_By_Key();
    if (found != Logic_True) return found;
    if (Offer_BP_Kind(*this) == 3) {
        // An offer with no mark yet has no items to look for and keeps an empty list.
        if (Get_Prop("SELECTED_ITEMS_MARK")->AsNum() > 0) Load_Selected_Items();
    } else if (Get_Prop("IS_CATEGORY")->AsLogic() == Logic_True) {
        Expand_Categories();
    }
    return found;
}

// The items of a selection carry the offer's mark in V_PART_NO, which is compared as text. The ids
// are appended, so the caller must have emptied F_Selected_Items.
void TC_DS_OFFER_BP::Load_Selected_Items() {
    O_Data_Table rows;
    const std::string mark = Num_To_Text(Get_Prop("SELECTED_ITEMS_MARK")->AsNum());
    Select_To_Data_Table(session_id(), "ST_ITEM_TBL", "ITEM_ID", rows,
                         "V_PART_NO=" + Sql_Text_Literal(mark), "ITEM_ID");
    for (int row = 0; row < rows.Rows_Count(); ++row)
        F_Selected_Items.add(rows.Get_Cell_AsText("ITEM_ID", row));
}

// Turns rows that name a category into rows for its single items, each with the quantity of its
// category row. With rows A x 3 and B x 1, where A holds X and Y and B holds Z, three rows are
// added: X x 3, Y x 3 and Z x 1. The category rows stay in the grid beside them.
void TC_DS_OFFER_BP::Expand_Categories() {
    O_Abs_Detail_Class& grid = items_Detailed();
    O_Detail_Property* item = grid.Get_Col("ITEM_ID");
    O_Detail_Property* category = grid.Get_Col("DS_ITEM_CATEGORY");
    // Item rows of an earlier expansion are never stored; drop any that came back.
    for (int row = grid.Rows_Count() - 1; row >= 0; --row)
        if (Is_Not_Empty_Text(category->Get_AsText(row)) &&
            Is_Not_Empty_Text(item->Get_AsText(row)))
            grid.Delete_Detail(row);
    // Each category's items are read once, however many rows name it.
    std::map<std::string, Text_Lines, std::less<>> items_of;
    // The count is taken before the loop because the loop adds rows to the same grid; a live count
    // would make it expand its own additions.
    const int category_rows = grid.Rows_Count();
    for (int row = 0; row < category_rows; ++row) {
        const std::string cat = category->Get_AsText(row);
        auto found = items_of.find(cat);
        if (found == items_of.end())
            found = items_of.emplace(cat, Get_Item_Category_Items(session_id(), cat)).first;
        const long double qty = grid.Get_Col("QTY")->Get_AsNum(row);
        for (int i = 0; i < found->second.count(); ++i)
            Add_Prize_Row(grid, found->second[i], cat, qty);
    }
}

// Covers offers of kind "0" alone. With the newest start first, the offer taken is the one that
// began last among those valid on the date. Init_Data first removes whatever the object held.
T_Logic TC_DS_OFFER_BP::Load_By_Date(std::string_view date) {
    Init_Data();
    Text_Lines lines{"Select DS_OFFER_BP", "From &" + table_Info_name};
    Add_Offer_Date_Lines(lines, "Where", "", date);
    lines.add(Offer_Not_Held_Line(""));
    lines.add("And FOR_PROGRAMS =" + Sql_Text_Literal("0"));
    lines.add("Order By FROM_DATE DESC");
    return Load_First_Offer(*this, lines, "DS_OFFER_BP");
}

// Needs a row with both the category and the item, which for category offers is what
// Expand_Categories adds. If several categories hold the item, the first row decides.
std::string TC_DS_OFFER_BP::Get_Category_By_Item(std::string_view item_id) const {
    const O_Abs_Detail_Class& grid = items_Detailed();
    const O_Detail_Property* category = grid.Get_Col("DS_ITEM_CATEGORY");
    for (int row = 0; row < grid.Rows_Count(); ++row)
        if (Is_Not_Empty_Text(category->Get_AsText(row)) &&
            grid.Get_Col("ITEM_ID")->Get_AsText(row) == item_id)
            return category->Get_AsText(row);
    return {};
}

Text_Lines TC_DS_OFFER_BP::Get_Category_Items(std::string_view category) const {
    const O_Abs_Detail_Class& grid = items_Detailed();
    Text_Lines items;
    for (int row = 0; row < grid.Rows_Count(); ++row) {
        const std::string item = grid.Get_Col("ITEM_ID")->Get_AsText(row);
        // Rows that name just the category have no item and are left out, so the list holds item
        // ids alone.
        if (grid.Get_Col("DS_ITEM_CATEGORY")->Get_AsText(row) == category &&
            Is_Not_Empty_Text(item))
            items.add(item);
    }
    return items;
}

Text_Lines TC_DS_OFFER_BP::Get_Category_Items_By_Item(std::string_view item_id) const {
    return Get_Category_Items(Get_Category_By_Item(item_id));
}

// For a category offer the result has one entry per category, not one per item: the first item
// found stands for its category. Rows (no item, A, 3), (X, A, 3) and (Y, A, 3) give the single
// entry X x 3. Other offers give one entry for every prize row.
std::unique_ptr<C_DS_Items_Offer> TC_DS_OFFER_BP::Get_Offer_Items() const {
    auto result = std::make_unique<C_DS_Items_Offer>();
    const O_Abs_Detail_Class& grid = items_Detailed();
    const bool by_category = Get_Prop("IS_CATEGORY")->AsLogic() == Logic_True;
    std::set<std::string, std::less<>> seen;
    for (int row = 0; row < grid.Rows_Count(); ++row) {
        const std::string item = grid.Get_Col("ITEM_ID")->Get_AsText(row);
        const std::string category = grid.Get_Col("DS_ITEM_CATEGORY")->Get_AsText(row);
        if (by_category) {
            // The insert must stay last in this test. A row without an item is skipped before it,
            // so it does not mark its category as seen and hide the item rows that follow.
            if (Is_Empty_Value(item) || Is_Empty_Value(category) || !seen.insert(category).second)
                continue;
        }
        result->Add_Owned(
            std::make_unique<C_DS_Item_Offer>(item, grid.Get_Col("QTY")->Get_AsNum(row)));
    }
    return result;
}

// Counts the whole steps of OFFER_BP contained in the BP, dropping the fraction: with a step of
// 50, 120 BP gives 2 and 49 gives 0. A step of zero or less gives 0, which also avoids the
// division.
int TC_DS_OFFER_BP::offer_Times(long double bp) const {
    const long double step = Get_Prop("OFFER_BP")->AsNum();
    if (step <= 0) return 0;
    return static_cast<int>(bp / step);
}

bool TC_DS_OFFER_BP::item_classify_is_match(std::string_view c1, std::string_view c2,
                                            std::string_view c3, std::string_view c4) const {
    const O_Abs_Detail_Class& grid = item_classify_details();
    const std::string_view codes[] = {c1, c2, c3, c4};
    for (int row = 0; row < grid.Rows_Count(); ++row) {
        bool match = true;
        for (int level = 0; level < 4; ++level) {
            const std::string cell =
                grid.Get_Col("DS_ITEM_CLASSIFY" + std::to_string(level + 1))->Get_AsText(row);
            if (Is_Not_Empty_Text(cell)) match = cell == codes[level];
        }
        if (match) return true;
    }
    return false;
}

// Goes back one offer and does not follow the chain further. Null means that no previous offer is
// named; a returned object does not prove that its row was found, as the load's result is not
// passed on. The caller owns the object.
std::unique_ptr<TC_DS_OFFER_BP> TC_DS_OFFER_BP::Load_Prev_Month_Offer() const {
    const std::string prev = Get_Prop("PREV_MONTH_DS_OFFER_BP")->AsText();
    if (Is_Empty_Text(prev)) return nullptr;
    auto offer = New_Offer<TC_DS_OFFER_BP>(session_id());
    offer->ID_Prop->set_AsText(prev);
    offer->Disk2Class_By_Key();
    return offer;
}

// The first match in list order wins, so the order chosen by the loader decides between offers
// that share a prize item. The list keeps ownership of the offer returned.
TC_DS_OFFER_BP* C_DS_Offer_BP_List::Get_Offer_Bp_By_Item(std::string_view item_id) const {
    for (int i = 0; i < Count(); ++i)
        if (Get_Item(i)->items_Detailed().Get_Col("ITEM_ID")->Value_Index(item_id) >= 0)
            return Get_Item(i);
    return nullptr;
}

// Takes the first offer whose threshold is reached and whose dates include the day. In a list from
// Load_Offer_BP_Prize_List, sorted by falling OFFER_BP, that is the highest threshold reached:
// with 200, 100 and 50, 120 BP finds the 100 offer. The dates are compared as text, so `date` must
// be written in the same form as the properties' text.
TC_DS_OFFER_BP* C_DS_Offer_BP_List::Get_Offer_By_BP(std::string_view date, long double bp) const {
    for (int i = 0; i < Count(); ++i) {
        const TC_DS_OFFER_BP& offer = *Get_Item(i);
        if (offer.Get_Prop("OFFER_BP")->AsNum() <= bp &&
            offer.Get_Prop("FROM_DATE")->AsText() <= date &&
            date <= offer.Get_Prop("TO_DATE")->AsText())
            return Get_Item(i);
    }
    return nullptr;
}

// Reads headers and prizes in one joined query and builds the offers from its rows, without
// calling the offers' own Disk2Class_By_Key. Categories are therefore not expanded here, and an
// offer without prize rows does not appear. If the query fails, the list stays empty.
void Load_Offer_BP_Prize_List(std::string_view session_id, std::string_view date,
                              C_DS_Offer_BP_List& list) {
    list.Clear();
    Text_Lines lines{"Select A.*", ",B.COUNTER,B.ITEM_ID,B.DS_ITEM_CATEGORY,B.QTY",
                     "From &DS_OFFER_BP_TBL A", ",&DS_OFFER_BP_PRIZE_TBL B",
                     "Where A.DS_OFFER_BP=B.DS_OFFER_BP"};
    Add_Offer_Date_Lines(lines, "And", "A.", date);
    // The brackets hold the two kinds together; AND binds tighter than OR, so without them the
    // date condition would not apply to kind "6".
    lines.add("And( A.FOR_PROGRAMS =" + Sql_Text_Literal("0"));
    lines.add("  OR A.FOR_PROGRAMS =" + Sql_Text_Literal("6") + ")");
    lines.add(Offer_Not_Held_Line("A."));
    lines.add("Order By A.OFFER_BP Desc,A.DS_OFFER_BP,B.COUNTER");
    O_Data_Table rows;
    if (Sql_Lines_To_Data_Table(session_id, lines, rows) != 0) return;
    TC_DS_OFFER_BP* offer = nullptr;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        const std::string id = rows.Get_Cell_AsText("DS_OFFER_BP", row);
        // A new offer starts when the id changes from the row before. This relies on the query
        // sorting by DS_OFFER_BP ahead of COUNTER, which keeps the rows of one offer together even
        // when several share the same OFFER_BP.
        if (!offer || offer->ID_Prop->AsText() != id) {
            offer = list.Add(New_Offer<TC_DS_OFFER_BP>(session_id));
            Set_Offer_Props_From_Row(*offer, Prize_List_Props, rows, row);
            // Comes after the header is filled, because the kind is read from FOR_PROGRAMS, which
            // the row has just set.
            if (Use_Item_Classify() && Offer_BP_Kind(*offer) == 6)
                offer->item_classify_details().Disk2Class_By_Key();
        }
        O_Abs_Detail_Class& grid = offer->items_Detailed();
        const int prize = Add_Prize_Row(grid, rows.Get_Cell_AsText("ITEM_ID", row),
                                        rows.Get_Cell_AsText("DS_ITEM_CATEGORY", row),
                                        rows.Get_Cell_AsNum("QTY", row));
        grid.Get_Col("COUNTER")->Set_AsText(prize, rows.Get_Cell_AsText("COUNTER", row));
    }
}

// Selects the ids of the valid offers of four kinds and leaves the loading of each to
// Load_Offers_By_Id. The list runs from the latest start date, not from the highest OFFER_BP, so a
// first-match search in it favours the newest offer.
void Load_Offer_BP_List(std::string_view session_id, std::string_view date,
                        C_DS_Offer_BP_List& list) {
    list.Clear();
    Text_Lines lines{"Select DS_OFFER_BP", "From &DS_OFFER_BP_TBL"};
    Add_Offer_Date_Lines(lines, "Where", "", date);
    lines.add(Offer_Not_Held_Line(""));
    const auto kind = [](std::string_view code) {
        return "(FOR_PROGRAMS =" + Sql_Text_Literal(code) + ")";
    };
    lines.add("and (  " + kind("2"));
    lines.add("     OR" + kind("0"));
    lines.add("     OR" + kind("5"));
    lines.add("     OR" + kind("4") + ")");
    lines.add("Order By FROM_DATE DESC,PREV_MONTH_DS_OFFER_BP DESC");
    Load_Offers_By_Id(session_id, lines, "DS_OFFER_BP", list);
}

}  // namespace qzv
