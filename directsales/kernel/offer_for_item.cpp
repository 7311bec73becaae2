// Offers for items, their list and loader.
#include "directsales/kernel/offer_for_item.h"

#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "dictionary/detail_objects.h"

namespace qzv {

namespace {

// QTY_FOR_OFFER is the divisor in items_matched_times, and CHOOSEN selects the GIFT_TYPE that
// Get_Bonus_Items writes.
constexpr T_Offer_Prop Item_Offer_Props[] = {
    {"DS_OFFER_FOR_ITEM", PROPERTY_ID}, {"ANAME", PROPERTY_TEXT},
    {"LNAME", PROPERTY_TEXT},           {"HELD", PROPERTY_LOGIC},
    {"FROM_DATE", PROPERTY_DATE},       {"TO_DATE", PROPERTY_DATE},
    {"ITEM_QTY_TYPE", PROPERTY_TEXT},   {"CHOOSEN", PROPERTY_LOGIC},
    {"QTY_FOR_OFFER", PROPERTY_NUM},
};

// A grid of the detail table holding the rows of its item type only.
O_Detailed_Attributes* Make_Item_Type_Grid(TC_DS_OFFER_FOR_ITEM& offer, std::string_view name,
                                           std::string_view item_type) {
    auto* attrs = plat::Make<O_Detailed_Attributes>(&offer);
    attrs->set_Name(std::string(name));
    attrs->Table_Info_name = "DS_OFFER_FOR_ITEM_DETAIL_TBL";
    // The id is read when the event runs, so a grid designed before the offer has an id still uses
    // the later one. The item type is copied into the lambda because a view might not outlive this
    // call. The offer is held by reference and must outlive the grid.
    attrs->KeyFldsEvent = [&offer, type = std::string(item_type)](O_Flds& flds) {
        flds.Add_Text_Fld("DS_OFFER_FOR_ITEM", offer.ID_Prop->AsText());
        flds.Add_Text_Fld("ITEM_TYPE", type);
    };
    return attrs;
}

}  // namespace

void TC_DS_OFFER_FOR_ITEM::Design() {
    Design_Offer_Header(*this, "DS_OFFER_FOR_ITEM", "DS_OFFER_FOR_ITEM_TBL", Item_Offer_Props);
    Get_Prop("QTY_FOR_OFFER")->set_Dict_Id("ST_QTY");

    O_Detailed_Attributes* items = Make_Item_Type_Grid(*this, "ITEM_Detailed", "ITEM");
    Make_Detail_Column(this, items, "ITEM_ID", PROPERTY_ID, "ITEM_ID")->set_Dict_Id("ST_ITEM");
    Make_Detail_Column(this, items, "QTY", PROPERTY_NUM, "QTY")->set_Dict_Id("ST_QTY");
    items->Counter_Col = Make_Detail_Column(this, items, "COUNTER", PROPERTY_TEXT, "COUNTER");
    // The invoice form's working value.
    Make_Detail_Column(this, items, "MATCHED_TIMES", PROPERTY_NUM, "")->Saved = Logic_False;

    O_Detailed_Attributes* bonus = Make_Item_Type_Grid(*this, "bonus_Detailed", "BONUS");
    // The bonus columns have their own names but use the item grid's field names, since both grids
    // share one table and ITEM_TYPE separates their rows.
    Make_Detail_Column(this, bonus, "BONUS_ITEM_ID", PROPERTY_ID, "ITEM_ID")
        ->set_Dict_Id("ST_ITEM");
    Make_Detail_Column(this, bonus, "BONUS_QTY", PROPERTY_NUM, "QTY")->set_Dict_Id("ST_QTY");
    bonus->Counter_Col = Make_Detail_Column(this, bonus, "BONUS_COUNTER", PROPERTY_TEXT, "COUNTER");
    Make_Detail_Column(this, bonus, "OPTIONAL", PROPERTY_LOGIC, "OPTIONAL");
}

// The result is a status, not a truth value: 0 for a match and -1 for none, which is also the
// answer for an empty grid. Quantities play no part.
int TC_DS_OFFER_FOR_ITEM::items_has_one_matched(O_Data_Table& items) {
    const O_Abs_Detail_Class& grid = ITEM_Detailed();
    for (int row = 0; row < grid.Rows_Count(); ++row)
        if (items.Search_Single("ITEM_ID", grid.Get_Col("ITEM_ID")->Get_AsText(row)) >= 0) return 0;
    return -1;
}

// Matched rows are deleted from the caller's table, even when the result is 0, so pass a copy if
// they are needed later. Quantities of different items add up: 5 of one and 4 of another with
// QTY_FOR_OFFER 3 make 9 / 3 = 3 times.
int TC_DS_OFFER_FOR_ITEM::items_matched_times(O_Data_Table& items) {
    const O_Abs_Detail_Class& grid = ITEM_Detailed();
    long double sum = 0;
    for (int row = 0; row < grid.Rows_Count(); ++row) {
        const int found = items.Search_Single("ITEM_ID", grid.Get_Col("ITEM_ID")->Get_AsText(row));
        if (found < 0) continue;
        sum += items.Get_Cell_AsNum("QTY", found);
        // Deleting the row also keeps an item listed twice in the grid from counting the same row
        // again.
        items.Delete_Record(found);
    }
    const long double per_offer = Get_Prop("QTY_FOR_OFFER")->AsNum();
    if (sum <= 0 || per_offer <= 0) return 0;
    return static_cast<int>(sum / per_offer);
}

// The alias is put in front unchanged, so it must include its dot: "A." with two items gives
// ((A.ITEM_ID=x)OR(A.ITEM_ID=y)). The outer brackets keep the OR together when the filter joins
// other conditions. Without bonus rows the text is empty, so the caller must not append a bare
// "And".
std::string TC_DS_OFFER_FOR_ITEM::bonus_items_as_filter(std::string_view alias) const {
    const std::string field = (Is_Empty_Text(alias) ? "" : std::string(alias)) + "ITEM_ID";
    const O_Abs_Detail_Class& grid = bonus_Detailed();
    std::string filter;
    for (int row = 0; row < grid.Rows_Count(); ++row) {
        if (row > 0) filter += "OR";
        filter += "(" + field + "=" +
                  Sql_Text_Literal(grid.Get_Col("BONUS_ITEM_ID")->Get_AsText(row)) + ")";
    }
    return Is_Empty_Text(filter) ? filter : "(" + filter + ")";
}

std::string TC_DS_OFFER_FOR_ITEM::bonus_items_astext() const {
    const O_Abs_Detail_Class& grid = bonus_Detailed();
    std::string text;
    for (int row = 0; row < grid.Rows_Count(); ++row) {
        if (row > 0) text += ";";
        text += grid.Get_Col("BONUS_ITEM_ID")->Get_AsText(row);
    }
    return text;
}

// An offer joins as soon as one of its items is present, and the items table stays unchanged. Two
// offers with the same bonus item give two rows, told apart by DS_OFFER_FOR_ITEM.
int C_DS_Offer_for_item_List::Get_Bonus_Items(O_Data_Table& items, O_Data_Table& bonus) {
    bonus.Clear();
    bonus.Add_text_Column("ITEM_ID");
    bonus.Add_text_Column("DS_OFFER_FOR_ITEM");
    bonus.Add_text_Column("GIFT_TYPE");
    bonus.Add_num_Column("QTY");
    for (int i = 0; i < Count(); ++i) {
        TC_DS_OFFER_FOR_ITEM& offer = *Get_Item(i);
        if (offer.items_has_one_matched(items) != 0) continue;
        const std::string gift_type = offer.Get_Prop("CHOOSEN")->Asboolean() ? "152" : "151";
        const O_Abs_Detail_Class& grid = offer.bonus_Detailed();
        for (int row = 0; row < grid.Rows_Count(); ++row) {
            // The returned value is used as a row count, so 1 is taken off to get the zero-based
            // index of the new row.
            const int added = bonus.Add_Empty_Row() - 1;
            bonus.Set_Cell_AsText("ITEM_ID", added, grid.Get_Col("BONUS_ITEM_ID")->Get_AsText(row));
            bonus.Set_Cell_AsText("DS_OFFER_FOR_ITEM", added, offer.ID_Prop->AsText());
            bonus.Set_Cell_AsText("GIFT_TYPE", added, gift_type);
        }
    }
    return 0;
}

void Load_Offer_For_Item_List(std::string_view session_id, std::string_view date,
                              C_DS_Offer_for_item_List& list) {
    list.Clear();
    Text_Lines lines{"Select A.DS_OFFER_FOR_ITEM", "From &DS_OFFER_FOR_ITEM_TBL A"};
    // These lines open the Where clause, so the HELD condition must follow them.
    Add_Offer_Date_Lines(lines, "Where", "A.", date);
    lines.add("And A.HELD =" + Sql_Text_Literal("0"));
    // The id order also fixes the order in which Get_Bonus_Items writes its rows.
    lines.add("Order By A.DS_OFFER_FOR_ITEM");
    Load_Offers_By_Id(session_id, lines, "DS_OFFER_FOR_ITEM", list);
}

}  // namespace qzv
