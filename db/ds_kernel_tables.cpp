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
        // upper-case letters, compared exactly: a downline is a range of the ICODE index). The
        // id is unique: of two stations saving the same new id, the second one's save fails. The
        // sons of a sponsor are read by the leading column of his index with centre and order.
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
                     {"UNIQUE DISTR_ID", "ICODE", "SPONSOR_ID;SERVICE_CENTER;DISTR_ORDER"}),
        // Period business points and volumes: each distributor's BP and BV per period, rebuilt
        // from the invoices for the bonus calculation (these four columns only).
        Module_Table("DS_DISTR_PERIOD_TBL", "DSDPER", "DS",
                     {"DISTR_ID;C;50", "PERIOD_NO;C;10", "BP;N", "BV;N"},
                     {"DISTR_ID;PERIOD_NO", "PERIOD_NO"})};
}

}  // namespace qzv
