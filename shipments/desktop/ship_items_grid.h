// The item list of a shipment shown in a grid of the shipment print form and the cash shipment
// form: the net quantity of each stock item its invoices and returns (credit or cash) and its
// sales issues carry, with the item's name, shelf and bin.
#pragma once

#include <string_view>

#include "core/enumerations.h"
#include "core/text_basics.h"

namespace qzv {

class O_Grid;

// Adds the list's columns (COUNTER_COL, ITEM_NAME, QTY_COL summed, ITEM_ID, SHELF_NO, BIN_LOC)
// to a grid that takes no typed rows.
void Add_Ship_Items_Columns(O_Grid& grid);

// Empties the grid and fills it with the shipment's net stock items (none for a blank id); the
// names in the language's text. The read's code.
int Fill_Ship_Items_Grid(std::string_view session_id, O_Grid& grid, std::string_view shipment_id,
                         T_Logic cash, T_Language language);

}  // namespace qzv
