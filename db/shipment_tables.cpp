#include "db/module_tables.h"

namespace qzv {

std::vector<T_System_Table> Shipment_Tables() {
    return {
        // The shipments, one row per shipment number (cash shipments numbered in the same
        // column under their prefix, DETAILED "A"; a printed shipment has DETAILED "P"). The
        // totals, weights and weight price are kept in step with the shipment's documents.
        Module_Table(
            "DS_SHIPMENT_TBL", "DSSH", "DS",
            {"DS_SHIPMENT;C;50",
             "DOC_DATE;D",
             "DISTR_ID;C;50",
             "SL_LOC_ID;C;20",
             "ANAME;C;250",
             "LNAME;C;250",
             "DS_SHIPMENT_TYPE;C;50",
             "DS_SHIPMENT_COMP;C;50",
             "DS_SHIPMENT_PLACE;C;50",
             "DS_SHIPMENT_ZONE;C;50",
             "DS_STATE;C;50",
             "STORE_ID;C;20",
             "DS_SM;C;50",
             "SHIPMENT_STATUS;C;10",
             "PREPARE_STATUS;C;10",
             "VOID;L",
             "HELD;L",
             "INVOICES_TOTAL;N",
             "RETURN_TOTAL;N",
             "DEDUCT_TOTAL;N",
             "SHIPMENT_AMOUNT;N",
             "PAID_AMOUNT;N",
             "SHIP_TOTAL_WEIGHT;N",
             "ACTUAL_WEIGHT;N",
             "GUID_WEIGHT;N",
             "NO_OF_PACKING;N",
             "WEIGHT_PRICE;N",
             "SHIP_AMOUNT_INV_ID;C;50",
             "SHIP_AMOUNT_RET_INV_ID;C;50",
             "REF_NO;C;50",
             "RECEIVER;C;50",
             "BR_RECEIVER;C;50",
             "DLV_DATE;D",
             "AREA_NOTES;C;250",
             "ADDRESS_NOTES;C;250",
             "PHONE_NOTES;C;250",
             "REQUESTER_PHONE;C;50",
             "DETAILED;C;1",
             "DLV_AREMARKS;C;250",
             "DLV_LREMARKS;C;250",
             "BR_DLV_AREMARKS;C;250",
             "VOID_DATE;D",
             "IS_TEMPLATE;L"},
            {"UNIQUE DS_SHIPMENT", "DISTR_ID;DOC_DATE", "SHIPMENT_STATUS;DOC_DATE", "REF_NO"}),
        // The headers of the shipment transaction documents, one per kind and number (the
        // shipment's preparer is a row of its own kind under the shipment's number). IS_TEMPLATE
        // is "X" once the document is posted to the ledger.
        Module_Table(
            "DS_SHIPMENT_TRANS_TBL", "DSSHTR", "DS",
            {"TRANS_TYPE;C;50", "DS_SHIPMENT_TRANS;C;50", "TRANS_DATE;D", "ANAME;C;250",
             "LNAME;C;250", "DS_SM;C;50", "RECEIVER;C;50", "IS_TEMPLATE;C;1", "REC_OWNER;C;1"},
            {"UNIQUE TRANS_TYPE;DS_SHIPMENT_TRANS", "TRANS_TYPE;TRANS_DATE"}),
        // One row per shipment of a transaction document, with the header's date; the weighing
        // keeps its scale weight and packages here, a payment the amount paid and the balance.
        Module_Table(
            "DS_SHIPMENT_TRANS_DETAIL_TBL", "DSSHTR1", "DS",
            {"TRANS_TYPE;C;50", "DS_SHIPMENT_TRANS;C;50", "COUNTER;C;10", "DS_SHIPMENT;C;50",
             "TRANS_DATE;D", "GUID_WEIGHT;N", "NO_OF_PACKING;N", "ANAME;C;250", "LNAME;C;250"},
            {"TRANS_TYPE;DS_SHIPMENT_TRANS;COUNTER", "DS_SHIPMENT;TRANS_TYPE"}),
        // The return invoices a shipment has taken already.
        Module_Table("DS_SHIPMENT_RET_INV_TBL", "DSSH2", "DS",
                     {"DS_SHIPMENT;C;50", "RET_INV_ID;C;50"},
                     {"DS_SHIPMENT;RET_INV_ID", "RET_INV_ID"}),
        // The rows of the shipment payment receipts (invoice headers by FLAG_TYPE and DOC_ID):
        // the shipment, the amount paid for it and its open balance when it was paid.
        Module_Table("DS_SHIPMENT_PAYMENT_TBL", "DSSHPAY", "DS",
                     {"FLAG_TYPE;C;10", "DOC_ID;C;50", "COUNTER;C;10", "DS_SHIPMENT;C;50",
                      "AMOUNT;N", "CURR_BAL;N"},
                     {"FLAG_TYPE;DOC_ID;COUNTER", "DS_SHIPMENT"}),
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
        // by company. The key is no unique one: two rows may cover one weight.
        Module_Table("DS_SHIPMENT_PRICES_TBL", "DSPR", "DS",
                     {"DS_SHIPMENT_COMP;C;50", "DS_SHIPMENT_PLACE;C;50", "SL_LOC_ID;C;20",
                      "COUNTER;C;4", "FROM_WEIGHT;N", "TO_WEIGHT;N", "MIN_CHARGE;N",
                      "SHIPMENT_VALUE;N", "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"DS_SHIPMENT_COMP;DS_SHIPMENT_PLACE;SL_LOC_ID;COUNTER"}),
        // The money a courier brought for a payment receipt, by denomination and card.
        Module_Table("DS_PAYMENT_MONEY_TBL", "DSPAYMNY", "DS",
                     {"TRANS_TYPE;C;50", "DS_SHIPMENT_TRANS;C;50", "TRANS_DATE;D", "VISA_AMOUNT;N",
                      "POUNDS_200;N", "POUNDS_100;N", "POUNDS_50;N", "POUNDS_20;N", "POUNDS_10;N",
                      "POUNDS_5;N", "POUNDS_1;N", "POUNDS_HALF;N", "POUNDS_QUARTER;N", "CENTS;N"},
                     {"UNIQUE TRANS_TYPE;DS_SHIPMENT_TRANS"}),
        // One row per shipment document posted to the ledger: the voucher that carries it, the
        // receiver's account as posted, the last date of the posting run and the amount.
        Module_Table(
            "DS_SHIPMENT_POST_TBL", "DSSHPOST", "DS",
            {"TRANS_TYPE;C;50", "DS_SHIPMENT_TRANS;C;50", "JVR_TYPE;C;20", "TRANS_NO;C;50",
             "GL_AC_ID;C;50", "GL_ID_ID;C;50", "TRANS_DATE;D", "GL_AMOUNT;N"},
            {"TRANS_TYPE;DS_SHIPMENT_TRANS", "TRANS_TYPE;TRANS_DATE", "JVR_TYPE;TRANS_NO"}),
        // The cartons a weighed shipment was packed in, one row per carton type: the count,
        // the weight of one and of all.
        Module_Table("DS_SHIPMENT_CARTON_TBL", "DSSHCART", "DS",
                     {"DS_SHIPMENT;C;50", "DS_CARTON;C;3", "CARTON_COUNT;N", "CARTON_WEIGHT;N",
                      "CARTON_TOTAL_WEIGHT;N"},
                     {"DS_SHIPMENT;DS_CARTON", "DS_SHIPMENT"}),
        // The bonus payment and bonus deduction documents set against a shipment, kept apart
        // from the documents' own DS_SHIPMENT so that a renumbered shipment finds them again.
        // The two amounts are the ones the reports read; the credit shipment leaves them empty.
        Module_Table("DS_SHIPMENT_DEDUCT_TBL", "DSSH3", "DS",
                     {"DS_SHIPMENT;C;50", "DS_PAY_FOR_DISTR;C;50", "DS_DISTR_DEDUCTION;C;50",
                      "DEDUCT_DESERV_COMM;N", "DEDUCT_CALC_COMM;N"},
                     {"DS_SHIPMENT;DS_PAY_FOR_DISTR;DS_DISTR_DEDUCTION", "DS_DISTR_DEDUCTION",
                      "DS_PAY_FOR_DISTR"})};
}

}  // namespace qzv
