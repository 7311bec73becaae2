#include "db/module_tables.h"

namespace qzv {

namespace {

// The columns of the granted and of the suggested cheque titles.
std::vector<std::string_view> Distr_Title_Columns() {
    return {"DISTR_ID;C;50",   "DS_CHIQUE_TITLE;C;3", "SPONSOR_ID;C;50", "YEAR_TIMES;N",
            "CHIQUE_AMOUNT;N", "GRP_COUNT;N",         "FROM_DATE;C;7",   "TO_DATE;C;7",
            "MONTH_1;C;7",     "MONTH_2;C;7",         "MONTH_3;C;7",     "MONTH_4;C;7",
            "MONTH_5;C;7",     "MONTH_6;C;7",         "IS_OLD;C;1"};
}

}  // namespace

std::vector<T_System_Table> Bonus_Tables() {
    return {
        // One row per distributor and period, written by the monthly bonus run; the
        // standing (highest title level and PD ratio) the period's first run started from
        // is kept on the row, so that a re-run of the period starts from it again. The
        // retail bonus and the downline counts are kept for the bonus enquiry. The enquiries
        // read this table, the month's net bonuses and the payments under their "_REP_TBL" names.
        Also_Named(Module_Table("DS_MONTH_CALC_DISTR_TBL", "DSMCD", "DS",
                                {"DISTR_ID;C;50",
                                 "PERIOD_NO;C;3",
                                 "CURRENT_DISTR_TYPE_ID;C;20",
                                 "DISTR_STATUS;C;1",
                                 "DISTR_TYPE_ID;C;20",
                                 "SEPARATED_LEVEL;N",
                                 "PERSONAL_BP;N",
                                 "PERSONAL_BV;N",
                                 "GRP_BP;N",
                                 "GRP_BV;N",
                                 "TOTAL_BP;N",
                                 "TOTAL_BV;N",
                                 "GRP_COUNT;N",
                                 "BONUS_STATUS;C;1",
                                 "PD_IS_SEPARATED;C;1",
                                 "PD_LEVEL_NO;N",
                                 "PD_BONUS_RATIO;N",
                                 "PD_BONUS;N",
                                 "PD_BONUS_ACTUAL;N",
                                 "CATALOGS_DISCOUNT;N",
                                 "ACTIVATION_DEDUCTION;N",
                                 "DEDUCTIONS;N",
                                 "EXP_PERCENT_AMOUNT;N",
                                 "EXP_FIXED_AMOUNT;N",
                                 "TAX_AMOUNT;N",
                                 "TAX_RET_AMOUNT;N",
                                 "YEAR_BONUS;N",
                                 "TITLE_RATIO;N",
                                 "DIR_BONUS;N",
                                 "GOLD_BONUS;N",
                                 "SAPHIRE_BONUS;N",
                                 "DIAMOND_BONUS;N",
                                 "FIXED_DIR_BONUS;N",
                                 "DIR_REST_BONUS;N",
                                 "SONS_PD_BONUS;N",
                                 "DIR_SONS_BONUS;N",
                                 "GOLD_SONS_BONUS;N",
                                 "SAPHIRE_SONS_BONUS;N",
                                 "DIAMOND_SONS_BONUS;N",
                                 "BV_LEVEL_01;N",
                                 "BV_LEVEL_02;N",
                                 "BV_LEVEL_03;N",
                                 "BV_LEVEL_04;N",
                                 "START_MAX_TYPE_LEVEL;N",
                                 "START_MAX_BONUS_RATIO;N",
                                 "RETAIL_BONUS;N",
                                 "ACTIVE_RECRUIT;N",
                                 "TOTAL_RECRUIT;N",
                                 "ACTIVE_DISTR;N",
                                 "TOTAL_DISTR;N"},
                                {"DISTR_ID;PERIOD_NO", "PERIOD_NO"}),
                   {"DS_MONTH_CALC_DISTR_REP_TBL"}),
        // The month's bonus per distributor and bonus type ("1" the month run's, "2" the
        // titles'): what is to be paid and whether it is held.
        Also_Named(Module_Table("DS_MONTH_DISTR_NET_BONUS_TBL", "DSMNB", "DS",
                                {"DISTR_ID;C;50", "BONUS_TYPE;C;10", "PERIOD_DATE;D", "EXP_DATE;D",
                                 "TRANS_STATUS;C;1", "ANAME;C;250", "TRANS_AMOUNT;N",
                                 "BONUS_AMOUNT;N", "TAX_RET_AMOUNT;N", "LNAME;C;250"},
                                {"DISTR_ID;PERIOD_DATE;BONUS_TYPE", "PERIOD_DATE;BONUS_TYPE"}),
                   {"DS_MONTH_DISTR_NET_BONUS_REP_TBL"}),
        // The shares of a distributor's activation amount of the period and who bears each.
        Module_Table("DS_MONTH_CALC_ACTIVATION_DEDUCTION_TBL", "DSAD", "DS",
                     {"DISTR_ID;C;50", "PERIOD_NO;C;3", "PERIOD_DATE;D", "PD_RATIO;N",
                      "FATHER_DISTR_ID;C;50", "ACTIVATION_DEDUCTION;N"},
                     {"PERIOD_NO;DISTR_ID;PD_RATIO;FATHER_DISTR_ID", "PERIOD_NO"}),
        // Month bonus rows per distributor and period, cleared by the month run.
        Module_Table("DS_MONTH_DISTR_BONUS_TBL", "DSMDB", "DS",
                     {"DISTR_ID;C;50", "PERIOD_NO;C;3", "BONUS_AMOUNT;N"},
                     {"DISTR_ID;PERIOD_NO", "PERIOD_NO"}),
        // Bonus payments, one row per paid period and document. A distributor's period and
        // bonus type is paid once: the unique key refuses a second payment even when two
        // counters save at the same time.
        Also_Named(
            Module_Table("DS_PAY_FOR_DISTR_TBL", "DSPAY", "DS",
                         {"DS_PAY_FOR_DISTR;C;50", "COUNTER;C;10", "DISTR_ID;C;50",
                          "BONUS_TYPE;C;10", "PERIOD_DATE;D", "PAID_AMOUNT;N", "PREV_PAID;N",
                          "MONTH_BONUS;N", "TAX_RET_AMOUNT;N", "SL_LOC_ID;C;20", "DOC_DATE;D",
                          "ANAME;C;250", "LNAME;C;250", "ID_CARD;C;50", "DS_SHIPMENT;C;50",
                          "PAY_TYPE;C;10", "DETAILED;C;1", "REC_OWNER;C;1"},
                         {"DS_PAY_FOR_DISTR;COUNTER", "UNIQUE DISTR_ID;PERIOD_DATE;BONUS_TYPE",
                          "DS_SHIPMENT"}),
            {"DS_PAY_FOR_DISTR_REP_TBL"}),
        // Deduction documents: the header's fields are kept on every line, where the month
        // run reads them. A payment or deduction set against a shipment names it in
        // DS_SHIPMENT. The enquiries read it as DS_DISTR_BONUS_DEDUCT_REP_TBL.
        Also_Named(Module_Table("DS_DISTR_BONUS_DEDUCT_TBL", "DSBDED", "DS",
                                {"DS_DISTR_DEDUCTION;C;50", "COUNTER;C;10", "DISTR_ID;C;50",
                                 "DOC_DATE;D", "BONUS_DATE;C;7", "FROM_DATE;D", "TO_DATE;D",
                                 "PERIOD_NO;C;3", "PAID_PERIOD_NO;C;3", "LOC_ID;C;20",
                                 "BRANCH_ID;C;20", "SHIFT_ID;C;50", "NET_VAL;N", "ANAME;C;250",
                                 "LNAME;C;250", "VOID;C;1", "DS_SHIPMENT;C;50", "REC_OWNER;C;1"},
                                {"DS_DISTR_DEDUCTION;COUNTER", "DISTR_ID;FROM_DATE",
                                 "DISTR_ID;BONUS_DATE", "DS_SHIPMENT"}),
                   {"DS_DISTR_BONUS_DEDUCT_REP_TBL"}),
        // The bracket tax run: the brackets used per distributor and period, and the month
        // taxes of one run before they are written into the month rows.
        Module_Table("DS_TAX_GROUP_DISTR_TBL", "DSTGD", "DS",
                     {"DISTR_ID;C;50", "DS_TAX_GROUP;C;50", "PERIOD_NO;C;3", "PERIOD_DATE;D",
                      "TAX_PERCENT;N", "TO_AMOUNT;N", "TAX_AMOUNT;N", "PREV_TAX_AMOUNT;N",
                      "MONTH_BONUS;N", "PREV_BONUS;N", "TOTAL_BONUS;N"},
                     {"DISTR_ID;PERIOD_DATE;TO_AMOUNT", "PERIOD_DATE"}),
        Module_Table("DS_BONUS_TEMP_TBL", "DSDBTEMP", "DS",
                     {"DISTR_ID;C;50", "PERIOD_NO;C;3", "PERIOD_DATE;D", "TAX_AMOUNT;N",
                      "PREV_TAX_AMOUNT;N", "PREV_BONUS;N"},
                     {"DISTR_ID;PERIOD_NO"}),
        // Payment orders: a distributor's unpaid months to be paid by another channel.
        Module_Table(
            "DS_PAYMENT_ORDER_TBL", "DSPO", "DS",
            {"DS_PAYMENT_ORDER;C;50", "DOC_DATE;D", "SL_LOC_ID;C;20", "BONUS_TYPE;C;10",
             "DISTR_ID;C;50", "ID_CARD;C;50", "PERIOD_DATE;D", "ORDER_STATUS;C;1", "IS_TEMPLATE;L"},
            {"DS_PAYMENT_ORDER", "DISTR_ID;PERIOD_DATE;BONUS_TYPE"}),
        Module_Table(
            "DS_PAYMENT_ORDER_DETAIL_TBL", "DSPO1", "DS",
            {"DS_PAYMENT_ORDER;C;50", "COUNTER;C;10", "PERIOD_DATE;D", "PAID_AMOUNT;N",
             "MONTH_BONUS;N", "PREV_PAID;N", "TAX_RET_AMOUNT;N", "ANAME;C;250", "LNAME;C;250",
             "SL_LOC_ID;C;20", "ID_CARD;C;50", "DISTR_ID;C;50", "DOC_DATE;D", "BONUS_TYPE;C;10"},
            {"DS_PAYMENT_ORDER;COUNTER"}),
        // The calculation forms' records: a month's calculation and its posting document.
        Module_Table("DS_MONTH_CALC_TBL", "AZA", "DS",
                     {"PERIOD_NO;C;3", "ADESCR;C;250", "LDESCR;C;250", "CALC_FROM_LEVEL_2;C;1"},
                     {"PERIOD_NO"}),
        Module_Table("DS_MONTH_CALC_DOC_TBL", "AZB1", "DS",
                     {"PERIOD_NO;C;3", "ANAME;C;250", "LNAME;C;250", "AP_PD_BONUS;C;50",
                      "AP_TITLE_BONUS;C;50", "IS_TEMPLATE;L"},
                     {"PERIOD_NO"}),
        // Cheque titles: their definitions, and the titles granted and suggested per
        // distributor (months as "YYYY-MM").
        Module_Table(
            "DS_CHIQUE_TITLE_TBL", "DSCHQT", "DS",
            {"DS_CHIQUE_TITLE;C;3", "ANAME;C;250", "LNAME;C;250", "HELD;C;1", "GRP_COUNT;N",
             "GRP_BP;N", "GRP_BP_ALONE;N", "YEAR_TIMES;N", "CHIQUE_AMOUNT;N", "GRP_TITLE_COUNT;N",
             "GRP_DS_CHIQUE_TITLE;C;3", "ID_LEVEL;C;1", "S_PARAM;M", "IS_TEMPLATE;L"},
            {"UNIQUE DS_CHIQUE_TITLE", "GRP_COUNT"}),
        Module_Table("DS_DISTR_CHIQUE_TITLE_TBL", "DSDCHQT", "DS", Distr_Title_Columns(),
                     {"DISTR_ID;DS_CHIQUE_TITLE", "FROM_DATE"}),
        Module_Table("DS_DISTR_CHIQUE_TITLE_SUGGEST_TBL", "DSDCHQS", "DS", Distr_Title_Columns(),
                     {"DISTR_ID;DS_CHIQUE_TITLE", "FROM_DATE"}),
        // Bonus adjustments: the month's bonus rows per distributor and bonus type that the
        // office adds, changes, stops or removes before they are paid.
        Module_Table("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL", "DSMNBT", "DS",
                     {"DISTR_ID;C;50", "PERIOD_DATE;D", "BONUS_TYPE;C;10", "TRANS_AMOUNT;N",
                      "BONUS_AMOUNT;N", "TRANS_STATUS;C;1", "ANAME;C;250", "EXP_DATE;D"},
                     {"DISTR_ID;PERIOD_DATE;BONUS_TYPE", "PERIOD_DATE"})};
}

}  // namespace qzv
