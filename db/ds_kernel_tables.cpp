#include "db/module_tables.h"

namespace qzv {

std::vector<T_System_Table> DS_Kernel_Tables() {
    return {
        // The detail rows of the direct-selling parameters: default invoice items ("DS_INV_ITEM")
        // and shower ratios ("DS_SHOWER_PARAM"), told apart by PARAM_ID.
        Module_Table("DS_DEF_INV_ITEMS_TBL", "DSDEFINV", "DS",
                     {"PARAM_ID;C;50", "COUNTER;C;10", "ID;C;50", "QTY;N", "LREMARKS;C;250"},
                     {"PARAM_ID;COUNTER"}),
        // The personal-development bonus levels by business points.
        Module_Table("DS_BP_BONUS_TBL", "DSBPB", "DS",
                     {"LEVEL_ID;C;20", "FROM_BP;N", "TO_BP;N", "BONUS_RATIO;N", "EXP_PERCENT;N",
                      "FIXED_EXP;N", "MIN_PERSONAL_BP;N", "MIN_NEW_DISTR;N", "MIN_NEW_DISTR_BP;N",
                      "BONUS_GRP_ID;C;20", "QUAL_GRP_ID;C;20", "AREMARKS;C;250", "LREMARKS;C;250",
                      "TAX_PERCENT;N"},
                     {"LEVEL_ID"}),
        // The retail bonus levels by business points.
        Module_Table(
            "DS_RETAIL_BONUS_TBL", "DSRTB", "DS",
            {"LEVEL_ID;C;20", "FROM_BP;N", "TO_BP;N", "BONUS_AMOUNT;N", "BONUS_GRP_ID;C;20",
             "PACKAGE_UNIT_ID;C;50", "QUAL_GRP_ID;C;20", "AREMARKS;C;250", "LREMARKS;C;250"},
            {"LEVEL_ID"}),
        // The sales locations (service centres) with their branch and default store.
        Module_Table("SA_SALES_LOCATIONS_TBL", "SALOC", "SA",
                     {"SL_LOC_ID;C;20", "ANAME;C;250", "LNAME;C;250", "BRANCH_ID;C;20",
                      "FROM_DISTR_ID;C;50", "DEF_ST_ID;C;20"},
                     {"SL_LOC_ID"}),
        // The sponsor tree and its internal codes: the distributors, each under his sponsor,
        // with his level, his order among the sponsor's sons and his code (ICODE, digits and
        // upper-case letters, compared exactly: a downline is a range of the ICODE index).
        Module_Table("DS_DISTR_TBL", "DSDISTR", "DS",
                     {"DISTR_ID;C;50",
                      "ANAME;C;250",
                      "LNAME;C;250",
                      "FAMILY_ANAME;C;250",
                      "FAMILY_LNAME;C;250",
                      "TELEPHONE;C;50",
                      "FAX;C;50",
                      "E_MAIL;C;100",
                      "ADDRESS;C;250",
                      "BIRTH_DATE;D",
                      "DISTR_IDENT;C;50",
                      "IDENT_APLACE;C;100",
                      "IDENT_LPLACE;C;100",
                      "SM_ID;C;50",
                      "AP_AC_ID;C;50",
                      "NOTES;C;250",
                      "CAN_NOT_RETURN;C;1",
                      "AREA_ID;C;20",
                      "SPONSOR_ID;C;50",
                      "SERVICE_CENTER;C;20",
                      "JOIN_DATE;D",
                      "DIRECTOR_ID;C;50",
                      "CURRENT_DISTR_TYPE_ID;C;20",
                      "LAST_INV_DATE;D",
                      "DISTR_STATUS;C;1",
                      "DISTR_LEVEL;N",
                      "REG_FEES;N",
                      "PAID_FEES;N",
                      "FEES_TYPE;C;1",
                      "KIT_ST_VOU_ID;C;50",
                      "DS_SHIPMENT;C;50",
                      "DS_SHIPMENT_COMP;C;20",
                      "DS_SHIPMENT_PLACE;C;20",
                      "GROUP_ID;C;20",
                      "HELD;C;1",
                      "DETAILED;C;1",
                      "ID_LEVEL;C;10",
                      "DISTR_ORDER;N",
                      "ICODE;C;250",
                      "YEAR_STATUS;C;12",
                      "YEAR_DISTR_TYPE;C;50",
                      "LAST_RENEWAL_DATE;D",
                      "SHIFT_ID;C;20",
                      "ATERMS;C;250",
                      "LTERMS;C;250",
                      "CR_LMT_TYP;C;1",
                      "CRE_LIMIT;N",
                      "AR_AC_ID;C;50"},
                     {"DISTR_ID", "ICODE", "SPONSOR_ID", "SPONSOR_ID;SERVICE_CENTER;DISTR_ORDER"}),
        // Stock and reservation queries.
        // The largest quantity of an item one invoice may take in a store; a row with a blank
        // store holds for every store without a row of its own.
        Module_Table("DS_STORE_ITEM_TBL", "DSSTIT", "DS",
                     {"STORE_ID;C;20", "ITEM_ID;C;50", "MAX_QTY;N"}, {"ITEM_ID;STORE_ID"}),
        // The offers of an item by start date: one row per item and offer start.
        Module_Table(
            "DS_ITEM_OFFER_TBL", "DSITOF", "DS",
            {"ITEM_ID;C;50", "PRIZE_TYPE;C;1", "PRIZE_ITEM_ID;C;50", "PRIZE_DS_ITEM_CATEGORY;C;50",
             "OFFER_ITEM_QTY;N", "PRIZE_ITEM_QTY;N", "PRIZE2_TYPE;C;1", "PRIZE2_ITEM_ID;C;50",
             "PRIZE2_DS_ITEM_CATEGORY;C;50", "OFFER2_ITEM_QTY;N", "PRIZE2_ITEM_QTY;N",
             "OFFER_INV_BP;N", "FROM_DATE;D", "TO_DATE;D"},
            {"ITEM_ID;FROM_DATE"}),
        // Offers
        // BP offers: a dated offer of a kind (FOR_PROGRAMS) with its prize rows (items or item
        // categories) and the item classifications it is paid on.
        Module_Table("DS_OFFER_BP_TBL", "DSOFBP", "DS",
                     {"DS_OFFER_BP;C;50", "ANAME;C;250", "LNAME;C;250", "HELD;C;1", "TO_DATE;D",
                      "OFFER_BP;N", "FROM_DATE;D", "FOR_EXIST_QTY;C;1", "FOR_PROGRAMS;C;10",
                      "PREV_MONTH_DS_OFFER_BP;C;50", "FOR_ALL_INV;C;1", "IS_CATEGORY;C;1",
                      "MAX_BP;N", "SELECTED_ITEMS_MARK;N"},
                     {"DS_OFFER_BP", "FROM_DATE;TO_DATE"}),
        Module_Table(
            "DS_OFFER_BP_PRIZE_TBL", "DSOFBPP", "DS",
            {"DS_OFFER_BP;C;50", "COUNTER;C;10", "ITEM_ID;C;50", "QTY;N", "DS_ITEM_CATEGORY;C;50"},
            {"DS_OFFER_BP;COUNTER"}),
        Module_Table("DS_OFFER_BP_ITEM_CLASSIFY_TBL", "DSOFBPC", "DS",
                     {"DS_OFFER_BP;C;50", "COUNTER;C;10", "DS_ITEM_CLASSIFY1;C;50",
                      "DS_ITEM_CLASSIFY2;C;50", "DS_ITEM_CLASSIFY3;C;50", "DS_ITEM_CLASSIFY4;C;50"},
                     {"DS_OFFER_BP;COUNTER"}),
        // Offers for items: the items that earn the offer and its bonus items, told apart by
        // ITEM_TYPE ("ITEM", "BONUS").
        Module_Table(
            "DS_OFFER_FOR_ITEM_TBL", "DSOFIT", "DS",
            {"DS_OFFER_FOR_ITEM;C;50", "ANAME;C;250", "LNAME;C;250", "HELD;C;1", "FROM_DATE;D",
             "TO_DATE;D", "ITEM_QTY_TYPE;C;50", "CHOOSEN;C;1", "QTY_FOR_OFFER;N"},
            {"DS_OFFER_FOR_ITEM", "FROM_DATE;TO_DATE"}),
        Module_Table("DS_OFFER_FOR_ITEM_DETAIL_TBL", "DSOFITD", "DS",
                     {"DS_OFFER_FOR_ITEM;C;50", "ITEM_TYPE;C;10", "COUNTER;C;10", "ITEM_ID;C;50",
                      "QTY;N", "OPTIONAL;C;1"},
                     {"DS_OFFER_FOR_ITEM;ITEM_TYPE;COUNTER"}),
        // Offer slices: a ladder of prizes by cumulative BP within a period.
        Module_Table("DS_OFFER_SLICE_HEADER_TBL", "DSOFSLH", "DS",
                     {"DS_OFFER_SLICE;C;50", "ANAME;C;250", "LNAME;C;250", "HELD;C;1",
                      "FROM_DATE;D", "TO_DATE;D", "MAX_TIMES;N"},
                     {"DS_OFFER_SLICE", "FROM_DATE;TO_DATE"}),
        Module_Table("DS_OFFER_SLICE_TBL", "DSOFSL", "DS",
                     {"DS_OFFER_SLICE;C;50", "COUNTER;C;10", "ITEM_ID;C;50", "QTY;N", "OFFER_BP;N"},
                     {"DS_OFFER_SLICE;COUNTER", "DS_OFFER_SLICE;OFFER_BP"})};
}

}  // namespace qzv
