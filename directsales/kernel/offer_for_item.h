// Offers for items: so much of the listed items, bought on one invoice, earns the listed bonus
// items once. An offer is kept in DS_OFFER_FOR_ITEM_TBL; its offer items and bonus items are
// rows of DS_OFFER_FOR_ITEM_DETAIL_TBL told apart by ITEM_TYPE ("ITEM", "BONUS"). The invoice
// form loads the offers valid on its offer date and matches its items against them; the return
// forms list the bonus items an invoice's items brought.
//
// An item table, as read here, is a data table with at least the columns ITEM_ID and QTY, one
// row per invoice item.
#pragma once

#include <string>
#include <string_view>

#include "core/data_table.h"
#include "dictionary/master_objects.h"
#include "directsales/kernel/offer_list.h"

namespace qzv {

class TC_DS_OFFER_FOR_ITEM : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    void Design() override;

public:
    // 0 when an offer item is in the table, -1 when none is.
    int items_has_one_matched(O_Data_Table& items);
    // The times the table's quantities of the offer items earn the bonus: the first table row of
    // each offer-item row counts, and is deleted, so that a row serves one offer only; the sum
    // over QTY_FOR_OFFER truncated toward zero, 0 when either is not above 0.
    int items_matched_times(O_Data_Table& items);
    // The SQL condition listing the bonus items on ITEM_ID of the alias ("A." or blank):
    // ((A.ITEM_ID="X1")OR(A.ITEM_ID="X2")); empty without bonus rows.
    std::string bonus_items_as_filter(std::string_view alias) const;
    // The bonus item ids joined by ";".
    std::string bonus_items_astext() const;

    O_Abs_Detail_Class& ITEM_Detailed() const { return *Detail_By_Id("ITEM_Detailed"); }
    O_Abs_Detail_Class& bonus_Detailed() const { return *Detail_By_Id("bonus_Detailed"); }
};

class C_DS_Offer_for_item_List : public C_DS_Offer_List<TC_DS_OFFER_FOR_ITEM> {
public:
    // The bonus table emptied and given the columns ITEM_ID, DS_OFFER_FOR_ITEM, GIFT_TYPE and
    // QTY; then, for each offer holding one of the table's items, a row per bonus item with
    // GIFT_TYPE 151 (152 when the distributor chooses among them) and QTY empty. Always 0.
    int Get_Bonus_Items(O_Data_Table& items, O_Data_Table& bonus);
};

// The offers valid on the date whose HELD is stored '0', by id, each loaded with both grids.
void Load_Offer_For_Item_List(std::string_view session_id, std::string_view date,
                              C_DS_Offer_for_item_List& list);

}  // namespace qzv
