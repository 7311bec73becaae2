// The sales order enquiries' conditions.
#include "reports/catalogue/sales_orders.h"

#include "core/text_basics.h"

namespace qzv {

std::string Order_Items_Status_Filter(std::string_view status) {
    const std::string chosen = Trim_Text(status);
    if (chosen == "1") return " And SOH.CLOSEDFLAG <\"1\"";
    if (chosen == "2") return " And SOH.CLOSEDFLAG =\"1\"";
    return {};
}

}  // namespace qzv
