// The cashier delivery figures.
#include "directsales/kernel/cashier_dlv.h"

#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/query.h"
#include "data/sql_runners.h"

namespace qzv {

namespace {

// The sum of a column over the earlier deliveries' rows of the cashier, date and centre.
void add_earlier_deliveries(Text_Lines& lines, std::string_view column, std::string_view alias,
                            const std::string& date, const std::string& centre) {
    // A subquery per cashier keeps the delivery rows out of the invoice join. Joined directly, one
    // earlier delivery of 100 would be counted three times for a cashier with three invoices. The
    // leading comma continues the select list, so these lines must be added before the from
    // clause.
    lines.add(",( select SUM(P." + std::string(column) + ")");
    lines.add("    from &DS_TRANS_DETAIL_TBL P");
    lines.add("    where P.USER_NO=USR.USER_ID ");
    lines.add("    and P.TRANS_DATE = " + date);
    lines.add("    and P.SL_LOC_ID=" + centre);
    lines.add("  ) as " + std::string(alias));
}

}  // namespace

int Read_Cashier_Amounts(std::string_view session_id, std::string_view date,
                         std::string_view centre, std::string_view user_id,
                         std::vector<T_Cashier_Amounts>& cashiers) {
    cashiers.clear();
    const std::string date_text = Sql_Text_Literal(date), centre_text = Sql_Text_Literal(centre);
    // Grouping is by USER_ID alone, so MAX just picks the user's name. VOU_SIGN sets the direction
    // of each amount: 200 with sign 1 and 50 with sign -1 sum to 150.
    Text_Lines lines{"select USR.USER_ID,MAX(USR.ANAME) as ANAME,MAX(USR.LNAME) as LNAME",
                     ",SUM(A.NET_VAL*A.VOU_SIGN) as INV_AMOUNT",
                     ",SUM(A.INV_ADD_TAX*A.VOU_SIGN) as INV_ADD_TAX"};
    add_earlier_deliveries(lines, "INV_AMOUNT", "PREV_INV_AMOUNT", date_text, centre_text);
    add_earlier_deliveries(lines, "AMOUNT", "PREV_AMOUNT", date_text, centre_text);
    lines.add("from &S_USER_TBL USR");
    lines.add("     ,&AR_INV_TBL A");
    lines.add("where USR.OBJ_TYPE =\"U\"");
    lines.add("      and A.DOC_DATE = " + date_text);
    lines.add("      and USR.USER_ID =A.USER_ID");
    lines.add("      and A.SL_LOC_ID=" + centre_text);
    if (!user_id.empty()) lines.add("      and USR.USER_ID =" + Sql_Text_Literal(user_id));
    // A NULL VOID fails the comparison, so it needs its own test to keep those invoices in.
    lines.add("      AND (A.VOID < \"1\" or A.VOID is NULL)");
    lines.add("      and A.FLAG_TYPE IN (\"CA\",\"CR\",\"RC\",\"RD\")");
    lines.add(" Group By USR.USER_ID");
    lines.add(" order By USR.USER_ID");
    O_Query query;
    if (const int result = Open_Sql_Lines(session_id, lines, nullptr, query); result != 0)
        return result;
    for (; !query.Eof(); query.Next()) {
        T_Cashier_Amounts cashier;
        cashier.User_Id = query.AsText_trim("USER_ID");
        cashier.AName = query.AsText_trim("ANAME");
        cashier.LName = query.AsText_trim("LNAME");
        cashier.Prev_Inv_Amount = query.AsNum("PREV_INV_AMOUNT");
        cashier.Prev_Amount = query.AsNum("PREV_AMOUNT");
        // Prev_Inv_Amount must be read before this. Net 1000 plus tax 140 less 600 taken over
        // earlier leaves 540; Prev_Amount is only reported and does not lower the figure.
        cashier.Inv_Amount =
            query.AsNum("INV_AMOUNT") + query.AsNum("INV_ADD_TAX") - cashier.Prev_Inv_Amount;
        cashiers.push_back(std::move(cashier));
    }
    return 0;
}

}  // namespace qzv
