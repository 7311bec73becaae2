// The sales-order transactions report opened from the shipment form.
#include "shipments/desktop/sales_order_report.h"

#include <string>

#include "ui/controls/form_ids.h"
#include "ui/controls/pre_form.h"

namespace qzv {

bool Show_Sales_Order_Trans(std::string_view session_id, T_Language language) {
    auto* form = dynamic_cast<o_preForm*>(Get_Form_By_Id("Q_DS_SALES_ORDER_TRANS"));
    if (form == nullptr) return false;
    form->set_session_id(std::string(session_id));
    form->set_Language(language);
    form->Show_And_Start(Logic_False);
    return true;
}

}  // namespace qzv
