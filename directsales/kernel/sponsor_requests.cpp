// The sponsor change requests.
#include "directsales/kernel/sponsor_requests.h"

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/ds_progress.h"
#include "directsales/kernel/sponsor_change.h"

namespace qzv {

// Adds up PD_BONUS_ACTUAL over every distributor row of the period that held the date one month
// before `today`; with `today` in March, that is the period of the February date. A failed read
// answers its own code, so a nonzero result is not necessarily the refusal message.
int Check_Request_Bonus_Sum(std::string_view session_id, std::string_view today) {
    const std::string month_before = Add_Months_To_Date(today, -1);
    const int period =
        Get_Date_Period_Num(session_id, "SA", Get_Session_Comp_Id(session_id), month_before);
    O_Query query;
    // PERIOD_NO is matched as text padded to three digits: period 7 is looked up as "007".
    const int result = Open_Sql_Lines(
        session_id,
        {"select SUM(A.PD_BONUS_ACTUAL) as BONUS_SUM", "from &DS_MONTH_CALC_DISTR_TBL A",
         "where A.PERIOD_NO = " + Sql_Text_Literal(Pad_Left(std::to_string(period), "0", 3))},
        nullptr, query);
    if (result != 0 && result != -1225) return result;
    const double sum =
        query.not_eof() ? static_cast<double>(Str_To_Num(query.AsText("BONUS_SUM"))) : 0.0;
    // The limit itself is refused: a sum of exactly 21 gives the message, while a period without
    // rows counts as 0 and passes.
    return sum >= 21 ? DS_Msg_Request_Refused : 0;
}

// Runs the whole list in one transaction, which each Change_Sponsor joins, so a failure at any row
// undoes the moves and statuses of the rows before it. Row order matters, because each move reads
// the codes the earlier ones left: if B is below A, moving B out first lets a later row put A
// under B, while the opposite order ends in DS_Msg_Sponsor_In_Same_Tree.
int Change_Requested_Sponsors(std::string_view session_id,
                              const std::vector<T_Sponsor_Request_Row>& rows) {
    const int result = Write_In_Session_Transaction(session_id, [&] {
        for (const T_Sponsor_Request_Row& row : rows) {
            if (Is_Empty_Value(row.distr_id) || Is_Empty_Value(row.new_sponsor_id)) continue;
            DS_Process_Cap2("تغيير العضو " + row.a_name, "changing Distr" + row.l_name);
            if (row.sponsor_id == row.new_sponsor_id) continue;
            if (const int r = Change_Sponsor(session_id, row.distr_id, row.new_sponsor_id); r != 0)
                return r;
            // A row without a request number is still moved; it just has no status to write.
            if (Is_Empty_Value(row.request_id)) continue;
            O_Flds keys, set;
            keys.Add_Text_Fld("DS_CHANGE_SPONSOR_REQUEST", row.request_id);
            set.Add_Text_Fld("STATUS", Sponsor_Request_Done);
            if (const int r = Update_Rec_Keys_Where(session_id, "DS_CHANGE_SPONSOR_REQUEST_TBL",
                                                    keys, "", set);
                r != 0)
                return r;
        }
        return 0;
    });
    DS_Reset_Process();
    return result;
}

// Clears `distr` before reading, so after a failed read it holds empty fields and not those of an
// earlier distributor.
int Read_Request_Distr(std::string_view session_id, std::string_view id, T_Request_Distr& distr) {
    distr = {};
    O_Flds keys, row;
    keys.Add_Text_Fld("DISTR_ID", id);
    const int result = Get_Rec(session_id, "DS_DISTR_TBL", &keys, "", "", row);
    if (result != 0) return result;
    distr.id = Trim_Text(row.Name_AsText("DISTR_ID"));
    distr.sponsor_id = Trim_Text(row.Name_AsText("SPONSOR_ID"));
    distr.icode = Trim_Text(row.Name_AsText("ICODE"));
    distr.a_name = Trim_Text(row.Name_AsText("ANAME"));
    distr.l_name = Trim_Text(row.Name_AsText("LNAME"));
    distr.level = row.Name_AsInt("DISTR_LEVEL");
    return 0;
}

// Answers 0 also when either distributor can't be read, so 0 does not prove that both exist;
// Change_Sponsor repeats the check on the locked rows and answers -1225 for a missing one. An
// empty code of the distributor is the beginning of any code and gives the message.
int Check_Requested_Sponsor(std::string_view session_id, std::string_view distr_id,
                            std::string_view new_sponsor_id) {
    T_Request_Distr distr, sponsor;
    if (Read_Request_Distr(session_id, distr_id, distr) != 0 ||
        Read_Request_Distr(session_id, new_sponsor_id, sponsor) != 0)
        return 0;
    return Check_Sponsor_Not_In_Downline(distr.icode, sponsor.icode);
}

// Fills `rows` in request number order, the order in which Change_Requested_Sponsors would then
// apply them. No open request is a success with an empty list, and a NULL VOID counts as not void.
int Load_Open_Sponsor_Requests(std::string_view session_id,
                               std::vector<T_Sponsor_Request_Row>& rows) {
    rows.clear();
    O_Query query;
    const int result =
        Open_Sql_Lines(session_id,
                       {"select A.DS_CHANGE_SPONSOR_REQUEST, A.DISTR_ID, A.NEW_SPONSOR_ID",
                        "from &DS_CHANGE_SPONSOR_REQUEST_TBL A",
                        "where A.STATUS = " + Sql_Text_Literal(Sponsor_Request_New),
                        "and COALESCE(A.VOID, '0') = '0'", "order by A.DS_CHANGE_SPONSOR_REQUEST"},
                       nullptr, query);
    if (result == -1225) return 0;
    if (result != 0) return result;
    for (; query.not_eof(); query.Next()) {
        T_Sponsor_Request_Row row;
        row.request_id = query.AsText_trim("DS_CHANGE_SPONSOR_REQUEST");
        row.distr_id = query.AsText_trim("DISTR_ID");
        row.new_sponsor_id = query.AsText_trim("NEW_SPONSOR_ID");
        T_Request_Distr distr;
        // A request whose distributor can't be read stays in the list, with his current sponsor
        // and names empty.
        if (Read_Request_Distr(session_id, row.distr_id, distr) == 0) {
            row.sponsor_id = distr.sponsor_id;
            row.a_name = distr.a_name;
            row.l_name = distr.l_name;
        }
        rows.push_back(std::move(row));
    }
    return 0;
}

}  // namespace qzv
