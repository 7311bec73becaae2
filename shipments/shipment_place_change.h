// Sending open shipments to another shipment place: the shipments of a period, zone range and
// place range still open to packing (statuses "1", "2" and "6", not void), and the change of
// one shipment's place, zone and state in a transaction of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// The six bounds, each always applied (a blank bound limits as a blank code does).
struct T_Place_Change_Bounds {
    std::string From_Date, To_Date;
    std::string From_Zone, To_Zone;
    std::string From_Place, To_Place;
};

// Empty zone and place bounds take the first ("from") or last ("to") code of their tables. The
// read's code.
int Complete_Place_Change_Bounds(std::string_view session_id, T_Place_Change_Bounds& bounds);

// The numbers of the shipments within the bounds, in number order, every value bound. The
// read's code (no row: 0).
int Read_Place_Change_Shipments(std::string_view session_id, const T_Place_Change_Bounds& bounds,
                                std::vector<std::string>& shipment_ids);

// The shipment's place, zone and state changed in one session transaction (committed alone, or
// rolled back leaving the row as it was): 0, or the update's code.
int Change_Shipment_Place(std::string_view session_id, std::string_view shipment_id,
                          std::string_view place, std::string_view zone, std::string_view state);

// The address notes shown for a shipment: notes of fewer than 5 characters (trimmed) give way to
// the distributor's address.
std::string Place_Change_Address_Notes(std::string_view notes, std::string_view distr_address);

}  // namespace qzv
