// The invoice form's item filters: which items the item column's search offers and its
// validation accepts. A shipment of category "C" or "I" takes only the "C" items; otherwise a
// sale refuses held items, a category prize line only takes items of its source line's prize
// category, and an exchangeable offer bonus line only the bonus items of its offer.
#include <algorithm>

#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/inv_item_offers.h"
#include "invoices/inv_line_kinds.h"
#include "ui/controls/custom_control.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// The items a shipment of categories "C" and "I" takes.
constexpr std::string_view Item_Filter_Shipment_Items = "A.PR_PART_NO= \"C\"";
// An item that is not held: a NULL HELD is not held, in the search and in the validation alike.
constexpr std::string_view Item_Filter_Not_Held = " And  ((Held = \"0\") OR (Held is NULL))";

}  // namespace

void TD_E_ABS_INV::Bind_Item_Filter_Events() {
    O_Column* item = f_grid->get_column_by_id("ITEM_ID");
    item->set_Search_Query_Filter_Event(
        [this](O_CustomControl* sender, O_Flds&) { ITEM_IDSearch_Query_Filter_Event(sender); });
    item->set_valid_Filter_Event(
        [this](O_CustomControl* sender) { ITEM_IDvalid_Filter_Event(sender); });
}

void TD_E_ABS_INV::ITEM_IDSearch_Query_Filter_Event(O_CustomControl* sender) {
    sender->set_SQL_Where(Item_Filter("A.ITEM_ID = A.ITEM_ID"));
}

void TD_E_ABS_INV::ITEM_IDvalid_Filter_Event(O_CustomControl* sender) {
    // The lines the offers generate take their items as the offers name them.
    sender->set_Valid_Filter(F_In_Calc_Offer == Logic_True ? std::string("(ITEM_ID=ITEM_ID)")
                                                           : Item_Filter("(ITEM_ID=ITEM_ID)"));
}

std::string TD_E_ABS_INV::Item_Filter(std::string_view all_items) {
    const std::string category = Trim_Text(get_extra_value("SHIPMENT_CATEGORY"));
    if (category == "C" || category == "I") return std::string(Item_Filter_Shipment_Items);
    std::string filter(all_items);
    if (!Is_Return_Invoice(Inv_Type())) filter += Item_Filter_Not_Held;
    const int row = f_grid->Current_Row();
    if (row < 1 || row > f_grid->Row_Count()) return filter;
    const int kind = static_cast<int>(Text_To_Num(Item_Filter_Cell("GIFT_TYPE", row)));
    if (kind == ilkCategory_Prize_1 || kind == ilkCategory_Prize_2) {
        const int source = Find_Prize_Source_Row(kind, Item_Filter_Cell("DS_ITEM_CATEGORY", row));
        if (source >= 1)
            filter += " And DS_ITEM_CATEGORY = " +
                      Sql_Text_Literal(
                          Trim_Text(Cell_Text(Item_Prize_Of_Kind(kind)->Prize_Category, source)));
    } else if (kind == ilkOffer_Bonus_Swap) {
        // The offer's own condition on its bonus items, written with literals by the offer.
        const std::string bonus_items = Trim_Text(Cell_Text("SEARCH_FILTER", row));
        if (!bonus_items.empty() && !Is_Order_Row(bonus_items)) filter += " And " + bonus_items;
    }
    return filter;
}

std::string TD_E_ABS_INV::Item_Filter_Cell(std::string_view column, int row) {
    const auto kept = [this](std::string_view id) -> const std::string* {
        const int count =
            std::min(f_grid->columncount(), static_cast<int>(F_Kept_Prize_Values.size()));
        for (int i = 0; i < count; ++i)
            if (Same_Text(f_grid->get_column(i)->ID(), id))
                return &F_Kept_Prize_Values[static_cast<std::size_t>(i)];
        return nullptr;
    };
    // The kept values belong to this line while its item before the change is the kept one.
    O_Column* item = f_grid->get_column_by_id("ITEM_ID");
    const std::string* kept_item = kept("ITEM_ID");
    const std::string* value = kept(column);
    if (row == F_Kept_Prize_Row && item->Is_Value_Changed(row) == Logic_True &&
        kept_item != nullptr && value != nullptr &&
        Same_Text(*kept_item, item->Get_Old_Value_astext(row)))
        return *value;
    return Cell_Text(column, row);
}

}  // namespace qzv
