// Record locks over S_Concurency_Tbl.
#include "data/record_locks.h"

#include <exception>
#include <filesystem>
#include <functional>

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/error_log.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sessions.h"
#include "data/sql_runners.h"

namespace qzv {

namespace {

constexpr std::string_view Locks_Table = "S_CONCURENCY_TBL";
constexpr int Err_Object_In_Use = -1160;
constexpr int Err_Database = -1057;
constexpr int Err_No_Row = -1225;

// Runs the work in a session transaction of its own: its answer becomes the session's error
// number (left set for the caller), and the transaction ends (commit on 0). A number left by an
// earlier failure outside any transaction does not refuse the work. Answers the work's code,
// else the end's.
int In_Locks_Transaction(std::string_view session_id, const std::function<int()>& work) {
    if (Get_Session_Transaction_Depth(session_id) == 0) Set_Session_Error_No(session_id, 0);
    Start_Session_Transaction(session_id);
    int result = Get_Session_Error_No(session_id);
    if (result == 0) {
        try {
            result = work();
        } catch (const std::exception&) {
            result = Err_Database;
        }
    }
    Set_Session_Error_No(session_id, result);
    const int ended = End_Session_Transaction(session_id);
    return result != 0 ? result : ended;
}

// The condition of the row that locks the code in the session's company.
std::string Lock_Row_Condition(std::string_view session_id, std::string_view dict_id,
                               std::string_view code) {
    return "DICT_ID =" + Sql_Text_Literal(Upper_Text(dict_id)) +
           " and COMP_ID=" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)) +
           " and DICT_VALUE=" + Sql_Text_Literal(code);
}

// Who holds a code once the claim's insert was refused.
enum class T_Lock_Holder { none, this_instance, other_instance, unknown };

// The row that locks the code (its instance, form and user into `row`).
T_Lock_Holder Read_Lock_Holder(std::string_view session_id, std::string_view dict_id,
                               std::string_view code, O_Flds& row) {
    int read = Err_Database;
    try {
        read = Get_First_Rec(session_id, Locks_Table, "",
                             Lock_Row_Condition(session_id, dict_id, code), "", row, nullptr);
    } catch (const std::exception&) {
        read = Err_Database;
    }
    if (read == Err_No_Row) return T_Lock_Holder::none;
    if (read != 0) return T_Lock_Holder::unknown;
    return Trim_Text(row.get_text("INSTANCEID")) == Instance_Id() ? T_Lock_Holder::this_instance
                                                                  : T_Lock_Holder::other_instance;
}

// One claim of the code: unless a row holds it already, the insert of this instance's row,
// which the table's unique key of company, dictionary and value refuses while another row holds
// the code (the read before it only spares a refused insert). This program's own row is its
// lock already (the same form's row takes the session's user); another program's row answers
// -1160; a row that went between the refusal and the read answers -1225 so that the caller
// claims again; a refusal with no row to explain it is a database error.
int Claim_Lock_Row(std::string_view session_id, std::string_view module_id,
                   std::string_view dict_id, std::string_view code, std::string_view form_id) {
    O_Flds keys;
    keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session_id));
    keys.Add_Text_Fld("DICT_ID", Upper_Text(dict_id));
    keys.Add_Text_Fld("FORM_ID", Upper_Text(form_id));
    keys.Add_Text_Fld("DICT_VALUE", code);
    keys.Add_Text_Fld("INSTANCEID", Instance_Id());
    O_Flds data;
    data.Add_Text_Fld("USER_ID", Get_Session_User_Id(session_id));
    O_Flds holder;
    T_Lock_Holder held = Read_Lock_Holder(session_id, dict_id, code, holder);
    if (held == T_Lock_Holder::none) {
        if (Write_Std_Rec(session_id, module_id, Locks_Table, data, keys, false) == 0) return 0;
        held = Read_Lock_Holder(session_id, dict_id, code, holder);
    }
    switch (held) {
        case T_Lock_Holder::none:
            return Err_No_Row;
        case T_Lock_Holder::other_instance:
            return Err_Object_In_Use;
        case T_Lock_Holder::this_instance: {
            if (Trim_Text(holder.get_text("FORM_ID")) != Upper_Text(form_id)) return 0;
            const int saved = Write_Std_Rec(session_id, module_id, Locks_Table, data, keys, true);
            return saved == 0 ? 0 : Err_Database;
        }
        case T_Lock_Holder::unknown:
            break;
    }
    return Err_Database;
}

}  // namespace

int Check_Dict_Val_In_Use(std::string_view session_id, std::string_view dict_id,
                          std::string_view code, T_Logic others_only) {
    if (Is_Empty_Text(dict_id)) return 0;
    std::string where = Lock_Row_Condition(session_id, dict_id, code);
    if (others_only == Logic_True)
        where += " and USER_ID <> " + Sql_Text_Literal(Get_Session_User_Id(session_id));
    O_Flds row;
    int read = Err_Database;
    try {
        read = Get_First_Rec(session_id, Locks_Table, "", where, "", row, nullptr);
    } catch (const std::exception&) {
        read = Err_Database;
    }
    if (read == 0) return Err_Object_In_Use;
    if (read == Err_No_Row) return 0;
    Append_Err_Log_Line(session_id, "DB Error in check in use for dict " + std::string(dict_id) +
                                        "- dict Val " + std::string(code));
    return Err_Database;
}

int Lock_Dict_Val(std::string_view session_id, std::string_view module_id, std::string_view dict_id,
                  std::string_view code, std::string_view form_id) {
    if (Is_Empty_Text(dict_id)) return 0;
    return In_Locks_Transaction(session_id, [&] {
        int claimed = Claim_Lock_Row(session_id, module_id, dict_id, code, form_id);
        // Another program's row may be one of a program that ended without releasing it: the
        // rows of the ended programs are purged and the code claimed again (so too when the
        // holder released it between the refusal and the read).
        if (claimed == Err_No_Row || (claimed == Err_Object_In_Use && Ended_Instances_Purge() &&
                                      Ended_Instances_Purge()(session_id) == 0))
            claimed = Claim_Lock_Row(session_id, module_id, dict_id, code, form_id);
        return claimed == Err_No_Row ? Err_Database : claimed;
    });
}

std::function<int(std::string_view)>& Ended_Instances_Purge() {
    static std::function<int(std::string_view)> purge;
    return purge;
}

int Release_Form_Locks(std::string_view session_id, std::string_view form_id) {
    return In_Locks_Transaction(session_id, [&] {
        return Delete_Concurency_Recs(
            session_id, Text_Lines{"INSTANCEID = " + Sql_Text_Literal(Instance_Id()),
                                   "And FORM_ID = " + Sql_Text_Literal(Upper_Text(form_id))});
    });
}

int Delete_Concurency_Recs(std::string_view session_id, const Text_Lines& conditions) {
    return Delete_Rec_Keys_List(session_id, Locks_Table, &conditions);
}

Text_Lines Instance_Files_Left(std::string_view session_id) {
    Text_Lines names;
    for (const std::string& path : Get_Dir_Files(Get_Session_Path(session_id), "T$*"))
        names.add(std::filesystem::path(path).filename().string());
    return names;
}

int Purge_Dead_Instance_Locks(std::string_view session_id, const Text_Lines& live_ids) {
    Text_Lines sql{"Delete From &" + std::string(Locks_Table)};
    for (int i = 0; i < live_ids.count(); ++i) {
        if (i == 0)
            sql.add("Where ");
        else
            sql.add("And");
        sql.add("INSTANCEID <> " + Sql_Text_Literal(live_ids[i]));
    }
    return In_Locks_Transaction(session_id,
                                [&] { return Exec_Sql_Lines(session_id, sql, nullptr); });
}

int Clear_All_Locks(std::string_view session_id) {
    return Delete_Recs(session_id, Locks_Table, nullptr, "", true);
}

int Check_Record_Lock(std::string_view /*session_id*/, std::string_view /*dict_id*/,
                      std::string_view /*code*/) {
    return 0;
}

int Unlock_Record(std::string_view /*session_id*/, std::string_view /*dict_id*/,
                  std::string_view /*name*/) {
    return 0;
}

int Lock_Record(std::string_view /*session_id*/, std::string_view /*module_id*/,
                std::string_view /*dict_id*/, std::string_view /*code*/,
                std::string_view /*form_id*/) {
    return 0;
}

int Unlock_Form_Records(std::string_view /*session_id*/, std::string_view /*form_name*/) {
    return 0;
}

}  // namespace qzv
