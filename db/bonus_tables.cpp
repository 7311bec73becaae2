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
    return {// One row per distributor and period, written by the monthly bonus run.
            Module_Table(
                "DS_MONTH_CALC_DISTR_TBL", "DSMCD", "DS",
                {"DISTR_ID;C;50", "PERIOD_NO;C;3", "DISTR_STATUS;C;1", "GRP_COUNT;N", "GRP_BP;N",
                 "PERSONAL_BP;N", "TOTAL_BP;N", "DEDUCTIONS;N", "PD_BONUS_ACTUAL;N"},
                {"DISTR_ID;PERIOD_NO", "PERIOD_NO"}),
            Module_Table("DS_MONTH_DISTR_NET_BONUS_TBL", "DSMNB", "DS",
                         {"DISTR_ID;C;50", "BONUS_TYPE;C;10", "PERIOD_DATE;D", "TRANS_AMOUNT;N",
                          "BONUS_AMOUNT;N", "TAX_RET_AMOUNT;N", "LNAME;C;250"},
                         {"DISTR_ID;PERIOD_DATE", "PERIOD_DATE"}),
            Module_Table("DS_PAY_FOR_DISTR_TBL", "DSPAY", "DS",
                         {"DS_PAY_FOR_DISTR;C;50", "DISTR_ID;C;50", "BONUS_TYPE;C;10",
                          "PERIOD_DATE;D", "PAID_AMOUNT;N", "SL_LOC_ID;C;20", "DOC_DATE;D",
                          "ANAME;C;250", "LNAME;C;250", "ID_CARD;C;50", "DS_SHIPMENT;C;50"},
                         {"DS_PAY_FOR_DISTR", "DISTR_ID;PERIOD_DATE", "DS_SHIPMENT"}),
            // A payment or deduction set against a shipment names it in DS_SHIPMENT.
            Module_Table("DS_DISTR_BONUS_DEDUCT_TBL", "DSBDED", "DS",
                         {"DISTR_ID;C;50", "FROM_DATE;D", "NET_VAL;N", "DS_SHIPMENT;C;50"},
                         {"DISTR_ID;FROM_DATE", "DS_SHIPMENT"}),
            // Cheque titles: their definitions, and the titles granted and suggested per
            // distributor (months as "YYYY-MM").
            Module_Table("DS_CHIQUE_TITLE_TBL", "DSCHQT", "DS",
                         {"DS_CHIQUE_TITLE;C;3", "ANAME;C;250", "LNAME;C;250", "HELD;C;1",
                          "GRP_COUNT;N", "GRP_BP;N", "GRP_BP_ALONE;N", "YEAR_TIMES;N",
                          "CHIQUE_AMOUNT;N", "GRP_TITLE_COUNT;N", "GRP_DS_CHIQUE_TITLE;C;3",
                          "ID_LEVEL;C;1", "S_PARAM;M", "IS_TEMPLATE;L"},
                         {"UNIQUE DS_CHIQUE_TITLE", "GRP_COUNT"}),
            Module_Table("DS_DISTR_CHIQUE_TITLE_TBL", "DSDCHQT", "DS", Distr_Title_Columns(),
                         {"DISTR_ID;DS_CHIQUE_TITLE", "FROM_DATE"}),
            Module_Table("DS_DISTR_CHIQUE_TITLE_SUGGEST_TBL", "DSDCHQS", "DS",
                         Distr_Title_Columns(), {"DISTR_ID;DS_CHIQUE_TITLE", "FROM_DATE"}),
            // Bonus adjustments: the month's bonus rows per distributor and bonus type that the
            // office adds, changes, stops or removes before they are paid.
            Module_Table("DS_MONTH_DISTR_NET_BONUS_TEMP_TBL", "DSMNBT", "DS",
                         {"DISTR_ID;C;50", "PERIOD_DATE;D", "BONUS_TYPE;C;10", "TRANS_AMOUNT;N",
                          "BONUS_AMOUNT;N", "TRANS_STATUS;C;1", "ANAME;C;250", "EXP_DATE;D"},
                         {"DISTR_ID;PERIOD_DATE;BONUS_TYPE", "PERIOD_DATE"})};
}

}  // namespace qzv
