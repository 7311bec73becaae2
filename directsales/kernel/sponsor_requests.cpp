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
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/ds_progress.h"
#include "directsales/kernel/sponsor_change.h"

namespace qzv {

int Check_Request_Bonus_Sum(std::string_view session_id, std::string_view today) {
    const std::string month_before = Add_Months_To_Date(today, -1);
    const int period =
        Get_Date_Period_Num(session_id, "SA", Get_Session_Comp_Id(session_id), month_before);
    O_Query query;
    const int result = Open_Sql_Lines(
        session_id,
        {"select SUM(A.PD_BONUS_ACTUAL) as BONUS_SUM", "from &DS_MONTH_CALC_DISTR_TBL A",
         "where A.PERIOD_NO = " + Sql_Text_Literal(Pad_Left(std::to_string(period), "0", 3))},
        nullptr, query);
    if (result != 0 && result != -1225) return result;
    const double sum =
        query.not_eof() ? static_cast<double>(Str_To_Num(query.AsText("BONUS_SUM"))) : 0.0;
    return sum >= 21 ? DS_Msg_Request_Refused : 0;
}

int Change_Requested_Sponsors(std::string_view session_id,
                              const std::vector<T_Sponsor_Request_Row>& rows) {
    const int result = Write_In_Session_Transaction(session_id, [&] {
        for (const T_Sponsor_Request_Row& row : rows) {
            if (Is_Empty_Value(row.distr_id) || Is_Empty_Value(row.new_sponsor_id)) continue;
            DS_Process_Cap2("تغيير العضو " + row.a_name, "changing Distr" + row.l_name);
            if (row.sponsor_id == row.new_sponsor_id) continue;
            if (const int r = Change_Sponsor(session_id, row.distr_id, row.new_sponsor_id); r != 0)
                return r;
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

}  // namespace qzv
