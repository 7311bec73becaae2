// The shipping price table's rules.
#include "shipments/shipment_prices.h"

#include <string>

#include "core/sql_pieces.h"
#include "core/text_search.h"
#include "data/sql_runners.h"

namespace qzv {

// Keeps a price set's header row and weight bands in the shape the table's rules need. Header rows
// with other counters are renumbered by one update, and each band's start is derived from the band
// before, so bands are checked in order.
int Normalize_Price_Header(std::string_view session_id, std::string_view company,
                           std::string_view place, std::string_view sl_loc_id, T_Logic per_branch) {
    Text_Lines lines{"update &DS_SHIPMENT_PRICES_TBL",
                     " set COUNTER = " + Sql_Text_Literal(Price_Header_Counter),
                     "where DS_SHIPMENT_COMP=" + Sql_Text_Literal(company),
                     "and DS_SHIPMENT_PLACE=" + Sql_Text_Literal(place)};
    if (per_branch == Logic_True) lines.add("and SL_LOC_ID=" + Sql_Text_Literal(sl_loc_id));
    lines.add("and FROM_WEIGHT = 0");
    lines.add("and TO_WEIGHT = 0");
    lines.add("and COUNTER <> " + Sql_Text_Literal(Price_Header_Counter));
    return Exec_Sql_Lines(session_id, lines, nullptr);
}

// After a band ending at 5, an entry of 8 gives 5 to 8, while 5 or 4 is refused and `from_weight`
// stays untouched.
int Check_Band_To_Weight(int row, long double to_weight, long double previous_to,
                         long double& from_weight) {
    if (row <= 1) {
        from_weight = 0;
        return 0;
    }
    if (!(to_weight > previous_to)) return Price_Band_Refused;
    from_weight = previous_to;
    return 0;
}

}  // namespace qzv
