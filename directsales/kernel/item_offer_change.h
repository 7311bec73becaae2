// Changing the offer an item carries in its own row: the offer it had until then is kept in the
// item-offer history (DS_ITEM_OFFER_TBL, one row per item and offer start, from which invoices
// read the offer valid on a date), then the item row takes the new offer.
#pragma once

#include <span>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

class O_Flds;

// An offer column of ST_ITEM_TBL, its kind, and the history column it is kept in.
struct T_Item_Offer_Column {
    const char* Item_Field;
    T_Data_Type Type;
    const char* History_Field;
};

// The offer columns in the order the change form shows them.
std::span<const T_Item_Offer_Column> Item_Offer_Columns();

// The item's current offer (the offer columns of its row): 0, -1225 for an unknown item, or the
// read's code.
int Load_Item_Offer(std::string_view session_id, std::string_view item_id, O_Flds& offer);

// The item's current offer written into the history, unless the history already holds an offer
// of the item with the same start; an unknown item writes nothing. 0 or the failing code.
int Archive_Item_Offer(std::string_view session_id, std::string_view item_id);

// The item row (ITEM_ID of offer) updated with every field of offer, audit columns added.
int Update_Item_Offer(std::string_view session_id, O_Flds& offer);

// Archive, then update; an offer without an item changes nothing.
int Change_Item_Offer(std::string_view session_id, O_Flds& offer);

}  // namespace qzv
