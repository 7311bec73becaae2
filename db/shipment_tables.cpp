#include "db/module_tables.h"

namespace qzv {

std::vector<T_System_Table> Shipment_Tables() {
    return {
        // The shipments, one row per shipment number (cash shipments numbered in the same
        // column under their prefix).
        Module_Table("DS_SHIPMENT_TBL", "DSSHIP", "DS",
                     {"DS_SHIPMENT;C;50", "SHIPMENT_STATUS;C;10", "SHIP_AMOUNT_INV_ID;C;50",
                      "PAID_AMOUNT;N", "DLV_DATE;D", "SHIPMENT_DATE;D", "DISTR_ID;C;50",
                      "ADDRESS_NOTES;C;250", "REF_NO;C;50"},
                     {"UNIQUE DS_SHIPMENT", "DISTR_ID;SHIPMENT_DATE", "REF_NO"}),
        // The headers of the shipment transaction documents, one per kind and number (the
        // shipment's preparer is a row of its own kind under the shipment's number).
        Module_Table("DS_SHIPMENT_TRANS_TBL", "DSSHTR", "DS",
                     {"DS_SHIPMENT_TRANS;C;50", "TRANS_TYPE;C;50", "RECEIVER;C;50", "TRANS_DATE;D"},
                     {"UNIQUE TRANS_TYPE;DS_SHIPMENT_TRANS", "DS_SHIPMENT_TRANS"}),
        Module_Table(
            "DS_SHIPMENT_TRANS_DETAIL_TBL", "DSSHTR1", "DS",
            {"DS_SHIPMENT_TRANS;C;50", "DS_SHIPMENT;C;50", "TRANS_TYPE;C;50", "TRANS_DATE;D"},
            {"DS_SHIPMENT;TRANS_TYPE", "DS_SHIPMENT_TRANS"}),
        // Shipment code lists: receivers (drivers) with their ledger account, places with their
        // state, store and zone, shipping companies with theirs, zones, types and states.
        Module_Table("DS_SHIPMENT_RECEIVER_TBL", "DSSHR", "DS",
                     {"RECEIVER;C;50", "ANAME;C;250", "LNAME;C;250", "GL_AC_ID;C;50",
                      "GL_ID_ID;C;50", "ID_LEVEL;N", "DETAILED;L", "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"RECEIVER"}),
        Module_Table("DS_SHIPMENT_PLACE_TBL", "DSSP", "DS",
                     {"DS_SHIPMENT_PLACE;C;50", "ANAME;C;250", "LNAME;C;250", "DS_STATE;C;50",
                      "STORE_ID;C;20", "DS_SHIPMENT_ZONE;C;50", "ID_LEVEL;N", "DETAILED;L",
                      "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"DS_SHIPMENT_PLACE", "DS_SHIPMENT_ZONE"}),
        Module_Table(
            "DS_SHIPMENT_COMP_TBL", "DSSC", "DS",
            {"DS_SHIPMENT_COMP;C;50", "ANAME;C;250", "LNAME;C;250", "DS_SHIPMENT_ZONE;C;50",
             "ID_LEVEL;N", "DETAILED;L", "S_PARAM;M", "IS_TEMPLATE;L"},
            {"DS_SHIPMENT_COMP"}),
        Module_Table("DS_SHIPMENT_ZONE_TBL", "DSZONE", "DS",
                     {"DS_SHIPMENT_ZONE;C;50", "ANAME;C;250", "LNAME;C;250", "ID_LEVEL;N",
                      "DETAILED;L", "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"DS_SHIPMENT_ZONE"}),
        Module_Table("DS_SHIPMENT_TYPE_TBL", "DSSHTYPE", "DS",
                     {"DS_SHIPMENT_TYPE;C;50", "ANAME;C;250", "LNAME;C;250", "ID_LEVEL;C;10",
                      "DETAILED;L", "SHIPPING_AMOUNT;N", "IS_SUPPLEMENT;L", "NO_SHIPPING_CHARGE;L",
                      "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"DS_SHIPMENT_TYPE"}),
        Module_Table("DS_STATE_TBL", "DSSTATE", "DS",
                     {"DS_STATE;C;50", "ANAME;C;250", "LNAME;C;250", "ID_LEVEL;N", "DETAILED;L",
                      "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"DS_STATE"}),
        // Shipping prices: per company and place (and sales location when prices are per
        // branch) a header row (COUNTER "0000", weights 0) with the default fixed and per
        // kilogram charges, and the weight bands after it; the shipping-company search joins it
        // by company.
        Module_Table(
            "DS_SHIPMENT_PRICES_TBL", "DSPR", "DS",
            {"DS_SHIPMENT_COMP;C;50", "DS_SHIPMENT_PLACE;C;50", "SL_LOC_ID;C;20", "COUNTER;C;4",
             "FROM_WEIGHT;N", "TO_WEIGHT;N", "MIN_CHARGE;N", "SHIPMENT_VALUE;N"},
            {"DS_SHIPMENT_COMP;DS_SHIPMENT_PLACE;SL_LOC_ID;COUNTER"})};
}

}  // namespace qzv
