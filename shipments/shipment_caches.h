// The shipment look-up tables held in memory for the run (in the direct-selling module state):
// the shipping companies, shipping places, states and shipping zones that the shipment combo
// boxes list, and the sales locations the kernel looks rows up in. A table that cannot be read
// (it is not declared yet, or missing) leaves its rows empty; nothing is reported.
#pragma once

#include <string_view>

namespace qzv {

class O_Data_Table;

// Fills DS_Sales_Locations with every row of SA_Sales_Locations_Tbl ordered by SL_LOC_ID, only
// while it has no rows.
void Load_Sales_Locations(std::string_view session_id);
// Loads the caches in the order companies, places (by the name in the session's language),
// states, zones, then the sales locations. Each cache is made and filled only when it does not
// exist yet.
void Load_DS_Lookup_Tables(std::string_view session_id);
// The cache of the dictionary id "DS_SHIPMENT_COMP", "DS_SHIPMENT_PLACE", "DS_SHIPMENT_ZONE" or
// "DS_STATE" (exact comparison) once made; none otherwise.
O_Data_Table* Get_Shipment_Lookup_Cache(std::string_view dict_id);

}  // namespace qzv
