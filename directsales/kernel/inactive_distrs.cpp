// The removal of inactive distributors.
#include "directsales/kernel/inactive_distrs.h"

#include <unordered_map>
#include <vector>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/query.h"
#include "data/record_writes.h"
#include "data/row_inserts.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/distr_tree.h"
#include "directsales/kernel/distr_work_table.h"
#include "directsales/kernel/ds_progress.h"

namespace qzv {

namespace {

constexpr std::string_view Inactive_Distr_Table = "DS_DISTR_TBL";

// A distributor to remove, with his sponsor as read.
struct T_Inactive_Distr {
    std::string id, sponsor;
};

// The distributors with an invoice on or after the date and at most `max_bp` points since, by id.
int Inactive_Distrs(std::string_view session_id, std::string_view from_date, double max_bp,
                    std::vector<T_Inactive_Distr>& found) {
    T_Sql_Params params;
    const Text_Lines lines{" Select A.DISTR_ID, MAX(A.SPONSOR_ID) As SPONSOR_ID",
                           " From &DS_DISTR_TBL A",
                           "      ,&AR_INV_TBL B",
                           " Where A.DISTR_ID = B.DISTR_ID",
                           " And B.DOC_DATE >= " + params.Add(IS_TEXT, from_date),
                           " Group By A.DISTR_ID",
                           " Having Sum(B.TOTAL_BP) <= " + Num_To_Str(max_bp),
                           " Order By A.DISTR_ID"};
    O_Query query;
    query.set_unidirection(Logic_True);
    const int result = Open_Sql_Lines(session_id, lines, nullptr, query, &params);
    if (result != 0 && result != -1225) return result;
    for (; query.not_eof(); query.Next())
        found.push_back({query.AsText_trim("DISTR_ID"), query.AsText_trim("SPONSOR_ID")});
    return 0;
}

// The sponsor the sons of each removed distributor end under, as if each were removed in turn
// with his sons passed to his sponsor as stored at that moment: the sponsors form groups, each
// group holding the first sponsors whose sons now stand under the group's label. Removing X
// merges X's group into the group of X's present sponsor.
std::vector<std::string> Inactive_Distr_Targets(const std::vector<T_Inactive_Distr>& removed) {
    std::unordered_map<std::string_view, int> index;
    std::vector<int> parent;
    std::vector<std::string_view> label;
    const auto element = [&](std::string_view id) {
        const auto [it, added] = index.emplace(id, static_cast<int>(parent.size()));
        if (added) {
            parent.push_back(it->second);
            label.push_back(id);
        }
        return it->second;
    };
    const auto find = [&](int e) {
        while (parent[static_cast<std::size_t>(e)] != e) {
            const int up = parent[static_cast<std::size_t>(e)];
            parent[static_cast<std::size_t>(e)] = parent[static_cast<std::size_t>(up)];
            e = up;
        }
        return e;
    };
    for (const T_Inactive_Distr& distr : removed) element(distr.id);
    for (std::size_t k = 0; k < removed.size(); ++k) {
        if (DS_Progress() != nullptr) {
            const std::string tail = removed[k].id + "   " + Num_To_Str(k + 1);
            DS_Process_Cap2("إلغاء الموزع رقم :" + tail, "Removing Distr : " + tail);
        }
        const int own = find(element(removed[k].id));
        const int up = find(element(removed[k].sponsor));
        // A distributor who is his own present sponsor leaves his sons where they are.
        if (own == up) continue;
        parent[static_cast<std::size_t>(own)] = up;
    }
    std::vector<std::string> targets;
    targets.reserve(removed.size());
    for (const T_Inactive_Distr& distr : removed)
        targets.emplace_back(label[static_cast<std::size_t>(find(index[distr.id]))]);
    return targets;
}

// The removed distributors' bonus rows, invoices, sons and rows, by set statements over the
// work table of their ids (each with the sponsor his sons take).
int Remove_Listed_Distrs(std::string_view session_id, const std::vector<T_Inactive_Distr>& removed,
                         const std::vector<std::string>& targets) {
    const std::string listed = "DISTR_ID in (select W.DISTR_ID from &DS_DISTR_TEMP_TBL W)";
    int result = Clear_Distr_Work_Table(session_id);
    {
        T_Row_Inserter inserter(session_id, "DS", "DS_DISTR_TEMP_TBL", false);
        for (std::size_t k = 0; result == 0 && k < removed.size(); ++k) {
            O_Flds row;
            row.Add_Text_Fld("DISTR_ID", removed[k].id);
            row.Add_Text_Fld("SPONSOR_ID", targets[k]);
            result = inserter.Insert(row);
        }
    }
    if (result == 0) result = Delete_Rec_Where(session_id, "DS_MONTH_CALC_DISTR_TBL", listed);
    if (result == 0) {
        O_Flds set;
        set.Add_Text_Fld("DISTR_ID", Placeholder_Distr_Id());
        result = Update_Recs_Audit(session_id, "AR_INV_TBL", nullptr, 0, nullptr, set, listed);
    }
    if (result == 0)
        result = Apply_Distr_Work_Table(session_id, "SPONSOR_ID", {"SPONSOR_ID"}, false);
    if (result == 0) result = Delete_Rec_Where(session_id, Inactive_Distr_Table, listed);
    if (result == 0) result = Clear_Distr_Work_Table(session_id);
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
    std::vector<T_Inactive_Distr> removed;
    // The candidates are read in the removal's transaction too: a failed read then marks a
    // caller's transaction as a failed write does, and is never taken for "nobody to remove".
    const int result = Write_In_Session_Transaction(session_id, [&] {
        int step = Inactive_Distrs(session_id, from_date, max_bp, removed);
        if (step == 0 && !removed.empty())
            step = Remove_Listed_Distrs(session_id, removed, Inactive_Distr_Targets(removed));
        return step;
    });
    DS_Reset_Process();
    return result == 0 && !removed.empty() ? '1' : '0';
}

int Remove_Terminated_And_Rebuild(std::string_view session_id, std::string_view from_date,
                                  double max_bp) {
    if (Remove_Inactive_Distrs(session_id, from_date, max_bp) != '1') return 0;
    return Rebuild_Distr_ICode(session_id, "", 0);
}

}  // namespace qzv
