// The removal of inactive distributors.
#include "directsales/kernel/inactive_distrs.h"

#include <vector>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/distr_tree.h"
#include "directsales/kernel/ds_progress.h"

namespace qzv {

namespace {

constexpr std::string_view Inactive_Distr_Table = "DS_DISTR_TBL";

// The distributors with an invoice on or after the date and at most `max_bp` points since.
int Inactive_Distr_Ids(std::string_view session_id, std::string_view from_date, double max_bp,
                       std::vector<std::string>& ids) {
    O_Query query;
    const int result =
        Open_Sql_Lines(session_id,
                       {" Select A.DISTR_ID", " From &DS_DISTR_TBL A", "      ,&AR_INV_TBL B",
                        " Where A.DISTR_ID = B.DISTR_ID",
                        " And B.DOC_DATE >= " + Sql_Text_Literal(from_date), " Group By A.DISTR_ID",
                        " Having Sum(B.TOTAL_BP) <= " + Num_To_Str(max_bp), " Order By A.DISTR_ID"},
                       nullptr, query);
    if (result != 0 && result != -1225) return result;
    for (; query.not_eof(); query.Next()) ids.push_back(query.AsText_trim("DISTR_ID"));
    return 0;
}

// One distributor removed: his bonus rows, his invoices, his sons to his present sponsor, his row.
int Remove_Distr(std::string_view session_id, const std::string& id) {
    O_Flds keys, row;
    keys.Add_Text_Fld("DISTR_ID", id);
    int result = Get_Rec(session_id, Inactive_Distr_Table, &keys, "", "", row);
    if (result == 0) result = Delete_Distr_Month_Calc(session_id, id);
    if (result == 0) result = Release_Distr_Invoices(session_id, id);
    if (result == 0)
        result = Move_Distr_Children(session_id, id, Trim_Text(row.Name_AsText("SPONSOR_ID")));
    if (result == 0) result = Delete_Rec(session_id, Inactive_Distr_Table, &keys, "");
    return result;
}

}  // namespace

std::string Placeholder_Distr_Id() { return "00000000"; }

int Move_Distr_Children(std::string_view session_id, std::string_view old_sponsor_id,
                        std::string_view new_sponsor_id) {
    T_Sql_Text sql;
    sql.sql.add(" Update &DS_DISTR_TBL");
    sql.sql.add(" SET SPONSOR_ID = " + sql.params.Add(IS_TEXT, new_sponsor_id));
    sql.sql.add(" Where SPONSOR_ID = " + sql.params.Add(IS_TEXT, old_sponsor_id));
    return Exec_Sql_Text(session_id, std::move(sql));
}

int Release_Distr_Invoices(std::string_view session_id, std::string_view distr_id) {
    O_Flds keys, set;
    keys.Add_Text_Fld("DISTR_ID", distr_id);
    set.Add_Text_Fld("DISTR_ID", Placeholder_Distr_Id());
    return Update_Recs_Audit(session_id, "AR_INV_TBL", &keys, 0, nullptr, set, "");
}

int Delete_Distr_Month_Calc(std::string_view session_id, std::string_view distr_id) {
    O_Flds keys;
    keys.Add_Text_Fld("DISTR_ID", distr_id);
    return Delete_Recs(session_id, "DS_MONTH_CALC_DISTR_TBL", &keys, "");
}

char Remove_Inactive_Distrs(std::string_view session_id, std::string_view from_date,
                            double max_bp) {
    if (Get_Date_Period_Num(session_id, "SA", Get_Session_Comp_Id(session_id), from_date) == 0)
        return '0';
    DS_Process_Cap1("إلغاء الموزعيين الغير عاملين .............",
                    " Removing Inactive Distr ......");
    std::vector<std::string> ids;
    int result = Inactive_Distr_Ids(session_id, from_date, max_bp, ids);
    if (result == 0 && !ids.empty()) {
        result = Write_In_Session_Transaction(session_id, [&] {
            for (std::size_t k = 0; k < ids.size(); ++k) {
                if (DS_Progress() != nullptr) {
                    const std::string tail = ids[k] + "   " + Num_To_Str(k + 1);
                    DS_Process_Cap2("إلغاء الموزع رقم :" + tail, "Removing Distr : " + tail);
                }
                if (const int r = Remove_Distr(session_id, ids[k]); r != 0) return r;
            }
            return 0;
        });
    }
    DS_Reset_Process();
    return result == 0 && !ids.empty() ? '1' : '0';
}

int Remove_Terminated_And_Rebuild(std::string_view session_id, std::string_view from_date,
                                  double max_bp) {
    if (Remove_Inactive_Distrs(session_id, from_date, max_bp) != '1') return 0;
    return Rebuild_Distr_ICode(session_id, "", 0);
}

}  // namespace qzv
