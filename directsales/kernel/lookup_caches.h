// The direct-selling lookup tables held in memory for the run: the shipping companies, shipping
// places, states and shipping zones that the shipment combo boxes list, and the sales locations
// the kernel looks rows up in. A table that cannot be read (it is not declared yet, or missing)
// leaves its cache empty; nothing is reported.
#pragma once

#include <string_view>

namespace qzv {

class O_Data_Table;

// Loads the caches in the order companies, places (by the name in the session's language),
// states, zones, sales locations. Each of the first four is made and filled only when it does
// not exist yet; the sales locations are filled only while they have no rows.
void Load_DS_Lookup_Tables(std::string_view session_id);
// The cache of the dictionary id "DS_SHIPMENT_COMP", "DS_SHIPMENT_PLACE", "DS_SHIPMENT_ZONE" or
// "DS_STATE" (exact comparison) once made; none otherwise.
O_Data_Table* Get_Shipment_Lookup_Cache(std::string_view dict_id);
// The rows of SA_Sales_Locations_Tbl ordered by SL_LOC_ID (empty until loaded).
O_Data_Table& DS_Sales_Locations();
// Frees the caches and empties the sales locations (program end, tests).
void Free_DS_Lookup_Tables();

}  // namespace qzv
