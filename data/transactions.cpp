// The transaction steps of a connection, the reconnect after each rollback and failed commit,
// and the database errors written to the error log.
#include "data/transactions.h"

#include "core/basic_sessions.h"
#include "core/db_kinds.h"
#include "data/db_connections.h"
#include "data/error_log.h"
#include "data/text_files.h"
#include "platform/db/db_connection.h"

namespace qzv {

int Log_DB_Error(std::string_view session_id, std::string_view text, std::string_view detail) {
    int r = Open_Err_Log(session_id);
    if (r == 0) r = Write_Log_Line(text);
    if (r == 0 && !detail.empty()) r = Write_Log_Line(detail);
    if (r == 0)
        Close_Log_With_Separator();
    else
        Close_Text_File();
    return -1057;
}

int Log_Query_Error(std::string_view session_id, std::string_view text, const Text_Lines& lines) {
    int r = Open_Err_Log(session_id);
    if (r == 0) r = Write_Log_Line(text);
    if (r == 0) r = Write_Log_Lines(lines);
    if (r == 0)
        Close_Log_With_Separator();
    else
        Close_Text_File();
    return -1057;
}

namespace {

bool Is_File_Driver(const O_DB_Info& info) {
    return Is_Sql_Driver(info.Driver_Name()) != Logic_True;
}

}  // namespace

// A transaction whose start failed runs on, broken, until its end answers the failure.
bool O_DB_Info::In_Transaction() const {
    return f_connection && (Transaction_Broken() || engine()->in_transaction());
}

void O_DB_Info::Start_Transaction() {
    if (Is_File_Driver(*this)) return;
    if (!Connected()) Open_DB();
    if (!f_connection) {
        Log_DB_Error(session_id(), Log_Text("start trans. Db : "),
                     "start trans. for non exist db ");
        return;
    }
    if (!Connected()) {
        Log_DB_Error(session_id(), Log_Text("start trans. error - Db  : "),
                     "start trans. for closed db ");
        set_transaction_broken(true);
        return;
    }
    if (In_Transaction()) return;  // nesting is counted by the session
    try {
        engine()->begin();
    } catch (const plat::Db_Error& e) {
        // The writes that follow run without a transaction: the end must not report them saved.
        Log_DB_Error(session_id(), Log_Text("exception error in start trans. Db : "), e.what());
        set_transaction_broken(true);
    }
}

int O_DB_Info::end_Transaction() {
    if (!In_Transaction()) return 0;
    return Get_Session_Error_No(session_id()) != 0 ? Rollback() : Commit();
}

int O_DB_Info::Commit() {
    // A file database never holds an engine connection here: it has nothing to commit.
    if (Is_File_Driver(*this)) return -1052;
    if (Transaction_Broken()) return end_Broken_Transaction("commit");
    if (!f_connection) {
        Log_DB_Error(session_id(), Log_Text("commit Db : "), "commit for non exist db ");
        return -1055;
    }
    if (!Connected()) {
        Log_DB_Error(session_id(), Log_Text("commit Db : "), "commit for closed db ");
        return -1050;
    }
    if (!In_Transaction()) {
        if (DB_Type() == DATA_DB_TYPE)
            Log_DB_Error(session_id(),
                         "commit Db : db_type =<" + DB_Type_Code(DB_Type()) + "> " + Log_Text(""),
                         "commit not in trans. db ");
        return -1052;
    }
    std::string failure;
    try {
        engine()->commit();
    } catch (const plat::Db_Error& e) {
        failure = e.what();
        if (failure.empty()) failure = "commit failed";
    }
    // A commit that went through leaves a sound connection, which goes on as it is (with its
    // prepared statements and its page cache); after a failed one the connection starts afresh.
    if (failure.empty()) return 0;
    refresh_DB();
    Log_DB_Error(session_id(), Log_Text("commit Db error : "), failure);
    return -1052;
}

int O_DB_Info::Rollback() {
    if (Is_File_Driver(*this)) return -1054;
    if (Transaction_Broken()) return end_Broken_Transaction("rollback");
    if (!f_connection) {
        Log_DB_Error(session_id(), Log_Text("rollback Db : "), "rollback for non exist db ");
        return -1055;
    }
    if (!Connected()) {
        Log_DB_Error(session_id(), Log_Text("rollback Db : "), "rollback for closed db ");
        return -1050;
    }
    if (!In_Transaction()) {
        if (DB_Type() == DATA_DB_TYPE)
            Log_DB_Error(session_id(),
                         "rollback Db : db_type =<" + DB_Type_Code(DB_Type()) + "> " + Log_Text(""),
                         "rollback not in trans. db ");
        return -1054;
    }
    std::string failure;
    try {
        engine()->rollback();
    } catch (const plat::Db_Error& e) {
        failure = e.what();
        if (failure.empty()) failure = "rollback failed";
    }
    const int r = refresh_DB();
    if (failure.empty()) return r;
    Log_DB_Error(session_id(), Log_Text("rollback Db error : "), failure);
    return -1054;
}

int O_DB_Info::end_Broken_Transaction(std::string_view step) {
    set_transaction_broken(false);
    if (!Connected()) {
        Log_DB_Error(session_id(), Log_Text(std::string(step) + " Db : "),
                     std::string(step) + " for closed db ");
        return -1050;
    }
    // Nothing of it can be committed or rolled back; the connection starts afresh.
    refresh_DB();
    return -1050;
}

int O_DB_Info::refresh_DB() {
    if (!f_connection) {
        Log_DB_Error(session_id(), Log_Text("refresh Db : "), "start trans. for non exist db ");
        return -1055;
    }
    const int closed = Close_Connection();
    try {
        engine()->reconnect();
    } catch (const plat::Db_Error& e) {
        Log_DB_Error(session_id(), Log_Text("refresh Db error : "), e.what());
        return -1051;
    }
    return closed;
}

}  // namespace qzv
