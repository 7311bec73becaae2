// The money sets summary.
#include "reports/catalogue/money_sets_summary.h"

#include "core/field_records.h"
#include "core/text_basics.h"
#include "reports/catalogue/cross_table.h"

namespace qzv {

// Builds a grid of cashiers against money sets, its cells holding either the pieces counted or
// their value. The SQL yields one line per cashier and money set with both measures; the summary
// function binds the dates and the location, picks one measure and hands the lines to
// Fill_Cross_Table. The two functions are tied by names: the parameters and result columns of the
// SQL must match the strings the summary passes.
Text_Lines Money_Sets_Summary_SQL() {
    // Both measures are summed per group, so three pieces of 50 add 3 to the count and 150 to the
    // amount. The names go through MAX because they are not grouped on.
    return Text_Lines{"select A.USER_NO,A.DS_MONEY_SET",
                      ",SUM(A.SET_COUNT) as MONEY_SET_COUNT",
                      ",SUM(A.SET_COUNT*A.SET_AMOUNT) as MONEY_SET_AMOUNT",
                      ",MAX(USR.ANAME) as USER_ANAME,MAX(USR.LNAME) as USER_LNAME",
                      ",MAX(MONEY_SET.ANAME) as MONEY_SET_ANAME,MAX(MONEY_SET.LNAME) as "
                      "MONEY_SET_LNAME",
                      "from &DS_MONEY_SET_TRANS_TBL A, &DS_MONEY_SET_TBL MONEY_SET,",
                      "     &DS_TRANS_DETAIL_TBL DETAIL, &DS_TRANS_HEADER_TBL HEADER,",
                      "     &S_USER_TBL USR",
                      "where A.DS_MONEY_SET =MONEY_SET.DS_MONEY_SET",
                      "  and HEADER.TRANS_DATE >= :FROM_DATE and HEADER.TRANS_DATE <= :TO_DATE",
                      "  and HEADER.TRANS_TYPE =\"DS_CASHIER_DLV\"",
                      "  and HEADER.TRANS_TYPE =DETAIL.TRANS_TYPE",
                      "  and HEADER.DS_TRANS_NO =DETAIL.DS_TRANS_NO",
                      "  and HEADER.SL_LOC_ID = :SL_LOC_ID",
                      "  and A.TRANS_TYPE =DETAIL.TRANS_TYPE",
                      "  and A.DS_TRANS_NO=DETAIL.DS_TRANS_NO",
                      "  and A.USER_NO=DETAIL.USER_NO",
                      "  and A.USER_NO=USR.USER_ID",
                      "  and USR.OBJ_TYPE=\"U\"",
                      "group by A.USER_NO,A.DS_MONEY_SET",
                      "ORDER by A.USER_NO,A.DS_MONEY_SET"};
}

int Money_Sets_Summary(std::string_view session_id, std::string_view from_date,
                       std::string_view to_date, std::string_view sl_loc_id, bool counts,
                       O_Data_Table& target) {
    O_Flds values;
    values.Add_Date_Fld("FROM_DATE", from_date);
    values.Add_Date_Fld("TO_DATE", to_date);
    values.Add_Text_Fld("SL_LOC_ID", Trim_Text(sl_loc_id));
    // The query computes both measures either way; `counts` only decides which column fills the
    // cells.
    return Fill_Cross_Table(session_id, "USER_NO", "DS_MONEY_SET", target, Money_Sets_Summary_SQL(),
                            {}, {counts ? "MONEY_SET_COUNT" : "MONEY_SET_AMOUNT"},
                            "MONEY_SET_ANAME", "MONEY_SET_LNAME", "USER_ANAME", "USER_LNAME",
                            &values);
}

}  // namespace qzv
