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
        // Distributor extra data and the master-data forms' tables: the optional extra row of a
        // distributor (tax identity, bank account, statuses), the codes of distributor types,
        // bonus and qualification units and groups, package units, sales areas, cartons and item
        // categories with their detail rows; the forms write every record with its parameters
        // (S_PARAM) and template mark (IS_TEMPLATE).
        Module_Table(
            "DS_DISTR_EXTRA_TBL", "DSDEXT", "DS",
            {"DISTR_ID;C;50", "TAX_IDENT_ISSUE_DATE;D", "TAX_IDENT_END_DATE;D", "TAX_IDENT;C;50",
             "UNIQUE_IDENT;C;50", "BANK_AC;C;50", "BANK_AC_ANAME;C;250", "BANK_AC_LNAME;C;250",
             "DS_BANK;C;20", "TAX_STATUS;C;20", "DISTR_EXTRA_STATUS;C;20"},
            {"DISTR_ID"}),
        Module_Table("DS_DISTR_TYPE_TBL", "DSDTYP", "DS",
                     {"DISTR_TYPE_ID;C;20", "ANAME;C;250", "LNAME;C;250", "IS_DIRECTOR;L",
                      "DISTR_LEVEL;N", "QUAL_GRP_ID;C;20", "BONUS_GRP_ID;C;40", "DIR_RATIO;N",
                      "GOLD_RATIO;N", "SAPHIRE_RATIO;N", "DIAMOND_RATIO;N", "FIXED_BONUS_AMOUNT;N",
                      "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"DISTR_TYPE_ID"}),
        Module_Table("DS_DISTR_TYPE_DETAIL_TBL", "DSDTYPD", "DS",
                     {"DISTR_TYPE_ID;C;20", "COUNTER;C;10", "FOR_MONTHES;N", "FROM_MONTHES;N"},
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
        Module_Table("AR_SALESAREA_TBL", "ARSAREA", "AR",
                     {"AREA_ID;C;20", "SM_SHORT;C;50", "ANAME;C;250", "LNAME;C;250", "DETAILED;L",
                      "ID_LEVEL;N", "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"AREA_ID"}),
        Module_Table(
            "DS_CARTON_TBL", "DSCART", "DS",
            {"DS_CARTON;C;3", "ANAME;C;250", "LNAME;C;250", "HELD;L", "CARTON_LENGTH;N",
             "CARTON_WIDTH;N", "CARTON_HEIGHT;N", "CARTON_WEIGHT;N", "S_PARAM;M", "IS_TEMPLATE;L"},
            {"DS_CARTON"}),
        Module_Table("DS_ITEM_CATEGORY_TBL", "DSICAT", "DS",
                     {"DS_ITEM_CATEGORY;C;50", "ANAME;C;250", "LNAME;C;250", "ID_LEVEL;N",
                      "DETAILED;L", "ITEMS_COUNT;N", "S_PARAM;M", "IS_TEMPLATE;L"},
                     {"DS_ITEM_CATEGORY"})};
}

}  // namespace qzv
