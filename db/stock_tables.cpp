#include "db/module_tables.h"

namespace qzv {

namespace {

std::vector<std::string_view> Jvr_Header_Columns() {
    return {"JVR_TYPE;C;20", "TRANS_NO;C;50", "TRANS_DATE;D",  "ANAME;C;250",
            "LNAME;C;250",   "VOID;L",        "POSTED;L",      "CNSLD_JVR;C;50",
            "RECUR_ID;C;50", "CONSLD;L",      "PERIOD;C;3",    "JVR_SOURCE;C;100",
            "REF_NO;C;50",   "OWNER;C;50",    "DISTR_ID;C;50", "REC_OWNER;C;1"};
}

std::vector<std::string_view> Jvr_Line_Columns() {
    return {"JVR_TYPE;C;20",    "TRANS_NO;C;50",    "TRANS_DATE;D",      "PERIOD;C;3",
            "VOID;L",           "POSTED;L",         "CONSLD;L",          "COUNTER;C;10",
            "GL_AC_ID;C;50",    "ID_ID;C;50",       "CC_ID;C;50",        "DEBIT;N",
            "CREDIT;N",         "CUR_CREDIT;N",     "CUR_DEBIT;N",       "CURR_ID;C;20",
            "CURR_RATE;N",      "ADESCR;C;250",     "LDESCR;C;250",      "DOC_TYPE;C;50",
            "DOC_NO;C;50",      "DOC_DATE;D",       "DOC_AMOUNT;N",      "DOC_ADESCR;C;250",
            "DOC_LDESCR;C;250", "PRJ_ID;C;50",      "ORG_DOC_TYPE;C;50", "ORG_DOC_NO;C;50",
            "APPLY2DOC;L",      "CURR_DIFF_ID;C;20"};
}

}  // namespace

std::vector<T_System_Table> Stock_Tables() {
    return {
        // Stock vouchers and the item master.
        // Voucher headers, one per transaction type and number; a sales issue names its invoice
        // in ORG_VOU and the invoice's type in TRNSF_TYPE. A shipment finds a document's voucher
        // by its type and number, and the vouchers it carries by DS_SHIPMENT.
        Module_Table("ST_TRANS_HEADERS_TBL", "STTRH", "ST",
                     {"TRANS_TYPE;C;20",  "VOU_ID;C;50",     "VOU_DATE;D",     "STORE_ID;C;20",
                      "CUS_VEN_ID;C;50",  "V_DISTR_ID;C;50", "ORG_VOU;C;50",   "TRNSF_TYPE;C;10",
                      "DS_SHIPMENT;C;50", "NO_MODIFY;L",     "TOTAL_COST;N",   "LABOR;N",
                      "ADESCR;C;250",     "LDESCR;C;250",    "POSTED;L",       "PERIOD_NO;N",
                      "PRJ_ID;C;50",      "BRANCH_ID;C;20",  "DOC_ID;C;50",    "USE_RSRV;L",
                      "TO_ST_ID;C;50",    "USER_ID;C;50",    "TO_PRJ_ID;C;50", "OTHER;N",
                      "REC_OWNER;C;1",    "IS_TEMPLATE;L"},
                     {"UNIQUE TRANS_TYPE;VOU_ID", "ORG_VOU;TRNSF_TYPE", "ORG_VOU;TRANS_TYPE",
                      "DS_SHIPMENT"}),
        // Voucher lines; RATIO holds the invoice line kind (GIFT_TYPE) of a sales issue, DLV_QTY
        // what was delivered of a reservation's line; the voucher forms copy the header's branch
        // and project into their lines.
        Module_Table("ST_TRANS_DETAILS_TBL", "STTRD", "ST",
                     {"TRANS_TYPE;C;20", "VOU_ID;C;50",     "COUNTER;C;10",   "ITEM_ID;C;50",
                      "STORE_ID;C;20",   "RATIO;C;10",      "PACK_UNITS;N",   "QTY;N",
                      "VOU_SIGN;N",      "ITEM_COST;N",     "TOTAL_COST;N",   "BATCH_ID;C;50",
                      "C_C_ID;C;50",     "PACKING_ID;C;50", "NEW_COST;N",     "EXP_DATE;D",
                      "QTY2;N",          "V_DISTR_ID;C;50", "ST_LOC_ID;C;50", "REL_ID;C;50",
                      "VOU_DATE;D",      "PERIOD_NO;N",     "PRICE;N",        "DLV_QTY;N",
                      "BRANCH_ID;C;20",  "PRJ_ID;C;50"},
                     // An invoice line's issued quantity is summed over the lines of its
                     // vouchers with its item: without the item in the index every invoice line
                     // reads every line of the voucher.
                     {"TRANS_TYPE;VOU_ID", "ITEM_ID;STORE_ID", "TRANS_TYPE;VOU_ID;ITEM_ID"}),
        // The items: names, prices, BP (VOLUM) and BV (WEIGHT), category, stock and costing
        // kind, the two tax rates (PRFT_RATIO, TAX_2_PERCENT), the minimum BP of one piece
        // (ROUND_TO), the no-return mark (PR_PART_NO),
        // the item's own offer and its four classifications. ITEM_TYPE 2 marks an item set, with
        // its code's level and detailed flag; the forms write S_PARAM and IS_TEMPLATE.
        Module_Table("ST_ITEM_TBL", "STITEM", "ST",
                     {"ITEM_ID;C;50",
                      "ASHORT;C;250",
                      "LSHORT;C;250",
                      "ANAME;C;250",
                      "LNAME;C;250",
                      "IT_GRP_ID;C;50",
                      "HELD;L",
                      "AUNIT;C;50",
                      "LUNIT;C;50",
                      "P_P_NO;C;50",
                      "IN_ORD_QTY;N",
                      "ITEM_TYPE;C;1",
                      "M_VENDOR;L",
                      "VENDOR_ID;C;50",
                      "V_PART_NO;C;50",
                      "ITEM_ACTV;C;1",
                      "PU_REO_LMT;N",
                      "COSTING;C;1",
                      "PRICE;N",
                      "HAS_EX_DAT;L",
                      "COST;N",
                      "UNITS;N",
                      "VOLUM;N",
                      "WEIGHT;N",
                      "SHELF_NO;C;50",
                      "BIN_LOC;C;50",
                      "DS_ITEM_CATEGORY;C;50",
                      "ITEM_WEIGHT;N",
                      "NO_DISCOUNT;L",
                      "MIN_PROFIT;N",
                      "D_S_PRICE;N",
                      "ROUND_TO;N",
                      "PR_PART_NO;C;50",
                      "IS_PRODUCT;C;20",
                      "PRFT_RATIO;N",
                      "WEIGHT_FACTOR;N",
                      "TAX_2_PERCENT;N",
                      "CAN_DLV;L",
                      "PRIZE_TYPE;C;1",
                      "PRIZE_ITEM_ID;C;50",
                      "PRIZE_DS_ITEM_CATEGORY;C;50",
                      "OFFER_ITEM_QTY;N",
                      "PRIZE_ITEM_QTY;N",
                      "OFFER_INV_BP;N",
                      "OFFER_FROM_DATE;D",
                      "OFFER_TO_DATE;D",
                      "PRIZE2_TYPE;C;1",
                      "PRIZE2_ITEM_ID;C;50",
                      "PRIZE2_DS_ITEM_CATEGORY;C;50",
                      "OFFER2_ITEM_QTY;N",
                      "PRIZE2_ITEM_QTY;N",
                      "FOR_EXIST_QTY;L",
                      "MAX_DISC;N",
                      "DS_ITEM_CLASSIFY1;C;50",
                      "DS_ITEM_CLASSIFY2;C;50",
                      "DS_ITEM_CLASSIFY3;C;50",
                      "DS_ITEM_CLASSIFY4;C;50",
                      "REC_OWNER;C;1",
                      "IS_FIXED;L",
                      "ID_LEVEL;N",
                      "DETAILED;L",
                      "S_PARAM;M",
                      "IS_TEMPLATE;L",
                      "BAR_CODE_ID;C;50"},
                     {"ITEM_ID", "DS_ITEM_CATEGORY"}),
        // The item groups (IT_GRP_ID, levelled codes) and the packings a line is sold in. The
        // groups' table id gives them the alias TBL_A6 that the item enquiries' own SQL uses.
        Module_Table("ST_GROUP_TBL", "A6", "ST",
                     {"IT_GRP_ID;C;50", "ANAME;C;250", "LNAME;C;250", "ID_LEVEL;N", "DETAILED;L",
                      "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"IT_GRP_ID"}),
        Module_Table(
            "ST_PACKING_TBL", "STPACK", "ST",
            {"PACKING_ID;C;50", "ANAME;C;250", "LNAME;C;250", "S_PARAM;M", "IS_TEMPLATE;L"},
            {"PACKING_ID"}),
        // Item sets.
        // The component items of a set: quantity in one set, package and units per package.
        Module_Table(
            "ST_ITEM_SET_TBL", "STITSET", "ST",
            {"ITEM_ID;C;50", "REL_IT_ID;C;50", "ITEM_QTY;N", "PACKING_ID;C;50", "PACK_UNITS;N"},
            {"ITEM_ID;REL_IT_ID"}),
        // Sales orders.
        // Order headers, one per number: the order's reservation voucher is QUOT_ID, the type of
        // the invoices it
        // is billed with SO_INV_TYPE; CLOSEDFLAG "0" marks an open order. ADELIVERY is the
        // order's reference (a bulk order's stamp), LDELIVERY the invoice that closed it; the
        // notes of its reserved stock issue and of its bonus issue are SHIPMTHD_A and SHIPMTHD_L.
        Module_Table("SA_SALES_ORDER_HEADER_TBL", "SASOHDR", "SA",
                     {"DOC_ID;C;50",
                      "DOC_DATE;D",
                      "CLOSEDFLAG;C;1",
                      "DISTR_ID;C;50",
                      "STORE_ID;C;20",
                      "SO_INV_TYPE;C;10",
                      "QUOT_ID;C;50",
                      "AREMARKS;C;250",
                      "LREMARKS;C;250",
                      "SL_LOC_ID;C;20",
                      "ADELIVERY;C;50",
                      "LDELIVERY;C;50",
                      "ADD_USER;C;50",
                      "DS_SHIPMENT_PLACE;C;50",
                      "DS_SHIPMENT_COMP;C;50",
                      "SM_ID;C;50",
                      "GROSS_TOTAL;N",
                      "DISC_RATIO;N",
                      "DISC_VAL;N",
                      "NET_TOTAL;N",
                      "HELD;L",
                      "DS_SHIPMENT;C;50",
                      "DISC_NOTES;C;250",
                      "ADD_TIME;C;10",
                      "IS_TEMPLATE;L",
                      "ADD_DATE;D",
                      "USER_ID;C;50",
                      "SHIPMTHD_A;C;250",
                      "SHIPMTHD_L;C;250"},
                     {"UNIQUE DOC_ID", "DOC_DATE;CLOSEDFLAG", "SL_LOC_ID;CLOSEDFLAG",
                      "DISTR_ID;CLOSEDFLAG"}),
        // Quotation headers, one per number; an order's QUOT_ID is looked up here.
        Module_Table("SA_QUOTATION_HEADER_TBL", "SAQUOT", "SA",
                     {"DOC_ID;C;50", "DOC_DATE;D", "DISTR_ID;C;50", "AR_AC_ID;C;50",
                      "SL_LOC_ID;C;20", "AREMARKS;C;250", "LREMARKS;C;250", "IS_TEMPLATE;L"},
                     {"DOC_ID"}),
        // Order lines; UNIT names the reserve invoice a reserved programme line belongs to.
        Module_Table(
            "SA_SALES_ORDER_TRANS_TBL", "SASOTRN", "SA",
            {"DOC_ID;C;50", "COUNTER;C;10", "ITEM_ID;C;50", "GIFT_TYPE;C;10", "QTY_REQ;N",
             "UNIT;C;50", "SO_INV_TYPE;C;10", "UNIT_PRICE;N", "ITEM_BP;N", "ITEM_BV;N",
             "DISC_RATIO;N", "DISC_VAL;N", "TOT_PRICE;N", "NET_PRICE;N", "PACK_UNITS;N",
             "OFFER_ITEM_ID;C;50", "OFFER2_ITEM_ID;C;50", "DS_PRIZE_ROW_ID;C;100", "STORE_ID;C;20"},
            {"DOC_ID;COUNTER", "ITEM_ID"}),
        // The distributors of a sales order whose bonuses its shipment takes.
        Module_Table("DS_ORDER_DISTR_TBL", "DSAP3", "DS", {"DOC_ID;C;50", "DISTR_ID;C;50"},
                     {"DOC_ID;DISTR_ID"}),
        // The stores with their names: the master table of the store list, read by the item's
        // balance by store and batch. A store's branch is given to the vouchers of the store.
        Module_Table("ST_STORES_TBL", "STSTORES", "ST",
                     {"STORE_ID;C;20", "ANAME;C;250", "LNAME;C;250", "BRANCH_ID;C;20", "S_PARAM;M",
                      "IS_TEMPLATE;L"},
                     {"STORE_ID"}),
        // The branches (BRANCH_ID) that sales locations, stores and documents name; the stock
        // module's name for the table is ST_BRANCHE_TBL.
        Also_Named(Module_Table("BRANCH_TBL", "STBRANCH", "ST",
                                {"BRANCH_ID;C;20", "ANAME;C;250", "LNAME;C;250", "ID_LEVEL;N",
                                 "DETAILED;L", "S_PARAM;M", "IS_TEMPLATE;L"},
                                {"BRANCH_ID"}),
                   {"ST_BRANCHE_TBL"}),
        // Alternative gift items.
        // The groups of gift items that may replace each other: one row per item of a group
        // (ALT_ID); SENT holds the item's role, "O" for the group's base item, "G" for an
        // alternative.
        Module_Table("ST_ALT_ITEM_TBL", "STALTIT", "ST", {"ITEM_ID;C;50", "ALT_ID;C;50"},
                     {"ITEM_ID;ALT_ID", "ALT_ID"}),
        // The general ledger.
        // Journal voucher headers, one per voucher type and number; the preview twin holds the
        // vouchers a program instance (JVR_SOURCE) previews, apart from the real ones.
        Module_Table("JVR_HEADER_TBL", "GLJVRH", "GL", Jvr_Header_Columns(),
                     {"UNIQUE JVR_TYPE;TRANS_NO", "MODULE_ID;TRANS_DATE"}),
        Module_Table("JVR_HEADER_PREVIEW_TBL", "GLJVRHP", "GL", Jvr_Header_Columns(),
                     {"JVR_TYPE;TRANS_NO", "MODULE_ID;TRANS_DATE", "JVR_SOURCE"}),
        // Voucher lines, one per account movement, with the header's date, period and flags.
        Module_Table("TRANSACTION_TBL", "GLTRANS", "GL", Jvr_Line_Columns(),
                     {"JVR_TYPE;TRANS_NO;COUNTER", "GL_AC_ID;TRANS_DATE"}),
        Module_Table("TRANSACTION_PREVIEW_TBL", "GLTRANSP", "GL", Jvr_Line_Columns(),
                     {"JVR_TYPE;TRANS_NO;COUNTER", "GL_AC_ID;TRANS_DATE"}),
        // Journal voucher types: names, numbering, currencies, default cost centre and project.
        Module_Table(
            "JVR_TYPE_TBL", "7A", "GL",
            {"JVR_TYPE;C;20", "ANAME;C;250", "LNAME;C;250", "PAD_ZERO;L", "CURR_JVR;L",
             "AUTO_NUM;L", "AUTO_TYPE;C;10", "AUTO_PRE;C;20", "AUTO_POST;C;20", "START_NUM;C;20",
             "CNSLD_ID;C;20", "OPEN_JV;L", "CC_ID;C;50", "PRJ_ID;C;50", "WIDTH;N", "REC_OWNER;C;1"},
            {"UNIQUE JVR_TYPE"}),
        // The ledger accounts; LNK2WHL_NO marks an account whose postings take analytical
        // numbers of its own, HAS_SUB one with analytical sub-accounts.
        Module_Table("ACC_TABLE", "GLACC", "GL",
                     {"GL_AC_ID;C;50", "ANAME;C;250", "LNAME;C;250", "SECURED;L", "CURR_ID;C;20",
                      "CC_ID;C;50", "PRJ_ID;C;50", "AC_GRP;C;10", "DETAILED;L", "AC_RSLT;C;10",
                      "LNK2WHL_NO;L", "HAS_BUDGET;L", "B_S_AC_TYPE;C;10", "HAS_SUB;L", "ID_LEVEL;N",
                      "REC_OWNER;C;1"},
                     {"UNIQUE GL_AC_ID"}),
        // The analytical numbers, each of one account (GL_AC_ID) or of none.
        Module_Table("WHEEL_NO_TBL", "GLWHEEL", "GL",
                     {"ID_ID;C;50", "ASHORT;C;250", "LSHORT;C;250", "ANAME;C;250", "LNAME;C;250",
                      "DETAILED;L", "GL_AC_ID;C;50", "ID_LEVEL;N", "REC_OWNER;C;1"},
                     {"UNIQUE ID_ID", "GL_AC_ID"})};
}

}  // namespace qzv
