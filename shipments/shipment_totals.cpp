#include "shipments/shipment_totals.h"

#include <utility>

namespace qzv {

namespace {

T_Shipment_Totals_Routine& Shipment_Totals_Routine() {
    static T_Shipment_Totals_Routine routine;
    return routine;
}

}  // namespace

T_Shipment_Totals_Routine Set_Shipment_Totals_Routine(T_Shipment_Totals_Routine routine) {
    return std::exchange(Shipment_Totals_Routine(), std::move(routine));
}

int Update_Shipment_Totals(std::string_view session_id, std::string_view shipment_id) {
    const T_Shipment_Totals_Routine& routine = Shipment_Totals_Routine();
    return routine ? routine(session_id, shipment_id) : 0;
}

}  // namespace qzv
