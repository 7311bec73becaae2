#include "db/module_tables.h"

namespace qzv {

namespace {

// The columns of a sales summary row: its key, then the figures of the invoice kinds CA, RC, CR
// and RD and the distributor counts.
std::vector<std::string_view> Sales_Summary_Columns(std::string_view key) {
    return {key,
            "NON_ST_CA;N",
            "CA;N",
            "CA_BP;N",
            "CA_BV;N",
            "CA_COUNT;N",
            "NON_ST_RC;N",
            "RC;N",
            "RC_BP;N",
            "RC_BV;N",
            "RC_COUNT;N",
            "NON_ST_CR;N",
            "CR;N",
            "CR_BP;N",
            "CR_BV;N",
            "CR_COUNT;N",
            "NON_ST_RD;N",
            "RD;N",
            "RD_BP;N",
            "RD_BV;N",
            "RD_COUNT;N",
            "NEW_START_COUNT;N",
            "NEW_RECRUIT_COUNT;N",
            "NEW_ACTIVE_COUNT;N",
            "ACTIVE_COUNT;N",
            "INACTIVE_COUNT;N",
            "TERMINATED_COUNT;N"};
}

}  // namespace

std::vector<T_System_Table> DS_Kernel_Tables() {
    return {
        // The detail rows of the direct-selling parameters: default invoice items ("DS_INV_ITEM")
        // and shower ratios ("DS_SHOWER_PARAM"), told apart by PARAM_ID.
        Module_Table(
            "DS_DEF_INV_ITEMS_TBL", "DSDEFINV", "DS",
            {"PARAM_ID;C;50", "COUNTER;C;10", "ID;C;50", "QTY;N", "LREMARKS;C;250", "SENT;C;1"},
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
                      "FROM_DISTR_ID;C;50", "DEF_ST_ID;C;20", "DF_CA_RL;C;20", "CUR_CA_RL;C;20",
                      "DF_CR_RL;C;20", "CUR_CR_RL;C;20", "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"SL_LOC_ID"}),
        // The sponsor tree and its internal codes: the distributors, each under his sponsor,
        // with his level, his order among the sponsor's sons and his code (ICODE, digits and
        // upper-case letters, compared exactly: a downline is a range of the ICODE index). The
        // code grows by five characters a level, so it is an ASCII column of room for 500 levels
        // that stays whole in its index. The id and the code are unique: of two stations saving
        // the same new id, or giving two sons one code, the second one's save fails. The sons of
        // a sponsor are read by the leading column of his index with centre and order (rows of
        // older data may share an order; the codes tell them apart). The distributor form writes
        // every row with its parameters and template mark. The enquiries read it as
        // DS_DISTR_REP_TBL.
        Also_Named(Module_Table("DS_DISTR_TBL", "DSDISTR", "DS",
                                {"DISTR_ID;C;50",
                                 "HOLD_CRE;C;1",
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
                                 "ICODE;A;2500",
                                 "YEAR_STATUS;C;12",
                                 "YEAR_DISTR_TYPE;C;50",
                                 "MAX_TYPE_LEVEL;N",
                                 "MAX_BONUS_RATIO;N",
                                 "SEPARATED_LEVEL;N",
                                 "LAST_RENEWAL_DATE;D",
                                 "SHIFT_ID;C;20",
                                 "ATERMS;C;250",
                                 "LTERMS;C;250",
                                 "CR_LMT_TYP;C;1",
                                 "CRE_LIMIT;N",
                                 "AR_AC_ID;C;50",
                                 "S_PARAM;M",
                                 "IS_TEMPLATE;L"},
                                {"UNIQUE DISTR_ID", "UNIQUE ICODE",
                                 "SPONSOR_ID;SERVICE_CENTER;DISTR_ORDER"}),
                   {"DS_DISTR_REP_TBL"}),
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
        // Distributor extra data and the master-data forms' tables: the optional extra row of a
        // distributor (tax identity, bank account, statuses), the codes of distributor types,
        // bonus and qualification units and groups, package units, sales areas, cartons and item
        // categories with their detail rows; the forms write every record with its parameters
        // (S_PARAM) and template mark (IS_TEMPLATE).
        Also_Named(Module_Table("DS_DISTR_EXTRA_TBL", "DSDEXT", "DS",
                                {"DISTR_ID;C;50", "TAX_IDENT_ISSUE_DATE;D", "TAX_IDENT_END_DATE;D",
                                 "TAX_IDENT;C;50", "UNIQUE_IDENT;C;50", "BANK_AC;C;50",
                                 "BANK_AC_ANAME;C;250", "BANK_AC_LNAME;C;250", "DS_BANK;C;20",
                                 "TAX_STATUS;C;20", "DISTR_EXTRA_STATUS;C;20"},
                                {"DISTR_ID"}),
                   {"DS_DISTR_EXTRA_REP_TBL"}),
        Module_Table("DS_DISTR_TYPE_TBL", "DSDTYP", "DS",
                     {"DISTR_TYPE_ID;C;20", "ANAME;C;250", "LNAME;C;250", "HELD;L", "IS_DIRECTOR;L",
                      "DISTR_LEVEL;N", "QUAL_GRP_ID;C;20", "BONUS_GRP_ID;C;40", "DIR_RATIO;N",
                      "GOLD_RATIO;N", "SAPHIRE_RATIO;N", "DIAMOND_RATIO;N", "FIXED_BONUS_AMOUNT;N",
                      "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"DISTR_TYPE_ID"}),
        Module_Table("DS_DISTR_TYPE_DETAIL_TBL", "DSDTYPD", "DS",
                     {"DISTR_TYPE_ID;C;20", "COUNTER;C;10", "FOR_MONTHES;N", "FROM_MONTHES;N",
                      "LEVEL_COUNT;N"},
                     {"DISTR_TYPE_ID;COUNTER"}),
        Module_Table("DS_BONUS_UNIT_TBL", "DSBUNT", "DS",
                     {"BONUS_UNIT_ID;C;40", "ANAME;C;250", "LNAME;C;250", "HELD;L", "BONUS_CAT;C;2",
                      "AMOUNT;N", "FOR_LEVEL;N", "MERSH_UNIT_ID;C;20", "BONUS_FROM;C;2",
                      "BONUS_SCOPE;C;2", "DISTRIBUTE_TYPE;C;2", "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"BONUS_UNIT_ID"}),
        Module_Table("DS_BONUS_GRP_TBL", "DSBGRP", "DS",
                     {"BONUS_GRP_ID;C;40", "ANAME;C;250", "LNAME;C;250", "HELD;L", "BONUS_CAT;C;2",
                      "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"BONUS_GRP_ID"}),
        Module_Table("DS_BONUS_GRP_UNITS_TBL", "DSBGRPU", "DS",
                     {"BONUS_GRP_ID;C;40", "COUNTER;C;10", "BONUS_UNIT_ID;C;40"},
                     {"BONUS_GRP_ID;COUNTER"}),
        Module_Table(
            "DS_QUAL_UNIT_TBL", "DSQUNT", "DS",
            {"QUAL_UNIT_ID;C;20", "ANAME;C;250", "LNAME;C;250", "HELD;L", "QUAL_CAT;C;2",
             "AMOUNT;N", "MIN_BP;N", "GRP_COUNT;N", "MAX_BP;N", "S_PARAM;M", "IS_TEMPLATE;L"},
            {"QUAL_UNIT_ID"}),
        Module_Table("DS_QUAL_GRP_TBL", "DSQGRP", "DS",
                     {"QUAL_GRP_ID;C;20", "ANAME;C;250", "LNAME;C;250", "HELD;L", "QUAL_CAT;C;2",
                      "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"QUAL_GRP_ID"}),
        Module_Table("DS_QUAL_GRP_UNITS_TBL", "DSQGRPU", "DS",
                     {"QUAL_GRP_ID;C;20", "COUNTER;C;10", "QUAL_UNIT_ID;C;20"},
                     {"QUAL_GRP_ID;COUNTER"}),
        Module_Table(
            "DS_PACKAGE_UNIT_TBL", "DSPKU", "DS",
            {"PACKAGE_UNIT_ID;C;20", "ANAME;C;250", "LNAME;C;250", "S_PARAM;M", "IS_TEMPLATE;L"},
            {"PACKAGE_UNIT_ID"}),
        Module_Table("DS_PACKAGE_UNIT_ITEMS_TBL", "DSPKUI", "DS",
                     {"PACKAGE_UNIT_ID;C;20", "COUNTER;C;10", "ITEM_ID;C;50", "QTY;N"},
                     {"PACKAGE_UNIT_ID;COUNTER"}),
        // The sales areas; the sales enquiries name the table SALES_AREA_TBL.
        Also_Named(Module_Table("AR_SALESAREA_TBL", "ARSAREA", "AR",
                                {"AREA_ID;C;20", "SM_SHORT;C;50", "ANAME;C;250", "LNAME;C;250",
                                 "DETAILED;L", "ID_LEVEL;N", "S_PARAM;M", "IS_TEMPLATE;L"},
                                {"AREA_ID"}),
                   {"SALES_AREA_TBL"}),
        Module_Table(
            "DS_CARTON_TBL", "DSCART", "DS",
            {"DS_CARTON;C;3", "ANAME;C;250", "LNAME;C;250", "HELD;L", "CARTON_LENGTH;N",
             "CARTON_WIDTH;N", "CARTON_HEIGHT;N", "CARTON_WEIGHT;N", "S_PARAM;M", "IS_TEMPLATE;L"},
            {"DS_CARTON"}),
        // A category whose PRIZE_TYPE is above 0 carries a prize: its items have no offer of
        // their own.
        Module_Table(
            "DS_ITEM_CATEGORY_TBL", "DSICAT", "DS",
            {"DS_ITEM_CATEGORY;C;50", "ANAME;C;250", "LNAME;C;250", "ID_LEVEL;N", "DETAILED;L",
             "ITEMS_COUNT;N", "S_PARAM;M", "IS_TEMPLATE;L", "PRIZE_TYPE;C;1"},
            {"DS_ITEM_CATEGORY"}),
        // Programme offers
        // One programme: its validity, the three months with their days and BP targets, the
        // default BP level of the third month and the join dates it admits.
        Module_Table("DS_PROGRAM_OFFER_TBL", "DSPROF", "DS",
                     {"DS_PROGRAM_OFFER;C;50",
                      "ANAME;C;100",
                      "LNAME;C;100",
                      "HELD;C;1",
                      "PROGRAM_KIND;C;10",
                      "PROGRAM_FROM_DATE;D",
                      "PROGRAM_TO_DATE;D",
                      "C1_MONTH1;D",
                      "C1_MONTH1_BP;N",
                      "C1_MONTH1_FROM_DATE;D",
                      "C1_MONTH1_TO_DATE;D",
                      "C1_MONTH2;D",
                      "C1_MONTH2_BP;N",
                      "C1_MONTH2_FROM_DATE;D",
                      "C1_MONTH2_TO_DATE;D",
                      "PROGRAM_MONTH;D",
                      "PROGRAM_MONTH_FROM_DATE;D",
                      "PROGRAM_MONTH_TO_DATE;D",
                      "PROGRAM_BP;N",
                      "NO_OF_MONTHS;N",
                      "MONTH3_MAX_TIMES;N",
                      "NEW_DISTR_FROM_DATE;D",
                      "NEW_DISTR_TO_DATE;D",
                      "REC_OWNER;C;1",
                      "ID_LEVEL;N",
                      "DETAILED;L",
                      "S_PARAM;M",
                      "IS_TEMPLATE;L"},
                     {"DS_PROGRAM_OFFER", "PROGRAM_FROM_DATE;PROGRAM_TO_DATE"}),
        // The item rows of a programme's month grids, told apart by their month choice code.
        Module_Table("DS_PROGRAM_OFFER_ITEM_TBL", "DSPRIT", "DS",
                     {"DS_PROGRAM_OFFER;C;50", "PROGRAM_CHOICE;C;20", "ITEM_ID;C;50", "QTY;N",
                      "COUNTER;C;10", "PROGRAM_ITEM_BP;N"},
                     {"DS_PROGRAM_OFFER;PROGRAM_CHOICE;COUNTER"}),
        // Period business points and volumes: each distributor's BP and BV per period, rebuilt
        // from the invoices for the bonus calculation (these four columns only).
        Module_Table("DS_DISTR_PERIOD_TBL", "DSDPER", "DS",
                     {"DISTR_ID;C;50", "PERIOD_NO;C;10", "BP;N", "BV;N"},
                     {"DISTR_ID;PERIOD_NO", "PERIOD_NO"}),
        // Offers
        // BP offers: a dated offer of a kind (FOR_PROGRAMS) with its prize rows (items or item
        // categories) and the item classifications it is paid on.
        Module_Table(
            "DS_OFFER_BP_TBL", "DSOFBP", "DS",
            {"DS_OFFER_BP;C;50", "ANAME;C;250", "LNAME;C;250", "HELD;C;1", "TO_DATE;D",
             "OFFER_BP;N", "FROM_DATE;D", "FOR_EXIST_QTY;C;1", "FOR_PROGRAMS;C;10",
             "PREV_MONTH_DS_OFFER_BP;C;50", "FOR_ALL_INV;C;1", "IS_CATEGORY;C;1", "MAX_BP;N",
             "SELECTED_ITEMS_MARK;N", "ID_LEVEL;N", "DETAILED;L", "S_PARAM;M", "IS_TEMPLATE;L"},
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
        Module_Table("DS_OFFER_FOR_ITEM_TBL", "DSOFIT", "DS",
                     {"DS_OFFER_FOR_ITEM;C;50", "ANAME;C;250", "LNAME;C;250", "HELD;C;1",
                      "FROM_DATE;D", "TO_DATE;D", "ITEM_QTY_TYPE;C;50", "CHOOSEN;C;1",
                      "QTY_FOR_OFFER;N", "ID_LEVEL;N", "DETAILED;L", "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"DS_OFFER_FOR_ITEM", "FROM_DATE;TO_DATE"}),
        Module_Table("DS_OFFER_FOR_ITEM_DETAIL_TBL", "DSOFITD", "DS",
                     {"DS_OFFER_FOR_ITEM;C;50", "ITEM_TYPE;C;10", "COUNTER;C;10", "ITEM_ID;C;50",
                      "QTY;N", "OPTIONAL;C;1"},
                     {"DS_OFFER_FOR_ITEM;ITEM_TYPE;COUNTER"}),
        // Offer slices: a ladder of prizes by cumulative BP within a period.
        Module_Table("DS_OFFER_SLICE_HEADER_TBL", "DSOFSLH", "DS",
                     {"DS_OFFER_SLICE;C;50", "ANAME;C;250", "LNAME;C;250", "HELD;C;1",
                      "FROM_DATE;D", "TO_DATE;D", "MAX_TIMES;N", "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"DS_OFFER_SLICE", "FROM_DATE;TO_DATE"}),
        Module_Table("DS_OFFER_SLICE_TBL", "DSOFSL", "DS",
                     {"DS_OFFER_SLICE;C;50", "COUNTER;C;10", "ITEM_ID;C;50", "QTY;N", "OFFER_BP;N"},
                     {"DS_OFFER_SLICE;COUNTER", "DS_OFFER_SLICE;OFFER_BP"}),
        // Shifts
        // The sales office's shifts: SHIFT_STATUS "1" while open, "0" closed; LAST_OPEN_DATE is
        // the business date of the current or last opening, and the open shift is the open row
        // with the latest one.
        Module_Table("DS_SHIFT_TBL", "DSSHIFT", "DS",
                     {"SHIFT_ID;C;20", "ANAME;C;250", "LNAME;C;250", "HELD;C;1", "SHIFT_STATUS;C;1",
                      "INIT_DATE;D", "LAST_OPEN_DATE;D", "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"SHIFT_ID", "SHIFT_STATUS;LAST_OPEN_DATE"}),
        // Tree maintenance: the work table of the code correction and the removal of inactive
        // distributors, the rows whose code, level, order or sponsor changes, applied to the
        // distributors by one joined update (the removal: the removed ids with the sponsor their
        // sons take).
        Module_Table(
            "DS_DISTR_TEMP_TBL", "DSDTMP", "DS",
            {"DISTR_ID;C;50", "ICODE;A;2500", "DISTR_LEVEL;N", "DISTR_ORDER;N", "SPONSOR_ID;C;50"},
            {"UNIQUE DISTR_ID"}),
        // Shifts, locations and classifications: the users of a shift; the sales managers; the
        // four item classification lists told apart by ITEM_CLASSIFY_TYPE ("1" to "4"); banks;
        // customer groups; tax groups with their slabs; the stores linked to a sales location.
        Module_Table("DS_SHIFT_USERS_TBL", "DSSHFTU", "DS",
                     {"SHIFT_ID;C;6", "COUNTER;C;10", "USER_NO;C;50"}, {"SHIFT_ID;COUNTER"}),
        Module_Table("DS_SM_TBL", "DSSM", "DS",
                     {"DS_SM;C;50", "ANAME;C;250", "LNAME;C;250", "ID_LEVEL;N", "DETAILED;L",
                      "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"DS_SM"}),
        Module_Table(
            "DS_ITEM_CLASSIFY_TBL", "DSICLS", "DS",
            {"ITEM_CLASSIFY_TYPE;C;1", "DS_ITEM_CLASSIFY;C;50", "ANAME;C;250", "LNAME;C;250",
             "ID_LEVEL;N", "DETAILED;L", "HELD;L", "S_PARAM;M", "IS_TEMPLATE;L"},
            {"ITEM_CLASSIFY_TYPE;DS_ITEM_CLASSIFY"}),
        Module_Table("DS_BANK_TBL", "DSBANK", "DS",
                     {"DS_BANK;C;50", "ANAME;C;250", "LNAME;C;250", "AADDRESS;C;250",
                      "LADDRESS;C;250", "PHONE;C;50", "FAX;C;50", "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"DS_BANK"}),
        Module_Table("DS_GROUP_TBL", "DSGRP", "DS",
                     {"GROUP_ID;C;50", "ASHORT;C;100", "LSHORT;C;100", "ANAME;C;250", "LNAME;C;250",
                      "AREA_ID;C;20", "SM_ID;C;50", "ID_LEVEL;N", "DETAILED;L", "S_PARAM;M",
                      "IS_TEMPLATE;L"},
                     {"GROUP_ID"}),
        Module_Table(
            "DS_TAX_GROUP_TBL", "DSTXG", "DS",
            {"DS_TAX_GROUP;C;50", "ANAME;C;250", "LNAME;C;250", "S_PARAM;M", "IS_TEMPLATE;L"},
            {"DS_TAX_GROUP"}),
        Module_Table("DS_TAX_GROUP_DETAIL_TBL", "DSTXGD", "DS",
                     {"DS_TAX_GROUP;C;50", "COUNTER;C;10", "TO_AMOUNT;N", "TAX_PERCENT;N",
                      "ANAME;C;250", "LNAME;C;250", "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"DS_TAX_GROUP;COUNTER"}),
        Module_Table("SA_Sales_Locations_Linked_Stores_Tbl", "SALOCST", "SA",
                     {"SL_LOC_ID;C;20", "COUNTER;C;10", "STORE_ID;C;20", "IS_DEFAULT;L"},
                     {"SL_LOC_ID;COUNTER", "SL_LOC_ID;STORE_ID"}),
        // Sales summaries
        // The sales of each invoice kind and the counts of new and (re)activated distributors,
        // one row a day and one a fiscal period; a new calculation adds to a row it finds.
        Module_Table("DS_DAILY_SUMMARY_TBL", "DSDSUM", "DS", Sales_Summary_Columns("DAY_DATE;D"),
                     {"DAY_DATE"}),
        Module_Table("DS_PERIOD_SUMMARY_TBL", "DSPSUM", "DS",
                     Sales_Summary_Columns("PERIOD_NO;C;10"), {"PERIOD_NO"}),
        // Sponsor change requests, one row per request number: the distributor, his level and
        // sponsor when filed, the new sponsor; STATUS "10" (new) until the sponsor change process
        // moves him, then "20".
        Module_Table(
            "DS_CHANGE_SPONSOR_REQUEST_TBL", "DSCHSP", "DS",
            {"DS_CHANGE_SPONSOR_REQUEST;C;12", "DOC_DATE;D", "DISTR_ID;C;50", "DISTR_LEVEL;N",
             "SPONSOR_ID;C;50", "NEW_SPONSOR_ID;C;50", "ANAME;C;250", "LNAME;C;250", "VOID;L",
             "STATUS;C;2", "SERVICE_CENTER;C;20", "IS_TEMPLATE;L"},
            {"UNIQUE DS_CHANGE_SPONSOR_REQUEST", "STATUS;VOID", "DISTR_ID"}),
        // Bonus programme offers: the programme offer's three months and BP targets, kept apart
        // from the programme offers, with their item rows told apart by the choice codes
        // "P11", "P12", "P13".
        Module_Table("DS_BONUS_PROG_OFFER_TBL", "DSBPOF", "DS",
                     {"DS_BONUS_PROG_OFFER;C;50",
                      "ANAME;C;100",
                      "LNAME;C;100",
                      "HELD;C;1",
                      "ID_LEVEL;N",
                      "DETAILED;L",
                      "P1_MONTH1;D",
                      "P1_MONTH1_BP;N",
                      "P1_MONTH1_FROM_DATE;D",
                      "P1_MONTH1_TO_DATE;D",
                      "P1_MONTH2;D",
                      "P1_MONTH2_BP;N",
                      "P1_MONTH2_FROM_DATE;D",
                      "P1_MONTH2_TO_DATE;D",
                      "PROGRAM_MONTH;D",
                      "PROGRAM_MONTH_FROM_DATE;D",
                      "PROGRAM_MONTH_TO_DATE;D",
                      "PROGRAM_BP;N",
                      "NO_OF_MONTHS;N",
                      "PROGRAM_FROM_DATE;D",
                      "PROGRAM_TO_DATE;D",
                      "MONTH3_MAX_TIMES;N",
                      "S_PARAM;M",
                      "IS_TEMPLATE;L"},
                     {"DS_BONUS_PROG_OFFER", "PROGRAM_FROM_DATE;PROGRAM_TO_DATE"}),
        Module_Table("DS_BONUS_PROG_OFFER_ITEM_TBL", "DSBPOI", "DS",
                     {"DS_BONUS_PROG_OFFER;C;50", "PROGRAM_CHOICE;C;20", "COUNTER;C;10",
                      "ITEM_ID;C;50", "QTY;N", "PROGRAM_ITEM_BP;N"},
                     {"DS_BONUS_PROG_OFFER;PROGRAM_CHOICE;COUNTER"}),
        // Range schedules: the discount ratio of an invoice by its BP, and the catalogue
        // discounts by amount within groups of equal bonus ratio.
        Module_Table("DS_BP_DISCOUNT_TBL", "DSBPDSC", "DS",
                     {"LEVEL_ID;C;20", "FROM_BP;N", "TO_BP;N", "AREMARKS;C;250", "LREMARKS;C;250",
                      "DISCOUNT_RATIO;N"},
                     {"LEVEL_ID", "FROM_BP"}),
        Module_Table("DS_CATALOG_DISCOUNT_TBL", "DSCATDSC", "DS",
                     {"FROM_AMOUNT;N", "TO_AMOUNT;N", "AREMARKS;C;250", "LREMARKS;C;250",
                      "BONUS_RATIO;N", "CATALOG_COUNT;N", "CATALOG_PRICE;N", "TOTAL_DISCOUNT;N"},
                     {"BONUS_RATIO;FROM_AMOUNT"}),
        // Money sets and cashier delivery: the denominations, the delivery header (one per type
        // and number), a row per cashier (with the day and centre that later deliveries deduct by)
        // and his counted
        // pieces of each set.
        Module_Table(
            "DS_MONEY_SET_TBL", "DSMSET", "DS",
            {"DS_MONEY_SET;C;20", "ANAME;C;250", "LNAME;C;250", "SET_AMOUNT;N", "HELD;C;1"},
            {"DS_MONEY_SET"}),
        Module_Table("DS_TRANS_HEADER_TBL", "DSTRH", "DS",
                     {"TRANS_TYPE;C;50", "DS_TRANS_NO;C;20", "TRANS_DATE;D", "ANAME;C;250",
                      "LNAME;C;250", "SL_LOC_ID;C;20", "IS_TEMPLATE;L"},
                     {"UNIQUE TRANS_TYPE;DS_TRANS_NO", "DS_TRANS_NO"}),
        Module_Table("DS_TRANS_DETAIL_TBL", "DSTRD", "DS",
                     {"TRANS_TYPE;C;50", "DS_TRANS_NO;C;20", "COUNTER;C;10", "USER_NO;C;50",
                      "AMOUNT;N", "INV_AMOUNT;N", "PREV_INV_AMOUNT;N", "PREV_AMOUNT;N",
                      "SL_LOC_ID;C;20", "TRANS_DATE;D"},
                     {"TRANS_TYPE;DS_TRANS_NO;COUNTER", "USER_NO;TRANS_DATE;SL_LOC_ID"}),
        Module_Table("DS_MONEY_SET_TRANS_TBL", "DSMSTR", "DS",
                     {"TRANS_TYPE;C;50", "DS_TRANS_NO;C;20", "COUNTER;C;10", "USER_NO;C;50",
                      "DS_MONEY_SET;C;20", "SET_AMOUNT;N", "SET_COUNT;N", "SL_LOC_ID;C;20"},
                     {"TRANS_TYPE;DS_TRANS_NO;COUNTER"})};
}

}  // namespace qzv
