// The shipment place and delivery enquiries' SQL fragments.
#include "reports/catalogue/shipment_places.h"

#include <utility>

#include "core/text_basics.h"

namespace qzv {

// Builds ordering and condition pieces for the shipment place and delivery queries. The filters
// begin with "and", so they must follow an existing condition, and their ORs stay inside brackets
// so that they cannot loosen it.
std::string Shipment_Place_Order(std::string_view group_by) {
    const std::string group = Trim_Text(group_by);
    if (group == "1") return "PLACE.DS_STATE,PLACE.DS_SHIPMENT_PLACE";
    if (group == "2") return "PLACE.DS_SHIPMENT_ZONE,PLACE.DS_SHIPMENT_PLACE";
    return "PLACE.DS_SHIPMENT_PLACE";
}

std::string Delivery_Status_Filter(bool discounted, bool counted, bool returned) {
    std::string conditions;
    for (const auto& [chosen, status] :
         {std::pair<bool, const char*>{discounted, "1"}, {counted, "2"}, {returned, "6"}}) {
        if (!chosen) continue;
        if (!conditions.empty()) conditions += " OR ";
        conditions += std::string("(DS_SHIPMENT.SHIPMENT_STATUS =\"") + status + "\")";
    }
    // An empty text here would lift the restriction and let every status through, so an
    // impossible-looking code is compared instead.
    if (conditions.empty()) return "and DS_SHIPMENT.SHIPMENT_STATUS =\"XXXX\"";
    return "and (" + conditions + ")";
}

std::string Delivery_Held_Filter(bool valid, bool held) {
    const std::string not_held = " ((DS_SHIPMENT.HELD is NULL) OR (DS_SHIPMENT.HELD < \"1\"))";
    // Ticking both is not the same as ticking neither: a HELD of "2" fails this condition but
    // passes when no condition is written.
    if (valid && held) return "and ((" + not_held + " OR (DS_SHIPMENT.HELD = \"1\")))";
    if (valid) return "and (" + not_held + ")";
    if (held) return "and ((DS_SHIPMENT.HELD = \"1\"))";
    return {};
}

T_Sql_Fragment Delivery_Id_Filter(std::string_view field, std::string_view from_id,
                                  std::string_view to_id) {
    T_Sql_Fragment fragment;
    const std::string f(field);
    fragment.sql = "And " + f + " >=" + fragment.params.Add_Named("FROM_ID", IS_TEXT, from_id) +
                   " and " + f + " <=" + fragment.params.Add_Named("TO_ID", IS_TEXT, to_id) + " ";
    return fragment;
}

}  // namespace qzv
