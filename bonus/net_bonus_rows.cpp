// The net bonus rows of a month. Values reach SQL as literals of the system's notation.
#include "bonus/net_bonus_rows.h"

#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"

namespace qzv {

int Read_Month_Net_Bonus_Row(std::string_view session_id, std::string_view distr_id,
                             std::string_view bonus_type, std::string_view from_date,
                             std::string_view to_date, O_Flds& row) {
    // Both dates are included. The oldest month sorts first, so the range should span one month
    // unless the earliest row is wanted.
    const Text_Lines lines{"select A.* from &DS_MONTH_DISTR_NET_BONUS_TBL A",
                           "where A.DISTR_ID = " + Sql_Text_Literal(distr_id),
                           "  and A.BONUS_TYPE = " + Sql_Text_Literal(bonus_type),
                           "  and A.PERIOD_DATE >= " + Sql_Text_Literal(from_date),
                           "  and A.PERIOD_DATE <= " + Sql_Text_Literal(to_date),
                           "order by A.PERIOD_DATE"};
    return Get_Sql_Rec(session_id, lines, nullptr, row);
}

int Read_Latest_Net_Bonus_Row(std::string_view session_id, std::string_view distr_id,
                              std::string_view period_date, O_Flds& row,
                              std::string_view bonus_type) {
    Text_Lines lines{"select A.* from &DS_MONTH_DISTR_NET_BONUS_TBL A",
                     "where A.DISTR_ID = " + Sql_Text_Literal(distr_id)};
    if (!Is_Empty_Text(period_date))
        lines.add("  and A.PERIOD_DATE = " + Sql_Text_Literal(period_date));
    if (!Is_Empty_Text(bonus_type))
        lines.add("  and A.BONUS_TYPE = " + Sql_Text_Literal(bonus_type));
    // Of a newer month with types 2 and 1 and an older month with type 1, the newer month's type 1
    // comes first.
    lines.add("order by A.PERIOD_DATE desc, A.BONUS_TYPE");
    return Get_Sql_Rec(session_id, lines, nullptr, row);
}

int Set_Net_Bonus_Rows_Status(std::string_view session_id, const std::vector<std::string>& distrs,
                              std::string_view period_date, std::string_view bonus_type,
                              bool held) {
    Text_Lines values;
    for (const std::string& distr : distrs)
        if (!Is_Empty_Text(distr)) values.add(Trim_Text(distr));
    // With no usable id no statement is run, and the 0 reads as success.
    if (values.count() == 0) return 0;
    // The date is compared as given, so it must be the stored PERIOD_DATE, the month's first day;
    // it is not moved to the month's start here.
    const std::string where = "PERIOD_DATE = " + Sql_Text_Literal(period_date) +
                              " And BONUS_TYPE = " + Sql_Text_Literal(bonus_type);
    return Set_Fld_Text_Or_List(session_id, "DS_MONTH_DISTR_NET_BONUS_TBL", "DISTR_ID", where,
                                held ? "1" : "0", "TRANS_STATUS", &values);
}

// The checks run from the cheapest to answer to the sums: row missing, row held, document date too
// late, and only then the figures. After a refusal the figures in `line` are therefore still 0.
int Check_Payment_List_Line(std::string_view session_id, std::string_view distr_id,
                            std::string_view bonus_type, std::string_view from_date,
                            std::string_view to_date, std::string_view doc_date,
                            T_Payment_List_Line& line) {
    // Cleared first, so a line object used again does not keep the note or amounts of the
    // distributor before.
    line = {};
    O_Flds row;
    const int read =
        Read_Month_Net_Bonus_Row(session_id, distr_id, bonus_type, from_date, to_date, row);
    // Only the "no row" code becomes a message of its own; other reading errors go back unchanged.
    if (read == -1225) return DS_Msg_No_Month_Bonus;
    if (read != 0) return read;
    if (row.AsText("TRANS_STATUS") == "1") {
        line.Hold_Note = row.AsText("ANAME");
        return DS_Msg_Bonus_Held;
    }
    std::string exp_date = row.AsText("EXP_DATE");
    // Cut to 10 characters so that a time after the date does not reach the window check.
    if (exp_date.size() > 10) exp_date.resize(10);
    if (const int window =
            Check_Late_Bonus_Window(session_id, bonus_type, doc_date, exp_date, from_date);
        window != 0)
        return window;
    line.Sums = Get_Distr_Paid_Bonus_Sums(session_id, distr_id, bonus_type, from_date, to_date);
    line.Net = line.Sums.Month_TRANS_AMOUNT;
    line.Paid_Before = line.Sums.Paid_Month_net_Bonus;
    line.Tax_Ret = line.Sums.TAX_RET_AMOUNT;
    // The tax return is not taken off here, but Check_Payment_List_Amount does count it. With a
    // net of 500, 200 paid and a tax return of 20, Balance is 300.
    line.Balance = line.Net - line.Paid_Before;
    return 0;
}

int Check_Payment_List_Amount(const T_Payment_List_Line& line, long double amount) {
    if (line.Paid_Before > line.Net + line.Tax_Ret) return DS_Msg_Bonus_Paid;
    // With the same figures the highest amount accepted is 500 - (200 + 20) = 280; 280 itself
    // passes, since only a greater amount is refused.
    if (amount > line.Net - (line.Paid_Before + line.Tax_Ret)) return DS_Msg_Bonus_Paid_Before;
    return 0;
}

}  // namespace qzv
