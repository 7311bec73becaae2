// Bulk updates of the item master from rows loaded off a spreadsheet: each listed item's price,
// BV and BP, the deliverable mark of the listed items, and that mark cleared for all items.
#pragma once

#include <string_view>

namespace qzv {

class O_Data_Table;

// The columns of a price sheet in sheet order: ITEM_ID_COL (text), PRICE, BV, BP (numbers).
void Define_Item_Price_Columns(O_Data_Table& rows);
// The one column of a deliverability sheet: ITEM_ID_COL (text).
void Define_Item_Id_Column(O_Data_Table& rows);

// Row by row in order, the item's PRICE := PRICE, WEIGHT := BV and VOLUM := BP (audited). An
// id no item has changes nothing and is no failure. 0, or the first failure.
int Update_Item_Prices(std::string_view session_id, const O_Data_Table& rows);
// CAN_DLV '1' for every listed item, the ids bound (a long list in pieces, all in one
// transaction); nothing is run for an empty list (0).
int Set_Items_Can_Dlv(std::string_view session_id, const O_Data_Table& rows);
// CAN_DLV '0' for every item marked deliverable.
int Remove_Can_Dlv_For_All(std::string_view session_id);

}  // namespace qzv
