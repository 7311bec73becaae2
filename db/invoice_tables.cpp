#include "db/module_tables.h"

namespace qzv {

std::vector<T_System_Table> Invoice_Tables() {
    return {
        // Invoices and their lines with their two-tax breakdown rows.
        // The invoice headers, one per type (CA, CR, RC, RD, PR) and number; a return names the
        // invoice it returns in ORG_INV_ID.
        Module_Table(
            "AR_INV_TBL", "ARINV", "AR",
            {"FLAG_TYPE;C;10", "DOC_ID;C;50", "SO_ID;C;50", "AR_AC_ID;C;50", "SM_ID;C;50",
             "PRJ_ID;C;50", "AREA_ID;C;50", "DOC_DATE;D", "VOID;L", "TOTAL_VAL;N", "DISC_RATIO;N",
             "NET_VAL;N", "DISC_VAL;N", "AREMARKS;C;250", "LREMARKS;C;250", "SL_LOC_ID;C;20",
             "POSTED;L", "PERIOD_NO;C;10", "GROUP_ID;C;50", "CREATE_SO;C;10", "SO_DATE;D",
             "DOC_TYPE;C;10", "RET_VAL;N", "HELD;L", "DISTR_ID;C;50", "TOTAL_BP;N", "TOTAL_BV;N",
             "TERM_ID;C;50", "VOU_SIGN;N", "ORG_INV_ID;C;50", "VE_DATE;D", "INV_NET_AFTER_TAX;N",
             "SHIFT_ID;C;50", "NON_STOCK_TOTAL;N", "STORE_ID;C;20", "DS_SHIPMENT_COMP;C;50",
             "DS_SHIPMENT_PLACE;C;50", "DS_SHIPMENT;C;50", "BRANCH_ID;C;20", "HOLD_PAY;L",
             "DISTR_REQUESTER;C;50", "INV_WEIGHT;N", "USER_ID;C;50", "INV_ADD_TAX;N", "VOID_PAY;L",
             "INST_AMOUNT;N", "CARD_AMNT;N", "CHIQUE_VAL;N", "OTHER_PAYMENT;N", "INST_NO;C;50",
             "WEIGHT_PRICE;N", "REC_OWNER;C;1", "HAS_PACKAGE;L", "IS_TEMPLATE;L",
             // A cash invoice's bonus paid as goods and its payment document; a credit
             // invoice's due days and date.
             "ACC_CURR_RATE;N", "RELATED_DOC_ID;C;50", "DUE_DAYS;N", "DUE_DATE;D",
             // The guide weight typed when the invoice was moved into a shipment.
             "GUID_WEIGHT;N",
             // A credit invoice's amount paid by payment receipts; a receipt's cash part,
             // cost centre, sub-type and reference.
             "TOT_PAID;N", "CASH_VAL;N", "CC_ID;C;50", "V_DISTR_ID;C;50", "REF_NO;C;50",
             // The document currency's rate to the local one (0 or empty: local).
             "CURR_RATE;N"},
            // The summaries' day counts read a day's distributors and each one's BP from
            // the period's start by these two without touching the rows; a shipment's totals
            // read its documents by DS_SHIPMENT; a customer's sales in a date range (one
            // summary row per customer) read its documents by AR_AC_ID and DOC_DATE.
            {"UNIQUE FLAG_TYPE;DOC_ID", "DISTR_ID;DOC_DATE;VOID;TOTAL_BP", "ORG_INV_ID;FLAG_TYPE",
             "PERIOD_NO", "DOC_DATE;DISTR_ID;VOID", "DS_SHIPMENT", "AR_AC_ID;DOC_DATE"}),
        // The invoice lines; DOC_DATE, STORE_ID and PERIOD_NO are copied from the header.
        // FREE_QTY is the free quantity given with the line, QTY2 its quantity in the item's
        // other unit; USER_ID and ADD_TIME who added the line and when.
        Module_Table("SA_INVOICES_ITEMS_TBL", "SAINVIT", "SA",
                     {"DOC_TYPE;C;10",
                      "DOC_ID;C;50",
                      "COUNTER;C;10",
                      "DOC_DATE;D",
                      "STORE_ID;C;20",
                      "PERIOD_NO;C;10",
                      "ITEM_ID;C;50",
                      "QTY;N",
                      "PRICE;N",
                      "DISC_RAT;N",
                      "DISC_VAL;N",
                      "NET_VALUE;N",
                      "NET_TOTAL;N",
                      "CC_ID;C;50",
                      "COST;N",
                      "PACKING_ID;C;50",
                      "BATCH_ID;C;50",
                      "PACK_UNITS;N",
                      "REL_ID;C;50",
                      "IT_GRP_ID;C;50",
                      "RET_QTY;N",
                      "ST_QTY;N",
                      "ITEM_BP;N",
                      "ITEM_BV;N",
                      "GIFT_TYPE;C;10",
                      "DS_PRIZE_ROW_ID;C;100",
                      "RET_ST_QTY;N",
                      "OFFER_ITEM_ID;C;50",
                      "OFFER2_ITEM_ID;C;50",
                      "DLV_QTY;N",
                      "PRICE2;N",
                      "FREE_QTY;N",
                      "QTY2;N",
                      "USER_ID;C;50",
                      "ADD_TIME;C;10"},
                     {"DOC_TYPE;DOC_ID"}),
        // One tax header row per invoice: the sums of its detail rows. The tax enquiries read
        // it as DS_INV_TAX_TBL.
        Also_Named(Module_Table("DS_INV_HEADER_TAX_TBL", "DSINVHTX", "DS",
                                {"FLAG_TYPE;C;10", "DOC_ID;C;50", "DISTR_ID;C;50", "STORE_ID;C;20",
                                 "SL_LOC_ID;C;20", "DOC_DATE;D", "TOTAL_VAL;N", "VOU_SIGN;N",
                                 "VOID;L", "HELD;L", "TAX_1_AMOUNT;N", "TAX_2_AMOUNT;N",
                                 "INV_NET_BEFORE_TAX;N", "INV_NET_AFTER_TAX;N"},
                                {"FLAG_TYPE;DOC_ID"}),
                   {"DS_INV_TAX_TBL"}),
        // One tax row per taxed invoice line, numbered "0001" on; read by the tax enquiries as
        // DS_INV_ITEM_TAX_TBL.
        Also_Named(Module_Table(
                       "DS_INV_DETAIL_ITEM_TAX_TBL", "DSINVDTX", "DS",
                       {"DOC_TYPE;C;10", "DOC_ID;C;50", "COUNTER;C;10", "ITEM_ID;C;50",
                        "STORE_ID;C;20", "GIFT_TYPE;C;10", "DOC_DATE;D", "BRANCH_ID;C;20",
                        "TAX_1_PERCENT;N", "TAX_2_PERCENT;N", "TAX_1_AMOUNT;N", "TAX_2_AMOUNT;N",
                        "VOU_SIGN;N", "QTY;N", "UNIT_PRICE_BEFORE_TAX;N", "UNIT_PRICE_AFTER_TAX;N",
                        "NET_TOTAL_BEFORE_TAX;N", "NET_TOTAL_AFTER_TAX;N"},
                       {"DOC_TYPE;DOC_ID"}),
                   {"DS_INV_ITEM_TAX_TBL"}),
        // The invoice exchange documents, and the log of invoice data removed or moved by the
        // invoice processes.
        // One row per exchange number: the source invoice, the return and the new invoice it wrote
        // and
        // their two stock vouchers.
        Module_Table("DS_CHANGE_INV_TBL", "DS87", "DS",
                     {"DS_CHANGE_INV;C;50", "DOC_DATE;D", "ANAME;C;250", "LNAME;C;250",
                      "ORG_INV_TYPE;C;10", "DISTR_ID;C;50", "ORG_INV_ID;C;50", "NEW_INV_ID;C;50",
                      "RET_INV_ID;C;50", "NEW_ST_DOC_ID;C;50", "RET_ST_DOC_ID;C;50",
                      "SL_LOC_ID;C;20", "DS_SHIPMENT;C;50", "IS_TEMPLATE;L"},
                     {"UNIQUE DS_CHANGE_INV", "ORG_INV_TYPE;ORG_INV_ID"}),
        // The exchange's lines: new lines under the source type (CA, CR), returned lines under
        // the return type (RC, RD). A gift exchange's new line keeps the gift item it replaced in
        // PACKING_ID and the gift's alternative group in REL_ID.
        Also_Named(
            Module_Table("DS_CHANGE_INV_NEW_ITEMS_TBL", "DS8702", "DS",
                         {"FLAG_TYPE;C;10", "DS_CHANGE_INV;C;50", "COUNTER;C;10", "ITEM_ID;C;50",
                          "PACK_UNITS;N", "ST_QTY;N", "QTY;N", "ITEM_BP;N", "ITEM_BV;N", "PRICE;N",
                          "NET_VALUE;N", "NET_TOTAL;N", "COST;N", "DS_PRIZE_ROW_ID;C;100",
                          "GIFT_TYPE;C;10", "REL_ID;C;50", "PACKING_ID;C;50"},
                         {"DS_CHANGE_INV;FLAG_TYPE"}),
            {"DS_CHANGE_INV_RET_ITEMS_TBL"}),
        // The stock lines the exchange form shows beside its invoice lines.
        Module_Table("DS_CHANGE_INV_ST_NEW_ITEMS_TBL", "DS8703", "DS",
                     {"FLAG_TYPE;C;10", "DS_CHANGE_INV;C;50", "COUNTER;C;10", "ITEM_ID;C;50",
                      "PACK_UNITS;N", "QTY;N", "ITEM_COST;N", "SHELF_NO;C;50", "BIN_LOC;C;50"},
                     {"DS_CHANGE_INV;FLAG_TYPE"}),
        // The log: REC_OWNER "1" a deleted sales issue, "2" removed programme or activation
        // lines, "3" a distributor change (ITEM_ID then holds the new distributor).
        Module_Table(
            "DS_ISSUE_DEL_TBL", "DSISSDEL", "DS",
            {"TRANS_CODE;C;50", "TRANS_TYPE;C;20", "VOU_ID;C;50", "COUNTER;C;10", "ITEM_ID;C;50",
             "QTY;N", "VOU_DATE;D", "STORE_ID;C;20", "DISTR_ID;C;50", "INV_TYPE;C;10",
             "INV_ID;C;50", "REC_OWNER;C;1", "BATCH_ID;C;50", "PACK_UNITS;N", "EXP_DATE;D",
             "TOTAL_COST;N", "NEW_COST;N", "ITEM_COST;N", "RATIO;C;10"},
            {"TRANS_CODE;COUNTER", "INV_TYPE;INV_ID", "ADD_DATE"}),
        // The compensation documents: missing or damaged goods of a delivered shipment.
        // One row per document number, with the damage voucher its save wrote.
        Module_Table(
            "DS_COMPENSATE_TBL", "DSCM", "DS",
            {"DS_COMPENSATE;C;50", "DOC_DATE;D", "VOID;L", "SL_LOC_ID;C;20", "DS_SHIPMENT;C;50",
             "DISTR_ID;C;50", "ANAME;C;250", "LNAME;C;250", "ST_DAMAGE_DOC;C;50", "IS_TEMPLATE;L"},
            {"UNIQUE DS_COMPENSATE", "DS_SHIPMENT"}),
        // Its lines: the invoice or sales issue voucher, the item and the quantity compensated.
        Module_Table("DS_COMPENSATE_DETAIL_TBL", "DSCM1", "DS",
                     {"DS_COMPENSATE;C;50", "COUNTER;C;10", "ANAME;C;250", "LNAME;C;250",
                      "ITEM_DOC_TYPE;C;20", "INV_ID;C;50", "ST_DOC_ID;C;50", "ITEM_ID;C;50",
                      "QTY;N", "INV_QTY;N", "ST_QTY;N", "BALANCE_QTY;N", "GIFT_TYPE;C;10",
                      "ITEM_ISSUE_TYPE;C;1", "DISTR_ID;C;50", "DS_SHIPMENT;C;50", "DOC_DATE;D"},
                     {"DS_COMPENSATE;COUNTER", "DS_SHIPMENT"}),
        // The old items still owed to distributors: what each was owed of an item and what the
        // old-items issues delivered of it.
        Module_Table(
            "DS_PREV_DISTR_ITEM_TBL", "DSPREVIT", "DS",
            {"DISTR_ID;C;50", "ITEM_ID;C;50", "QTY;N", "DLV_QTY;N", "ANAME;C;250", "LNAME;C;250"},
            {"DISTR_ID;ITEM_ID"}),
        // The price offers made to distributors, and their lines: an item's quantity, unit
        // price and total.
        Module_Table("DS_DISTR_OFFER_TBL", "DSDSOFF", "DS",
                     {"DS_DISTR_OFFER;C;50", "DOC_DATE;D", "DISTR_ID;C;50", "HELD;L", "ANAME;C;250",
                      "LNAME;C;250", "REF_NO;C;50", "VALID_DATE;D", "VOID;L", "SL_LOC_ID;C;20",
                      "OFFER_TOTAL;N", "IS_TEMPLATE;L"},
                     {"UNIQUE DS_DISTR_OFFER"}),
        Module_Table("DS_DISTR_OFFER_ITEMS_TBL", "DSDSOFF1", "DS",
                     {"DS_DISTR_OFFER;C;50", "COUNTER;C;10", "ITEM_ID;C;50", "QTY;N",
                      "UNIT_PRICE;N", "TOTAL_PRICE;N"},
                     {"DS_DISTR_OFFER;ITEM_ID"}),
        // The branch daily invoices: one per service centre and day, rebuilt from the day's
        // sales documents by date range; a line per item with the day's net quantity and value.
        Module_Table("DS_BRANCH_INV_TBL", "DSBR87", "DS",
                     {"FLAG_TYPE;C;20", "DOC_ID;C;50", "DOC_DATE;D", "SL_LOC_ID;C;20",
                      "BRANCH_ID;C;20", "STORE_ID;C;20", "VOID;L", "POSTED;L", "VOU_SIGN;N",
                      "TOTAL_VAL;N", "NET_VAL;N", "ORG_NET_VAL;N", "INV_NET_AFTER_TAX;N",
                      "TAX_AMOUNT;N", "DISC_VAL;N", "DISC_RATIO;N", "IS_TEMPLATE;L"},
                     {"UNIQUE FLAG_TYPE;DOC_ID", "SL_LOC_ID;DOC_DATE"}),
        Module_Table("DS_BRANCH_INV_ITEM_TBL", "DSBRAR", "DS",
                     {"FLAG_TYPE;C;20", "DOC_ID;C;50", "COUNTER;C;10", "ITEM_ID;C;50", "QTY;N",
                      "PRICE;N", "NET_TOTAL;N", "VOU_SIGN;N", "DOC_DATE;D", "SL_LOC_ID;C;20",
                      "BRANCH_ID;C;20", "STORE_ID;C;20"},
                     {"FLAG_TYPE;DOC_ID;COUNTER"}),
        // Which document a receivables document was paid against: a payment receipt (FLAG_TYPE
        // "PR", DOC_ID) names the credit invoice (DOC_FLAG "CR") it pays in VOUCHER_ID.
        Module_Table("AR_PAID_INV_TBL", "ARPAIDINV", "AR",
                     {"FLAG_TYPE;C;10", "DOC_ID;C;50", "DOC_FLAG;C;10", "VOUCHER_ID;C;50"},
                     {"FLAG_TYPE;DOC_ID;DOC_FLAG"}),
        // The tax module's rows of a sales document (FLAG_TYPE, DOC_ID): the tax added to it
        // and the tax withheld from it; the sales enquiries sum them per document.
        Module_Table(
            "TX_SALES_INVOICES_TAXES_TBL", "TXSLINV", "TX",
            {"FLAG_TYPE;C;10", "DOC_ID;C;50", "COUNTER;C;10", "ADDED_TAX;N", "SUBTRACT_TAX;N"},
            {"FLAG_TYPE;DOC_ID"}),
        // Receivables code lists the sales enquiries join by the invoice's columns: the
        // customer accounts (AR_AC_ID, with their group, customer mark and level) and the
        // salesmen (SM_ID). The accounts' table id gives them the alias TBL_84 that the
        // enquiries' own SQL uses for them.
        Module_Table("AR_AC_TBL", "84", "AR",
                     {"AR_AC_ID;C;50", "ANAME;C;250", "LNAME;C;250", "GROUP_ID;C;50", "IS_CUST;L",
                      "ID_LEVEL;N", "DETAILED;L", "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"AR_AC_ID"}),
        Module_Table("SALESMEN_TBL", "ARSM", "AR",
                     {"SM_ID;C;50", "ANAME;C;250", "LNAME;C;250", "ID_LEVEL;N", "DETAILED;L",
                      "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"SM_ID"})};
}

}  // namespace qzv
