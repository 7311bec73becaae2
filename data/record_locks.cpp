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
constexpr int Err_Query_Open = -1031;
constexpr int Err_Query_Exec = -1059;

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

}  // namespace

int Check_Dict_Val_In_Use(std::string_view session_id, std::string_view dict_id,
                          std::string_view code, T_Logic others_only) {
    if (Is_Empty_Text(dict_id)) return 0;
    std::string where = "DICT_ID =" + Sql_Text_Literal(Upper_Text(dict_id)) +
                        " and COMP_ID=" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)) +
                        " and DICT_VALUE=" + Sql_Text_Literal(code);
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
        O_Flds keys;
        keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session_id));
        keys.Add_Text_Fld("DICT_ID", Upper_Text(dict_id));
        keys.Add_Text_Fld("FORM_ID", Upper_Text(form_id));
        keys.Add_Text_Fld("DICT_VALUE", code);
        keys.Add_Text_Fld("INSTANCEID", Instance_Id());
        O_Flds data;
        data.Add_Text_Fld("USER_ID", Get_Session_User_Id(session_id));
        const int saved = Save_Std_Rec(session_id, module_id, Locks_Table, data, keys);
        // The read or write failed in the database (logged by the query).
        return saved == Err_Query_Open || saved == Err_Query_Exec ? Err_Database : saved;
    });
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
