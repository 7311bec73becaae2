// The shipment lists of the desktop controls: the twelve statuses into a combo box, a grid's
// combo column or a list box, a dictionary combo box filled from the shipment look-up cache
// of its dictionary, the weights of a shipment's documents and the names of their distributors
// into a grid.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

class O_Column;
class O_Grid;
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

// The weights of the shipment's documents of the flag type (Get_Shipment_Doc_Weights) into the
// grid of the three columns: every row from 1 whose id cell names one of the documents takes
// its TOTAL_WEIGHT in `weight` and its TOTAL_NET_WEIGHT in `net_weight`; other cells keep their
// values. The read's code (nothing written when it fails).
int Fill_Grid_Doc_Weights(std::string_view session_id, std::string_view shipment,
                          std::string_view flag_type, O_Column& net_weight, O_Column& weight,
                          O_Column& id_column);

// The distributor's name in the language (ANAME in Arabic, else LNAME); false, with the name
// empty, for a blank code or no such distributor.
bool Read_Distr_Name(std::string_view session_id, T_Language language, std::string_view distr,
                     std::string& name);
// Every row of the grid from 1 takes in `name_column` the name of the distributor its
// `id_column` holds (empty for none); each distributor is read once.
void Fill_Grid_Distr_Names(std::string_view session_id, T_Language language, O_Grid& grid,
                           const char* id_column, const char* name_column);

}  // namespace qzv
