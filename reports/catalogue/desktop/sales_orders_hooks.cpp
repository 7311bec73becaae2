// The sales order items summary's hooks.
#include "reports/catalogue/desktop/sales_orders_hooks.h"

#include <memory>

#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/sales_orders.h"

namespace qzv {

namespace {

class Order_Items_Summary_Hooks : public T_Pair_Hooks {
public:
    void Before_Fire(TQ_Declared_Pair& form) override {
        form.Set_Fragment("STATUS_FILTER",
                          {Order_Items_Status_Filter(form.Criteria_Text("ORDER_STATUS")), {}});
    }
};

}  // namespace

void Register_Sales_Orders_Hooks() {
    Register_Pair_Hooks("Q_DS_SALES_ORDER_ITEMS_SUMMARY",
                        [] { return std::make_unique<Order_Items_Summary_Hooks>(); });
}

}  // namespace qzv
