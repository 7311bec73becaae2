// The shipment lists of the desktop controls: the twelve statuses into a combo box, a grid's
// combo column or a list box, and a dictionary combo box filled from the shipment look-up cache
// of its dictionary.
#pragma once

namespace qzv {

class O_PreComboBox;
class O_Combo_Column;
class O_PreListBox;
class O_DB_ComboBox;

// Empties the control's items and adds the statuses in list order, each with its code as both
// stored values and its two texts; then refreshes the control.
void Fill_Shipment_Status_Combo(O_PreComboBox& combo);
void Fill_Shipment_Status_Column(O_Combo_Column& column);
void Fill_Shipment_Status_List(O_PreListBox& list);

// When a shipment look-up cache stands for the combo's dictionary, the combo is marked filled by
// hand and takes its items from the cache's rows.
void Fill_Combo_From_Shipment_Cache(O_DB_ComboBox& combo);

}  // namespace qzv
