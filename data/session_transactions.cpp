// The session transaction: one database transaction on every connection of a session, started
// at the outermost start and committed or rolled back at the outermost end. A connection that
// opens while it runs joins it. A save is reported as saved only when every commit succeeded.
#include <algorithm>

#include "data/sessions.h"
#include "data/sessions_p.h"

namespace qzv {

namespace {

bool Is_Alive(const O_DB_Info* info) { return DB_Info_Registry().indexof(info) >= 0; }

}  // namespace

bool o_session::is_member(const O_DB_Info* db_info) const {
    return std::find(f_transaction_members.begin(), f_transaction_members.end(), db_info) !=
           f_transaction_members.end();
}

void o_session::join_transaction(O_DB_Info& db_info) {
    if (!db_info.In_Transaction()) db_info.Start_Transaction();
    if (db_info.In_Transaction() && !is_member(&db_info)) f_transaction_members.push_back(&db_info);
}

void o_session::start_transaction() {
    // Only the outermost start begins with a clean error number: a failure recorded at an outer
    // level must survive the steps that join it, so that the outermost end rolls back.
    if (f_in_transaction == 0) Set_Session_Error_No(session_id(), 0);
    ++f_in_transaction;
    shrink_connections();
    if (f_force_db_info) {
        join_transaction(*f_force_db_info);
        return;
    }
    O_Sys_DB_Info& sys = *f_sys_db_info;
    if (Lacks_Connection_Data(sys.db_data())) Read_Session_Connection(sys, path());
    join_transaction(sys);
    T_DB_Data copy = sys.db_data();
    for (int i = 0; i < f_db_info_list.count(); ++i) {
        O_DB_Info* info = f_db_info_list.get_item(i);
        if (!info) continue;
        if (Lacks_Connection_Data(info->db_data())) {
            copy.DB_Type = info->DB_Type();
            info->assign_from_db_data(copy);
        }
        join_transaction(*info);
    }
}

int o_session::end_transaction(bool force) {
    if (force) f_in_transaction = 1;
    --f_in_transaction;
    shrink_connections();
    if (f_in_transaction > 0) return 0;
    if (f_force_db_info) {
        f_in_transaction = 0;
        return end_connections({f_force_db_info});
    }
    std::vector<O_DB_Info*> order{f_sys_db_info.get()};
    for (int i = 0; i < f_db_info_list.count(); ++i)
        if (O_DB_Info* info = f_db_info_list.get_item(i); info && info != f_sys_db_info.get())
            order.push_back(info);
    const int result = end_connections(order);
    Set_Session_Error_No(session_id(), 0);
    f_in_transaction = 0;
    return result;
}

int o_session::end_connections(const std::vector<O_DB_Info*>& order) {
    std::vector<O_DB_Info*> all = order;
    // Connections that joined without being listed in the session end with the others.
    for (O_DB_Info* member : f_transaction_members)
        if (std::find(all.begin(), all.end(), member) == all.end() && Is_Alive(member))
            all.push_back(member);
    const bool commit = Get_Session_Error_No(session_id()) == 0;
    int result = 0;
    std::vector<const O_DB_Info*> ended;
    for (O_DB_Info* info : all) {
        // Connections over one engine connection share one database transaction.
        if (std::any_of(ended.begin(), ended.end(),
                        [info](const O_DB_Info* e) { return e->Shares_Engine(*info); }))
            continue;
        if (info->In_Transaction()) {
            if (commit && result == 0) {
                // A failed reconnect after a good commit (-1051) leaves the work saved.
                const int r = info->Commit();
                if (r != 0 && r != -1051) result = r;
            } else {
                info->Rollback();
            }
            ended.push_back(info);
        } else if (commit && result == 0 && is_member(info) && !info->Connected()) {
            // Its transaction went with its closed connection: the work is lost.
            result = info->Commit();
            if (result == 0) result = -1050;
        }
    }
    f_transaction_members.clear();
    return result;
}

}  // namespace qzv
