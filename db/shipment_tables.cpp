#include "db/module_tables.h"

namespace qzv {

std::vector<T_System_Table> Shipment_Tables() {
    return {
        Module_Table("DS_SHIPMENT_TBL", "DSSHIP", "DS",
                     {"DS_SHIPMENT;C;50", "SHIPMENT_STATUS;C;10", "SHIP_AMOUNT_INV_ID;C;50",
                      "PAID_AMOUNT;N", "DLV_DATE;D", "SHIPMENT_DATE;D", "DISTR_ID;C;50",
                      "ADDRESS_NOTES;C;250", "REF_NO;C;50"},
                     {"DS_SHIPMENT", "DISTR_ID;SHIPMENT_DATE", "REF_NO"}),
        Module_Table("DS_SHIPMENT_TRANS_TBL", "DSSHTR", "DS",
                     {"DS_SHIPMENT_TRANS;C;50", "TRANS_TYPE;C;50", "RECEIVER;C;50", "TRANS_DATE;D"},
                     {"DS_SHIPMENT_TRANS"}),
        Module_Table(
            "DS_SHIPMENT_TRANS_DETAIL_TBL", "DSSHTR1", "DS",
            {"DS_SHIPMENT_TRANS;C;50", "DS_SHIPMENT;C;50", "TRANS_TYPE;C;50", "TRANS_DATE;D"},
            {"DS_SHIPMENT;TRANS_TYPE", "DS_SHIPMENT_TRANS"})};
}

}  // namespace qzv
